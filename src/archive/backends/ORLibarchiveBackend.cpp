#include "archive/backends/ORLibarchiveBackend.h"

#include "archive/backends/ORLhaHeaders.h"
#include "archive/backends/ORLibarchiveErrors.h"
#include "archive/backends/ORLibarchiveHeaders.h"
#include "archive/backends/ORRar5Headers.h"
#include "archive/core/ORArchiveError.h"
#include "archive/core/ORUtf8LocaleScope.h"
#include "archive/names/ORArchiveNames.h"
#include "archive/streams/ORStreamPump.h"

#include <archive.h>
#include <archive_entry.h>

namespace {

// Beyond this size, an archive that yields no entry at all is damaged rather than empty.
constexpr qint64 emptyArchiveLimit = 64 << 10;

int baseFormat(int format)
{
    return format & ARCHIVE_FORMAT_BASE_MASK;
}

} // namespace

std::unique_ptr<ORLibarchiveBackend> ORLibarchiveBackend::open(const ORArchiveVolumes::Set &volumes)
{
    std::unique_ptr<ORLibarchiveBackend> backend(new ORLibarchiveBackend(volumes));
    if (ORLhaHeaders::declaresOversizedHeader(volumes.first)) {
        // libarchive would ask for gigabytes before it noticed; damaged, and said so.
        backend->m_refusedCode = ORArchiveError::DamagedData;
        backend->m_format = ARCHIVE_FORMAT_LHA;
        backend->m_fatal = true;
        backend->m_fatalCode = backend->m_refusedCode;
        return backend;
    }
    if (!backend->openArchive())
        return backend->refusedForDamagedStream() ? std::move(backend) : nullptr;

    ORUtf8LocaleScope locale;
    struct archive *a = backend->m_reader.archive();
    int format = archive_format(a);
    int base = baseFormat(format);
    const bool compressed = backend->m_reader.isCompressed();
    int first = backend->m_pendingResult;

    // Data that begins with a zero block reads as an empty tar: a disk image, say. Unless
    // it is one, it is a compressed single file (or no archive at all when uncompressed).
    if (first == ARCHIVE_EOF && base == ARCHIVE_FORMAT_TAR && backend->m_reader.isNoTar()) {
        if (!compressed)
            return nullptr;
        backend->m_rawOnly = true;
        if (!backend->openArchive())
            return nullptr;
        a = backend->m_reader.archive();
        format = archive_format(a);
        base = baseFormat(format);
        first = backend->m_pendingResult;
    }

    if (first == ARCHIVE_FATAL) {
        // A damaged archive of a known format stays readable far enough to report why.
        if (base == 0 || base == ARCHIVE_FORMAT_RAW || base == ARCHIVE_FORMAT_EMPTY)
            return backend->refusedForDamagedStream() ? std::move(backend) : nullptr;
    } else if (first == ARCHIVE_EOF) {
        if (base == ARCHIVE_FORMAT_RAW || base == ARCHIVE_FORMAT_EMPTY || base == 0) {
            if (!compressed)
                return nullptr; // an empty file
            backend->m_singleFile = true;
            backend->m_emptySingleFile = true;
        }
    } else if (base == ARCHIVE_FORMAT_RAW) {
        if (!compressed)
            return nullptr; // any file reads as raw data; only compressed data counts
        backend->m_singleFile = true;
    }
    backend->m_format = format;

    if (base == ARCHIVE_FORMAT_ZIP) {
        backend->m_hasZipDirectory = backend->m_zipDirectory.read(volumes.volumes);
        // libarchive visits the entries in the order of their local headers.
        backend->m_zipDirectory.sortByLocalHeader(false);
    }
    if (backend->m_hasZipDirectory && volumes.volumes.size() == 1 && !volumes.isVolumeSet) {
        backend->m_zipData = ORZipRawData::open(volumes.volumes.first(), backend->m_zipDirectory);
        // Read the headers again in small blocks from the start.
        if (backend->m_zipData && first != ARCHIVE_FATAL && !backend->openArchive())
            return nullptr;
    }
    if (base == ARCHIVE_FORMAT_RAR_V5)
        backend->m_rar5Encrypted = ORRar5Headers::encryptedNames(volumes.volumes);
    return backend;
}

ORLibarchiveBackend::ORLibarchiveBackend(const ORArchiveVolumes::Set &volumes)
    : m_volumes(volumes), m_reader(volumes)
{
}

ORLibarchiveBackend::~ORLibarchiveBackend()
{
    closeArchive();
}

