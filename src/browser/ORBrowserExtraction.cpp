#include "browser/ORBrowserExtraction.h"

#include "archive/core/ORArchiveFiles.h"
#include "browser/ORArchiveContentsViewController.h"
#include "browser/ORArchiveNodeWriter.h"
#include "browser/ORArchiveTree.h"
#include "browser/ORArchiveTreeModel.h"
#include "browser/ORUnarchiveWrapper.h"
#include "platform/ORDesktop.h"
#include "platform/ORNotifier.h"
#include "platform/ORTempFolder.h"
#include "shared/CustomePanel.h"
#include "shared/ORAlert.h"
#include "shared/ORPrefsDefault.h"
#include "shared/ORProgressOverlay.h"

#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

bool ORBrowserExtraction::isZipArchive() const
{
    return p.wrapper && QFileInfo(p.wrapper->archivePath())
                                .suffix()
                                .compare(QLatin1String("zip"), Qt::CaseInsensitive) == 0;
}

void ORBrowserExtraction::toggleExtractAll()
{
    if (!p.wrapper || !p.app.unarchiveZip)
        return;
    p.app.unarchiveZip(p.wrapper->archivePath());
    p.setNote(tr("Extracting the whole archive: the task window shows the job."));
}

void ORBrowserExtraction::toggleExtractSelectedItem()
{
    if (!p.wrapper || p.m_state != ORArchiveContentsViewController::Listed)
        return;
    const QList<const ORTreeNode *> nodes = p.selectedNodes();
    if (nodes.isEmpty() || nodes.contains(p.model->root())) {
        toggleExtractAll();
        return;
    }
    if (isZipArchive()) {
        startToExtract();
        return;
    }
    QList<int> indexes;
    for (const ORTreeNode *top : nodes) {
        for (const ORTreeNode *node : ORArchiveTree::subtree(top)) {
            if (!node->item->isFolder && node->item->index >= 0)
                indexes << node->item->index;
        }
    }
    if (indexes.isEmpty()) {
        p.setNote(tr("Nothing to extract: the selected folders hold no files."));
        return;
    }
    if (!p.app.unarchiveEntries)
        return;
    p.app.unarchiveEntries(p.wrapper->archivePath(), indexes);
    p.setNote(
        tr("Extracting %n file(s): the task window shows the job.", nullptr, int(indexes.size())));
}

void ORBrowserExtraction::startToExtract()
{
    QFileDialog *panel = CustomePanel::openPanelWithTitleMessage(
        tr("Please select the destination"), tr("Extract"), false, false, true, true,
        destArchivePath.isEmpty() ? ORPrefsDefault::userDesktopFolder() : destArchivePath, {},
        p.window());
    panel->setObjectName(QStringLiteral("destinationPanel"));
    QPointer<ORArchiveContentsViewController> self(&p);
    QObject::connect(panel, &QFileDialog::finished, &p, [self, panel](int result) {
        panel->deleteLater();
        if (!self || result != QDialog::Accepted || panel->selectedFiles().isEmpty())
            return;
        self->m_extraction->extractBeing(panel->selectedFiles().constFirst());
    });
    panel->open();
}

void ORBrowserExtraction::extractBeing(const QString &destination)
{
    const QList<const ORTreeNode *> nodes = p.selectedNodes();
    if (!p.wrapper || nodes.isEmpty() || p.m_state != ORArchiveContentsViewController::Listed)
        return;
    destArchivePath = destination;
    auto failures = std::make_shared<QStringList>();
    std::shared_ptr<ORUnarchiveWrapper> lister = p.wrapper;
    ORProgressOverlay *cover = p.newOverlay(tr("Extract..."));
    cover->setCountText([](int n) { return tr("%n items written", nullptr, n); });
    p.setState(ORArchiveContentsViewController::Busy);
    cover->run(
        [lister, nodes, destination, failures](ORProgressOverlay::Progress &progress) {
            ORArchiveNodeWriter::writeNodes(*lister, nodes, destination, progress, failures.get());
        },
        [this, failures, destination, count = int(nodes.size())](bool cancelled) {
            p.setState(ORArchiveContentsViewController::Listed);
            if (cancelled) {
                p.setNote(tr("The extraction was cancelled; what was written stays in \"%1\".")
                              .arg(destination));
            } else if (!failures->isEmpty()) {
                p.setNote(tr("%n item(s) could not be written.", nullptr, int(failures->size())));
                ORAlert::beginSheet(p.window(), tr("These items could not be written:\n%1")
                                                    .arg(failures->join(QLatin1Char('\n'))));
            } else {
                const QString text =
                    tr("Extracted %n item(s) into \"%1\".", nullptr, count).arg(destination);
                p.setNote(text);
                ORNotifier::instance()->notify(
                    tr("Extracted from \"%1\"").arg(QFileInfo(p.wrapper->archivePath()).fileName()),
                    text, destination);
                if (ORPrefsDefault::openFolder())
                    ORDesktop::instance()->openFolder(destination);
            }
            emit p.extractionFinished(*failures);
        });
}

QMimeData *ORBrowserExtraction::mimeDataForSelection()
{
    QList<const ORTreeNode *> nodes = p.selectedNodes();
    nodes.removeAll(p.model->root());
    if (!p.wrapper || nodes.isEmpty() || p.m_state != ORArchiveContentsViewController::Listed)
        return nullptr;
    const QString staging = ORTempFolder::makeStagingFolder(QStringLiteral("drag"));
    if (staging.isEmpty())
        return nullptr;
    auto written = std::make_shared<QStringList>();
    auto failures = std::make_shared<QStringList>();
    std::shared_ptr<ORUnarchiveWrapper> lister = p.wrapper;
    ORProgressOverlay *cover = p.newOverlay(tr("Preparing the files…"));
    cover->setCountText([](int n) { return tr("%n items written", nullptr, n); });
    p.setState(ORArchiveContentsViewController::Busy);
    // The drag needs the files before it can begin: wait here, with the p.overlay shown
    // and its Cancel button working.
    QEventLoop loop;
    bool cancelledByUser = false;
    cover->run(
        [lister, nodes, staging, written, failures](ORProgressOverlay::Progress &progress) {
            *written =
                ORArchiveNodeWriter::writeNodes(*lister, nodes, staging, progress, failures.get());
        },
        [&](bool cancelled) {
            cancelledByUser = cancelled;
            loop.quit();
        });
    loop.exec();
    p.setState(ORArchiveContentsViewController::Listed);
    if (cancelledByUser || written->isEmpty()) {
        ORArchiveFiles::removeItem(staging);
        return nullptr;
    }
    auto *data = new QMimeData;
    QList<QUrl> urls;
    for (const QString &path : *written)
        urls << QUrl::fromLocalFile(path);
    data->setUrls(urls);
    return data;
}
