#pragma once

#include "archive/streams/ORStreamSource.h"

struct archive;

// Compressed data (xz, bzip2, zstd …) decoded by libarchive's filters alone, read as one
// raw stream whatever it holds.
class ORFilterSource : public ORStreamSource
{
public:
    // Null when libarchive finds no compression on the volumes, no data behind it, or
    // cannot open them; the reader then leaves them to libarchive as they are. A stream
    // whose decoder fails on its first bytes gives a source that fails at once.
    static std::unique_ptr<ORFilterSource> open(const QList<QByteArray> &paths);
    ~ORFilterSource() override;

    qint64 read(char *buffer, qint64 capacity) override;
    qint64 consumed() const override;

private:
    explicit ORFilterSource(struct archive *archive) : m_archive(archive) {}

    struct archive *m_archive = nullptr;
};
