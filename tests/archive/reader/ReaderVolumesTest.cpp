// Multi-volume archives: any volume of a set opens the whole set in order, the first volume
// is reported as the file name, a missing volume ends in its own error, and a folder that
// cannot be listed is reported.

#include "ReaderTestSupport.h"

#include "archive/ORArchiveReader.h"
#include "archive/core/ORArchiveError.h"
#include "archive/core/ORArchiveVolumes.h"
#include "archive/extraction/ORArchiveExtractor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace ReaderTest;

namespace {

// Packs a generated source folder into volume sets with 7zz and zip, or takes rar samples, then
// opens each set by one of its files. The fixture prepares the folders before each test. Tests
// compare the reader's file list with the expected reading order, and several also extract the set
// and compare the result with the source or with another extraction. Others ask
// ORArchiveVolumes::find() directly, with files that hold no archive data. The expected volume
// counts rest on a payload that does not compress, so its size and the split sizes given to the
// archivers belong together.
QByteArray noise(int size)
{
    QByteArray data(size, '\0');
    // The fixed seed gives the same bytes on every run. Random bytes hardly compress, so an
    // archive of them stays about as large as they are and splits into a predictable number of
    // volumes.
    QRandomGenerator generator(11);
    for (char &c : data)
        c = char(generator.bounded(256));
    return data;
}

// Gives each test its own temporary folder with a tree to pack and an empty folder for volumes.
// The two are kept apart so that a search for sibling volumes meets just the files a test put
// there.
class ReaderVolumes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        source = work.filePath(QStringLiteral("source"));
        // At 70k a volume holds 71680 bytes, so 180000 bytes fill two volumes and part of a third.
        // At 50k (51200 bytes) they need four. A change of this size changes the volume lists that
        // the tests expect.
        makeFile(source + QStringLiteral("/payload.bin"), noise(180000));
        makeFile(source + QStringLiteral("/notes.txt"), "notes\n");
        sets = work.filePath(QStringLiteral("sets"));
        QDir().mkpath(sets);
    }

    // Keeps the order of the names: the tests compare whole lists, so a set found complete but in
    // the wrong order fails too.
    QStringList inSets(const QStringList &names) const
    {
        QStringList paths;
        for (const QString &name : names)
            paths.append(sets + QLatin1Char('/') + name);
        return paths;
    }

    // Extracts the archive given by one of its volumes and checks the payload.
    void expectExtracts(const QString &given)
    {
        const QString destination = work.filePath(QStringLiteral("out"));
        // Files left by an earlier call would hide ones that this extraction failed to write, so
        // the folder starts out empty.
        removeAll(destination);
        QDir().mkpath(destination);
        RecordingDelegate delegate;
        const Extraction result = extract(given, destination, &delegate);
        // A fatal assertion in a helper leaves the helper alone; the calling test goes on after
        // it.
        ASSERT_EQ(result.code, ORArchiveError::NoError)
            << ORArchiveError::describe(result.code).toStdString();
        EXPECT_TRUE(delegate.errorCodes().isEmpty());
        // Snapshots are keyed by path relative to their root, so the created enclosing folder can
        // be compared with the source folder although their names and places differ.
        EXPECT_EQ(difference(snapshot(result.createdItem), snapshot(source)), "");
    }

    static void removeAll(const QString &path) { QDir(path).removeRecursively(); }

    // Removed with all its contents when the fixture is destroyed, which is after each test.
    QTemporaryDir work;
    QString source;
    QString sets;
};

