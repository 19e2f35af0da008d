#include "compression/ORCompressionJob.h"

#include "archive/core/ORArchiveFiles.h"
#include "archive/writers/OR7zWriter.h"
#include "archive/writers/ORArchiveOutput.h"
#include "archive/writers/ORFastZipWriter.h"
#include "archive/writers/ORLibarchiveWriter.h"
#include "archive/writers/ORWriterProgress.h"
#include "archive/writers/ORZipVolumes.h"
#include "compression/ORArchiveWrapper.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

namespace {

QString lastName(const QString &path)
{
    return QFileInfo(path).fileName();
}

} // namespace

ORCompressionJob::ORCompressionJob(const QStringList &items, const QString &kind,
                                   const QString &password, const QString &destination)
    : m_kind(kind), m_password(takesPassword(kind) ? password : QString()),
      m_destination(destination)
{
    for (const QString &item : items)
        m_items << QDir::cleanPath(QDir(item).absolutePath());
}

QStringList ORCompressionJob::kinds()
{
    QStringList list = ORLibarchiveWriter::kinds();
    list.insert(1, QStringLiteral("7z"));
    return list;
}

bool ORCompressionJob::takesPassword(const QString &kind)
{
    return kind == QLatin1String("zip") || kind == QLatin1String("7z");
}

QList<ORCompressionLevel> ORCompressionJob::levels(const QString &kind)
{
    using L = ORCompressionLevel;
    if (kind == QLatin1String("zip") || kind == QLatin1String("7z"))
        return {L::Store, L::Fast, L::Normal, L::Best};
    // A compressed tar has no stored form: plain tar is that.
    if (kind.startsWith(QLatin1String("tar.")))
        return {L::Fast, L::Normal, L::Best};
    return {};
}

ORCompressionLevel ORCompressionJob::defaultLevel(const QString &kind)
{
    if (kind == QLatin1String("7z") || kind == QLatin1String("tar.bz2"))
        return ORCompressionLevel::Best;
    return ORCompressionLevel::Normal;
}

void ORCompressionJob::setOptions(const ORCompressionOptions &options)
{
    m_options = options;
    m_excluded = ORNamePatterns(options.excluded);
    m_options.excluded = m_excluded.patterns();
}

QStringList ORCompressionJob::includedItems() const
{
    QStringList items;
    for (const QString &item : m_items)
        if (!m_excluded.matches(lastName(item)))
            items << item;
    return items;
}

QStringList ORCompressionJob::sevenZipExclusions(const QStringList &items) const
{
    // 7zz runs with -spd (no name is a wildcard), so it is told exact names: a pattern
    // with * or ? stands for the names it matches below the items.
    QStringList names;
    bool wildcards = false;
    for (const QString &pattern : m_excluded.patterns()) {
        if (pattern.contains(QLatin1Char('*')) || pattern.contains(QLatin1Char('?')))
            wildcards = true;
        else
            names << pattern;
    }
    if (!wildcards)
        return names;
    QStringList found;
    for (const QString &item : items) {
        QDirIterator it(item, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString name = it.nextFileInfo().fileName();
            if (m_excluded.matches(name) && !names.contains(name) && !found.contains(name))
                found << name;
        }
    }
    found.sort();
    return names + found;
}

qint64 ORCompressionJob::volumeSize() const
{
    const bool splits = m_kind == QLatin1String("zip") || m_kind == QLatin1String("7z");
    return splits ? qMax<qint64>(m_options.volumeSize, 0) : 0;
}

ORCompressionLevel ORCompressionJob::levelFor(const QString &kind,
                                              std::optional<ORCompressionLevel> chosen)
{
    if (chosen && levels(kind).contains(*chosen))
        return *chosen;
    return defaultLevel(kind);
}

ORCompressionLevel ORCompressionJob::level() const
{
    return levelFor(m_kind, m_options.level);
}

