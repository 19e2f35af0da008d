// Zips whose entries are all plain are read by the program itself, from the central
// directory (ORZipBackend). Every header must be the one that libarchive reports for the
// same archive (names, types, permissions, dates, sizes, link targets), every extraction
// the same, and any other zip must still go to libarchive.

#include "ReaderTestSupport.h"

#include "archive/backends/ORBackendChooser.h"
#include "archive/backends/ORLibarchiveBackend.h"
#include "archive/backends/ORZipBackend.h"
#include "archive/core/ORArchiveBackend.h"
#include "archive/core/ORArchiveError.h"
#include "archive/core/ORArchiveVolumes.h"
#include "archive/extraction/ORBackendExtractor.h"
#include "archive/zip/ORDosTimeConverter.h"

#include <QDir>
#include <QFile>

#include <ctime>
#include <gtest/gtest.h>

using namespace ReaderTest;

namespace {

// Reads the same zips with ORZipBackend and with libarchive and demands equal results, first for
// the headers of a whole pass, written out as text, and then for the extracted trees. The archives
// come from several zip writers and from a Python script that sets unusual attributes. Further
// tests hold the date converter against mktime(), damage single bytes of an archive, and check
// which files ORZipBackend declines. Each comparison first makes sure that ORZipBackend did open
// the file, since otherwise there would be nothing to compare.
std::unique_ptr<ORArchiveBackend> chooseBackend(const ORArchiveVolumes::Set &volumes)
{
    return ORBackendChooser::open(volumes);
}

// Every header of a pass, as text, so that two backends' passes compare line by line.
QStringList headers(ORArchiveBackend &backend)
{
    QStringList lines;
    // Each pass starts with a rewind, so the result does not depend on what was read from the
    // backend before.
    if (backend.rewind() != ORArchiveError::NoError)
        return {QStringLiteral("rewind failed")};
    ORBackendEntry entry;
    // An entry error becomes a line of its own, so both backends must fail at the same entry with
    // the same code. After a fatal error the loop ends, as End might never come.
    for (int code; (code = backend.nextEntry(&entry)) != ORArchiveBackend::End;) {
        if (code != ORArchiveError::NoError) {
            lines << QStringLiteral("error %1").arg(code);
            if (backend.isFatal())
                break;
            continue;
        }
        // The name is written in hex so that bytes in any encoding compare exactly, and so that no
        // percent sign in it is taken for a placeholder by the next arg(). The link target may
        // hold one, but it is filled in last. Permissions are in octal, such as 644.
        lines << QStringLiteral("%1 unicode=%2 type=%3 mode=%4 size=%5 mtime=%6 link=%7")
                     .arg(QString::fromLatin1(entry.name.toHex()))
                     .arg(entry.nameIsUnicode)
                     .arg(int(entry.type))
                     .arg(entry.permissions, 0, 8)
                     .arg(entry.size)
                     .arg(entry.modificationSeconds)
                     .arg(QString::fromLatin1(entry.linkTarget));
    }
    return lines;
}

std::unique_ptr<ORLibarchiveBackend> libarchiveFor(const QString &path)
{
    auto backend = ORLibarchiveBackend::open(ORArchiveVolumes::find(path));
    // Turned off before the backend is handed out, so that the comparison is with libarchive's own
    // reading of the data.
    if (backend)
        backend->setReadsZipDataDirectly(false);
    return backend;
}

class ReaderZipBackend : public ::testing::Test
{
protected:
    // A fatal failure in SetUp() keeps the test body from running, so the tests can rely on the
    // folder.
    void SetUp() override { ASSERT_TRUE(work.isValid()); }
    QString path(const QString &name) const { return work.filePath(name); }
    // Runs a Python script with {out} replaced by the archive's path; returns the path.
    QString python(const QString &name, const QString &script)
    {
        const QString out = path(name);
        QString code = script;
        // Replaces each {out} in the script. The path ends up inside a Python string literal, so
        // the script has to put the quotes around it.
        code.replace(QStringLiteral("{out}"), out);
        run(QStringLiteral("python3"), {QStringLiteral("-c"), code});
        return out;
    }