TEST_F(ReaderVolumes, SevenZipSplitOpensFromAnyVolume)
{
    // Run inside the source folder so that the archive stores bare names without a leading folder,
    // as the later comparison with the source expects.
    run(QStringLiteral("7zz"), {"a", "-bd", "-v70k", sets + "/s.7z", "payload.bin", "notes.txt"},
        source);
    const QStringList volumes = inSets({"s.7z.001", "s.7z.002", "s.7z.003"});
    for (const QString &given : volumes) {
        const auto reader = ORArchiveReader::openForExtraction(given);
        ASSERT_NE(reader, nullptr) << given.toStdString();
        // The file name is the first volume, whichever one was given: s.7z.003 also yields
        // s.7z.001.
        EXPECT_EQ(reader->filename(), volumes.first());
        EXPECT_EQ(reader->allFilenames(), volumes);
        EXPECT_FALSE(reader->volumeScanningFailed());
        // Both the volume number and the format's extension are dropped, so s.7z.001 gives s.
        EXPECT_EQ(reader->defaultEnclosingDirectoryName(), QStringLiteral("s"));
    }
    // A middle volume has no archive start of its own, so extraction works here only if the reader
    // goes back to the first one.
    expectExtracts(volumes.at(1));
}

TEST_F(ReaderVolumes, ZipSplitIntoNumberedPiecesOpensFromAnyVolume)
{
    run(QStringLiteral("7zz"),
        {"a", "-bd", "-tzip", "-v70k", sets + "/z.zip", "payload.bin", "notes.txt"}, source);
    // The volume number follows the .zip extension here, unlike in a spanned zip, where the last
    // piece keeps the plain .zip name.
    const QStringList volumes = inSets({"z.zip.001", "z.zip.002", "z.zip.003"});
    const auto reader = ORArchiveReader::openForExtraction(volumes.last());
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->filename(), volumes.first());
    EXPECT_EQ(reader->allFilenames(), volumes);
    expectExtracts(volumes.last());
}

TEST_F(ReaderVolumes, SpannedZipReadsTheZNumberedPartsThenTheZip)
{
    run(QStringLiteral("zip"), {"-q", "-s", "64k", sets + "/sp.zip", "payload.bin", "notes.txt"},
        source);
    // With 64k pieces (65536 bytes) the payload gives two full parts and a rest. The rest is the
    // .zip, which comes last in reading order although it has the main name.
    const QStringList volumes = inSets({"sp.z01", "sp.z02", "sp.zip"});
    for (const QString &given : volumes) {
        const auto reader = ORArchiveReader::openForExtraction(given);
        ASSERT_NE(reader, nullptr) << given.toStdString();
        // Even when sp.zip is given, the reported name is sp.z01, because the file name follows
        // the reading order.
        EXPECT_EQ(reader->filename(), volumes.first());
        EXPECT_EQ(reader->allFilenames(), volumes);
        EXPECT_EQ(reader->defaultEnclosingDirectoryName(), QStringLiteral("sp"));
    }
    expectExtracts(volumes.last());
}

TEST_F(ReaderVolumes, RarPartNamesWithAnyNumberOfDigits)
{
    const QString rar5 = fixturesDir() + QStringLiteral("/archives/rar5/");
    QStringList volumes;
    // The digits are part of the name pattern: the first set counts part01 to part08, the second
    // part0001 to part0004.
    for (int i = 1; i <= 8; ++i)
        volumes << rar5 + QStringLiteral("test_read_format_rar5_multiarchive.part0%1.rar").arg(i);
    const QString rar4 = fixturesDir() + QStringLiteral("/archives/rar/");
    QStringList fourDigits;
    for (int i = 1; i <= 4; ++i)
        fourDigits << rar4 +
                          QStringLiteral("test_read_format_rar_multivolume.part000%1.rar").arg(i);

    for (const QStringList &set : {volumes, fourDigits}) {
        // Picks a volume from the middle, which has others on both sides: index 4 of eight is
        // part05, index 2 of four is part0003.
        const auto reader = ORArchiveReader::openForExtraction(set.at(set.size() / 2));
        ASSERT_NE(reader, nullptr);
        EXPECT_EQ(reader->filename(), set.first());
        EXPECT_EQ(reader->allFilenames(), set);
    }
    const QString destination = work.filePath(QStringLiteral("out"));
    QDir().mkpath(destination);
    RecordingDelegate delegate;
    const Extraction result = extract(volumes.at(4), destination, &delegate);
    ASSERT_EQ(result.code, ORArchiveError::NoError);
    EXPECT_TRUE(delegate.errorCodes().isEmpty());
    // An empty list of errors says little if no entry was reported at all, so at least one must
    // have been.
    EXPECT_FALSE(delegate.done.isEmpty());
}

