#pragma once

#include "archive/ORStreamSource.h"

struct archive;

// Compressed data (xz, bzip2, zstd …) decoded by libarchive's filters alone, read as one
// raw stream whatever it holds.
class ORFilterSource : public ORStreamSource
{
public:
    // Null when libarchive finds no compression on the volumes, no data behind it, or
    // cannot begin to read them; the reader then leaves them to libarchive as they are.
    static std::unique_ptr<ORFilterSource> open(const QList<QByteArray> &paths);
    ~ORFilterSource() override;

    qint64 read(char *buffer, qint64 capacity) override;
    qint64 consumed() const override;

private:
    explicit ORFilterSource(struct archive *archive) : m_archive(archive) {}

    struct archive *m_archive = nullptr;
};
