// Encrypted entries: the delegate is asked for a password when one is needed, a wrong one
// ends in an error that says so, and the password's text encoding counts only where the
// format lets it.

#include "ReaderTestSupport.h"

#include "archive/ORArchiveReader.h"
#include "archive/core/ORArchiveError.h"
#include "archive/extraction/ORArchiveExtractor.h"
#include "archive/names/OREncodings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <archive.h>
#include <gtest/gtest.h>

using namespace ReaderTest;

namespace {

struct EncryptedKind
{
    const char *name;
    bool passwordEncodingMatters;
    // Makes archive from the files a.txt and b.txt in source with the password "secret".
    std::function<void(const QString &source, const QString &archive)> make;
};

void PrintTo(const EncryptedKind &kind, std::ostream *os)
{
    *os << kind.name;
}

const EncryptedKind kinds[] = {
    {"InfoZipTraditional", true,
     [](const QString &source, const QString &archive) {
         run(QStringLiteral("zip"), {"-q", "-P", "secret", archive, "a.txt", "b.txt"}, source);
     }},
    {"SevenZipAes256", false,
     [](const QString &source, const QString &archive) {
         run(QStringLiteral("7zz"),
             {"a", "-bd", "-tzip", "-psecret", "-mem=AES256", archive, "a.txt", "b.txt"}, source);
     }},
    {"LibarchiveTraditional", true,
     [](const QString &source, const QString &archive) {
         writeArchive(archive,
                      {Item::file("a.txt", readFile(source + "/a.txt")),
                       Item::file("b.txt", readFile(source + "/b.txt"))},
                      {ARCHIVE_FORMAT_ZIP, 0, "zip:encryption=zipcrypt", "secret"});
     }},
    // 7z with AES, decrypted by 7-Zip: the archive is named .zip, the content decides.
    {"SevenZipFormatAes", false,
     [](const QString &source, const QString &archive) {
         run(QStringLiteral("7zz"),
             {"a", "-bd", "-t7z", "-psecret", "-mhe=off", archive, "a.txt", "b.txt"}, source);
     }},
    {"LibarchiveAes128", false,
     [](const QString &source, const QString &archive) {
         writeArchive(archive,
                      {Item::file("a.txt", readFile(source + "/a.txt")),
                       Item::file("b.txt", readFile(source + "/b.txt"))},
                      {ARCHIVE_FORMAT_ZIP, 0, "zip:encryption=aes128", "secret"});
     }},
};

// A delegate that, like a remembered password for a whole batch, gives the same one on
// every request.
class SamePasswordDelegate : public RecordingDelegate
{
public:
    void extractionNeedsPassword(ORArchiveExtractor *extractor) override
    {
        ++passwordRequests;
        extractor->setPassword(QStringLiteral("nope"));
    }
};

// Old zip encryption checks a password against one byte of a random header, so about one
// archive in 256 lets a given wrong password past the check (the data then fails). True when
// libarchive itself turns "nope" away at the check for every entry.
bool checkRefusesNope(const QString &path)
{
    struct archive *a = archive_read_new();
    archive_read_support_format_zip(a);
    archive_read_add_passphrase(a, "nope");
    bool refused =
        archive_read_open_filename(a, QFile::encodeName(path).constData(), 10240) == ARCHIVE_OK;
    struct archive_entry *entry = nullptr;
    while (refused && archive_read_next_header(a, &entry) == ARCHIVE_OK) {
        char buffer[4096];
        refused = archive_read_data(a, buffer, sizeof buffer) < 0 &&
                  QByteArray(archive_error_string(a)).contains("passphrase");
    }
    archive_read_free(a);
    return refused;
}

class ReaderPasswords : public ::testing::TestWithParam<EncryptedKind>
{
protected:
    void SetUp() override
    {
        source = work.filePath(QStringLiteral("source"));
        makeFile(source + QStringLiteral("/a.txt"), QByteArray("alpha ").repeated(1000));
        makeFile(source + QStringLiteral("/b.txt"), "beta\n");
        archive = work.filePath(QStringLiteral("locked.zip"));
        // These tests are about a wrong password that the format's check catches: make
        // the archive again in the rare case that the check lets "nope" through.
        for (int attempt = 0; attempt < 10; ++attempt) {
            QFile::remove(archive);
            GetParam().make(source, archive);
            if (!GetParam().passwordEncodingMatters || checkRefusesNope(archive))
                break;
        }
        destination = work.filePath(QStringLiteral("out"));
        QDir().mkpath(destination);
    }

