// Flash films read by the program: the images and sounds of the shared samples held to what
// the films' own tags say of them (image sizes, the pixels their alpha data leaves
// transparent, sound sample counts), the compressed films to the plain bytes that 7-Zip and
// xz give of them, and damaged tags or sound codecs not read failing alone.

#include "ReaderTestSupport.h"

#include "archive/core/ORArchiveError.h"

#include <QDir>
#include <QImage>
#include <QtEndian>

#include <functional>

#include <gtest/gtest.h>

using namespace ReaderTest;

namespace {

QString sample(const char *name)
{
    return fixturesDir() + QStringLiteral("/formats/swf/") + QLatin1String(name);
}

// The MPEG audio frames of an MP3 file, when they follow one another to its very end; -1
// otherwise. *samples is the samples they hold.
int mp3Frames(const QByteArray &data, qint64 *samples)
{
    static const int bitrates[2][15] = {
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320}, // MPEG 1
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}};    // MPEG 2 and 2.5
    static const int rates[4][3] = {
        {11025, 12000, 8000}, {0, 0, 0}, {22050, 24000, 16000}, {44100, 48000, 32000}};
    int frames = 0;
    *samples = 0;
    qint64 at = 0;
    while (at + 4 <= data.size()) {
        const quint32 header = qFromBigEndian<quint32>(data.constData() + at);
        const int version = (header >> 19) & 3; // 3: MPEG 1, 2: MPEG 2, 0: MPEG 2.5
        const int bitrate = (header >> 12) & 15;
        const int rate = (header >> 10) & 3;
        if ((header >> 21) != 0x7ff || version == 1 || ((header >> 17) & 3) != 1 || bitrate == 0 ||
            bitrate == 15 || rate == 3)
            return -1;
        const bool mpeg1 = version == 3;
        const int kbps = bitrates[mpeg1 ? 0 : 1][bitrate];
        at += (mpeg1 ? 144 : 72) * kbps * 1000 / rates[version][rate] + ((header >> 9) & 1);
        *samples += mpeg1 ? 1152 : 576;
        ++frames;
    }
    return at == data.size() ? frames : -1;
}

int transparentPixels(const QImage &image)
{
    int count = 0;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            count += qAlpha(line[x]) == 0;
    }
    return count;
}

