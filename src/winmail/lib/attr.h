// TNEF attribute records: reading with the checksum, type and tag names, the
// sender triple, and the trace line of every attribute.
#pragma once

#include <cstdint>
#include <cstdio>

namespace tnef {

// Attribute types (high 16 bits of the attribute ID).
constexpr uint32_t szTRIPLES = 0x0000;
constexpr uint32_t szSTRING = 0x0001;
constexpr uint32_t szTEXT = 0x0002;
constexpr uint32_t szDATE = 0x0003;
constexpr uint32_t szSHORT = 0x0004;
constexpr uint32_t szLONG = 0x0005;
constexpr uint32_t szBYTE = 0x0006;
constexpr uint32_t szWORD = 0x0007;
constexpr uint32_t szDWORD = 0x0008;
constexpr uint32_t szMAX = 0x0009;

// Attribute tags (low 16 bits) that the decoder acts on.
constexpr uint32_t ATT_BODY = 0x800C;
constexpr uint32_t ATT_ATTACH_DATA = 0x800F;
constexpr uint32_t ATT_ATTACH_TITLE = 0x8010;
constexpr uint32_t ATT_ATTACH_MODIFY_DATE = 0x8013;
constexpr uint32_t ATT_ATTACH_RENDDATA = 0x9002;
constexpr uint32_t ATT_MSG_PROPS = 0x9003;
constexpr uint32_t ATT_ATTACHMENT = 0x9005;

struct TnefAttribute
{
    int32_t lvl_type;
    uint32_t type;
    uint32_t tag;
    uint64_t len;
    unsigned char *data; // exactly len bytes, no terminating zero; null when spooled
    bool bad_checksum;   // kept under FLAG_LENIENT_CHECKSUM although its checksum failed
    // Large attachment data is not held in memory: it is in this file (which attr_free
    // deletes), or, when nothing is written, it was read, checked and dropped.
    char *spool_path;
};

// Attachment data (attAttachData) from this size on is spooled.
constexpr uint64_t SPOOL_THRESHOLD = 1u << 20;

// The texts point into the attribute's data and are not zero-terminated: the
// name has cch bytes and the address cb bytes, each bounded by the data.
struct TnefTriple
{
    uint16_t id;
    uint16_t chgtrp;
    uint16_t cch;
    uint16_t cb;
    const char *sender_display_name;
    const char *sender_address;
};

// Reads one attribute record (a new record the caller releases with attr_free
// and free). A level other than 1 or 2 returns at once with only lvl_type set.
// Large attachment data goes into a new hidden file in spool_dir, so that memory does not
// grow with the attachment; with drop_large it is only read and checked (nothing is
// written). Without either (or when no file can be made there) it is read into memory.
TnefAttribute *attr_read(FILE *stream, const char *spool_dir = nullptr, bool drop_large = false);
void attr_free(TnefAttribute *attr);

const char *attr_type_name(uint16_t type);
const char *attr_tag_name(uint16_t tag);

// Fills the counts and the text positions; a text that does not start inside
// the data is null.
void copy_triple_from_attr(const TnefAttribute *attr, TnefTriple *t);

void dump_attr(const TnefAttribute *attr);

} // namespace tnef
