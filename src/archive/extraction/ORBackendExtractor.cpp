/*
 * Drives an extraction or a test of one archive: the backend supplies entries, and the parts for
 * names, passwords, progress, limits and placement each handle one side of them. parse() checks
 * the start of the archive or reads all its headers, and unarchive() calls it when it has not run
 * yet. Extraction and testing share extractEntries(), which takes entries one by one and hands
 * each to a writer or to the data test. Results are ORArchiveError codes, and a stop asked for by
 * the delegate ends the work from several points in the loop.
 */
#include "archive/extraction/ORBackendExtractor.h"

#include "archive/core/ORArchiveError.h"
#include "archive/extraction/OREntryWriter.h"
#include "archive/extraction/ORExtractionLimits.h"
#include "archive/extraction/ORExtractionTarget.h"
#include "archive/extraction/ORHeaderPass.h"
#include "archive/extraction/ORReadAheadBackend.h"
#include "archive/names/ORArchiveNames.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>

// The parts receive m_backend.get(), so m_backend has to stay declared before them in the class:
// members are initialised in declaration order, whatever the order written here. The callbacks set
// below capture this, which ties them to the object's address.
ORBackendExtractor::ORBackendExtractor(const ORArchiveVolumes::Set &volumes,
                                       std::unique_ptr<ORArchiveBackend> backend,
                                       BackendOpener reopen)
    : m_volumes(volumes), m_reopen(std::move(reopen)), m_backend(std::move(backend)),
      m_callbacks(this), m_passwords(m_backend.get()),
      m_names(m_callbacks, [this] { return detectOverAllHeaders(); }),
      m_progress(m_callbacks, m_backend.get()), m_guard(m_callbacks),
      m_data(m_backend.get(), volumes.isVolumeSet, m_callbacks, m_progress, m_guard),
      m_placement(volumes.first), m_enclosingName(ORArchiveNames::enclosingName(volumes.first))
{
    if (m_backend) {
        m_backend->setPasswordSource([this] { return m_passwords.provide(m_callbacks); });
        m_backend->setStopCheck([this] { return m_callbacks.shouldStop(); });
        m_backend->setWorkProgress(
            [this](double fraction) { m_progress.workProgressed(fraction); });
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
    m_passwords.setEncodingName(encodingName);
}

void ORBackendExtractor::setPassword(const QString &password)
{
    m_passwords.setPassword(password);
}

void ORBackendExtractor::setDelegate(ORArchiveExtractorDelegate *delegate)
{
    m_callbacks.setDelegate(delegate);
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
    m_placement.options().copiesTimeToEnclosing = on;
}

void ORBackendExtractor::setCopiesArchiveModificationTimeToSoloItems(bool on)
{
    m_placement.options().copiesTimeToSolo = on;
}

void ORBackendExtractor::setResetsDateForSoloItems(bool on)
{
    m_placement.options().resetsSoloDate = on;
}

void ORBackendExtractor::setExpansionLimit(qint64 bytes)
{
    // A negative limit becomes 0, which limitExpansion() takes as "derive it from the archive's
    // size".
    m_expansionLimitSetting = qMax<qint64>(bytes, 0);
}

void ORBackendExtractor::addIndexFilter(int index)
{
    // Indexes count from 0 over all entries the backend returns, including skipped ones and those
    // with an unusable header. An empty set means no filter.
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
    m_placement.options().removesEnclosingForSolo = on;
}

void ORBackendExtractor::setEnclosingDirectoryName(const QString &name)
{
    // Null and empty differ: unarchive() makes no enclosing folder for a null name, and falls back
    // to the default name for an empty one.
    m_enclosingName = name;
}

QString ORBackendExtractor::defaultEnclosingDirectoryName() const
{
    return ORArchiveNames::enclosingName(m_volumes.first);
}

QString ORBackendExtractor::enclosingDirectoryName() const
{
    return m_placement.enclosingName();
}

QString ORBackendExtractor::createdItem() const
{
    return m_placement.createdItem();
}

bool ORBackendExtractor::wasSoloItem() const
{
    return m_placement.wasSolo();
}

std::optional<ORNameEncodingDetector::Result> ORBackendExtractor::detectOverAllHeaders()
{
    // A second backend reads the headers so that m_backend keeps its position in a running pass.
    // Without an opener, or when opening fails, there is no detection result.
    std::unique_ptr<ORArchiveBackend> scan = m_reopen ? m_reopen(m_volumes) : nullptr;
    if (!scan)
        return std::nullopt;
    // Headers that need a password get the one given, without asking again.
    scan->setPasswordSource([this] { return m_passwords.given(); });
    return ORHeaderPass::detectEncoding(*scan, m_callbacks);
}

int ORBackendExtractor::headerPass()
{
    ORHeaderPass::Summary summary;
    // The filter is applied as it stands now. Since parse() runs this once, indexes added later do
    // not change the total size or the required space.
    const int code = ORHeaderPass::summarize(*m_backend, m_filter, m_callbacks, &summary);
    if (code != ORArchiveError::NoError)
        return code;
    m_names.takeHeaderNames(summary.names);
    m_progress.setTotalSize(summary.totalSize);
    m_requiredSpace = summary.requiredSpace;
    return ORArchiveError::NoError;
}

int ORBackendExtractor::parse()
{
    m_callbacks.clearStop();
    // The first result is kept: later calls return it without reading again, even when it was an
    // error.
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
        // An archive without entries, or a first header that fails without being fatal, still
        // parses; the extraction meets that entry again and reports it. A fatal failure is what
        // gets returned.
        if (code == ORArchiveBackend::End || !m_backend->isFatal())
            code = ORArchiveError::NoError;
    }
    if (code == ORArchiveError::NoError && m_callbacks.shouldStop())
        code = ORArchiveError::Stopped;
    return m_parseResult = code;
}

