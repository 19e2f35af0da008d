#include "winmail/lib/tnef.h"

#include "winmail/lib/alloc.h"
#include "winmail/lib/attr.h"
#include "winmail/lib/codepage.h"
#include "winmail/lib/file.h"
#include "winmail/lib/mapi_attr.h"
#include "winmail/lib/message.h"
#include "winmail/lib/rtf.h"

#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace tnef {

uint32_t decoder_flags = 0;

std::mutex &decoder_mutex()
{
    static std::mutex mutex;
    return mutex;
}

void stop_decoding()
{
    throw decode_stop{};
}

void report_system_error(const char *prefix, int error)
{
    fprintf(stderr, "%s: %s\n", prefix, strerror(error));
}

void assert_failed(const char *condition, const char *file, int line, const char *function)
{
    fflush(stdout);
    fprintf(stderr, "%s:%d: %s: Assertion `%s' failed.\n", file, line, function, condition);
    abort();
}

void unexpected_end(FILE *stream)
{
    // A clean end of file sets no error number of its own.
    int error = (stream != nullptr && ferror(stream)) ? errno : ENODATA;
    if (error == 0) {
        error = EIO;
    }
    report_system_error("Unexpected end of input", error);
    stop_decoding();
}

void read_exact(FILE *stream, void *buffer, size_t n)
{
    if (n == 0) {
        return;
    }
    errno = 0;
    if (fread(buffer, 1, n, stream) != n) {
        unexpected_end(stream);
    }
}

uint8_t read_u8(FILE *stream)
{
    unsigned char b[1];
    read_exact(stream, b, 1);
    return b[0];
}

uint16_t read_u16(FILE *stream)
{
    unsigned char b[2];
    read_exact(stream, b, 2);
    return get_u16(b);
}

uint32_t read_u32(FILE *stream)
{
    unsigned char b[4];
    read_exact(stream, b, 4);
    return get_u32(b);
}

void trace(const char *format, ...)
{
    if (!(decoder_flags & FLAG_TRACE)) {
        return;
    }
    va_list args;
    va_start(args, format);
    vprintf(format, args);
    va_end(args);
    fflush(nullptr);
}

bool stream_remaining(FILE *stream, uint64_t *remaining)
{
    int fd = fileno(stream);
    struct stat st;
    if (fd < 0 || fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        return false;
    }
    off_t position = ftello(stream);
    if (position < 0) {
        return false;
    }
    *remaining = st.st_size > position ? static_cast<uint64_t>(st.st_size - position) : 0;
    return true;
}

bool stream_has_more(FILE *stream)
{
    if (feof(stream)) {
        return false;
    }
    if (stream == stdin || fileno(stream) == STDIN_FILENO) {
        return true;
    }
    uint64_t remaining = 0;
    if (!stream_remaining(stream, &remaining)) {
        return true;
    }
    if (remaining == 0 || remaining > 7) {
        return true;
    }
    // 1 to 7 bytes: too few for another attribute (11 bytes at least).
    int c = fgetc(stream);
    if (c == EOF) {
        fprintf(stderr, "ERROR: confused beyond all redemption.\n");
        stop_decoding();
    }
    ungetc(c, stream);
    // A level byte begins an attribute that the stream cuts off: the stream is
    // incomplete, not followed by garbage.
    if (c == LVL_MESSAGE || c == LVL_ATTACHMENT) {
        unexpected_end(stream);
    }
    if ((decoder_flags & FLAG_TRAILING_CRLF) && remaining == 2) {
        if (c == '\r') {
            if (decoder_flags & FLAG_WARN) {
                fprintf(stderr, "WARNING: garbage at end of file (ignored)\n");
            }
            trace("!!garbage at end of file (ignored)\n");
            return false;
        }
    }
    fprintf(stderr, "ERROR: garbage at end of file.\n");
    return false;
}

void free_body_list(BodyBuffer **list, uint64_t count)
{
    if (list == nullptr) {
        return;
    }
    for (uint64_t i = 0; i < count; ++i) {
        if (list[i] != nullptr) {
            free(list[i]->data);
            free(list[i]);
        }
    }
    free(list);
}

namespace {

// A body list with the number of slots it owns: an RTF list may hold bodies
// after an absent slot, which the body stage never reaches but which still
// have to be released.
struct body_list
{
    BodyBuffer **entries = nullptr;
    uint64_t count = 0;

