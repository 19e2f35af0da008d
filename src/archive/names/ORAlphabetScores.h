#pragma once

#include <QByteArray>

struct ORNameReading;

// Single-byte code pages of alphabets: the letters are judged by the language models, the
// rest character by character, with the case and script changes inside words that wrong
// decodings produce ("пРИВЕТ", "cafÚ", "Yçllçk").
namespace ORAlphabetScores {

// Adds the score of reading.text, decoded from sample.
void score(ORNameReading &reading, const QByteArray &sample);

} // namespace ORAlphabetScores
