#include "exercises/missing_word/missing_word_rules.h"

#include "core/answer_text.h"

using namespace Qt::Literals::StringLiterals;

namespace zumpo
{

QString collapsedSpaces(const QString &text, QStringView search)
{
    if (search.isEmpty() || search == u" ")
        return text;
    // The usual search of two spaces in one pass: an answer box may hold a very long text.
    if (search == u"  ")
        return applySpaceRunEdit(text, collapseSpaceRuns(text));
    QString result = text;
    qsizetype from = 0;
    qsizetype at;
    while ((at = result.indexOf(search, from)) >= 0) {
        result.replace(at, search.size(), u' ');
        // Before the replaced place there was no occurrence; a new one must overlap the space.
        from = std::max<qsizetype>(0, at - search.size() + 1);
    }
    return result;
}

CapitalizedText capitalizedFirst(const QString &text)
{
    CapitalizedText result{trimSpaces(text), false};
    if (result.text.isEmpty())
        return result;
    const QChar first = result.text.at(0);
    const QChar capital = first.toUpper();
    if (capital != first) {
        result.text[0] = capital;
        result.wasSmall = true;
    }
    return result;
}

bool isAnswerCorrect(const MissingWordLists &lists, int index, const QString &answer)
{
    if (index < 0 || index >= ItemCount)
        return false;
    if (isPronounChoiceItem(index)) {
        return std::any_of(AcceptedChoicePronouns.begin(), AcceptedChoicePronouns.end(),
            [&](QStringView pronoun) { return answersMatch(answer, pronoun.toString()); });
    }
    return answersMatch(answer, lists.answerList[std::size_t(index)]);
}

QString solutionText(const MissingWordLists &lists, int index)
{
    if (index < 0 || index >= ItemCount)
        return QString();
    if (isPronounChoiceItem(index))
        return ChoicePronounSolution.toString();
    return lists.answerList[std::size_t(index)];
}

QString logLine(const QString &sentenceStart, const QString &answer, const QString &sentenceEnd)
{
    const bool bare = sentenceEnd == u"." || sentenceEnd == u"?";
    return sentenceStart + u' ' + trimSpaces(answer) + (bare ? sentenceEnd : u' ' + sentenceEnd);
}

} // namespace zumpo
