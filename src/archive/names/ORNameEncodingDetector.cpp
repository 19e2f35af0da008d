#include "archive/names/ORNameEncodingDetector.h"

#include "archive/names/OREncodings.h"
#include "archive/names/ORNameEncodingModels.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>

#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

using namespace ORNameEncodingModels;

// What the text of a candidate encoding should look like.
enum class Model {
    Japanese,
    Simplified,
    Traditional,
    Korean,
    Cyrillic,
    Latin,
    Greek,
    Hebrew,
    Arabic,
    Thai
};
// How the candidate lays out its multi-byte codes (for the frequency tiers of CJK sets).
enum class Layout { SingleByte, ShiftJIS, EUCJP, GBK, Big5, UHC };

struct Candidate
{
    quint32 encoding;
    Model model;
    Layout layout;
    // Log prior: breaks ties between decodings that look equally good, in favour of
    // what archives are most often written in. Of candidates that decode a name set
    // to the very same text, only the best-scored one is kept.
    float prior;
};

const Candidate kCandidates[] = {
    {OREncodings::ShiftJIS, Model::Japanese, Layout::ShiftJIS, 0.0f},
    {OREncodings::EUCJP, Model::Japanese, Layout::EUCJP, -0.5f},
    {201, Model::Simplified, Layout::GBK, 0.0f},   // GBK / CP936
    {202, Model::Simplified, Layout::GBK, -0.3f},  // GB 18030
    {204, Model::Traditional, Layout::Big5, 0.0f}, // Big5 / CP950
    {205, Model::Traditional, Layout::Big5, -0.6f},
    {208, Model::Korean, Layout::UHC, 0.0f}, // CP949 (EUC-KR names decode the same)
    {OREncodings::Windows1251, Model::Cyrillic, Layout::SingleByte, 0.0f},
    {173, Model::Cyrillic, Layout::SingleByte, -0.1f}, // CP866
    {270, Model::Cyrillic, Layout::SingleByte, -0.3f}, // KOI8-R
    {271, Model::Cyrillic, Layout::SingleByte, -0.8f}, // KOI8-U
    {122, Model::Cyrillic, Layout::SingleByte, -1.0f}, // ISO-8859-5
    {165, Model::Cyrillic, Layout::SingleByte, -1.2f}, // CP855
    {241, Model::Cyrillic, Layout::SingleByte, -1.0f}, // Mac Cyrillic
    {160, Model::Latin, Layout::SingleByte, 0.0f},     // CP437, the zip default
    {163, Model::Latin, Layout::SingleByte, -0.05f},   // CP850
    {OREncodings::Windows1252, Model::Latin, Layout::SingleByte, -0.1f},
    {OREncodings::MacRoman, Model::Latin, Layout::SingleByte, -0.6f},
    {131, Model::Latin, Layout::SingleByte, -0.8f}, // ISO-8859-15
    {OREncodings::Windows1250, Model::Latin, Layout::SingleByte, -1.0f},
    {164, Model::Latin, Layout::SingleByte, -1.0f}, // CP852
    {OREncodings::ISOLatin2, Model::Latin, Layout::SingleByte, -1.5f},
    {OREncodings::Windows1254, Model::Latin, Layout::SingleByte, -0.8f},
    {166, Model::Latin, Layout::SingleByte, -1.2f}, // CP857
    {143, Model::Latin, Layout::SingleByte, -1.2f}, // Windows-1258
    {142, Model::Latin, Layout::SingleByte, -1.5f}, // Windows-1257
    {162, Model::Latin, Layout::SingleByte, -1.8f}, // CP775
    {OREncodings::Windows1253, Model::Greek, Layout::SingleByte, -0.5f},
    {161, Model::Greek, Layout::SingleByte, -0.8f},  // CP737
    {124, Model::Greek, Layout::SingleByte, -0.7f},  // ISO-8859-7
    {140, Model::Hebrew, Layout::SingleByte, -0.8f}, // Windows-1255
    {169, Model::Hebrew, Layout::SingleByte, -1.0f}, // CP862
    {141, Model::Arabic, Layout::SingleByte, -0.8f}, // Windows-1256
    {175, Model::Thai, Layout::SingleByte, -0.8f},   // Windows-874
};

