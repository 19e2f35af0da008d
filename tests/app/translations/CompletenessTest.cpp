// Every text in the code has a finished entry in every shipped table, translated from the
// English sentence the English table has now, with the key's placeholders and the
// language's plural forms. The texts are those lupdate finds in the sources today, so a
// text added without running scripts/translations.py fails here as well.
#include <QDir>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>

// Test names and failures show a language by its code.
void PrintTo(const QString &text, std::ostream *out)
{
    *out << text.toStdString();
}

namespace {

struct Message
{
    QString context;
    QString key;
    bool numerus = false;
    bool finished = false;
    QStringList forms;
    QString english; // the developer comment "English: …" of a language's entry
};

// The messages of a table, in order.
QList<Message> readTable(const QString &path)
{
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            Message message;
            message.context = context;
            message.numerus = xml.attributes().value("numerus") == QLatin1String("yes");
            while (!xml.atEnd() &&
                   !(xml.isEndElement() && xml.name() == QLatin1String("message"))) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == QLatin1String("source")) {
                    message.key = xml.readElementText();
                } else if (xml.name() == QLatin1String("extracomment")) {
                    const QString comment = xml.readElementText();
                    if (comment.startsWith(QLatin1String("English: ")))
                        message.english = comment.mid(9);
                } else if (xml.name() == QLatin1String("translation")) {
                    const QString type = xml.attributes().value("type").toString();
                    message.finished = type.isEmpty();
                    QString text;
                    while (!xml.atEnd() &&
                           !(xml.isEndElement() && xml.name() == QLatin1String("translation"))) {
                        xml.readNext();
                        if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                            message.forms << xml.readElementText();
                        else if (xml.isCharacters())
                            text += xml.text();
                    }
                    if (!message.numerus)
                        message.forms = {text};
                }
            }
            messages << message;
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

QString keyOf(const Message &message)
{
    return message.context + QLatin1Char('|') + message.key;
}

// The shipped languages and how many plural forms Qt's rules give each.
const QMap<QString, int> &languages()
{
    static const QMap<QString, int> forms{{"de", 2}, {"fr", 2}, {"es", 2}, {"pt_BR", 2}, {"ru", 3},
                                          {"uk", 3}, {"pl", 3}, {"ja", 1}, {"zh_CN", 1}, {"ko", 1}};
    return forms;
}

QString folder()
{
    return QStringLiteral(TARNVALE_SOURCE_DIR "/resources/translations");
}

class Tables : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Once for the program: the suites share what lupdate found.
        if (!updated.isEmpty())
            return;
        ASSERT_TRUE(work.isValid());
        QStringList tables{"tarnvale_en.ts"};
        for (const QString &language : languages().keys())
            tables << "tarnvale_" + language + ".ts";
        QStringList args{"src",          "resources/ui", "-extensions", "cpp,h,ui",
                         "-no-obsolete", "-locations",   "none",        "-ts"};
        for (const QString &table : std::as_const(tables)) {
            ASSERT_TRUE(QFile::copy(folder() + "/" + table, work.filePath(table)))
                << table.toStdString() << " is not shipped";
            args << work.filePath(table);
        }
        // lupdate brings each copy up to the sources: texts it finds and the table lacks
        // come in unfinished.
        QProcess lupdate;
        lupdate.setWorkingDirectory(TARNVALE_SOURCE_DIR);
        lupdate.setProcessChannelMode(QProcess::MergedChannels);
        lupdate.start(TARNVALE_LUPDATE, args);
        ASSERT_TRUE(lupdate.waitForFinished(120000)) << "lupdate did not end";
        output = QString::fromUtf8(lupdate.readAll());
        ASSERT_EQ(lupdate.exitCode(), 0) << output.toStdString();
        for (const QString &table : std::as_const(tables))
            updated.insert(table, readTable(work.filePath(table)));
    }

    static QTemporaryDir work;
    static QString output;
    static QMap<QString, QList<Message>> updated;
};

QTemporaryDir Tables::work;
QString Tables::output;
QMap<QString, QList<Message>> Tables::updated;

