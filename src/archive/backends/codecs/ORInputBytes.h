#pragma once

#include <QByteArray>
#include <QtGlobal>

class QIODevice;

// The compressed bytes of one member, read in blocks from a region of a file (or from a
// buffer in memory), a byte at a time for the decoders.
class ORInputBytes
{
public:
    // length bytes of device from offset; the device stays the caller's.
    ORInputBytes(QIODevice *device, qint64 offset, qint64 length);
    // The bytes of data, which the input keeps a copy of.
    explicit ORInputBytes(const QByteArray &data);

    // The next byte, or -1 after the last (and when the file cannot be read).
    int byte()
    {
        if (m_at == m_end && !refill())
            return -1;
        return quint8(*m_at++);
    }
    // Reads up to size bytes; the count read.
    qint64 read(char *data, qint64 size);
    // Skips up to size bytes; false when the input ends first.
    bool skip(qint64 size);
    bool atEnd();
    // Bytes handed out so far.
    qint64 consumed() const { return m_taken - (m_end - m_at); }
    // True when reading the file failed (not merely ended).
    bool failed() const { return m_failed; }

private:
    bool refill();

    QIODevice *m_device = nullptr;
    qint64 m_next = 0; // file offset of the next block
    qint64 m_left = 0; // bytes of the region not yet read from the file
    qint64 m_taken = 0;
    QByteArray m_buffer;
    const char *m_at = nullptr;
    const char *m_end = nullptr;
    bool m_failed = false;
};
