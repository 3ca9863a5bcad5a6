#pragma once
#include <QString>
#include <QStringList>

namespace kestrom {

// The printed lines of a protocol. Each protocol line is cut into words (a word runs up to and
// including the next blank; a TAB belongs to its word) and filled into lines of at most 73
// characters of words; a continued line begins with 20 blanks that are not counted. A word is
// never cut, so a longer word stands alone on its line. An empty protocol line prints as one blank.
QStringList printLines(const QString &protocol);

} // namespace kestrom
