// Builds TNEF streams byte by byte for the decoder's tests and benchmark:
// attribute records with their checksums, MAPI property blocks, and compressed
// RTF values made by a small MS-OXRTFCP compressor.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace tnef_test {

using Bytes = std::string;

inline void put_u16(Bytes &b, uint32_t v)
{
    b.push_back(static_cast<char>(v & 0xFF));
    b.push_back(static_cast<char>((v >> 8) & 0xFF));
}

inline void put_u32(Bytes &b, uint32_t v)
{
    put_u16(b, v & 0xFFFF);
    put_u16(b, v >> 16);
}

inline Bytes u16(uint32_t v)
{
    Bytes b;
    put_u16(b, v);
    return b;
}

inline Bytes u32(uint32_t v)
{
    Bytes b;
    put_u32(b, v);
    return b;
}

inline Bytes pad4(Bytes b)
{
    while (b.size() % 4 != 0) {
        b.push_back('\0');
    }
    return b;
}

inline uint16_t checksum(const Bytes &data)
{
    uint32_t sum = 0;
    for (unsigned char c : data) {
        sum += c;
    }
    return static_cast<uint16_t>(sum);
}

// The 11-byte frame of an attribute without its data and checksum.
inline Bytes attribute_header(int level, uint32_t type, uint32_t tag, uint32_t len)
{
    Bytes b;
    b.push_back(static_cast<char>(level));
    put_u32(b, (type << 16) | tag);
    put_u32(b, len);
    return b;
}

// One attribute record; `checksum_delta` spoils the stored checksum.
inline Bytes attribute(int level, uint32_t type, uint32_t tag, const Bytes &data,
                       int checksum_delta = 0)
{
    Bytes b = attribute_header(level, type, tag, static_cast<uint32_t>(data.size()));
    b += data;
    put_u16(b, static_cast<uint16_t>(checksum(data) + checksum_delta));
    return b;
}

inline Bytes stream_start(uint16_t key = 0x1234)
{
    Bytes b;
    put_u32(b, 0x223E9F78);
    put_u16(b, key);
    return b;
}

inline Bytes stream(const std::vector<Bytes> &attributes, uint16_t key = 0x1234)
{
    Bytes b = stream_start(key);
    for (const Bytes &a : attributes) {
        b += a;
    }
    return b;
}

// Frequently used attributes (types as Outlook writes them).
inline Bytes att_renddata(int level = 2)
{
    return attribute(level, 0x0006, 0x9002,
                     Bytes("\x01\x00\xff\xff\xff\xff\x00\x00\x00\x00\x00\x00\x00\x00", 14));
}
inline Bytes att_title(const Bytes &name)
{
    return attribute(2, 0x0001, 0x8010, name + Bytes(1, '\0'));
}
inline Bytes att_data(const Bytes &data)
{
    return attribute(2, 0x0006, 0x800F, data);
}
inline Bytes att_body(const Bytes &text)
{
    return attribute(1, 0x0002, 0x800C, text);
}
inline Bytes date_bytes(uint16_t year, uint16_t month, uint16_t day, uint16_t hour, uint16_t min,
                        uint16_t sec, uint16_t dow)
{
    Bytes b;
    for (uint16_t v : {year, month, day, hour, min, sec, dow}) {
        put_u16(b, v);
    }
    return b;
}

// The value part of a counted type: a count, then each value length-prefixed
// and padded to 4 bytes.
inline Bytes counted_part(const std::vector<Bytes> &values)
{
    Bytes b;
    put_u32(b, static_cast<uint32_t>(values.size()));
    for (const Bytes &v : values) {
        put_u32(b, static_cast<uint32_t>(v.size()));
        b += pad4(v);
    }
    return b;
}

// A MAPI property block, built property by property.
class MapiBlock
{
public:
    // A property of a single-valued fixed type; `value` holds the stored
    // bytes (the filler is added here).
    MapiBlock &single(uint32_t type, uint32_t id, const Bytes &value)
    {
        head(type, id);
        body_ += pad4(value);
        return *this;
    }
    // A counted type (object, strings, binary), each value length-prefixed.
    MapiBlock &counted(uint32_t type, uint32_t id, const std::vector<Bytes> &values)
    {
        head(type, id);
        counted_values(values);
        return *this;
    }
    // A named property: GUID, then kind 0 and a numeric ID, or the names;
    // `value_part` follows as stored (see counted_part and pad4).
    MapiBlock &named_numeric(uint32_t type, uint32_t id, const Bytes &guid16, uint32_t numeric,
                             const Bytes &value_part)
    {
        head(type, id);
        body_ += guid16;
        put_u32(body_, 0);
        put_u32(body_, numeric);
        body_ += value_part;
        return *this;
    }
    MapiBlock &named_strings(uint32_t type, uint32_t id, const Bytes &guid16,
                             const std::vector<Bytes> &utf16_names, const Bytes &value_part)
    {
        head(type, id);
        body_ += guid16;
        put_u32(body_, static_cast<uint32_t>(utf16_names.size()));
        for (const Bytes &name : utf16_names) {
            put_u32(body_, static_cast<uint32_t>(name.size()));
            body_ += pad4(name);
        }
        body_ += value_part;
        return *this;
    }
    // Appends raw bytes (for truncated or hand-made properties).
    MapiBlock &raw(const Bytes &bytes, int properties = 0)
    {
        body_ += bytes;
        count_ += properties;
        return *this;
    }
    Bytes bytes(int count_override = -1) const
    {
        Bytes b;
        put_u32(b, count_override >= 0 ? static_cast<uint32_t>(count_override) : count_);
        return b + body_;
    }

private:
    void head(uint32_t type, uint32_t id)
    {
        put_u16(body_, type);
        put_u16(body_, id);
        ++count_;
    }
    void counted_values(const std::vector<Bytes> &values) { body_ += counted_part(values); }

