// An archive's properties against what the tools that know the format say: 7zz's listing
// for the methods, unzip and zipinfo for a zip's comment and maker, sha256sum for the
// checksum; RAR comments are unpacked and checked by their own CRC.

#include "ReaderTestSupport.h"

#include "archive/ORArchiveProperties.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

using namespace ReaderTest;

namespace {

// The distinct "Method = " values of 7zz's listing, archive and entries.
QStringList sevenZipMethods(const QString &archive, const QByteArray &password = QByteArray())
{
    QProcess tool;
    tool.start(QStringLiteral("7zz"), {"l", "-slt", "--", archive});
    tool.write(password + '\n');
    tool.closeWriteChannel();
    EXPECT_TRUE(tool.waitForFinished(30000));
    QStringList methods;
    for (const QByteArray &line : tool.readAllStandardOutput().split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (trimmed.startsWith("Method = ")) {
            const QString method = QString::fromUtf8(trimmed.mid(9));
            if (!methods.contains(method))
                methods << method;
        }
    }
    return methods;
}

class ReaderProperties : public ::testing::Test
{
protected:
    void SetUp() override
    {
        source = work.filePath(QStringLiteral("source"));
        makeFile(source + QStringLiteral("/a.txt"), QByteArray("alpha ").repeated(5000));
        makeFile(source + QStringLiteral("/b.txt"), "beta\n");
    }
    QTemporaryDir work;
    QString source;
};

TEST_F(ReaderProperties, ZipCommentMethodsAndMakerAreThoseTheToolsRead)
{
    const QString archive = work.filePath(QStringLiteral("noted.zip"));
    // Deflated a.txt, stored b.txt, and a comment of two lines.
    run(QStringLiteral("zip"), {"-q", archive, "a.txt"}, source);
    run(QStringLiteral("zip"), {"-q", "-0", archive, "b.txt"}, source);
    ASSERT_EQ(tryRun(QStringLiteral("zip"), {"-q", "-z", archive}, source,
                     "Made for the test\nsecond line\n"),
              0);

    const ORArchiveProperties::Summary summary = ORArchiveProperties::read(archive);
    EXPECT_EQ(summary.format, QStringLiteral("Zip"));
    // 7-Zip calls stored data "Store".
    QStringList expected = sevenZipMethods(archive);
    expected.replaceInStrings(QStringLiteral("Store"), QStringLiteral("Stored"));
    EXPECT_EQ(summary.methods, expected);
    const QByteArray unzip = run(QStringLiteral("unzip"), {"-z", archive});
    EXPECT_EQ(summary.comment, QString::fromUtf8(unzip.mid(unzip.indexOf('\n') + 1)).trimmed());
    EXPECT_EQ(summary.comment, QStringLiteral("Made for the test\nsecond line"));
    EXPECT_EQ(ORArchiveProperties::comment(archive), summary.comment);
    // zipinfo: "file system or operating system of origin: Unix", "version of encoding
    // software: 3.0".
    const QString info = QString::fromUtf8(run(QStringLiteral("zipinfo"), {"-v", archive}));
    const QString origin = info.section(QStringLiteral("operating system of origin:"), 1, 1)
                               .section(QLatin1Char('\n'), 0, 0)
                               .trimmed();
    const QString version = info.section(QStringLiteral("version of encoding software:"), 1, 1)
                                .section(QLatin1Char('\n'), 0, 0)
                                .trimmed();
    EXPECT_EQ(summary.creator, QStringLiteral("%1, zip %2").arg(origin, version));
    EXPECT_EQ(summary.volumes, QStringList{archive});
    EXPECT_EQ(summary.sizeOnDisk, QFileInfo(archive).size());

    // A zip without a comment (the sample of another tool) has none; one with a comment
    // written by another tool reads as unzip reads it.
    const QString samples = fixturesDir() + QStringLiteral("/archives/zip/");
    EXPECT_TRUE(ORArchiveProperties::comment(samples + "test_read_format_zip.zip").isEmpty());
    const QString other = samples + "test_read_format_zip_comment_stored_2.zip";
    const QByteArray otherZ = run(QStringLiteral("unzip"), {"-z", other});
    EXPECT_EQ(ORArchiveProperties::comment(other),
              QString::fromUtf8(otherZ.mid(otherZ.indexOf('\n') + 1)).trimmed());
}

TEST_F(ReaderProperties, SevenZipTarAndIsoReadAsTheirToolsSay)
{
    const QString plain = work.filePath(QStringLiteral("plain.7z"));
    run(QStringLiteral("7zz"), {"a", "-bd", plain, "a.txt", "b.txt"}, source);
    const QString hidden = work.filePath(QStringLiteral("hidden.7z"));
    run(QStringLiteral("7zz"), {"a", "-bd", "-mhe=on", "-psecret", hidden, "a.txt"}, source);
    const QString tarball = work.filePath(QStringLiteral("plain.tar.xz"));
    run(QStringLiteral("bsdtar"), {"-caf", tarball, "a.txt"}, source);
    const QString iso = fixturesDir() + QStringLiteral("/archives/iso/test_read_format_iso.iso");

    const ORArchiveProperties::Summary seven = ORArchiveProperties::read(plain);
    EXPECT_EQ(seven.format, QStringLiteral("7-Zip"));
    EXPECT_EQ(seven.methods.first(), sevenZipMethods(plain).first());
    EXPECT_TRUE(seven.methods.contains(QStringLiteral("solid")));
    EXPECT_FALSE(seven.namesEncrypted);

    const ORArchiveProperties::Summary locked = ORArchiveProperties::read(hidden);
    EXPECT_TRUE(locked.namesEncrypted);
    const ORArchiveProperties::Summary opened =
        ORArchiveProperties::read(hidden, QStringLiteral("secret"));
    EXPECT_EQ(opened.methods.first(), sevenZipMethods(hidden, "secret").first());
    EXPECT_TRUE(opened.methods.first().contains(QStringLiteral("7zAES")));

    const ORArchiveProperties::Summary tar = ORArchiveProperties::read(tarball);
    EXPECT_EQ(tar.format, QStringLiteral("tar + xz"));
    EXPECT_EQ(tar.methods, QStringList{QStringLiteral("LZMA2")});

    // 7zz shows the volume descriptor's application in its comment.
    const ORArchiveProperties::Summary image = ORArchiveProperties::read(iso);
    EXPECT_EQ(image.format, QStringLiteral("ISO 9660"));
    QProcess tool;
    tool.start(QStringLiteral("7zz"), {"l", "-slt", iso});
    ASSERT_TRUE(tool.waitForFinished(30000));
    const QString listing = QString::fromUtf8(tool.readAllStandardOutput());
    EXPECT_TRUE(listing.contains(QStringLiteral("Application: ") + image.creator))
        << image.creator.toStdString();
    EXPECT_FALSE(image.creator.isEmpty());
}

TEST(ReaderPropertiesRar, CommentsAndMethodsOfRarSamples)
{
    const QString rar = fixturesDir() + QStringLiteral("/archives/rar/");
    // A compressed comment in a RAR 4 sub-block: unpacked by libarchive, whose check of the
    // header's CRC passes only for the right text.
    const ORArchiveProperties::Summary noted =
        ORArchiveProperties::read(rar + "test_read_format_rar_subblock.rar");
    EXPECT_EQ(noted.format, QStringLiteral("RAR 4"));
    EXPECT_EQ(noted.comment, QStringLiteral("test rar with archive comment"));
    EXPECT_EQ(ORArchiveProperties::comment(rar + "test_read_format_rar_subblock.rar"),
              noted.comment);
    EXPECT_EQ(noted.methods, QStringList{QStringLiteral("Store")}) << "its one file is stored";

    const ORArchiveProperties::Summary plain =
        ORArchiveProperties::read(rar + "test_read_format_rar.rar");
    EXPECT_TRUE(plain.comment.isEmpty());
    EXPECT_FALSE(plain.methods.isEmpty());
    const ORArchiveProperties::Summary hidden =
        ORArchiveProperties::read(rar + "test_read_format_rar_encryption_header.rar");
    EXPECT_TRUE(hidden.namesEncrypted);

    const QString rar5 = fixturesDir() + QStringLiteral("/archives/rar5/");
    const ORArchiveProperties::Summary five =
        ORArchiveProperties::read(rar5 + "test_read_format_rar5_stored.rar");
    EXPECT_EQ(five.format, QStringLiteral("RAR 5"));
    EXPECT_EQ(five.methods, QStringList{QStringLiteral("Store")});
    const ORArchiveProperties::Summary solid =
        ORArchiveProperties::read(rar5 + "test_read_format_rar5_solid.rar");
    EXPECT_TRUE(solid.methods.contains(QStringLiteral("solid")));
    EXPECT_TRUE(ORArchiveProperties::read(rar5 + "test_read_format_rar5_encrypted_filenames.rar")
                    .namesEncrypted);
}

TEST_F(ReaderProperties, ChecksumIsSha256sumsAndStops)
{
    const QString file = work.filePath(QStringLiteral("data.bin"));
    makeFile(file, QByteArray("0123456789").repeated(300000)); // three blocks
    const QByteArray expected = run(QStringLiteral("sha256sum"), {file}).left(64);
    int calls = 0;
    const QByteArray hash = ORArchiveProperties::sha256(file, [&calls](qint64 done, qint64 total) {
        EXPECT_LE(done, total);
        ++calls;
        return true;
    });
    EXPECT_EQ(hash.toHex(), expected);
    EXPECT_GE(calls, 3);
    // Stopped after the first block: nothing.
    int asked = 0;
    EXPECT_TRUE(ORArchiveProperties::sha256(file, [&asked](qint64, qint64) {
                    return ++asked < 2;
                }).isEmpty());
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(ORArchiveProperties::sha256(work.filePath("gone"), {}).isEmpty());
}

} // namespace
