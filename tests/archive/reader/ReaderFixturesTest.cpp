// The real samples under tests/fixtures/archives (MANIFEST.tsv): every valid sample that
// bsdtar extracts is extracted by the reader to the same items with the same bytes, with
// its password and its names decoded in their encoding; every damaged sample ends in an
// error code, and nothing is ever written outside the destination.

#include "ReaderTestSupport.h"

#include "archive/core/ORArchiveError.h"
#include "archive/core/ORArchiveFiles.h"
#include "archive/extraction/ORArchiveExtractor.h"
#include "archive/names/ORArchiveNames.h"
#include "archive/names/OREncodings.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

using namespace ReaderTest;

namespace {

struct Sample
{
    QString path; // relative to the fixtures' archives folder
    QString format;
    QString features;
    QString password;
    QString volumeGroup;
    QString nameEncoding;
    bool damaged = false;
    bool bsdtarExtracts = false;
    qint64 payloadSize = -1;  // for compressed streams: the data inside
    QByteArray payloadSha256; // hex
    QStringList volumes;      // the group's files in order (the sample itself when alone)
};

void PrintTo(const Sample &sample, std::ostream *os)
{
    *os << sample.path.toStdString();
}

QString archivesDir()
{
    return fixturesDir() + QStringLiteral("/archives");
}

// One sample per row; a volume group is one sample, named by its first volume.
QList<Sample> samples()
{
    QList<Sample> result;
    QFile manifest(archivesDir() + QStringLiteral("/MANIFEST.tsv"));
    if (!manifest.open(QIODevice::ReadOnly))
        return result;
    QHash<QString, qsizetype> groups;
    bool header = true;
    while (!manifest.atEnd()) {
        const QStringList fields =
            QString::fromUtf8(manifest.readLine()).chopped(1).split(QLatin1Char('\t'));
        if (header || fields.size() < 14) {
            header = false;
            continue;
        }
        Sample sample;
        sample.path = fields.at(0);
        sample.format = fields.at(3);
        sample.features = fields.at(4);
        sample.password = fields.at(5) == QLatin1String("-") ? QString() : fields.at(5);
        sample.volumeGroup = fields.at(6) == QLatin1String("-") ? QString() : fields.at(6);
        sample.nameEncoding = fields.at(7) == QLatin1String("-") ? QString() : fields.at(7);
        sample.damaged = fields.at(11) == QLatin1String("damaged");
        sample.bsdtarExtracts = fields.at(13) == QLatin1String("ok");
        if (fields.size() > 17 && fields.at(16) != QLatin1String("-")) {
            sample.payloadSize = fields.at(16).toLongLong();
            sample.payloadSha256 = fields.at(17).toLatin1();
        }
        sample.volumes = {archivesDir() + QLatin1Char('/') + sample.path};
        if (!sample.volumeGroup.isEmpty()) {
            if (groups.contains(sample.volumeGroup)) {
                result[groups.value(sample.volumeGroup)].volumes.append(sample.volumes.first());
                continue;
            }
            groups.insert(sample.volumeGroup, result.size());
        }
        result.append(sample);
    }
    return result;
}

// A bare compressed stream (no archive inside): the reader gives its data as one file.
bool isCompressedFile(const Sample &sample)
{
    static const QSet<QString> filters{"gzip",     "bzip2", "xz",  "lzma",    "lzip",
                                       "compress", "zstd",  "lz4", "uuencode"};
    return sample.payloadSize >= 0 && filters.contains(sample.format);
}

// Where the reader's result may differ from bsdtar's by design, removes the item from both
// snapshots after checking that the difference is the intended one:
// - a link that leads out of the folder is refused (UnsafePath);
// - device nodes, fifos and sockets are not created (UnsupportedEntry);
// - a second entry of the same name takes a free name instead of replacing the first.
void allowIntendedDifferences(const RecordingDelegate &delegate, QMap<QString, QString> *ours,
                              QMap<QString, QString> *reference)
{
    QHash<QString, int> seen;
    for (const RecordingDelegate::Done &done : delegate.done) {
        QStringList components;
        if (!ORArchiveNames::cleanComponents(done.name, &components) || components.isEmpty())
            continue;
        const QString path = components.join(QLatin1Char('/'));
        if (done.code == ORArchiveError::UnsafePath) {
            const QString item = reference->value(path);
            EXPECT_TRUE(item.startsWith(QLatin1String("link:")) &&
                        !ORArchiveNames::linkStaysInside(components, item.mid(5)))
                << path.toStdString() << " refused, but bsdtar made " << item.toStdString();
            reference->remove(path);
        } else if (done.code == ORArchiveError::UnsupportedEntry) {
            EXPECT_EQ(reference->value(path), QStringLiteral("special")) << path.toStdString();
            reference->remove(path);
        } else if (done.code == 0 && ++seen[path] > 1) {
            const QString renamed = [&] {
                const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
                return path.left(slash + 1) +
                       ORArchiveFiles::numberedName(path.mid(slash + 1), seen[path]);
            }();
            EXPECT_TRUE(ours->contains(renamed)) << renamed.toStdString();
            ours->remove(renamed);
            // Which of the two holds the later data differs; both came from the archive.
            ours->remove(path);
            reference->remove(path);
        }
    }
}

// The hdrcharset that the sample's names are written in, when the manifest names one.
QString declaredCharset(const Sample &sample)
{
    static const QRegularExpression charset(QStringLiteral("hdrcharset=([A-Za-z0-9_-]+)"));
    const QRegularExpressionMatch m = charset.match(sample.nameEncoding);
    if (!m.hasMatch() || m.captured(1) == QLatin1String("BINARY"))
        return QString();
    return m.captured(1);
}

class ReaderSamples : public ::testing::TestWithParam<Sample>
{
protected:
    // The archive to open: the first volume, or for a byte-split set (which no naming
    // scheme covers), the pieces joined into one file.
    QString prepareArchive(const Sample &sample, const QString &folder)
    {
        const QString first = sample.volumes.first();
        if (sample.volumes.size() == 1 || !first.endsWith(QLatin1String("_aa")))
            return first;
        const QString joined = QDir(folder).filePath(QStringLiteral("joined.rar"));
        QByteArray all;
        for (const QString &volume : sample.volumes)
            all += readFile(volume);
        makeFile(joined, all);
        return joined;
    }

