#pragma once

// How a wrong possessive answer was built. From the parts of the item, as the generator and
// the form tables build them, every form is made that one to four mistakes would give: the
// shape of the form (several owners, one owner, several things, the plural, the bare noun)
// and its person, the stem as it changes or not, the ending's j, harmony and linking vowel,
// the case ending of exercise 4. The answer is matched against each, spelling mistakes allowed
// on top (spelling_rules.h), and the lightest explanation is kept (explainsBetter()): the
// fewest mistakes, an accent or a capital weighing once for every letter it changes, the
// earlier kinds first.

#include "core/judgement.h"
#include "core/spelling_rules.h"
#include "exercises/possessive_drill/possessive_generator.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace zumpo
{

enum class Owners { One, Several };

// What an answer is asked to be: a noun with an owner's ending (or, in exercise 4, none),
// with the words before it and a case ending after it.
struct PossessiveQuestion {
    QStringView noun;
    int suffixClass = 0;
    int row = -1; // the lexicon row; -1 for a noun outside the lexicon
    Person person = 1; // the owner asked for; 0: no owner (Budapesttől, a kislányoknak)
    Owners owners = Owners::Several;
    bool severalThings = false; // without owner: the noun's plural (a kislányoknak)
    QString wordsBefore; // "a ", "A ", "Kertész ", "a nagy "
    QStringView caseEnding; // "ből", "hoz" ...
    bool capitalFree = false; // the answer opens a sentence: a capital first letter counts too
    bool formalYou = false; // the owner is Önök, the formal "you", with the "their" endings
    QStringList accepted; // what the judge accepts, whole
};

namespace possessive
{

// The kinds by their place in the naming order.
enum Kind : int {
    StemKind,
    LengtheningKind,
    JKind,
    HarmonyKind,
    RoundingKind,
    LinkingKind,
    LinkingMissingKind,
    LinkingExtraKind,
    PersonKind,
    OwnersKind,
    ThingsKind,
    PluralKind,
    BareKind,
    LetterKind,
    SpaceKind,
    AccentsKind,
    CapitalsKind,
    KindCount
};

// The spelling kinds in the order SpellingMatch::kinds() gives them.
static_assert(
    SpaceKind == LetterKind + 1 && AccentsKind == LetterKind + 2 && CapitalsKind == LetterKind + 3);

constexpr MistakeSet bit(Kind kind)
{
    return MistakeSet(1) << kind;
}

// The kinds before the spelling rules.
constexpr MistakeSet GrammarKinds = bit(LetterKind) - 1;

// What the answer was built as: one owner or several, several things, the plural, the noun.
enum class Shape { SeveralOwners, OneOwner, SeveralThings, NounPlural, Bare };

// Vowel harmony: of an ending's vowels (i is neither), or of an item's endings.
enum class Harmony { None, Back, Front, Mixed };

Harmony harmonyOf(QStringView text);
bool isVowel(QChar c);
bool isRounded(QChar c);

// A form built for the answer: its pieces and what made them.
struct Build {
    Shape shape = Shape::SeveralOwners;
    Person person = 1;
    QString stem;
    QString ending;
    QString caseEnding;
    QString rightStem; // the stem the shape and person take
    QString rightEnding; // the ending the shape and person take
    MistakeSet mistakes = 0;
};

struct Explanation {
    Build build;
    SpellingMatch spelling;
    QString form;
    MistakeSet mistakes = 0;
    int weight = 0; // see explainsBetter()
    Harmony harmony = Harmony::None; // the item's, by its endings
};

// The lightest way the answer, which the question does not accept, was built; none when no
// form with at most MostMistakesSought mistakes gives it.
std::optional<Explanation> explain(const PossessiveQuestion &question, const QString &answer);

} // namespace possessive

} // namespace zumpo
