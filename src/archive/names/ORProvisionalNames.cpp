/*
 * Carries undecoded name bytes through the file system as private-use characters, then walks the
 * extracted tree to put real names in their place. Mappings are collected first through map();
 * finish() then descends from each top-level item, renaming a directory before its children, and
 * decodes on the spot what was never mapped. Failures are not reported: an item that cannot be
 * renamed keeps its provisional name, and the walk goes on.
 */
#include "archive/names/ORProvisionalNames.h"

#include "archive/core/ORArchiveFiles.h"
#include "archive/names/ORArchiveNames.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Private-use characters U+F780 .. U+F7FF stand for the bytes 0x80 .. 0xFF.
constexpr char16_t byteBase = 0xF700;

} // namespace

QString ORProvisionalNames::provisional(const QByteArray &raw)
{
    QString text;
    text.reserve(raw.size());
    // One character per byte: 0x41 stays 'A', while 0xE9 becomes 0xF700 + 0xE9 = U+F7E9.
    for (char c : raw)
        text.append(uchar(c) < 0x80 ? QChar(uchar(c)) : QChar(char16_t(byteBase + uchar(c))));
    return text;
}

QByteArray ORProvisionalNames::raw(const QString &provisional)
{
    QByteArray bytes;
    bytes.reserve(provisional.size());
    // Undoes the shift, so U+F7E9 gives 0xE9 again. A character outside both ranges did not come
    // from provisional() and is written as its UTF-8 bytes.
    for (QChar c : provisional) {
        const char16_t u = c.unicode();
        if (u < 0x80)
            bytes.append(char(u));
        else if (u >= byteBase + 0x80 && u <= byteBase + 0xFF)
            bytes.append(char(u - byteBase));
        else
            bytes.append(QString(c).toUtf8());
    }
    return bytes;
}

bool ORProvisionalNames::isProvisional(const QString &name)
{
    for (QChar c : name) {
        if (c.unicode() >= byteBase + 0x80 && c.unicode() <= byteBase + 0xFF)
            return true;
    }
    return false;
}

void ORProvisionalNames::map(const QString &provisionalPath, const QString &finalPath)
{
    QStringList from, to;
    ORArchiveNames::cleanComponents(provisionalPath, &from);
    ORArchiveNames::cleanComponents(finalPath, &to);
    if (from.size() != to.size())
        return; // each component is then decoded alone
    for (qsizetype i = 0; i < from.size(); ++i) {
        // The key is the component alone, not its path, so the first mapping recorded for a
        // component applies in every directory.
        if (isProvisional(from.at(i)) && !m_components.contains(from.at(i)))
            m_components.insert(from.at(i), to.at(i));
    }
}

QString ORProvisionalNames::finalComponent(const QString &component, const Decoder &decode) const
{
    const auto found = m_components.constFind(component);
    QString name = found != m_components.cend() ? found.value() : decode(raw(component));
    // Mapped and freshly decoded names both pass through here, since either becomes a single path
    // component on disk.
    return ORArchiveNames::safeComponent(name, QStringLiteral("_"));
}

QString ORProvisionalNames::fixItem(const QByteArray &parent, const QString &name,
                                    const Decoder &decode, Renames *renamed,
                                    QList<QByteArray> *links) const
{
    // Holds where the item is now; it must follow a successful rename, because the lstat and the
    // descent below use it.
    QByteArray path = parent + '/' + QFile::encodeName(name);
    QString now = name;
    if (isProvisional(name)) {
        const QString wanted = finalComponent(name, decode);
        for (int n = 1; n < 100000; ++n) {
            const QString candidate = ORArchiveFiles::numberedName(wanted, n);
            const QByteArray target = parent + '/' + QFile::encodeName(candidate);
            const int error = ORArchiveFiles::renameNoReplace(path, target);
            if (error == 0) {
                renamed->append({path, target});
                path = target;
                now = candidate;
                break;
            }
            // Only a taken name is worth another number; any other error would leave the item
            // under its provisional name.
            if (error != EEXIST)
                break;
        }
    }
    struct stat st;
    // lstat describes a link itself, so a link to a directory is never descended into.
    if (::lstat(path.constData(), &st) != 0)
        return now;
    if (S_ISLNK(st.st_mode)) {
        // The spare byte reveals a cut-off target: for a size of 10 the buffer is 11, and reading
        // 11 bytes means the target may be longer, so the link is left alone.
        QByteArray target(qsizetype(st.st_size) + 1, '\0');
        const ssize_t n = ::readlink(path.constData(), target.data(), size_t(target.size()));
        if (n > 0 && n < target.size()) {
            target.truncate(n);
            const QString text = QFile::decodeName(target);
            if (isProvisional(text)) {
                const QByteArray fixed = QFile::encodeName(decode(raw(text)));
                // A link's target cannot be edited in place. The link is removed and created
                // again, which would reset its times, so the old ones are kept to be put back.
                struct timespec times[2] = {st.st_atim, st.st_mtim};
                if (::unlink(path.constData()) == 0 &&
                    ::symlink(fixed.constData(), path.constData()) == 0) {
                    ::utimensat(AT_FDCWD, path.constData(), times, AT_SYMLINK_NOFOLLOW);
                    links->append(path);
                }
            }
        }
    } else if (S_ISDIR(st.st_mode)) {
        // The names are gathered before any child is touched, because renaming entries during
        // readdir could skip or repeat some. It also closes each directory before descending.
        QStringList children;
        if (DIR *dir = ::opendir(path.constData())) {
            while (const dirent *entry = ::readdir(dir)) {
                const QByteArray child(entry->d_name);
                if (child != "." && child != "..")
                    children.append(QFile::decodeName(child));
            }
            ::closedir(dir);
        }
        for (const QString &child : children)
            fixItem(path, child, decode, renamed, links);
    }
    return now;
}

QStringList ORProvisionalNames::finish(const QString &root, const QStringList &topLevel,
                                       const Decoder &decode, Renames *renamed,
                                       QList<QByteArray> *links) const
{
    QStringList result;
    const QByteArray rootBytes = QFile::encodeName(root);
    // Adds one result per item in the order given, including items whose name did not change.
    for (const QString &item : topLevel)
        result.append(fixItem(rootBytes, item, decode, renamed, links));
    return result;
}
