#pragma once
// Finds the object of a player port for the player's callbacks, which know only the port. One map
// per kind of player object, built before main and destroyed at exit.

#include <kolt/Kolt.h>

#include <cstdint>
#include <map>

namespace Vexmira
{

template <typename T> class CPlayerPortMap
{
public:
    // A port already in the map keeps its first entry.
    static void Register(int32_t iPort, T* pObject)
    {
        KOLT_Guard guard(s_mutex);
        s_ports.emplace(iPort, pObject);
    }
    static void Unregister(int32_t iPort)
    {
        KOLT_Guard guard(s_mutex);
        s_ports.erase(iPort);
    }
    static T* Find(int32_t iPort)
    {
        KOLT_Guard guard(s_mutex);
        const auto it = s_ports.find(iPort);
        return it == s_ports.end() ? nullptr : it->second;
    }

private:
    static inline KOLT_Mutex s_mutex;
    static inline std::map<int32_t, T*> s_ports;
};

} // namespace Vexmira
