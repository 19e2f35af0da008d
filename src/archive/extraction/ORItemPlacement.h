#pragma once

#include <QString>
#include <QStringList>

// Where the extracted items end up in the destination: the enclosing folder made for them,
// a solo item taken out of it, and the dates that folders and solo items are given.
class ORItemPlacement
{
public:
    struct Options
    {
        bool removesEnclosingForSolo = false;
        bool copiesTimeToEnclosing = false; // the archive's modification time
        bool copiesTimeToSolo = false;
        bool resetsSoloDate = false; // to now, unless the archive's time is copied
    };

    // archivePath: the archive whose time may be copied.
    explicit ORItemPlacement(const QString &archivePath) : m_archivePath(archivePath) {}

    Options &options() { return m_options; }

    // A new extraction: nothing placed yet, no destination.
    void reset();
    void setDestination(const QString &destination) { m_destination = destination; }
    // Makes the enclosing folder: the name made safe, numbered when it is taken. Returns an
    // ORArchiveError code.
    int makeEnclosingFolder(const QString &name);
    // The folder to extract into: the enclosing one, or else the destination.
    QString root() const;

    // With the top-level items extracted into root().
    void place(const QStringList &items);

    // The enclosing folder's name; null with none.
    QString enclosingName() const { return m_enclosingName; }
    QString createdItem() const { return m_createdItem; }
    bool wasSolo() const { return m_wasSolo; }

private:
    void applySoloDate(const QString &path) const;

    QString m_archivePath;
    Options m_options;
    QString m_destination;
    QString m_enclosing; // path; empty with none
    QString m_enclosingName;
    QString m_createdItem;
    bool m_wasSolo = false;
};
