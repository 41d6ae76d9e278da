#include "CSurfaceRegistry.h"

#include <condition_variable>
#include <mutex>
#include <unordered_map>

namespace rendo
{

namespace
{

struct Entry
{
    IVidraSurface* surface = nullptr;
    int pins = 0;
    bool leaving = false;
};

struct Registry
{
    std::mutex mutex;
    std::condition_variable released;
    std::unordered_map<uintptr_t, Entry> entries;
    // Tokens start far from small integers, so a port number or a stray value is never one.
    uintptr_t next = 0x5600;
};

Registry& TheRegistry()
{
    static Registry* registry = new Registry; // lives through static destruction of the surfaces
    return *registry;
}

} // namespace

CSurfacePin::CSurfacePin(uintptr_t token) : m_token(token), m_pSurface(nullptr)
{
    if (!token)
        return;
    Registry& r = TheRegistry();
    std::lock_guard<std::mutex> lock(r.mutex);
    const auto it = r.entries.find(token);
    if (it == r.entries.end() || it->second.leaving)
        return;
    ++it->second.pins;
    m_pSurface = it->second.surface;
}

CSurfacePin::~CSurfacePin()
{
    if (!m_pSurface)
        return;
    Registry& r = TheRegistry();
    std::lock_guard<std::mutex> lock(r.mutex);
    const auto it = r.entries.find(m_token);
    if (it != r.entries.end() && --it->second.pins == 0 && it->second.leaving)
        r.released.notify_all();
}

} // namespace rendo

uintptr_t VidraSurface_Register(IVidraSurface* surface)
{
    if (!surface)
        return 0;
    rendo::Registry& r = rendo::TheRegistry();
    std::lock_guard<std::mutex> lock(r.mutex);
    const uintptr_t token = ++r.next;
    r.entries[token].surface = surface;
    return token;
}

void VidraSurface_Unregister(uintptr_t token)
{
    rendo::Registry& r = rendo::TheRegistry();
    std::unique_lock<std::mutex> lock(r.mutex);
    const auto it = r.entries.find(token);
    if (it == r.entries.end())
        return;
    it->second.leaving = true;
    r.released.wait(lock, [&] { return it->second.pins == 0; });
    r.entries.erase(it);
}
