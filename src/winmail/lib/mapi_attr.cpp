#include "winmail/lib/mapi_attr.h"

#include "winmail/lib/alloc.h"
#include "winmail/lib/tnef.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace tnef {

// The property-ID name table (mapi_names.cpp), sorted by ID.
struct MapiNameEntry
{
    uint16_t id;
    const char *name;
};
extern const MapiNameEntry MAPI_PROP_NAMES[];
extern const size_t MAPI_PROP_NAME_COUNT;

namespace {

struct MapiTypeInfo
{
    uint32_t type;
    const char *name;
    // Bytes of the stored value and of its slot in the block; 0 for the
    // counted types and for the types rejected as invalid.
    unsigned size;
    unsigned stride;
};

const MapiTypeInfo MAPI_TYPES[] = {
    {szMAPI_UNSPECIFIED, "MAPI Unspecified", 0, 0},
    {szMAPI_NULL, "MAPI null property", 0, 0},
    {szMAPI_SHORT, "MAPI short (signed 16 bits)", 2, 4},
    {szMAPI_INT, "MAPI integer (signed 32 bits)", 4, 4},
    {szMAPI_FLOAT, "MAPI float (4 bytes)", 4, 4},
    {szMAPI_DOUBLE, "MAPI double", 8, 8},
    {szMAPI_CURRENCY, "MAPI currency (64 bits)", 8, 8},
    {szMAPI_APPTIME, "MAPI application time", 8, 8},
    {szMAPI_ERROR, "MAPI error (32 bits)", 0, 0},
    {szMAPI_BOOLEAN, "MAPI boolean (16 bits)", 4, 4},
    {szMAPI_OBJECT, "MAPI embedded object", 0, 0},
    {szMAPI_INT8BYTE, "MAPI 8 byte signed int", 8, 8},
    {szMAPI_STRING, "MAPI string", 0, 0},
    {szMAPI_UNICODE_STRING, "MAPI unicode-string (null terminated)", 0, 0},
    {szMAPI_SYSTIME, "MAPI time (64 bits)", 8, 8},
    {szMAPI_CLSID, "MAPI OLE GUID", 16, 16},
    {szMAPI_BINARY, "MAPI binary", 0, 0},
};

const MapiTypeInfo *find_type(uint32_t type)
{
    for (const auto &info : MAPI_TYPES) {
        if (info.type == type) {
            return &info;
        }
    }
    return nullptr;
}

// A count, length or value that runs past the end of the block.
struct block_overrun
{
};
// A property of a type that is rejected or unknown; carries its report.
struct bad_type
{
    const char *report;
};

struct block_cursor
{
    const unsigned char *p;
    uint64_t left;

