#pragma once

#include <QList>

// Text written in each language whose code pages the name-encoding detector weighs:
// ordinary prose and the words people put in file names (documents, photos, towns,
// given names, months ...). The letter-pair statistics are counted from it.
namespace ORNameEncodingModels {

enum class Script { Latin, Cyrillic, Greek, Hebrew, Arabic, Thai };

struct LanguageText
{
    Script script;
    const char *language; // English name, for diagnostics
    const char *text;     // UTF-8, NFC
    // Log prior of a name set in this language against the others of its script:
    // a reading that is only plausible as a language few people write in needs
    // more evidence (Icelandic ð and þ are Turkish ğ and ş in another code page).
    float prior = 0.0f;
};

const QList<LanguageText> &languageTexts();

} // namespace ORNameEncodingModels
