#include "app/ORTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

QTranslator *ORTranslations::install(QCoreApplication *app, const QLocale &locale,
                                     const QString &folder)
{
    auto *english = new QTranslator(app);
    if (!english->load(QStringLiteral("tarnvale_en"), folder)) {
        delete english;
        return nullptr;
    }
    // load(locale, …) tries each of the locale's interface languages in turn; an English
    // one finds the English table again, which is there already.
    auto *own = new QTranslator(app);
    if (!own->load(locale, QStringLiteral("tarnvale"), QStringLiteral("_"), folder) ||
        own->language().startsWith(QLatin1String("en"))) {
        delete own;
        app->installTranslator(english);
        return english;
    }
    // Qt's dialogs speak the language of the program's table, not the first of the
    // locale's languages that Qt happens to have.
    auto *qt = new QTranslator(own);
    if (qt->load(QLocale(own->language()), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app->installTranslator(qt);
    else
        delete qt;
    english->setParent(own);
    app->installTranslator(english);
    app->installTranslator(own);
    return own;
}