constexpr float kInvalid = -15.0f;
// A reading at least this likely against the winner's is offered first when the user
// is asked, up to kMostLikely readings.
constexpr double kLikelyOdds = 0.02;
constexpr qsizetype kMostLikely = 6;
// Detection reads at most this many bytes of names; the rest is only checked for
// decodability, which keeps big archives fast.
constexpr qsizetype kSampleBytes = 64 * 1024;

bool isIdeograph(char32_t c)
{
    return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x20000 && c <= 0x3FFFF);
}
bool isAsciiLetter(QChar c)
{
    return c.unicode() < 0x80 && c.isLetter();
}
bool isKana(char32_t c)
{
    return c >= 0x3041 && c <= 0x30FF;
}
bool isCjkPunctuation(char32_t c)
{
    return (c >= 0x3001 && c <= 0x3003) || (c >= 0x3008 && c <= 0x3011) ||
           (c >= 0x3014 && c <= 0x301F);
}
bool isTypographic(char32_t c)
{
    return c == 0x2013 || c == 0x2014 || c == 0x2018 || c == 0x2019 || c == 0x201C || c == 0x201D ||
           c == 0x2026;
}
// Code points no real name holds: controls, private use, replacement characters.
bool isInvalid(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0xFFFD || c == 0xFFFE || c == 0xFFFF ||
           (c >= 0xE000 && c <= 0xF8FF) || c >= 0xF0000 || (c >= 0xD800 && c <= 0xDFFF);
}

// Characters outside the model's own letters: the symbols a wrong decoding tends
// to produce score low, the punctuation real names carry scores near zero.
float otherCharacterScore(char32_t c, bool cjk)
{
    if (c >= 0x2500 && c <= 0x259F)
        return -3.0f; // box drawing, blocks
    if (c >= 0x2200 && c <= 0x22FF)
        return -2.0f; // mathematics
    if ((c >= 0x0370 && c <= 0x03FF) || (c >= 0x0400 && c <= 0x04FF))
        return -2.0f;
    if (c >= 0x2190 && c <= 0x21FF)
        return -1.5f;
    if ((c >= 0x2460 && c <= 0x24FF) || (c >= 0x3200 && c <= 0x33FF) ||
        (c >= 0x2150 && c <= 0x218F))
        return -0.3f; // circled and Roman numbers, squared units
    if (isTypographic(c))
        return cjk ? 0.0f : -0.3f;
    if (c == 0xA9 || c == 0xAE || c == 0xB0)
        return -0.8f;
    if (c == 0xA0 || c == 0xAD)
        return -1.5f;
    if (c == 0x3000)
        return cjk ? 0.3f : -1.5f;
    if (c >= 0xFF01 && c <= 0xFF5E)
        return cjk ? 0.5f : -1.5f;
    if (QChar::isLetter(c) && c != 0xAA && c != 0xBA)
        return -1.5f; // a letter of another script
    return -1.2f;
}

// Half-width katakana (old DOS and Windows names) are single bytes that Chinese
// and Korean double-byte codes also break into; only their spelling rules tell
// them apart: voicing marks and small kana follow particular kana.
float halfWidthKatakanaScore(char32_t c, char32_t previous)
{
    const bool afterKana = previous >= 0xFF71 && previous <= 0xFF9F;
    if (c <= 0xFF65)
        return 0.0f; // half-width punctuation
    if (c == 0xFF66)
        return -0.3f; // ｦ
    if (c <= 0xFF70)
        return afterKana ? 0.6f : -1.0f; // small kana, long vowel mark
    if (c <= 0xFF9D)
        return 0.7f;
    if (c == 0xFF9E) // ﾞ after ｳ, ｶ-ﾄ, ﾊ-ﾎ
        return (previous == 0xFF73 || (previous >= 0xFF76 && previous <= 0xFF84) ||
                (previous >= 0xFF8A && previous <= 0xFF8E))
                   ? 0.6f
                   : -1.5f;
    return (previous >= 0xFF8A && previous <= 0xFF8E) ? 0.6f : -1.5f; // ﾟ after ﾊ-ﾎ
}

