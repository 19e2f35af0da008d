#include "winmail/ORWinmailTreeModel.h"

#include "platform/ORFileIcons.h"
#include "shared/ORUtilities.h"

#include <QApplication>
#include <QIcon>
#include <QStyle>

ORWinmailTreeModel::ORWinmailTreeModel(QObject *parent) : QAbstractItemModel(parent) {}

ORWinmailTreeModel::~ORWinmailTreeModel() = default;

void ORWinmailTreeModel::setRoot(std::unique_ptr<ORWinmailNode> root, const QString &title)
{
    beginResetModel();
    rootNode = std::move(root);
    rootTitle = title;
    endResetModel();
}

const ORWinmailNode *ORWinmailTreeModel::nodeForIndex(const QModelIndex &index) const
{
    if (!index.isValid())
        return nullptr;
    return static_cast<const ORWinmailNode *>(index.internalPointer());
}

namespace {

void collectFiles(const ORWinmailNode *node, QStringList &paths)
{
    for (const auto &child : node->children) {
        if (child->folder)
            collectFiles(child.get(), paths);
        else
            paths << child->path;
    }
}

} // namespace

QStringList ORWinmailTreeModel::filePaths() const
{
    QStringList paths;
    if (rootNode)
        collectFiles(rootNode.get(), paths);
    return paths;
}

QModelIndex ORWinmailTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    if (column < 0 || column >= ColumnCount)
        return QModelIndex();
    if (!parent.isValid())
        return row == 0 && rootShown() ? createIndex(0, column, rootNode.get()) : QModelIndex();
    const ORWinmailNode *node = nodeForIndex(parent);
    if (!node || row < 0 || column < 0 || column >= ColumnCount ||
        row >= int(node->children.size()))
        return QModelIndex();
    return createIndex(row, column, node->children[size_t(row)].get());
}

QModelIndex ORWinmailTreeModel::parent(const QModelIndex &child) const
{
    if (!child.isValid())
        return QModelIndex();
    const ORWinmailNode *node = nodeForIndex(child);
    const ORWinmailNode *up = node ? node->parent : nullptr;
    if (!up)
        return QModelIndex();
    return createIndex(up == rootNode.get() ? 0 : up->row(), 0, const_cast<ORWinmailNode *>(up));
}

int ORWinmailTreeModel::rowCount(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return rootShown() ? 1 : 0;
    if (parent.column() != 0)
        return 0;
    const ORWinmailNode *node = nodeForIndex(parent);
    return node ? int(node->children.size()) : 0;
}

int ORWinmailTreeModel::columnCount(const QModelIndex &) const
{
    return ColumnCount;
}

bool ORWinmailTreeModel::hasChildren(const QModelIndex &parent) const
{
    return rowCount(parent) > 0;
}

QVariant ORWinmailTreeModel::data(const QModelIndex &index, int role) const
{
    const ORWinmailNode *node = index.isValid() ? nodeForIndex(index) : nullptr;
    if (!node)
        return QVariant();
    switch (role) {
    case PathRole:
        return node->path;
    case FolderRole:
        return node->folder;
    case DamagedRole:
        return node->damaged;
    case Qt::DisplayRole:
        if (index.column() == NameColumn)
            return node == rootNode.get() && !rootTitle.isEmpty() ? rootTitle : node->name();
        // Folder rows show no size, as in the browser.
        if (index.column() == SizeColumn && !node->folder)
            return ORUtilities::sizeFormatForNumber(node->size);
        return QVariant();
    case Qt::DecorationRole:
        if (index.column() == NameColumn && node == rootNode.get())
            return QIcon(QStringLiteral(":/icons/email.svg"));
        if (index.column() == NameColumn && node->damaged)
            return QIcon::fromTheme(
                QStringLiteral("dialog-warning"),
                QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning));
        if (index.column() == NameColumn)
            return ORFileIcons::iconForPath(node->path);
        return QVariant();
    case Qt::ToolTipRole:
        if (index.column() == PreviewColumn && !node->folder)
            return tr("Preview");
        if (node->damaged)
            return tr("\"%1\" failed its checksum: it may be damaged.").arg(node->name());
        return index.column() == NameColumn ? data(index, Qt::DisplayRole) : QVariant();
    case Qt::TextAlignmentRole:
        if (index.column() == SizeColumn)
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant();
    default:
        return QVariant();
    }
}

QVariant ORWinmailTreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case NameColumn:
        return tr("Name");
    case SizeColumn:
        return tr("Size");
    default:
        return QString();
    }
}
