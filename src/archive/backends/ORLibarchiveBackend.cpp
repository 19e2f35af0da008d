#include "archive/backends/ORLibarchiveBackend.h"

#include "archive/backends/ORLhaHeaders.h"
#include "archive/backends/ORRar5Headers.h"
#include "archive/core/ORArchiveError.h"
#include "archive/core/ORUtf8LocaleScope.h"
#include "archive/names/ORArchiveNames.h"
#include "archive/streams/ORStreamPump.h"

#include <QFile>

#include <archive.h>
#include <archive_entry.h>
#include <cerrno>
#include <sys/stat.h>
#include <vector>

namespace {

// libarchive reads the volumes in blocks of this size.
constexpr size_t readBlockSize = 1 << 20;
// When only headers are read through libarchive (zips whose data is read directly), every
// header follows a seek: a large block would be read for a few hundred bytes.
constexpr size_t headerReadBlockSize = 64 << 10;
// Beyond this size, an archive that yields no entry at all is damaged rather than empty.
constexpr qint64 emptyArchiveLimit = 64 << 10;
constexpr qint64 tarBlockSize = 512;

int baseFormat(int format)
{
    return format & ARCHIVE_FORMAT_BASE_MASK;
}

// Formats whose names are Unicode by definition (libarchive converts them to UTF-8).
bool namesAreUnicode(int format)
{
    switch (baseFormat(format)) {
    case ARCHIVE_FORMAT_7ZIP:
    case ARCHIVE_FORMAT_RAR_V5:
    case ARCHIVE_FORMAT_XAR:
    case ARCHIVE_FORMAT_ISO9660:
    case ARCHIVE_FORMAT_WARC:
        return true;
    default:
        return false;
    }
}

// The filters read without an outside program.
void supportFilters(struct archive *a)
{
    archive_read_support_filter_bzip2(a);
    archive_read_support_filter_compress(a);
    archive_read_support_filter_gzip(a);
    archive_read_support_filter_lz4(a);
    archive_read_support_filter_lzip(a);
    archive_read_support_filter_lzma(a);
    archive_read_support_filter_rpm(a);
    archive_read_support_filter_uu(a);
    archive_read_support_filter_xz(a);
    archive_read_support_filter_zstd(a);
}

QByteArray bytesOf(const char *s)
{
    return s ? QByteArray(s) : QByteArray();
}

bool isArIndex(const QByteArray &name)
{
    return name == "/" || name == "//" || name == "/SYM64/" || name == "__.SYMDEF" ||
           name == "__.SYMDEF SORTED" || name == "__.SYMDEF_64";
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
    struct archive *a = backend->m_archive;
    int format = archive_format(a);
    int base = baseFormat(format);
    const bool compressed = backend->isCompressed();
    int first = backend->m_pendingResult;

    // Data that begins with a zero block reads as an empty tar: a disk image, say. Unless
    // it is one, it is a compressed single file (or no archive at all when uncompressed).
    if (first == ARCHIVE_EOF && base == ARCHIVE_FORMAT_TAR && backend->isNoTar()) {
        if (!compressed)
            return nullptr;
        backend->m_rawOnly = true;
        if (!backend->openArchive())
            return nullptr;
        a = backend->m_archive;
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

ORLibarchiveBackend::ORLibarchiveBackend(const ORArchiveVolumes::Set &volumes) : m_volumes(volumes)
{
    for (const QString &path : volumes.volumes) {
        m_paths.append(QFile::encodeName(path));
        struct stat st;
        if (::stat(m_paths.last().constData(), &st) == 0) {
            m_archiveSize += st.st_size;
            if (m_paths.size() == 1)
                m_archiveTime = st.st_mtim.tv_sec;
        }
        m_volumeEnds.append(m_archiveSize);
    }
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

    struct archive *a = archive_read_new();
    if (!a)
        return false;
    supportFilters(a);

    if (!m_rawOnly) {
        archive_read_support_format_7zip(a);
        archive_read_support_format_ar(a);
        archive_read_support_format_cab(a);
        archive_read_support_format_cpio(a);
        archive_read_support_format_iso9660(a);
        archive_read_support_format_lha(a);
        archive_read_support_format_rar(a);
        archive_read_support_format_rar5(a);
        archive_read_support_format_tar(a);
        archive_read_support_format_warc(a);
        archive_read_support_format_xar(a);
        archive_read_support_format_zip(a);
    }
    archive_read_support_format_raw(a);
    archive_read_support_format_empty(a);

    // LHA names would otherwise be converted from Shift JIS; as Latin-1 they come back
    // byte for byte, so that the names' encoding is detected like any other's.
    archive_read_set_format_option(a, "lha", "hdrcharset", "ISO-8859-1");
    archive_read_set_passphrase_callback(a, this, &ORLibarchiveBackend::passphrase);

    std::vector<const char *> names;
    for (const QByteArray &path : m_paths)
        names.push_back(path.constData());
    names.push_back(nullptr);
    m_archive = a;
    const size_t blockSize = m_zipData ? headerReadBlockSize : readBlockSize;
    int opened;
    if (std::unique_ptr<ORStreamSource> source = ORStreamSource::open(m_paths)) {
        m_pump = std::make_unique<ORStreamPump>(std::move(source));
        opened = archive_read_open(a, this, nullptr, &ORLibarchiveBackend::readPump, nullptr);
    } else {
        opened = archive_read_open_filenames(a, names.data(), blockSize);
    }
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
    } else if (m_pendingResult == ARCHIVE_EOF && m_archiveSize > emptyArchiveLimit) {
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

bool ORLibarchiveBackend::isNoTar() const
{
    ORUtf8LocaleScope locale;
    struct archive *a = archive_read_new();
    if (!a)
        return false;
    supportFilters(a);
    archive_read_support_format_raw(a);
    std::vector<const char *> names;
    for (const QByteArray &path : m_paths)
        names.push_back(path.constData());
    names.push_back(nullptr);
    // Where the first non-zero byte lies: within the first block, a header was read (a
    // volume label, say) and this is a tar.
    qint64 firstNonZero = -1;
    struct archive_entry *entry = nullptr;
    if (archive_read_open_filenames(a, names.data(), readBlockSize) == ARCHIVE_OK &&
        archive_read_next_header(a, &entry) == ARCHIVE_OK) {
        const void *buffer = nullptr;
        size_t size = 0;
        la_int64_t offset = 0;
        while (firstNonZero < 0 &&
               archive_read_data_block(a, &buffer, &size, &offset) == ARCHIVE_OK) {
            const auto *bytes = static_cast<const unsigned char *>(buffer);
            for (size_t i = 0; i < size && firstNonZero < 0; ++i) {
                if (bytes[i] != 0)
                    firstNonZero = offset + qint64(i);
            }
        }
    }
    archive_read_free(a);
    if (firstNonZero >= 0)
        return firstNonZero >= tarBlockSize;
    // Nothing but zeros: an empty tar if it is named like one.
    return !ORArchiveNames::decompressedName(m_volumes.first)
                .endsWith(QLatin1String(".tar"), Qt::CaseInsensitive);
}

void ORLibarchiveBackend::closeArchive()
{
    if (m_archive) {
        ORUtf8LocaleScope locale;
        archive_read_free(m_archive);
    }
    m_archive = nullptr;
    m_pump.reset();
    m_entry = nullptr;
    m_pending = false;
    m_afterDamage = false;
}

int ORLibarchiveBackend::rewind()
{
    if (m_pending && m_archive && !m_fatal)
        return ORArchiveError::NoError; // still at the first entry
    if (!openArchive())
        return m_fatalCode ? m_fatalCode : int(ORArchiveError::OpenFailed);
    // A fatal first header is reported by nextEntry().
    return ORArchiveError::NoError;
}

int ORLibarchiveBackend::nextEntry(ORBackendEntry *entry)
{
    int code = readHeader(entry);
    // An ar archive's symbol table ("/", "__.SYMDEF") and GNU name table ("//") are the
    // archive's own indexes, not members.
    while (code == ORArchiveError::NoError && m_archive &&
           baseFormat(m_format ? m_format : archive_format(m_archive)) == ARCHIVE_FORMAT_AR &&
           isArIndex(entry->name))
        code = readHeader(entry);
    return code;
}

int ORLibarchiveBackend::readHeader(ORBackendEntry *entry)
{
    if (!m_archive)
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
            result = archive_read_next_header(m_archive, &m_entry);
    }

    if (m_emptySingleFile && m_emptyEntryState == 0) {
        m_emptyEntryState = 1;
        *entry = ORBackendEntry();
        entry->name = ORArchiveNames::decompressedName(m_volumes.first).toUtf8();
        entry->nameIsUnicode = true;
        entry->size = 0;
        entry->hasModificationTime = true;
        entry->modificationSeconds = m_archiveTime;
        return ORArchiveError::NoError;
    }
    if (result == ARCHIVE_EOF && !streamEndsWell()) {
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
            m_afterDamageResult = archive_read_next_header(m_archive, &m_entry);
        while (m_afterDamageResult == ARCHIVE_RETRY);
        m_afterDamage = true;
    }
    if (result == ARCHIVE_FAILED || result == ARCHIVE_RETRY ||
        (result == ARCHIVE_WARN && warningMeansDamage())) {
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
    *entry = ORBackendEntry();
    struct archive_entry *e = m_entry;
    if (!e)
        return;
    const int base = baseFormat(m_format ? m_format : archive_format(m_archive));

    QByteArray raw = bytesOf(archive_entry_pathname(e));
    // A zip name flagged as UTF-8 that is not UTF-8 is lost in libarchive's conversion; the
    // directory, in the order of the local headers as libarchive visits them, has its bytes.
    if (raw.isEmpty() && base == ARCHIVE_FORMAT_ZIP && m_hasZipDirectory && m_headerOrdinal >= 0 &&
        size_t(m_headerOrdinal) < m_zipDirectory.entries().size())
        raw = m_zipDirectory.name(m_zipDirectory.entries()[size_t(m_headerOrdinal)]).toByteArray();
    const char *hardlink = archive_entry_hardlink(e);
    const char *symlink = archive_entry_symlink(e);
    QByteArray link = bytesOf(hardlink ? hardlink : symlink);

    if (m_singleFile) {
        entry->name = ORArchiveNames::decompressedName(m_volumes.first).toUtf8();
        entry->nameIsUnicode = true;
    } else if (namesAreUnicode(base)) {
        const QByteArray utf8 = bytesOf(archive_entry_pathname_utf8(e));
        if (!utf8.isEmpty() && ORArchiveNames::isValidUtf8(utf8)) {
            entry->name = utf8;
            entry->nameIsUnicode = true;
            const QByteArray linkUtf8 =
                bytesOf(hardlink ? archive_entry_hardlink_utf8(e) : archive_entry_symlink_utf8(e));
            if (!linkUtf8.isEmpty())
                link = linkUtf8;
        } else {
            entry->name = raw;
        }
    } else if (base == ARCHIVE_FORMAT_LHA) {
        // Read as Latin-1 (see openArchive): characters beyond it come from a name the
        // header declares as Unicode.
        const QString text = QString::fromUtf8(raw);
        bool latin1 = true;
        for (QChar c : text)
            latin1 = latin1 && c.unicode() <= 0xFF;
        if (latin1) {
            entry->name = text.toLatin1();
            link = QString::fromUtf8(link).toLatin1();
        } else {
            entry->name = raw;
            entry->nameIsUnicode = true;
        }
    } else {
        entry->name = raw;
        const bool nonAscii = !ORArchiveNames::isAscii(raw);
        if (base == ARCHIVE_FORMAT_ZIP) {
            entry->nameIsUnicode =
                nonAscii && m_hasZipDirectory && m_zipDirectory.isUnicodeName(raw);
        } else if (base == ARCHIVE_FORMAT_TAR) {
            // Names in pax headers are UTF-8 unless marked binary, which then rarely is.
            entry->nameIsUnicode =
                nonAscii && archive_format(m_archive) == ARCHIVE_FORMAT_TAR_PAX_INTERCHANGE &&
                ORArchiveNames::isValidUtf8(raw);
        } else if (base == ARCHIVE_FORMAT_RAR || base == ARCHIVE_FORMAT_CAB) {
            // Names flagged as Unicode arrive converted to UTF-8; the others are stored
            // bytes, which are seldom valid UTF-8 unless they are UTF-8.
            entry->nameIsUnicode = nonAscii && ORArchiveNames::isValidUtf8(raw);
        }
    }
    entry->linkTarget = link;
    // Cabinets separate folders with backslashes; libarchive turns them into slashes only
    // in names it decodes itself.
    entry->backslashSeparates = base == ARCHIVE_FORMAT_CAB;
    // zisofs leaves out the blocks that hold only zeros.
    entry->zeroFillsToSize = base == ARCHIVE_FORMAT_ISO9660;

    if (hardlink) {
        entry->type = ORBackendEntry::Hardlink;
    } else {
        switch (archive_entry_filetype(e)) {
        case AE_IFDIR:
            entry->type = ORBackendEntry::Directory;
            break;
        case AE_IFLNK:
            entry->type = ORBackendEntry::Symlink;
            break;
        case AE_IFREG:
        case 0:
            entry->type = ORBackendEntry::File;
            break;
        default:
            entry->type = ORBackendEntry::Special;
            break;
        }
    }
    entry->permissions = archive_entry_perm(e) & 07777;
    entry->size = archive_entry_size_is_set(e) ? archive_entry_size(e) : -1;
    if (m_singleFile)
        entry->size = -1; // raw data has no size of its own
    if (archive_entry_mtime_is_set(e)) {
        entry->hasModificationTime = true;
        entry->modificationSeconds = archive_entry_mtime(e);
        entry->modificationNanoseconds = qint32(archive_entry_mtime_nsec(e));
    } else if (m_singleFile) {
        entry->hasModificationTime = true;
        entry->modificationSeconds = m_archiveTime;
    }
    // libarchive does not mark encrypted RAR 5 entries.
    entry->encrypted = archive_entry_is_encrypted(e) ||
                       (base == ARCHIVE_FORMAT_RAR_V5 && m_rar5Encrypted.contains(entry->name));
    entry->sparse = archive_entry_sparse_count(e) > 0;
}

int ORLibarchiveBackend::readBlock(const char **data, size_t *size, qint64 *offset)
{
    *data = nullptr;
    *size = 0;
    *offset = 0;
    if (!m_archive || m_emptySingleFile)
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
    const int result = archive_read_data_block(m_archive, &buffer, size, &at);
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

qint64 ORLibarchiveBackend::bytesConsumed() const
{
    if (!m_archive)
        return 0;
    const qint64 consumed = m_pump ? m_pump->consumed() : archive_filter_bytes(m_archive, -1);
    return qMin<qint64>(consumed, m_archiveSize);
}

bool ORLibarchiveBackend::streamEndsWell()
{
    if (!m_pump)
        return true;
    const char *data = nullptr;
    qint64 size;
    while ((size = m_pump->take(&data)) > 0) {
    }
    if (size == 0)
        return true;
    const ORStreamSource::Error error = m_pump->error();
    archive_set_error(m_archive, error.number, "%s", error.message.constData());
    return false;
}

bool ORLibarchiveBackend::refusedForDamagedStream()
{
    if (!m_pump || !m_pump->failed())
        return false;
    // The data is compressed (its first bytes say so, and the decoder took it), and its
    // decoding failed before libarchive saw a format: damaged, and no other reader's to
    // try, which would make an empty file or folder of it.
    const ORStreamSource::Error error = m_pump->error();
    if (m_archive)
        archive_set_error(m_archive, error.number, "%s", error.message.constData());
    const int code = m_archive ? errorCode() : int(ORArchiveError::DamagedData);
    m_refusedCode = code == ORArchiveError::NotAnArchive ? int(ORArchiveError::DamagedData) : code;
    closeArchive();
    m_fatal = true;
    m_fatalCode = m_refusedCode;
    return true;
}

bool ORLibarchiveBackend::isCompressed() const
{
    return m_pump || (m_archive && archive_filter_count(m_archive) > 1);
}

ssize_t ORLibarchiveBackend::readPump(struct archive *archive, void *self, const void **buffer)
{
    auto *backend = static_cast<ORLibarchiveBackend *>(self);
    const char *data = nullptr;
    const qint64 size = backend->m_pump->take(&data);
    *buffer = data;
    if (size >= 0)
        return ssize_t(size);
    const ORStreamSource::Error error = backend->m_pump->error();
    archive_set_error(archive, error.number, "%s", error.message.constData());
    return -1;
}

QString ORLibarchiveBackend::currentVolume() const
{
    const qint64 position = bytesConsumed();
    for (qsizetype i = 0; i < m_volumeEnds.size(); ++i) {
        if (position < m_volumeEnds.at(i))
            return m_volumes.volumes.at(i);
    }
    return m_volumes.volumes.isEmpty() ? QString() : m_volumes.volumes.last();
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

const char *ORLibarchiveBackend::passphrase(struct archive *, void *self)
{
    auto *backend = static_cast<ORLibarchiveBackend *>(self);
    if (!backend->m_passwordSource)
        return nullptr;
    const std::optional<QByteArray> password = backend->m_passwordSource();
    if (!password)
        return nullptr;
    backend->m_passwordHold = *password;
    return backend->m_passwordHold.constData(); // libarchive keeps its own copy
}

bool ORLibarchiveBackend::warningMeansDamage() const
{
    // libarchive warns and goes on where the archive contradicts itself (sizes or CRCs in
    // a zip's local header against its central directory), where a check fails, where data
    // ends early. Its other warnings (a name it cannot convert, a pax keyword it ignores)
    // leave the entry as it is meant to be.
    static const char *const damage[] = {"inconsistent", "crc",      "checksum",
                                         "truncat",      "damaged",  "corrupt",
                                         "premature",    "mismatch", "wrong size"};
    const QByteArray message = bytesOf(archive_error_string(m_archive)).toLower();
    for (const char *word : damage) {
        if (message.contains(word))
            return true;
    }
    return false;
}

int ORLibarchiveBackend::errorCode() const
{
    if (!m_archive)
        return ORArchiveError::OpenFailed;
    const int number = archive_errno(m_archive);
    const QByteArray message = bytesOf(archive_error_string(m_archive)).toLower();
    if (number == ENOMEM)
        return ORArchiveError::OutOfMemory;
    if (message.contains("passphrase"))
        return message.contains("incorrect") ? ORArchiveError::WrongPassword
                                             : ORArchiveError::NeedsPassword;
    if (message.contains("encrypt") || message.contains("crypto") || message.contains("decryption"))
        return ORArchiveError::UnsupportedEncryption;
    if (message.contains("unrecognized archive format"))
        return ORArchiveError::NotAnArchive;
    if (message.contains("unsupported") || message.contains("not supported") ||
        message.contains("unknown codec") || message.contains("unexpected codec") ||
        message.contains("unknown compression") || message.contains("can't initialize filter"))
        return ORArchiveError::UnsupportedMethod;
    if (number == EACCES || number == EPERM)
        return ORArchiveError::PermissionDenied;
    if (number == ENOENT || number == EIO || number == EISDIR)
        return ORArchiveError::OpenFailed;
    if (m_volumes.isVolumeSet &&
        (message.isEmpty() || message.contains("truncated") || message.contains("premature") ||
         message.contains("unexpected end") || m_volumes.missingVolume))
        return ORArchiveError::MissingVolume;
    return ORArchiveError::DamagedData;
}
