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
};

const QList<LanguageText> &languageTexts();

} // namespace ORNameEncodingModels
