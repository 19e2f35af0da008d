/*
 * Reads an archive's entries once from the start to learn about them, without writing anything.
 * summarize() gathers a sample of the names, the total size and the disk space needed, while
 * detectEncoding() gathers only the names and judges their encoding. Both rewind the backend first
 * and leave it wherever the pass stopped.
 */
#include "archive/extraction/ORHeaderPass.h"

#include "archive/core/ORArchiveBackend.h"
#include "archive/core/ORArchiveError.h"
#include "archive/extraction/ORExtractionCallbacks.h"

namespace ORHeaderPass {

int summarize(ORArchiveBackend &backend, const QSet<int> &filter, ORExtractionCallbacks &callbacks,
              Summary *summary)
{
    ORDetectionSample names;
    qint64 total = 0;
    qint64 required = 0;
    bool sizesKnown = true;
    int code = backend.rewind();
    if (code != ORArchiveError::NoError)
        return code;
    ORBackendEntry entry;
    for (int index = 0;; ++index) {
        if (callbacks.shouldStop())
            return ORArchiveError::Stopped;
        code = backend.nextEntry(&entry);
        if (code == ORArchiveBackend::End)
            break;
        // After an error that is not fatal the entry still counts, and the index moves on with it.
        if (code != ORArchiveError::NoError && backend.isFatal())
            return code;
        names.add(entry);
        // An empty filter selects all entries. Names are sampled before this test, so unselected
        // entries help the detection too.
        if (filter.isEmpty() || filter.contains(index)) {
            const bool data =
                entry.type == ORBackendEntry::File || entry.type == ORBackendEntry::Hardlink;
            if (data && entry.size < 0)
                sizesKnown = false;
            else if (data)
                total += entry.size;
            // A plain file of 100 bytes and a sparse one of 1000 give a total of 1100 but a
            // required space of 100.
            if (data && entry.size > 0 && !entry.sparse && !entry.zeroFillsToSize)
                required += entry.size;
        }
    }
    // The summary is written only after a complete pass. One unknown size makes the total -1,
    // while the required space still adds up the known ones.
    summary->names = names;
    summary->totalSize = sizesKnown ? total : -1;
    summary->requiredSpace = required;
    return ORArchiveError::NoError;
}

ORNameEncodingDetector::Result detectEncoding(ORArchiveBackend &backend,
                                              ORExtractionCallbacks &callbacks)
{
    ORDetectionSample names;
    if (backend.rewind() == ORArchiveError::NoError) {
        ORBackendEntry entry;
        for (;;) {
            const int code = backend.nextEntry(&entry);
            if (code == ORArchiveBackend::End || (code != 0 && backend.isFatal()))
                break;
            names.add(entry);
            if (callbacks.shouldStop())
                break;
        }
    }
    // A pass cut short by an error or a stop is judged by the names read so far.
    return names.detect();
}

} // namespace ORHeaderPass
