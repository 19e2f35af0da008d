#pragma once

#include <QByteArray>

// The files made from a Flash film's images and sounds: plain functions on the data of
// one tag (after its character id). Each returns an ORArchiveError code.
namespace ORSwfAssets {

// The most pixels an image may have (Flash Player's own limit is about 16.8 million).
constexpr qint64 maximumPixels = qint64(1) << 24;

// What image data holds: ".jpg", ".png" or ".gif" (JPEG when it is none of the others).
const char *imageExtension(const QByteArray &data);

// One JPEG file from the encoding tables that a film shares (JPEGTables, may be empty) and
// an image's data: a single start of image, the tables' and the image's segments in turn,
// then the image's scan. The end-and-start markers that old films put between the tables
// and the image, or before the image, are dropped.
QByteArray joinJpeg(const QByteArray &tables, const QByteArray &image);

// A PNG file of a lossless bitmap (DefineBitsLossless, or DefineBitsLossless2 with alpha):
// data is the tag after its character id.
int losslessPng(const QByteArray &data, bool withAlpha, QByteArray *png);

// A PNG file of a JPEG image and its zlib-compressed alpha bytes, one a pixel.
int jpegWithAlphaPng(const QByteArray &jpeg, const QByteArray &alpha, QByteArray *png);

// A WAV header for length bytes of PCM.
QByteArray wavHeader(int rate, int bits, int channels, qint64 length);

} // namespace ORSwfAssets
