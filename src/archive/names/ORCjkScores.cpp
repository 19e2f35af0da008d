#include "archive/names/ORCjkScores.h"

#include "archive/names/ORNameCharacters.h"
#include "archive/names/ORNameEncodingModels.h"
#include "archive/names/ORNameReading.h"

#include <QString>

#include <algorithm>

namespace {

using namespace ORNameCharacters;
using namespace ORNameEncodingModels;
using Model = ORNameCandidate::Model;
using Layout = ORNameCandidate::Layout;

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

} // namespace

namespace ORCjkScores {

void score(ORNameReading &reading, const QByteArray &sample, const std::vector<int32_t> &offsets)
{
    const ORNameCandidate &candidate = *reading.candidate;
    const QString &text = reading.text;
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
                s = ORNameReading::InvalidScore;
                ++reading.invalid;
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
            reading.score += s;
            ++reading.chars;
            reading.bytes += length;
        }
        previous = c;
    }
}

} // namespace ORCjkScores
