#include "exercises/missing_word/sentence_record.h"

#include "core/answer_text.h"
#include "core/spelling_rules.h"
#include "exercises/missing_word/missing_word_material.h"
#include "exercises/missing_word/missing_word_rules.h"
#include "exercises/missing_word/sentence_diagnosis.h"
#include "exercises/possessive_drill/possessive_rules.h"

using namespace Qt::Literals::StringLiterals;

namespace zumpo
{

RecordItem sentenceRecordItem(int index)
{
    if (index < 0 || index >= ItemCount)
        return {};
    const MissingWordItem &item = MissingWordItems[std::size_t(index)];
    const QString sentence = logLine(item.sentenceStart.toString(), item.word.toString() + u"___"_s,
        item.sentenceEnd.toString());
    return RecordItem{trimSpaces(sentence), index + 1, 0};
}

QStringList sentenceRuleKeys(int index)
{
    if (index < 0 || index >= ItemCount)
        return {};
    const int person = personOfSuffixItem(index);
    if (person == 0)
        return {SentenceKind::PronounAgreement.key.toString()};
    const MissingWordItem &item = MissingWordItems[std::size_t(index)];
    return possessiveRuleKeys(item.word, person, Owners::Several, {item.answer.toString()});
}

QStringList sentenceKindOrder()
{
    QStringList order = possessiveKindOrder();
    // The pronoun's kinds before the spelling kinds, as in the diagnosis of a pronoun item.
    qsizetype at = order.indexOf(SpellingKind::Letter.key.toString());
    for (const FindingKind kind : PronounKindOrder) {
        if (!order.contains(kind.key))
            order.insert(at++, kind.key.toString());
    }
    return order;
}

} // namespace zumpo
