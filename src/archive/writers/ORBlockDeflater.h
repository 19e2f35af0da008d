#pragma once

#include "archive/writers/ORCompressionLevel.h"

#include <QByteArray>
#include <cstdint>
#include <memory>

// Deflates one block of a longer stream on its own, so that blocks can be compressed on
// several threads and joined in order: the block is primed with the (up to) 32 KiB that
// come before it and ends on a byte boundary (a sync flush), or, the last one, with the
// stream's final block. Fast and Normal use ISA-L (levels 1 and 3), Best zlib's level 9;
// Store writes stored deflate blocks. One deflater per thread: it keeps its work memory.
class ORBlockDeflater
{
public:
    static constexpr qsizetype Dictionary = 32 * 1024;

    explicit ORBlockDeflater(ORCompressionLevel level);
    ~ORBlockDeflater();
    ORBlockDeflater(const ORBlockDeflater &) = delete;
    ORBlockDeflater &operator=(const ORBlockDeflater &) = delete;

    // Deflates length bytes at data into out (replacing what it held). dictionary: the
    // bytes just before data in the stream (at most Dictionary are used). False when the
    // library failed.
    bool deflate(const uint8_t *dictionary, qsizetype dictionaryLength, const uint8_t *data,
                 qsizetype length, bool last, QByteArray *out);

private:
    bool deflateIsal(const uint8_t *dictionary, qsizetype dictionaryLength, const uint8_t *data,
                     qsizetype length, bool last, QByteArray *out);
    bool deflateZlib(const uint8_t *dictionary, qsizetype dictionaryLength, const uint8_t *data,
                     qsizetype length, bool last, QByteArray *out);

    ORCompressionLevel m_level;
    std::unique_ptr<uint8_t[]> m_levelBuffer;
};