float japaneseScore(char32_t c, char32_t previous, Layout layout, uchar lead)
{
    if (c >= 0x3041 && c <= 0x3096)
        return 2.0f;
    if ((c >= 0x30A1 && c <= 0x30FA) || c == 0x30FC)
        return 1.8f;
    if (c == 0x30FB || (c >= 0x309B && c <= 0x309E) || c == 0x30FD || c == 0x30FE)
        return 0.5f;
    if (c == 0x3005)
        return 1.0f;
    if (isIdeograph(c)) {
        if (isFrequentKanji(c))
            return 2.0f;
        const bool level1 = layout == Layout::ShiftJIS ? (lead >= 0x88 && lead <= 0x98)
                                                       : (lead >= 0xB0 && lead <= 0xCF);
        const bool level2 = layout == Layout::ShiftJIS
                                ? ((lead >= 0x98 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xEA))
                                : (lead >= 0xD0 && lead <= 0xF4);
        return level1 ? 0.6f : level2 ? -0.2f : -1.0f;
    }
    if (c >= 0xFF61 && c <= 0xFF9F)
        return halfWidthKatakanaScore(c, previous);
    if (isCjkPunctuation(c))
        return 0.8f;
    return otherCharacterScore(c, true);
}

float chineseScore(char32_t c, Model model, uchar lead, uchar trail, int length)
{
    if (isIdeograph(c)) {
        if (model == Model::Simplified) {
            if (isFrequentSimplifiedHanzi(c))
                return 2.0f;
            if (length == 2 && trail >= 0xA1 && lead >= 0xB0 && lead <= 0xD7)
                return 0.4f; // GB 2312 level 1
            if (length == 2 && trail >= 0xA1 && lead >= 0xD8 && lead <= 0xF7)
                return -0.2f;                   // GB 2312 level 2
            return length == 4 ? -1.5f : -1.2f; // GBK and GB 18030 extensions
        }
        if (isFrequentTraditionalHanzi(c))
            return 2.0f;
        const int code = lead << 8 | trail;
        if (code >= 0xA440 && code <= 0xC67E)
            return 0.4f; // Big5 frequent set
        if (code >= 0xC940 && code <= 0xF9D5)
            return -0.2f; // Big5 less frequent set
        return -0.8f;
    }
    if (isKana(c))
        return -1.5f;
    if (c >= 0x3105 && c <= 0x312F)
        return -1.0f; // bopomofo
    if (isCjkPunctuation(c))
        return 0.8f;
    return otherCharacterScore(c, true);
}

float koreanScore(char32_t c, uchar lead, uchar trail)
{
    if (c >= 0xAC00 && c <= 0xD7A3) {
        if (isFrequentHangul(c))
            return 2.0f;
        if (trail >= 0xA1 && lead >= 0xB0 && lead <= 0xC8)
            return 0.4f; // KS X 1001 syllables
        return -0.6f;    // the extra syllables of CP949
    }
    if (c >= 0x3131 && c <= 0x318E)
        return -0.5f; // lone jamo
    if (isIdeograph(c))
        return -0.3f; // hanja: real, rare in names
    if (isKana(c))
        return -1.5f;
    if (isCjkPunctuation(c))
        return 0.5f;
    return otherCharacterScore(c, true);
}

Script scriptOf(Model model)
{
    switch (model) {
    case Model::Cyrillic:
        return Script::Cyrillic;
    case Model::Greek:
        return Script::Greek;
    case Model::Hebrew:
        return Script::Hebrew;
    case Model::Arabic:
        return Script::Arabic;
    case Model::Thai:
        return Script::Thai;
    default:
        return Script::Latin;
    }
}

