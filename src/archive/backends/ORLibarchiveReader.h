#pragma once

#include "archive/core/ORArchiveBackend.h"
#include "archive/core/ORArchiveVolumes.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>
#include <sys/types.h>

struct archive;
class ORStreamPump;

// A libarchive reader over an archive's volumes: the formats and filters it reads without
// an outside program, the volumes read as files or through our own decompressing stream,
// and the password that it asks for.
class ORLibarchiveReader
{
public:
    explicit ORLibarchiveReader(const ORArchiveVolumes::Set &volumes);
    ~ORLibarchiveReader();
    ORLibarchiveReader(const ORLibarchiveReader &) = delete;
    ORLibarchiveReader &operator=(const ORLibarchiveReader &) = delete;

    // Opens a new reader in place of the one before and returns archive_read_open's
    // result; archive() is kept when that fails, for its error, and is null only when no
    // reader could be made at all. rawOnly: the data as one stream, whatever it holds.
    // headersOnly: the entries' data is read elsewhere, so every header follows a seek.
    int open(bool rawOnly, bool headersOnly);
    void close();
    struct archive *archive() const { return m_archive; }
    // The decompressed stream libarchive reads, if any.
    ORStreamPump *pump() const { return m_pump.get(); }

    // After an empty tar at the start of the data: true when the data is no tar at all
    // (something other than zeros follows, or a name that is no tar's).
    bool isNoTar() const;
    // At the end of the entries: reads the rest of our stream, whose end (a tar's padding,
    // the gzip trailer with its CRC) libarchive does not ask for. False, with libarchive's
    // error set, when the stream is damaged.
    bool streamEndsWell();
    // True when the data is compressed: by libarchive's filters or by our own stream.
    bool isCompressed() const;

    qint64 bytesConsumed() const;
    QString currentVolume() const;
    qint64 archiveSize() const { return m_archiveSize; }
    // The first volume's modification time.
    qint64 archiveTime() const { return m_archiveTime; }

    void setPasswordSource(ORArchiveBackend::PasswordSource source)
    {
        m_passwordSource = std::move(source);
    }

private:
    static const char *passphrase(struct archive *archive, void *self);
    // libarchive's read callback over m_pump.
    static ssize_t readPump(struct archive *archive, void *self, const void **buffer);

    ORArchiveVolumes::Set m_volumes;
    QList<QByteArray> m_paths;
    QList<qint64> m_volumeEnds; // cumulative sizes
    qint64 m_archiveSize = 0;
    qint64 m_archiveTime = 0;

    struct archive *m_archive = nullptr;
    std::unique_ptr<ORStreamPump> m_pump;

    ORArchiveBackend::PasswordSource m_passwordSource;
    QByteArray m_passwordHold;
};
