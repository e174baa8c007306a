#include "base/AllocatorPolicy.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace wuxia {

// Decoded pictures and the GL textures made of them come and go by megabytes. glibc would carve them out of its heap
// once one such block has been freed, as it raises its threshold for mapping to the largest block given back, and the
// holes that they leave stay resident. Mapped on their own, they return to the system when freed. Every thread that
// allocates would get a heap of its own besides, whose freed room stays resident too: the picture loader's workers
// alone held megabytes so. All threads share one heap instead; none of them allocates often enough to wait for it.
void setAllocatorPolicy()
{
#ifdef __GLIBC__
    constexpr int kLargeBlock = 1 << 20;
    static const bool once = mallopt(M_MMAP_THRESHOLD, kLargeBlock) && mallopt(M_ARENA_MAX, 1);
    (void)once;
#endif
}

} // namespace wuxia
