#include "winmail/lib/file_name.h"

#include "winmail/lib/alloc.h"
#include "winmail/lib/file.h"
#include "winmail/lib/tnef.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>

namespace tnef {

namespace {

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

} // namespace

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
