#include "archive/writers/ORWriterEntries.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

ORWriteResult readFailure(const QByteArray &path, int error)
{
    return ORWriteResult::failure(QFile::decodeName(path), ORWriterEntries::causeForErrno(error));
}

bool readLink(const QByteArray &path, const struct stat &st, QByteArray *target)
{
    QByteArray buffer(st.st_size > 0 ? st.st_size + 1 : 4096, '\0');
    const ssize_t n = ::readlink(path.constData(), buffer.data(), size_t(buffer.size()));
    if (n < 0)
        return false;
    buffer.truncate(n);
    *target = buffer;
    return true;
}

ORWriteResult addEntry(const QByteArray &path, const QString &name, const struct stat &st,
                       QList<ORWriterEntry> *entries)
{
    ORWriterEntry entry;
    entry.source = path;
    entry.name = name;
    entry.st = st;
    if (S_ISDIR(st.st_mode)) {
        entry.type = ORWriterEntry::Directory;
    } else if (S_ISREG(st.st_mode)) {
        entry.type = ORWriterEntry::File;
    } else if (S_ISLNK(st.st_mode)) {
        entry.type = ORWriterEntry::Symlink;
        if (!readLink(path, st, &entry.linkTarget))
            return readFailure(path, errno);
    } else {
        entry.type = ORWriterEntry::Special;
    }
    entries->append(entry);
    return {};
}

// The contents of the folder at path, depth first, each folder before what it holds.
ORWriteResult addContents(const QByteArray &path, const QString &prefix,
                          QList<ORWriterEntry> *entries, const ORNamePatterns &excluded)
{
    DIR *dir = ::opendir(path.constData());
    if (!dir)
        return readFailure(path, errno);
    ORWriteResult result;
    for (;;) {
        errno = 0;
        const dirent *item = ::readdir(dir);
        if (!item) {
            if (errno != 0)
                result = readFailure(path, errno);
            break;
        }
        if (std::strcmp(item->d_name, ".") == 0 || std::strcmp(item->d_name, "..") == 0)
            continue;
        const QString itemName = QFile::decodeName(item->d_name);
        if (excluded.matches(itemName))
            continue;
        const QByteArray childPath = path + '/' + item->d_name;
        const QString childName = prefix + itemName;
        struct stat st;
        if (::lstat(childPath.constData(), &st) != 0) {
            result = readFailure(childPath, errno);
            break;
        }
        result = addEntry(childPath, childName, st, entries);
        if (result.ok() && S_ISDIR(st.st_mode))
            result = addContents(childPath, childName + QLatin1Char('/'), entries, excluded);
        if (!result.ok())
            break;
    }
    ::closedir(dir);
    return result;
}

} // namespace

namespace ORWriterEntries {

ORWriteResult add(const QString &path, const QString &name, bool withSelf,
                  QList<ORWriterEntry> *entries, const ORNamePatterns &excluded)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat st;
    if (::lstat(native.constData(), &st) != 0)
        return readFailure(native, errno);
    // A link given as an item that leads to a folder stands for that folder.
    struct stat followed;
    if (S_ISLNK(st.st_mode) && ::stat(native.constData(), &followed) == 0 &&
        S_ISDIR(followed.st_mode))
        st = followed;

    if (!S_ISDIR(st.st_mode))
        return addEntry(native, name, st, entries);
    if (withSelf) {
        ORWriteResult result = addEntry(native, name, st, entries);
        if (!result.ok())
            return result;
        return addContents(native, name + QLatin1Char('/'), entries, excluded);
    }
    return addContents(native, QString(), entries, excluded);
}

qint64 totalBytes(const QList<ORWriterEntry> &entries)
{
    qint64 total = 0;
    for (const ORWriterEntry &entry : entries) {
        if (entry.type == ORWriterEntry::File)
            total += entry.st.st_size;
    }
    return total;
}

QString causeForErrno(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace ORWriterEntries
