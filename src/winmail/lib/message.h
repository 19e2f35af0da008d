// What a message says about itself (subject, sender, date sent), read from a
// TNEF stream in memory without writing anything, and the test for an
// attachment that is itself a message.
#pragma once

#include "winmail/lib/date.h"

#include <cstdint>

namespace tnef {

struct OutputFile;

// Message-level attributes and properties that the summary reads.
constexpr uint32_t ATT_FROM = 0x8000;
constexpr uint32_t ATT_SUBJECT = 0x8004;
constexpr uint32_t ATT_DATE_SENT = 0x8005;
constexpr uint32_t ATT_OEM_CODEPAGE = 0x9007;
constexpr uint32_t MAPI_SUBJECT = 0x0037;
constexpr uint32_t MAPI_CLIENT_SUBMIT_TIME = 0x0039;
constexpr uint32_t MAPI_CONVERSATION_TOPIC = 0x0070;
constexpr uint32_t MAPI_SENT_REPRESENTING_NAME = 0x0042;
constexpr uint32_t MAPI_SENT_REPRESENTING_EMAIL = 0x0065;
constexpr uint32_t MAPI_SENDER_NAME = 0x0C1A;
constexpr uint32_t MAPI_SENDER_EMAIL = 0x0C1F;
constexpr uint32_t MAPI_MESSAGE_DELIVERY_TIME = 0x0E06;
constexpr uint32_t MAPI_INTERNET_CPID = 0x3FDE;
constexpr uint32_t MAPI_ATTACH_METHOD = 0x3705;

// PR_ATTACH_METHOD of an attachment that is a message of its own.
constexpr uint32_t ATTACH_EMBEDDED_MSG = 5;
// An embedded message's data begins with its interface ID (IID_IMessage).
constexpr uint64_t EMBEDDED_IID_SIZE = 16;

struct MessageSummary
{
    char *subject; // UTF-8 (else the conversation topic), null when the message has none
    char *sender_name;
    char *sender_address;
    TnefDate date; // date sent; zero when the message has none
};

// Reads the summary of the stream in `data`. False (and an empty summary) when
// it is not a TNEF stream. Damaged parts are passed over; nothing is printed.
bool read_message_summary(const unsigned char *data, uint64_t len, MessageSummary *summary);
void summary_free(MessageSummary *summary);

// Whether the attachment is an embedded message whose data holds a TNEF
// stream after the interface ID.
bool is_embedded_message(const OutputFile *file);

// The same summary for a decoder that already holds the decoder's lock.
bool scan_message_summary(const unsigned char *data, uint64_t len, MessageSummary *summary);

// A FILETIME (100 ns units since 1601) as a date in UTC; false when out of range.
bool date_from_filetime(uint64_t filetime, TnefDate *date);

} // namespace tnef
