#include "browser/ORArchiveSortProxy.h"

#include "browser/ORArchiveTree.h"
#include "browser/ORArchiveTreeModel.h"

#include <QLocale>

ORArchiveSortProxy::ORArchiveSortProxy(QObject *parent) : QSortFilterProxyModel(parent)
{
    // The C locale would compare code points, case and all.
    QLocale locale;
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::English);
    collator = QCollator(locale);
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    setRecursiveFilteringEnabled(true);
    setDynamicSortFilter(false);
    // The nodes go with a new tree.
    connect(this, &QAbstractItemModel::modelAboutToBeReset, this, [this] { sortKeys.clear(); });
}

void ORArchiveSortProxy::setSearchText(const QString &text)
{
    if (text == search)
        return;
    search = text;
    invalidateFilter();
    // Rows the filter lets back in come in the model's order: sort them again.
    if (sortColumn() >= 0)
        sort(sortColumn(), sortOrder());
}

bool ORArchiveSortProxy::nameLess(const ORTreeNode *a, const ORTreeNode *b) const
{
    // Copies: a key shares its data, and an insertion may move the others.
    const auto keyOf = [this](const ORTreeNode *node) {
        auto found = sortKeys.find(node);
        if (found == sortKeys.end())
            found = sortKeys.insert(node, collator.sortKey(node->item->displayName()));
        return *found;
    };
    const QCollatorSortKey first = keyOf(a);
    const int order = first.compare(keyOf(b));
    if (order != 0)
        return order < 0;
    return a->item->displayName() < b->item->displayName();
}

bool ORArchiveSortProxy::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const ORTreeNode *a = ORArchiveTreeModel::node(left);
    const ORTreeNode *b = ORArchiveTreeModel::node(right);
    if (!a || !b)
        return false;
    // Folders come first whichever way the column is sorted.
    if (a->item->isFolder != b->item->isFolder)
        return sortOrder() == Qt::AscendingOrder ? a->item->isFolder : b->item->isFolder;
    switch (left.column()) {
    case ORArchiveTreeModel::SizeColumn:
        if (a->item->size != b->item->size)
            return a->item->size < b->item->size;
        break;
    case ORArchiveTreeModel::ModifiedColumn:
        if (a->item->modified() != b->item->modified())
            return a->item->modified() < b->item->modified();
        break;
    default:
        break;
    }
    return nameLess(a, b);
}

bool ORArchiveSortProxy::filterAcceptsRow(int row, const QModelIndex &parent) const
{
    if (search.isEmpty() || !parent.isValid())
        return true; // the archive's own row stays
    const ORTreeNode *n = ORArchiveTreeModel::node(sourceModel()->index(row, 0, parent));
    return n && n->item->displayName().contains(search, Qt::CaseInsensitive);
}
