#include "archive/extraction/ORBackendExtractor.h"

#include "archive/core/ORArchiveError.h"
#include "archive/core/ORArchiveFiles.h"
#include "archive/extraction/ORExtractionLimits.h"
#include "archive/extraction/ORExtractionTarget.h"
#include "archive/names/ORArchiveNames.h"
#include "archive/names/OREncodings.h"
#include "archive/names/ORProvisionalNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Small pieces of entry data are gathered into blocks of this size before they go to
// disk. The block stays in the core's cache between the decompressor's copy and the
// kernel's; a block of 1 MiB did not, and cost twice bsdtar's time on a busy machine.
constexpr size_t writeBlockSize = 64 << 10;
// Progress is reported at most this often (milliseconds).
constexpr qint64 progressInterval = 100;
// Enough names to tell an encoding; more only cost memory.
constexpr qint64 detectionBytesLimit = 8 << 20;
// Entries from this size on are held against the free space before they are written.
constexpr qint64 largeEntrySize = 16 << 20;

// Writes all of data at offset; an errno on failure, else 0.
int writeAll(int fd, const char *data, size_t size, qint64 offset)
{
    while (size > 0) {
        const ssize_t n = ::pwrite(fd, data, size, off_t(offset));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : ENOSPC;
        data += n;
        size -= size_t(n);
        offset += n;
    }
    return 0;
}

void setDate(const QByteArray &path, const struct timespec &when)
{
    struct timespec times[2];
    times[0].tv_sec = 0;
    times[0].tv_nsec = UTIME_OMIT;
    times[1] = when;
    ::utimensat(AT_FDCWD, path.constData(), times, AT_SYMLINK_NOFOLLOW);
}

} // namespace

ORBackendExtractor::ORBackendExtractor(const ORArchiveVolumes::Set &volumes,
                                       std::unique_ptr<ORArchiveBackend> backend,
                                       BackendOpener reopen)
    : m_volumes(volumes), m_reopen(std::move(reopen)), m_backend(std::move(backend)),
      m_enclosingName(ORArchiveNames::enclosingName(volumes.first))
{
    if (m_backend) {
        m_backend->setPasswordSource([this] { return providePassword(); });
        m_backend->setStopCheck([this] { return shouldStop(); });
        m_backend->setWorkProgress([this](double fraction) { workProgressed(fraction); });
    }
}

ORBackendExtractor::~ORBackendExtractor() = default;

QString ORBackendExtractor::filename() const
{
    return m_volumes.first;
}

QStringList ORBackendExtractor::allFilenames() const
{
    return m_volumes.volumes;
}

bool ORBackendExtractor::volumeScanningFailed() const
{
    return m_volumes.scanningFailed;
}

QString ORBackendExtractor::missingVolumeName() const
{
    return m_volumes.missingVolume ? m_volumes.missingName : m_volumes.nextName;
}

QString ORBackendExtractor::neededProgram() const
{
    return m_backend ? m_backend->neededProgram() : QString();
}

QString ORBackendExtractor::neededPackage() const
{
    return m_backend ? m_backend->neededPackage() : QString();
}

bool ORBackendExtractor::caresAboutPasswordEncoding() const
{
    return m_backend && m_backend->caresAboutPasswordEncoding();
}

QString ORBackendExtractor::currentFilename() const
{
    return m_backend ? m_backend->currentVolume() : m_volumes.first;
}

void ORBackendExtractor::setPasswordEncodingName(const QString &encodingName)
{
    m_passwordEncodingName = encodingName;
}

void ORBackendExtractor::setPassword(const QString &password)
{
    m_password = password;
    m_hasPassword = true;
}

void ORBackendExtractor::setDelegate(ORArchiveExtractorDelegate *delegate)
{
    m_delegate = delegate;
}

void ORBackendExtractor::setPropagatesRelevantMetadata(bool on)
{
    m_propagatesMetadata = on;
}

void ORBackendExtractor::setAlwaysRenamesFiles(bool on)
{
    m_alwaysRenames = on;
}

void ORBackendExtractor::setCopiesArchiveModificationTimeToEnclosingDirectory(bool on)
{
    m_copiesTimeToEnclosing = on;
}

void ORBackendExtractor::setCopiesArchiveModificationTimeToSoloItems(bool on)
{
    m_copiesTimeToSolo = on;
}

void ORBackendExtractor::setResetsDateForSoloItems(bool on)
{
    m_resetsSoloDate = on;
}

