#pragma once

#include <cstddef>
#include <mutex>
#include <vector>

// Memory for a decoder that asks for the same large buffers block after block (liblzma's
// threads, libbz2 for each bzip2 block): freed large buffers are kept, up to a limit, and
// handed out again, instead of going back to the system and coming back as fresh pages
// that the kernel has to clear each time. Safe to use from several threads.
class ORBufferCache
{
public:
    explicit ORBufferCache(size_t keptBytes) : m_limit(keptBytes) {}
    ~ORBufferCache();

    ORBufferCache(const ORBufferCache &) = delete;
    ORBufferCache &operator=(const ORBufferCache &) = delete;

    // Null when there is no memory. The contents are undefined, as malloc's are.
    void *allocate(size_t size);
    void release(void *memory);

private:
    struct alignas(16) Header
    {
        size_t size;
    };

    const size_t m_limit;
    std::mutex m_mutex;
    std::vector<Header *> m_kept;
    size_t m_keptBytes = 0;
};
