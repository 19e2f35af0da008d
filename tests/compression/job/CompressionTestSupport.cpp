#include "compression/job/CompressionTestSupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QtEndian>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace CompressionTest {

Output run(const QString &program, const QStringList &arguments, const QByteArray &input,
           const QString &workingDirectory)
{
    QProcess process;
    if (!workingDirectory.isEmpty())
        process.setWorkingDirectory(workingDirectory);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    Output output;
    if (!process.waitForStarted(-1))
        return output;
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(-1);
    output.out = process.readAllStandardOutput();
    output.err = process.readAllStandardError();
    if (process.exitStatus() == QProcess::NormalExit)
        output.code = process.exitCode();
    return output;
}

void writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(data), data.size());
}

void setModificationTime(const QString &path, qint64 seconds, bool link)
{
    const struct timespec times[2] = {{time_t(seconds), 0}, {time_t(seconds), 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times,
                          link ? AT_SYMLINK_NOFOLLOW : 0),
              0);
}

QString makeSampleTree(const QString &root)
{
    const QString top = root + QStringLiteral("/Fotos Ünïcødé");
    writeFile(top + QStringLiteral("/résumé.txt"), QByteArray("Grüße aus Köln\n").repeated(300));
    writeFile(top + QStringLiteral("/zero.bin"), QByteArray());
    writeFile(top + QStringLiteral("/日本語/ファイル.txt"), "Japanese names\n");
    writeFile(top + QStringLiteral("/run.sh"), "#!/bin/sh\necho hi\n");
    QFile::setPermissions(top + QStringLiteral("/run.sh"), QFile::ReadOwner | QFile::WriteOwner |
                                                               QFile::ExeOwner | QFile::ReadGroup |
                                                               QFile::ExeGroup);
    QDir().mkpath(top + QStringLiteral("/empty folder"));
    QFile::link(QStringLiteral("résumé.txt"), top + QStringLiteral("/link to résumé"));
    setModificationTime(top + QStringLiteral("/résumé.txt"), 981173106); // 2001-02-03
    return top;
}

QByteArray noise(qsizetype size, quint32 seed)
{
    QByteArray data(size, '\0');
    for (qsizetype i = 0; i < size; ++i) {
        seed = seed * 1103515245u + 12345u;
        data[i] = char(seed >> 24);
    }
    return data;
}

QByteArray wordText(qsizetype size, quint32 seed)
{
    const auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return seed >> 16;
    };
    QList<QByteArray> words;
    for (int i = 0; i < 2000; ++i) {
        QByteArray word;
        for (quint32 n = 2 + next() % 9; n > 0; --n)
            word += char('a' + next() % 26);
        words << word;
    }
    QByteArray data;
    data.reserve(size + 16);
    while (data.size() < size)
        data += words[next() % words.size()] + (next() % 12 ? " " : ".\n");
    return data.left(size);
}

QMap<QString, QString> snapshot(const QString &root)
{
    QMap<QString, QString> items;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = QDir(root).relativeFilePath(path);
        const QFileInfo info(path);
        if (info.isSymLink()) {
            QByteArray target(4096, '\0');
            const ssize_t n = ::readlink(QFile::encodeName(path).constData(), target.data(),
                                         size_t(target.size()));
            items[name] = QStringLiteral("link:") + QString::fromUtf8(target.left(n));
        } else if (info.isDir()) {
            items[name] = QStringLiteral("dir");
        } else {
            QFile file(path);
            EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
            const QByteArray hash =
                QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1).toHex();
            items[name] = QStringLiteral("file:%1:%2%3")
                              .arg(info.size())
                              .arg(QString::fromLatin1(hash))
                              .arg(info.permissions() & QFile::ExeOwner ? ":x" : "");
        }
    }
    return items;
}

qint64 modificationTime(const QString &path)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return st.st_mtim.tv_sec;
}

QMap<QString, bool> zipNamesWithUtf8Flag(const QString &zipPath)
{
    QFile file(zipPath);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    QMap<QString, bool> names;
    const QByteArray signature("PK\x01\x02", 4);
    for (qsizetype at = data.indexOf(signature); at >= 0 && at + 46 <= data.size();
         at = data.indexOf(signature, at + 4)) {
        const uchar *record = reinterpret_cast<const uchar *>(data.constData() + at);
        const quint16 flags = qFromLittleEndian<quint16>(record + 8);
        const quint16 nameLength = qFromLittleEndian<quint16>(record + 28);
        names[QString::fromUtf8(data.mid(at + 46, nameLength))] = (flags & 0x800) != 0;
    }
    return names;
}

QStringList folderContents(const QString &folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace CompressionTest
