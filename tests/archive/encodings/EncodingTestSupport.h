#pragma once

#include "archive/OREncodings.h"

#include <unicode/ucnv.h>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <stdexcept>
#include <string>

namespace EncodingTestSupport {

// text in an ICU charset, refusing anything the charset cannot hold (a test name
// that silently became '?' would prove nothing).
inline QByteArray icuEncode(const QString &text, const char *charset)
{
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

// True when every raw name decodes with the encoding to the expected text.
inline bool decodesAllTo(const QList<QByteArray> &raw, quint32 encoding,
                         const QStringList &expected)
{
    if (raw.size() != expected.size() || !OREncodings::find(encoding))
        return false;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (!OREncodings::canDecode(raw[i], encoding) ||
            OREncodings::decode(raw[i], encoding) != expected[i])
            return false;
    }
    return true;
}

} // namespace EncodingTestSupport
