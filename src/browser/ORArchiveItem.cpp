#include "browser/ORArchiveItem.h"

quint32 ORListingText::append(QByteArrayView text)
{
    if (text.size() > chunkSize)
        return noRoom;
    if (m_chunks.empty() || m_chunks.back().size() + text.size() > chunkSize) {
        if (m_chunks.size() >= (size_t(1) << (32 - chunkBits)) - 1)
            return noRoom;
        if (!m_chunks.empty())
            m_chunks.back().squeeze();
        m_chunks.emplace_back().reserve(chunkSize);
    }
    QByteArray &chunk = m_chunks.back();
    const auto offset = quint32(((m_chunks.size() - 1) << chunkBits) | size_t(chunk.size()));
    chunk.append(text);
    return offset;
}

ORArchiveItem::ORArchiveItem(const ORListingText *text, quint32 nameOffset, quint32 nameLength,
                             quint32 relativeOffset, quint32 relativeLength, bool folder)
    : isFolder(folder), m_text(text), m_nameOffset(nameOffset), m_nameLength(nameLength),
      m_relativeOffset(relativeOffset), m_relativeLength(relativeLength)
{
}

QString ORArchiveItem::itemPath() const
{
    if (!hasPath())
        return QString();
    const QByteArrayView relative = relativePath();
    if (relative.isEmpty())
        return m_text->folder; // the listing folder itself
    return m_text->folder + QLatin1Char('/') + QString::fromUtf8(relative);
}

QString ORArchiveItem::displayName() const
{
    const QByteArrayView relative = relativePath();
    const qsizetype slash = relative.lastIndexOf('/');
    return QString::fromUtf8(slash < 0 ? relative : relative.sliced(slash + 1));
}

QDateTime ORArchiveItem::modified() const
{
    if (m_modified == std::numeric_limits<qint64>::min())
        return QDateTime();
    return QDateTime::fromMSecsSinceEpoch(m_modified, Qt::UTC);
}

void ORArchiveItem::setModified(const QDateTime &date)
{
    m_modified = date.isValid() ? date.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
}
