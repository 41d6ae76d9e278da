#pragma once

#include "Public/CCompactMutex.h"

#include <memory>
#include <mutex>

namespace Vexmira
{

// A part's reference to the object that owns it (a channel's device, a camera's group). A call in
// flight can keep a part alive after its owner has gone, so the part reaches the owner only through
// Pin, which keeps the owner alive for the call, and the owner cuts the reference before it lets the
// part go. T derives from std::enable_shared_from_this<T>.
template <typename T> class COwnerRef
{
public:
    explicit COwnerRef(T* pOwner) : m_pOwner(pOwner) {}
    COwnerRef(const COwnerRef&) = delete;
    COwnerRef& operator=(const COwnerRef&) = delete;

    // Null once cut, and while the owner is being built or destroyed.
    std::shared_ptr<T> Pin() const
    {
        std::lock_guard lock(m_mutex);
        return m_pOwner != nullptr ? m_pOwner->weak_from_this().lock() : nullptr;
    }

    // The owner's memory stays valid while a Pin holds the lock, so cutting waits for it.
    void Cut()
    {
        std::lock_guard lock(m_mutex);
        m_pOwner = nullptr;
    }

private:
    mutable CCompactMutex m_mutex;
    T* m_pOwner;
};

} // namespace Vexmira