void ORBackendExtractor::setExpansionLimit(qint64 bytes)
{
    m_expansionLimitSetting = qMax<qint64>(bytes, 0);
}

void ORBackendExtractor::addIndexFilter(int index)
{
    m_filter.insert(index);
}

void ORBackendExtractor::setTestsOnly(bool on)
{
    m_testsOnly = on;
}

void ORBackendExtractor::setDestination(const QString &folder)
{
    m_destination = folder;
}

void ORBackendExtractor::setRemovesEnclosingDirectoryForSoloItems(bool on)
{
    m_removesEnclosingForSolo = on;
}

void ORBackendExtractor::setEnclosingDirectoryName(const QString &name)
{
    m_enclosingName = name;
}

QString ORBackendExtractor::defaultEnclosingDirectoryName() const
{
    return ORArchiveNames::enclosingName(m_volumes.first);
}

QString ORBackendExtractor::enclosingDirectoryName() const
{
    return m_usedEnclosingName;
}

QString ORBackendExtractor::createdItem() const
{
    return m_createdItem;
}

bool ORBackendExtractor::wasSoloItem() const
{
    return m_wasSolo;
}

bool ORBackendExtractor::shouldStop()
{
    if (!m_stopRequested && m_delegate && m_delegate->extractionShouldStop(this))
        m_stopRequested = true;
    return m_stopRequested;
}

// --- names -------------------------------------------------------------------------------

ORRawName ORBackendExtractor::rawNameFor(const ORBackendEntry &entry)
{
    if (entry.nameIsUnicode)
        return ORRawName(entry.name, OREncodings::UTF8, 1.0f);
    const bool ascii = ORArchiveNames::isAscii(entry.name);
    // A test writes no names: they are only reported, and decoded as they come.
    if (!m_detectionDone && !ascii && !m_deferring && !m_testsOnly) {
        // Backslashes can only be told from the second byte of a double-byte character
        // once the name is decoded: such names are detected from a pass of their own.
        if (entry.backslashSeparates)
            detectFromAllHeaders();
        else
            m_deferring = true;
    }
    if (!m_detectionDone)
        return ascii ? ORRawName(entry.name, OREncodings::ASCII, 1.0f)
                     : ORRawName(entry.name, OREncodings::None, 0.0f);
    return ORRawName(entry.name, m_detection.encoding, m_detection.confidence, m_detection.likely);
}

QString ORBackendExtractor::decodeWithChoice(const QByteArray &bytes) const
{
    quint32 encoding = m_chosenEncoding;
    if (encoding == OREncodings::None)
        encoding = m_detection.encoding;
    if (encoding == OREncodings::None || !OREncodings::find(encoding))
        encoding = OREncodings::ISOLatin1;
    return OREncodings::decode(bytes, encoding);
}

quint32 ORBackendExtractor::encodingFor(const ORRawName &raw)
{
    if (m_chosenEncoding != OREncodings::None && raw.canDecodeWithEncoding(m_chosenEncoding))
        return m_chosenEncoding;
    if (m_delegate) {
        const quint32 answer =
            OREncodings::encodingForName(m_delegate->encodingNameForRawName(this, raw));
        if (answer != OREncodings::None) {
            m_chosenEncoding = answer;
            return answer;
        }
    }
    if (raw.encoding() != OREncodings::None && OREncodings::find(raw.encoding()))
        return raw.encoding();
    return OREncodings::ISOLatin1;
}

QString ORBackendExtractor::decodedName(const ORBackendEntry &entry, const ORRawName &raw)
{
    QString name;
    if (entry.nameIsUnicode)
        name = QString::fromUtf8(entry.name);
    else if (ORArchiveNames::isAscii(entry.name))
        name = QString::fromLatin1(entry.name);
    else if (m_deferring && !m_detectionDone) {
        name = ORProvisionalNames::provisional(entry.name);
        if (!m_deferredSeen.contains(entry.name)) {
            m_deferredSeen.insert(entry.name);
            m_deferred.append({entry.name, name});
        }
    } else
        name = OREncodings::decode(entry.name, encodingFor(raw));
    if (entry.backslashSeparates)
        name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return name;
}

QString ORBackendExtractor::decodedLink(const ORBackendEntry &entry)
{
    const QByteArray &target = entry.linkTarget;
    if (ORArchiveNames::isAscii(target))
        return QString::fromLatin1(target);
    if (entry.nameIsUnicode && ORArchiveNames::isValidUtf8(target))
        return QString::fromUtf8(target);
    if (m_deferring && !m_detectionDone)
        return ORProvisionalNames::provisional(target);
    return decodeWithChoice(target);
}

