#include "winmail/lib/message.h"

#include "winmail/lib/alloc.h"
#include "winmail/lib/attr.h"
#include "winmail/lib/codepage.h"
#include "winmail/lib/file.h"
#include "winmail/lib/mapi_attr.h"
#include "winmail/lib/tnef.h"

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <new>

namespace tnef {

namespace {

// An 8-bit text of `n` bytes (up to a zero byte) as a new C text.
char *bytes_text(const unsigned char *bytes, uint64_t n)
{
    const void *zero = memchr(bytes, 0, n);
    uint64_t length =
        zero ? static_cast<uint64_t>(static_cast<const unsigned char *>(zero) - bytes) : n;
    auto *text = static_cast<char *>(checked_xmalloc(length + 1));
    memcpy(text, bytes, length);
    text[length] = '\0';
    return text;
}

// A text found in the stream: the bytes, and whether they are already UTF-8
// (a unicode property) or 8-bit text in the message's code page.
struct found_text
{
    char *text = nullptr;
    bool unicode = false;

    found_text() = default;
    found_text(const found_text &) = delete;
    found_text &operator=(const found_text &) = delete;
    ~found_text() { free(text); }

    // A unicode text replaces an 8-bit one; an 8-bit one never replaces.
    void offer(char *candidate, bool candidate_unicode)
    {
        if (candidate == nullptr) {
            return;
        }
        if (candidate[0] == '\0' || (text != nullptr && (unicode || !candidate_unicode))) {
            free(candidate);
            return;
        }
        free(text);
        text = candidate;
        unicode = candidate_unicode;
    }

