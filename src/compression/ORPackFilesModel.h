#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QStringList>

// The compression pane's list: the items in the order they were added, without
// duplicates, with their sizes once they are known (a folder's is the sum of what it
// holds). Columns: the name with the item's icon, the size, and the row's buttons.
class ORPackFilesModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { NameColumn, SizeColumn, ButtonsColumn, ColumnCount };
    // The item's full path, for every column.
    static constexpr int PathRole = Qt::UserRole + 1;

    explicit ORPackFilesModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    const QStringList &paths() const { return m_paths; }
    // Appends the paths not yet listed (exactly the same text), in order; returns them.
    QStringList addPaths(const QStringList &paths);
    void removeRowAt(int row);
    void clear();
    // The size of the item at path, or -1 while it is not known.
    qint64 sizeOf(const QString &path) const { return m_sizes.value(path, -1); }
    void setSize(const QString &path, qint64 size);

private:
    QStringList m_paths;
    QHash<QString, qint64> m_sizes;
};
