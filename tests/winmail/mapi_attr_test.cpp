// MAPI property blocks: value layouts, named and multi-valued properties,
// unicode text, rejected and truncated blocks, names and the property trace.
#include "winmail/decoder_test_support.h"
#include "winmail/lib/mapi_attr.h"

#include <gmock/gmock.h>

#include <memory>

using namespace tnef_test;
using testing::HasSubstr;

namespace {

// The length is given so that the array's own terminating NUL stays out. The ascending bytes show
// the byte order of each GUID field: read as little-endian, the first four give 0x04030201.
const Bytes GUID_BYTES("\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c\x0d\x0e\x0f\x10", 16);

// Decodes a block directly, as the main loop would, with output captured.
struct BlockRun
{
    // Ends with a null pointer. It stays null when the read throws, and is also null when a
    // lenient read drops the block, so `stopped` is needed to tell the two apart.
    tnef::MapiProperty **list = nullptr;
    bool stopped = false;
    std::string out;
    std::string err;

    // All the work happens here, so a test only looks at the results. Catching decode_stop lets
    // the function go on to end both captures; otherwise the output of later tests would be
    // swallowed.
    BlockRun(const Bytes &block, uint32_t flags)
    {
        // Lives until the constructor returns, so the flags are in force during the whole read.
        FlagsScope scope(flags);
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        try {
            // An exact-size heap copy, so that a read past the block is caught
            // by the sanitizers.
            std::unique_ptr<unsigned char[]> exact(new unsigned char[block.size()]);
            // The copy is freed on leaving the try block, while the tests look at the list later.
            // The values must therefore be storage of the list and not pointers into the block.
            memcpy(exact.get(), block.data(), block.size());
            list = tnef::mapi_attr_read(block.size(), exact.get());
        } catch (const tnef::decode_stop &) {
            stopped = true;
        }
        // Has to come before the captures end, or buffered text would be missing from `out` and
        // `err`.
        fflush(nullptr);
        out = testing::internal::GetCapturedStdout();
        err = testing::internal::GetCapturedStderr();
    }
    // Also runs for a stopped or dropped block, so it passes a null list in those cases.
    ~BlockRun() { tnef::mapi_props_free(list); }
    // Counts up to the terminating null pointer. A null list gives 0 just like an empty one, so
    // tests that must tell them apart check `list` itself.
    size_t size() const
    {
        size_t n = 0;
        while (list != nullptr && list[n] != nullptr) {
            ++n;
        }
        return n;
    }
    // There is no range check, which is why the tests assert size() before they index.
    const tnef::MapiProperty &operator[](size_t i) const { return *list[i]; }
};

// Reads up to the first NUL, so it depends on the decoder terminating the buffer even when the
// stored value has no NUL. Values with NUL bytes inside must be compared by length instead.
std::string text_of(const tnef::MapiValue &value)
{
    return reinterpret_cast<const char *>(value.data.buf);
}

} // namespace

TEST(MapiBlock, EmptyBlockGivesAnEmptyList)
{
    // A block with a count of zero is valid: it gives a list whose first entry is null, unlike a
    // rejected block, which gives no list at all.
    BlockRun run(MapiBlock().bytes(), 0);
    ASSERT_NE(run.list, nullptr);
    EXPECT_EQ(run.size(), 0u);
}

