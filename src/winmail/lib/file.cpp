#include "winmail/lib/file.h"

#include "winmail/lib/alloc.h"
#include "winmail/lib/attr.h"
#include "winmail/lib/codepage.h"
#include "winmail/lib/file_disk.h"
#include "winmail/lib/mapi_attr.h"
#include "winmail/lib/message.h"
#include "winmail/lib/tnef.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace tnef {

const char *const DEFAULT_FILE_NAME = "tnef-tmp";

namespace {

// A text up to its first zero byte, or all `n` bytes when there is none.
char *copy_text(const unsigned char *bytes, uint64_t n)
{
    const void *zero = memchr(bytes, 0, n);
    uint64_t length =
        zero ? static_cast<uint64_t>(static_cast<const unsigned char *>(zero) - bytes) : n;
    auto *text = static_cast<char *>(checked_xmalloc(length + 1));
    memcpy(text, bytes, length);
    text[length] = '\0';
    return text;
}

// Replaces an owned text field of the record.
void replace_text(char **field, char *text)
{
    free(*field);
    *field = text;
}

char *value_text(const MapiProperty *prop, const MapiValue *value)
{
    unsigned char scratch[16];
    uint64_t size = 0;
    const unsigned char *bytes = mapi_value_bytes(prop, value, scratch, &size);
    return copy_text(bytes, size);
}

// Releases the file's data, in memory or spooled.
void drop_data(OutputFile *file)
{
    free(file->data);
    file->data = nullptr;
    if (file->spool_path != nullptr) {
        unlink(file->spool_path);
        free(file->spool_path);
        file->spool_path = nullptr;
    }
}

void add_properties(OutputFile *file, const TnefAttribute *attr)
{
    MapiProperty **list = mapi_attr_read(attr->len, attr->data);
    if (list == nullptr) {
        return;
    }
    try {
        for (MapiProperty **p = list; *p != nullptr; ++p) {
            const MapiProperty *prop = *p;
            if (prop->num_values == 0) {
                continue;
            }
            const MapiValue *value = &prop->values[0];
            switch (prop->id) {
            case MAPI_ATTACH_DATA_OBJ: {
                unsigned char scratch[16];
                uint64_t size = 0;
                const unsigned char *bytes = mapi_value_bytes(prop, value, scratch, &size);
                auto *copy = static_cast<unsigned char *>(checked_xmalloc(size ? size : 1));
                memcpy(copy, bytes, size);
                drop_data(file);
                file->data = copy;
                file->len = size;
                break;
            }
            case MAPI_ATTACH_LONG_FILENAME:
                replace_text(&file->name, value_text(prop, value));
                file->name_8bit = prop->type != szMAPI_UNICODE_STRING;
                break;
            case MAPI_ATTACH_METHOD:
                if (prop->type == szMAPI_INT) {
                    file->attach_method = value->data.bytes4;
                }
                break;
            case MAPI_ATTACH_MIME_TAG:
                replace_text(&file->mime_type, value_text(prop, value));
                break;
            case MAPI_ATTACH_CONTENT_ID:
                replace_text(&file->content_id, value_text(prop, value));
                break;
            default:
                break;
            }
        }
    } catch (...) {
        mapi_props_free(list);
        throw;
    }
    mapi_props_free(list);
}

// The date text without its weekday: everything after the first space, which
// is also right when an impossible weekday printed as nothing.
const char *date_without_weekday(const TnefDate *date)
{
    const char *text = date_to_string(date);
    const char *space = strchr(text, ' ');
    return space ? space + 1 : text;
}

} // namespace

