#pragma once

#include "archive/backends/codecs/ORDecoder.h"
#include "archive/backends/codecs/ORInputBytes.h"

#include <QByteArray>
#include <vector>

// StuffIt's method 15 ("Arsenic"): an arithmetic coder with adaptive models over a
// Burrows-Wheeler transform with move-to-front and zero-run coding, an optional
// randomisation of each block, and a run-length step over the whole file; its CRC-32 at the
// end is checked.
class ORArsenicDecoder : public ORDecoder
{
public:
    explicit ORArsenicDecoder(ORInputBytes *input);
    int decode(QByteArray *out) override;

private:
    struct Model
    {
        int first = 0; // the symbol of the first frequency
        int increment = 0;
        int limit = 0;
        int total = 0;
        std::vector<int> frequencies;
        void reset();
    };
    static Model model(int first, int last, int increment, int limit);

    int inputBit();
    int symbol(Model *m);
    quint32 bits(int count); // from the binary model, the first the least significant
    // Decodes the next block into m_block; false at the end of the data or on damage.
    bool nextBlock();

    ORInputBytes *m_input;
    int m_byte = 0;
    int m_bitsLeft = 0;
    int m_overrun = 0; // bytes read past the end
    quint32 m_range = 0;
    quint32 m_code = 0;
    bool m_started = false;
    bool m_damaged = false;
    bool m_ended = false; // the end-of-file block was read
    int m_blockBits = 0;

    Model m_binary;
    Model m_selector;
    Model m_values[7]; // for selectors 3 to 9

    QByteArray m_block; // the current block, transformed back
    qsizetype m_blockAt = 0;

    // The run-length step over the blocks' bytes.
    int m_last = -1;
    int m_run = 0;
    int m_repeats = 0;
    bool m_countNext = false;
    quint32 m_crc = 0;
};
