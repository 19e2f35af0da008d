// The body stage: which body values are written after the preference, their names and
// numbers, and what ends the decoding there.
#include "winmail/decoder_test_support.h"
#include "winmail/lib/alloc.h"
#include "winmail/tnef_stream_support.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/resource.h>

using namespace tnef_test;
using testing::HasSubstr;
using testing::StartsWith;

TEST(TnefStream, BodyStageFollowsThePreference)
{
    const Bytes rtf_text = "{\\rtf1 hello}";
    const Bytes html_text = "<p>hi</p>";
    MapiBlock block;
    block.counted(0x0102, 0x1009, {rtf_compress(rtf_text)}).counted(0x0102, 0x1013, {html_text});
    const Bytes full = stream({msg_props(block), att_body("plain"), attachment("a.bin", "A")});
    MapiBlock rtf_only;
    rtf_only.counted(0x0102, 0x1009, {mela(rtf_text)});
    const Bytes rtf_and_text = stream({msg_props(rtf_only), att_body("plain")});

    const struct
    {
        const char *what;
        Bytes input;
        uint32_t flags;
        const char *pref;
        std::vector<std::string> written; // in the order of the listing
    } cases[] = {
        {"all",
         full,
         PANE_FLAGS,
         "all",
         {"a.bin", "MailBody.rtf", "MailBody.html", "MailBody.txt"}},
        {"all, rtf and text", rtf_and_text, PANE_FLAGS, "all", {"MailBody.rtf", "MailBody.txt"}},
        {"first existing of h,t,r", rtf_and_text, PANE_FLAGS, "htr", {"MailBody.txt"}},
        {"html first", full, PANE_FLAGS, "htr", {"a.bin", "MailBody.html"}},
        {"only the first three letters", full, PANE_FLAGS, "xyzt", {"a.bin"}},
        {"unknown letters skipped", rtf_and_text, PANE_FLAGS, "qt", {"MailBody.txt"}},
        {"empty preference", full, PANE_FLAGS, "", {"a.bin"}},
        {"body flag clear", full, 0, "all", {"a.bin"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        DecodeRun run =
            decode_bytes(c.input, dir.path(), with_flags(c.flags | tnef::FLAG_WARN, c.pref));
        EXPECT_EQ(run.rc, 0);
        std::string expected;
        for (const auto &name : c.written) {
            expected += name + "\t|\t" + dir.path() + "/" + name + "\n";
        }
        EXPECT_EQ(run.out, expected);
        auto files = files_in(dir.path());
        EXPECT_EQ(files.size(), c.written.size());
        if (files.count("MailBody.rtf")) {
            EXPECT_EQ(files["MailBody.rtf"], rtf_text);
        }
        if (files.count("MailBody.html")) {
            EXPECT_EQ(files["MailBody.html"], html_text);
        }
        if (files.count("MailBody.txt")) {
            EXPECT_EQ(files["MailBody.txt"], "plain");
        }
    }
}

TEST(TnefStream, PreferenceStopsAtAnExistingListEvenWithoutEntries)
{
    // The RTF list exists, but its only value has an unknown magic: with the
    // preference "rt" nothing is written, with "all" the text body still is.
    MapiBlock block;
    block.counted(0x0102, 0x1009, {rtf_value(0, 4, "abcd", 0)});
    Bytes input = stream({msg_props(block), att_body("plain")});
    {
        TempDir dir;
        EXPECT_EQ(decode_bytes(input, dir.path(), with_flags(PANE_FLAGS, "rt")).rc, 0);
        EXPECT_TRUE(files_in(dir.path()).empty());
    }
    {
        TempDir dir;
        EXPECT_EQ(decode_bytes(input, dir.path(), with_flags(PANE_FLAGS, "all")).rc, 0);
        auto files = files_in(dir.path());
        ASSERT_EQ(files.size(), 1u);
        EXPECT_EQ(files["MailBody.txt"], "plain");
    }
}

TEST(TnefStream, RtfEntriesStopAtTheFirstAbsentOne)
{
    MapiBlock block;
    block.counted(0x0102, 0x1009, {mela("first"), rtf_value(0, 4, "abcd", 0), mela("third")});
    TempDir dir;
    DecodeRun run = decode_bytes(stream({msg_props(block)}), dir.path(),
                                 with_flags(PANE_FLAGS | tnef::FLAG_NUMBER_NEW));
    EXPECT_EQ(run.rc, 0);
    auto files = files_in(dir.path());
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files["MailBody.rtf"], "first");
}

TEST(TnefStream, SeveralBodyValuesGoToTheSameNameAndAreNumbered)
{
    MapiBlock block;
    block.counted(0x0102, 0x1013, {"<a>", "<b>"});
    TempDir dir;
    DecodeRun run = decode_bytes(stream({msg_props(block)}), dir.path(),
                                 with_flags(PANE_FLAGS | tnef::FLAG_NUMBER_NEW));
    EXPECT_EQ(run.rc, 0);
    auto files = files_in(dir.path());
    EXPECT_EQ(files["MailBody.html"], "<a>");
    EXPECT_EQ(files["MailBody.html.1"], "<b>");
}

TEST(TnefStream, LaterBodyAttributesReplaceEarlierOnes)
{
    MapiBlock first;
    first.counted(0x0102, 0x1013, {"<old>"});
    MapiBlock second;
    second.counted(0x0102, 0x1013, {"<new>"});
    TempDir dir;
    DecodeRun run = decode_bytes(
        stream({att_body("old"), msg_props(first), att_body("new"), msg_props(second)}),
        dir.path());
    EXPECT_EQ(run.rc, 0);
    auto files = files_in(dir.path());
    EXPECT_EQ(files["MailBody.txt"], "new");
    EXPECT_EQ(files["MailBody.html"], "<new>");
}

TEST(TnefStream, UnicodeHtmlBodyIsTheConvertedTextUpToItsEnd)
{
    MapiBlock block;
    block.counted(0x001F, 0x1013, {utf16le(u"<p>caf\u00e9</p>") + Bytes(2, '\0')});
    TempDir dir;
    DecodeRun run = decode_bytes(stream({msg_props(block)}), dir.path());
    EXPECT_EQ(run.rc, 0);
    EXPECT_EQ(files_in(dir.path())["MailBody.html"], "<p>caf\xC3\xA9</p>");
}

TEST(TnefStream, BodyBaseNameIsUsed)
{
    TempDir dir;
    DecodeOptions options;
    options.body_name = "message";
    DecodeRun run = decode_bytes(stream({att_body("text")}), dir.path(), options);
    EXPECT_EQ(run.rc, 0);
    EXPECT_EQ(files_in(dir.path())["message.txt"], "text");
}

TEST(TnefStream, BadRtfBodyStillDecodesWithResultZero)
{
    Bytes value = rtf_compress("{\\rtf1 text}");
    value[20] ^= 0x40; // spoils the CRC
    MapiBlock block;
    block.counted(0x0102, 0x1009, {value});
    TempDir dir;
    DecodeRun run = decode_bytes(stream({msg_props(block), attachment("a", "A")}), dir.path());
    EXPECT_EQ(run.rc, 0);
    EXPECT_EQ(run.err, "Invalid RTF CRC, input file may be corrupted\n");
    auto files = files_in(dir.path());
    EXPECT_EQ(files["MailBody.rtf"], "");
    EXPECT_EQ(files["a"], "A");
}

TEST(TnefStream, WriteFailureStopsTheDecoding)
{
    TempDir dir;
    std::string missing = dir / "no-such-folder";
    DecodeRun run =
        decode_bytes(stream({attachment("a.txt", "A"), attachment("b.txt", "B")}), missing);
    EXPECT_EQ(run.rc, 1);
    EXPECT_EQ(run.err, missing + "/a.txt: No such file or directory\n");
}
