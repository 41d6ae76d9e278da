#pragma once

#include "CHandle.h"
#include "CObservableStream.h"
#include "COwnerRef.h"
#include "DataProcess/CStreamDataProcess.h"
#include "Public/CObserver.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>

namespace Vexmira
{

class CChannel;
class CGroup;
class CSMS;
struct tagGroupData;

// A camera as the operator sees it: one channel of one device placed in one group, with the settings
// it is viewed with. Created and deleted only by its group; everyone else holds CHandle<CStream>.
class CStream : public CObservableStream, public CObserver
{
public:
    enum
    {
        EVENT_ONLINE = 1,
        EVENT_OFFLINE = 2,
        EVENT_REMOVING = 3,
        EVENT_NAME_CHANGED = 4,
        EVENT_NVR_ASSIGNED = 5,
        EVENT_NVR_ENDED = 6,
        EVENT_NVR_LOGOUT = 7,
        EVENT_SMS_ASSIGNED = 8,
        EVENT_SMS_REMOVED = 9,
        EVENT_STREAM_TYPE_CHANGED = 10,
        EVENT_PROTOCOL_CHANGED = 11,
    };

    // Throws CError kind 4 when the record names a stream-media server that is not loaded; the
    // channel then keeps no trace of the failed object.
    CStream(const StreamInfo& struInfo, const CHandle<CChannel>& hChannel, CGroup* pGroup);
    ~CStream() override;
    CStream(const CStream&) = delete;
    CStream& operator=(const CStream&) = delete;

    // Copies the record under its copy lock only: an observer this stream notifies while it holds m_lock
    // copies it too, and a preview thread may copy it while a settings save writes it.
    void GetInfo(StreamInfo& struInfo) const
    {
        std::lock_guard guard(m_recordMutex);
        struInfo = m_struInfo;
    }
    // The key is set when the camera is made and never written again: any thread may read it.
    int32_t GetLSH() const { return m_struInfo.LSH; }
    const CHandle<CChannel>& GetChannel() const { return m_hChannel; }
    bool IsOnline() const;
    // Keeps the group alive while the caller holds it; null once the camera has left its group.
    std::shared_ptr<const tagGroupData> GetGroupData() const;

    // False for an empty name and without the group-management right (last error
    // ERR_NO_USER_RIGHT, nothing changed); 128 characters are kept.
    bool SetName(const std::string& strName);
    // False, changing nothing, unless the signed-in user may configure this camera.
    bool SetStreamType(int iStreamType);
    void SetProtocol(int iProtocol);
    // An empty handle takes the camera off its server.
    // Needs the stream-media-server right, or the camera-settings right on this camera: refused, false
    // with nothing changed and the last error ERR_NO_USER_RIGHT.
    bool SetSMS(const CHandle<CSMS>& hSMS);
    // The Connection page's save: transport protocol, stream type (0 main, 1 sub) and server at once.
    // False, changing nothing, unless the signed-in user may configure this camera; otherwise one row
    // write and one notification (server, else stream type, else protocol), none when nothing changed.
    bool SetConnectionParams(int iProtocol, int iStreamType, const CHandle<CSMS>& hSMS);
    // The camera's stream-media server; empty when it takes its video from the device.
    CHandle<CSMS> GetSMS();

    // The channel or the server notified.
    void Update() override;

private:
    friend class CGroup;
    // Before the group lets the camera go.
    void LeaveGroup() { m_group.Cut(); }
    void WriteRow();
    // One int field of the record: written and notified only when it changes.
    void SetField(int32_t StreamInfo::*pField, int iValue, int iEvent);

    StreamInfo m_struInfo;
    const CHandle<CChannel> m_hChannel;
    CHandle<CSMS> m_hSMS;
    // Whether this stream is attached to the link of m_hSMS (it stays so after the server is deleted).
    bool m_bSMSObserved = false;
    // Serialises server changes, whose link attach and detach run outside m_lock.
    CCompactMutex m_smsMutex;
    COwnerRef<CGroup> m_group;
    // Guards the record and the server handle; observers may read while notified, never write.
    mutable std::shared_mutex m_lock;
    // Taken last, around each write of the record under m_lock and by GetInfo, which takes nothing else.
    mutable CCompactMutex m_recordMutex;
};

} // namespace Vexmira