    // bsdtar's extraction of the sample, names converted from their declared charset.
    void referenceExtraction(const Sample &sample, const QString &archive, const QString &into)
    {
        QDir().mkpath(into);
        QStringList arguments{QStringLiteral("--no-acls"), QStringLiteral("--no-xattrs"),
                              QStringLiteral("--no-fflags")};
        if (!sample.password.isEmpty())
            arguments << QStringLiteral("--passphrase") << sample.password;
        const QString charset = declaredCharset(sample);
        if (!charset.isEmpty())
            arguments << QStringLiteral("--options") << QStringLiteral("hdrcharset=") + charset;
        QStringList volumes = sample.volumes;
        if (archive != sample.volumes.first())
            volumes = {archive};
        QByteArray input;
        if (volumes.size() > 1) {
            for (const QString &volume : volumes)
                input += readFile(volume);
            arguments << QStringLiteral("-xf") << QStringLiteral("-");
        } else {
            arguments << QStringLiteral("-xf") << volumes.first();
        }
        const int code = tryRun(
            QStringLiteral("env"),
            QStringList{QStringLiteral("LC_ALL=C.UTF-8"), QStringLiteral("bsdtar")} + arguments,
            into, input);
        ASSERT_EQ(code, 0) << "bsdtar failed on " << sample.path.toStdString();
    }
};

TEST_P(ReaderSamples, ExtractAsBsdtarDoesOrEndInAnErrorCode)
{
    const Sample &sample = GetParam();
    QTemporaryDir work;
    const QString destination = work.filePath(QStringLiteral("out"));
    QDir().mkpath(destination);
    const QString archive = prepareArchive(sample, work.path());

    RecordingDelegate delegate;
    for (int i = 0; i < 4 && !sample.password.isEmpty(); ++i)
        delegate.passwords << sample.password.section(QLatin1Char(';'), 0, 0).trimmed();
    const QString charset = declaredCharset(sample);
    if (!charset.isEmpty()) {
        const quint32 encoding = OREncodings::encodingForName(charset);
        ASSERT_NE(encoding, 0u) << charset.toStdString();
        delegate.encodingAnswer = OREncodings::nameForEncoding(encoding);
    }
    const Extraction result = extract(archive, destination, &delegate);

    // Nothing outside the destination, whatever the sample.
    EXPECT_EQ(QDir(work.path())
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                  .size(),
              archive.startsWith(work.path()) ? 2 : 1);

    if (sample.damaged) {
        const bool failed =
            result.code == -1 || result.code != 0 || !delegate.errorCodes().isEmpty();
        EXPECT_TRUE(failed) << "a damaged sample extracted without an error";
        QList<int> codes = delegate.errorCodes();
        if (result.code > 0)
            codes.append(result.code);
        for (int code : codes) {
            EXPECT_NE(code, ORArchiveError::UnknownError);
            EXPECT_FALSE(ORArchiveError::describe(code).isEmpty());
        }
        return;
    }
    if (isCompressedFile(sample) && (!sample.bsdtarExtracts || sample.payloadSize > 0)) {
        // One file, named after the archive, holding the stream's data (also where bsdtar
        // takes data that begins with zero blocks for an empty tar).
        ASSERT_EQ(result.code, ORArchiveError::NoError);
        const QMap<QString, QString> items = snapshot(result.createdItem);
        ASSERT_EQ(items.size(), 1);
        const QByteArray data = readFile(result.createdItem + QLatin1Char('/') + items.firstKey());
        EXPECT_EQ(data.size(), sample.payloadSize);
        EXPECT_TRUE(QCryptographicHash::hash(data, QCryptographicHash::Sha256)
                        .toHex()
                        .startsWith(sample.payloadSha256.left(40)));
        EXPECT_EQ(items.firstKey(), ORArchiveNames::decompressedName(archive));
        return;
    }
    if (!sample.bsdtarExtracts)
        return; // only required not to crash, hang or write elsewhere

    ASSERT_EQ(result.code, ORArchiveError::NoError)
        << ORArchiveError::describe(result.code).toStdString();
    for (const RecordingDelegate::Done &done : delegate.done) {
        const bool intended = done.code == ORArchiveError::UnsafePath ||
                              done.code == ORArchiveError::UnsupportedEntry;
        EXPECT_TRUE(done.code == 0 || intended)
            << done.name.toStdString() << ": " << ORArchiveError::describe(done.code).toStdString();
    }

    const QString referenceFolder = work.filePath(QStringLiteral("reference"));
    referenceExtraction(sample, archive, referenceFolder);
    QMap<QString, QString> ours = snapshot(result.createdItem);
    QMap<QString, QString> reference = snapshot(referenceFolder);
    allowIntendedDifferences(delegate, &ours, &reference);
    if (isCompressedFile(sample) && sample.payloadSize == 0) {
        // bsdtar takes compressed nothing for an empty archive; here it is an empty file.
        EXPECT_TRUE(ours.take(ORArchiveNames::decompressedName(archive))
                        .startsWith(QLatin1String("file:0:")));
    }
    EXPECT_EQ(difference(ours, reference), "");
}

INSTANTIATE_TEST_SUITE_P(Manifest, ReaderSamples, ::testing::ValuesIn(samples()),
                         [](const auto &info) {
                             QString name = info.param.path;
                             for (QChar &c : name) {
                                 if (!c.isLetterOrNumber())
                                     c = QLatin1Char('_');
                             }
                             return name.toStdString();
                         });

TEST(ReaderSamplesManifest, ListsTheSamples)
{
    // A missing or unreadable manifest would silently test nothing.
    EXPECT_GT(samples().size(), 150);
}

} // namespace
