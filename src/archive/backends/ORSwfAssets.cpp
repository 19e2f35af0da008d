#include "archive/backends/ORSwfAssets.h"

#include "archive/core/ORArchiveError.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QtEndian>

#include <zlib.h>

namespace {

// Inflates zlib data into exactly length bytes; false when it holds fewer (or is damaged
// before them). Bytes after them are not read.
bool inflateTo(const char *data, qint64 size, qint64 length, QByteArray *out)
{
    out->resize(length);
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        return false;
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data));
    z.avail_in = uInt(size);
    z.next_out = reinterpret_cast<Bytef *>(out->data());
    z.avail_out = uInt(length);
    int code = Z_OK;
    while (z.avail_out > 0 && code == Z_OK)
        code = inflate(&z, Z_NO_FLUSH);
    const bool whole = z.avail_out == 0;
    inflateEnd(&z);
    return whole;
}

// A premultiplied pixel whose colours exceed its alpha (as JPEG's losses leave them) is
// held to it.
QRgb premultiplied(int alpha, int red, int green, int blue)
{
    return qRgba(qMin(red, alpha), qMin(green, alpha), qMin(blue, alpha), alpha);
}

QByteArray pngOf(const QImage &image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32)
        .save(&buffer, "PNG");
    return png;
}

bool isStandalone(int marker)
{
    // Markers without a length: start and end of image, restarts, TEM.
    return marker == 0xd8 || marker == 0xd9 || (marker >= 0xd0 && marker <= 0xd7) || marker == 0x01;
}

// Appends the segments of piece up to its scan to out, without its start and end markers;
// the scan, when it has one, and everything after it too when withScan. A piece whose bytes
// are no JPEG segments is appended from there as it is.
void appendSegments(const QByteArray &piece, bool withScan, QByteArray *out)
{
    qsizetype at = 0;
    while (at < piece.size()) {
        if (quint8(piece.at(at)) != 0xff || at + 1 >= piece.size()) {
            out->append(piece.mid(at));
            return;
        }
        const int marker = quint8(piece.at(at + 1));
        if (marker == 0xff) {
            ++at; // fill
            continue;
        }
        if (isStandalone(marker)) {
            at += 2;
            continue;
        }
        if (marker == 0xda) {
            if (withScan)
                out->append(piece.mid(at));
            return;
        }
        if (at + 4 > piece.size()) {
            out->append(piece.mid(at));
            return;
        }
        const int length = qFromBigEndian<quint16>(piece.constData() + at + 2);
        out->append(piece.mid(at, 2 + length));
        at += 2 + length;
    }
}

} // namespace