TEST(ReaderFlashFilms, ImagesAndSoundsAreWhatTheirTagsDescribe)
{
    // Every asset of each sample: an image's size (JPEG: its frame header; lossless: the
    // tag's) and how many pixels its alpha leaves transparent, or a sound's sample count.
    struct Asset
    {
        const char *name;
        int width = 0;
        int height = 0;
        int transparent = 0;
        qint64 samples = 0;
    };
    struct Film
    {
        const char *sample;
        QList<Asset> assets;
    };
    const Film films[] = {
        {"claque-beignet.swf",
         {{"5.jpg", 716, 128},
          {"7.mp3", 0, 0, 0, 252},
          {"10.jpg", 550, 399},
          {"15.jpg", 592, 429},
          {"17.mp3", 0, 0, 0, 50400},
          {"29.jpg", 592, 429},
          {"33.png", 147, 153, 7403},
          {"37.mp3", 0, 0, 0, 23563},
          {"40.mp3", 0, 0, 0, 2328},
          {"44.jpg", 178, 69},
          {"53.png", 157, 226, 6817},
          {"57.mp3", 0, 0, 0, 20599},
          {"61.png", 115, 212, 5950},
          {"65.mp3", 0, 0, 0, 25920},
          {"69.jpg", 134, 249},
          {"71.mp3", 0, 0, 0, 18154},
          {"86.jpg", 276, 275},
          {"89.mp3", 0, 0, 0, 25920},
          {"93.jpg", 592, 429}}},
        // Empty shared tables and whole JPEGs, an image with alpha data, lossless bitmaps
        // with and without alpha.
        {"ruffle_shumway_bitmapbuttons.swf",
         {{"1.jpg", 680, 400},
          {"3.png", 220, 10, 6},
          {"4.png", 210, 2, 0},
          {"5.png", 426, 220, 61376},
          {"11.png", 42, 42, 1520},
          {"12.png", 40, 40, 12},
          {"14.png", 18, 18, 144},
          {"16.png", 40, 40, 684},
          {"17.png", 40, 40, 12},
          {"19.png", 16, 20, 144},
          {"22.png", 18, 11, 92},
          {"25.png", 18, 11, 92}}},
        // A true-colour and a colour-mapped lossless bitmap, and a sound at 44.1 kHz.
        {"ruffle_avm2_displayobject_early_init.swf",
         {{"1.png", 200, 200, 0}, {"12.png", 300, 300, 0}, {"14.mp3", 0, 0, 0, 46080}}},
    };
    for (const Film &film : films) {
        SCOPED_TRACE(film.sample);
        QTemporaryDir folder;
        const QString out = folder.filePath(QStringLiteral("out"));
        RecordingDelegate delegate;
        const Extraction result = extract(sample(film.sample), out, &delegate, true);
        ASSERT_EQ(result.parseCode, ORArchiveError::NoError);
        EXPECT_EQ(result.code, ORArchiveError::NoError);
        EXPECT_TRUE(delegate.errorCodes().isEmpty());
        QStringList names;
        for (const Asset &asset : film.assets)
            names << QLatin1String(asset.name);
        QStringList written = snapshot(out).keys();
        names.sort();
        written.sort();
        EXPECT_EQ(written, names);
        for (const Asset &asset : film.assets) {
            SCOPED_TRACE(asset.name);
            const QByteArray data = readFile(out + QLatin1Char('/') + QLatin1String(asset.name));
            if (asset.samples > 0) {
                // The frames fill the file, and hold at least the samples the tag counts
                // (an encoder pads the last frame and delays the first).
                qint64 samples = 0;
                EXPECT_GT(mp3Frames(data, &samples), 0);
                EXPECT_GE(samples, asset.samples);
                EXPECT_LT(samples, asset.samples + 6 * 576);
                continue;
            }
            QImage image;
            ASSERT_TRUE(image.loadFromData(data));
            EXPECT_EQ(image.size(), QSize(asset.width, asset.height));
            EXPECT_EQ(transparentPixels(image), asset.transparent);
        }
        // The colour-mapped bitmap starts with the first colour of its table, and the true-colour
        // one is light grey.
        if (QByteArray(film.sample).startsWith("ruffle_avm2")) {
            EXPECT_EQ(QImage(out + QStringLiteral("/12.png")).pixel(0, 0), qRgb(0, 154, 255));
            EXPECT_EQ(QImage(out + QStringLiteral("/1.png")).pixel(100, 100), qRgb(221, 221, 221));
        }
    }
}