// The sample of the old naming (name.rar, name.r00 … name.r08) holds the volumes of a .partNN
// set under those names: given any one of them, the whole set is found in order and gives
// the .partNN set's files byte for byte.
TEST_F(ReaderVolumes, OldStyleRarNamesStartWithTheRar)
{
    const QString rar4 = fixturesDir() + QStringLiteral("/archives/rar/");
    const QString base = fixturesDir() + QStringLiteral("/formats/r00/rar4-stored-old.");
    QStringList old{base + QStringLiteral("rar")};
    // The .rar is the first volume and .r00 the second. The number is padded to two digits, so i =
    // 3 gives .r03, and the set has ten files.
    for (int i = 0; i <= 8; ++i)
        old << base + QStringLiteral("r%1").arg(i, 2, 10, QLatin1Char('0'));
    for (int i = 0; i < old.size(); ++i) {
        // Part numbers start at 1 while the list starts at 0: the .rar at index 0 pairs with
        // part01, .r00 with part02 and .r08 with part10.
        const QString part =
            rar4 + QStringLiteral("test_rar_multivolume_uncompressed_files.part%1.rar")
                       .arg(i + 1, 2, 10, QLatin1Char('0'));
        // The later comparison of extracted files makes sense only if both namings hold the same
        // volumes, so this is settled first.
        ASSERT_EQ(readFile(old.at(i)), readFile(part)) << old.at(i).toStdString();
    }

    const QString viaParts = work.filePath(QStringLiteral("parts"));
    QDir().mkpath(viaParts);
    const Extraction parts = extract(
        rar4 + QStringLiteral("test_rar_multivolume_uncompressed_files.part01.rar"), viaParts);
    ASSERT_EQ(parts.code, ORArchiveError::NoError);
    const QMap<QString, QString> wanted = snapshot(parts.createdItem);
    // Keeps the comparison below from passing on two trees that are both empty or nearly so.
    ASSERT_GT(wanted.size(), 10);

    for (const QString &given : old) {
        SCOPED_TRACE(given.toStdString());
        const auto reader = ORArchiveReader::openForExtraction(given);
        ASSERT_NE(reader, nullptr);
        EXPECT_EQ(reader->filename(), old.first());
        EXPECT_EQ(reader->allFilenames(), old);

        const QString viaOld = work.filePath(QStringLiteral("old"));
        // All ten passes use the same folder, so each one first clears what the last one wrote.
        removeAll(viaOld);
        QDir().mkpath(viaOld);
        RecordingDelegate delegate;
        const Extraction result = extract(given, viaOld, &delegate);
        ASSERT_EQ(result.code, ORArchiveError::NoError);
        EXPECT_TRUE(delegate.errorCodes().isEmpty());
        EXPECT_EQ(difference(snapshot(result.createdItem), wanted), "");
    }
}

TEST_F(ReaderVolumes, APlainArchiveIsItsOwnOnlyVolume)
{
    // None of these files exists; the folder is empty. Names such as plain.part1.rar and x.001
    // look like the start of a set, but with no sibling present they must neither count as a set
    // with a gap nor fail the scan.
    for (const char *name : {"plain.rar", "plain.zip", "plain.tar", "plain.part1.rar", "x.001"}) {
        const ORArchiveVolumes::Set set =
            ORArchiveVolumes::find(sets + QLatin1Char('/') + QLatin1String(name));
        EXPECT_EQ(set.volumes, QStringList{sets + QLatin1Char('/') + QLatin1String(name)}) << name;
        EXPECT_FALSE(set.missingVolume) << name;
        EXPECT_FALSE(set.scanningFailed) << name;
    }
}

