#pragma once

#include "archive/writers/ORCompressionLevel.h"
#include "archive/writers/ORWriteResult.h"

#include <QStringList>

class ORWriterProgress;

// Writes 7z archives with the 7-Zip program (7zz), run without a shell, on every core:
// LZMA2 (at Store, copied), compressed headers, no stored times; by default at level 9,
// solid, and with a password the names encrypted too. The password reaches 7zz on its
// standard input, never on its command line.
namespace OR7zWriter {

struct Settings
{
    ORCompressionLevel level = ORCompressionLevel::Best; // -mx=0, 1, 5, 9
    bool solid = true;
    bool encryptNames = true; // with a password
    // Volumes of this many bytes (target.001, target.002, …); 0 for one file.
    qint64 volumeSize = 0;
    // Names (with * and ?) left out at any depth, folders with all they hold.
    QStringList excluded;
};

// The program, or empty when it is not installed.
QString program();

// Writes a new archive at target holding each item (a folder with all it holds) at its
// root under the item's last name. Cancelling ends 7zz and everything it started.
ORWriteResult write(const QString &target, const QStringList &items, const QString &password,
                    ORWriterProgress &progress, const Settings &settings = {});

// 7zz's arguments for writing target from items (exposed for the tests).
QStringList arguments(const QString &target, const QStringList &items, bool withPassword,
                      const Settings &settings = {});

// Changes the 7z archive at archive in place (the caller hands it a copy): command "a"
// adds or replaces the items named by their paths relative to workingDirectory, following
// links there; "d" deletes the named entries, folders with everything below them; "rn"
// renames, names holding pairs of an old and a new name. password: the archive's (empty
// for none), which new data is encrypted with too; encryptNames: the names stay encrypted.
ORWriteResult update(const QString &archive, const QString &command, const QStringList &names,
                     const QString &workingDirectory, const QString &password, bool encryptNames,
                     ORWriterProgress &progress);

// 7zz's arguments for update() (exposed for the tests).
QStringList updateArguments(const QString &archive, const QString &command,
                            const QStringList &names, bool withPassword, bool encryptNames);

} // namespace OR7zWriter
