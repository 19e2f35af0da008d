#include "archive/backends/ORPdfimagesDecoder.h"

namespace ORPdfimagesDecoder {

ORCommandLineDecoder decoder()
{
    ORCommandLineDecoder d;
    d.program = QStringLiteral("pdfimages");
    d.package = QStringLiteral("poppler-utils");
    d.recognises = [](const QByteArray &head, bool) { return head.startsWith("%PDF-"); };
    d.extensions = {QStringLiteral("pdf")};
    d.output = ORCommandLineDecoder::Unpacked;
    // Every image in its own encoding where pdfimages can keep it (JPEG, JPEG 2000, JBIG2,
    // CCITT), else PNG or TIFF; "./" keeps a name that begins with '-' a name.
    d.extractArguments = {QStringLiteral("-all"), QStringLiteral("-q"), QStringLiteral("%archive"),
                          QStringLiteral("./%stem")};
    return d;
}

} // namespace ORPdfimagesDecoder
