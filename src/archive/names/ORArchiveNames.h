#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Plain rules about names: of archive entries (made safe to join to a folder) and of
// archive files (the folder an archive extracts into, the name of a decompressed file).
namespace ORArchiveNames {

bool isAscii(const QByteArray &bytes);
bool isValidUtf8(const QByteArray &bytes);

// Splits an entry's path into components that stay inside the folder it is joined to:
// leading "/" and empty or "." components are dropped. False when a ".." component would
// climb (such names are refused, never re-rooted).
bool cleanComponents(const QString &path, QStringList *components);

// True when a symbolic link at the entry path components, pointing to target, resolves
// inside the folder the components are joined to (judged by the names alone).
bool linkStaysInside(const QStringList &components, const QString &target);

// An AppleDouble companion: anything under a top-level "__MACOSX" folder, or a last
// component that begins with "._".
bool isResourceFork(const QString &path);

// The archive's file name without its volume and archive extensions:
// photos.tar.gz -> photos, x.part1.rar -> x, y.7z.001 -> y, a.z01 -> a.
QString enclosingName(const QString &archivePath);

// Name of the one file inside a compressed single file: data.txt.gz -> data.txt,
// x.tgz -> x.tar, disk.adz -> disk.adf; a name without a compression extension is kept
// as it is.
QString decompressedName(const QString &archivePath);

// A name usable as one folder component: no "/" or NUL, not "", "." or "..".
QString safeComponent(const QString &name, const QString &fallback);

} // namespace ORArchiveNames