    const unsigned char *take(uint64_t n)
    {
        if (n > left) {
            throw block_overrun{};
        }
        const unsigned char *start = p;
        p += n;
        left -= n;
        return start;
    }
    uint16_t u16() { return get_u16(take(2)); }
    uint32_t u32() { return get_u32(take(4)); }
    // The filler after the last value of a block may be cut off; nothing is
    // read from it, so only the part that is there is skipped.
    void skip_filler(uint64_t n)
    {
        n = n < left ? n : left;
        p += n;
        left -= n;
    }
};

uint64_t filler_after(uint64_t n)
{
    return (4 - (n & 3)) & 3;
}

void read_names(block_cursor &cur, MapiProperty *prop, uint32_t kind)
{
    if (kind > cur.left / 4) {
        throw block_overrun{};
    }
    prop->names = static_cast<MapiName *>(xcalloc(kind, sizeof(MapiName)));
    prop->num_names = kind;
    for (uint32_t j = 0; j < kind; ++j) {
        uint32_t n = cur.u32();
        const unsigned char *bytes = cur.take(n);
        MapiName &name = prop->names[j];
        name.len = n;
        name.data = static_cast<char *>(checked_xmalloc(n / 2 + 1));
        for (uint32_t k = 0; k < n / 2; ++k) {
            name.data[k] = static_cast<char>(bytes[2 * k]);
        }
        name.data[n / 2] = '\0';
        cur.skip_filler(filler_after(n));
    }
}

void read_single_value(block_cursor &cur, const MapiTypeInfo *info, MapiValue *value)
{
    const unsigned char *p = cur.take(info->size);
    cur.skip_filler(info->stride - info->size);
    value->len = info->size;
    switch (info->size) {
    case 2:
        value->data.bytes2 = get_u16(p);
        break;
    case 4:
        value->data.bytes4 = get_u32(p);
        break;
    case 8:
        value->data.bytes8[0] = get_u32(p);
        value->data.bytes8[1] = get_u32(p + 4);
        break;
    default:
        copy_guid_from_buf(&value->data.guid, p);
        break;
    }
}

void read_values(block_cursor &cur, MapiProperty *prop, bool multi)
{
    const MapiTypeInfo *info = find_type(prop->type);
    if (info == nullptr) {
        throw bad_type{"Undefined attribute, input file may be corrupted\n"};
    }
    if (prop->type == szMAPI_UNSPECIFIED || prop->type == szMAPI_NULL ||
        prop->type == szMAPI_ERROR) {
        throw bad_type{"Invalid attribute, input file may be corrupted\n"};
    }
    if (mapi_type_is_counted(prop->type)) {
        uint32_t count = cur.u32();
        if (count > cur.left / 4) {
            throw block_overrun{};
        }
        if (count == 0) {
            return;
        }
        prop->values = static_cast<MapiValue *>(xcalloc(count, sizeof(MapiValue)));
        prop->num_values = count;
        for (uint32_t j = 0; j < count; ++j) {
            MapiValue &value = prop->values[j];
            uint32_t n = cur.u32();
            const unsigned char *bytes = cur.take(n);
            value.len = n;
            if (prop->type == szMAPI_UNICODE_STRING) {
                value.data.buf = reinterpret_cast<unsigned char *>(utf16le_to_utf8(n, bytes));
            } else {
                value.data.buf = static_cast<unsigned char *>(checked_xmalloc(uint64_t{n} + 1));
                memcpy(value.data.buf, bytes, n);
                value.data.buf[n] = '\0';
            }
            cur.skip_filler(filler_after(n));
        }
        return;
    }
    if (!multi) {
        prop->values = static_cast<MapiValue *>(xcalloc(1, sizeof(MapiValue)));
        prop->num_values = 1;
        read_single_value(cur, info, &prop->values[0]);
        return;
    }
    // Multi-valued fixed-size types (MS-OXTNEF): a count, then the values in
    // their single-value slots. Only 32-bit integers and times are common, but
    // the other fixed types are laid out the same way.
    uint32_t count = cur.u32();
    if (count > cur.left / info->size) {
        throw block_overrun{};
    }
    if (count == 0) {
        return;
    }
    prop->values = static_cast<MapiValue *>(xcalloc(count, sizeof(MapiValue)));
    prop->num_values = count;
    for (uint32_t j = 0; j < count; ++j) {
        read_single_value(cur, info, &prop->values[j]);
    }
}

void print_guid(const MapiGuid *guid)
{
    printf("{ 0x%04x 0x%02x 0x%02x { ", guid->data1, guid->data2, guid->data3);
    for (uint8_t byte : guid->data4) {
        printf("0x%02x ", byte);
    }
    printf("}");
}

void dump_property(const MapiProperty *prop)
{
    printf("(MAPI) %s [type: %s] [num_values = %lu] = \n", mapi_prop_name(prop->id),
           mapi_type_name(prop->type), static_cast<unsigned long>(prop->num_values));
    if (prop->guid != nullptr) {
        printf("\tGUID: ");
        print_guid(prop->guid);
        printf("\n");
    }
    for (uint64_t j = 0; j < prop->num_names; ++j) {
        printf("\tname #%d: '%s'\n", static_cast<int>(j), prop->names[j].data);
    }
    for (uint64_t j = 0; j < prop->num_values; ++j) {
        const MapiValue &value = prop->values[j];
        printf("\t#%lu [len: %lu] = ", static_cast<unsigned long>(j),
               static_cast<unsigned long>(value.len));
        switch (prop->type) {
        case szMAPI_SHORT:
            printf("%hd", static_cast<short>(value.data.bytes2));
            break;
        case szMAPI_INT:
            printf("%d", static_cast<int>(value.data.bytes4));
            break;
        case szMAPI_FLOAT: {
            float f;
            memcpy(&f, &value.data.bytes4, sizeof f);
            printf("%f", static_cast<double>(f));
            break;
        }
        case szMAPI_DOUBLE: {
            uint64_t bits =
                (static_cast<uint64_t>(value.data.bytes8[1]) << 32) | value.data.bytes8[0];
            double d;
            memcpy(&d, &bits, sizeof d);
            printf("%f", d);
            break;
        }
        case szMAPI_CURRENCY:
        case szMAPI_APPTIME:
        case szMAPI_INT8BYTE:
        case szMAPI_SYSTIME:
            printf("0x%08x 0x%08x", value.data.bytes8[0], value.data.bytes8[1]);
            break;
        case szMAPI_BOOLEAN:
            printf("%s", (value.data.bytes4 & 0xFFFF) != 0 ? "true" : "false");
            break;
        case szMAPI_OBJECT:
        case szMAPI_BINARY:
            for (uint64_t k = 0; k < value.len; ++k) {
                printf("0x%02x ", value.data.buf[k]);
            }
            break;
        case szMAPI_STRING:
        case szMAPI_UNICODE_STRING:
            printf("'%s'", reinterpret_cast<const char *>(value.data.buf));
            break;
        case szMAPI_CLSID:
            print_guid(&value.data.guid);
            break;
        default:
            printf("<unknown type>");
            break;
        }
        printf("\n");
    }
    fflush(nullptr);
}

void free_property(MapiProperty *prop)
{
    if (prop == nullptr) {
        return;
    }
    if (prop->values != nullptr && mapi_type_is_counted(prop->type)) {
        for (uint64_t j = 0; j < prop->num_values; ++j) {
            free(prop->values[j].data.buf);
        }
    }
    free(prop->values);
    free(prop->guid);
    for (uint64_t j = 0; j < prop->num_names; ++j) {
        free(prop->names[j].data);
    }
    free(prop->names);
    free(prop);
}

} // namespace

