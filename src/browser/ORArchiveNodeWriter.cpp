#include "browser/ORArchiveNodeWriter.h"

#include "archive/core/ORArchiveFiles.h"
#include "archive/listing/ORArchiveHandle.h"
#include "browser/ORArchiveTree.h"
#include "browser/ORUnarchiveWrapper.h"
#include "shared/ORErrorText.h"

#include <QDir>
#include <QFileInfo>

namespace ORArchiveNodeWriter {

QStringList writeNodes(ORUnarchiveWrapper &wrapper, const QList<const ORTreeNode *> &nodes,
                       const QString &folder, ORProgressOverlay::Progress &progress,
                       QStringList *failures)
{
    QStringList written;
    ORArchiveHandle *handle = wrapper.archive();
    if (!handle)
        return written;
    auto fail = [&](const ORArchiveItem *item) {
        failures->append(QStringLiteral("%1 (%2)").arg(
            item->itemName(), ORErrorText::localizedDescriptionOfError(handle->lastError())));
    };
    if (!QFileInfo(folder).isDir()) {
        // Nowhere to write: every selected item fails alike.
        for (const ORTreeNode *top : nodes)
            failures->append(top->item->itemName());
        return written;
    }
    qint64 done = 0;
    for (const ORTreeNode *top : nodes) {
        if (progress.isCancelled())
            break;
        if (!top->item->isFolder) {
            const QString path = handle->extractEntry(top->item->index, folder);
            if (path.isEmpty())
                fail(top->item);
            else
                written << path;
            progress.setCount(++done);
            continue;
        }
        const QString base =
            ORArchiveFiles::uniquePath(folder + QLatin1Char('/') + top->item->displayName());
        if (!QDir().mkpath(base)) {
            failures->append(top->item->itemName());
            continue;
        }
        written << base;
        const qsizetype rootLength = top->item->relativePath().size() + 1;
        for (const ORTreeNode *node : ORArchiveTree::subtree(top)) {
            if (progress.isCancelled())
                break;
            if (node == top)
                continue;
            const QString relative = QString::fromUtf8(node->item->relativePath().sliced(
                qMin(rootLength, node->item->relativePath().size())));
            if (node->item->isFolder) {
                QDir().mkpath(base + QLatin1Char('/') + relative);
                continue;
            }
            const QString parent = QFileInfo(base + QLatin1Char('/') + relative).path();
            QDir().mkpath(parent);
            if (handle->extractEntry(node->item->index, parent).isEmpty())
                fail(node->item);
            progress.setCount(++done);
        }
    }
    return written;
}

} // namespace ORArchiveNodeWriter