bool ORLibarchiveBackend::openArchive()
{
    ORUtf8LocaleScope locale;
    closeArchive();
    m_fatal = false;
    m_fatalCode = 0;
    m_emptyEntryState = 0;
    m_zipDataEntry = false;
    m_headerOrdinal = -1;
    if (m_zipData)
        m_zipData->restart();
    if (m_refusedCode) {
        m_fatal = true;
        m_fatalCode = m_refusedCode;
        return false;
    }

    const int opened = m_reader.open(m_rawOnly, m_zipData != nullptr);
    struct archive *a = m_reader.archive();
    if (!a)
        return false;
    if (opened != ARCHIVE_OK) {
        m_fatal = true;
        m_fatalCode = errorCode();
        return false;
    }
    m_pendingResult = archive_read_next_header(a, &m_entry);
    m_pending = true;
    if (m_pendingResult == ARCHIVE_FATAL) {
        m_fatal = true;
        m_fatalCode = errorCode();
    } else if (m_pendingResult == ARCHIVE_EOF && m_reader.archiveSize() > emptyArchiveLimit) {
        // A large archive without a single entry has been misread, unless it is a tar,
        // which may be nothing but padding.
        const int base = baseFormat(archive_format(a));
        if (base != ARCHIVE_FORMAT_TAR && base != ARCHIVE_FORMAT_RAW &&
            base != ARCHIVE_FORMAT_EMPTY && base != 0) {
            m_pendingResult = ARCHIVE_FATAL;
            m_fatal = true;
            m_fatalCode = ORArchiveError::DamagedData;
        }
    }
    return true;
}

void ORLibarchiveBackend::closeArchive()
{
    m_reader.close();
    m_entry = nullptr;
    m_pending = false;
    m_afterDamage = false;
}

int ORLibarchiveBackend::rewind()
{
    if (m_pending && m_reader.archive() && !m_fatal)
        return ORArchiveError::NoError; // still at the first entry
    if (!openArchive())
        return m_fatalCode ? m_fatalCode : int(ORArchiveError::OpenFailed);
    // A fatal first header is reported by nextEntry().
    return ORArchiveError::NoError;
}

int ORLibarchiveBackend::nextEntry(ORBackendEntry *entry)
{
    int code = readHeader(entry);
    while (code == ORArchiveError::NoError && m_reader.archive() &&
           baseFormat(m_format ? m_format : archive_format(m_reader.archive())) ==
               ARCHIVE_FORMAT_AR &&
           ORLibarchiveHeaders::isArIndex(entry->name))
        code = readHeader(entry);
    return code;
}

int ORLibarchiveBackend::readHeader(ORBackendEntry *entry)
{
    struct archive *a = m_reader.archive();
    if (!a)
        return m_fatalCode ? m_fatalCode : int(ORArchiveError::OpenFailed);
    ORUtf8LocaleScope locale;
    m_zipDataEntry = false;
    int result;
    if (m_pending) {
        m_pending = false;
        result = m_pendingResult;
    } else if (m_afterDamage) {
        m_afterDamage = false;
        result = m_afterDamageResult;
    } else {
        if (m_fatal)
            return m_fatalCode;
        if (m_emptySingleFile)
            result = ARCHIVE_EOF;
        else
            result = archive_read_next_header(a, &m_entry);
    }

    if (m_emptySingleFile && m_emptyEntryState == 0) {
        m_emptyEntryState = 1;
        *entry = ORBackendEntry();
        entry->name = ORArchiveNames::decompressedName(m_volumes.first).toUtf8();
        entry->nameIsUnicode = true;
        entry->size = 0;
        entry->hasModificationTime = true;
        entry->modificationSeconds = m_reader.archiveTime();
        return ORArchiveError::NoError;
    }
    if (result == ARCHIVE_EOF && !m_reader.streamEndsWell()) {
        m_fatal = true;
        m_fatalCode = errorCode();
        return m_fatalCode;
    }
    if (result == ARCHIVE_EOF)
        return End;
    if (result == ARCHIVE_FATAL) {
        m_fatal = true;
        m_fatalCode = errorCode();
        return m_fatalCode;
    }
    ++m_headerOrdinal;
    fillEntry(entry);
    if (result == ARCHIVE_RETRY) {
        // libarchive looks for the next header one block on: the blocks that are no header
        // either belong to the same damage, told once.
        do
            m_afterDamageResult = archive_read_next_header(a, &m_entry);
        while (m_afterDamageResult == ARCHIVE_RETRY);
        m_afterDamage = true;
    }
    if (result == ARCHIVE_FAILED || result == ARCHIVE_RETRY ||
        (result == ARCHIVE_WARN && ORLibarchiveErrors::warningMeansDamage(a))) {
        // This entry is unusable (a tar header that fails its checksum, a zip entry whose
        // local header and central directory disagree); the next one may be fine.
        entry->headerFailed = true;
        return result == ARCHIVE_FAILED ? errorCode() : int(ORArchiveError::DamagedData);
    }
    if (m_zipData) {
        // Every header is matched, so that the directory records stay in step.
        const bool plain = entry->type == ORBackendEntry::File && !entry->encrypted;
        m_zipDataEntry = m_zipData->select(entry->name, entry->size) && plain;
    }
    return ORArchiveError::NoError;
}

void ORLibarchiveBackend::fillEntry(ORBackendEntry *entry) const
{
    ORLibarchiveHeaders::Archive archive;
    const int format = archive_format(m_reader.archive());
    archive.base = baseFormat(m_format ? m_format : format);
    archive.format = format;
    archive.singleFile = m_singleFile;
    archive.firstVolume = m_volumes.first;
    archive.modificationTime = m_reader.archiveTime();
    archive.zipDirectory = m_hasZipDirectory ? &m_zipDirectory : nullptr;
    archive.headerOrdinal = m_headerOrdinal;
    archive.rar5Encrypted = &m_rar5Encrypted;
    ORLibarchiveHeaders::translate(m_entry, archive, entry);
}

