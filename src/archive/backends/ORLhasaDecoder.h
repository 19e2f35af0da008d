#pragma once

#include "archive/backends/ORCommandLineDecoder.h"

// lhasa (Debian lhasa, program "lha"): LHA/LZH archives of every method, libarchive's
// missing ones (-lh1-, -lh4-, -lz5-, -lzs- …) included, and PMarc (-pm0- to -pm2-).
namespace ORLhasaDecoder {

ORCommandLineDecoder decoder();
// Parses the output of "lha l" (exposed for tests).
bool parseListing(const QByteArray &output, QList<ORBackendEntry> *entries);

} // namespace ORLhasaDecoder
