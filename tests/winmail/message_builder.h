// A whole Outlook message as a TNEF stream for the pane's tests and pictures: subject,
// sender, date, text body, attachments and embedded messages.
#pragma once

#include "winmail/tnef_builder.h"

#include <utility>
#include <vector>

namespace tnef_test {

// An empty text would still give an attribute holding a lone NUL, so message_stream() leaves the
// attribute out instead.
inline Bytes subject_attribute(const Bytes &text)
{
    return attribute(1, 0x0001, 0x8004, text + Bytes(1, '\0'));
}

inline Bytes sender_attribute(const Bytes &name, const Bytes &address)
{
    // Both lengths include the terminating NUL, so a five-letter name is stored as 6. They are
    // 16-bit fields, which limits how long the name and address can be.
    Bytes triple = u16(4) + u16(1) + u16(static_cast<uint32_t>(name.size() + 1)) +
                   u16(static_cast<uint32_t>(address.size() + 1)) + name + Bytes(1, '\0') +
                   address + Bytes(1, '\0');
    return attribute(1, 0x0000, 0x8000, triple);
}

inline Bytes date_sent_attribute(uint16_t year, uint16_t month, uint16_t day, uint16_t hour,
                                 uint16_t min)
{
    return attribute(1, 0x0003, 0x8005, date_bytes(year, month, day, hour, min, 0, 0));
}

inline Bytes file_attachment(const Bytes &name, const Bytes &data)
{
    return att_renddata() + att_title(name) + att_data(data);
}

// An attachment that is a message of its own (attach method 5).
inline Bytes message_attachment(const Bytes &inner, const Bytes &title = "Untitled Attachment")
{
    MapiBlock block;
    block.single(0x0003, 0x3705, u32(5));
    // The object starts with 16 bytes in the place of an interface identifier, and the inner
    // stream follows them.
    block.counted(0x000D, 0x3701, {Bytes(16, '\x07') + inner});
    return att_renddata() + att_title(title) + attribute(2, 0x0006, 0x9005, block.bytes());
}

// Empty members are left out of the stream. The address is used only when there is a sender name,
// since both share one attribute.
struct MessageParts
{
    Bytes subject;
    Bytes sender_name;
    Bytes sender_address;
    Bytes body;
    std::vector<std::pair<Bytes, Bytes>> files; // name, content
    std::vector<Bytes> embedded;                // whole inner streams
};

inline Bytes message_stream(const MessageParts &m)
{
    std::vector<Bytes> attributes;
    // The code page is declared before any text, so 8-bit strings given in MessageParts have to be
    // Windows-1252.
    attributes.push_back(attribute(1, 0x0006, 0x9007, u32(1252) + u32(0)));
    if (!m.subject.empty())
        attributes.push_back(subject_attribute(m.subject));
    if (!m.sender_name.empty())
        attributes.push_back(sender_attribute(m.sender_name, m.sender_address));
    // The date is fixed and always present, so the same parts give the same stream on each run.
    attributes.push_back(date_sent_attribute(2024, 3, 14, 9, 30));
    if (!m.body.empty())
        attributes.push_back(att_body(m.body));
    // Plain files come before embedded messages, whatever order the caller filled the two lists
    // in.
    for (const auto &file : m.files)
        attributes.push_back(file_attachment(file.first, file.second));
    for (const Bytes &inner : m.embedded)
        attributes.push_back(message_attachment(inner));
    return stream(attributes);
}

} // namespace tnef_test
