/*
 * Works out how many bytes may be written, from the archive's size or a process-wide setting, and
 * how many the file system can take.
 */
#include "archive/extraction/ORExtractionLimits.h"

#include <QFile>

#include <atomic>
#include <limits>
#include <sys/statvfs.h>

namespace ORExtractionLimits {

qint64 expansionLimit(qint64 archiveSize)
{
    constexpr qint64 ratio = 1000;
    constexpr qint64 floor = qint64(1) << 30;
    if (archiveSize <= 0)
        return floor;
    // Compared by division, because the product itself could overflow.
    if (archiveSize > std::numeric_limits<qint64>::max() / ratio)
        return std::numeric_limits<qint64>::max();
    // A 1 MiB archive comes to 1000 MiB and is raised to 1 GiB; a 2 MiB archive gets 2000 MiB.
    return qMax(archiveSize * ratio, floor);
}

namespace {
std::atomic<qint64> openingLimitSetting{0};
} // namespace

qint64 openingLimit(qint64 archiveSize)
{
    const qint64 setting = openingLimitSetting.load();
    return setting > 0 ? setting : expansionLimit(archiveSize);
}

void setOpeningLimit(qint64 bytes)
{
    // Negative values become 0, which openingLimit() reads as no setting.
    openingLimitSetting.store(qMax<qint64>(bytes, 0));
}

qint64 freeSpace(const QString &folder)
{
    struct statvfs st;
    if (::statvfs(QFile::encodeName(folder).constData(), &st) != 0)
        return -1;
    // f_bavail counts blocks of f_frsize bytes; the product is unsigned so that it can be compared
    // before narrowing.
    const unsigned long long bytes =
        static_cast<unsigned long long>(st.f_bavail) * static_cast<unsigned long long>(st.f_frsize);
    if (bytes > static_cast<unsigned long long>(std::numeric_limits<qint64>::max()))
        return std::numeric_limits<qint64>::max();
    return qint64(bytes);
}

bool hasRoomFor(const QString &folder, qint64 bytes)
{
    if (bytes <= 0)
        return true;
    const qint64 available = freeSpace(folder);
    // An unknown amount (-1) counts as room, so a failed query does not block the extraction.
    return available < 0 || bytes <= available;
}

} // namespace ORExtractionLimits
