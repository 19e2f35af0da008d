#pragma once

#include "archive/zip/ORZipDirectory.h"

#include <memory>

struct inflate_state;

// Reads one plain zip entry (stored or deflated, not encrypted) straight from the archive
// file: the compressed bytes after the entry's local header, inflated with ISA-L, checked
// against the size and CRC that the central directory declares. Safe to use on any thread;
// the file is only read with pread.
class ORZipEntryInflater
{
public:
    // True when the entry's data can be read this way.
    static bool handles(const ORZipDirectory::Entry &entry);

    // Compressed bytes are read into a buffer of this size.
    static constexpr size_t inputSize = 256 << 10;

    // fd stays open as long as the inflater is used; it is not closed here. input is a
    // buffer of inputSize bytes for this inflater's use while it lives (kept by the caller,
    // so that one buffer serves entry after entry).
    ORZipEntryInflater(int fd, qint64 fileSize, const ORZipDirectory::Entry &entry,
                       unsigned char *input);
    ~ORZipEntryInflater();

    // Fills out with up to capacity bytes of the entry's data and sets *size. Returns
    // NoError while data comes, End once all of it was delivered and found right, or an
    // ORArchiveError code (DamagedData for bad compressed data, a short entry or a CRC
    // mismatch; OpenFailed when the file cannot be read).
    int read(char *out, size_t capacity, size_t *size);

    qint64 remaining() const { return qint64(m_entry.size - m_produced); }
    // Data has been found wrong: no later entry of the file can be trusted either.
    bool foundBadData() const { return m_badData; }

private:
    int start();
    int fillInput();
    // One call of the inflater, with input fed in: NoError when it made headway, End when
    // the compressed data is used up and nothing more comes out, or an error code.
    int step();
    int finish();

    int m_fd;
    qint64 m_fileSize;
    ORZipDirectory::Entry m_entry;
    bool m_started = false;
    bool m_done = false;
    bool m_badData = false;
    qint64 m_dataOffset = 0; // of the compressed bytes in the file
    quint64 m_consumed = 0;  // compressed bytes read so far
    quint64 m_produced = 0;
    quint32 m_crc = 0;
    std::unique_ptr<inflate_state> m_state;
    unsigned char *m_input;
};
