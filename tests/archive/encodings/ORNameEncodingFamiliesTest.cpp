// Code pages of one family (Greek ISO 8859-7 and Windows-1253; the Cyrillic pages;
// Latin 1, Latin 9 and Windows-1252) read most bytes alike: detection must tell them
// apart by the bytes where they differ, and ask when those bytes say too little.
// Every case goes through a zip written here with raw names (no UTF-8 flag) and the
// program's own reader, as an archive from another system would.

#include "archive/ORArchiveReader.h"
#include "archive/listing/ORArchiveHandle.h"
#include "archive/names/OREncodings.h"
#include "archive/names/ORRawName.h"

#include "archive/encodings/EncodingTestSupport.h"

#include <archive.h>
#include <archive_entry.h>

#include <gtest/gtest.h>

#include <QFile>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>

using EncodingTestSupport::icuEncode;

namespace {

// The threshold under which the job asks (the autoThreshold setting's default).
constexpr float kAskBelow = 0.8f;

struct Listing
{
    QStringList names;
    QList<ORRawName> raw;
};

// Stores the names in the code page, raw, in a zip of empty-ish files, and lists the
// zip through the reader.
Listing listRawZip(const QString &folder, const char *charset, const QStringList &names)
{
    const QString path = folder + QLatin1Char('/') + QString::fromLatin1(charset) +
                         QString::number(qHash(names.join(QLatin1Char('|')))) +
                         QStringLiteral(".zip");
    archive *a = archive_write_new();
    archive_write_set_format_zip(a);
    EXPECT_EQ(archive_write_open_filename(a, QFile::encodeName(path).constData()), ARCHIVE_OK);
    for (const QString &name : names) {
        const QByteArray raw = icuEncode(name, charset);
        archive_entry *entry = archive_entry_new();
        archive_entry_copy_pathname(entry, raw.constData());
        archive_entry_set_filetype(entry, AE_IFREG);
        archive_entry_set_perm(entry, 0644);
        archive_entry_set_size(entry, 2);
        EXPECT_EQ(archive_write_header(a, entry), ARCHIVE_OK) << archive_error_string(a);
        archive_write_data(a, "hi", 2);
        archive_entry_free(entry);
    }
    archive_write_close(a);
    archive_write_free(a);

    Listing out;
    const auto handle = ORArchiveReader::openForListing(path);
    EXPECT_TRUE(handle) << path.toStdString();
    if (!handle)
        return out;
    for (int i = 0; i < handle->entryCount(); ++i) {
        out.names.append(handle->entryName(i));
        out.raw.append(handle->entryRawName(i));
    }
    return out;
}

QStringList texts(const std::vector<const char *> &names)
{
    QStringList out;
    for (const char *name : names)
        out.append(QString::fromUtf8(name));
    return out;
}

std::string nameOf(quint32 encoding)
{
    const OREncodings::Info *info = OREncodings::find(encoding);
    return info ? info->icuName : std::to_string(encoding);
}

std::string describe(const QList<quint32> &encodings)
{
    std::string out;
    for (quint32 e : encodings)
        out += nameOf(e) + " ";
    return out;
}

quint32 number(const char *icuName)
{
    const quint32 n = OREncodings::encodingForName(QString::fromLatin1(icuName));
    EXPECT_NE(n, 0u) << icuName;
    return n;
}

class NameEncodingFamilies : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QTemporaryDir dir;
};

} // namespace

