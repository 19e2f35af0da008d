#pragma once

#include "archive/backends/codecs/ORDecoder.h"
#include "archive/backends/codecs/ORInputBytes.h"

#include <memory>

// The compression methods of StuffIt's forks that the program reads, shared by the classic
// and the StuffIt 5 archive formats: 0 (stored), 13 (LZSS with prefix codes) and 15
// (Arsenic).
namespace ORStuffItMethods {

// True for a method that decoder() reads.
bool reads(int method);
// The decoder of a fork of size bytes packed with method, or null with *error set to
// UnsupportedMethod.
std::unique_ptr<ORDecoder> decoder(int method, ORInputBytes *input, qint64 size, int *error);
// True when the fork's header CRC-16 covers its data (method 15 keeps a CRC-32 of its own).
bool usesForkCrc(int method);

} // namespace ORStuffItMethods
