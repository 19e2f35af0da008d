// Output files: safe names, joining, numbering, existing files, listing lines,
// confirmation and what attachment attributes and properties put in a file.
#include "winmail/decoder_test_support.h"
#include "winmail/lib/file.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/stat.h>

using namespace tnef_test;
using testing::HasSubstr;

namespace {

const uint32_t WIN = tnef::FLAG_WINDOWS_PATHS;

std::string safe_name(const char *name, uint32_t flags)
{
    FlagsScope scope(flags);
    char *result = tnef::make_safe_name(name);
    std::string text = result ? result : "<none>";
    free(result);
    return text;
}

std::string joined(const char *dir, const char *name)
{
    char *result = tnef::join_path(dir, name);
    std::string text = result ? result : "<none>";
    free(result);
    return text;
}

Bytes attachment(const Bytes &name, const Bytes &data)
{
    return att_renddata() + att_title(name) + att_data(data);
}

Bytes attachment_props(const MapiBlock &block)
{
    return attribute(2, 6, 0x9005, block.bytes());
}

} // namespace

TEST(SafeNames, EscapingAndWindowsPaths)
{
    const struct
    {
        uint32_t flags;
        const char *name;
        const char *safe;
    } cases[] = {
        {0, "report.pdf", "report.pdf"},
        {0, "a/b:c.txt", "a%2Fb%3Ac.txt"},
        {0, "100%.txt", "100%25.txt"},
        {0, "tab\there", "tab%09here"},
        {0, "del\x7f*?\"<>|", "del%7F%2A%3F%22%3C%3E%7C"},
        {0, "C:\\Temp\\x.doc", "C%3A%5CTemp%5Cx.doc"},
        {WIN, "C:\\Temp\\x.doc", "C%3A%5CTemp%5Cx.doc"},
        {WIN, "docs\\x.doc", "docs/x.doc"},
        {WIN, "\\\\server\\share\\x.doc", "server/share/x.doc"},
        {WIN | tnef::FLAG_KEEP_ABSOLUTE, "\\\\server\\share\\x.doc", "//server/share/x.doc"},
        {WIN | tnef::FLAG_KEEP_ABSOLUTE, "\\x.doc", "/x.doc"},
        {WIN, "\\x.doc", "x.doc"},
        {WIN, "a\\..\\..\\b.txt", "a/b.txt"},
        {WIN, "..\\..\\etc\\passwd", "etc/passwd"},
        {WIN, ".\\x", "x"},
        {WIN, "x\\", "x%5C"},
        {WIN, "docs\\tab\there", "docs%5Ctab%09here"},
        {WIN, "dir\\100%", "dir/100%25"},
        {WIN | tnef::FLAG_ESCAPE_SHELL, "my dir\\my file.txt", "my dir/my%20file.txt"},
        // The folder itself or its parent: no name (file_write gives the default one).
        {0, ".", "<none>"},
        {0, "..", "<none>"},
        {WIN, "sub\\..", "sub/tnef-tmp"},
        {0, "", "<none>"},
        {0, "my file (1).txt", "my file (1).txt"},
        {tnef::FLAG_ESCAPE_SHELL, "my file (1).txt", "my%20file%20%281%29.txt"},
        {tnef::FLAG_ESCAPE_SHELL, "a;b`c'd[e]f{g}h", "a%3Bb%60c%27d%5Be%5Df%7Bg%7Dh"},
        {0, "caf\xC3\xA9.txt", "caf\xC3\xA9.txt"},
        {tnef::FLAG_ESCAPE_SHELL, "caf\xC3\xA9.txt", "caf%C3%A9.txt"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(safe_name(c.name, c.flags), c.safe) << c.name << " flags " << c.flags;
    }
    EXPECT_EQ(safe_name(nullptr, 0), "<none>");
}

TEST(SafeNames, WindowsPathTraces)
{
    std::string out = stdout_of([] {
        safe_name("\\\\srv\\x", WIN | tnef::FLAG_TRACE | tnef::FLAG_WARN);
        safe_name("\\\\srv\\y", WIN | tnef::FLAG_TRACE | tnef::FLAG_KEEP_ABSOLUTE);
        safe_name("\\\\srv\\z", WIN | tnef::FLAG_WARN); // warnings need the trace flag too
    });
    EXPECT_EQ(out, "!!windows path possible: \\\\srv\\x\n"
                   "WARNING: absolute path stripped: //srv/!!absolute path stripped: //srv/"
                   "!!windows path possible: \\\\srv\\y\n"
                   "!!absolute path: //srv/");
}

TEST(SafeNames, Joining)
{
    EXPECT_EQ(joined(nullptr, nullptr), "<none>");
    EXPECT_EQ(joined("/tmp/out", "report.pdf"), "/tmp/out/report.pdf");
    EXPECT_EQ(joined("/tmp/out/", "report.pdf"), "/tmp/out/report.pdf");
    EXPECT_EQ(joined("/tmp/out", "//server/x"), "/tmp/out//server/x");
    EXPECT_EQ(joined("", "a"), "a");
    EXPECT_EQ(joined(nullptr, "a/"), "a");
    EXPECT_EQ(joined("dir", nullptr), "dir");
    EXPECT_EQ(joined("dir///", "b//"), "dir///b");
    EXPECT_EQ(joined("/", nullptr), "<none>");
    EXPECT_EQ(joined("", nullptr), "<none>");
}

TEST(SafeNames, NumberingAndExistence)
{
    TempDir dir;
    std::string notes = dir / "notes.txt";
    write_file(notes, "x");
    char *first = tnef::next_free_name(notes.c_str());
    EXPECT_EQ(std::string(first), notes + ".1");
    write_file(first, "y");
    char *second = tnef::next_free_name(notes.c_str());
    EXPECT_EQ(std::string(second), notes + ".2");
    free(first);
    free(second);

    std::string dangling = dir / "link";
    ASSERT_EQ(symlink("/nonexistent/target", dangling.c_str()), 0);
    EXPECT_TRUE(tnef::path_exists(dangling.c_str()));
    EXPECT_FALSE(tnef::path_exists((dir / "absent").c_str()));
}

TEST(OutputFiles, ExistingFileIsSkippedOrNumbered)
{
    Bytes input = stream({attachment("a.txt", "first"), attachment("a.txt", "second")});
    {
        TempDir dir;
        DecodeRun run = decode_bytes(input, dir.path());
        EXPECT_EQ(run.rc, 0);
        EXPECT_EQ(run.err, "tnef: " + (dir / "a.txt") + ": Could not create file: File exists\n");
        auto files = files_in(dir.path());
        ASSERT_EQ(files.size(), 1u);
        EXPECT_EQ(files["a.txt"], "first");
    }
    {
        TempDir dir;
        DecodeRun run =
            decode_bytes(input, dir.path(), with_flags(tnef::FLAG_NUMBER_NEW | tnef::FLAG_TRACE));
        EXPECT_EQ(run.rc, 0);
        EXPECT_THAT(run.out,
                    HasSubstr("Renaming " + (dir / "a.txt") + " to " + (dir / "a.txt.1") + "\n"));
        auto files = files_in(dir.path());
        EXPECT_EQ(files["a.txt"], "first");
        EXPECT_EQ(files["a.txt.1"], "second");
    }
    {
        TempDir dir;
        DecodeRun run = decode_bytes(input, dir.path(), with_flags(tnef::FLAG_OVERWRITE));
        EXPECT_EQ(run.rc, 0);
        EXPECT_EQ(run.err, "");
        auto files = files_in(dir.path());
        ASSERT_EQ(files.size(), 1u);
        EXPECT_EQ(files["a.txt"], "second");
    }
}

TEST(OutputFiles, NeverWritesThroughALink)
{
    TempDir dir;
    TempDir outside;
    std::string target = outside / "target.txt";
    write_file(target, "precious");
    ASSERT_EQ(symlink(target.c_str(), (dir / "a.txt").c_str()), 0);
    Bytes input = stream({attachment("a.txt", "new")});

    DecodeRun refused = decode_bytes(input, dir.path());
    EXPECT_THAT(refused.err, HasSubstr("File exists"));
    EXPECT_EQ(read_file(target), "precious");

    DecodeRun replaced = decode_bytes(input, dir.path(), with_flags(tnef::FLAG_OVERWRITE));
    EXPECT_EQ(replaced.rc, 0);
    EXPECT_EQ(read_file(target), "precious");
    struct stat st;
    ASSERT_EQ(lstat((dir / "a.txt").c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(read_file(dir / "a.txt"), "new");
}

// "." and ".." would name the output folder or its parent: such an attachment is written
// under the default name, as a folder of that name would be.
TEST(OutputFiles, DotNamesGetTheDefaultName)
{
    for (const char *name : {".", ".."}) {
        SCOPED_TRACE(name);
        TempDir dir;
        DecodeRun run = decode_bytes(stream({attachment(name, "x")}), dir.path());
        EXPECT_EQ(run.rc, 0);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(files_in(dir.path()), (std::map<std::string, Bytes>{{"tnef-tmp", "x"}}));
    }
    // In a Windows path too: the folder stays, the name is the default one.
    TempDir dir;
    fs::create_directory(dir / "sub");
    DecodeRun run = decode_bytes(stream({attachment("sub\\..", "y")}), dir.path(),
                                 with_flags(tnef::FLAG_WINDOWS_PATHS));
    EXPECT_EQ(run.rc, 0);
    EXPECT_EQ(files_in(dir.path()), (std::map<std::string, Bytes>{{"sub/tnef-tmp", "y"}}));
}

TEST(OutputFiles, DefaultNameAndEmptyData)
{
    TempDir dir;
    Bytes input =
        stream({att_renddata(), att_data("no name"), att_renddata(), att_title("empty.txt")});
    DecodeRun run = decode_bytes(input, dir.path(), with_flags(tnef::FLAG_TRACE));
    EXPECT_EQ(run.rc, 0);
    EXPECT_THAT(run.out, HasSubstr("No file name specified, using default tnef-tmp.\n"));
    EXPECT_THAT(run.out, HasSubstr("WRITING\t|\ttnef-tmp\t|\t" + (dir / "tnef-tmp") + "\n"));
    auto files = files_in(dir.path());
    EXPECT_EQ(files["tnef-tmp"], "no name");
    EXPECT_EQ(files["empty.txt"], "");
}

TEST(OutputFiles, UnescapedUtf8AndEscapedShellNames)
{
    Bytes input = stream({attachment("r\xC3\xA9sum\xC3\xA9 (v2).pdf", "pdf")});
    {
        TempDir dir;
        decode_bytes(input, dir.path());
        EXPECT_EQ(files_in(dir.path()).count("r\xC3\xA9sum\xC3\xA9 (v2).pdf"), 1u);
    }
    {
        TempDir dir;
        decode_bytes(input, dir.path(), with_flags(tnef::FLAG_ESCAPE_SHELL));
        EXPECT_EQ(files_in(dir.path()).count("r%C3%A9sum%C3%A9%20%28v2%29.pdf"), 1u);
    }
}

TEST(OutputFiles, WindowsFoldersMustExist)
{
    TempDir dir;
    Bytes input = stream({attachment("docs\\x.doc", "doc")});
    DecodeRun missing = decode_bytes(input, dir.path(), with_flags(WIN));
    EXPECT_EQ(missing.rc, 1);
    EXPECT_EQ(missing.err, (dir / "docs/x.doc") + ": No such file or directory\n");

    fs::create_directory(dir / "docs");
    DecodeRun present = decode_bytes(input, dir.path(), with_flags(WIN));
    EXPECT_EQ(present.rc, 0);
    EXPECT_EQ(read_file(dir / "docs/x.doc"), "doc");
}

TEST(OutputFiles, NoDirectoryWritesIntoTheCurrentOne)
{
    TempDir dir;
    fs::path saved = fs::current_path();
    fs::current_path(dir.path());
    DecodeRun run =
        decode_bytes(stream({attachment("here.txt", "h")}), nullptr, with_flags(tnef::FLAG_WARN));
    fs::current_path(saved);
    EXPECT_EQ(run.rc, 0);
    EXPECT_EQ(run.out, "here.txt\t|\there.txt\n");
    EXPECT_EQ(read_file(dir / "here.txt"), "h");
}

TEST(OutputFiles, KeptAbsoluteFolderStaysBelowTheCurrentOne)
{
    TempDir dir;
    fs::create_directory(dir / "tarnvale-absolute-test");
    fs::path saved = fs::current_path();
    fs::current_path(dir.path());
    DecodeRun run = decode_bytes(
        stream({attachment("\\tarnvale-absolute-test\\k.txt", "k")}), nullptr,
        with_flags(tnef::FLAG_WINDOWS_PATHS | tnef::FLAG_KEEP_ABSOLUTE | tnef::FLAG_WARN));
    fs::current_path(saved);
    EXPECT_EQ(run.rc, 0) << run.err;
    EXPECT_EQ(run.out, "\\tarnvale-absolute-test\\k.txt\t|\t./tarnvale-absolute-test/k.txt\n");
    EXPECT_EQ(read_file(dir / "tarnvale-absolute-test/k.txt"), "k");
}

TEST(OutputFiles, ListingLines)
{
    MapiBlock props;
    props.counted(0x001E, 0x370E, {Bytes("image/png\0", 10)}).counted(0x001E, 0x3712, {"img1@x"});
    Bytes input = stream({att_renddata(), att_title("pic.png"),
                          attribute(2, 3, 0x8013, date_bytes(2021, 3, 7, 9, 5, 0, 0)),
                          att_data("1234"), attachment_props(props), attachment("plain.txt", "")});
    const struct
    {
        const char *what;
        uint32_t flags;
        std::string lines; // DIR stands for the output folder
        bool written;
    } cases[] = {
        {"warnings", tnef::FLAG_WARN, "pic.png\t|\tDIR/pic.png\nplain.txt\t|\tDIR/plain.txt\n",
         true},
        {"list only", tnef::FLAG_LIST_ONLY,
         "pic.png\t|\tDIR/pic.png\nplain.txt\t|\tDIR/plain.txt\n", false},
        {"list only with warnings", tnef::FLAG_LIST_ONLY | tnef::FLAG_WARN,
         "          4\t|\t2021/03/07 09:05:00\t|\tpic.png\t|\tDIR/pic.png\n"
         "          0\t|\t0000/00/00 00:00:00\t|\tplain.txt\t|\tDIR/plain.txt\n",
         false},
        {"types", tnef::FLAG_LIST_ONLY | tnef::FLAG_LIST_TYPES,
         "pic.png\t|\tDIR/pic.png\t|\timage/png\t|\timg1@x\n"
         "plain.txt\t|\tDIR/plain.txt\t|\tunknown\t|\t\n",
         false},
        {"silent", 0, "", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        DecodeRun run = decode_bytes(input, dir.path(), with_flags(c.flags));
        EXPECT_EQ(run.rc, 0);
        std::string expected = c.lines;
        for (size_t at; (at = expected.find("DIR")) != std::string::npos;) {
            expected.replace(at, 3, dir.path());
        }
        EXPECT_EQ(run.out, expected);
        EXPECT_EQ(files_in(dir.path()).size(), c.written ? 2u : 0u);
    }
}

TEST(OutputFiles, ListOnlyTraceSaysNotWriting)
{
    TempDir dir;
    DecodeRun run = decode_bytes(stream({attachment("a.txt", "A")}), dir.path(),
                                 with_flags(tnef::FLAG_LIST_ONLY | tnef::FLAG_TRACE));
    EXPECT_THAT(run.out, HasSubstr("NOT WRITING\t|\ta.txt\t|\t" + (dir / "a.txt") + "\n"));
    EXPECT_TRUE(files_in(dir.path()).empty());
}

TEST(OutputFiles, ConfirmationReadsAnswersFromStandardInput)
{
    TempDir dir;
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    ASSERT_EQ(write(fds[1], "y\nno\nY\n", 7), 7);
    close(fds[1]);
    int saved = dup(STDIN_FILENO);
    dup2(fds[0], STDIN_FILENO);
    close(fds[0]);
    clearerr(stdin);
    Bytes input = stream({attachment("a.txt", "A"), attachment("b.txt", "B"),
                          attachment("c.txt", "C"), attachment("d.txt", "D")});
    DecodeRun run = decode_bytes(input, dir.path(), with_flags(tnef::FLAG_CONFIRM));
    dup2(saved, STDIN_FILENO);
    close(saved);
    clearerr(stdin);
    EXPECT_EQ(run.rc, 0);
    EXPECT_EQ(run.out, "extract a.txt?extract b.txt?extract c.txt?extract d.txt?");
    auto files = files_in(dir.path());
    EXPECT_EQ(files.count("a.txt"), 1u);
    EXPECT_EQ(files.count("b.txt"), 0u);
    EXPECT_EQ(files.count("c.txt"), 1u);
    EXPECT_EQ(files.count("d.txt"), 0u) << "no answer is no";
}

TEST(OutputFiles, LaterNameAndDataWin)
{
    MapiBlock long_name;
    long_name.counted(0x001E, 0x3707, {Bytes("Long Name.txt\0", 14)});
    MapiBlock unicode_name;
    unicode_name.counted(0x001F, 0x3707, {utf16le(u"\u65e5\u672c.txt") + Bytes(2, '\0')});
    MapiBlock emoji_name; // a character outside the basic plane: a surrogate pair
    emoji_name.counted(0x001F, 0x3707, {utf16le(u"\U0001F4CE clip.txt") + Bytes(2, '\0')});
    MapiBlock data_obj;
    data_obj.counted(0x0102, 0x3701, {"from property"});
    // The stored UTF-16 count is longer than the converted text.
    MapiBlock unicode_data_obj;
    unicode_data_obj.counted(0x001F, 0x3701, {utf16le(u"text data") + Bytes(2, '\0')});
    const struct
    {
        const char *what;
        Bytes input;
        const char *name;
        const char *data;
    } cases[] = {
        {"property after title",
         stream(
             {att_renddata(), att_title("SHORT.TXT"), att_data("d"), attachment_props(long_name)}),
         "Long Name.txt", "d"},
        {"title after property",
         stream(
             {att_renddata(), attachment_props(long_name), att_title("SHORT.TXT"), att_data("d")}),
         "SHORT.TXT", "d"},
        {"unicode long name",
         stream(
             {att_renddata(), att_title("X.TXT"), att_data("d"), attachment_props(unicode_name)}),
         "\xE6\x97\xA5\xE6\x9C\xAC.txt", "d"},
        {"unicode long name with a pair",
         stream({att_renddata(), att_title("X.TXT"), att_data("d"), attachment_props(emoji_name)}),
         "\xF0\x9F\x93\x8E clip.txt", "d"},
        {"data property after data attribute",
         stream({att_renddata(), att_title("a"), att_data("attr"), attachment_props(data_obj)}),
         "a", "from property"},
        {"data attribute after data property",
         stream({att_renddata(), att_title("a"), attachment_props(data_obj), att_data("attr")}),
         "a", "attr"},
        {"unicode data property",
         stream({att_renddata(), att_title("a"), att_data("attr"),
                 attachment_props(unicode_data_obj)}),
         "a", "text data"},
        {"title without a zero byte",
         stream({att_renddata(), attribute(2, 1, 0x8010, "raw-title"), att_data("d")}), "raw-title",
         "d"},
        {"title ends at its first zero",
         stream({att_renddata(), attribute(2, 1, 0x8010, Bytes("t1\0junk", 7)), att_data("d")}),
         "t1", "d"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        DecodeRun run = decode_bytes(c.input, dir.path());
        EXPECT_EQ(run.rc, 0) << run.err;
        auto files = files_in(dir.path());
        ASSERT_EQ(files.size(), 1u);
        EXPECT_EQ(files.begin()->first, c.name);
        EXPECT_EQ(files.begin()->second, c.data);
    }
}

TEST(OutputFiles, MalformedModificationDateLeavesTheDateAtZero)
{
    TempDir dir;
    Bytes input =
        stream({att_renddata(), att_title("a"),
                attribute(2, 3, 0x8013, date_bytes(2021, 3, 7, 9, 5, 0, 0)),
                attribute(2, 4, 0x8013, date_bytes(2022, 1, 1, 0, 0, 0, 0)), att_renddata(),
                att_title("b"), attribute(2, 3, 0x8013, Bytes("\xe5\x07\x01", 3)), att_renddata(),
                att_title("c"), attribute(2, 3, 0x8013, date_bytes(2020, 1, 2, 3, 4, 5, 9))});
    DecodeRun run =
        decode_bytes(input, dir.path(), with_flags(tnef::FLAG_LIST_ONLY | tnef::FLAG_WARN));
    EXPECT_EQ(run.rc, 0);
    EXPECT_THAT(run.out, HasSubstr("0\t|\t0000/00/00 00:00:00\t|\ta\t|\t"));
    EXPECT_THAT(run.out, HasSubstr("0\t|\t0000/00/00 00:00:00\t|\tb\t|\t"));
    // A weekday out of range does not disturb the rest of the date.
    EXPECT_THAT(run.out, HasSubstr("0\t|\t2020/01/02 03:04:05\t|\tc\t|\t"));
}

TEST(OutputFiles, MissingRecordIsAProgrammingError)
{
    EXPECT_DEATH(tnef::file_write(nullptr, "/tmp"), "file.cpp.*Assertion `file' failed");
    tnef::OutputFile file{};
    EXPECT_DEATH(tnef::file_add_attr(&file, nullptr), "Assertion `file && attr' failed");
}

bool valid_utf8(const std::string &text)
{
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const size_t length = c < 0x80         ? 1
                              : (c >> 5) == 6  ? 2
                              : (c >> 4) == 14 ? 3
                              : (c >> 3) == 30 ? 4
                                               : 0;
        if (length == 0 || i + length > text.size())
            return false;
        for (size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        i += length;
    }
    return true;
}

TEST(OutputFiles, OverlongNamesAreShortenedAndTheDecodingGoesOn)
{
    const std::string e_acute = "\xC3\xA9";
    std::string accented;
    for (int i = 0; i < 150; ++i)
        accented += e_acute;
    const struct
    {
        const char *what;
        std::string name;
        std::string kept_start;
        std::string kept_end;
    } cases[] = {
        {"ASCII with an extension", std::string(300, 'n') + ".txt", "nnnn", "n.txt"},
        {"two-byte letters, cut at a letter's start", accented + ".pdf", e_acute, e_acute + ".pdf"},
        {"no extension", std::string(300, 'x'), "xxxx", "xxxx"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        Bytes input = stream({attachment(c.name, "long"), attachment(c.name, "again"),
                              attachment("after.txt", "a")});
        DecodeRun run = decode_bytes(input, dir.path(), with_flags(tnef::FLAG_NUMBER_NEW));
        EXPECT_EQ(run.rc, 0) << run.err;
        auto files = files_in(dir.path());
        ASSERT_EQ(files.size(), 3u) << "both long names and the attachment after them";
        EXPECT_EQ(files["after.txt"], "a");
        for (const auto &[name, data] : files) {
            if (name == "after.txt")
                continue;
            EXPECT_LE(name.size(), 255u);
            EXPECT_EQ(name.rfind(c.kept_start, 0), 0u) << name;
            EXPECT_TRUE(name.find(c.kept_end) != std::string::npos) << name;
            EXPECT_TRUE(valid_utf8(name)) << name;
        }
    }
}
