#pragma once

#include "archive/names/OREncodings.h"

#include <unicode/ucnv.h>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <stdexcept>
#include <string>

namespace EncodingTestSupport {

// Windows writes Vietnamese in code page 1258 with the tone marks as combining
// characters after the letters the code page holds (ê + U+0301 for ế). ICU's
// converter does not decompose, so the text is brought into that form first.
inline QString windows1258Form(const QString &text)
{
    UErrorCode err = U_ZERO_ERROR;
    UConverter *conv = ucnv_open("windows-1258", &err);
    if (U_FAILURE(err))
        throw std::runtime_error("no converter windows-1258");
    ucnv_setFromUCallBack(conv, UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &err);
    QString out;
    for (char32_t c : text.normalized(QString::NormalizationForm_C).toUcs4()) {
        const QString one = QString::fromUcs4(&c, 1);
        char buffer[8];
        err = U_ZERO_ERROR;
        ucnv_reset(conv);
        ucnv_fromUChars(conv, buffer, sizeof buffer,
                        reinterpret_cast<const UChar *>(one.constData()), int32_t(one.size()),
                        &err);
        if (U_SUCCESS(err)) {
            out += one;
            continue;
        }
        QString letter, tones;
        for (QChar m : one.normalized(QString::NormalizationForm_D)) {
            const char16_t u = m.unicode();
            const bool tone = u == 0x300 || u == 0x301 || u == 0x303 || u == 0x309 || u == 0x323;
            (tone ? tones : letter) += m;
        }
        out += letter.normalized(QString::NormalizationForm_C) + tones;
    }
    ucnv_close(conv);
    return out;
}

// text in an ICU charset, refusing anything the charset cannot hold (a test name
// that silently became '?' would prove nothing).
inline QByteArray icuEncode(const QString &original, const char *charset)
{
    const QString text =
        ucnv_compareNames(charset, "windows-1258") == 0 ? windows1258Form(original) : original;
    UErrorCode err = U_ZERO_ERROR;
    UConverter *conv = ucnv_open(charset, &err);
    if (U_FAILURE(err))
        throw std::runtime_error(std::string("no converter ") + charset);
    ucnv_setFromUCallBack(conv, UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &err);
    QByteArray out(text.size() * 4 + 16, Qt::Uninitialized);
    const int32_t n = ucnv_fromUChars(conv, out.data(), int32_t(out.size()),
                                      reinterpret_cast<const UChar *>(text.constData()),
                                      int32_t(text.size()), &err);
    ucnv_close(conv);
    if (U_FAILURE(err))
        throw std::runtime_error("cannot encode " + text.toStdString() + " in " + charset);
    out.truncate(n);
    return out;
}

// True when every raw name decodes with the encoding to the expected text (compared
// composed: Windows-1258 names decode with combining tone marks).
inline bool decodesAllTo(const QList<QByteArray> &raw, quint32 encoding,
                         const QStringList &expected)
{
    if (raw.size() != expected.size() || !OREncodings::find(encoding))
        return false;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (!OREncodings::canDecode(raw[i], encoding) ||
            OREncodings::decode(raw[i], encoding).normalized(QString::NormalizationForm_C) !=
                expected[i].normalized(QString::NormalizationForm_C))
            return false;
    }
    return true;
}

} // namespace EncodingTestSupport
