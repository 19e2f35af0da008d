// The names' encoding: detected without asking where it is sure, asked once where not.

#include "ControllerTestSupport.h"

#include "archive/names/OREncodings.h"
#include "extraction/ORArchiveManageController.h"
#include "shared/ORExtractionSession.h"
#include "shared/ORPrefsDefault.h"

#include <archive.h>
#include <archive_entry.h>
#include <clocale>

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Runs whole extraction jobs on zips whose names are not in UTF-8 and checks whether the user is
// asked for the encoding. ScriptedTaskRow plays the user: it hands out the encodings a test puts
// in it, or 0 to stop, and counts the questions. The preferences set before a run decide the path:
// a question comes when the detection's confidence is below the threshold, unless a fixed encoding
// is set. Archives are fixtures or come from writeRawZip, and results are read back from the dest
// folder.
TEST_F(ControllerTest, EncodingIsAskedOnceBelowTheThreshold)
{
    // No detection is sure enough for a threshold above 100: the user is asked.
    ORPrefsDefault::setAutoThreshold(101);
    const QString archive = copyFixture("zip/test_read_format_zip_filename_cp866.zip");
    const quint32 cp866 = OREncodings::encodingForName("cp866");
    // 0 means the name is unknown, and as an answer it also means stop, so going on with it would
    // end the job for the wrong reason.
    ASSERT_NE(cp866, 0u);
    ScriptedTaskRow row;
    row.encodings = {cp866};
    ASSERT_TRUE(run(archive, row));
    EXPECT_EQ(row.encodingQuestions(), 1);
    EXPECT_FALSE(row.lastAskedName().bytes().isEmpty());
    // The names arrive decoded with the chosen encoding.
    const QString all = entries(dest).join("|") + "|" + row.names().join("|");
    // The item may lie directly in dest or in a folder named after the archive; either place is
    // accepted, since only the decoding matters here.
    EXPECT_TRUE(entries(dest).contains(QString::fromUtf8("ПРИВЕТ")) ||
                entries(dest + "/test_read_format_zip_filename_cp866")
                    .contains(QString::fromUtf8("ПРИВЕТ")))
        << all.toStdString();
    EXPECT_TRUE(row.names().contains(QString::fromUtf8("привет"))) << all.toStdString();
}

// A zip with the names stored in a code page, raw, without the UTF-8 flag, as Windows
// and old zip tools write them.
QString writeRawZip(const QString &path, const char *codePage, const QStringList &names)
{
    const quint32 encoding = OREncodings::encodingForName(QString::fromLatin1(codePage));
    // EXPECT rather than ASSERT: ASSERT returns without a value, which does not compile in a
    // function that returns a QString.
    EXPECT_NE(encoding, 0u) << codePage;
    // In a UTF-8 locale libarchive would mark the names as UTF-8.
    const std::string locale = setlocale(LC_CTYPE, nullptr);
    // The locale is process-wide, so it is put back below. The old name was copied into a string
    // first because this call may overwrite the buffer setlocale returned.
    setlocale(LC_CTYPE, "C");
    archive *a = archive_write_new();
    archive_write_set_format_zip(a);
    EXPECT_EQ(archive_write_open_filename(a, QFile::encodeName(path).constData()), ARCHIVE_OK);
    for (const QString &name : names) {
        const QByteArray raw = OREncodings::encode(name, encoding);
        // A character that the code page lacks would not survive the round trip, and the test
        // would then look for a name the archive never held.
        EXPECT_EQ(OREncodings::decode(raw, encoding), name) << codePage << " cannot hold it";
        archive_entry *entry = archive_entry_new();
        archive_entry_copy_pathname(entry, raw.constData());
        archive_entry_set_filetype(entry, AE_IFREG);
        archive_entry_set_perm(entry, 0644);
        // The size has to be set before the header is written. The content is the name's own
        // bytes, so both sizes agree.
        archive_entry_set_size(entry, raw.size());
        EXPECT_EQ(archive_write_header(a, entry), ARCHIVE_OK) << archive_error_string(a);
        archive_write_data(a, raw.constData(), size_t(raw.size()));
        archive_entry_free(entry);
    }
    // Closing writes the rest of the zip, so it must come before the file is read back below.
    archive_write_close(a);
    archive_write_free(a);
    setlocale(LC_CTYPE, locale.c_str());
    // Bit 11 of a local header's flags: names in UTF-8.
    const QByteArray zip = contents(path);
    // The flags are two bytes at offset 6, low byte first, so bit 11 is bit 3 of the byte at
    // offset 7: 0x08. The size check keeps that byte inside the data.
    for (qsizetype at = zip.indexOf("PK\x03\x04"); at >= 0 && at + 8 <= zip.size();
         at = zip.indexOf("PK\x03\x04", at + 4))
        EXPECT_FALSE(uchar(zip[at + 7]) & 0x08) << "the writer marked the names as UTF-8";
    return path;
}

// Every file under folder, by its path relative to it.
QStringList filesUnder(const QString &folder)
{
    QStringList out;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        out.append(QDir(folder).relativeFilePath(it.next()));
    return out;
}

