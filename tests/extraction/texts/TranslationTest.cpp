// The English table: loaded by default for English and for languages without a table
// of their own, and turning the keys into sentences.
#include "app/ORTranslations.h"
#include "extraction/ORExtractionProgress.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

QString translate(const char *context, const char *key, int n = -1)
{
    return QCoreApplication::translate(context, key, nullptr, n);
}

// Installs the table for a locale for as long as it lives.
class Installed
{
public:
    explicit Installed(const QLocale &locale)
        : translator(ORTranslations::install(QCoreApplication::instance(), locale))
    {
    }
    ~Installed()
    {
        if (translator) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    QTranslator *translator;
};

class Translation : public ::testing::TestWithParam<const char *>
{
};

TEST_P(Translation, EnglishTableIsLoadedForTheLocale)
{
    const char *key = "Enter a PASSWORD to open the archive \"%1\".";
    ASSERT_EQ(translate("ORArchiveTaskView", key), key) << "no table before install";
    Installed installed{QLocale(QString::fromLatin1(GetParam()))};
    ASSERT_NE(installed.translator, nullptr);
    EXPECT_EQ(translate("ORArchiveTaskView", key).arg("notes.zip"),
              QString::fromUtf8("Enter the password for “notes.zip”"));
    EXPECT_EQ(translate("ORArchiveManageController",
                        "DO NOT extract the files \"%1\" from archive \"%2\": %3")
                  .arg("b.txt", "reports.zip", "The archive is damaged or incomplete."),
              QString::fromUtf8("Could not extract “b.txt” from “reports.zip”. The archive is "
                                "damaged or incomplete."));
    EXPECT_EQ(translate("ORArchiveManageController", "\"%1\" could not be found.").arg("rel.zip"),
              QString::fromUtf8("“rel.zip” could not be found."));
}

// English itself, other English locales, and languages that have no table of their own.
INSTANTIATE_TEST_SUITE_P(Locales, Translation,
                         ::testing::Values("en_US", "en_GB", "en_IN", "it_IT", "nl_NL", "C"));

TEST(TranslationPlurals, CountsTakeTheirSingularAndPluralForms)
{
    Installed installed{QLocale(QLocale::English, QLocale::UnitedStates)};
    ASSERT_NE(installed.translator, nullptr);
    struct Case
    {
        const char *context;
        const char *key;
        int n;
        const char *expected;
    };
    const Case cases[] = {
        {"ORArchiveTaskView", "%1 (+%n more)", 1, "a.part1.rar and 1 more volume"},
        {"ORArchiveTaskView", "%1 (+%n more)", 3, "a.part1.rar and 3 more volumes"},
        {"ORExtractionProgress", "%n second(s) left", 1, "1 second left"},
        {"ORExtractionProgress", "%n second(s) left", 42, "42 seconds left"},
        {"ORExtractionProgress", "%n minute(s) left", 1, "1 minute left"},
        {"ORExtractionProgress", "%n minute(s) left", 5, "5 minutes left"},
        {"ORTaskWindow", "Stop all jobs? %n job(s) have not finished yet.", 1,
         "Stop the job that has not finished yet?"},
        {"ORTaskWindow", "Stop all jobs? %n job(s) have not finished yet.", 3,
         "Stop all 3 jobs that have not finished yet?"},
        {"AppDelegate", "Please select the extracted destination for %n archives", 2,
         "Choose where to extract 2 archives"},
    };
    for (const Case &c : cases) {
        QString text = translate(c.context, c.key, c.n);
        if (text.contains("%1"))
            text = text.arg("a.part1.rar");
        EXPECT_EQ(text, QString::fromUtf8(c.expected)) << c.key << " n=" << c.n;
    }
    EXPECT_EQ(ORExtractionProgress::timeLeftText(90), "2 minutes left");
}

// The panes' Clear buttons empty a list and delete nothing: their question says so, in
// each of the three panes.
TEST(TranslationTable, ClearingAPaneSaysThatOnlyTheListIsEmptied)
{
    Installed installed{QLocale(QLocale::English, QLocale::UnitedStates)};
    ASSERT_NE(installed.translator, nullptr);
    for (const char *pane :
         {"ORArchiveContentsViewController", "ORPackViewController", "ORWinmailViewController"}) {
        const QString text = translate(pane, "Are you sure to remove all files?");
        EXPECT_TRUE(text.contains("Only the list is emptied"))
            << pane << ": " << text.toStdString();
        EXPECT_TRUE(text.contains("no file is deleted")) << pane << ": " << text.toStdString();
    }
}

// Every sentence of the table: a translation exists, the placeholders of the key are
// kept, and nothing shouts in capitals.
TEST(TranslationTable, EverySentenceKeepsItsPlaceholdersAndDoesNotShout)
{
    QFile file(QStringLiteral(TARNVALE_TS_FILE));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QString source;
    QStringList forms;
    int messages = 0;
    static const QRegularExpression placeholder(QStringLiteral("%(\\d|n)"));
    static const QRegularExpression shouting(QStringLiteral("\\b[A-Z]{2,}[A-Z ]*\\b"));
    // Abbreviations that are written in capitals.
    const QStringList allowedCapitals{"OK",   "GB",   "MB",  "KB",  "B",   "PDF", "RTF",
                                      "HTML", "TNEF", "URL", "ZIP", "RAR", "SHA"};
    auto check = [&] {
        ++messages;
        ASSERT_FALSE(forms.isEmpty()) << source.toStdString();
        QStringList wanted;
        for (auto it = placeholder.globalMatch(source); it.hasNext();)
            wanted << it.next().captured();
        for (const QString &form : std::as_const(forms)) {
            EXPECT_FALSE(form.trimmed().isEmpty()) << source.toStdString();
            // The singular may say "the job" instead of "1 job"; the plural has the number.
            const bool singular = forms.size() > 1 && &form != &forms.last();
            for (const QString &p : std::as_const(wanted)) {
                if (!(singular && p == QLatin1String("%n"))) {
                    EXPECT_TRUE(form.contains(p))
                        << form.toStdString() << " lacks " << p.toStdString();
                }
            }
            for (auto it = shouting.globalMatch(form); it.hasNext();) {
                const QString word = it.next().captured().trimmed();
                EXPECT_TRUE(allowedCapitals.contains(word)) << form.toStdString();
            }
        }
    };
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("message")) {
            source.clear();
            forms.clear();
        } else if (xml.isStartElement() && xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.isStartElement() && xml.name() == QLatin1String("translation")) {
            // Plain text, or one numerusform per plural form.
            QString text;
            while (!xml.atEnd() &&
                   !(xml.isEndElement() && xml.name() == QLatin1String("translation"))) {
                xml.readNext();
                if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                    forms << xml.readElementText();
                else if (xml.isCharacters())
                    text += xml.text();
            }
            if (forms.isEmpty())
                forms << text;
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            check();
        }
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_GT(messages, 40);
}

} // namespace

TEST(TranslationNames, TheListingSettingIsNamedAsPreferencesShowIt)
{
    Installed installed{QLocale(QLocale::English, QLocale::UnitedStates)};
    ASSERT_NE(installed.translator, nullptr);
    const QString setting =
        translate("ORPrefsWindow", "List an opened archive's contents instead of extracting it");
    ASSERT_FALSE(setting.isEmpty());
    // The message of an archive that cannot be listed, and both forms of the browser's help.
    for (const char *key :
         {"DO NOT support quicklook this archive, please close 'Preview an archive's file list "
          "without extraction' in Preferences Panel to extract directly",
          "Drop an archive on this pane to see what it holds without extracting it: \"List an "
          "opened archive's contents instead of extracting it\" is on in Preferences.",
          "An archive dropped on this pane is extracted at once, to the destination of the "
          "settings: \"List an opened archive's contents instead of extracting it\" is off in "
          "Preferences. Open Archive… shows what an archive holds without extracting it."}) {
        const QString text = translate("ORArchiveContentsViewController", key);
        EXPECT_NE(text, QString::fromUtf8(key)) << key;
        EXPECT_TRUE(text.contains(QString::fromUtf8("“") + setting + QString::fromUtf8("”")))
            << text.toStdString();
    }
}
