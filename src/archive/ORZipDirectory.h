#pragma once

#include <QByteArray>
#include <QSet>
#include <QStringList>

// What a zip archive's central directory says about names and encryption, which libarchive
// does not report: which names are declared UTF-8 (flag 0x800 or an Info-ZIP Unicode path
// field) and whether traditional PKWARE encryption is used (its password bytes depend on
// the text encoding). Read without decompressing anything.
class ORZipDirectory
{
public:
    // Reads the directory of the zip that the volumes form when joined in order.
    // False when no central directory was found.
    bool read(const QStringList &volumes);

    // name as libarchive reports it (the Unicode path when the field was used).
    bool isUnicodeName(const QByteArray &name) const { return m_unicodeNames.contains(name); }
    bool usesTraditionalEncryption() const { return m_traditionalEncryption; }
    bool hasEncryptedEntries() const { return m_encrypted; }

private:
    QSet<QByteArray> m_unicodeNames; // only names with non-ASCII bytes
    bool m_traditionalEncryption = false;
    bool m_encrypted = false;
};
