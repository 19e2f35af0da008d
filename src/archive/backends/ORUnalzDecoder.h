#pragma once

#include "archive/backends/ORCommandLineDecoder.h"

// unalz (Debian unalz): ALZip archives. It exits with 0 after failing, so its texts decide.
namespace ORUnalzDecoder {

ORCommandLineDecoder decoder();
// Parses the output of "unalz -l" (exposed for tests).
bool parseListing(const QByteArray &output, QList<ORBackendEntry> *entries);

} // namespace ORUnalzDecoder