// A non-ASCII character that is not a letter, in a name of the model's script (the
// letters themselves are weighed in pairs by the language models). isolated: no
// letter on either side, where names put prices, degrees and the like.
float symbolScore(char32_t c, Model model, bool isolated)
{
    if (isTypographic(c) || c == 0xAB || c == 0xBB || c == 0xB7)
        return 0.0f; // dashes, quotes, ellipsis, guillemets, middle dot
    if (isolated) {
        switch (c) {
        // As likely as a plausible one-letter word in its place.
        case 0x20AC: // €
            return 4.0f;
        case 0xA3: // £
        case 0xB0: // °
            return 3.0f;
        case 0xA9: // © ® ™
        case 0xAE:
        case 0x2122:
            return 2.0f;
        case 0xA7: // § ½ ¼ ¾ ² ³
        case 0xBD:
        case 0xBC:
        case 0xBE:
        case 0xB2:
        case 0xB3:
            return 1.5f;
        default:
            break;
        }
    }
    switch (model) {
    case Model::Cyrillic:
        if (c == 0x2116) // №
            return 0.0f;
        break;
    case Model::Latin:
        if (c == 0x20AC || c == 0xBF || c == 0xA1)
            return -0.5f;
        break;
    case Model::Hebrew:
        if (c == 0x20AA) // ₪
            return 0.0f;
        if (c == 0x200E || c == 0x200F)
            return -1.0f;
        break;
    case Model::Arabic:
        if (c == 0x060C || c == 0x061B || c == 0x061F || c == 0x200C)
            return 0.0f; // Arabic comma, semicolon, question mark; Persian ZWNJ
        if (c >= 0x200D && c <= 0x200F)
            return -1.0f;
        break;
    case Model::Thai:
        if ((c >= 0x0E50 && c <= 0x0E59) || c == 0x0E3F)
            return 0.0f; // Thai digits, baht sign
        break;
    default:
        break;
    }
    return otherCharacterScore(c, false);
}

bool isGreekCapitalWithTonos(char32_t c)
{
    return c == 0x0386 || (c >= 0x0388 && c <= 0x038A) || c == 0x038C || c == 0x038E || c == 0x038F;
}

// Punctuation right in front of a word's letters (chars[at + 1] is a letter, none is
// before it): an opening quote that the name closes again, or an apostrophe of "’s",
// is real; a dash, a closing quote or a quote left open there is what a capital
// letter of one code page becomes in another ("—правка", "“ест" for "Справка", "Тест").
float wordStartPunctuationScore(const QList<uint> &chars, qsizetype at)
{
    const char32_t c = chars[at];
    const auto isLetterAt = [&](qsizetype k) {
        return k >= 0 && k < chars.size() && QChar::isLetter(chars[k]);
    };
    switch (c) {
    case 0x2013: // – —
    case 0x2014:
    case 0x201D: // ” »
    case 0x00BB:
        return -1.5f;
    case 0x2019: // ’ before a word of one letter: ’s, ’t, ’n
        return isLetterAt(at + 2) ? -1.5f : 0.0f;
    case 0x201C: // “ „ « ‘ ‚
    case 0x201E:
    case 0x00AB:
    case 0x2018:
    case 0x201A:
        for (qsizetype k = at + 1; k < chars.size() && chars[k] != U'\n'; ++k) {
            switch (chars[k]) {
            case 0x201C:
            case 0x201D:
            case 0x00BB:
            case 0x2018:
            case 0x2019:
            case U'"':
                return 0.0f;
            default:
                break;
            }
        }
        return -1.0f;
    default:
        return 0.0f;
    }
}

struct Evaluation
{
    const Candidate *candidate = nullptr;
    QString text;
    float score = 0;     // without the prior
    int chars = 0;       // non-ASCII characters scored
    qsizetype bytes = 0; // their bytes
    int invalid = 0;     // undecodable sequences and impossible characters
    int context = 0;     // ASCII letters next to the non-ASCII ones (alphabets only)
    float total() const { return score + candidate->prior; }
};

