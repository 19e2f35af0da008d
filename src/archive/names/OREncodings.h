#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The program's text encodings. The numbers are stable: settings store them and
// the encoding pop-up carries them as item tags, so they are never derived from
// ICU's enumeration order. 0 means "no particular encoding".
namespace OREncodings {

enum : quint32 {
    None = 0,
    ASCII = 1,
    EUCJP = 3,
    UTF8 = 4,
    ISOLatin1 = 5,
    ShiftJIS = 8,
    ISOLatin2 = 9,
    UTF16 = 10, // never listed
    Windows1251 = 11,
    Windows1252 = 12,
    Windows1253 = 13,
    Windows1254 = 14,
    Windows1250 = 15,
    ISO2022JP = 21,
    MacRoman = 30,
    // Every further encoding has a fixed number from the table in OREncodings.cpp.
};

struct Info
{
    quint32 number;
    const char *name;    // readable English name, e.g. "Japanese (Shift JIS)"; shown through tr()
    const char *icuName; // ICU converter name; also the reader's "encoding name"
};

// Every known encoding, in table order (UTF-16 included; lists leave it out).
const QList<Info> &all();
// The entry for a number, or nullptr.
const Info *find(quint32 number);
// The reader's name of an encoding (the ICU converter name); empty when unknown.
QString nameForEncoding(quint32 number);
// The number for a reader's encoding name; None when unknown.
quint32 encodingForName(const QString &name);

// True when every byte sequence of bytes is valid in the encoding.
bool canDecode(const QByteArray &bytes, quint32 number);
// bytes decoded with the encoding; invalid sequences become U+FFFD.
QString decode(const QByteArray &bytes, quint32 number);
// text encoded with the encoding (used for passwords whose encoding matters).
QByteArray encode(const QString &text, quint32 number);

} // namespace OREncodings
