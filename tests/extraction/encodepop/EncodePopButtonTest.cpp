#include "archive/names/OREncodings.h"
#include "archive/names/ORNameEncodingDetector.h"
#include "archive/names/ORRawName.h"
#include "shared/OREncodePopButton.h"

#include <QAbstractItemView>
#include <QFontMetricsF>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>

namespace {

int indexOfName(const QList<OREncodePopButton::Entry> &entries, const QString &name)
{
    for (int i = 0; i < entries.size(); ++i) {
        if (entries.at(i).name == name)
            return i;
    }
    return -1;
}

TEST(EncodingNames, DigitRunsCompareByValueAndCaseIsIgnored)
{
    const struct
    {
        const char *a;
        const char *b;
        int sign;
    } cases[] = {
        {"ISO 2", "ISO 10", -1},
        {"ISO 10", "ISO 2", 1},
        {"Latin 9", "Latin 10", -1},
        {"UTF-8", "UTF-16BE", -1},
        {"abc", "ABC", 0},
        {"x007", "x7", 0},
        {"Code 437", "code 850", -1},
        {"Greek", "Greek (DOS)", -1},
        {"Arabic", "Baltic", -1},
    };
    for (const auto &c : cases) {
        const int result = OREncodePopButton::compareNames(c.a, c.b);
        EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.a << " vs " << c.b;
    }
}

TEST(EncodingNames, UnpairedSurrogatesAreFound)
{
    const QChar high(0xD83D), low(0xDE00);
    const struct
    {
        QString text;
        bool unpaired;
    } cases[] = {
        {QString(), false},
        {QStringLiteral("plain"), false},
        {QString("a") + high + low + "b", false},
        {QString(high), true},
        {QString("x") + high + "y", true},
        {QString(low) + "x", true},
        {QString("x") + low + high, true},
        {QString(high) + low + high + low, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(OREncodePopButton::containsUnpairedSurrogate(c.text), c.unpaired)
            << c.text.size();
}

TEST(EncodingList, EveryEncodingButUtf16SortedNumerically)
{
    const QList<OREncodePopButton::Entry> entries = OREncodePopButton::encodings();
    QSet<qint64> numbers;
    for (const auto &entry : entries) {
        EXPECT_NE(entry.encoding, qint64(OREncodings::UTF16));
        EXPECT_FALSE(entry.name.isEmpty());
        numbers.insert(entry.encoding);
    }
    EXPECT_EQ(entries.size(), OREncodings::all().size() - 1);
    EXPECT_EQ(numbers.size(), entries.size());
    for (int i = 1; i < entries.size(); ++i)
        EXPECT_LE(OREncodePopButton::compareNames(entries.at(i - 1).name, entries.at(i).name), 0)
            << entries.at(i - 1).name.toStdString() << " / " << entries.at(i).name.toStdString();
    // A plain comparison would put "UTF-16BE" before "UTF-8".
    const int utf8 = indexOfName(entries, "Unicode (UTF-8)");
    const int utf16be = indexOfName(entries, "Unicode (UTF-16BE)");
    ASSERT_GE(utf8, 0);
    ASSERT_GE(utf16be, 0);
    EXPECT_LT(utf8, utf16be);
}

TEST(EncodingList, AutoDetectAndDefaultForms)
{
    const int entries = int(OREncodePopButton::encodings().size());
    OREncodePopButton button;

    button.buildEncodingListWithAutoDetect();
    ASSERT_EQ(button.count(), entries + 2);
    EXPECT_EQ(button.itemText(0), "AUTO Dectect");
    EXPECT_EQ(button.tagAt(0), 0);
    EXPECT_FALSE(button.isSeparatorAt(0));
    EXPECT_TRUE(button.isSeparatorAt(button.count() - 1));
    EXPECT_EQ(button.selectedTag(), 0);
    EXPECT_TRUE(button.selectItemWithTag(OREncodings::ShiftJIS));
    EXPECT_EQ(button.selectedTag(), qint64(OREncodings::ShiftJIS));
    EXPECT_EQ(button.currentText(), "Japanese (Shift JIS)");
    EXPECT_FALSE(button.selectItemWithTag(OREncodings::UTF16));
    EXPECT_EQ(button.selectedTag(), qint64(OREncodings::ShiftJIS)) << "unchanged";

    // Rebuilding replaces every item.
    button.buildEncodingListWithDefaultEncoding();
    ASSERT_EQ(button.count(), entries + 2);
    EXPECT_EQ(button.itemText(0), "Default encoding");
    EXPECT_EQ(button.tagAt(0), 0);
    EXPECT_TRUE(button.isSeparatorAt(1));
    EXPECT_FALSE(button.isSeparatorAt(button.count() - 1));
    EXPECT_EQ(button.selectedTag(), 0);

    button.buildEncodingList();
    EXPECT_EQ(button.count(), entries);
    EXPECT_FALSE(button.itemData(0, OREncodePopButton::SampleStartRole).isValid());
}

TEST(EncodingList, MatchingFormListsDecodersWithSamples)
{
    const QString original = QString::fromUtf8("日本語のファイル.txt");
    const ORRawName name(original.toUtf8(), OREncodings::UTF8, 1.0f);
    OREncodePopButton button;
    button.buildEncodingListMatchingRawName(&name);

    const QFontMetricsF metrics(OREncodePopButton::normalFont());
    qreal widest = 0;
    for (const auto &entry : OREncodePopButton::encodings())
        widest = std::max(widest, metrics.horizontalAdvance(entry.name));
    EXPECT_DOUBLE_EQ(button.sampleTabStop(), widest + 10);

    QSet<qint64> listed;
    for (int i = 0; i < button.count(); ++i) {
        const qint64 tag = button.tagAt(i);
        listed.insert(tag);
        EXPECT_TRUE(name.canDecodeWithEncoding(quint32(tag))) << tag;
        const QString title = button.itemText(i);
        const int split = button.itemData(i, OREncodePopButton::SampleStartRole).toInt();
        const QString sample = name.stringWithEncoding(quint32(tag));
        EXPECT_EQ(title.mid(split), QString("\t") + QChar(0x27A4) + " " + sample);
        EXPECT_EQ(title.size(), split + sample.size() + 3);
    }
    EXPECT_TRUE(listed.contains(OREncodings::UTF8));
    EXPECT_FALSE(listed.contains(OREncodings::ASCII)) << "ASCII cannot decode these bytes";
    EXPECT_FALSE(listed.contains(OREncodings::UTF16));
    ASSERT_TRUE(button.selectItemWithTag(OREncodings::UTF8));
    EXPECT_EQ(button.currentText(), QString("Unicode (UTF-8)\t") + QChar(0x27A4) + " " + original);
    // Everything that can decode the name is listed (no surrogate is left alone in these).
    int decoders = 0;
    for (const auto &entry : OREncodePopButton::encodings())
        decoders += name.canDecodeWithEncoding(quint32(entry.encoding)) ? 1 : 0;
    EXPECT_EQ(button.count(), decoders);
}

// A narrow pop-up in a row still opens its list wide enough for every name and sample.
TEST(EncodingList, OpenListShowsWholeNamesAndSamples)
{
    const QByteArray bytes =
        QString::fromUtf8("Протокол заседания правления №3 от 14 марта.txt").toUtf8();
    const ORRawName name(bytes, OREncodings::UTF8, 1.0f);
    OREncodePopButton button;
    button.buildEncodingListMatchingRawName(&name);
    button.resize(120, button.sizeHint().height());
    button.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));
    button.showPopup();
    QAbstractItemView *list = button.view();
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->isVisible(); }));
    int widest = 0;
    for (int i = 0; i < button.count(); ++i)
        widest = std::max(widest, list->sizeHintForIndex(button.model()->index(i, 0)).width());
    EXPECT_GT(widest, 120);
    EXPECT_GE(list->viewport()->width(), widest);
    button.hidePopup();
}

