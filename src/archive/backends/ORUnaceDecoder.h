#pragma once

#include "archive/backends/ORCommandLineDecoder.h"

// unace (Debian unace, version 1.2): ACE 1.x archives. ACE 2.0 archives, which unace lists as
// empty with exit status 0, are left to the program's own reader. Its listing shows a name without
// the folders before a backslash, so the files are taken as unace writes them, after the listing
// has shown no name that leads out.
namespace ORUnaceDecoder {

ORCommandLineDecoder decoder();
// Parses the output of "unace l" (exposed for tests).
bool parseListing(const QByteArray &output, QList<ORBackendEntry> *entries);

} // namespace ORUnaceDecoder
