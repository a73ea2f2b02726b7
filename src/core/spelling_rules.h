#pragma once

// The two rules of spelling that every exercise's diagnosis ends with: an answer that equals
// an accepted form but for its accent marks, or but for capital and small letters.

#include "core/judgement.h"

#include <QChar>
#include <QStringList>
#include <QStringView>

namespace zumpo
{

namespace SpellingKind
{
inline constexpr FindingKind Accents{u"accents"};
inline constexpr FindingKind CapitalLetters{u"capitals"};
} // namespace SpellingKind

// The letter without its accent mark: á, ö, ő ... give a, o, o (capitals keep their case).
// Only the accent letters of Hungarian are mapped; any other character is its own base.
QChar accentBase(QChar letter);

// answer equals one of forms except for accent marks: names the first letter that differs,
// against the form with the fewest such letters. Nothing when answer equals a form.
Diagnosis diagnoseAccents(QStringView answer, const QStringList &forms);

// answer equals one of forms except for capital and small letters; as above.
Diagnosis diagnoseCapitalLetters(QStringView answer, const QStringList &forms);

// The two as rules of any exercise's diagnosis, whose context holds the answer and the forms
// it was checked against as `answer` and `accepted`.
template <typename Context>
Diagnosis accentsRule(const Context &context)
{
    return diagnoseAccents(context.answer, context.accepted);
}

template <typename Context>
Diagnosis capitalLettersRule(const Context &context)
{
    return diagnoseCapitalLetters(context.answer, context.accepted);
}

} // namespace zumpo
