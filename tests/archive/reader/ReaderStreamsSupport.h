#pragma once

// What the stream tests share: made-up text and noise, and a tar of folders, an empty file,
// many small files and some megabytes, compressed by shell commands.
#include "ReaderTestSupport.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace ReaderTest {

inline QByteArray noise(int size, quint32 seed)
{
    QByteArray data(size, '\0');
    QRandomGenerator generator(seed);
    generator.fillRange(reinterpret_cast<quint32 *>(data.data()), size / 4);
    return data;
}

inline QByteArray text(int size, quint32 seed)
{
    static const char *const words[] = {"tarn ",   "vale ",    "stream ", "block ",
                                        "member ", "trailer ", "header ", "inflate\n"};
    QRandomGenerator generator(seed);
    QByteArray data;
    data.reserve(size + 16);
    while (data.size() < size)
        data += words[generator.bounded(8)];
    data.truncate(size);
    return data;
}

// Folders, an empty file, many small files and some megabytes of text and noise: more than
// the stream's ring of blocks holds, so that every block is used again.
class ReaderStreams : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_work = new QTemporaryDir;
        const QString payload = s_work->filePath(QStringLiteral("src/payload"));
        makeFile(payload + QStringLiteral("/big/noise.bin"), noise(3 << 20, 11));
        makeFile(payload + QStringLiteral("/big/words.txt"), text(5 << 20, 12));
        makeFile(payload + QStringLiteral("/empty.txt"), QByteArray());
        QDir().mkpath(payload + QStringLiteral("/nothing here"));
        for (int i = 0; i < 300; ++i)
            makeFile(payload + QStringLiteral("/small/%1.txt").arg(i), text(50 + i * 7, 100 + i));
        s_tar = s_work->filePath(QStringLiteral("payload.tar"));
        run(QStringLiteral("bsdtar"), {QStringLiteral("-cf"), s_tar, QStringLiteral("payload")},
            s_work->filePath(QStringLiteral("src")));
    }
    static void TearDownTestSuite()
    {
        delete s_work;
        s_work = nullptr;
    }

    // Runs a shell command with $TAR (the plain tar), $SRC (its folder) and $OUT set.
    QString make(const QString &name, const QString &command) const
    {
        const QString out = work.filePath(name);
        run(QStringLiteral("sh"),
            {QStringLiteral("-c"), QStringLiteral("TAR=\"$0\" SRC=\"$1\" OUT=\"$2\"; ") + command,
             s_tar, s_work->filePath(QStringLiteral("src")), out});
        return out;
    }

    static inline QTemporaryDir *s_work = nullptr;
    static inline QString s_tar;
    QTemporaryDir work;
};

} // namespace ReaderTest
