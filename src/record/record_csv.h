#pragma once

// Rows of comma-separated values as RFC 4180 writes them: a field holding a comma, a double
// quote, a line break or an outer space is quoted, its quotes doubled; lines end in CR LF.

#include <QString>
#include <QStringList>

namespace zumpo::record
{

QString csvLine(const QStringList &fields);

} // namespace zumpo::record
