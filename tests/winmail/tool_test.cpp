// The tarnvale-winmail command: every option reaches the decoder, input from a
// file or standard input, and the exit status.
#include "winmail/decoder_test_support.h"
#include "winmail/mail_builder.h"

#include <gmock/gmock.h>

#include <sys/wait.h>

using namespace tnef_test;
using testing::HasSubstr;

namespace {

// Runs the real command through the shell and checks its exit status, its two output channels and
// the files it leaves behind. run_tool() puts the input bytes in a file, redirects the three
// standard streams, and collects the results in this structure, whose status is -1 if the shell
// did not exit normally. The tests write their input files first, call run_tool() and then read
// the folder. Several tests run the command repeatedly in one folder, so their steps depend on the
// files earlier steps left there and must keep their order.
struct ToolRun
{
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the command in `cwd` with `stdin_bytes` on its standard input.
ToolRun run_tool(const std::string &args, const std::string &cwd, const Bytes &stdin_bytes = "")
{
    // A folder apart from `cwd`, so the redirection files never mix with decoded files that a test
    // counts.
    TempDir io;
    write_file(io / "stdin", stdin_bytes);
    // The paths are in single quotes and so may hold spaces but no single quote themselves. `args`
    // goes in unquoted for the shell to split, so callers quote what needs it. The tool path macro
    // must be a string literal, as it is joined with its neighbours at compile time.
    std::string command = "cd '" + cwd + "' && '" TARNVALE_WINMAIL_TOOL "' " + args + " < '" +
                          (io / "stdin") + "' > '" + (io / "stdout") + "' 2> '" + (io / "stderr") +
                          "'";
    int raw = std::system(command.c_str());
    ToolRun run;
    // std::system returns a wait status, not an exit code, and WEXITSTATUS has a meaning only when
    // WIFEXITED holds.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = read_file(io / "stdout");
    run.err = read_file(io / "stderr");
    return run;
}

Bytes attachment(const Bytes &name, const Bytes &data)
{
    return att_renddata() + att_title(name) + att_data(data);
}

} // namespace

TEST(WinmailTool, HelpExplainsEveryOption)
{
    TempDir dir;
    ToolRun run = run_tool("--help", dir.path());
    EXPECT_EQ(run.status, 0);
    // The list is kept by hand, so a new option is covered only once its name is added here.
    for (const char *option :
         {"--directory", "--list", "--save-body", "--body-pref", "--body-name", "--overwrite",
          "--number-new", "--confirm", "--windows-paths", "--keep-absolute", "--escape-shell",
          "--warnings", "--list-types", "--trace", "--lenient-checksum", "--lenient-mapi",
          "--trailing-crlf", "Exit status"}) {
        EXPECT_THAT(run.out, HasSubstr(option));
    }
}

TEST(WinmailTool, UsageErrorsAndExitStatus)
{
    TempDir dir;
    write_file(dir / "good.dat", stream({attachment("a.txt", "A")}));
    write_file(dir / "other.dat", "not a winmail file");
    // Status 2 stands for a wrong command line: no input, two inputs, an unknown option, or an
    // option without its value. Status 1, further down, is for input that cannot be opened or
    // decoded.
    EXPECT_EQ(run_tool("", dir.path()).status, 2);
    EXPECT_EQ(run_tool("good.dat good.dat", dir.path()).status, 2);
    EXPECT_EQ(run_tool("--no-such-option good.dat", dir.path()).status, 2);
    EXPECT_EQ(run_tool("-C", dir.path()).status, 2);
    // Confirmation reads its answers from standard input, and "-" reads the message from there, so
    // the two are refused together.
    EXPECT_EQ(run_tool("-i -", dir.path()).status, 2);

    ToolRun missing = run_tool("missing.dat", dir.path());
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "tarnvale-winmail: missing.dat: No such file or directory\n");

    ToolRun other = run_tool("other.dat", dir.path());
    EXPECT_EQ(other.status, 1);
    EXPECT_EQ(other.out, "Seems not to be a TNEF file\n");

    ToolRun good = run_tool("good.dat", dir.path());
    EXPECT_EQ(good.status, 0);
    EXPECT_EQ(read_file(dir / "a.txt"), "A") << "the current directory by default";
}

TEST(WinmailTool, ReadsStandardInput)
{
    TempDir dir;
    ToolRun run = run_tool("-C out -", dir.path(), stream({attachment("in.txt", "stdin")}));
    EXPECT_EQ(run.status, 1) << "the output folder must exist";
    fs::create_directory(dir / "out");
    // The same command as before; the folder made in between is the one difference, which ties the
    // earlier status 1 to it.
    run = run_tool("-C out -", dir.path(), stream({attachment("in.txt", "stdin")}));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(read_file(dir / "out/in.txt"), "stdin");
}

