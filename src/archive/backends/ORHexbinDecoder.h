#pragma once

#include "archive/backends/ORCommandLineDecoder.h"

// hexbin (Debian macutils): BinHex 4.0 files, whose data fork becomes one file named
// after the encoded name with ".data" appended, as hexbin -d writes it.
namespace ORHexbinDecoder {

ORCommandLineDecoder decoder();
// Parses the output of "hexbin -i" (exposed for tests).
bool parseListing(const QByteArray &output, QList<ORBackendEntry> *entries);

} // namespace ORHexbinDecoder