bool mapi_type_is_counted(uint32_t type)
{
    return type == szMAPI_OBJECT || type == szMAPI_STRING || type == szMAPI_UNICODE_STRING ||
           type == szMAPI_BINARY;
}

MapiProperty **mapi_attr_read(uint64_t len, const unsigned char *data)
{
    block_cursor cur{data, data != nullptr ? len : 0};
    MapiProperty **list = nullptr;
    const char *report = "Invalid attribute, input file may be corrupted\n";
    try {
        uint32_t count = cur.u32();
        // Every property takes more than 4 bytes, so a count beyond that cannot
        // be met by the block; the list never needs more room than this.
        uint64_t capacity = count < cur.left / 4 + 1 ? count : cur.left / 4 + 1;
        list = static_cast<MapiProperty **>(xcalloc(capacity + 1, sizeof(MapiProperty *)));
        for (uint64_t i = 0; i < count; ++i) {
            if (i == capacity) {
                throw block_overrun{};
            }
            uint32_t type = cur.u16();
            uint32_t id = cur.u16();
            bool multi = (type & MULTI_VALUE_FLAG) != 0;
            type &= ~MULTI_VALUE_FLAG;
            if (multi) {
                trace("!!MULTI_VALUE_FLAG seen (0x%02x 0x%02x)\n", id, type);
            }
            auto *prop = static_cast<MapiProperty *>(xcalloc(1, sizeof(MapiProperty)));
            list[i] = prop;
            prop->type = type;
            prop->id = id;
            if (id >= 0x8000) {
                const unsigned char *guid_bytes = cur.take(16);
                prop->guid = static_cast<MapiGuid *>(xcalloc(1, sizeof(MapiGuid)));
                copy_guid_from_buf(prop->guid, guid_bytes);
                uint32_t kind = cur.u32();
                if (kind == 0) {
                    prop->id = cur.u32();
                } else {
                    read_names(cur, prop, kind);
                }
            }
            read_values(cur, prop, multi);
            if (decoder_flags & FLAG_TRACE) {
                dump_property(prop);
            }
        }
        return list;
    } catch (const block_overrun &) {
        // A truncated block is reported like an invalid property.
    } catch (const bad_type &bad) {
        report = bad.report;
    } catch (...) {
        mapi_props_free(list);
        throw;
    }
    mapi_props_free(list);
    fputs(report, stderr);
    if (decoder_flags & FLAG_LENIENT_MAPI) {
        return nullptr;
    }
    stop_decoding();
}

void mapi_props_free(MapiProperty **list)
{
    if (list == nullptr) {
        return;
    }
    for (MapiProperty **p = list; *p != nullptr; ++p) {
        free_property(*p);
    }
    free(list);
}

void copy_guid_from_buf(MapiGuid *guid, const unsigned char *buf)
{
    TNEF_ASSERT(guid);
    TNEF_ASSERT(buf);
    guid->data1 = get_u32(buf);
    guid->data2 = get_u16(buf + 4);
    guid->data3 = get_u16(buf + 6);
    memcpy(guid->data4, buf + 8, 8);
}

