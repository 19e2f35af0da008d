#include "archive/names/OREncodings.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>

#include <QHash>

#include <memory>
#include <unordered_map>

namespace OREncodings {

namespace {

// The numbers below are stored in users' settings and carried by the encoding
// pop-up: never change or reuse a number, only add new ones. The small numbers are
// the historical ones; the rest are grouped by range so that a new encoding has an
// obvious home:
//   100-119 Unicode forms, 120-159 ISO 8859 and Windows code pages,
//   160-199 DOS code pages, 200-239 East Asian, 240-269 Mac, 270-299 others.
// Each ICU name is an alias that ucnv_open resolves to the converter we want (the
// Windows flavour wherever Windows writes the names we read) and that no other
// entry resolves to. 132 stays free for ISO 8859-16, which Debian's ICU data lacks.
// The table is built on first use, so that static initialisers elsewhere may ask.
const QList<Info> &table()
{
    static const QList<Info> entries = {
        {ASCII, "Western (ASCII)", "US-ASCII"},
        {EUCJP, "Japanese (EUC)", "EUC-JP"},
        {UTF8, "Unicode (UTF-8)", "UTF-8"},
        {ISOLatin1, "Western (ISO Latin 1)", "ISO-8859-1"},
        // CP932: what Windows writes; 0x8160 is U+FF5E there, not the JIS wave dash.
        {ShiftJIS, "Japanese (Shift JIS)", "cp932"},
        {ISOLatin2, "Central European (ISO Latin 2)", "ISO-8859-2"},
        {UTF16, "Unicode (UTF-16)", "UTF-16"},
        {Windows1251, "Cyrillic (Windows)", "windows-1251"},
        {Windows1252, "Western (Windows Latin 1)", "windows-1252"},
        {Windows1253, "Greek (Windows)", "windows-1253"},
        {Windows1254, "Turkish (Windows Latin 5)", "windows-1254"},
        {Windows1250, "Central European (Windows Latin 2)", "windows-1250"},
        {ISO2022JP, "Japanese (ISO 2022-JP)", "ISO-2022-JP"},
        {MacRoman, "Western (Mac OS Roman)", "macintosh"},

        {101, "Unicode (UTF-16BE)", "UTF-16BE"},
        {102, "Unicode (UTF-16LE)", "UTF-16LE"},
        {103, "Unicode (UTF-32BE)", "UTF-32BE"},
        {104, "Unicode (UTF-32LE)", "UTF-32LE"},

        {120, "Western (ISO Latin 3)", "ISO-8859-3"},
        {121, "Central European (ISO Latin 4)", "ISO-8859-4"},
        {122, "Cyrillic (ISO 8859-5)", "ISO-8859-5"},
        {123, "Arabic (ISO 8859-6)", "ISO-8859-6"},
        {124, "Greek (ISO 8859-7)", "ISO-8859-7"},
        {125, "Hebrew (ISO 8859-8)", "ISO-8859-8"},
        {126, "Turkish (ISO Latin 5)", "ISO-8859-9"},
        {127, "Nordic (ISO Latin 6)", "ISO-8859-10"},
        {128, "Thai (ISO 8859-11)", "ISO-8859-11"},
        {129, "Baltic (ISO Latin 7)", "ISO-8859-13"},
        {130, "Celtic (ISO Latin 8)", "ISO-8859-14"},
        {131, "Western (ISO Latin 9)", "ISO-8859-15"},
        {140, "Hebrew (Windows)", "windows-1255"},
        {141, "Arabic (Windows)", "windows-1256"},
        {142, "Baltic (Windows)", "windows-1257"},
        {143, "Vietnamese (Windows)", "windows-1258"},

        {160, "Latin-US (DOS)", "cp437"},
        {161, "Greek (DOS)", "cp737"},
        {162, "Baltic (DOS)", "cp775"},
        {163, "Western (DOS Latin 1)", "cp850"},
        {164, "Central European (DOS Latin 2)", "cp852"},
        {165, "Cyrillic (DOS)", "cp855"},
        {166, "Turkish (DOS)", "cp857"},
        {167, "Portuguese (DOS)", "cp860"},
        {168, "Icelandic (DOS)", "cp861"},
        {169, "Hebrew (DOS)", "cp862"},
        {170, "Canadian French (DOS)", "cp863"},
        {171, "Arabic (DOS)", "cp864"},
        {172, "Nordic (DOS)", "cp865"},
        {173, "Russian (DOS)", "cp866"},
        {174, "Greek (DOS Greek 2)", "cp869"},
        {175, "Thai (Windows, DOS)", "windows-874"},

        {200, "Chinese Simplified (GB 2312)", "GB2312"},
        {201, "Chinese Simplified (GBK)", "windows-936"},
        {202, "Chinese Simplified (GB 18030)", "GB18030"},
        {203, "Chinese Simplified (HZ GB 2312)", "HZ"},
        {204, "Chinese Traditional (Big 5)", "windows-950"},
        {205, "Chinese Traditional (Big 5 HKSCS)", "Big5-HKSCS"},
        {206, "Chinese Traditional (EUC)", "EUC-TW"},
        {207, "Korean (EUC)", "EUC-KR"},
        {208, "Korean (Windows, DOS)", "windows-949"},
        {209, "Korean (ISO 2022-KR)", "ISO-2022-KR"},
        {210, "Chinese (ISO 2022-CN)", "ISO-2022-CN"},

        {240, "Central European (Mac OS)", "x-mac-centraleurroman"},
        {241, "Cyrillic (Mac OS)", "x-mac-cyrillic"},
        {242, "Greek (Mac OS)", "x-mac-greek"},
        {243, "Turkish (Mac OS)", "x-mac-turkish"},

        {270, "Cyrillic (KOI8-R)", "KOI8-R"},
        {271, "Ukrainian (KOI8-U)", "KOI8-U"},
    };
    return entries;
}

const QHash<quint32, int> &indexByNumber()
{
    static const QHash<quint32, int> index = [] {
        QHash<quint32, int> h;
        for (int i = 0; i < table().size(); ++i)
            h.insert(table()[i].number, i);
        return h;
    }();
    return index;
}

// Invalid or unassigned input always becomes U+FFFD, whatever substitution
// character the code page itself declares (single-byte ones often use U+001A).
void toUReplacementCallback(const void *, UConverterToUnicodeArgs *args, const char *, int32_t,
                            UConverterCallbackReason reason, UErrorCode *err)
{
    if (reason > UCNV_IRREGULAR)
        return;
    static const UChar replacement = 0xFFFD;
    *err = U_ZERO_ERROR;
    ucnv_cbToUWriteUChars(args, &replacement, 1, 0, err);
}

struct ConverterCloser
{
    void operator()(UConverter *c) const { ucnv_close(c); }
};

// ICU converters keep state and must not be shared between threads, so each
// thread keeps its own, opened on first use.
UConverter *converterFor(quint32 number)
{
    thread_local std::unordered_map<quint32, std::unique_ptr<UConverter, ConverterCloser>> cache;
    auto it = cache.find(number);
    if (it != cache.end())
        return it->second.get();
    const Info *info = find(number);
    if (!info)
        return nullptr;
    UErrorCode err = U_ZERO_ERROR;
    UConverter *c = ucnv_open(info->icuName, &err);
    if (U_FAILURE(err)) {
        ucnv_close(c);
        c = nullptr;
    } else {
        // Passwords typed with a look-alike (U+301C for CP932's 0x8160) should
        // still give the bytes the archive's writer produced.
        ucnv_setFallback(c, true);
    }
    cache.emplace(number, std::unique_ptr<UConverter, ConverterCloser>(c));
    return c;
}

// Converts bytes to UTF-16; false on any conversion error (with strict, the first
// illegal or unassigned sequence stops it).
bool toUnicode(UConverter *c, const QByteArray &bytes, bool strict, QString &out)
{
    ucnv_reset(c);
    UErrorCode err = U_ZERO_ERROR;
    if (strict)
        ucnv_setToUCallBack(c, UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &err);
    else
        ucnv_setToUCallBack(c, toUReplacementCallback, nullptr, nullptr, nullptr, &err);
    if (U_FAILURE(err))
        return false;

    out.resize(bytes.size() * 2 + 8);
    const char *src = bytes.constData();
    const char *srcEnd = src + bytes.size();
    qsizetype written = 0;
    for (;;) {
        UChar *dst = reinterpret_cast<UChar *>(out.data()) + written;
        UChar *dstStart = dst;
        UChar *dstEnd = reinterpret_cast<UChar *>(out.data()) + out.size();
        err = U_ZERO_ERROR;
        ucnv_toUnicode(c, &dst, dstEnd, &src, srcEnd, nullptr, true, &err);
        written += dst - dstStart;
        if (err == U_BUFFER_OVERFLOW_ERROR) {
            out.resize(out.size() * 2);
            continue;
        }
        break;
    }
    out.truncate(written);
    return U_SUCCESS(err);
}

// ICU follows Windows in mapping the bytes a code page leaves undefined (0x81 in
// windows-1252, 0x98 in windows-1251) to C1 controls. No real name holds one, so
// outside Unicode and Latin 1 (where they are the code points themselves) a C1
// control marks an undefined byte.
bool c1MeansUndefined(quint32 number)
{
    return number != UTF8 && number != ISOLatin1 && number != UTF16 &&
           !(number >= 101 && number <= 104);
}

bool replaceC1(QString &text)
{
    bool found = false;
    for (QChar &ch : text) {
        if (ch.unicode() >= 0x80 && ch.unicode() <= 0x9f) {
            ch = QChar(0xFFFD);
            found = true;
        }
    }
    return found;
}

} // namespace

const QList<Info> &all()
{
    return table();
}

const Info *find(quint32 number)
{
    const auto &index = indexByNumber();
    auto it = index.constFind(number);
    return it == index.cend() ? nullptr : &table()[*it];
}

QString nameForEncoding(quint32 number)
{
    const Info *info = find(number);
    return info ? QString::fromLatin1(info->icuName) : QString();
}

quint32 encodingForName(const QString &name)
{
    if (name.isEmpty())
        return None;
    const QByteArray wanted = name.toLatin1();
    for (const Info &info : table()) {
        if (ucnv_compareNames(info.icuName, wanted.constData()) == 0)
            return info.number;
    }
    // Any other alias of one of our converters ("Shift_JIS", "ibm-866", ...).
    UErrorCode err = U_ZERO_ERROR;
    const char *canonical = ucnv_getAlias(wanted.constData(), 0, &err);
    if (U_FAILURE(err) || !canonical)
        return None;
    for (const Info &info : table()) {
        err = U_ZERO_ERROR;
        const char *own = ucnv_getAlias(info.icuName, 0, &err);
        if (U_SUCCESS(err) && own && ucnv_compareNames(own, canonical) == 0)
            return info.number;
    }
    return None;
}

bool canDecode(const QByteArray &bytes, quint32 number)
{
    UConverter *c = converterFor(number);
    if (!c)
        return false;
    QString text;
    if (!toUnicode(c, bytes, true, text))
        return false;
    return !(c1MeansUndefined(number) && replaceC1(text));
}

QString decode(const QByteArray &bytes, quint32 number)
{
    UConverter *c = converterFor(number);
    if (!c)
        return QString();
    QString text;
    toUnicode(c, bytes, false, text);
    if (c1MeansUndefined(number))
        replaceC1(text);
    return text;
}

QByteArray encode(const QString &text, quint32 number)
{
    UConverter *c = converterFor(number);
    if (!c)
        return QByteArray();
    ucnv_reset(c);
    QByteArray out(text.size() * 4 + 16, Qt::Uninitialized);
    const UChar *src = reinterpret_cast<const UChar *>(text.constData());
    const UChar *srcEnd = src + text.size();
    qsizetype written = 0;
    for (;;) {
        char *dst = out.data() + written;
        char *dstStart = dst;
        UErrorCode err = U_ZERO_ERROR;
        ucnv_fromUnicode(c, &dst, out.data() + out.size(), &src, srcEnd, nullptr, true, &err);
        written += dst - dstStart;
        if (err == U_BUFFER_OVERFLOW_ERROR) {
            out.resize(out.size() * 2);
            continue;
        }
        break;
    }
    out.truncate(written);
    return out;
}

} // namespace OREncodings
