// Every archive the job writes is read back by another program: zip by bsdtar, unzip and
// 7zz, 7z by 7zz, the other kinds by bsdtar; the tree that comes out must be the tree
// that went in.

#include "archive/writers/ORWriterProgress.h"
#include "compression/ORCompressionJob.h"
#include "compression/job/CompressionTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace CompressionTest;

namespace {

struct Case
{
    const char *kind;
    const char *password;
};

void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.kind << (*c.password ? " with password" : "");
}

class RoundTrip : public ::testing::TestWithParam<Case>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        source = dir.filePath(QStringLiteral("src"));
        dest = dir.filePath(QStringLiteral("dest"));
        QDir().mkpath(dest);
        folder = makeSampleTree(source);
        note = source + QStringLiteral("/notes – ñ.txt");
        writeFile(note, "a plain file\n");
    }

    // Extracts archive with the peer tool of its kind into a new folder and returns it.
    QString extract(const QString &archive, const QString &password)
    {
        const QString out = dir.filePath(QStringLiteral("out-") + QFileInfo(archive).fileName());
        QDir().mkpath(out);
        Output result;
        if (archive.endsWith(QLatin1String(".7z")))
            result = run(QStringLiteral("7zz"),
                         {QStringLiteral("x"), QStringLiteral("-o") + out, archive},
                         password.toUtf8() + '\n');
        else if (password.isEmpty())
            result = run(QStringLiteral("bsdtar"),
                         {QStringLiteral("-xpf"), archive, QStringLiteral("-C"), out});
        else
            result = run(QStringLiteral("bsdtar"),
                         {QStringLiteral("--passphrase"), password, QStringLiteral("-xpf"), archive,
                          QStringLiteral("-C"), out});
        EXPECT_EQ(result.code, 0) << result.err.toStdString();
        return out;
    }

    QTemporaryDir dir;
    QString source, dest, folder, note;
};

TEST_P(RoundTrip, PeerToolsReadBackTheSameTree)
{
    const QString kind = QString::fromLatin1(GetParam().kind);
    const QString password = QString::fromUtf8(GetParam().password);
    ORCompressionJob job({folder, note}, kind, password, dest);
    ORWriterProgress progress;
    const ORCompressionResult result = job.run(progress);
    ASSERT_TRUE(result.ok()) << result.message.toStdString();
    EXPECT_EQ(progress.done(), progress.total());
    EXPECT_GT(progress.total(), 4000);
    // Nothing but the archives is left in the destination.
    QStringList names;
    for (const QString &archive : result.archives)
        names << QFileInfo(archive).fileName();
    names.sort();
    EXPECT_EQ(folderContents(dest), names);

    if (kind == QLatin1String("zip")) {
        // One archive for the folder (its contents at the root), one for the plain file.
        ASSERT_EQ(result.archives, QStringList({dest + QStringLiteral("/Fotos Ünïcødé.zip"),
                                                dest + QStringLiteral("/notes – ñ.zip")}));
        const QString out = extract(result.archives[0], password);
        EXPECT_EQ(snapshot(out), snapshot(folder));
        EXPECT_EQ(modificationTime(out + QStringLiteral("/résumé.txt")), 981173106);
        EXPECT_EQ(
            snapshot(extract(result.archives[1], password)),
            (QMap<QString, QString>{{QStringLiteral("notes – ñ.txt"),
                                     snapshot(source).value(QStringLiteral("notes – ñ.txt"))}}));
        // Every non-ASCII name is marked as UTF-8.
        const QMap<QString, bool> flags = zipNamesWithUtf8Flag(result.archives[0]);
        EXPECT_TRUE(flags.value(QStringLiteral("résumé.txt")));
        EXPECT_TRUE(flags.value(QStringLiteral("日本語/ファイル.txt")));
        for (const QString &archive : result.archives) {
            const Output test =
                run(QStringLiteral("7zz"),
                    {QStringLiteral("t"), QStringLiteral("-p") + password, archive});
            EXPECT_EQ(test.code, 0) << test.out.toStdString();
            if (password.isEmpty()) {
                const Output unzip = run(QStringLiteral("unzip"), {QStringLiteral("-t"), archive});
                EXPECT_EQ(unzip.code, 0) << unzip.out.toStdString();
            } else {
                // AES-256, never the old zip encryption; a wrong password is turned away.
                const Output list =
                    run(QStringLiteral("7zz"), {QStringLiteral("l"), QStringLiteral("-slt"),
                                                QStringLiteral("-p") + password, archive});
                EXPECT_TRUE(list.out.contains("AES-256")) << list.out.toStdString();
                EXPECT_FALSE(list.out.contains("ZipCrypto"));
                EXPECT_NE(run(QStringLiteral("7zz"),
                              {QStringLiteral("t"), QStringLiteral("-pwrong"), archive})
                              .code,
                          0);
            }
        }
        return;
    }

    const QString name = QStringLiteral("Fotos Ünïcødé.") + kind;
    ASSERT_EQ(result.archives, QStringList(dest + QLatin1Char('/') + name));
    const QString out = extract(result.archives[0], password);
    EXPECT_EQ(snapshot(out), snapshot(source));
    if (kind != QLatin1String("7z")) { // 7z archives are written without times
        EXPECT_EQ(modificationTime(out + QStringLiteral("/Fotos Ünïcødé/résumé.txt")), 981173106);
    }
    if (kind == QLatin1String("7z")) {
        const Output test = run(QStringLiteral("7zz"), {QStringLiteral("t"), result.archives[0]},
                                password.toUtf8() + '\n');
        EXPECT_EQ(test.code, 0) << test.out.toStdString();
        const Output list =
            run(QStringLiteral("7zz"), {QStringLiteral("l"), QStringLiteral("-slt"),
                                        QStringLiteral("-p") + password, result.archives[0]});
        EXPECT_TRUE(list.out.contains("Solid = +")) << list.out.toStdString();
        EXPECT_TRUE(list.out.contains("LZMA2")) << list.out.toStdString();
        if (!password.isEmpty()) {
            EXPECT_TRUE(list.out.contains("7zAES")) << list.out.toStdString();
            // The header is encrypted: without the password not even the names show.
            const Output blind =
                run(QStringLiteral("7zz"),
                    {QStringLiteral("l"), QStringLiteral("-pnot it"), result.archives[0]});
            EXPECT_NE(blind.code, 0);
            EXPECT_FALSE(blind.out.contains("résumé")) << blind.out.toStdString();
            EXPECT_FALSE(blind.out.contains("notes")) << blind.out.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, RoundTrip,
                         ::testing::Values(Case{"zip", ""}, Case{"zip", "pässwörd 1"},
                                           Case{"7z", ""}, Case{"7z", "pässwörd 1"},
                                           Case{"tar", ""}, Case{"tar.gz", ""}, Case{"tar.bz2", ""},
                                           Case{"tar.xz", ""}, Case{"tar.zst", ""},
                                           Case{"tar.lz4", ""}, Case{"cpio", ""}, Case{"iso", ""}),
                         [](const ::testing::TestParamInfo<Case> &info) {
                             std::string name = info.param.kind;
                             for (char &c : name)
                                 if (c == '.')
                                     c = '_';
                             return name + (*info.param.password ? "_password" : "");
                         });

} // namespace
