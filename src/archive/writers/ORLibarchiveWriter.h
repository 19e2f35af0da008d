#pragma once

#include "archive/writers/ORCompressionLevel.h"
#include "archive/writers/ORWriteResult.h"
#include "archive/writers/ORWriterEntries.h"

#include <QStringList>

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

} // namespace ORLibarchiveWriter
