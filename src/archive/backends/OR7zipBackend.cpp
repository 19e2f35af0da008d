#include "archive/backends/OR7zipBackend.h"

#include "archive/backends/ORToolProcess.h"
#include "archive/core/ORArchiveError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <unistd.h>

namespace {

const QByteArray sevenZipMagic("7z\xBC\xAF\x27\x1C", 6);
const QByteArray compoundMagic("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
const QByteArray arjMagic("\x60\xEA", 2);

QByteArray head(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.read(16);
}

// The permission bits of an "ls"-style mode such as "-rwsr-xr-x", or -1.
int modeBits(const QByteArray &mode)
{
    if (mode.size() != 10 || !QByteArray("-dlcbps").contains(mode.at(0)))
        return -1;
    int bits = 0;
    const char *letters = "rwxrwxrwx";
    for (int i = 0; i < 9; ++i) {
        const char c = mode.at(1 + i);
        if (c == letters[i] || c == 's' || c == 't')
            bits |= 0400 >> i;
        else if (c != '-' && c != 'S' && c != 'T')
            return -1;
    }
    if (mode.at(3) == 's' || mode.at(3) == 'S')
        bits |= 04000;
    if (mode.at(6) == 's' || mode.at(6) == 'S')
        bits |= 02000;
    if (mode.at(9) == 't' || mode.at(9) == 'T')
        bits |= 01000;
    return bits;
}

void fillField(ORBackendEntry *entry, const QByteArray &key, const QByteArray &value,
               bool *isFolder)
{
    if (key == "Path") {
        entry->name = value;
    } else if (key == "Size") {
        bool ok = false;
        const qint64 size = value.toLongLong(&ok);
        entry->size = ok ? size : -1;
    } else if (key == "Folder") {
        *isFolder = *isFolder || value == "+";
    } else if (key == "Encrypted") {
        entry->encrypted = value == "+";
    } else if (key == "Modified" && value.size() >= 19) {
        const QDateTime date = QDateTime::fromString(QString::fromLatin1(value.left(19)),
                                                     QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (date.isValid()) {
            entry->hasModificationTime = true;
            entry->modificationSeconds = date.toSecsSinceEpoch();
            // The fraction is in 100 ns units: seven digits at most.
            if (value.size() > 20 && value.at(19) == '.') {
                const QByteArray fraction = value.mid(20, 9).leftJustified(9, '0');
                entry->modificationNanoseconds = fraction.toInt();
            }
        }
    } else if (key == "Attributes") {
        // "D drwxr-xr-x", "A -rw-r--r--", or Windows letters alone ("DA", "RHA").
        const QList<QByteArray> parts = value.split(' ');
        if (!parts.isEmpty() && parts.first().contains('D') && modeBits(parts.first()) < 0)
            *isFolder = true;
        const int bits = parts.isEmpty() ? -1 : modeBits(parts.last());
        if (bits >= 0) {
            entry->permissions = quint32(bits);
            const char kind = parts.last().at(0);
            if (kind == 'd')
                *isFolder = true;
            else if (kind == 'l')
                entry->type = ORBackendEntry::Symlink;
            else if (kind != '-')
                entry->type = ORBackendEntry::Special;
        }
    } else if (key == "Symbolic Link") {
        entry->linkTarget = value;
    }
}

} // namespace

QString OR7zipBackend::program()
{
    return QStandardPaths::findExecutable(QStringLiteral("7zz"));
}

OR7zipBackend::OR7zipBackend(const ORArchiveVolumes::Set &volumes) : m_volumes(volumes)
{
    for (const QString &volume : volumes.volumes)
        m_archiveSize += QFileInfo(volume).size();
    if (m_archiveSize == 0)
        m_archiveSize = QFileInfo(volumes.first).size();
}

OR7zipBackend::~OR7zipBackend() = default;

std::unique_ptr<OR7zipBackend> OR7zipBackend::open(const ORArchiveVolumes::Set &volumes,
                                                   bool libarchiveReads)
{
    if (volumes.first.isEmpty() || program().isEmpty())
        return nullptr;
    const QByteArray magic = head(volumes.first);
    const bool sevenZip = magic.startsWith(sevenZipMagic);
    // libarchive reads 7z without encryption and everything else it opens.
    if (libarchiveReads && !sevenZip)
        return nullptr;
    if (!libarchiveReads && !sevenZip && !magic.startsWith(compoundMagic) &&
        !magic.startsWith(arjMagic) && magic.size() < 4)
        return nullptr;

    std::unique_ptr<OR7zipBackend> backend(new OR7zipBackend(volumes));
    const ORToolProcess::Result result =
        backend->run({QStringLiteral("l"), QStringLiteral("-slt"), QStringLiteral("-sccUTF-8"),
                      QStringLiteral("--"), volumes.first},
                     // An empty password line: encrypted names then fail at once instead of
                     // waiting for a password.
                     QByteArray("\n"));
    if (result.err.contains("Cannot open encrypted archive")) {
        // Encrypted names: the listing waits for the password.
        backend->m_namesEncrypted = true;
        return backend;
    }
    QList<ORBackendEntry> entries;
    if (result.exitCode != 0 || !parseListing(result.out, &entries))
        return nullptr;
    if (libarchiveReads) {
        bool encrypted = false;
        for (const ORBackendEntry &entry : entries)
            encrypted = encrypted || entry.encrypted;
        if (!encrypted)
            return nullptr;
    }
    backend->m_entries = entries;
    backend->m_listed = true;
    for (const ORBackendEntry &entry : std::as_const(backend->m_entries))
        backend->m_totalSize += qMax<qint64>(0, entry.size);
    return backend;
}

bool OR7zipBackend::parseListing(const QByteArray &output, QList<ORBackendEntry> *entries)
{
    entries->clear();
    bool inEntries = false;
    bool hasType = false;
    bool open = false;
    bool isFolder = false;
    ORBackendEntry entry;
    auto finish = [&] {
        if (open && !entry.name.isEmpty()) {
            if (isFolder)
                entry.type = ORBackendEntry::Directory;
            // 7z keeps a link's target as its data, which is not read here: such a link
            // is not made rather than made wrong.
            if (entry.type == ORBackendEntry::Symlink && entry.linkTarget.isEmpty())
                entry.type = ORBackendEntry::Special;
            entries->append(entry);
        }
        open = false;
        isFolder = false;
        entry = ORBackendEntry();
        entry.nameIsUnicode = true;
    };
    entry.nameIsUnicode = true;
    for (QByteArray line : output.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (!inEntries) {
            if (line.startsWith("Type = "))
                hasType = true;
            if (line == "----------")
                inEntries = true;
            continue;
        }
        if (line.isEmpty()) {
            finish();
            continue;
        }
        const qsizetype separator = line.indexOf(" = ");
        if (separator < 0) {
            // "Key =" with an empty value.
            if (line.endsWith(" ="))
                open = true;
            continue;
        }
        const QByteArray key = line.left(separator);
        if (key == "Path" && open)
            finish();
        open = true;
        fillField(&entry, key, line.mid(separator + 3), &isFolder);
    }
    finish();
    return hasType && inEntries;
}

int OR7zipBackend::lastPercent(const QByteArray &output)
{
    for (qsizetype sign = output.lastIndexOf('%'); sign > 0;
         sign = output.lastIndexOf('%', sign - 1)) {
        qsizetype start = sign;
        while (start > 0 && output.at(start - 1) >= '0' && output.at(start - 1) <= '9')
            --start;
        // A number of its own: at the start, or after a space or a backspace.
        const bool alone = start == 0 || output.at(start - 1) == ' ' ||
                           output.at(start - 1) == '\b' || output.at(start - 1) == '\n';
        if (start < sign && sign - start <= 3 && alone)
            return qMin(100, output.mid(start, sign - start).toInt());
    }
    return -1;
}

ORToolProcess::Result OR7zipBackend::run(const QStringList &arguments,
                                         const QByteArray &input) const
{
    return ORToolProcess::run(program(), arguments, input, QString(), m_stopCheck);
}

int OR7zipBackend::failureCode(const ORToolProcess::Result &result)
{
    if (result.stopped)
        return ORArchiveError::Stopped;
    if (!result.started)
        return ORArchiveError::OpenFailed;
    const QByteArray text = result.err + result.out;
    if (text.contains("Wrong password"))
        return ORArchiveError::WrongPassword;
    if (text.contains("Unsupported Method"))
        return ORArchiveError::UnsupportedMethod;
    if (text.contains("No space left"))
        return ORArchiveError::DiskFull;
    if (text.contains("Missing volume"))
        return ORArchiveError::MissingVolume;
    if (text.contains("as archive"))
        return ORArchiveError::NotAnArchive;
    if (result.exitCode == 8)
        return ORArchiveError::OutOfMemory;
    return ORArchiveError::DamagedData;
}

int OR7zipBackend::takePassword(bool *tried)
{
    while (!m_hasPassword) {
        const std::optional<QByteArray> password =
            m_passwordSource ? m_passwordSource() : std::nullopt;
        if (!password)
            return *tried ? ORArchiveError::WrongPassword : ORArchiveError::NeedsPassword;
        // 7zz reads the password as one line; one that failed before is not run again.
        if (m_failedPasswords.contains(*password) || password->contains('\n') ||
            password->contains('\r')) {
            *tried = true;
            continue;
        }
        m_password = *password;
        m_hasPassword = true;
    }
    return ORArchiveError::NoError;
}

int OR7zipBackend::list()
{
    bool tried = false;
    for (;;) {
        if (const int code = takePassword(&tried); code != ORArchiveError::NoError)
            return code;
        const ORToolProcess::Result result =
            run({QStringLiteral("l"), QStringLiteral("-slt"), QStringLiteral("-sccUTF-8"),
                 QStringLiteral("--"), m_volumes.first},
                m_password + '\n');
        if (result.exitCode == 0 && parseListing(result.out, &m_entries)) {
            m_listed = true;
            for (const ORBackendEntry &entry : std::as_const(m_entries))
                m_totalSize += qMax<qint64>(0, entry.size);
            return ORArchiveError::NoError;
        }
        const int code = failureCode(result);
        if (code != ORArchiveError::WrongPassword)
            return code;
        m_failedPasswords.append(m_password);
        m_hasPassword = false;
        tried = true;
    }
}

int OR7zipBackend::rewind()
{
    m_file.close();
    m_index = -1;
    m_doneSize = 0;
    if (!m_listed) {
        const int code = list();
        if (code != ORArchiveError::NoError) {
            m_fatal = true;
            return code;
        }
    }
    m_fatal = false;
    return ORArchiveError::NoError;
}

int OR7zipBackend::nextEntry(ORBackendEntry *entry)
{
    m_file.close();
    if (m_index >= 0 && m_index < m_entries.size())
        m_doneSize += qMax<qint64>(0, m_entries.at(m_index).size);
    ++m_index;
    m_dataStarted = false;
    if (m_index >= m_entries.size())
        return End;
    *entry = m_entries.at(m_index);
    return ORArchiveError::NoError;
}

int OR7zipBackend::extractAll()
{
    bool needsPassword = m_namesEncrypted;
    for (const ORBackendEntry &entry : std::as_const(m_entries))
        needsPassword = needsPassword || entry.encrypted;
    // Inside the folder the entries go to (the job's own temporary folder), so that the
    // unpacked data stays on the destination's disk and goes with that folder whatever
    // happens to this program; else in the system's temporary folder.
    const QString parent = m_workFolder.isEmpty() ? QDir::tempPath() : m_workFolder;
    bool tried = false;
    for (;;) {
        QByteArray input;
        if (needsPassword) {
            if (const int code = takePassword(&tried); code != ORArchiveError::NoError)
                return code;
            input = m_password + '\n';
        }
        // A fresh empty private folder for every attempt.
        m_extracted = std::make_unique<ORPrivateFolder>(parent, QStringLiteral(".tarnvale-7z-"));
        if (!m_extracted->isValid()) {
            m_extracted.reset();
            return ORArchiveError::OutputFailed;
        }
        m_progressTail.clear();
        m_workFraction = 0;
        // -bsp1: its percentages on standard output, read while it runs.
        // What it writes is held to the expansion limit as it goes: the sizes it lists
        // may lie, and a bomb must not fill the disk before the question.
        ORToolProcess::Watch watch;
        if (m_workLimit > 0)
            watch = {m_extracted->path(), m_workLimit, m_workAllowed};
        const ORToolProcess::Result result = ORToolProcess::run(
            program(),
            {QStringLiteral("x"), QStringLiteral("-y"), QStringLiteral("-bsp1"),
             QStringLiteral("-sccUTF-8"), QStringLiteral("-o") + m_extracted->path(),
             QStringLiteral("--"), m_volumes.first},
            input, QString(), m_stopCheck,
            [this](const QByteArray &chunk) {
                m_progressTail = (m_progressTail + chunk).right(256);
                const int percent = lastPercent(m_progressTail);
                if (percent < 0 || percent / 100.0 <= m_workFraction)
                    return;
                m_workFraction = percent / 100.0;
                if (m_workProgress)
                    m_workProgress(m_workFraction);
            },
            watch);
        // Its exit status alone is not trusted: an error text fails the run too.
        m_damaged.clear();
        if (result.exitCode == 0 && !result.err.contains("ERROR"))
            return ORArchiveError::NoError;
        // Damage in some entries while the others came out intact (so the password is
        // right, too): only those fail, each on its own.
        if (!result.stopped && result.started && keepIntactEntries(result.err))
            return ORArchiveError::NoError;
        m_extracted.reset();
        // Ended at the limit with no one to ask.
        if (result.overLimit && !m_workAllowed)
            return ORArchiveError::TooLarge;
        const int code = failureCode(result);
        if (code != ORArchiveError::WrongPassword || !needsPassword)
            return code;
        m_failedPasswords.append(m_password);
        m_hasPassword = false;
        tried = true;
    }
}

bool OR7zipBackend::failedEntries(const QByteArray &errors, const QSet<QByteArray> &names,
                                  QSet<QByteArray> *failed)
{
    failed->clear();
    const QByteArray lead("ERROR: ");
    for (QByteArray line : errors.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (!line.startsWith(lead))
            continue;
        // The name follows the last " : " that leaves a listed name (names may hold one).
        bool found = false;
        for (qsizetype at = line.indexOf(" : ", lead.size()); at >= 0 && !found;
             at = line.indexOf(" : ", at + 1)) {
            const QByteArray name = line.mid(at + 3);
            if (names.contains(name)) {
                failed->insert(name);
                found = true;
            }
        }
        if (!found)
            return false;
    }
    return !failed->isEmpty();
}

bool OR7zipBackend::keepIntactEntries(const QByteArray &errors)
{
    QSet<QByteArray> withData;
    for (const ORBackendEntry &entry : std::as_const(m_entries)) {
        if (entry.type == ORBackendEntry::File && entry.size != 0)
            withData.insert(entry.name);
    }
    QSet<QByteArray> failed;
    if (!failedEntries(errors, withData, &failed) || failed.size() >= withData.size())
        return false;
    m_damaged = failed;
    return true;
}

void OR7zipBackend::endWork()
{
    m_file.close();
    m_extracted.reset();
    m_damaged.clear();
}

int OR7zipBackend::readBlock(const char **data, size_t *size, qint64 *offset)
{
    if (m_index < 0 || m_index >= m_entries.size())
        return End;
    const ORBackendEntry &entry = m_entries.at(m_index);
    if (!m_dataStarted) {
        m_dataStarted = true;
        if (entry.type != ORBackendEntry::File || entry.size == 0)
            return End;
        if (!m_extracted) {
            const int code = extractAll();
            if (code != ORArchiveError::NoError) {
                // Without the password each entry fails on its own; other failures end
                // the pass.
                m_fatal =
                    code != ORArchiveError::WrongPassword && code != ORArchiveError::NeedsPassword;
                return code;
            }
        }
        if (m_damaged.contains(entry.name) || !m_file.open(m_extracted->path(), entry.name))
            return ORArchiveError::DamagedData;
    }
    return m_file.readBlock(data, size, offset);
}

qint64 OR7zipBackend::bytesConsumed() const
{
    // What 7zz has unpacked counts until the entries read out of its folder pass it.
    const qint64 unpacked = qint64(double(m_archiveSize) * m_workFraction);
    if (m_totalSize <= 0)
        return m_index >= m_entries.size() ? m_archiveSize : unpacked;
    return qMin(m_archiveSize, qMax(unpacked, qint64(double(m_archiveSize) * double(m_doneSize) /
                                                     double(m_totalSize))));
}
