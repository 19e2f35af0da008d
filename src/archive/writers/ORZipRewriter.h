#pragma once

#include "archive/writers/ORWriteResult.h"

#include <QString>
#include <QStringList>
#include <functional>

class ORWriterProgress;

// Writes a changed copy of a zip archive without recompressing anything: each entry that
// stays is copied as it is stored (its local header, its compressed and perhaps encrypted
// data, its data descriptor and its central directory record with every extra field),
// under a new name where it is renamed; then the entries of a second zip, written
// beforehand by the zip writers, are copied in the same way; a new central directory and
// end record follow (zip64 where offsets, sizes or counts need it) with the archive's
// comment. Split and spanned archives are refused.
namespace ORZipRewriter {

// The entry's new name (cleaned, a folder's without '/'), or empty to leave it out;
// given the name decoded as the browser reads it.
using Renamer = std::function<QString(const QString &name)>;

// target: the new archive; source: the archive to change; encoding: the number of the
// encoding that names not declared UTF-8 are read with (0: IBM PC, code page 437);
// added: a zip whose entries are appended (empty for none). names receives the cleaned
// names of the entries written, in order.
ORWriteResult rewrite(const QString &target, const QString &source, quint32 encoding,
                      const Renamer &newName, const QString &added, ORWriterProgress &progress,
                      QStringList *names);

} // namespace ORZipRewriter
