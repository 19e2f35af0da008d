#pragma once

#include <QByteArray>
#include <QString>

// File operations of the reader that the finishing step of an extraction uses.
namespace ORArchiveFiles {

// path itself when nothing exists there, otherwise a free path derived from it:
// "report.pdf" -> "report 2.pdf", "report 3.pdf" …; "folder" -> "folder 2".
QString uniquePath(const QString &path);
// The n-th free-name candidate for a file name (n >= 2): "report.pdf", 2 -> "report 2.pdf";
// "photos.tar.gz", 2 -> "photos 2.tar.gz"; "folder", 3 -> "folder 3". n < 2 gives name itself.
QString numberedName(const QString &name, int n);
// Copies a regular file's data, permissions and dates to a new file at target (links are
// not followed, an existing target is never replaced). False with errno set on failure.
bool copyFile(const QString &source, const QString &target);
// Renames source to target on the same file system without ever replacing what is there,
// also where the file system cannot refuse by itself (then a hard link, or a placeholder
// made with O_EXCL or mkdir that the rename takes over). 0, or the errno: EEXIST when the
// name is taken.
int renameNoReplace(const QByteArray &source, const QByteArray &target);
// Renames source to target (same file system) or copies and then removes the source.
// Never replaces an existing target. True on success.
bool moveItem(const QString &source, const QString &target);
// Moves source into folder under name, or under the first free name after it
// (numberedName), taking the next number whenever another program takes a name first.
// The path it got, or empty on failure.
QString moveToFreeName(const QString &source, const QString &folder, const QString &name);
// Deletes a file or a folder tree (links are removed, never followed). True on success
// or when nothing was there.
bool removeItem(const QString &path);
// The same for a path in the file system's own bytes (names need not be valid UTF-8).
bool removeItem(const QByteArray &path);

// Whether anything is at path, without following a link there: a dangling link is an item
// too.
bool itemExists(const QString &path);
// A real folder (not a link to one).
bool isRealFolder(const QString &path);

} // namespace ORArchiveFiles
