#pragma once

#include "app/ORTranslations.h"

#include <QCoreApplication>
#include <QLocale>

// Pictures show what people read: the English sentences of the program's table, not the
// keys. Installed once per test program.
inline bool installEnglishTexts()
{
    static const bool installed =
        ORTranslations::install(QCoreApplication::instance(),
                                QLocale(QLocale::English, QLocale::UnitedStates)) != nullptr;
    return installed;
}
