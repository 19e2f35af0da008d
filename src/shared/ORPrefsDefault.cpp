#include "shared/ORPrefsDefault.h"

#include "platform/ORProcessIdentity.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QSettings>
#include <QStandardPaths>
#include <QVariant>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

const char kChangeViewMode[] = "kChangeViewMode";
const char kListArchive[] = "quicklookarchives";
const char kCreateFolder[] = "kCreateFolder";
const char kFolderModifiedDate[] = "kFolderModifiedDate";
const char kChangeDate[] = "kChangeDate";
const char kRemoveArchive[] = "kRemoveArchive";
const char kOpenFolder[] = "kOpenFolder";
const char kAutoThreshold[] = "kAutoThreshold";
const char kExtractDestion[] = "kExtractDestion";
const char kEncoding[] = "kEncoding";
const char kDesktop[] = "kDesktop";
const char kShowTimes[] = "kShowTimes";
const char kReviewTimes[] = "kReviewTimes";
const char kLastDestination[] = "lastDestinationDDDDD";
const char kOrphanedTempDirectories[] = "orphanedTempDirectories";
// Beside each listed folder, the process that owns it (ORProcessIdentity token).
const char kOrphanedTempDirectoryOwners[] = "orphanedTempDirectoryOwners";

const char kCompressionLevels[] = "kCompressionLevels/";
const char kCompressSolid[] = "kCompressSolid";
const char kCompressEncryptNames[] = "kCompressEncryptNames";
const char kCompressSplit[] = "kCompressSplit";
const char kCompressVolumeSize[] = "kCompressVolumeSize";
const char kCompressLeaveOut[] = "kCompressLeaveOut";
const char kCompressLeftOutNames[] = "kCompressLeftOutNames";

// A fresh object per call: QSettings objects are not shared between threads, while
// the file behind them is (Qt serialises access to it). The location is looked up
// each time so that XDG_CONFIG_HOME is honoured even when it changes (tests).
QSettings store()
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QSettings(dir + QStringLiteral("/tarnvale/tarnvale.conf"), QSettings::IniFormat);
}

bool readBool(const char *key)
{
    return store().value(QLatin1String(key)).toBool();
}

qint64 readInt(const char *key)
{
    return store().value(QLatin1String(key)).toLongLong();
}

void write(const char *key, const QVariant &value)
{
    QSettings settings = store();
    settings.setValue(QLatin1String(key), value);
    settings.sync();
}

QString readPath(const char *key)
{
    const QVariant value = store().value(QLatin1String(key));
    return value.isValid() ? value.toString() : QString();
}

QVariant readOr(const char *key, const QVariant &fallback)
{
    return store().value(QLatin1String(key), fallback);
}

} // namespace

int ORPrefsDefault::compressionLevel(const QString &kind)
{
    bool ok = false;
    const int level = store().value(QLatin1String(kCompressionLevels) + kind).toInt(&ok);
    return ok ? level : -1;
}
void ORPrefsDefault::setCompressionLevel(const QString &kind, int level)
{
    QSettings settings = store();
    settings.setValue(QLatin1String(kCompressionLevels) + kind, level);
    settings.sync();
}
bool ORPrefsDefault::compressSolid()
{
    return readOr(kCompressSolid, true).toBool();
}
void ORPrefsDefault::setCompressSolid(bool value)
{
    write(kCompressSolid, value);
}
bool ORPrefsDefault::compressEncryptNames()
{
    return readOr(kCompressEncryptNames, true).toBool();
}
void ORPrefsDefault::setCompressEncryptNames(bool value)
{
    write(kCompressEncryptNames, value);
}
bool ORPrefsDefault::compressSplit()
{
    return readBool(kCompressSplit);
}
void ORPrefsDefault::setCompressSplit(bool value)
{
    write(kCompressSplit, value);
}
qint64 ORPrefsDefault::compressVolumeSize()
{
    const qint64 size = readOr(kCompressVolumeSize, 100).toLongLong();
    return size > 0 ? size : 100;
}
void ORPrefsDefault::setCompressVolumeSize(qint64 megabytes)
{
    write(kCompressVolumeSize, megabytes);
}
bool ORPrefsDefault::compressLeaveOut()
{
    return readBool(kCompressLeaveOut);
}
void ORPrefsDefault::setCompressLeaveOut(bool value)
{
    write(kCompressLeaveOut, value);
}
QStringList ORPrefsDefault::compressLeftOutNames()
{
    const QVariant value = store().value(QLatin1String(kCompressLeftOutNames));
    if (!value.isValid())
        return {QStringLiteral(".DS_Store"), QStringLiteral("__MACOSX"),
                QStringLiteral("Thumbs.db"), QStringLiteral("desktop.ini")};
    // Kept as one text, so that an emptied list stays empty.
    QStringList names;
    for (const QString &name : value.toString().split(QLatin1Char(',')))
        if (!name.trimmed().isEmpty())
            names << name.trimmed();
    return names;
}
void ORPrefsDefault::setCompressLeftOutNames(const QStringList &names)
{
    write(kCompressLeftOutNames, names.join(QStringLiteral(", ")));
}

