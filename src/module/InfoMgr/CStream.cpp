/*
 * Holds one camera's settings record, writes changes to its database row and tells its observers
 * about them. The camera itself observes its channel and its stream-media server: channel events
 * are passed on, and the deletion of the server clears the route. A change is made in the record
 * and written to the row under an exclusive m_lock, and observers are notified after that lock is
 * released. Where several locks are needed the order is m_smsMutex, m_lock, m_recordMutex. Server
 * changes also move the observer link, with m_bSMSObserved recording whether there is one to
 * detach.
 */
#include "CStream.h"

#include "CGroup.h"
#include "CSMS.h"
#include "CSMSMgr.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "InfoMgr/UserMgr/RightCheck.h"
#include "InfoMgrText.h"
#include "Public/CError.h"
#include "Public/CSingleton.h"

#include <mutex>

namespace Vexmira
{

CStream::CStream(const StreamInfo& struInfo, const CHandle<CChannel>& hChannel, CGroup* pGroup)
    : m_struInfo(struInfo), m_hChannel(hChannel), m_group(pGroup)
{
    CObserver::Attach(m_hChannel.GetLink());
    try
    {
        // The channel gets a plain pointer to this object, which the destructor has to take back
        // with RemoveStream.
        m_hChannel->AddStream(this);
    }
    catch (const CHandleException&)
    {
        // The channel went while the camera was being built; the group drops such cameras.
    }

    if (m_struInfo.SMSLSH == -1)
    {
        return;
    }
    m_hSMS = CSingleton<CSMSMgr>::GetInstance()->GetSMSByLSH(m_struInfo.SMSLSH);
    if (m_hSMS.IsEmpty())
    {
        // The destructor does not run for a failed construction: leave nothing behind on the channel.
        if (const auto pChannel = m_hChannel.TryPin())
        {
            pChannel->RemoveStream(this);
        }
        CObserver::Detach(m_hChannel.GetLink());
        throw CError(CError::InconsistentDatabase, "Database exception, the channel's SMS is not existed.",
                     0);
    }
    CObserver::Attach(m_hSMS.GetLink());
    // Set only once Attach has returned, so a later detach matches a link that was really made.
    m_bSMSObserved = true;
}

CStream::~CStream()
{
    try
    {
        // Observers hear an offline event from a camera that goes while its channel is still
        // online.
        if (IsOnline())
        {
            Notify(EVENT_OFFLINE);
        }
    }
    catch (...)
    {
        // An observer that fails cannot keep the camera alive.
    }
    // Detach here, while the members still exist, so no notification can reach a half-destroyed camera.
    CObserver::Detach(m_hChannel.GetLink());
    if (const auto pChannel = m_hChannel.TryPin())
    {
        pChannel->RemoveStream(this);
    }
    // Waits for a server change under way on another thread, so the flag and the handle belong
    // together.
    std::lock_guard smsGuard(m_smsMutex);
    // The flag decides, not the handle: after the server is deleted the handle is empty but the
    // link is still attached.
    if (m_bSMSObserved)
    {
        CObserver::Detach(m_hSMS.GetLink());
        m_bSMSObserved = false;
    }
}

bool CStream::IsOnline() const
{
    const auto pChannel = m_hChannel.TryPin();
    return pChannel && pChannel->IsOnline();
}

std::shared_ptr<const tagGroupData> CStream::GetGroupData() const
{
    const std::shared_ptr<CGroup> pGroup = m_group.Pin();
    // The returned pointer leads to the group's data but shares ownership of the group itself,
    // which is what keeps the data valid.
    return pGroup != nullptr ? std::shared_ptr<const tagGroupData>(pGroup, pGroup->GetInfo()) : nullptr;
}

void CStream::WriteRow()
{
    // Writes the whole record, so the callers here hold m_lock exclusively and no other change can
    // slip in between record and row.
    CStreamDataProcess::Update(m_struInfo);
}

bool CStream::SetName(const std::string& strName)
{
    // The name is tested first, so an empty one is refused without the right being checked.
    if (KeepsNothing(m_struInfo.Name, strName) ||
        !MayManage(RIGHT_GROUP_MANAGEMENT, "CStream::SetName", *this))
    {
        return false;
    }
    std::shared_lock readLock(m_lock);
    if (SameFixedText(m_struInfo.Name, strName))
    {
        return true;
    }
    // A shared lock cannot be turned into an exclusive one; asking for the second while holding
    // the first would block this thread for good.
    readLock.unlock();
    {
        std::unique_lock writeLock(m_lock);
        {
            std::lock_guard recordGuard(m_recordMutex);
            CopyFixedText(m_struInfo.Name, strName);
        }
        WriteRow();
    }
    // Observers run under the shared lock: they may read the camera, but one that calls a setter
    // taking the exclusive lock on this thread would deadlock.
    readLock.lock();
    Notify(EVENT_NAME_CHANGED);
    return true;
}

// The member pointer picks the field, so SetStreamType and SetProtocol share one sequence of
// compare, write and notify, with the same locking as SetName.
void CStream::SetField(int32_t StreamInfo::*pField, int iValue, int iEvent)
{
    std::shared_lock readLock(m_lock);
    if (m_struInfo.*pField == iValue)
    {
        return;
    }
    readLock.unlock();
    {
        std::unique_lock writeLock(m_lock);
        {
            std::lock_guard recordGuard(m_recordMutex);
            m_struInfo.*pField = iValue;
        }
        WriteRow();
    }
    readLock.lock();
    Notify(iEvent);
}

bool CStream::SetStreamType(int iStreamType)
{
    int32_t iLSH = -1;
    {
        // The key is copied out and the lock released, so the right check runs without m_lock.
        std::shared_lock lock(m_lock);
        iLSH = m_struInfo.LSH;
    }
    if (!MayManageTarget(RIGHT_CAMERA_CONFIGURATION, iLSH, "CStream::SetStreamType", *this))
    {
        return false;
    }
    SetField(&StreamInfo::StreamType, iStreamType, EVENT_STREAM_TYPE_CHANGED);
    return true;
}

bool CStream::SetConnectionParams(int iProtocol, int iStreamType, const CHandle<CSMS>& hSMS)
{
    int32_t iLSH = -1;
    {
        std::shared_lock lock(m_lock);
        iLSH = m_struInfo.LSH;
    }
    if (!MayManageTarget(RIGHT_CAMERA_CONFIGURATION, iLSH, "CStream::SetConnectionParams", *this))
    {
        return false;
    }
    // Stays -1, the record's value for no server, when the handle is empty or its server is gone.
    int32_t iServerLSH = -1;
    if (const auto pServer = hSMS.TryPin())
    {
        iServerLSH = pServer->GetInfo()->LSH;
    }
    std::lock_guard smsGuard(m_smsMutex);
    CHandle<CSMS> hOld;
    bool bOldObserved = false;
    bool bServerChanged = false;
    int iEvent = 0;
    {
        std::unique_lock writeLock(m_lock);
        bServerChanged = !(hSMS == m_hSMS);
        const bool bStreamChanged = m_struInfo.StreamType != iStreamType;
        const bool bProtocolChanged = m_struInfo.Protocol != iProtocol;
        if (!bServerChanged && !bStreamChanged && !bProtocolChanged)
        {
            return true;
        }
        {
            std::lock_guard recordGuard(m_recordMutex);
            m_struInfo.Protocol = iProtocol;
            m_struInfo.StreamType = iStreamType;
            if (bServerChanged)
                m_struInfo.SMSLSH = iServerLSH;
        }
        if (bServerChanged)
        {
            // The old handle and its flag are kept for the detach, which has to wait until m_lock
            // is released.
            hOld = m_hSMS;
            bOldObserved = m_bSMSObserved;
            m_hSMS = hSMS;
            m_bSMSObserved = false;
        }
        WriteRow();
        // One event stands for the whole save, so observers should read the record again: a new
        // server together with a new stream type raises only EVENT_SMS_ASSIGNED.
        iEvent = bServerChanged ? (hSMS.IsEmpty() ? EVENT_SMS_REMOVED : EVENT_SMS_ASSIGNED)
                                : (bStreamChanged ? EVENT_STREAM_TYPE_CHANGED : EVENT_PROTOCOL_CHANGED);
    }
    // Links are attached and detached outside the record lock, as SetSMS does.
    if (bServerChanged)
    {
        if (bOldObserved)
        {
            CObserver::Detach(hOld.GetLink());
        }
        if (!hSMS.IsEmpty())
        {
            CObserver::Attach(hSMS.GetLink());
            std::unique_lock writeLock(m_lock);
            m_bSMSObserved = true;
        }
    }
    Notify(iEvent);
    return true;
}

void CStream::SetProtocol(int iProtocol)
{
    SetField(&StreamInfo::Protocol, iProtocol, EVENT_PROTOCOL_CHANGED);
}

bool CStream::SetSMS(const CHandle<CSMS>& hSMS)
{
    int32_t iCameraLSH = -1;
    {
        std::shared_lock lock(m_lock);
        iCameraLSH = m_struInfo.LSH;
    }
    // Either right is enough. The camera right is checked only when the user lacks the server
    // right.
    if (!CSingleton<CUserMgr>::GetInstance()->HasRight(RIGHT_SMS_MANAGEMENT, -1) &&
        !MayManageTarget(RIGHT_CAMERA_CONFIGURATION, iCameraLSH, "CStream::SetSMS", *this))
    {
        return false;
    }
    // Links are attached and detached outside the record lock: a server notifying on another thread
    // reaches Update, which takes that lock.
    std::lock_guard smsGuard(m_smsMutex);
    CHandle<CSMS> hOld;
    bool bOldObserved = false;
    bool bHadServer = false;
    {
        std::unique_lock writeLock(m_lock);
        if (hSMS == m_hSMS)
        {
            return true;
        }
        hOld = m_hSMS;
        bOldObserved = m_bSMSObserved;
        // Taken before the handle is replaced. A server already deleted counts as none here, so no
        // second removal event is sent, while bOldObserved can still be true and its link is
        // detached.
        bHadServer = !m_hSMS.IsEmpty();
        m_hSMS = hSMS;
        m_bSMSObserved = false;
        int32_t iLSH = -1;
        if (const auto pServer = m_hSMS.TryPin())
        {
            iLSH = pServer->GetInfo()->LSH;
        }
        {
            std::lock_guard recordGuard(m_recordMutex);
            m_struInfo.SMSLSH = iLSH;
        }
        WriteRow();
    }
    if (bOldObserved)
    {
        CObserver::Detach(hOld.GetLink());
    }
    if (bHadServer)
    {
        // Going from one server to another sends a removed event and then an assigned one. At the
        // first of them the record already names the new server.
        Notify(EVENT_SMS_REMOVED);
    }
    if (!hSMS.IsEmpty())
    {
        CObserver::Attach(hSMS.GetLink());
        {
            std::unique_lock writeLock(m_lock);
            m_bSMSObserved = true;
        }
        Notify(EVENT_SMS_ASSIGNED);
    }
    return true;
}

void CStream::Update()
{
    int32_t iChannelEvent = 0;
    {
        const auto pChannel = m_hChannel.TryPin();
        if (!pChannel)
        {
            return;
        }
        // Update receives no argument, so the channel's event type is what tells a channel event
        // from one of the server. The pin ends with this block, before any observer runs.
        iChannelEvent = pChannel->GetEventType();
    }
    switch (iChannelEvent)
    {
    case CChannel::EVENT_ONLINE:
    case CChannel::EVENT_OFFLINE:
    case CChannel::EVENT_REMOVING:
        // Passed on under the channel's own number, so CChannel's values for these three events
        // must stay equal to EVENT_ONLINE, EVENT_OFFLINE and EVENT_REMOVING here.
        Notify(iChannelEvent);
        return;
    case CChannel::EVENT_NVR_ASSIGNED:
        Notify(EVENT_NVR_ASSIGNED);
        return;
    case CChannel::EVENT_NVR_ENDED:
        Notify(EVENT_NVR_ENDED);
        return;
    case CChannel::EVENT_NVR_LOGOUT:
        Notify(EVENT_NVR_LOGOUT);
        return;
    default:
        break;
    }

    // Not the channel: the server. Only its deletion matters; changes of its settings are not forwarded.
    {
        std::unique_lock writeLock(m_lock);
        // A filled handle means the server still exists, and -1 means there is none or its
        // deletion was already handled. An empty handle with a key such as 5 is a server just
        // deleted.
        if (!m_hSMS.IsEmpty() || m_struInfo.SMSLSH == -1)
        {
            return;
        }
        {
            std::lock_guard recordGuard(m_recordMutex);
            m_struInfo.SMSLSH = -1;
        }
        WriteRow();
    }
    // The link stays attached and m_bSMSObserved stays true; the next server change or the
    // destructor detaches it.
    Notify(EVENT_SMS_REMOVED);
}

CHandle<CSMS> CStream::GetSMS()
{
    // SetSMS and SetConnectionParams replace the handle under this mutex, so a caller waits for a
    // change in progress and gets its result.
    std::lock_guard lock(m_smsMutex);
    return m_hSMS;
}

} // namespace Vexmira
