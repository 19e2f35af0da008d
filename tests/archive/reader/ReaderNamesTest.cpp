// File names: names that the format declares as Unicode are taken as such; other non-ASCII
// names carry the encoding detected from all such names of the archive together, and the
// delegate is asked once for the encoding to use, again only when a later name does not fit.
// Streamed archives are read once all the same.

#include "ReaderTestSupport.h"

#include "archive/ORArchiveReader.h"
#include "archive/core/ORArchiveError.h"
#include "archive/core/ORArchiveFiles.h"
#include "archive/extraction/ORArchiveExtractor.h"
#include "archive/listing/ORArchiveHandle.h"
#include "archive/names/ORArchiveNames.h"
#include "archive/names/OREncodings.h"
#include "archive/names/ORNameEncodingDetector.h"

#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRandomGenerator>

#include <archive.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace ReaderTest;

namespace {

quint32 encodingNamed(const char *name)
{
    return OREncodings::encodingForName(QString::fromLatin1(name));
}

class ReaderNames : public ::testing::Test
{
protected:
    void SetUp() override
    {
        destination = work.filePath(QStringLiteral("out"));
        QDir().mkpath(destination);
    }

    QTemporaryDir work;
    QString destination;
};

TEST_F(ReaderNames, LegacyZipNamesAreDecodedWithTheAnsweredEncoding)
{
    const quint32 cp866 = encodingNamed("cp866");
    ASSERT_NE(cp866, 0u);
    const QStringList names{QStringLiteral("readme.txt"), QStringLiteral("Привет.txt"),
                            QStringLiteral("Документы/отчёт за год.txt")};
    // Files whose names on disk are the DOS bytes, zipped by Info-ZIP in the C locale,
    // which stores the bytes as they are and declares nothing.
    const QByteArray source = QFile::encodeName(work.filePath(QStringLiteral("source")));
    // Names that are not UTF-8 are beyond QDir's reach when the folder is cleaned up.
    const std::shared_ptr<void> cleanup(
        nullptr, [&source](void *) { ORArchiveFiles::removeItem(QFile::decodeName(source)); });
    QList<QByteArray> stored;
    for (const QString &name : names) {
        stored.append(OREncodings::encode(name, cp866));
        const QByteArray path = source + '/' + stored.last();
        const QByteArray folder = path.left(path.lastIndexOf('/'));
        ::mkdir(source.constData(), 0755);
        ::mkdir(folder.constData(), 0755);
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        const QByteArray contents = name.toUtf8();
        ASSERT_EQ(::write(fd, contents.constData(), size_t(contents.size())), contents.size());
        ::close(fd);
    }
    const QString archive = work.filePath(QStringLiteral("dos.zip"));
    run(QStringLiteral("env"),
        {QStringLiteral("LC_ALL=C"), QStringLiteral("zip"), QStringLiteral("-qr"), archive,
         QStringLiteral(".")},
        QFile::decodeName(source));

    RecordingDelegate delegate;
    delegate.encodingAnswer = OREncodings::nameForEncoding(cp866);
    const Extraction result = extract(archive, destination, &delegate);
    ASSERT_EQ(result.code, ORArchiveError::NoError);

    // Asked once, about the first name that needs it, with the detection over all names.
    ASSERT_EQ(delegate.encodingQuestions.size(), 1);
    const ORRawName &question = delegate.encodingQuestions.first();
    EXPECT_FALSE(ORArchiveNames::isAscii(question.bytes()));
    QList<QByteArray> zipped; // every name, in the order Info-ZIP stored them
    const auto handle = ORArchiveReader::openForListing(archive);
    ASSERT_NE(handle, nullptr);
    for (int i = 0; i < handle->entryCount(); ++i)
        zipped.append(handle->entryRawName(i).bytes());
    EXPECT_EQ(zipped.size(), 4);
    const ORNameEncodingDetector::Result detected = ORNameEncodingDetector::detect(zipped);
    EXPECT_EQ(question.encoding(), detected.encoding);
    EXPECT_FLOAT_EQ(question.confidence(), detected.confidence);

    QMap<QString, QString> expected;
    expected.insert(QStringLiteral("Документы"), QStringLiteral("dir"));
    for (const QString &name : names)
        expected.insert(name, QString());
    QMap<QString, QString> actual = snapshot(result.createdItem);
    for (auto it = actual.begin(); it != actual.end(); ++it) {
        if (it.value() != QLatin1String("dir"))
            it.value().clear();
    }
    EXPECT_EQ(difference(actual, expected), "");
    EXPECT_EQ(readFile(result.createdItem + QStringLiteral("/Документы/отчёт за год.txt")),
              names.at(2).toUtf8());
}

TEST_F(ReaderNames, StreamedArchivesDetectFromAllNamesBeforeTheFirstQuestion)
{
    // Many plain names first: the non-ASCII ones come late in the stream.
    const quint32 koi8 = encodingNamed("KOI8-R");
    ASSERT_NE(koi8, 0u);
    QList<Item> items;
    QList<QByteArray> stored;
    for (int i = 0; i < 50; ++i) {
        stored.append(QByteArray("plain") + QByteArray::number(i) + ".txt");
        items.append(Item::file(stored.last(), "x"));
    }
    for (const QString &name :
         {QStringLiteral("Привет.txt"), QStringLiteral("Москва и область.txt"),
          QStringLiteral("последний файл архива.txt")}) {
        stored.append(OREncodings::encode(name, koi8));
        items.append(Item::file(stored.last(), "y"));
    }
    const QString archive = work.filePath(QStringLiteral("late.tar.gz"));
    writeArchive(archive, items, {ARCHIVE_FORMAT_TAR_GNUTAR, ARCHIVE_FILTER_GZIP, {}, {}});

    RecordingDelegate delegate;
    delegate.encodingAnswer = OREncodings::nameForEncoding(koi8);
    const Extraction result = extract(archive, destination, &delegate);
    ASSERT_EQ(result.code, ORArchiveError::NoError);
    ASSERT_EQ(delegate.encodingQuestions.size(), 1);
    const ORNameEncodingDetector::Result detected = ORNameEncodingDetector::detect(stored);
    EXPECT_EQ(delegate.encodingQuestions.first().encoding(), detected.encoding);
    EXPECT_FLOAT_EQ(delegate.encodingQuestions.first().confidence(), detected.confidence);
    EXPECT_TRUE(
        QFileInfo::exists(result.createdItem + QStringLiteral("/последний файл архива.txt")));
}

// Bytes this process has read from files so far.
qint64 bytesRead()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : io.readAll().split('\n')) {
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return -1;
}

