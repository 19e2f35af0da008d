#include "compression/ORPackFilesModel.h"

#include "platform/ORFileIcons.h"
#include "shared/ORUtilities.h"

#include <QFileInfo>

ORPackFilesModel::ORPackFilesModel(QObject *parent) : QAbstractTableModel(parent) {}

int ORPackFilesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_paths.size());
}

int ORPackFilesModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ORPackFilesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_paths.size())
        return {};
    const QString &path = m_paths.at(index.row());
    if (role == PathRole)
        return path;
    switch (index.column()) {
    case NameColumn:
        if (role == Qt::DisplayRole)
            return QFileInfo(path).fileName();
        if (role == Qt::DecorationRole)
            return ORFileIcons::iconForPath(path);
        if (role == Qt::ToolTipRole)
            return path;
        break;
    case SizeColumn:
        if (role == Qt::DisplayRole) {
            const qint64 size = sizeOf(path);
            return size < 0 ? QStringLiteral("…") : ORUtilities::sizeFormatForNumber(size);
        }
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        break;
    default:
        break;
    }
    return {};
}

QVariant ORPackFilesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case NameColumn:
        return tr("Name");
    case SizeColumn:
        return tr("Size");
    default:
        return QString();
    }
}

QStringList ORPackFilesModel::addPaths(const QStringList &paths)
{
    QStringList added;
    for (const QString &path : paths) {
        if (!m_paths.contains(path) && !added.contains(path))
            added << path;
    }
    if (added.isEmpty())
        return added;
    beginInsertRows(QModelIndex(), int(m_paths.size()), int(m_paths.size() + added.size() - 1));
    m_paths << added;
    endInsertRows();
    return added;
}

void ORPackFilesModel::removeRowAt(int row)
{
    if (row < 0 || row >= m_paths.size())
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_sizes.remove(m_paths.takeAt(row));
    endRemoveRows();
}

void ORPackFilesModel::clear()
{
    beginResetModel();
    m_paths.clear();
    m_sizes.clear();
    endResetModel();
}

void ORPackFilesModel::setSize(const QString &path, qint64 size)
{
    const qsizetype row = m_paths.indexOf(path);
    if (row < 0)
        return;
    m_sizes.insert(path, size);
    const QModelIndex cell = index(int(row), SizeColumn);
    emit dataChanged(cell, cell);
}
