#pragma once

#include <QByteArray>
#include <QList>
#include <QtGlobal>
#include <memory>

// The plain bytes of a compressed stream (a tar.gz, a single .xz file …), read from the
// archive's volumes one after the other.
class ORStreamSource
{
public:
    // Why the data ended early: an errno-like number and a message in libarchive's manner,
    // so that the reader tells the cause as it does for libarchive's own errors.
    struct Error
    {
        int number = 0;
        QByteArray message;
    };

    virtual ~ORStreamSource() = default;

    // A source for the volumes when their data is compressed in a way decoded as a stream;
    // null for anything else (the reader then leaves the data to libarchive).
    static std::unique_ptr<ORStreamSource> open(const QList<QByteArray> &paths);

    // Fills buffer with up to capacity plain bytes. Returns how many (more than 0), 0 at the
    // end of the data, -1 on failure (error() tells why).
    virtual qint64 read(char *buffer, qint64 capacity) = 0;
    // Bytes of the volumes read so far.
    virtual qint64 consumed() const = 0;
    // True for a source that decodes on threads of its own into buffers that it lends out
    // through lend() (read() copies out of them).
    virtual bool lends() const { return false; }
    // The next piece of plain data in a buffer of the source's, valid until the next call:
    // its size, 0 at the end of the data, -1 on failure (error() tells why).
    virtual qint64 lend(const char **data)
    {
        *data = nullptr;
        return -1;
    }

    const Error &error() const { return m_error; }

protected:
    Error m_error;
};
