#pragma once

#include "Public/CEventObservable.h"
#include "Public/CObserver.h"

#include <kolt/Kolt.h>

#include <cstdint>
#include <string>

namespace Vexmira
{

// The arming failure text of a kind (0 device, 1 NVR, 2 decoder) in the current language, or in
// English when the translation does not have exactly one name and one code in it.
std::string FormatGuardFailure(int iKind, const std::string& strName, int code);

// Keeps the SDK alarm channel of one logged-in resource open: armed on demand and after every login,
// closed before every logout and when the guard goes. Observers hear 1 when the channel opened and 2
// when it closed; a failed opening goes to the alarm manager's message listener.
class CAlarmGuard : public CEventObservable<CAlarmGuard>, public CObserver
{
public:
    enum
    {
        EVENT_GUARD_ON = 1,
        EVENT_GUARD_OFF = 2,
    };

    CAlarmGuard(const CAlarmGuard&) = delete;
    CAlarmGuard& operator=(const CAlarmGuard&) = delete;

    // True when a channel is open afterwards; false without an SDK call when the resource is gone or
    // not logged in.
    bool OnGuard();
    // Closes an open channel while the resource is logged in.
    void OffGuard();
    bool IsGuarded() const;
    bool CanGuard() const;
    // The resource's events: 1 arms, 2 (logout begins) closes the channel.
    void Update() override;

protected:
    CAlarmGuard() = default;
    ~CAlarmGuard() override = default;

    // Called first by the final class's destructor: no notification of the resource reaches a guard
    // being torn down, then the channel closes.
    void Release();

    // The resource calls below may throw CHandleException when it has gone.
    virtual bool IsResourceGone() const = 0;
    virtual bool IsResourceLoggedIn() const = 0;
    virtual int32_t ResourceUserID() const = 0;
    virtual int32_t ResourceEvent() const = 0;
    virtual std::string ResourceName() const = 0;
    // The SDK setup call of this kind: the alarm handle, or -1.
    virtual int32_t SetupChannel(int32_t iUserID) const = 0;
    // Index of the arming failure format and the log prefix of this kind.
    virtual int FailureFormat() const = 0;
    virtual const char* LogPrefix() const = 0;

private:
    // Under m_mutex: closes an open channel; true when one was closed.
    bool CloseChannel();

    int32_t m_iAlarmHandle = -1;
    mutable KOLT_Mutex m_mutex;
};

} // namespace Vexmira
