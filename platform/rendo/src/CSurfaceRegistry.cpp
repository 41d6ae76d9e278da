#include "CSurfaceRegistry.h"

#include <atomic>
#include <mutex>
#include <shared_mutex>
#include <unordered_map>

namespace rendo
{

struct SurfaceEntry
{
    IVidraSurface* surface = nullptr;
    std::atomic<int> pins{0};
};

namespace
{

// Every shown frame looks its surface up: readers share the lock, so 64 decoding threads never wait
// for each other here.
struct Registry
{
    std::shared_mutex mutex;
    std::unordered_map<uintptr_t, std::shared_ptr<SurfaceEntry>> entries;
    // Tokens start far from small integers, so a port number or a stray value is never one.
    uintptr_t next = 0x5600;
};

Registry& TheRegistry()
{
    static Registry* registry = new Registry; // lives through static destruction of the surfaces
    return *registry;
}

} // namespace

CSurfacePin::CSurfacePin(uintptr_t token)
{
    if (!token)
        return;
    Registry& r = TheRegistry();
    std::shared_lock<std::shared_mutex> lock(r.mutex);
    const auto it = r.entries.find(token);
    if (it == r.entries.end())
        return;
    m_entry = it->second;
    m_entry->pins.fetch_add(1);
    m_pSurface = m_entry->surface;
}

CSurfacePin::~CSurfacePin()
{
    if (m_entry && m_entry->pins.fetch_sub(1) == 1)
        m_entry->pins.notify_all();
}

} // namespace rendo

uintptr_t VidraSurface_Register(IVidraSurface* surface)
{
    if (!surface)
        return 0;
    rendo::Registry& r = rendo::TheRegistry();
    std::unique_lock<std::shared_mutex> lock(r.mutex);
    const uintptr_t token = ++r.next;
    auto entry = std::make_shared<rendo::SurfaceEntry>();
    entry->surface = surface;
    r.entries.emplace(token, std::move(entry));
    return token;
}

void VidraSurface_Unregister(uintptr_t token)
{
    std::shared_ptr<rendo::SurfaceEntry> entry;
    {
        rendo::Registry& r = rendo::TheRegistry();
        std::unique_lock<std::shared_mutex> lock(r.mutex);
        const auto it = r.entries.find(token);
        if (it == r.entries.end())
            return;
        entry = it->second;
        r.entries.erase(it);
    }
    // No new pin finds the entry now; wait for those taken before.
    for (int pins = entry->pins.load(); pins != 0; pins = entry->pins.load())
        entry->pins.wait(pins);
}
