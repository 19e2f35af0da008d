#include "archive/backends/ORAppleSingleBackend.h"

#include "archive/core/ORArchiveError.h"

#include <QFileInfo>
#include <QtEndian>

namespace {

constexpr quint32 appleSingleMagic = 0x00051600;
constexpr quint32 appleDoubleMagic = 0x00051607;
constexpr int headerSize = 26;
constexpr int entrySize = 12;
constexpr quint16 maximumEntries = 256;

// Entry IDs.
constexpr quint32 dataFork = 1;
constexpr quint32 resourceFork = 2;
constexpr quint32 realName = 3;
constexpr quint32 fileInfoV1 = 7;         // version 1, Macintosh: dates since 1904, attributes
constexpr quint32 fileDates = 8;          // version 2: dates since 2000, signed
constexpr qint64 since1904 = -2082844800; // 1904-01-01 in Unix time
constexpr qint64 since2000 = 946684800;   // 2000-01-01 in Unix time

// The name the forks take when the file stores none: the file's, without the ending or
// prefix that marks it.
QByteArray fallbackName(const QString &path)
{
    QString name = QFileInfo(path).fileName();
    if (name.startsWith(QLatin1String("._")) && name.size() > 2)
        name = name.mid(2);
    else if (name.endsWith(QLatin1String(".as"), Qt::CaseInsensitive) && name.size() > 3)
        name.chop(3);
    return QFile::encodeName(name);
}

} // namespace

ORAppleSingleBackend::ORAppleSingleBackend(const ORArchiveVolumes::Set &volumes)
    : ORMemberBackend(volumes)
{
}

std::unique_ptr<ORAppleSingleBackend>
ORAppleSingleBackend::open(const ORArchiveVolumes::Set &volumes)
{
    std::unique_ptr<ORAppleSingleBackend> backend(new ORAppleSingleBackend(volumes));
    if (!backend->openFile() || !backend->readDirectory())
        return nullptr;
    return backend;
}

bool ORAppleSingleBackend::readDirectory()
{
    const QByteArray header = file().read(headerSize);
    if (header.size() < headerSize)
        return false;
    const quint32 magic = qFromBigEndian<quint32>(header.constData());
    const quint32 version = qFromBigEndian<quint32>(header.constData() + 4);
    if ((magic != appleSingleMagic && magic != appleDoubleMagic) ||
        (version != 0x00010000 && version != 0x00020000))
        return false;
    const bool macFiller = header.mid(8, 9) == "Macintosh";
    const quint16 count = qFromBigEndian<quint16>(header.constData() + 24);
    if (count == 0 || count > maximumEntries)
        return false;
    const QByteArray table = file().read(qint64(count) * entrySize);
    if (table.size() != count * entrySize)
        return false;

    const qint64 size = fileSize();
    QByteArray name;
    bool hasTime = false;
    qint64 time = 0;
    struct Span
    {
        quint32 id;
        qint64 offset;
        qint64 length;
    };
    QList<Span> spans;
    for (int i = 0; i < count; ++i) {
        const char *e = table.constData() + i * entrySize;
        const Span span{qFromBigEndian<quint32>(e), qFromBigEndian<quint32>(e + 4),
                        qFromBigEndian<quint32>(e + 8)};
        // Every entry lies inside the file, or the file is not one of these.
        if (span.offset + span.length > size)
            return false;
        spans.append(span);
        if (span.id == realName && span.length > 0 && span.length <= 1024) {
            name = readAt(span.offset, span.length);
        } else if (span.id == fileDates && version == 0x00020000 && span.length >= 8) {
            const QByteArray dates = readAt(span.offset, 8);
            const qint32 modified = qFromBigEndian<qint32>(dates.constData() + 4);
            if (dates.size() == 8 && quint32(modified) != 0x80000000u) {
                hasTime = true;
                time = since2000 + modified;
            }
        } else if (span.id == fileInfoV1 && version == 0x00010000 && macFiller &&
                   span.length >= 8) {
            const QByteArray dates = readAt(span.offset, 8);
            const quint32 modified = qFromBigEndian<quint32>(dates.constData() + 4);
            if (dates.size() == 8 && modified != 0) {
                hasTime = true;
                time = since1904 + qint64(modified);
            }
        }
    }
    name = macItemName(name);
    if (name.isEmpty())
        name = fallbackName(currentVolume());

    // The data fork first, whatever the order of the table.
    for (const quint32 id : {dataFork, resourceFork}) {
        for (const Span &span : std::as_const(spans)) {
            if (span.id == id && (id == dataFork || span.length > 0))
                addStored(id == dataFork ? name : name + ".rsrc", span.offset, span.length, hasTime,
                          time);
        }
    }
    return !m_members.isEmpty();
}
