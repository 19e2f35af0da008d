#include "browser/ORBrowserUpdates.h"

#include "archive/writers/ORArchiveEdit.h"
#include "browser/ORArchiveContentsViewController.h"
#include "browser/ORBrowserChanges.h"
#include "browser/ORStagedEditWatch.h"
#include "browser/ORUnarchiveWrapper.h"
#include "ui_ORArchiveContentsViewController.h"

#include <QFileInfo>

ORBrowserUpdates::ORBrowserUpdates(ORArchiveContentsViewController &pane) : p(pane)
{
    QObject::connect(p.ui->updateButton, &QPushButton::clicked, &p,
                     &ORArchiveContentsViewController::toggleUpdateEntry);
    QObject::connect(p.ui->updateIgnoreButton, &QPushButton::clicked, &p,
                     &ORArchiveContentsViewController::toggleIgnoreUpdate);
    ORArchiveContentsViewController::addBarKeys(p.ui->updateBar, p.ui->updateButton,
                                                p.ui->updateIgnoreButton);
    p.ui->updateBar->hide();
    QObject::connect(p.watch, &ORStagedEditWatch::fileChanged, &p, [this](const QString &file) {
        if (!pendingUpdates.contains(file))
            pendingUpdates << file;
        showNextUpdate();
    });
}

void ORBrowserUpdates::forget()
{
    p.watch->clear();
    pendingUpdates.clear();
}

void ORBrowserUpdates::showNextUpdate()
{
    if (p.m_state != ORArchiveContentsViewController::Listed || p.ui->updateBar->isVisible() ||
        pendingUpdates.isEmpty() || !p.wrapper)
        return;
    const QString file = pendingUpdates.constFirst();
    p.ui->updateMessage->setText(
        tr("“%1” was changed in another program. Update it in “%2”?")
            .arg(QFileInfo(file).fileName(), QFileInfo(p.wrapper->archivePath()).fileName()));
    p.ui->updateBar->setProperty("tarnvaleFile", file);
    p.ui->updateBar->show();
    p.ui->updateButton->setFocus(Qt::OtherFocusReason);
}

void ORBrowserUpdates::toggleUpdateEntry()
{
    const QString file = p.ui->updateBar->property("tarnvaleFile").toString();
    p.ui->updateBar->hide();
    pendingUpdates.removeAll(file);
    if (file.isEmpty() || !p.watch->isWatching(file))
        return;
    const QString entry = p.watch->entryOf(file);
    // What is written now is what the archive will hold; a later save is offered again.
    p.watch->acknowledge(file);
    p.m_changes->applyChange(ORArchiveEdit::replace(entry, file),
                             tr("Updated “%1” in the archive.").arg(QFileInfo(file).fileName()),
                             entry);
}

void ORBrowserUpdates::toggleIgnoreUpdate()
{
    const QString file = p.ui->updateBar->property("tarnvaleFile").toString();
    p.ui->updateBar->hide();
    pendingUpdates.removeAll(file);
    p.watch->acknowledge(file);
    showNextUpdate();
}