void replacingCallback(const void *, UConverterToUnicodeArgs *args, const char *, int32_t,
                       UConverterCallbackReason reason, UErrorCode *err)
{
    if (reason > UCNV_IRREGULAR)
        return;
    static const UChar replacement = 0xFFFD;
    *err = U_ZERO_ERROR;
    ucnv_cbToUWriteUChars(args, &replacement, 1, 0, err);
}

// Decodes with ICU, keeping for each UTF-16 unit the offset of its first byte.
bool decodeWithOffsets(quint32 encoding, const QByteArray &bytes, QString &text,
                       std::vector<int32_t> *offsets)
{
    const QByteArray name = OREncodings::nameForEncoding(encoding).toLatin1();
    UErrorCode err = U_ZERO_ERROR;
    UConverter *conv = ucnv_open(name.constData(), &err);
    if (U_FAILURE(err))
        return false;
    ucnv_setToUCallBack(conv, replacingCallback, nullptr, nullptr, nullptr, &err);
    text.resize(bytes.size() + 16);
    if (offsets)
        offsets->resize(text.size());
    const char *src = bytes.constData();
    const char *srcEnd = src + bytes.size();
    qsizetype written = 0;
    for (;;) {
        UChar *dst = reinterpret_cast<UChar *>(text.data()) + written;
        UChar *dstStart = dst;
        UChar *dstEnd = reinterpret_cast<UChar *>(text.data()) + text.size();
        const char *srcBefore = src;
        err = U_ZERO_ERROR;
        int32_t *off = offsets ? offsets->data() + written : nullptr;
        ucnv_toUnicode(conv, &dst, dstEnd, &src, srcEnd, off, true, &err);
        if (off) {
            // ICU reports offsets relative to this call's source start.
            const qsizetype base = srcBefore - bytes.constData();
            for (UChar *p = dstStart; p < dst; ++p, ++off)
                *off += int32_t(base);
        }
        written += dst - dstStart;
        if (err != U_BUFFER_OVERFLOW_ERROR)
            break;
        text.resize(text.size() * 2);
        if (offsets)
            offsets->resize(text.size());
    }
    ucnv_close(conv);
    text.truncate(written);
    if (offsets)
        offsets->resize(written);
    return U_SUCCESS(err);
}

// Counts what the candidate cannot decode (used on the names outside the sample).
int countInvalid(quint32 encoding, const QByteArray &bytes)
{
    QString text;
    if (!decodeWithOffsets(encoding, bytes, text, nullptr))
        return int(bytes.size());
    int invalid = 0;
    for (QChar ch : std::as_const(text)) {
        const char16_t c = ch.unicode();
        if (c != u'\n' && c >= 0x80 && isInvalid(c))
            ++invalid;
    }
    return invalid;
}

