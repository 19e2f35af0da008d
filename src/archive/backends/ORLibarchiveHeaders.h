#pragma once

#include "archive/core/ORArchiveBackend.h"

#include <QByteArray>
#include <QSet>
#include <QString>

struct archive_entry;
class ORZipDirectory;

// libarchive's entry headers as ORBackendEntry: the names and whether they are Unicode,
// the types, permissions, times and sizes, and what a format leaves unmarked.
namespace ORLibarchiveHeaders {

// What the translation of a header needs to know of its archive.
struct Archive
{
    int base = 0;                // the base format (without its variant)
    int format = 0;              // the format as libarchive reads it now (a pax tar, say)
    bool singleFile = false;     // a compressed file that holds no archive
    QString firstVolume;         // the single file is named after it …
    qint64 modificationTime = 0; // … and has its time unless the stream has one
    // The zip's central directory, when it was read, and the header's place in the order
    // of its local headers.
    const ORZipDirectory *zipDirectory = nullptr;
    int headerOrdinal = -1;
    const QSet<QByteArray> *rar5Encrypted = nullptr; // names of RAR 5 entries encrypted
};

// Fills entry from header (all empty without a header).
void translate(struct archive_entry *header, const Archive &archive, ORBackendEntry *entry);

// An ar archive's symbol table ("/", "__.SYMDEF") and GNU name table ("//") are the
// archive's own indexes, not members.
bool isArIndex(const QByteArray &name);

} // namespace ORLibarchiveHeaders
