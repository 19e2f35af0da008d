// The pane's entry into the decoder: a real sample into a folder that it makes.
#include "winmail/DDWinmailParser.h"
#include "winmail/decoder_test_support.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QUrl>

using namespace tnef_test;

namespace {

const std::string SAMPLES = std::string(TARNVALE_FIXTURES_DIR) + "/tnef/tnefparse";

QUrl url(const std::string &path)
{
    return QUrl::fromLocalFile(QFile::decodeName(path.c_str()));
}

} // namespace

TEST(DDWinmailParser, DecodesIntoAFolderItCreates)
{
    TempDir temp;
    const std::string dest = temp / "winmail\xC3\xA9/out";
    ASSERT_TRUE(DDWinmailParser::extractWinmailFromURL(url(SAMPLES + "/umlaut.tnef"), url(dest)));
    auto files = files_in(dest);
    EXPECT_EQ(files.size(), 4u);
    EXPECT_EQ(files["TBZ PARIV GmbH.jpg"].size(), 44764u);
    EXPECT_EQ(files["image003.jpg"].size(), 1001u);
    // The umlaut name is stored as Latin-1 bytes and written unchanged.
    EXPECT_EQ(files["UmlautAnhang-\xe4\xfc\xf6.txt"], "TEST \xe4\xf6\xfc +-*/~");
    EXPECT_EQ(files["MailBody.rtf"].size(), 5190u);
    EXPECT_EQ(files["MailBody.rtf"].rfind("{\\rtf1", 0), 0u);
}

TEST(DDWinmailParser, FailsForOtherFilesAndMissingOnes)
{
    TempDir temp;
    write_file(temp / "not-winmail.dat", "PK\x03\x04 this is no TNEF stream");
    const std::string dest = temp / "out";
    EXPECT_FALSE(DDWinmailParser::extractWinmailFromURL(url(temp / "not-winmail.dat"), url(dest)));
    EXPECT_TRUE(fs::is_directory(dest)) << "the folder is made first";
    EXPECT_TRUE(files_in(dest).empty());

    EXPECT_FALSE(DDWinmailParser::extractWinmailFromURL(url(temp / "missing.dat"), url(dest)));
}

TEST(DDWinmailParser, StoppedDecodeIsAFailure)
{
    TempDir temp;
    // The sample's attribute checksums are wrong: the program's flags stop.
    EXPECT_FALSE(DDWinmailParser::extractWinmailFromURL(url(SAMPLES + "/IPM-DistList.tnef"),
                                                        url(temp.path())));
    EXPECT_TRUE(files_in(temp.path()).empty());
    // A second decode into the same folder refuses to replace what is there
    // and still succeeds.
    ASSERT_TRUE(DDWinmailParser::extractWinmailFromURL(url(SAMPLES + "/minimal_attachment.tnef"),
                                                       url(temp.path())));
    write_file(temp / "tnef-tmp", "mine");
    ASSERT_TRUE(DDWinmailParser::extractWinmailFromURL(url(SAMPLES + "/minimal_attachment.tnef"),
                                                       url(temp.path())));
    auto files = files_in(temp.path());
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files["tnef-tmp"], "mine");
}