int ORBackendExtractor::finishDeferredNames(ORExtractionTarget &target, QStringList *items)
{
    m_detection = ORNameEncodingDetector::detect(m_passNames);
    m_detectionDone = true;
    m_deferring = false;
    // The questions come in the archive's order, as they would have during the pass.
    ORProvisionalNames names;
    for (const auto &[bytes, provisional] : std::as_const(m_deferred)) {
        const quint32 encoding = encodingFor(
            ORRawName(bytes, m_detection.encoding, m_detection.confidence, m_detection.likely));
        if (shouldStop())
            return ORArchiveError::Stopped;
        names.map(provisional, OREncodings::decode(bytes, encoding));
    }
    ORProvisionalNames::Renames renamed;
    QList<QByteArray> links;
    *items = names.finish(
        target.root(), *items, [this](const QByteArray &bytes) { return decodeWithChoice(bytes); },
        &renamed, &links);
    target.relocate(renamed);
    // A link whose target now names other items must still stay inside.
    for (const QByteArray &link : std::as_const(links)) {
        if (!target.linkLeadsInside(link))
            ::unlink(link.constData());
    }
    m_deferred.clear();
    m_deferredSeen.clear();
    return ORArchiveError::NoError;
}

void ORBackendExtractor::detectFromAllHeaders()
{
    m_detectionDone = true;
    std::unique_ptr<ORArchiveBackend> scan = m_reopen ? m_reopen(m_volumes) : nullptr;
    if (!scan)
        return;
    // Headers that need a password get the one given, without asking again.
    scan->setPasswordSource([this]() -> std::optional<QByteArray> {
        if (!m_hasPassword)
            return std::nullopt;
        return passwordBytes();
    });
    QList<QByteArray> names;
    qint64 bytes = 0;
    if (scan->rewind() == ORArchiveError::NoError) {
        ORBackendEntry entry;
        for (;;) {
            const int code = scan->nextEntry(&entry);
            if (code == ORArchiveBackend::End || (code != 0 && scan->isFatal()))
                break;
            if (!entry.nameIsUnicode && bytes < detectionBytesLimit) {
                names.append(entry.name);
                bytes += entry.name.size();
            }
            if (shouldStop())
                break;
        }
    }
    m_detection = ORNameEncodingDetector::detect(names);
}

int ORBackendExtractor::headerPass()
{
    QList<QByteArray> names;
    qint64 bytes = 0;
    qint64 total = 0;
    qint64 required = 0;
    bool sizesKnown = true;
    int code = m_backend->rewind();
    if (code != ORArchiveError::NoError)
        return code;
    ORBackendEntry entry;
    for (int index = 0;; ++index) {
        if (shouldStop())
            return ORArchiveError::Stopped;
        code = m_backend->nextEntry(&entry);
        if (code == ORArchiveBackend::End)
            break;
        if (code != ORArchiveError::NoError && m_backend->isFatal())
            return code;
        if (!entry.nameIsUnicode && bytes < detectionBytesLimit) {
            names.append(entry.name);
            bytes += entry.name.size();
        }
        if (m_filter.isEmpty() || m_filter.contains(index)) {
            const bool data =
                entry.type == ORBackendEntry::File || entry.type == ORBackendEntry::Hardlink;
            if (data && entry.size < 0)
                sizesKnown = false;
            else if (data)
                total += entry.size;
            if (data && entry.size > 0 && !entry.sparse && !entry.zeroFillsToSize)
                required += entry.size;
        }
    }
    bool anyNonAscii = false;
    for (const QByteArray &name : names)
        anyNonAscii = anyNonAscii || !ORArchiveNames::isAscii(name);
    if (anyNonAscii)
        m_detection = ORNameEncodingDetector::detect(names);
    m_detectionDone = anyNonAscii;
    m_totalSize = sizesKnown ? total : -1;
    m_requiredSpace = required;
    return ORArchiveError::NoError;
}

