/*
 * Scores a character that a language model does not count as its own, by range tests of which the
 * first match decides. Results run from 0.5 for full-width forms in CJK text down to -3 for box
 * drawing.
 */
#include "archive/names/ORNameCharacters.h"

namespace ORNameCharacters {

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
    // Must precede the letter test, which would give a full-width "A" (U+FF21) -1.5 even in CJK
    // text.
    if (c >= 0xFF01 && c <= 0xFF5E)
        return cjk ? 0.5f : -1.5f;
    if (QChar::isLetter(c) && c != 0xAA && c != 0xBA)
        return -1.5f; // a letter of another script
    return -1.2f;
}

} // namespace ORNameCharacters