QString ORCompressionJob::baseName(const QString &path)
{
    QString name = lastName(QDir::cleanPath(path));
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot > 0)
        return name.left(dot);
    // Nothing before the dot: dropping the extension would leave a hidden ".zip".
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    return name;
}

QStringList ORCompressionJob::archiveBaseNames() const
{
    const QStringList items = includedItems();
    if (items.isEmpty())
        return {};
    if (m_kind != QLatin1String("zip"))
        return {baseName(items.constFirst())};
    QStringList names;
    QString firstFile;
    for (const QString &item : items) {
        if (QFileInfo(item).isDir())
            names << baseName(item);
        else if (firstFile.isEmpty())
            firstFile = item;
    }
    if (!firstFile.isEmpty())
        names << baseName(firstFile);
    return names;
}

QString ORCompressionJob::nameWithoutExtension(const QString &name, const QString &kind)
{
    const QString extension = QLatin1Char('.') + kind;
    if (!kind.isEmpty() && name.size() > extension.size() &&
        name.endsWith(extension, Qt::CaseInsensitive))
        return name.left(name.size() - extension.size());
    return name;
}

QString ORCompressionJob::fileNameFor(const QString &baseName, int count) const
{
    const QString base = count == 1 && !m_archiveName.isEmpty() ? m_archiveName : baseName;
    return base + QLatin1Char('.') + m_kind;
}

ORWriteResult ORCompressionJob::plan(QList<Plan> *plans) const
{
    const int count = int(archiveBaseNames().size());
    const QStringList items = includedItems();
    if (m_kind != QLatin1String("zip")) {
        Plan one;
        one.fileName = fileNameFor(baseName(items.constFirst()), count);
        one.items = items;
        for (const QString &item : items) {
            ORWriteResult result =
                ORWriterEntries::add(item, lastName(item), true, &one.entries, m_excluded);
            if (!result.ok())
                return result;
        }
        plans->append(one);
        return {};
    }
    // zip: a folder's contents lie at its archive's root, without the folder's own name.
    Plan files;
    for (const QString &item : items) {
        if (QFileInfo(item).isDir()) {
            Plan folder;
            folder.fileName = fileNameFor(baseName(item), count);
            folder.items = {item};
            ORWriteResult result =
                ORWriterEntries::add(item, QString(), false, &folder.entries, m_excluded);
            if (!result.ok())
                return result;
            plans->append(folder);
            continue;
        }
        if (files.items.isEmpty())
            files.fileName = fileNameFor(baseName(item), count);
        files.items << item;
        ORWriteResult result =
            ORWriterEntries::add(item, lastName(item), true, &files.entries, m_excluded);
        if (!result.ok())
            return result;
    }
    if (!files.items.isEmpty())
        plans->append(files);
    return {};
}

ORCompressionResult ORCompressionJob::run(ORWriterProgress &progress)
{
    ORCompressionResult outcome;
    QList<Plan> plans;
    ORWriteResult result;
    if (m_items.isEmpty())
        result = ORWriteResult::archiveFailure(tr("There is nothing to compress."));
    else if (!kinds().contains(m_kind))
        result = ORWriteResult::archiveFailure(
            tr("Archives of the kind “%1” cannot be written.").arg(m_kind));
    else if (includedItems().isEmpty())
        result = ORWriteResult::archiveFailure(
            tr("There is nothing to compress: every item is among the names left out."));
    else if (volumeSize() > 0 && volumeSize() < SmallestVolume)
        result = ORWriteResult::archiveFailure(tr("Volumes must hold at least 64 KB."));
    else
        result = plan(&plans);

    if (result.ok()) {
        qint64 total = 0;
        for (const Plan &p : plans)
            total += ORWriterEntries::totalBytes(p.entries);
        progress.setTotal(total);
        progress.setDone(0);
    }

    QString failedArchive = plans.isEmpty() ? QString() : plans.constFirst().fileName;
    for (const Plan &p : plans) {
        if (!result.ok())
            break;
        if (progress.isCancelled()) {
            result = ORWriteResult::cancelled();
            break;
        }
        failedArchive = p.fileName;
        QStringList written;
        if (m_kind == QLatin1String("7z"))
            result = archiveTo7Z(p, progress, &written);
        else if (m_kind == QLatin1String("zip"))
            result = archiveToZip(p, progress, &written);
        else
            result = archiveOthers(p, progress, &written);
        if (result.ok())
            outcome.archives += written;
    }

    outcome.status = result.status;
    if (result.ok())
        return outcome;
    // All or nothing: the archives that this run already finished go as well.
    for (const QString &archive : std::as_const(outcome.archives))
        ORArchiveFiles::removeItem(archive);
    outcome.archives.clear();
    if (result.status == ORWriteResult::Failed) {
        outcome.item = result.archiveFailed ? failedArchive : result.item;
        outcome.cause = result.cause;
        outcome.message =
            result.archiveFailed
                ? tr("The archive “%1” could not be written: %2").arg(outcome.item, outcome.cause)
                : tr("“%1” could not be compressed: %2").arg(outcome.item, outcome.cause);
    }
    return outcome;
}

