#include "winmail/lib/codepage.h"

#include "winmail/lib/alloc.h"

#include <unicode/ucnv.h>
#include <unicode/ustring.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace tnef {

namespace {

// Read and written by the one decode that runs (decoder_mutex).
CodepageState current{0, 0};

const char *const WINDOWS_1252 = "windows-1252";

} // namespace

uint32_t message_codepage()
{
    return current.oem != 0 ? current.oem : current.internet;
}

void set_oem_codepage(uint32_t codepage)
{
    current.oem = codepage;
}

void set_internet_codepage(uint32_t codepage)
{
    current.internet = codepage;
}

CodepageState codepage_state()
{
    return current;
}

void restore_codepage_state(CodepageState state)
{
    current = state;
}

const char *codepage_converter_name(uint32_t codepage)
{
    // Windows numbers whose ICU names do not follow "windows-N" or "cpN".
    static const struct
    {
        uint32_t codepage;
        const char *name;
    } named[] = {
        {65001, "UTF-8"},       {20127, "US-ASCII"},    {28591, "ISO-8859-1"},
        {28592, "ISO-8859-2"},  {28593, "ISO-8859-3"},  {28594, "ISO-8859-4"},
        {28595, "ISO-8859-5"},  {28596, "ISO-8859-6"},  {28597, "ISO-8859-7"},
        {28598, "ISO-8859-8"},  {28599, "ISO-8859-9"},  {28603, "ISO-8859-13"},
        {28605, "ISO-8859-15"}, {20866, "KOI8-R"},      {21866, "KOI8-U"},
        {50220, "ISO-2022-JP"}, {50221, "ISO-2022-JP"}, {50222, "ISO-2022-JP"},
        {51932, "EUC-JP"},      {20932, "EUC-JP"},      {51949, "EUC-KR"},
        {54936, "GB18030"},     {52936, "HZ-GB-2312"},  {10000, "macintosh"},
        {936, "windows-936"},   {950, "windows-950"},   {949, "windows-949"},
        {932, "windows-31j"},   {874, "windows-874"},
    };
    for (const auto &entry : named) {
        if (entry.codepage == codepage) {
            return entry.name;
        }
    }
    // UTF-16 and UTF-32 do not describe 8-bit texts.
    if (codepage == 0 || codepage == 1200 || codepage == 1201 || codepage == 12000 ||
        codepage == 12001) {
        return nullptr;
    }
    static thread_local char buffer[32];
    for (const char *pattern : {"windows-%u", "cp%u", "ibm-%u"}) {
        snprintf(buffer, sizeof buffer, pattern, static_cast<unsigned>(codepage));
        UErrorCode status = U_ZERO_ERROR;
        const char *canonical = ucnv_getCanonicalName(buffer, "", &status);
        if (U_SUCCESS(status) && canonical != nullptr) {
            return buffer;
        }
        status = U_ZERO_ERROR;
        canonical = ucnv_getCanonicalName(buffer, "IANA", &status);
        if (U_SUCCESS(status) && canonical != nullptr) {
            return buffer;
        }
    }
    return nullptr;
}

bool is_valid_utf8(const char *text)
{
    const auto *p = reinterpret_cast<const unsigned char *>(text);
    while (*p != 0) {
        unsigned char c = *p;
        int follow;
        uint32_t min;
        uint32_t cp;
        if (c < 0x80) {
            ++p;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            follow = 1;
            min = 0x80;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            follow = 2;
            min = 0x800;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            follow = 3;
            min = 0x10000;
            cp = c & 0x07;
        } else {
            return false;
        }
        ++p;
        for (int i = 0; i < follow; ++i, ++p) {
            if ((*p & 0xC0) != 0x80) {
                return false;
            }
            cp = (cp << 6) | (*p & 0x3F);
        }
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            return false;
        }
    }
    return true;
}

namespace {

// Null when ICU can't convert with the converter.
char *convert(const char *text, const char *converter_name)
{
    UErrorCode status = U_ZERO_ERROR;
    UConverter *converter = ucnv_open(converter_name, &status);
    if (U_FAILURE(status)) {
        return nullptr;
    }
    size_t n = strlen(text);
    // One byte gives at most two UTF-16 units (GB 18030 four-byte forms give
    // two for four bytes).
    int32_t capacity = static_cast<int32_t>(2 * n + 1);
    auto *units =
        static_cast<UChar *>(checked_xmalloc(sizeof(UChar) * static_cast<size_t>(capacity)));
    int32_t count =
        ucnv_toUChars(converter, units, capacity, text, static_cast<int32_t>(n), &status);
    ucnv_close(converter);
    if (U_FAILURE(status)) {
        free(units);
        return nullptr;
    }
    int32_t needed = 0;
    status = U_ZERO_ERROR;
    u_strToUTF8WithSub(nullptr, 0, &needed, units, count, 0xFFFD, nullptr, &status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) {
        free(units);
        return nullptr;
    }
    auto *out = static_cast<char *>(checked_xmalloc(static_cast<size_t>(needed) + 1));
    status = U_ZERO_ERROR;
    u_strToUTF8WithSub(out, needed + 1, nullptr, units, count, 0xFFFD, nullptr, &status);
    free(units);
    if (U_FAILURE(status)) {
        free(out);
        return nullptr;
    }
    out[needed] = '\0';
    return out;
}

} // namespace

char *codepage_to_utf8(const char *text, uint32_t codepage)
{
    const char *name = codepage_converter_name(codepage);
    if (name != nullptr) {
        if (char *converted = convert(text, name)) {
            return converted;
        }
    }
    if (is_valid_utf8(text)) {
        return xstrdup(text);
    }
    if (char *converted = convert(text, WINDOWS_1252)) {
        return converted;
    }
    return xstrdup(text);
}

} // namespace tnef