    QTemporaryDir work;
    QString source;
    QString archive;
    QString destination;
};

TEST_P(ReaderPasswords, AsksOnceAndRemembersTheRightPassword)
{
    RecordingDelegate delegate;
    delegate.passwords = {QStringLiteral("secret")};
    const Extraction result = extract(archive, destination, &delegate);
    ASSERT_EQ(result.code, ORArchiveError::NoError);
    EXPECT_EQ(delegate.passwordRequests, 1);
    EXPECT_TRUE(delegate.errorCodes().isEmpty());
    EXPECT_EQ(difference(snapshot(result.createdItem), snapshot(source)), "");

    const auto reader = ORArchiveReader::openForExtraction(archive);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->caresAboutPasswordEncoding(), GetParam().passwordEncodingMatters);
}

TEST_P(ReaderPasswords, APasswordGivenBeforehandIsUsedWithoutAsking)
{
    RecordingDelegate delegate;
    const Extraction result =
        extract(archive, destination, &delegate, false,
                [](ORArchiveExtractor &reader) { reader.setPassword(QStringLiteral("secret")); });
    ASSERT_EQ(result.code, ORArchiveError::NoError);
    EXPECT_EQ(delegate.passwordRequests, 0);
    EXPECT_EQ(difference(snapshot(result.createdItem), snapshot(source)), "");
}

TEST_P(ReaderPasswords, AWrongPasswordIsAskedAgain)
{
    RecordingDelegate delegate;
    delegate.passwords = {QStringLiteral("nope"), QStringLiteral("secret")};
    const Extraction result = extract(archive, destination, &delegate);
    ASSERT_EQ(result.code, ORArchiveError::NoError);
    EXPECT_EQ(delegate.passwordRequests, 2);
    EXPECT_TRUE(delegate.errorCodes().isEmpty());
    EXPECT_EQ(difference(snapshot(result.createdItem), snapshot(source)), "");
}

TEST_P(ReaderPasswords, OnlyWrongPasswordsFailTheEntriesAndLeaveNothing)
{
    SamePasswordDelegate delegate;
    const Extraction result = extract(archive, destination, &delegate);
    // Each entry fails on its own; the same password is not tried over and over.
    ASSERT_EQ(result.code, ORArchiveError::NoError);
    EXPECT_EQ(delegate.errorCodes(),
              (QList<int>{ORArchiveError::WrongPassword, ORArchiveError::WrongPassword}));
    EXPECT_LE(delegate.passwordRequests, 4);
    EXPECT_TRUE(ORArchiveError::describe(ORArchiveError::WrongPassword)
                    .contains(QLatin1String("password")));
    EXPECT_TRUE(snapshot(result.createdItem).isEmpty());
}

TEST_P(ReaderPasswords, NoPasswordAtAll)
{
    RecordingDelegate delegate;
    const Extraction result = extract(archive, destination, &delegate);
    ASSERT_EQ(result.code, ORArchiveError::NoError);
    const QList<int> codes = delegate.errorCodes();
    ASSERT_EQ(codes.size(), 2);
    for (int code : codes)
        EXPECT_TRUE(code == ORArchiveError::NeedsPassword || code == ORArchiveError::WrongPassword)
            << code;
}

TEST_P(ReaderPasswords, StoppingAtThePasswordQuestionStops)
{
    RecordingDelegate delegate;
    delegate.stopWhenOutOfPasswords = true;
    const Extraction result = extract(archive, destination, &delegate);
    EXPECT_EQ(result.code, ORArchiveError::Stopped);
    EXPECT_EQ(delegate.passwordRequests, 1);
}

INSTANTIATE_TEST_SUITE_P(Zip, ReaderPasswords, ::testing::ValuesIn(kinds),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ReaderPasswordEncoding, TraditionalEncryptionUsesTheChosenEncodingForThePassword)
{
    QTemporaryDir work;
    const QString archive = work.filePath(QStringLiteral("latin1.zip"));
    // Written with the Latin-1 bytes of "café", as an old Windows tool would.
    writeArchive(archive, {Item::file("a.txt", "alpha\n")},
                 {ARCHIVE_FORMAT_ZIP, 0, "zip:encryption=zipcrypt", "caf\xe9"});
    const QString latin1 = OREncodings::nameForEncoding(OREncodings::ISOLatin1);
    ASSERT_FALSE(latin1.isEmpty());

    const QString withEncoding = work.filePath(QStringLiteral("with"));
    RecordingDelegate right;
    right.passwords = {QStringLiteral("café")};
    right.passwordEncodingName = latin1;
    Extraction result = extract(archive, withEncoding, &right);
    ASSERT_EQ(result.code, ORArchiveError::NoError);
    EXPECT_TRUE(right.errorCodes().isEmpty());
    EXPECT_EQ(readFile(result.createdItem + QStringLiteral("/a.txt")), QByteArray("alpha\n"));

    // As UTF-8, the same text is other bytes. The format checks a password against one
    // byte, so the wrong one is caught either by that check (the entry fails) or, one time
    // in 256, only by the data that follows (the extraction ends); both say wrong password.
    const QString withoutEncoding = work.filePath(QStringLiteral("without"));
    RecordingDelegate utf8;
    utf8.passwords = {QStringLiteral("café")};
    result = extract(archive, withoutEncoding, &utf8);
    if (result.code == ORArchiveError::NoError)
        EXPECT_EQ(utf8.errorCodes(), QList<int>{ORArchiveError::WrongPassword});
    else
        EXPECT_EQ(result.code, ORArchiveError::WrongPassword);
    EXPECT_NE(readFile(withoutEncoding + QStringLiteral("/latin1/a.txt")), QByteArray("alpha\n"));
    EXPECT_NE(readFile(withoutEncoding + QStringLiteral("/a.txt")), QByteArray("alpha\n"));
}