    QTemporaryDir work;
};

} // namespace

TEST_F(ReaderZipBackend, HeadersAreLibarchivesForZipsOfEveryKind)
{
    const QString source = path(QStringLiteral("source"));
    // The files cover text that compresses well, an executable, a name outside ASCII, nested
    // folders, an empty file, an empty folder and a symbolic link, each of which shows in some
    // field of the compared headers.
    makeFile(source + QStringLiteral("/text.txt"), QByteArray(5000, 't'));
    makeFile(source + QStringLiteral("/script.sh"), "#!/bin/sh\n", 0755);
    makeFile(source + QStringLiteral("/Übersicht März.txt"), "umlauts");
    makeFile(source + QStringLiteral("/folder/deep/inner.bin"), QByteArray(70000, '\x01'));
    makeFile(source + QStringLiteral("/empty.txt"), QByteArray());
    QDir().mkpath(source + QStringLiteral("/emptyfolder"));
    // The target is relative to the folder of the link, so the text stored in the archive does not
    // depend on the temporary path.
    QFile::link(QStringLiteral("folder/deep/inner.bin"), source + QStringLiteral("/link"));
    const QStringList items = {"text.txt", "script.sh", "Übersicht März.txt",
                               "folder",   "empty.txt", "emptyfolder",
                               "link"};

    QStringList archives;
    // The program runs in the source folder, so the items are stored under relative names. The
    // output path in the arguments has to match the name given here, because that name is what
    // gets compared later.
    const auto add = [&](const QString &name, const QString &program, const QStringList &args) {
        run(program, args, source);
        archives << path(name);
    };
    // With -y zip stores the link itself. The two zip calls after this one leave it out, so there
    // the link is followed and stored as a regular file.
    add("infozip.zip", "zip", QStringList{"-q", "-r", "-y", path("infozip.zip")} + items);
    // The -X option leaves out extra fields such as Unix times, so the dates have to come from the
    // DOS fields.
    add("infozip-x.zip", "zip", QStringList{"-q", "-r", "-X", path("infozip-x.zip")} + items);
    // The -fz option forces zip64 records even for files this small.
    add("zip64.zip", "zip", QStringList{"-q", "-r", "-fz", path("zip64.zip")} + items);
    add("sevenzip.zip", "7zz",
        QStringList{"a", "-bd", "-bso0", "-tzip", path("sevenzip.zip")} +
            QStringList{"text.txt", "script.sh", "folder", "empty.txt"});
    add("bsdtar.zip", "bsdtar", QStringList{"--format", "zip", "-cf", path("bsdtar.zip")} + items);
    // Entries stored without compression, to cover that method beside deflate.
    add("stored.zip", "bsdtar",
        QStringList{"--format", "zip", "--options", "zip:compression=store", "-cf",
                    path("stored.zip")} +
            items);
    // Attributes as DOS, NTFS, Mac and Unix writers give them, and names without slashes
    // for folders, UTF-8 flags and Unicode path fields.
    archives << python("attributes.zip", QStringLiteral(R"(
import zipfile, struct, zlib
z = zipfile.ZipFile('{out}', 'w')
def add(name, system, attributes, data=b'x', extra=b'', date=(2020, 6, 15, 12, 30, 44)):
    info = zipfile.ZipInfo(name, date_time=date)
    info.create_system = system
    info.external_attr = attributes
    info.extra = extra
    z.writestr(info, data)
add('unix_file', 3, 0o100640 << 16)
add('unix_zero', 3, 0)
add('unix_dir_no_slash', 3, 0o040750 << 16, b'')
add('unix_perms_only', 3, 0o644 << 16)
add('unix_file_slash/', 3, 0o100644 << 16, b'')
add('unix_fifo', 3, 0o010644 << 16, b'')
add('unix_link', 3, 0o120777 << 16, b'target/file')
add('dos_file', 0, 0x20)
add('dos_read_only', 0, 0x21)
add('dos_dir', 0, 0x10, b'')
add('dos_read_only_dir', 0, 0x11, b'')
add('ntfs_dir_attribute', 11, 0x10, b'')
add('mac', 7, 0)
add('winter', 0, 0x20, date=(2019, 1, 5, 3, 0, 2))
add('odd_date', 0, 0x20, date=(1980, 1, 1, 0, 0, 0))
add('unix_time', 3, 0o100644 << 16, extra=struct.pack('<HHBI', 0x5455, 5, 1, 1234567890))
add('unicode_flag_\u00e9', 3, 0o100644 << 16)
name = 'caf\u00e9.txt'.encode('cp437')
field = struct.pack('<B', 1) + struct.pack('<I', zlib.crc32(name)) + 'caf\u00e9.txt'.encode()
info = zipfile.ZipInfo('placeholder', date_time=(2021, 3, 4, 5, 6, 8))
info.extra = struct.pack('<HH', 0x7075, len(field)) + field
class Raw(zipfile.ZipInfo):
    __slots__ = ()
    def _encodeFilenameFlags(self):
        return name, self.flag_bits
raw = Raw('placeholder', date_time=(2021, 3, 4, 5, 6, 8))
raw.extra = info.extra
z.writestr(raw, b'unicode path')
z.close()
)"));

    for (const QString &archive : std::as_const(archives)) {
        SCOPED_TRACE(archive.toStdString());
        auto zip = ORZipBackend::open(ORArchiveVolumes::find(archive));
        // ORZipBackend::open() returns null for a zip it does not take, and each archive in this
        // list is one that it must take.
        ASSERT_TRUE(zip) << "not read by the program itself";
        auto libarchive = libarchiveFor(archive);
        ASSERT_TRUE(libarchive);
        const QStringList ours = headers(*zip);
        // Two passes that both yield nothing would compare equal, so an empty one is ruled out
        // first.
        EXPECT_FALSE(ours.isEmpty());
        EXPECT_EQ(ours, headers(*libarchive));
        // The same headers by index, without a pass.
        ASSERT_EQ(zip->indexedEntryCount(), ours.size());
    }
}

TEST_F(ReaderZipBackend, DatesNeedNoTimeZoneLookupPerEntry)
{
    // The converter gives what mktime() gives for the same local time, in this zone and
    // in one with daylight saving time.
    const QByteArray zone = qgetenv("TZ");
    for (const char *tz : {"UTC", "Europe/Berlin", "America/New_York", "Australia/Lord_Howe"}) {
        SCOPED_TRACE(tz);
        qputenv("TZ", tz);
        // Made anew after each change of TZ, so that nothing it worked out for one zone carries
        // over to the next.
        ORDosTimeConverter converter;
        // Summer and winter dates, the first and last moments that DOS fields can hold (1980 and
        // 2107), a leap day, and the day on which Berlin leaves summer time. All seconds are even,
        // because DOS times count in steps of two.
        for (const auto &[year, month, day, hour, minute, second] :
             {std::tuple{2020, 6, 15, 12, 30, 44}, std::tuple{2019, 1, 5, 3, 0, 2},
              std::tuple{1980, 1, 1, 0, 0, 0}, std::tuple{2023, 10, 29, 4, 15, 0},
              std::tuple{2107, 12, 31, 23, 59, 58}, std::tuple{2000, 2, 29, 18, 1, 30}}) {
            struct tm parts = {};
            parts.tm_year = year - 1900;
            parts.tm_mon = month - 1;
            parts.tm_mday = day;
            parts.tm_hour = hour;
            parts.tm_min = minute;
            parts.tm_sec = second;
            // Lets mktime() decide whether summer time applies. A zero would claim standard time
            // and move the June date by an hour in Berlin.
            parts.tm_isdst = -1;
            const qint64 expected = ::mktime(&parts);
            // Year since 1980 in the top seven bits, then four bits for the month and five for the
            // day: 2020-06-15 gives 40, 6 and 15, which is 0x50CF.
            const auto date = quint16(((year - 1980) << 9) | (month << 5) | day);
            // Five bits for the hour, six for the minute and five for half the seconds: 12:30:44
            // gives 12, 30 and 22, which is 0x63D6.
            const auto time = quint16((hour << 11) | (minute << 5) | (second / 2));
            EXPECT_EQ(converter.toSeconds(date, time), expected)
                << year << "-" << month << "-" << day << " " << hour << ":" << minute;
        }
    }
    // A null value means that TZ was not set at all, which differs from set but empty. The tzset()
    // afterwards makes the C library take up the restored zone.
    if (zone.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", zone);
    ::tzset();
}

TEST_F(ReaderZipBackend, ExtractionsAreLibarchivesAndDamageIsFound)
{
    const QString source = path(QStringLiteral("source"));
    QByteArray big;
    for (int i = 0; i < 300000; ++i)
        big += QByteArray::number(qint64(i) * 7919 % 100003) + ' ';
    makeFile(source + QStringLiteral("/big.txt"), big);
    for (int i = 0; i < 200; ++i)
        makeFile(source + QStringLiteral("/small/f%1.txt").arg(i), QByteArray::number(i));
    makeFile(source + QStringLiteral("/empty.txt"), QByteArray());
    const QString archive = path(QStringLiteral("plain.zip"));
    // The entry for big.txt comes first, and the byte edits further down rely on that: they change
    // the first local header and the data after it.
    run(QStringLiteral("zip"), {"-q", "-r", archive, "big.txt", "small", "empty.txt"}, source);

    const auto extract = [&](const QString &zip, const QString &out, bool own, int *readAhead) {
        const ORArchiveVolumes::Set volumes = ORArchiveVolumes::find(zip);
        std::unique_ptr<ORArchiveBackend> backend;
        // A plain pointer kept for the read-ahead count. The extractor takes over the backend, so
        // the pointer is good only while the extractor lives, which is until the lambda returns.
        ORZipBackend *reader = nullptr;
        if (own) {
            auto opened = ORZipBackend::open(volumes);
            reader = opened.get();
            backend = std::move(opened);
        } else {
            backend = libarchiveFor(zip);
        }
        EXPECT_TRUE(backend);
        // ASSERT macros return without a value and cannot be used in a lambda that returns int, so
        // a missing backend is reported by EXPECT and then left by hand.
        if (!backend)
            return -1;
        ORBackendExtractor extractor(volumes, std::move(backend), chooseBackend);
        RecordingDelegate delegate;
        extractor.setDelegate(&delegate);
        extractor.setPropagatesRelevantMetadata(true);
        int code = extractor.parse();
        // The destination is created and set only after parse() has succeeded; when it fails, its
        // code is the result.
        if (code == ORArchiveError::NoError) {
            QDir().mkpath(out);
            extractor.setDestination(out);
            code = extractor.unarchive();
        }
        if (readAhead && reader)
            *readAhead = reader->entriesReadAhead();
        // An extraction can finish while single entries failed. The first such failure becomes the
        // result, unless there is an overall error already.
        for (const RecordingDelegate::Done &done : delegate.done) {
            if (done.code != 0 && code == 0)
                code = done.code;
        }
        return code;
    };
    int readAhead = 0;
    EXPECT_EQ(extract(archive, path("ours"), true, &readAhead), ORArchiveError::NoError);
    // Shows that this extraction did go through the read-ahead path; equal output alone would not
    // tell.
    EXPECT_GE(readAhead, 1);
    EXPECT_EQ(extract(archive, path("theirs"), false, nullptr), ORArchiveError::NoError);
    EXPECT_EQ(difference(snapshot(path("ours")), snapshot(path("theirs"))), "");
    // The files lie in an enclosing folder named after plain.zip, so the source is compared with
    // that folder and not with the destination itself.
    EXPECT_EQ(difference(snapshot(path("ours") + "/plain"), snapshot(source)), "");

    // A byte changed in big.txt's data, and a local header that disagrees with the
    // directory about a size: each is damage, as libarchive finds it too.
    QByteArray bytes = readFile(archive);
    // The signature of a local file header. Its first occurrence is the header of the first entry,
    // big.txt.
    const qsizetype local = bytes.indexOf("PK\x03\x04");
    ASSERT_GE(local, 0);
    QByteArray flipped = bytes;
    // 30 bytes of fixed header and 7 for the name big.txt, then 5000 more, which is past any short
    // extra field and inside the compressed data. XOR with a value other than zero is sure to
    // change the byte.
    flipped[local + 30 + 7 + 5000] = char(flipped[local + 30 + 7 + 5000] ^ 0x55);
    const QString damaged = path(QStringLiteral("damaged.zip"));
    makeFile(damaged, flipped);
    EXPECT_NE(extract(damaged, path("damaged-ours"), true, nullptr), ORArchiveError::NoError);
    EXPECT_NE(extract(damaged, path("damaged-theirs"), false, nullptr), ORArchiveError::NoError);
    QByteArray sized = bytes;
    // Flips the lowest bit, so the size in the local header is off by one while the central
    // directory and the data stay as they were.
    sized[local + 22] = char(sized[local + 22] ^ 0x01); // the local uncompressed size
    const QString mismatch = path(QStringLiteral("mismatch.zip"));
    makeFile(mismatch, sized);
    EXPECT_NE(extract(mismatch, path("mismatch-ours"), true, nullptr), ORArchiveError::NoError);
    // An error code is not enough: the entry whose sizes disagree must not be left in the
    // destination either.
    EXPECT_FALSE(QFileInfo::exists(path("mismatch-ours/mismatch/big.txt")));
}

TEST_F(ReaderZipBackend, OtherZipsAndFilesThatHoldAZipGoToLibarchive)
{
    const QString source = path(QStringLiteral("source"));
    // A run of equal bytes compresses well, so the archiver has reason to use the method it is
    // told to use instead of storing the file.
    makeFile(source + QStringLiteral("/a.txt"), QByteArray(1000, 'a'));
    const QString encrypted = path(QStringLiteral("encrypted.zip"));
    run(QStringLiteral("zip"), {"-q", "-P", "secret", encrypted, "a.txt"}, source);
    const QString bzip2 = path(QStringLiteral("bzip2.zip"));
    run(QStringLiteral("7zz"), {"a", "-bd", "-bso0", "-tzip", "-mm=BZip2", bzip2, "a.txt"}, source);
    const QString plain = path(QStringLiteral("plain.zip"));
    run(QStringLiteral("zip"), {"-q", plain, "a.txt"}, source);
    // A tar whose last member is a zip ends with that zip's end record and its padding.
    const QString tar = path(QStringLiteral("holder.tar"));
    // Has to run after plain.zip is written. With -C the member is stored by its bare name.
    run(QStringLiteral("bsdtar"), {"-cf", tar, "-C", work.path(), "plain.zip"});

    // The same file in an ordinary zip is accepted, so the refusals below come from the
    // encryption, the method or the container.
    EXPECT_TRUE(ORZipBackend::open(ORArchiveVolumes::find(plain)));
    for (const QString &archive : {encrypted, bzip2, tar}) {
        SCOPED_TRACE(archive.toStdString());
        // Null means declined, not failed: the chooser must still find a backend for the same
        // file.
        EXPECT_FALSE(ORZipBackend::open(ORArchiveVolumes::find(archive)));
        EXPECT_TRUE(ORBackendChooser::open(ORArchiveVolumes::find(archive)));
    }
}
