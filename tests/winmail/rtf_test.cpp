// Compressed RTF: the MS-OXRTFCP examples, the dictionary, overruns, the CRC,
// uncompressed values, broken values and a round trip through a compressor.
#include "winmail/decoder_test_support.h"
#include "winmail/lib/mapi_attr.h"
#include "winmail/lib/rtf.h"

#include <gmock/gmock.h>

#include <memory>
#include <random>

using namespace tnef_test;

namespace {

// Feeds hand-made and compressed RTF values to the decoder and compares the text, the length and
// the error report that come back. RtfRun makes one decoder call and keeps the body together with
// what was printed; the last two tests call the property reader and the CRC function directly.
// rtf_value puts a header before chosen contents, and rtf_compress does so for contents it makes
// from a text. Three outcomes are told apart: a null body for an unknown magic, an empty body with
// a report for a broken value, and a body with text, which may still come with an overrun report.
const uint32_t LZFU = 0x75465A4C;
const uint32_t MELA = 0x414C454D;
const char *const OVERRUN = "RTF buffer overrun, input file may be corrupted\n";

// Two hex digits make one byte and other characters are skipped, so the spaces only help the
// reader. For "2d 00", '2' gives 2 and 'd' gives 2 * 16 + 13 = 45, which is stored before value
// and digits start again. A single digit left at the end is dropped.
Bytes hex(const char *text)
{
    Bytes b;
    unsigned value = 0;
    int digits = 0;
    for (const char *p = text; *p; ++p) {
        if (isxdigit(static_cast<unsigned char>(*p))) {
            value = value * 16 + static_cast<unsigned>(isdigit(static_cast<unsigned char>(*p))
                                                           ? *p - '0'
                                                           : (tolower(*p) - 'a' + 10));
            if (++digits == 2) {
                b.push_back(static_cast<char>(value));
                value = 0;
                digits = 0;
            }
        }
    }
    return b;
}

struct RtfRun
{
    // Owns the decoder's buffer. The deleter frees data before the struct that holds the pointer
    // to it.
    std::unique_ptr<tnef::BodyBuffer, void (*)(tnef::BodyBuffer *)> body{nullptr,
                                                                         [](tnef::BodyBuffer *b) {
                                                                             if (b) {
                                                                                 free(b->data);
                                                                                 free(b);
                                                                             }
                                                                         }};
    std::string err;

    explicit RtfRun(const Bytes &value)
    {
        // An exact-size copy: a read past the value fails under the sanitizers.
        std::unique_ptr<unsigned char[]> exact(new unsigned char[value.size() + 1]);
        memcpy(exact.get(), value.data(), value.size());
        // The capture starts right before the call and is read right after it, so err holds just
        // what this one value made the decoder print.
        testing::internal::CaptureStderr();
        body.reset(tnef::get_rtf_data_from_buf(value.size(), exact.get()));
        err = testing::internal::GetCapturedStderr();
    }
    // Dereferences body, so a test must first know that it is not null. Passing the length keeps
    // zero bytes inside the text.
    Bytes text() const { return Bytes(reinterpret_cast<char *>(body->data), body->len); }
};

} // namespace

TEST(CompressedRtf, SpecificationExamplesDecode)
{
    // In the second example control byte 41 has bits 0 and 6 set. Bit 0 makes 00 04 a reference to
    // position 0 with length 4 + 2 = 6; five literals follow, and the write position moves from
    // 207 to 218. Bit 6 makes 0d 6e position 0x0d6 = 214 with length 14 + 2 = 16. Only WXYZ at 214
    // to 217 exists by then, so the copy goes on with bytes it has just written.
    const struct
    {
        const char *value;
        Bytes text;
    } cases[] = {
        // MS-OXRTFCP 4.1: literals and references into the initial dictionary.
        {"2d 00 00 00 2b 00 00 00 4c 5a 46 75 f1 c5 c7 a7 03 00 0a 00 72 63 70 67 31 32 35 42 32 "
         "0a f3 20 68 65 6c 09 00 20 62 77 05 b0 6c 64 7d 0a 80 0f a0",
         "{\\rtf1\\ansi\\ansicpg1252\\pard hello world}\r\n"},
        // MS-OXRTFCP 4.2: a reference that reads bytes it writes itself.
        {"1a 00 00 00 1c 00 00 00 4c 5a 46 75 e2 d4 4b 51 41 00 04 20 57 58 59 5a 0d 6e 7d 01 0e "
         "b0",
         "{\\rtf1 WXYZWXYZWXYZWXYZWXYZ}"},
    };
    for (const auto &c : cases) {
        RtfRun run(hex(c.value));
        ASSERT_NE(run.body, nullptr);
        EXPECT_EQ(run.err, "") << "the CRC matches";
        EXPECT_EQ(run.text(), c.text);
    }
}

