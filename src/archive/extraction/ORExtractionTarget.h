#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

// The folder that an extraction writes into, and the only way it writes there.
//
// Every item is created inside the root under names made of cleaned components, through
// folders that this object created itself; an existing item is never written into, followed
// or replaced: a clash gets a free name ("a 2.txt") and the item's later contents follow it.
// So a link from the archive is never followed, and nothing lands outside the root.
// A symbolic link is made only when its target, resolved against the tree as it stands
// (following the links already there, those of this extraction included), stays inside
// the root; so no chain of links can lead out either.
struct ORBackendEntry;

class ORExtractionTarget
{
public:
    struct Options
    {
        bool propagateMetadata = false; // permissions (without set-id bits) and dates
        bool alwaysRename = true;       // false: a clash fails with ItemExists
        // true: Uncertain links are refused. For a root that other writers fill between
        // uses, since only links made by this object are checked against earlier ones.
        bool strictLinks = false;
    };

    struct Metadata
    {
        bool hasModificationTime = false;
        qint64 seconds = 0;
        qint32 nanoseconds = 0;
        quint32 permissions = 0644;
    };
    // What the target gives the item written for a backend's entry.
    static Metadata metadataOf(const ORBackendEntry &entry);

    // root must exist. Items already in it are left alone.
    ORExtractionTarget(const QString &root, Options options);

    // Each returns an ORArchiveError code and sets path to the absolute path of the item.
    int makeDirectory(const QStringList &components, const Metadata &metadata, QString *path);
    // Creates an empty file, open for writing, and returns its descriptor in fd.
    int createFile(const QStringList &components, int *fd, QString *path);
    // Gives the written file its permissions and date and closes it.
    int finishFile(int fd, const Metadata &metadata);
    // Closes and deletes a file whose data could not be written.
    void discardFile(int fd, const QString &path);
    // UnsafePath when the link would lead out of the root (see judgeLink()), or would make
    // an earlier link of this extraction lead out.
    int makeSymlink(const QStringList &components, const QByteArray &target,
                    const Metadata &metadata, QString *path);
    // A hard link to an earlier file of this extraction (copied when linking fails).
    int makeHardlink(const QStringList &components, const QStringList &targetComponents,
                     QString *path);
    // Opens a file of this extraction again to write its data anew (a hard link that
    // carries the data of all its names). A file that an earlier entry made read-only is
    // made writable for its owner; finishFile() then gives it its own permissions.
    int reopenFile(const QString &path, int *fd);

    // Gives the folders their permissions and dates; call when all contents are written.
    void finish();
    // Items renamed since they were made (absolute old -> new paths, parents first), so
    // that finish() finds the folders.
    void relocate(const QList<QPair<QByteArray, QByteArray>> &renamed);
    // False when the link at this absolute path inside the root leads out (judgeLink()).
    bool linkLeadsInside(const QByteArray &path) const;

    // The items created directly inside the root, by name, in the order made.
    const QStringList &topLevelItems() const { return m_topLevel; }
    QString root() const;

    // Where a symbolic link in the folder parentReal (relative to the root, "" for the root)
    // pointing to target leads, judged component by component on the real tree: existing
    // links are followed and ".." climbs from where they lead. Outside: an absolute target,
    // a climb above the root, a file used as a folder, a chain that is too long or loops.
    // Uncertain: inside, but only because a ".." climbs out of a name that does not exist
    // yet; a link made there later could change where it leads.
    enum class LinkJudgement { Inside, Uncertain, Outside };
    LinkJudgement judgeLink(const QByteArray &parentReal, const QByteArray &target) const;

    // The ORArchiveError code for a failed file system call's errno.
    static int codeForErrno(int error);
    // Writes all of data at offset in fd; an errno on failure, else 0.
    static int writeAll(int fd, const char *data, size_t size, qint64 offset);
    // The process's file creation mask, read without changing it.
    static quint32 currentUmask();

private:
    struct Directory
    {
        QByteArray real; // path relative to the root, "" for the root
        int record = -1; // index in m_records
    };
    struct Record
    {
        QByteArray path; // absolute
        bool fromEntry = false;
        Metadata metadata;
    };

    // The real folder for the first count components, created as needed.
    int directoryFor(const QStringList &components, qsizetype count, QByteArray *real);
    // Creates an item named like leaf (or a free variant) in the folder real with make,
    // which returns 0 or an errno; EEXIST moves on to the next name.
    template <typename Make>
    int createUnique(const QByteArray &parentReal, const QString &leaf, Make make,
                     QByteArray *real);
    QByteArray absolute(const QByteArray &real) const;
    void noteCreated(const QByteArray &parentReal, const QByteArray &real);
    void noteFile(const QStringList &components, const QByteArray &real);

    QByteArray m_root;
    Options m_options;
    quint32 m_umask = 022;
    QHash<QString, Directory> m_directories;   // by the archive's folder path
    QHash<QString, QByteArray> m_renamedFiles; // archive path -> real path, when they differ
    QList<Record> m_records;
    QStringList m_topLevel;
    QSet<QByteArray> m_topLevelSet;
    // Links made as Uncertain: each new link must leave them inside.
    QList<QPair<QByteArray, QByteArray>> m_uncertainLinks; // parent real path, target
    QString m_lastParentKey;
    QByteArray m_lastParentReal;
};