int ORBackendExtractor::parse()
{
    m_stopRequested = false;
    if (m_parsed)
        return m_parseResult;
    m_parsed = true;
    if (!m_backend || m_volumes.missingVolume)
        return m_parseResult = ORArchiveError::MissingVolume;
    if (m_backend->listsHeadersCheaply())
        return m_parseResult = headerPass();

    // Streamed formats: make sure that the archive starts well, and leave the rest to the
    // extraction itself.
    int code = m_backend->rewind();
    if (code == ORArchiveError::NoError) {
        ORBackendEntry entry;
        code = m_backend->nextEntry(&entry);
        if (code == ORArchiveBackend::End || !m_backend->isFatal())
            code = ORArchiveError::NoError;
    }
    if (code == ORArchiveError::NoError && shouldStop())
        code = ORArchiveError::Stopped;
    return m_parseResult = code;
}

// --- passwords ---------------------------------------------------------------------------

QByteArray ORBackendExtractor::passwordBytes() const
{
    if (caresAboutPasswordEncoding() && !m_passwordEncodingName.isEmpty()) {
        const quint32 encoding = OREncodings::encodingForName(m_passwordEncodingName);
        if (encoding != OREncodings::None)
            return OREncodings::encode(m_password, encoding);
    }
    return m_password.toUtf8();
}

std::optional<QByteArray> ORBackendExtractor::untriedPassword()
{
    if (!m_hasPassword)
        return std::nullopt;
    const QByteArray bytes = passwordBytes();
    if (m_triedPasswords.contains(bytes))
        return std::nullopt;
    m_triedPasswords.append(bytes);
    return bytes;
}

std::optional<QByteArray> ORBackendExtractor::providePassword()
{
    if (auto password = untriedPassword())
        return password;
    if (!m_delegate || m_stopRequested)
        return std::nullopt;
    // None yet, or the one given did not fit: the delegate may give another. The same one
    // again ends the attempts, so that a remembered wrong password cannot loop.
    m_delegate->extractionNeedsPassword(this);
    if (shouldStop())
        return std::nullopt;
    return untriedPassword();
}

// --- extraction --------------------------------------------------------------------------

void ORBackendExtractor::reportProgress(const OREntryProperties &properties, qint64 entryDone,
                                        qint64 entrySize, bool force)
{
    if (!m_delegate)
        return;
    const qint64 now = m_progressClock.elapsed();
    if (!force && m_lastProgress >= 0 && now - m_lastProgress < progressInterval)
        return;
    m_lastProgress = now;
    if (m_totalSize >= 0) {
        m_delegate->extractionProgress(this, properties, entryDone, entrySize,
                                       qMin(qMax(m_totalDone, m_workDone), m_totalSize),
                                       m_totalSize);
        return;
    }
    const qint64 archiveSize = m_backend->archiveSize();
    double total = archiveSize > 0 ? double(m_backend->bytesConsumed()) / double(archiveSize) : 0;
    double entryFraction = entrySize > 0 ? double(entryDone) / double(entrySize) : 0;
    m_delegate->extractionEstimatedProgress(this, properties, qBound(0.0, entryFraction, 1.0),
                                            qBound(0.0, total, 1.0));
}

void ORBackendExtractor::workProgressed(double fraction)
{
    // The program unpacks everything before the first entry's data comes; its share stands
    // for the data until the copying out of its folder overtakes it.
    if (m_totalSize >= 0) {
        m_workDone = qMax(m_workDone, qint64(qBound(0.0, fraction, 1.0) * double(m_totalSize)));
    }
    reportProgress(m_currentEntry, 0, m_currentEntry.size, false);
}

