/*
 * Puts a header with the size before each buffer, so release can choose from the pointer alone
 * between keeping and freeing it.
 */
#include "archive/streams/ORBufferCache.h"

#include <cstdlib>

namespace {

// Smaller buffers come and go through malloc, which keeps them well enough itself.
constexpr size_t largeSize = 256 << 10;

} // namespace

ORBufferCache::~ORBufferCache()
{
    // Frees only the kept buffers; those still handed out must be released before.
    for (Header *header : m_kept)
        std::free(header);
}

void *ORBufferCache::allocate(size_t size)
{
    if (size >= largeSize) {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The smallest kept buffer that is large enough, and not much larger.
        size_t best = m_kept.size();
        for (size_t i = 0; i < m_kept.size(); ++i) {
            const size_t kept = m_kept[i]->size;
            // A 1 MiB request takes a kept buffer of up to 1.5 MiB, but not one of 2 MiB.
            if (kept >= size && kept <= size + size / 2 &&
                (best == m_kept.size() || kept < m_kept[best]->size))
                best = i;
        }
        if (best < m_kept.size()) {
            Header *header = m_kept[best];
            m_kept[best] = m_kept.back();
            m_kept.pop_back();
            m_keptBytes -= header->size;
            // The header still tells the buffer's full size, not the smaller one requested, so
            // m_keptBytes stays right when it returns.
            return header + 1;
        }
    }
    auto *header = static_cast<Header *>(std::malloc(sizeof(Header) + size));
    if (!header)
        return nullptr;
    header->size = size;
    return header + 1;
}

void ORBufferCache::release(void *memory)
{
    if (!memory)
        return;
    Header *header = static_cast<Header *>(memory) - 1;
    if (header->size >= largeSize) {
        std::lock_guard<std::mutex> lock(m_mutex);
        // When the limit would be passed, this buffer is freed and the kept ones stay.
        if (m_keptBytes + header->size <= m_limit) {
            m_kept.push_back(header);
            m_keptBytes += header->size;
            return;
        }
    }
    std::free(header);
}
