// Long names lose their middle, never part of a letter: cuts fall between grapheme
// clusters, whatever the script.
#include "shared/ORElidedLabel.h"
#include "shared/ORNameElision.h"

#include <QFontMetrics>
#include <QTextBoundaryFinder>
#include <gtest/gtest.h>

namespace {

const QChar ellipsis(0x2026);

qsizetype graphemes(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() >= 0)
        ++count;
    return count;
}

// The elided text is a head and a tail of the name around one "…", each cut on a
// grapheme boundary of the name.
void expectCleanCut(const QString &name, const QString &elided)
{
    const qsizetype at = elided.indexOf(ellipsis);
    ASSERT_GE(at, 0) << elided.toStdString();
    const QString head = elided.left(at);
    const QString tail = elided.mid(at + 1);
    ASSERT_TRUE(name.startsWith(head)) << elided.toStdString();
    ASSERT_TRUE(name.endsWith(tail)) << elided.toStdString();
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, name);
    finder.setPosition(head.size());
    EXPECT_TRUE(finder.isAtBoundary()) << "head cut inside a letter: " << elided.toStdString();
    finder.setPosition(name.size() - tail.size());
    EXPECT_TRUE(finder.isAtBoundary()) << "tail cut inside a letter: " << elided.toStdString();
    EXPECT_FALSE(head.isEmpty()) << elided.toStdString();
    EXPECT_FALSE(tail.isEmpty()) << elided.toStdString();
}

QString repeat(const char *utf8, int times)
{
    QString text;
    for (int i = 0; i < times; ++i)
        text += QString::fromUtf8(utf8);
    return text;
}

// Latin, letters with combining marks, Devanagari clusters, Hangul syllables from jamo,
// emoji sequences joined by ZWJ, and characters outside the Basic Multilingual Plane.
const std::vector<QString> &longNames()
{
    static const std::vector<QString> names{
        QStringLiteral("Quarterly report of the northern region, final version (approved).pdf"),
        repeat("e\xCC\x81\xCC\xA3", 40) + ".txt",
        repeat("\xE0\xA4\x95\xE0\xA5\x8D\xE0\xA4\xB7\xE0\xA4\xBF", 30) + ".zip",
        repeat("\xE1\x84\x92\xE1\x85\xA1\xE1\x86\xAB", 40) + ".7z",
        repeat("\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7", 30) +
            ".tar.gz",
        repeat("\xF0\x9D\x90\x80\xF0\x9F\x98\x80", 40) + ".rar",
    };
    return names;
}

TEST(NameElision, CharacterCountKeepsBothEndsAndWholeLetters)
{
    for (const QString &name : longNames()) {
        const QString elided = ORNameElision::elideMiddle(name, 21);
        EXPECT_EQ(graphemes(elided), 21) << elided.toStdString();
        expectCleanCut(name, elided);
    }
    EXPECT_EQ(ORNameElision::elideMiddle("short.zip", 21), "short.zip");
}

TEST(NameElision, WidthElisionFitsAndKeepsWholeLetters)
{
    const QFontMetrics metrics{QFont()};
    for (const QString &name : longNames()) {
        // Wide enough for a letter on each side, even drawn as boxes without a font.
        for (int width : {160, 240, 400}) {
            const QString elided = ORNameElision::elideToWidth(name, metrics, width);
            SCOPED_TRACE(width);
            EXPECT_LE(metrics.horizontalAdvance(elided), width) << elided.toStdString();
            if (elided != name) // a name that fits stays whole
                expectCleanCut(name, elided);
        }
    }
}

TEST(NameElision, LineKeepsTheSentenceAndShortensTheName)
{
    const QFontMetrics metrics{QFont()};
    const QString name = longNames().front();
    const QString format = QStringLiteral("Extracting \u201c%1\u201d");
    const int width = metrics.horizontalAdvance(format.arg(name)) / 2;
    const QString line = ORNameElision::fitLine(format, name, metrics, width);
    EXPECT_LE(metrics.horizontalAdvance(line), width);
    ASSERT_TRUE(line.startsWith(QStringLiteral("Extracting \u201c"))) << line.toStdString();
    ASSERT_TRUE(line.endsWith(QStringLiteral("\u201d"))) << line.toStdString();
    expectCleanCut(name, line.mid(12, line.size() - 13));
    // Room enough: the whole line.
    EXPECT_EQ(ORNameElision::fitLine(format, "a.zip", metrics, width), format.arg("a.zip"));
}

TEST(ElidedLabel, DrawsTheShortenedLineAndKeepsTheWholeText)
{
    ORElidedLabel label;
    label.show();
    const QString name = longNames()[2];
    label.setTextWithName(QStringLiteral("Extracting \u201c%1\u201d"), name);
    label.resize(180, 20);
    const QString shown = label.displayedText();
    EXPECT_EQ(label.text(), QStringLiteral("Extracting \u201c%1\u201d").arg(name));
    EXPECT_LE(label.fontMetrics().horizontalAdvance(shown), 180);
    EXPECT_TRUE(shown.contains(ellipsis));
    EXPECT_EQ(label.toolTip(), label.text()) << "the whole line is one hover away";

    label.resize(4000, 20);
    EXPECT_EQ(label.displayedText(), label.text());
    EXPECT_TRUE(label.toolTip().isEmpty());
}

} // namespace
