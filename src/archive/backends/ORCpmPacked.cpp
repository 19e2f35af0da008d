#include "archive/backends/ORCpmPacked.h"

#include "archive/backends/codecs/ORLzwDecoder.h"
#include "archive/backends/codecs/ORRle90Decoder.h"
#include "archive/backends/codecs/ORSqueezeDecoder.h"
#include "archive/backends/codecs/ORSumCheckedDecoder.h"
#include "archive/core/ORArchiveError.h"

#include <QtEndian>

namespace {

constexpr int crunch2 = 0x20;
constexpr int checksumType = 0;

// The name up to its terminating zero, without what CP/M programs put after the name (a
// "[comment]", a date stamp after a control character) or blank extensions. Empty when
// there is no terminating zero in reach.
QByteArray originalName(const QByteArray &head, qsizetype from, qsizetype *end)
{
    const qsizetype zero = head.indexOf('\0', from);
    if (zero < 0)
        return QByteArray();
    *end = zero + 1;
    QByteArray name;
    for (qsizetype i = from; i < zero; ++i) {
        const char c = char(head.at(i) & 0x7f);
        if (quint8(c) < 0x20 || c == '[')
            break;
        name += (c == '/' || c == '\\') ? '_' : c;
    }
    name = name.trimmed();
    if (name.endsWith('.'))
        name.chop(1);
    return name.trimmed();
}

} // namespace

ORCpmPacked::Header ORCpmPacked::readHeader(const QByteArray &head)
{
    Header header;
    if (head.size() < 4 || quint8(head.at(0)) != 0x76)
        return header;
    qsizetype end = 0;
    if (quint8(head.at(1)) == 0xff) {
        header.checksum = qFromLittleEndian<quint16>(head.constData() + 2);
        header.name = originalName(head, 4, &end);
        header.dataStart = end;
        if (!header.name.isEmpty())
            header.kind = Squeezed;
    } else if (quint8(head.at(1)) == 0xfe) {
        header.name = originalName(head, 2, &end);
        if (header.name.isEmpty() || end + 4 > head.size())
            return header;
        header.version = quint8(head.at(end + 1));
        if (quint8(head.at(end + 2)) != checksumType)
            header.version = -1; // a check no crunched file of ours has
        header.dataStart = end + 4;
        header.kind = Crunched;
    }
    return header;
}

std::unique_ptr<ORDecoder> ORCpmPacked::decoder(const Header &header, ORInputBytes *input,
                                                int *error)
{
    if (header.kind == Squeezed) {
        const int expected = header.checksum;
        return std::make_unique<ORSumCheckedDecoder>(
            std::make_unique<ORRle90Decoder>(std::make_unique<ORSqueezeDecoder>(input)),
            [expected] { return expected; });
    }
    if (header.kind != Crunched)
        return nullptr;
    if (header.version < crunch2 || header.version >= crunch2 + 0x10) {
        *error = header.version < 0 ? ORArchiveError::UnsupportedMethod
                                    : ORArchiveError::UnsupportedVersion;
        return nullptr;
    }
    ORLzwDecoder::Options options;
    options.order = ORBitInput::HighFirst;
    options.minimumBits = 9;
    options.maximumBits = 12;
    options.endCode = 0x100;
    options.clearCode = 0x101;
    options.nullCode = 0x102;
    options.firstCode = 0x104;
    options.earlyWidening = true;
    options.fullTableUnsupported = true;
    auto lzw = std::make_unique<ORLzwDecoder>(input, options);
    ORLzwDecoder *codes = lzw.get();
    // The checksum follows the end code, lowest byte first.
    auto stored = [codes]() -> int {
        const int low = int(codes->bits().bits(8));
        const int high = int(codes->bits().bits(8));
        return codes->bits().overrun() ? 0x10000 : low | (high << 8); // missing: no match
    };
    return std::make_unique<ORSumCheckedDecoder>(std::make_unique<ORRle90Decoder>(std::move(lzw)),
                                                 stored);
}
