/*
 * Creates the folders, files and links of an extraction under one root and keeps track of the real
 * names that archive paths got. The creating methods go through directoryFor(), which makes
 * missing parents, and createUnique(), which tries names until one is free. A file is written
 * between createFile() and finishFile(), or given up with discardFile(). Symbolic links pass
 * judgeLink() before and after they are made. Folders stay at mode 0700 until finish() sets
 * permissions and dates from m_records, so it has to run last, after relocate() if folders were
 * renamed.
 */
#include "archive/extraction/ORExtractionTarget.h"

#include "archive/core/ORArchiveBackend.h"
#include "archive/core/ORArchiveError.h"
#include "archive/core/ORArchiveFiles.h"

#include <QFile>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct timespec modificationTime(const ORExtractionTarget::Metadata &metadata)
{
    struct timespec t;
    t.tv_sec = time_t(metadata.seconds);
    // The time calls reject a tv_nsec outside 0 to 999999999 or read it as a special value such as
    // UTIME_OMIT, so a bad fraction becomes 0 and the seconds still count.
    t.tv_nsec = metadata.nanoseconds >= 0 && metadata.nanoseconds < 1000000000
                    ? long(metadata.nanoseconds)
                    : 0;
    return t;
}

// Builds the key of m_directories and m_renamedFiles from the first count components: "a", "b",
// "c" with count 2 gives "a/b". Count 0 gives the empty key, which stands for the root.
QString joined(const QStringList &components, qsizetype count)
{
    QString key;
    for (qsizetype i = 0; i < count; ++i) {
        if (i)
            key += QLatin1Char('/');
        key += components.at(i);
    }
    return key;
}

// Links followed while judging one link target (as the kernel's limit), and components
// looked at in all.
constexpr int maxLinkExpansions = 40;
constexpr int maxResolveSteps = 4096;
// Links whose target climbs out of a missing name, kept to check each later link against.
constexpr qsizetype maxUncertainLinks = 256;

// Empty parts and "." are dropped, but ".." stays for judgeLink() to resolve: "a//./../b" gives
// "a", "..", "b".
QList<QByteArray> pathComponents(const QByteArray &path)
{
    QList<QByteArray> result;
    for (const QByteArray &part : path.split('/')) {
        if (!part.isEmpty() && part != ".")
            result.append(part);
    }
    return result;
}

} // namespace

ORExtractionTarget::ORExtractionTarget(const QString &root, Options options)
    : m_root(QFile::encodeName(root)), m_options(options), m_umask(currentUmask())
{
    // absolute() adds its own slash, and linkLeadsInside() compares against the root plus one
    // slash, so trailing ones go. A root of "/" keeps its only character.
    while (m_root.size() > 1 && m_root.endsWith('/'))
        m_root.chop(1);
    // The root is entered as a known folder, which ends the lookups of parents. Its record index
    // of -1 keeps it out of m_records, so finish() never changes the root's own mode or date.
    m_directories.insert(QString(), Directory{QByteArray(), -1});
}

QString ORExtractionTarget::root() const
{
    return QFile::decodeName(m_root);
}

QByteArray ORExtractionTarget::absolute(const QByteArray &real) const
{
    if (real.isEmpty())
        return m_root;
    return m_root + '/' + real;
}

int ORExtractionTarget::writeAll(int fd, const char *data, size_t size, qint64 offset)
{
    while (size > 0) {
        const ssize_t n = ::pwrite(fd, data, size, off_t(offset));
        if (n < 0 && errno == EINTR)
            continue;
        // pwrite() may write less than asked, and the loop then goes on with the rest. A return of
        // 0 makes no progress and would repeat forever, so it is reported as a full disk.
        if (n <= 0)
            return n < 0 ? errno : ENOSPC;
        data += n;
        size -= size_t(n);
        offset += n;
    }
    return 0;
}

int ORExtractionTarget::codeForErrno(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return ORArchiveError::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
        return ORArchiveError::PermissionDenied;
    case ENAMETOOLONG:
        return ORArchiveError::NameTooLong;
    case ENOMEM:
        return ORArchiveError::OutOfMemory;
    case EEXIST:
        return ORArchiveError::ItemExists;
    default:
        return ORArchiveError::OutputFailed;
    }
}

