#include "shared/ORPreviewLoader.h"

#include "archive/names/OREncodings.h"
#include "archive/names/ORNameEncodingDetector.h"
#include "platform/ORImageTypes.h"
#include "shared/ORPrefsDefault.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QStringDecoder>

namespace {

// The length of bytes without a UTF-8 sequence that the cut at the end left unfinished.
qsizetype withoutCutUtf8(const QByteArray &bytes)
{
    qsizetype end = bytes.size();
    for (int back = 1; back <= 3 && back <= bytes.size(); ++back) {
        const uchar c = uchar(bytes.at(bytes.size() - back));
        if ((c & 0xC0) == 0x80)
            continue; // a continuation byte: look further back
        const int length = (c & 0xE0) == 0xC0   ? 2
                           : (c & 0xF0) == 0xE0 ? 3
                           : (c & 0xF8) == 0xF0 ? 4
                                                : 1;
        if (length > back)
            end = bytes.size() - back;
        break;
    }
    return end;
}

} // namespace

ORPreviewContent::Kind ORPreviewLoader::kindForPath(const QString &path)
{
    if (QFileInfo(path).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0)
        return ORPreviewContent::Pdf;
    if (ORImageTypes::isReadableImage(path))
        return ORPreviewContent::Image;
    return ORPreviewContent::Text;
}

qint64 ORPreviewLoader::limitFor(ORPreviewContent::Kind kind)
{
    return kind == ORPreviewContent::Pdf ? PdfLimit : TextAndImageLimit;
}

bool ORPreviewLoader::isTooLarge(const QString &path, qint64 size)
{
    return size > limitFor(kindForPath(path));
}

ORPreviewContent ORPreviewLoader::iconContent(const QString &filePath, const QString &title,
                                              const QString &message)
{
    ORPreviewContent content;
    content.kind = ORPreviewContent::Icon;
    content.filePath = filePath;
    content.title = title;
    content.message = message;
    return content;
}

ORPreviewContent ORPreviewLoader::load(const QString &filePath, const QString &title)
{
    const QFileInfo info(filePath);
    const ORPreviewContent::Kind kind = kindForPath(filePath);
    if (!info.isFile())
        return iconContent(filePath, title, QString());
    if (info.size() > limitFor(kind))
        return iconContent(
            filePath, title,
            QCoreApplication::translate("ORPreviewLoader", "This file is too large to preview."));

    ORPreviewContent content;
    content.kind = kind;
    content.filePath = filePath;
    content.title = title;
    switch (kind) {
    case ORPreviewContent::Image: {
        QImageReader reader(filePath);
        reader.setAutoTransform(true);
        content.image = reader.read();
        if (content.image.isNull())
            return iconContent(
                filePath, title,
                QCoreApplication::translate("ORPreviewLoader", "This image cannot be read."));
        break;
    }
    case ORPreviewContent::Pdf:
        break; // the window loads the document from the file
    case ORPreviewContent::Text: {
        QFile file(filePath);
        if (!file.open(QIODevice::ReadOnly))
            return iconContent(filePath, title, QString());
        const QByteArray bytes = file.read(TextShown);
        content.truncated = file.size() > TextShown;
        content.text = decodeText(bytes, content.truncated);
        if (content.text.isEmpty())
            return iconContent(filePath, title, QString());
        break;
    }
    case ORPreviewContent::Icon:
        break;
    }
    return content;
}

QString ORPreviewLoader::decodeText(const QByteArray &bytes, bool cut)
{
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        const QByteArray body = bytes.mid(3);
        return QString::fromUtf8(cut ? body.left(withoutCutUtf8(body)) : body);
    }
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        const bool little = bytes.startsWith("\xFF\xFE");
        QByteArray body = bytes.mid(2);
        body.chop(body.size() % 2);
        QStringDecoder decoder(little ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        QString text = decoder.decode(body);
        // A surrogate pair cut in two leaves a lone high surrogate at the end.
        if (!text.isEmpty() && text.back().isHighSurrogate())
            text.chop(1);
        return text;
    }
    if (bytes.left(8192).contains('\0'))
        return QString();
    const QByteArray whole = cut ? bytes.left(withoutCutUtf8(bytes)) : bytes;
    if (OREncodings::canDecode(whole, OREncodings::UTF8))
        return QString::fromUtf8(whole);

    quint32 encoding = quint32(ORPrefsDefault::fileEncode());
    if (encoding == 0 || !OREncodings::find(encoding)) {
        const ORNameEncodingDetector::Result detected = ORNameEncodingDetector::detect({bytes});
        encoding = detected.encoding != 0 && OREncodings::find(detected.encoding)
                       ? detected.encoding
                       : quint32(OREncodings::ISOLatin1);
    }
    return OREncodings::decode(bytes, encoding);
}
