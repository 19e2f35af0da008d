#pragma once

#include "archive/core/ORArchiveBackend.h"

// An archive that is recognised but cannot be read here: every pass ends at once with the
// reason (a program that is not installed, a format version no decoder reads), so that the
// job says why instead of calling the file no archive.
class ORRefusedBackend : public ORArchiveBackend
{
public:
    ORRefusedBackend(const ORArchiveVolumes::Set &volumes, int code,
                     const QString &program = QString(), const QString &package = QString());

    int rewind() override { return m_code; }
    int nextEntry(ORBackendEntry *) override { return m_code; }
    int readBlock(const char **, size_t *, qint64 *) override { return m_code; }
    bool isFatal() const override { return true; }
    qint64 bytesConsumed() const override { return 0; }
    qint64 archiveSize() const override { return m_archiveSize; }
    QString currentVolume() const override { return m_volume; }
    bool listsHeadersCheaply() const override { return true; }
    bool isSingleFile() const override { return false; }
    bool caresAboutPasswordEncoding() const override { return false; }
    bool decryptsEntries() const override { return false; }
    void setPasswordSource(PasswordSource) override {}
    QString neededProgram() const override { return m_program; }
    QString neededPackage() const override { return m_package; }

private:
    int m_code;
    QString m_volume;
    qint64 m_archiveSize = 0;
    QString m_program;
    QString m_package;
};