bool ORPrefsDefault::changeViewMode()
{
    return readBool(kChangeViewMode);
}
void ORPrefsDefault::setChangeViewMode(bool value)
{
    write(kChangeViewMode, value);
}
bool ORPrefsDefault::listArchive()
{
    return readBool(kListArchive);
}
void ORPrefsDefault::setListArchive(bool value)
{
    write(kListArchive, value);
}
qint64 ORPrefsDefault::creatFolder()
{
    return readInt(kCreateFolder);
}
void ORPrefsDefault::setCreateFolder(qint64 value)
{
    write(kCreateFolder, value);
}
qint64 ORPrefsDefault::modifiedDate()
{
    return readInt(kFolderModifiedDate);
}
void ORPrefsDefault::setModifiedDate(qint64 value)
{
    write(kFolderModifiedDate, value);
}
bool ORPrefsDefault::changeDate()
{
    return readBool(kChangeDate);
}
void ORPrefsDefault::setChangeDate(bool value)
{
    write(kChangeDate, value);
}
bool ORPrefsDefault::removeArchive()
{
    return readBool(kRemoveArchive);
}
void ORPrefsDefault::setRemoveArchive(bool value)
{
    write(kRemoveArchive, value);
}
bool ORPrefsDefault::openFolder()
{
    return readBool(kOpenFolder);
}
void ORPrefsDefault::setOpenFolder(bool value)
{
    write(kOpenFolder, value);
}
qint64 ORPrefsDefault::autoThreshold()
{
    return readInt(kAutoThreshold);
}
void ORPrefsDefault::setAutoThreshold(qint64 value)
{
    write(kAutoThreshold, value);
}
qint64 ORPrefsDefault::extractToFolder()
{
    return readInt(kExtractDestion);
}
void ORPrefsDefault::setExtractToFolder(qint64 value)
{
    write(kExtractDestion, value);
}
qint64 ORPrefsDefault::fileEncode()
{
    return readInt(kEncoding);
}
void ORPrefsDefault::setFileEncode(qint64 value)
{
    write(kEncoding, value);
}
QString ORPrefsDefault::desktop()
{
    return readPath(kDesktop);
}
void ORPrefsDefault::setDesktop(const QString &path)
{
    write(kDesktop, path);
}
qint64 ORPrefsDefault::showTimes()
{
    return readInt(kShowTimes);
}
void ORPrefsDefault::setShowTimes(qint64 value)
{
    write(kShowTimes, value);
}
qint64 ORPrefsDefault::reviewTimes()
{
    return readInt(kReviewTimes);
}
void ORPrefsDefault::setReviewTimes(qint64 value)
{
    write(kReviewTimes, value);
}

QString ORPrefsDefault::userDesktopFolder()
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (!desktop.isEmpty())
        return desktop;
    return QDir::home().filePath(QStringLiteral("Desktop"));
}

