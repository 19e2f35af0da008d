#pragma once

#include "archive/backends/codecs/ORDecoder.h"
#include "archive/backends/codecs/ORInputBytes.h"

#include <QByteArray>
#include <archive.h>

// A member compressed with a common stream format (bzip2, zlib's gzip, xz, lzma), which
// libarchive's filters decode: the input is handed to it as a raw stream.
class ORFilterDecoder : public ORDecoder
{
public:
    explicit ORFilterDecoder(ORInputBytes *input);
    // Puts header before the input's bytes (to give a bare stream the header its filter
    // recognises it by).
    ORFilterDecoder(ORInputBytes *input, const QByteArray &header);
    ~ORFilterDecoder() override;
    ORFilterDecoder(const ORFilterDecoder &) = delete;
    ORFilterDecoder &operator=(const ORFilterDecoder &) = delete;

    int decode(QByteArray *out) override;

private:
    static la_ssize_t readCallback(struct archive *, void *self, const void **buffer);
    bool open();

    ORInputBytes *m_input;
    QByteArray m_header;
    QByteArray m_chunk;
    struct archive *m_archive = nullptr;
    bool m_opened = false;
    bool m_failed = false;
};
