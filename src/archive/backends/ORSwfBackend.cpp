#include "archive/backends/ORSwfBackend.h"

#include "archive/backends/ORSwfAssets.h"
#include "archive/backends/codecs/ORStoredDecoder.h"
#include "archive/core/ORArchiveError.h"

#include <QtEndian>

namespace {

// Tag codes.
constexpr int endTag = 0;
constexpr int defineBits = 6;
constexpr int jpegTables = 8;
constexpr int defineSound = 14;
constexpr int defineBitsLossless = 20;
constexpr int defineBitsJpeg2 = 21;
constexpr int defineBitsJpeg3 = 35;
constexpr int defineBitsLossless2 = 36;
constexpr int defineBitsJpeg4 = 90;

// Sound formats.
constexpr int pcmNativeOrder = 0; // the authoring machine's byte order, little-endian in practice
constexpr int mp3 = 2;
constexpr int pcmLittleEndian = 3;

// The bytes of a tag read when the tags are listed: enough for its header.
constexpr int headBytes = 16;
constexpr qint64 largestTables = 1 << 20;
// The largest tag that is read into memory to make its file.
constexpr qint64 largestTag = qint64(256) << 20;

} // namespace

ORSwfBackend::ORSwfBackend(const ORArchiveVolumes::Set &volumes) : ORMemberBackend(volumes) {}

std::unique_ptr<ORSwfBackend> ORSwfBackend::open(const ORArchiveVolumes::Set &volumes)
{
    std::unique_ptr<ORSwfBackend> backend(new ORSwfBackend(volumes));
    if (!backend->openFile() || !backend->m_stream.open(volumes.first) ||
        backend->m_stream.version() == 0 || !backend->readTags())
        return nullptr;
    return backend;
}

bool ORSwfBackend::readTags()
{
    // The frame's rectangle (five bits give the width of its four numbers), the frame rate
    // and the frame count come before the tags.
    QByteArray bytes;
    if (!m_stream.readAt(0, 1, &bytes))
        return false;
    const int rectangleBits = 5 + 4 * (quint8(bytes.at(0)) >> 3);
    qint64 at = (rectangleBits + 7) / 8 + 4;
    if (!m_stream.readAt(at, 2, &bytes))
        return false;
    for (;;) {
        // A code of ten bits and a length of six; 63 means the length follows in full.
        int code = qFromLittleEndian<quint16>(bytes.constData());
        qint64 length = code & 0x3f;
        code >>= 6;
        at += 2;
        if (length == 0x3f) {
            if (!m_stream.readAt(at, 4, &bytes))
                break;
            length = qFromLittleEndian<quint32>(bytes.constData());
            at += 4;
        }
        if (code == endTag)
            break;
        const int before = int(m_assets.size());
        if (code == jpegTables) {
            if (length <= largestTables && m_stream.readAt(at, length, &bytes))
                m_tables = bytes;
        } else if (code == defineBits || code == defineSound || code == defineBitsLossless ||
                   code == defineBitsJpeg2 || code == defineBitsJpeg3 ||
                   code == defineBitsLossless2 || code == defineBitsJpeg4) {
            // A JPEG image is read whole, for the size of the file it makes.
            const bool jpeg = code == defineBits || code == defineBitsJpeg2 ||
                              code == defineBitsJpeg3 || code == defineBitsJpeg4;
            m_stream.readAt(at, qMin<qint64>(length, jpeg ? largestTag : headBytes), &bytes);
            addAsset(code, at, length, bytes);
        }
        // The next tag's header; a film that ends before it ends inside this tag.
        at += length;
        if (!m_stream.readAt(at, 2, &bytes)) {
            if (m_stream.position() < at && m_assets.size() > before)
                m_assets.last().damaged = true;
            break;
        }
    }
    for (int i = 0; i < m_members.size(); ++i)
        m_members[i].entry.size = m_assets.at(i).damaged ? -1 : m_members.at(i).entry.size;
    return true;
}

