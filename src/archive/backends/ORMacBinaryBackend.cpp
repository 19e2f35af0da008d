#include "archive/backends/ORMacBinaryBackend.h"

#include "archive/backends/ORXmodemCrc.h"

#include <QtEndian>

namespace {

constexpr int headerSize = 128;
constexpr qint64 since1904 = -2082844800; // 1904-01-01 in Unix time

qint64 paddedTo128(qint64 length)
{
    return (length + 127) / 128 * 128;
}

quint32 be32(const QByteArray &bytes, int at)
{
    return qFromBigEndian<quint32>(bytes.constData() + at);
}

// The secondary header's length (MacBinary II), padded to 128 bytes.
qint64 secondaryHeader(const QByteArray &head)
{
    return paddedTo128(qFromBigEndian<quint16>(head.constData() + 120));
}

} // namespace

ORMacBinaryBackend::ORMacBinaryBackend(const ORArchiveVolumes::Set &volumes)
    : ORMemberBackend(volumes)
{
}

bool ORMacBinaryBackend::isHeader(const QByteArray &head, qint64 fileSize)
{
    // Zero bytes at 0, 74 and 82 and a name of 1 to 63 printable bytes.
    if (head.size() < headerSize || head.at(0) != 0 || head.at(74) != 0 || head.at(82) != 0)
        return false;
    const int nameLength = quint8(head.at(1));
    if (nameLength < 1 || nameLength > 63)
        return false;
    for (int i = 0; i < nameLength; ++i) {
        if (quint8(head.at(2 + i)) < 0x20)
            return false;
    }
    // MacBinary II and III check their header with a CRC.
    if (quint8(head.at(122)) >= 129 &&
        ORXmodemCrc::crc16(head.left(124)) != qFromBigEndian<quint16>(head.constData() + 124))
        return false;
    // Both forks lie in the file; the last may lack its padding.
    const qint64 data = be32(head, 83);
    const qint64 resource = be32(head, 87);
    if (data >= (qint64(1) << 31) || resource >= (qint64(1) << 31))
        return false;
    const qint64 end =
        headerSize + secondaryHeader(head) + (resource > 0 ? paddedTo128(data) + resource : data);
    return end <= fileSize;
}

bool ORMacBinaryBackend::holdsClassicArchive(const QByteArray &head)
{
    const QByteArray type = head.mid(65, 4);
    return type == "SIT!" || type == "SITD" || type == "PIT ";
}

std::unique_ptr<ORMacBinaryBackend> ORMacBinaryBackend::open(const ORArchiveVolumes::Set &volumes)
{
    std::unique_ptr<ORMacBinaryBackend> backend(new ORMacBinaryBackend(volumes));
    if (!backend->openFile() || !backend->readHeader())
        return nullptr;
    return backend;
}

bool ORMacBinaryBackend::readHeader()
{
    const QByteArray head = file().read(headerSize);
    if (!isHeader(head, fileSize()) || holdsClassicArchive(head))
        return false;
    QByteArray name = macItemName(head.mid(2, quint8(head.at(1))));
    if (name.isEmpty())
        name = "file";
    const qint64 data = be32(head, 83);
    const qint64 resource = be32(head, 87);
    const quint32 modified = be32(head, 95);
    const qint64 dataOffset = headerSize + secondaryHeader(head);
    addStored(name, dataOffset, data, modified != 0, since1904 + qint64(modified));
    if (resource > 0)
        addStored(name + ".rsrc", dataOffset + paddedTo128(data), resource, modified != 0,
                  since1904 + qint64(modified));
    return true;
}
