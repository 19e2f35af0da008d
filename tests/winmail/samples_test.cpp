// The real winmail samples of the fixtures decode to what their MANIFEST.tsv
// says: attachment names in stream order, sizes and SHA-256 of the contents,
// the TNEF key and the RTF body.
#include "winmail/decoder_test_support.h"
#include "winmail/sha256.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

using namespace tnef_test;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

const std::string SAMPLES = std::string(TARNVALE_FIXTURES_DIR) + "/tnef/tnefparse";

std::vector<std::string> split(const std::string &text, const std::string &separator)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at; (at = text.find(separator, start)) != std::string::npos;) {
        parts.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    parts.push_back(text.substr(start));
    return parts;
}

using Row = std::map<std::string, std::string>;

Row manifest_row(const std::string &file)
{
    std::istringstream lines(read_file(SAMPLES + "/MANIFEST.tsv"));
    std::string line;
    std::getline(lines, line);
    std::vector<std::string> columns = split(line, "\t");
    while (std::getline(lines, line)) {
        std::vector<std::string> cells = split(line, "\t");
        if (!cells.empty() && cells[0] == file) {
            Row row;
            for (size_t i = 0; i < columns.size() && i < cells.size(); ++i) {
                row[columns[i]] = cells[i];
            }
            return row;
        }
    }
    ADD_FAILURE() << file << " is not in the manifest";
    return {};
}

struct Expected
{
    std::string name;
    size_t size = 0;
    std::string sha256;
};

// "key=0x0a2e | NAME size=N sha256=H | ..." of the tnefparse_output column.
std::vector<Expected> expected_attachments(const Row &row)
{
    std::vector<Expected> result;
    for (const std::string &part : split(row.at("tnefparse_output"), " | ")) {
        size_t size_at = part.find(" size=");
        if (size_at == std::string::npos) {
            continue;
        }
        Expected e;
        e.name = part.substr(0, size_at);
        e.size = std::stoul(part.substr(size_at + 6));
        size_t sha_at = part.find("sha256=");
        e.sha256 = part.substr(sha_at + 7, 64);
        result.push_back(e);
    }
    return result;
}

struct Sample
{
    const char *file;
    uint32_t flags;
    Bytes appended; // bytes added to the end of the sample
    int rc;
    const char *err;  // expected start of standard error
    size_t id_prefix; // bytes of an object value's interface ID before the data
};

void check_sample(const Sample &s)
{
    SCOPED_TRACE(s.file);
    Row row = manifest_row(s.file);
    Bytes input = read_file(SAMPLES + "/" + s.file);
    ASSERT_EQ(sha256_hex(input), row["sha256"]) << "the fixture itself";
    input += s.appended;

    TempDir dir;
    DecodeRun run =
        decode_bytes(input, dir.path(), with_flags(s.flags | tnef::FLAG_WARN | tnef::FLAG_TRACE));
    EXPECT_EQ(run.rc, s.rc);
    EXPECT_THAT(run.err, StartsWith(s.err));

    std::string key = split(row["tnefparse_output"], " | ")[0]; // "key=0x0a2e"
    unsigned long key_value = std::stoul(key.substr(6), nullptr, 16);
    char key_line[32];
    snprintf(key_line, sizeof key_line, "TNEF Key: %lx\n", key_value);
    EXPECT_THAT(run.out, StartsWith(key_line));

    auto files = files_in(dir.path());
    if (s.rc != 0) {
        EXPECT_TRUE(files.empty()) << "a stopped decode writes no open attachment";
        return;
    }
    // Attachments, in stream order: each listing line names a written file.
    std::vector<std::string> written;
    for (const std::string &line : split(run.out, "\n")) {
        size_t bar = line.find("\t|\t");
        if (bar != std::string::npos && line.find("WRITING") == std::string::npos) {
            written.push_back(line.substr(0, bar));
        }
    }
    std::vector<Expected> expected = expected_attachments(row);
    std::vector<std::string> order = split(row["expected_attachments"], " | ");
    ASSERT_GE(written.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        // "NAME (remarks)" in the expected_attachments column.
        std::string listed = split(order[i], " (")[0];
        const Expected *match = nullptr;
        for (const Expected &e : expected) {
            if (e.name == listed) {
                match = &e;
            }
        }
        ASSERT_NE(match, nullptr) << listed;
        // tnefparse calls a nameless attachment unknown.dat; this decoder's
        // default name is tnef-tmp. 8-bit names are converted to UTF-8, as
        // the manifest shows them.
        std::string name = listed == "unknown.dat" ? "tnef-tmp" : listed;
        EXPECT_EQ(written[i], name);
        ASSERT_EQ(files.count(name), 1u) << name;
        const Bytes &data = files[name];
        ASSERT_EQ(data.size(), match->size + s.id_prefix);
        EXPECT_EQ(sha256_hex(data.substr(s.id_prefix)), match->sha256);
    }
    if (row["rtf_body"].rfind("yes", 0) == 0) {
        ASSERT_EQ(files.count("MailBody.rtf"), 1u);
        EXPECT_THAT(files["MailBody.rtf"], StartsWith("{\\rtf"));
        // ytnef's bodies column gives the hash of the RTF without CR and LF.
        size_t at = row["ytnef_bodies"].find("sha256_noCRLF=");
        if (at != std::string::npos) {
            Bytes stripped;
            for (char c : files["MailBody.rtf"]) {
                if (c != '\r' && c != '\n') {
                    stripped.push_back(c);
                }
            }
            EXPECT_EQ(sha256_hex(stripped), row["ytnef_bodies"].substr(at + 14, 64));
        }
    } else {
        EXPECT_EQ(files.count("MailBody.rtf"), 0u);
    }
}

} // namespace

