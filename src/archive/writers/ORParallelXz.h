#pragma once

#include "archive/writers/ORCompressedFile.h"
#include "archive/writers/ORCompressionLevel.h"

#include <QByteArray>
#include <lzma.h>

// Writes an xz stream with liblzma's threaded encoder: the data is cut into independent
// blocks compressed on several threads. The blocks are sized from the expected length so
// that every thread gets as many, each between the preset's dictionary and three times it
// (xz's own choice), which keeps both cores busy to the end. The dictionary is no larger
// than the data needs.
class ORParallelXz : public ORCompressedFile
{
public:
    ORParallelXz(int fd, ORCompressionLevel level, int threads, qint64 expectedSize);
    ~ORParallelXz() override;
    ORParallelXz(const ORParallelXz &) = delete;
    ORParallelXz &operator=(const ORParallelXz &) = delete;

    bool write(const char *data, qsizetype length) override;
    bool finish() override;
    int error() const override { return m_error; }

    // The block size for a stream of expectedSize bytes (exposed for the tests).
    static quint64 blockSize(quint32 dictionary, int threads, qint64 expectedSize);

private:
    bool code(lzma_action action);

    int m_fd;
    int m_error = 0;
    lzma_stream m_stream = LZMA_STREAM_INIT;
    lzma_options_lzma m_options = {};
    lzma_filter m_filters[2] = {};
    QByteArray m_output;
};
