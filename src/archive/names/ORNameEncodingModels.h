#pragma once

#include "archive/names/ORNameEncodingModelsText.h"

#include <QString>

// Language statistics for guessing the encoding of file names: which characters
// are frequent in a CJK language, and how likely each letter of an alphabet is after
// the one before it. Scores are log-likelihoods: positive for what real names of the
// language contain, negative for what a wrong decoding produces.
namespace ORNameEncodingModels {

// Frequent characters of a language's file names and prose.
bool isFrequentSimplifiedHanzi(char32_t c);
bool isFrequentTraditionalHanzi(char32_t c);
bool isFrequentKanji(char32_t c);
bool isFrequentHangul(char32_t c);

// How well the letters of a decoded text read as the language of the script that
// fits them best: the sum, over every pair of neighbouring letters (a word's start
// and end count as letters) that involves a non-ASCII letter, of ln P(second | first)
// plus a constant. About +1 per pair for text of the language, well below 0 for the
// letter soup a wrong code page makes. language, when given, gets the best one's name.
float letterPairScore(const QString &text, Script script, const char **language = nullptr);

} // namespace ORNameEncodingModels
