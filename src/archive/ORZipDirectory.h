#pragma once

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QStringList>

// What a zip archive's central directory says about names and encryption, which libarchive
// does not report: which names are declared UTF-8 (flag 0x800 or an Info-ZIP Unicode path
// field) and whether traditional PKWARE encryption is used (its password bytes depend on
// the text encoding), and where each entry's data lies, so that plain entries can be read
// without libarchive. Read without decompressing anything.
class ORZipDirectory
{
public:
    // One central directory record, sizes and offset taken from the zip64 field when the
    // record defers to it.
    struct Entry
    {
        QByteArray name; // as libarchive reports it (the Unicode path when the field was used)
        QByteArray storedName;         // the record's own name bytes
        quint64 localHeaderOffset = 0; // from the start of the joined volumes
        quint64 compressedSize = 0;
        quint64 size = 0;
        quint32 crc = 0;
        quint16 method = 0;
        quint16 flags = 0;
        quint32 disk = 0; // the volume of a split set on which the entry starts
    };

    // Reads the directory of the zip that the volumes form when joined in order.
    // False when no central directory was found.
    bool read(const QStringList &volumes);

    // name as libarchive reports it (the Unicode path when the field was used).
    bool isUnicodeName(const QByteArray &name) const { return m_unicodeNames.contains(name); }
    bool usesTraditionalEncryption() const { return m_traditionalEncryption; }
    bool hasEncryptedEntries() const { return m_encrypted; }
    // In the directory's order.
    const QList<Entry> &entries() const { return m_entries; }

private:
    QList<Entry> m_entries;
    QSet<QByteArray> m_unicodeNames; // only names with non-ASCII bytes
    bool m_traditionalEncryption = false;
    bool m_encrypted = false;
};
