#include "shared/ORSupportedFormats.h"

#include "archive/core/ORFormatTable.h"

#include <QFileInfo>

const QStringList &ORSupportedFormats::fileFormatArray()
{
    // Of the numbered volumes of split archives only z01 and r00 to r08 are listed.
    static const QStringList formats = ORFormatTable::extensions();
    return formats;
}

bool ORSupportedFormats::isSupportedPath(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return false;
    return fileFormatArray().contains(name.mid(dot + 1), Qt::CaseSensitive);
}

QStringList ORSupportedFormats::filterSupportedPaths(const QStringList &paths)
{
    QStringList kept;
    for (const QString &path : paths) {
        if (isSupportedPath(path))
            kept << path;
    }
    return kept;
}