// A compressed tar is read once, whatever its names: undeclared names are written under
// provisional names and renamed at the end, folders, hard links and link targets too.
TEST_F(ReaderNames, StreamedArchivesAreReadOnceAndRenamedAtTheEnd)
{
    const quint32 koi8 = encodingNamed("KOI8-R");
    ASSERT_NE(koi8, 0u);
    const auto k = [&](const QString &name) { return OREncodings::encode(name, koi8); };
    QByteArray bulk(3 << 20, '\0');
    QRandomGenerator random(7);
    random.fillRange(reinterpret_cast<quint32 *>(bulk.data()), bulk.size() / 4);
    const QString archive = work.filePath(QStringLiteral("once.tar.gz"));
    writeArchive(archive,
                 {
                     Item::file("bulk.bin", bulk),
                     Item::directory(k(QStringLiteral("Документы"))),
                     Item::file(k(QStringLiteral("Документы/отчёт.txt")), "report\n"),
                     Item::linkItem(Item::Hardlink, k(QStringLiteral("Документы/копия.txt")),
                                    k(QStringLiteral("Документы/отчёт.txt"))),
                     Item::linkItem(Item::Symlink, k(QStringLiteral("ссылка")),
                                    k(QStringLiteral("Документы/отчёт.txt"))),
                     Item::file(k(QStringLiteral("Москва/область/город.txt")), "city\n"),
                 },
                 {ARCHIVE_FORMAT_TAR_GNUTAR, ARCHIVE_FILTER_GZIP, {}, {}});
    const qint64 archiveSize = QFileInfo(archive).size();

    RecordingDelegate delegate;
    delegate.encodingAnswer = OREncodings::nameForEncoding(koi8);
    const qint64 before = bytesRead();
    const Extraction result = extract(archive, destination, &delegate);
    const qint64 read = bytesRead() - before;
    ASSERT_EQ(result.code, ORArchiveError::NoError);
    EXPECT_LT(read, archiveSize * 3 / 2) << "read " << read << " of " << archiveSize;
    EXPECT_EQ(delegate.encodingQuestions.size(), 1);

    const QString root = result.createdItem;
    EXPECT_EQ(
        snapshot(root).keys(),
        (QStringList{QStringLiteral("bulk.bin"), QStringLiteral("Документы"),
                     QStringLiteral("Документы/копия.txt"), QStringLiteral("Документы/отчёт.txt"),
                     QStringLiteral("Москва"), QStringLiteral("Москва/область"),
                     QStringLiteral("Москва/область/город.txt"), QStringLiteral("ссылка")}));
    EXPECT_EQ(readFile(root + QStringLiteral("/ссылка")), QByteArray("report\n"));
    struct stat a, b;
    ASSERT_EQ(::stat(QFile::encodeName(root + QStringLiteral("/Документы/отчёт.txt")), &a), 0);
    ASSERT_EQ(::stat(QFile::encodeName(root + QStringLiteral("/Документы/копия.txt")), &b), 0);
    EXPECT_EQ(a.st_ino, b.st_ino);
    EXPECT_EQ(readFile(root + QStringLiteral("/bulk.bin")), bulk);
}