// When the detector could not tell some encodings apart, the question offers them
// first, each with the name as it reads in it, above the usual sorted list.
TEST(EncodingList, LikelyEncodingsComeFirstWithTheirSamples)
{
    const QByteArray bytes = OREncodings::encode(QString::fromUtf8("новая папка"),
                                                 OREncodings::encodingForName("x-mac-cyrillic"));
    const ORNameEncodingDetector::Result detected = ORNameEncodingDetector::detect({bytes});
    ASSERT_GE(detected.likely.size(), 2);
    const ORRawName name(bytes, detected.encoding, detected.confidence, detected.likely);
    OREncodePopButton button;
    button.buildEncodingListMatchingRawName(&name);

    const qsizetype first = detected.likely.size();
    for (qsizetype i = 0; i < first; ++i) {
        EXPECT_EQ(button.tagAt(int(i)), qint64(detected.likely[i])) << i;
        const int split = button.itemData(int(i), OREncodePopButton::SampleStartRole).toInt();
        EXPECT_EQ(button.itemText(int(i)).mid(split),
                  QString("\t") + QChar(0x27A4) + " " +
                      name.stringWithEncoding(detected.likely[i]));
    }
    EXPECT_NE(button.itemText(0), button.itemText(1)) << "two readings, two samples";
    EXPECT_TRUE(button.isSeparatorAt(int(first)));

    // Below the separator: every other decoder once, in the usual order.
    QList<OREncodePopButton::Entry> rest;
    for (const auto &entry : OREncodePopButton::encodings()) {
        if (name.canDecodeWithEncoding(quint32(entry.encoding)) &&
            !detected.likely.contains(quint32(entry.encoding)))
            rest.append(entry);
    }
    ASSERT_EQ(button.count(), int(first + 1 + rest.size()));
    for (qsizetype i = 0; i < rest.size(); ++i)
        EXPECT_EQ(button.tagAt(int(first + 1 + i)), rest[i].encoding) << i;

    // The row's question selects the detected encoding: the first item.
    ASSERT_TRUE(button.selectItemWithTag(detected.encoding));
    EXPECT_EQ(button.currentIndex(), 0);
}

TEST(EncodingList, CharacterOutsideTheBasicPlaneKeepsItsEncoding)
{
    const QString original = QString::fromUtf8("smile 😀.png");
    ASSERT_EQ(original.size(), 12); // the emoji is a surrogate pair
    const ORRawName name(original.toUtf8(), OREncodings::UTF8, 1.0f);
    OREncodePopButton button;
    button.buildEncodingListMatchingRawName(&name);
    ASSERT_TRUE(button.selectItemWithTag(OREncodings::UTF8));
    EXPECT_TRUE(button.currentText().endsWith(original));
}

} // namespace
