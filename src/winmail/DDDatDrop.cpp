#include "winmail/DDDatDrop.h"

#include "shared/ORAlert.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

QStringList DDDatDrop::defaultFormats()
{
    return {QStringLiteral("dat"), QStringLiteral("eml")};
}

DDDatDrop::Decision DDDatDrop::judge(const QMimeData *mime, const QStringList &formats)
{
    Decision decision;
    if (!mime || !mime->hasUrls() || mime->urls().isEmpty())
        return decision;
    const QList<QUrl> urls = mime->urls();
    if (urls.size() != 1) {
        decision.verdict = TooMany;
        return decision;
    }
    decision.verdict = Refused;
    if (!urls.first().isLocalFile())
        return decision;
    const QString path = urls.first().toLocalFile();
    const QFileInfo info(path);
    if (!info.isFile())
        return decision;
    const QString name = info.fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return decision;
    const QString extension = name.mid(dot + 1);
    for (const QString &format : formats) {
        if (extension.compare(format, Qt::CaseInsensitive) == 0) {
            decision.verdict = Accepted;
            decision.path = path;
            return decision;
        }
    }
    return decision;
}

QString DDDatDrop::messageFor(Verdict verdict)
{
    switch (verdict) {
    case TooMany:
        return QCoreApplication::translate("DDDatDropView", "ONLY preview one archive at a time");
    case Refused:
        return QCoreApplication::translate(
            "DDDatDropView", "Only winmail.dat files and mail files (.eml) can be opened here.");
    default:
        return QString();
    }
}

void DDDatDrop::showAlert(QWidget *view, const QString &text)
{
    ORAlert::beginSheet(view ? view->window() : nullptr, text);
}

void DDDatDrop::dragEnter(QDragEnterEvent *event)
{
    if (event->mimeData() && event->mimeData()->hasUrls()) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void DDDatDrop::drop(QWidget *view, QDropEvent *event, const QStringList &formats,
                     const std::function<void(const QString &)> &open)
{
    const Decision decision = judge(event->mimeData(), formats);
    switch (decision.verdict) {
    case NoFiles:
        event->acceptProposedAction();
        return;
    case Accepted:
        event->setDropAction(Qt::CopyAction);
        event->accept();
        if (open)
            open(decision.path);
        return;
    case TooMany:
    case Refused:
        event->ignore();
        showAlert(view, messageFor(decision.verdict));
        return;
    }
}
