#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

// What an archive's Properties show beyond its listing, read from its headers without
// unpacking any entry: the format and its methods, the volumes, the comment (zip and RAR),
// what made it where the format records that, and a checksum of the file.
namespace ORArchiveProperties {

struct Summary
{
    QString format;      // "Zip", "7-Zip", "RAR 5", "tar + gzip", ...; empty when unknown
    QStringList methods; // each once, in the order first met ("Deflate", "Stored")
    QStringList volumes; // every file of the archive
    qint64 sizeOnDisk = 0;
    QString comment;             // empty when the archive has none
    QString creator;             // what made it ("Unix, zip 3.0"); empty when not recorded
    bool namesEncrypted = false; // the headers themselves are encrypted
};

// password: for 7-Zip archives whose listing needs it (empty: none).
Summary read(const QString &path, const QString &password = QString());
// The archive's comment alone (zip, RAR); empty when it has none.
QString comment(const QString &path);
// The SHA-256 of the file, read in blocks. progress is told the bytes done and the file's
// size and answers false to stop; the result is then empty, as it is when the file cannot
// be read.
QByteArray sha256(const QString &path, const std::function<bool(qint64, qint64)> &progress);

// The names of the zip methods (0 "Stored", 8 "Deflate", ...), for a method number.
QString zipMethodName(int method);

} // namespace ORArchiveProperties