TEST(MapiBlock, SingleValuesOfEveryFixedType)
{
    // The boolean property appears twice on purpose. 0x00010000 has its low 16 bits clear and must
    // read as false although the whole word isn't zero; 1 must read as true.
    MapiBlock block;
    // The floating-point values are given as bits. 0x3FC00000 is 1.5. The double is stored low
    // word first: 0x40090000 in the high word means 2 times 1.5625, which is 3.125.
    block.single(0x0002, 0x0017, u16(0xFFFE))
        .single(0x0003, 0x0E07, u32(0x80000001))
        .single(0x0004, 0x1100, u32(0x3FC00000))
        .single(0x0005, 0x1101, u32(0) + u32(0x40090000))
        .single(0x0006, 0x1102, u32(1) + u32(2))
        .single(0x0007, 0x1103, u32(3) + u32(4))
        .single(0x000B, 0x0E1F, u32(0x00010000))
        .single(0x0014, 0x1104, u32(5) + u32(6))
        .single(0x0040, 0x0039, u32(0xD0B7B4A0) + u32(0x01D8E4C2))
        .single(0x0048, 0x1105, GUID_BYTES)
        .single(0x000B, 0x0E1F, u32(1));
    BlockRun run(block.bytes(), tnef::FLAG_TRACE);
    ASSERT_EQ(run.size(), 11u);
    // The length is that of the value itself, 2 for a short; the 16-bit boolean is nevertheless
    // reported with 4 in the trace below.
    EXPECT_EQ(run[0].values[0].len, 2u);
    EXPECT_EQ(run[0].values[0].data.bytes2, 0xFFFE);
    EXPECT_EQ(run[1].values[0].data.bytes4, 0x80000001u);
    EXPECT_EQ(run[4].values[0].data.bytes8[1], 2u);
    EXPECT_EQ(run[9].values[0].len, 16u);
    // The first three GUID fields are little-endian numbers, while the last eight bytes keep their
    // stored order.
    EXPECT_EQ(run[9].values[0].data.guid.data1, 0x04030201u);
    EXPECT_EQ(run[9].values[0].data.guid.data2, 0x0605);
    EXPECT_EQ(run[9].values[0].data.guid.data4[7], 0x10);
    // The full trace is compared, so spacing matters too. Integers are printed as signed, making
    // 0xFFFE -2 and 0x80000001 -2147483647. A property with a known name shows it before the ID in
    // brackets; an unknown one shows the bare ID.
    EXPECT_EQ(run.out, "(MAPI) MAPI_IMPORTANCE <0017> [type: MAPI short (signed 16 bits) <0002>] "
                       "[num_values = 1] = \n\t#0 [len: 2] = -2\n"
                       "(MAPI) MAPI_MESSAGE_FLAGS <0e07> [type: MAPI integer (signed 32 bits) "
                       "<0003>] [num_values = 1] = \n\t#0 [len: 4] = -2147483647\n"
                       "(MAPI) 1100 [type: MAPI float (4 bytes) <0004>] [num_values = 1] = "
                       "\n\t#0 [len: 4] = 1.500000\n"
                       "(MAPI) 1101 [type: MAPI double <0005>] [num_values = 1] = \n\t#0 [len: "
                       "8] = 3.125000\n"
                       "(MAPI) 1102 [type: MAPI currency (64 bits) <0006>] [num_values = 1] = "
                       "\n\t#0 [len: 8] = 0x00000001 0x00000002\n"
                       "(MAPI) 1103 [type: MAPI application time <0007>] [num_values = 1] = "
                       "\n\t#0 [len: 8] = 0x00000003 0x00000004\n"
                       "(MAPI) MAPI_RTF_IN_SYNC <0e1f> [type: MAPI boolean (16 bits) <000b>] "
                       "[num_values = 1] = \n\t#0 [len: 4] = false\n"
                       "(MAPI) 1104 [type: MAPI 8 byte signed int <0014>] [num_values = 1] = "
                       "\n\t#0 [len: 8] = 0x00000005 0x00000006\n"
                       "(MAPI) MAPI_CLIENT_SUBMIT_TIME <0039> [type: MAPI time (64 bits) <0040>] "
                       "[num_values = 1] = \n\t#0 [len: 8] = 0xd0b7b4a0 0x01d8e4c2\n"
                       "(MAPI) 1105 [type: MAPI OLE GUID <0048>] [num_values = 1] = \n\t#0 [len: "
                       "16] = { 0x4030201 0x605 0x807 { 0x09 0x0a 0x0b 0x0c 0x0d 0x0e 0x0f 0x10 }\n"
                       "(MAPI) MAPI_RTF_IN_SYNC <0e1f> [type: MAPI boolean (16 bits) <000b>] "
                       "[num_values = 1] = \n\t#0 [len: 4] = true\n");
}

