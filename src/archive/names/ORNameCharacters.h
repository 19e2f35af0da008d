#pragma once

#include <QChar>

// Classes of the characters that decoded names hold, shared by the scores of every
// language model. Inline: the detector's inner loops ask them of every character.
namespace ORNameCharacters {

inline bool isIdeograph(char32_t c)
{
    return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x20000 && c <= 0x3FFFF);
}
inline bool isAsciiLetter(QChar c)
{
    return c.unicode() < 0x80 && c.isLetter();
}
inline bool isKana(char32_t c)
{
    return c >= 0x3041 && c <= 0x30FF;
}
inline bool isCjkPunctuation(char32_t c)
{
    return (c >= 0x3001 && c <= 0x3003) || (c >= 0x3008 && c <= 0x3011) ||
           (c >= 0x3014 && c <= 0x301F);
}
inline bool isTypographic(char32_t c)
{
    return c == 0x2013 || c == 0x2014 || c == 0x2018 || c == 0x2019 || c == 0x201C || c == 0x201D ||
           c == 0x2026;
}
// Code points no real name holds: controls, private use, replacement characters.
inline bool isInvalid(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0xFFFD || c == 0xFFFE || c == 0xFFFF ||
           (c >= 0xE000 && c <= 0xF8FF) || c >= 0xF0000 || (c >= 0xD800 && c <= 0xDFFF);
}

// Characters outside the model's own letters: the symbols a wrong decoding tends
// to produce score low, the punctuation real names carry scores near zero.
float otherCharacterScore(char32_t c, bool cjk);

} // namespace ORNameCharacters
