#include "archive/writers/ORFastZipWriter.h"

#include "archive/core/ORFileIO.h"
#include "archive/writers/ORBlockDeflater.h"
#include "archive/writers/ORWriterProgress.h"

#include <QCoreApplication>
#include <QFile>

#include <isa-l/crc.h>
#include <minizip/zip.h>
#include <zlib.h>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <ctime>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Each block is deflated on its own, primed with the 32 KiB before it, and ends on a
// byte boundary (a sync flush), so the blocks of a file join into one deflate stream.
constexpr qint64 BlockSize = qint64(1) << 20;
constexpr qint64 Dictionary = ORBlockDeflater::Dictionary;
// Work is handed out in units: a large file's block alone, or a run of small files' blocks
// of about a block's size together, so that small files cost no hand-over each.
constexpr qint64 UnitBytes = BlockSize;
constexpr size_t UnitBlocks = 256;
// Units done ahead of the one being written, at most.
constexpr size_t Window = 24;
// Above this a file's sizes may pass 4 GiB once compressed: zip64 from the start.
constexpr qint64 Zip64From = qint64(0xF0000000);

struct Block
{
    int entry = 0;
    qint64 offset = 0;
    qint64 length = 0;
    bool last = false;
};

struct Result
{
    bool ready = false;
    bool stored = false; // data holds the file's bytes as they are
    QByteArray data;
    quint32 crc = 0;
    ORWriteResult failure;
};

QString changedWhileRead()
{
    return QCoreApplication::translate("ORFastZipWriter",
                                       "The file changed while it was being read.");
}

class Compressor
{
public:
    Compressor(const QList<ORWriterEntry> &entries, ORWriterProgress &progress,
               ORCompressionLevel level)
        : entries(entries), progress(progress), level(level)
    {
        for (int i = 0; i < entries.size(); ++i) {
            const ORWriterEntry &entry = entries[i];
            if (entry.type != ORWriterEntry::File || entry.st.st_size == 0)
                continue;
            for (qint64 offset = 0; offset < entry.st.st_size; offset += BlockSize) {
                const qint64 length = qMin(BlockSize, entry.st.st_size - offset);
                blocks.push_back({i, offset, length, offset + length == entry.st.st_size});
            }
        }
        results.resize(blocks.size());
        unitOf.resize(blocks.size());
        qint64 unitBytes = 0;
        for (size_t index = 0; index < blocks.size(); ++index) {
            if (units.empty() || unitBytes + blocks[index].length > UnitBytes ||
                index - units.back().first >= UnitBlocks) {
                units.push_back({index, index});
                unitBytes = 0;
            }
            units.back().end = index + 1;
            unitBytes += blocks[index].length;
            unitOf[index] = units.size() - 1;
        }
    }

    void start(int threads)
    {
        for (int i = 0; i < threads; ++i)
            workers.emplace_back([this] { work(); });
    }

    void stop()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            stopping = true;
        }
        changed.notify_all();
        for (std::thread &worker : workers)
            worker.join();
        workers.clear();
    }

    // Waits for block index and takes its result; the last block of a unit makes room for
    // the next unit.
    Result take(size_t index)
    {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [&] { return results[index].ready; });
        Result result = std::move(results[index]);
        results[index] = Result();
        const Unit &unit = units[unitOf[index]];
        if (index + 1 == unit.end) {
            takenUnits = unitOf[index] + 1;
            lock.unlock();
            changed.notify_all();
        }
        return result;
    }

    size_t blockCount() const { return blocks.size(); }
    const Block &block(size_t index) const { return blocks[index]; }

