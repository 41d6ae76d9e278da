#pragma once
// Tokens of registered surfaces. A present pins its entry; unregistering waits for the pins.

#include "rendo/VideoSurface.h"

#include <cstdint>
#include <memory>

namespace rendo
{

struct SurfaceEntry;

class CSurfacePin
{
public:
    explicit CSurfacePin(uintptr_t token);
    ~CSurfacePin();
    CSurfacePin(const CSurfacePin&) = delete;
    CSurfacePin& operator=(const CSurfacePin&) = delete;
    IVidraSurface* get() const { return m_pSurface; }
    IVidraSurface* operator->() const { return m_pSurface; }
    explicit operator bool() const { return m_pSurface != nullptr; }

private:
    std::shared_ptr<SurfaceEntry> m_entry;
    IVidraSurface* m_pSurface = nullptr;
};

} // namespace rendo
