#pragma once

#include "archive/extraction/ORDetectionSample.h"

#include <QSet>

class ORArchiveBackend;
class ORExtractionCallbacks;

// Passes over an archive's headers alone, before or beside the extraction.
namespace ORHeaderPass {

struct Summary
{
    ORDetectionSample names; // of every entry
    // Of the entries to extract: their data sizes added, or -1 when one is not known, and
    // the space they declare, holes left out.
    qint64 totalSize = -1;
    qint64 requiredSpace = 0;
};

// Reads every header from the start; filter names the entries to extract (all when it is
// empty). A stop or a fatal error ends the pass with its code.
int summarize(ORArchiveBackend &backend, const QSet<int> &filter, ORExtractionCallbacks &callbacks,
              Summary *summary);

// The encoding detected from every name, read with a backend of their own; a pass that
// fails or stops detects from the names read until then.
ORNameEncodingDetector::Result detectEncoding(ORArchiveBackend &backend,
                                              ORExtractionCallbacks &callbacks);

} // namespace ORHeaderPass
