#pragma once

#include "app/ORTranslations.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLocale>
#include <QString>
#include <gtest/gtest.h>

// Pictures show what people read: the sentences of the program's tables, not the keys.
// They are English, or in the language that TARNVALE_SCREENSHOT_LANGUAGE names (de, ja,
// pt_BR, …), as the program shows it for that locale:
//   TARNVALE_SCREENSHOT_LANGUAGE=de cmake --build build --target ui_screenshots
inline QString screenshotLanguage()
{
    return qEnvironmentVariable("TARNVALE_SCREENSHOT_LANGUAGE");
}

// Installs the tables of the pictures' language, once per test program.
inline bool installScreenshotTexts()
{
    static const bool installed =
        ORTranslations::install(QCoreApplication::instance(),
                                screenshotLanguage().isEmpty()
                                    ? QLocale(QLocale::English, QLocale::UnitedStates)
                                    : QLocale(screenshotLanguage())) != nullptr;
    return installed;
}

// Where the pictures go: <build>/screenshots from a real display, else
// <build>/screenshots-offscreen; those of another language than English into a folder of
// the language's name within.
inline QString screenshotsFolder()
{
    const bool real = QGuiApplication::platformName() == QLatin1String("xcb");
    QString folder =
        QStringLiteral(TARNVALE_BINARY_DIR) + (real ? "/screenshots" : "/screenshots-offscreen");
    if (!screenshotLanguage().isEmpty())
        folder += QLatin1Char('/') + screenshotLanguage();
    QDir().mkpath(folder);
    return folder;
}

// Nothing in a picture is cut off: every button, check box and radio button shown is as
// wide as its text needs, in whatever language the picture is in.
inline void expectButtonsWhole(QWidget *window, const QString &picture)
{
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (button->isVisibleTo(window) && !button->text().isEmpty()) {
            EXPECT_GE(button->width(), button->sizeHint().width())
                << picture.toStdString() << ": " << button->text().toStdString();
        }
    }
}
