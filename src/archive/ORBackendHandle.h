#pragma once

#include "archive/ORArchiveBackend.h"
#include "archive/ORArchiveHandle.h"
#include "archive/ORArchiveVolumes.h"
#include "archive/ORNameEncodingDetector.h"

#include <QList>

// The listing handle over any backend: all headers are read once when it opens; entry
// data is read on demand by a new pass up to the entry.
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
    QByteArray entryContents(int index) override;
    QString extractEntry(int index, const QString &folder) override;
    bool isEncrypted() const override;
    bool namesAreEncrypted() const override;
    void setPassword(const QString &password) override;
    QString commonTopDirectory() const override;
    int lastError() const override;

private:
    struct Entry
    {
        QByteArray name;
        bool nameIsUnicode = false;
        bool isDirectory = false;
        bool isEncrypted = false;
        bool isHardlink = false;
        bool backslashSeparates = false;
        QByteArray linkTarget;
        qint64 size = -1;
        QDateTime modificationDate;
    };

    void readHeaders();
    bool validIndex(int index) const;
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
    QList<Entry> m_entries;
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
