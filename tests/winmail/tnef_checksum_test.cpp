// The attributes' checksums: fatal unless lenient, reported for a body or a detail, traced,
// and valid for an empty attribute.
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

TEST(TnefStream, ChecksumMismatchIsFatalUnlessLenient)
{
    // The second attachment's rendering attribute has a checksum one too high.
    Bytes input =
        stream({attachment("a.txt", "first"), attribute(2, 6, 0x9002, Bytes(14, '\x01'), +1),
                att_title("b.txt"), att_data("second")});
    {
        TempDir dir;
        DecodeRun run = decode_bytes(input, dir.path(), with_flags(PANE_FLAGS));
        EXPECT_EQ(run.rc, 1);
        EXPECT_EQ(run.err, "ERROR: invalid checksum, input file may be corrupted\n");
        EXPECT_TRUE(files_in(dir.path()).empty()) << "the open attachment is not written";
    }
    {
        TempDir dir;
        tnef::DecodeReport report;
        DecodeOptions lenient = with_flags(PANE_FLAGS | tnef::FLAG_LENIENT_CHECKSUM);
        lenient.report = &report;
        DecodeRun run = decode_bytes(input, dir.path(), lenient);
        EXPECT_EQ(run.rc, 0);
        EXPECT_EQ(run.err, "WARNING: invalid checksum, input file may be corrupted\n");
        auto files = files_in(dir.path());
        EXPECT_EQ(files["a.txt"], "first");
        EXPECT_EQ(files["b.txt"], "second");
        // The report names the file made from the attribute that failed, and only it.
        EXPECT_EQ(report.bad_checksums, 1u);
        EXPECT_EQ(report.damaged_files, std::vector<std::string>{dir / "b.txt"});
    }
}

TEST(TnefStream, ABodyOrADetailThatFailsItsChecksumIsReported)
{
    struct Case
    {
        const char *what;
        Bytes stream;
        uint64_t bad;
        std::vector<std::string> damaged; // names in the output folder
    };
    const Case cases[] = {
        {"text body",
         stream({attribute(1, 0x0002, 0x800C, "Hello there", +3), attachment("a.txt", "fine")}),
         1,
         {"MailBody.txt"}},
        {"subject only",
         stream({attribute(1, 0x0001, 0x8004, Bytes("Hi\0", 3), -1), attachment("a.txt", "fine")}),
         1,
         {}},
        {"nothing wrong", stream({att_body("Hello"), attachment("a.txt", "fine")}), 0, {}},
    };
    for (const Case &c : cases) {
        TempDir dir;
        tnef::DecodeReport report;
        DecodeOptions lenient = with_flags(PANE_FLAGS | tnef::FLAG_LENIENT_CHECKSUM);
        lenient.report = &report;
        DecodeRun run = decode_bytes(c.stream, dir.path(), lenient);
        EXPECT_EQ(run.rc, 0) << c.what;
        EXPECT_EQ(report.bad_checksums, c.bad) << c.what;
        std::vector<std::string> damaged;
        for (const std::string &name : c.damaged)
            damaged.push_back(dir / name);
        EXPECT_EQ(report.damaged_files, damaged) << c.what;
        EXPECT_EQ(files_in(dir.path())["a.txt"], "fine") << c.what;
    }
}

TEST(TnefStream, ChecksumTraceShowsLastMatchingPosition)
{
    const struct
    {
        Bytes data;
        uint16_t stored;
        const char *line;
    } cases[] = {
        // Running sums 0x61, 0xc3, 0x126: the stored value is met after byte 0.
        {"abc", 0x0061, "!!checksum error: length=3 sum=0126 checksum=0061 match=0\n"},
        {"abc", 0x00C3, "!!checksum error: length=3 sum=0126 checksum=00c3 match=1\n"},
        {"abc", 0x7777, "!!checksum error: length=3 sum=0126 checksum=7777 match=-1\n"},
        {Bytes("a\0a", 3), 0x0061, "!!checksum error: length=3 sum=00c2 checksum=0061 match=1\n"},
    };
    for (const auto &c : cases) {
        Bytes attr = attribute_header(1, 1, 0x8004, static_cast<uint32_t>(c.data.size())) + c.data;
        put_u16(attr, c.stored);
        DecodeRun run = decode_bytes(stream({attr}), nullptr,
                                     with_flags(tnef::FLAG_TRACE | tnef::FLAG_LENIENT_CHECKSUM));
        EXPECT_EQ(run.rc, 0);
        EXPECT_THAT(run.out, HasSubstr(c.line));
    }
}

TEST(TnefStream, EmptyAttributeWithZeroChecksumIsValid)
{
    TempDir dir;
    DecodeRun run = decode_bytes(stream({attribute(2, 6, 0x9002, ""), att_data("x")}), dir.path());
    EXPECT_EQ(run.rc, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(files_in(dir.path())["tnef-tmp"], "x");
}
