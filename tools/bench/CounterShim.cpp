// Preloaded into the instruction-counted run only. The codec library pulls in a library whose load-time
// set-up reads the processor's timestamp counter with an instruction the counter cannot run on a
// machine that does not report it; that one call is answered here instead (a resolution of one tick).
#include <cstdint>

extern "C" __attribute__((visibility("default"))) uint64_t _ZN3hwy8platform15TimerResolutionEv()
{
    return 1;
}