namespace ORSwfAssets {

const char *imageExtension(const QByteArray &data)
{
    if (data.startsWith("\x89PNG\r\n\x1a\n"))
        return ".png";
    if (data.startsWith("GIF89a") || data.startsWith("GIF87a"))
        return ".gif";
    return ".jpg";
}

QByteArray joinJpeg(const QByteArray &tables, const QByteArray &image)
{
    QByteArray out("\xff\xd8", 2);
    appendSegments(tables, false, &out);
    appendSegments(image, true, &out);
    return out;
}

int losslessPng(const QByteArray &data, bool withAlpha, QByteArray *png)
{
    // Format, width and height, and for a colour-mapped image the colours less one.
    if (data.size() < 5)
        return ORArchiveError::DamagedData;
    const int format = quint8(data.at(0));
    const int width = qFromLittleEndian<quint16>(data.constData() + 1);
    const int height = qFromLittleEndian<quint16>(data.constData() + 3);
    if (width == 0 || height == 0)
        return ORArchiveError::DamagedData;
    if (qint64(width) * height > maximumPixels)
        return ORArchiveError::UnsupportedEntry;
    if (format != 3 && format != 5 && !(format == 4 && !withAlpha))
        return ORArchiveError::UnsupportedMethod;
    const int colours = format == 3 ? (data.size() > 5 ? quint8(data.at(5)) + 1 : 0) : 0;
    if (format == 3 && colours == 0)
        return ORArchiveError::DamagedData;
    const int entry = withAlpha ? 4 : 3;
    // Rows are padded to four bytes.
    const int pixelBytes = format == 3 ? 1 : format == 4 ? 2 : 4;
    const qint64 stride = (qint64(width) * pixelBytes + 3) / 4 * 4;
    const qint64 table = qint64(colours) * entry;
    const int start = format == 3 ? 6 : 5;
    QByteArray bytes;
    if (!inflateTo(data.constData() + start, data.size() - start, table + stride * height, &bytes))
        return ORArchiveError::DamagedData;
    const auto *b = reinterpret_cast<const uchar *>(bytes.constData());

    QList<QRgb> palette;
    for (int i = 0; i < colours; ++i) {
        const uchar *c = b + i * entry;
        palette.append(withAlpha ? premultiplied(c[3], c[0], c[1], c[2]) : qRgb(c[0], c[1], c[2]));
    }
    QImage image(width, height,
                 withAlpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (image.isNull())
        return ORArchiveError::OutOfMemory;
    for (int y = 0; y < height; ++y) {
        const uchar *row = b + table + y * stride;
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            if (format == 3) {
                const int index = row[x];
                line[x] = index < colours ? palette.at(index) : qRgba(0, 0, 0, 0);
            } else if (format == 4) {
                // 0RRRRRGG GGGBBBBB, the high byte first.
                const int pixel = (row[2 * x] << 8) | row[2 * x + 1];
                line[x] = qRgb(((pixel >> 10) & 31) * 255 / 31, ((pixel >> 5) & 31) * 255 / 31,
                               (pixel & 31) * 255 / 31);
            } else {
                const uchar *p = row + 4 * x;
                line[x] =
                    withAlpha ? premultiplied(p[0], p[1], p[2], p[3]) : qRgb(p[1], p[2], p[3]);
            }
        }
    }
    *png = pngOf(image);
    return png->isEmpty() ? int(ORArchiveError::OutputFailed) : int(ORArchiveError::NoError);
}

int jpegWithAlphaPng(const QByteArray &jpeg, const QByteArray &alpha, QByteArray *png)
{
    // Without Qt's JPEG plugin there is no reading the colours.
    if (!QImageReader::supportedImageFormats().contains("jpeg"))
        return ORArchiveError::UnsupportedMethod;
    QBuffer buffer;
    buffer.setData(jpeg);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "JPEG");
    const QSize size = reader.size();
    if (!size.isValid() || qint64(size.width()) * size.height() > maximumPixels)
        return size.isValid() ? ORArchiveError::UnsupportedEntry : ORArchiveError::DamagedData;
    QImage colour;
    if (!reader.read(&colour))
        return ORArchiveError::DamagedData;
    colour = colour.convertToFormat(QImage::Format_RGB32);
    const qint64 pixels = qint64(colour.width()) * colour.height();
    QByteArray opacity;
    if (!inflateTo(alpha.constData(), alpha.size(), pixels, &opacity))
        return ORArchiveError::DamagedData;
    // The colours are stored multiplied by the alpha already.
    QImage image(colour.size(), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return ORArchiveError::OutOfMemory;
    const auto *a = reinterpret_cast<const uchar *>(opacity.constData());
    for (int y = 0; y < image.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(colour.constScanLine(y));
        auto *out = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = in[x];
            out[x] = premultiplied(a[qint64(y) * image.width() + x], qRed(c), qGreen(c), qBlue(c));
        }
    }
    *png = pngOf(image);
    return png->isEmpty() ? int(ORArchiveError::OutputFailed) : int(ORArchiveError::NoError);
}

QByteArray wavHeader(int rate, int bits, int channels, qint64 length)
{
    QByteArray header(44, '\0');
    char *h = header.data();
    const int blockAlign = channels * bits / 8;
    memcpy(h, "RIFF", 4);
    qToLittleEndian<quint32>(quint32(36 + length), h + 4);
    memcpy(h + 8, "WAVEfmt ", 8);
    qToLittleEndian<quint32>(16, h + 16);
    qToLittleEndian<quint16>(1, h + 20); // PCM
    qToLittleEndian<quint16>(quint16(channels), h + 22);
    qToLittleEndian<quint32>(quint32(rate), h + 24);
    qToLittleEndian<quint32>(quint32(rate * blockAlign), h + 28);
    qToLittleEndian<quint16>(quint16(blockAlign), h + 32);
    qToLittleEndian<quint16>(quint16(bits), h + 34);
    memcpy(h + 36, "data", 4);
    qToLittleEndian<quint32>(quint32(length), h + 40);
    return header;
}

} // namespace ORSwfAssets