int ORBackendExtractor::writeData(int fd, const ORBackendEntry &entry,
                                  const OREntryProperties &properties)
{
    m_currentEntry = properties;
    const bool discard = fd < 0;
    char *buffer = m_buffer.get();
    size_t buffered = 0;
    qint64 bufferStart = 0;
    qint64 end = 0; // end of the data written so far
    qint64 endOffset = -1;
    qint64 entryDone = 0;

    auto flush = [&]() -> int {
        if (buffered == 0)
            return 0;
        const int error = writeAll(fd, buffer, buffered, bufferStart);
        bufferStart += qint64(buffered);
        buffered = 0;
        return error;
    };

    for (;;) {
        const char *data = nullptr;
        size_t size = 0;
        qint64 offset = 0;
        const int code = m_backend->readBlock(&data, &size, &offset);
        if (code == ORArchiveBackend::End) {
            endOffset = offset;
            break;
        }
        if (code != ORArchiveError::NoError)
            return m_stopRequested ? int(ORArchiveError::Stopped) : code;
        if (size == 0)
            continue;
        if (discard) {
            // A test: the block has passed the reader's checks, and that is all.
        } else if (offset != bufferStart + qint64(buffered)) {
            if (const int error = flush())
                return ORExtractionTarget::codeForErrno(error);
            bufferStart = offset;
        }
        if (discard) {
        } else if (buffered == 0 && size >= writeBlockSize) {
            if (const int error = writeAll(fd, data, size, offset))
                return ORExtractionTarget::codeForErrno(error);
            bufferStart = offset + qint64(size);
        } else {
            const char *p = data;
            size_t left = size;
            while (left > 0) {
                const size_t n = qMin(left, writeBlockSize - buffered);
                std::memcpy(buffer + buffered, p, n);
                buffered += n;
                p += n;
                left -= n;
                if (buffered == writeBlockSize) {
                    if (const int error = flush())
                        return ORExtractionTarget::codeForErrno(error);
                }
            }
        }
        end = qMax(end, offset + qint64(size));
        entryDone += qint64(size);
        m_totalDone += qint64(size);
        reportProgress(properties, entryDone, entry.size, false);
        // Only what is written counts against the expansion limit.
        if ((!discard && !mayWrite(qint64(size), properties)) || shouldStop())
            return ORArchiveError::Stopped;
    }
    if (const int error = flush())
        return ORExtractionTarget::codeForErrno(error);

    const qint64 writtenEnd = end; // the file reaches this far already
    if (entry.size >= 0 && end < entry.size) {
        // A sparse file may end in a hole, which the format marks by ending the data at the
        // entry's size. Otherwise the data stopped short: the archive is cut off, or a
        // volume is missing. (Some formats give a meaningless end offset, so it only
        // counts when it matches the size.)
        if (endOffset != entry.size && !entry.zeroFillsToSize)
            return m_volumes.isVolumeSet ? ORArchiveError::MissingVolume
                                         : ORArchiveError::DamagedData;
        end = entry.size;
    }
    if (end <= writtenEnd || discard)
        return ORArchiveError::NoError;
    // A hole at the end: the file is made as long as the entry (never shorter than it is).
    struct stat st;
    if (::fstat(fd, &st) == 0 && st.st_size < end && ::ftruncate(fd, off_t(end)) != 0)
        return ORExtractionTarget::codeForErrno(errno);
    return ORArchiveError::NoError;
}

bool ORBackendExtractor::mayWrite(qint64 bytes, const OREntryProperties &properties)
{
    m_written += bytes;
    if (m_written <= m_expansionLimit || m_expansionAllowed)
        return true;
    if (m_delegate && m_delegate->extractionExceedsExpansionLimit(this, properties, m_written,
                                                                  m_expansionLimit)) {
        m_expansionAllowed = true;
        return true;
    }
    m_stopRequested = true;
    return false;
}

bool ORBackendExtractor::mayUnpack(qint64 unpacked)
{
    if (m_expansionAllowed)
        return true;
    // Asked for the entry whose data waits on the program: the first one it unpacks for.
    if (m_delegate && !m_stopRequested &&
        m_delegate->extractionExceedsExpansionLimit(this, m_currentEntry, unpacked,
                                                    m_expansionLimit)) {
        m_expansionAllowed = true;
        return true;
    }
    m_stopRequested = true;
    return false;
}

int ORBackendExtractor::checkFreeSpace(qint64 size) const
{
    if (size <= 0)
        return ORArchiveError::NoError;
    const qint64 available = ORExtractionLimits::freeSpace(m_destination);
    return available >= 0 && size > available ? int(ORArchiveError::DiskFull)
                                              : int(ORArchiveError::NoError);
}

