/*
 * Keeps a channel's record and its database row in step, passes online and NVR changes on to
 * observers, and reads names and zoom settings from the device through the SDK. The setters for
 * number, type and picture path change the record and write the row under m_recordLock, and skip
 * both when the value is unchanged. The NVR handle, streams and presets have mutexes of their own;
 * where two are needed, m_nvrMutex is taken before m_recordLock. The device is pinned for each
 * call, and fallback values such as user ID -1 are returned once it is gone.
 */
#include "CChannel.h"

#include "CDevice.h"
#include "DataProcess/CNetSysTransaction.h"
#include "DataProcess/FixedText.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "Public/CError.h"
#include "Public/Utilities/DeviceText.h"

#include <quadrel/Quadrel.h>

#include <algorithm>
#include <cstring>
#include <mutex>

namespace Vexmira
{

namespace
{

constexpr int32_t PRESET_COUNT = 256;

} // namespace

CChannel::CChannel(const tagChannelData& struData, CDevice* pDevice, bool bOnline,
                   const std::vector<tagPresetData>* pPresets)
    : m_struData(struData), m_device(pDevice), m_bOnline(bOnline)
{
    // A null pPresets means the rows are read here; a pointer to an empty list is taken as it is,
    // without a query.
    if (pPresets)
        m_vecPresets = *pPresets;
    else
        CPresetDataProcess::SelectByChannel(m_vecPresets, m_struData.LSH);
    // -1 stands for no NVR. Any other number must be known to CNVRMgr by the time the channel is
    // built, or construction throws.
    if (m_struData.NVRLSH != -1)
    {
        CHandle<CNVR> hNVR = CSingleton<CNVRMgr>::GetInstance()->GetNVRByLSH(m_struData.NVRLSH);
        if (hNVR.IsEmpty())
        {
            throw CError(CError::InconsistentDatabase, "Datebase exception, channel's NVR is not existed.",
                         0);
        }
        m_hNVR = hNVR;
        CObserver::Attach(m_hNVR.GetLink());
        // Remembers that the link was joined, so that SetNVR knows it has one to leave.
        m_bNVRObserved = true;
    }
}

CChannel::~CChannel()
{
    // A channel that goes while online still tells its observers EVENT_OFFLINE.
    SetOffline();
}

void CChannel::SetOnline()
{
    // exchange returns the former state, so repeated or simultaneous calls raise the event once
    // per real change.
    if (!m_bOnline.exchange(true))
    {
        Notify(EVENT_ONLINE);
    }
}

void CChannel::SetOffline()
{
    if (m_bOnline.exchange(false))
    {
        Notify(EVENT_OFFLINE);
    }
}

// Callers hold m_recordLock exclusively, so rows reach the database in the order in which the
// record changed.
void CChannel::UpdateRowLocked()
{
    CChannelDataProcess::Update(m_struData);
}

void CChannel::SetChannelNo(int32_t iChannelNo)
{
    std::unique_lock lock(m_recordLock);
    if (m_struData.ChannelNo == iChannelNo)
    {
        return;
    }
    m_struData.ChannelNo = iChannelNo;
    UpdateRowLocked();
}

void CChannel::SetChannelType(int32_t iType)
{
    std::unique_lock lock(m_recordLock);
    if (m_struData.ChannelType == iType)
    {
        return;
    }
    m_struData.ChannelType = iType;
    UpdateRowLocked();
}

void CChannel::SetPicturePath(const std::string& strPath)
{
    std::unique_lock lock(m_recordLock);
    if (FixedText(m_struData.PicturePath) == strPath)
    {
        return;
    }
    CopyFixedText(m_struData.PicturePath, strPath);
    UpdateRowLocked();
}

std::string CChannel::GetPicturePath() const
{
    std::shared_lock lock(m_recordLock);
    return FixedText(m_struData.PicturePath);
}

bool CChannel::RefreshName()
{
    if (!IsOnline())
    {
        return false;
    }
    const int32_t iUserID = GetUserID();
    if (m_struData.ChannelType == TYPE_ZERO)
    {
        QDR_ZEROCHAN_CFG struZero{};
        // For a zero channel the answer only decides between success and failure; the stored name
        // is left alone.
        if (!QDR_GetDVRConfig(iUserID, QDR_GET_ZEROCHAN_CFG, m_struData.ChannelNo, &struZero,
                              sizeof(struZero), nullptr))
        {
            SetErrorCode(ERR_MODULE_RESOURCE, ERR_SOURCE_SDK, QDR_GetLastError());
            return false;
        }
        return true;
    }
    QDR_PICTURE_CFG struPicture{};
    // Asked before m_recordLock is taken, so a slow device does not hold up readers of the record.
    if (!QDR_GetDVRConfig(iUserID, QDR_GET_PICTURE_CFG, m_struData.ChannelNo, &struPicture,
                          sizeof(struPicture), nullptr))
    {
        SetErrorCode(ERR_MODULE_RESOURCE, ERR_SOURCE_SDK, QDR_GetLastError());
        return false;
    }
    const std::string strName = DeviceTextToStdString(struPicture.channelName);
    // A device without a name for the channel counts as success, and the stored name stays.
    if (strName.empty())
    {
        return true;
    }
    std::unique_lock lock(m_recordLock);
    if (FixedText(m_struData.Name) != strName)
    {
        CopyFixedText(m_struData.Name, strName);
        UpdateRowLocked();
    }
    return true;
}

std::shared_ptr<const tagDeviceData> CChannel::GetDeviceData() const
{
    const std::shared_ptr<CDevice> pDevice = m_device.Pin();
    return pDevice != nullptr ? std::shared_ptr<const tagDeviceData>(pDevice, pDevice->GetInfo()) : nullptr;
}

int32_t CChannel::GetUserID() const
{
    const std::shared_ptr<CDevice> pDevice = m_device.Pin();
    return pDevice != nullptr ? pDevice->GetUserID() : -1;
}

NetDiskTable CChannel::GetNetDisks() const
{
    const std::shared_ptr<CDevice> pDevice = m_device.Pin();
    return pDevice != nullptr ? pDevice->GetNetDisks() : NetDiskTable();
}

uint8_t CChannel::GetDeviceCapability() const
{
    const std::shared_ptr<CDevice> pDevice = m_device.Pin();
    // Without a device no capability bit is set.
    return pDevice != nullptr ? pDevice->GetSupportByte() : 0;
}

std::string CChannel::GetLoginAddress() const
{
    const std::shared_ptr<CDevice> pDevice = m_device.Pin();
    return pDevice != nullptr ? pDevice->GetLoginAddress() : std::string();
}

void CChannel::SetNVR(const CHandle<CNVR>& hNVR)
{
    // The NVR link notifies into Update with its lock held, and Update takes m_nvrMutex: the link is
    // left and joined with m_nvrMutex released, and assignments keep their order by a lock of their own.
    std::lock_guard assign(m_nvrAssignMutex);
    // These locals carry the decisions made under m_nvrMutex to the steps that run after its
    // release.
    CHandle<CNVR> hOld;
    bool bDetach = false;
    bool bNotifyEnded = false;
    int32_t iNVRLSH = -1;
    {
        std::lock_guard guard(m_nvrMutex);
        if (hNVR == m_hNVR)
        {
            return;
        }
        hOld = m_hNVR;
        if (m_bNVRObserved)
        {
            bDetach = true;
            m_bNVRObserved = false;
            // The end is told from here only if the old NVR still exists; reporting a handle that
            // has been emptied is Update's part.
            bNotifyEnded = !m_hNVR.IsEmpty();
        }
        m_hNVR = hNVR;
        // An empty hNVR leaves iNVRLSH at -1. Going from NVR 7 to an empty handle thus stores -1,
        // leaves the old link, raises EVENT_NVR_ENDED and joins nothing.
        if (const auto pNVR = hNVR.TryPin())
        {
            iNVRLSH = pNVR->GetInfo()->LSH;
        }
        {
            std::unique_lock lock(m_recordLock);
            m_struData.NVRLSH = iNVRLSH;
            UpdateRowLocked();
        }
        // Set ahead of the Attach below; m_nvrAssignMutex keeps another assignment from acting on
        // the flag in between.
        m_bNVRObserved = iNVRLSH != -1;
    }
    if (bDetach)
    {
        // Uses the saved handle, since m_hNVR already names the new NVR.
        CObserver::Detach(hOld.GetLink());
    }
    if (bNotifyEnded)
    {
        Notify(EVENT_NVR_ENDED);
    }
    if (iNVRLSH != -1)
    {
        CObserver::Attach(hNVR.GetLink());
        Notify(EVENT_NVR_ASSIGNED);
        // Removed before the link was joined: its removal was told to the others only.
        if (hNVR.IsEmpty())
        {
            Update();
        }
    }
}

CHandle<CNVR> CChannel::GetNVR() const
{
    std::lock_guard guard(m_nvrMutex);
    return m_hNVR;
}

// Runs when the NVR's link notifies, and is also called by SetNVR. An emptied handle clears the
// assignment in record and row; of a living NVR's events only the logout is passed on.
void CChannel::Update()
{
    // Told with m_nvrMutex released: the channel's observers may ask for its NVR from other threads.
    int32_t iEvent = 0;
    {
        std::lock_guard guard(m_nvrMutex);
        if (m_hNVR.IsEmpty())
        {
            // Either no NVR was assigned or its end has already been recorded, so repeated
            // notifications do not raise EVENT_NVR_ENDED again.
            if (m_struData.NVRLSH == -1)
            {
                return;
            }
            // Taken inside m_nvrMutex, the same order as in SetNVR, so the two cannot deadlock on
            // this pair.
            std::unique_lock lock(m_recordLock);
            m_struData.NVRLSH = -1;
            UpdateRowLocked();
            iEvent = EVENT_NVR_ENDED;
        }
        else
        {
            try
            {
                if (m_hNVR->GetEventType() == CNVR::EVENT_LOGOUT)
                {
                    iEvent = EVENT_NVR_LOGOUT;
                }
            }
            catch (const CHandleException&)
            {
                // Emptied between the test and the read: the next notification reports the deletion.
            }
        }
    }
    if (iEvent != 0)
    {
        Notify(iEvent);
    }
}

void CChannel::AddStream(CStream* pStream)
{
    std::lock_guard guard(m_streamMutex);
    // Only the pointer is kept: the list does not own the stream, and HasStreams merely asks
    // whether an entry is left.
    m_lstStreams.push_back(pStream);
}

void CChannel::RemoveStream(CStream* pStream)
{
    std::lock_guard guard(m_streamMutex);
    m_lstStreams.remove(pStream);
}

bool CChannel::HasStreams() const
{
    std::lock_guard guard(m_streamMutex);
    return !m_lstStreams.empty();
}

std::string CChannel::GetPresetName(int32_t iPresetNo) const
{
    // Presets are numbered 1 to 256. A number outside that range gives an empty string, just as
    // one without a row does.
    if (iPresetNo < 1 || iPresetNo > PRESET_COUNT)
    {
        return std::string();
    }
    std::lock_guard guard(m_presetMutex);
    // Looked up by number, so that an incomplete set of rows cannot be read past its end.
    for (const tagPresetData& struPreset : m_vecPresets)
    {
        if (struPreset.PresetNo == iPresetNo)
        {
            return FixedText(struPreset.Name);
        }
    }
    return std::string();
}

bool CChannel::SetPresetName(const std::string& strName, int32_t iPresetNo)
{
    if (iPresetNo < 1 || iPresetNo > PRESET_COUNT)
    {
        return false;
    }
    std::lock_guard guard(m_presetMutex);
    // The first name given to a channel without preset rows creates the full set in one
    // transaction. Entry i holds preset i + 1, so entry 0 is preset 1 and entry 255 is preset 256.
    if (m_vecPresets.empty())
    {
        std::vector<tagPresetData> vecPresets(PRESET_COUNT);
        CNetSysTransaction transaction;
        if (!transaction.IsActive())
        {
            return false;
        }
        for (int32_t i = 0; i < PRESET_COUNT; ++i)
        {
            vecPresets[i].ChannelLSH = m_struData.LSH;
            vecPresets[i].PresetNo = i + 1;
            CPresetDataProcess::Insert(vecPresets[i]);
        }
        if (!transaction.Commit())
        {
            return false;
        }
        // The list is filled only after the commit, so a failed attempt leaves it empty and the
        // next call tries again.
        m_vecPresets.swap(vecPresets);
    }
    // New and previously loaded rows are both searched by number; an incomplete set that lacks the
    // number ends in false.
    for (tagPresetData& struPreset : m_vecPresets)
    {
        if (struPreset.PresetNo == iPresetNo)
        {
            CopyFixedText(struPreset.Name, strName);
            CPresetDataProcess::Update(struPreset);
            return true;
        }
    }
    return false;
}

bool CChannel::SetZeroZoom(float fX, float fY, uint8_t byState)
{
    if (m_struData.ChannelType != TYPE_ZERO || !IsOnline())
    {
        return false;
    }
    // Held exclusively across the read and the write, so two callers cannot mix their changes and
    // GetZeroZoom does not read in between.
    std::unique_lock lock(m_recordLock);
    const int32_t iUserID = GetUserID();
    QDR_ZERO_ZOOM_CFG struZoom{};
    // The current settings are fetched first, so that fields not set below, such as zoomFlag, go
    // back to the device unchanged.
    if (!QDR_GetDVRConfig(iUserID, QDR_GET_ZERO_ZOOM, m_struData.ChannelNo, &struZoom, sizeof(struZoom),
                          nullptr))
    {
        return false;
    }
    struZoom.x = fX;
    struZoom.y = fY;
    struZoom.state = byState;
    return QDR_SetDVRConfig(iUserID, QDR_SET_ZERO_ZOOM, m_struData.ChannelNo, &struZoom, sizeof(struZoom)) !=
           0;
}

bool CChannel::GetZeroZoom(float& fX, float& fY, bool& bState) const
{
    if (m_struData.ChannelType != TYPE_ZERO || !IsOnline())
    {
        return false;
    }
    std::shared_lock lock(m_recordLock);
    QDR_ZERO_ZOOM_CFG struZoom{};
    // On failure the caller's three variables keep their former values.
    if (!QDR_GetDVRConfig(GetUserID(), QDR_GET_ZERO_ZOOM, m_struData.ChannelNo, &struZoom, sizeof(struZoom),
                          nullptr))
    {
        return false;
    }
    fX = struZoom.x;
    fY = struZoom.y;
    // False only when state is not 1 while zoomFlag is set: state 0 with zoomFlag 1 gives false,
    // but state 0 with zoomFlag 0 gives true, as does state 1 with either.
    bState = !(struZoom.state != 1 && struZoom.zoomFlag != 0);
    return true;
}

} // namespace Vexmira
