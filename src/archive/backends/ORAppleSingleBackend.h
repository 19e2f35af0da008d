#pragma once

#include "archive/ORArchiveBackend.h"

#include <QFile>
#include <QList>
#include <memory>

// AppleSingle and AppleDouble files (versions 1 and 2), read in the program: the data fork
// becomes a file named by the stored real name (else after the file, without ".as" or
// "._"), the resource fork, when it holds anything, a file of that name with ".rsrc"
// appended. Other entries (Finder and ProDOS information, icons, comments) are not written.
class ORAppleSingleBackend : public ORArchiveBackend
{
public:
    // Null when the file is no AppleSingle or AppleDouble file.
    static std::unique_ptr<ORAppleSingleBackend> open(const ORArchiveVolumes::Set &volumes);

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

private:
    struct Fork
    {
        ORBackendEntry entry;
        qint64 offset = 0;
    };
    explicit ORAppleSingleBackend(const ORArchiveVolumes::Set &volumes);
    bool readDirectory();

    ORArchiveVolumes::Set m_volumes;
    QFile m_file;
    QList<Fork> m_forks;
    int m_index = -1;
    qint64 m_done = 0; // bytes of the current fork delivered
    bool m_fatal = false;
    QByteArray m_buffer;
};
