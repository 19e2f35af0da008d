#pragma once

#include <QString>
#include <QStringList>

class QMimeData;
class QWidget;

// What a drop of files on the browser's drop targets means: exactly one file whose
// extension (in any letter case) is in the supported-format list.
namespace ORArchiveDrop {

enum Verdict { Accepted, NotFiles, SeveralFiles, NotAnArchive };

// path receives the one archive's path when the verdict is Accepted.
Verdict evaluate(const QMimeData *data, QString *path);
// True when the file's extension, compared without regard to case, is supported.
bool isSupportedArchive(const QString &path);
// Tells the user why a drop was refused (a sheet on window); nothing for NotFiles.
void explainRefusal(Verdict verdict, QWidget *window);

} // namespace ORArchiveDrop