    void replace(BodyBuffer **new_entries, uint64_t new_count)
    {
        free_body_list(entries, count);
        entries = new_entries;
        count = new_count;
    }
};

BodyBuffer *copy_body(const unsigned char *bytes, uint64_t len)
{
    auto *body = static_cast<BodyBuffer *>(xcalloc(1, sizeof(BodyBuffer)));
    try {
        body->data = static_cast<unsigned char *>(xmalloc(len ? len : 1));
    } catch (...) {
        free(body);
        throw;
    }
    memcpy(body->data, bytes, len);
    body->len = len;
    return body;
}

// The body settings of the running decode, for nested messages too.
const char *current_body_name = nullptr;
const char *current_body_pref = nullptr;
DecodeReport *running_report = nullptr;

int run_decode(FILE *stream, const char *directory, int depth);

struct decode_state
{
    FILE *stream;
    const char *directory;
    int depth = 0;
    TnefAttribute *attr = nullptr;
    OutputFile *attachment = nullptr;
    body_list text;
    body_list rtf;
    body_list html;

    decode_state(FILE *s, const char *dir, int level) : stream(s), directory(dir), depth(level) {}
    decode_state(const decode_state &) = delete;
    decode_state &operator=(const decode_state &) = delete;

    ~decode_state()
    {
        if (attr != nullptr) {
            attr_free(attr);
            free(attr);
        }
        if (attachment != nullptr) {
            file_free(attachment);
            free(attachment);
        }
        text.replace(nullptr, 0);
        rtf.replace(nullptr, 0);
        html.replace(nullptr, 0);
    }

    void take_message_properties()
    {
        MapiProperty **list = mapi_attr_read(attr->len, attr->data);
        if (list == nullptr) {
            return;
        }
        try {
            for (MapiProperty **p = list; *p != nullptr; ++p) {
                const MapiProperty *prop = *p;
                if (prop->id == MAPI_RTF_COMPRESSED) {
                    rtf.replace(nullptr, 0);
                    rtf.replace(extract_rtf_bodies(prop), prop->num_values);
                    mark_damaged(rtf);
                } else if (prop->id == MAPI_INTERNET_CPID && prop->type == szMAPI_INT &&
                           prop->num_values > 0) {
                    set_internet_codepage(prop->values[0].data.bytes4);
                } else if (prop->id == MAPI_BODY_HTML) {
                    html.replace(nullptr, 0);
                    auto **entries = static_cast<BodyBuffer **>(
                        xcalloc(prop->num_values + 1, sizeof(BodyBuffer *)));
                    html.replace(entries, prop->num_values);
                    for (uint64_t j = 0; j < prop->num_values; ++j) {
                        const MapiValue *value = &prop->values[j];
                        unsigned char scratch[16];
                        uint64_t len = 0;
                        const unsigned char *bytes = mapi_value_bytes(prop, value, scratch, &len);
                        entries[j] = copy_body(bytes, len);
                    }
                    mark_damaged(html);
                }
            }
        } catch (...) {
            mapi_props_free(list);
            throw;
        }
        mapi_props_free(list);
    }

    // Bodies read from the current attribute share its checksum's verdict.
    void mark_damaged(const body_list &list) const
    {
        for (uint64_t i = 0; attr->bad_checksum && i < list.count; ++i) {
            if (list.entries[i] != nullptr) {
                list.entries[i]->damaged = true;
            }
        }
    }

    void write_attachment()
    {
        if ((decoder_flags & FLAG_EMBEDDED) && depth < MAX_EMBEDDED_DEPTH &&
            is_embedded_message(attachment)) {
            bool decoded = write_embedded();
            if (!decoded || (decoder_flags & FLAG_KEEP_OBJECT)) {
                file_write(attachment, directory);
            }
        } else {
            file_write(attachment, directory);
        }
        file_free(attachment);
    }

    // The folder name of an embedded message: its subject, else the
    // attachment's name.
    char *embedded_folder_name(const MessageSummary &summary)
    {
        if (summary.subject != nullptr && summary.subject[0] != '\0') {
            return make_folder_name(summary.subject);
        }
        if (attachment->name == nullptr || attachment->name[0] == '\0') {
            return make_folder_name(nullptr);
        }
        char *name = attachment->name_8bit ? codepage_to_utf8(attachment->name, message_codepage())
                                           : xstrdup(attachment->name);
        try {
            char *folder = make_folder_name(name);
            free(name);
            return folder;
        } catch (...) {
            free(name);
            throw;
        }
    }