void ORBackendExtractor::limitExpansion()
{
    // start() comes first because setWorkLimit() below reads the limit it sets. A setting of 5000
    // gives 5000 bytes; 0 uses the limit worked out from the archive's size.
    m_guard.start(m_expansionLimitSetting > 0
                      ? m_expansionLimitSetting
                      : ORExtractionLimits::expansionLimit(m_backend->archiveSize()));
    m_backend->setWorkLimit(m_guard.limit(), [this](qint64 unpacked) {
        return m_guard.mayUnpack(unpacked, m_progress.currentEntry());
    });
}

int ORBackendExtractor::testArchive()
{
    // Another program that unpacks the archive writes into a private folder inside the
    // destination, held to the expansion limit as it writes.
    if (!m_destination.isEmpty()) {
        const QString folder = QDir::cleanPath(QDir(m_destination).absolutePath());
        // Unlike unarchive(), a test does not create a destination that is absent.
        if (!QFileInfo(folder).isDir())
            return ORArchiveError::OutputFailed;
        m_backend->setWorkFolder(folder);
    }
    limitExpansion();
    m_names.startPass(true);
    // A null writer makes the pass test the data. endWork() follows whatever the result is.
    const int code = extractEntries(nullptr);
    m_backend->endWork();
    return code;
}

