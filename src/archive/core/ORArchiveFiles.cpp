#include "archive/core/ORArchiveFiles.h"

#include "archive/core/ORFileIO.h"

#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Whether another number must be tried for path: only when an item really holds the
// name. Any other failure (the folder is a file, cannot be searched, the name is too
// long) is the same for every number, so the caller gets the name and then the
// real error from creating or moving there, which never replaces anything.
bool nameTaken(const QByteArray &path)
{
    struct stat st;
    return ::lstat(path.constData(), &st) == 0;
}

// Splits "name.ext" into stem and extension (with its dot). A leading dot is part of the
// stem (".profile"), and "x.tar.gz" keeps ".tar.gz" together.
void splitExtension(const QString &name, QString *stem, QString *extension)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const qsizetype length = name.size() - dot - 1;
    if (dot <= 0 || length < 1 || length > 12 || name.indexOf(QLatin1Char(' '), dot) >= 0) {
        *stem = name;
        extension->clear();
        return;
    }
    qsizetype start = dot;
    static const char *const compressions[] = {"gz", "bz2", "xz", "lzma", "lz", "z", "zst", "lz4"};
    const QString last = name.mid(dot + 1).toLower();
    for (const char *c : compressions) {
        if (last == QLatin1String(c) && dot > 4 &&
            name.mid(dot - 4, 4).compare(QLatin1String(".tar"), Qt::CaseInsensitive) == 0) {
            start = dot - 4;
            break;
        }
    }
    *stem = name.left(start);
    *extension = name.mid(start);
}

