#include "archive/backends/ORMdf2isoDecoder.h"

#include "archive/backends/ORIatDecoder.h"

namespace ORMdf2isoDecoder {

ORCommandLineDecoder decoder()
{
    ORCommandLineDecoder d;
    d.program = QStringLiteral("mdf2iso");
    d.package = QStringLiteral("mdf2iso");
    d.recognises = [](const QByteArray &head, bool libarchiveReads) {
        return !libarchiveReads && ORIatDecoder::isRawSector(head);
    };
    // Raw sectors are read by iat as well; mdf2iso for the name it was made for.
    d.extensions = {QStringLiteral("mdf")};
    d.output = ORCommandLineDecoder::Converted;
    d.extractArguments = {QStringLiteral("%archive"), QStringLiteral("./%stem.iso")};
    d.convertedSuffix = QStringLiteral(".iso");
    // It exits with 0 after these.
    d.failureTexts = {"already ISO", "not a valid", "No such file", "rror"};
    return d;
}

} // namespace ORMdf2isoDecoder
