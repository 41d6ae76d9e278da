#pragma once
// Tokens of registered surfaces. A present pins its entry; unregistering waits for the pins.

#include "rendo/VideoSurface.h"

#include <cstdint>

namespace rendo
{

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
    uintptr_t m_token;
    IVidraSurface* m_pSurface;
};

} // namespace rendo
