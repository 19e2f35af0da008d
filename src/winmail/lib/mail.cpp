#include "winmail/lib/mail.h"

#include "winmail/lib/alloc.h"
#include "winmail/lib/file.h"
#include "winmail/lib/tnef.h"

#include <gmime/gmime.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <strings.h>
#include <vector>

namespace tnef {

namespace {

// Attached mails inside attached mails: deeper ones are not searched.
constexpr int MAX_MAIL_DEPTH = 32;

void init_gmime()
{
    static std::once_flag once;
    std::call_once(once, [] { g_mime_init(); });
}

char *copy_or_null(const char *text)
{
    return text != nullptr && text[0] != '\0' ? xstrdup(text) : nullptr;
}

bool is_tnef_part(GMimePart *part)
{
    GMimeContentType *type = g_mime_object_get_content_type(GMIME_OBJECT(part));
    if (type != nullptr && (g_mime_content_type_is_type(type, "application", "ms-tnef") ||
                            g_mime_content_type_is_type(type, "application", "vnd.ms-tnef"))) {
        return true;
    }
    const char *name = g_mime_part_get_filename(part);
    return name != nullptr && strcasecmp(name, "winmail.dat") == 0;
}

struct collected_part
{
    GByteArray *bytes; // owned by `stream`
    GMimeStream *stream;
    const char *file_name; // owned by the message
};

void collect(GMimeObject *object, std::vector<collected_part> &parts, int depth)
{
    if (object == nullptr || depth > MAX_MAIL_DEPTH) {
        return;
    }
    if (GMIME_IS_MESSAGE_PART(object)) {
        GMimeMessage *inner = g_mime_message_part_get_message(GMIME_MESSAGE_PART(object));
        if (inner != nullptr) {
            collect(g_mime_message_get_mime_part(inner), parts, depth + 1);
        }
    } else if (GMIME_IS_MULTIPART(object)) {
        GMimeMultipart *multipart = GMIME_MULTIPART(object);
        int count = g_mime_multipart_get_count(multipart);
        for (int i = 0; i < count; ++i) {
            collect(g_mime_multipart_get_part(multipart, i), parts, depth + 1);
        }
    } else if (GMIME_IS_PART(object) && is_tnef_part(GMIME_PART(object))) {
        GMimeDataWrapper *content = g_mime_part_get_content(GMIME_PART(object));
        if (content == nullptr) {
            return;
        }
        GMimeStream *stream = g_mime_stream_mem_new();
        // Undoes the transfer encoding (base64, quoted-printable).
        if (g_mime_data_wrapper_write_to_stream(content, stream) < 0) {
            g_object_unref(stream);
            return;
        }
        parts.push_back({g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(stream)), stream,
                         g_mime_part_get_filename(GMIME_PART(object))});
    }
}

void take_header(GMimeMessage *message, MessageSummary *summary)
{
    summary->subject = copy_or_null(g_mime_message_get_subject(message));
    InternetAddressList *from = g_mime_message_get_from(message);
    if (from != nullptr && internet_address_list_length(from) > 0) {
        InternetAddress *address = internet_address_list_get_address(from, 0);
        summary->sender_name = copy_or_null(internet_address_get_name(address));
        if (INTERNET_ADDRESS_IS_MAILBOX(address)) {
            summary->sender_address =
                copy_or_null(internet_address_mailbox_get_addr(INTERNET_ADDRESS_MAILBOX(address)));
        }
    }
    GDateTime *date = g_mime_message_get_date(message);
    if (date != nullptr) {
        GDateTime *utc = g_date_time_to_utc(date);
        if (utc != nullptr) {
            TnefDate &d = summary->date;
            d.year = static_cast<uint16_t>(g_date_time_get_year(utc));
            d.month = static_cast<uint16_t>(g_date_time_get_month(utc));
            d.day = static_cast<uint16_t>(g_date_time_get_day_of_month(utc));
            d.hour = static_cast<uint16_t>(g_date_time_get_hour(utc));
            d.min = static_cast<uint16_t>(g_date_time_get_minute(utc));
            d.sec = static_cast<uint16_t>(g_date_time_get_second(utc));
            d.dow = static_cast<uint16_t>(g_date_time_get_day_of_week(utc) % 7);
            g_date_time_unref(utc);
        }
    }
}

bool header_line_start(const unsigned char *head, size_t n)
{
    if (n >= 5 && memcmp(head, "From ", 5) == 0) {
        return true; // an mbox separator line
    }
    size_t i = 0;
    while (i < n && head[i] > 32 && head[i] < 127 && head[i] != ':') {
        ++i;
    }
    return i > 0 && i < n && head[i] == ':';
}

// Runs a decode of one TNEF part held in memory.
int decode_part(const MailPart &part, const char *directory, const char *body_name,
                const char *body_pref, uint32_t flags, DecodeReport *report)
{
    if (part.len == 0) {
        // fmemopen takes no empty buffer; an empty part is no TNEF stream.
        printf("Seems not to be a TNEF file\n");
        fflush(stdout);
        return 1;
    }
    FILE *stream = fmemopen(part.data, part.len, "rb");
    if (stream == nullptr) {
        report_system_error("fmemopen", errno);
        return 1;
    }
    int rc = decode_tnef_stream(stream, directory, body_name, body_pref, flags, report);
    fclose(stream);
    return rc;
}

// The folder of one of several parts: named after its message's subject, else
// its file name; created unless only listing. Null when it can't be made.
char *part_folder(const MailPart &part, const char *directory, uint32_t flags)
{
    std::lock_guard<std::mutex> lock(decoder_mutex());
    uint32_t saved = decoder_flags;
    decoder_flags = flags;
    MessageSummary summary{};
    char *name = nullptr;
    char *folder = nullptr;
    try {
        scan_message_summary(part.data, part.len, &summary);
        name = make_folder_name(summary.subject != nullptr ? summary.subject : part.file_name);
        folder = join_path(directory, name);
        if (folder == nullptr) {
            folder = xstrdup(DEFAULT_FILE_NAME);
        }
        if (!(flags & FLAG_LIST_ONLY)) {
            make_free_folder(&folder);
        }
        if (flags & (FLAG_WARN | FLAG_LIST_ONLY)) {
            printf("%s\t|\t%s/\n", name, folder);
            fflush(stdout);
        }
    } catch (...) {
        free(folder);
        folder = nullptr;
    }
    free(name);
    summary_free(&summary);
    decoder_flags = saved;
    return folder;
}

} // namespace

