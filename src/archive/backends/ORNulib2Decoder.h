#pragma once

#include "archive/backends/ORCommandLineDecoder.h"

// nulib2 (Debian nulib2): ShrinkIt archives of the Apple II (NuFX: .shk, .sdk, self-extracting
// .sea), also inside a Binary II file (.bxy). Its listing gives the stored names with the
// archive's own folder separator; the files are taken as nulib2 writes them, after the
// listing has shown no name that leads out, and a resource fork, which it writes as
// "NAME_rsrc_", becomes "NAME.rsrc".
namespace ORNulib2Decoder {

ORCommandLineDecoder decoder();
// Parses the output of "nulib2 -t" (exposed for tests).
bool parseListing(const QByteArray &output, QList<ORBackendEntry> *entries);

} // namespace ORNulib2Decoder
