#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QSet>
#include <QStringList>
#include <vector>

// A zip archive's central directory, read in one pass into compact records (48 bytes an
// entry, the names in one shared buffer), so that an archive of a million entries costs
// tens of megabytes rather than hundreds: where each entry's data lies, its sizes, CRC,
// method, type and permissions as libarchive reports them, its date (time-zone offsets
// looked up once per distinct hour), which names are declared UTF-8 (flag 0x800 or an
// Info-ZIP Unicode path field) and whether traditional PKWARE encryption is used (its
// password bytes depend on the text encoding). Read without decompressing anything.
class ORZipDirectory
{
public:
    // Bits of Entry::bits.
    enum Bit : quint16 {
        Encrypted = 0x0001,         // general purpose flag bit 0
        StrongEncryption = 0x0002,  // bit 6, or method 99 (AES)
        DeclaredUnicode = 0x0004,   // the name is declared UTF-8 (either way)
        OtherDisk = 0x0008,         // starts on another volume of a split set
        StoredNameFollows = 0x0010, // the record's own name differs from name() (see below)
        DataDescriptor = 0x0020,    // bit 3: sizes and CRC follow the data
        FromUnicodeField = 0x0040,  // name() comes from the Unicode path field
        HasUnixTime = 0x0080,       // the date came from an extended timestamp field
    };

    // One central directory record; sizes and offset taken from the zip64 field when the
    // record defers to it.
    struct Entry
    {
        quint64 localHeaderOffset = 0; // from the start of the joined volumes
        quint64 compressedSize = 0;
        quint64 size = 0;
        qint64 modified = 0; // seconds since the epoch
        quint32 crc = 0;
        quint32 nameOffset = 0; // in the names buffer
        quint16 nameLength = 0;
        quint16 method = 0;
        quint16 mode = 0; // type and permission bits as libarchive gives them (S_IFMT | 07777)
        quint16 bits = 0;

        bool is(Bit bit) const { return (bits & bit) != 0; }
        bool isDirectory() const { return (mode & 0170000) == 0040000; }
        bool isSymlink() const { return (mode & 0170000) == 0120000; }
    };

    // Reads the directory of the zip that the volumes form when joined in order.
    // False when no central directory was found.
    bool read(const QStringList &volumes);

    // The name as libarchive reports it (the Unicode path when the field was used; a
    // directory's name ends in "/"), valid while this object lives.
    QByteArrayView name(const Entry &entry) const
    {
        return QByteArrayView(m_names.constData() + entry.nameOffset, entry.nameLength);
    }
    // The record's own name bytes.
    QByteArrayView storedName(const Entry &entry) const;

    // name as libarchive reports it.
    bool isUnicodeName(const QByteArray &name) const;
    bool usesTraditionalEncryption() const { return m_traditionalEncryption; }
    bool hasEncryptedEntries() const { return m_encrypted; }
    // In the directory's order, or in the order of their local headers once sorted.
    const std::vector<Entry> &entries() const { return m_entries; }
    // Puts the entries in the order of their local headers, the order in which libarchive
    // reads them (stable among equal offsets). dropRepeated: a record that points at the
    // same local header as an earlier one is left out, as libarchive leaves it out.
    void sortByLocalHeader(bool dropRepeated);
    // Where the central directory begins in the joined volumes: every entry's data lies
    // before it.
    quint64 directoryStart() const { return m_directoryStart; }
    // True when the end record closes the file (nothing but its comment after it).
    bool endsTheFile() const { return m_endsTheFile; }
    // True when a Unicode path field does not belong to its record's name (its CRC is not
    // the name's): the names were changed after the field was written, and libarchive, which
    // reads the local headers' names then, may report other names than the directory's.
    bool hasForeignUnicodeFields() const { return m_foreignUnicodeFields; }

private:
    std::vector<Entry> m_entries;
    QByteArray m_names;
    mutable QSet<QByteArray> m_unicodeNames; // non-ASCII declared names, made when first asked
    mutable bool m_unicodeNamesMade = false;
    bool m_traditionalEncryption = false;
    bool m_encrypted = false;
    bool m_endsTheFile = false;
    bool m_foreignUnicodeFields = false;
    quint64 m_directoryStart = 0;
};
