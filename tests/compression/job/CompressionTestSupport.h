#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <ostream>

inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace CompressionTest {

struct Output
{
    int code = -1; // -1: the program did not run or crashed
    QByteArray out;
    QByteArray err;
};

// Runs program with arguments (no shell), input on its standard input.
Output run(const QString &program, const QStringList &arguments,
           const QByteArray &input = QByteArray(), const QString &workingDirectory = QString());

void writeFile(const QString &path, const QByteArray &data);
// Bytes that do not compress, the same for the same seed.
QByteArray noise(qsizetype size, quint32 seed);
// Words of a small vocabulary in a random order: text as deflate meets it, where a
// closer search finds longer matches. The same for the same seed.
QByteArray wordText(qsizetype size, quint32 seed);
// Sets a file's (or a link's own) modification time, seconds since 1970.
void setModificationTime(const QString &path, qint64 seconds, bool link = false);

// A tree that every writer must keep: non-ASCII names, an empty folder, a symlink, a
// 0-byte file, an executable with its mode and a file with an old date. Returns the
// folder's path: root/"Fotos Ünïcødé".
QString makeSampleTree(const QString &root);

// Every item under root by relative path: "dir", "file:<size>:<sha1>" (":x" when
// executable by its owner), "link:<target>". Links are not followed.
QMap<QString, QString> snapshot(const QString &root);
// The modification time of the item at path (not following a link).
qint64 modificationTime(const QString &path);

// The entries (name, UTF-8 flag) of a zip's central directory, read by hand.
QMap<QString, bool> zipNamesWithUtf8Flag(const QString &zipPath);

// Names of the items directly in folder, hidden ones included.
QStringList folderContents(const QString &folder);

} // namespace CompressionTest
