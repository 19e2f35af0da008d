#include "browser/ORBrowserPreview.h"

#include "archive/core/ORArchiveFiles.h"
#include "archive/listing/ORArchiveHandle.h"
#include "browser/ORArchiveContentsViewController.h"
#include "browser/ORArchiveNodeWriter.h"
#include "browser/ORArchiveOutlineView.h"
#include "browser/ORArchiveTree.h"
#include "browser/ORArchiveTreeModel.h"
#include "browser/ORBrowserChanges.h"
#include "browser/ORStagedEditWatch.h"
#include "browser/ORUnarchiveWrapper.h"
#include "platform/ORTempFolder.h"
#include "shared/ORAlert.h"
#include "shared/ORPreviewButtonDelegate.h"
#include "shared/ORPreviewLoader.h"
#include "shared/ORPreviewWindow.h"
#include "shared/ORProgressOverlay.h"
#include "shared/ORUtilities.h"
#include "ui_ORArchiveContentsViewController.h"

#include <QVariant>

ORBrowserPreview::ORBrowserPreview(ORArchiveContentsViewController &pane) : p(pane)
{
    p.ui->ddOutlineView->setItemDelegateForColumn(
        ORArchiveTreeModel::ModifiedColumn,
        new ORPreviewButtonDelegate(
            p.ui->ddOutlineView,
            [this](const QModelIndex &index) {
                const ORTreeNode *node = p.nodeAt(index);
                return node && node != p.model->root() && !node->item->isFolder;
            },
            [this](const QModelIndex &index) {
                QItemSelectionModel *selection = p.ui->ddOutlineView->selectionModel();
                selection->setCurrentIndex(index.siblingAtColumn(0),
                                           QItemSelectionModel::ClearAndSelect |
                                               QItemSelectionModel::Rows);
                togglePreview();
            }));
    QObject::connect(p.ui->ddOutlineView, &ORArchiveOutlineView::previewRequested, &p,
                     &ORArchiveContentsViewController::togglePreview);
    QObject::connect(p.ui->ddOutlineView, &ORArchiveOutlineView::openRequested, &p,
                     &ORArchiveContentsViewController::openItem);
}

void ORBrowserPreview::openItem(const QModelIndex &index)
{
    const ORTreeNode *node = p.nodeAt(index);
    if (!node || p.m_state != ORArchiveContentsViewController::Listed)
        return;
    if (node->item->isFolder) {
        // Double-click expands by itself; Return toggles here.
        if (!p.ui->ddOutlineView->isExpanded(index))
            p.ui->ddOutlineView->expand(index);
        return;
    }
    const QString staging = ORTempFolder::makeStagingFolder(QStringLiteral("open"));
    if (staging.isEmpty())
        return;
    auto written = std::make_shared<QStringList>();
    auto failures = std::make_shared<QStringList>();
    std::shared_ptr<ORUnarchiveWrapper> lister = p.wrapper;
    const QList<const ORTreeNode *> nodes{node};
    const QString entry = QString::fromUtf8(node->item->relativePath());
    ORProgressOverlay *cover = p.newOverlay(tr("Opening…"));
    p.setState(ORArchiveContentsViewController::Busy);
    cover->run(
        [lister, nodes, staging, written, failures](ORProgressOverlay::Progress &progress) {
            *written =
                ORArchiveNodeWriter::writeNodes(*lister, nodes, staging, progress, failures.get());
        },
        [this, written, failures, entry](bool cancelled) {
            p.setState(ORArchiveContentsViewController::Listed);
            if (cancelled)
                return;
            if (written->isEmpty()) {
                ORAlert::beginSheet(p.window(), tr("These items could not be written:\n%1")
                                                    .arg(failures->join(QLatin1Char('\n'))));
                return;
            }
            // Saved in the other program, it is offered back to the archive.
            if (p.m_changes->changeBlocker().isEmpty() && !entry.isEmpty())
                p.watch->watch(written->constFirst(), entry);
            openWrittenFile(written->constFirst());
        });
}

void ORBrowserPreview::openWrittenFile(const QString &file)
{
    QString said;
    const bool opened = ORBaseViewCter::openWithApplication(file, &said);
    p.setNote(said);
    if (!opened) {
        ORAlert::beginSheet(p.window(), said);
        return;
    }
    emit p.itemOpened(file);
}

void ORBrowserPreview::togglePreview()
{
    ORPreviewWindow *window = ORPreviewWindow::shared();
    const QList<const ORTreeNode *> nodes = p.selectedNodes();
    const ORTreeNode *node =
        nodes.isEmpty() ? p.nodeAt(p.ui->ddOutlineView->currentIndex()) : nodes.constFirst();
    if (!node || p.m_state != ORArchiveContentsViewController::Listed || node == p.model->root())
        return;
    const QString title = node->item->displayName();
    // Space toggles: the preview of this very row closes again.
    if (window->isVisible() && window->content().title == title &&
        window->property("tarnvaleItem").value<const void *>() == node) {
        window->close();
        return;
    }
    window->setProperty("tarnvaleItem", QVariant::fromValue(static_cast<const void *>(node)));
    const QModelIndex current = p.ui->ddOutlineView->currentIndex();
    auto openThis = [self = QPointer<ORArchiveContentsViewController>(&p), current] {
        if (self)
            self->m_preview->openItem(current);
    };
    if (node->item->isFolder) {
        // A folder's icon, by its name (nothing of it is on disk).
        window->showContent(ORPreviewLoader::iconContent(node->item->itemPath() + QLatin1Char('/'),
                                                         title, QString()));
        emit p.previewShown();
        return;
    }
    // Above the limit nothing is read; the file can still be opened.
    if (ORPreviewLoader::isTooLarge(node->item->itemPath(), node->item->size)) {
        window->showContent(ORPreviewLoader::iconContent(node->item->itemPath(), title,
                                                         tr("This file is too large to preview.")),
                            openThis);
        emit p.previewShown();
        return;
    }
    const QString staging = ORTempFolder::makeStagingFolder(QStringLiteral("preview"));
    if (staging.isEmpty())
        return;
    auto content = std::make_shared<ORPreviewContent>();
    std::shared_ptr<ORUnarchiveWrapper> lister = p.wrapper;
    const int entry = node->item->index;
    const QString placeholder = node->item->itemPath();
    ORProgressOverlay *cover = p.newOverlay();
    p.setState(ORArchiveContentsViewController::Busy);
    cover->run(
        [lister, entry, staging, content, title, placeholder](ORProgressOverlay::Progress &) {
            const QString file = lister->archive()->extractEntry(entry, staging);
            *content = file.isEmpty() ? ORPreviewLoader::iconContent(placeholder, title, QString())
                                      : ORPreviewLoader::load(file, title);
        },
        [this, content, openThis, staging](bool cancelled) {
            p.setState(ORArchiveContentsViewController::Listed);
            if (!cancelled) {
                ORPreviewWindow::shared()->showContent(*content, openThis);
                emit p.previewShown();
            }
            // The window keeps what it shows in memory (a PDF keeps its file open).
            if (content->kind != ORPreviewContent::Pdf)
                ORArchiveFiles::removeItem(staging);
        });
}
