/*
 * Explains a wrong possessive form to the learner. drillQuestion() describes the item asked;
 * diagnosePossessive() has explain() find how the answer could have been built, which yields a set
 * of mistake bits, and turns each bit into a finding with a sentence and the places in the answer
 * it concerns. The sentences come from the functions listed in PossessiveRules, the places from
 * spansOf(). Bit k, row k of that table and entry k of the spans all mean the same kind, so the
 * Kind values and the table must keep one order.
 */
#include "exercises/possessive_drill/possessive_diagnosis.h"

#include "core/spelling_rules.h"
#include "exercises/possessive_drill/noun_table.h"

#include <QList>

using namespace Qt::Literals::StringLiterals;

namespace zumpo
{

namespace
{

using namespace possessive;

QString quoted(QStringView text)
{
    return u'"' + text.toString() + u'"';
}

QString quoted(QChar c)
{
    return u'"' + QString(c) + u'"';
}

// The formal "you" is grammatically third person, so "their" alone would puzzle a learner who was
// asked for Önök; the addition says why that ending is the one wanted.
QString askedWords(const PossessiveQuestion &q)
{
    const QString words = quoted(ownerWords(q.person, q.owners));
    if (q.formalYou)
        return words + u" (Önök, the formal \"you\", takes it)"_s;
    return words;
}

QString nounWord(const PossessiveQuestion &q)
{
    return quoted(q.noun);
}

// The vowels in which two endings differ, the right ones and the typed ones, matched from
// the end: the ending's own vowel comes last, a linking vowel before it.
struct VowelDifference {
    QString right;
    QString typed;
    bool aroundT = false; // a 2nd person ending, one vowel before its t and one after
};

// Vowels are paired from the end, and surplus ones at the front are ignored. For right "etek" and
// typed "atok" the pairs are e/a and e/o, giving right "ee" and typed "ao". For "tok" and "otok"
// just the last o is compared, so nothing differs; a missing or extra linking vowel is not a vowel
// difference.
VowelDifference vowelDifference(QStringView right, QStringView typed)
{
    QString rightVowels;
    QString typedVowels;
    for (const QChar c : right) {
        if (isVowel(c))
            rightVowels.append(c);
    }
    for (const QChar c : typed) {
        if (isVowel(c))
            typedVowels.append(c);
    }
    VowelDifference difference;
    const qsizetype shared = std::min(rightVowels.size(), typedVowels.size());
    for (qsizetype i = shared; i > 0; --i) {
        const QChar r = rightVowels.at(rightVowels.size() - i);
        const QChar t = typedVowels.at(typedVowels.size() - i);
        if (r != t) {
            difference.right.append(r);
            difference.typed.append(t);
        }
    }
    // Both vowels must differ for this: "otok" against "atok" differs in the first one alone, so
    // right is "o" and the plain wording is used. The size test also guards at(1).
    difference.aroundT = difference.right.size() == 2 && right.size() == 4 && right.at(1) == u't';
    return difference;
}

// right and typed grow together, so a non-empty right means typed.front() exists. "ee" against
// "ao" gives: "e" before and after the t, not "a" and "o". A typed vowel that occurs twice is
// named once.
QString vowelsInWords(const VowelDifference &difference)
{
    if (difference.right.isEmpty())
        return {};
    QString typed = quoted(difference.typed.front());
    if (difference.typed.size() > 1 && difference.typed.at(1) != difference.typed.front())
        typed += u" and "_s + quoted(difference.typed.at(1));
    if (difference.aroundT) {
        const QChar before = difference.right.front();
        const QChar after = difference.right.at(1);
        const QString where = before == after
            ? QString(quoted(before) + u" before and after the t"_s)
            : QString(quoted(before) + u" before the t and "_s + quoted(after) + u" after it"_s);
        return where + u", not "_s + typed;
    }
    return quoted(difference.right.front()) + u", not "_s + typed;
}

QString stemChangeText(const Explanation &e, const PossessiveQuestion &)
{
    return u"The noun changes before this ending: "_s + quoted(QString(e.build.rightStem + u'-'))
        + u", not "_s + quoted(QString(e.build.stem + u'-')) + u'.';
}

// For alma: The final "a" of "alma" becomes "á" before an ending. back() needs a noun with at
// least one letter; diagnosePossessive() turns empty nouns away beforehand.
QString lengtheningText(const Explanation &, const PossessiveQuestion &q)
{
    const Stem stem = lengthenFinalVowel(q.noun);
    return u"The final "_s + quoted(q.noun.back()) + u" of "_s + nounWord(q) + u" becomes "_s
        + quoted(stem.lengthened) + u" before an ending."_s;
}

// The number of owners is taken from the ending the learner built, not from the question, because
// the answer may be wrong in that too. The person is fixed at 3, as the j belongs to the third
// person endings. A right ending "juk" gives "with j", "uk" gives "without j".
QString jText(const Explanation &e, const PossessiveQuestion &q)
{
    const bool withJ = e.build.rightEnding.startsWith(u'j');
    const Owners owners = e.build.shape == Shape::OneOwner ? Owners::One : Owners::Several;
    // Where the owner is Önök, the "their" ending is said to be its own.
    const QString ending
        = q.formalYou && owners == Owners::Several ? askedWords(q) : quoted(ownerWords(3, owners));
    return nounWord(q) + u" takes the "_s + ending + u" ending "_s
        + (withJ ? u"with j."_s : u"without j."_s);
}

QString harmonyText(const Explanation &e, const PossessiveQuestion &q)
{
    VowelDifference difference = vowelDifference(e.build.rightEnding, e.build.ending);
    bool back = e.harmony == Harmony::Back;
    // When the possessive ending has the right vowels, the fault may lie in the case ending after
    // it. The comparison then moves there, and back or front is read from the right case ending
    // instead of from the explanation.
    if (difference.right.isEmpty() && e.build.caseEnding != q.caseEnding) {
        difference = vowelDifference(q.caseEnding, e.build.caseEnding);
        back = harmonyOf(q.caseEnding) == Harmony::Back;
    }
    const QString vowels = back ? u"back vowels (a, o, u)"_s : u"front vowels (e, ö, ü)"_s;
    // For ház with right "unk" and typed "ünk" the sentence ends: back vowels (a, o, u): "u", not
    // "ü". If no vowel pair differs, the part after the colon is dropped.
    const QString where = vowelsInWords(difference);
    return u"Vowel harmony: "_s + nounWord(q) + u" takes endings with "_s + vowels
        + (where.isEmpty() ? QString() : u": "_s + where) + u'.';
}

QString roundingText(const Explanation &e, const PossessiveQuestion &q)
{
    const VowelDifference difference = vowelDifference(e.build.rightEnding, e.build.ending);
    const bool rounded = e.build.rightEnding.contains(u'ö');
    QChar last;
    // Each vowel overwrites the one before, so the last vowel of the stem remains.
    for (const QChar c : e.build.rightStem) {
        if (isVowel(c))
            last = c;
    }
    const QString where = vowelsInWords(difference);
    // The lips are given as the reason just where they explain the ending. For gyümölcs with
    // "ötök" the last vowel ö and the ending are both rounded; for kert with "etek" neither is.
    if (isRounded(last) == rounded) {
        return u"The last vowel of "_s + nounWord(q) + u" is "_s + quoted(last)
            + (rounded ? u", said with rounded lips"_s : u", not said with rounded lips"_s)
            + u", so the ending has "_s + where + u'.';
    }
    // fül, föld: a rounded last vowel, and yet the ending of the unrounded ones.
    return u"Although the last vowel of "_s + nounWord(q) + u" is "_s + quoted(last)
        + u", this noun takes an ending with "_s + where + u'.';
}

// Compares the first letters of the two endings: for ház, right "atok" and typed "otok" give "a",
// not "o". Both endings must therefore be non-empty.
QString linkingText(const Explanation &e, const PossessiveQuestion &q)
{
    return u"The linking vowel (the vowel that joins "_s + nounWord(q) + u" to -tok) is "_s
        + quoted(e.build.rightEnding.front()) + u", not "_s + quoted(e.build.ending.front()) + u'.';
}

QString linkingMissingText(const Explanation &e, const PossessiveQuestion &q)
{
    return nounWord(q)
        + u" ends in a consonant, so a linking vowel (a vowel that joins it to "
          u"the ending) comes before -"_s
        + e.build.ending + u'.';
}

QString linkingExtraText(const Explanation &, const PossessiveQuestion &q)
{
    return nounWord(q)
        + u" ends in a vowel, so no linking vowel (no extra vowel) comes before the ending."_s;
}

// The person comes from the typed ending but the number of owners from the question, so the
// sentence speaks of the person alone. Asked for "our" and given a second person ending, it says:
// That ending means "your (plural)"; "our" is asked for here.
QString personText(const Explanation &e, const PossessiveQuestion &q)
{
    return u"That ending means "_s + quoted(ownerWords(e.build.person, q.owners)) + u"; "_s
        + askedWords(q) + u" is asked for here."_s;
}

// The branch follows the typed ending. If "our" is asked and the ending is the one for "my", the
// learner reads that it is for one owner, "my", and that several owners, "our", are asked for.
QString ownersText(const Explanation &e, const PossessiveQuestion &q)
{
    if (e.build.shape == Shape::OneOwner) {
        return u"That ending is for one owner, "_s + quoted(ownerWords(e.build.person, Owners::One))
            + u"; several owners, "_s + askedWords(q) + u", are asked for here."_s;
    }
    return u"That ending is for several owners, "_s + quoted(ownerWords(e.build.person))
        + u"; one owner, "_s + askedWords(q) + u", is asked for here."_s;
}

QString thingsText(const Explanation &, const PossessiveQuestion &)
{
    return u"The \"i\" in that ending means several things owned; one thing is asked for here."_s;
}

QString pluralText(const Explanation &, const PossessiveQuestion &q)
{
    return u"That is the plural of "_s + nounWord(q) + u", with no owner; the ending for "_s
        + askedWords(q) + u" is asked for here."_s;
}

QString bareText(const Explanation &, const PossessiveQuestion &q)
{
    return u"The ending for "_s + askedWords(q) + u" is missing after "_s + nounWord(q) + u'.';
}

// Shows the word the misspelt letter belongs to: the noun itself when its stem does not change,
// otherwise the changed stem with a hyphen, such as "almá-" for alma.
QString letterRuleText(const Explanation &e, const PossessiveQuestion &q)
{
    const QString noun = q.noun.toString();
    const QString stem = e.build.rightStem;
    return letterText(e.spelling, stem == noun || stem.isEmpty() ? noun : stem + u'-');
}

QString spaceRuleText(const Explanation &e, const PossessiveQuestion &)
{
    return spaceText(e.spelling);
}

QString accentsRuleText(const Explanation &e, const PossessiveQuestion &)
{
    return accentsText(e.spelling);
}

QString capitalsRuleText(const Explanation &e, const PossessiveQuestion &)
{
    return capitalLettersText(e.spelling);
}

// The functions share one signature so that they fit in one table, which is why some of them leave
// a parameter unnamed.
struct Rule {
    FindingKind kind;
    QString (*text)(const Explanation &, const PossessiveQuestion &);
};

// The order in which mistakes are named, and which of two builds of one answer wins.
constexpr std::array<Rule, KindCount> PossessiveRules{{
    {PossessiveKind::StemChange, stemChangeText},
    {PossessiveKind::Lengthening, lengtheningText},
    {PossessiveKind::ThirdPersonJ, jText},
    {PossessiveKind::VowelHarmony, harmonyText},
    {PossessiveKind::Rounding, roundingText},
    {PossessiveKind::LinkingVowel, linkingText},
    {PossessiveKind::LinkingVowelMissing, linkingMissingText},
    {PossessiveKind::LinkingVowelExtra, linkingExtraText},
    {PossessiveKind::OtherPerson, personText},
    {PossessiveKind::OwnerNumber, ownersText},
    {PossessiveKind::SeveralThings, thingsText},
    {PossessiveKind::NounPlural, pluralText},
    {PossessiveKind::BareNoun, bareText},
    {SpellingKind::Letter, letterRuleText},
    {SpellingKind::Space, spaceRuleText},
    {SpellingKind::Accents, accentsRuleText},
    {SpellingKind::CapitalLetters, capitalsRuleText},
}};

// ---- the marks ----

// The kinds that concern each piece of the form.
constexpr MistakeSet StemKinds = bit(StemKind) | bit(LengtheningKind);
constexpr MistakeSet EndingKinds = bit(JKind) | bit(HarmonyKind) | bit(RoundingKind)
    | bit(LinkingKind) | bit(LinkingMissingKind) | bit(LinkingExtraKind) | bit(PersonKind)
    | bit(OwnersKind) | bit(ThingsKind) | bit(PluralKind) | bit(BareKind);
// Harmony and lengthening appear in two sets, so one finding can mark places in two pieces of the
// form. Harmony has to be here because harmonyText() may speak of the case ending.
constexpr MistakeSet CaseKinds = bit(HarmonyKind) | bit(LengtheningKind);

// Every edit that turns the answer into the nearest accepted form goes to the findings whose
// part of the answer it stands in.
std::array<QList<AnswerSpan>, KindCount> spansOf(
    const Explanation &e, const PossessiveQuestion &q, const QString &answer)
{
    std::array<QList<AnswerSpan>, KindCount> spans;
    // The built form is the words before, the stem, the ending and the case ending in a row, and
    // these offsets count in that form, not in the answer. For "ház" and "ünk" with nothing before
    // or after, the stem is 0 to 3, the ending 3 to 6 and the case piece is empty.
    const qsizetype stemStart = q.wordsBefore.size();
    const qsizetype endingStart = stemStart + e.build.stem.size();
    const qsizetype caseStart = endingStart + e.build.ending.size();
    const qsizetype formEnd = e.form.size();
    struct Piece {
        qsizetype start;
        qsizetype end;
        MistakeSet kinds;
    };
    const std::array<Piece, 3> pieces{{
        {stemStart, endingStart, StemKinds},
        {endingStart, caseStart, EndingKinds},
        {caseStart, formEnd, CaseKinds},
    }};
    // One edit may serve several findings: a span is added to the list of every kind in the set.
    const auto give = [&](MistakeSet kinds, AnswerSpan span) {
        for (int k = 0; k < KindCount; ++k) {
            if (kinds & bit(Kind(k)))
                spans[std::size_t(k)].append(span);
        }
    };
    const SpellingMatch &s = e.spelling;
    for (const AnswerEdit &edit : editScript(answer, q.accepted)) {
        const AnswerSpan span = edit.span();
        MistakeSet owners = 0;
        if (edit.type != AnswerEdit::Type::Missing) {
            const qsizetype at = edit.at;
            // A swap concerns two letters, the one at letterAt and the next. A missing letter has
            // no character in the answer, so it is handled in the other branch.
            if (s.letter != LetterEdit::None && s.letter != LetterEdit::Missing
                && (at == s.letterAt || (s.letter == LetterEdit::Swapped && at == s.letterAt + 1)))
                owners |= bit(LetterKind);
            if (s.spaces.contains(at))
                owners |= bit(SpaceKind);
            if (s.accents.contains(at))
                owners |= bit(AccentsKind);
            if (s.capitals.contains(at))
                owners |= bit(CapitalsKind);
            // A place already explained as a spelling slip is not also charged to the stem or the
            // ending.
            if (owners == 0) {
                // Translates the position in the answer to one in the built form, as a slip can
                // shift the two against each other. value() gives 0 for a position without an
                // entry.
                const qsizetype place = s.formPlace.value(at);
                for (const Piece &piece : pieces) {
                    // The end is exclusive, so a character falls in one piece: in "házünk" place
                    // 3, the ü, belongs to the ending and not to the stem.
                    if (place >= piece.start && place < piece.end)
                        owners |= piece.kinds & e.mistakes;
                }
            }
        } else {
            if (s.letter == LetterEdit::Missing && edit.at == s.letterAt)
                owners |= bit(LetterKind);
            if (owners == 0) {
                // A place between two pieces goes to the later one that has a finding.
                const qsizetype place = s.formPlace.value(edit.at);
                for (const Piece &piece : pieces) {
                    // Here both ends count, since a gap lies between characters: place 3 in
                    // "házünk" touches stem and ending. The plain assignment lets the later piece
                    // replace the earlier one, while a piece without a finding is passed over.
                    if (place >= piece.start && place <= piece.end && (piece.kinds & e.mistakes))
                        owners = piece.kinds & e.mistakes;
                }
            }
        }
        // Keeps the lowest set bit: mistakes 1010 in binary gives 0010. That is the earliest kind
        // in the table, so an edit no piece claims is still marked.
        if (owners == 0)
            owners = e.mistakes & (~e.mistakes + 1); // the first finding
        // The mask drops spelling kinds that the match noted but the explanation does not count as
        // mistakes.
        give(owners & e.mistakes, span);
    }
    for (QList<AnswerSpan> &list : spans)
        list = joinedSpans(list);
    return spans;
}

} // namespace

// Copied from the rule table, so the published order and the order of the findings cannot drift
// apart. The table is constexpr and thus ready before this initialiser runs. The 17 has to be
// matched by at least as many rules.
const std::array<FindingKind, 17> PossessiveKindOrder = [] {
    std::array<FindingKind, 17> order;
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = PossessiveRules[i].kind;
    return order;
}();

// Persons outside 1 to 3 give an empty string. The second person needs "(plural)" with several
// owners, because English "your" does not show the difference.
QString ownerWords(Person person, Owners owners)
{
    if (owners == Owners::One) {
        switch (person) {
        case 1:
            return u"my"_s;
        case 2:
            return u"your"_s;
        case 3:
            return u"his or her"_s;
        default:
            return {};
        }
    }
    switch (person) {
    case 1:
        return u"our"_s;
    case 2:
        return u"your (plural)"_s;
    case 3:
        return u"their"_s;
    default:
        return {};
    }
}

// A row outside 0 to 218 returns the question with no noun, for which diagnosePossessive() finds
// nothing. The noun is a view into the constant table, so it stays valid when the run empties the
// same row in its working table.
PossessiveQuestion drillQuestion(int row, Person person)
{
    PossessiveQuestion question;
    if (row < 0 || row >= NounRowCount)
        return question;
    const NounEntry &entry = nounTableRows()[std::size_t(row)];
    question.noun = entry.nounView();
    question.suffixClass = suffixClass(entry.morphCode);
    question.row = row;
    question.person = person;
    question.accepted = acceptedForms(row, person);
    return question;
}

// An empty diagnosis does not mean the answer is right: it also comes back when the input cannot
// be judged, when no explanation is found or when there are too many mistakes.
Diagnosis diagnosePossessive(const PossessiveQuestion &question, const QString &answer)
{
    if (question.noun.isEmpty() || answer.isEmpty() || question.accepted.isEmpty()
        || question.person < 0 || question.person > 3 || question.accepted.contains(answer))
        return {};
    const std::optional<possessive::Explanation> explanation
        = possessive::explain(question, answer);
    // Above the limit nothing is named at all, instead of a shortened list.
    if (!explanation || mistakeCount(explanation->mistakes) > MostMistakesNamed)
        return {};
    const std::array<QList<AnswerSpan>, KindCount> spans = spansOf(*explanation, question, answer);
    Diagnosis diagnosis;
    // Walking the bits upwards puts the findings in the order of the table: a stem change is named
    // before a harmony mistake, and spelling slips come last.
    for (int k = 0; k < KindCount; ++k) {
        if (explanation->mistakes & bit(Kind(k))) {
            const Rule &rule = PossessiveRules[std::size_t(k)];
            diagnosis.append(
                Finding{rule.kind, rule.text(*explanation, question), spans[std::size_t(k)]});
        }
    }
    return diagnosis;
}

} // namespace zumpo
