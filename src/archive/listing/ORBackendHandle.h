#pragma once

#include "archive/core/ORArchiveBackend.h"
#include "archive/core/ORArchiveVolumes.h"
#include "archive/listing/ORArchiveHandle.h"
#include "archive/names/ORNameEncodingDetector.h"

#include <QHash>
#include <QList>
#include <vector>

// The listing handle over any backend: all headers are read once when it opens, into
// compact records with the names in one buffer, or not at all when the backend keeps
// them in memory itself (indexedEntryCount()); entry data is read on demand, by a new
// pass up to the entry or, where the backend can, by going to it at once.
class ORBackendHandle : public ORArchiveHandle
{
public:
    ORBackendHandle(const ORArchiveVolumes::Set &volumes,
                    std::unique_ptr<ORArchiveBackend> backend);

    void setNameEncoding(quint32 encoding) override;
    int entryCount() const override;
    QString entryName(int index) const override;
    ORRawName entryRawName(int index) const override;
    bool entryIsDirectory(int index) const override;
    qint64 entrySize(int index) const override;
    QDateTime entryModificationDate(int index) const override;
    bool entryIsEncrypted(int index) const override;
    EntryInfo entryInfo(int index) const override;
    QByteArray entryContents(int index) override;
    QString extractEntry(int index, const QString &folder) override;
    bool isEncrypted() const override;
    bool namesAreEncrypted() const override;
    void setPassword(const QString &password) override;
    QString commonTopDirectory() const override;
    int lastError() const override;

private:
    // What the listing keeps of a header.
    struct Entry
    {
        QByteArray name; // into m_names when stored here
        bool nameIsUnicode = false;
        bool isDirectory = false;
        bool isEncrypted = false;
        bool isHardlink = false;
        bool backslashSeparates = false;
        bool hasModificationTime = false;
        QByteArray linkTarget; // of a hard link
        qint64 size = -1;
        qint64 seconds = 0;
        qint32 nanoseconds = 0;
    };
    // One header as stored here (40 bytes; the name in m_names).
    struct Record
    {
        qsizetype nameOffset = 0;
        qint64 size = -1;
        qint64 seconds = 0;
        qint32 nanoseconds = 0;
        quint32 nameLength = 0;
        quint8 flags = 0;
    };
    enum RecordFlag : quint8 {
        NameIsUnicode = 0x01,
        IsDirectory = 0x02,
        IsEncrypted = 0x04,
        IsHardlink = 0x08,
        BackslashSeparates = 0x10,
        HasModificationTime = 0x20,
    };

    void readHeaders();
    bool validIndex(int index) const;
    Entry entry(int index) const;
    static QDateTime dateOf(const Entry &entry);
    static Entry entryFor(const ORBackendEntry &header);
    quint32 decodingFor(const Entry &entry) const;
    QString decode(const Entry &entry, const QByteArray &bytes) const;
    QString decodedName(const Entry &entry) const;
    // The entry that holds the data of index (the target of a hard link); -1 when missing.
    int dataEntryFor(int index) const;
    // Starts a pass and moves to the entry; an ORArchiveError code.
    int seek(int index, ORBackendEntry *entry);
    std::optional<QByteArray> providePassword();
    // Writes the current entry's data to fd; an ORArchiveError code.
    int streamData(int fd, const ORBackendEntry &entry);

    ORArchiveVolumes::Set m_volumes;
    std::unique_ptr<ORArchiveBackend> m_backend;
    bool m_indexed = false; // the backend keeps the headers
    int m_count = 0;
    std::vector<Record> m_records;
    QByteArray m_names;
    QHash<int, QByteArray> m_linkTargets; // of hard links, by entry
    ORNameEncodingDetector::Result m_detection;
    quint32 m_encoding = 0;
    QString m_commonTop;
    bool m_encrypted = false;
    bool m_namesEncrypted = false;
    QString m_password;
    bool m_hasPassword = false;
    bool m_passwordTried = false;
    int m_lastError = 0;
};