TEST(MapiBlock, StringValuesAndTheirFiller)
{
    // 4 bytes take 12 (count, byte count, data); 5 bytes take 16.
    MapiBlock block;
    // The first string is stored with its NUL and fills its four bytes exactly. The second has no
    // NUL and needs three filler bytes, so the two cover both paths.
    block.counted(0x001E, 0x0037, {Bytes("abc\0", 4)})
        .counted(0x001E, 0x0070, {"hello"})
        .single(0x0003, 0x0E08, u32(42));
    Bytes bytes = block.bytes();
    // The leading 4 is the property count, and each property has 4 bytes of type and ID before its
    // value. The sum is 48 bytes.
    ASSERT_EQ(bytes.size(), 4u + (4 + 12) + (4 + 16) + (4 + 4));
    BlockRun run(bytes, 0);
    ASSERT_EQ(run.size(), 3u);
    EXPECT_EQ(run[0].num_values, 1u);
    EXPECT_EQ(run[0].values[0].len, 4u);
    EXPECT_EQ(text_of(run[0].values[0]), "abc");
    // The length leaves out the three filler bytes, and the text below is still terminated.
    EXPECT_EQ(run[1].values[0].len, 5u);
    EXPECT_EQ(text_of(run[1].values[0]), "hello");
    // This number comes out right only if the filler of both strings was skipped by the correct
    // amount.
    EXPECT_EQ(run[2].values[0].data.bytes4, 42u);
}

TEST(MapiBlock, BinaryAndObjectValuesAreCounted)
{
    MapiBlock block;
    // Covers two values of different length in one property, an object, and a property that
    // declares no values at all.
    block.counted(0x0102, 0x0FFF, {Bytes("\x00\x01\x02", 3), "xy"})
        .counted(0x000D, 0x3701, {"OBJ"})
        .counted(0x0102, 0x1009, {});
    BlockRun run(block.bytes(), tnef::FLAG_TRACE);
    ASSERT_EQ(run.size(), 3u);
    EXPECT_EQ(run[0].num_values, 2u);
    // Compared by length because the first byte is NUL, so reading it as text would give nothing.
    EXPECT_EQ(Bytes(reinterpret_cast<char *>(run[0].values[0].data.buf), 3), Bytes("\0\1\2", 3));
    EXPECT_EQ(run[1].values[0].len, 3u);
    EXPECT_EQ(run[2].num_values, 0u);
    // With no values there is no array either, so code that walks the values has to go by
    // num_values.
    EXPECT_EQ(run[2].values, nullptr);
    EXPECT_THAT(run.out, HasSubstr("(MAPI) MAPI_ENTRYID <0fff> [type: MAPI binary <0102>] "
                                   "[num_values = 2] = \n\t#0 [len: 3] = 0x00 0x01 0x02 \n\t#1 "
                                   "[len: 2] = 0x78 0x79 \n"));
    EXPECT_THAT(run.out, HasSubstr("(MAPI) MAPI_RTF_COMPRESSED <1009> [type: MAPI binary <0102>] "
                                   "[num_values = 0] = \n"));
}

TEST(MapiBlock, UnicodeStringsBecomeUtf8)
{
    MapiBlock block;
    // The first string has two letters and a terminator, 6 bytes in UTF-16. The second sits on the
    // limits of the UTF-8 lengths: U+07FF is the last character that takes two bytes and U+0800
    // the first that takes three.
    block.counted(0x001F, 0x3707, {Bytes("A\0B\0\0\0", 6)})
        .counted(0x001F, 0x0037, {utf16le(u"\u00e9\u07ff\u0800\u20ac") + Bytes(2, '\0')});
    BlockRun run(block.bytes(), tnef::FLAG_TRACE);
    ASSERT_EQ(run.size(), 2u);
    EXPECT_EQ(run[0].values[0].len, 6u) << "the stored UTF-16 count";
    EXPECT_EQ(text_of(run[0].values[0]), "AB");
    EXPECT_EQ(text_of(run[1].values[0]), "\xC3\xA9\xDF\xBF\xE0\xA0\x80\xE2\x82\xAC");
    EXPECT_THAT(run.out, HasSubstr("\t#0 [len: 6] = 'AB'\n"));
}

