// 8-bit texts of a message (attachment names, subject, sender) in the code
// page that the message declares, converted to UTF-8 with ICU.
#pragma once

#include <cstdint>

namespace tnef {

// The code page of the message being decoded: the OEM code page attribute
// when the stream has one, else the internet code page property; 0 while
// neither has been read.
uint32_t message_codepage();
void set_oem_codepage(uint32_t codepage);
void set_internet_codepage(uint32_t codepage);

// Both code pages, saved and restored around a nested message.
struct CodepageState
{
    uint32_t oem;
    uint32_t internet;
};
CodepageState codepage_state();
void restore_codepage_state(CodepageState state);

// The ICU converter name for a Windows code page number, or null when ICU has
// none for it.
const char *codepage_converter_name(uint32_t codepage);

// A new zero-terminated UTF-8 text from `text` in `codepage`. Code page 0 or
// one that ICU does not know: text that is valid UTF-8 stays as it is, other
// text is read as Windows-1252 (what Outlook writes most). Bytes that the code
// page does not define become U+FFFD.
char *codepage_to_utf8(const char *text, uint32_t codepage);

bool is_valid_utf8(const char *text);

} // namespace tnef
