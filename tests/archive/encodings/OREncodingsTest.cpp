#include "archive/names/OREncodings.h"
#include "archive/names/ORRawName.h"

#include <gtest/gtest.h>
#include <unicode/ucnv.h>

#include <QSet>
#include <QtConcurrent/QtConcurrent>

#include <map>
#include <numeric>
#include <string>

using namespace OREncodings;

namespace {

std::string canonicalConverter(const char *name)
{
    UErrorCode err = U_ZERO_ERROR;
    UConverter *c = ucnv_open(name, &err);
    if (U_FAILURE(err))
        return {};
    std::string canonical = ucnv_getName(c, &err);
    ucnv_close(c);
    return U_SUCCESS(err) ? canonical : std::string();
}

} // namespace

TEST(OREncodingsTable, FixedNumbersAreExactlyTheStoredOnes)
{
    // These numbers live in users' settings files.
    const std::map<quint32, std::string> fixed = {
        {1, "US-ASCII"},      {3, "EUC-JP"},        {4, "UTF-8"},         {5, "ISO-8859-1"},
        {8, "cp932"},         {9, "ISO-8859-2"},    {10, "UTF-16"},       {11, "windows-1251"},
        {12, "windows-1252"}, {13, "windows-1253"}, {14, "windows-1254"}, {15, "windows-1250"},
        {21, "ISO-2022-JP"},  {30, "macintosh"},
    };
    for (const auto &[number, icu] : fixed) {
        const Info *info = find(number);
        ASSERT_NE(info, nullptr) << number;
        EXPECT_EQ(canonicalConverter(info->icuName), canonicalConverter(icu.c_str())) << number;
    }
    // Nothing else below 31: the gaps are reserved for the historical numbers.
    for (const Info &info : all()) {
        if (info.number <= 30) {
            EXPECT_TRUE(fixed.count(info.number)) << info.number << " " << info.name;
        }
    }
    EXPECT_EQ(find(None), nullptr);
    EXPECT_EQ(find(2), nullptr);
}

TEST(OREncodingsTable, NumbersNamesAndConvertersAreUnique)
{
    QSet<quint32> numbers;
    QSet<QString> names;
    std::map<std::string, quint32> converters;
    for (const Info &info : all()) {
        EXPECT_FALSE(numbers.contains(info.number)) << info.number;
        numbers.insert(info.number);
        const QString name = QString::fromUtf8(info.name);
        EXPECT_FALSE(names.contains(name)) << info.name;
        names.insert(name);
        // Readable names read "Script (Detail)".
        EXPECT_TRUE(name.contains(QLatin1String(" (")) && name.endsWith(QLatin1Char(')')))
            << info.name;
        // Two entries on one converter would show the same sample twice in the pop-up.
        const std::string canonical = canonicalConverter(info.icuName);
        EXPECT_FALSE(converters.count(canonical))
            << info.icuName << " duplicates " << converters[canonical];
        converters[canonical] = info.number;
    }
}

TEST(OREncodingsTable, EveryConverterOpensInIcu)
{
    for (const Info &info : all()) {
        UErrorCode err = U_ZERO_ERROR;
        UConverter *c = ucnv_open(info.icuName, &err);
        EXPECT_TRUE(U_SUCCESS(err)) << info.icuName << ": " << u_errorName(err);
        // A fallback match (U_AMBIGUOUS_ALIAS_WARNING aside) would mean a typo ICU guessed at.
        EXPECT_NE(err, U_USING_DEFAULT_WARNING) << info.icuName;
        ucnv_close(c);
    }
}

namespace {

struct Sample
{
    quint32 encoding;
    const char *utf8;  // text
    const char *bytes; // its bytes in the encoding
};

QString u8(const char *s)
{
    return QString::fromUtf8(s);
}

} // namespace

