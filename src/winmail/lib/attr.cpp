#include "winmail/lib/attr.h"

#include "winmail/lib/alloc.h"
#include "winmail/lib/date.h"
#include "winmail/lib/file.h"
#include "winmail/lib/tnef.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace tnef {

namespace {

// Reads an attribute's data. The length field is input: nothing is allocated
// beyond what the stream can still deliver, so a short stream ends with the
// end-of-input report instead of a huge zero-filled allocation.
unsigned char *read_attr_data(FILE *stream, uint64_t len)
{
    alloc_limit_check("checked_xcalloc", len);
    uint64_t remaining = 0;
    if (stream_remaining(stream, &remaining)) {
        if (len > remaining) {
            unexpected_end(stream);
        }
        auto *data = static_cast<unsigned char *>(xcalloc(len ? len : 1, 1));
        try {
            read_exact(stream, data, len);
        } catch (...) {
            free(data);
            throw;
        }
        return data;
    }
    // A pipe has no size: grow the buffer as the bytes arrive.
    size_t capacity = static_cast<size_t>(len < (1u << 20) ? len : (1u << 20));
    auto *data = static_cast<unsigned char *>(xcalloc(capacity ? capacity : 1, 1));
    size_t got = 0;
    try {
        while (got < len) {
            if (got == capacity) {
                size_t grown = capacity * 2 < len ? capacity * 2 : static_cast<size_t>(len);
                auto *bigger = static_cast<unsigned char *>(xmalloc(grown));
                memcpy(bigger, data, got);
                free(data);
                data = bigger;
                capacity = grown;
            }
            read_exact(stream, data + got, capacity - got);
            got = capacity;
        }
    } catch (...) {
        free(data);
        throw;
    }
    return data;
}

// Copies the data into a new hidden file in dir (or, without dir, only reads it), and
// returns the file's path (null without dir). *sum gets the data's checksum. Null with
// *made false when no file can be made there: the caller reads it into memory instead.
char *spool_attr_data(FILE *stream, uint64_t len, const char *dir, uint16_t *sum, bool *made)
{
    *made = false;
    uint64_t remaining = 0;
    if (stream_remaining(stream, &remaining) && len > remaining) {
        unexpected_end(stream);
    }
    char *path = nullptr;
    int fd = -1;
    if (dir != nullptr) {
        path = join_path(dir, ".tnef-spool-XXXXXX");
        fd = path != nullptr ? mkostemp(path, O_CLOEXEC) : -1;
        if (fd < 0) {
            free(path);
            return nullptr;
        }
    }
    *made = true;
    constexpr size_t chunk = 1u << 20;
    unsigned char *buffer = nullptr;
    uint64_t total = 0;
    try {
        buffer = static_cast<unsigned char *>(xmalloc(chunk));
        for (uint64_t done = 0; done < len;) {
            size_t n = len - done < chunk ? static_cast<size_t>(len - done) : chunk;
            read_exact(stream, buffer, n);
            for (size_t i = 0; i < n; ++i) {
                total += buffer[i];
            }
            for (size_t at = 0; fd >= 0 && at < n;) {
                ssize_t written = write(fd, buffer + at, n - at);
                if (written < 0 && errno == EINTR) {
                    continue;
                }
                if (written <= 0) {
                    report_system_error(path, written < 0 ? errno : EIO);
                    stop_decoding();
                }
                at += static_cast<size_t>(written);
            }
            done += n;
        }
        if (fd >= 0 && close(fd) != 0) {
            fd = -1;
            report_system_error(path, errno);
            stop_decoding();
        }
    } catch (...) {
        free(buffer);
        if (fd >= 0) {
            close(fd);
        }
        if (path != nullptr) {
            unlink(path);
            free(path);
        }
        throw;
    }
    free(buffer);
    *sum = static_cast<uint16_t>(total);
    return path;
}

uint16_t checksum_of(const unsigned char *data, uint64_t len)
{
    // The sum modulo 65536 of all bytes equals the 16-bit running sum.
    uint64_t sum = 0;
    for (uint64_t i = 0; i < len; ++i) {
        sum += data[i];
    }
    return static_cast<uint16_t>(sum);
}

long checksum_match(const unsigned char *data, uint64_t len, uint16_t stored)
{
    long match = -1;
    uint16_t sum = 0;
    for (uint64_t i = 0; i < len; ++i) {
        sum = static_cast<uint16_t>(sum + data[i]);
        if (sum == stored) {
            match = static_cast<long>(i);
        }
    }
    return match;
}

} // namespace

