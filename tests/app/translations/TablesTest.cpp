// The translation tables as the program installs them for a locale: the language's own
// table over the English one, so that a text the language lacks reads as its English
// sentence, and Qt's table of the same language for the texts of Qt's own dialogs.
#include "app/ORTranslations.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <gtest/gtest.h>
#include <ostream>

namespace {

const char *const PasswordKey = "Enter a PASSWORD to open the archive \"%1\".";

QString passwordPrompt()
{
    return QCoreApplication::translate("ORArchiveTaskView", PasswordKey).arg("notes.zip");
}

QString cancelButtonText()
{
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    return box.button(QDialogButtonBox::Cancel)->text();
}

// Installs the tables for a locale for as long as it lives.
class Installed
{
public:
    explicit Installed(const QLocale &locale, const QString &folder = ORTranslations::BuiltInFolder)
        : translator(ORTranslations::install(QCoreApplication::instance(), locale, folder))
    {
    }
    ~Installed() { delete translator; }
    QTranslator *translator;
};

struct Language
{
    const char *locale;
    const char *table;        // the language of the table it gets
    const char *namedArchive; // the archive's name as the password prompt quotes it
};

void PrintTo(const Language &language, std::ostream *out)
{
    *out << language.locale;
}

class LanguageTable : public ::testing::TestWithParam<Language>
{
};

// Each shipped language is found under the locale names a desktop gives, its prompt names
// the archive in the language's quotes, and removing the tables brings the keys back.
TEST_P(LanguageTable, IsInstalledForItsLocaleOverEnglish)
{
    const Language language = GetParam();
    ASSERT_EQ(passwordPrompt(), "Enter a PASSWORD to open the archive \"notes.zip\".");
    {
        Installed installed{QLocale(QString::fromLatin1(language.locale))};
        ASSERT_NE(installed.translator, nullptr);
        EXPECT_EQ(installed.translator->language(), QString::fromLatin1(language.table));
        const QString prompt = passwordPrompt();
        EXPECT_TRUE(prompt.contains(QString::fromUtf8(language.namedArchive)))
            << prompt.toStdString();
        EXPECT_NE(prompt, QString::fromUtf8("Enter the password for “notes.zip”"));
    }
    EXPECT_EQ(passwordPrompt(), "Enter a PASSWORD to open the archive \"notes.zip\".");
}

INSTANTIATE_TEST_SUITE_P(
    Languages, LanguageTable,
    ::testing::Values(
        Language{"de_DE", "de", "„notes.zip“"}, Language{"de_AT", "de", "„notes.zip“"},
        Language{"fr_FR", "fr", "«\u00a0notes.zip\u00a0»"},
        Language{"fr_CA", "fr", "«\u00a0notes.zip\u00a0»"}, Language{"es_ES", "es", "«notes.zip»"},
        Language{"es_MX", "es", "«notes.zip»"}, Language{"pt_BR", "pt_BR", "“notes.zip”"},
        Language{"ru_RU", "ru", "«notes.zip»"}, Language{"uk_UA", "uk", "«notes.zip»"},
        Language{"pl_PL", "pl", "„notes.zip”"}, Language{"ja_JP", "ja", "「notes.zip」"},
        Language{"zh_CN", "zh_CN", "“notes.zip”"}, Language{"ko_KR", "ko", "‘notes.zip’"}),
    [](const ::testing::TestParamInfo<Language> &info) { return std::string(info.param.locale); });

// A German table that lacks a text: that text reads as its English sentence, not as its
// key, while the texts it has and Qt's buttons read German.
TEST(TranslationLayers, ATextTheLanguageLacksReadsAsItsEnglishSentence)
{
    QTemporaryDir folder;
    ASSERT_TRUE(QFile::copy(ORTranslations::BuiltInFolder + "/tarnvale_en.qm",
                            folder.filePath("tarnvale_en.qm")));
    QFile table(folder.filePath("tarnvale_de.ts"));
    ASSERT_TRUE(table.open(QIODevice::WriteOnly));
    table.write(R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context><name>ORArchiveTaskView</name>
<message><source>Stop</source><translation>Anhalten</translation></message>
</context>
</TS>
)");
    table.close();
    QProcess lrelease;
    lrelease.start(TARNVALE_LRELEASE,
                   {table.fileName(), "-qm", folder.filePath("tarnvale_de.qm"), "-silent"});
    ASSERT_TRUE(lrelease.waitForFinished(30000));
    ASSERT_EQ(lrelease.exitCode(), 0) << lrelease.readAllStandardError().toStdString();

    const QString englishCancel = cancelButtonText();
    {
        Installed installed{QLocale(QLocale::German, QLocale::Germany), folder.path()};
        ASSERT_NE(installed.translator, nullptr);
        EXPECT_EQ(installed.translator->language(), "de");
        EXPECT_EQ(QCoreApplication::translate("ORArchiveTaskView", "Stop"), "Anhalten");
        EXPECT_EQ(passwordPrompt(), QString::fromUtf8("Enter the password for “notes.zip”"));
        // Qt's own table, where the system has it (Debian's qt6-translations-l10n).
        if (QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_de.qm")) {
            EXPECT_EQ(cancelButtonText(), "Abbrechen");
        }
    }
    EXPECT_EQ(cancelButtonText(), englishCancel);
    EXPECT_EQ(QCoreApplication::translate("ORArchiveTaskView", "Stop"), "Stop");
}

// An English locale gets the English table alone, and no Qt table.
TEST(TranslationLayers, EnglishGetsTheEnglishTableAlone)
{
    Installed installed{QLocale(QLocale::English, QLocale::UnitedKingdom)};
    ASSERT_NE(installed.translator, nullptr);
    EXPECT_EQ(installed.translator->language(), "en");
    EXPECT_EQ(passwordPrompt(), QString::fromUtf8("Enter the password for “notes.zip”"));
    EXPECT_EQ(cancelButtonText(), "Cancel");
}

} // namespace
