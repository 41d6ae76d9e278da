#include "HeapArenas.h"

#include <malloc.h>

namespace Vexmira
{

namespace
{
// The decode workers (at most four) and the GUI thread do nearly all the allocating while video plays.
constexpr int HEAP_ARENAS = 4;
} // namespace

void BoundHeapArenas()
{
    mallopt(M_ARENA_MAX, HEAP_ARENAS);
}

} // namespace Vexmira
