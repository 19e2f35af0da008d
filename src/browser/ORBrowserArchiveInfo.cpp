#include "browser/ORBrowserArchiveInfo.h"

#include "archive/ORArchiveProperties.h"
#include "archive/listing/ORArchiveHandle.h"
#include "browser/ORArchiveContentsViewController.h"
#include "browser/ORArchivePropertiesWindow.h"
#include "browser/ORUnarchiveWrapper.h"
#include "ui_ORArchiveContentsViewController.h"

#include <QFileInfo>
#include <QFutureWatcher>
#include <QSet>
#include <QtConcurrent>

void ORBrowserArchiveInfo::showComment()
{
    if (!p.wrapper)
        return;
    const quint64 asked = ++p.commentGeneration;
    auto *watcher = new QFutureWatcher<QString>(&p);
    QObject::connect(watcher, &QFutureWatcher<QString>::finished, &p, [this, watcher, asked] {
        watcher->deleteLater();
        if (asked != p.commentGeneration || p.m_state != ORArchiveContentsViewController::Listed)
            return;
        const QString comment = watcher->result();
        // A few lines above the tree; all of it in the tooltip and in Properties.
        const QStringList lines = comment.split(QLatin1Char('\n'));
        QString shown = lines.mid(0, 3).join(QLatin1Char('\n'));
        if (lines.size() > 3)
            shown += QStringLiteral("\n\u2026");
        p.ui->commentLine->setText(shown);
        p.ui->commentLine->setToolTip(comment);
        p.ui->commentLine->setVisible(!comment.isEmpty());
    });
    const QString path = p.wrapper->archivePath();
    watcher->setFuture(QtConcurrent::run([path] { return ORArchiveProperties::comment(path); }));
}

void ORBrowserArchiveInfo::toggleProperties()
{
    if (!p.wrapper || p.m_state != ORArchiveContentsViewController::Listed)
        return;
    if (p.m_propertiesWindow) {
        p.m_propertiesWindow->raise();
        p.m_propertiesWindow->activateWindow();
        return;
    }
    ORArchivePropertiesWindow::Listing listing;
    listing.path = p.wrapper->archivePath();
    ORArchiveHandle *handle = p.wrapper->archive();
    qint64 unpacked = 0;
    bool sizesKnown = true;
    // Folders as the tree shows them: those the archive lists and those its names imply.
    QSet<QByteArray> folders;
    for (const ORArchiveItem &item : p.wrapper->archiveContents()) {
        QByteArray name = item.nameView().toByteArray();
        while (name.endsWith('/'))
            name.chop(1);
        for (qsizetype slash = name.indexOf('/'); slash > 0; slash = name.indexOf('/', slash + 1))
            folders.insert(name.left(slash));
        if (item.isFolder) {
            folders.insert(name);
            continue;
        }
        ++listing.files;
        if (item.size < 0)
            sizesKnown = false;
        else
            unpacked += item.size;
        if (handle && item.index >= 0 && handle->entryIsEncrypted(item.index))
            ++listing.encryptedEntries;
    }
    folders.remove(QByteArray());
    listing.folders = int(folders.size());
    listing.unpackedSize = sizesKnown ? unpacked : -1;
    listing.namesEncrypted = handle && handle->namesAreEncrypted();
    listing.password = p.wrapper->password();
    auto *window = new ORArchivePropertiesWindow(listing, p.window());
    window->setObjectName(QStringLiteral("propertiesWindow"));
    window->setAttribute(Qt::WA_DeleteOnClose);
    p.m_propertiesWindow = window;
    window->show();
}

void ORBrowserArchiveInfo::toggleTest()
{
    if (!p.wrapper || p.m_state != ORArchiveContentsViewController::Listed || !p.app.testArchive)
        return;
    p.app.testArchive(p.wrapper->archivePath());
    p.setNote(tr("Testing \"%1\" in the task window.")
                  .arg(QFileInfo(p.wrapper->archivePath()).fileName()));
}
