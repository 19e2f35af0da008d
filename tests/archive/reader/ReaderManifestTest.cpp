// Every sample of tests/fixtures/formats (MANIFEST.tsv): where the format table says the
// program reads the format and a known decoder reads the sample, the program lists and
// extracts it with the same names and bytes as that decoder; everything else fails
// cleanly, with an error code and nothing written anywhere.

#include "ReaderTestSupport.h"

#include "archive/ORArchiveReader.h"
#include "archive/core/ORArchiveError.h"
#include "archive/core/ORFormatTable.h"
#include "archive/listing/ORArchiveHandle.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace ReaderTest;

namespace {

struct Sample
{
    QString path; // below tests/fixtures/formats
    QString extension;
    QString volumeGroup;
    QString decoders; // the manifest's decoders_that_read_it
    QString listing;  // first names, " | " between them
};

std::vector<Sample> manifest()
{
    std::vector<Sample> samples;
    QFile file(fixturesDir() + QStringLiteral("/formats/MANIFEST.tsv"));
    if (!file.open(QIODevice::ReadOnly))
        return samples;
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    for (const QString &line : lines.mid(1)) {
        const QStringList fields = line.split('\t');
        if (fields.size() >= 7)
            samples.push_back({fields[0], fields[3], fields[5], fields[6], fields.value(7)});
    }
    return samples;
}

void PrintTo(const Sample &sample, std::ostream *os)
{
    *os << sample.path.toStdString();
}

// The decoders that the manifest says read the sample whole ("7zz ok", "lhasa ok");
// "libarchive" for the single compressed files that it reads as raw data.
QStringList decodersThatRead(const Sample &sample)
{
    QStringList names;
    for (const QString &part : sample.decoders.split(QStringLiteral("; "))) {
        const QString name = part.section(' ', 0, 0);
        const QString verdict = part.section(' ', 1);
        if (verdict == QLatin1String("ok") || verdict.startsWith(QLatin1String("ok ")))
            names << (name == QLatin1String("bsdtar") ? QStringLiteral("libarchive") : name);
    }
    return names;
}

// True when libarchive reads the sample only with all of its volumes at once.
bool readWithAllVolumes(const Sample &sample)
{
    return sample.decoders.contains(QRegularExpression("libarchive all-volumes\\(.*\\) ok"));
}

// The decoders the program reads a sample's format with, by its row of the table:
// libarchive, 7zz or the outside decoder's program, and the other readers its note names;
// "tarnvale", the program's own reader, which knows its formats by their content.
QSet<QString> programDecoders(const Sample &sample)
{
    QSet<QString> names{QStringLiteral("tarnvale")};
    const ORFormatTable::Format *format = ORFormatTable::formatOf(sample.extension);
    if (!format)
        return names;
    if (format->backend == ORFormatTable::Backend::Libarchive)
        names << QStringLiteral("libarchive");
    else if (format->backend != ORFormatTable::Backend::None)
        names << QLatin1String(format->program);
    // A row's other readers ("`lhasa` (lhasa) for ...") are in its note.
    const QRegularExpression other("`([a-z0-9]+)`");
    for (const QRegularExpressionMatch &match : other.globalMatch(format->note))
        names << match.captured(1);
    return names;
}

// How each reference decoder extracts a sample into the current folder (the sample's path
// is appended). A decoder that the program comes to use needs its line here, or the
// samples it reads fail.
const QMap<QString, QStringList> &referenceRuns()
{
    static const QMap<QString, QStringList> runs = {
        {"libarchive", {"bsdtar", "-x", "-f"}},
        {"7zz", {"7zz", "x", "-y", "-bd", "--"}},
        {"lhasa", {"lhasa", "xq"}},
        {"nomarch", {"nomarch"}},
        {"unalz", {"unalz"}},
        {"unadf", {"unadf", "-r"}},
        {"macunpack", {"macunpack", "-d"}},
        {"xdms",
         {"sh", "-c", "xdms -q u \"$1\" +disk.adf && unadf -r disk.adf >/dev/null && rm disk.adf",
          "sh"}},
        {"ancient", {"sh", "-c", "ancient decompress \"$1\" \"$(basename \"${1%.*}\")\"", "sh"}},
        {"pdfimages", {"sh", "-c", "pdfimages -all \"$1\" \"$(basename \"${1%.*}\")\"", "sh"}},
        // A resource fork, which nulib2 writes as "NAME_rsrc_", is read as "NAME.rsrc".
        {"nulib2",
         {"sh", "-c",
          "nulib2 -x \"$1\" >/dev/null && find . -name '*_rsrc_' -exec sh -c "
          "'mv \"$1\" \"${1%_rsrc_}.rsrc\"' sh {} \\;",
          "sh"}},
    };
    return runs;
}

// The reference for a sample that the program should read: the first decoder that reads
// it, that the program reads its format with and that runs here; bsdtar cannot write the raw data
// of a single compressed file, so 7zz is the reference there. Empty when the program has no decoder
// for the sample; "?name" when the only one has no reference run.
QString referenceFor(const Sample &sample)
{
    const QSet<QString> ours = programDecoders(sample);
    const bool raw = sample.decoders.contains(QLatin1String("raw+filter"));
    QString unrunnable;
    for (const QString &name : decodersThatRead(sample)) {
        if (!ours.contains(name) && !(raw && name == QLatin1String("7zz")))
            continue;
        if (raw && name == QLatin1String("libarchive"))
            continue;
        // "tarnvale": the program's own reader, held to the manifest's listing.
        if (referenceRuns().contains(name) || name == QLatin1String("tarnvale"))
            return name;
        if (unrunnable.isEmpty())
            unrunnable = QLatin1Char('?') + name;
    }
    return unrunnable;
}

QString cleanName(const QString &name)
{
    return name.startsWith(QLatin1String("./")) ? name.mid(2) : name;
}

// The path of the first sample of a volume group in the manifest.
QString firstVolumeOf(const QString &group)
{
    for (const Sample &sample : manifest()) {
        if (sample.volumeGroup == group)
            return sample.path;
    }
    return QString();
}

std::string testName(const ::testing::TestParamInfo<Sample> &info)
{
    std::string name;
    for (const char c : info.param.path.toStdString())
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

// Every item under folder, for telling that nothing was written.
QStringList everything(const QString &folder)
{
    QStringList items;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        items << it.next();
    items.sort();
    return items;
}

class ReaderManifest : public ::testing::TestWithParam<Sample>
{
};

TEST_P(ReaderManifest, ReadLikeTheReferenceOrFailCleanly)
{
    const Sample &sample = GetParam();
    const QString archive = fixturesDir() + QStringLiteral("/formats/") + sample.path;
    ASSERT_TRUE(QFile::exists(archive));
    ASSERT_NE(ORFormatTable::formatOf(sample.extension), nullptr)
        << "no row for " << sample.extension.toStdString();
    const QString reference = referenceFor(sample);
    ASSERT_FALSE(reference.startsWith('?'))
        << "no reference run for " << reference.mid(1).toStdString();
    // "tarnvale partial": the program reads some members of the sample, and those it cannot
    // read fail as not supported.
    const bool partly = sample.decoders.contains(QLatin1String("tarnvale partial"));
    const bool allVolumes = reference.isEmpty() && readWithAllVolumes(sample);
    const bool demanded = !reference.isEmpty() || allVolumes;
    const bool ownReader = reference == QLatin1String("tarnvale");
    if (!reference.isEmpty() && !ownReader) {
        const QString program = referenceRuns().value(reference).first();
        if (QStandardPaths::findExecutable(program).isEmpty())
            GTEST_SKIP() << program.toStdString() << " is not installed";
    }
    const QString fixtureFolder = fixturesDir() + QStringLiteral("/formats");
    const QStringList fixturesBefore = everything(fixtureFolder);

    QTemporaryDir work;
    const QString out = work.filePath(QStringLiteral("out"));
    RecordingDelegate delegate;
    const Extraction result = extract(archive, out, &delegate, true);
    const auto handle = ORArchiveReader::openForListing(archive);

    if (partly) {
        ASSERT_EQ(result.parseCode, ORArchiveError::NoError);
        ASSERT_TRUE(handle);
        QStringList listed;
        for (int i = 0; i < handle->entryCount(); ++i)
            listed << handle->entryName(i);
        EXPECT_EQ(listed, sample.listing.split(QStringLiteral(" | ")));
        QStringList failed;
        for (const RecordingDelegate::Done &done : delegate.done) {
            if (done.code == ORArchiveError::NoError)
                continue;
            EXPECT_EQ(done.code, ORArchiveError::UnsupportedMethod) << done.name.toStdString();
            // As the archive stores it: a backslash may separate its folders.
            failed << QString(done.name).replace(QLatin1Char('\\'), QLatin1Char('/'));
        }
        EXPECT_FALSE(failed.isEmpty());
        QStringList written = snapshot(out).keys();
        written.sort();
        for (const QString &name : std::as_const(failed))
            listed.removeAll(name);
        listed.sort();
        EXPECT_EQ(written, listed);
    } else if (ownReader) {
        // No outside program reads the format: the names are the manifest's, every file is
        // extracted whole without an error (its stored CRC checked where the format has
        // one), and where the sample's source says what it holds (expected/NAME beside
        // it), the files are those byte for byte.
        ASSERT_EQ(result.parseCode, ORArchiveError::NoError);
        EXPECT_EQ(result.code, ORArchiveError::NoError);
        EXPECT_TRUE(delegate.errorCodes().isEmpty());
        ASSERT_TRUE(handle);
        QStringList listed;
        QStringList files;
        for (int i = 0; i < handle->entryCount(); ++i) {
            listed << handle->entryName(i);
            if (!handle->entryIsDirectory(i))
                files << handle->entryName(i);
        }
        EXPECT_EQ(listed, sample.listing.split(QStringLiteral(" | ")));
        // Every file listed is written (and the folders that hold them).
        const QMap<QString, QString> items = snapshot(out);
        QStringList written;
        for (auto it = items.begin(); it != items.end(); ++it) {
            if (!it.value().startsWith(QLatin1String("dir")))
                written << it.key();
        }
        files.sort();
        EXPECT_EQ(written, files);
        const QString folder = QFileInfo(sample.path).path();
        const QString expected = fixtureFolder + QLatin1Char('/') + folder +
                                 QStringLiteral("/expected/") + QFileInfo(sample.path).fileName();
        if (QFile::exists(expected + QStringLiteral("/md5sums.txt"))) {
            // What the source's tests hold it to: the MD5 of each file ("HASH  ./PATH").
            const QList<QByteArray> lines =
                readFile(expected + QStringLiteral("/md5sums.txt")).split('\n');
            int checked = 0;
            for (const QByteArray &line : lines) {
                if (line.trimmed().isEmpty())
                    continue;
                const QByteArray hash = line.left(32);
                QString path = QString::fromUtf8(line.mid(34));
                if (path.startsWith(QLatin1String("./")))
                    path = path.mid(2);
                EXPECT_EQ(QCryptographicHash::hash(readFile(out + QLatin1Char('/') + path),
                                                   QCryptographicHash::Md5)
                              .toHex(),
                          hash)
                    << path.toStdString();
                ++checked;
            }
            EXPECT_EQ(checked, files.size());
        } else if (QFileInfo(expected).isDir()) {
            // Those files byte for byte (a source may name only some of what it holds).
            const QMap<QString, QString> wanted = snapshot(expected);
            QMap<QString, QString> written = snapshot(out);
            for (auto it = written.begin(); it != written.end();)
                it = wanted.contains(it.key()) ? std::next(it) : written.erase(it);
            EXPECT_EQ(difference(written, wanted), "");
        }
    } else if (!demanded) {
        // Nothing known reads it, or the program does not read the format yet.
        EXPECT_TRUE(result.parseCode != ORArchiveError::NoError ||
                    result.code != ORArchiveError::NoError || !delegate.errorCodes().isEmpty())
            << "read although the table says it does not: " << sample.decoders.toStdString();
        EXPECT_EQ(everything(out), QStringList()) << "wrote into the destination";
    } else {
        const QString expected = work.filePath(QStringLiteral("expected"));
        ASSERT_TRUE(QDir().mkpath(expected));
        if (allVolumes) {
            // No tool here reads the set; the set's first volume, opened by the program, is
            // the reference for the others, and its names are the manifest's.
            const QString first =
                fixturesDir() + QStringLiteral("/formats/") + firstVolumeOf(sample.volumeGroup);
            ASSERT_EQ(extract(first, expected, nullptr, true).code, ORArchiveError::NoError);
            for (const QString &name : sample.listing.split(QStringLiteral(" | ")))
                EXPECT_TRUE(snapshot(expected).contains(name)) << name.toStdString();
        } else {
            const QStringList command = referenceRuns().value(reference);
            run(command.first(), command.mid(1) + QStringList{archive}, expected);
        }

        ASSERT_EQ(result.parseCode, ORArchiveError::NoError);
        EXPECT_EQ(result.code, ORArchiveError::NoError);
        EXPECT_TRUE(delegate.errorCodes().isEmpty());
        const QMap<QString, QString> wanted = snapshot(expected);
        ASSERT_FALSE(wanted.isEmpty()) << reference.toStdString() << " wrote nothing";
        EXPECT_EQ(difference(snapshot(out), wanted), "") << "against " << reference.toStdString();

        // The listing names the same files.
        ASSERT_TRUE(handle);
        QStringList listed;
        for (int i = 0; i < handle->entryCount(); ++i) {
            if (!handle->entryIsDirectory(i))
                listed << cleanName(handle->entryName(i));
        }
        QStringList files;
        for (auto it = wanted.begin(); it != wanted.end(); ++it) {
            if (!it.value().startsWith(QLatin1String("dir")))
                files << it.key();
        }
        listed.sort();
        files.sort();
        EXPECT_EQ(listed, files);
    }
    // Only the destination was written to: not the archive's folder, not the work folder.
    EXPECT_EQ(everything(fixtureFolder), fixturesBefore);
    QStringList left =
        QDir(work.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    left.removeAll(QStringLiteral("expected"));
    left.removeAll(QStringLiteral("out"));
    EXPECT_EQ(left, QStringList());
}

INSTANTIATE_TEST_SUITE_P(Samples, ReaderManifest, ::testing::ValuesIn(manifest()), testName);

} // namespace
