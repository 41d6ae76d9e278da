/*
 * Keeps the table that turns a window token into the host's widget, under one mutex. The host
 * registers and unregisters widgets, and the library looks them up through HostWindow.
 */
#include "TessviaHosts.h"

#include <tessvia/TessviaHost.h>

#include <QPointer>
#include <QWidget>

#include <map>
#include <mutex>

namespace
{

std::mutex g_mtxHosts;
// QPointer turns null when its widget is destroyed, so a stale token yields nullptr instead of a
// dangling pointer.
std::map<uint32_t, QPointer<QWidget>> g_mapHosts;
uint32_t g_uLastToken = 0;

} // namespace

namespace Tessvia
{

QWidget* HostWindow(uint32_t uToken)
{
    std::lock_guard<std::mutex> lock(g_mtxHosts);
    const auto it = g_mapHosts.find(uToken);
    return it != g_mapHosts.end() ? it->second.data() : nullptr;
}

} // namespace Tessvia

extern "C"
{

    uint32_t TessviaHost_Register(QWidget* pWidget)
    {
        if (pWidget == nullptr)
            return 0;
        std::lock_guard<std::mutex> lock(g_mtxHosts);
        // A widget gone since its registration leaves only a null entry: drop those first.
        std::erase_if(g_mapHosts, [](const auto& entry) { return entry.second.isNull(); });
        // Incremented first, so tokens start at 1 and 0 can mean refusal.
        const uint32_t uToken = ++g_uLastToken;
        g_mapHosts.emplace(uToken, QPointer<QWidget>(pWidget));
        return uToken;
    }

    void TessviaHost_Unregister(uint32_t uToken)
    {
        std::lock_guard<std::mutex> lock(g_mtxHosts);
        g_mapHosts.erase(uToken);
    }
}
