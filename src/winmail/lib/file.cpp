#include "winmail/lib/file.h"

#include "winmail/lib/alloc.h"
#include "winmail/lib/attr.h"
#include "winmail/lib/codepage.h"
#include "winmail/lib/mapi_attr.h"
#include "winmail/lib/message.h"
#include "winmail/lib/tnef.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tnef {

const char *const DEFAULT_FILE_NAME = "tnef-tmp";

namespace {

// Frees a malloc'ed text when the scope ends, also when the decoding stops.
struct owned_text
{
    char *p = nullptr;
    owned_text() = default;
    explicit owned_text(char *text) : p(text) {}
    owned_text(const owned_text &) = delete;
    owned_text &operator=(const owned_text &) = delete;
    ~owned_text() { free(p); }
    void reset(char *text)
    {
        free(p);
        p = text;
    }
};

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

bool is_control(unsigned char c)
{
    return c < 0x20 || c == 0x7F;
}

bool is_reserved(unsigned char c)
{
    return c != '\0' && strchr("\\/:*?\"<>|", c) != nullptr;
}

bool is_shell_sensitive(unsigned char c)
{
    return c != '\0' && strchr(" ;`'[]{}()", c) != nullptr;
}

bool looks_like_windows_path(const char *name)
{
    bool inner_backslash = false;
    for (const char *p = name; *p != '\0'; ++p) {
        auto c = static_cast<unsigned char>(*p);
        if (c == '\\') {
            if (p[1] != '\0') {
                inner_backslash = true;
            }
        } else if (is_reserved(c) || is_control(c)) {
            return false;
        }
    }
    return inner_backslash;
}

char *escape_base(const char *base)
{
    static const char HEX[] = "0123456789ABCDEF";
    size_t n = strlen(base);
    auto *out = static_cast<char *>(checked_xmalloc(n * 3 + 1));
    char *o = out;
    bool shell = (decoder_flags & FLAG_ESCAPE_SHELL) != 0;
    for (const char *p = base; *p != '\0'; ++p) {
        auto c = static_cast<unsigned char>(*p);
        if (is_control(c) || is_reserved(c) || c == '%' ||
            (shell && (is_shell_sensitive(c) || c >= 0x80))) {
            *o++ = '%';
            *o++ = HEX[c >> 4];
            *o++ = HEX[c & 0x0F];
        } else {
            *o++ = static_cast<char>(c);
        }
    }
    *o = '\0';
    return out;
}

// Linux file systems take names of at most 255 bytes; a longer attachment name would
// stop the decoding and lose the attachments after it. The name is cut in its stem, at a
// character boundary (neither inside a UTF-8 sequence nor inside a %XX escape), keeping a
// short extension and leaving room for the ".N" that numbering may add.
void fit_name_length(char *base)
{
    constexpr size_t limit = 240;
    const size_t n = strlen(base);
    if (n <= limit) {
        return;
    }
    const char *dot = strrchr(base, '.');
    size_t extension = dot != nullptr ? static_cast<size_t>(base + n - dot) : 0;
    if (extension > 32 || extension == n) {
        extension = 0;
    }
    size_t stem = limit - extension;
    const auto continues = [base](size_t i) {
        return (static_cast<unsigned char>(base[i]) & 0xC0) == 0x80;
    };
    while (stem > 0 && continues(stem)) {
        --stem;
    }
    for (size_t back = 1; back <= 2 && stem >= back; ++back) {
        if (base[stem - back] == '%') {
            stem -= back;
            break;
        }
    }
    memmove(base + stem, base + n - extension, extension + 1);
}

// Drops "." and ".." (and empty) components from a folder part ending in "/",
// keeping its leading slashes, so that the result stays below the output
// directory. Returns null when nothing is left.
char *clean_folder(const char *folder)
{
    size_t n = strlen(folder);
    auto *out = static_cast<char *>(checked_xmalloc(n + 2));
    char *o = out;
    const char *p = folder;
    while (*p == '/') {
        *o++ = *p++;
    }
    while (*p != '\0') {
        const char *end = strchr(p, '/');
        size_t length = end ? static_cast<size_t>(end - p) : strlen(p);
        bool skip = length == 0 || (length == 1 && p[0] == '.') ||
                    (length == 2 && p[0] == '.' && p[1] == '.');
        if (!skip) {
            memcpy(o, p, length);
            o += length;
            *o++ = '/';
        }
        p += length;
        if (*p == '/') {
            ++p;
        }
    }
    *o = '\0';
    if (o == out) {
        free(out);
        return nullptr;
    }
    return out;
}

// The stream's date as a time for the file system; false for a date that
// is not set or not a real one. Dates are read as UTC.
bool file_time(const TnefDate &date, struct timespec *time)
{
    if (date.year < 1970 || date.year > 9999 || date.month < 1 || date.month > 12 || date.day < 1 ||
        date.day > 31 || date.hour > 23 || date.min > 59 || date.sec > 60) {
        return false;
    }
    struct tm tm = {};
    tm.tm_year = date.year - 1900;
    tm.tm_mon = date.month - 1;
    tm.tm_mday = date.day;
    tm.tm_hour = date.hour;
    tm.tm_min = date.min;
    tm.tm_sec = date.sec;
    time_t t = timegm(&tm);
    if (t == static_cast<time_t>(-1)) {
        return false;
    }
    time->tv_sec = t;
    time->tv_nsec = 0;
    return true;
}

// The permission bits a new file gets (0666 less the umask), read without changing the
// process's umask.
mode_t new_file_mode()
{
    mode_t mask = 022;
    if (FILE *status = fopen("/proc/self/status", "re")) {
        char line[128];
        while (fgets(line, sizeof line, status) != nullptr) {
            unsigned int value = 0;
            if (sscanf(line, "Umask: %o", &value) == 1) {
                mask = static_cast<mode_t>(value);
                break;
            }
        }
        fclose(status);
    }
    return static_cast<mode_t>(0666 & ~mask);
}

// Writes the file's data (or, from a descriptor, source's) to a new file at full_path.
void write_data(const char *full_path, const OutputFile *file, int source = -1)
{
    int open_flags = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW;
    if (decoder_flags & FLAG_OVERWRITE) {
        // Overwriting replaces a link at the name, never the file it points to.
        struct stat st;
        if (lstat(full_path, &st) == 0 && S_ISLNK(st.st_mode)) {
            unlink(full_path);
        }
    } else {
        // The name was free a moment ago; never replace what appeared since.
        open_flags |= O_EXCL;
    }
    int fd = open(full_path, open_flags, 0666);
    if (fd < 0) {
        report_system_error(full_path, errno);
        stop_decoding();
    }
    const auto write_all = [&](const unsigned char *p, uint64_t left) {
        while (left > 0) {
            size_t chunk = left < (1u << 30) ? static_cast<size_t>(left) : (1u << 30);
            ssize_t written = write(fd, p, chunk);
            if (written < 0 && errno == EINTR) {
                continue;
            }
            if (written <= 0) {
                int error = written < 0 ? errno : EIO;
                close(fd);
                report_system_error(full_path, error);
                stop_decoding();
            }
            p += written;
            left -= static_cast<uint64_t>(written);
        }
    };
    if (source >= 0) {
        // The data of a spool file on another file system, copied in pieces.
        unsigned char buffer[1 << 16];
        for (;;) {
            ssize_t n = read(source, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n < 0) {
                int error = errno;
                close(fd);
                report_system_error(full_path, error);
                stop_decoding();
            }
            if (n == 0) {
                break;
            }
            write_all(buffer, static_cast<uint64_t>(n));
        }
    } else {
        write_all(file->data, file->data != nullptr ? file->len : 0);
    }
    struct timespec times[2];
    if (file_time(file->date, &times[1])) {
        times[0].tv_sec = 0;
        times[0].tv_nsec = UTIME_OMIT; // access time: now, as the write left it
        futimens(fd, times);
    }
    if (close(fd) != 0) {
        report_system_error(full_path, errno);
        stop_decoding();
    }
}

// Gives the spool file its name: a rename that never replaces (unless overwriting was
// asked), as write_data's O_EXCL would refuse; across file systems, a copy.
void place_spool(const char *full_path, OutputFile *file)
{
    chmod(file->spool_path, new_file_mode());
    int error = 0;
    if (decoder_flags & FLAG_OVERWRITE) {
        // A link at the name is replaced itself, never the file it points to.
        error = rename(file->spool_path, full_path) == 0 ? 0 : errno;
    } else if (renameat2(AT_FDCWD, file->spool_path, AT_FDCWD, full_path, RENAME_NOREPLACE) != 0) {
        error = errno;
        if (error == EINVAL || error == ENOSYS) {
            // No such rename here: a hard link fails as well on a taken name.
            error = link(file->spool_path, full_path) == 0 ? 0 : errno;
            if (error == 0) {
                unlink(file->spool_path);
            }
        }
    }
    if (error == EXDEV) {
        int in = open(file->spool_path, O_RDONLY | O_CLOEXEC);
        if (in < 0) {
            report_system_error(file->spool_path, errno);
            stop_decoding();
        }
        try {
            write_data(full_path, file, in);
        } catch (...) {
            close(in);
            throw;
        }
        close(in);
        unlink(file->spool_path);
        error = 0;
    } else if (error != 0) {
        report_system_error(full_path, error);
        stop_decoding();
    }
    free(file->spool_path);
    file->spool_path = nullptr;
    struct timespec times[2];
    if (file_time(file->date, &times[1])) {
        times[0].tv_sec = 0;
        times[0].tv_nsec = UTIME_OMIT;
        utimensat(AT_FDCWD, full_path, times, AT_SYMLINK_NOFOLLOW);
    }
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

char *make_safe_name(const char *name)
{
    if (name == nullptr || *name == '\0') {
        return nullptr;
    }
    owned_text folder;
    const char *base = name;
    if ((decoder_flags & FLAG_WINDOWS_PATHS) && looks_like_windows_path(name)) {
        trace("!!windows path possible: %s\n", name);
        const char *last = strrchr(name, '\\');
        size_t length = static_cast<size_t>(last - name) + 1;
        folder.reset(static_cast<char *>(checked_xmalloc(length + 1)));
        for (size_t i = 0; i < length; ++i) {
            folder.p[i] = name[i] == '\\' ? '/' : name[i];
        }
        folder.p[length] = '\0';
        base = last + 1;
        if (folder.p[0] == '/') {
            bool warn = (decoder_flags & FLAG_WARN) != 0;
            if (decoder_flags & FLAG_KEEP_ABSOLUTE) {
                if (warn) {
                    trace("WARNING: absolute path: %s", folder.p);
                }
                trace("!!absolute path: %s", folder.p);
            } else {
                if (warn) {
                    trace("WARNING: absolute path stripped: %s", folder.p);
                }
                trace("!!absolute path stripped: %s", folder.p);
                size_t skip = strspn(folder.p, "/");
                memmove(folder.p, folder.p + skip, strlen(folder.p + skip) + 1);
            }
        }
        folder.reset(clean_folder(folder.p));
    }
    owned_text escaped(escape_base(base));
    fit_name_length(escaped.p);
    // "." and ".." would name the folder itself or its parent: such a file gets the
    // default name, as folders do.
    if (strcmp(escaped.p, ".") == 0 || strcmp(escaped.p, "..") == 0) {
        if (folder.p == nullptr) {
            return nullptr;
        }
        escaped.reset(xstrdup(DEFAULT_FILE_NAME));
    }
    char *result = join_path(folder.p, escaped.p);
    if (result != nullptr && *result == '\0') {
        free(result);
        return nullptr;
    }
    return result;
}

char *join_path(const char *directory, const char *name)
{
    if (directory == nullptr && name == nullptr) {
        return nullptr;
    }
    char *result;
    if (directory != nullptr && *directory != '\0') {
        size_t dir_length = strlen(directory);
        size_t name_length = name ? strlen(name) : 0;
        bool separator = directory[dir_length - 1] != '/' && !(name && name[0] == '/');
        result = static_cast<char *>(xmalloc(dir_length + name_length + 2));
        memcpy(result, directory, dir_length);
        size_t at = dir_length;
        if (separator) {
            result[at++] = '/';
        }
        if (name_length != 0) {
            memcpy(result + at, name, name_length);
            at += name_length;
        }
        result[at] = '\0';
    } else if (name != nullptr) {
        result = xstrdup(name);
    } else {
        return nullptr;
    }
    size_t length = strlen(result);
    while (length > 0 && result[length - 1] == '/') {
        result[--length] = '\0';
    }
    if (length == 0) {
        free(result);
        return nullptr;
    }
    return result;
}

char *next_free_name(const char *path)
{
    size_t size = strlen(path) + 16;
    auto *candidate = static_cast<char *>(xmalloc(size));
    for (unsigned long i = 1;; ++i) {
        snprintf(candidate, size, "%s.%lu", path, i);
        if (!path_exists(candidate)) {
            return candidate;
        }
    }
}

bool path_exists(const char *path)
{
    // lstat: a dangling link is an item too, and is never written through.
    struct stat st;
    return lstat(path, &st) == 0;
}

char *make_folder_name(const char *title)
{
    char *safe = nullptr;
    if (decoder_flags & FLAG_ESCAPE_SHELL) {
        // Shell-safe names escape like file names; a title's backslashes are no folders.
        uint32_t saved = decoder_flags;
        decoder_flags &= ~FLAG_WINDOWS_PATHS;
        try {
            safe = make_safe_name(title);
        } catch (...) {
            decoder_flags = saved;
            throw;
        }
        decoder_flags = saved;
    } else if (title != nullptr) {
        // A subject stays readable ("Re: Budget"): only what can't be in a name goes,
        // a slash or backslash becoming "-", control characters a space.
        safe = xstrdup(title);
        for (char *p = safe; *p != '\0'; ++p) {
            if (*p == '/' || *p == '\\') {
                *p = '-';
            } else if (is_control(static_cast<unsigned char>(*p))) {
                *p = ' ';
            }
        }
        size_t start = strspn(safe, " ");
        memmove(safe, safe + start, strlen(safe + start) + 1);
        size_t length = strlen(safe);
        while (length > 0 && safe[length - 1] == ' ') {
            safe[--length] = '\0';
        }
    }
    if (safe == nullptr || safe[0] == '\0' || strcmp(safe, ".") == 0 || strcmp(safe, "..") == 0) {
        free(safe);
        return xstrdup(DEFAULT_FILE_NAME);
    }
    size_t max = 200;
    if (strlen(safe) > max) {
        while (max > 0 && (static_cast<unsigned char>(safe[max]) & 0xC0) == 0x80) {
            --max;
        }
        safe[max] = '\0';
    }
    return safe;
}

void make_free_folder(char **path)
{
    owned_text wanted(xstrdup(*path));
    for (;;) {
        if (mkdir(*path, 0777) == 0) {
            return;
        }
        if (errno != EEXIST) {
            report_system_error(*path, errno);
            stop_decoding();
        }
        char *next = next_free_name(wanted.p);
        free(*path);
        *path = next;
    }
}

bool ask_to_extract(const char *name)
{
    printf("extract %s?", name);
    fflush(stdout);
    char answer[1025];
    if (fgets(answer, sizeof answer, stdin) == nullptr) {
        return false;
    }
    return answer[0] == 'y' || answer[0] == 'Y';
}

} // namespace tnef