int ORBackendExtractor::extractEntry(ORExtractionTarget &target, const ORBackendEntry &entry,
                                     const OREntryProperties &properties, const QString &name,
                                     QString *path)
{
    QStringList components;
    if (!ORArchiveNames::cleanComponents(name, &components)) {
        if (m_delegate)
            m_delegate->willExtractEntry(this, properties, QString());
        return ORArchiveError::UnsafePath;
    }
    if (components.isEmpty()) {
        if (m_delegate)
            m_delegate->willExtractEntry(this, properties, target.root());
        // The archive's own root folder ("./") is the destination itself.
        if (entry.type == ORBackendEntry::Directory) {
            *path = target.root();
            return ORArchiveError::NoError;
        }
        return ORArchiveError::DamagedData;
    }
    const ORExtractionTarget::Metadata metadata = ORExtractionTarget::metadataOf(entry);
    const bool holdsData = entry.type == ORBackendEntry::File ||
                           (entry.type == ORBackendEntry::Hardlink && entry.size > 0);
    if (holdsData && entry.encrypted && !m_backend->decryptsEntries()) {
        if (m_delegate)
            m_delegate->willExtractEntry(this, properties, QString());
        return ORArchiveError::UnsupportedEncryption;
    }

    ORBackendEntry::Type type = entry.type;
    QStringList linkComponents;
    if (type == ORBackendEntry::Hardlink) {
        if (!ORArchiveNames::cleanComponents(decodedLink(entry), &linkComponents)) {
            if (m_delegate)
                m_delegate->willExtractEntry(this, properties, QString());
            return ORArchiveError::UnsafePath;
        }
        if (entry.size > 0) {
            // The link carries the data of all its names (cpio): link, then write through
            // the new name into the file that this extraction made. Without the target,
            // it becomes a file of its own.
            int code = target.makeHardlink(components, linkComponents, path);
            if (code != ORArchiveError::LinkTargetMissing && m_delegate)
                m_delegate->willExtractEntry(this, properties, *path);
            if (code == ORArchiveError::NoError) {
                int fd = -1;
                code = target.reopenFile(*path, &fd);
                if (code != ORArchiveError::NoError)
                    return code;
                code = writeData(fd, entry, properties);
                if (code != ORArchiveError::NoError) {
                    ::close(fd);
                    return code;
                }
                return target.finishFile(fd, metadata);
            }
            if (code != ORArchiveError::LinkTargetMissing)
                return code;
            type = ORBackendEntry::File;
        }
    }

    int code = ORArchiveError::NoError;
    switch (type) {
    case ORBackendEntry::Directory:
        code = target.makeDirectory(components, metadata, path);
        if (m_delegate)
            m_delegate->willExtractEntry(this, properties, *path);
        return code;

    case ORBackendEntry::File: {
        // A streamed archive declares each size only in the entry's own header.
        if (entry.size >= largeEntrySize && !entry.sparse && !entry.zeroFillsToSize) {
            code = checkFreeSpace(entry.size);
            if (code != ORArchiveError::NoError) {
                if (m_delegate)
                    m_delegate->willExtractEntry(this, properties, QString());
                return code;
            }
        }
        int fd = -1;
        code = target.createFile(components, &fd, path);
        if (m_delegate)
            m_delegate->willExtractEntry(this, properties, *path);
        if (code != ORArchiveError::NoError)
            return code;
        code = writeData(fd, entry, properties);
        if (code != ORArchiveError::NoError) {
            target.discardFile(fd, *path);
            path->clear();
            return code;
        }
        return target.finishFile(fd, metadata);
    }

    case ORBackendEntry::Symlink: {
        const QString link = decodedLink(entry);
        if (m_delegate)
            m_delegate->willExtractEntry(this, properties, QString());
        if (!ORArchiveNames::linkStaysInside(components, link))
            return ORArchiveError::UnsafePath;
        return target.makeSymlink(components, QFile::encodeName(link), metadata, path);
    }

    case ORBackendEntry::Hardlink:
        code = target.makeHardlink(components, linkComponents, path);
        if (m_delegate)
            m_delegate->willExtractEntry(this, properties, *path);
        return code;

    case ORBackendEntry::Special:
        if (m_delegate)
            m_delegate->willExtractEntry(this, properties, QString());
        return ORArchiveError::UnsupportedEntry;
    }
    return ORArchiveError::UnknownError;
}

int ORBackendExtractor::testEntry(const ORBackendEntry &entry, const OREntryProperties &properties)
{
    if (m_delegate)
        m_delegate->willExtractEntry(this, properties, QString());
    // Folders, links and special entries carry no data to check.
    const bool holdsData = entry.type == ORBackendEntry::File ||
                           (entry.type == ORBackendEntry::Hardlink && entry.size > 0);
    if (!holdsData)
        return ORArchiveError::NoError;
    if (entry.encrypted && !m_backend->decryptsEntries())
        return ORArchiveError::UnsupportedEncryption;
    return writeData(-1, entry, properties);
}

int ORBackendExtractor::testArchive()
{
    // Another program that unpacks the archive writes into a private folder inside the
    // destination, held to the expansion limit as it writes.
    if (!m_destination.isEmpty()) {
        const QString folder = QDir::cleanPath(QDir(m_destination).absolutePath());
        if (!QFileInfo(folder).isDir())
            return ORArchiveError::OutputFailed;
        m_backend->setWorkFolder(folder);
    }
    m_expansionLimit = m_expansionLimitSetting > 0
                           ? m_expansionLimitSetting
                           : ORExtractionLimits::expansionLimit(m_backend->archiveSize());
    m_backend->setWorkLimit(m_expansionLimit,
                            [this](qint64 unpacked) { return mayUnpack(unpacked); });
    m_passNames.clear();
    m_passNameBytes = 0;
    const int code = extractEntries(nullptr);
    m_backend->endWork();
    return code;
}

