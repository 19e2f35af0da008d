#pragma once

#include "archive/writers/ORWriteResult.h"
#include "archive/writers/ORWriterEntries.h"

#include <QList>
#include <QString>
#include <QStringList>

// One change to an archive's entries, described by their names inside the archive
// ('/'-separated; a folder's name with or without its trailing '/'; "./" and empty
// components do not count, so "./docs//a.txt" is "docs/a.txt"). A folder stands for
// everything below it, also when the archive holds no entry of its own for it.
class ORArchiveEdit
{
public:
    enum Kind { Add, Replace, Remove, Rename, MakeFolder };

    // Files and folders on disk go into folder ("" the root), each under its last name
    // with everything below it; entries of the same names are replaced.
    static ORArchiveEdit add(const QStringList &paths, const QString &folder);
    // The entry name gets the contents of file (an entry edited in another program).
    static ORArchiveEdit replace(const QString &name, const QString &file);
    // The entries go, folders with everything below them.
    static ORArchiveEdit remove(const QStringList &names);
    // The entry (a folder with everything below it) is called newName from now on.
    static ORArchiveEdit rename(const QString &name, const QString &newName);
    // An empty folder entry.
    static ORArchiveEdit makeFolder(const QString &name);

    Kind kind() const { return m_kind; }
    // Add: the items on disk; Replace: the file.
    const QStringList &paths() const { return m_paths; }
    // Add: the folder; Replace, Rename, MakeFolder: the entry; Remove: the first entry.
    QString name() const { return m_names.value(0); }
    const QStringList &names() const { return m_names; }
    QString newName() const { return m_newName; }

    // What becomes of an entry of the old archive: its name in the new one (cleaned, a
    // folder's without '/'), or empty when it is left out (removed, or replaced by an
    // added item of the same name). addedNames: the names of entries().
    QString nameAfter(const QString &oldName, const QStringList &addedNames) const;
    // The entries the change writes anew, from disk; a new folder is a folder entry
    // dated now. Fails naming the item on disk that cannot be read.
    ORWriteResult entries(QList<ORWriterEntry> *entries) const;
    // The names the changed archive holds, each once, given the old archive's names.
    QStringList namesAfter(const QStringList &oldNames, const QStringList &addedNames) const;

    // "./docs//a.txt/" -> "docs/a.txt"; a name that climbs out ("../x") is kept as it is.
    static QString cleanName(const QString &name);
    // True when name is folder or lies below it (both cleaned; "" holds everything).
    static bool isWithin(const QString &name, const QString &folder);

private:
    Kind m_kind = Add;
    QStringList m_paths;
    QStringList m_names;
    QString m_newName;
};
