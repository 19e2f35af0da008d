#include "platform/ORMimeApps.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMimeDatabase>
#include <QSet>
#include <QStandardPaths>

namespace {

// The desktop entry ids listed for types in the groups of the association files.
struct Associations
{
    QHash<QString, QStringList> listed;  // [Default Applications], [Added Associations]
    QHash<QString, QStringList> removed; // [Removed Associations]
};

void readFile(const QString &path, bool withRemovals, Associations *into)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    enum { Other, Listed, Removed } group = Other;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            if (line == QLatin1String("[Default Applications]") ||
                line == QLatin1String("[Added Associations]") ||
                line == QLatin1String("[MIME Cache]"))
                group = Listed;
            else if (withRemovals && line == QLatin1String("[Removed Associations]"))
                group = Removed;
            else
                group = Other;
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (group == Other || equals <= 0)
            continue;
        const QString type = line.left(equals).trimmed();
        const QStringList ids = line.mid(equals + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        (group == Listed ? into->listed : into->removed)[type] += ids;
    }
}

// A desktop entry id names a file in an applications folder; "-" may stand for a
// subfolder ("kde-okular.desktop" is kde/okular.desktop).
bool isInstalled(const QString &id, const QStringList &applicationFolders)
{
    QStringList candidates{id};
    for (qsizetype at = id.indexOf(QLatin1Char('-')); at > 0;
         at = id.indexOf(QLatin1Char('-'), at + 1)) {
        QString nested = id;
        nested[at] = QLatin1Char('/');
        candidates << nested;
    }
    for (const QString &folder : applicationFolders) {
        for (const QString &candidate : candidates) {
            if (QFileInfo(folder + QLatin1Char('/') + candidate).isFile())
                return true;
        }
    }
    return false;
}

Associations readAssociations(const ORMimeApps::Folders &folders)
{
    Associations found;
    QStringList lists;
    for (const QString &name : folders.desktops)
        lists << name.toLower() + QStringLiteral("-mimeapps.list");
    lists << QStringLiteral("mimeapps.list");
    for (const QStringList &group : {folders.config, folders.applications}) {
        for (const QString &folder : group) {
            for (const QString &name : lists)
                readFile(folder + QLatin1Char('/') + name, true, &found);
        }
    }
    for (const QString &folder : folders.applications)
        readFile(folder + QStringLiteral("/mimeinfo.cache"), false, &found);
    return found;
}

} // namespace

ORMimeApps::Folders ORMimeApps::standardFolders()
{
    return {
        QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation),
        QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation),
        qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'), Qt::SkipEmptyParts)};
}

bool ORMimeApps::hasApplicationFor(const QString &mimeType, const Folders &folders)
{
    const QMimeType type = QMimeDatabase().mimeTypeForName(mimeType);
    QStringList types{mimeType};
    if (type.isValid()) {
        types << type.name() << type.aliases() << type.allAncestors();
        types.removeDuplicates();
    }
    const Associations associations = readAssociations(folders);
    for (const QString &each : types) {
        const QStringList removedIds = associations.removed.value(each);
        const QSet<QString> removed(removedIds.cbegin(), removedIds.cend());
        for (const QString &id : associations.listed.value(each)) {
            if (!removed.contains(id) && isInstalled(id, folders.applications))
                return true;
        }
    }
    return false;
}
