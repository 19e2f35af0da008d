#include "archive/backends/ORCommandLineBackend.h"

#include "archive/backends/ORAncientDecoder.h"
#include "archive/backends/ORConvertedBackend.h"
#include "archive/backends/ORIatDecoder.h"
#include "archive/backends/ORLhasaDecoder.h"
#include "archive/backends/ORMacunpackDecoder.h"
#include "archive/backends/ORMdf2isoDecoder.h"
#include "archive/backends/ORNomarchDecoder.h"
#include "archive/backends/ORNrg2isoDecoder.h"
#include "archive/backends/ORNulib2Decoder.h"
#include "archive/backends/ORPdfimagesDecoder.h"
#include "archive/backends/ORRefusedBackend.h"
#include "archive/backends/ORUnaceDecoder.h"
#include "archive/backends/ORUnadfDecoder.h"
#include "archive/backends/ORUnalzDecoder.h"
#include "archive/backends/ORXdmsDecoder.h"
#include "archive/core/ORArchiveError.h"
#include "archive/extraction/ORExtractionLimits.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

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
        ORLhasaDecoder::decoder(),   ORNomarchDecoder::decoder(),   ORUnalzDecoder::decoder(),
        ORUnadfDecoder::decoder(),   ORMacunpackDecoder::decoder(), ORXdmsDecoder::decoder(),
        ORUnaceDecoder::decoder(),   ORAncientDecoder::decoder(),   ORPdfimagesDecoder::decoder(),
        ORNrg2isoDecoder::decoder(), ORMdf2isoDecoder::decoder(),   ORIatDecoder::decoder(),
        ORNulib2Decoder::decoder()};
    return list;
}

QStringList ORCommandLineBackend::arguments(const QStringList &pattern, const QString &archive,
                                            const QString &input)
{
    const QString given = input.isEmpty() ? archive : input;
    const QString fileName = QFileInfo(archive).fileName();
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot > 0 ? fileName.left(dot) : fileName;
    QStringList result;
    bool named = false;
    for (const QString &argument : pattern) {
        if (argument.contains(QLatin1String("%archive")))
            named = true;
        QString expanded = argument;
        expanded.replace(QLatin1String("%archive"), given);
        expanded.replace(QLatin1String("%stem"), stem);
        result.append(expanded);
    }
    if (!named)
        result.append(given);
    return result;
}

ORCommandLineBackend::ORCommandLineBackend(const ORCommandLineDecoder &decoder,
                                           const ORArchiveVolumes::Set &volumes)
    : m_decoder(decoder), m_program(QStandardPaths::findExecutable(decoder.program)),
      m_volumes(volumes), m_archiveSize(QFileInfo(volumes.first).size())
{
}

ORCommandLineBackend::~ORCommandLineBackend() = default;

std::unique_ptr<ORArchiveBackend> ORCommandLineBackend::open(const ORArchiveVolumes::Set &volumes,
                                                             bool libarchiveReads, bool conversions,
                                                             Missing *missing)
{
    QFile file(volumes.first);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    const QByteArray head = file.read(256);
    QByteArray tail;
    if (file.size() > 0 && file.seek(qMax<qint64>(0, file.size() - 16)))
        tail = file.read(16);
    file.close();

    // Every decoder made for the content; the extension only orders them.
    const QString extension = QFileInfo(volumes.first).suffix().toLower();
    QList<const ORCommandLineDecoder *> candidates;
    for (const ORCommandLineDecoder &decoder : decoders()) {
        const bool recognised =
            (decoder.recognises && decoder.recognises(head, libarchiveReads)) ||
            (decoder.recognisesTail && decoder.recognisesTail(tail, libarchiveReads));
        if (recognised)
            candidates.append(&decoder);
    }
    std::stable_partition(candidates.begin(), candidates.end(),
                          [&extension](const ORCommandLineDecoder *decoder) {
                              return decoder->extensions.contains(extension);
                          });

    for (const ORCommandLineDecoder *decoder : std::as_const(candidates)) {
        if (decoder->refuses) {
            const int code = decoder->refuses(head);
            if (code != ORArchiveError::NoError)
                return std::make_unique<ORRefusedBackend>(volumes, code);
        }
        if (decoder->output == ORCommandLineDecoder::Converted && !conversions)
            continue;
        if (QStandardPaths::findExecutable(decoder->program).isEmpty()) {
            if (missing && missing->program.isEmpty())
                *missing = {decoder->program, decoder->package};
            continue;
        }
        if (auto backend = openWith(*decoder, volumes))
            return backend;
    }
    return nullptr;
}

