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

QStringList acceptedAnswers(const MissingWordLists &lists, int index)
{
    if (index < 0 || index >= ItemCount)
        return {};
    if (isPronounChoiceItem(index)) {
        QStringList pronouns;
        for (const QStringView pronoun : AcceptedChoicePronouns)
            pronouns.append(pronoun.toString());
        return pronouns;
    }
    return {lists.answerList[std::size_t(index)]};
}

QString solutionText(const MissingWordLists &lists, int index)
{
    return acceptedAnswers(lists, index).join(u'/');
}

namespace
{

// A rest that is only the closing mark follows the word without a space.
bool isBareEnding(QStringView rest)
{
    return rest == u"." || rest == u"?";
}

} // namespace

QString logLine(const QString &sentenceStart, const QString &answer, const QString &sentenceEnd)
{
    return sentenceStart + u' ' + trimSpaces(answer)
        + (isBareEnding(sentenceEnd) ? sentenceEnd : u' ' + sentenceEnd);
}

QString hintText(int index, const QString &word)
{
    return isHintItem(index) ? u"  "_s + word + u"..."_s : word;
}

QString spokenSentence(const QString &opening, const QString &rest, const QString &hint)
{
    const QString start = trimSpaces(opening);
    const QString end = trimSpaces(rest);
    if (start.isEmpty() && end.isEmpty())
        return {};
    QString sentence = start.isEmpty() ? u"gap"_s : start + u" gap"_s;
    if (isBareEnding(end))
        sentence += end;
    else if (!end.isEmpty())
        sentence += u' ' + end;
    const QString shownHint = trimSpaces(hint);
    if (!shownHint.isEmpty())
        sentence += u" Hint: "_s + shownHint;
    return sentence;
}

} // namespace zumpo
