#pragma once

#include <QtGlobal>

// Language statistics for guessing the encoding of file names: which characters
// are frequent in a language, and how likely a letter is. Scores are rough
// log-likelihoods: positive for what real names of the language contain, negative
// for what a wrong decoding produces (symbols, box drawing, rare code points).
namespace ORNameEncodingModels {

// Frequent characters of a language's file names and prose.
bool isFrequentSimplifiedHanzi(char32_t c);
bool isFrequentTraditionalHanzi(char32_t c);
bool isFrequentKanji(char32_t c);
bool isFrequentHangul(char32_t c);

// Unigram score of a Cyrillic letter in Russian (case-insensitive); other
// Cyrillic letters get a small or negative score.
float cyrillicLetterScore(char32_t c);
// Score of a Cyrillic letter after the character before it: positive for the
// letter pairs common in Russian, negative for the rest, and clearly negative for
// what Russian spelling rules out (a word starting with ы, ь or ъ ...).
float cyrillicPairScore(char32_t first, char32_t second);
// Score of a Hebrew letter (final forms count with their base letters).
float hebrewLetterScore(char32_t c);
// Score of a Greek letter (case- and accent-insensitive).
float greekLetterScore(char32_t c);
// Score of a non-ASCII Latin letter, independent of case.
float latinLetterScore(char32_t lower);

// Bit mask of the languages (of the Latin alphabet) whose orthography uses the
// lower-case letter; 0 when none does.
quint32 latinLanguagesUsing(char32_t lower);

} // namespace ORNameEncodingModels