TEST(CompressedRtf, DictionaryAndEndMarker)
{
    // A reference holds 12 bits of position and 4 bits of length less 2; one that points at the
    // write position ends the stream. The dictionary starts with 207 bytes, so 0c f0 (0x0cf = 207)
    // ends it at once, and after two literals the marker is 0d 10 (0x0d1 = 209).
    const struct
    {
        const char *what;
        Bytes contents;
        uint32_t raw;
        // Has raw bytes in every row: after an overrun the decoded part stays and the rest is
        // zero. Literals are kept up to the limit, but a reference too long for the raw size
        // copies nothing.
        Bytes text;
        // A missing end marker is reported even when the text is complete, as in the last row,
        // where eight literals fill the raw size of 8.
        const char *err;
    } cases[] = {
        {"end marker first pads with zeros", Bytes("\x01\x0c\xf0", 3), 10, Bytes(10, '\0'), ""},
        {"position 0, length 8", Bytes("\x03\x00\x06\x0d\x70", 5), 8, "{\\rtf1\\a", ""},
        {"literals then end marker",
         Bytes("\x04"
               "ab"
               "\x0d\x10",
               5),
         2, "ab", ""},
        {"copy across the initial text's end",
         // position 205 ("\\t" ... "x") wraps into the bytes just written
         Bytes("\x01\x0c\xd4", 3), 6, Bytes("tx") + "tx" + "tx", OVERRUN},
        {"literal beyond the raw size",
         Bytes("\x00"
               "abc",
               4),
         2, "ab", OVERRUN},
        {"reference beyond the raw size", Bytes("\x01\x00\x06", 3), 4, Bytes(4, '\0'), OVERRUN},
        {"data ends inside a run",
         Bytes("\x00"
               "ab",
               3),
         5, Bytes("ab\0\0\0", 5), OVERRUN},
        {"reference cut in half", Bytes("\x01\x00", 2), 5, Bytes(5, '\0'), OVERRUN},
        {"data ends at a run boundary",
         Bytes("\x00"
               "abcdefgh",
               9),
         8, "abcdefgh", OVERRUN},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // No CRC is passed, so rtf_value stores the matching one and the contents and raw size
        // alone decide the outcome.
        RtfRun run(rtf_value(LZFU, c.raw, c.contents));
        ASSERT_NE(run.body, nullptr);
        EXPECT_EQ(run.text(), c.text);
        EXPECT_EQ(run.err, c.err);
    }
}

TEST(CompressedRtf, UncompressedValues)
{
    RtfRun exact(rtf_value(MELA, 5, "{\\rtf", 0));
    EXPECT_EQ(exact.text(), "{\\rtf");
    EXPECT_EQ(exact.err, "");
    // The CRC is not examined, and bytes after the raw size are not text.
    RtfRun longer(rtf_value(MELA, 3, "{\\rtf", 0x12345678));
    EXPECT_EQ(longer.text(), "{\\r");
    EXPECT_EQ(longer.err, "");
}

TEST(CompressedRtf, UnknownMagicLeavesTheSlotAbsent)
{
    // The second magic differs from LZFU in one bit, and the third has its bytes in reverse order.
    for (uint32_t magic : {0u, 0x75465A4Du, 0x4C5A4675u}) {
        RtfRun run(rtf_value(magic, 4, "abcd", 0));
        EXPECT_EQ(run.body, nullptr);
        EXPECT_EQ(run.err, "");
    }
    // The magic sits at offset 8, so a value of 7 bytes ends before it and counts as unknown, not
    // as broken.
    RtfRun tiny(Bytes("\x08\x00\x00\x00LZF", 7));
    EXPECT_EQ(tiny.body, nullptr);
}

TEST(CompressedRtf, ChangedByteFailsTheCrc)
{
    Bytes value = rtf_compress("{\\rtf1\\ansi hello hello hello}");
    // The last two bytes are the end marker, so this changes the byte before it. That byte is part
    // of the contents, while the header keeps the CRC of the old ones.
    value[value.size() - 3] ^= 0x01;
    RtfRun run(value);
    ASSERT_NE(run.body, nullptr);
    EXPECT_EQ(run.body->len, 0u);
    EXPECT_EQ(run.err, "Invalid RTF CRC, input file may be corrupted\n");
}

TEST(CompressedRtf, BrokenValuesGiveAnEmptyBody)
{
    Bytes good = rtf_compress("{\\rtf1 x}");
    Bytes wrong_size = good;
    // The first byte is the low byte of the size field, which counts the contents plus 12. It now
    // claims one byte more than the value has.
    wrong_size[0] = static_cast<char>(wrong_size[0] + 1);
    const struct
    {
        const char *what;
        // The contents 01 0c f0 are a lone end marker. With raw size 10 they decode to zeros in
        // DictionaryAndEndMarker; raw size 0 or 0xFFFFFFF0 makes the same bytes a broken value.
        // The cut header still has the magic at offsets 8 to 11 but only two of its four CRC
        // bytes, so it is broken rather than unknown.
        Bytes value;
    } cases[] = {
        {"size field disagrees", wrong_size},
        {"no compressed data", rtf_value(LZFU, 10, "")},
        {"raw size 0", rtf_value(LZFU, 0, Bytes("\x01\x0c\xf0", 3))},
        {"uncompressed text shorter than its raw size", rtf_value(MELA, 6, "{\\rtf", 0)},
        {"header cut after the magic", good.substr(0, 14)},
        {"raw size far beyond what the data can hold",
         rtf_value(LZFU, 0xFFFFFFF0, Bytes("\x01\x0c\xf0", 3))},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        RtfRun run(c.value);
        ASSERT_NE(run.body, nullptr);
        EXPECT_EQ(run.body->len, 0u);
        EXPECT_EQ(run.err, OVERRUN);
    }
}