TEST(Samples, UmlautDecodesAttachmentsAndRtfBody)
{
    check_sample({"umlaut.tnef", tnef::FLAG_SAVE_BODY, "", 0, "", 0});
}

TEST(Samples, MinimalAttachmentHasNoTitleAndTwoTrailingBytes)
{
    check_sample({"minimal_attachment.tnef", tnef::FLAG_SAVE_BODY, "", 0,
                  "ERROR: garbage at end of file.\n", 0});
}

// The sample was edited by hand: two attribute checksums no longer match. The
// program's own flags stop there; the lenient flag decodes it whole. The
// embedded message is the object value, which begins with its 16-byte
// interface ID (IID_IMessage).
TEST(Samples, DistListNeedsLenientChecksums)
{
    check_sample({"IPM-DistList.tnef", tnef::FLAG_SAVE_BODY, "", 1,
                  "ERROR: invalid checksum, input file may be corrupted\n", 0});
    check_sample({"IPM-DistList.tnef", tnef::FLAG_SAVE_BODY | tnef::FLAG_LENIENT_CHECKSUM, "", 0,
                  "WARNING: invalid checksum, input file may be corrupted\n", 16});
    TempDir dir;
    DecodeRun run = decode_bytes(read_file(SAMPLES + "/IPM-DistList.tnef"), dir.path(),
                                 with_flags(tnef::FLAG_SAVE_BODY | tnef::FLAG_LENIENT_CHECKSUM));
    Bytes object = files_in(dir.path())["Untitled Attachment"];
    EXPECT_EQ(object.substr(0, 16),
              Bytes("\x07\x03\x02\x00\x00\x00\x00\x00\xc0\x00\x00\x00\x00\x00\x00\x46", 16));
    EXPECT_EQ(files_in(dir.path())["MailBody.rtf"].size(), 3781u);
}

// The stream ends where the last attribute's checksum should be: the decoder
// stops with the end-of-input report and writes nothing of the open
// attachment. With the two missing bytes restored the attachment is whole.
TEST(Samples, TruncatedChecksumSample)
{
    check_sample(
        {"bad_checksum.tnef", tnef::FLAG_SAVE_BODY, "", 1, "Unexpected end of input: ", 0});
    check_sample({"bad_checksum.tnef", tnef::FLAG_SAVE_BODY, Bytes("\x0b\x5c", 2), 0, "", 0});
    TempDir dir;
    Bytes input = read_file(SAMPLES + "/bad_checksum.tnef") + Bytes("\x0b\x5c", 2);
    DecodeRun run = decode_bytes(input, dir.path());
    EXPECT_EQ(run.rc, 0);
    auto files = files_in(dir.path());
    ASSERT_EQ(files.count("MailBody.html"), 1u) << "PR_BODY_HTML is in the stream";
    EXPECT_THAT(files["MailBody.html"], HasSubstr("<html"));
}

namespace {

// Where each attribute of a well-formed stream begins, and where the last one ends:
// after the signature and key, each attribute is its level (1 byte), its tag (4), its
// length (4), its data and a checksum (2).
std::vector<size_t> attribute_boundaries(const Bytes &stream)
{
    std::vector<size_t> at;
    size_t position = 6;
    while (position + 11 <= stream.size()) {
        at.push_back(position);
        const auto *p = reinterpret_cast<const unsigned char *>(stream.data()) + position + 5;
        uint32_t length = p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24);
        position += 11 + length;
    }
    at.push_back(position);
    return at;
}

} // namespace

// A stream cut anywhere but between two attributes is incomplete: the decoder says so and
// its result is 1, also three bytes into an attribute's header, where only a few bytes
// are left. A cut between attributes is a shorter whole stream; bytes after the last
// attribute that begin no attribute are garbage, as before.
TEST(Samples, EveryCutPointIsAnIncompleteStream)
{
    const struct
    {
        const char *file;
        uint32_t flags;
        bool every; // every cut point; else those near the attributes' edges
    } samples[] = {
        {"minimal_attachment.tnef", tnef::FLAG_SAVE_BODY, true},
        {"umlaut.tnef", tnef::FLAG_SAVE_BODY, false},
    };
    for (const auto &sample : samples) {
        const Bytes whole = read_file(SAMPLES + "/" + sample.file);
        const std::vector<size_t> boundaries = attribute_boundaries(whole);
        ASSERT_GT(boundaries.size(), 2u);
        const size_t end = boundaries.back(); // of the last attribute
        ASSERT_LE(end, whole.size());
        std::set<size_t> cuts;
        for (size_t cut = 0; cut < whole.size(); ++cut) {
            bool near = cut < 64;
            for (size_t boundary : boundaries) {
                // The last bytes before an attribute (its predecessor's checksum) and its
                // header.
                near = near || (cut + 3 >= boundary && cut <= boundary + 11);
            }
            if (sample.every || near) {
                cuts.insert(cut);
            }
        }
        for (size_t cut : cuts) {
            SCOPED_TRACE(std::string(sample.file) + " cut at " + std::to_string(cut));
            const bool between = cut >= 6 && std::count(boundaries.begin(), boundaries.end(), cut);
            TempDir dir;
            DecodeRun run =
                decode_bytes(whole.substr(0, cut), dir.path(), with_flags(sample.flags));
            if (between || cut > end) {
                EXPECT_EQ(run.rc, 0);
                EXPECT_THAT(run.err, testing::Not(HasSubstr("Unexpected end")));
            } else {
                EXPECT_EQ(run.rc, 1);
                EXPECT_THAT(run.err, HasSubstr("Unexpected end of input: "));
                EXPECT_THAT(run.err, testing::Not(HasSubstr("garbage")));
            }
        }
    }
}
