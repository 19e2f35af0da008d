// The stream layer and main loop: signature, truncation, read errors, allocation,
// levels, the end of the stream and attachment order.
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

TEST(TnefStream, NotATnefFileIsReportedOnStandardOutput)
{
    TempDir dir;
    DecodeRun run = decode_bytes(Bytes("PK\x03\x04 more bytes here"), dir.path());
    EXPECT_EQ(run.rc, 1);
    EXPECT_EQ(run.out, "Seems not to be a TNEF file\n");
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(files_in(dir.path()).empty());
}

TEST(TnefStream, ShortInputStopsWithUnexpectedEnd)
{
    const Bytes sig = stream_start(0x0102);
    const struct
    {
        const char *what;
        Bytes input;
    } cases[] = {
        {"empty", Bytes()},
        {"three signature bytes", sig.substr(0, 3)},
        {"signature without key", sig.substr(0, 4)},
        {"attribute header without its length", sig + attribute(1, 6, 0x9006, "abcd").substr(0, 8)},
        {"data cut short", sig + attribute(1, 6, 0x9006, "abcdefgh").substr(0, 14)},
        {"checksum missing", sig + attribute(1, 6, 0x9006, "abcd").substr(0, 13)},
    };
    for (const auto &c : cases) {
        for (bool pipe : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (pipe ? " (pipe)" : " (file)"));
            TempDir dir;
            DecodeOptions options;
            options.through_pipe = pipe;
            DecodeRun run = decode_bytes(c.input, dir.path(), options);
            EXPECT_EQ(run.rc, 1);
            EXPECT_THAT(run.err, StartsWith("Unexpected end of input: "));
            EXPECT_EQ(run.out, "");
        }
    }
}

namespace {

// A stream without a size that hands out `bytes` and then fails with EIO, as
// a file on a failing disk or network share does.
FILE *stream_failing_after(const Bytes &bytes)
{
    struct source
    {
        Bytes bytes;
        size_t at = 0;
    };
    cookie_io_functions_t io{};
    io.read = [](void *cookie, char *buffer, size_t size) -> ssize_t {
        auto *s = static_cast<source *>(cookie);
        if (s->at == s->bytes.size()) {
            errno = EIO;
            return -1;
        }
        size_t n = std::min(size, s->bytes.size() - s->at);
        memcpy(buffer, s->bytes.data() + s->at, n);
        s->at += n;
        return static_cast<ssize_t>(n);
    };
    io.close = [](void *cookie) {
        delete static_cast<source *>(cookie);
        return 0;
    };
    return fopencookie(new source{bytes}, "rb", io);
}

} // namespace

TEST(TnefStream, ReadErrorBetweenAttributesIsNoEnd)
{
    TempDir dir;
    FILE *in = stream_failing_after(stream({att_renddata(), att_title("a.txt"), att_data("A")}));
    ASSERT_NE(in, nullptr);
    testing::internal::CaptureStderr();
    int rc = tnef::decode_tnef_stream(in, dir.path().c_str(), "MailBody", "all", PANE_FLAGS);
    std::string err = testing::internal::GetCapturedStderr();
    fclose(in);
    EXPECT_EQ(rc, 1);
    EXPECT_EQ(err, "Unexpected end of input: Input/output error\n");
    EXPECT_TRUE(files_in(dir.path()).empty()) << "the open attachment is not written";
}

TEST(TnefStream, SignatureAndKeyAloneDecodeToNothing)
{
    TempDir dir;
    DecodeRun run = decode_bytes(stream({}, 0xBEEF), dir.path(), with_flags(tnef::FLAG_TRACE));
    EXPECT_EQ(run.rc, 0);
    EXPECT_EQ(run.out, "TNEF Key: beef\n");
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(files_in(dir.path()).empty());
}

// Decodes in a child whose address space is too small for a huge allocation;
// exits 0 when the decode reported the short stream with result 1.
[[noreturn]] void decode_with_small_address_space(const Bytes &input, const std::string &dir,
                                                  bool pipe)
{
    rlimit limit{};
    limit.rlim_cur = limit.rlim_max = 512u << 20;
    setrlimit(RLIMIT_AS, &limit);
    DecodeOptions options;
    options.through_pipe = pipe;
    options.capture = false;
    DecodeRun run = decode_bytes(input, dir, options);
    _exit(run.rc == 1 ? 0 : 3);
}

// The length field is read before the data: a tiny file that claims a huge
// attribute must end with the end-of-input report, not with gigabytes of
// allocation.
TEST(TnefStream, HugeLengthInTinyStreamAllocatesNothingLarge)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer needs more address space than the limit allows";
#else
    Bytes input = stream_start() + attribute_header(2, 6, 0x800F, 0xFFFFFFF0) + Bytes("xyz");
    for (bool pipe : {false, true}) {
        SCOPED_TRACE(pipe ? "pipe" : "file");
        TempDir dir;
        EXPECT_EXIT(decode_with_small_address_space(input, dir.path(), pipe),
                    testing::ExitedWithCode(0), "Unexpected end of input");
    }
