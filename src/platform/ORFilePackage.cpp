#include "platform/ORFilePackage.h"

#include <QFileInfo>
#include <QStringList>

bool ORFilePackage::hasPackageExtension(const QString &name)
{
    static const QStringList extensions = {QStringLiteral("app"),       QStringLiteral("bundle"),
                                           QStringLiteral("framework"), QStringLiteral("plugin"),
                                           QStringLiteral("kext"),      QStringLiteral("pkg"),
                                           QStringLiteral("mpkg"),      QStringLiteral("rtfd")};
    const QString suffix = QFileInfo(name).suffix();
    return !suffix.isEmpty() && extensions.contains(suffix, Qt::CaseInsensitive);
}

bool ORFilePackage::isFilePackage(const QString &path)
{
    const QFileInfo info(path);
    return info.isDir() && !info.isSymLink() && hasPackageExtension(info.fileName());
}