int ORBackendExtractor::extractEntries(ORExtractionTarget *target)
{
    int code = m_backend->rewind();
    if (code != ORArchiveError::NoError)
        return code;
    // Reading ahead pays only when every entry is taken; it ends with the pass.
    m_backend->setReadsAhead(m_filter.isEmpty());
    const std::unique_ptr<ORArchiveBackend, void (*)(ORArchiveBackend *)> readsAhead(
        m_backend.get(), [](ORArchiveBackend *backend) { backend->setReadsAhead(false); });
    if (!m_buffer)
        m_buffer.reset(new char[writeBlockSize]);

    OREntryProperties last;
    qint64 lastConsumed = -1;
    int failuresInPlace = 0;
    for (int index = 0;; ++index) {
        if (shouldStop())
            return ORArchiveError::Stopped;
        m_triedPasswords.clear();
        ORBackendEntry entry;
        code = m_backend->nextEntry(&entry);
        if (code == ORArchiveBackend::End)
            break;
        if (code != ORArchiveError::NoError && m_backend->isFatal())
            return code;
        // Every name counts for detection, extracted or not.
        if (!entry.nameIsUnicode && m_passNameBytes < detectionBytesLimit) {
            m_passNames.append(entry.name);
            m_passNameBytes += entry.name.size();
        }
        if (!m_filter.isEmpty() && !m_filter.contains(index))
            continue;

        const ORRawName raw = rawNameFor(entry);
        const QString name = decodedName(entry, raw);
        if (shouldStop())
            return ORArchiveError::Stopped;

        OREntryProperties properties;
        properties.index = index;
        properties.rawName = raw;
        properties.isDirectory = entry.type == ORBackendEntry::Directory;
        properties.isResourceFork = ORArchiveNames::isResourceFork(name);
        properties.isEncrypted = entry.encrypted;
        properties.size = entry.size;
        // As an instant in UTC: a date in local time would look up the time zone (a stat
        // of /etc/localtime) for every entry.
        if (entry.hasModificationTime)
            properties.modificationDate = QDateTime::fromMSecsSinceEpoch(
                entry.modificationSeconds * 1000 + entry.modificationNanoseconds / 1000000,
                Qt::UTC);
        last = properties;

        QString path;
        if (code != ORArchiveError::NoError) {
            // The header itself was unusable; the pass goes on with the next one unless it
            // makes no headway.
            if (m_delegate) {
                m_delegate->willExtractEntry(this, properties, QString());
                m_delegate->didExtractEntry(this, properties, QString(), code);
            }
            const qint64 consumed = m_backend->bytesConsumed();
            failuresInPlace = consumed == lastConsumed ? failuresInPlace + 1 : 0;
            lastConsumed = consumed;
            if (failuresInPlace > 100)
                return code;
            continue;
        }
        code = target ? extractEntry(*target, entry, properties, name, &path)
                      : testEntry(entry, properties);
        if (code == ORArchiveError::NoError)
            reportProgress(properties, qMax<qint64>(entry.size, 0), entry.size, false);
        if (code == ORArchiveError::Stopped || m_stopRequested)
            return ORArchiveError::Stopped;
        if (m_delegate)
            m_delegate->didExtractEntry(this, properties, path, code);
        if (code != ORArchiveError::NoError && m_backend->isFatal())
            return code;
    }
    if (m_totalSize >= 0)
        m_totalDone = m_totalSize;
    reportProgress(last, qMax<qint64>(last.size, 0), last.size, true);
    return ORArchiveError::NoError;
}

void ORBackendExtractor::applySoloDate(const QString &path)
{
    const QByteArray bytes = QFile::encodeName(path);
    if (m_copiesTimeToSolo) {
        struct stat st;
        if (::stat(QFile::encodeName(m_volumes.first).constData(), &st) == 0)
            setDate(bytes, st.st_mtim);
    } else if (m_resetsSoloDate) {
        struct timespec now;
        now.tv_sec = 0;
        now.tv_nsec = UTIME_NOW;
        setDate(bytes, now);
    }
}

