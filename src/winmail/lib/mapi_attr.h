// MAPI property blocks (attMsgProps, attAttachment): decoding, the type and
// property-ID name tables, and the trace dump of every property.
#pragma once

#include <cstdint>

namespace tnef {

constexpr uint32_t MULTI_VALUE_FLAG = 0x1000;

// MAPI property types.
constexpr uint32_t szMAPI_UNSPECIFIED = 0x0000;
constexpr uint32_t szMAPI_NULL = 0x0001;
constexpr uint32_t szMAPI_SHORT = 0x0002;
constexpr uint32_t szMAPI_INT = 0x0003;
constexpr uint32_t szMAPI_FLOAT = 0x0004;
constexpr uint32_t szMAPI_DOUBLE = 0x0005;
constexpr uint32_t szMAPI_CURRENCY = 0x0006;
constexpr uint32_t szMAPI_APPTIME = 0x0007;
constexpr uint32_t szMAPI_ERROR = 0x000A;
constexpr uint32_t szMAPI_BOOLEAN = 0x000B;
constexpr uint32_t szMAPI_OBJECT = 0x000D;
constexpr uint32_t szMAPI_INT8BYTE = 0x0014;
constexpr uint32_t szMAPI_STRING = 0x001E;
constexpr uint32_t szMAPI_UNICODE_STRING = 0x001F;
constexpr uint32_t szMAPI_SYSTIME = 0x0040;
constexpr uint32_t szMAPI_CLSID = 0x0048;
constexpr uint32_t szMAPI_BINARY = 0x0102;

// Property IDs that the decoder acts on.
constexpr uint32_t MAPI_RTF_COMPRESSED = 0x1009;
constexpr uint32_t MAPI_BODY_HTML = 0x1013;
constexpr uint32_t MAPI_ATTACH_DATA_OBJ = 0x3701;
constexpr uint32_t MAPI_ATTACH_LONG_FILENAME = 0x3707;
constexpr uint32_t MAPI_ATTACH_MIME_TAG = 0x370E;
constexpr uint32_t MAPI_ATTACH_CONTENT_ID = 0x3712;

struct MapiGuid
{
    uint32_t data1;
    uint16_t data2;
    uint16_t data3;
    uint8_t data4[8];
};

struct MapiValue
{
    // The stored value length: 2, 4, 8 or 16 for the single types, the byte
    // count for the counted ones (the UTF-16 count for unicode strings).
    uint64_t len;
    union {
        uint16_t bytes2;
        uint32_t bytes4;
        uint32_t bytes8[2];
        MapiGuid guid;
        // Counted types: len bytes and a terminating zero that len does not
        // count; for unicode strings the converted UTF-8 text instead.
        unsigned char *buf;
    } data;
};

struct MapiName
{
    uint64_t len; // stored byte count
    char *data;   // low byte of each code unit, zero-terminated
};

struct MapiProperty
{
    uint32_t type; // without MULTI_VALUE_FLAG
    uint32_t id;
    uint64_t num_values;
    MapiValue *values;
    MapiGuid *guid;
    uint64_t num_names;
    MapiName *names;
};

// Decodes a block into a list ending with a null entry. An invalid, undefined
// or truncated property stops the decoding, or gives null under
// FLAG_LENIENT_MAPI.
MapiProperty **mapi_attr_read(uint64_t len, const unsigned char *data);
void mapi_props_free(MapiProperty **list);

void copy_guid_from_buf(MapiGuid *guid, const unsigned char *buf);

// New zero-terminated UTF-8 text; each 16-bit unit is converted on its own.
char *utf16le_to_utf8(uint64_t n, const unsigned char *bytes);

const char *mapi_type_name(uint32_t type);
const char *mapi_prop_name(uint32_t id);

// Whether values of this type own a byte buffer (the counted types).
bool mapi_type_is_counted(uint32_t type);

// The bytes of a value, their number in `size`: the buffer of a counted type,
// or the stored little-endian form of a single value written into `scratch`.
// A unicode string gives its converted text up to its terminating zero: its
// stored UTF-16 count runs past the text into bytes that were never written.
const unsigned char *mapi_value_bytes(const MapiProperty *prop, const MapiValue *value,
                                      unsigned char scratch[16], uint64_t *size);

} // namespace tnef
