// Outside decoders described as data: lhasa reads what libarchive cannot (PMarc, the LHA
// methods libarchive lacks) with the names and bytes lhasa gives, and a decoder is trusted
// neither with names that lead out nor with its exit status.

#include "ReaderTestSupport.h"

#include "archive/backends/ORBackendChooser.h"
#include "archive/backends/ORCommandLineBackend.h"
#include "archive/backends/ORLhasaDecoder.h"
#include "archive/backends/ORNomarchDecoder.h"
#include "archive/backends/ORUnadfDecoder.h"
#include "archive/backends/ORUnalzDecoder.h"
#include "archive/core/ORArchiveError.h"
#include "archive/extraction/ORArchiveExtractor.h"
#include "archive/extraction/ORBackendExtractor.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace ReaderTest;

namespace {

// Checks outside decoders in three ways: real samples are extracted and compared with what the
// tool itself writes, recognition and listing parsers are fed fixed bytes and text, and a shell
// script plays a decoder that misbehaves. For the last, shellDecoder builds the description,
// extractWith opens a backend with it and runs parse, then unarchive, and the Outcome takes the
// codes and the written tree back to the case table. The sample test runs lha, nomarch, unalz and
// unadf directly, so they have to be installed. The function here is the callback through which
// extractWith's extractor opens a backend for a set of volumes.
std::unique_ptr<ORArchiveBackend> chooseBackend(const ORArchiveVolumes::Set &volumes)
{
    return ORBackendChooser::open(volumes);
}

// Samples that only an outside decoder reads extract with the names and bytes that the
// decoder itself gives, under a misleading name (the content decides).
TEST(ReaderCommandLineSamples, ExtractLikeTheirDecoder)
{
    struct Case
    {
        const char *sample;
        QStringList decoderArguments; // run in the expected folder, the sample appended
        const char *someFile;
    };
    const Case cases[] = {
        {"pma/pm1.pma", {"lha", "xq"}, "copying.txt"},
        {"arc/t.arc", {"nomarch"}, "t2.txt"},
        {"alz/t.alz", {"unalz"}, "t/t.txt"},
        {"adf/t.adf", {"unadf", "-r"}, "arexx.dox"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sample);
        QTemporaryDir work;
        const QString sample =
            fixturesDir() + QStringLiteral("/formats/") + QString::fromLatin1(c.sample);
        const QString archive = work.filePath(QStringLiteral("renamed.zip"));
        ASSERT_TRUE(QFile::copy(sample, archive));
        const QString expected = work.filePath(QStringLiteral("expected"));
        QDir().mkpath(expected);
        // The first word is the program and the rest its own arguments: the adf case runs "unadf
        // -r SAMPLE", while nomarch gets the sample alone. The tool writes into its working
        // folder, which is why the folder is made first.
        run(c.decoderArguments.first(), c.decoderArguments.mid(1) + QStringList{sample}, expected);

        RecordingDelegate delegate;
        const QString out = work.filePath(QStringLiteral("out"));
        const Extraction result = extract(archive, out, &delegate, true);
        ASSERT_EQ(result.parseCode, ORArchiveError::NoError);
        ASSERT_EQ(result.code, ORArchiveError::NoError);
        EXPECT_TRUE(delegate.errorCodes().isEmpty());
        const QMap<QString, QString> actual = snapshot(out);
        // Guards the comparison below, which two empty trees would also pass.
        EXPECT_TRUE(actual.contains(QString::fromLatin1(c.someFile)));
        EXPECT_EQ(difference(actual, snapshot(expected)), "");
        // The decoder's private folder is gone with the reader.
        QStringList left =
            QDir(work.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        left.sort();
        // Hidden entries are listed too, so a leftover folder whose name starts with a dot would
        // also fail here.
        EXPECT_EQ(left, (QStringList{QStringLiteral("expected"), QStringLiteral("out"),
                                     QStringLiteral("renamed.zip")}));
    }
}

TEST(ReaderLhasa, ContentGoesToLhasaOnlyWhereLibarchiveFallsShort)
{
    ORCommandLineDecoder lhasa = ORLhasaDecoder::decoder();
    struct Case
    {
        QByteArray head;
        bool libarchiveReads;
        bool taken;
    };
    // The lengths are given because the zero byte would end a C string early. The method name
    // counts only at offset 2: behind the four bytes of "PK\x03\x04" it is not taken, nor is one
    // cut short. lh1 and lz5 go to lhasa even when libarchive reads the file, lh5 only when it
    // does not.
    const Case cases[] = {
        {QByteArray("\x20\x00-pm1-", 7), false, true},
        {QByteArray("\x20\x00-lh1-", 7), true, true},
        {QByteArray("\x20\x00-lz5-", 7), true, true},
        {QByteArray("\x20\x00-lh5-", 7), true, false},
        {QByteArray("\x20\x00-lh5-", 7), false, true},
        {QByteArray("PK\x03\x04-lh1-", 9), false, false},
        {QByteArray("\x20\x00-lh", 5), false, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(lhasa.recognises(c.head, c.libarchiveReads), c.taken)
            << c.head.toHex().toStdString() << " " << c.libarchiveReads;
}

TEST(ReaderLhasa, ListingColumns)
{
    const QByteArray output =
        " PERMSSN    UID  GID      SIZE  RATIO     STAMP           NAME\n"
        "---------- ----------- ------- ------ ------------ --------------------\n"
        "drwxr-x---  1000/1000        0 ****** Feb 19  2010 t/\n"
        "-rwsr-x---  1000/1000     1234 100.0% Feb 19  2010 t/t w.txt\n"
        "lrwxrwxrwx  1000/1000        0 ****** Feb 19  2010 t/ln -> t w.txt\n"
        "[generic]                25284  38.9%              copying.txt\n"
        "---------- ----------- ------- ------ ------------ --------------------\n"
        " Total         4 files       2 100.0% Dec 15 13:12\n";
    QList<ORBackendEntry> entries;
    ASSERT_TRUE(ORLhasaDecoder::parseListing(output, &entries));
    // Eight lines make four entries: the heading, the two rules and the total must not become
    // files.
    ASSERT_EQ(entries.size(), 4);
    // The slash that ends a folder's name in the listing is dropped; the type carries that fact
    // instead.
    EXPECT_EQ(entries[0].name, QByteArray("t"));
    EXPECT_EQ(entries[0].type, ORBackendEntry::Directory);
    EXPECT_EQ(entries[0].permissions, 0750u);
    EXPECT_TRUE(entries[0].hasModificationTime);
    EXPECT_EQ(entries[1].name, QByteArray("t/t w.txt"));
    EXPECT_EQ(entries[1].size, 1234);
    // The "s" in the owner's execute place stands for both setuid and execute: 04000 + 0700 + 0050
    // for "rwsr-x---".
    EXPECT_EQ(entries[1].permissions, 04750u);
    EXPECT_EQ(entries[2].type, ORBackendEntry::Symlink);
    // The name column holds "t/ln -> t w.txt", which is split at the arrow into name and target;
    // the space in the target has to survive.
    EXPECT_EQ(entries[2].name, QByteArray("t/ln"));
    EXPECT_EQ(entries[2].linkTarget, QByteArray("t w.txt"));
    EXPECT_EQ(entries[3].name, QByteArray("copying.txt"));
    EXPECT_EQ(entries[3].type, ORBackendEntry::File);
    EXPECT_EQ(entries[3].size, 25284);
    // A "[generic]" row has neither owner nor date, so the size and name must be found without
    // those columns, and the time is marked as absent rather than made up.
    EXPECT_FALSE(entries[3].hasModificationTime);

    // Output of a file that is no archive: the heading and no end.
    EXPECT_FALSE(ORLhasaDecoder::parseListing("lha: error\n", &entries));
}

TEST(ReaderCommandLineListing, NomarchAndUnalz)
{
    QList<ORBackendEntry> entries;
    // The two rows pad their columns differently, and the second name contains a space, so a name
    // cannot be ended at the first blank.
    ASSERT_TRUE(ORNomarchDecoder::parseListing("T.TXT       \t        2   2013-02-22 14:48\n"
                                               "READ ME.DOC\t     1234   1999-12-31 23:59\n",
                                               &entries));
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].name, QByteArray("T.TXT"));
    EXPECT_EQ(entries[0].size, 2);
    EXPECT_TRUE(entries[0].hasModificationTime);
    EXPECT_EQ(entries[1].name, QByteArray("READ ME.DOC"));
    EXPECT_EQ(entries[1].size, 1234);
    EXPECT_FALSE(ORNomarchDecoder::parseListing("nomarch: bad first header\n", &entries));

    const QByteArray unalz =
        "Listing archive: x.alz\n\n"
        "Attr  Uncomp Size    Comp Size Date & Time & File Name\n"
        "---- ------------ ------------ ------------------------------------------------\n"
        "A___            2            4 12/14/12 22:22:48  t/two  spaces.txt\n"
        "_D__            0            0 01/02/99 10:00:00  t/\n"
        "---- ------------ ------------ ------------------------------------------------\n"
        "                2            4 Total 2 files\n";
    ASSERT_TRUE(ORUnalzDecoder::parseListing(unalz, &entries));
    // The list still held nomarch's two entries when it was passed in, so a count of two also
    // shows that the parser replaces old contents instead of adding to them.
    ASSERT_EQ(entries.size(), 2);
    // The two spaces inside the name must be kept, which rules out splitting the row on runs of
    // blanks and joining it again.
    EXPECT_EQ(entries[0].name, QByteArray("t/two  spaces.txt"));
    EXPECT_EQ(entries[0].size, 2);
    EXPECT_EQ(entries[0].type, ORBackendEntry::File);
    EXPECT_EQ(entries[1].name, QByteArray("t"));
    EXPECT_EQ(entries[1].type, ORBackendEntry::Directory);
    // The listing has a two-digit year: 99 has to become 1999, not 2099.
    EXPECT_EQ(QDateTime::fromSecsSinceEpoch(entries[1].modificationSeconds).date().year(), 1999);
    const QByteArray unadf =
        "Device : Floppy DD. Cylinders = 80, Heads = 2, Sectors = 11. Volumes = 1\n"
        "Volume : Floppy 880 KBytes, \"Disk\" between sectors [0-1759]. OFS . Filled at 3%.\n\n"
        " 309090  1990/09/26  13:10:20  arexx.dox\n"
        "         1991/01/02   9:08:07  Docs/\n"
        "     12  1991/01/02  09:08:07  Docs/read me\n"
        "      5  1991/01/02  09:08:07  ../x\n";
    ASSERT_TRUE(ORUnadfDecoder::parseListing(unadf, &entries));
    // The Device and Volume lines give no entry. The folder row has a blank size column and an
    // hour padded with a space (" 9:08:07"), and must still be read as a row.
    ASSERT_EQ(entries.size(), 4);
    EXPECT_EQ(entries[0].name, QByteArray("arexx.dox"));
    EXPECT_EQ(entries[0].size, 309090);
    EXPECT_EQ(entries[1].name, QByteArray("Docs"));
    EXPECT_EQ(entries[1].type, ORBackendEntry::Directory);
    EXPECT_EQ(entries[2].name, QByteArray("Docs/read me"));
    EXPECT_EQ(entries[2].size, 12);
    // Listed as the image says, so that the runner refuses to let unadf write it.
    EXPECT_EQ(entries[3].name, QByteArray("../x"));
    EXPECT_FALSE(ORUnadfDecoder::parseListing("Can't mount the dump device 'x'.\n", &entries));

    // unalz on a file that is no ALZip: "corrupted", an empty table, exit 0.
    EXPECT_FALSE(ORUnalzDecoder::parseListing(
        "It's corrupted file.\n---- --\n---- --\n   0   0 Total 0 file\n", &entries));
}

// A decoder played by the shell: its listing is the lines of LISTING, its extraction runs
// SCRIPT in its working folder.
ORCommandLineDecoder shellDecoder(const QByteArray &listing, const QByteArray &script)
{
    ORCommandLineDecoder d;
    d.program = QStringLiteral("sh");
    // The description is handed straight to openWith, so it never has to be chosen by content.
    d.recognises = [](const QByteArray &, bool) { return false; };
    // After "sh -c SCRIPT" the next word becomes $0, so the final "sh" keeps any argument appended
    // later, such as a path, out of the script's text. The listing stands between single quotes
    // and must not contain one itself; printf '%s' prints it without interpreting percent signs or
    // backslashes.
    d.listArguments = {QStringLiteral("-c"),
                       QStringLiteral("printf '%s' '") + QString::fromUtf8(listing) +
                           QStringLiteral("'"),
                       QStringLiteral("sh")};
    d.extractArguments = {QStringLiteral("-c"), QString::fromUtf8(script), QStringLiteral("sh")};
    // A line is either a plain name or "name|target" for a symlink: "d|/tmp" lists d as a link to
    // /tmp. An empty listing counts as a failed parse.
    d.parseListing = [](const QByteArray &output, QList<ORBackendEntry> *entries) {
        entries->clear();
        for (const QByteArray &line : output.split('\n')) {
            if (line.isEmpty())
                continue;
            ORBackendEntry entry;
            const QList<QByteArray> fields = line.split('|');
            entry.name = fields.at(0);
            if (fields.size() > 1) {
                entry.type = ORBackendEntry::Symlink;
                entry.linkTarget = fields.at(1);
            }
            // Five bytes is the length of both "hello" and "world", the contents that the working
            // script writes.
            entry.size = 5;
            entries->append(entry);
        }
        return !entries->isEmpty();
    };
    // Output text that marks a failure even when the exit status is 0; the second case prints it.
    d.failureTexts = {"Failure"};
    return d;
}

struct Outcome
{
    // Stays -1 if no backend opens; otherwise it is the code of parse, or of unarchive once parse
    // has succeeded.
    int code = -1;
    QList<int> entryCodes;
    // Taken from the job folder, one level above the destination, so its paths start with "out/".
    QMap<QString, QString> written;
};

// Runs the whole path for one decoder inside folder. The archive's content is irrelevant, since
// the scripts never read it. The reader takes ownership of the backend, and the delegate is set
// before parse so that errors from both passes are recorded.
Outcome extractWith(const ORCommandLineDecoder &decoder, const QString &folder)
{
    Outcome outcome;
    const QString archive = folder + QStringLiteral("/in.bin");
    makeFile(archive, "anything");
    ORArchiveVolumes::Set volumes;
    volumes.first = archive;
    volumes.volumes = {archive};
    auto backend = ORCommandLineBackend::openWith(decoder, volumes);
    if (!backend)
        return outcome;
    ORBackendExtractor reader(volumes, std::move(backend), chooseBackend);
    RecordingDelegate delegate;
    reader.setDelegate(&delegate);
    // The destination lies one level down in job, so that a file written to "../" from it would
    // land in a folder the test can inspect.
    const QString out = folder + QStringLiteral("/job/out");
    reader.setDestination(out);
    // With an empty name the entries go directly into out, where the test looks for a.txt.
    reader.setEnclosingDirectoryName(QString());
    outcome.code = reader.parse();
    if (outcome.code == ORArchiveError::NoError)
        outcome.code = reader.unarchive();
    outcome.entryCodes = delegate.errorCodes();
    outcome.written = snapshot(folder + QStringLiteral("/job"));
    return outcome;
}

TEST(ReaderCommandLine, ADecoderIsTrustedNeitherWithNamesNorWithItsExitStatus)
{
    struct Case
    {
        const char *name;
        QByteArray listing;
        QByteArray script;
        bool extracts;
    };
    // Each failing script but the last writes a good a.txt first, so a correct file is there to be
    // withheld. The last two cases attack through names: one climbs out with "..", the other lists
    // a link to /tmp and then a file beneath it.
    const Case cases[] = {
        {"a decoder that works", "a.txt\nb.txt\n",
         "printf hello > a.txt; printf world > b.txt; exit 0", true},
        {"exits 0 after failing", "a.txt\n", "printf hello > a.txt; echo '- Failure'; exit 0",
         false},
        {"exits with an error", "a.txt\n", "printf hello > a.txt; exit 3", false},
        {"lists a name that leads out", "a.txt\n../x.txt\n",
         "printf hello > a.txt; printf evil > ../x.txt", false},
        {"lists a file behind a link", "d|/tmp\nd/x.txt\n", "ln -s /tmp d; exit 0", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir work;
        const Outcome outcome = extractWith(shellDecoder(c.listing, c.script), work.path());
        if (c.extracts) {
            EXPECT_EQ(outcome.code, ORArchiveError::NoError);
            EXPECT_TRUE(outcome.entryCodes.isEmpty());
            EXPECT_EQ(readFile(work.filePath(QStringLiteral("job/out/a.txt"))),
                      QByteArray("hello"));
            EXPECT_EQ(readFile(work.filePath(QStringLiteral("job/out/b.txt"))),
                      QByteArray("world"));
        } else {
            QList<int> codes = outcome.entryCodes;
            codes.append(outcome.code);
            // A failure may show up as an entry's error or as the overall code. Without entry
            // errors, codes holds just outcome.code, so this fails exactly when the run reports
            // complete success.
            EXPECT_FALSE(codes.contains(ORArchiveError::NoError) && outcome.entryCodes.isEmpty())
                << outcome.code;
            // The script may well have written a.txt in its working folder, but a failed run must
            // not pass it on to the destination.
            EXPECT_FALSE(outcome.written.contains(QStringLiteral("out/a.txt")));
        }
        // Nothing but the destination is left beside it, and nothing outside the work folder.
        EXPECT_FALSE(QFileInfo::exists(work.filePath(QStringLiteral("x.txt"))));
        EXPECT_FALSE(QFileInfo::exists(work.filePath(QStringLiteral("job/x.txt"))));
        // The destination itself is expected in the failing cases too, empty or not.
        EXPECT_EQ(QDir(work.filePath(QStringLiteral("job")))
                      .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("out")});
    }
}

} // namespace
