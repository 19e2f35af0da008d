#include "archive/backends/ORCommandLineBackend.h"

#include "archive/ORArchiveError.h"
#include "archive/backends/ORHexbinDecoder.h"
#include "archive/backends/ORLhasaDecoder.h"
#include "archive/backends/ORNomarchDecoder.h"
#include "archive/backends/ORUnadfDecoder.h"
#include "archive/backends/ORUnalzDecoder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>

#include <cerrno>
#include <unistd.h>

namespace {

constexpr size_t blockSize = 256 * 1024;

// True when the decoder may be let loose on the entries: no name leaves its folder, and
// none goes through a link that another entry makes (which the decoder would follow).
bool mayExtractAll(const QList<ORBackendEntry> &entries)
{
    QSet<QByteArray> links;
    for (const ORBackendEntry &entry : entries) {
        if (entry.type == ORBackendEntry::Symlink)
            links.insert(entry.name);
    }
    for (const ORBackendEntry &entry : entries) {
        QByteArray name = entry.name;
        name.replace('\\', '/');
        if (name.startsWith('/'))
            return false;
        const QList<QByteArray> parts = name.split('/');
        QByteArray prefix;
        for (qsizetype i = 0; i < parts.size(); ++i) {
            if (parts.at(i) == "..")
                return false;
            if (i + 1 < parts.size()) {
                prefix += (prefix.isEmpty() ? QByteArray() : QByteArray("/")) + parts.at(i);
                if (links.contains(prefix))
                    return false;
            }
        }
    }
    return true;
}

} // namespace

const QList<ORCommandLineDecoder> &ORCommandLineBackend::decoders()
{
    static const QList<ORCommandLineDecoder> list = {
        ORLhasaDecoder::decoder(), ORNomarchDecoder::decoder(), ORUnalzDecoder::decoder(),
        ORUnadfDecoder::decoder(), ORHexbinDecoder::decoder()};
    return list;
}

ORCommandLineBackend::ORCommandLineBackend(const ORCommandLineDecoder &decoder,
                                           const ORArchiveVolumes::Set &volumes)
    : m_decoder(decoder), m_program(QStandardPaths::findExecutable(decoder.program)),
      m_volumes(volumes), m_archiveSize(QFileInfo(volumes.first).size())
{
}

ORCommandLineBackend::~ORCommandLineBackend()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

std::unique_ptr<ORCommandLineBackend>
ORCommandLineBackend::open(const ORArchiveVolumes::Set &volumes, bool libarchiveReads)
{
    QFile file(volumes.first);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    const QByteArray head = file.read(64);
    for (const ORCommandLineDecoder &decoder : decoders()) {
        if (!decoder.recognises(head, libarchiveReads))
            continue;
        if (auto backend = openWith(decoder, volumes))
            return backend;
    }
    return nullptr;
}

std::unique_ptr<ORCommandLineBackend>
ORCommandLineBackend::openWith(const ORCommandLineDecoder &decoder,
                               const ORArchiveVolumes::Set &volumes)
{
    std::unique_ptr<ORCommandLineBackend> backend(new ORCommandLineBackend(decoder, volumes));
    if (backend->m_program.isEmpty())
        return nullptr;
    // The listing runs in an empty folder too: nothing a decoder writes lands elsewhere.
    QTemporaryDir empty;
    if (!empty.isValid())
        return nullptr;
    const QString archive = QFileInfo(volumes.first).absoluteFilePath();
    const ORToolProcess::Result result =
        ORToolProcess::run(backend->m_program, decoder.listArguments + QStringList{archive},
                           QByteArray(), empty.path(), {});
    // Some decoders list on standard error; the parsers skip what is not theirs.
    if (result.exitCode != 0 ||
        !decoder.parseListing(result.out + result.err, &backend->m_entries) ||
        backend->m_entries.isEmpty())
        return nullptr;
    for (const ORBackendEntry &entry : std::as_const(backend->m_entries))
        backend->m_totalSize += qMax<qint64>(0, entry.size);
    return backend;
}