void ORSwfBackend::addAsset(int tag, qint64 place, qint64 length, const QByteArray &head)
{
    if (head.size() < 2)
        return;
    Asset asset;
    asset.tag = tag;
    asset.place = place;
    asset.length = length;
    asset.image = 2;
    const int id = qFromLittleEndian<quint16>(head.constData());
    const char *extension = ".png";
    qint64 size = -1;
    switch (tag) {
    case defineBits:
        asset.kind = Jpeg;
        extension = ".jpg";
        break;
    case defineBitsJpeg2:
        extension = ORSwfAssets::imageExtension(head.mid(2));
        asset.kind = qstrcmp(extension, ".jpg") == 0 ? Jpeg : Passed;
        if (asset.kind == Passed)
            size = length - 2;
        break;
    case defineBitsJpeg3:
    case defineBitsJpeg4: {
        // The image's length, then (version 4) a deblocking filter's strength.
        asset.image = tag == defineBitsJpeg3 ? 6 : 8;
        if (head.size() < asset.image) {
            asset.damaged = true;
            break;
        }
        asset.imageLength = qFromLittleEndian<quint32>(head.constData() + 2);
        if (asset.imageLength > length - asset.image)
            asset.damaged = true;
        extension = ORSwfAssets::imageExtension(head.mid(int(asset.image)));
        if (qstrcmp(extension, ".jpg") != 0) {
            asset.kind = Passed;
            size = asset.imageLength;
        } else if (asset.image + asset.imageLength < length) {
            asset.kind = JpegWithAlpha;
            extension = ".png";
        } else {
            asset.kind = Jpeg;
        }
        break;
    }
    case defineBitsLossless:
    case defineBitsLossless2:
        asset.kind = tag == defineBitsLossless2 ? LosslessWithAlpha : Lossless;
        break;
    case defineSound: {
        // Format (4 bits), rate (2), 16 bits or 8, stereo or mono; the sample count.
        extension = ".wav";
        asset.image = 7;
        if (head.size() < 7) {
            asset.damaged = true;
            break;
        }
        const int flags = quint8(head.at(2));
        const int format = flags >> 4;
        static const int rates[] = {5512, 11025, 22050, 44100};
        asset.rate = rates[(flags >> 2) & 3];
        asset.bits = (flags & 2) ? 16 : 8;
        asset.channels = (flags & 1) ? 2 : 1;
        if (format == mp3) {
            // Frames after the samples to skip at the start.
            asset.kind = Mp3;
            asset.image = 9;
            extension = ".mp3";
            size = length - 9;
        } else if (format == pcmNativeOrder || format == pcmLittleEndian) {
            asset.kind = Pcm;
            size = 44 + length - 7;
        } else {
            asset.kind = Other;
        }
        break;
    }
    default:
        return;
    }
    if (asset.image > length)
        asset.damaged = true;
    if (asset.kind == Jpeg) {
        // The tables that the film gave before the image are the ones it is joined with.
        if (tag == defineBits)
            asset.tables = m_tables;
        if (head.size() == length)
            size = joinedJpeg(asset, head).size();
    }
    Member member;
    member.entry.name = QByteArray::number(id) + extension;
    member.entry.size = asset.damaged ? -1 : size;
    member.offset = m_stream.filePosition();
    member.extra = quint64(m_assets.size());
    m_members.append(member);
    m_assets.append(asset);
}

QByteArray ORSwfBackend::joinedJpeg(const Asset &asset, const QByteArray &data)
{
    return ORSwfAssets::joinJpeg(asset.tables, data.mid(asset.image, asset.imageLength));
}

int ORSwfBackend::make(const Asset &asset, QByteArray *out)
{
    if (asset.kind == Other)
        return ORArchiveError::UnsupportedMethod;
    if (asset.length > largestTag)
        return ORArchiveError::OutOfMemory;
    QByteArray data;
    if (!m_stream.readAt(asset.place, asset.length, &data))
        return m_stream.status() == ORSwfStream::Unreadable ? ORArchiveError::OpenFailed
                                                            : ORArchiveError::DamagedData;
    const QByteArray image = data.mid(asset.image, asset.imageLength);
    switch (asset.kind) {
    case Jpeg:
        *out = joinedJpeg(asset, data);
        return ORArchiveError::NoError;
    case JpegWithAlpha:
        return ORSwfAssets::jpegWithAlphaPng(ORSwfAssets::joinJpeg(QByteArray(), image),
                                             data.mid(asset.image + asset.imageLength), out);
    case Lossless:
    case LosslessWithAlpha:
        return ORSwfAssets::losslessPng(image, asset.kind == LosslessWithAlpha, out);
    case Passed:
    case Mp3:
        *out = image;
        return ORArchiveError::NoError;
    case Pcm:
        *out = ORSwfAssets::wavHeader(asset.rate, asset.bits, asset.channels, image.size()) + image;
        return ORArchiveError::NoError;
    case Other:
        break;
    }
    return ORArchiveError::UnsupportedMethod;
}

std::unique_ptr<ORDecoder> ORSwfBackend::decoderFor(const Member &member, ORInputBytes *,
                                                    int *error)
{
    const Asset &asset = m_assets.at(int(member.extra));
    if (asset.damaged) {
        *error = ORArchiveError::DamagedData;
        return nullptr;
    }
    QByteArray made;
    *error = make(asset, &made);
    if (*error != ORArchiveError::NoError)
        return nullptr;
    m_made = std::make_unique<ORInputBytes>(made);
    return std::make_unique<ORStoredDecoder>(m_made.get());
}
