#include "host/Heap.h"

#include <malloc.h>

#include <vector>

void reserveHeap() {
    constexpr int MB = 1 << 20;
    // The textures and sounds of the fullest screen, a picture being decoded, and the gaps between.
    constexpr int RESERVED_MB = 128;
    // The most that the allocator accepts. No picture is as big, so all come from the heap.
    constexpr int OWN_MAPPING_MB = 32;
    mallopt(M_MMAP_THRESHOLD, OWN_MAPPING_MB * MB);
    mallopt(M_TRIM_THRESHOLD, 2 * RESERVED_MB * MB);
    const std::vector<std::vector<char>> touched(RESERVED_MB, std::vector<char>(MB, 1));
}
