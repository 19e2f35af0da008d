// The pane's entry into the decoder: a real sample into a folder that it makes.
#include "winmail/DDWinmailParser.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

namespace {

const QString SAMPLES = QStringLiteral(TARNVALE_FIXTURES_DIR "/tnef/tnefparse");

QStringList namesIn(const QString &dir)
{
    return QDir(dir).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

TEST(DDWinmailParser, DecodesIntoAFolderItCreates)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString dest = temp.filePath(QStringLiteral("winmail\u00e9/out"));
    ASSERT_TRUE(DDWinmailParser::extractWinmailFromURL(
        QUrl::fromLocalFile(SAMPLES + "/umlaut.tnef"), QUrl::fromLocalFile(dest)));
    // The umlaut name is stored as Latin-1 bytes and written unchanged.
    const QByteArray umlaut = QByteArray("UmlautAnhang-\xe4\xfc\xf6.txt");
    EXPECT_EQ(access((QFile::encodeName(dest) + "/" + umlaut).constData(), F_OK), 0);
    const QStringList names = namesIn(dest);
    EXPECT_EQ(names.size(), 4);
    EXPECT_TRUE(names.contains(QStringLiteral("TBZ PARIV GmbH.jpg")));
    EXPECT_TRUE(names.contains(QStringLiteral("image003.jpg")));
    QFile rtf(dest + "/MailBody.rtf");
    ASSERT_TRUE(rtf.open(QIODevice::ReadOnly));
    EXPECT_EQ(rtf.size(), 5190);
    EXPECT_TRUE(rtf.readAll().startsWith("{\\rtf1"));
}

TEST(DDWinmailParser, FailsForOtherFilesAndMissingOnes)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    QFile other(temp.filePath("not-winmail.dat"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("PK\x03\x04 this is no TNEF stream");
    other.close();
    const QString dest = temp.filePath("out");
    EXPECT_FALSE(DDWinmailParser::extractWinmailFromURL(QUrl::fromLocalFile(other.fileName()),
                                                        QUrl::fromLocalFile(dest)));
    EXPECT_TRUE(QFileInfo(dest).isDir()) << "the folder is made first";
    EXPECT_TRUE(namesIn(dest).isEmpty());

    EXPECT_FALSE(DDWinmailParser::extractWinmailFromURL(
        QUrl::fromLocalFile(temp.filePath("missing.dat")), QUrl::fromLocalFile(dest)));
}

TEST(DDWinmailParser, StoppedDecodeIsAFailureButKeepsFinishedFiles)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    // The sample's attribute checksums are wrong: the program's flags stop.
    EXPECT_FALSE(DDWinmailParser::extractWinmailFromURL(
        QUrl::fromLocalFile(SAMPLES + "/IPM-DistList.tnef"), QUrl::fromLocalFile(temp.path())));
    EXPECT_TRUE(namesIn(temp.path()).isEmpty());
    // A second decode into the same folder refuses to replace what is there
    // and still succeeds.
    ASSERT_TRUE(DDWinmailParser::extractWinmailFromURL(
        QUrl::fromLocalFile(SAMPLES + "/minimal_attachment.tnef"),
        QUrl::fromLocalFile(temp.path())));
    ASSERT_TRUE(DDWinmailParser::extractWinmailFromURL(
        QUrl::fromLocalFile(SAMPLES + "/minimal_attachment.tnef"),
        QUrl::fromLocalFile(temp.path())));
    EXPECT_EQ(namesIn(temp.path()), QStringList{QStringLiteral("tnef-tmp")});
}
