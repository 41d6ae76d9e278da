#pragma once

#include "Public/CObserverBridge.h"

#include <QThread>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>

// True on the thread a model lives in: models are changed there only.
inline bool IsOwnThread(const QObject* pModel)
{
    return QThread::currentThread() == pModel->thread();
}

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

// Copies at most uMax bytes, cut at the field's end; the field always ends with a zero.
template <std::size_t N> void CopyField(char (&field)[N], const char* pszText, std::size_t uMax = N - 1)
{
    std::memset(field, 0, N);
    std::strncpy(field, pszText, std::min(uMax, N - 1));
}