TEST(OREncodingsConversion, KnownBytesDecodeAndEncodeBothWays)
{
    const Sample samples[] = {
        {ShiftJIS, "日本語.txt", "\x93\xfa\x96\x7b\x8c\xea.txt"},
        // Windows writes these CP932 codes; they must decode to what Windows shows.
        {ShiftJIS, "～－∥￢", "\x81\x60\x81\x7c\x81\x61\x81\xca"},
        {ShiftJIS, "①Ⅰ㈱", "\x87\x40\x87\x54\x87\x8a"},
        {EUCJP, "日本語", "\xc6\xfc\xcb\xdc\xb8\xec"},
        {ISO2022JP, "日本", "\x1b$BF|K\\\x1b(B"},
        {Windows1251, "Привет", "\xcf\xf0\xe8\xe2\xe5\xf2"},
        {173, "Привет", "\x8f\xe0\xa8\xa2\xa5\xe2"},
        {160, "Ünïcödé", "\x9a\x6e\x8b\x63\x94\x64\x82"},
        {163, "Ø©", "\x9d\xb8"},
        {201, "中文", "\xd6\xd0\xce\xc4"},
        {201, "中文€", "\xd6\xd0\xce\xc4\x80"},
        {202, "中文€😀", "\xd6\xd0\xce\xc4\xa2\xe3\x94\x39\xfc\x36"},
        {204, "中文", "\xa4\xa4\xa4\xe5"},
        {208, "한국", "\xc7\xd1\xb1\xb9"},
        {208, "똠", "\x8c\x63"}, // a UHC extension, beyond EUC-KR
        {Windows1252, "café €", "caf\xe9 \x80"},
        {MacRoman, "café", "caf\x8e"},
        {ISOLatin1, "\xc3\xbf", "\xff"},
        {UTF8, "ÿ😀", "\xc3\xbf\xf0\x9f\x98\x80"},
        {270, "Привет", "\xf0\xd2\xc9\xd7\xc5\xd4"},
    };
    for (const Sample &s : samples) {
        const QByteArray bytes(s.bytes);
        SCOPED_TRACE(find(s.encoding)->name);
        EXPECT_TRUE(canDecode(bytes, s.encoding));
        EXPECT_EQ(decode(bytes, s.encoding), u8(s.utf8));
        EXPECT_EQ(encode(u8(s.utf8), s.encoding), bytes);
    }
}

TEST(OREncodingsConversion, JisWaveDashTypedOnAMacEncodesToTheWindowsCode)
{
    // A password typed as U+301C should still match the archive's 0x8160.
    EXPECT_EQ(encode(u8("〜"), ShiftJIS), QByteArray("\x81\x60"));
}

TEST(OREncodingsConversion, StrictTestRejectsWhatDecodeReplaces)
{
    const struct
    {
        quint32 encoding;
        QByteArray bytes;
        const char *replaced;
    } cases[] = {
        {UTF8, "ab\xff", "ab\xef\xbf\xbd"},
        {UTF8, "\xed\xa0\x80", nullptr}, // encoded surrogate
        {UTF8, "\xc0\xaf", nullptr},     // overlong "/"
        {ASCII, "caf\xe9", "caf\xef\xbf\xbd"},
        {ShiftJIS, "\x93", "\xef\xbf\xbd"}, // lead byte cut off
        {ShiftJIS, "a\xa0", "a\xef\xbf\xbd"},
        {207, "\xc7", "\xef\xbf\xbd"},
        {Windows1252, "\x81", "\xef\xbf\xbd"}, // unassigned in the code page
        {Windows1251, "\x98", "\xef\xbf\xbd"},
        {202, "\x81\x30", "\xef\xbf\xbd"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.bytes.toHex().constData());
        EXPECT_FALSE(canDecode(c.bytes, c.encoding));
        const QString text = decode(c.bytes, c.encoding);
        EXPECT_TRUE(text.contains(QChar(0xFFFD))) << text.toStdString();
        if (c.replaced) {
            EXPECT_EQ(text, u8(c.replaced));
        }
    }
    // Unknown numbers decode nothing and are never decodable.
    EXPECT_FALSE(canDecode("abc", 9999));
    EXPECT_TRUE(decode("abc", 9999).isEmpty());
    EXPECT_TRUE(canDecode(QByteArray(), UTF8));
}