TEST_F(ReaderVolumes, AMissingVolumeIsReportedAsSuch)
{
    // With 50k volumes the set has four files, enough to take away the first, one in the middle,
    // or the last two.
    run(QStringLiteral("7zz"), {"a", "-bd", "-v50k", sets + "/s.7z", "payload.bin", "notes.txt"},
        source);
    const QString destination = work.filePath(QStringLiteral("out"));
    QDir().mkpath(destination);

    // A gap in the numbering: known before reading.
    ASSERT_TRUE(QFile::rename(sets + "/s.7z.002", work.filePath("s.7z.002")));
    // With .001, .003 and .004 present the gap shows from the names, so parse() already returns
    // the error.
    Extraction result = extract(sets + "/s.7z.001", destination);
    EXPECT_EQ(result.parseCode, ORArchiveError::MissingVolume);
    EXPECT_EQ(ORArchiveReader::openForExtraction(sets + "/s.7z.003")->missingVolumeName(),
              sets + "/s.7z.002");

    // The first volume absent: there is still a reader, which says so.
    ASSERT_TRUE(QFile::rename(work.filePath("s.7z.002"), sets + "/s.7z.002"));
    ASSERT_TRUE(QFile::rename(sets + "/s.7z.001", work.filePath("s.7z.001")));
    const auto reader = ORArchiveReader::openForExtraction(sets + "/s.7z.003");
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->parse(), ORArchiveError::MissingVolume);
    EXPECT_EQ(reader->missingVolumeName(), sets + "/s.7z.001");

    // The last volumes absent: found out while reading.
    ASSERT_TRUE(QFile::rename(work.filePath("s.7z.001"), sets + "/s.7z.001"));
    // The last two go together: with .004 still there, the absence of .003 would be a gap in the
    // numbering again.
    QFile::remove(sets + "/s.7z.004");
    ASSERT_TRUE(QFile::remove(sets + "/s.7z.003"));
    RecordingDelegate delegate;
    result = extract(sets + "/s.7z.001", destination, &delegate);
    // The error may be reported for an entry or for the whole extraction, so both kinds of code
    // are gathered before the check.
    QList<int> codes = delegate.errorCodes();
    codes.append(result.code);
    EXPECT_TRUE(codes.contains(ORArchiveError::MissingVolume));
    // With .001 and .002 left, the missing name is the next number after the last volume present.
    EXPECT_EQ(ORArchiveReader::openForExtraction(sets + "/s.7z.002")->missingVolumeName(),
              sets + "/s.7z.003");
}

// Every volume of a set, given directly, finds the whole set in reading order; with one
// volume absent, the set names it.
TEST_F(ReaderVolumes, AnyVolumeGivenFindsTheSetAndNamesAMissingOne)
{
    const struct
    {
        QStringList names; // in reading order
    } sets_[] = {
        {{"a.7z.001", "a.7z.002", "a.7z.003"}},
        {{"whole.zip.001", "whole.zip.002"}},
        {{"b.z01", "b.z02", "b.zip"}},
        {{"c.rar", "c.r00", "c.r01", "c.r02", "c.r03", "c.r04", "c.r05", "c.r06", "c.r07", "c.r08",
          "c.r09"}},
        {{"d.part1.rar", "d.part2.rar", "d.part3.rar"}},
        {{"e.part01.rar", "e.part02.rar", "e.part03.rar"}},
    };
    for (const auto &set : sets_) {
        // A folder for each set keeps the files of the other sets out of the search.
        QTemporaryDir folder;
        QStringList paths;
        for (const QString &name : set.names) {
            paths << folder.filePath(name);
            // The contents are no archive, so the set has to be found from the file names alone.
            makeFile(paths.last(), "volume");
        }
        for (const QString &given : paths) {
            const ORArchiveVolumes::Set found = ORArchiveVolumes::find(given);
            EXPECT_TRUE(found.isVolumeSet) << given.toStdString();
            EXPECT_FALSE(found.missingVolume) << given.toStdString();
            EXPECT_EQ(found.volumes, paths) << given.toStdString();
            EXPECT_EQ(found.first, paths.first()) << given.toStdString();
        }
        // Without the first volume, then without the second, given a later one. (A set
        // without its last numbered volume cannot tell that it had one more: the .zip
        // of a spanned zip simply follows the last .zNN there is.)
        for (int absent : {0, 1}) {
            // Skips absences that the names cannot show. For whole.zip that is the second of two
            // volumes; for b it is b.z02, since b.z01 followed by b.zip looks complete.
            if (absent == paths.size() - 1 || (absent == 1 && paths.last().endsWith(".zip")))
                continue;
            ASSERT_TRUE(QFile::rename(paths.at(absent), paths.at(absent) + ".away"));
            // A .zip given alone is looked at as a plain zip when its .z01 is absent.
            const QString given =
                paths.last().endsWith(".zip") ? paths.at(paths.size() - 2) : paths.last();
            const ORArchiveVolumes::Set found = ORArchiveVolumes::find(given);
            EXPECT_TRUE(found.missingVolume) << paths.at(absent).toStdString();
            EXPECT_EQ(found.missingName, paths.at(absent));
            // The file is put back so that the next round lacks one volume and not two.
            ASSERT_TRUE(QFile::rename(paths.at(absent) + ".away", paths.at(absent)));
        }
    }
}

