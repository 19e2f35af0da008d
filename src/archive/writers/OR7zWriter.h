#pragma once

#include "archive/writers/ORWriteResult.h"

#include <QStringList>

class ORWriterProgress;

// Writes 7z archives with the 7-Zip program (7zz), run without a shell: LZMA2 at level 9,
// solid, compressed headers, no stored times; with a password the names are encrypted
// too. The password reaches 7zz on its standard input, never on its command line.
namespace OR7zWriter {

// The program, or empty when it is not installed.
QString program();

// Writes a new archive at target holding each item (a folder with all it holds) at its
// root under the item's last name. Cancelling ends 7zz and everything it started.
ORWriteResult write(const QString &target, const QStringList &items, const QString &password,
                    ORWriterProgress &progress);

// 7zz's arguments for writing target from items (exposed for the tests).
QStringList arguments(const QString &target, const QStringList &items, bool withPassword);

} // namespace OR7zWriter
