/*
 * Picks the decoder by the first bytes of the first volume. gzip, xz and bzip2 are offered to
 * their own sources first, then the formats known here go to libarchive's filters, and null means
 * that none of them matched or that the start could not be read.
 */
#include "archive/streams/ORStreamSource.h"

#include "archive/streams/ORBzip2Source.h"
#include "archive/streams/ORFilterSource.h"
#include "archive/streams/ORGzipSource.h"
#include "archive/streams/ORXzSource.h"

#include <QFile>

namespace {

// Does data begin like a compressed stream that libarchive's filters decode?
bool isFilteredStream(const QByteArray &start)
{
    // The lengths are given because the xz magic ends in a zero byte, which a plain C string would
    // lose.
    static const QByteArray starts[] = {
        QByteArray("\xfd\x37\x7a\x58\x5a\x00", 6), // xz
        QByteArray("\x28\xb5\x2f\xfd", 4),         // zstd
        QByteArray("\x04\x22\x4d\x18", 4),         // lz4 frame
        QByteArray("LZIP", 4),                     // lzip
        QByteArray("\x1f\x9d", 2),                 // compress (.Z)
    };
    for (const QByteArray &magic : starts) {
        if (start.startsWith(magic))
            return true;
    }
    // bzip2: "BZh" and the block size from 1 to 9.
    return start.size() >= 4 && start.startsWith("BZh") && start.at(3) >= '1' && start.at(3) <= '9';
}

} // namespace

std::unique_ptr<ORStreamSource> ORStreamSource::open(const QList<QByteArray> &paths)
{
    if (paths.isEmpty())
        return nullptr;
    QFile file(QFile::decodeName(paths.first()));
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    const QByteArray start = file.read(16);
    file.close();
    if (ORGzipSource::isGzip(start))
        return std::make_unique<ORGzipSource>(paths);
    if (ORXzSource::isXz(start))
        return std::make_unique<ORXzSource>(paths);
    if (ORBzip2Source::isBzip2(start))
        return std::make_unique<ORBzip2Source>(paths);
    // Tested last, so xz or bzip2 data comes here only when the tests above refused it.
    if (isFilteredStream(start))
        return ORFilterSource::open(paths);
    return nullptr;
}
