#pragma once

#include "archive/streams/ORStreamSource.h"

#include <QByteArray>
#include <QList>

// The bytes of an archive's volumes, one volume after the other, as the stream sources
// read them.
class ORVolumeInput
{
public:
    explicit ORVolumeInput(const QList<QByteArray> &paths) : m_paths(paths) {}
    ~ORVolumeInput();

    ORVolumeInput(const ORVolumeInput &) = delete;
    ORVolumeInput &operator=(const ORVolumeInput &) = delete;

    // Up to capacity bytes into buffer. Returns how many (more than 0), 0 after the last
    // volume, -1 when a volume cannot be opened or read (error() tells why).
    qint64 read(void *buffer, qint64 capacity);
    // Bytes read from the volumes so far.
    qint64 bytesRead() const { return m_bytesRead; }
    const ORStreamSource::Error &error() const { return m_error; }

private:
    QList<QByteArray> m_paths;
    qsizetype m_nextPath = 0;
    int m_fd = -1;
    qint64 m_bytesRead = 0;
    ORStreamSource::Error m_error;
};
