#pragma once

#include "browser/ORArchiveTree.h"

#include <QAbstractItemModel>
#include <QIcon>
#include <memory>

// The contents tree for the browser's view: one top row (the archive itself, its tree
// below it) and the columns Name, Size and Modified. What a row shows is computed when
// it is shown; icons come from the names' types.
class ORArchiveTreeModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    enum Column { NameColumn, SizeColumn, ModifiedColumn, ColumnCount };
    enum Role { NodeRole = Qt::UserRole + 1, IsFolderRole, SizeRole, DateRole, SortNameRole };

    explicit ORArchiveTreeModel(QObject *parent = nullptr);
    ~ORArchiveTreeModel() override;

    // Shows root (taking it over); archiveName and the application icon on the top row.
    void setTree(std::unique_ptr<ORTreeNode> root, const QString &archiveName);
    void clear();
    const ORTreeNode *root() const { return treeNode.get(); }
    static const ORTreeNode *node(const QModelIndex &index);

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    bool hasChildren(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    std::unique_ptr<ORTreeNode> treeNode;
    QString archiveName;
};