TEST_F(ReaderNames, StoppingAtTheQuestionAfterTheStreamStops)
{
    const QString archive = work.filePath(QStringLiteral("stop.tar.gz"));
    writeArchive(archive, {Item::file("caf\xe9.txt", "1"), Item::file("plain.txt", "2")},
                 {ARCHIVE_FORMAT_TAR_GNUTAR, ARCHIVE_FILTER_GZIP, {}, {}});
    struct StoppingDelegate : RecordingDelegate
    {
        bool stop = false;
        bool extractionShouldStop(ORArchiveExtractor *) override { return stop; }
        QString encodingNameForRawName(ORArchiveExtractor *, const ORRawName &) override
        {
            stop = true;
            return QString();
        }
    } delegate;
    const Extraction result = extract(archive, destination, &delegate);
    EXPECT_EQ(result.code, ORArchiveError::Stopped);
}

TEST_F(ReaderNames, AskedAgainOnlyWhenANameDoesNotFitTheChosenEncoding)
{
    const QString archive = work.filePath(QStringLiteral("mixed.tar"));
    writeArchive(archive,
                 {Item::file("caf\xc3\xa9.txt", "1"), Item::file("d\xc3\xa9j\xc3\xa0.txt", "2"),
                  Item::file("na\xefve.txt", "3")},
                 {ARCHIVE_FORMAT_TAR_USTAR, 0, {}, {}});
    RecordingDelegate delegate;
    delegate.encodingAnswers = {OREncodings::nameForEncoding(OREncodings::UTF8),
                                OREncodings::nameForEncoding(OREncodings::ISOLatin1)};
    const Extraction result = extract(archive, destination, &delegate);
    ASSERT_EQ(result.code, ORArchiveError::NoError);
    ASSERT_EQ(delegate.encodingQuestions.size(), 2);
    EXPECT_EQ(delegate.encodingQuestions.at(1).bytes(), QByteArray("na\xefve.txt"));
    EXPECT_EQ(snapshot(result.createdItem).keys(),
              (QStringList{QStringLiteral("café.txt"), QStringLiteral("déjà.txt"),
                           QStringLiteral("naïve.txt")}));
}

TEST_F(ReaderNames, WithoutAnAnswerTheDetectedEncodingOrLatin1Serves)
{
    const QString archive = work.filePath(QStringLiteral("latin.tar"));
    writeArchive(archive, {Item::file("r\xe9sum\xe9.txt", "1"), Item::file("other.txt", "2")},
                 {ARCHIVE_FORMAT_TAR_USTAR, 0, {}, {}});
    RecordingDelegate delegate;
    const Extraction result = extract(archive, destination, &delegate);
    ASSERT_EQ(result.code, ORArchiveError::NoError);
    EXPECT_EQ(delegate.encodingQuestions.size(), 1);
    const QStringList keys = snapshot(result.createdItem).keys();
    ASSERT_EQ(keys.size(), 2);
    EXPECT_TRUE(keys.contains(QStringLiteral("other.txt")));
    EXPECT_TRUE(keys.first().endsWith(QLatin1String(".txt")));
}

// Formats that declare their names as Unicode never raise the question.
struct UnicodeCase
{
    const char *name;
    const char *archiveName;
    QStringList command; // run in the source folder with a UTF-8 locale; @OUT is the archive
};

