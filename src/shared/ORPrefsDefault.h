#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Typed access to the user's settings, stored per user in
// $XDG_CONFIG_HOME/tarnvale/tarnvale.conf. Every setter writes through to disk before it
// returns. Safe from any thread: each call uses its own QSettings object.
class ORPrefsDefault
{
public:
    ORPrefsDefault() = delete;

    static bool changeViewMode();
    static void setChangeViewMode(bool value);
    static bool listArchive();
    static void setListArchive(bool value);
    static qint64 creatFolder();
    static void setCreateFolder(qint64 value);
    static qint64 modifiedDate();
    static void setModifiedDate(qint64 value);
    static bool changeDate();
    static void setChangeDate(bool value);
    static bool removeArchive();
    static void setRemoveArchive(bool value);
    static bool openFolder();
    static void setOpenFolder(bool value);
    static qint64 autoThreshold();
    static void setAutoThreshold(qint64 value);
    static qint64 extractToFolder();
    static void setExtractToFolder(qint64 value);
    static qint64 fileEncode();
    static void setFileEncode(qint64 value);
    // Null when never set.
    static QString desktop();
    static void setDesktop(const QString &path);
    static qint64 showTimes();
    static void setShowTimes(qint64 value);
    static qint64 reviewTimes();
    static void setReviewTimes(qint64 value);

    // The Compress pane's choices, as last made; absent, the defaults, which write
    // archives as they always were. The level is an ORCompressionLevel per kind, -1 when
    // none was chosen for the kind. The volume size is in MB (1,048,576 bytes).
    static int compressionLevel(const QString &kind);
    static void setCompressionLevel(const QString &kind, int level);
    static bool compressSolid(); // true when absent
    static void setCompressSolid(bool value);
    static bool compressEncryptNames(); // true when absent
    static void setCompressEncryptNames(bool value);
    static bool compressSplit();
    static void setCompressSplit(bool value);
    static qint64 compressVolumeSize(); // 100 when absent
    static void setCompressVolumeSize(qint64 megabytes);
    static bool compressLeaveOut();
    static void setCompressLeaveOut(bool value);
    // .DS_Store, __MACOSX, Thumbs.db and desktop.ini when absent.
    static QStringList compressLeftOutNames();
    static void setCompressLeftOutNames(const QStringList &names);

    // Gives the eight settings with a launch value that value where their key is absent
    // (first start or a reset); stored values, the user's choices, stay.
    static void writeLaunchValues();
    // The user's Desktop folder ($XDG_DESKTOP_DIR, else ~/Desktop).
    static QString userDesktopFolder();

    // Keys owned by other parts of the program, kept here so that all keys are in one place.
    static QString lastDestination(); // null when none
    static void setLastDestination(const QString &path);
    static QStringList orphanedTempDirectories();
    static void setOrphanedTempDirectories(const QStringList &paths);
    // The temporary folders in use or left behind, each with the process that owns it.
    struct TempDirectory
    {
        QString path;
        QString owner; // an ORProcessIdentity token; empty when unknown
    };
    static QList<TempDirectory> tempDirectories();
    // Lists path as owned by this process.
    static void rememberTempDirectory(const QString &path);
    // Forgets this process's entries for path.
    static void forgetTempDirectory(const QString &path);
    // Forgets the entries for path that owner made.
    static void forgetTempDirectory(const QString &path, const QString &owner);
};
