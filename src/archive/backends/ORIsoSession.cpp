#include "archive/backends/ORIsoSession.h"

#include <QFile>
#include <QList>
#include <QMap>
#include <QSet>
#include <QtEndian>

#include <array>

namespace {

constexpr qint64 sectorSize = 2048;
constexpr int firstDescriptor = 16;
constexpr int mostDescriptors = 32;
constexpr int mostDirectories = 100000;

// A number stored both ways, little-endian then big-endian.
quint32 bothEndian(const char *at)
{
    return qFromLittleEndian<quint32>(at);
}

void setBothEndian(char *at, quint32 value)
{
    qToLittleEndian<quint32>(value, at);
    qToBigEndian<quint32>(value, at + 4);
}

// The image's sectors as changed so far (kept in memory), written together once every
// change is known.
class Image
{
public:
    explicit Image(const QString &path) : m_file(path) {}
    bool open() { return m_file.open(QIODevice::ReadWrite); }
    qint64 sectors() const { return m_file.size() / sectorSize; }
    QByteArray read(qint64 sector, qint64 count)
    {
        if (sector < 0 || count <= 0 || sector + count > sectors())
            return QByteArray();
        QByteArray data;
        for (qint64 i = sector; i < sector + count; ++i) {
            const auto changed = m_changes.constFind(i);
            if (changed != m_changes.cend()) {
                data += *changed;
                continue;
            }
            if (!m_file.seek(i * sectorSize))
                return QByteArray();
            const QByteArray one = m_file.read(sectorSize);
            if (one.size() != sectorSize)
                return QByteArray();
            data += one;
        }
        return data;
    }
    void write(qint64 sector, const QByteArray &data)
    {
        for (qsizetype at = 0; at < data.size(); at += sectorSize)
            m_changes.insert(sector + at / sectorSize, data.mid(at, sectorSize));
    }
    bool commit()
    {
        for (auto it = m_changes.cbegin(); it != m_changes.cend(); ++it) {
            if (!m_file.seek(it.key() * sectorSize) || m_file.write(it.value()) != sectorSize)
                return false;
        }
        return m_file.flush();
    }

private:
    QFile m_file;
    QMap<qint64, QByteArray> m_changes;
};

// The System Use entries (SUSP, as Rock Ridge writes them) of bytes from..to of data: the
// continuation areas (CE) they point to are moved back by start and listed in *areas
// (sector, offset, length). False for an address before start.
bool moveEntries(QByteArray &data, qsizetype from, qsizetype to, quint32 start,
                 QList<std::array<quint32, 3>> *areas)
{
    qsizetype at = from;
    while (at + 4 <= to) {
        const int length = quint8(data.at(at + 2));
        if (length < 4 || at + length > to)
            break;
        const QByteArray signature = data.mid(at, 2);
        if (signature == "ST")
            break;
        if (signature == "CE" && length >= 28) {
            char *entry = data.data() + at;
            const quint32 location = bothEndian(entry + 4);
            if (location < start)
                return false;
            setBothEndian(entry + 4, location - start);
            areas->append({location - start, bothEndian(entry + 12), bothEndian(entry + 20)});
        }
        at += length;
    }
    return true;
}

// Moves the addresses in the continuation areas back by start, and in those they lead to.
bool moveAreas(Image &image, QList<std::array<quint32, 3>> areas, quint32 start)
{
    for (int done = 0; !areas.isEmpty(); ++done) {
        if (done >= mostDirectories)
            return false;
        const auto [sector, offset, length] = areas.takeFirst();
        const qint64 count = (qint64(offset) + length + sectorSize - 1) / sectorSize;
        QByteArray data = image.read(sector, count);
        if (data.isEmpty() || !moveEntries(data, offset, offset + length, start, &areas))
            return false;
        image.write(sector, data);
    }
    return true;
}

// A directory record at offset of data, before limit: its length, or 0 for the end of a
// sector's records.
int recordLength(const QByteArray &data, qsizetype offset, qsizetype limit)
{
    if (offset >= limit)
        return 0;
    const int length = quint8(data.at(offset));
    if (length < 34 || offset + length > limit || 33 + quint8(data.at(offset + 32)) > length)
        return 0;
    return length;
}

// True when the first record of the sector is a directory's "." that gives extent as its
// own address.
bool isRootAt(const QByteArray &sector, quint32 extent)
{
    return recordLength(sector, 0, sector.size()) > 0 && quint8(sector.at(32)) == 1 &&
           sector.at(33) == 0 && (quint8(sector.at(25)) & 2) &&
           bothEndian(sector.constData() + 2) == extent;
}

// Moves the addresses of every directory record of the tree below root back by start.
bool moveTree(Image &image, quint32 root, quint32 rootSize, quint32 start)
{
    QList<QPair<quint32, quint32>> pending{{root, rootSize}};
    QList<std::array<quint32, 3>> areas;
    QSet<quint32> seen{root};
    while (!pending.isEmpty()) {
        const auto [extent, size] = pending.takeFirst();
        if (extent < start)
            return false;
        const qint64 sector = qint64(extent - start);
        const qint64 count = (qint64(size) + sectorSize - 1) / sectorSize;
        QByteArray data = image.read(sector, count);
        if (data.isEmpty())
            return false;
        for (qsizetype base = 0; base < data.size(); base += sectorSize) {
            qsizetype at = base;
            while (const int length = recordLength(data, at, base + sectorSize)) {
                char *record = data.data() + at;
                const quint32 location = bothEndian(record + 2);
                const bool self = quint8(record[32]) == 1 && quint8(record[33]) <= 1;
                // The System Use field after the name and its padding to an even length.
                const int nameLength = quint8(record[32]);
                if (!moveEntries(data, at + 33 + nameLength + (nameLength % 2 == 0 ? 1 : 0),
                                 at + length, start, &areas))
                    return false;
                // An empty file may have no data, and address 0.
                if (location >= start) {
                    setBothEndian(record + 2, location - start);
                    if ((quint8(record[25]) & 2) && !self && !seen.contains(location)) {
                        if (seen.size() >= mostDirectories)
                            return false;
                        seen.insert(location);
                        pending.append({location, bothEndian(record + 10)});
                    }
                } else if (location != 0) {
                    return false;
                }
                at += length;
            }
        }
        image.write(sector, data);
    }
    return moveAreas(image, areas, start);
}

// Moves the directory addresses of a path table back by start; bigEndian for the M table.
bool moveTable(Image &image, quint32 location, quint32 size, bool bigEndian, quint32 start)
{
    if (location < start)
        return false;
    const qint64 sector = qint64(location - start);
    QByteArray data = image.read(sector, (qint64(size) + sectorSize - 1) / sectorSize);
    if (data.isEmpty())
        return false;
    qsizetype at = 0;
    while (at + 8 <= qsizetype(size)) {
        const int nameLength = quint8(data.at(at));
        if (nameLength == 0)
            break;
        char *extent = data.data() + at + 2;
        const quint32 value =
            bigEndian ? qFromBigEndian<quint32>(extent) : qFromLittleEndian<quint32>(extent);
        if (value < start)
            return false;
        if (bigEndian)
            qToBigEndian<quint32>(value - start, extent);
        else
            qToLittleEndian<quint32>(value - start, extent);
        at += 8 + nameLength + (nameLength & 1);
    }
    image.write(sector, data);
    return true;
}

} // namespace

