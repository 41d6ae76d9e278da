#include "HeapArenas.h"

#include <malloc.h>

namespace Vexmira
{

namespace
{
// The decode workers (at most four) and the GUI thread do nearly all the allocating while video plays.
constexpr int HEAP_ARENAS = 4;
// Blocks from here up (input rings, decoders' picture pools, images) are mapped apart and go back to the
// system when freed. Left to itself the C library raises this bound to the largest block freed so far,
// and a preview cycle's new players then take their buffers from the arenas, which keep the old
// players' pages (26 MB more after one switch of 64 windows).
constexpr int MAPPED_BLOCK_BYTES = 128 * 1024;
} // namespace

void BoundHeapArenas()
{
    mallopt(M_ARENA_MAX, HEAP_ARENAS);
    mallopt(M_MMAP_THRESHOLD, MAPPED_BLOCK_BYTES);
}

} // namespace Vexmira
