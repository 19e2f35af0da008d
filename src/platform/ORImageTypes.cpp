#include "platform/ORImageTypes.h"

#include <QFileInfo>
#include <QImageReader>
#include <QMimeDatabase>

bool ORImageTypes::isReadableImage(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return false;
    const QMimeDatabase db;
    QMimeType type;
    if (!info.suffix().isEmpty())
        type = db.mimeTypeForFile(info, QMimeDatabase::MatchExtension);
    // No extension, or one that names no type: the contents stand in for the type code.
    if (!type.isValid() || type.isDefault())
        type = db.mimeTypeForFile(info, QMimeDatabase::MatchContent);
    if (!type.isValid() || type.isDefault())
        return false;
    const QList<QByteArray> readable = QImageReader::supportedMimeTypes();
    for (const QByteArray &name : readable) {
        if (type.inherits(QString::fromLatin1(name)))
            return true;
    }
    return false;
}