namespace ORIsoSession {

bool moveToStart(const QString &path)
{
    Image image(path);
    if (!image.open())
        return false;
    // The volume descriptors: primary (1) and supplementary (2, Joliet) up to the end (255).
    QList<qint64> descriptors;
    quint32 root = 0;
    for (int i = firstDescriptor; i < firstDescriptor + mostDescriptors; ++i) {
        const QByteArray d = image.read(i, 1);
        if (d.isEmpty() || d.mid(1, 5) != "CD001")
            return false;
        const int type = quint8(d.at(0));
        if (type == 255)
            break;
        if (type == 1 || type == 2)
            descriptors.append(i);
        if (type == 1)
            root = bothEndian(d.constData() + 156 + 2);
    }
    if (descriptors.isEmpty() || root == 0)
        return false;
    // The root directory inside the image: nothing to move.
    if (root < image.sectors())
        return true;
    qint64 found = -1;
    for (qint64 sector = firstDescriptor + 1; sector < image.sectors(); ++sector) {
        if (isRootAt(image.read(sector, 1), root)) {
            found = sector;
            break;
        }
    }
    if (found < 0 || root < found)
        return false;
    const quint32 start = root - quint32(found);

    for (const qint64 at : std::as_const(descriptors)) {
        QByteArray d = image.read(at, 1);
        char *v = d.data();
        const quint32 tableSize = bothEndian(v + 132);
        // The type L tables' places (little-endian), then the type M ones (big-endian).
        for (const int offset : {140, 144, 148, 152}) {
            const bool bigEndian = offset >= 148;
            const quint32 place = bigEndian ? qFromBigEndian<quint32>(v + offset)
                                            : qFromLittleEndian<quint32>(v + offset);
            if (place == 0)
                continue;
            if (!moveTable(image, place, tableSize, bigEndian, start))
                return false;
            if (bigEndian)
                qToBigEndian<quint32>(place - start, v + offset);
            else
                qToLittleEndian<quint32>(place - start, v + offset);
        }
        char *rootRecord = v + 156;
        const quint32 treeRoot = bothEndian(rootRecord + 2);
        if (!moveTree(image, treeRoot, bothEndian(rootRecord + 10), start))
            return false;
        setBothEndian(rootRecord + 2, treeRoot - start);
        image.write(at, d);
    }
    return image.commit();
}

} // namespace ORIsoSession