void ORPrefsDefault::writeLaunchValues()
{
    // Only keys that are absent (a first start, or a setting the user reset): a choice
    // made in the preferences window lasts. One object and one flush for all of them.
    QSettings settings = store();
    const auto initial = [&settings](const char *key, const QVariant &value) {
        if (!settings.contains(QLatin1String(key)))
            settings.setValue(QLatin1String(key), value);
    };
    initial(kAutoThreshold, 80);
    initial(kExtractDestion, 3);
    initial(kEncoding, 0);
    initial(kDesktop, userDesktopFolder());
    initial(kRemoveArchive, false);
    initial(kCreateFolder, 1);
    initial(kChangeDate, false);
    initial(kFolderModifiedDate, 1);
    settings.sync();
}

QString ORPrefsDefault::lastDestination()
{
    return readPath(kLastDestination);
}
void ORPrefsDefault::setLastDestination(const QString &path)
{
    write(kLastDestination, path);
}

QStringList ORPrefsDefault::orphanedTempDirectories()
{
    return store().value(QLatin1String(kOrphanedTempDirectories)).toStringList();
}

void ORPrefsDefault::setOrphanedTempDirectories(const QStringList &paths)
{
    QSettings settings = store();
    settings.setValue(QLatin1String(kOrphanedTempDirectories), paths);
    // Folders listed without an owner count as left behind.
    settings.remove(QLatin1String(kOrphanedTempDirectoryOwners));
    settings.sync();
}

// Remembering and forgetting read, change and write back the list: one at a time, also
// across programs (jobs of several programs may start and end together).
static QMutex tempDirectoriesLock;

namespace {

class TempDirectoriesFileLock
{
public:
    TempDirectoriesFileLock()
    {
        const QString dir =
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
            QStringLiteral("/tarnvale");
        QDir().mkpath(dir);
        m_fd = ::open(QFile::encodeName(dir + QStringLiteral("/temp-folders.lock")).constData(),
                      O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (m_fd >= 0)
            ::flock(m_fd, LOCK_EX);
    }
    ~TempDirectoriesFileLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    TempDirectoriesFileLock(const TempDirectoriesFileLock &) = delete;
    TempDirectoriesFileLock &operator=(const TempDirectoriesFileLock &) = delete;

private:
    int m_fd = -1;
};

} // namespace

QList<ORPrefsDefault::TempDirectory> ORPrefsDefault::tempDirectories()
{
    QSettings settings = store();
    const QStringList paths =
        settings.value(QLatin1String(kOrphanedTempDirectories)).toStringList();
    const QStringList owners =
        settings.value(QLatin1String(kOrphanedTempDirectoryOwners)).toStringList();
    QList<TempDirectory> list;
    for (qsizetype i = 0; i < paths.size(); ++i)
        list.append({paths.at(i), owners.value(i)});
    return list;
}

static void storeTempDirectories(const QList<ORPrefsDefault::TempDirectory> &list)
{
    QStringList paths, owners;
    for (const ORPrefsDefault::TempDirectory &entry : list) {
        paths.append(entry.path);
        owners.append(entry.owner);
    }
    // One object and one flush: the two lists stay side by side on disk.
    QSettings settings = store();
    settings.setValue(QLatin1String(kOrphanedTempDirectories), paths);
    settings.setValue(QLatin1String(kOrphanedTempDirectoryOwners), owners);
    settings.sync();
}

void ORPrefsDefault::rememberTempDirectory(const QString &path)
{
    QMutexLocker locker(&tempDirectoriesLock);
    const TempDirectoriesFileLock fileLock;
    QList<TempDirectory> list = tempDirectories();
    list.append({path, ORProcessIdentity::currentToken()});
    storeTempDirectories(list);
}

void ORPrefsDefault::forgetTempDirectory(const QString &path)
{
    forgetTempDirectory(path, ORProcessIdentity::currentToken());
}

void ORPrefsDefault::forgetTempDirectory(const QString &path, const QString &owner)
{
    QMutexLocker locker(&tempDirectoriesLock);
    const TempDirectoriesFileLock fileLock;
    QList<TempDirectory> list = tempDirectories();
    list.removeIf(
        [&](const TempDirectory &entry) { return entry.path == path && entry.owner == owner; });
    storeTempDirectories(list);
}