TEST(MapiBlock, Utf16ConversionJoinsPairs)
{
    // A pair is joined as 0x10000 + (high - 0xD800) * 0x400 + (low - 0xDC00). For D83D DE00 that
    // is 0x10000 + 0xF400 + 0x200 = 0x1F600. A surrogate without its partner becomes U+FFFD, and
    // the character after it must survive.
    const struct
    {
        Bytes in;
        Bytes out;
    } cases[] = {
        {"", ""},
        {"A", ""}, // a last odd byte is ignored
        {Bytes("A\0", 2), "A"},
        {Bytes("\xe9\x00", 2), "\xC3\xA9"},
        {Bytes("\xff\x07", 2), "\xDF\xBF"},
        {Bytes("\x00\x08", 2), "\xE0\xA0\x80"},
        {Bytes("\x3d\xd8\x00\xde", 4), "\xF0\x9F\x98\x80"}, // a pair: U+1F600
        {Bytes("\x3d\xd8", 2), "\xEF\xBF\xBD"},             // a lone high surrogate
        {Bytes("\x00\xdex\0", 4), "\xEF\xBF\xBDx"},         // a lone low surrogate
        {Bytes("\x3d\xd8x\0", 4), "\xEF\xBF\xBDx"},         // high, then no low
        {Bytes("\xff\xdb\xff\xdf", 4), "\xF4\x8F\xBF\xBF"}, // U+10FFFF, the last
        {Bytes("a\0\0\0b\0", 6), Bytes("a\0b", 3)},
    };
    for (const auto &c : cases) {
        // The result is a malloc'ed string that the caller releases with free().
        char *text = tnef::utf16le_to_utf8(c.in.size(),
                                           reinterpret_cast<const unsigned char *>(c.in.data()));
        // The expected size sets how much is compared, because the last case has a NUL inside that
        // a C string comparison would stop at.
        EXPECT_EQ(Bytes(text, c.out.size()), c.out);
        EXPECT_EQ(text[c.out.size()], '\0');
        free(text);
    }
}

TEST(MapiBlock, NamedProperties)
{
    MapiBlock block;
    // A property whose ID is 0x8000 or above carries a GUID, followed by either a number or names.
    // The two calls build one of each kind.
    block.named_numeric(0x0003, 0x8001, GUID_BYTES, 0x00008233, u32(7))
        .named_strings(0x001E, 0x8002, GUID_BYTES, {utf16le(u"Keywords") + Bytes(2, '\0')},
                       counted_part({"red"}));
    BlockRun run(block.bytes(), tnef::FLAG_TRACE);
    ASSERT_EQ(run.size(), 2u);
    // The numeric name takes the place of the stored ID 0x8001, whereas the property named by a
    // string keeps its 0x8002.
    EXPECT_EQ(run[0].id, 0x8233u);
    ASSERT_NE(run[0].guid, nullptr);
    EXPECT_EQ(run[0].guid->data1, 0x04030201u);
    EXPECT_EQ(run[0].num_names, 0u);
    EXPECT_EQ(run[0].values[0].data.bytes4, 7u);
    EXPECT_EQ(run[1].id, 0x8002u);
    ASSERT_EQ(run[1].num_names, 1u);
    // "Keywords" and its terminator are nine UTF-16 units, so 18 bytes. The length is the stored
    // one although the text is already UTF-8.
    EXPECT_EQ(run[1].names[0].len, 18u);
    EXPECT_STREQ(run[1].names[0].data, "Keywords");
    EXPECT_EQ(text_of(run[1].values[0]), "red");
    // The GUID and any names are printed before the values. A numeric name has no line of its own,
    // since it already shows as the ID.
    EXPECT_EQ(run.out,
              "(MAPI) 8233 [type: MAPI integer (signed 32 bits) <0003>] [num_values = 1] = \n"
              "\tGUID: { 0x4030201 0x605 0x807 { 0x09 0x0a 0x0b 0x0c 0x0d 0x0e 0x0f 0x10 }\n"
              "\t#0 [len: 4] = 7\n"
              "(MAPI) 8002 [type: MAPI string <001e>] [num_values = 1] = \n"
              "\tGUID: { 0x4030201 0x605 0x807 { 0x09 0x0a 0x0b 0x0c 0x0d 0x0e 0x0f 0x10 }\n"
              "\tname #0: 'Keywords'\n"
              "\t#0 [len: 3] = 'red'\n");
}