    // Decodes the attachment's message into a folder of its own. False when
    // it could not be decoded to its end, so that the raw object is kept.
    bool write_embedded()
    {
        const unsigned char *inner = attachment->data + EMBEDDED_IID_SIZE;
        uint64_t inner_len = attachment->len - EMBEDDED_IID_SIZE;
        MessageSummary summary;
        scan_message_summary(inner, inner_len, &summary);
        char *name = nullptr;
        char *folder = nullptr;
        try {
            name = embedded_folder_name(summary);
            folder = join_path(directory, name);
            if (folder == nullptr) {
                folder = xstrdup(DEFAULT_FILE_NAME);
            }
            bool list_only = (decoder_flags & FLAG_LIST_ONLY) != 0;
            if (!list_only) {
                make_free_folder(&folder);
            }
            trace("%sEMBEDDED\t|\t%s\t|\t%s/\n", list_only ? "NOT " : "",
                  summary.subject ? summary.subject : "", folder);
            if (decoder_flags & (FLAG_WARN | FLAG_LIST_ONLY)) {
                if ((decoder_flags & FLAG_WARN) && list_only) {
                    const char *date = date_to_string(&summary.date);
                    const char *space = strchr(date, ' ');
                    printf("%11lu\t|\t%s\t|\t%s\t|\t%s/\n", static_cast<unsigned long>(inner_len),
                           space ? space + 1 : date, name, folder);
                } else {
                    printf("%s\t|\t%s/\n", name, folder);
                }
            }
            FILE *stream_in = fmemopen(const_cast<unsigned char *>(inner), inner_len, "rb");
            if (stream_in == nullptr) {
                report_system_error(folder, errno);
                stop_decoding();
            }
            CodepageState outer = codepage_state();
            restore_codepage_state({0, 0});
            int rc = 1;
            try {
                rc = run_decode(stream_in, folder, depth + 1);
            } catch (const decode_stop &) {
                rc = 1;
            } catch (...) {
                fclose(stream_in);
                restore_codepage_state(outer);
                throw;
            }
            fclose(stream_in);
            restore_codepage_state(outer);
            if (rc != 0) {
                fprintf(stderr,
                        "tnef: %s: Could not decode the embedded message; keeping it as a file\n",
                        folder);
            }
            free(name);
            free(folder);
            summary_free(&summary);
            return rc == 0;
        } catch (...) {
            free(name);
            free(folder);
            summary_free(&summary);
            throw;
        }
    }

    void read_attributes()
    {
        for (;;) {
            errno = 0;
            int c = fgetc(stream);
            if (c == EOF) {
                // A failed read is no end: what follows would be lost unseen.
                if (ferror(stream)) {
                    unexpected_end(stream);
                }
                break;
            }
            ungetc(c, stream);
            // Large attachment data goes to a file in the output folder as it is read,
            // and is renamed there when the attachment is written, so that memory does
            // not grow with it; when only listing, it is checked and dropped. (A trace
            // prints every byte, from memory.)
            bool tracing = (decoder_flags & FLAG_TRACE) != 0;
            bool list_only = (decoder_flags & FLAG_LIST_ONLY) != 0;
            const char *spool_dir = directory != nullptr && *directory != '\0' ? directory : ".";
            attr = attr_read(stream, tracing || list_only ? nullptr : spool_dir,
                             list_only && !tracing);
            if (attr->tag == ATT_ATTACH_RENDDATA) {
                if (attachment != nullptr) {
                    write_attachment();
                } else {
                    attachment = static_cast<OutputFile *>(xcalloc(1, sizeof(OutputFile)));
                }
            }
            if (attr->lvl_type == LVL_ATTACHMENT) {
                // Attachment attributes before the first rendering attribute
                // open an attachment of their own rather than being lost.
                if (attachment == nullptr) {
                    attachment = static_cast<OutputFile *>(xcalloc(1, sizeof(OutputFile)));
                }
                file_add_attr(attachment, attr);
            } else if (attr->lvl_type == LVL_MESSAGE) {
                if (attr->tag == ATT_MSG_PROPS) {
                    take_message_properties();
                } else if (attr->tag == ATT_OEM_CODEPAGE && attr->len >= 4) {
                    set_oem_codepage(get_u32(attr->data));
                } else if (attr->tag == ATT_BODY) {
                    text.replace(nullptr, 0);
                    auto **entries = static_cast<BodyBuffer **>(xcalloc(2, sizeof(BodyBuffer *)));
                    text.replace(entries, 1);
                    entries[0] = copy_body(attr->data, attr->len);
                    mark_damaged(text);
                }
            } else {
                fprintf(stderr, "Invalid lvl type on attribute: %d\n", attr->lvl_type);
                stop_decoding();
            }
            attr_free(attr);
            free(attr);
            attr = nullptr;
            if (!stream_has_more(stream)) {
                break;
            }
        }
    }

