#include "archive/backends/ORIatDecoder.h"

#include "archive/backends/ORIsoSession.h"

#include <QtEndian>

namespace ORIatDecoder {

bool isRawSector(const QByteArray &head)
{
    static const QByteArray sync =
        QByteArray(1, '\0') + QByteArray(10, '\xff') + QByteArray(1, '\0');
    return head.startsWith(sync);
}

ORCommandLineDecoder decoder()
{
    ORCommandLineDecoder d;
    d.program = QStringLiteral("iat");
    d.package = QStringLiteral("iat");
    d.recognises = [](const QByteArray &head, bool libarchiveReads) {
        return !libarchiveReads && isRawSector(head);
    };
    // DiscJuggler's images end with their version and where their description begins.
    d.recognisesTail = [](const QByteArray &tail, bool libarchiveReads) {
        if (libarchiveReads || tail.size() < 16)
            return false;
        const quint32 version = qFromLittleEndian<quint32>(tail.constData() + 8);
        return version >= 0x80000004u && version <= 0x80000006u;
    };
    d.extensions = {QStringLiteral("bin"), QStringLiteral("img"), QStringLiteral("cdi"),
                    QStringLiteral("b5i"), QStringLiteral("pdi")};
    d.output = ORCommandLineDecoder::Converted;
    d.extractArguments = {QStringLiteral("%archive"), QStringLiteral("./%stem.iso")};
    d.convertedSuffix = QStringLiteral(".iso");
    // The data track of a later session (as DiscJuggler images of Dreamcast discs hold)
    // gives its addresses on the whole disc.
    d.mendConverted = ORIsoSession::moveToStart;
    d.failureTexts = {"rror", "not a valid", "No such file"};
    return d;
}

} // namespace ORIatDecoder
