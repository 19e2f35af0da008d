#include "winmail/lib/alloc.h"

#include "winmail/lib/tnef.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace tnef {

static uint64_t alloc_limit = 0;

void alloc_limit_check(const char *routine, uint64_t n)
{
    if (alloc_limit != 0 && n > alloc_limit) {
        fprintf(stderr, "%s: Maximum allocation size exceeded (maxsize = %lu; size = %lu).\n",
                routine, static_cast<unsigned long>(alloc_limit), static_cast<unsigned long>(n));
        stop_decoding();
    }
}

void *xmalloc(size_t n)
{
    void *p = malloc(n);
    if (p == nullptr && n != 0) {
        report_system_error("xmalloc: Memory allocation failure", errno);
        stop_decoding();
    }
    return p;
}

void *xcalloc(size_t count, size_t size)
{
    if (size != 0 && count > SIZE_MAX / size) {
        report_system_error("xcalloc: Memory allocation failure", ENOMEM);
        stop_decoding();
    }
    void *p = calloc(count, size);
    if (p == nullptr && count != 0 && size != 0) {
        report_system_error("xcalloc: Memory allocation failure", errno);
        stop_decoding();
    }
    return p;
}

void *checked_xmalloc(size_t n)
{
    alloc_limit_check("checked_xmalloc", n);
    return xmalloc(n);
}

void *checked_xcalloc(size_t count, size_t size)
{
    // An overflowing product can only exceed any limit.
    uint64_t total =
        (size != 0 && count > UINT64_MAX / size) ? UINT64_MAX : static_cast<uint64_t>(count) * size;
    alloc_limit_check("checked_xcalloc", total);
    return xcalloc(count, size);
}

char *xstrdup(const char *s)
{
    if (s == nullptr) {
        return nullptr;
    }
    size_t n = strlen(s);
    alloc_limit_check("xstrdup", n);
    char *copy = static_cast<char *>(xmalloc(n + 1));
    memcpy(copy, s, n + 1);
    return copy;
}

void set_alloc_limit(uint64_t n)
{
    std::lock_guard<std::mutex> lock(decoder_mutex());
    alloc_limit = n;
}

uint64_t get_alloc_limit()
{
    std::lock_guard<std::mutex> lock(decoder_mutex());
    return alloc_limit;
}

} // namespace tnef