private:
    void work()
    {
        ORBlockDeflater deflater(level);
        QByteArray input;
        int fd = -1;
        int fdEntry = -1;
        int openError = 0;
        std::vector<Result> done;
        for (;;) {
            size_t unitIndex;
            {
                std::unique_lock<std::mutex> lock(mutex);
                changed.wait(lock, [&] {
                    return stopping || (nextUnit < units.size() && nextUnit < takenUnits + Window);
                });
                if (stopping || nextUnit >= units.size())
                    break;
                unitIndex = nextUnit++;
            }
            const Unit unit = units[unitIndex];
            done.clear();
            for (size_t index = unit.first; index < unit.end; ++index) {
                const Block &block = blocks[index];
                if (fdEntry != block.entry) {
                    if (fd >= 0)
                        ::close(fd);
                    fd = ::open(entries[block.entry].source.constData(),
                                O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
                    openError = fd < 0 ? errno : 0;
                    fdEntry = block.entry;
                }
                done.push_back(compress(fd, openError, block, input, deflater));
            }
            {
                std::lock_guard<std::mutex> lock(mutex);
                for (size_t index = unit.first; index < unit.end; ++index) {
                    results[index] = std::move(done[index - unit.first]);
                    results[index].ready = true;
                }
            }
            changed.notify_all();
        }
        if (fd >= 0)
            ::close(fd);
    }

    Result compress(int fd, int openError, const Block &block, QByteArray &input,
                    ORBlockDeflater &deflater)
    {
        Result result;
        const ORWriterEntry &entry = entries[block.entry];
        if (progress.isCancelled()) {
            result.failure = ORWriteResult::cancelled();
            return result;
        }
        if (fd < 0) {
            result.failure = ORWriteResult::failure(QFile::decodeName(entry.source),
                                                    ORWriterEntries::causeForErrno(openError));
            return result;
        }
        const qint64 primed = qMin(block.offset, Dictionary);
        input.resize(primed + block.length);
        if (!ORFileIO::readAt(fd, input.data(), primed + block.length, block.offset - primed)) {
            result.failure = ORWriteResult::failure(QFile::decodeName(entry.source),
                                                    errno ? ORWriterEntries::causeForErrno(errno)
                                                          : changedWhileRead());
            return result;
        }
        const auto *data = reinterpret_cast<const uint8_t *>(input.constData()) + primed;
        result.crc = crc32_gzip_refl(0, data, uint64_t(block.length));

        if (level == ORCompressionLevel::Store) {
            result.stored = true;
            result.data = QByteArray(reinterpret_cast<const char *>(data), block.length);
            return result;
        }
        if (!deflater.deflate(reinterpret_cast<const uint8_t *>(input.constData()), primed, data,
                              block.length, block.last, &result.data)) {
            result.failure = ORWriteResult::failure(QFile::decodeName(entry.source),
                                                    ORWriterEntries::causeForErrno(EIO));
            return result;
        }
        const qsizetype written = result.data.size();
        // A whole file that deflate does not shrink is stored as it is.
        if (block.offset == 0 && block.last && written >= block.length) {
            result.stored = true;
            result.data = QByteArray(reinterpret_cast<const char *>(data), block.length);
        }
        return result;
    }

    const QList<ORWriterEntry> &entries;
    ORWriterProgress &progress;
    ORCompressionLevel level;
    struct Unit
    {
        size_t first = 0;
        size_t end = 0; // one past its last block
    };

    std::vector<Block> blocks;
    std::vector<Result> results;
    std::vector<Unit> units;
    std::vector<size_t> unitOf; // the unit of each block
    std::vector<std::thread> workers;
    std::mutex mutex;
    std::condition_variable changed;
    size_t nextUnit = 0;
    size_t takenUnits = 0;
    bool stopping = false;
};

// The extended timestamp (0x5455): the modification time to the second.
QByteArray timestampField(time_t seconds)
{
    QByteArray field(9, '\0');
    field[0] = 0x55;
    field[1] = 0x54;
    field[2] = 5;
    field[3] = 0;
    field[4] = 1; // the modification time follows
    const quint32 value = quint32(seconds);
    for (int i = 0; i < 4; ++i)
        field[5 + i] = char(value >> (8 * i));
    return field;
}

zip_fileinfo fileInfo(const ORWriterEntry &entry)
{
    zip_fileinfo info = {};
    struct tm local;
    const time_t seconds = entry.st.st_mtim.tv_sec;
    if (::localtime_r(&seconds, &local)) {
        info.tmz_date.tm_sec = uInt(local.tm_sec);
        info.tmz_date.tm_min = uInt(local.tm_min);
        info.tmz_date.tm_hour = uInt(local.tm_hour);
        info.tmz_date.tm_mday = uInt(local.tm_mday);
        info.tmz_date.tm_mon = uInt(local.tm_mon);
        info.tmz_date.tm_year = uInt(qBound(1980, local.tm_year + 1900, 2107));
    }
    // Unix mode and type in the high half; the MS-DOS folder bit for folders.
    info.external_fa = (uLong(entry.st.st_mode) & 0xFFFF) << 16;
    if (entry.type == ORWriterEntry::Directory)
        info.external_fa |= 0x10;
    return info;
}

bool isAscii(const QByteArray &name)
{
    for (char c : name)
        if (uchar(c) >= 0x80)
            return false;
    return true;
}

class Container
{
public:
    explicit Container(const QString &target)
    {
        zip = zipOpen64(QFile::encodeName(target).constData(), APPEND_STATUS_CREATE);
        error = zip ? 0 : (errno ? errno : EIO);
    }
    ~Container()
    {
        if (zip)
            zipClose(zip, nullptr);
    }
    bool isOpen() const { return zip != nullptr; }

