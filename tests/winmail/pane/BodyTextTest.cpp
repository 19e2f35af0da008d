// The message text shown beside the list: RTF and HTML bodies as text, and which body
// form the pane takes.
#include "winmail/ORMailBodyText.h"
#include "winmail/decoder_test_support.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tnef_test;

// Checks how message bodies become plain text, first from RTF and HTML held in memory, then from
// body files in a temporary folder. The folder test adds its files one at a time and removes none,
// so each expectation builds on the files written before it. The sample test runs the decoder
// first and then reads what it left, so it covers decoding and text conversion together.
TEST(MailBodyText, RtfText)
{
    const struct
    {
        const char *what;
        QByteArray rtf;
        QString text;
    } cases[] = {
        {"paragraphs and tabs", "{\\rtf1\\ansi Hello\\par World\\tab x}", "Hello\nWorld\tx"},
        {"hidden groups",
         "{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0;}{\\*\\generator Riched;}A}", "A"},
        {"code page bytes", "{\\rtf1\\ansi\\ansicpg1251 \\'cf\\'f0\\'e8}",
         QString::fromUtf8("При")},
        {"default Windows-1252", "{\\rtf1 Gr\\'fc\\'dfe}", QString::fromUtf8("Grüße")},
        {"unicode with fallback", "{\\rtf1\\uc1 \\u8364?\\u-4064?x}",
         QString::fromUtf8("€\uF020x")},
        {"fallback of two", "{\\rtf1\\uc2 a\\u252\\'fcu b}", QString::fromUtf8("aü b")},
        {"escaped braces", "{\\rtf1 \\{x\\}\\\\}", "{x}\\"},
        {"encapsulated HTML keeps only the text",
         "{\\rtf1\\ansi\\fromhtml1 {\\*\\htmltag64 <p>}Hi {\\*\\htmltag <b>}there{\\*\\htmltag "
         "</b>}\\htmlrtf \\par \\htmlrtf0 {\\*\\htmltag </p>}}",
         "Hi there"},
        {"unterminated input", "{\\rtf1 abc\\", "abc"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ORMailBodyText::fromRtf(c.rtf), c.text);
    }
}

TEST(MailBodyText, HtmlAndTheChosenBody)
{
    EXPECT_EQ(ORMailBodyText::fromHtml("<html><body><p>Hello <b>World</b></p></body></html>"),
              QStringLiteral("Hello World"));
    QTemporaryDir dir;
    const std::string base = dir.path().toStdString() + "/MailBody";
    EXPECT_EQ(ORMailBodyText::bodyTextInFolder(dir.path()), QString());
    // The files are written in rising order of preference: HTML must win while the RTF is still
    // there, and text must win over both.
    write_file(base + ".rtf", "{\\rtf1 from rtf}");
    EXPECT_EQ(ORMailBodyText::bodyTextInFolder(dir.path()), QStringLiteral("from rtf"));
    write_file(base + ".html", "<p>from <i>html</i></p>");
    EXPECT_EQ(ORMailBodyText::bodyTextInFolder(dir.path()), QStringLiteral("from html"));
    // The expected text has no line end, so the closing CRLF must be dropped.
    write_file(base + ".txt", "from text\r\n");
    EXPECT_EQ(ORMailBodyText::bodyTextInFolder(dir.path()), QStringLiteral("from text"));
}

// Outlook's RTF with encapsulated HTML, from a real sample.
TEST(MailBodyText, SampleRtfBody)
{
    QTemporaryDir dir;
    DecodeRun run =
        decode_bytes(read_file(std::string(TARNVALE_FIXTURES_DIR) + "/tnef/tnefparse/umlaut.tnef"),
                     dir.path().toStdString(), with_flags(tnef::FLAG_SAVE_BODY));
    ASSERT_EQ(run.rc, 0);
    const QString text = ORMailBodyText::bodyTextInFolder(dir.path());
    EXPECT_TRUE(text.startsWith(QString::fromUtf8("TEST äöü +-*/~\n\ncid:"))) << text.toStdString();
    // Braces and backslashes are RTF syntax, so finding one here would mean that markup had leaked
    // into the text.
    EXPECT_FALSE(text.contains(QLatin1Char('{'))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("\\"))) << text.toStdString();
}
