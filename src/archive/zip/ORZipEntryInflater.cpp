#include "archive/zip/ORZipEntryInflater.h"

#include "archive/core/ORArchiveBackend.h"
#include "archive/core/ORArchiveError.h"
#include "archive/core/ORFileIO.h"

#include <isa-l/crc.h>
#include <isa-l/igzip_lib.h>

#include <cerrno>
#include <unistd.h>

namespace {

constexpr quint32 localHeaderSignature = 0x04034b50;
constexpr int localHeaderSize = 30;

quint16 le16(const unsigned char *p)
{
    return quint16(p[0] | (p[1] << 8));
}

quint32 le32(const unsigned char *p)
{
    return quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24);
}

} // namespace

bool ORZipEntryInflater::handles(const ORZipDirectory::Entry &entry)
{
    // Entries of a split set start on one disk.
    if (entry.is(ORZipDirectory::Encrypted) || entry.is(ORZipDirectory::StrongEncryption) ||
        entry.is(ORZipDirectory::OtherDisk))
        return false;
    if (entry.method == 0)
        return entry.compressedSize == entry.size;
    return entry.method == 8;
}

ORZipEntryInflater::ORZipEntryInflater(int fd, qint64 fileSize, const ORZipDirectory::Entry &entry,
                                       unsigned char *input)
    : m_fd(fd), m_fileSize(fileSize), m_entry(entry), m_input(input)
{
}

ORZipEntryInflater::~ORZipEntryInflater() = default;

int ORZipEntryInflater::start()
{
    m_started = true;
    unsigned char header[localHeaderSize];
    const qint64 at = qint64(m_entry.localHeaderOffset);
    if (at < 0 || at + localHeaderSize > m_fileSize) {
        m_badData = true;
        return ORArchiveError::DamagedData;
    }
    if (!ORFileIO::readAt(m_fd, reinterpret_cast<char *>(header), sizeof header, at))
        return ORArchiveError::OpenFailed;
    if (le32(header) != localHeaderSignature) {
        m_badData = true;
        return ORArchiveError::DamagedData;
    }
    // Without a data descriptor the local header repeats the CRC and the sizes (all ones
    // where a zip64 field holds them): a header that disagrees with the directory is damaged.
    if (!(le16(header + 6) & 0x0008)) {
        const quint32 compressed = le32(header + 18);
        const quint32 size = le32(header + 22);
        if (le32(header + 14) != m_entry.crc ||
            (compressed != 0xFFFFFFFFu && compressed != m_entry.compressedSize) ||
            (size != 0xFFFFFFFFu && size != m_entry.size))
            return ORArchiveError::DamagedData;
    }
    // The local header's own name and extra field lengths decide where the data starts.
    m_dataOffset = at + localHeaderSize + le16(header + 26) + le16(header + 28);
    if (m_entry.compressedSize > quint64(m_fileSize) ||
        m_dataOffset > m_fileSize - qint64(m_entry.compressedSize)) {
        m_badData = true;
        return ORArchiveError::DamagedData;
    }
    if (m_entry.method == 8) {
        m_state = std::make_unique<inflate_state>();
        isal_inflate_init(m_state.get());
        m_state->crc_flag = ISAL_DEFLATE; // raw deflate; the CRC is computed here
    }
    return ORArchiveError::NoError;
}

int ORZipEntryInflater::fillInput()
{
    const size_t n = size_t(qMin<quint64>(inputSize, m_entry.compressedSize - m_consumed));
    if (!ORFileIO::readAt(m_fd, reinterpret_cast<char *>(m_input), qint64(n),
                          m_dataOffset + qint64(m_consumed)))
        return ORArchiveError::OpenFailed;
    m_consumed += n;
    m_state->next_in = m_input;
    m_state->avail_in = uint32_t(n);
    return ORArchiveError::NoError;
}

int ORZipEntryInflater::step()
{
    inflate_state *state = m_state.get();
    if (state->avail_in == 0 && m_consumed < m_entry.compressedSize) {
        if (const int code = fillInput(); code != ORArchiveError::NoError)
            return code;
    }
    const uint32_t inBefore = state->avail_in;
    const uint32_t outBefore = state->avail_out;
    // Decoded bytes may wait inside the state after the input has all gone in.
    if (isal_inflate(state) < 0) {
        m_badData = true;
        return ORArchiveError::DamagedData;
    }
    if (state->avail_in == inBefore && state->avail_out == outBefore &&
        state->block_state != ISAL_BLOCK_FINISH) {
        if (inBefore == 0)
            return ORArchiveBackend::End; // no input left and nothing more comes out
        m_badData = true;
        return ORArchiveError::DamagedData;
    }
    return ORArchiveError::NoError;
}

int ORZipEntryInflater::read(char *out, size_t capacity, size_t *size)
{
    *size = 0;
    if (!m_started) {
        if (const int code = start(); code != ORArchiveError::NoError)
            return code;
    }
    if (m_done)
        return ORArchiveBackend::End;
    const size_t want = size_t(qMin<quint64>(capacity, m_entry.size - m_produced));
    if (want == 0)
        return finish();

    if (m_entry.method == 0) {
        if (!ORFileIO::readAt(m_fd, out, qint64(want), m_dataOffset + qint64(m_produced)))
            return ORArchiveError::OpenFailed;
    } else {
        inflate_state *state = m_state.get();
        state->next_out = reinterpret_cast<uint8_t *>(out);
        state->avail_out = uint32_t(qMin<size_t>(want, 1u << 30));
        const uint32_t asked = state->avail_out;
        while (state->avail_out > 0 && state->block_state != ISAL_BLOCK_FINISH) {
            if (const int code = step(); code != ORArchiveError::NoError) {
                if (code != ORArchiveBackend::End)
                    return code;
                break; // the compressed data ends before the entry does
            }
        }
        const size_t n = asked - state->avail_out;
        if (n == 0) {
            // The stream ended early (the entry is short), or its data was cut off, after
            // which nothing in the file can be trusted.
            m_badData = state->block_state != ISAL_BLOCK_FINISH;
            return ORArchiveError::DamagedData;
        }
        *size = n;
        m_crc = crc32_gzip_refl(m_crc, reinterpret_cast<const unsigned char *>(out), n);
        m_produced += n;
        return ORArchiveError::NoError;
    }
    m_crc = crc32_gzip_refl(m_crc, reinterpret_cast<const unsigned char *>(out), want);
    m_produced += want;
    *size = want;
    return ORArchiveError::NoError;
}

int ORZipEntryInflater::finish()
{
    if (m_entry.method == 8 && m_state->block_state != ISAL_BLOCK_FINISH) {
        // All declared bytes came out; the stream must end here, without more data.
        unsigned char spare[64];
        inflate_state *state = m_state.get();
        while (state->block_state != ISAL_BLOCK_FINISH) {
            state->next_out = spare;
            state->avail_out = sizeof spare;
            if (const int code = step(); code != ORArchiveError::NoError) {
                if (code == ORArchiveBackend::End) {
                    m_badData = true; // cut off
                    return ORArchiveError::DamagedData;
                }
                return code;
            }
            if (state->avail_out != sizeof spare) {
                // More data than the directory declares.
                return ORArchiveError::DamagedData;
            }
        }
    }
    if (m_crc != m_entry.crc)
        return ORArchiveError::DamagedData;
    m_done = true;
    return ORArchiveBackend::End;
}
