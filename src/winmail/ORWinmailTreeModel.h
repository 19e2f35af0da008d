#pragma once

#include "winmail/ORWinmailNode.h"

#include <QAbstractItemModel>
#include <memory>

// The decoded files of a message for the winmail pane's outline: one top row for the
// output folder (titled with the opened file's name) holding its items, folders (embedded
// messages) with their contents below. Columns: the name with the file's icon, a file's
// size, and a file row's preview button. Without a file to show there is no row at all.
class ORWinmailTreeModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    enum Column { NameColumn, SizeColumn, PreviewColumn, ColumnCount };
    enum Role { PathRole = Qt::UserRole + 1, FolderRole, DamagedRole };

    explicit ORWinmailTreeModel(QObject *parent = nullptr);
    ~ORWinmailTreeModel() override;

    // Shows the tree below root (the output folder), its top row titled title; null shows
    // nothing.
    void setRoot(std::unique_ptr<ORWinmailNode> root, const QString &title = QString());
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
    bool rootShown() const { return rootNode && !rootNode->children.empty(); }

    std::unique_ptr<ORWinmailNode> rootNode;
    QString rootTitle;
};
