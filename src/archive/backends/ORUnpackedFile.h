#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

// One file that an outside program unpacked into its private folder, read back in blocks
// as an entry's data. Opened without following links and without leaving that folder.
class ORUnpackedFile
{
public:
    ORUnpackedFile() = default;
    ~ORUnpackedFile() { close(); }
    ORUnpackedFile(const ORUnpackedFile &) = delete;
    ORUnpackedFile &operator=(const ORUnpackedFile &) = delete;

    // False when name is no regular file below folder.
    bool open(const QString &folder, const QByteArray &name);
    bool isOpen() const { return m_fd >= 0; }
    // The next block at its offset in the file: NoError, End (the file is closed then), or
    // DamagedData when reading fails. ORArchiveBackend's codes.
    int readBlock(const char **data, size_t *size, qint64 *offset);
    void close();

private:
    int m_fd = -1;
    qint64 m_offset = 0;
    std::unique_ptr<char[]> m_buffer;
};