// Single-byte code pages of alphabets: the letters are judged by the language
// models, the rest character by character, with the case and script changes inside
// words that wrong decodings produce ("пРИВЕТ", "cafÚ", "Yçllçk").
void evaluateAlphabetic(Evaluation &ev, const QByteArray &sample)
{
    const Model model = ev.candidate->model;
    // Windows-1258 writes most Vietnamese tone marks as combining characters: judge
    // the composed text, as it is read.
    // Name by name: Qt composes a long string in quadratic time.
    QString text = ev.text;
    if (std::any_of(text.cbegin(), text.cend(),
                    [](QChar ch) { return ch.unicode() >= 0x300 && ch.unicode() <= 0x36F; })) {
        QStringList names = text.split(QLatin1Char('\n'));
        for (QString &name : names)
            name = name.normalized(QString::NormalizationForm_C);
        text = names.join(QLatin1Char('\n'));
    }

    for (char ch : sample)
        ev.bytes += uchar(ch) >= 0x80;

    enum Kind { Other, Lower, Upper, Caseless };
    Kind prevKind = Other;
    bool prevAscii = true;
    QChar::Script prevScript = QChar::Script_Common;
    const QList<uint> chars = text.toUcs4();
    for (qsizetype i = 0; i < chars.size(); ++i) {
        const char32_t c = chars[i];
        const bool ascii = c < 0x80;
        Kind kind = Other;
        QChar::Script script = QChar::Script_Common;
        if (QChar::isLetter(c)) {
            kind = QChar::isUpper(c) ? Upper : QChar::isLower(c) ? Lower : Caseless;
            script = QChar::script(c);
        }
        if (!ascii) {
            ++ev.chars;
            if (isInvalid(c)) {
                ev.score += kInvalid;
                ++ev.invalid;
            } else if (!QChar::isLetter(c) && !QChar::isMark(c)) {
                const auto letterAt = [&](qsizetype k) {
                    return k >= 0 && k < chars.size() &&
                           (QChar::isLetter(chars[k]) || QChar::isMark(chars[k]));
                };
                ev.score += symbolScore(c, model, !letterAt(i - 1) && !letterAt(i + 1));
                if (!letterAt(i - 1) && letterAt(i + 1))
                    ev.score += wordStartPunctuationScore(chars, i);
            } else {
                if (isGreekCapitalWithTonos(c) && i > 0 && QChar::isLetter(chars[i - 1]))
                    ev.score -= 2.5f; // Greek writes a tonos capital only first in a word
                for (qsizetype k : {i - 1, i + 1}) {
                    if (k >= 0 && k < chars.size() && chars[k] < 0x80 && QChar::isLetter(chars[k]))
                        ++ev.context;
                }
            }
        }
        if (kind != Other && prevKind != Other && !(ascii && prevAscii)) {
            if (kind == Upper && prevKind == Lower)
                ev.score -= 2.0f;
            else if (kind == Lower && prevKind == Upper && !prevAscii && i >= 2 &&
                     QChar::isUpper(chars[i - 2]))
                ev.score -= 2.0f; // "MÈmoire": a capital inside a capitalised word
            else if (script != prevScript && script != QChar::Script_Common &&
                     prevScript != QChar::Script_Common)
                ev.score -= 1.5f;
        }
        prevKind = kind;
        prevAscii = ascii;
        prevScript = script;
    }
    ev.score += letterPairScore(text, scriptOf(model));
}

Evaluation evaluate(const Candidate &candidate, const QByteArray &sample)
{
    Evaluation ev;
    ev.candidate = &candidate;
    std::vector<int32_t> offsets;
    const bool alphabetic = candidate.layout == Layout::SingleByte;
    if (!decodeWithOffsets(candidate.encoding, sample, ev.text, alphabetic ? nullptr : &offsets)) {
        ev.invalid = 1;
        ev.score = kInvalid;
        return ev;
    }
    if (alphabetic) {
        evaluateAlphabetic(ev, sample);
        return ev;
    }

    const QString &text = ev.text;
    const qsizetype n = text.size();
    char32_t previous = 0;
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = text.at(i).unicode();
        qsizetype units = 1;
        if (QChar::isHighSurrogate(c) && i + 1 < n && text.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text.at(i).unicode(), text.at(i + 1).unicode());
            units = 2;
        }
        // Replacement characters may carry no offset of their own.
        const int32_t start = std::clamp<int32_t>(offsets[i], 0, int32_t(sample.size()) - 1);
        const int32_t end = i + units < n ? offsets[i + units] : int32_t(sample.size());
        const int length = std::clamp(int(end - start), 1, 4);
        i += units - 1;

        if (c >= 0x80) {
            const uchar lead = uchar(sample.at(start));
            const uchar trail = length > 1 ? uchar(sample.at(start + 1)) : 0;
            float s;
            if (isInvalid(c)) {
                s = kInvalid;
                ++ev.invalid;
            } else if (candidate.model == Model::Japanese) {
                s = japaneseScore(c, previous, candidate.layout, lead);
            } else if (candidate.model == Model::Korean) {
                s = koreanScore(c, lead, trail);
            } else {
                s = chineseScore(c, candidate.model, lead, trail, length);
            }
            // A lone CJK character in the middle of a Latin word is what a European
            // name's accented letter becomes in a double-byte code ("M駑oire"); real
            // names put such characters next to Latin letters on one side at most.
            const bool letterBefore = i - units >= 0 && isAsciiLetter(text.at(i - units));
            const bool letterAfter = i + 1 < n && isAsciiLetter(text.at(i + 1));
            if (letterBefore && letterAfter)
                s -= 2.5f;
            ev.score += s;
            ++ev.chars;
            ev.bytes += length;
        }
        previous = c;
    }
    return ev;
}