int ORCommandLineBackend::rewind()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    m_index = -1;
    m_doneSize = 0;
    m_fatal = false;
    return ORArchiveError::NoError;
}

int ORCommandLineBackend::nextEntry(ORBackendEntry *entry)
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (m_index >= 0 && m_index < m_entries.size())
        m_doneSize += qMax<qint64>(0, m_entries.at(m_index).size);
    ++m_index;
    m_dataStarted = false;
    m_readOffset = 0;
    if (m_index >= m_entries.size())
        return End;
    *entry = m_entries.at(m_index);
    return ORArchiveError::NoError;
}

int ORCommandLineBackend::extractAll()
{
    // A decoder cannot be contained: it is not run on names that would lead out.
    if (!mayExtractAll(m_entries))
        return ORArchiveError::UnsafePath;
    // Beside the job's own temporary folder, on the destination's disk.
    const QString parent = m_workFolder.isEmpty()
                               ? QDir::tempPath()
                               : QFileInfo(QDir::cleanPath(m_workFolder)).absolutePath();
    m_extracted = std::make_unique<QTemporaryDir>(parent + QStringLiteral("/.tarnvale-x-XXXXXX"));
    if (!m_extracted->isValid()) {
        m_extracted.reset();
        return ORArchiveError::OutputFailed;
    }
    const QString archive = QFileInfo(m_volumes.first).absoluteFilePath();
    const ORToolProcess::Result result =
        ORToolProcess::run(m_program, m_decoder.extractArguments + QStringList{archive},
                           QByteArray(), m_extracted->path(), m_stopCheck);
    if (result.stopped)
        return ORArchiveError::Stopped;
    if (!result.started)
        return ORArchiveError::OpenFailed;
    // Neither its exit status nor its silence alone says that it worked.
    const QByteArray text = result.out + result.err;
    for (const QByteArray &failure : m_decoder.failureTexts) {
        if (text.contains(failure))
            return ORArchiveError::DamagedData;
    }
    if (result.exitCode != 0)
        return ORArchiveError::DamagedData;
    return ORArchiveError::NoError;
}

int ORCommandLineBackend::readBlock(const char **data, size_t *size, qint64 *offset)
{
    if (m_index < 0 || m_index >= m_entries.size())
        return End;
    const ORBackendEntry &entry = m_entries.at(m_index);
    if (!m_dataStarted) {
        m_dataStarted = true;
        if (entry.type != ORBackendEntry::File || entry.size == 0)
            return End;
        if (m_extractCode < 0)
            m_extractCode = extractAll();
        if (m_extractCode != ORArchiveError::NoError) {
            m_fatal = true;
            return m_extractCode;
        }
        m_fd = ORToolProcess::openInside(m_extracted->path(), entry.name);
        if (m_fd < 0)
            return ORArchiveError::DamagedData;
    }
    if (m_fd < 0)
        return End;
    if (!m_buffer)
        m_buffer.reset(new char[blockSize]);
    ssize_t n;
    do {
        n = ::read(m_fd, m_buffer.get(), blockSize);
    } while (n < 0 && errno == EINTR);
    if (n < 0)
        return ORArchiveError::DamagedData;
    if (n == 0) {
        ::close(m_fd);
        m_fd = -1;
        return End;
    }
    *data = m_buffer.get();
    *size = size_t(n);
    *offset = m_readOffset;
    m_readOffset += n;
    return ORArchiveError::NoError;
}

qint64 ORCommandLineBackend::bytesConsumed() const
{
    if (m_totalSize <= 0)
        return m_index >= m_entries.size() ? m_archiveSize : 0;
    return qMin(m_archiveSize,
                qint64(double(m_archiveSize) * double(m_doneSize) / double(m_totalSize)));
}
