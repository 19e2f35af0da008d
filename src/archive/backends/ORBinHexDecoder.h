#pragma once

#include <QByteArray>
#include <QIODevice>

// The byte stream inside a BinHex 4.0 file: the text between the colons after the
// "(This file must be converted with BinHex 4.0)" line, six bits a character, with the
// run-length coding of 0x90 undone. Reads in order from the start of the stream.
class ORBinHexDecoder
{
public:
    // Reads the text from device (open, at any position); false when the device holds no
    // BinHex 4.0 text before its first 64 KB end.
    bool start(QIODevice *device);
    // Up to size bytes of the stream into out; fewer only at its end (or where the text is
    // damaged: damaged() then tells).
    qsizetype read(char *out, qsizetype size);
    bool damaged() const { return m_damaged; }
    // Text characters consumed so far.
    qint64 textPosition() const { return m_textPosition; }

private:
    // The next decoded byte before run-length decoding, or -1 at the end.
    int nextByte();
    int nextCharacter();

    QIODevice *m_device = nullptr;
    QByteArray m_text;
    qsizetype m_textAt = 0;
    qint64 m_textPosition = 0;
    quint32 m_bits = 0;
    int m_bitCount = 0;
    bool m_ended = false;
    bool m_damaged = false;
    int m_last = -1;   // the last byte given, repeated by a run
    int m_repeats = 0; // of m_last still to give
};