char *utf16le_to_utf8(uint64_t n, const unsigned char *bytes)
{
    // At most three bytes per two input bytes: a pair of four input bytes gives four.
    auto *out = static_cast<unsigned char *>(checked_xmalloc(n * 3 / 2 + 1));
    unsigned char *o = out;
    const auto unit = [bytes](uint64_t i) { return unsigned(bytes[i] | (bytes[i + 1] << 8)); };
    for (uint64_t i = 0; i + 2 <= n; i += 2) {
        unsigned c = unit(i);
        if (c >= 0xD800 && c <= 0xDFFF) {
            // A character outside the basic plane is a high and a low surrogate joined;
            // a surrogate on its own is no character and becomes U+FFFD, so that the text
            // (often a file name) stays valid UTF-8.
            const bool paired =
                c <= 0xDBFF && i + 4 <= n && unit(i + 2) >= 0xDC00 && unit(i + 2) <= 0xDFFF;
            if (paired) {
                const unsigned cp = 0x10000 + ((c - 0xD800) << 10) + (unit(i + 2) - 0xDC00);
                *o++ = static_cast<unsigned char>(0xF0 | (cp >> 18));
                *o++ = static_cast<unsigned char>(0x80 | ((cp >> 12) & 0x3F));
                *o++ = static_cast<unsigned char>(0x80 | ((cp >> 6) & 0x3F));
                *o++ = static_cast<unsigned char>(0x80 | (cp & 0x3F));
                i += 2;
                continue;
            }
            c = 0xFFFD;
        }
        if (c < 0x80) {
            *o++ = static_cast<unsigned char>(c);
        } else if (c < 0x800) {
            *o++ = static_cast<unsigned char>(0xC0 | (c >> 6));
            *o++ = static_cast<unsigned char>(0x80 | (c & 0x3F));
        } else {
            *o++ = static_cast<unsigned char>(0xE0 | (c >> 12));
            *o++ = static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F));
            *o++ = static_cast<unsigned char>(0x80 | (c & 0x3F));
        }
    }
    *o = '\0';
    return reinterpret_cast<char *>(out);
}

const char *mapi_type_name(uint32_t type)
{
    static thread_local char buffer[64];
    const MapiTypeInfo *info = find_type(type);
    if (info != nullptr) {
        snprintf(buffer, sizeof buffer, "%s <%04x>", info->name, type);
    } else {
        snprintf(buffer, sizeof buffer, "%04x", type);
    }
    return buffer;
}

const char *mapi_prop_name(uint32_t id)
{
    static thread_local char buffer[80];
    uint16_t key = static_cast<uint16_t>(id & 0xFFFF);
    size_t lo = 0;
    size_t hi = MAPI_PROP_NAME_COUNT;
    while (lo < hi) {
        size_t mid = (lo + hi) / 2;
        if (MAPI_PROP_NAMES[mid].id < key) {
            lo = mid + 1;
        } else {
            hi = mid;
        }
    }
    if (lo < MAPI_PROP_NAME_COUNT && MAPI_PROP_NAMES[lo].id == key) {
        snprintf(buffer, sizeof buffer, "%s <%04x>", MAPI_PROP_NAMES[lo].name, id);
    } else {
        snprintf(buffer, sizeof buffer, "%04x", id);
    }
    return buffer;
}

const unsigned char *mapi_value_bytes(const MapiProperty *prop, const MapiValue *value,
                                      unsigned char scratch[16], uint64_t *size)
{
    if (prop->type == szMAPI_UNICODE_STRING) {
        *size = strlen(reinterpret_cast<const char *>(value->data.buf));
        return value->data.buf;
    }
    *size = value->len;
    if (mapi_type_is_counted(prop->type)) {
        return value->data.buf;
    }
    memset(scratch, 0, 16);
    auto put32 = [scratch](int at, uint32_t v) {
        for (int k = 0; k < 4; ++k) {
            scratch[at + k] = static_cast<unsigned char>(v >> (8 * k));
        }
    };
    switch (value->len) {
    case 2:
        scratch[0] = static_cast<unsigned char>(value->data.bytes2);
        scratch[1] = static_cast<unsigned char>(value->data.bytes2 >> 8);
        break;
    case 4:
        put32(0, value->data.bytes4);
        break;
    case 8:
        put32(0, value->data.bytes8[0]);
        put32(4, value->data.bytes8[1]);
        break;
    case 16:
        put32(0, value->data.guid.data1);
        scratch[4] = static_cast<unsigned char>(value->data.guid.data2);
        scratch[5] = static_cast<unsigned char>(value->data.guid.data2 >> 8);
        scratch[6] = static_cast<unsigned char>(value->data.guid.data3);
        scratch[7] = static_cast<unsigned char>(value->data.guid.data3 >> 8);
        memcpy(scratch + 8, value->data.guid.data4, 8);
        break;
    default:
        break;
    }
    return scratch;
}

} // namespace tnef
