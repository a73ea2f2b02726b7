#include "record/record_csv.h"

using namespace Qt::Literals::StringLiterals;

namespace zumpo::record
{

namespace
{

bool needsQuotes(const QString &field)
{
    if (field.isEmpty())
        return false;
    // Outer spaces are kept by RFC 4180, but many readers trim them unless quoted.
    if (field.front().isSpace() || field.back().isSpace())
        return true;
    for (const QChar c : field) {
        if (c == u',' || c == u'"' || c == u'\r' || c == u'\n')
            return true;
    }
    return false;
}

} // namespace

QString csvLine(const QStringList &fields)
{
    QString line;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += u',';
        const QString &field = fields.at(i);
        if (needsQuotes(field)) {
            QString quoted = field;
            quoted.replace(u"\""_s, u"\"\""_s);
            line += u'"' + quoted + u'"';
        } else {
            line += field;
        }
    }
    return line + u"\r\n"_s;
}

} // namespace zumpo::record
