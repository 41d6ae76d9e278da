#pragma once

#include "Public/CBaseThread.h"
#include "Public/CNoncopyable.h"
#include "Public/CSingleton.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <list>
#include <utility>

namespace Vexmira
{

// Receives the device SDK's exception reports. They are queued and handled on the manager's thread: a
// broken voice talk ends, a broken link logs its device or NVR out, so that the login threads bring it
// back.
class CExceptionMgr : public CSingleton<CExceptionMgr>, private CNoncopyable, public CBaseThread
{
    friend class CSingleton<CExceptionMgr>;

public:
    static constexpr uint32_t EXCEPTION_EXCHANGE = 0x8000;
    static constexpr uint32_t EXCEPTION_VOICE_TALK = 0x8001;

    // Registers the SDK callback and starts the thread; the thread start's result.
    bool Start();
    // Stops the thread, then unregisters; reports still queued stay unhandled.
    void Stop();
    // Reports queued and not yet handled.
    std::size_t PendingCount() const;

    bool InitInstance() override;
    void ExitInstance() override;
    bool Run() override;

    static void ExceptionCallback(uint32_t uType, int32_t iUserID, int32_t iHandle, void* pUser);

private:
    CExceptionMgr() = default;
    ~CExceptionMgr() override;

    // Logs out the device or NVR of the login; false when neither has it.
    static bool LogoutDevice(int32_t iUserID);
    static bool LogoutNVR(int32_t iUserID);

    std::list<std::pair<uint32_t, int32_t>> m_lstPending;
    std::atomic<bool> m_bRegistered{false};
};

} // namespace Vexmira