void PrintTo(const UnicodeCase &c, std::ostream *os)
{
    *os << c.name;
}

class ReaderUnicodeNames : public ReaderNames, public ::testing::WithParamInterface<UnicodeCase>
{
};

TEST_P(ReaderUnicodeNames, AreTakenAsTheyAreWithoutAsking)
{
    const UnicodeCase &c = GetParam();
    const QString source = work.filePath(QStringLiteral("source"));
    makeFile(source + QStringLiteral("/Ελληνικά.txt"), "1");
    makeFile(source + QStringLiteral("/日本語/ファイル.txt"), "2");
    makeFile(source + QStringLiteral("/plain.txt"), "3");
    const QString archive = work.filePath(QString::fromLatin1(c.archiveName));
    QStringList command{QStringLiteral("LC_ALL=C.UTF-8")};
    for (const QString &part : c.command)
        command.append(QString(part).replace(QStringLiteral("@OUT"), archive));
    run(QStringLiteral("env"), command, source);

    RecordingDelegate delegate;
    const Extraction result = extract(archive, destination, &delegate);
    ASSERT_EQ(result.code, ORArchiveError::NoError);
    EXPECT_TRUE(delegate.encodingQuestions.isEmpty());
    EXPECT_EQ(difference(snapshot(result.createdItem), snapshot(source)), "");
}

const UnicodeCase unicodeCases[] = {
    {"SevenZip", "u.7z", {"7zz", "a", "-bd", "@OUT", "."}},
    {"ZipBy7zz", "u.zip", {"7zz", "a", "-bd", "-tzip", "@OUT", "."}},
    {"Pax", "u.tar", {"bsdtar", "--format", "pax", "-cf", "@OUT", "."}},
    {"PaxGzip", "u.tgz", {"bsdtar", "--format", "pax", "-czf", "@OUT", "."}},
    {"Iso", "u.iso", {"bsdtar", "--format", "iso9660", "-cf", "@OUT", "."}},
    {"Xar", "u.xar", {"bsdtar", "--format", "xar", "-cf", "@OUT", "."}},
};