struct NameScan
{
    bool ascii = true;     // only 7-bit bytes
    bool validUtf8 = true; // well-formed UTF-8 (no overlongs, surrogates or C1 controls)
    int multiByte = 0;     // UTF-8 sequences of two or more bytes
};

NameScan scanName(const QByteArray &name)
{
    NameScan scan;
    const auto *p = reinterpret_cast<const uchar *>(name.constData());
    const auto *end = p + name.size();
    while (p < end) {
        const uchar b = *p;
        if (b < 0x80) {
            ++p;
            continue;
        }
        scan.ascii = false;
        int more;
        char32_t c;
        if (b >= 0xC2 && b <= 0xDF) {
            more = 1;
            c = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            more = 2;
            c = b & 0x0F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            more = 3;
            c = b & 0x07;
        } else {
            scan.validUtf8 = false;
            return scan;
        }
        if (end - p <= more) {
            scan.validUtf8 = false;
            return scan;
        }
        for (int k = 1; k <= more; ++k) {
            if ((p[k] & 0xC0) != 0x80) {
                scan.validUtf8 = false;
                return scan;
            }
            c = c << 6 | (p[k] & 0x3F);
        }
        if ((more == 2 && c < 0x800) || (more == 3 && (c < 0x10000 || c > 0x10FFFF)) ||
            (c >= 0xD800 && c <= 0xDFFF) || c <= 0x9F) {
            scan.validUtf8 = false;
            return scan;
        }
        ++scan.multiByte;
        p += more + 1;
    }
    return scan;
}

// A few characters say little, however clear they look. A byte of an alphabet is a
// whole letter, read together with the letters around it; the ASCII ones among
// those read the same in every candidate, so they pin the reading down even more
// (the French word around "é" in "Mémoire" says more than a third Cyrillic letter).
// A CJK character takes two bytes and is judged alone.
float evidenceCap(const Evaluation &best)
{
    if (best.candidate->layout == Layout::SingleByte)
        return float(1.0 - std::exp(-0.53 * double(best.bytes) - 0.7 * double(best.context)));
    return float(1.0 - std::exp(-0.38 * double(best.bytes)));
}

} // namespace

