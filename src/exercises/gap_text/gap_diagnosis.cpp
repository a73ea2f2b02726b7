/*
 * Copies a gap's parts into a PossessiveQuestion and leaves the whole diagnosis to
 * diagnosePossessive().
 */
#include "exercises/gap_text/gap_diagnosis.h"

#include "exercises/gap_text/gap_text_material.h"
#include "exercises/possessive_drill/noun_table.h"
#include "exercises/possessive_drill/possessive_diagnosis.h"

namespace zumpo
{

namespace
{

PossessiveQuestion gapQuestion(int gap, const QStringList &accepted)
{
    const GapParts &parts = gapParts(gap);
    PossessiveQuestion question;
    question.noun = parts.base;
    question.suffixClass = parts.suffixClass;
    question.row = lexiconRowOf(parts.base);
    question.person = parts.possessorPerson;
    question.owners
        = parts.possessorNumber == GrammaticalNumber::Singular ? Owners::One : Owners::Several;
    // Person 0 means no owner. The plural is passed on only then, as for the noun of "a
    // kislányoknak".
    question.severalThings
        = parts.possessorPerson == 0 && parts.nounNumber == GrammaticalNumber::Plural;
    // Each word brings its own space after it, so the noun can follow directly: "a" gives "a ".
    for (const QStringView before : {parts.article, parts.unchanged}) {
        if (!before.isEmpty())
            question.wordsBefore += before.toString() + u' ';
    }
    question.caseEnding = parts.caseEnding;
    question.capitalFree = opensSentence(gap);
    question.accepted = accepted;
    return question;
}

} // namespace

Diagnosis diagnoseGapAnswer(int gap, const QString &answer, const QStringList &accepted)
{
    // The range is checked before gapQuestion(), since the table lookup in gapParts() throws for a
    // gap outside it.
    if (gap < 0 || gap >= GapCount || answer.isEmpty())
        return {};
    return diagnosePossessive(gapQuestion(gap, accepted), answer);
}

} // namespace zumpo