INSTANTIATE_TEST_SUITE_P(Declared, ReaderUnicodeNames, ::testing::ValuesIn(unicodeCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ReaderNames, UndeclaredUtf8NamesAreDetectedAsUtf8)
{
    // Info-ZIP on Linux stores UTF-8 names without declaring them.
    const QString source = work.filePath(QStringLiteral("source"));
    makeFile(source + QStringLiteral("/Ελληνικά.txt"), "1");
    makeFile(source + QStringLiteral("/日本語/ファイル.txt"), "2");
    const QString archive = work.filePath(QStringLiteral("infozip.zip"));
    run(QStringLiteral("env"),
        {QStringLiteral("LC_ALL=C.UTF-8"), QStringLiteral("zip"), QStringLiteral("-qr"), archive,
         QStringLiteral(".")},
        source);
    RecordingDelegate delegate;
    delegate.encodingAnswer = OREncodings::nameForEncoding(OREncodings::UTF8);
    const Extraction result = extract(archive, destination, &delegate);
    ASSERT_EQ(result.code, ORArchiveError::NoError);
    ASSERT_EQ(delegate.encodingQuestions.size(), 1);
    EXPECT_EQ(delegate.encodingQuestions.first().encoding(), OREncodings::UTF8);
    EXPECT_EQ(difference(snapshot(result.createdItem), snapshot(source)), "");
}

TEST_F(ReaderNames, ZipFlagsAreFoundAllThroughALargeDirectory)
{
    // A central directory of well over a megabyte, every name flagged as Unicode: records
    // that straddle the blocks it is read in count as much as the others. A name whose flag
    // is missed would be a question.
    constexpr int count = 1500;
    const QString folder = QStringList(7, QString(60, QChar(0x0434))).join(QLatin1Char('/'));
    QList<Item> items;
    for (int i = 0; i < count; ++i)
        items.append(Item::file((folder + QStringLiteral("/файл %1").arg(i)).toUtf8(), "x"));
    const QString archive = work.filePath(QStringLiteral("large.zip"));
    writeArchive(archive, items, {ARCHIVE_FORMAT_ZIP, 0, "hdrcharset=UTF-8", {}});
    ASSERT_GT(QFileInfo(archive).size(), 1 << 21);

    RecordingDelegate delegate;
    const Extraction result = extract(archive, destination, &delegate);
    ASSERT_EQ(result.code, ORArchiveError::NoError);
    EXPECT_TRUE(delegate.encodingQuestions.isEmpty()) << delegate.encodingQuestions.size();
    EXPECT_EQ(delegate.done.size(), count);
    EXPECT_TRUE(delegate.errorCodes().isEmpty());
}

TEST_F(ReaderNames, ZipMixingFlaggedAndPlainNamesAsksOnlyForThePlainOnes)
{
    // A real sample: entry 1 in KOI8-R without the UTF-8 flag, entry 2 in UTF-8 with it.
    const QString archive =
        fixturesDir() + QStringLiteral("/archives/zip/test_read_format_zip_filename_utf8_ru2.zip");
    RecordingDelegate delegate;
    delegate.encodingAnswer = OREncodings::nameForEncoding(encodingNamed("KOI8-R"));
    const Extraction result = extract(archive, destination, &delegate);
    ASSERT_EQ(result.code, ORArchiveError::NoError);
    ASSERT_EQ(delegate.encodingQuestions.size(), 1);
    ASSERT_EQ(delegate.done.size(), 2);
    EXPECT_EQ(delegate.done.at(0).name, QStringLiteral("ПРИВЕТ"));
    EXPECT_EQ(delegate.done.at(1).name, QStringLiteral("привет"));
    EXPECT_EQ(snapshot(result.createdItem).keys(),
              (QStringList{QStringLiteral("ПРИВЕТ"), QStringLiteral("привет")}));
}

// Some writers set the UTF-8 flag on names they store in a code page. Such a name is not
// taken as UTF-8 (it would come out as replacement characters or not at all) but as the
// undeclared bytes it is, detected and asked about like them: by the program's own zip
// reader (stored data) and by libarchive (encrypted data).
TEST_F(ReaderNames, ZipNamesFlaggedAsUtf8ThatAreNotAreDetectedAsUndeclared)
{
    const quint32 cp1251 = encodingNamed("windows-1251");
    ASSERT_NE(cp1251, 0u);
    const QString name = QStringLiteral("новая папка/отчёт за год.txt");
    const QByteArray raw = OREncodings::encode(name, cp1251);
    ASSERT_FALSE(ORArchiveNames::isValidUtf8(raw));
    for (const QByteArray &options : {QByteArray(), QByteArray("zip:encryption=zipcrypt")}) {
        SCOPED_TRACE(options.toStdString());
        const QString archive = work.filePath(QStringLiteral("flagged.zip"));
        QFile::remove(archive);
        writeArchive(archive, {Item::file(raw, "report")},
                     {ARCHIVE_FORMAT_ZIP, 0, options, options.isEmpty() ? "" : "secret"});
        // Set bit 11 (the name is UTF-8) in every local and central header.
        QByteArray bytes = readFile(archive);
        int flagged = 0;
        for (qsizetype at = 0; (at = bytes.indexOf("PK", at)) >= 0; ++at) {
            const QByteArray signature = bytes.mid(at, 4);
            const int offset = signature == QByteArray("PK\x03\x04", 4)   ? 6
                               : signature == QByteArray("PK\x01\x02", 4) ? 8
                                                                          : 0;
            if (offset) {
                bytes[at + offset + 1] = char(bytes[at + offset + 1] | 0x08);
                ++flagged;
            }
        }
        ASSERT_GE(flagged, 2);
        makeFile(archive, bytes);

        const QString out = work.filePath(QStringLiteral("out-%1").arg(options.size()));
        QDir().mkpath(out);
        RecordingDelegate delegate;
        delegate.passwords = {QStringLiteral("secret")};
        delegate.encodingAnswer = OREncodings::nameForEncoding(cp1251);
        const Extraction result = extract(archive, out, &delegate);
        ASSERT_EQ(result.code, ORArchiveError::NoError);
        ASSERT_EQ(delegate.encodingQuestions.size(), 1);
        EXPECT_EQ(delegate.encodingQuestions.first().encoding(), cp1251);
        ASSERT_EQ(delegate.done.size(), 1);
        EXPECT_EQ(delegate.done.first().name, name);
        EXPECT_EQ(readFile(result.createdItem + QStringLiteral("/новая папка/отчёт за год.txt")),
                  "report");
    }
}

} // namespace
