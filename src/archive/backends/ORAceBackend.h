#pragma once

#include "archive/backends/ORMemberBackend.h"
#include "archive/backends/codecs/ORAceStoredDecoder.h"

#include <QList>
#include <memory>

// ACE 2.0 archives (those that need ACE 2.0 to extract, which unace does not read), read in
// the program from their blocks as ACE's technical note describes them, with every header's
// CRC checked: the folders, and the files stored without compression, also when they run on
// through the next volumes (NAME.c00, NAME.c01, …), their CRC-32 checked. Files compressed
// with ACE's LZ77 or its blocked mode fail as an unsupported method, encrypted ones as
// encrypted.
class ORAceBackend : public ORMemberBackend
{
public:
    // Null when the file is no ACE 2.0 archive.
    static std::unique_ptr<ORAceBackend> open(const ORArchiveVolumes::Set &volumes);

    int nextEntry(ORBackendEntry *entry) override;
    bool isFatal() const override { return m_pastDamage || ORMemberBackend::isFatal(); }
    // True for the first bytes of an ACE archive that needs ACE 2.0 or later.
    static bool recognises(const QByteArray &head);

protected:
    std::unique_ptr<ORDecoder> decoderFor(const Member &member, ORInputBytes *input,
                                          int *error) override;

private:
    explicit ORAceBackend(const ORArchiveVolumes::Set &volumes);
    // Reads the blocks of one volume; false when it is no ACE volume. *continues: its last
    // file goes on in the next volume.
    bool readVolume(const QString &path, bool *continues);
    // The volume after path: NAME.c00 after NAME.ace, NAME.c01 after NAME.c00, …
    static QString nextVolume(const QString &path, int number);

    QList<QList<ORAceStoredDecoder::Part>> m_parts; // by member
    QList<quint32> m_crcs;                          // by member
    QList<bool> m_complete;                         // by member: no part is missing
    bool m_damagedTail = false;                     // a block after the entries did not check out
    bool m_pastDamage = false;                      // the pass reached it
};
