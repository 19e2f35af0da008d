// Names from the message's code page, attachment dates, embedded messages
// decoded into folders of their own, and the message summary.
#include "winmail/decoder_test_support.h"
#include "winmail/lib/attr.h"
#include "winmail/lib/codepage.h"
#include "winmail/lib/mapi_attr.h"
#include "winmail/lib/message.h"

#include <gmock/gmock.h>

#include <ctime>
#include <set>
#include <sys/stat.h>

using namespace tnef_test;
using testing::HasSubstr;

namespace {

// The macro is expected from the build and must be a string. Only the tests that read real sample
// files use this path.
const std::string SAMPLES = std::string(TARNVALE_FIXTURES_DIR) + "/tnef/tnefparse";

// The usual flags for the tests of embedded messages; single tests add to them or replace them.
const uint32_t EMBEDDED = tnef::FLAG_SAVE_BODY | tnef::FLAG_EMBEDDED | tnef::FLAG_NUMBER_NEW;

Bytes oem_codepage(uint32_t codepage)
{
    return attribute(1, tnef::szBYTE, 0x9007, u32(codepage) + u32(0));
}

Bytes subject(const Bytes &text)
{
    return attribute(1, tnef::szSTRING, 0x8004, text + Bytes(1, '\0'));
}

// Level 1 puts the block on the message itself; attachment_props() uses level 2, which ties it to
// the attachment begun before it.
Bytes message_props(const MapiBlock &block)
{
    return attribute(1, tnef::szBYTE, 0x9003, block.bytes());
}

Bytes attachment_props(const MapiBlock &block)
{
    return attribute(2, tnef::szBYTE, 0x9005, block.bytes());
}

// The three attributes are joined into one string, so a test can pass a whole attachment as a
// single element of a stream.
Bytes attachment(const Bytes &name, const Bytes &data)
{
    return att_renddata() + att_title(name) + att_data(data);
}

// The length is needed because the identifier is full of NUL bytes. It is part of the stored
// object, so tests that expect the raw object expect these 16 bytes as well.
const Bytes IID_IMESSAGE("\x07\x03\x02\x00\x00\x00\x00\x00\xc0\x00\x00\x00\x00\x00\x00\x46", 16);

// An attachment that holds `inner` (a whole TNEF stream) as a message.
Bytes embedded_attachment(const Bytes &inner, const Bytes &title = "Untitled Attachment")
{
    MapiBlock block;
    // The method property is what marks the object as a message; the object's bytes alone don't
    // say so.
    block.single(tnef::szMAPI_INT, tnef::MAPI_ATTACH_METHOD, u32(tnef::ATTACH_EMBEDDED_MSG));
    block.counted(tnef::szMAPI_OBJECT, tnef::MAPI_ATTACH_DATA_OBJ, {IID_IMESSAGE + inner});
    return att_renddata() + att_title(title) + attachment_props(block);
}

// The body is derived from the title, so each decoded folder has a MailBody.txt that shows which
// message it came from.
Bytes inner_message(const Bytes &title, const std::vector<Bytes> &rest)
{
    std::vector<Bytes> attributes{subject(title), att_body("body of " + title)};
    attributes.insert(attributes.end(), rest.begin(), rest.end());
    return stream(attributes);
}

// Paths are relative to `dir`, and folders end in a slash, so that an empty or unexpected folder
// shows up too. The set makes the order in which the file system lists entries irrelevant.
std::set<std::string> names_in(const std::string &dir)
{
    std::set<std::string> names;
    for (const auto &entry : fs::recursive_directory_iterator(dir)) {
        names.insert(fs::relative(entry.path(), dir).string() + (entry.is_directory() ? "/" : ""));
    }
    return names;
}

} // namespace