quint32 ORExtractionTarget::currentUmask()
{
    // umask() can only be read by setting it, which would race with other threads.
    quint32 mask = 022;
    if (FILE *f = std::fopen("/proc/self/status", "re")) {
        char line[256];
        while (std::fgets(line, sizeof line, f)) {
            unsigned value;
            // The mask is printed in octal, so "0022" has to be read with %o to give 022. If the
            // file or the line is not there, the default above stays.
            if (std::sscanf(line, "Umask: %o", &value) == 1) {
                mask = value & 0777;
                break;
            }
        }
        std::fclose(f);
    }
    return mask;
}

void ORExtractionTarget::noteCreated(const QByteArray &parentReal, const QByteArray &real)
{
    // Only items directly in the root are noted. makeHardlink() uses the set to tell them from
    // items that were in the root before.
    if (!parentReal.isEmpty())
        return;
    m_topLevelSet.insert(real);
    m_topLevel.append(QFile::decodeName(real));
}

// Tries numberedName() for n = 1, 2 and so on until make succeeds. There is no check for a free
// name beforehand: make must itself fail with EEXIST when the name is taken, so nothing can slip
// in between a check and the creation. real is set only on success.
template <typename Make>
int ORExtractionTarget::createUnique(const QByteArray &parentReal, const QString &leaf, Make make,
                                     QByteArray *real)
{
    for (int n = 1;; ++n) {
        const QByteArray name = QFile::encodeName(ORArchiveFiles::numberedName(leaf, n));
        const QByteArray candidate = parentReal.isEmpty() ? name : parentReal + '/' + name;
        const int error = make(absolute(candidate));
        if (error == 0) {
            *real = candidate;
            noteCreated(parentReal, candidate);
            return ORArchiveError::NoError;
        }
        // With alwaysRename off, the first clash ends here and codeForErrno() turns EEXIST into
        // ItemExists. Errors other than EEXIST end the search in both modes, since another name
        // would not help.
        if (error != EEXIST || !m_options.alwaysRename)
            return codeForErrno(error);
        if (n > 100000)
            return ORArchiveError::ItemExists;
    }
}

// Looks up the folder by its archive path and, if it is new, first calls itself for the parent.
// For "a/b/c" with only "a" known, it makes "b" and then "c". When "a" had to become "a 2", the
// map leads later entries below "a" into "a 2" as well.
int ORExtractionTarget::directoryFor(const QStringList &components, qsizetype count,
                                     QByteArray *real)
{
    if (count <= 0) {
        real->clear();
        return ORArchiveError::NoError;
    }
    const QString key = joined(components, count);
    // Entries of one folder often follow each other, so the last answer is kept to spare the map
    // lookup.
    if (key == m_lastParentKey && !m_lastParentKey.isEmpty()) {
        *real = m_lastParentReal;
        return ORArchiveError::NoError;
    }
    auto found = m_directories.constFind(key);
    if (found != m_directories.cend()) {
        *real = found->real;
    } else {
        QByteArray parentReal;
        const int code = directoryFor(components, count - 1, &parentReal);
        if (code != ORArchiveError::NoError)
            return code;
        QByteArray made;
        // Mode 0700 lets the extraction write into the folder even if the archive calls for a
        // read-only one; finish() sets the final mode.
        const int made_code = createUnique(
            parentReal, components.at(count - 1),
            [](const QByteArray &path) { return ::mkdir(path.constData(), 0700) == 0 ? 0 : errno; },
            &made);
        if (made_code != ORArchiveError::NoError)
            return made_code;
        // The recursion has already added the parent, so m_records lists parents before their
        // children. The record goes in before the map entry, which stores its index.
        m_records.append(Record{absolute(made), false, Metadata()});
        m_directories.insert(key, Directory{made, int(m_records.size() - 1)});
        *real = made;
    }
    m_lastParentKey = key;
    m_lastParentReal = *real;
    return ORArchiveError::NoError;
}

