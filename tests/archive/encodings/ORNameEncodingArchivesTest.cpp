// Detection on names as libarchive hands them over: the shared sample archives
// written by other tools, and zip files written here with raw legacy names.

#include "archive/names/OREncodings.h"
#include "archive/names/ORNameEncodingDetector.h"

#include "archive/encodings/EncodingTestSupport.h"

#include <archive.h>
#include <archive_entry.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTextStream>

using EncodingTestSupport::decodesAllTo;
using EncodingTestSupport::icuEncode;

namespace {

const QString kArchives = QStringLiteral(TARNVALE_FIXTURES_DIR "/archives");

struct RawNames
{
    QList<QByteArray> all;    // every name, as the reader would pass them on
    QList<QByteArray> legacy; // the names stored without a Unicode marker
    QString error;
};

// Stored names, undecoded: without an hdrcharset option (and in the C locale)
// libarchive hands out the bytes of legacy names as they are.
RawNames readRawNames(const QString &path)
{
    RawNames out;
    archive *a = archive_read_new();
    archive_read_support_format_all(a);
    archive_read_support_filter_all(a);
    if (archive_read_open_filename(a, QFile::encodeName(path).constData(), 16384) != ARCHIVE_OK) {
        out.error = QString::fromUtf8(archive_error_string(a));
        archive_read_free(a);
        return out;
    }
    archive_entry *entry;
    for (;;) {
        const int r = archive_read_next_header(a, &entry);
        if (r == ARCHIVE_EOF)
            break;
        if (r < ARCHIVE_WARN) {
            out.error = QString::fromUtf8(archive_error_string(a));
            break;
        }
        // In the C locale a legacy name comes out as stored; a name the archive marks
        // as Unicode comes out as UTF-8 after a warning that the locale cannot hold
        // it, or not at all.
        if (const char *name = archive_entry_pathname(entry)) {
            out.all.append(name);
            if (r == ARCHIVE_OK)
                out.legacy.append(name);
        }
        archive_read_data_skip(a);
    }
    archive_read_free(a);
    return out;
}

// Names from a bsdtar -tv listing ("mode links owner group size Mon DD YYYY name").
QSet<QString> listedNames(const QString &listing)
{
    QFile file(listing);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression line(
        QStringLiteral(R"(^\S+\s+\d+\s+\S+\s+\S+\s+\d+\s+\S+\s+\d+\s+\S+\s(.*)$)"));
    QSet<QString> names;
    for (const QString &l : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const auto m = line.match(l);
        if (m.hasMatch())
            names.insert(m.captured(1));
    }
    return names;
}

struct ManifestRow
{
    QString path;
    QString nameEncoding;
    QString hdrcharsetListing;
};

QList<ManifestRow> rowsWithLegacyNames()
{
    QFile file(kArchives + QStringLiteral("/MANIFEST.tsv"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<ManifestRow> rows;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    const QStringList header = lines.value(0).split(QLatin1Char('\t'));
    const auto column = [&](const char *name) { return header.indexOf(QLatin1String(name)); };
    const int path = column("path"), encoding = column("name_encoding"),
              listing = column("listing_hdrcharset");
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList f = lines[i].split(QLatin1Char('\t'));
        if (f.size() <= std::max({path, encoding, listing}) || f[listing] == QLatin1String("-"))
            continue;
        rows.append({f[path], f[encoding], f[listing]});
    }
    return rows;
}

} // namespace

TEST(ORNameEncodingArchivesTest, SampleArchivesDecodeToTheirListedNames)
{
    const QList<ManifestRow> rows = rowsWithLegacyNames();
    ASSERT_GE(rows.size(), 10) << "fixtures missing under " << kArchives.toStdString();
    int checked = 0;
    for (const ManifestRow &row : rows) {
        SCOPED_TRACE(row.path.toStdString() + " (" + row.nameEncoding.toStdString() + ")");
        const RawNames raw = readRawNames(kArchives + QLatin1Char('/') + row.path);
        if (raw.legacy.isEmpty()) {
            // libarchive refuses some legacy names outright without a charset
            // (LHA: "Pathname cannot be converted"); there is nothing to detect.
            EXPECT_FALSE(raw.error.isEmpty());
            continue;
        }
        const QSet<QString> expected =
            listedNames(kArchives + QLatin1Char('/') + row.hdrcharsetListing);
        ASSERT_FALSE(expected.isEmpty());

        const auto result = ORNameEncodingDetector::detect(raw.all);
        ASSERT_NE(OREncodings::find(result.encoding), nullptr) << result.encoding;
        for (const QByteArray &name : raw.legacy) {
            EXPECT_TRUE(OREncodings::canDecode(name, result.encoding));
            // Cabinets separate folders with backslashes.
            const QString decoded = OREncodings::decode(name, result.encoding)
                                        .replace(QLatin1Char('\\'), QLatin1Char('/'));
            EXPECT_TRUE(expected.contains(decoded))
                << decoded.toStdString() << " with " << OREncodings::find(result.encoding)->name;
        }
        ++checked;
    }
    EXPECT_GE(checked, 9);
}

namespace {

// A zip whose names are stored as given, without the UTF-8 flag, the way Windows
// and old zip tools write them.
void writeZip(const QString &path, const QList<QByteArray> &names)
{
    archive *a = archive_write_new();
    ASSERT_EQ(archive_write_set_format_zip(a), ARCHIVE_OK);
    ASSERT_EQ(archive_write_open_filename(a, QFile::encodeName(path).constData()), ARCHIVE_OK);
    for (const QByteArray &name : names) {
        archive_entry *entry = archive_entry_new();
        archive_entry_copy_pathname(entry, name.constData());
        archive_entry_set_filetype(entry, AE_IFREG);
        archive_entry_set_perm(entry, 0644);
        archive_entry_set_size(entry, 5);
        ASSERT_EQ(archive_write_header(a, entry), ARCHIVE_OK) << archive_error_string(a);
        ASSERT_EQ(archive_write_data(a, "hello", 5), 5);
        archive_entry_free(entry);
    }
    ASSERT_EQ(archive_write_close(a), ARCHIVE_OK);
    archive_write_free(a);
}

// Bit 11 (names in UTF-8) of every local file header.
bool anyUtf8Flag(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    const QByteArray data = file.readAll();
    for (qsizetype at = data.indexOf("PK\x03\x04"); at >= 0;
         at = data.indexOf("PK\x03\x04", at + 4)) {
        if (at + 8 <= data.size() && (uchar(data[at + 7]) & 0x08))
            return true;
    }
    return false;
}

} // namespace

TEST(ORNameEncodingArchivesTest, ZipsWithLegacyNamesMadeHere)
{
    const struct
    {
        const char *charset;
        std::vector<const char *> names;
    } cases[] = {
        {"ibm-437",
         {"Bücher/Übersicht.txt", "Bücher/Größe.doc", "Département/Réunion.pdf", "Señales.txt"}},
        {"ibm-866",
         {"Отчёты/Квартальный отчёт.xls", "Отчёты/Итоги года.doc", "Фото/Дача летом.jpg"}},
        {"windows-31j",
         {"資料/会議資料.pptx", "資料/見積書～最終版.xlsx", "写真/旅行の思い出.jpg"}},
        {"windows-949", {"자료/회의 자료.pptx", "자료/견적서.xlsx", "사진/여행 사진.jpg"}},
        {"windows-936", {"资料/会议纪要.docx", "资料/报价单.xlsx", "照片/旅游照片.jpg"}},
        {"windows-950", {"資料/會議紀錄.docx", "資料/報價單.xlsx", "照片/旅遊照片.jpg"}},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.charset);
        QList<QByteArray> stored;
        QStringList texts;
        for (const char *name : c.names) {
            texts.append(QString::fromUtf8(name));
            stored.append(icuEncode(texts.last(), c.charset));
        }
        const QString path = dir.filePath(QString::fromLatin1(c.charset) + QStringLiteral(".zip"));
        writeZip(path, stored);
        ASSERT_FALSE(anyUtf8Flag(path)) << "the writer marked the names as UTF-8";

        const RawNames raw = readRawNames(path);
        ASSERT_EQ(raw.legacy, stored) << raw.error.toStdString();
        const auto result = ORNameEncodingDetector::detect(raw.all);
        EXPECT_TRUE(decodesAllTo(raw.legacy, result.encoding, texts)) << result.encoding;
        EXPECT_GE(result.confidence, 0.8f);
    }
}