// 8-bit names are read in the message's code page: the OEM code page
// attribute first, else the internet code page property; names given as
// unicode properties stay as they are.
TEST(CodepageNames, EightBitNamesBecomeUtf8)
{
    MapiBlock cyrillic_cpid;
    cyrillic_cpid.single(tnef::szMAPI_INT, tnef::MAPI_INTERNET_CPID, u32(1251));
    MapiBlock unicode_name;
    unicode_name.counted(tnef::szMAPI_UNICODE_STRING, tnef::MAPI_ATTACH_LONG_FILENAME,
                         {utf16le(u"\u00e9t\u00e9.txt") + Bytes(2, '\0')});
    MapiBlock eight_bit_name;
    // Six letters, the ending and the NUL make 11 bytes. The count is given explicitly so that the
    // stored NUL is part of the value.
    eight_bit_name.counted(tnef::szMAPI_STRING, tnef::MAPI_ATTACH_LONG_FILENAME,
                           {Bytes("\xcf\xf0\xe8\xe2\xe5\xf2.doc\0", 11)});
    // In the Shift JIS name the second byte of each letter is an ASCII letter (0x65, 0x58, 0x67),
    // so converting byte by byte would go wrong. 0x80 in the last case is the euro sign in
    // Windows-1252 but a control character in Latin-1, so it tells the two apart.
    const struct
    {
        const char *label;
        std::vector<Bytes> head; // message attributes before the attachment
        Bytes name;              // the attachment's title
        Bytes props;             // attachment properties after the title, or ""
        std::string expected;
    } cases[] = {
        {"OEM code page 1252",
         {oem_codepage(1252)},
         "UmlautAnhang-\xe4\xfc\xf6.txt",
         "",
         "UmlautAnhang-\xC3\xA4\xC3\xBC\xC3\xB6.txt"},
        {"internet code page 1251",
         {message_props(cyrillic_cpid)},
         "\xcf\xf0\xe8\xe2\xe5\xf2.txt",
         "",
         "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82.txt"},
        {"OEM code page wins over the internet one",
         {oem_codepage(1252), message_props(cyrillic_cpid)},
         "caf\xe9.txt",
         "",
         "caf\xC3\xA9.txt"},
        {"Shift JIS",
         {oem_codepage(932)},
         "\x83\x65\x83\x58\x83\x67.txt",
         "",
         "\xE3\x83\x86\xE3\x82\xB9\xE3\x83\x88.txt"},
        {"8-bit long name in the code page",
         {oem_codepage(1251)},
         "PRIVET~1.DOC",
         attachment_props(eight_bit_name),
         "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82.doc"},
        {"unicode long name stays",
         {oem_codepage(1251)},
         "ETE~1.TXT",
         attachment_props(unicode_name),
         "\xC3\xA9t\xC3\xA9.txt"},
        {"no code page, UTF-8 stays",
         {},
         "r\xC3\xA9sum\xC3\xA9.pdf",
         "",
         "r\xC3\xA9sum\xC3\xA9.pdf"},
        {"no code page, other bytes as Windows-1252",
         {},
         "\x80 \xe4.txt",
         "",
         "\xE2\x82\xAC \xC3\xA4.txt"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        std::vector<Bytes> attributes = c.head;
        // The properties come after the title and before the data, so a long name in them has to
        // replace a title that was already read.
        attributes.push_back(att_renddata() + att_title(c.name) + c.props + att_data("x"));
        TempDir dir;
        DecodeRun run = decode_bytes(stream(attributes), dir.path(), with_flags(tnef::FLAG_WARN));
        EXPECT_EQ(run.rc, 0) << run.err;
        // The converted name appears both as the listed name and in the path, and any warning on
        // stdout would break the match.
        EXPECT_EQ(run.out, c.expected + "\t|\t" + (dir / c.expected) + "\n");
        EXPECT_EQ(files_in(dir.path()), (std::map<std::string, Bytes>{{c.expected, "x"}}));
    }
}

TEST(CodepageNames, ConverterNames)
{
    EXPECT_STREQ(tnef::codepage_converter_name(65001), "UTF-8");
    EXPECT_NE(tnef::codepage_converter_name(1250), nullptr);
    EXPECT_NE(tnef::codepage_converter_name(437), nullptr);
    EXPECT_NE(tnef::codepage_converter_name(866), nullptr);
    // Null means that no converter applies, and the caller then falls back as for text without a
    // code page.
    EXPECT_EQ(tnef::codepage_converter_name(0), nullptr);
    EXPECT_EQ(tnef::codepage_converter_name(1200), nullptr) << "UTF-16 is no 8-bit code page";
    EXPECT_EQ(tnef::codepage_converter_name(4242424), nullptr);
    // An unknown code page reads like no code page.
    char *text = tnef::codepage_to_utf8("\xe4", 4242424);
    EXPECT_STREQ(text, "\xC3\xA4");
    free(text);
    // In code page 437 these two bytes are accented letters, while 0x80 in Windows-1252 would be
    // the euro sign, so the fallback can't pass here.
    text = tnef::codepage_to_utf8("\x80\x81", 437);
    EXPECT_STREQ(text, "\xC3\x87\xC3\xBC");
    free(text);
}

// The real sample stores its umlaut name in Windows-1252.
TEST(CodepageNames, UmlautSampleHasReadableNames)
{
    TempDir dir;
    DecodeRun run = decode_bytes(read_file(SAMPLES + "/umlaut.tnef"), dir.path(),
                                 with_flags(tnef::FLAG_SAVE_BODY));
    ASSERT_EQ(run.rc, 0);
    auto files = files_in(dir.path());
    // Asserted first because operator[] below would quietly add an empty entry for a missing name.
    ASSERT_EQ(files.count("UmlautAnhang-\xC3\xA4\xC3\xBC\xC3\xB6.txt"), 1u);
    // Only the name is converted. The content keeps its Windows-1252 bytes, as decoding mustn't
    // alter a file's data.
    EXPECT_EQ(files["UmlautAnhang-\xC3\xA4\xC3\xBC\xC3\xB6.txt"], "TEST \xe4\xf6\xfc +-*/~");
}

TEST(AttachmentDates, WrittenFilesCarryTheStreamsDate)
{
    // 1551675967 is 2019-03-04 05:06:07 in UTC, so the date has to be converted without the local
    // time zone. Dates that can't be used leave the file with its time of writing.
    const struct
    {
        const char *label;
        Bytes date;
        time_t expected; // -1: the time of writing
    } cases[] = {
        {"a date", date_bytes(2019, 3, 4, 5, 6, 7, 1), 1551675967},
        {"an impossible month", date_bytes(2019, 13, 4, 5, 6, 7, 1), -1},
        {"before 1970", date_bytes(1601, 1, 1, 0, 0, 0, 1), -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        TempDir dir;
        // Taken before decoding, so that a file stamped when it was written can't be older than
        // this.
        time_t before = time(nullptr);
        Bytes input = stream({att_renddata(), att_title("dated.txt"),
                              attribute(2, tnef::szDATE, 0x8013, c.date), att_data("d")});
        ASSERT_EQ(decode_bytes(input, dir.path()).rc, 0);
        struct stat st;
        ASSERT_EQ(stat((dir / "dated.txt").c_str(), &st), 0);
        if (c.expected >= 0) {
            EXPECT_EQ(st.st_mtime, c.expected);
        } else {
            EXPECT_GE(st.st_mtime, before);
        }
    }
}

TEST(EmbeddedMessages, DecodedIntoAFolderNamedAfterTheSubject)
{
    // The outer body comes after the embedded message. It ends up in the right folder only if the
    // decoder returns to the outer message's directory and state once the inner one is done.
    Bytes inner = inner_message("Quarterly report", {attachment("figures.csv", "1,2,3")});
    Bytes input = stream({subject("Outer"), attachment("note.txt", "outer note"),
                          embedded_attachment(inner), att_body("outer body")});
    {
        TempDir dir;
        DecodeRun run = decode_bytes(input, dir.path(), with_flags(EMBEDDED));
        ASSERT_EQ(run.rc, 0) << run.err;
        auto files = files_in(dir.path());
        // The exact map also shows that no raw "Untitled Attachment" is left beside the decoded
        // folder.
        EXPECT_EQ(files, (std::map<std::string, Bytes>{
                             {"note.txt", "outer note"},
                             {"MailBody.txt", "outer body"},
                             {"Quarterly report/figures.csv", "1,2,3"},
                             {"Quarterly report/MailBody.txt", "body of Quarterly report"}}));
    }
    {
        // The raw object on request.
        TempDir dir;
        ASSERT_EQ(decode_bytes(input, dir.path(), with_flags(EMBEDDED | tnef::FLAG_KEEP_OBJECT)).rc,
                  0);
        auto files = files_in(dir.path());
        // The kept object is the stored value byte for byte, including the 16-byte identifier in
        // front of the inner stream.
        EXPECT_EQ(files["Untitled Attachment"], IID_IMESSAGE + inner);
        EXPECT_EQ(files.count("Quarterly report/figures.csv"), 1u);
    }
    {
        // Without the flag the object is written as it is.
        TempDir dir;
        ASSERT_EQ(decode_bytes(input, dir.path(), with_flags(tnef::FLAG_SAVE_BODY)).rc, 0);
        EXPECT_EQ(names_in(dir.path()),
                  (std::set<std::string>{"note.txt", "MailBody.txt", "Untitled Attachment"}));
    }
}

TEST(EmbeddedMessages, NestedSameSubjectsAndUnsafeSubjects)
{
    // The slash can't stay in a folder name and becomes '-'. A number is added only when a name is
    // taken in the same folder, so the nested message keeps "Re: a-b" while the second sibling
    // becomes "Re: a-b.1".
    Bytes deepest = inner_message("Re: a/b", {attachment("deep.txt", "deep")});
    Bytes middle = inner_message("Re: a/b", {embedded_attachment(deepest)});
    Bytes unnamed = stream({attachment("lonely.txt", "l")});
    // As a folder name this would lead to the parent directory, so the decoder has to use a name
    // of its own.
    Bytes dots = inner_message("..", {});
    Bytes input = stream({embedded_attachment(middle), embedded_attachment(middle),
                          embedded_attachment(unnamed, "Forwarded"), embedded_attachment(dots)});
    TempDir dir;
    DecodeRun run = decode_bytes(input, dir.path(), with_flags(EMBEDDED));
    ASSERT_EQ(run.rc, 0) << run.err;
    EXPECT_EQ(names_in(dir.path()),
              (std::set<std::string>{"Re: a-b/", "Re: a-b/MailBody.txt", "Re: a-b/Re: a-b/",
                                     "Re: a-b/Re: a-b/deep.txt", "Re: a-b/Re: a-b/MailBody.txt",
                                     "Re: a-b.1/", "Re: a-b.1/MailBody.txt", "Re: a-b.1/Re: a-b/",
                                     "Re: a-b.1/Re: a-b/deep.txt", "Re: a-b.1/Re: a-b/MailBody.txt",
                                     // no subject: the attachment's name; ".." is no name
                                     "Forwarded/", "Forwarded/lonely.txt", "tnef-tmp/",
                                     "tnef-tmp/MailBody.txt"}));

    // Shell-safe names escape the subject like a file name.
    TempDir escaped;
    ASSERT_EQ(decode_bytes(stream({embedded_attachment(deepest)}), escaped.path(),
                           with_flags(EMBEDDED | tnef::FLAG_ESCAPE_SHELL))
                  .rc,
              0);
    // With escaping, the slash turns into %2F and isn't replaced by '-', and the colon and the
    // space are encoded too.
    EXPECT_EQ(files_in(escaped.path()).count("Re%3A%20a%2Fb/deep.txt"), 1u);
}

TEST(EmbeddedMessages, SubjectInTheInnerCodePageAndTooLong)
{
    // The outer message below declares 1251, in which 0xFC and 0xDF are Cyrillic letters. The
    // expected folder name therefore comes out only if the inner message's own code page is used.
    Bytes latin = stream({oem_codepage(1252),
                          subject("Gr\xfc\xdf"
                                  "e"),
                          att_body("x")});
    Bytes cyrillic_unicode;
    {
        MapiBlock block;
        block.counted(tnef::szMAPI_UNICODE_STRING, tnef::MAPI_SUBJECT,
                      {utf16le(u"\u041e\u0442\u0447\u0451\u0442") + Bytes(2, '\0')});
        cyrillic_unicode = stream({subject("OTCHET"), message_props(block), att_body("y")});
    }
    // The subject comes before the code page attribute, so it can't be converted as soon as it is
    // read. In UTF-8 it takes 150 + 60 * 2 = 270 bytes, well over the limit.
    Bytes long_subject = stream({subject(std::string(150, 'a') + std::string(60, '\xe4')),
                                 oem_codepage(1252), att_body("z")});
    TempDir dir;
    DecodeRun run = decode_bytes(
        stream({oem_codepage(1251), embedded_attachment(latin),
                embedded_attachment(cyrillic_unicode), embedded_attachment(long_subject)}),
        dir.path(), with_flags(EMBEDDED));
    ASSERT_EQ(run.rc, 0) << run.err;
    auto files = files_in(dir.path());
    EXPECT_EQ(files["Gr\xC3\xBC\xC3\x9F"
                    "e/MailBody.txt"],
              "x");
    EXPECT_EQ(files["\xD0\x9E\xD1\x82\xD1\x87\xD1\x91\xD1\x82/MailBody.txt"], "y")
        << "the unicode subject property wins over the 8-bit attribute";
    // 150 + 25 two-byte letters: cut at 200 bytes between two letters.
    std::string cut = std::string(150, 'a');
    for (int i = 0; i < 25; ++i) {
        cut += "\xC3\xA4";
    }
    EXPECT_EQ(files[cut + "/MailBody.txt"], "z");
}

// A damaged embedded message keeps what it decoded and is written as its raw
// object too, so that nothing is lost; the outer message goes on.
TEST(EmbeddedMessages, DamagedOrTooDeepMessagesStayObjects)
{
    // The valid content comes first, so the folder "Broken" already exists when the bad attribute
    // is reached.
    Bytes inner = inner_message("Broken", {attachment("ok.txt", "ok")});
    // The last argument upsets the checksum, which the expected message confirms. The attribute is
    // added behind a complete stream.
    Bytes damaged = inner + attribute(2, tnef::szBYTE, 0x800F, "abc", 1);
    TempDir dir;
    DecodeRun run =
        decode_bytes(stream({embedded_attachment(damaged), attachment("after.txt", "a")}),
                     dir.path(), with_flags(EMBEDDED));
    // The failure stays inside the attachment, so the whole run still counts as a success.
    EXPECT_EQ(run.rc, 0);
    EXPECT_THAT(run.err, HasSubstr("invalid checksum"));
    EXPECT_THAT(run.err,
                HasSubstr("tnef: " + (dir / "Broken") +
                          ": Could not decode the embedded message; keeping it as a file\n"));
    auto files = files_in(dir.path());
    // The raw object includes the damaged attribute, so it can be examined or decoded again.
    EXPECT_EQ(files["Untitled Attachment"], IID_IMESSAGE + damaged);
    EXPECT_EQ(files["after.txt"], "a");

    // Ten levels: the ones below the depth limit stay objects.
    Bytes nested = stream({subject("level"), attachment("leaf.txt", "leaf")});
    // Builds from the inside out: each turn wraps the stream made so far. Ten turns put ten
    // messages below the outermost one, so MAX_EMBEDDED_DEPTH must stay under ten for an undecoded
    // message to be left over.
    for (int i = 0; i < 10; ++i) {
        nested = stream({subject("level"), embedded_attachment(nested)});
    }
    TempDir deep;
    ASSERT_EQ(decode_bytes(nested, deep.path(), with_flags(EMBEDDED)).rc, 0);
    std::string path = deep.path();
    // The outermost message goes straight into the directory, so there is one "level" folder for
    // each permitted depth.
    for (int i = 0; i < tnef::MAX_EMBEDDED_DEPTH; ++i) {
        path += "/level";
        ASSERT_TRUE(fs::is_directory(path)) << i;
    }
    // At the limit the next message is written as a file under its attachment name, and no further
    // folder is made.
    EXPECT_TRUE(fs::is_regular_file(path + "/Untitled Attachment"));
    EXPECT_FALSE(fs::exists(path + "/level"));
}

TEST(EmbeddedMessages, ListedWithoutWriting)
{
    Bytes inner = inner_message("Inner", {attachment("in.txt", "i")});
    TempDir dir;
    DecodeRun run = decode_bytes(stream({embedded_attachment(inner)}), dir.path(),
                                 with_flags(tnef::FLAG_LIST_ONLY | tnef::FLAG_EMBEDDED));
    ASSERT_EQ(run.rc, 0);
    // The folder is listed before its contents, and the slash after its path sets it apart from a
    // file.
    EXPECT_EQ(run.out,
              "Inner\t|\t" + (dir / "Inner") + "/\nin.txt\t|\t" + (dir / "Inner/in.txt") + "\n");
    EXPECT_TRUE(files_in(dir.path()).empty());
    // Checked separately because files_in() is compared for files, and an empty folder might go
    // unnoticed there.
    EXPECT_FALSE(fs::exists(dir / "Inner"));
}

// The real distribution-list sample holds an embedded message (with damaged
// checksums, so it needs the lenient flag).
TEST(EmbeddedMessages, DistListSample)
{
    TempDir dir;
    DecodeRun run = decode_bytes(read_file(SAMPLES + "/IPM-DistList.tnef"), dir.path(),
                                 with_flags(EMBEDDED | tnef::FLAG_LENIENT_CHECKSUM));
    ASSERT_EQ(run.rc, 0) << run.err;
    std::set<std::string> names = names_in(dir.path());
    EXPECT_EQ(names.count("Untitled Attachment"), 0u) << "decoded, not kept as an object";
    std::vector<std::string> folders;
    for (const std::string &name : names) {
        // Keeps top-level folders only: their single slash is the one at the end.
        if (name.back() == '/' && name.find('/') == name.size() - 1) {
            folders.push_back(name);
        }
    }
    ASSERT_EQ(folders.size(), 1u);
    // The outer message's own body is written as well, so decoding the embedded one hasn't
    // replaced it.
    EXPECT_EQ(names.count("MailBody.rtf"), 1u);
}

TEST(MessageSummary, SubjectSenderAndDate)
{
    MapiBlock props;
    props.counted(tnef::szMAPI_UNICODE_STRING, tnef::MAPI_SENDER_NAME,
                  {utf16le(u"J\u00fcrgen") + Bytes(2, '\0')});
    // 2021-06-01 12:00:00 UTC as a FILETIME
    uint64_t filetime = (1622548800ULL + 11644473600ULL) * 10000000ULL;
    // The 64-bit time is stored as two 32-bit halves, the low one first.
    props.single(tnef::szMAPI_SYSTIME, tnef::MAPI_CLIENT_SUBMIT_TIME,
                 u32(static_cast<uint32_t>(filetime)) + u32(static_cast<uint32_t>(filetime >> 32)));
    // 6 and 13 are the lengths of the two strings with their NULs. The counts passed to Bytes
    // match them, so the NULs are stored.
    Bytes triple =
        u16(4) + u16(1) + u16(6) + u16(13) + Bytes("Ernst\0", 6) + Bytes("SMTP:e@x.org\0", 13);
    // A stream cut within an attribute still counts as TNEF and gives an empty summary with a true
    // result; only data without the signature gives false. The property case has no subject, to
    // show that the fields are filled independently of one another.
    const struct
    {
        const char *label;
        Bytes input;
        bool ok;
        std::string subject, name, address, date;
    } cases[] = {
        {"attributes",
         stream({oem_codepage(1252),
                 subject("Gr\xfc\xdf"
                         "e"),
                 attribute(1, tnef::szTRIPLES, 0x8000, triple),
                 attribute(1, tnef::szDATE, 0x8005, date_bytes(2020, 2, 3, 4, 5, 6, 1))}),
         true,
         "Gr\xC3\xBC\xC3\x9F"
         "e",
         "Ernst", "SMTP:e@x.org", "2020/02/03 04:05:06"},
        {"properties", stream({message_props(props)}), true, "", "J\xC3\xBCrgen", "",
         "2021/06/01 12:00:00"},
        {"truncated attribute", stream({subject("Subject")}).substr(0, 18), true, "", "", "", ""},
        {"not TNEF", "PK\x03\x04....", false, "", "", "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        tnef::MessageSummary summary;
        EXPECT_EQ(
            tnef::read_message_summary(reinterpret_cast<const unsigned char *>(c.input.data()),
                                       c.input.size(), &summary),
            c.ok);
        // A field that wasn't found is null, and building a std::string from a null pointer is
        // undefined, hence the fallback to "".
        EXPECT_EQ(summary.subject ? summary.subject : "", c.subject);
        EXPECT_EQ(summary.sender_name ? summary.sender_name : "", c.name);
        EXPECT_EQ(summary.sender_address ? summary.sender_address : "", c.address);
        // A year of 0 means that no date was found.
        std::string date = summary.date.year ? tnef::date_to_string(&summary.date) : "";
        // Drops the text up to the first space, so the comparison starts at the year.
        EXPECT_EQ(date.empty() ? date : date.substr(date.find(' ') + 1), c.date);
        // Runs after a failed read too, so the summary has to be in a releasable state whatever
        // the result was.
        tnef::summary_free(&summary);
    }
}
