#pragma once

#include "archive/core/ORArchiveBackend.h"
#include "archive/core/ORPrivateFolder.h"

#include <memory>

// An archive read through the file that a converting decoder made of it (the ADF of a DMS,
// the ISO of a CD image): the other backends read the converted file, which lives in a
// private folder for as long as this backend.
class ORConvertedBackend : public ORArchiveBackend
{
public:
    // Null when no backend reads the converted file at converted (inside folder).
    static std::unique_ptr<ORConvertedBackend> open(std::unique_ptr<ORPrivateFolder> folder,
                                                    const QString &converted,
                                                    const QString &original);

    int rewind() override { return m_inner->rewind(); }
    int nextEntry(ORBackendEntry *entry) override { return m_inner->nextEntry(entry); }
    int readBlock(const char **data, size_t *size, qint64 *offset) override
    {
        return m_inner->readBlock(data, size, offset);
    }
    bool isFatal() const override { return m_inner->isFatal(); }
    qint64 bytesConsumed() const override { return m_inner->bytesConsumed(); }
    qint64 archiveSize() const override { return m_inner->archiveSize(); }
    QString currentVolume() const override { return m_original; }
    bool listsHeadersCheaply() const override { return m_inner->listsHeadersCheaply(); }
    bool isSingleFile() const override { return m_inner->isSingleFile(); }
    bool caresAboutPasswordEncoding() const override
    {
        return m_inner->caresAboutPasswordEncoding();
    }
    bool decryptsEntries() const override { return m_inner->decryptsEntries(); }
    void setPasswordSource(PasswordSource source) override
    {
        m_inner->setPasswordSource(std::move(source));
    }
    void setStopCheck(std::function<bool()> check) override
    {
        m_inner->setStopCheck(std::move(check));
    }
    void setWorkFolder(const QString &folder) override { m_inner->setWorkFolder(folder); }
    void endWork() override { m_inner->endWork(); }
    void setWorkLimit(qint64 bytes, WorkLimit allowed) override
    {
        m_inner->setWorkLimit(bytes, std::move(allowed));
    }
    void setReadsAhead(bool on) override { m_inner->setReadsAhead(on); }
    QString neededProgram() const override { return m_inner->neededProgram(); }
    QString neededPackage() const override { return m_inner->neededPackage(); }

private:
    ORConvertedBackend() = default;

    // The folder outlives the backend that reads from it.
    std::unique_ptr<ORPrivateFolder> m_folder;
    std::unique_ptr<ORArchiveBackend> m_inner;
    QString m_original;
};
