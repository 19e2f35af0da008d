#include "browser/ORArchiveTreeModel.h"

#include "platform/ORFileIcons.h"
#include "shared/ORUtilities.h"

#include <QApplication>

ORArchiveTreeModel::ORArchiveTreeModel(QObject *parent) : QAbstractItemModel(parent) {}

ORArchiveTreeModel::~ORArchiveTreeModel() = default;

void ORArchiveTreeModel::setTree(std::unique_ptr<ORTreeNode> root, const QString &name)
{
    beginResetModel();
    treeNode = std::move(root);
    archiveName = name;
    endResetModel();
}

void ORArchiveTreeModel::clear()
{
    beginResetModel();
    treeNode.reset();
    archiveName.clear();
    endResetModel();
}

const ORTreeNode *ORArchiveTreeModel::node(const QModelIndex &index)
{
    return index.isValid() ? static_cast<const ORTreeNode *>(index.internalPointer()) : nullptr;
}

QModelIndex ORArchiveTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    if (column < 0 || column >= ColumnCount || row < 0)
        return {};
    if (!parent.isValid()) {
        if (row != 0 || !treeNode)
            return {};
        return createIndex(0, column, treeNode.get());
    }
    const ORTreeNode *owner = node(parent);
    if (!owner || size_t(row) >= owner->children.size())
        return {};
    return createIndex(row, column, owner->children[size_t(row)]);
}

QModelIndex ORArchiveTreeModel::parent(const QModelIndex &child) const
{
    const ORTreeNode *n = node(child);
    if (!n || !n->parent)
        return {};
    return createIndex(n->parent->row, 0, n->parent);
}

int ORArchiveTreeModel::rowCount(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return treeNode ? 1 : 0;
    if (parent.column() != 0)
        return 0;
    const ORTreeNode *n = node(parent);
    return n ? int(n->children.size()) : 0;
}

int ORArchiveTreeModel::columnCount(const QModelIndex &) const
{
    return ColumnCount;
}

bool ORArchiveTreeModel::hasChildren(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return bool(treeNode);
    const ORTreeNode *n = node(parent);
    return parent.column() == 0 && n && n->item->isFolder && !n->children.empty();
}

QVariant ORArchiveTreeModel::data(const QModelIndex &index, int role) const
{
    const ORTreeNode *n = node(index);
    if (!n)
        return {};
    ORArchiveItem *item = n->item;
    const bool top = n == treeNode.get();
    switch (role) {
    case NodeRole:
        return QVariant::fromValue(static_cast<const void *>(n));
    case IsFolderRole:
        return item->isFolder;
    case SizeRole:
        return item->size;
    case DateRole:
        return item->modified();
    case SortNameRole:
    case Qt::DisplayRole:
        switch (index.column()) {
        case NameColumn:
            return top ? archiveName : item->displayName();
        case SizeColumn:
            if (item->isFolder)
                return QString();
            return ORUtilities::sizeFormatForNumber(item->size);
        case ModifiedColumn: {
            // Folder rows show no date, as they show no size.
            const QDateTime modified = item->modified();
            if (item->isFolder)
                return QString();
            return ORUtilities::stringLongFromDate(modified);
        }
        }
        break;
    case Qt::DecorationRole:
        if (index.column() != NameColumn)
            break;
        if (top)
            return QApplication::windowIcon();
        // From the name: nothing of the entry is on disk.
        return ORFileIcons::iconForName(item->displayName(), item->isFolder);
    case Qt::TextAlignmentRole:
        if (index.column() == SizeColumn)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        break;
    case Qt::ToolTipRole:
        if (index.column() == NameColumn && !top && item->index >= 0)
            return item->itemName();
        break;
    }
    return {};
}

QVariant ORArchiveTreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case NameColumn:
        return tr("Name");
    case SizeColumn:
        return tr("Size");
    case ModifiedColumn:
        return tr("Modified");
    }
    return {};
}

Qt::ItemFlags ORArchiveTreeModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (node(index) != treeNode.get())
        f |= Qt::ItemIsDragEnabled;
    return f;
}
