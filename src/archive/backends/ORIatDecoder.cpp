#include "archive/backends/ORIatDecoder.h"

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
    d.extensions = {QStringLiteral("bin"), QStringLiteral("img"), QStringLiteral("cdi"),
                    QStringLiteral("b5i"), QStringLiteral("pdi")};
    d.output = ORCommandLineDecoder::Converted;
    d.extractArguments = {QStringLiteral("%archive"), QStringLiteral("./%stem.iso")};
    d.convertedSuffix = QStringLiteral(".iso");
    d.failureTexts = {"rror", "not a valid", "No such file"};
    return d;
}

} // namespace ORIatDecoder
