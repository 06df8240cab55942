#include "host/Heap.h"

#include <malloc.h>

void configureHeap() {
    // Setting the threshold also stops the allocator from raising it each time that such a block is
    // freed, after which pictures would come from the heap and their memory would stay there.
    constexpr int OWN_MAPPING_FROM = 256 << 10;
    mallopt(M_MMAP_THRESHOLD, OWN_MAPPING_FROM);
}