void ORBackendExtractor::placeItems(const QString &enclosing, const QStringList &items)
{
    m_wasSolo = items.size() == 1;
    if (enclosing.isNull()) {
        if (m_wasSolo) {
            m_createdItem = QDir(m_destination).filePath(items.first());
            applySoloDate(m_createdItem);
        } else {
            m_createdItem = m_destination;
        }
        return;
    }

    m_createdItem = enclosing;
    if (m_wasSolo && m_removesEnclosingForSolo) {
        // The item may bear the enclosing folder's own name: move the folder aside first.
        const QString aside = ORArchiveFiles::uniquePath(
            QDir(m_destination).filePath(QStringLiteral(".tarnvale-solo")));
        if (ORArchiveFiles::moveItem(enclosing, aside)) {
            const QString item = QDir(aside).filePath(items.first());
            const QString final =
                ORArchiveFiles::uniquePath(QDir(m_destination).filePath(items.first()));
            if (ORArchiveFiles::moveItem(item, final)) {
                ORArchiveFiles::removeItem(aside);
                m_createdItem = final;
                applySoloDate(final);
                return;
            }
            ORArchiveFiles::moveItem(aside, enclosing);
        }
    }
    if (m_copiesTimeToEnclosing) {
        struct stat st;
        if (::stat(QFile::encodeName(m_volumes.first).constData(), &st) == 0)
            setDate(QFile::encodeName(enclosing), st.st_mtim);
    }
}

int ORBackendExtractor::unarchive()
{
    m_stopRequested = false;
    m_usedEnclosingName = QString();
    m_createdItem.clear();
    m_wasSolo = false;
    m_totalDone = 0;
    m_workDone = 0;
    m_lastProgress = -1;
    m_progressClock.start();
    m_written = 0;
    m_expansionAllowed = false;
    m_deferring = false;
    m_deferred.clear();
    m_deferredSeen.clear();

    if (!m_parsed) {
        const int code = parse();
        if (code != ORArchiveError::NoError)
            return code;
    }
    if (!m_backend)
        return ORArchiveError::MissingVolume;
    if (m_testsOnly)
        return testArchive();
    if (m_destination.isEmpty())
        return ORArchiveError::OutputFailed;
    const QString destination = QDir::cleanPath(QDir(m_destination).absolutePath());
    if (!QFileInfo(destination).isDir() && !QDir().mkpath(destination))
        return ORExtractionTarget::codeForErrno(errno ? errno : EACCES);
    m_destination = destination;
    m_backend->setWorkFolder(m_destination);
    m_expansionLimit = m_expansionLimitSetting > 0
                           ? m_expansionLimitSetting
                           : ORExtractionLimits::expansionLimit(m_backend->archiveSize());
    // Another program that unpacks the archive is held to the same limit as it writes.
    m_backend->setWorkLimit(m_expansionLimit,
                            [this](qint64 unpacked) { return mayUnpack(unpacked); });
    // What the archive declares must fit before anything is written.
    if (const int code = checkFreeSpace(m_requiredSpace); code != ORArchiveError::NoError)
        return code;

    QString root = destination;
    QString enclosing;
    if (!m_enclosingName.isNull()) {
        const QString name = ORArchiveNames::safeComponent(
            m_enclosingName.isEmpty() ? defaultEnclosingDirectoryName() : m_enclosingName,
            QStringLiteral("Archive"));
        for (int n = 1;; ++n) {
            const QString candidate =
                QDir(destination).filePath(ORArchiveFiles::numberedName(name, n));
            if (::mkdir(QFile::encodeName(candidate).constData(), 0777) == 0) {
                enclosing = candidate;
                break;
            }
            if (errno != EEXIST)
                return ORExtractionTarget::codeForErrno(errno);
        }
        m_usedEnclosingName = QFileInfo(enclosing).fileName();
        root = enclosing;
    }

    ORExtractionTarget target(root, {m_propagatesMetadata, m_alwaysRenames});
    m_passNames.clear();
    m_passNameBytes = 0;
    int code = extractEntries(&target);
    // Whatever another program unpacked for the pass goes now, before anything is placed.
    m_backend->endWork();
    QStringList items = target.topLevelItems();
    if (code == ORArchiveError::NoError && m_deferring)
        code = finishDeferredNames(target, &items);
    target.finish();
    if (code != ORArchiveError::NoError)
        return code;
    placeItems(enclosing, items);
    return ORArchiveError::NoError;
}
