#pragma once
// The C library's heap in a process of many threads.

namespace Vexmira
{

// Bounds the heap's arenas: by default the C library gives a thread that finds the heap locked an
// arena of its own, up to eight per core, and each arena keeps the pictures and packets freed in it for
// its thread alone. With the live view's players, the device threads and the pages' workers (a hundred
// threads), the arenas held more than the main heap. Large blocks are mapped apart at a fixed bound. Call
// first thing in main, before other threads.
void BoundHeapArenas();

} // namespace Vexmira