TEST(MapiBlock, MultiValuedProperties)
{
    // 0x1000 in the type marks a multi-valued property, which puts a value count even before
    // fixed-size values. Each 16-bit value still takes four bytes, hence the zero after each one.
    // Each string has its own byte count and filler.
    MapiBlock block;
    block
        .raw(u16(0x1003) + u16(0x0E20) + u32(0), 1)                     // 32-bit, no values
        .raw(u16(0x1003) + u16(0x0E21) + u32(2) + u32(10) + u32(20), 1) // 32-bit, two values
        .raw(u16(0x1040) + u16(0x0039) + u32(1) + u32(1) + u32(2), 1)   // time
        .raw(u16(0x1002) + u16(0x0017) + u32(2) + u16(1) + u16(0) + u16(2) + u16(0), 1)
        .raw(u16(0x101E) + u16(0x3A16) + u32(2) + u32(1) + pad4("a") + u32(2) + pad4("bc"), 1)
        .single(0x0003, 0x0E08, u32(99));
    BlockRun run(block.bytes(), tnef::FLAG_TRACE);
    ASSERT_EQ(run.size(), 6u) << run.err;
    // The type is kept without the multi-value bit, so 0x1003 is reported as 0x0003.
    EXPECT_EQ(run[0].type, 0x0003u);
    EXPECT_EQ(run[0].num_values, 0u);
    EXPECT_EQ(run[1].num_values, 2u);
    EXPECT_EQ(run[1].values[1].data.bytes4, 20u);
    EXPECT_EQ(run[2].values[0].data.bytes8[1], 2u);
    EXPECT_EQ(run[3].num_values, 2u);
    // Reading the shorts two bytes apart would find the padding here and give 0.
    EXPECT_EQ(run[3].values[1].data.bytes2, 2);
    EXPECT_EQ(text_of(run[4].values[1]), "bc");
    EXPECT_EQ(run[5].values[0].data.bytes4, 99u) << "the next property starts right after";
    // The message shows the ID and the type with the flag already removed.
    EXPECT_THAT(run.out, HasSubstr("!!MULTI_VALUE_FLAG seen (0xe20 0x03)\n"));
}

