#include "archive/backends/ORNrg2isoDecoder.h"

namespace ORNrg2isoDecoder {

ORCommandLineDecoder decoder()
{
    ORCommandLineDecoder d;
    d.program = QStringLiteral("nrg2iso");
    d.package = QStringLiteral("nrg2iso");
    // The image ends with "NER5" and a 64-bit offset (Nero 5.5 and later) or "NERO" and a
    // 32-bit one.
    d.recognisesTail = [](const QByteArray &tail, bool libarchiveReads) {
        return !libarchiveReads && tail.size() == 16 &&
               (tail.mid(4, 4) == "NER5" || tail.mid(8, 4) == "NERO");
    };
    d.extensions = {QStringLiteral("nrg")};
    d.output = ORCommandLineDecoder::Converted;
    d.extractArguments = {QStringLiteral("%archive"), QStringLiteral("./%stem.iso")};
    d.convertedSuffix = QStringLiteral(".iso");
    // It exits with 0 after these.
    d.failureTexts = {"No such file", "already an ISO", "Aborting"};
    return d;
}

} // namespace ORNrg2isoDecoder
