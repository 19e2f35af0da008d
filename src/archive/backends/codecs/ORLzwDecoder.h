#pragma once

#include "archive/backends/codecs/ORBitInput.h"
#include "archive/backends/codecs/ORDecoder.h"

#include <QList>

// LZW with codes that widen as the table grows, in the forms of the old formats: Unix
// compress and ARC's crunching and squashing, Zoo, Spark, CP/M's Crunch.
class ORLzwDecoder : public ORDecoder
{
public:
    struct Options
    {
        ORBitInput::Order order = ORBitInput::LowFirst;
        int minimumBits = 9;
        int maximumBits = 12;
        int firstCode = 257; // the first code the table gives out
        int clearCode = -1;  // empties the table (-1: none)
        int endCode = -1;    // ends the data, which is damaged without it (-1: none)
        int nullCode = -1;   // means nothing (-1: none)
        // The code widens one code sooner than the table is full at its width.
        bool earlyWidening = false;
        // Codes come in groups of eight, as compress writes them: a wider code or a clear
        // skips what is left of the group.
        bool groupedCodes = false;
        // A full table is where the format gives codes out anew in a way not read here:
        // the member fails as not supported if codes come after it.
        bool fullTableUnsupported = false;
    };

    ORLzwDecoder(ORInputBytes *input, const Options &options);
    int decode(QByteArray *out) override;
    // The bits after the data (after the end code, at a byte boundary).
    ORBitInput &bits() { return m_bits; }

private:
    void clearTable();
    void changeWidth(int width);
    // The next code; -1 at the end of the input.
    int nextCode();

    Options m_options;
    ORBitInput m_bits;
    QList<quint16> m_prefix;
    QList<quint8> m_suffix;
    QList<int> m_length; // of each code's string
    QByteArray m_string;
    int m_width = 9;
    int m_next = 0;
    int m_previous = -1;
    int m_inGroup = 0; // codes read in the current group
    bool m_done = false;
};
