#pragma once

#include "archive/backends/codecs/ORDecoder.h"
#include "archive/backends/codecs/ORInputBytes.h"

#include <QByteArray>
#include <memory>

// CP/M's packed files, alone (.?Q?, .?Z?) or as members of a library (LBR): squeezed ones
// (76 FF: a checksum, the original name, Huffman codes over run-length packing) and
// crunched ones (76 FE: the original name, four version bytes, then LZW over run-length
// packing with a checksum after it). Crunch 2.x is read while its table of codes has room,
// which is what files of some kilobytes need; the older Crunch 1.x, and the codes 2.x gives
// out anew once its table is full, are not, and such files fail as not supported.
namespace ORCpmPacked {

enum Kind { None, Squeezed, Crunched };

struct Header
{
    Kind kind = None;
    QByteArray name;      // the original name, without the comment or date stamp after it
    qint64 dataStart = 0; // where the packed data begins
    quint16 checksum = 0; // Squeeze's
    int version = 0;      // Crunch's significant revision (0x20 for 2.x)
};

// Bytes enough for any header.
constexpr int headerBytes = 128;

// Reads the header at the start of head; kind None when it is no packed file.
Header readHeader(const QByteArray &head);

// The decoder of the data (input starts at dataStart), or null with *error set.
std::unique_ptr<ORDecoder> decoder(const Header &header, ORInputBytes *input, int *error);

} // namespace ORCpmPacked
