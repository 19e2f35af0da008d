// Attribute type and tag names, dates, sender triples and the attribute trace.
#include "winmail/decoder_test_support.h"
#include "winmail/lib/attr.h"
#include "winmail/lib/date.h"

#include <gmock/gmock.h>

using namespace tnef_test;

namespace {

// The trace line that attr_read prints for one attribute record.
std::string trace_line(const Bytes &record)
{
    TempDir dir;
    DecodeRun run = decode_bytes(stream_start() + record, dir.path(),
                                 with_flags(tnef::FLAG_TRACE | tnef::FLAG_LIST_ONLY));
    EXPECT_EQ(run.rc, 0) << run.err;
    // The first line is the key.
    size_t start = run.out.find('\n') + 1;
    return run.out.substr(start, run.out.find('\n', start) - start + 1);
}

tnef::TnefAttribute date_attr(const Bytes &data, uint32_t type = tnef::szDATE)
{
    tnef::TnefAttribute attr{};
    attr.lvl_type = 2;
    attr.type = type;
    attr.tag = 0x8013;
    attr.len = data.size();
    attr.data = reinterpret_cast<unsigned char *>(const_cast<char *>(data.data()));
    return attr;
}

} // namespace

TEST(TnefNames, TypeAndTagNames)
{
    EXPECT_STREQ(tnef::attr_type_name(0), "triples <0000>");
    EXPECT_STREQ(tnef::attr_type_name(3), "date <0003>");
    EXPECT_STREQ(tnef::attr_type_name(9), "max <0009>");
    EXPECT_STREQ(tnef::attr_type_name(10), "000a");
    EXPECT_STREQ(tnef::attr_tag_name(0x8010), "Attachment File Name <8010>");
    EXPECT_STREQ(tnef::attr_tag_name(0x0009), "Response Requested. <0009>");
    EXPECT_STREQ(tnef::attr_tag_name(0x9008), "Original Message Class <9008>");
    EXPECT_STREQ(tnef::attr_tag_name(0x8003), "8003");
    EXPECT_STREQ(tnef::attr_tag_name(0xFFFF), "ffff");
}

TEST(TnefDates, DecodeAndPrint)
{
    const struct
    {
        Bytes data;
        const char *text;
    } cases[] = {
        {date_bytes(2021, 3, 7, 9, 5, 0, 0), "Sun 2021/03/07 09:05:00"},
        {date_bytes(1999, 12, 31, 23, 59, 59, 5), "Fri 1999/12/31 23:59:59"},
        {date_bytes(0xFFFF, 1, 1, 0, 0, 0, 6), "Sat -001/01/01 00:00:00"},
        {date_bytes(2000, 0x8000, 1, 0, 0, 0, 1), "Mon 2000/-32768/01 00:00:00"},
        // A weekday beyond Saturday prints as nothing.
        {date_bytes(2024, 2, 29, 12, 0, 0, 7), " 2024/02/29 12:00:00"},
        // Bytes after the 14th are not part of the date.
        {date_bytes(2021, 3, 7, 9, 5, 0, 0) + "\x07\x07", "Sun 2021/03/07 09:05:00"},
    };
    for (const auto &c : cases) {
        tnef::TnefAttribute attr = date_attr(c.data);
        tnef::TnefDate dt;
        tnef::copy_date_from_attr(&attr, &dt);
        EXPECT_STREQ(tnef::date_to_string(&dt), c.text);
    }
}

TEST(TnefDates, MalformedDatesAreZero)
{
    const Bytes good = date_bytes(2021, 3, 7, 9, 5, 0, 0);
    const tnef::TnefAttribute cases[] = {
        date_attr(good.substr(0, 13)),
        date_attr(good, tnef::szSHORT),
        date_attr(""),
    };
    for (const auto &attr : cases) {
        tnef::TnefDate dt;
        memset(&dt, 0x5A, sizeof dt);
        tnef::copy_date_from_attr(&attr, &dt);
        EXPECT_STREQ(tnef::date_to_string(&dt), "Sun 0000/00/00 00:00:00");
    }
    EXPECT_STREQ(tnef::dow_str(-1), "");
    EXPECT_STREQ(tnef::dow_str(3), "Wed");
}

TEST(TnefDates, MissingRecordIsAProgrammingError)
{
    tnef::TnefDate dt;
    EXPECT_DEATH(tnef::copy_date_from_attr(nullptr, &dt), "date.cpp.*Assertion `attr' failed");
    tnef::TnefAttribute attr{};
    EXPECT_DEATH(tnef::copy_date_from_attr(&attr, nullptr), "date.cpp.*Assertion `dt' failed");
}

