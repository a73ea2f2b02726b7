#include "core/marked_answer.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace zumpo
{

namespace
{

QString quoted(QStringView text)
{
    return u'"' + text.toString() + u'"';
}

// The word of text around [start, end): from the space before to the space after.
qsizetype wordStart(QStringView text, qsizetype at)
{
    while (at > 0 && text.at(at - 1) != u' ')
        --at;
    return at;
}

qsizetype wordEnd(QStringView text, qsizetype at)
{
    while (at < text.size() && text.at(at) != u' ')
        ++at;
    return at;
}

bool onlySpaces(QStringView text)
{
    return !text.isEmpty() && text.count(u' ') == text.size();
}

// Where one span lies, in words: "the "u" after "kert"", "something missing between "ház"
// and "tok"", "the space after "ház"".
QString placeInWords(QStringView text, AnswerSpan span)
{
    const qsizetype end = span.start + span.length;
    const QStringView before = text.sliced(0, span.start).sliced(wordStart(text, span.start));
    const QStringView after = text.sliced(end, wordEnd(text, end) - end);
    if (span.length == 0) {
        if (!before.isEmpty() && !after.isEmpty())
            return u"something missing between "_s + quoted(before) + u" and "_s + quoted(after);
        if (!before.isEmpty())
            return u"something missing after "_s + quoted(before);
        if (!after.isEmpty())
            return u"something missing before "_s + quoted(after);
        return u"something missing"_s;
    }
    const QStringView letters = text.sliced(span.start, span.length);
    if (onlySpaces(letters)) {
        // A space between two parts of the word the learner split.
        const QStringView left = text.sliced(0, span.start).sliced(wordStart(text, span.start));
        return u"the space after "_s + quoted(left);
    }
    if (!before.isEmpty())
        return u"the "_s + quoted(letters) + u" after "_s + quoted(before);
    if (!after.isEmpty())
        return u"the "_s + quoted(letters) + u" before "_s + quoted(after);
    return u"all of "_s + quoted(letters);
}

QString listed(const QStringList &parts)
{
    if (parts.size() <= 1)
        return parts.value(0);
    return parts.first(parts.size() - 1).join(u", "_s) + u" and "_s + parts.last();
}

QString wordsOfPlaces(const MarkedAnswer &marked)
{
    QStringList places;
    for (const AnswerSpan span : marked.spans)
        places.append(placeInWords(marked.text, span));
    return listed(places);
}

// The answer as the box shows it: a missing letter's place is a blank (a no-break space).
QString answerWithGaps(const MarkedAnswer &marked)
{
    QString text = marked.text;
    for (auto span = marked.spans.crbegin(); span != marked.spans.crend(); ++span) {
        if (span->length == 0)
            text.insert(span->start, QChar(0x00A0));
    }
    return text;
}

} // namespace

QString markedAnswerWords(const MarkedAnswer &marked)
{
    if (marked.isEmpty())
        return {};
    return u"In "_s + answerWithGaps(marked) + u": "_s + wordsOfPlaces(marked) + u'.';
}

QString markedAnswerHtml(const MarkedAnswer &marked)
{
    if (marked.isEmpty())
        return {};
    QString html = u"In "_s;
    qsizetype at = 0;
    for (const AnswerSpan span : marked.spans) {
        html += marked.text.sliced(at, span.start - at).toHtmlEscaped();
        // A missing letter: an underlined blank where it belongs.
        const QString inside = span.length == 0 ? u"&nbsp;"_s
                                                : marked.text.sliced(span.start, span.length)
                                                      .toHtmlEscaped()
                                                      .replace(u' ', u"&nbsp;"_s);
        html += u"<u><b>"_s + inside + u"</b></u>"_s;
        at = span.start + span.length;
    }
    html += marked.text.sliced(at).toHtmlEscaped();
    return html + u": "_s + wordsOfPlaces(marked).toHtmlEscaped() + u'.';
}

} // namespace zumpo