int openParent(const QByteArray &path, QByteArray *leaf)
{
    const qsizetype slash = path.lastIndexOf('/');
    *leaf = slash < 0 ? path : path.mid(slash + 1);
    const QByteArray parent = slash < 0    ? QByteArray(".")
                              : slash == 0 ? QByteArray("/")
                                           : path.left(slash);
    return ::open(parent.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// Removes name inside the folder dirFd; folders recursively, links never followed. A folder
// without owner access is opened up first so that its contents can go.
bool removeAt(int dirFd, const char *name)
{
    struct stat st;
    if (::fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT;
    if (!S_ISDIR(st.st_mode))
        return ::unlinkat(dirFd, name, 0) == 0 || errno == ENOENT;

    if ((st.st_mode & S_IRWXU) != S_IRWXU)
        ::fchmodat(dirFd, name, (st.st_mode & 07777) | S_IRWXU, 0);
    bool ok = true;
    const int fd = ::openat(dirFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) {
        if (DIR *dir = ::fdopendir(fd)) {
            while (const dirent *entry = ::readdir(dir)) {
                if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
                    continue;
                ok = removeAt(::dirfd(dir), entry->d_name) && ok;
            }
            ::closedir(dir);
        } else {
            ::close(fd);
        }
    }
    return (::unlinkat(dirFd, name, AT_REMOVEDIR) == 0 || errno == ENOENT) && ok;
}

bool copyFileData(int in, int out)
{
    static constexpr size_t blockSize = 1 << 20;
    std::unique_ptr<char[]> buffer(new char[blockSize]);
    for (;;) {
        const ssize_t n = ::read(in, buffer.get(), blockSize);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        if (!ORFileIO::writeAll(out, buffer.get(), n))
            return false;
    }
}

// Copies the regular file from in srcDir to a new file to in dstDir, with its permissions
// and dates; a partial copy is removed.
bool copyFileAt(int srcDir, const char *from, int dstDir, const char *to)
{
    const int in = ::openat(srcDir, from, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (in < 0)
        return false;
    const int out =
        ::openat(dstDir, to, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (out < 0) {
        ::close(in);
        return false;
    }
    struct stat st;
    bool ok = copyFileData(in, out) && ::fstat(in, &st) == 0;
    if (ok) {
        ::fchmod(out, st.st_mode & 0777);
        const struct timespec times[2] = {st.st_atim, st.st_mtim};
        ::futimens(out, times);
    }
    ok = ::close(out) == 0 && ok;
    ::close(in);
    if (!ok) {
        const int error = errno;
        ::unlinkat(dstDir, to, 0);
        errno = error;
    }
    return ok;
}

// Copies name from srcDir into dstDir under the same name (which must be free): files with
// their permissions and dates, folders recursively, links as links.
bool copyAt(int srcDir, int dstDir, const char *name)
{
    struct stat st;
    if (::fstatat(srcDir, name, &st, AT_SYMLINK_NOFOLLOW) != 0)
        return false;
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    if (S_ISLNK(st.st_mode)) {
        QByteArray target(st.st_size > 0 ? st.st_size + 1 : 4096, '\0');
        const ssize_t n = ::readlinkat(srcDir, name, target.data(), size_t(target.size()));
        if (n < 0)
            return false;
        target.truncate(n);
        if (::symlinkat(target.constData(), dstDir, name) != 0)
            return false;
        ::utimensat(dstDir, name, times, AT_SYMLINK_NOFOLLOW);
        return true;
    }
    if (S_ISDIR(st.st_mode)) {
        if (::mkdirat(dstDir, name, 0700) != 0)
            return false;
        const int in = ::openat(srcDir, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        const int out = ::openat(dstDir, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        bool ok = in >= 0 && out >= 0;
        DIR *dir = ok ? ::fdopendir(in) : nullptr;
        if (dir) {
            while (const dirent *entry = ::readdir(dir)) {
                if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
                    continue;
                ok = copyAt(::dirfd(dir), out, entry->d_name) && ok;
            }
            ::closedir(dir);
        } else if (in >= 0) {
            ::close(in);
            ok = false;
        }
        if (out >= 0) {
            ::fchmod(out, (st.st_mode & 0777) | S_IRWXU);
            ::futimens(out, times);
            ::close(out);
        }
        return ok;
    }
    if (!S_ISREG(st.st_mode))
        return false;
    return copyFileAt(srcDir, name, dstDir, name);
}

} // namespace

namespace ORArchiveFiles {

QString numberedName(const QString &name, int n)
{
    if (n < 2)
        return name;
    QString stem, extension;
    splitExtension(name, &stem, &extension);
    return stem + QLatin1Char(' ') + QString::number(n) + extension;
}

QString uniquePath(const QString &path)
{
    if (!nameTaken(QFile::encodeName(path)))
        return path;
    const QFileInfo info(path);
    const QString folder = info.path();
    const QString name = info.fileName();
    for (int n = 2;; ++n) {
        const QString candidate = folder + QLatin1Char('/') + numberedName(name, n);
        if (!nameTaken(QFile::encodeName(candidate)))
            return candidate;
    }
}

bool copyFile(const QString &source, const QString &target)
{
    return copyFileAt(AT_FDCWD, QFile::encodeName(source).constData(), AT_FDCWD,
                      QFile::encodeName(target).constData());
}

int renameNoReplace(const QByteArray &source, const QByteArray &target)
{
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) ==
        0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // A file system without the flag. A hard link fails just as well on a taken name.
    struct stat st;
    if (::lstat(source.constData(), &st) != 0)
        return errno;
    if (!S_ISDIR(st.st_mode)) {
        if (::link(source.constData(), target.constData()) == 0)
            return ::unlink(source.constData()) == 0 ? 0 : errno;
        if (errno == EEXIST || (errno != EPERM && errno != ENOTSUP && errno != EOPNOTSUPP))
            return errno;
    }
    // Neither: the name is taken with a placeholder that only one writer can make, and the
    // rename replaces that placeholder alone (a folder replaces only an empty folder).
    if (S_ISDIR(st.st_mode)) {
        if (::mkdir(target.constData(), 0700) != 0)
            return errno;
    } else {
        const int fd =
            ::open(target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0)
            return errno;
        ::close(fd);
    }
    if (::rename(source.constData(), target.constData()) == 0)
        return 0;
    const int error = errno;
    if (S_ISDIR(st.st_mode))
        ::rmdir(target.constData());
    else
        ::unlink(target.constData());
    return error;
}

bool moveItem(const QString &source, const QString &target)
{
    const QByteArray from = QFile::encodeName(source);
    const QByteArray to = QFile::encodeName(target);
    if (from.isEmpty() || to.isEmpty())
        return false;
    const int error = renameNoReplace(from, to);
    if (error == 0)
        return true;
    if (error != EXDEV) {
        errno = error;
        return false;
    }

    // Across file systems: copy into a private folder beside the target, give the copy the
    // target's name from there (refused if the name was taken meanwhile), then delete the source.
    QByteArray fromLeaf, toLeaf;
    const int fromDir = openParent(from, &fromLeaf);
    const int toDir = openParent(to, &toLeaf);
    bool ok = false;
    if (fromDir >= 0 && toDir >= 0) {
        const QByteArray prefix = to.left(to.size() - toLeaf.size());
        QByteArray pattern = prefix + ".tarnvale-move-XXXXXX";
        if (::mkdtemp(pattern.data())) {
            const QByteArray scratchLeaf = pattern.mid(prefix.size());
            const int scratch =
                ::openat(toDir, scratchLeaf.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (scratch >= 0) {
                ok = copyAt(fromDir, scratch, fromLeaf.constData()) &&
                     ::renameat2(scratch, fromLeaf.constData(), toDir, toLeaf.constData(),
                                 RENAME_NOREPLACE) == 0;
                ::close(scratch);
            }
            removeAt(toDir, scratchLeaf.constData());
        }
    }
    if (ok)
        ok = removeAt(fromDir, fromLeaf.constData());
    if (fromDir >= 0)
        ::close(fromDir);
    if (toDir >= 0)
        ::close(toDir);
    return ok;
}

QString moveToFreeName(const QString &source, const QString &folder, const QString &name)
{
    const QByteArray from = QFile::encodeName(source);
    for (int n = 1;; ++n) {
        const QString candidate = folder + QLatin1Char('/') + numberedName(name, n);
        const int error = renameNoReplace(from, QFile::encodeName(candidate));
        if (error == 0)
            return candidate;
        if (error == EEXIST || error == ENOTEMPTY)
            continue;
        if (error != EXDEV)
            return QString();
        // Another file system: copied, under a name that is free now (the copy itself
        // never replaces either).
        if (moveItem(source, candidate))
            return candidate;
        if (!nameTaken(QFile::encodeName(candidate)))
            return QString();
    }
}

bool removeItem(const QString &path)
{
    return removeItem(QFile::encodeName(path));
}

bool removeItem(const QByteArray &path)
{
    QByteArray bytes = path;
    while (bytes.size() > 1 && bytes.endsWith('/'))
        bytes.chop(1);
    if (bytes.isEmpty() || bytes == "/" || bytes.endsWith("/.") || bytes.endsWith("/..") ||
        bytes == "." || bytes == "..")
        return false;
    QByteArray leaf;
    const int parent = openParent(bytes, &leaf);
    if (parent < 0)
        return errno == ENOENT;
    const bool ok = removeAt(parent, leaf.constData());
    ::close(parent);
    return ok;
}

bool itemExists(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

bool isRealFolder(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace ORArchiveFiles