void file_add_attr(OutputFile *file, TnefAttribute *attr)
{
    TNEF_ASSERT(file && attr);
    if (attr->bad_checksum) {
        file->damaged = true;
    }
    switch (attr->tag) {
    case ATT_ATTACH_DATA:
        drop_data(file);
        file->len = attr->len;
        file->data = attr->data;
        file->spool_path = attr->spool_path;
        attr->data = nullptr;
        attr->spool_path = nullptr;
        break;
    case ATT_ATTACH_TITLE:
        replace_text(&file->name, copy_text(attr->data, attr->len));
        file->name_8bit = true;
        break;
    case ATT_ATTACH_MODIFY_DATE:
        // A malformed date (not szDATE, or short) leaves the date at zero.
        copy_date_from_attr(attr, &file->date);
        break;
    case ATT_ATTACHMENT:
        add_properties(file, attr);
        break;
    default:
        break;
    }
}

void file_write(OutputFile *file, const char *directory)
{
    TNEF_ASSERT(file);
    if (file->name == nullptr) {
        file->name = xstrdup(DEFAULT_FILE_NAME);
        trace("No file name specified, using default %s.\n", DEFAULT_FILE_NAME);
    } else if (file->name_8bit) {
        // Names are written, listed and traced in UTF-8.
        replace_text(&file->name, codepage_to_utf8(file->name, message_codepage()));
        file->name_8bit = false;
    }
    if (file->path == nullptr) {
        file->path = make_safe_name(file->name);
        if (file->path == nullptr) {
            file->path = xstrdup(DEFAULT_FILE_NAME);
            trace("No path name available, using default %s.\n", DEFAULT_FILE_NAME);
        }
    }
    // A kept absolute folder part (FLAG_KEEP_ABSOLUTE) still goes below the
    // output folder, which is the current one when none is given.
    if ((directory == nullptr || *directory == '\0') && file->path[0] == '/') {
        directory = ".";
    }
    owned_text full(join_path(directory, file->path));
    if (full.p == nullptr) {
        full.reset(xstrdup(DEFAULT_FILE_NAME));
        trace("No path generated, using default %s.\n", DEFAULT_FILE_NAME);
    }
    bool list_only = (decoder_flags & FLAG_LIST_ONLY) != 0;
    trace("%sWRITING\t|\t%s\t|\t%s\n", list_only ? "NOT " : "", file->name, full.p);
    if (!list_only) {
        if ((decoder_flags & FLAG_CONFIRM) && !ask_to_extract(file->name)) {
            return;
        }
        if (!(decoder_flags & FLAG_OVERWRITE) && path_exists(full.p)) {
            if (!(decoder_flags & FLAG_NUMBER_NEW)) {
                fprintf(stderr, "tnef: %s: Could not create file: File exists\n", full.p);
                return;
            }
            char *renamed = next_free_name(full.p);
            trace("Renaming %s to %s\n", full.p, renamed);
            full.reset(renamed);
        }
        if (file->spool_path != nullptr) {
            place_spool(full.p, file);
        } else {
            write_data(full.p, file);
        }
        if (file->damaged) {
            if (DecodeReport *report = current_report()) {
                report->damaged_files.emplace_back(full.p);
            }
        }
    }
    if (decoder_flags & (FLAG_WARN | FLAG_LIST_ONLY)) {
        if ((decoder_flags & FLAG_WARN) && list_only) {
            printf("%11lu\t|\t%s\t|\t%s\t|\t%s", static_cast<unsigned long>(file->len),
                   date_without_weekday(&file->date), file->name, full.p);
        } else {
            printf("%s\t|\t%s", file->name, full.p);
        }
        if (decoder_flags & FLAG_LIST_TYPES) {
            printf("\t|\t%s", file->mime_type ? file->mime_type : "unknown");
            printf("\t|\t%s", file->content_id ? file->content_id : "");
        }
        printf("\n");
    }
}

void file_free(OutputFile *file)
{
    if (file == nullptr) {
        return;
    }
    free(file->name);
    free(file->path);
    drop_data(file);
    free(file->mime_type);
    free(file->content_id);
    memset(file, 0, sizeof *file);
}

} // namespace tnef
