#pragma once

#include "archive/backends/ORCommandLineDecoder.h"

// nomarch (Debian nomarch): ARC archives and Spark's ARC-style archives.
namespace ORNomarchDecoder {

ORCommandLineDecoder decoder();
// Parses the output of "nomarch -l" (exposed for tests).
bool parseListing(const QByteArray &output, QList<ORBackendEntry> *entries);

} // namespace ORNomarchDecoder
