#pragma once

#include <cstdint>

namespace Vexmira
{

// The alarm factory; for now the callback it hands to the local store of alarm pictures.
class CAlarmFactoryV30
{
public:
    // Called by the local store on its own threads: its event 1 reaches the alarm manager's message
    // listener as code 1; other events are ignored. Always 1.
    static int32_t StorageCallback(int32_t code, char* text, int32_t value, void* record);
};

} // namespace Vexmira
