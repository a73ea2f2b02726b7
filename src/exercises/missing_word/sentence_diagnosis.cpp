#include "exercises/missing_word/sentence_diagnosis.h"

#include "core/spelling_rules.h"
#include "exercises/missing_word/missing_word_material.h"
#include "exercises/possessive_drill/noun_table.h"
#include "exercises/possessive_drill/possessive_diagnosis.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace zumpo
{

namespace
{

// The suffix item as a drill item, with its own accepted answer.
std::optional<PossessiveItem> suffixItem(int index, const QStringList &accepted)
{
    const MissingWordItem &material = MissingWordItems[std::size_t(index)];
    const int person = personOfSuffixItem(index);
    if (person == 0)
        return std::nullopt;
    PossessiveItem item;
    const int row = lexiconRowOf(material.word);
    if (row >= 0) {
        item = drillItem(row, person);
    } else {
        const auto outside = std::find_if(NounsOutsideLexicon.begin(), NounsOutsideLexicon.end(),
            [&](const SentenceNoun &entry) { return entry.noun == material.word; });
        if (outside == NounsOutsideLexicon.end())
            return std::nullopt;
        item.noun = outside->noun;
        item.suffixClass = outside->suffixClass;
        item.person = person;
        for (int p = 1; p <= 3; ++p)
            item.forms[std::size_t(p - 1)] = {possessiveForm(item.noun, item.suffixClass, p)};
    }
    item.forms[std::size_t(person - 1)] = accepted;
    return item;
}

struct PronounContext {
    int index = 0;
    const QString &answer;
    const QStringList &accepted;
};

Diagnosis pronounAgreement(const PronounContext &c)
{
    const PronounCue *cue = pronounCueOf(c.index);
    if (!cue || personOfPronoun(c.answer) == 0)
        return {};
    return {Finding{SentenceKind::PronounAgreement,
        u"The pronoun must agree with the possessive suffix in the sentence: look at \""_s
            + cue->word.toString() + u"\"."_s,
        differingSpan(c.answer, c.accepted)}};
}

// The order in which the mistakes of a pronoun are named.
constexpr std::array<DiagnosisRule<PronounContext>, 3> PronounRules{
    pronounAgreement,
    accentsRule<PronounContext>,
    capitalLettersRule<PronounContext>,
};

} // namespace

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
    if (index < 0 || index >= ItemCount || answer.isEmpty())
        return {};
    if (!isHintItem(index))
        return firstExplanation(PronounRules, PronounContext{index, answer, accepted});
    const std::optional<PossessiveItem> item = suffixItem(index, accepted);
    if (!item)
        return {};
    return diagnosePossessive(*item, answer);
}

} // namespace zumpo
