#include "archive/backends/codecs/ORRle90Decoder.h"

#include "archive/core/ORArchiveError.h"

int ORRle90Decoder::decode(QByteArray *out)
{
    m_packed.clear();
    const int code = m_inner->decode(&m_packed);
    if (code != ORArchiveError::NoError && code != End)
        return code;
    for (const char c : std::as_const(m_packed)) {
        const quint8 byte = quint8(c);
        if (m_escaped) {
            m_escaped = false;
            if (byte == 0) {
                m_last = 0x90;
                out->append(char(0x90));
            } else if (byte > 1) {
                out->append(QByteArray(byte - 1, char(m_last)));
            }
        } else if (byte == 0x90) {
            m_escaped = true;
        } else {
            m_last = byte;
            out->append(char(byte));
        }
    }
    return code;
}