TEST(OREncodingsConversion, EveryListedEncodingRoundTripsItsOwnText)
{
    // Decode every byte value the encoding accepts, then encode it back.
    for (const Info &info : all()) {
        if (info.number == UTF16 || QByteArray(info.icuName).startsWith("UTF-") ||
            QByteArray(info.icuName).startsWith("ISO-2022") || QByteArray(info.icuName) == "HZ")
            continue; // stateful or not byte-oriented
        SCOPED_TRACE(info.icuName);
        int accepted = 0;
        for (int b = 0x20; b < 0x100; ++b) {
            const QByteArray one(1, char(b));
            if (!canDecode(one, info.number))
                continue;
            ++accepted;
            const QString text = decode(one, info.number);
            EXPECT_EQ(encode(text, info.number), one) << std::hex << b;
        }
        EXPECT_GE(accepted, 0x5f); // at least printable ASCII
    }
}

TEST(OREncodingsConversion, NamesMapBackToNumbers)
{
    for (const Info &info : all()) {
        EXPECT_EQ(encodingForName(nameForEncoding(info.number)), info.number) << info.icuName;
    }
    EXPECT_EQ(encodingForName(QStringLiteral("Shift_JIS")), ShiftJIS);
    EXPECT_EQ(encodingForName(QStringLiteral("ibm-866")), 173u);
    EXPECT_EQ(encodingForName(QStringLiteral("utf8")), UTF8);
    EXPECT_EQ(encodingForName(QStringLiteral("no-such-charset")), None);
    EXPECT_EQ(encodingForName(QString()), None);
    EXPECT_TRUE(nameForEncoding(None).isEmpty());
}

TEST(OREncodingsConversion, ConcurrentDecodingOnManyThreadsGivesTheSameText)
{
    // Converters hold state; threads sharing one would garble each other's output.
    const QByteArray sjis("\x93\xfa\x96\x7b\x8c\xea\x82\xcc\x83\x74\x83\x40\x83\x43\x83\x8b");
    const QByteArray cyr("\x8f\xe0\xa8\xa2\xa5\xe2, \xac\xa8\xe0");
    const QString sjisText = u8("日本語のファイル");
    const QString cyrText = u8("Привет, мир");
    QList<int> jobs(64);
    std::iota(jobs.begin(), jobs.end(), 0);
    const QList<bool> ok = QtConcurrent::blockingMapped(jobs, [&](int job) {
        for (int i = 0; i < 500; ++i) {
            if (job % 2 ? decode(sjis, ShiftJIS) != sjisText : decode(cyr, 173) != cyrText)
                return false;
            if (!canDecode(sjis, ShiftJIS) || canDecode(sjis + "\x81", ShiftJIS))
                return false;
        }
        return true;
    });
    EXPECT_FALSE(ok.contains(false));
}

TEST(ORRawNameTest, DecodesWithDetectedOrRequestedEncoding)
{
    const ORRawName name(QByteArray("\x93\xfa\x96\x7b.txt"), ShiftJIS, 0.9f);
    EXPECT_EQ(name.string(), u8("日本.txt"));
    EXPECT_TRUE(name.canDecodeWithEncoding(ShiftJIS));
    EXPECT_FALSE(name.canDecodeWithEncoding(UTF8));
    EXPECT_EQ(name.stringWithEncoding(Windows1252), u8("“ú–{.txt"));
    EXPECT_FLOAT_EQ(name.confidence(), 0.9f);

    // Nothing detected: shown as Latin-1 so that every byte stays visible.
    const ORRawName unknown(QByteArray("\x93\xfa"), None, 0);
    EXPECT_EQ(unknown.string(), u8("\xc2\x93\xc3\xba"));
    EXPECT_TRUE(ORRawName().isEmpty());
    EXPECT_TRUE(ORRawName().string().isEmpty());
}