std::unique_ptr<ORArchiveBackend>
ORCommandLineBackend::openWith(const ORCommandLineDecoder &decoder,
                               const ORArchiveVolumes::Set &volumes)
{
    std::unique_ptr<ORCommandLineBackend> backend(new ORCommandLineBackend(decoder, volumes));
    if (backend->m_program.isEmpty())
        return nullptr;
    const QString archive = QFileInfo(volumes.first).absoluteFilePath();

    if (decoder.output != ORCommandLineDecoder::Listed) {
        // A decoder whose listing shows the names is not run on names that lead out.
        if (decoder.parseListing) {
            const ORPrivateFolder empty(QDir::tempPath(), QStringLiteral(".tarnvale-list-"));
            if (!empty.isValid())
                return nullptr;
            const ORToolProcess::Result listing =
                ORToolProcess::run(backend->m_program, arguments(decoder.listArguments, archive),
                                   QByteArray(), empty.path(), {});
            QList<ORBackendEntry> listed;
            if (listing.exitCode != 0 || !decoder.parseListing(listing.out + listing.err, &listed))
                return std::make_unique<ORRefusedBackend>(volumes, ORArchiveError::DamagedData);
            if (!mayExtractAll(listed))
                return std::make_unique<ORRefusedBackend>(volumes, ORArchiveError::UnsafePath);
        }
        // The decoder's work is done now, in a private folder; a failure of a decoder made for
        // the content means damaged content.
        // No one can be asked yet: past the limit the archive is refused.
        const int code = backend->runExtraction(
            QDir::tempPath(),
            {QString(), ORExtractionLimits::openingLimit(backend->m_archiveSize), {}});
        if (code != ORArchiveError::NoError)
            return std::make_unique<ORRefusedBackend>(volumes, code);
        if (decoder.output == ORCommandLineDecoder::Unpacked) {
            backend->listExtracted();
            backend->m_extractCode = ORArchiveError::NoError;
            return backend;
        }
        const QString converted = backend->m_extracted->filePath(
            arguments({QStringLiteral("%stem")}, archive).first() + decoder.convertedSuffix);
        const QFileInfo info(converted);
        if (info.isSymLink() || !info.isFile() || info.size() == 0 ||
            (decoder.mendConverted && !decoder.mendConverted(converted)))
            return std::make_unique<ORRefusedBackend>(volumes, ORArchiveError::DamagedData);
        if (auto reader =
                ORConvertedBackend::open(std::move(backend->m_extracted), converted, archive))
            return reader;
        return std::make_unique<ORRefusedBackend>(volumes, ORArchiveError::DamagedData);
    }

    // The listing runs in an empty folder too: nothing a decoder writes lands elsewhere.
    const ORPrivateFolder empty(QDir::tempPath(), QStringLiteral(".tarnvale-list-"));
    if (!empty.isValid())
        return nullptr;
    const ORToolProcess::Result result =
        ORToolProcess::run(backend->m_program, arguments(decoder.listArguments, archive),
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

void ORCommandLineBackend::listExtracted()
{
    m_entries.clear();
    const qint64 archiveTime = QFileInfo(m_volumes.first).lastModified().toSecsSinceEpoch();
    struct Found
    {
        QByteArray name;
        bool folder;
        qint64 size;
    };
    QList<Found> found;
    // By the bytes of each name: a decoder may write names that are not valid UTF-8. Links
    // are neither followed nor taken (these decoders make none), nor anything but files and
    // folders.
    ORToolProcess::forEachItem(m_extracted->path(),
                               [&found](const QByteArray &name, const struct stat &st) {
                                   if (S_ISREG(st.st_mode))
                                       found.append({name, false, qint64(st.st_size)});
                                   else if (S_ISDIR(st.st_mode))
                                       found.append({name, true, 0});
                               });
    std::sort(found.begin(), found.end(),
              [](const Found &a, const Found &b) { return a.name < b.name; });
    for (const Found &item : std::as_const(found)) {
        ORBackendEntry entry;
        entry.name = item.name;
        entry.type = item.folder ? ORBackendEntry::Directory : ORBackendEntry::File;
        entry.size = item.size;
        // What the decoder made has the time of the file it came from.
        entry.hasModificationTime = true;
        entry.modificationSeconds = archiveTime;
        m_entries.append(entry);
        m_totalSize += entry.size;
    }
}

int ORCommandLineBackend::rewind()
{
    m_file.close();
    m_index = -1;
    m_doneSize = 0;
    m_fatal = false;
    return ORArchiveError::NoError;
}

int ORCommandLineBackend::nextEntry(ORBackendEntry *entry)
{
    m_file.close();
    if (m_index >= 0 && m_index < m_entries.size())
        m_doneSize += qMax<qint64>(0, m_entries.at(m_index).size);
    ++m_index;
    m_dataStarted = false;
    if (m_index >= m_entries.size())
        return End;
    *entry = m_entries.at(m_index);
    // An entry that the decoder lists but cannot unpack (an unknown method).
    if (entry->headerFailed)
        return ORArchiveError::UnsupportedMethod;
    return ORArchiveError::NoError;
}

int ORCommandLineBackend::extractAll()
{
    // A decoder cannot be contained: it is not run on names that would lead out.
    if (!mayExtractAll(m_entries))
        return ORArchiveError::UnsafePath;
    // Inside the job's own temporary folder, on the destination's disk.
    return runExtraction(m_workFolder.isEmpty() ? QDir::tempPath() : m_workFolder,
                         {QString(), m_workLimit, m_workAllowed});
}

void ORCommandLineBackend::endWork()
{
    // What a decoder unpacked when the archive was opened is its listing: it stays.
    if (m_decoder.output != ORCommandLineDecoder::Listed)
        return;
    m_file.close();
    m_extracted.reset();
    m_extractCode = -1;
}

int ORCommandLineBackend::runExtraction(const QString &parent, ORToolProcess::Watch watch)
{
    m_extracted = std::make_unique<ORPrivateFolder>(parent, QStringLiteral(".tarnvale-x-"));
    if (!m_extracted->isValid()) {
        m_extracted.reset();
        return ORArchiveError::OutputFailed;
    }
    const QString archive = QFileInfo(m_volumes.first).absoluteFilePath();
    QString input;
    const ORPrivateFolder named(QDir::tempPath(), QStringLiteral(".tarnvale-name-"));
    if (!m_decoder.inputSuffix.isEmpty() && !archive.endsWith(m_decoder.inputSuffix)) {
        // The link keeps the archive's stem for the names the decoder derives from it.
        const QString link = named.filePath(arguments({QStringLiteral("%stem")}, archive).first() +
                                            m_decoder.inputSuffix);
        if (!named.isValid() || !QFile::link(archive, link))
            return ORArchiveError::OutputFailed;
        input = link;
    }
    // What it writes is held to the limit as it goes (none: not watched).
    watch.folder = watch.limit > 0 ? m_extracted->path() : QString();
    const ORToolProcess::Result result =
        ORToolProcess::run(m_program, arguments(m_decoder.extractArguments, archive, input),
                           QByteArray(), m_extracted->path(), m_stopCheck, {}, watch);
    if (result.overLimit && !watch.allowed)
        return ORArchiveError::TooLarge;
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
    if (m_decoder.renamed)
        renameUnpacked();
    return ORArchiveError::NoError;
}

void ORCommandLineBackend::renameUnpacked()
{
    QDirIterator it(m_extracted->path(), QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    QStringList paths;
    while (it.hasNext())
        paths.append(it.next());
    for (const QString &path : std::as_const(paths)) {
        const QFileInfo info(path);
        if (info.isSymLink())
            continue;
        const QString name = m_decoder.renamed(info.fileName());
        const QString target = info.dir().filePath(name);
        // QFile::rename never replaces: a name that is taken keeps the decoder's.
        if (!name.isEmpty() && !name.contains(QLatin1Char('/')) && !QFileInfo::exists(target))
            QFile::rename(path, target);
    }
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
        if (!m_file.open(m_extracted->path(), entry.name))
            return ORArchiveError::DamagedData;
    }
    return m_file.readBlock(data, size, offset);
}

qint64 ORCommandLineBackend::bytesConsumed() const
{
    if (m_totalSize <= 0)
        return m_index >= m_entries.size() ? m_archiveSize : 0;
    return qMin(m_archiveSize,
                qint64(double(m_archiveSize) * double(m_doneSize) / double(m_totalSize)));
}
