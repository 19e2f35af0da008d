// What the stream tests share: the flags the pane decodes with, and the attributes of an
// attachment, an RTF entry and the message's properties.
#pragma once

#include "winmail/decoder_test_support.h"

namespace tnef_test {

inline const uint32_t PANE_FLAGS = tnef::FLAG_SAVE_BODY;

inline Bytes attachment(const Bytes &name, const Bytes &data)
{
    return att_renddata() + att_title(name) + att_data(data);
}

inline Bytes mela(const Bytes &text)
{
    return rtf_value(0x414C454D, static_cast<uint32_t>(text.size()), text, 0);
}

inline Bytes msg_props(const MapiBlock &block)
{
    return attribute(1, 0x0006, 0x9003, block.bytes());
}

} // namespace tnef_test
