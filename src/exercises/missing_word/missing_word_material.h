#pragma once

// The material of exercise 2: 33 Hungarian sentences, each cut into an opening, a gap and a
// rest, with the text that belongs in the gap.
//
// Suffix items (0-7, 25-32) give a dative pronoun in the opening and the base form of a noun
// in the gap; the learner writes the possessive form ("kert" -> "kertünk"). Pronoun items
// (8-24) have an empty opening and word; the rest begins after the sentence's first word and
// the learner writes the dative pronoun that agrees with its suffix, with a capital.
//
// The window works on copies of the material (the four lists) that fillLists() restores at
// every Start; emptying an item's sentence rest marks it answered in the current pass.

#include <QString>
#include <QStringView>
#include <algorithm>
#include <array>

namespace zumpo
{

inline constexpr int ItemCount = 33;

struct MissingWordItem {
    QStringView sentenceStart;
    QStringView word;
    QStringView sentenceEnd;
    QStringView answer;
};

extern const std::array<MissingWordItem, ItemCount> MissingWordItems;

// The items whose hint label shows the word: exactly the suffix items.
inline constexpr std::array<int, 16> HintItems{
    0, 1, 2, 3, 4, 5, 6, 7, 25, 26, 27, 28, 29, 30, 31, 32};
// Third-person plural suffix in the rest: both "Nekik" and "Önöknek" fit the sentence.
inline constexpr std::array<int, 6> PronounChoiceItems{10, 11, 15, 16, 21, 24};
inline constexpr std::array<QStringView, 2> AcceptedChoicePronouns{u"Nekik", u"\u00D6n\u00F6knek"};

struct DrawRange {
    int low = 0;
    int high = 0;
    constexpr int size() const { return high - low + 1; }
};

// Standard pass: suffix items 0-7 and pronoun items 8-15. Extended ("Plus"): all 33.
inline constexpr DrawRange StandardRange{0, 15};
inline constexpr DrawRange ExtendedRange{0, ItemCount - 1};

constexpr bool isHintItem(int index)
{
    return std::find(HintItems.begin(), HintItems.end(), index) != HintItems.end();
}

constexpr bool isPronounChoiceItem(int index)
{
    return std::find(PronounChoiceItems.begin(), PronounChoiceItems.end(), index)
        != PronounChoiceItems.end();
}

// What the diagnosis of a wrong answer needs beyond the sentences, reviewed against each
// item's answer: the person of each dative pronoun, the suffix class of the one noun that is
// not in the drill's lexicon, and the possessive word that settles each pronoun item.
struct DativePronoun {
    QStringView pronoun;
    int person = 0; // 1: our, 2: your (several of you), 3: their
};
// "Önöknek" (formal you) agrees with third-person suffixes, as "Nekik" does.
inline constexpr std::array<DativePronoun, 4> DativePronouns{{
    {u"Nek\u00FCnk", 1},
    {u"Nektek", 2},
    {u"Nekik", 3},
    {u"\u00D6n\u00F6knek", 3},
}};

// The person of a dative pronoun, 0 when text is none of them.
constexpr int personOfPronoun(QStringView text)
{
    for (const DativePronoun &entry : DativePronouns) {
        if (entry.pronoun == text)
            return entry.person;
    }
    return 0;
}

// Every personal pronoun a learner may write where the dative plural belongs: the dative
// and the plain (nominative) forms, one person and several, Ön and Önök the formal "you".
enum class PronounCase { Dative, Nominative };
struct PersonalPronoun {
    QStringView pronoun;
    int person = 0;
    bool plural = true;
    PronounCase pronounCase = PronounCase::Dative;
};
inline constexpr std::array<PersonalPronoun, 16> PersonalPronouns{{
    {u"Nek\u00FCnk", 1, true, PronounCase::Dative},
    {u"Nektek", 2, true, PronounCase::Dative},
    {u"Nekik", 3, true, PronounCase::Dative},
    {u"\u00D6n\u00F6knek", 3, true, PronounCase::Dative},
    {u"Nekem", 1, false, PronounCase::Dative},
    {u"Neked", 2, false, PronounCase::Dative},
    {u"Neki", 3, false, PronounCase::Dative},
    {u"\u00D6nnek", 3, false, PronounCase::Dative},
    {u"Mi", 1, true, PronounCase::Nominative},
    {u"Ti", 2, true, PronounCase::Nominative},
    {u"\u0150k", 3, true, PronounCase::Nominative},
    {u"\u00D6n\u00F6k", 3, true, PronounCase::Nominative},
    {u"\u00C9n", 1, false, PronounCase::Nominative},
    {u"Te", 2, false, PronounCase::Nominative},
    {u"\u0150", 3, false, PronounCase::Nominative},
    {u"\u00D6n", 3, false, PronounCase::Nominative},
}};

struct SentenceNoun {
    QStringView noun;
    int suffixClass = 0;
};
// Like "iskola": -nk, -tok, -juk after the lengthened final vowel.
inline constexpr std::array<SentenceNoun, 1> NounsOutsideLexicon{{{u"vizsga", 14}}};

// The possessive word in the rest of a pronoun item, with its noun and person.
struct PronounCue {
    int item = 0;
    QStringView word;
    QStringView noun;
    int person = 0;
};
extern const std::array<PronounCue, 17> PronounCues;

// The cue of a pronoun item; nullptr for a suffix item.
const PronounCue *pronounCueOf(int index);

// The window's working copies of the material, one entry per item; empty until filled.
struct MissingWordLists {
    std::array<QString, ItemCount> sentenceStartList;
    std::array<QString, ItemCount> wordList;
    std::array<QString, ItemCount> sentenceEndList;
    std::array<QString, ItemCount> answerList;
};

// Restores every entry of the four lists from the material, answered items included.
void fillLists(MissingWordLists &lists);

} // namespace zumpo
