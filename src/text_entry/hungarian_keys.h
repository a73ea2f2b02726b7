#pragma once

// Typing Hungarian on an English keyboard: eighteen ASCII punctuation and digit characters
// stand for the nine accented small letters and their capitals. Each capital sits on the
// shifted position of its small letter's key on a US layout, but the mapping goes by
// character, not by physical key.

#include <array>

namespace zumpo
{

struct KeyMapping {
    char16_t typed;
    char16_t produced;
};

// In the order the codes are tested: the nine small letters first, then the capitals.
inline constexpr std::array<KeyMapping, 18> HungarianKeyTable{{
    {u'\'', u'\u00E1'}, // á
    {u';', u'\u00E9'}, // é
    {u'`', u'\u00ED'}, // í
    {u'\\', u'\u0171'}, // ű
    {u'[', u'\u0151'}, // ő
    {u'-', u'\u00FC'}, // ü
    {u'0', u'\u00F6'}, // ö
    {u']', u'\u00FA'}, // ú
    {u'=', u'\u00F3'}, // ó
    {u'"', u'\u00C1'}, // Á
    {u':', u'\u00C9'}, // É
    {u'~', u'\u00CD'}, // Í
    {u'|', u'\u0170'}, // Ű
    {u'{', u'\u0150'}, // Ő
    {u'_', u'\u00DC'}, // Ü
    {u')', u'\u00D6'}, // Ö
    {u'}', u'\u00DA'}, // Ú
    {u'+', u'\u00D3'}, // Ó
}};

// Replaces a typed code by its Hungarian letter; any other code is left as it is.
// A produced letter is never mapped again, so one key press gives at most one replacement.
void mapHungarianKey(char16_t &code);

} // namespace zumpo
