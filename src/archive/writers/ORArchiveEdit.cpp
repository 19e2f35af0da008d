#include "archive/writers/ORArchiveEdit.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QString joined(const QString &folder, const QString &name)
{
    return folder.isEmpty() ? name : folder + QLatin1Char('/') + name;
}

} // namespace

ORArchiveEdit ORArchiveEdit::add(const QStringList &paths, const QString &folder)
{
    ORArchiveEdit edit;
    edit.m_kind = Add;
    for (const QString &path : paths)
        edit.m_paths << QDir::cleanPath(QDir(path).absolutePath());
    edit.m_names = {cleanName(folder)};
    return edit;
}

ORArchiveEdit ORArchiveEdit::replace(const QString &name, const QString &file)
{
    ORArchiveEdit edit;
    edit.m_kind = Replace;
    edit.m_paths = {QDir::cleanPath(QDir(file).absolutePath())};
    edit.m_names = {cleanName(name)};
    return edit;
}

ORArchiveEdit ORArchiveEdit::remove(const QStringList &names)
{
    ORArchiveEdit edit;
    edit.m_kind = Remove;
    for (const QString &name : names)
        edit.m_names << cleanName(name);
    return edit;
}

ORArchiveEdit ORArchiveEdit::rename(const QString &name, const QString &newName)
{
    ORArchiveEdit edit;
    edit.m_kind = Rename;
    edit.m_names = {cleanName(name)};
    edit.m_newName = cleanName(newName);
    return edit;
}

ORArchiveEdit ORArchiveEdit::makeFolder(const QString &name)
{
    ORArchiveEdit edit;
    edit.m_kind = MakeFolder;
    edit.m_names = {cleanName(name)};
    return edit;
}

QString ORArchiveEdit::cleanName(const QString &name)
{
    QStringList kept;
    for (const QString &part : name.split(QLatin1Char('/'))) {
        if (!part.isEmpty() && part != QLatin1String("."))
            kept << part;
    }
    return kept.join(QLatin1Char('/'));
}

bool ORArchiveEdit::isWithin(const QString &name, const QString &folder)
{
    if (folder.isEmpty())
        return true;
    return name == folder || (name.size() > folder.size() && name.startsWith(folder) &&
                              name.at(folder.size()) == '/');
}

QString ORArchiveEdit::nameAfter(const QString &oldName, const QStringList &addedNames) const
{
    const QString name = cleanName(oldName);
    switch (m_kind) {
    case Remove:
        for (const QString &gone : m_names) {
            if (isWithin(name, gone))
                return {};
        }
        return name;
    case Rename:
        if (isWithin(name, m_names.constFirst()))
            return m_newName + name.mid(m_names.constFirst().size());
        return name;
    case Add:
    case Replace:
    case MakeFolder:
        break;
    }
    // An entry written anew takes the place of the old one of its name.
    return addedNames.contains(name) ? QString() : name;
}

ORWriteResult ORArchiveEdit::entries(QList<ORWriterEntry> *entries) const
{
    switch (m_kind) {
    case Add:
        for (const QString &path : m_paths) {
            ORWriteResult result = ORWriterEntries::add(
                path, joined(m_names.constFirst(), QFileInfo(path).fileName()), true, entries);
            if (!result.ok())
                return result;
        }
        return {};
    case Replace:
        return ORWriterEntries::add(m_paths.constFirst(), m_names.constFirst(), true, entries);
    case MakeFolder: {
        ORWriterEntry folder;
        folder.type = ORWriterEntry::Directory;
        folder.name = m_names.constFirst();
        folder.st.st_mode = S_IFDIR | 0755;
        folder.st.st_mtime = time_t(QDateTime::currentSecsSinceEpoch());
        folder.st.st_atime = folder.st.st_mtime;
        folder.st.st_ctime = folder.st.st_mtime;
        folder.st.st_uid = ::getuid();
        folder.st.st_gid = ::getgid();
        entries->append(folder);
        return {};
    }
    case Remove:
    case Rename:
        break;
    }
    return {};
}

QStringList ORArchiveEdit::namesAfter(const QStringList &oldNames,
                                      const QStringList &addedNames) const
{
    QStringList names;
    QSet<QString> seen;
    for (const QString &old : oldNames) {
        const QString after = nameAfter(old, addedNames);
        if (!after.isEmpty() && !seen.contains(after)) {
            seen.insert(after);
            names << after;
        }
    }
    for (const QString &added : addedNames) {
        if (!seen.contains(added)) {
            seen.insert(added);
            names << added;
        }
    }
    return names;
}