bool looks_like_mail(const char *path, const unsigned char *head, size_t n)
{
    if (n >= 4 && get_u32(head) == TNEF_SIGNATURE) {
        return false;
    }
    size_t length = path != nullptr ? strlen(path) : 0;
    if (length >= 4 && strcasecmp(path + length - 4, ".eml") == 0) {
        return true;
    }
    return header_line_start(head, n);
}

bool mail_read(const unsigned char *data, uint64_t len, MailContents *contents)
{
    memset(contents, 0, sizeof *contents);
    init_gmime();
    GMimeStream *input = g_mime_stream_mem_new_with_buffer(reinterpret_cast<const char *>(data),
                                                           static_cast<size_t>(len));
    GMimeParser *parser = g_mime_parser_new_with_stream(input);
    GMimeMessage *message = g_mime_parser_construct_message(parser, nullptr);
    g_object_unref(parser);
    g_object_unref(input);
    if (message == nullptr) {
        return false;
    }
    std::vector<collected_part> parts;
    collect(g_mime_message_get_mime_part(message), parts, 0);
    bool ok = true;
    try {
        take_header(message, &contents->header);
        if (!parts.empty()) {
            contents->parts = static_cast<MailPart *>(xcalloc(parts.size(), sizeof(MailPart)));
            contents->count = parts.size();
            for (size_t i = 0; i < parts.size(); ++i) {
                MailPart &part = contents->parts[i];
                part.len = parts[i].bytes->len;
                part.data = static_cast<unsigned char *>(xmalloc(part.len ? part.len : 1));
                if (part.len != 0) {
                    memcpy(part.data, parts[i].bytes->data, part.len);
                }
                part.file_name = copy_or_null(parts[i].file_name);
            }
        }
    } catch (...) {
        mail_free(contents);
        ok = false;
    }
    for (collected_part &part : parts) {
        g_object_unref(part.stream);
    }
    g_object_unref(message);
    return ok;
}

void mail_free(MailContents *contents)
{
    if (contents == nullptr) {
        return;
    }
    summary_free(&contents->header);
    for (uint64_t i = 0; i < contents->count && contents->parts != nullptr; ++i) {
        free(contents->parts[i].data);
        free(contents->parts[i].file_name);
    }
    free(contents->parts);
    memset(contents, 0, sizeof *contents);
}

int decode_mail(const unsigned char *data, uint64_t len, const char *directory,
                const char *body_name, const char *body_pref, uint32_t flags, DecodeReport *report)
{
    MailContents mail;
    if (!mail_read(data, len, &mail)) {
        fprintf(stderr, "tnef: Could not read the mail\n");
        return 1;
    }
    if (mail.count == 0) {
        fprintf(stderr, "tnef: The mail holds no winmail.dat (application/ms-tnef) attachment\n");
        mail_free(&mail);
        return MAIL_NO_TNEF;
    }
    int result = 0;
    if (mail.count == 1) {
        result = decode_part(mail.parts[0], directory, body_name, body_pref, flags, report);
    } else {
        for (uint64_t i = 0; i < mail.count; ++i) {
            char *folder = part_folder(mail.parts[i], directory, flags);
            if (folder == nullptr) {
                result = 1;
                continue;
            }
            if (decode_part(mail.parts[i], folder, body_name, body_pref, flags, report) != 0) {
                result = 1;
            }
            free(folder);
        }
    }
    mail_free(&mail);
    return result;
}

} // namespace tnef