#endif
}

TEST(TnefStream, AllocationLimitStopsTheDecoding)
{
    TempDir dir;
    tnef::set_alloc_limit(100);
    DecodeRun run = decode_bytes(stream({attachment("big.bin", Bytes(101, 'x'))}), dir.path());
    tnef::set_alloc_limit(0);
    EXPECT_EQ(run.rc, 1);
    EXPECT_EQ(run.err,
              "checked_xcalloc: Maximum allocation size exceeded (maxsize = 100; size = 101).\n");
    EXPECT_TRUE(files_in(dir.path()).empty());
    EXPECT_EQ(tnef::get_alloc_limit(), 0u);
}

// A large attachment goes to its file as it is read: with allocations held to 2 MiB, one
// of 24 MiB still decodes, and no spool file is left however the decoding ends.
TEST(TnefStream, LargeAttachmentsStreamToTheirFiles)
{
    Bytes big(24u << 20, '\0');
    uint32_t seed = 1;
    for (char &c : big) {
        seed = seed * 1103515245u + 12345u;
        c = static_cast<char>(seed >> 24);
    }
    const Bytes whole = stream({attachment("big.bin", big), attachment("small.txt", "s")});
    const Bytes spoiled = stream_start() + att_renddata() + att_title(Bytes("big.bin\0", 8)) +
                          attribute(2, 6, 0x800F, big, 1);
    using Files = std::map<std::string, Bytes>;
    const struct
    {
        const char *what;
        Bytes input;
        uint32_t flags;
        bool pipe;
        bool taken; // big.bin exists before
        int rc;
        Files files;
    } cases[] = {
        {"whole", whole, tnef::FLAG_SAVE_BODY, false, false, 0,
         Files{{"big.bin", big}, {"small.txt", "s"}}},
        {"whole, from a pipe", whole, tnef::FLAG_SAVE_BODY, true, false, 0,
         Files{{"big.bin", big}, {"small.txt", "s"}}},
        {"checksum spoiled", spoiled, tnef::FLAG_SAVE_BODY, false, false, 1, Files{}},
        {"cut in its data", whole.substr(0, 12u << 20), tnef::FLAG_SAVE_BODY, false, false, 1,
         Files{}},
        {"name taken", whole, tnef::FLAG_SAVE_BODY, false, true, 0,
         Files{{"big.bin", "old"}, {"small.txt", "s"}}},
        {"numbered", whole, tnef::FLAG_SAVE_BODY | tnef::FLAG_NUMBER_NEW, false, true, 0,
         Files{{"big.bin", "old"}, {"big.bin.1", big}, {"small.txt", "s"}}},
        {"listing only", whole, tnef::FLAG_LIST_ONLY, false, false, 0, Files{}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        if (c.taken) {
            write_file(dir / "big.bin", "old");
        }
        DecodeOptions options = with_flags(c.flags);
        options.through_pipe = c.pipe;
        tnef::set_alloc_limit(2u << 20);
        DecodeRun run = decode_bytes(c.input, dir.path(), options);
        tnef::set_alloc_limit(0);
        EXPECT_EQ(run.rc, c.rc) << run.err;
        // Also: no spool file is left.
        const Files files = files_in(dir.path());
        EXPECT_EQ(files.size(), c.files.size());
        for (const auto &[name, data] : c.files) {
            ASSERT_EQ(files.count(name), 1u) << name;
            EXPECT_TRUE(files.at(name) == data) << name;
        }
        if (c.flags & tnef::FLAG_LIST_ONLY) {
            EXPECT_THAT(run.out, HasSubstr("big.bin\t|\t"));
        }
        if (c.rc == 0 && !c.taken && !(c.flags & tnef::FLAG_LIST_ONLY)) {
            // The same permissions as a file written from memory.
            EXPECT_EQ(fs::status(dir / "big.bin").permissions(),
                      fs::status(dir / "small.txt").permissions());
        }
    }
}

TEST(TnefStream, InvalidLevelStopsKeepingFilesAlreadyWritten)
{
    TempDir dir;
    Bytes bad_level = attribute(2, 6, 0x800F, "zz");
    bad_level[0] = 3;
    Bytes input = stream({attachment("kept.txt", "kept"), attachment("open.txt", "open"),
                          att_body("body text"), bad_level});
    DecodeRun run = decode_bytes(input, dir.path());
    EXPECT_EQ(run.rc, 1);
    EXPECT_EQ(run.err, "Invalid lvl type on attribute: 3\n");
    auto files = files_in(dir.path());
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files["kept.txt"], "kept");
}