TEST(MapiBlock, RejectedTypesStopOrDropTheBlock)
{
    // Two kinds of type are refused: known ones that can't hold a value here, and numbers that
    // stand for no type. They differ only in the report.
    const struct
    {
        const char *what;
        uint32_t type;
        const char *report;
    } cases[] = {
        {"unspecified", 0x0000, "Invalid attribute, input file may be corrupted\n"},
        {"null", 0x0001, "Invalid attribute, input file may be corrupted\n"},
        {"error", 0x000A, "Invalid attribute, input file may be corrupted\n"},
        {"undefined 8", 0x0008, "Undefined attribute, input file may be corrupted\n"},
        {"undefined 0x0101", 0x0101, "Undefined attribute, input file may be corrupted\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        MapiBlock block;
        // A good property comes first, so that the lenient run shows the whole block being dropped
        // and not just the bad property.
        block.single(0x0003, 0x0E08, u32(1)).single(c.type, 0x0E09, u32(0));
        {
            BlockRun run(block.bytes(), 0);
            EXPECT_TRUE(run.stopped);
            EXPECT_EQ(run.err, c.report);
        }
        {
            BlockRun run(block.bytes(), tnef::FLAG_LENIENT_MAPI);
            // The lenient read reports the same text but returns normally with a null list, so the
            // caller can go on with the rest of the stream.
            EXPECT_FALSE(run.stopped);
            EXPECT_EQ(run.list, nullptr);
            EXPECT_EQ(run.err, c.report);
        }
    }
}

TEST(MapiBlock, TruncatedBlocksNeverReadPastTheirEnd)
{
    // A complete block of 12 bytes: count, type and ID, value. Taking off two bytes leaves half of
    // the value.
    const Bytes ok = MapiBlock().single(0x0003, 0x0E08, u32(1)).bytes();
    // Some counts are chosen to defeat careless arithmetic. 0x40000000 values of four bytes make
    // 2^32, which is 0 in 32 bits, and adding 0xFFFFFFF0 to an offset can wrap round. A bounds
    // check has to compare against the bytes that remain.
    const struct
    {
        const char *what;
        Bytes block;
    } cases[] = {
        {"no count", Bytes("\x01\x00", 2)},
        {"count larger than the block", MapiBlock().single(0x0003, 0x0E08, u32(1)).bytes(2)},
        {"huge count", MapiBlock().bytes(0x7FFFFFFF)},
        {"value cut off", ok.substr(0, ok.size() - 2)},
        {"byte count past the end",
         MapiBlock().raw(u16(0x0102) + u16(0x1009) + u32(1) + u32(0xFFFFFFF0) + "abc", 1).bytes()},
        {"value count past the end",
         MapiBlock().raw(u16(0x001E) + u16(0x0037) + u32(0x40000000), 1).bytes()},
        {"multi-value count past the end",
         MapiBlock().raw(u16(0x1003) + u16(0x0E08) + u32(1000) + u32(1), 1).bytes()},
        {"guid cut off", MapiBlock().raw(u16(0x0003) + u16(0x8000) + "12345678", 1).bytes()},
        {"name count past the end",
         MapiBlock().raw(u16(0x0003) + u16(0x8000) + GUID_BYTES + u32(0x10000000), 1).bytes()},
        {"name length past the end",
         MapiBlock()
             .raw(u16(0x0003) + u16(0x8000) + GUID_BYTES + u32(1) + u32(100) + "ab", 1)
             .bytes()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The constructor has ended its captures by the time it returns, so a second run can start
        // while this one is still alive.
        BlockRun strict(c.block, 0);
        EXPECT_TRUE(strict.stopped);
        EXPECT_EQ(strict.err, "Invalid attribute, input file may be corrupted\n");
        BlockRun lenient(c.block, tnef::FLAG_LENIENT_MAPI);
        EXPECT_EQ(lenient.list, nullptr);
    }
}

TEST(MapiBlock, FillerMayBeMissingAfterTheLastValue)
{
    // Five bytes of text are followed by three of filler.
    Bytes block = MapiBlock().counted(0x001E, 0x0037, {"abcde"}).bytes();
    block.resize(block.size() - 3); // drop the filler only
    BlockRun run(block, 0);
    ASSERT_EQ(run.size(), 1u);
    // The text must be whole: filler after the last value carries no data, so its absence isn't a
    // truncation.
    EXPECT_EQ(text_of(run[0].values[0]), "abcde");
}

TEST(MapiBlock, LenientBlockIsSkippedInTheStream)
{
    // A bad attachment block is dropped leniently; the attachment keeps what
    // its attributes gave it.
    Bytes bad =
        MapiBlock().counted(0x001E, 0x3707, {"long name.txt"}).single(0x0008, 1, u32(0)).bytes();
    // The bad block comes after the attachment's data. Its first property is a valid long name,
    // which would rename the file if any part of the block were kept.
    Bytes input = stream(
        {att_renddata(), att_title("short.txt"), att_data("data"), attribute(2, 6, 0x9005, bad)});
    {
        TempDir dir;
        DecodeRun run = decode_bytes(input, dir.path(), with_flags(tnef::FLAG_LENIENT_MAPI));
        EXPECT_EQ(run.rc, 0);
        EXPECT_EQ(run.err, "Undefined attribute, input file may be corrupted\n");
        // The file keeps its short name, which shows that the long name was dropped together with
        // the undefined property.
        EXPECT_EQ(files_in(dir.path())["short.txt"], "data");
    }
    {
        TempDir dir;
        DecodeRun run = decode_bytes(input, dir.path(), with_flags(tnef::FLAG_SAVE_BODY));
        // Without the lenient flag the same block ends the decoding, and the attachment must not
        // be written although its data had already been read.
        EXPECT_EQ(run.rc, 1);
        EXPECT_TRUE(files_in(dir.path()).empty());
    }
}

TEST(MapiNames, TypeAndPropertyNames)
{
    EXPECT_STREQ(tnef::mapi_type_name(0x0102), "MAPI binary <0102>");
    EXPECT_STREQ(tnef::mapi_type_name(0x001F), "MAPI unicode-string (null terminated) <001f>");
    EXPECT_STREQ(tnef::mapi_type_name(0x000A), "MAPI error (32 bits) <000a>");
    // A type without a name comes back as its four hex digits alone, with no brackets.
    EXPECT_STREQ(tnef::mapi_type_name(0x0008), "0008");
    // Includes IDs from gaps, such as 0x001C right after the known 0x001B, so that a lookup which
    // settles for the nearest entry would fail.
    const struct
    {
        uint32_t id;
        const char *name;
    } props[] = {
        {0x0001, "MAPI_ACKNOWLEDGEMENT_MODE <0001>"},
        {0x001B, "MAPI_MESSAGE_DELIVERY_ID <001b>"},
        {0x001C, "001c"},
        {0x0037, "MAPI_SUBJECT <0037>"},
        {0x007F, "MAPI_TNEF_CORRELATION_KEY <007f>"},
        {0x0E1E, "0e1e"},
        {0x1009, "MAPI_RTF_COMPRESSED <1009>"},
        {0x1013, "MAPI_BODY_HTML <1013>"},
        {0x1035, "MAPI_SMTP_MESSAGE_ID <1035>"},
        {0x3701, "MAPI_ATTACH_DATA_OBJ <3701>"},
        {0x3707, "MAPI_ATTACH_LONG_FILENAME <3707>"},
        {0x370E, "MAPI_ATTACH_MIME_TAG <370e>"},
        {0x3712, "MAPI_ATTACH_CONTENT_ID <3712>"},
        {0x39FF, "MAPI_7BIT_DISPLAY_NAME <39ff>"},
        {0x3A30, "MAPI_ASSISTANT <3a30>"},
        {0x3F08, "MAPI_INITIAL_DETAILS_PANE <3f08>"},
        {0x67F0, "MAPI_ID_SECURE_MIN <67f0>"},
        {0x67FF, "MAPI_ID_SECURE_MAX <67ff>"},
        {0x8001, "8001"},
        // The low 16 bits are looked up, the whole ID is printed.
        {0x00010037, "MAPI_SUBJECT <10037>"},
    };
    for (const auto &p : props) {
        EXPECT_STREQ(tnef::mapi_prop_name(p.id), p.name);
    }
}

TEST(MapiNames, TheTableHas427Names)
{
    int named = 0;
    // The counter must be wider than 16 bits: a uint16_t could never exceed 0xFFFF and the loop
    // wouldn't end.
    for (uint32_t id = 0; id <= 0xFFFF; ++id) {
        std::string name = tnef::mapi_prop_name(id);
        // rfind with position 0 tests for the prefix only. IDs without a name come back as bare
        // digits and aren't counted.
        if (name.rfind("MAPI_", 0) == 0) {
            ++named;
        }
    }
    // Has to change with the table. It catches an entry lost or added by accident, which the
    // samples above could miss.
    EXPECT_EQ(named, 427);
}
