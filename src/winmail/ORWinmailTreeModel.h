#pragma once

#include "winmail/ORWinmailNode.h"

#include <QAbstractItemModel>
#include <memory>

// The decoded files of a message for the winmail pane's outline: the items of the output
// folder at the top level, folders (embedded messages) with their contents below. Columns:
// the name with the file's icon, the size, and the row's preview button.
class ORWinmailTreeModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    enum Column { NameColumn, SizeColumn, PreviewColumn, ColumnCount };
    enum Role { PathRole = Qt::UserRole + 1, FolderRole };

    explicit ORWinmailTreeModel(QObject *parent = nullptr);
    ~ORWinmailTreeModel() override;

    // Shows the tree below root (the output folder); null shows nothing.
    void setRoot(std::unique_ptr<ORWinmailNode> root);
    const ORWinmailNode *root() const { return rootNode.get(); }
    const ORWinmailNode *nodeForIndex(const QModelIndex &index) const;
    // Every file of the tree, depth first.
    QStringList filePaths() const;

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    bool hasChildren(const QModelIndex &parent = {}) const override;

private:
    std::unique_ptr<ORWinmailNode> rootNode;
};