TEST_F(NameEncodingFamilies, NamesOfEachCodePageReadRightWithoutAsking)
{
    const struct
    {
        const char *charset;
        const char *label;
        std::vector<const char *> names;
    } cases[] = {
        {"ISO-8859-7",
         "Greek capitals with tonos, Latin/Greek",
         {"Άρθρα/Άρθρο για το περιοδικό.docx", "Άδειες/Άδεια οδήγησης.pdf",
          "Φωτογραφίες/Άλσος Συγγρού.jpg"}},
        {"windows-1253",
         "Greek capitals with tonos, Windows",
         {"Άρθρα/Άρθρο για το περιοδικό.docx", "Άδειες/Άδεια οδήγησης.pdf",
          "Φωτογραφίες/Άλσος Συγγρού.jpg"}},
        {"ISO-8859-5",
         "Serbian",
         {"Документи/Уговор о раду - Ђорђевић.pdf", "Слике/Летовање на Копаонику.jpg",
          "Музика/Џез вече у Нишу.mp3", "Љубавна писма.txt"}},
        {"ISO-8859-5",
         "Macedonian",
         {"Документи/Барање за пасош.pdf", "Слики/Ѓурѓовден во Скопје.jpg",
          "Песни/Ќе се вратам.mp3", "Ѕвездена ноќ.png"}},
        {"windows-1251",
         "Macedonian, Windows",
         {"Документи/Барање за пасош.pdf", "Слики/Ѓурѓовден во Скопје.jpg",
          "Песни/Ќе се вратам.mp3", "Ѕвездена ноќ.png"}},
        {"ibm-855",
         "Russian, DOS 855",
         {"Документы/Договор аренды.doc", "Фото/Отпуск в Сочи.jpg",
          "Письма/Поздравление с юбилеем.txt"}},
        {"x-mac-cyrillic",
         "Russian, Mac",
         {"Документы/Счёт на оплату.pdf", "Фотографии/Новый год у бабушки.jpg",
          "Музыка/Любимые песни.m3u"}},
        {"x-mac-cyrillic",
         "Ukrainian, Mac",
         {"Документи/Заява на відпустку.docx", "Фото/Ґанок бабусиної хати.jpg",
          "Їжа/Рецепт борщу.txt"}},
        {"KOI8-U",
         "Ukrainian, KOI8-U",
         {"Їжа/Вареники з вишнями.docx", "Фото/Київ, Поділ.jpg",
          "Листи/Привітання з Великоднем.txt", "Ґудзики та нитки.xlsx"}},
        {"windows-1251",
         "Belarusian",
         {"Дакументы/Заява на працу.docx", "Фота/Вуліцы Гродна ўвечары.jpg",
          "Музыка/Беларускія песні.mp3"}},
        {"windows-1251",
         "Bulgarian",
         {"Документи/Договор за наем.pdf", "Снимки/Почивка в Несебър.jpg",
          "Музика/Любими песни.mp3"}},
        {"ISO-8859-15",
         "French with œ and €, Latin 9",
         {"Œuvres complètes/Préface.docx", "Recettes/Bœuf bourguignon.pdf",
          "Factures/Facture 120 € - plombier.pdf"}},
        {"ISO-8859-15",
         "Estonian with š and ž, Latin 9",
         {"Žürii otsus.pdf", "Pildid/Šašlõkipidu suvel.jpg",
          "Tšehhi reis/Kõik pildid Prahast.zip"}},
        {"ISO-8859-1",
         "German, Latin 1",
         {"Rechnungen/Gaststätte Löwen.pdf", "Fotos/Überlingen am See.jpg",
          "Bewerbung/Lebenslauf Jürgen Groß.docx"}},
        {"windows-1252",
         "French with œ and €, Windows",
         {"Lettres/Lettre à ma sœur.docx", "Œuvres/Catalogue – printemps.pdf",
          "Devis/Devis 350 € - cuisine.pdf"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.charset) + ": " + c.label);
        const QStringList expected = texts(c.names);
        const Listing listing = listRawZip(dir.path(), c.charset, expected);
        ASSERT_EQ(listing.raw.size(), expected.size());
        EXPECT_EQ(listing.names, expected) << "read as " << nameOf(listing.raw[0].encoding());
        EXPECT_GE(listing.raw[0].confidence(), kAskBelow);
        ASSERT_FALSE(listing.raw[0].likelyEncodings().isEmpty());
        EXPECT_EQ(listing.raw[0].likelyEncodings().front(), listing.raw[0].encoding());
    }
}

TEST_F(NameEncodingFamilies, MembersThatTheNamesCannotTellApartAreAskedAboutFirst)
{
    // The family is plain from the names, but the bytes where its members differ read
    // well in more than one of them: the user is asked, and the question offers those
    // members first, the one that wrote the names among them.
    const struct
    {
        const char *charset; // what wrote the names
        const char *label;
        std::vector<const char *> names;
        std::vector<const char *> members; // the readings to offer first, in any order
    } cases[] = {
        {"x-mac-cyrillic",
         "lowercase Russian: only я differs, and ends a word either way",
         {"новая папка"},
         {"x-mac-cyrillic", "windows-1251"}},
        {"ISO-8859-7",
         "Greek elision before capitals: ’ in ISO 8859-7 is Ά in Windows-1253",
         {"Μ’ ΑΡΕΣΕΙ.mp3"},
         {"ISO-8859-7", "windows-1253"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.charset) + ": " + c.label);
        const QStringList expected = texts(c.names);
        const Listing listing = listRawZip(dir.path(), c.charset, expected);
        ASSERT_EQ(listing.raw.size(), expected.size());
        const ORRawName &raw = listing.raw[0];
        EXPECT_LT(raw.confidence(), kAskBelow) << "read as " << nameOf(raw.encoding());

        const QList<quint32> likely = raw.likelyEncodings();
        ASSERT_GE(likely.size(), qsizetype(c.members.size())) << describe(likely);
        QSet<quint32> first, members;
        for (size_t i = 0; i < c.members.size(); ++i) {
            first.insert(likely[qsizetype(i)]);
            members.insert(number(c.members[i]));
        }
        EXPECT_EQ(first, members) << describe(likely);
        // Each member gives its own reading, one of them the true one.
        QSet<QString> readings;
        for (quint32 member : std::as_const(members))
            readings.insert(raw.stringWithEncoding(member));
        EXPECT_EQ(readings.size(), members.size());
        EXPECT_TRUE(readings.contains(expected[0]));
    }
}
