#pragma once
#include <QString>
#include <QStringList>

namespace qor::sys {

// Splits a text into lines at CR LF, LF or a lone CR. A line end at the very end of the text starts
// no further line, so "a\r\nb\r\n" gives "a" and "b".
QStringList splitLines(const QString &text);

} // namespace qor::sys