TEST(ReaderPasswordEncoding, OnlyTraditionalZipEncryptionCares)
{
    QTemporaryDir work;
    const QString plain = work.filePath(QStringLiteral("plain.zip"));
    writeArchive(plain, {Item::file("a", "a")}, {ARCHIVE_FORMAT_ZIP, 0, {}, {}});
    const QString tar = work.filePath(QStringLiteral("plain.tar"));
    writeArchive(tar, {Item::file("a", "a")});
    const QString sevenZip = work.filePath(QStringLiteral("plain.7z"));
    writeArchive(sevenZip, {Item::file("a", "a")}, {ARCHIVE_FORMAT_7ZIP, 0, {}, {}});
    for (const QString &path : {plain, tar, sevenZip}) {
        const auto reader = ORArchiveReader::openForExtraction(path);
        ASSERT_NE(reader, nullptr);
        EXPECT_FALSE(reader->caresAboutPasswordEncoding()) << path.toStdString();
    }
}

} // namespace

namespace {

// Encryption that no backend decrypts, in real samples: every encrypted entry (or the whole
// archive, when its headers are encrypted) ends with UnsupportedEncryption, whose
// description says so, with or without a password; plain entries beside them extract.
struct UndecryptableCase
{
    const char *sample;
    QStringList encrypted; // entries that fail; empty: the archive itself fails
    QStringList plain;     // entries that extract
};

void PrintTo(const UndecryptableCase &c, std::ostream *os)
{
    *os << c.sample;
}

class ReaderUndecryptable : public ::testing::TestWithParam<UndecryptableCase>
{
};

TEST_P(ReaderUndecryptable, EndsWithUnsupportedEncryption)
{
    const UndecryptableCase &c = GetParam();
    for (const bool withPassword : {false, true}) {
        QTemporaryDir work;
        const QString archive =
            fixturesDir() + QStringLiteral("/archives/") + QString::fromLatin1(c.sample);
        RecordingDelegate delegate;
        if (withPassword)
            delegate.passwords = {QStringLiteral("password"), QStringLiteral("password2")};
        const Extraction result = extract(archive, work.filePath(QStringLiteral("out")), &delegate);
        if (c.encrypted.isEmpty()) {
            EXPECT_EQ(result.code, ORArchiveError::UnsupportedEncryption) << withPassword;
            continue;
        }
        QMap<QString, int> codes;
        for (const RecordingDelegate::Done &done : delegate.done)
            codes.insert(done.name, done.code);
        for (const QString &name : c.encrypted)
            EXPECT_EQ(codes.value(name, -1), ORArchiveError::UnsupportedEncryption)
                << name.toStdString() << " " << withPassword;
        for (const QString &name : c.plain)
            EXPECT_EQ(codes.value(name, -1), 0) << name.toStdString() << " " << withPassword;
    }
    EXPECT_EQ(ORArchiveError::describe(ORArchiveError::UnsupportedEncryption),
              QStringLiteral("The item is encrypted with a method that Tarnvale cannot decrypt."));
}

const UndecryptableCase undecryptableCases[] = {
    {"rar5/test_read_format_rar5_encrypted.rar", {"b.txt", "d.txt"}, {"a.txt", "c.txt"}},
    {"rar5/test_read_format_rar5_encrypted_filenames.rar", {}, {}},
    {"rar/test_read_format_rar_encryption_data.rar", {"foo.txt", "bar.txt"}, {}},
    {"rar/test_read_format_rar4_solid_encrypted.rar", {"a.txt"}, {}},
    {"rar/test_read_format_rar_encryption_header.rar", {}, {}},
    {"zip/test_read_format_zip_encryption_data.zip", {"bar.txt", "foo.txt"}, {}},
};

INSTANTIATE_TEST_SUITE_P(
    Samples, ReaderUndecryptable, ::testing::ValuesIn(undecryptableCases), [](const auto &info) {
        QString name = QFileInfo(QString::fromLatin1(info.param.sample)).completeBaseName();
        for (QChar &ch : name) {
            if (!ch.isLetterOrNumber())
                ch = QLatin1Char('_');
        }
        return name.toStdString();
    });

} // namespace
