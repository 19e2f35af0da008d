#pragma once

#include <QCollator>
#include <QHash>
#include <QSortFilterProxyModel>

struct ORTreeNode;

// The tree's order and search: folders first, then files, each in natural order
// (numbers by value, case ignored) or by size or date; a search keeps the rows whose
// name contains the text, with the folders that lead to them.
class ORArchiveSortProxy : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit ORArchiveSortProxy(QObject *parent = nullptr);

    void setSearchText(const QString &text);
    QString searchText() const { return search; }

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
    bool filterAcceptsRow(int row, const QModelIndex &parent) const override;

private:
    bool nameLess(const ORTreeNode *a, const ORTreeNode *b) const;

    QCollator collator;
    QString search;
    // Kept once a name has been compared (natural order, case ignored), for the rows of
    // the folders sorted so far.
    mutable QHash<const ORTreeNode *, QCollatorSortKey> sortKeys;
};