ORNameEncodingDetector::Result ORNameEncodingDetector::detect(const QList<QByteArray> &names)
{
    if (names.isEmpty())
        return {};

    // Unicode first: names that are all well-formed UTF-8 are taken as UTF-8 (a
    // legacy name set passes that test by chance only when it is tiny).
    QList<const QByteArray *> legacy;
    int utf8MultiByte = 0;
    bool anyEscape = false;
    for (const QByteArray &name : names) {
        const NameScan scan = scanName(name);
        if (scan.ascii) {
            anyEscape = anyEscape || name.contains('\x1b');
            continue;
        }
        if (scan.validUtf8)
            utf8MultiByte += scan.multiByte;
        else
            legacy.append(&name);
    }
    if (legacy.isEmpty()) {
        if (utf8MultiByte == 0) {
            if (anyEscape) {
                // 7-bit ISO-2022-JP names.
                QByteArray all = names.join('\n');
                if (OREncodings::canDecode(all, OREncodings::ISO2022JP) &&
                    OREncodings::decode(all, OREncodings::ISO2022JP) != QString::fromLatin1(all))
                    return {OREncodings::ISO2022JP, 0.9f, {OREncodings::ISO2022JP}};
            }
            return {OREncodings::UTF8, 1.0f, {OREncodings::UTF8}};
        }
        return {OREncodings::UTF8,
                utf8MultiByte >= 3   ? 0.99f
                : utf8MultiByte == 2 ? 0.93f
                                     : 0.85f,
                {OREncodings::UTF8}};
    }
    // Names mixing UTF-8 and a legacy set: the well-formed UTF-8 ones say nothing
    // about the legacy set, so only the others are weighed.

    // Sample the legacy names evenly when there are many of them.
    qsizetype legacyBytes = 0;
    for (const QByteArray *name : std::as_const(legacy))
        legacyBytes += name->size() + 1;
    const qsizetype stride = std::max<qsizetype>(1, legacyBytes / kSampleBytes + 1);
    QByteArray sample;
    QByteArray rest;
    sample.reserve(std::min(legacyBytes, kSampleBytes + 1024));
    for (qsizetype i = 0; i < legacy.size(); ++i) {
        QByteArray &to = (i % stride == 0) ? sample : rest;
        to.append(*legacy.at(i));
        to.append('\n');
    }

    std::vector<Evaluation> evaluations;
    evaluations.reserve(std::size(kCandidates));
    for (const Candidate &candidate : kCandidates)
        evaluations.push_back(evaluate(candidate, sample));

    // Keep one candidate per distinct decoding: the one whose model likes it best,
    // and of those under one model the most usual encoding (GBK also reads 0x80 as
    // €, but only a European code page's model knows what a € does in a name).
    auto byTotal = [](const Evaluation &a, const Evaluation &b) { return a.total() > b.total(); };
    std::stable_sort(evaluations.begin(), evaluations.end(), byTotal);
    std::vector<Evaluation> distinct;
    for (Evaluation &ev : evaluations) {
        const bool seen = std::any_of(distinct.begin(), distinct.end(),
                                      [&](const Evaluation &d) { return d.text == ev.text; });
        if (!seen)
            distinct.push_back(std::move(ev));
    }

    // The names outside the sample must decode too. Check the leaders in order: once
    // one decodes them all, nobody behind it can overtake it.
    if (!rest.isEmpty()) {
        const size_t leaders = std::min<size_t>(3, distinct.size());
        for (size_t i = 0; i < leaders; ++i) {
            const int invalid = countInvalid(distinct[i].candidate->encoding, rest);
            distinct[i].invalid += invalid;
            distinct[i].score += kInvalid * float(invalid);
            if (invalid == 0)
                break;
        }
        std::sort(distinct.begin(), distinct.end(), byTotal);
    }

    const Evaluation &best = distinct.front();
    // How much better the winner is than the other readings: a softmax over the
    // scores, which are log-likelihoods (the letter pairs of every script are scored
    // on one scale). A reading of different text within about 1.4 of the winner
    // keeps the confidence below 0.8, so the user is asked. Taken with and without
    // the priors, whichever is less sure: how common an encoding is may pick the
    // answer, but only the names themselves can make it certain.
    double withPriors = 0, namesAlone = 0;
    for (const Evaluation &ev : distinct) {
        withPriors += std::exp(double(ev.total() - best.total()));
        namesAlone += std::exp(double(ev.score - best.score));
    }
    const double margin = 1.0 / std::max(withPriors, namesAlone);
    // How much the winner looks like real names at all.
    const double average = best.chars ? best.score / best.chars : -1.0;
    const double plausibility = std::clamp((average + 0.5) / 1.2, 0.0, 1.0);
    double confidence = margin * plausibility * evidenceCap(best);
    if (best.invalid > 0)
        confidence *= 0.25;

    // The readings worth offering first: every one that is not far less likely than
    // the winner, by the names alone or with the priors.
    QList<quint32> likely;
    for (const Evaluation &ev : distinct) {
        const double odds = std::max(std::exp(double(ev.total() - best.total())),
                                     std::exp(double(ev.score - best.score)));
        if (ev.invalid == 0 && odds >= kLikelyOdds && likely.size() < kMostLikely)
            likely.append(ev.candidate->encoding);
    }
    if (likely.isEmpty() || likely.front() != best.candidate->encoding)
        likely.prepend(best.candidate->encoding);
    return {best.candidate->encoding, float(std::clamp(confidence, 0.0, 1.0)), likely};
}
