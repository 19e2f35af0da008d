#pragma once

#include "archive/backends/ORMemberBackend.h"

#include <QSet>

// Nintendo DS ROM images, read in the program: the NitroFS file system inside, its name
// table (FNT) giving the folder tree and its allocation table (FAT) where each file lies.
// The ROM's code, overlays and banner are not files of it and are not written.
class ORNitroBackend : public ORMemberBackend
{
public:
    // Null when the file is no DS ROM with a file system (its header's CRC decides).
    static std::unique_ptr<ORNitroBackend> open(const ORArchiveVolumes::Set &volumes);

protected:
    std::unique_ptr<ORDecoder> decoderFor(const Member &member, ORInputBytes *input,
                                          int *error) override;

private:
    explicit ORNitroBackend(const ORArchiveVolumes::Set &volumes);
    bool readFileSystem(const QByteArray &header);
    // Adds the folder's items below path; false when the tables are damaged.
    bool readFolder(int folder, const QByteArray &path, int depth);

    QByteArray m_names;     // the FNT
    QByteArray m_locations; // the FAT
    QSet<int> m_visited;
};