int ORLibarchiveBackend::readBlock(const char **data, size_t *size, qint64 *offset)
{
    *data = nullptr;
    *size = 0;
    *offset = 0;
    if (!m_reader.archive() || m_emptySingleFile)
        return End;
    if (m_fatal)
        return m_fatalCode;
    if (m_zipDataEntry) {
        bool fatal = false;
        const int code = m_zipData->readBlock(data, size, offset, &fatal);
        if (fatal) {
            m_fatal = true;
            m_fatalCode = code;
        }
        return code;
    }
    ORUtf8LocaleScope locale;
    const void *buffer = nullptr;
    la_int64_t at = 0;
    const int result = archive_read_data_block(m_reader.archive(), &buffer, size, &at);
    *data = static_cast<const char *>(buffer);
    *offset = at;
    switch (result) {
    case ARCHIVE_OK:
        return ORArchiveError::NoError;
    case ARCHIVE_EOF:
        return End;
    case ARCHIVE_FATAL:
        m_fatal = true;
        m_fatalCode = dataErrorCode();
        return m_fatalCode;
    default:
        // A warning here is a checksum mismatch or the like: the data is not right.
        return dataErrorCode();
    }
}

void ORLibarchiveBackend::setReadsAhead(bool on)
{
    if (m_zipData)
        m_zipData->setReadsAhead(on);
}

bool ORLibarchiveBackend::decodesOnReadingThread() const
{
    // Compressed streams are decoded on a thread of their own already, zip data ahead.
    if (m_reader.pump() || m_zipData || m_rawOnly || m_singleFile)
        return false;
    switch (baseFormat(m_format)) {
    case ARCHIVE_FORMAT_7ZIP:
    case ARCHIVE_FORMAT_CAB:
    case ARCHIVE_FORMAT_LHA:
    case ARCHIVE_FORMAT_RAR:
    case ARCHIVE_FORMAT_RAR_V5:
        return true;
    default:
        return false;
    }
}

void ORLibarchiveBackend::setReadsZipDataDirectly(bool on)
{
    if (!on) {
        m_zipData.reset();
        m_zipDataEntry = false;
    } else if (!m_zipData && m_hasZipDirectory && m_volumes.volumes.size() == 1 &&
               !m_volumes.isVolumeSet) {
        m_zipData = ORZipRawData::open(m_volumes.volumes.first(), m_zipDirectory);
    }
}

int ORLibarchiveBackend::dataErrorCode() const
{
    // Old zip encryption checks a password against one byte only, so about one wrong
    // password in 256 passes the check and then decrypts to garbage.
    const int code = errorCode();
    if (!m_entry || !archive_entry_is_encrypted(m_entry) || code == ORArchiveError::OutOfMemory)
        return code;
    // Encryption that libarchive cannot undo fails in whatever way the decoder meets the
    // encrypted bytes ("prefix found", "invalid PPMd sequence").
    if (!decryptsEntries())
        return ORArchiveError::UnsupportedEncryption;
    if (code == ORArchiveError::DamagedData && caresAboutPasswordEncoding())
        return ORArchiveError::WrongPassword;
    return code;
}

bool ORLibarchiveBackend::refusedForDamagedStream()
{
    ORStreamPump *pump = m_reader.pump();
    if (!pump || !pump->failed())
        return false;
    // The data is compressed (its first bytes say so, and the decoder took it), and its
    // decoding failed before libarchive saw a format: damaged, and no other reader's to
    // try, which would make an empty file or folder of it.
    const ORStreamSource::Error error = pump->error();
    if (struct archive *a = m_reader.archive())
        archive_set_error(a, error.number, "%s", error.message.constData());
    const int code = m_reader.archive() ? errorCode() : int(ORArchiveError::DamagedData);
    m_refusedCode = code == ORArchiveError::NotAnArchive ? int(ORArchiveError::DamagedData) : code;
    closeArchive();
    m_fatal = true;
    m_fatalCode = m_refusedCode;
    return true;
}

bool ORLibarchiveBackend::listsHeadersCheaply() const
{
    switch (baseFormat(m_format)) {
    case ARCHIVE_FORMAT_ZIP:
    case ARCHIVE_FORMAT_ISO9660:
    case ARCHIVE_FORMAT_XAR:
        return !m_singleFile;
    default:
        return false;
    }
}

bool ORLibarchiveBackend::caresAboutPasswordEncoding() const
{
    return m_hasZipDirectory && m_zipDirectory.usesTraditionalEncryption();
}

bool ORLibarchiveBackend::decryptsEntries() const
{
    // Of the formats read here, libarchive decrypts zip alone (traditional and AES).
    return baseFormat(m_format) == ARCHIVE_FORMAT_ZIP;
}

int ORLibarchiveBackend::errorCode() const
{
    return ORLibarchiveErrors::code(m_reader.archive(), m_volumes);
}