    // Opens an entry; raw: the data given is already deflated.
    bool open(const ORWriterEntry &entry, int method, bool raw)
    {
        QByteArray name = entry.name.toUtf8();
        if (entry.type == ORWriterEntry::Directory)
            name += '/';
        const zip_fileinfo info = fileInfo(entry);
        const QByteArray extra = timestampField(entry.st.st_mtim.tv_sec);
        const bool zip64 = entry.type == ORWriterEntry::File && entry.st.st_size >= Zip64From;
        // Made by Unix (3), so that readers take the mode from the high half.
        const uLong madeBy = (3 << 8) | 45;
        const uLong flags = isAscii(name) ? 0 : 0x800;
        errno = 0;
        return check(zipOpenNewFileInZip4_64(
            zip, name.constData(), &info, extra.constData(), uInt(extra.size()), extra.constData(),
            uInt(extra.size()), nullptr, method, method ? Z_DEFAULT_COMPRESSION : 0, raw ? 1 : 0,
            -MAX_WBITS, 8, Z_DEFAULT_STRATEGY, nullptr, 0, madeBy, flags, zip64 ? 1 : 0));
    }
    bool write(const char *data, qint64 length)
    {
        while (length > 0) {
            const unsigned part = unsigned(qMin<qint64>(length, 1 << 30));
            errno = 0;
            if (!check(zipWriteInFileInZip(zip, data, part)))
                return false;
            data += part;
            length -= part;
        }
        return true;
    }
    bool closeRaw(qint64 size, quint32 crc)
    {
        errno = 0;
        return check(zipCloseFileInZipRaw64(zip, ZPOS64_T(size), uLong(crc)));
    }
    bool close()
    {
        errno = 0;
        return check(zipCloseFileInZip(zip));
    }
    bool finish()
    {
        errno = 0;
        const int status = zipClose(zip, nullptr);
        zip = nullptr;
        return check(status);
    }
    QString cause() const { return ORWriterEntries::causeForErrno(error ? error : EIO); }

private:
    bool check(int status)
    {
        if (status == ZIP_OK)
            return true;
        error = errno ? errno : EIO;
        return false;
    }

    zipFile zip = nullptr;
    int error = 0;
};

} // namespace

namespace ORFastZipWriter {

ORWriteResult write(const QString &target, const QList<ORWriterEntry> &entries,
                    ORWriterProgress &progress, ORCompressionLevel level, int threads)
{
    Container zip(target);
    if (!zip.isOpen())
        return ORWriteResult::archiveFailure(zip.cause());
    Compressor compressor(entries, progress, level);
    compressor.start(qMax(1, threads));
    // Whatever ends the loop, the workers are stopped before the compressor goes.
    struct Stop
    {
        Compressor &compressor;
        ~Stop() { compressor.stop(); }
    } stop{compressor};

    size_t index = 0;
    for (const ORWriterEntry &entry : entries) {
        if (progress.isCancelled())
            return ORWriteResult::cancelled();
        if (entry.type == ORWriterEntry::Special)
            continue; // zip has no place for fifos, sockets and devices
        if (entry.type != ORWriterEntry::File || entry.st.st_size == 0) {
            const QByteArray &data = entry.linkTarget;
            if (!zip.open(entry, 0, false) || !zip.write(data.constData(), data.size()) ||
                !zip.close())
                return ORWriteResult::archiveFailure(zip.cause());
            continue;
        }
        Result first = compressor.take(index);
        if (!first.failure.ok())
            return first.failure;
        if (first.stored && compressor.block(index).last) {
            if (!zip.open(entry, 0, false) ||
                !zip.write(first.data.constData(), first.data.size()) || !zip.close())
                return ORWriteResult::archiveFailure(zip.cause());
            progress.addDone(entry.st.st_size);
            ++index;
            continue;
        }
        // Blocks joined as they are: deflated, or (at Store) the file's own bytes.
        if (!zip.open(entry, first.stored ? 0 : Z_DEFLATED, true))
            return ORWriteResult::archiveFailure(zip.cause());
        quint32 crc = 0;
        qint64 size = 0;
        Result result = std::move(first);
        for (;;) {
            const Block &block = compressor.block(index);
            if (!zip.write(result.data.constData(), result.data.size()))
                return ORWriteResult::archiveFailure(zip.cause());
            crc = quint32(crc32_combine64(crc, result.crc, block.length));
            size += block.length;
            progress.addDone(block.length);
            ++index;
            if (block.last)
                break;
            if (progress.isCancelled())
                return ORWriteResult::cancelled();
            result = compressor.take(index);
            if (!result.failure.ok())
                return result.failure;
        }
        if (!zip.closeRaw(size, crc))
            return ORWriteResult::archiveFailure(zip.cause());
    }
    if (!zip.finish())
        return ORWriteResult::archiveFailure(zip.cause());
    return {};
}

} // namespace ORFastZipWriter
