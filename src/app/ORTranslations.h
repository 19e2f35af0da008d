#pragma once

#include <QLocale>
#include <QString>

class QCoreApplication;
class QTranslator;

// The program's texts are looked up with their English keys; the translation tables
// turn them into the sentences people read. English has a table of its own, which also
// serves every language that has none and every text that a language's table lacks.
namespace ORTranslations {

// The folder of the tables compiled into the program.
inline const QString BuiltInFolder = QStringLiteral(":/translations");

// Installs on app the English table, over it the table of the first of locale's interface
// languages that has one (LANGUAGE, then LC_MESSAGES or LANG for the system locale), and
// under both Qt's own table for that language when the system has it, for the texts of
// Qt's dialogs and buttons. Qt asks the last installed table first, so a text missing in
// the language's table reads as its English sentence.
// Returns the topmost table (the language's, else the English one); the tables under it
// belong to it, so deleting it removes them all. Null when not even the English table
// could be loaded.
QTranslator *install(QCoreApplication *app, const QLocale &locale = QLocale(),
                     const QString &folder = BuiltInFolder);

} // namespace ORTranslations
