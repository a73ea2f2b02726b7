/*
 * Looks up the reader's words for a grammar key in a constant table. Both public functions go
 * through find(), so they agree on which keys are known; ruleName() falls back on the key itself
 * for the others.
 */
#include "core/rule_names.h"

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace zumpo
{

namespace
{

// Both views point at string literals, so an entry owns nothing and stays valid for the whole run.
struct RuleName {
    QStringView key;
    QStringView name;
};

// The keys are those the diagnosis modules give their kinds; they never change once recorded.
constexpr std::array<RuleName, 20> Names{{
    {u"stem-change", u"the stem change"},
    {u"lengthening", u"the long \u00E1 or \u00E9 at the end of the stem"},
    {u"j", u"the j of the 3rd person"},
    {u"harmony", u"vowel harmony"},
    {u"rounding", u"the -etek or -ötök ending"},
    {u"linking-vowel", u"the linking vowel"},
    {u"linking-vowel-missing", u"the linking vowel after a consonant"},
    {u"linking-vowel-extra", u"no linking vowel after a vowel"},
    {u"other-person", u"the person of the suffix"},
    {u"owner-number", u"the ending of several owners"},
    {u"several-things", u"one thing owned, not several"},
    {u"noun-plural", u"the owner's ending, not the plural"},
    {u"bare-noun", u"the owner's ending on the noun"},
    {u"pronoun-case", u"the \"to whom\" form of the pronoun"},
    {u"pronoun-number", u"the pronoun of several people"},
    {u"pronoun-agreement", u"the pronoun that agrees with the suffix"},
    {u"letter", u"the spelling of the word"},
    {u"space", u"one word, without a space"},
    {u"accents", u"accents"},
    {u"capitals", u"capital letters"},
}};

// Compares whole keys, capitals included, and returns a pointer into the static table, or nullptr
// for an unknown key.
const RuleName *find(QStringView key)
{
    for (const RuleName &entry : Names) {
        if (entry.key == key)
            return &entry;
    }
    return nullptr;
}

} // namespace

QString ruleName(QStringView key)
{
    if (const RuleName *entry = find(key))
        return entry->name.toString();
    // An unknown key still gives readable text: "some-rule" becomes "some rule".
    return key.toString().replace(u'-', u' ');
}

bool hasRuleName(QStringView key)
{
    return find(key) != nullptr;
}

} // namespace zumpo
