/*
 * Creates and destroys the store behind its CStowenClass interface, with a counter that makes the
 * next creations fail on request.
 */
#include "CStowenStore.h"
#include <stowen/StowenControl.h>

#include <atomic>
#include <new>

namespace
{
std::atomic<int> g_failNextNew{0};
} // namespace

bool NewStowenClass(CStowenClass** store)
{
    if (!store)
        return false;
    *store = nullptr;
    if (g_failNextNew > 0)
    {
        --g_failNextNew;
        return false;
    }
    *store = new (std::nothrow) CStowenStore;
    return *store != nullptr;
}

void DelStowenClass(CStowenClass** store)
{
    if (!store)
        return;
    delete *store;
    *store = nullptr;
}

void Stowen_FailNextNew(int count)
{
    g_failNextNew = count > 0 ? count : 0;
}
