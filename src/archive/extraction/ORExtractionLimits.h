#pragma once

#include <QString>
#include <QtGlobal>

// How much an extraction may write before someone is asked, and how much it can write.
namespace ORExtractionLimits {

// Bytes that an extraction may write before it counts as a decompression bomb: a thousand
// times the archive's size, and never less than 1 GiB. (Honest data rarely compresses
// better than 1000:1; a bomb from a few kilobytes reaches it long before the disk is full.)
qint64 expansionLimit(qint64 archiveSize);

// Bytes that a decoder run when an archive is opened, or for the listing's previews, before
// anyone can be asked, may write:
// expansionLimit(archiveSize), or what setOpeningLimit() gave. Past them the archive is
// refused.
qint64 openingLimit(qint64 archiveSize);
// The opening limit for every archive of this process; 0 goes back to expansionLimit(). For
// tests and command-line tools.
void setOpeningLimit(qint64 bytes);

// Bytes that an unprivileged writer can still put into the file system that holds folder;
// -1 when it cannot be told.
qint64 freeSpace(const QString &folder);
// False when that file system surely cannot take bytes more.
bool hasRoomFor(const QString &folder, qint64 bytes);

} // namespace ORExtractionLimits