    Bytes body_;
    uint32_t count_ = 0;
};

inline Bytes utf16le(const std::u16string &s)
{
    Bytes b;
    for (char16_t c : s) {
        put_u16(b, c);
    }
    return b;
}

// --- compressed RTF ------------------------------------------------------------

inline uint32_t crc32_rtf(const Bytes &data)
{
    static uint32_t table[256];
    static bool ready = false;
    if (!ready) {
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) {
                c = (c & 1) ? (c >> 1) ^ 0xEDB88320u : c >> 1;
            }
            table[i] = c;
        }
        ready = true;
    }
    uint32_t crc = 0;
    for (unsigned char b : data) {
        crc = (crc >> 8) ^ table[(crc ^ b) & 0xFF];
    }
    return crc;
}

inline const Bytes &rtf_initial_text()
{
    static const Bytes text =
        "{\\rtf1\\ansi\\mac\\deff0\\deftab720{\\fonttbl;}{\\f0\\fnil \\froman \\fswiss \\fmodern "
        "\\fscript \\fdecor MS Sans SerifSymbolArialTimes New RomanCourier{\\colortbl\\red0"
        "\\green0\\blue0\r\n\\par \\pard\\plain\\f0\\fs20\\b\\i\\u\\tab\\tx";
    return text;
}

// A header and contents as a PR_RTF_COMPRESSED value holds them.
inline Bytes rtf_value(uint32_t magic, uint32_t raw_size, const Bytes &contents, int64_t crc = -1)
{
    Bytes b;
    put_u32(b, static_cast<uint32_t>(contents.size() + 12));
    put_u32(b, raw_size);
    put_u32(b, magic);
    put_u32(b, crc >= 0 ? static_cast<uint32_t>(crc) : crc32_rtf(contents));
    return b + contents;
}

// Greedy LZ compression into the MS-OXRTFCP token stream (without header),
// ending with the end-marker reference. Candidates come from chains of
// dictionary positions that began with the same two bytes; each is checked
// against the dictionary as the decoder will see it.
inline Bytes rtf_compress_contents(const Bytes &text, int max_candidates = 64)
{
    constexpr unsigned MASK = 4095;
    unsigned char dict[4096] = {};
    memcpy(dict, rtf_initial_text().data(), 207);
    unsigned w = 207;
    std::vector<int> head(65536, -1);
    std::vector<int> prev(4096, -1);
    auto link = [&](unsigned pos) {
        unsigned key = dict[pos] | (dict[(pos + 1) & MASK] << 8);
        prev[pos] = head[key];
        head[key] = static_cast<int>(pos);
    };
    for (unsigned i = 0; i + 1 < 207; ++i) {
        link(i);
    }
    Bytes out;
    size_t control_at = 0;
    int tokens = 8;
    auto begin_token = [&](bool reference) {
        if (tokens == 8) {
            control_at = out.size();
            out.push_back('\0');
            tokens = 0;
        }
        if (reference) {
            out[control_at] = static_cast<char>(out[control_at] | (1 << tokens));
        }
        ++tokens;
    };
    auto put = [&](unsigned char c) {
        dict[w] = c;
        // The pair that now ends at w starts one position earlier.
        link((w - 1) & MASK);
        w = (w + 1) & MASK;
    };
    auto match_length = [&](unsigned p, size_t pos) {
        size_t len = 0;
        while (len < 17 && pos + len < text.size()) {
            unsigned at = (p + static_cast<unsigned>(len)) & MASK;
            unsigned written = (at - w) & MASK;
            unsigned char c =
                written < len ? static_cast<unsigned char>(text[pos + written]) : dict[at];
            if (c != static_cast<unsigned char>(text[pos + len])) {
                break;
            }
            ++len;
        }
        return len;
    };
    size_t pos = 0;
    while (pos < text.size()) {
        size_t best_len = 0;
        unsigned best_p = 0;
        if (pos + 1 < text.size()) {
            unsigned key = static_cast<unsigned char>(text[pos]) |
                           (static_cast<unsigned char>(text[pos + 1]) << 8);
            int p = head[key];
            for (int tried = 0; p >= 0 && tried < max_candidates && best_len < 17; ++tried) {
                if (static_cast<unsigned>(p) != w) {
                    size_t len = match_length(static_cast<unsigned>(p), pos);
                    if (len > best_len) {
                        best_len = len;
                        best_p = static_cast<unsigned>(p);
                    }
                }
                int next = prev[static_cast<unsigned>(p)];
                p = next == p ? -1 : next;
            }
        }
        if (best_len >= 2) {
            begin_token(true);
            out.push_back(static_cast<char>(best_p >> 4));
            out.push_back(static_cast<char>(((best_p & 0x0F) << 4) | (best_len - 2)));
            for (size_t k = 0; k < best_len; ++k) {
                put(static_cast<unsigned char>(text[pos + k]));
            }
            pos += best_len;
        } else {
            begin_token(false);
            out.push_back(text[pos]);
            put(static_cast<unsigned char>(text[pos]));
            ++pos;
        }
    }
    begin_token(true);
    out.push_back(static_cast<char>(w >> 4));
    out.push_back(static_cast<char>((w & 0x0F) << 4));
    return out;
}

inline Bytes rtf_compress(const Bytes &text)
{
    return rtf_value(0x75465A4C, static_cast<uint32_t>(text.size()), rtf_compress_contents(text));
}

} // namespace tnef_test
