#pragma once

#include <QString>
#include <QStringList>

// The archive file extensions that the program recognises, in their fixed order (the rows
// of ORFormatTable). The drop targets, the command-line extraction options and the
// archive open panel all use this one list.
namespace ORSupportedFormats {

const QStringList &fileFormatArray();
// The text after the last dot of the file name, compared exactly (so "A.ZIP" is not
// taken); false for a name without a dot.
bool isSupportedPath(const QString &path);
// paths whose extension is in the list, in their order.
QStringList filterSupportedPaths(const QStringList &paths);

} // namespace ORSupportedFormats
