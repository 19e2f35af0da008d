#pragma once

#include "archive/writers/ORCompressionLevel.h"
#include "archive/writers/ORWriteResult.h"
#include "archive/writers/ORWriterEntries.h"

#include <QStringList>
#include <functional>

class ORWriterProgress;

// Writes archives with libarchive's writers: zip (AES-256 with a password), tar and its
// compressed forms, cpio and ISO 9660. tar.gz is deflated on every core (ORParallelGzip),
// tar.xz and tar.zst compress on several threads with their libraries' own encoders. Names are
// stored as UTF-8 (and marked so in zip), with modification times and Unix modes; links are stored
// as links.
namespace ORLibarchiveWriter {

// The kinds it writes, which are also the archives' extensions.
QStringList kinds();
bool canWrite(const QString &kind);

// Writes entries, in their order, into a new archive at target. password: zip only,
// empty for none. level: Store only for zip; ignored by tar, cpio and iso.
ORWriteResult write(const QString &target, const QString &kind, const QList<ORWriterEntry> &entries,
                    const QString &password, ORWriterProgress &progress,
                    ORCompressionLevel level = ORCompressionLevel::Normal);

// The new name of an entry of the archive that rewrite() copies (cleaned, a folder's
// without '/'), or empty to leave it out; given the name as the browser reads it.
using Renamer = std::function<QString(const QString &name)>;

// Writes a new archive of the kind at target (a tar kind): every entry of the archive at
// source that newName keeps, under its new name (links that point at a renamed entry
// follow it), its data copied through, then entries as write() writes them. Names that
// are not UTF-8 are read in encoding (0: ISO Latin 1). names receives the cleaned names
// of the entries written, in order.
ORWriteResult rewrite(const QString &target, const QString &kind, const QString &source,
                      quint32 encoding, const Renamer &newName, const QList<ORWriterEntry> &entries,
                      ORWriterProgress &progress, QStringList *names);

} // namespace ORLibarchiveWriter