    char *take_utf8(uint32_t codepage)
    {
        if (text == nullptr) {
            return nullptr;
        }
        char *result = unicode ? text : codepage_to_utf8(text, codepage);
        if (!unicode) {
            free(text);
        }
        text = nullptr;
        return result;
    }
};

struct scan_state
{
    found_text subject;
    found_text topic; // the subject of a message that gives none
    found_text sender_name;
    found_text sender_address;
    TnefDate sent{};
    TnefDate submitted{};
    TnefDate delivered{};
    uint32_t oem_codepage = 0;
    uint32_t internet_codepage = 0;
};

char *property_text(const MapiProperty *prop)
{
    if (prop->num_values == 0 ||
        (prop->type != szMAPI_STRING && prop->type != szMAPI_UNICODE_STRING)) {
        return nullptr;
    }
    unsigned char scratch[16];
    uint64_t size = 0;
    const unsigned char *bytes = mapi_value_bytes(prop, &prop->values[0], scratch, &size);
    return bytes_text(bytes, size);
}

void take_properties(scan_state &state, const unsigned char *data, uint64_t len)
{
    MapiProperty **list = nullptr;
    try {
        list = mapi_attr_read(len, data);
    } catch (const decode_stop &) {
        return;
    } catch (const std::bad_alloc &) {
        return;
    }
    if (list == nullptr) {
        return;
    }
    for (MapiProperty **p = list; *p != nullptr; ++p) {
        const MapiProperty *prop = *p;
        bool unicode = prop->type == szMAPI_UNICODE_STRING;
        switch (prop->id) {
        case MAPI_SUBJECT:
            state.subject.offer(property_text(prop), unicode);
            break;
        case MAPI_CONVERSATION_TOPIC:
            state.topic.offer(property_text(prop), unicode);
            break;
        case MAPI_SENDER_NAME:
        case MAPI_SENT_REPRESENTING_NAME:
            state.sender_name.offer(property_text(prop), unicode);
            break;
        case MAPI_SENDER_EMAIL:
        case MAPI_SENT_REPRESENTING_EMAIL:
            state.sender_address.offer(property_text(prop), unicode);
            break;
        case MAPI_CLIENT_SUBMIT_TIME:
        case MAPI_MESSAGE_DELIVERY_TIME:
            if (prop->type == szMAPI_SYSTIME && prop->num_values > 0 && prop->values[0].len == 8) {
                uint64_t filetime = prop->values[0].data.bytes8[0] |
                                    (static_cast<uint64_t>(prop->values[0].data.bytes8[1]) << 32);
                date_from_filetime(filetime, prop->id == MAPI_CLIENT_SUBMIT_TIME
                                                 ? &state.submitted
                                                 : &state.delivered);
            }
            break;
        case MAPI_INTERNET_CPID:
            if (prop->type == szMAPI_INT && prop->num_values > 0) {
                state.internet_codepage = prop->values[0].data.bytes4;
            }
            break;
        default:
            break;
        }
    }
    mapi_props_free(list);
}

void take_attribute(scan_state &state, uint32_t type, uint32_t tag, const unsigned char *data,
                    uint64_t len)
{
    switch (tag) {
    case ATT_SUBJECT:
        state.subject.offer(bytes_text(data, len), false);
        break;
    case ATT_FROM: {
        TnefAttribute attr{LVL_MESSAGE, type,   tag, len, const_cast<unsigned char *>(data),
                           false,       nullptr};
        TnefTriple triple;
        copy_triple_from_attr(&attr, &triple);
        if (type != szTRIPLES) {
            break;
        }
        const unsigned char *end = data + len;
        auto bounded = [end](const char *text, uint64_t wanted) -> char * {
            if (text == nullptr) {
                return nullptr;
            }
            const auto *start = reinterpret_cast<const unsigned char *>(text);
            uint64_t available = static_cast<uint64_t>(end - start);
            return bytes_text(start, wanted < available ? wanted : available);
        };
        state.sender_name.offer(bounded(triple.sender_display_name, triple.cch), false);
        state.sender_address.offer(bounded(triple.sender_address, triple.cb), false);
        break;
    }
    case ATT_DATE_SENT: {
        TnefAttribute attr{LVL_MESSAGE, type,   tag, len, const_cast<unsigned char *>(data),
                           false,       nullptr};
        copy_date_from_attr(&attr, &state.sent);
        break;
    }
    case ATT_OEM_CODEPAGE:
        if (len >= 4) {
            state.oem_codepage = get_u32(data);
        }
        break;
    case ATT_MSG_PROPS:
        take_properties(state, data, len);
        break;
    default:
        break;
    }
}

bool date_is_set(const TnefDate &date)
{
    return date.year != 0 || date.month != 0 || date.day != 0;
}

} // namespace

bool date_from_filetime(uint64_t filetime, TnefDate *date)
{
    memset(date, 0, sizeof *date);
    constexpr uint64_t EPOCH_DIFFERENCE = 11644473600ULL; // 1601 to 1970, seconds
    uint64_t seconds = filetime / 10000000ULL;
    if (seconds < EPOCH_DIFFERENCE || seconds - EPOCH_DIFFERENCE > 253402300799ULL) {
        return false; // before 1970 or after 9999
    }
    time_t t = static_cast<time_t>(seconds - EPOCH_DIFFERENCE);
    struct tm tm;
    if (gmtime_r(&t, &tm) == nullptr) {
        return false;
    }
    date->year = static_cast<uint16_t>(tm.tm_year + 1900);
    date->month = static_cast<uint16_t>(tm.tm_mon + 1);
    date->day = static_cast<uint16_t>(tm.tm_mday);
    date->hour = static_cast<uint16_t>(tm.tm_hour);
    date->min = static_cast<uint16_t>(tm.tm_min);
    date->sec = static_cast<uint16_t>(tm.tm_sec);
    date->dow = static_cast<uint16_t>(tm.tm_wday);
    return true;
}

bool scan_message_summary(const unsigned char *data, uint64_t len, MessageSummary *summary)
{
    memset(summary, 0, sizeof *summary);
    if (data == nullptr || len < 6 || get_u32(data) != TNEF_SIGNATURE) {
        return false;
    }
    // Property blocks are read leniently and silently.
    struct flags_scope
    {
        uint32_t saved = decoder_flags;
        flags_scope() { decoder_flags = FLAG_LENIENT_MAPI; }
        ~flags_scope() { decoder_flags = saved; }
    } flags;
    scan_state state;
    uint64_t at = 6;
    // level (1), ID (4), length (4), data, checksum (2)
    while (len - at >= 11) {
        int level = data[at];
        uint32_t id = get_u32(data + at + 1);
        uint64_t attr_len = get_u32(data + at + 5);
        if (attr_len > len - at - 11) {
            break;
        }
        if (level == LVL_MESSAGE) {
            take_attribute(state, id >> 16, id & 0xFFFF, data + at + 9, attr_len);
        }
        at += 11 + attr_len;
    }
    uint32_t codepage = state.oem_codepage != 0 ? state.oem_codepage : state.internet_codepage;
    summary->subject = state.subject.take_utf8(codepage);
    if (summary->subject == nullptr) {
        summary->subject = state.topic.take_utf8(codepage);
    }
    summary->sender_name = state.sender_name.take_utf8(codepage);
    summary->sender_address = state.sender_address.take_utf8(codepage);
    if (date_is_set(state.sent)) {
        summary->date = state.sent;
    } else if (date_is_set(state.submitted)) {
        summary->date = state.submitted;
    } else {
        summary->date = state.delivered;
    }
    return true;
}

bool read_message_summary(const unsigned char *data, uint64_t len, MessageSummary *summary)
{
    std::lock_guard<std::mutex> lock(decoder_mutex());
    try {
        return scan_message_summary(data, len, summary);
    } catch (...) {
        // Only an allocation can fail here.
        summary_free(summary);
        return false;
    }
}

void summary_free(MessageSummary *summary)
{
    if (summary == nullptr) {
        return;
    }
    free(summary->subject);
    free(summary->sender_name);
    free(summary->sender_address);
    memset(summary, 0, sizeof *summary);
}

bool is_embedded_message(const OutputFile *file)
{
    return file->attach_method == ATTACH_EMBEDDED_MSG && file->data != nullptr &&
           file->len >= EMBEDDED_IID_SIZE + 6 &&
           get_u32(file->data + EMBEDDED_IID_SIZE) == TNEF_SIGNATURE;
}

} // namespace tnef
