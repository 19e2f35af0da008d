#pragma once

#include "archive/writers/ORCompressionLevel.h"
#include "archive/writers/ORWriteResult.h"
#include "archive/writers/ORWriterEntries.h"

class ORWriterProgress;

// Writes a zip archive without a password quickly: the file data is deflated (ORBlockDeflater)
// on several threads, in blocks that continue one another's dictionary, and the blocks
// are put into a minizip container in the order of the entries. At Store nothing is
// deflated. Names are UTF-8 and
// marked so, with modification times (also to the second, in the extended timestamp)
// and Unix modes; links are stored as links; zip64 where a file needs it. A file that
// does not get smaller is stored.
namespace ORFastZipWriter {

ORWriteResult write(const QString &target, const QList<ORWriterEntry> &entries,
                    ORWriterProgress &progress,
                    ORCompressionLevel level = ORCompressionLevel::Normal,
                    int threads = ORCompressionLevels::threads());

} // namespace ORFastZipWriter
