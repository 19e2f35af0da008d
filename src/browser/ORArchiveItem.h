#pragma once

#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <limits>

#include <vector>

// What the items of one listing share: the listing folder and the text of every name, in
// UTF-8 (each item's name and its path below the listing folder are ranges of this text,
// so a listing of a million entries holds no million strings). The text grows in chunks
// that never move, so that it needs no room to spare while it grows.
class ORListingText
{
public:
    static constexpr int chunkBits = 20;
    static constexpr qsizetype chunkSize = qsizetype(1) << chunkBits;

    QString folder; // the listing folder

    // Adds text and returns where it begins; noRoom when it cannot be held (longer than a
    // chunk, or the text is full).
    static constexpr quint32 noRoom = 0xFFFFFFFFu;
    quint32 append(QByteArrayView text);
    QByteArrayView view(quint32 offset, quint32 length) const
    {
        return QByteArrayView(m_chunks[offset >> chunkBits])
            .sliced(offset & (chunkSize - 1), length);
    }

private:
    std::vector<QByteArray> m_chunks;
};

// One listed entry of an archive, or a folder of the tree that has no entry of its own
// (a made-up folder). Small (48 bytes): what a row shows is computed when it is shown.
class ORArchiveItem
{
public:
    static constexpr quint32 noPath = std::numeric_limits<quint32>::max();

    // name and relative: ranges of text (relativeOffset noPath: the name leads outside
    // the listing folder and has no path there).
    ORArchiveItem(const ORListingText *text, quint32 nameOffset, quint32 nameLength,
                  quint32 relativeOffset, quint32 relativeLength, bool folder);

    bool isFolder = false;
    // The entry index in the archive; -1 for a made-up folder.
    int index = -1;
    qint64 size = 0;

    // The entry's name inside the archive (a relative path such as "docs/a.txt"); for a
    // made-up folder, its last path component.
    QString itemName() const { return QString::fromUtf8(nameView()); }
    // The same in UTF-8.
    QByteArrayView nameView() const { return m_text->view(m_nameOffset, m_nameLength); }
    // The item's path below the listing folder, its folders cleaned ("docs/a.txt"), in
    // UTF-8; empty for a name that leads outside.
    QByteArrayView relativePath() const
    {
        return hasPath() ? m_text->view(m_relativeOffset, m_relativeLength) : QByteArrayView();
    }
    bool hasPath() const { return m_relativeOffset != noPath; }
    // Where relativePath() lies in the listing's text (noPath when it has none).
    quint32 relativeOffset() const { return m_relativeOffset; }
    // Where the item would lie in the listing folder (nothing is written there while
    // listing); empty for a name that leads outside.
    QString itemPath() const;
    // The last path component of that path: the name the row shows.
    QString displayName() const;
    QDateTime modified() const;
    void setModified(const QDateTime &date);
    bool isMadeUp() const { return index < 0; }

private:
    const ORListingText *m_text;
    quint32 m_nameOffset;
    quint32 m_nameLength;
    quint32 m_relativeOffset;
    quint32 m_relativeLength;
    qint64 m_modified = std::numeric_limits<qint64>::min(); // ms since the epoch; min: none
};
