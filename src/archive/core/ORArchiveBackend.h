#pragma once

#include "archive/core/ORArchiveVolumes.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

// One entry's header as a backend reports it.
struct ORBackendEntry
{
    enum Type { File, Directory, Symlink, Hardlink, Special };

    QByteArray name;            // the path as stored, or UTF-8 when nameIsUnicode
    bool nameIsUnicode = false; // the format declares the name as Unicode
    Type type = File;
    QByteArray linkTarget;      // symlink or hard link target, in the name's encoding
    quint32 permissions = 0644; // permission bits (07777) as stored
    qint64 size = -1;           // -1 when unknown
    bool hasModificationTime = false;
    qint64 modificationSeconds = 0;
    qint32 modificationNanoseconds = 0;
    bool encrypted = false;
    bool headerFailed = false;       // the header was read only in part; its data cannot be read
    bool backslashSeparates = false; // a backslash separates folders in the decoded name
    bool zeroFillsToSize = false;    // data that ends before the size continues as zeros
    bool sparse = false;             // the size counts holes that take no space

    // The modification time as a date; invalid when the entry has none.
    QDateTime modificationDate() const
    {
        if (!hasModificationTime)
            return QDateTime();
        return QDateTime::fromMSecsSinceEpoch(modificationSeconds * 1000 +
                                              modificationNanoseconds / 1000000);
    }
};

// The reading side of one archive format library. A backend reads an archive (all of its
// volumes) in passes: rewind() starts a pass at the first entry, nextEntry() moves on, and
// the current entry's data comes in blocks. Entry indices are positions in a pass and are
// the same in every pass. Codes are ORArchiveError codes; End marks the end of entries or
// of an entry's data.
class ORArchiveBackend
{
public:
    static constexpr int End = -1;

    // Returns the password bytes to try, or nothing to give up.
    using PasswordSource = std::function<std::optional<QByteArray>()>;

    virtual ~ORArchiveBackend() = default;

    virtual int rewind() = 0;
    virtual int nextEntry(ORBackendEntry *entry) = 0;
    // The next block of the current entry's data at its offset in the entry (offsets grow;
    // a gap is a hole). End after the last block.
    virtual int readBlock(const char **data, size_t *size, qint64 *offset) = 0;
    // After an error: true when the pass cannot go on to the next entry.
    virtual bool isFatal() const = 0;

    // Archive bytes consumed so far in this pass, and the archive's whole size.
    virtual qint64 bytesConsumed() const = 0;
    virtual qint64 archiveSize() const = 0;
    // The volume being read now.
    virtual QString currentVolume() const = 0;

    // True when a pass over the headers alone costs little (a directory at one end).
    virtual bool listsHeadersCheaply() const = 0;
    // True for a compressed single file: one entry, named after the file.
    virtual bool isSingleFile() const = 0;
    virtual bool caresAboutPasswordEncoding() const = 0;
    // False when the encrypted entries of this archive cannot be decrypted at all.
    virtual bool decryptsEntries() const = 0;
    // Asked when an encrypted entry needs a password, as often as a given one fails.
    virtual void setPasswordSource(PasswordSource source) = 0;
    // Asked while a backend waits on another program; true ends the wait (the user stopped).
    virtual void setStopCheck(std::function<bool()> check) { (void)check; }
    // Told while a backend waits on another program that unpacks the archive: the share of
    // the archive's data unpacked so far, from 0 to 1.
    using WorkProgress = std::function<void(double fraction)>;
    virtual void setWorkProgress(WorkProgress progress) { (void)progress; }
    // What another program unpacks for the extraction is held to the expansion limit as it
    // writes: past bytes, allowed is asked (the program held still meanwhile). True lets it
    // go on without a limit; false ends it, and the read fails as stopped.
    using WorkLimit = std::function<bool(qint64 unpacked)>;
    virtual void setWorkLimit(qint64 bytes, WorkLimit allowed)
    {
        (void)bytes;
        (void)allowed;
    }
    // The folder the entries go to. A backend that unpacks with another program lets it
    // write into a hidden private folder inside it, so that the unpacked data lies nowhere
    // else and a clean-up of that folder takes it too.
    virtual void setWorkFolder(const QString &folder) { (void)folder; }
    // The extraction pass is over: what another program unpacked for it is deleted (a later
    // pass unpacks again).
    virtual void endWork() {}
    // On while an extraction pass reads every entry's data in order: a backend may then
    // decompress the next entries ahead on another thread. Off stops that work.
    virtual void setReadsAhead(bool on) { (void)on; }
    // True when the entries' data is decoded on the thread that reads it, and reading calls
    // none of the callbacks above but the password source, for entries marked encrypted
    // alone: the extraction may then read a pass ahead on another thread while it writes.
    virtual bool decodesOnReadingThread() const { return false; }
    // Backends that hold every header in memory (a zip's central directory) answer these
    // without a pass over the archive: the number of entries (-1 when they cannot) and one
    // entry's header (a symbolic link's target may be left out: it is read with the data).
    virtual int indexedEntryCount() const { return -1; }
    virtual bool indexedEntry(int index, ORBackendEntry *entry) const
    {
        (void)index;
        (void)entry;
        return false;
    }
    // Makes entry index the current one, its data next to be read, and gives its header;
    // an ORArchiveError code. By default a new pass up to the entry.
    virtual int seekEntry(int index, ORBackendEntry *entry);
    // For content that only a program that is not installed reads: that program and its
    // Debian package (empty otherwise).
    virtual QString neededProgram() const { return QString(); }
    virtual QString neededPackage() const { return QString(); }
};
