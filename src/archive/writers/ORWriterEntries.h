#pragma once

#include "archive/writers/ORNamePatterns.h"
#include "archive/writers/ORWriteResult.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <sys/stat.h>

// One item to store in an archive: where it is on disk and its name inside the archive.
struct ORWriterEntry
{
    enum Type { Directory, File, Symlink, Special };

    Type type = File;
    QByteArray source; // the path on disk, in the file system's bytes
    QString name;      // inside the archive: '/'-separated, no trailing slash
    QByteArray linkTarget;
    struct stat st = {}; // of the item itself (a link is not followed)
};

namespace ORWriterEntries {

// Adds the item at path to entries under name. A folder (or a link to one, at this level
// only) comes with everything below it, each folder before its contents, in the order the
// file system lists them; links below it are stored as links. withSelf false: only the
// folder's contents, named relative to it. What excluded matches below the item is left
// out (a folder with all it holds). Fails naming the item that cannot be read.
ORWriteResult add(const QString &path, const QString &name, bool withSelf,
                  QList<ORWriterEntry> *entries, const ORNamePatterns &excluded = {});

// The bytes of file data that writing entries reads.
qint64 totalBytes(const QList<ORWriterEntry> &entries);

// A cause for a failed system call's errno, in the user's words.
QString causeForErrno(int error);

} // namespace ORWriterEntries
