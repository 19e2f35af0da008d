#include "browser/ORArchiveDrop.h"

#include "shared/ORAlert.h"
#include "shared/ORSupportedFormats.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

bool ORArchiveDrop::isSupportedArchive(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0 || QFileInfo(path).isDir())
        return false;
    return ORSupportedFormats::fileFormatArray().contains(name.mid(dot + 1).toLower());
}

ORArchiveDrop::Verdict ORArchiveDrop::evaluate(const QMimeData *data, QString *path)
{
    if (!data || !data->hasUrls())
        return NotFiles;
    QStringList files;
    for (const QUrl &url : data->urls()) {
        if (!url.isLocalFile())
            return NotFiles;
        files << url.toLocalFile();
    }
    if (files.size() != 1)
        return files.isEmpty() ? NotFiles : SeveralFiles;
    if (!isSupportedArchive(files.first()))
        return NotAnArchive;
    if (path)
        *path = files.first();
    return Accepted;
}

void ORArchiveDrop::explainRefusal(Verdict verdict, QWidget *window)
{
    QString text;
    if (verdict == SeveralFiles)
        text = QCoreApplication::translate("ORArchiveDrop", "ONLY preview one archive at a time");
    else if (verdict == NotAnArchive)
        text = QCoreApplication::translate("ORArchiveDrop",
                                           "This file is not an archive that Tarnvale can open.");
    if (!text.isEmpty())
        ORAlert::beginSheet(window, text);
}
