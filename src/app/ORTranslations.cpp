#include "app/ORTranslations.h"

#include <QCoreApplication>
#include <QTranslator>

QTranslator *ORTranslations::install(QCoreApplication *app, const QLocale &locale)
{
    const QString folder = QStringLiteral(":/translations");
    auto *translator = new QTranslator(app);
    // load(locale, …) tries each of the locale's interface languages in turn.
    if (!translator->load(locale, QStringLiteral("tarnvale"), QStringLiteral("_"), folder) &&
        !translator->load(QStringLiteral("tarnvale_en"), folder)) {
        delete translator;
        return nullptr;
    }
    app->installTranslator(translator);
    return translator;
}