TnefAttribute *attr_read(FILE *stream, const char *spool_dir, bool drop_large)
{
    auto *attr = static_cast<TnefAttribute *>(xcalloc(1, sizeof(TnefAttribute)));
    try {
        attr->lvl_type = read_u8(stream);
        if (attr->lvl_type != LVL_MESSAGE && attr->lvl_type != LVL_ATTACHMENT) {
            return attr;
        }
        uint32_t id = read_u32(stream);
        attr->type = id >> 16;
        attr->tag = id & 0xFFFF;
        attr->len = read_u32(stream);
        uint16_t sum = 0;
        bool spooled = false;
        if ((spool_dir != nullptr || drop_large) && attr->lvl_type == LVL_ATTACHMENT &&
            attr->tag == ATT_ATTACH_DATA && attr->len >= SPOOL_THRESHOLD) {
            attr->spool_path = spool_attr_data(stream, attr->len, drop_large ? nullptr : spool_dir,
                                               &sum, &spooled);
        }
        if (!spooled) {
            attr->data = read_attr_data(stream, attr->len);
            sum = checksum_of(attr->data, attr->len);
        }
        uint16_t stored = read_u16(stream);
        if (sum != stored) {
            if ((decoder_flags & FLAG_TRACE) && attr->data != nullptr) {
                trace("!!checksum error: length=%d sum=%04x checksum=%04x match=%ld\n",
                      static_cast<int>(attr->len), sum, stored,
                      checksum_match(attr->data, attr->len, stored));
            }
            if (decoder_flags & FLAG_LENIENT_CHECKSUM) {
                fprintf(stderr, "WARNING: invalid checksum, input file may be corrupted\n");
                attr->bad_checksum = true;
                if (DecodeReport *report = current_report()) {
                    ++report->bad_checksums;
                }
            } else {
                fprintf(stderr, "ERROR: invalid checksum, input file may be corrupted\n");
                stop_decoding();
            }
        }
        if ((decoder_flags & FLAG_TRACE) && attr->data != nullptr) {
            dump_attr(attr);
        }
    } catch (...) {
        attr_free(attr);
        free(attr);
        throw;
    }
    return attr;
}

void attr_free(TnefAttribute *attr)
{
    if (attr == nullptr) {
        return;
    }
    free(attr->data);
    if (attr->spool_path != nullptr) {
        unlink(attr->spool_path);
        free(attr->spool_path);
    }
    memset(attr, 0, sizeof *attr);
}

const char *attr_type_name(uint16_t type)
{
    static const char *const names[] = {"triples", "string", "text", "date",  "short",
                                        "long",    "byte",   "word", "dword", "max"};
    static thread_local char buffer[32];
    if (type <= szMAX) {
        snprintf(buffer, sizeof buffer, "%s <%04x>", names[type], type);
    } else {
        snprintf(buffer, sizeof buffer, "%04x", type);
    }
    return buffer;
}

const char *attr_tag_name(uint16_t tag)
{
    static const struct
    {
        uint16_t tag;
        const char *name;
    } names[] = {
        {0x0000, "Owner"},
        {0x0001, "Sent For"},
        {0x0002, "Delegate"},
        {0x0006, "Date Start"},
        {0x0007, "Date End"},
        {0x0008, "Owner Appointment ID"},
        {0x0009, "Response Requested."},
        {0x8000, "From"},
        {0x8004, "Subject"},
        {0x8005, "Date Sent"},
        {0x8006, "Date Received"},
        {0x8007, "Message Status"},
        {0x8008, "Message Class"},
        {0x8009, "Message ID"},
        {0x800A, "Parent ID"},
        {0x800B, "Conversation ID"},
        {0x800C, "Body"},
        {0x800D, "Priority"},
        {0x800F, "Attachment Data"},
        {0x8010, "Attachment File Name"},
        {0x8011, "Attachment Meta File"},
        {0x8012, "Attachment Creation Date"},
        {0x8013, "Attachment Modification Date"},
        {0x8020, "Date Modified"},
        {0x9001, "Attachment Transport Filename"},
        {0x9002, "Attachment Rendering Data"},
        {0x9003, "MAPI Properties"},
        {0x9004, "Recipients"},
        {0x9005, "Attachment"},
        {0x9006, "TNEF Version"},
        {0x9007, "OEM Codepage"},
        {0x9008, "Original Message Class"},
    };
    static thread_local char buffer[64];
    for (const auto &entry : names) {
        if (entry.tag == tag) {
            snprintf(buffer, sizeof buffer, "%s <%04x>", entry.name, tag);
            return buffer;
        }
    }
    snprintf(buffer, sizeof buffer, "%04x", tag);
    return buffer;
}

