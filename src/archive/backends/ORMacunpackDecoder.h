#pragma once

#include "archive/backends/ORCommandLineDecoder.h"

// macunpack (Debian macutils): MacBinary files and the StuffIt (classic methods), Compact Pro
// and PackIt archives it reads; each file's data fork becomes a file named as macunpack -d
// writes it (the Mac name with ".data" appended).
namespace ORMacunpackDecoder {

ORCommandLineDecoder decoder();
// Parses the output of "macunpack -i" (exposed for tests).
bool parseListing(const QByteArray &output, QList<ORBackendEntry> *entries);
} // namespace ORMacunpackDecoder
