#pragma once

#include "CResourceGuard.h"
#include "InfoMgr/CHandleOwner.h"

#include <kolt/Kolt.h>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace Vexmira
{

// The guards of one kind of resource by the resource's key. Guards are made and let go only here;
// the lock is never held while a guard arms, closes or goes.
template <typename Resource> class CGuardTable
{
public:
    using Guard = CResourceGuard<Resource>;

    // The resource's guard, made first when it has none (bCreated tells).
    CHandle<Guard> FindOrCreate(int32_t iKey, const CHandle<Resource>& hResource, bool& bCreated)
    {
        KOLT_Guard guard(m_mutex);
        auto it = m_mapGuards.find(iKey);
        bCreated = it == m_mapGuards.end();
        if (bCreated)
            it = m_mapGuards.emplace(iKey, m_owner.Create(hResource, true)).first;
        return it->second;
    }

    // Empty when the resource has no guard.
    CHandle<Guard> Find(int32_t iKey) const
    {
        KOLT_Guard guard(m_mutex);
        const auto it = m_mapGuards.find(iKey);
        return it == m_mapGuards.end() ? CHandle<Guard>() : it->second;
    }

    bool Contains(int32_t iKey) const
    {
        KOLT_Guard guard(m_mutex);
        return m_mapGuards.count(iKey) != 0;
    }

    bool IsEmpty() const
    {
        KOLT_Guard guard(m_mutex);
        return m_mapGuards.empty();
    }

    // Closes and lets go the resource's guard; every copy of its handle turns empty. False when it
    // had none.
    bool Remove(int32_t iKey)
    {
        CHandle<Guard> hGuard;
        {
            KOLT_Guard guard(m_mutex);
            const auto it = m_mapGuards.find(iKey);
            if (it == m_mapGuards.end())
                return false;
            hGuard = it->second;
            m_mapGuards.erase(it);
        }
        Let(hGuard);
        return true;
    }

    // Every guard, in key order.
    void RemoveAll()
    {
        std::map<int32_t, CHandle<Guard>> mapTaken;
        {
            KOLT_Guard guard(m_mutex);
            mapTaken.swap(m_mapGuards);
        }
        for (auto& [iKey, hGuard] : mapTaken)
            Let(hGuard);
    }

    // Held around a change of the table together with its arming row, so that an arm and a disarm of
    // one kind cannot leave a row without a guard or a guard without a row. Never held while a guard
    // arms.
    KOLT_Mutex& ArmingMutex() { return m_mtxArming; }

private:
    void Let(CHandle<Guard>& hGuard)
    {
        // Closed while the handle still reaches the guard's observers, so they hear it.
        try
        {
            hGuard->OffGuard();
        }
        catch (const CHandleException&)
        {
            // The guard, or a handle its observers used, went meanwhile: it is destroyed all the same.
        }
        m_owner.Destroy(hGuard);
    }

    std::map<int32_t, CHandle<Guard>> m_mapGuards;
    CHandleOwner<Guard> m_owner;
    mutable KOLT_Mutex m_mutex;
    KOLT_Mutex m_mtxArming;
};

} // namespace Vexmira