TEST(ReaderFlashFilmsTools, CompressedFilmsGiveWhatTheirPlainBytesGive)
{
    // 7-Zip writes the plain film ("FWS") of a zlib-compressed one; xz's .lzma stream of
    // those bytes, in the layout of an LZMA-compressed film ("ZWS"), is a third form.
    QTemporaryDir folder;
    for (const char *name :
         {"ruffle_shumway_bitmapbuttons.swf", "ruffle_avm2_displayobject_early_init.swf"}) {
        SCOPED_TRACE(name);
        const QString work = folder.filePath(QLatin1String(name) + QStringLiteral(".work"));
        ASSERT_TRUE(QDir().mkpath(work));
        run(QStringLiteral("7zz"),
            {QStringLiteral("x"), QStringLiteral("-y"), QStringLiteral("-bd"), QStringLiteral("--"),
             sample(name)},
            work);
        const QStringList plain = QDir(work).entryList({QStringLiteral("*.swf")}, QDir::Files);
        ASSERT_EQ(plain.size(), 1);
        const QByteArray fws = readFile(work + QLatin1Char('/') + plain.first());
        ASSERT_TRUE(fws.startsWith("FWS"));

        makeFile(work + QStringLiteral("/body"), fws.mid(8));
        const QByteArray lzma =
            run(QStringLiteral("xz"), {QStringLiteral("--format=lzma"), QStringLiteral("-c"),
                                       work + QStringLiteral("/body")});
        ASSERT_GT(lzma.size(), 13);
        QByteArray packed(4, '\0');
        qToLittleEndian<quint32>(quint32(lzma.size() - 13), packed.data());
        const QByteArray zws = "ZWS" + fws.mid(3, 5) + packed + lzma.left(5) + lzma.mid(13);

        QMap<QString, QString> first;
        const QList<QPair<QString, QByteArray>> forms = {
            {QStringLiteral("original.swf"), readFile(sample(name))},
            {QStringLiteral("plain.swf"), fws},
            {QStringLiteral("lzma.swf"), zws}};
        for (const auto &[file, bytes] : forms) {
            SCOPED_TRACE(file.toStdString());
            const QString path = work + QLatin1Char('/') + file;
            makeFile(path, bytes);
            const QString out = work + QStringLiteral("/out-") + file;
            RecordingDelegate delegate;
            ASSERT_EQ(extract(path, out, &delegate, true).code, ORArchiveError::NoError);
            EXPECT_TRUE(delegate.errorCodes().isEmpty());
            const QMap<QString, QString> items = snapshot(out);
            EXPECT_FALSE(items.isEmpty());
            if (first.isEmpty())
                first = items;
            else
                EXPECT_EQ(difference(items, first), "");
        }
    }
}

TEST(ReaderFlashFilms, DamagedTagsAndUnknownCodecsFailAlone)
{
    // Places in claque-beignet.swf, a plain film: the flags of sound 7 (MP3 at 11 kHz), the
    // zlib header of image 33's alpha data, and the middle of image 29.
    constexpr int sound7Flags = 12209;
    constexpr int image33Alpha = 139746 + 6 + 5827;
    constexpr int insideImage29 = 81039 + 20000;
    struct Case
    {
        const char *what;
        std::function<void(QByteArray &)> change;
        QMap<QString, int> failed; // the others are written
        int listed;                // how many assets are listed
    };
    const Case cases[] = {
        {"ADPCM sound",
         [](QByteArray &b) { b[sound7Flags] = char(0x16); },
         {{"7.wav", ORArchiveError::UnsupportedMethod}},
         19},
        {"alpha data that is no zlib stream",
         [](QByteArray &b) { b[image33Alpha] = 0; },
         {{"33.png", ORArchiveError::DamagedData}},
         19},
        {"film cut inside an image",
         [](QByteArray &b) { b.truncate(insideImage29); },
         {{"29.jpg", ORArchiveError::DamagedData}},
         6},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        QByteArray bytes = readFile(sample("claque-beignet.swf"));
        c.change(bytes);
        const QString film = folder.filePath(QStringLiteral("film.swf"));
        makeFile(film, bytes);
        const QString out = folder.filePath(QStringLiteral("out"));
        RecordingDelegate delegate;
        const Extraction result = extract(film, out, &delegate, true);
        ASSERT_EQ(result.parseCode, ORArchiveError::NoError);
        EXPECT_EQ(delegate.done.size(), c.listed);
        QMap<QString, int> failed;
        QStringList written;
        for (const RecordingDelegate::Done &done : delegate.done) {
            if (done.code != ORArchiveError::NoError)
                failed.insert(done.name, done.code);
            else
                written << done.name;
        }
        EXPECT_EQ(failed, c.failed);
        written.sort();
        EXPECT_EQ(snapshot(out).keys(), written);
    }
}

} // namespace
