#include "archive/backends/ORNulib2Decoder.h"

namespace {

// "NuFile" with every other byte's high bit set, the master header's signature.
const QByteArray nufxSignature("\x4e\xf5\x46\xe9\x6c\xe5", 6);
constexpr int binaryIIHeaderSize = 128;

bool recognises(const QByteArray &head, bool libarchiveReads)
{
    if (libarchiveReads)
        return false;
    if (head.startsWith(nufxSignature))
        return true;
    // Binary II ("\nGL" and the identification byte 2 at 18) with a NuFX archive as its
    // first file.
    return head.size() >= binaryIIHeaderSize + nufxSignature.size() && head.startsWith("\x0aGL") &&
           head.at(18) == '\x02' &&
           head.mid(binaryIIHeaderSize, nufxSignature.size()) == nufxSignature;
}

QString renamed(const QString &name)
{
    static const QString fork = QStringLiteral("_rsrc_");
    if (name.size() > fork.size() && name.endsWith(fork))
        return name.chopped(fork.size()) + QStringLiteral(".rsrc");
    return QString();
}

} // namespace

namespace ORNulib2Decoder {

bool parseListing(const QByteArray &output, QList<ORBackendEntry> *entries)
{
    entries->clear();
    // One stored name a line. The separator is the archive's (':' for ProDOS and HFS); for
    // telling whether a name leads out, each of them separates.
    for (const QByteArray &line : output.split('\n')) {
        if (line.isEmpty())
            continue;
        ORBackendEntry entry;
        entry.name = line;
        entry.name.replace(':', '/');
        entries->append(entry);
    }
    return !entries->isEmpty();
}

ORCommandLineDecoder decoder()
{
    ORCommandLineDecoder d;
    d.program = QStringLiteral("nulib2");
    d.package = QStringLiteral("nulib2");
    d.recognises = recognises;
    d.extensions = {QStringLiteral("shk"), QStringLiteral("sdk"), QStringLiteral("bxy"),
                    QStringLiteral("sea")};
    d.output = ORCommandLineDecoder::Unpacked;
    d.listArguments = {QStringLiteral("-t")};
    // Without "-s": a second record of a name already written is not put over the first;
    // nulib2 then asks, gets no answer and skips it, which its "[r]ename:" question shows.
    d.extractArguments = {QStringLiteral("-x")};
    d.parseListing = parseListing;
    d.renamed = renamed;
    d.failureTexts = {"[r]ename:", "ERROR", "Failed."};
    return d;
}

} // namespace ORNulib2Decoder
