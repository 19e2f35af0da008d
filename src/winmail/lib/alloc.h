// Allocation routines of the decoder and their process-wide size limit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace tnef {

// A failed allocation of a non-zero size reports and stops the decoding.
void *xmalloc(size_t n);
// Zero-filled; an overflowing count * size or a failed allocation stops the
// decoding like xmalloc.
void *xcalloc(size_t count, size_t size);
void *checked_xmalloc(size_t n);
void *checked_xcalloc(size_t count, size_t size);
char *xstrdup(const char *s);

// 0 means no limit. Setting it waits for a running decode to finish.
void set_alloc_limit(uint64_t n);
uint64_t get_alloc_limit();

// Reports and stops when `n` exceeds a non-zero limit; `routine` names the caller.
void alloc_limit_check(const char *routine, uint64_t n);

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

} // namespace tnef
