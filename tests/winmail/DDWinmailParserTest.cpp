// The pane's entry into the decoder: a real sample into a folder that it makes.
#include "winmail/DDWinmailParser.h"
#include "winmail/decoder_test_support.h"
#include "winmail/mail_builder.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTimeZone>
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
    // The umlaut name is stored in Windows-1252 and written in UTF-8.
    EXPECT_EQ(files["UmlautAnhang-\xC3\xA4\xC3\xBC\xC3\xB6.txt"], "TEST \xe4\xf6\xfc +-*/~");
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

TEST(DDWinmailParser, ChecksumFaultsAreReadPastAndReported)
{
    TempDir temp;
    {
        // Two of the sample's attribute checksums are wrong (its embedded messages add
        // more): what can be read is decoded, and the faults are counted.
        TempDir dist;
        DDWinmailParser::Damage damage;
        EXPECT_EQ(
            DDWinmailParser::decodeFile(QString::fromStdString(SAMPLES + "/IPM-DistList.tnef"),
                                        QString::fromStdString(dist.path()), &damage),
            DDWinmailParser::Decoded);
        EXPECT_GE(damage.badChecksums, 2u);
        EXPECT_FALSE(files_in(dist.path()).empty());
        for (const QString &file : damage.files)
            EXPECT_TRUE(fs::exists(file.toStdString())) << file.toStdString();
    }
    // A second decode into the same folder never replaces what is there: the
    // new file takes a numbered name.
    ASSERT_TRUE(DDWinmailParser::extractWinmailFromURL(url(SAMPLES + "/minimal_attachment.tnef"),
                                                       url(temp.path())));
    write_file(temp / "tnef-tmp", "mine");
    ASSERT_TRUE(DDWinmailParser::extractWinmailFromURL(url(SAMPLES + "/minimal_attachment.tnef"),
                                                       url(temp.path())));
    auto files = files_in(temp.path());
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files["tnef-tmp"], "mine");
    EXPECT_EQ(files["tnef-tmp.1"], Bytes("this is a test\n\0", 16));
}

// Two attachments with one name (Outlook's "Untitled Attachment") both reach
// the folder; an embedded message becomes a folder.
TEST(DDWinmailParser, KeepsEveryAttachment)
{
    TempDir temp;
    Bytes inner = stream({attribute(1, 0x0001, 0x8004, Bytes("Inner\0", 6)), att_renddata(),
                          att_title("in.txt"), att_data("I")});
    MapiBlock block;
    block.single(0x0003, 0x3705, u32(5));
    block.counted(0x000D, 0x3701, {Bytes(16, '\x02') + inner});
    Bytes input =
        stream({att_renddata(), att_title("Untitled Attachment"), att_data("one"), att_renddata(),
                att_title("Untitled Attachment"), att_data("two"), att_renddata(),
                att_title("Untitled Attachment"), attribute(2, 0x0006, 0x9005, block.bytes())});
    write_file(temp / "winmail.dat", input);
    const std::string dest = temp / "out";
    ASSERT_EQ(DDWinmailParser::decodeFile(QString::fromStdString(temp / "winmail.dat"),
                                          QString::fromStdString(dest)),
              DDWinmailParser::Decoded);
    auto files = files_in(dest);
    EXPECT_EQ(files, (std::map<std::string, Bytes>{{"Untitled Attachment", "one"},
                                                   {"Untitled Attachment.1", "two"},
                                                   {"Inner/in.txt", "I"}}));
}

TEST(DDWinmailParser, MailFilesAndTheirMessage)
{
    TempDir temp;
    const std::string headers = "From: Ann Example <ann@example.org>\r\n"
                                "Subject: Minutes\r\n"
                                "Date: Wed, 02 Jun 2021 09:30:00 +0000\r\n";
    Bytes tnef = stream({att_renddata(), att_title("a.txt"), att_data("A")});
    write_file(temp / "with.eml", mail(headers, {text_part("x"), tnef_part(tnef)}));
    write_file(temp / "without.EML", mail(headers, {text_part("x")}));
    const QString with = QString::fromStdString(temp / "with.eml");
    EXPECT_TRUE(DDWinmailParser::isMailFile(with));
    EXPECT_EQ(DDWinmailParser::decodeFile(with, QString::fromStdString(temp / "out1")),
              DDWinmailParser::Decoded);
    EXPECT_EQ(read_file(temp / "out1/a.txt"), "A");
    EXPECT_EQ(DDWinmailParser::decodeFile(QString::fromStdString(temp / "without.EML"),
                                          QString::fromStdString(temp / "out2")),
              DDWinmailParser::NoWinmailPart);

    DDWinmailParser::Message message = DDWinmailParser::readMessage(with);
    EXPECT_EQ(message.subject, QStringLiteral("Minutes"));
    EXPECT_EQ(message.senderName, QStringLiteral("Ann Example"));
    EXPECT_EQ(message.senderAddress, QStringLiteral("ann@example.org"));
    EXPECT_EQ(message.date, QDateTime(QDate(2021, 6, 2), QTime(9, 30), QTimeZone::utc()));

    // A winmail file without a subject is named by its conversation topic,
    // stored in Windows-1252.
    message = DDWinmailParser::readMessage(QString::fromStdString(SAMPLES + "/umlaut.tnef"));
    EXPECT_EQ(message.subject, QStringLiteral("UmlautAnhang TEST \u00e4\u00f6\u00fc +-*/~"));
}

TEST(DDWinmailParser, WhatTheProgramOpensAsWinmail)
{
    TempDir temp;
    write_file(temp / "renamed.bin", stream({}));
    write_file(temp / "mail.EML", "Subject: x\r\n\r\nbody\r\n");
    write_file(temp / "notes.dat", "some notes");
    write_file(temp / "archive.zip", "PK\x03\x04");
    EXPECT_TRUE(DDWinmailParser::isWinmailFile(QString::fromStdString(temp / "renamed.bin")));
    EXPECT_TRUE(DDWinmailParser::isWinmailFile(QString::fromStdString(temp / "mail.EML")));
    EXPECT_FALSE(DDWinmailParser::isWinmailFile(QString::fromStdString(temp / "notes.dat")));
    EXPECT_FALSE(DDWinmailParser::isWinmailFile(QString::fromStdString(temp / "archive.zip")));
    EXPECT_FALSE(DDWinmailParser::isWinmailFile(QString::fromStdString(temp / "missing.dat")));
}
