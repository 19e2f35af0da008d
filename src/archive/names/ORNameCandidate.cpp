/*
 * Holds the fixed list of legacy encodings that the detector weighs and turns raw name bytes into
 * UTF-16 under any one of them. The detector walks the list and builds a reading of the same
 * sample for each entry. Decoding finds the ICU converter name through the encoding number, and
 * bad input becomes U+FFFD instead of stopping, so a wrong guess still yields text that can be
 * scored. The optional offsets tie each UTF-16 unit back to its bytes, which the CJK scores need
 * to look up lead and trail bytes.
 */
#include "archive/names/ORNameCandidate.h"

#include "archive/names/OREncodings.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>

namespace {

using Model = ORNameCandidate::Model;
using Layout = ORNameCandidate::Layout;

// Order matters, since the earlier entry wins a tie. Each number must also have an entry in the
// OREncodings table, where decode gets the converter name.
const ORNameCandidate kCandidates[] = {
    {OREncodings::ShiftJIS, Model::Japanese, Layout::ShiftJIS, 0.0f},
    {OREncodings::EUCJP, Model::Japanese, Layout::EUCJP, -0.5f},
    {201, Model::Simplified, Layout::GBK, 0.0f},   // GBK / CP936
    {202, Model::Simplified, Layout::GBK, -0.3f},  // GB 18030
    {204, Model::Traditional, Layout::Big5, 0.0f}, // Big5 / CP950
    {205, Model::Traditional, Layout::Big5, -0.6f},
    {208, Model::Korean, Layout::UHC, 0.0f}, // CP949 (EUC-KR names decode the same)
    {OREncodings::Windows1251, Model::Cyrillic, Layout::SingleByte, 0.0f},
    {173, Model::Cyrillic, Layout::SingleByte, -0.1f}, // CP866
    {270, Model::Cyrillic, Layout::SingleByte, -0.3f}, // KOI8-R
    {271, Model::Cyrillic, Layout::SingleByte, -0.8f}, // KOI8-U
    {122, Model::Cyrillic, Layout::SingleByte, -1.0f}, // ISO-8859-5
    {165, Model::Cyrillic, Layout::SingleByte, -1.2f}, // CP855
    {241, Model::Cyrillic, Layout::SingleByte, -1.0f}, // Mac Cyrillic
    {160, Model::Latin, Layout::SingleByte, 0.0f},     // CP437, the zip default
    {163, Model::Latin, Layout::SingleByte, -0.05f},   // CP850
    {OREncodings::Windows1252, Model::Latin, Layout::SingleByte, -0.1f},
    {OREncodings::MacRoman, Model::Latin, Layout::SingleByte, -0.6f},
    {131, Model::Latin, Layout::SingleByte, -0.8f}, // ISO-8859-15
    {OREncodings::Windows1250, Model::Latin, Layout::SingleByte, -1.0f},
    {164, Model::Latin, Layout::SingleByte, -1.0f}, // CP852
    {OREncodings::ISOLatin2, Model::Latin, Layout::SingleByte, -1.5f},
    {OREncodings::Windows1254, Model::Latin, Layout::SingleByte, -0.8f},
    {166, Model::Latin, Layout::SingleByte, -1.2f}, // CP857
    {143, Model::Latin, Layout::SingleByte, -1.2f}, // Windows-1258
    {142, Model::Latin, Layout::SingleByte, -1.5f}, // Windows-1257
    {162, Model::Latin, Layout::SingleByte, -1.8f}, // CP775
    {OREncodings::Windows1253, Model::Greek, Layout::SingleByte, -0.5f},
    {161, Model::Greek, Layout::SingleByte, -0.8f},  // CP737
    {124, Model::Greek, Layout::SingleByte, -0.7f},  // ISO-8859-7
    {140, Model::Hebrew, Layout::SingleByte, -0.8f}, // Windows-1255
    {169, Model::Hebrew, Layout::SingleByte, -1.0f}, // CP862
    {141, Model::Arabic, Layout::SingleByte, -0.8f}, // Windows-1256
    {175, Model::Thai, Layout::SingleByte, -0.8f},   // Windows-874
};

void replacingCallback(const void *, UConverterToUnicodeArgs *args, const char *, int32_t,
                       UConverterCallbackReason reason, UErrorCode *err)
{
    // Reset, close and clone notices come after UCNV_IRREGULAR in ICU's enum and bring no input to
    // replace.
    if (reason > UCNV_IRREGULAR)
        return;
    // The error must be cleared before the write, because ICU's write function does nothing when
    // handed a failing code; clearing it also lets the conversion go on.
    static const UChar replacement = 0xFFFD;
    *err = U_ZERO_ERROR;
    ucnv_cbToUWriteUChars(args, &replacement, 1, 0, err);
}

} // namespace

std::span<const ORNameCandidate> ORNameCandidate::all()
{
    return kCandidates;
}

bool ORNameCandidate::decode(const QByteArray &bytes, QString &text,
                             std::vector<int32_t> *offsets) const
{
    const QByteArray name = OREncodings::nameForEncoding(encoding).toLatin1();
    UErrorCode err = U_ZERO_ERROR;
    UConverter *conv = ucnv_open(name.constData(), &err);
    if (U_FAILURE(err))
        return false;
    ucnv_setToUCallBack(conv, replacingCallback, nullptr, nullptr, nullptr, &err);
    // A first guess, not a limit: 5 bytes get 21 units, and the loop doubles the buffer if that is
    // too small.
    text.resize(bytes.size() + 16);
    if (offsets)
        offsets->resize(text.size());
    const char *src = bytes.constData();
    const char *srcEnd = src + bytes.size();
    qsizetype written = 0;
    for (;;) {
        UChar *dst = reinterpret_cast<UChar *>(text.data()) + written;
        UChar *dstStart = dst;
        UChar *dstEnd = reinterpret_cast<UChar *>(text.data()) + text.size();
        const char *srcBefore = src;
        err = U_ZERO_ERROR;
        // Recomputed on each pass, as growing the vector may move its storage.
        int32_t *off = offsets ? offsets->data() + written : nullptr;
        // Flush is true because all the input is at hand, so a sequence cut off at the end is
        // reported to the callback too.
        ucnv_toUnicode(conv, &dst, dstEnd, &src, srcEnd, off, true, &err);
        if (off) {
            // ICU reports offsets relative to this call's source start.
            const qsizetype base = srcBefore - bytes.constData();
            for (UChar *p = dstStart; p < dst; ++p, ++off)
                *off += int32_t(base);
        }
        written += dst - dstStart;
        // On overflow src already stands past the consumed bytes and the converter keeps its
        // state, so the next pass resumes there.
        if (err != U_BUFFER_OVERFLOW_ERROR)
            break;
        text.resize(text.size() * 2);
        if (offsets)
            offsets->resize(text.size());
    }
    ucnv_close(conv);
    text.truncate(written);
    if (offsets)
        offsets->resize(written);
    return U_SUCCESS(err);
}