int ORExtractionTarget::makeDirectory(const QStringList &components, const Metadata &metadata,
                                      QString *path)
{
    QByteArray real;
    const int code = directoryFor(components, components.size(), &real);
    if (code != ORArchiveError::NoError)
        return code;
    *path = QFile::decodeName(absolute(real));
    // The folder may have been made earlier as the parent of some file. Its metadata is only
    // stored here, and with several entries for one folder the last one counts.
    const auto found = m_directories.constFind(joined(components, components.size()));
    if (found != m_directories.cend() && found->record >= 0) {
        Record &record = m_records[found->record];
        record.fromEntry = true;
        record.metadata = metadata;
    }
    return ORArchiveError::NoError;
}

void ORExtractionTarget::noteFile(const QStringList &components, const QByteArray &real)
{
    // Hard links name their target by its path in the archive.
    const QString key = joined(components, components.size());
    QByteArray expected;
    if (components.size() > 1)
        expected = m_directories.value(joined(components, components.size() - 1)).real + '/';
    expected += QFile::encodeName(components.last());
    // Only a leaf that got another name needs an entry. With folder "a" made as "a 2", the file "a
    // 2/x" is what makeHardlink() works out by itself, while "a 2/x 2" has to be stored. A later
    // file of the same archive path replaces the earlier one here, so hard links then mean the
    // later one.
    if (real == expected)
        m_renamedFiles.remove(key);
    else
        m_renamedFiles.insert(key, real);
}