// Takes the entries in archive order. An entry that fails without a fatal backend error is
// reported through didExtractEntry() and the pass goes on, so NoError here means that the end was
// reached, not that every entry succeeded.
int ORBackendExtractor::extractEntries(OREntryWriter *writer)
{
    int code = m_backend->rewind();
    if (code != ORArchiveError::NoError)
        return code;
    // Reading ahead pays only when every entry is taken; it ends with the pass.
    m_backend->setReadsAhead(m_filter.isEmpty());
    // Works as a scope guard: the deleter frees nothing, it just switches reading ahead off on
    // every way out. Being declared before decodesAhead, it runs after that one has ended.
    const std::unique_ptr<ORArchiveBackend, void (*)(ORArchiveBackend *)> readsAhead(
        m_backend.get(), [](ORArchiveBackend *backend) { backend->setReadsAhead(false); });
    // A backend that decodes as it reads does so on another core while this one writes.
    const ORReadAheadBackend::Pass decodesAhead(
        m_backend, m_filter.isEmpty(), [this] { return m_passwords.provide(m_callbacks); },
        [this](ORArchiveBackend *reader) {
            // Both parts hold plain pointers to the backend, so they have to be told which reader
            // the entries come from.
            m_data.setBackend(reader);
            m_progress.setBackend(reader);
        });

    OREntryProperties last;
    qint64 lastConsumed = -1;
    int failuresInPlace = 0;
    for (int index = 0;; ++index) {
        if (m_callbacks.shouldStop())
            return ORArchiveError::Stopped;
        // Comes before nextEntry() because reading a header can already need the password.
        m_passwords.startEntry();
        ORBackendEntry entry;
        code = m_backend->nextEntry(&entry);
        if (code == ORArchiveBackend::End)
            break;
        if (code != ORArchiveError::NoError && m_backend->isFatal())
            return code;
        // Done before the filter, so the names of skipped entries are noted too.
        m_names.noteEntry(entry);
        if (!m_filter.isEmpty() && !m_filter.contains(index))
            continue;

        const ORRawName raw = m_names.rawNameFor(entry);
        const QString name = m_names.decodedName(entry, raw);
        // Decoding the name may have asked the delegate for an encoding, and a stop can be its
        // answer.
        if (m_callbacks.shouldStop())
            return ORArchiveError::Stopped;

        // The date is cut to whole milliseconds: 12 seconds and 345678901 nanoseconds give 12345.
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
            m_callbacks.willExtractEntry(properties, QString());
            m_callbacks.didExtractEntry(properties, QString(), code);
            const qint64 consumed = m_backend->bytesConsumed();
            // Counts failures at an unchanged read position. If it stays at 4096, the first
            // failure gives 0, the second 1, and the 102nd gives 101, which ends the pass; without
            // this a backend stuck on one header could loop on.
            failuresInPlace = consumed == lastConsumed ? failuresInPlace + 1 : 0;
            lastConsumed = consumed;
            if (failuresInPlace > 100)
                return code;
            continue;
        }
        code =
            writer ? writer->write(entry, properties, name, &path) : m_data.test(entry, properties);
        if (code == ORArchiveError::NoError)
            m_progress.report(properties, qMax<qint64>(entry.size, 0), entry.size, false);
        // A stop outranks the entry's own result and returns before didExtractEntry(), so the
        // entry at hand gets no closing report.
        if (code == ORArchiveError::Stopped || m_callbacks.stopRequested())
            return ORArchiveError::Stopped;
        m_callbacks.didExtractEntry(properties, path, code);
        // Checked after the report, so the delegate still hears of the entry that ended the pass.
        if (code != ORArchiveError::NoError && m_backend->isFatal())
            return code;
    }
    m_progress.finish(last);
    return ORArchiveError::NoError;
}

int ORBackendExtractor::unarchive()
{
    // A stop left from an earlier run would otherwise end this one at once.
    m_callbacks.clearStop();
    m_placement.reset();
    m_progress.start();

    // An earlier parse() is neither repeated nor has its result checked again here; its caller
    // received it.
    if (!m_parsed) {
        const int code = parse();
        if (code != ORArchiveError::NoError)
            return code;
    }
    if (!m_backend)
        return ORArchiveError::MissingVolume;
    // Testing branches off before a destination is demanded or created.
    if (m_testsOnly)
        return testArchive();
    if (m_destination.isEmpty())
        return ORArchiveError::OutputFailed;
    const QString destination = QDir::cleanPath(QDir(m_destination).absolutePath());
    // EACCES stands in when mkpath() fails but leaves errno at 0.
    if (!QFileInfo(destination).isDir() && !QDir().mkpath(destination))
        return ORExtractionTarget::codeForErrno(errno ? errno : EACCES);
    m_destination = destination;
    m_backend->setWorkFolder(m_destination);
    // Another program that unpacks the archive is held to the same limit as it writes.
    limitExpansion();
    // What the archive declares must fit before anything is written.
    if (!ORExtractionLimits::hasRoomFor(m_destination, m_requiredSpace))
        return ORArchiveError::DiskFull;

    m_placement.setDestination(destination);
    if (!m_enclosingName.isNull()) {
        const int code = m_placement.makeEnclosingFolder(
            m_enclosingName.isEmpty() ? defaultEnclosingDirectoryName() : m_enclosingName);
        if (code != ORArchiveError::NoError)
            return code;
    }

    // Built after makeEnclosingFolder(), so that root() already reflects the enclosing folder.
    ORExtractionTarget target(m_placement.root(), {m_propagatesMetadata, m_alwaysRenames});
    OREntryWriter writer(target, m_destination, m_callbacks, m_names, m_data);
    m_names.startPass(false);
    int code = extractEntries(&writer);
    // Whatever another program unpacked for the pass goes now, before anything is placed.
    m_backend->endWork();
    QStringList items = target.topLevelItems();
    // Deferred names are settled after a complete pass, once all names have been read. The list
    // goes along because renaming can change the top-level items that place() receives.
    if (code == ORArchiveError::NoError && m_names.deferring())
        code = m_names.finishPass(target, &items);
    // Runs after a failed pass as well, and follows the renaming; place() below is reached on
    // success alone.
    target.finish();
    if (code != ORArchiveError::NoError)
        return code;
    m_placement.place(items);
    return ORArchiveError::NoError;
}