ORWriteResult
ORCompressionJob::writeWith(const Plan &plan, QStringList *written,
                            const std::function<ORWriteResult(const QString &)> &writer)
{
    ORArchiveOutput output(m_destination, plan.fileName);
    ORWriteResult result = output.open();
    if (result.ok())
        result = writer(output.temporaryPath());
    if (!result.ok())
        return result;
    // A zip cut into volumes (when it is larger than one) is cut once it is written.
    if (volumeSize() > 0 && m_kind == QLatin1String("zip")) {
        // The last part takes the archive's name: the whole one steps aside first.
        const QString whole = output.temporaryPath() + QStringLiteral(".whole");
        if (!QFile::rename(output.temporaryPath(), whole))
            return ORWriteResult::archiveFailure(QFile(output.temporaryPath()).errorString());
        QStringList parts;
        result =
            ORZipVolumes::split(whole, volumeSize(), output.temporaryPath().chopped(4), &parts);
        if (result.ok() && parts.size() == 1 && !QFile::rename(whole, output.temporaryPath()))
            result = ORWriteResult::archiveFailure(QFile(whole).errorString());
        if (!result.ok())
            return result;
        if (parts.size() > 1) {
            QFile::remove(whole);
            return output.commitVolumes(written);
        }
    }
    QString path;
    result = output.commit(&path);
    if (result.ok())
        *written = {path};
    return result;
}

ORWriteResult ORCompressionJob::archiveTo7Z(const Plan &plan, ORWriterProgress &progress,
                                            QStringList *written)
{
    ORArchiveWrapper wrapper(plan.items, m_password, QStringLiteral("7z"), m_destination);
    wrapper.setDestFileName(plan.fileName.chopped(m_kind.size() + 1));
    wrapper.setDestinationPath();
    OR7zWriter::Settings settings;
    settings.level = level();
    settings.solid = m_options.solid;
    settings.encryptNames = m_options.encryptNames;
    settings.volumeSize = volumeSize();
    settings.excluded = sevenZipExclusions(plan.items);
    wrapper.setSettings(settings);
    return wrapper.compress(progress, written);
}

ORWriteResult ORCompressionJob::archiveToZip(const Plan &plan, ORWriterProgress &progress,
                                             QStringList *written)
{
    return writeWith(plan, written, [&](const QString &target) {
        // Without a password the fast writer; AES encryption is libarchive's.
        if (m_password.isEmpty())
            return ORFastZipWriter::write(target, plan.entries, progress, level());
        return ORLibarchiveWriter::write(target, QStringLiteral("zip"), plan.entries, m_password,
                                         progress, level());
    });
}

ORWriteResult ORCompressionJob::archiveOthers(const Plan &plan, ORWriterProgress &progress,
                                              QStringList *written)
{
    return writeWith(plan, written, [&](const QString &target) {
        return ORLibarchiveWriter::write(target, m_kind, plan.entries, QString(), progress,
                                         level());
    });
}