int ORExtractionTarget::createFile(const QStringList &components, int *fd, QString *path)
{
    *fd = -1;
    if (components.isEmpty())
        return ORArchiveError::DamagedData;
    QByteArray parentReal;
    int code = directoryFor(components, components.size() - 1, &parentReal);
    if (code != ORArchiveError::NoError)
        return code;
    int opened = -1;
    QByteArray real;
    code = createUnique(
        parentReal, components.last(),
        [&opened](const QByteArray &p) {
            // O_EXCL makes the call fail with EEXIST for whatever already has the name, even a
            // dangling link, and createUnique() relies on that. The file is private to the owner
            // until finishFile().
            opened =
                ::open(p.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
            return opened >= 0 ? 0 : errno;
        },
        &real);
    if (code != ORArchiveError::NoError)
        return code;
    noteFile(components, real);
    *fd = opened;
    *path = QFile::decodeName(absolute(real));
    return ORArchiveError::NoError;
}

int ORExtractionTarget::finishFile(int fd, const Metadata &metadata)
{
    mode_t mode;
    // Without propagation only the execute bits matter. With a mask of 022, an entry of 0700
    // becomes 0755 and one of 0640 becomes 0644. With propagation they become 0700 and 0640.
    if (m_options.propagateMetadata)
        mode = mode_t(metadata.permissions & 0777 & ~m_umask);
    else
        mode = mode_t(((metadata.permissions & 0111) ? 0777 : 0666) & ~m_umask);
    ::fchmod(fd, mode);
    // Writing changes the date, so it is set after the data. UTIME_OMIT leaves the access time
    // alone.
    if (m_options.propagateMetadata && metadata.hasModificationTime) {
        struct timespec times[2];
        times[0].tv_sec = 0;
        times[0].tv_nsec = UTIME_OMIT;
        times[1] = modificationTime(metadata);
        ::futimens(fd, times);
    }
    // Some file systems report a failed write only when the file is closed, so the result counts
    // as an output error.
    if (::close(fd) != 0)
        return codeForErrno(errno);
    return ORArchiveError::NoError;
}

void ORExtractionTarget::discardFile(int fd, const QString &path)
{
    if (fd >= 0)
        ::close(fd);
    if (!path.isEmpty())
        ::unlink(QFile::encodeName(path).constData());
}

// Walks the target one component at a time. location holds the real folders reached so far,
// pending the components still to go, and missingDepth the names entered below location that do
// not exist. From folder "a", the target "x/../b" with no "x" goes to depth 1, back to 0, and then
// looks up "a/b", which gives Uncertain.
ORExtractionTarget::LinkJudgement ORExtractionTarget::judgeLink(const QByteArray &parentReal,
                                                                const QByteArray &target) const
{
    if (target.isEmpty() || target.startsWith('/'))
        return LinkJudgement::Outside;
    QList<QByteArray> location = pathComponents(parentReal); // real folders only
    QList<QByteArray> pending = pathComponents(target);
    int missingDepth = 0; // names below location that do not exist (yet)
    bool uncertain = false;
    int expansions = 0;
    for (int steps = 0; !pending.isEmpty(); ++steps) {
        if (steps > maxResolveSteps)
            return LinkJudgement::Outside;
        const QByteArray part = pending.takeFirst();
        if (part == "..") {
            // Leaving a missing name only undoes that name. Links never enter location, so
            // removing its last part really gives the parent folder.
            if (missingDepth > 0) {
                --missingDepth;
                uncertain = true;
            } else if (location.isEmpty()) {
                return LinkJudgement::Outside;
            } else {
                location.removeLast();
            }
            continue;
        }
        // Below a missing name nothing can exist, so names are counted without asking the file
        // system.
        if (missingDepth > 0) {
            ++missingDepth;
            continue;
        }
        const QByteArray here = absolute(location.join('/')) + '/' + part;
        struct stat st;
        // Only ENOENT shows that the name is free. After other errors, such as a denied search,
        // the path cannot be judged and counts as Outside.
        if (::lstat(here.constData(), &st) != 0) {
            if (errno != ENOENT)
                return LinkJudgement::Outside;
            missingDepth = 1;
            continue;
        }
        if (S_ISDIR(st.st_mode)) {
            location.append(part);
        } else if (S_ISLNK(st.st_mode)) {
            if (++expansions > maxLinkExpansions)
                return LinkJudgement::Outside;
            // Some links report a size of 0, hence the fallback to PATH_MAX. The spare byte shows
            // truncation: if readlink() fills the whole buffer, the target may be longer, and it
            // is refused.
            QByteArray next(qsizetype(st.st_size > 0 ? st.st_size : PATH_MAX) + 1, '\0');
            const ssize_t n = ::readlink(here.constData(), next.data(), size_t(next.size()));
            if (n <= 0 || n >= next.size())
                return LinkJudgement::Outside;
            next.truncate(n);
            if (next.startsWith('/'))
                return LinkJudgement::Outside;
            // The link's target goes on from the folder that holds the link.
            pending = pathComponents(next) + pending;
        } else if (!pending.isEmpty()) {
            return LinkJudgement::Outside; // a file (or device) in the middle of the path
        }
    }
    return uncertain ? LinkJudgement::Uncertain : LinkJudgement::Inside;
}

int ORExtractionTarget::makeSymlink(const QStringList &components, const QByteArray &target,
                                    const Metadata &metadata, QString *path)
{
    if (components.isEmpty() || target.isEmpty() || target.contains('\0'))
        return ORArchiveError::DamagedData;
    QByteArray parentReal;
    int code = directoryFor(components, components.size() - 1, &parentReal);
    if (code != ORArchiveError::NoError)
        return code;
    // This first check runs before the link exists, so a target that is Outside leaves no link
    // behind.
    const LinkJudgement judgement = judgeLink(parentReal, target);
    if (judgement == LinkJudgement::Outside)
        return ORArchiveError::UnsafePath;
    // An uncertain link has to be checked again with each later link. It is refused if strictLinks
    // rules it out or the list has no room for it.
    if (judgement == LinkJudgement::Uncertain &&
        (m_options.strictLinks || m_uncertainLinks.size() >= maxUncertainLinks))
        return ORArchiveError::UnsafePath;
    QByteArray real;
    code = createUnique(
        parentReal, components.last(),
        [&target](const QByteArray &p) {
            return ::symlink(target.constData(), p.constData()) == 0 ? 0 : errno;
        },
        &real);
    if (code != ORArchiveError::NoError)
        return code;
    const QByteArray full = absolute(real);
    // The new link may stand where an earlier link (or itself) climbs out of a missing name.
    QList<QPair<QByteArray, QByteArray>> affected = m_uncertainLinks;
    // Example: "a/l" points to "x/../b" while "a/x" is missing. A new link "a/x" to ".." stays
    // inside by itself, but "a/l" would then climb from the root. The new link is checked again
    // too: "l" pointing to "l/../x" is Uncertain at first and loops once it exists.
    affected.prepend({parentReal, target});
    for (const auto &link : std::as_const(affected)) {
        if (judgeLink(link.first, link.second) == LinkJudgement::Outside) {
            ::unlink(full.constData());
            // Takes back what noteCreated() stored, so that the deleted link is not listed as a
            // top-level item.
            if (parentReal.isEmpty()) {
                m_topLevelSet.remove(real);
                m_topLevel.removeAll(QFile::decodeName(real));
            }
            return ORArchiveError::UnsafePath;
        }
    }
    if (judgement == LinkJudgement::Uncertain)
        m_uncertainLinks.append({parentReal, target});
    // AT_SYMLINK_NOFOLLOW dates the link itself and not the item it points to.
    if (m_options.propagateMetadata && metadata.hasModificationTime) {
        struct timespec times[2];
        times[0].tv_sec = 0;
        times[0].tv_nsec = UTIME_OMIT;
        times[1] = modificationTime(metadata);
        ::utimensat(AT_FDCWD, full.constData(), times, AT_SYMLINK_NOFOLLOW);
    }
    *path = QFile::decodeName(full);
    return ORArchiveError::NoError;
}

int ORExtractionTarget::makeHardlink(const QStringList &components,
                                     const QStringList &targetComponents, QString *path)
{
    if (components.isEmpty() || targetComponents.isEmpty())
        return ORArchiveError::DamagedData;

    // The target must be a file that this extraction wrote, found through folders it made.
    const QString targetKey = joined(targetComponents, targetComponents.size());
    QByteArray targetReal;
    // A renamed file is found by its stored real path. Otherwise the path is the real parent
    // folder plus the archive's own leaf name, and a parent that this object did not make means
    // there is no target.
    const auto renamed = m_renamedFiles.constFind(targetKey);
    if (renamed != m_renamedFiles.cend()) {
        targetReal = renamed.value();
    } else {
        const QString parentKey = joined(targetComponents, targetComponents.size() - 1);
        const auto parent = m_directories.constFind(parentKey);
        if (parent == m_directories.cend())
            return ORArchiveError::LinkTargetMissing;
        const QByteArray leaf = QFile::encodeName(targetComponents.last());
        targetReal = parent->real.isEmpty() ? leaf : parent->real + '/' + leaf;
    }
    if (!targetReal.contains('/') && !m_topLevelSet.contains(targetReal))
        return ORArchiveError::LinkTargetMissing; // not ours: the root may hold other items
    const QByteArray targetPath = absolute(targetReal);
    struct stat st;
    // lstat() does not follow links, so a symbolic link or a folder under that name is refused.
    // This comes before directoryFor(), so a missing target leaves no new folders behind.
    if (::lstat(targetPath.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return ORArchiveError::LinkTargetMissing;

    QByteArray parentReal;
    int code = directoryFor(components, components.size() - 1, &parentReal);
    if (code != ORArchiveError::NoError)
        return code;
    QByteArray real;
    code = createUnique(
        parentReal, components.last(),
        [&targetPath](const QByteArray &p) {
            if (::link(targetPath.constData(), p.constData()) == 0)
                return 0;
            // EEXIST goes back to createUnique(), which tries the next name. Other failures lead
            // to the copy.
            const int error = errno;
            if (error == EEXIST)
                return error;
            // File systems without hard links get a copy.
            return ORArchiveFiles::copyFile(QFile::decodeName(targetPath), QFile::decodeName(p))
                       ? 0
                       : (errno ? errno : EIO);
        },
        &real);
    if (code != ORArchiveError::NoError)
        return code;
    // Lets a later hard link name this one as its target.
    noteFile(components, real);
    *path = QFile::decodeName(absolute(real));
    return ORArchiveError::NoError;
}

int ORExtractionTarget::reopenFile(const QString &path, int *fd)
{
    const QByteArray bytes = QFile::encodeName(path);
    const int flags = O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC;
    *fd = ::open(bytes.constData(), flags);
    // A file of mode 0444 fails with EACCES, is changed to 0644 and opened once more. chmod()
    // follows links, so lstat() first makes sure that the path is a regular file.
    if (*fd < 0 && errno == EACCES) {
        struct stat st;
        if (::lstat(bytes.constData(), &st) == 0 && S_ISREG(st.st_mode) &&
            ::chmod(bytes.constData(), (st.st_mode & 0777) | S_IWUSR) == 0)
            *fd = ::open(bytes.constData(), flags);
    }
    return *fd >= 0 ? int(ORArchiveError::NoError) : codeForErrno(errno);
}

void ORExtractionTarget::relocate(const QList<QPair<QByteArray, QByteArray>> &renamed)
{
    for (Record &record : m_records) {
        // Each pair works on the path as the pairs before it left it: "/r/a" to "/r/b", then
        // "/r/b/c" to "/r/b/d", turns "/r/a/c/e" into "/r/b/d/e". The added slash keeps "/r/ab"
        // from matching "/r/a".
        for (const auto &[from, to] : renamed) {
            if (record.path == from)
                record.path = to;
            else if (record.path.startsWith(from + '/'))
                record.path = to + record.path.mid(from.size());
        }
    }
}

// Splits the path into the link's folder, relative to the root, and its target, as judgeLink()
// needs them: with root "/r", "/r/a/l" gives the folder "a". An item that is not a link makes
// readlink() fail and gives false. Uncertain counts as inside.
bool ORExtractionTarget::linkLeadsInside(const QByteArray &path) const
{
    if (!path.startsWith(m_root + '/'))
        return false;
    QByteArray relative = path.mid(m_root.size() + 1);
    const qsizetype slash = relative.lastIndexOf('/');
    const QByteArray parent = slash < 0 ? QByteArray() : relative.left(slash);
    QByteArray target(PATH_MAX + 1, '\0');
    const ssize_t n = ::readlink(path.constData(), target.data(), size_t(target.size()));
    if (n <= 0 || n >= target.size())
        return false;
    target.truncate(n);
    return judgeLink(parent, target) != LinkJudgement::Outside;
}

void ORExtractionTarget::finish()
{
    // Children were made after their parents; setting a folder's date does not touch its
    // parent, so the order only matters for permissions that would lock us out.
    for (qsizetype i = m_records.size() - 1; i >= 0; --i) {
        const Record &record = m_records.at(i);
        // Folders made only as parents have no metadata of their own, so they get 0777 less the
        // mask and keep their current date. An entry's 0555 with a mask of 022 ends as 0755
        // because of the owner bits.
        const bool fromEntry = m_options.propagateMetadata && record.fromEntry;
        // The owner keeps full access so that the result can be moved and deleted.
        const mode_t mode =
            mode_t(((fromEntry ? record.metadata.permissions : 0777) & 0777 & ~m_umask) | 0700);
        ::chmod(record.path.constData(), mode);
        // Creating items in a folder changes its date, which is why it is set here and not in
        // makeDirectory().
        if (fromEntry && record.metadata.hasModificationTime) {
            struct timespec times[2];
            times[0].tv_sec = 0;
            times[0].tv_nsec = UTIME_OMIT;
            times[1] = modificationTime(record.metadata);
            ::utimensat(AT_FDCWD, record.path.constData(), times, AT_SYMLINK_NOFOLLOW);
        }
    }
}

ORExtractionTarget::Metadata ORExtractionTarget::metadataOf(const ORBackendEntry &entry)
{
    // Permissions are copied as they are; finishFile() and finish() apply the masks.
    Metadata result;
    result.hasModificationTime = entry.hasModificationTime;
    result.seconds = entry.modificationSeconds;
    result.nanoseconds = entry.modificationNanoseconds;
    result.permissions = entry.permissions;
    return result;
}
