#include "archive/writers/ORBlockDeflater.h"

#include <isa-l/igzip_lib.h>
#include <zlib.h>

#include <climits>

namespace {

constexpr size_t LevelBuffer = ISAL_DEF_LVL3_DEFAULT;

int isalLevel(ORCompressionLevel level)
{
    return level == ORCompressionLevel::Fast ? 1 : 3;
}

size_t isalBufferSize(int level)
{
    return level == 1 ? ISAL_DEF_LVL1_DEFAULT : ISAL_DEF_LVL3_DEFAULT;
}

} // namespace

ORBlockDeflater::ORBlockDeflater(ORCompressionLevel level) : m_level(level)
{
    if (level == ORCompressionLevel::Fast || level == ORCompressionLevel::Normal)
        m_levelBuffer.reset(new uint8_t[LevelBuffer]);
}

ORBlockDeflater::~ORBlockDeflater() = default;

bool ORBlockDeflater::deflate(const uint8_t *dictionary, qsizetype dictionaryLength,
                              const uint8_t *data, qsizetype length, bool last, QByteArray *out)
{
    if (length > INT_MAX / 2)
        return false; // blocks are small; a caller that hands more is wrong
    if (dictionaryLength > Dictionary) {
        dictionary += dictionaryLength - Dictionary;
        dictionaryLength = Dictionary;
    }
    if (m_levelBuffer)
        return deflateIsal(dictionary, dictionaryLength, data, length, last, out);
    return deflateZlib(dictionary, dictionaryLength, data, length, last, out);
}

bool ORBlockDeflater::deflateIsal(const uint8_t *dictionary, qsizetype dictionaryLength,
                                  const uint8_t *data, qsizetype length, bool last, QByteArray *out)
{
    isal_zstream stream;
    isal_deflate_init(&stream);
    stream.level = uint32_t(isalLevel(m_level));
    stream.level_buf = m_levelBuffer.get();
    stream.level_buf_size = uint32_t(isalBufferSize(int(stream.level)));
    stream.gzip_flag = IGZIP_DEFLATE;
    if (dictionaryLength > 0 && isal_deflate_set_dict(&stream, const_cast<uint8_t *>(dictionary),
                                                      uint32_t(dictionaryLength)) != COMP_OK)
        return false;
    stream.end_of_stream = last ? 1 : 0;
    stream.flush = last ? NO_FLUSH : SYNC_FLUSH;
    stream.next_in = const_cast<uint8_t *>(data);
    stream.avail_in = uint32_t(length);
    out->resize(length + length / 8 + 1024);
    qsizetype written = 0;
    for (;;) {
        stream.next_out = reinterpret_cast<uint8_t *>(out->data()) + written;
        stream.avail_out = uint32_t(out->size() - written);
        if (isal_deflate(&stream) != COMP_OK)
            return false;
        written = out->size() - stream.avail_out;
        const bool finished =
            last ? stream.internal_state.state == ZSTATE_END : stream.avail_in == 0;
        if (finished && (last || stream.avail_out > 0))
            break;
        out->resize(out->size() * 2);
    }
    out->truncate(written);
    return true;
}

bool ORBlockDeflater::deflateZlib(const uint8_t *dictionary, qsizetype dictionaryLength,
                                  const uint8_t *data, qsizetype length, bool last, QByteArray *out)
{
    const int level = m_level == ORCompressionLevel::Store ? 0 : 9;
    z_stream stream = {};
    if (deflateInit2(&stream, level, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        return false;
    struct End
    {
        z_stream &stream;
        ~End() { deflateEnd(&stream); }
    } end{stream};
    if (dictionaryLength > 0 &&
        deflateSetDictionary(&stream, dictionary, uInt(dictionaryLength)) != Z_OK)
        return false;
    out->resize(qsizetype(deflateBound(&stream, uLong(length))) + 64);
    stream.next_in = const_cast<Bytef *>(data);
    stream.avail_in = uInt(length);
    qsizetype written = 0;
    const int flush = last ? Z_FINISH : Z_SYNC_FLUSH;
    for (;;) {
        stream.next_out = reinterpret_cast<Bytef *>(out->data()) + written;
        stream.avail_out = uInt(out->size() - written);
        const int status = ::deflate(&stream, flush);
        if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR)
            return false;
        written = out->size() - stream.avail_out;
        if (last ? status == Z_STREAM_END : (stream.avail_in == 0 && stream.avail_out > 0))
            break;
        out->resize(out->size() * 2);
    }
    out->truncate(written);
    return true;
}
