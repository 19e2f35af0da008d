// Mail files (RFC 822 / MIME) for the tests, with base64 parts.
#pragma once

#include "winmail/tnef_builder.h"

#include <string>
#include <vector>

namespace tnef_test {

// Each group of three bytes becomes four characters, and a missing second or third byte gives '='.
// The single byte "A" (0x41) makes v 0x410000, so its six-bit pieces are 16 and 16 and the text is
// "QQ==". Empty data gives just the final line break.
inline std::string base64(const Bytes &data)
{
    static const char ALPHABET[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t line = 0;
    for (size_t i = 0; i < data.size(); i += 3) {
        // The cast keeps a byte of 0x80 or more from being sign-extended where char is signed,
        // which would spoil the bits above it.
        uint32_t v = static_cast<unsigned char>(data[i]) << 16;
        if (i + 1 < data.size()) {
            v |= static_cast<unsigned char>(data[i + 1]) << 8;
        }
        if (i + 2 < data.size()) {
            v |= static_cast<unsigned char>(data[i + 2]);
        }
        out += ALPHABET[(v >> 18) & 63];
        out += ALPHABET[(v >> 12) & 63];
        out += i + 1 < data.size() ? ALPHABET[(v >> 6) & 63] : '=';
        out += i + 2 < data.size() ? ALPHABET[v & 63] : '=';
        // 19 groups of four characters make 76, the longest encoded line that MIME allows.
        if (++line == 19) {
            out += "\r\n";
            line = 0;
        }
    }
    return out + "\r\n";
}

struct MimePart
{
    std::string content_type; // with its parameters
    std::string disposition;  // the Content-Disposition value, or ""
    Bytes body;               // base64-encoded unless `raw`
    bool raw = false;
};

// A multipart/mixed mail with the given parts after the header lines.
inline Bytes mail(const std::string &headers, const std::vector<MimePart> &parts,
                  const std::string &boundary = "=_tarnvale_boundary")
{
    // The headers must end with CRLF, since the next field is appended directly. A mail nested in
    // another needs its own boundary, or the inner closing line would end the outer mail too.
    Bytes m = headers + "MIME-Version: 1.0\r\nContent-Type: multipart/mixed; boundary=\"" +
              boundary + "\"\r\n\r\nThis is a multi-part message in MIME format.\r\n";
    for (const MimePart &p : parts) {
        m += "--" + boundary + "\r\nContent-Type: " + p.content_type + "\r\n";
        if (!p.disposition.empty()) {
            m += "Content-Disposition: " + p.disposition + "\r\n";
        }
        // A raw body goes in as it is, which keeps an attached mail's own header lines readable.
        if (p.raw) {
            m += "\r\n" + p.body + "\r\n";
        } else {
            m += "Content-Transfer-Encoding: base64\r\n\r\n" + base64(p.body);
        }
    }
    return m + "--" + boundary + "--\r\n";
}

inline MimePart tnef_part(const Bytes &tnef, const std::string &name = "winmail.dat",
                          const std::string &type = "application/ms-tnef")
{
    return {type + "; name=\"" + name + "\"", "attachment; filename=\"" + name + "\"", tnef};
}

inline MimePart text_part(const std::string &text)
{
    return {"text/plain; charset=us-ascii", "", text, true};
}

} // namespace tnef_test