TEST_F(ControllerTest, NamesInCloseCodePagesAreExtractedRightWithoutAsking)
{
    // Each set has letters that set its page apart from close ones: byte 0xBC is "Œ" in
    // ISO-8859-15 but "¼" in ISO-8859-1.
    const struct
    {
        const char *codePage;
        QStringList names;
    } cases[] = {
        {"ISO-8859-7",
         {"Έργα/Άρθρο για τη Ρόδο.docx", "Έργα/Άδεια εκσκαφής.pdf", "Έργα/Ύψος κτιρίου.xlsx"}},
        {"ISO-8859-5",
         {"Рачуни/Рачун за грејање - Ђурић.pdf", "Рачуни/Признаница Љиљана.pdf",
          "Рачуни/Џепарац.xlsx"}},
        {"windows-1251",
         {"Документи/Ѓорѓиевски - договор.pdf", "Документи/Ќерка - свидетелство.pdf",
          "Документи/Ѕид во дворот.jpg"}},
        {"x-mac-cyrillic",
         {"Фото/Їжак у саду.jpg", "Фото/Ґанок і сад.jpg", "Фото/Пікнік біля річки.jpg"}},
        {"ISO-8859-15",
         {"Cuisine/Œufs en meurette.pdf", "Cuisine/Bœuf aux carottes.pdf",
          "Cuisine/Addition 48 €.pdf"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.codePage);
        const QString archive = writeRawZip(src + "/" + c.codePage + ".zip", c.codePage, c.names);
        // Files from the previous code page must not satisfy this round's checks. The removal
        // takes dest itself too, so it is made again.
        QDir(dest).removeRecursively();
        QDir().mkpath(dest);
        ScriptedTaskRow row; // would stop the job if it asked
        ASSERT_TRUE(run(archive, row))
            << (row.openErrors() + row.errors()).join("; ").toStdString();
        EXPECT_EQ(row.encodingQuestions(), 0);
        const QStringList files = filesUnder(dest);
        for (const QString &name : c.names) {
            // Compared by ending, because the job may put a folder of its own in front of the
            // stored path.
            EXPECT_TRUE(std::any_of(files.begin(), files.end(),
                                    [&](const QString &f) { return f.endsWith(name); }))
                << name.toStdString() << " not among " << files.join(", ").toStdString();
        }
    }
}

TEST_F(ControllerTest, CodePagesThatTheNamesCannotTellApartAreOfferedFirst)
{
    // Lowercase Russian in Mac Cyrillic: Windows-1251 reads it alike but for "я", which
    // it takes for a capital at the end of the word.
    const QString archive =
        writeRawZip(src + "/folder.zip", "x-mac-cyrillic", {QString::fromUtf8("новая папка")});
    const quint32 mac = OREncodings::encodingForName("x-mac-cyrillic");
    ScriptedTaskRow row;
    row.encodings = {mac};
    ASSERT_TRUE(run(archive, row));
    ASSERT_EQ(row.encodingQuestions(), 1);
    const ORRawName asked = row.lastAskedName();
    // The confidence is a fraction and the threshold a percentage, hence the factor of 100.
    EXPECT_LT(asked.confidence() * 100, float(ORPrefsDefault::autoThreshold()));
    const QList<quint32> likely = asked.likelyEncodings();
    // Must stop the test when it fails, as the next check reads two elements from the start of the
    // list.
    ASSERT_GE(likely.size(), 2);
    // Compared as a set: the two must come first, in either order.
    EXPECT_EQ(QSet<quint32>(likely.begin(), likely.begin() + 2),
              QSet<quint32>({mac, quint32(OREncodings::Windows1251)}));
    // "я" is byte 0xDF in Mac Cyrillic, which Windows-1251 reads as "Я", so this exact name shows
    // that the answer was used.
    EXPECT_TRUE(filesUnder(dest).contains(QString::fromUtf8("новая папка")))
        << filesUnder(dest).join(", ").toStdString();
}

TEST_F(ControllerTest, EncodingSettingMeansNeverAsking)
{
    ORPrefsDefault::setAutoThreshold(101);
    const quint32 cp866 = OREncodings::encodingForName("cp866");
    ASSERT_NE(cp866, 0u);
    // With the threshold at 101 a question would otherwise be certain, so its absence is due to
    // this setting alone.
    ORPrefsDefault::setFileEncode(cp866);
    ScriptedTaskRow row;
    ASSERT_TRUE(run(copyFixture("zip/test_read_format_zip_filename_cp866.zip"), row));
    EXPECT_EQ(row.encodingQuestions(), 0);
}

TEST_F(ControllerTest, StopAtTheEncodingQuestionEndsSilently)
{
    ORPrefsDefault::setAutoThreshold(101);
    ScriptedTaskRow row; // answers 0 = stop
    // Stopping counts as an unsuccessful run, yet neither list of errors may get an entry.
    EXPECT_FALSE(run(copyFixture("zip/test_read_format_zip_filename_cp866.zip"), row));
    EXPECT_EQ(row.encodingQuestions(), 1);
    EXPECT_TRUE(row.errors().isEmpty());
    EXPECT_TRUE(row.openErrors().isEmpty());
    EXPECT_TRUE(entries(dest).isEmpty());
    expectNoTemporaryLeft();
}

} // namespace
