/*
 * Describes how the ancient program is to be used: which files it takes, the arguments to call it
 * with and the texts that mark a failure. Nothing is unpacked here; decoder() only fills the
 * record, with recognises() stored in it as a function for its user to call.
 */
#include "archive/backends/ORAncientDecoder.h"

namespace {

// A file libarchive can read is refused whatever its first bytes are. Otherwise head must hold at
// least the four bytes that each magic has.
bool recognises(const QByteArray &head, bool libarchiveReads)
{
    if (libarchiveReads)
        return false;
    // The packers' own magic words at the start of the file.
    static const QList<QByteArray> magics = {"PP20",
                                             "PX20",
                                             "IMP!",
                                             "CrM!",
                                             "CrM2",
                                             "Crm!",
                                             "Crm2",
                                             "XPKF",
                                             "TPWM",
                                             "S404",
                                             "S403",
                                             "S401",
                                             "S310",
                                             "S300",
                                             QByteArray("RNC\x01", 4),
                                             QByteArray("RNC\x02", 4)};
    for (const QByteArray &magic : magics) {
        if (head.startsWith(magic))
            return true;
    }
    return false;
}

} // namespace

namespace ORAncientDecoder {

ORCommandLineDecoder decoder()
{
    ORCommandLineDecoder d;
    d.program = QStringLiteral("ancient");
    d.package = QStringLiteral("ancient");
    d.recognises = recognises;
    d.extensions = {QStringLiteral("pp"), QStringLiteral("imp"), QStringLiteral("xpk"),
                    QStringLiteral("rnc")};
    d.output = ORCommandLineDecoder::Unpacked;
    d.singleFile = true;
    // "./" keeps a name that begins with '-' a name.
    d.extractArguments = {QStringLiteral("decompress"), QStringLiteral("%archive"),
                          QStringLiteral("./%stem")};
    // "rror" is the part that "Error" and "error" have in common, so one text covers both
    // spellings.
    d.failureTexts = {"Unknown or invalid", "failed", "rror"};
    return d;
}

} // namespace ORAncientDecoder
