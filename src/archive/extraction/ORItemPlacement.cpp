/*
 * Decides where the extracted items end up and which modification dates they carry.
 * setDestination() and, when wanted, makeEnclosingFolder() have to come before root() is used, and
 * place() belongs after the last write, because it moves folders and sets dates that later writes
 * would change. An empty m_enclosing means that the items went straight into the destination;
 * root() and place() both branch on that.
 */
#include "archive/extraction/ORItemPlacement.h"

#include "archive/core/ORArchiveError.h"
#include "archive/core/ORArchiveFiles.h"
#include "archive/extraction/ORExtractionTarget.h"
#include "archive/names/ORArchiveNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

void setDate(const QByteArray &path, const struct timespec &when)
{
    struct timespec times[2];
    times[0].tv_sec = 0;
    // UTIME_OMIT leaves the access time alone; tv_sec is ignored with it. A symbolic link is dated
    // itself, not the file it points to.
    times[0].tv_nsec = UTIME_OMIT;
    times[1] = when;
    ::utimensat(AT_FDCWD, path.constData(), times, AT_SYMLINK_NOFOLLOW);
}

// Gives path the archive's modification time, when it can be read.
void copyDate(const QString &archivePath, const QString &path)
{
    struct stat st;
    if (::stat(QFile::encodeName(archivePath).constData(), &st) == 0)
        setDate(QFile::encodeName(path), st.st_mtim);
}

} // namespace

void ORItemPlacement::reset()
{
    m_destination.clear();
    m_enclosing.clear();
    m_enclosingName = QString();
    m_createdItem.clear();
    m_wasSolo = false;
}

int ORItemPlacement::makeEnclosingFolder(const QString &name)
{
    const QString safe = ORArchiveNames::safeComponent(name, QStringLiteral("Archive"));
    // mkdir() itself tests whether a name is free, so nothing can take the name between a check
    // and the creation. Only EEXIST leads to the next number; another error ends the loop with its
    // code.
    for (int n = 1;; ++n) {
        const QString candidate =
            QDir(m_destination).filePath(ORArchiveFiles::numberedName(safe, n));
        if (::mkdir(QFile::encodeName(candidate).constData(), 0777) == 0) {
            m_enclosing = candidate;
            break;
        }
        if (errno != EEXIST)
            return ORExtractionTarget::codeForErrno(errno);
    }
    // Read back from the path, since the folder may bear a numbered name instead of the one asked
    // for.
    m_enclosingName = QFileInfo(m_enclosing).fileName();
    return ORArchiveError::NoError;
}

QString ORItemPlacement::root() const
{
    return m_enclosing.isEmpty() ? m_destination : m_enclosing;
}

void ORItemPlacement::place(const QStringList &items)
{
    m_wasSolo = items.size() == 1;
    if (m_enclosing.isEmpty()) {
        if (m_wasSolo) {
            m_createdItem = QDir(m_destination).filePath(items.first());
            applySoloDate(m_createdItem);
        } else {
            m_createdItem = m_destination;
        }
        return;
    }

    m_createdItem = m_enclosing;
    if (m_wasSolo && m_options.removesEnclosingForSolo) {
        // The item may bear the enclosing folder's own name: move the folder aside first.
        const QString aside = ORArchiveFiles::uniquePath(
            QDir(m_destination).filePath(QStringLiteral(".tarnvale-solo")));
        if (ORArchiveFiles::moveItem(m_enclosing, aside)) {
            const QString item = QDir(aside).filePath(items.first());
            // Picked only now that the enclosing folder is out of the way: for a folder "a" that
            // holds "a", the name "a" is free again.
            const QString final =
                ORArchiveFiles::uniquePath(QDir(m_destination).filePath(items.first()));
            if (ORArchiveFiles::moveItem(item, final)) {
                ORArchiveFiles::removeItem(aside);
                m_createdItem = final;
                applySoloDate(final);
                return;
            }
            // The item could not be taken out, so the folder gets its old name back, which
            // m_createdItem still holds.
            ORArchiveFiles::moveItem(aside, m_enclosing);
        }
    }
    if (m_options.copiesTimeToEnclosing)
        copyDate(m_archivePath, m_enclosing);
}

void ORItemPlacement::applySoloDate(const QString &path) const
{
    if (m_options.copiesTimeToSolo) {
        copyDate(m_archivePath, path);
    } else if (m_options.resetsSoloDate) {
        struct timespec now;
        // With UTIME_NOW the system fills in the current time and ignores tv_sec.
        now.tv_sec = 0;
        now.tv_nsec = UTIME_NOW;
        setDate(QFile::encodeName(path), now);
    }
}
