#pragma once

#include "archive/ORArchiveBackend.h"

#include <QFile>
#include <QList>

// The reading side shared by the Macintosh file wrappers whose forks lie whole at known
// places in the file (AppleSingle, AppleDouble, MacBinary): each fork is an entry read
// straight from its span. A subclass finds the spans when it opens the file.
class ORForkFileBackend : public ORArchiveBackend
{
public:
    int rewind() override;
    int nextEntry(ORBackendEntry *entry) override;
    int readBlock(const char **data, size_t *size, qint64 *offset) override;
    bool isFatal() const override { return m_fatal; }
    qint64 bytesConsumed() const override;
    qint64 archiveSize() const override { return m_file.size(); }
    QString currentVolume() const override { return m_volumes.first; }
    bool listsHeadersCheaply() const override { return true; }
    bool isSingleFile() const override { return false; }
    bool caresAboutPasswordEncoding() const override { return false; }
    bool decryptsEntries() const override { return false; }
    void setPasswordSource(PasswordSource) override {}

    // A stored Macintosh name as one item: '/' is a character there, not a folder; empty
    // when nothing of it is left.
    static QByteArray itemName(QByteArray name);

protected:
    explicit ORForkFileBackend(const ORArchiveVolumes::Set &volumes);
    // Opens the file; false when it cannot be read.
    bool openFile() { return m_file.open(QIODevice::ReadOnly); }
    // A fork of length bytes at offset, entered under name.
    void addFork(const QByteArray &name, qint64 offset, qint64 length, bool hasTime, qint64 time);
    bool hasForks() const { return !m_forks.isEmpty(); }

    ORArchiveVolumes::Set m_volumes;
    QFile m_file;

private:
    struct Fork
    {
        ORBackendEntry entry;
        qint64 offset = 0;
    };
    QList<Fork> m_forks;
    int m_index = -1;
    qint64 m_done = 0; // bytes of the current fork delivered
    bool m_fatal = false;
    QByteArray m_buffer;
};