TEST_F(ReaderVolumes, MissingRarVolumesCutTheDataShort)
{
    const QString rar5 = fixturesDir() + QStringLiteral("/archives/rar5/");
    // Copies the first four of the eight parts under a new name. They are numbered without a gap,
    // so the loss can show only when the data runs out.
    for (int i = 1; i <= 4; ++i) {
        const QString name = QStringLiteral("cut.part0%1.rar").arg(i);
        ASSERT_TRUE(QFile::copy(
            rar5 + QStringLiteral("test_read_format_rar5_multiarchive.part0%1.rar").arg(i),
            sets + QLatin1Char('/') + name));
    }
    const QString destination = work.filePath(QStringLiteral("out"));
    QDir().mkpath(destination);
    RecordingDelegate delegate;
    const Extraction result = extract(sets + "/cut.part01.rar", destination, &delegate);
    QList<int> codes = delegate.errorCodes();
    codes.append(result.code);
    EXPECT_TRUE(codes.contains(ORArchiveError::MissingVolume));
    EXPECT_EQ(ORArchiveError::describe(ORArchiveError::MissingVolume),
              QStringLiteral("A volume of the archive is missing."));
}

TEST_F(ReaderVolumes, AFolderThatCannotBeListedIsReported)
{
    run(QStringLiteral("7zz"), {"a", "-bd", "-v70k", sets + "/s.7z", "payload.bin", "notes.txt"},
        source);
    run(QStringLiteral("zip"), {"-q", sets + "/plain.zip", "notes.txt"}, source);
    // Mode 0311 lets the owner enter the folder and open files by name but not list it. The mode
    // is set back at the end so that the temporary folder can be emptied.
    ASSERT_EQ(::chmod(QFile::encodeName(sets).constData(), 0311), 0);

    // Root would list the folder in spite of its mode, so the check runs without those
    // capabilities. An ASSERT in the lambda leaves the lambda alone, so the mode is still restored
    // afterwards.
    runWithoutFileCapabilities([&] {
        const QString given = sets + QStringLiteral("/s.7z.002");
        const auto reader = ORArchiveReader::openForExtraction(given);
        ASSERT_NE(reader, nullptr);
        EXPECT_TRUE(reader->volumeScanningFailed());
        EXPECT_EQ(reader->filename(), given);
        // Without a listing the siblings stay unknown, so the set shrinks to the file that was
        // given, even though it is not the first volume.
        EXPECT_EQ(reader->allFilenames(), QStringList{given});

        // A plain zip needs no listing: its second volume is looked for by name.
        const auto plain = ORArchiveReader::openForExtraction(sets + QStringLiteral("/plain.zip"));
        ASSERT_NE(plain, nullptr);
        EXPECT_FALSE(plain->volumeScanningFailed());
    });
    ::chmod(QFile::encodeName(sets).constData(), 0755);
}

} // namespace