TEST(TnefStream, BytesAfterTheLastAttribute)
{
    const Bytes body = stream({attachment("a.txt", "A")});
    const struct
    {
        const char *what;
        Bytes tail;
        uint32_t flags;
        int rc;
        const char *err;
        const char *out;
    } cases[] = {
        {"CRLF", "\r\n", 0, 0, "ERROR: garbage at end of file.\n", ""},
        {"CRLF accepted", "\r\n", tnef::FLAG_TRAILING_CRLF, 0, "", ""},
        {"CRLF accepted, warned", "\r\n", tnef::FLAG_TRAILING_CRLF | tnef::FLAG_WARN, 0,
         "WARNING: garbage at end of file (ignored)\n", "a.txt\t|\t"},
        {"CRLF accepted, traced", "\r\n", tnef::FLAG_TRAILING_CRLF | tnef::FLAG_TRACE, 0, "",
         "!!garbage at end of file (ignored)\n"},
        {"CR then anything", "\rX", tnef::FLAG_TRAILING_CRLF, 0, "", ""},
        {"LF CR", "\n\r", tnef::FLAG_TRAILING_CRLF, 0, "ERROR: garbage at end of file.\n", ""},
        {"three bytes", "\r\n\r", tnef::FLAG_TRAILING_CRLF, 0, "ERROR: garbage at end of file.\n",
         ""},
        {"one byte", "\r", tnef::FLAG_TRAILING_CRLF, 0, "ERROR: garbage at end of file.\n", ""},
        {"seven bytes", "1234567", 0, 0, "ERROR: garbage at end of file.\n", ""},
        {"eight bytes", Bytes(8, '\0'), 0, 1, "Invalid lvl type on attribute: 0\n", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        DecodeRun run = decode_bytes(body + c.tail, dir.path(), with_flags(c.flags));
        EXPECT_EQ(run.rc, c.rc);
        EXPECT_EQ(run.err, c.err);
        EXPECT_THAT(run.out, HasSubstr(c.out));
        EXPECT_EQ(files_in(dir.path()).count("a.txt"), c.rc == 0 ? 1u : 0u);
    }
}

TEST(TnefStream, PipeHasNoSizeSoTrailingBytesAreReadAsAnAttribute)
{
    TempDir dir;
    DecodeOptions options = with_flags(tnef::FLAG_TRAILING_CRLF);
    options.through_pipe = true;
    DecodeRun run = decode_bytes(stream({attachment("a.txt", "A")}) + "\r\n", dir.path(), options);
    EXPECT_EQ(run.rc, 1);
    EXPECT_THAT(run.err, HasSubstr("Invalid lvl type on attribute: 13\n"));

    // Without trailing bytes a pipe decodes like a file.
    run = decode_bytes(stream({attachment("a.txt", "A")}), dir.path(), options);
    EXPECT_EQ(run.rc, 0);
    EXPECT_EQ(files_in(dir.path())["a.txt"], "A");
}

TEST(TnefStream, AttachmentsAreWrittenInStreamOrder)
{
    TempDir dir;
    Bytes input = stream({att_body("ignored without a preference"), attachment("one.txt", "1"),
                          attachment("two.txt", "22"), attachment("three.txt", "333")});
    DecodeRun run = decode_bytes(input, dir.path(), with_flags(tnef::FLAG_WARN));
    EXPECT_EQ(run.rc, 0);
    std::string d = dir.path();
    EXPECT_EQ(run.out, "one.txt\t|\t" + d + "/one.txt\n" + "two.txt\t|\t" + d + "/two.txt\n" +
                           "three.txt\t|\t" + d + "/three.txt\n");
    EXPECT_EQ(files_in(dir.path()).size(), 3u);
}

TEST(TnefStream, RenderingAttributeAtMessageLevelStartsAnAttachment)
{
    TempDir dir;
    Bytes input = stream({att_renddata(2), att_title("first.txt"), att_data("1"), att_renddata(1),
                          att_title("second.txt"), att_data("2")});
    DecodeRun run = decode_bytes(input, dir.path());
    EXPECT_EQ(run.rc, 0);
    auto files = files_in(dir.path());
    EXPECT_EQ(files["first.txt"], "1");
    EXPECT_EQ(files["second.txt"], "2");
}

TEST(TnefStream, AttachmentAttributesBeforeTheFirstRenderingAttributeAreKept)
{
    TempDir dir;
    Bytes input =
        stream({att_title("early.txt"), att_data("early"), attachment("late.txt", "late")});
    DecodeRun run = decode_bytes(input, dir.path(), with_flags(tnef::FLAG_WARN));
    EXPECT_EQ(run.rc, 0);
    auto files = files_in(dir.path());
    EXPECT_EQ(files["early.txt"], "early");
    EXPECT_EQ(files["late.txt"], "late");
    EXPECT_LT(run.out.find("early.txt"), run.out.find("late.txt"));
}
