#pragma once

#include "archive/names/ORRawName.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <memory>

// The reader's listing handle: entries by index, their data on demand.
// Calls on one handle must not overlap (one thread at a time).
class ORArchiveHandle
{
public:
    virtual ~ORArchiveHandle() = default;

    // Names are decoded with this encoding when not 0, else with the detected one.
    virtual void setNameEncoding(quint32 encoding) = 0;

    virtual int entryCount() const = 0;
    // The entry's path inside the archive, folders separated by "/".
    virtual QString entryName(int index) const = 0;
    virtual ORRawName entryRawName(int index) const = 0;
    virtual bool entryIsDirectory(int index) const = 0;
    virtual qint64 entrySize(int index) const = 0; // -1 when unknown
    virtual QDateTime entryModificationDate(int index) const = 0;
    virtual bool entryIsEncrypted(int index) const = 0;
    // What a listing shows of an entry, at once.
    struct EntryInfo
    {
        QString name;
        bool isDirectory = false;
        qint64 size = -1;
        QDateTime modified;
    };
    virtual EntryInfo entryInfo(int index) const
    {
        return {entryName(index), entryIsDirectory(index), entrySize(index),
                entryModificationDate(index)};
    }

    // The entry's whole uncompressed data, or empty when it cannot be read
    // (for example with a wrong password).
    virtual QByteArray entryContents(int index) = 0;
    // Writes the entry (a folder entry: the folder alone) into folder under its last
    // path component, under a free name. Returns the written path, or empty on failure.
    virtual QString extractEntry(int index, const QString &folder) = 0;

    virtual bool isEncrypted() const = 0;
    // True when the names themselves are encrypted (a 7z made with -mhe): there are no
    // entries until setPassword() gives the right password, which reads them again.
    virtual bool namesAreEncrypted() const = 0;
    virtual void setPassword(const QString &password) = 0;
    // The one folder that holds every entry, or a null string.
    virtual QString commonTopDirectory() const = 0;
    // ORArchiveError code of the last failed operation (0 when none).
    virtual int lastError() const = 0;
};