TEST(CompressedRtf, RoundTripThroughACompressor)
{
    // The standard fixes the numbers mt19937 gives for a seed, and using % instead of a
    // distribution keeps the text the same with every library, so a failure can be repeated.
    std::mt19937 rng(20240229);
    const Bytes words[] = {"{\\rtf1", "\\par ", "\\pard", "\\plain", " hello", " world", "\\f0",
                           "\\fs20",  "}",      "{",      "\r\n",    "WXYZ",   "\\tab",  "Arial"};
    // 17 is the longest reference, 15 + 2. From 4095 on, the write position, which starts at 207,
    // passes the end of the 4096-byte dictionary and wraps to 0.
    for (size_t size : {1u, 17u, 200u, 4095u, 4096u, 4097u, 30000u}) {
        SCOPED_TRACE(size);
        Bytes text = "{\\rtf1\\ansi";
        while (text.size() < size) {
            if (rng() % 5 == 0) {
                text.push_back(static_cast<char>(rng() % 256));
            } else {
                text += words[rng() % std::size(words)];
            }
        }
        // The last word can overshoot, and for size 1 the opening 11 characters are already too
        // long.
        text.resize(size);
        Bytes value = rtf_compress(text);
        RtfRun run(value);
        ASSERT_NE(run.body, nullptr);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.text(), text);
        // The header takes 16 bytes and each group of up to eight tokens a control byte, so a
        // short text can grow.
        if (size >= 4096) {
            EXPECT_LT(value.size(), text.size()) << "references were used";
        }
    }
    // An empty text has a raw size of 0, which no writer produces.
    RtfRun empty(rtf_compress(""));
    EXPECT_EQ(empty.body->len, 0u);
    EXPECT_EQ(empty.err, OVERRUN);
    // A long run of one byte: every reference overlaps what it writes.
    Bytes run_text(10000, 'z');
    RtfRun run(rtf_compress(run_text));
    EXPECT_EQ(run.text(), run_text);
}

TEST(CompressedRtf, OneSlotPerValue)
{
    // The second value has magic 0, so its slot must be null while the third value keeps index 2.
    Bytes bytes = MapiBlock()
                      .counted(0x0102, 0x1009,
                               {rtf_compress("{\\rtf1 one}"), rtf_value(0, 1, "x", 0),
                                rtf_value(MELA, 3, "two", 0)})
                      .single(0x0003, 0x1009, u32(5))
                      .bytes();
    tnef::MapiProperty **list =
        tnef::mapi_attr_read(bytes.size(), reinterpret_cast<const unsigned char *>(bytes.data()));
    ASSERT_NE(list, nullptr);
    tnef::BodyBuffer **bodies = tnef::extract_rtf_bodies(list[0]);
    ASSERT_NE(bodies[0], nullptr);
    EXPECT_EQ(Bytes(reinterpret_cast<char *>(bodies[0]->data), bodies[0]->len), "{\\rtf1 one}");
    EXPECT_EQ(bodies[1], nullptr);
    ASSERT_NE(bodies[2], nullptr);
    EXPECT_EQ(Bytes(reinterpret_cast<char *>(bodies[2]->data), bodies[2]->len), "two");
    // One more null slot follows the values. Slot 1 is null as well, so a null does not tell the
    // length, and free_body_list is given the count.
    EXPECT_EQ(bodies[3], nullptr);
    tnef::free_body_list(bodies, 3);

    // A fixed-size value cannot hold a header.
    tnef::BodyBuffer **single = tnef::extract_rtf_bodies(list[1]);
    EXPECT_EQ(single[0], nullptr);
    tnef::free_body_list(single, 1);
    tnef::mapi_props_free(list);
}

TEST(CompressedRtf, CrcOfKnownData)
{
    // The CRC of MS-OXRTFCP has no initial or final inversion.
    EXPECT_EQ(tnef::rtf_crc32(nullptr, 0), 0u);
    // These are the contents of the first specification example without its 16-byte header. The
    // expected CRC is that header's f1 c5 c7 a7 read with the low byte first, so the CRC covers
    // the contents only.
    Bytes contents = hex("03 00 0a 00 72 63 70 67 31 32 35 42 32 0a f3 20 68 65 6c 09 00 20 62 "
                         "77 05 b0 6c 64 7d 0a 80 0f a0");
    EXPECT_EQ(
        tnef::rtf_crc32(reinterpret_cast<const unsigned char *>(contents.data()), contents.size()),
        0xA7C7C5F1u);
}