TEST(WinmailTool, EveryOptionReachesTheDecoder)
{
    MapiBlock rtf;
    rtf.counted(0x0102, 0x1009, {rtf_compress("{\\rtf1 body}")});
    // Holds an RTF body, a text body and an attachment whose name contains a space, so one message
    // serves the body, listing and escaping rows.
    const Bytes message = stream({attribute(1, 6, 0x9003, rtf.bytes()), att_body("plain"),
                                  attachment("my file.txt", "data")});
    Bytes bad_checksum =
        stream({attribute(2, 6, 0x9002, Bytes(14, '\x01'), 1), att_title("a"), att_data("A")});
    // The attachment is sound, but a property of type 0x0008 in its block is rejected. The strict
    // row loses the file, while the lenient row prints the same message, writes it and ends with
    // status 0.
    Bytes bad_mapi =
        stream({attachment("a", "A"),
                attribute(2, 6, 0x9005, MapiBlock().single(0x0008, 1, u32(0)).bytes())});
    // `files` and `err` must match in full, `out` needs only to occur in the output.
    // --body-pref=tr saves a body without --save-body and takes just the text. The --keep-absolute
    // row shows that a name with a leading separator still lands below the output folder.
    const struct
    {
        const char *what;
        std::string args;
        Bytes input;
        int status;
        std::vector<std::string> files; // below DIR
        const char *out;
        const char *err;
    } cases[] = {
        {"plain", "-C DIR", message, 0, {"my file.txt"}, "", ""},
        {"list only", "--list -C DIR", message, 0, {}, "my file.txt\t|\tDIR/my file.txt\n", ""},
        {"list only, short", "-t -C DIR", message, 0, {}, "my file.txt\t|\t", ""},
        {"warnings",
         "-w -C DIR",
         message,
         0,
         {"my file.txt"},
         "my file.txt\t|\tDIR/my file.txt\n",
         ""},
        {"list types", "-t --list-types -C DIR", message, 0, {}, "\t|\tunknown\t|\t\n", ""},
        {"trace", "--trace -C DIR", message, 0, {"my file.txt"}, "TNEF Key: 1234\n", ""},
        {"trace, short",
         "-T -C DIR",
         message,
         0,
         {"my file.txt"},
         "(MAPI) MAPI_RTF_COMPRESSED",
         ""},
        {"all bodies",
         "-b -C DIR",
         message,
         0,
         {"my file.txt", "MailBody.rtf", "MailBody.txt"},
         "",
         ""},
        {"body preference",
         "--body-pref=tr -C DIR",
         message,
         0,
         {"my file.txt", "MailBody.txt"},
         "",
         ""},
        {"body name",
         "--save-body --body-name=note -C DIR",
         message,
         0,
         {"my file.txt", "note.rtf", "note.txt"},
         "",
         ""},
        {"escape shell", "--escape-shell -C DIR", message, 0, {"my%20file.txt"}, "", ""},
        {"strict checksum",
         "-C DIR",
         bad_checksum,
         1,
         {},
         "",
         "ERROR: invalid checksum, input file may be corrupted\n"},
        {"lenient checksum",
         "--lenient-checksum -C DIR",
         bad_checksum,
         0,
         {"a"},
         "",
         "WARNING: invalid checksum, input file may be corrupted\n"},
        {"strict mapi",
         "-C DIR",
         bad_mapi,
         1,
         {},
         "",
         "Undefined attribute, input file may be corrupted\n"},
        {"lenient mapi",
         "--lenient-mapi -C DIR",
         bad_mapi,
         0,
         {"a"},
         "",
         "Undefined attribute, input file may be corrupted\n"},
        {"garbage",
         "-C DIR",
         message + "\r\n",
         0,
         {"my file.txt"},
         "",
         "ERROR: garbage at end of file.\n"},
        {"trailing crlf", "--trailing-crlf -C DIR", message + "\r\n", 0, {"my file.txt"}, "", ""},
        {"windows paths",
         "--windows-paths -C DIR",
         stream({attachment("sub\\w.txt", "w")}),
         0,
         {"sub/w.txt"},
         "",
         ""},
        {"keep absolute",
         "--windows-paths --keep-absolute -C DIR",
         stream({attachment("\\sub\\k.txt", "k")}),
         0,
         {"sub/k.txt"},
         "",
         ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        TempDir work;
        // The two path rows write into this folder. It does not show up in the other rows, where
        // the listing holds files alone.
        fs::create_directory(dir / "sub");
        write_file(work / "in.dat", c.input);
        std::string args = c.args;
        // Replaces the first DIR, so each row's arguments must contain one; otherwise find() gives
        // npos and replace() throws.
        args.replace(args.find("DIR"), 3, "'" + dir.path() + "'");
        ToolRun run = run_tool(args + " in.dat", work.path());
        EXPECT_EQ(run.status, c.status);
        std::string out = c.out;
        // Each round searches from the start again and ends when no DIR is left, which requires
        // that the temporary path itself does not contain "DIR".
        for (size_t at; (at = out.find("DIR")) != std::string::npos;) {
            out.replace(at, 3, dir.path());
        }
        EXPECT_THAT(run.out, HasSubstr(out));
        EXPECT_EQ(run.err, c.err);
        auto files = files_in(dir.path());
        std::vector<std::string> names;
        for (const auto &entry : files) {
            names.push_back(entry.first);
        }
        std::vector<std::string> expected = c.files;
        // The folder listing is sorted by name, while the rows are written in a readable order.
        // Upper case sorts first, so MailBody.rtf comes before "my file.txt".
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(names, expected);
    }
}

TEST(WinmailTool, ExistingFiles)
{
    TempDir dir;
    write_file(dir / "a.txt", "old");
    write_file(dir / "in.dat", stream({attachment("a.txt", "new")}));

    ToolRun kept = run_tool("in.dat", dir.path());
    // An output file that already exists is reported and skipped, yet the status stays 0, unlike
    // the missing output folder above.
    EXPECT_EQ(kept.status, 0);
    EXPECT_EQ(kept.err, "tnef: a.txt: Could not create file: File exists\n");
    EXPECT_EQ(read_file(dir / "a.txt"), "old");

    EXPECT_EQ(run_tool("--number-new in.dat", dir.path()).status, 0);
    EXPECT_EQ(read_file(dir / "a.txt.1"), "new");
    // Now a.txt and a.txt.1 both exist, so the next free number is 2.
    EXPECT_EQ(run_tool("-n in.dat", dir.path()).status, 0);
    EXPECT_EQ(read_file(dir / "a.txt.2"), "new");

    // Overwriting is switched on as well, so the old content survives because of the answer "n"
    // and not because the file exists.
    ToolRun declined = run_tool("--confirm -f in.dat", dir.path(), "n\n");
    EXPECT_EQ(declined.out, "extract a.txt?");
    EXPECT_EQ(read_file(dir / "a.txt"), "old");
    ToolRun confirmed = run_tool("-i --overwrite in.dat", dir.path(), "y\n");
    EXPECT_EQ(confirmed.status, 0);
    EXPECT_EQ(read_file(dir / "a.txt"), "new");

    // Puts the old content back, since the confirmed run has just written "new" and the check
    // below would pass even if -f did nothing.
    write_file(dir / "a.txt", "old");
    EXPECT_EQ(run_tool("-f in.dat", dir.path()).status, 0);
    EXPECT_EQ(read_file(dir / "a.txt"), "new");
}

TEST(WinmailTool, EmbeddedMessagesAndMailFiles)
{
    TempDir dir;
    // The explicit length keeps the closing zero byte of the subject. The subject later names the
    // folder for the embedded message's files.
    Bytes inner =
        stream({attribute(1, 0x0001, 0x8004, Bytes("Inner\0", 6)), attachment("in.txt", "I")});
    MapiBlock block;
    block.single(0x0003, 0x3705, u32(5));
    // Sixteen bytes come before the nested stream inside the object value, and the decoder must
    // step over them to reach the inner signature.
    block.counted(0x000D, 0x3701, {Bytes(16, '\x01') + inner});
    Bytes outer = stream({att_renddata(), att_title("Untitled Attachment"),
                          attribute(2, 0x0006, 0x9005, block.bytes())});
    write_file(dir / "outer.dat", outer);
    ASSERT_EQ(run_tool("--help", dir.path()).out.find("--keep-object") != std::string::npos, true);

    ToolRun embedded = run_tool("-e outer.dat", dir.path());
    EXPECT_EQ(embedded.status, 0) << embedded.err;
    EXPECT_EQ(read_file(dir / "Inner/in.txt"), "I");
    // With -e alone the contents of the embedded message replace the attachment file, so nothing
    // appears under the outer title.
    EXPECT_FALSE(fs::exists(dir / "Untitled Attachment"));

    ToolRun both = run_tool("--embedded --keep-object -n outer.dat", dir.path());
    EXPECT_EQ(both.status, 0) << both.err;
    // The folder Inner is left over from the run before, so -n numbers folders the same way as
    // files.
    EXPECT_EQ(read_file(dir / "Inner.1/in.txt"), "I");
    EXPECT_TRUE(fs::exists(dir / "Untitled Attachment"));

    // A mail file: its winmail.dat part is decoded; one without gives status 3.
    TempDir mails;
    write_file(mails / "with.eml",
               mail("Subject: x\r\n", {tnef_part(stream({attachment("m.txt", "M")}))}));
    write_file(mails / "without.eml", "Subject: x\r\n\r\nplain text\r\n");
    ToolRun with = run_tool("with.eml", mails.path());
    EXPECT_EQ(with.status, 0) << with.err;
    EXPECT_EQ(read_file(mails / "m.txt"), "M");
    ToolRun without = run_tool("without.eml", mails.path());
    // Status 3 keeps a readable mail without a winmail.dat part apart from failures (1) and usage
    // errors (2).
    EXPECT_EQ(without.status, 3);
    EXPECT_THAT(without.err, HasSubstr("holds no winmail.dat"));
}
