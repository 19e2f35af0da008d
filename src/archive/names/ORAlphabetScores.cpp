#include "archive/names/ORAlphabetScores.h"

#include "archive/names/ORNameCharacters.h"
#include "archive/names/ORNameEncodingModels.h"
#include "archive/names/ORNameReading.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>

namespace {

using namespace ORNameCharacters;
using namespace ORNameEncodingModels;
using Model = ORNameCandidate::Model;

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

} // namespace

namespace ORAlphabetScores {

void score(ORNameReading &reading, const QByteArray &sample)
{
    const Model model = reading.candidate->model;
    // Windows-1258 writes most Vietnamese tone marks as combining characters: judge
    // the composed text, as it is read.
    // Name by name: Qt composes a long string in quadratic time.
    QString text = reading.text;
    if (std::any_of(text.cbegin(), text.cend(),
                    [](QChar ch) { return ch.unicode() >= 0x300 && ch.unicode() <= 0x36F; })) {
        QStringList names = text.split(QLatin1Char('\n'));
        for (QString &name : names)
            name = name.normalized(QString::NormalizationForm_C);
        text = names.join(QLatin1Char('\n'));
    }

    for (char ch : sample)
        reading.bytes += uchar(ch) >= 0x80;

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
            ++reading.chars;
            if (isInvalid(c)) {
                reading.score += ORNameReading::InvalidScore;
                ++reading.invalid;
            } else if (!QChar::isLetter(c) && !QChar::isMark(c)) {
                const auto letterAt = [&](qsizetype k) {
                    return k >= 0 && k < chars.size() &&
                           (QChar::isLetter(chars[k]) || QChar::isMark(chars[k]));
                };
                reading.score += symbolScore(c, model, !letterAt(i - 1) && !letterAt(i + 1));
                if (!letterAt(i - 1) && letterAt(i + 1))
                    reading.score += wordStartPunctuationScore(chars, i);
            } else {
                if (isGreekCapitalWithTonos(c) && i > 0 && QChar::isLetter(chars[i - 1]))
                    reading.score -= 2.5f; // Greek writes a tonos capital only first in a word
                for (qsizetype k : {i - 1, i + 1}) {
                    if (k >= 0 && k < chars.size() && chars[k] < 0x80 && QChar::isLetter(chars[k]))
                        ++reading.context;
                }
            }
        }
        if (kind != Other && prevKind != Other && !(ascii && prevAscii)) {
            if (kind == Upper && prevKind == Lower)
                reading.score -= 2.0f;
            else if (kind == Lower && prevKind == Upper && !prevAscii && i >= 2 &&
                     QChar::isUpper(chars[i - 2]))
                reading.score -= 2.0f; // "MÈmoire": a capital inside a capitalised word
            else if (script != prevScript && script != QChar::Script_Common &&
                     prevScript != QChar::Script_Common)
                reading.score -= 1.5f;
        }
        prevKind = kind;
        prevAscii = ascii;
        prevScript = script;
    }
    reading.score += letterPairScore(text, scriptOf(model));
}

} // namespace ORAlphabetScores
