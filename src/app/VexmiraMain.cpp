#include "kolt/Kolt.h"

#include <cstdio>

// Until the application shell exists the program only brings the runtime up and down.
int VexmiraMain(int /*argc*/, char* /*argv*/[])
{
    KOLT_Init();
    std::printf("Vexmira started\n");
    KOLT_Fini();
    return 0;
}
