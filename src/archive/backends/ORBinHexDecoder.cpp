#include "archive/backends/ORBinHexDecoder.h"

#include <array>

namespace {

constexpr char alphabet[] = "!\"#$%&'()*+,-012345689@ABCDEFGHIJKLMNPQRSTUVXYZ[`abcdefhijklmpqr";
static_assert(sizeof(alphabet) == 65, "64 characters");
constexpr qint64 searchLimit = 64 * 1024;
constexpr qsizetype chunkSize = 64 * 1024;
constexpr int runMarker = 0x90;

constexpr std::array<signed char, 256> makeValues()
{
    std::array<signed char, 256> values{};
    for (auto &value : values)
        value = -1;
    for (int i = 0; i < 64; ++i)
        values[size_t(quint8(alphabet[i]))] = static_cast<signed char>(i);
    return values;
}

constexpr std::array<signed char, 256> values = makeValues();

bool isSpace(char c)
{
    return c == '\r' || c == '\n' || c == ' ' || c == '\t';
}

} // namespace

bool ORBinHexDecoder::start(QIODevice *device)
{
    m_device = device;
    const QByteArray head = device->peek(searchLimit);
    const qsizetype mark = head.indexOf("(This file must be converted with BinHex 4.0)");
    if (mark < 0)
        return false;
    // The stream begins after the first colon that follows the line.
    qsizetype colon = head.indexOf(':', mark + 45);
    if (colon < 0)
        return false;
    for (qsizetype i = mark + 45; i < colon; ++i) {
        if (!isSpace(head.at(i)))
            return false;
    }
    device->skip(colon + 1);
    m_textPosition = colon + 1;
    return true;
}

int ORBinHexDecoder::nextCharacter()
{
    for (;;) {
        if (m_textAt >= m_text.size()) {
            m_text = m_device->read(chunkSize);
            m_textAt = 0;
            if (m_text.isEmpty())
                return -1;
        }
        const char c = m_text.at(m_textAt++);
        ++m_textPosition;
        if (!isSpace(c))
            return quint8(c);
    }
}

int ORBinHexDecoder::nextByte()
{
    while (m_bitCount < 8) {
        if (m_ended)
            return -1;
        const int c = nextCharacter();
        if (c == ':' || c < 0) {
            // The closing colon; a text that stops without it was cut.
            m_ended = true;
            if (c < 0)
                m_damaged = true;
            return -1;
        }
        const int value = values[size_t(c)];
        if (value < 0) {
            m_ended = true;
            m_damaged = true;
            return -1;
        }
        m_bits = (m_bits << 6) | quint32(value);
        m_bitCount += 6;
    }
    m_bitCount -= 8;
    return int((m_bits >> m_bitCount) & 0xff);
}

qsizetype ORBinHexDecoder::read(char *out, qsizetype size)
{
    qsizetype done = 0;
    while (done < size) {
        if (m_repeats > 0) {
            const qsizetype run = qMin<qsizetype>(m_repeats, size - done);
            memset(out + done, m_last, size_t(run));
            done += run;
            m_repeats -= int(run);
            continue;
        }
        const int byte = nextByte();
        if (byte < 0)
            break;
        if (byte == runMarker) {
            const int count = nextByte();
            if (count < 0) {
                // A marker at the very end: the stream was cut.
                m_damaged = true;
                break;
            }
            if (count == 0) {
                // 0x90 0x00 is the byte 0x90 itself.
                m_last = runMarker;
                out[done++] = char(runMarker);
                continue;
            }
            if (m_last < 0) {
                m_damaged = true;
                break;
            }
            // The previous byte count times in all, once of which was given.
            m_repeats = count - 1;
            continue;
        }
        m_last = byte;
        out[done++] = char(byte);
    }
    return done;
}
