#include "exercises/missing_word/sentence_diagnosis.h"

#include "core/spelling_rules.h"
#include "exercises/missing_word/missing_word_material.h"
#include "exercises/possessive_drill/noun_table.h"
#include "exercises/possessive_drill/possessive_diagnosis.h"

#include <algorithm>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace zumpo
{

namespace
{

enum Kind : int {
    CaseKind,
    NumberKind,
    AgreementKind,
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

QString quoted(QStringView text)
{
    return u'"' + text.toString() + u'"';
}

// The suffix item as a question of the possessive rules, with its own accepted answer.
std::optional<PossessiveQuestion> suffixQuestion(int index, const QStringList &accepted)
{
    const MissingWordItem &material = MissingWordItems[std::size_t(index)];
    const int person = personOfSuffixItem(index);
    if (person == 0)
        return std::nullopt;
    PossessiveQuestion question;
    const int row = lexiconRowOf(material.word);
    if (row >= 0) {
        question = drillQuestion(row, person);
    } else {
        const auto outside = std::find_if(NounsOutsideLexicon.begin(), NounsOutsideLexicon.end(),
            [&](const SentenceNoun &entry) { return entry.noun == material.word; });
        if (outside == NounsOutsideLexicon.end())
            return std::nullopt;
        question.noun = outside->noun;
        question.suffixClass = outside->suffixClass;
        question.person = person;
    }
    question.accepted = accepted;
    // Önök, the formal "you", takes the "their" endings.
    question.formalYou = material.sentenceStart.startsWith(u"\u00D6n\u00F6knek");
    return question;
}

struct PronounExplanation {
    const PersonalPronoun *pronoun = nullptr;
    SpellingMatch spelling;
    MistakeSet mistakes = 0;
    int weight = 0; // see explainsBetter()
};

std::optional<PronounExplanation> explainPronoun(const PronounCue &cue, const QString &answer)
{
    std::optional<PronounExplanation> best;
    const qsizetype letters = letterCount(answer);
    for (const PersonalPronoun &pronoun : PersonalPronouns) {
        if (pronoun.pronoun.size() < letters - 1 || pronoun.pronoun.size() > letters + 1)
            continue;
        MistakeSet mistakes = 0;
        if (pronoun.pronounCase != PronounCase::Dative)
            mistakes |= bit(CaseKind);
        if (!pronoun.plural)
            mistakes |= bit(NumberKind);
        if (pronoun.person != cue.person)
            mistakes |= bit(AgreementKind);
        SpellingMatch spelling
            = matchSpelling(answer, pronoun.pronoun, LetterRegion{0, pronoun.pronoun.size()});
        if (!spelling.matches)
            continue;
        mistakes |= spelling.kinds(LetterKind);
        if (mistakes == 0 || mistakeCount(mistakes) > MostMistakesSought)
            continue;
        const int weight = mistakeCount(mistakes & GrammarKinds) + spelling.weight();
        if (!best || explainsBetter(mistakes, weight, best->mistakes, best->weight))
            best = PronounExplanation{&pronoun, std::move(spelling), mistakes, weight};
    }
    return best;
}

QString caseText(const PronounExplanation &e, const PronounCue &, const QString &)
{
    return u"The sentence needs the \"to whom\" form of the pronoun (with \"nek\"), not "_s
        + quoted(e.pronoun->pronoun) + u'.';
}

QString numberText(const PronounExplanation &e, const PronounCue &cue, const QString &)
{
    return quoted(e.pronoun->pronoun) + u" is for one person; "_s + quoted(cue.word)
        + u" has the ending for several, "_s + quoted(ownerWords(cue.person)) + u'.';
}

QString agreementText(const PronounExplanation &e, const PronounCue &cue, const QString &)
{
    const QString lead = u"The pronoun must match the owner in "_s + quoted(cue.word);
    if (cue.person == 3 && e.pronoun->person == 2) {
        return lead
            + u": look at its ending, the \"their\" one, which Önök, the formal \"you\", takes too."_s;
    }
    return lead + u": look at its ending."_s;
}

QString letterRuleText(const PronounExplanation &e, const PronounCue &, const QString &answer)
{
    const SpellingMatch &s = e.spelling;
    const QString where
        = s.letterAt > 0 ? u" after "_s + quoted(answer.first(s.letterAt)) : u" at the start"_s;
    switch (s.letter) {
    case LetterEdit::Extra:
        return u"One letter is too many: the "_s + quoted(answer.sliced(s.letterAt, 1)) + where
            + u'.';
    case LetterEdit::Wrong:
        return u"One letter is wrong: the "_s + quoted(answer.sliced(s.letterAt, 1)) + where + u'.';
    case LetterEdit::Missing:
        return u"A letter is missing"_s + where + u'.';
    case LetterEdit::Swapped:
        return u"Two letters are swapped: "_s + quoted(answer.sliced(s.letterAt, 2)) + where + u'.';
    case LetterEdit::None:
        break;
    }
    return {};
}

QString spaceRuleText(const PronounExplanation &e, const PronounCue &, const QString &)
{
    return spaceText(e.spelling);
}

QString accentsRuleText(const PronounExplanation &e, const PronounCue &, const QString &)
{
    return accentsText(e.spelling);
}

QString capitalsRuleText(const PronounExplanation &e, const PronounCue &, const QString &)
{
    return capitalLettersText(e.spelling);
}

struct Rule {
    FindingKind kind;
    QString (*text)(const PronounExplanation &, const PronounCue &, const QString &);
};

// The order in which the mistakes of a pronoun are named.
constexpr std::array<Rule, KindCount> PronounRules{{
    {SentenceKind::PronounCase, caseText},
    {SentenceKind::PronounNumber, numberText},
    {SentenceKind::PronounAgreement, agreementText},
    {SpellingKind::Letter, letterRuleText},
    {SpellingKind::Space, spaceRuleText},
    {SpellingKind::Accents, accentsRuleText},
    {SpellingKind::CapitalLetters, capitalsRuleText},
}};

constexpr MistakeSet PronounKinds = bit(CaseKind) | bit(NumberKind) | bit(AgreementKind);

Diagnosis diagnosePronoun(const PronounCue &cue, const QString &answer, const QStringList &accepted)
{
    const std::optional<PronounExplanation> e = explainPronoun(cue, answer);
    if (!e || mistakeCount(e->mistakes) > MostMistakesNamed)
        return {};
    // Each edit towards the nearest accepted pronoun goes to the spelling rule of its letter,
    // else to the pronoun's own mistakes.
    std::array<QList<AnswerSpan>, KindCount> spans;
    const SpellingMatch &s = e->spelling;
    for (const AnswerEdit &edit : editScript(answer, accepted)) {
        MistakeSet owners = 0;
        if (s.letter != LetterEdit::None
            && (edit.at == s.letterAt
                || (s.letter == LetterEdit::Swapped && edit.at == s.letterAt + 1)))
            owners |= bit(LetterKind);
        if (edit.type != AnswerEdit::Type::Missing) {
            if (s.spaces.contains(edit.at))
                owners |= bit(SpaceKind);
            if (s.accents.contains(edit.at))
                owners |= bit(AccentsKind);
            if (s.capitals.contains(edit.at))
                owners |= bit(CapitalsKind);
        }
        owners &= e->mistakes;
        if (owners == 0)
            owners = e->mistakes & PronounKinds;
        if (owners == 0)
            owners = e->mistakes & (~e->mistakes + 1);
        for (int k = 0; k < KindCount; ++k) {
            if (owners & bit(Kind(k)))
                spans[std::size_t(k)].append(edit.span());
        }
    }
    Diagnosis diagnosis;
    for (int k = 0; k < KindCount; ++k) {
        if (e->mistakes & bit(Kind(k))) {
            const Rule &rule = PronounRules[std::size_t(k)];
            diagnosis.append(
                Finding{rule.kind, rule.text(*e, cue, answer), joinedSpans(spans[std::size_t(k)])});
        }
    }
    return diagnosis;
}

} // namespace

const std::array<FindingKind, 7> PronounKindOrder = [] {
    std::array<FindingKind, 7> order;
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = PronounRules[i].kind;
    return order;
}();

int personOfSuffixItem(int index)
{
    if (index < 0 || index >= ItemCount || !isHintItem(index))
        return 0;
    const QStringView opening = MissingWordItems[std::size_t(index)].sentenceStart;
    const qsizetype space = opening.indexOf(u' ');
    return personOfPronoun(space < 0 ? opening : opening.first(space));
}

Diagnosis diagnoseSentenceAnswer(int index, const QString &answer, const QStringList &accepted)
{
    if (index < 0 || index >= ItemCount || answer.isEmpty() || accepted.contains(answer))
        return {};
    if (!isHintItem(index)) {
        const PronounCue *cue = pronounCueOf(index);
        return cue ? diagnosePronoun(*cue, answer, accepted) : Diagnosis{};
    }
    const std::optional<PossessiveQuestion> question = suffixQuestion(index, accepted);
    if (!question)
        return {};
    return diagnosePossessive(*question, answer);
}

} // namespace zumpo
