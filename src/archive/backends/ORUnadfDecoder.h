#pragma once

#include "archive/backends/ORCommandLineDecoder.h"

// unadf (Debian unadf): Amiga disk images (ADF, OFS and FFS). unadf writes a name such as
// "../x" where the image says so, which the listing lets the runner refuse beforehand.
namespace ORUnadfDecoder {

ORCommandLineDecoder decoder();
// Parses the output of "unadf -lr" (exposed for tests).
bool parseListing(const QByteArray &output, QList<ORBackendEntry> *entries);

} // namespace ORUnadfDecoder
