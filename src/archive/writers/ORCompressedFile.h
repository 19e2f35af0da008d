#pragma once

#include <QtGlobal>

// A compressor that writes what it is given, compressed, to a file it does not own; used
// from one thread. Writing tar through one of these (instead of libarchive's own filter)
// lets it compress on several cores.
class ORCompressedFile
{
public:
    virtual ~ORCompressedFile() = default;
    // False once writing the file or compressing has failed; error() tells why.
    virtual bool write(const char *data, qsizetype length) = 0;
    // Writes the rest and the end of the stream.
    virtual bool finish() = 0;
    // The errno of the failure (EIO when the compressor failed).
    virtual int error() const = 0;
};
