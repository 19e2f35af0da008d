#include "archive/backends/codecs/ORFilterDecoder.h"

#include "archive/core/ORArchiveError.h"

#include <archive.h>
#include <archive_entry.h>

ORFilterDecoder::ORFilterDecoder(ORInputBytes *input) : m_input(input) {}

ORFilterDecoder::ORFilterDecoder(ORInputBytes *input, const QByteArray &header)
    : m_input(input), m_header(header)
{
}

ORFilterDecoder::~ORFilterDecoder()
{
    if (m_archive)
        archive_read_free(m_archive);
}

la_ssize_t ORFilterDecoder::readCallback(struct archive *, void *self, const void **buffer)
{
    auto *decoder = static_cast<ORFilterDecoder *>(self);
    if (!decoder->m_header.isEmpty()) {
        decoder->m_chunk = decoder->m_header;
        decoder->m_header.clear();
    } else {
        decoder->m_chunk.resize(blockSize);
        const qint64 got = decoder->m_input->read(decoder->m_chunk.data(), blockSize);
        decoder->m_chunk.resize(got);
    }
    *buffer = decoder->m_chunk.constData();
    return decoder->m_chunk.size();
}

bool ORFilterDecoder::open()
{
    m_opened = true;
    m_archive = archive_read_new();
    if (!m_archive)
        return false;
    archive_read_support_filter_bzip2(m_archive);
    archive_read_support_filter_gzip(m_archive);
    archive_read_support_filter_lzma(m_archive);
    archive_read_support_filter_xz(m_archive);
    archive_read_support_format_raw(m_archive);
    if (archive_read_open(m_archive, this, nullptr, &ORFilterDecoder::readCallback, nullptr) !=
        ARCHIVE_OK)
        return false;
    // The raw format reads anything, also data that no filter recognised: that is no
    // member of this kind.
    if (archive_filter_count(m_archive) < 2)
        return false;
    struct archive_entry *entry = nullptr;
    return archive_read_next_header(m_archive, &entry) == ARCHIVE_OK;
}

int ORFilterDecoder::decode(QByteArray *out)
{
    if (!m_opened && !open())
        m_failed = true;
    if (m_failed)
        return ORArchiveError::DamagedData;
    const qsizetype start = out->size();
    out->resize(start + blockSize);
    const la_ssize_t got = archive_read_data(m_archive, out->data() + start, blockSize);
    if (got < 0) {
        out->resize(start);
        m_failed = true;
        return ORArchiveError::DamagedData;
    }
    out->resize(start + got);
    return got == 0 ? End : int(ORArchiveError::NoError);
}
