#include "winmail/lib/rtf.h"

#include "winmail/lib/alloc.h"
#include "winmail/lib/mapi_attr.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace tnef {

const char RTF_INITIAL_TEXT[RTF_INITIAL_TEXT_SIZE + 1] =
    "{\\rtf1\\ansi\\mac\\deff0\\deftab720{\\fonttbl;}{\\f0\\fnil \\froman \\fswiss \\fmodern "
    "\\fscript \\fdecor MS Sans SerifSymbolArialTimes New RomanCourier{\\colortbl\\red0\\green0"
    "\\blue0\r\n\\par \\pard\\plain\\f0\\fs20\\b\\i\\u\\tab\\tx";
static_assert(sizeof RTF_INITIAL_TEXT == RTF_INITIAL_TEXT_SIZE + 1);

namespace {

constexpr std::array<uint32_t, 256> make_crc_table()
{
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k) {
            c = (c & 1) ? (c >> 1) ^ 0xEDB88320u : c >> 1;
        }
        table[i] = c;
    }
    return table;
}

constexpr std::array<uint32_t, 256> CRC_TABLE = make_crc_table();

// A real writer's raw size is what its data decodes to, at most 8 bytes per
// byte of compressed data (a control byte and eight 17-byte references in 17
// bytes). Anything above that, beyond a little room for short texts padded
// with zeros, cannot come from one: it would only make a tiny value allocate
// and write gigabytes of zeros, so it is treated like the other broken values.
constexpr uint64_t RTF_MAX_EXPANSION = 8;
constexpr uint64_t RTF_PADDING_ALLOWANCE = 64 * 1024;

void report_overrun()
{
    fprintf(stderr, "RTF buffer overrun, input file may be corrupted\n");
}

BodyBuffer *new_body(uint64_t len)
{
    auto *body = static_cast<BodyBuffer *>(xcalloc(1, sizeof(BodyBuffer)));
    try {
        body->data = static_cast<unsigned char *>(checked_xcalloc(len ? len : 4, 1));
    } catch (...) {
        free(body);
        throw;
    }
    body->len = len;
    return body;
}

// Values that break the format's own rules (a size field that disagrees with
// the value, no data, no raw size, more raw text than the value holds) give an
// empty body; nothing beyond the value is read.
BodyBuffer *broken_value()
{
    report_overrun();
    return new_body(0);
}

} // namespace

uint32_t rtf_crc32(const unsigned char *data, uint64_t len)
{
    uint32_t crc = 0;
    for (uint64_t i = 0; i < len; ++i) {
        crc = (crc >> 8) ^ CRC_TABLE[(crc ^ data[i]) & 0xFF];
    }
    return crc;
}

bool decompress_rtf_data(const unsigned char *src, uint64_t lenc, unsigned char *dest,
                         uint64_t lenu)
{
    unsigned char dict[RTF_DICTIONARY_SIZE];
    memcpy(dict, RTF_INITIAL_TEXT, RTF_INITIAL_TEXT_SIZE);
    memset(dict + RTF_INITIAL_TEXT_SIZE, 0, RTF_DICTIONARY_SIZE - RTF_INITIAL_TEXT_SIZE);
    unsigned w = RTF_INITIAL_TEXT_SIZE;
    uint64_t in = 0;
    uint64_t out = 0;
    if (lenc == 0) {
        report_overrun();
        return false;
    }
    for (;;) {
        unsigned control = src[in++];
        for (unsigned bit = 0; bit < 8; ++bit) {
            if (control & (1u << bit)) {
                if (in + 2 > lenc) {
                    report_overrun();
                    return false;
                }
                unsigned hi = src[in];
                unsigned lo = src[in + 1];
                unsigned p = (hi << 4) | (lo >> 4);
                if (p == w) {
                    return true;
                }
                unsigned n = (lo & 0x0F) + 2;
                if (out + n > lenu) {
                    report_overrun();
                    return false;
                }
                // Byte by byte: a reference may read what it has just written.
                for (unsigned k = 0; k < n; ++k) {
                    unsigned char c = dict[p];
                    dest[out++] = c;
                    dict[w] = c;
                    p = (p + 1) & (RTF_DICTIONARY_SIZE - 1);
                    w = (w + 1) & (RTF_DICTIONARY_SIZE - 1);
                }
                in += 2;
            } else {
                if (in + 1 > lenc || out + 1 > lenu) {
                    report_overrun();
                    return false;
                }
                unsigned char c = src[in++];
                dest[out++] = c;
                dict[w] = c;
                w = (w + 1) & (RTF_DICTIONARY_SIZE - 1);
            }
        }
        if (in + 1 > lenc) {
            report_overrun();
            return false;
        }
    }
}

BodyBuffer *get_rtf_data_from_buf(uint64_t len, const unsigned char *data)
{
    if (data == nullptr || len < 12) {
        return nullptr;
    }
    uint32_t magic = get_u32(data + 8);
    if (magic != RTF_COMPRESSED_MAGIC && magic != RTF_UNCOMPRESSED_MAGIC) {
        return nullptr;
    }
    if (len < 16 || static_cast<uint64_t>(get_u32(data)) + 4 != len) {
        return broken_value();
    }
    uint64_t lenu = get_u32(data + 4);
    uint32_t stored_crc = get_u32(data + 12);
    const unsigned char *src = data + 16;
    uint64_t lenc = len - 16;
    if (magic == RTF_UNCOMPRESSED_MAGIC) {
        if (lenu > lenc) {
            return broken_value();
        }
        BodyBuffer *body = new_body(lenu);
        memcpy(body->data, src, lenu);
        return body;
    }
    if (rtf_crc32(src, lenc) != stored_crc) {
        fprintf(stderr, "Invalid RTF CRC, input file may be corrupted\n");
        return new_body(0);
    }
    if (lenu == 0 || lenc == 0 || lenu > lenc * RTF_MAX_EXPANSION + RTF_PADDING_ALLOWANCE) {
        return broken_value();
    }
    BodyBuffer *body = new_body(lenu);
    decompress_rtf_data(src, lenc, body->data, lenu);
    return body;
}

BodyBuffer **extract_rtf_bodies(const MapiProperty *prop)
{
    TNEF_ASSERT(prop);
    auto **list = static_cast<BodyBuffer **>(xcalloc(prop->num_values + 1, sizeof(BodyBuffer *)));
    try {
        for (uint64_t j = 0; j < prop->num_values; ++j) {
            unsigned char scratch[16];
            uint64_t size = 0;
            const unsigned char *bytes = mapi_value_bytes(prop, &prop->values[j], scratch, &size);
            list[j] = get_rtf_data_from_buf(size, bytes);
        }
    } catch (...) {
        free_body_list(list, prop->num_values);
        throw;
    }
    return list;
}

} // namespace tnef
