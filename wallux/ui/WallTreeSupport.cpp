/*
 * Shared helpers for the wall trees: decoder names, meta-type registration, and the start and end
 * of an observer bridge. The caller owns the bridge from Follow and gives it up through Retire
 * when it may be delivering.
 */
#include "WallTreeSupport.h"

#include "module/MonitorInfo/MONITORINFO_ID.h"

#include "Public/CObserverBridge.h"

#include <QObject>

namespace Wallux::WallTree
{

QString DecoderName(const HDecoder& hDecoder)
{
    const auto pDecoder = hDecoder.TryPin();
    return pDecoder ? Text(pDecoder->CopyDecoderData().Name) : QString();
}

void RegisterMetaTypes()
{
    // Namespaced names: a program type of the same bare name may share the process.
    static const bool s_bRegistered = []
    {
        qRegisterMetaType<Wallux::HDecoder>("Wallux::HDecoder");
        qRegisterMetaType<Wallux::MONITORINFO_ID>("Wallux::MONITORINFO_ID");
        return true;
    }();
    (void)s_bRegistered;
}

std::unique_ptr<Vexmira::CObserverBridge> Follow(Vexmira::CObservable* pSubject,
                                                 std::function<int32_t()> fnRead, QObject* pReceiver,
                                                 std::function<void(int)> fnEvent)
{
    auto pBridge = std::make_unique<Vexmira::CObserverBridge>(pSubject, std::move(fnRead));
    // pReceiver is the connection's context object, so Qt drops the connection when the receiver
    // is destroyed.
    QObject::connect(pBridge.get(), &Vexmira::CObserverBridge::SignalEvent, pReceiver, std::move(fnEvent));
    return pBridge;
}

void Retire(std::unique_ptr<Vexmira::CObserverBridge> pBridge)
{
    if (pBridge == nullptr)
        return;
    // Detached first because deleteLater only frees the bridge later, and notifications must not
    // reach it meanwhile.
    pBridge->DetachAll();
    pBridge.release()->deleteLater();
}

} // namespace Wallux::WallTree
