#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// What the preview window shows for one file: prepared on a worker from the file on
// disk, never reading more than the kind's limit into memory.
struct ORPreviewContent
{
    enum Kind { Icon, Image, Text, Pdf };
    Kind kind = Icon;
    QString title;    // the name shown in the window's title bar
    QString filePath; // the file on disk
    QImage image;
    QString text;
    bool truncated = false; // the text is only the file's beginning
    QString message;        // why only the icon is shown, or empty
};

namespace ORPreviewLoader {

// Images and text are read up to this size, PDF documents up to the next.
constexpr qint64 TextAndImageLimit = qint64(64) << 20;
constexpr qint64 PdfLimit = qint64(256) << 20;
// The text shown is at most the file's first megabyte.
constexpr qint64 TextShown = qint64(1) << 20;

// The kind by the file's name (and, for images, what Qt's readers take).
ORPreviewContent::Kind kindForPath(const QString &path);
// The size up to which a file of that kind is previewed; above it "Open" is offered.
qint64 limitFor(ORPreviewContent::Kind kind);
// True when a file of size bytes at path is above its kind's limit.
bool isTooLarge(const QString &path, qint64 size);

// Reads the file for the preview (on a worker). title: the name to show.
ORPreviewContent load(const QString &filePath, const QString &title);
// The icon-only content with a message (for a file above the limit, or unreadable).
ORPreviewContent iconContent(const QString &filePath, const QString &title, const QString &message);

// Decodes the beginning of a text file: UTF-8 or UTF-16 by their byte-order marks,
// UTF-8 when it is valid, else the file-name encoding rules (the filename-encoding
// setting, else the detected encoding, else Latin 1). cut: bytes are only the file's
// beginning, so a sequence cut at their end is dropped. Null when the bytes look binary
// (a zero byte without a UTF-16 mark).
QString decodeText(const QByteArray &bytes, bool cut = false);

} // namespace ORPreviewLoader
