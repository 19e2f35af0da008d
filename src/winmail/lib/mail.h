// Mail files (RFC 822 / MIME, usually .eml) that carry winmail.dat: the
// application/ms-tnef parts are found with GMime and decoded like a winmail
// file.
#pragma once

#include "winmail/lib/message.h"
#include "winmail/lib/tnef.h"

#include <cstddef>
#include <cstdint>

namespace tnef {

// decode_mail's result when the mail holds no TNEF part.
constexpr int MAIL_NO_TNEF = 2;

struct MailPart
{
    unsigned char *data; // the part's decoded content
    uint64_t len;
    char *file_name; // the part's file name, or null
};

struct MailContents
{
    MessageSummary header; // subject, sender and date of the mail's header
    MailPart *parts;       // every TNEF part, in the mail's order
    uint64_t count;
};

// Whether a file that is no TNEF stream should be read as a mail: its name
// ends in .eml (any case), or its first line is a header field. `head` holds
// the file's first `n` bytes.
bool looks_like_mail(const char *path, const unsigned char *head, size_t n);

// Finds the TNEF parts of the mail in `data`: parts of type
// application/ms-tnef (or vnd.ms-tnef), and parts named winmail.dat, also
// inside attached mails. False when GMime can't read it as a mail.
bool mail_read(const unsigned char *data, uint64_t len, MailContents *contents);
void mail_free(MailContents *contents);

// Decodes every TNEF part of the mail into `directory` as decode_tnef_stream
// would: one part straight into it, several each into a folder named after
// its message's subject (else its file name). 0 when every part was decoded,
// MAIL_NO_TNEF (with a report on standard error) when there is none, 1 when
// the mail can't be read or a part failed.
int decode_mail(const unsigned char *data, uint64_t len, const char *directory,
                const char *body_name, const char *body_pref, uint32_t flags,
                DecodeReport *report = nullptr);

} // namespace tnef
