#pragma once

#include "archive/writers/ORWriteResult.h"

#include <QString>
#include <QStringList>

class ORWriterProgress;

// Reads an archive that was just written back from its start to its end, every entry's
// data to its last byte, so that each entry's CRC or its format's own check (the zip CRC
// and AES authentication code, the compressed stream's checks, 7-Zip's CRCs) is tested.
// Nothing is written.
namespace ORArchiveCheck {

// kind: the writer's kind ("zip", "7z", "tar", "tar.gz", ...); password: empty for none.
// names receives the cleaned names of the entries (a folder's without '/'), in order.
ORWriteResult readBack(const QString &path, const QString &kind, const QString &password,
                       ORWriterProgress &progress, QStringList *names);

} // namespace ORArchiveCheck
