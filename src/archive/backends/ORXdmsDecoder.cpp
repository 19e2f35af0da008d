#include "archive/backends/ORXdmsDecoder.h"

namespace ORXdmsDecoder {

ORCommandLineDecoder decoder()
{
    ORCommandLineDecoder d;
    d.program = QStringLiteral("xdms");
    d.package = QStringLiteral("xdms");
    d.recognises = [](const QByteArray &head, bool) { return head.startsWith("DMS!"); };
    d.extensions = {QStringLiteral("dms")};
    d.output = ORCommandLineDecoder::Converted;
    // "+name" names the unpacked image, written into the current folder.
    d.extractArguments = {QStringLiteral("-q"), QStringLiteral("u"), QStringLiteral("%archive"),
                          QStringLiteral("+%stem.adf")};
    d.convertedSuffix = QStringLiteral(".adf");
    d.inputSuffix = QStringLiteral(".dms");
    d.failureTexts = {"CRC error", "rror in", "Unknown"};
    return d;
}

} // namespace ORXdmsDecoder