// A tr() whose context lupdate cannot tell (a free function, a class without Q_OBJECT)
// is looked up at run time under another context than any table has.
TEST_F(Tables, EveryTextOfTheCodeHasAContextTheTablesKnow)
{
    for (const QString &line : output.split(QLatin1Char('\n'))) {
        EXPECT_FALSE(line.contains(QLatin1String("cannot be called without context")) ||
                     line.contains(QLatin1String("lacks Q_OBJECT macro")))
            << line.toStdString();
    }
}

TEST_F(Tables, EveryTextOfTheCodeIsInTheEnglishTable)
{
    const QList<Message> english = updated.value("tarnvale_en.ts");
    EXPECT_GT(english.size(), 300);
    for (const Message &message : english) {
        EXPECT_TRUE(message.finished && !message.forms.join(QString()).isEmpty())
            << "no English sentence for [" << message.context.toStdString() << "] "
            << message.key.toStdString() << " (run scripts/translations.py)";
    }
}

class Language : public Tables, public ::testing::WithParamInterface<QString>
{
};

// Finished entries for every text, from today's English sentence.
TEST_P(Language, TranslatesEveryTextOfTheCode)
{
    const QString language = GetParam();
    const QString table = "tarnvale_" + language + ".ts";
    QHash<QString, QString> english;
    for (const Message &message : readTable(folder() + "/tarnvale_en.ts"))
        english.insert(keyOf(message), message.forms.join(" | "));
    QHash<QString, QString> translatedFrom;
    for (const Message &message : readTable(folder() + "/" + table))
        translatedFrom.insert(keyOf(message), message.english);

    QStringList untranslated;
    QStringList stale;
    for (const Message &message : updated.value(table)) {
        const bool empty = std::any_of(message.forms.cbegin(), message.forms.cend(),
                                       [](const QString &f) { return f.trimmed().isEmpty(); });
        if (!message.finished || empty || message.forms.isEmpty())
            untranslated << "[" + message.context + "] " + message.key;
        else if (translatedFrom.value(keyOf(message)) != english.value(keyOf(message)))
            stale << "[" + message.context + "] " + message.key;
    }
    EXPECT_GT(updated.value(table).size(), 300);
    EXPECT_TRUE(untranslated.isEmpty())
        << language.toStdString() << " lacks " << untranslated.size()
        << " texts (scripts/translations.py, then --todo and --fill):\n"
        << untranslated.join('\n').toStdString();
    EXPECT_TRUE(stale.isEmpty()) << language.toStdString()
                                 << " translates an older English sentence of:\n"
                                 << stale.join('\n').toStdString();
}

// The key's placeholders in every form, the language's count of plural forms, and its
// own quotation marks rather than straight ones.
TEST_P(Language, KeepsThePlaceholdersAndTakesItsPluralForms)
{
    const QString language = GetParam();
    static const QRegularExpression placeholder(QStringLiteral("%L?(\\d|n)"));
    // Where the first form is for one alone it may say "the file" instead of "1 file";
    // in Russian and Ukrainian it also serves 21, 31, …
    const bool firstIsOne = language != "ru" && language != "uk";
    for (const Message &message : readTable(folder() + "/tarnvale_" + language + ".ts")) {
        if (message.forms.join(QString()).isEmpty())
            continue; // said by the test above
        const std::string where = language.toStdString() + " [" + message.context.toStdString() +
                                  "] " + message.key.toStdString();
        if (message.numerus) {
            EXPECT_EQ(message.forms.size(), languages().value(language)) << where;
        }
        QStringList wanted;
        for (auto it = placeholder.globalMatch(message.key); it.hasNext();)
            wanted << it.next().captured();
        for (int i = 0; i < message.forms.size(); ++i) {
            const QString &form = message.forms.at(i);
            for (const QString &p : std::as_const(wanted)) {
                if (i == 0 && firstIsOne && message.forms.size() > 1 && p.endsWith('n'))
                    continue;
                EXPECT_TRUE(form.contains(p))
                    << where << ": " << form.toStdString() << " lacks " << p.toStdString();
            }
            EXPECT_FALSE(form.contains(QLatin1Char('"'))) << where << ": " << form.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, Language, ::testing::ValuesIn(languages().keys()),
                         [](const ::testing::TestParamInfo<QString> &info) {
                             return info.param.toStdString();
                         });

} // namespace
