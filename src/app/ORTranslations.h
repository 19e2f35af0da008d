#pragma once

#include <QLocale>

class QCoreApplication;
class QTranslator;

// The program's texts are looked up with their English keys; the translation tables
// turn them into the sentences people read. English has a table of its own, which also
// serves every language that has none.
namespace ORTranslations {

// Loads the table for locale (its own language, else English) and installs it on app.
// The translator belongs to app; null when no table could be loaded.
QTranslator *install(QCoreApplication *app, const QLocale &locale = QLocale());

} // namespace ORTranslations