    void write_bodies(const char *body_name, const char *body_pref)
    {
        bool all = body_pref != nullptr && strcmp(body_pref, "all") == 0;
        char order[4] = "rht";
        if (!all) {
            memset(order, 0, sizeof order);
            if (body_pref != nullptr) {
                strncpy(order, body_pref, 3);
            }
        }
        for (const char *letter = order; *letter != '\0'; ++letter) {
            const body_list *list = nullptr;
            const char *extension = nullptr;
            const char *mime_type = nullptr;
            switch (*letter) {
            case 'r':
                list = &rtf;
                extension = ".rtf";
                mime_type = "text/rtf";
                break;
            case 'h':
                list = &html;
                extension = ".html";
                mime_type = "text/html";
                break;
            case 't':
                list = &text;
                extension = ".txt";
                mime_type = "text/plain";
                break;
            default:
                break;
            }
            if (list == nullptr || list->entries == nullptr) {
                continue;
            }
            for (uint64_t i = 0; i < list->count && list->entries[i] != nullptr; ++i) {
                const BodyBuffer *body = list->entries[i];
                OutputFile file{};
                try {
                    size_t base = body_name ? strlen(body_name) : 0;
                    file.name = static_cast<char *>(xmalloc(base + strlen(extension) + 1));
                    memcpy(file.name, body_name ? body_name : "", base);
                    strcpy(file.name + base, extension);
                    file.mime_type = xstrdup(mime_type);
                    file.len = body->len;
                    file.data = static_cast<unsigned char *>(xmalloc(body->len ? body->len : 1));
                    memcpy(file.data, body->data, body->len);
                    file.damaged = body->damaged;
                    file_write(&file, directory);
                } catch (...) {
                    file_free(&file);
                    throw;
                }
                file_free(&file);
            }
            if (!all) {
                break;
            }
        }
    }
};

int run_decode(FILE *stream, const char *directory, int depth)
{
    decode_state state(stream, directory, depth);
    if (read_u32(stream) != TNEF_SIGNATURE) {
        printf("Seems not to be a TNEF file\n");
        fflush(stdout);
        return 1;
    }
    uint16_t key = read_u16(stream);
    trace("TNEF Key: %hx\n", key);
    if (stream_has_more(stream)) {
        state.read_attributes();
    }
    if (state.attachment != nullptr) {
        state.write_attachment();
        free(state.attachment);
        state.attachment = nullptr;
    }
    if (decoder_flags & FLAG_SAVE_BODY) {
        state.write_bodies(current_body_name, current_body_pref);
    }
    return 0;
}

} // namespace

DecodeReport *current_report()
{
    return running_report;
}

int decode_tnef_stream(FILE *stream, const char *directory, const char *body_name,
                       const char *body_pref, uint32_t flags, DecodeReport *report)
{
    // The flags word, the allocation limit and the name buffers are shared by
    // the whole process: one decode at a time.
    std::lock_guard<std::mutex> lock(decoder_mutex());
    decoder_flags = flags;
    restore_codepage_state({0, 0});
    current_body_name = body_name;
    current_body_pref = body_pref;
    running_report = report;
    int result = 1;
    try {
        result = run_decode(stream, directory, 0);
    } catch (const decode_stop &) {
        result = 1;
    }
    running_report = nullptr;
    fflush(stdout);
    return result;
}

} // namespace tnef