void copy_triple_from_attr(const TnefAttribute *attr, TnefTriple *t)
{
    TNEF_ASSERT(attr);
    TNEF_ASSERT(t);
    memset(t, 0, sizeof *t);
    if (attr->len < 8 || attr->data == nullptr) {
        return;
    }
    const unsigned char *p = attr->data;
    t->id = get_u16(p);
    t->chgtrp = get_u16(p + 2);
    t->cch = get_u16(p + 4);
    t->cb = get_u16(p + 6);
    t->sender_display_name = reinterpret_cast<const char *>(p + 8);
    if (8 + static_cast<uint64_t>(t->cch) < attr->len) {
        t->sender_address = reinterpret_cast<const char *>(p + 8 + t->cch);
    }
}

namespace {

// The bytes of a text that start at `text`, at most `wanted` and never past the
// attribute's data; printf's "%.*s" also stops at a zero byte.
int bounded_length(const TnefAttribute *attr, const char *text, uint64_t wanted)
{
    if (text == nullptr) {
        return 0;
    }
    uint64_t offset =
        static_cast<uint64_t>(reinterpret_cast<const unsigned char *>(text) - attr->data);
    uint64_t available = attr->len - offset;
    return static_cast<int>(wanted < available ? wanted : available);
}

void dump_extra_bytes(const TnefAttribute *attr, uint64_t from)
{
    if (attr->len > from) {
        printf(" [extra data:");
        for (uint64_t i = from; i < attr->len; ++i) {
            printf(" %u", static_cast<unsigned>(attr->data[i]));
        }
        printf(" ]");
    }
}

} // namespace

void dump_attr(const TnefAttribute *attr)
{
    TNEF_ASSERT(attr);
    printf("(%s) %s [type: %s] [len: %lu] =", attr->lvl_type == LVL_MESSAGE ? "MESS" : "ATTA",
           attr_tag_name(static_cast<uint16_t>(attr->tag)),
           attr_type_name(static_cast<uint16_t>(attr->type)),
           static_cast<unsigned long>(attr->len));
    const unsigned char *data = attr->data;
    switch (attr->type) {
    case szTRIPLES: {
        if (attr->len < 8) {
            printf("Not enough data for szTRIPLES");
            break;
        }
        TnefTriple t;
        copy_triple_from_attr(attr, &t);
        printf("{id=%hu,chgtrp=%hu,cch=%hu,cb=%hu} sender_display_name='%.*s', "
               "sender_address='%.*s'",
               t.id, t.chgtrp, t.cch, t.cb, bounded_length(attr, t.sender_display_name, t.cch),
               t.sender_display_name ? t.sender_display_name : "",
               bounded_length(attr, t.sender_address, t.cb),
               t.sender_address ? t.sender_address : "");
        break;
    }
    case szSTRING:
    case szTEXT: {
        auto *text = static_cast<char *>(checked_xcalloc(attr->len + 1, 1));
        memcpy(text, data, attr->len);
        printf("'%s'", text);
        free(text);
        break;
    }
    case szDATE: {
        if (attr->len < 14) {
            printf("Not enough data for szDATE");
            break;
        }
        TnefDate dt;
        copy_date_from_attr(attr, &dt);
        printf(" %s", date_to_string(&dt));
        break;
    }
    case szSHORT:
        if (attr->len < 2) {
            printf("Not enough data for szSHORT");
            break;
        }
        printf(" %hu", get_u16(data));
        dump_extra_bytes(attr, 2);
        break;
    case szLONG:
        if (attr->len < 4) {
            printf("Not enough data for szLONG");
            break;
        }
        printf(" %u", get_u32(data));
        dump_extra_bytes(attr, 4);
        break;
    case szBYTE:
        for (uint64_t i = 0; i < attr->len; ++i) {
            printf(" 0x%02x", data[i]);
        }
        break;
    case szWORD:
        // An incomplete last value is not printed.
        for (uint64_t i = 0; i + 2 <= attr->len; i += 2) {
            printf(" 0x%04x", get_u16(data + i));
        }
        break;
    case szDWORD:
        for (uint64_t i = 0; i + 4 <= attr->len; i += 4) {
            printf(" 0x%08x", get_u32(data + i));
        }
        break;
    default:
        printf("<unknown type>");
        break;
    }
    printf("\n");
    fflush(nullptr);
}

} // namespace tnef