TEST(TnefTrace, AttributeLinesByType)
{
    const struct
    {
        const char *what;
        Bytes record;
        const char *line;
    } cases[] = {
        {"string", attribute(1, tnef::szSTRING, 0x8004, Bytes("abc\0", 4)),
         "(MESS) Subject <8004> [type: string <0001>] [len: 4] ='abc'\n"},
        {"text ends at a zero byte", attribute(1, tnef::szTEXT, 0x800C, Bytes("ab\0cd", 5)),
         "(MESS) Body <800c> [type: text <0002>] [len: 5] ='ab'\n"},
        {"text without zero", attribute(1, tnef::szTEXT, 0x800C, "xyz"),
         "(MESS) Body <800c> [type: text <0002>] [len: 3] ='xyz'\n"},
        {"date", attribute(2, tnef::szDATE, 0x8013, date_bytes(2021, 3, 7, 9, 5, 0, 0)),
         "(ATTA) Attachment Modification Date <8013> [type: date <0003>] [len: 14] = Sun "
         "2021/03/07 09:05:00\n"},
        {"short date", attribute(2, tnef::szDATE, 0x8013, "1234"),
         "(ATTA) Attachment Modification Date <8013> [type: date <0003>] [len: 4] =Not enough "
         "data for szDATE\n"},
        {"short", attribute(1, tnef::szSHORT, 0x800D, Bytes("\x02\x00", 2)),
         "(MESS) Priority <800d> [type: short <0004>] [len: 2] = 2\n"},
        {"short with extra", attribute(1, tnef::szSHORT, 0x800D, Bytes("\x05\x00\x0a\x0b", 4)),
         "(MESS) Priority <800d> [type: short <0004>] [len: 4] = 5 [extra data: 10 11 ]\n"},
        {"short too short", attribute(1, tnef::szSHORT, 0x800D, "x"),
         "(MESS) Priority <800d> [type: short <0004>] [len: 1] =Not enough data for szSHORT\n"},
        {"long", attribute(1, tnef::szLONG, 0x8007, Bytes("\x01\x00\x01\x00", 4)),
         "(MESS) Message Status <8007> [type: long <0005>] [len: 4] = 65537\n"},
        {"long with extra", attribute(1, tnef::szLONG, 0x8007, Bytes("\x01\x00\x00\x00\xff", 5)),
         "(MESS) Message Status <8007> [type: long <0005>] [len: 5] = 1 [extra data: 255 ]\n"},
        {"long too short", attribute(1, tnef::szLONG, 0x8007, "abc"),
         "(MESS) Message Status <8007> [type: long <0005>] [len: 3] =Not enough data for szLONG\n"},
        {"byte", attribute(2, tnef::szBYTE, 0x9002, Bytes("\x01\xff", 2)),
         "(ATTA) Attachment Rendering Data <9002> [type: byte <0006>] [len: 2] = 0x01 0xff\n"},
        {"word, odd length", attribute(1, tnef::szWORD, 0x1234, Bytes("\x01\x02\x03", 3)),
         "(MESS) 1234 [type: word <0007>] [len: 3] = 0x0201\n"},
        {"dword",
         attribute(1, tnef::szDWORD, 0x9007, Bytes("\xe4\x04\x00\x00\x00\x00\x00\x00\x09", 9)),
         "(MESS) OEM Codepage <9007> [type: dword <0008>] [len: 9] = 0x000004e4 0x00000000\n"},
        {"max", attribute(1, tnef::szMAX, 0x8004, "a"),
         "(MESS) Subject <8004> [type: max <0009>] [len: 1] =<unknown type>\n"},
        {"unknown type", attribute(1, 0x00AB, 0x8004, "a"),
         "(MESS) Subject <8004> [type: 00ab] [len: 1] =<unknown type>\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(trace_line(c.record), c.line);
    }
}

TEST(TnefTrace, TriplesStayInsideTheData)
{
    Bytes triple;
    put_u16(triple, 1);
    put_u16(triple, 20);
    put_u16(triple, 5);
    put_u16(triple, 4);
    const struct
    {
        const char *what;
        Bytes record;
        const char *line;
    } cases[] = {
        {"whole", attribute(1, tnef::szTRIPLES, 0x8000, triple + Bytes("Anna\0a@b\0", 9)),
         "(MESS) From <8000> [type: triples <0000>] [len: 17] ={id=1,chgtrp=20,cch=5,cb=4} "
         "sender_display_name='Anna', sender_address='a@b'\n"},
        {"address cut off", attribute(1, tnef::szTRIPLES, 0x8000, triple + "Annax@"),
         "(MESS) From <8000> [type: triples <0000>] [len: 14] ={id=1,chgtrp=20,cch=5,cb=4} "
         "sender_display_name='Annax', sender_address='@'\n"},
        {"name cut off", attribute(1, tnef::szTRIPLES, 0x8000, triple + "An"),
         "(MESS) From <8000> [type: triples <0000>] [len: 10] ={id=1,chgtrp=20,cch=5,cb=4} "
         "sender_display_name='An', sender_address=''\n"},
        {"no counts", attribute(1, tnef::szTRIPLES, 0x8000, "abc"),
         "(MESS) From <8000> [type: triples <0000>] [len: 3] =Not enough data for szTRIPLES\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(trace_line(c.record), c.line);
    }
}

TEST(TnefTrace, AttachmentLevelLinesBeginWithAtta)
{
    std::string line = trace_line(attribute(2, tnef::szSTRING, 0x8010, Bytes("x\0", 2)));
    EXPECT_EQ(line, "(ATTA) Attachment File Name <8010> [type: string <0001>] [len: 2] ='x'\n");
}
