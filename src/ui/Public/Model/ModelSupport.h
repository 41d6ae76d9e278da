#pragma once

#include "Public/CObserverBridge.h"

#include <memory>

// Ends a bridge without waiting for the event loop: no more notifications reach it, and it is freed
// once any delivery it is running has returned.
inline void ReleaseBridge(std::unique_ptr<Vexmira::CObserverBridge>& pBridge)
{
    if (pBridge == nullptr)
        return;
    pBridge->disconnect();
    pBridge->DetachAll();
    pBridge.release()->deleteLater();
}
