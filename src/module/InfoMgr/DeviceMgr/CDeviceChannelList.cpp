/*
 * Keeps a device's list of channels and alarm inputs in step with its stored rows and with what
 * the device itself reports. LoadChannels turns stored rows into channel objects,
 * ReconcileChannelCounts grows or shrinks the list to the counts in the record, and OnlineChannels
 * and RefreshDevice ask the device which parts are enabled. The list is one vector laid out in
 * runs by kind, and the run counts serve as indexes into it, so list and counts must change
 * together. Methods taking a DataLock expect it held and return with it held, but many release it
 * in between for device calls and notices, so positions and state read earlier may be out of date
 * afterwards.
 */
#include "CDevice.h"

#include "CAlarmIn.h"
#include "CChannel.h"
#include "DataProcess/CChannelDataProcess.h"
#include "DataProcess/CNetSysTransaction.h"
#include "DataProcess/FixedText.h"
#include "DeviceRecordHelpers.h"
#include "InfoMgr/DeviceReplies/DeviceReplies.h"
#include "Log/LogService.h"
#include "Public/ModuleText.h"
#include "Public/Utilities/DeviceText.h"
#include "Public/Utilities/Utilities.h"

#include <quadrel/Quadrel.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <set>
#include <tuple>

// The device's channel list and alarm inputs: loading, reconciling with what a login reports, the
// online state, refreshing and the removal of parts.

namespace Vexmira
{

namespace
{

// The labels read the SDK's reply through the module's own view of it.
static_assert(sizeof(tagIPChannelCfgV40) == sizeof(QDR_IPPARA_CFG));
// Equal sizes alone would let a moved member pass, so the places of the stream table and of the
// device id inside a slot are pinned as well. A mismatch stops the build instead of producing
// wrong labels.
static_assert(offsetof(tagIPChannelCfgV40, struStream) == offsetof(QDR_IPPARA_CFG, streams));
static_assert(sizeof(tagIPStreamSlot) == sizeof(QDR_STREAM_MODE));
static_assert(offsetof(tagIPStreamSlot, byIPID) == offsetof(QDR_STREAM_MODE, ipDevice));

// The "D%d<-%d" label of an IP alarm input from a whole 64-channel IP configuration reply.
std::string IPAlarmInLabel(const void* pIPParaReply, uint8_t byIPDevice, uint8_t byInput)
{
    const tagIPAlarmSource struSource{byIPDevice, byInput};
    return FormatIPAlarmInLabelV40(static_cast<const tagIPChannelCfgV40*>(pIPParaReply), &struSource);
}

constexpr int32_t LOCAL_ALARM_IN_COUNT = 32;
// Alarm input numbers 0 to 31 are the local ones. An IP alarm input takes 32 plus its index in the
// device's table, so entry 5 becomes number 37 and the last entry, 127, becomes 159.
constexpr int32_t IP_ALARM_IN_BASE = 32;
constexpr int32_t IP_ALARM_IN_ENTRIES = 128;
constexpr int32_t IP_STREAM_SLOTS = 64;
// Distance between the first analog and the first IP channel number when channels are created:
// with a start channel of 1, analog numbers begin at 1 and IP numbers at 33.
constexpr int32_t IP_CHANNEL_OFFSET = 32;

using ChannelHandle = CHandle<CChannel>;
using AlarmInHandle = CHandle<CAlarmIn>;

// Joins the prefix of the kind and a number of at least two digits: 7 gives "07" and 120 stays
// "120". Kinds other than IP and zero, made-up channels included, take the plain camera prefix.
std::string ChannelName(int32_t iType, int32_t iNumber)
{
    const char* pszPrefix = g_CameraNamePrefix;
    if (iType == CChannel::TYPE_IP)
    {
        pszPrefix = g_IPCameraNamePrefix;
    }
    else if (iType == CChannel::TYPE_ZERO)
    {
        pszPrefix = g_ZeroCameraNamePrefix;
    }
    char szName[KIND_NAME_TEXT_LEN + 16] = {};
    std::snprintf(szName, sizeof(szName), "%s%02d", pszPrefix, iNumber);
    return szName;
}

// Order of the runs in a device's list; unknown kinds go last.
int32_t RunOrder(int32_t iType)
{
    // The type values themselves are the sort keys, so changing their order in CChannel would
    // change the order of the runs that the index arithmetic below depends on.
    return (iType >= CChannel::TYPE_ANALOG && iType <= CChannel::TYPE_MADE_UP) ? iType
                                                                               : CChannel::TYPE_MADE_UP + 1;
}

// The channel's stored presets among the rows read at start-up; null without them (the channel
// asks the database).
const std::vector<tagPresetData>* PresetsOf(const CStoredChannelRows* pRows, int32_t iChannelLSH)
{
    // An empty list and null mean different things to the caller: empty says the rows were read
    // and this channel has no presets, null says nobody has looked yet. The static object keeps
    // the returned pointer valid after the call.
    static const std::vector<tagPresetData> s_none;
    if (!pRows)
        return nullptr;
    const auto found = pRows->presets.find(iChannelLSH);
    return found == pRows->presets.end() ? &s_none : &found->second;
}

// The SDK's text for the calling thread's last error.
std::string LastErrorText()
{
    const char* pszText = QDR_GetErrorMsg(nullptr);
    // Building a std::string from a null pointer is undefined, so a missing text becomes an empty
    // one.
    return pszText != nullptr ? pszText : "";
}

} // namespace

template <typename T> void CDevice::LeaveDevice(const std::vector<CHandle<T>>& vecParts)
{
    for (const CHandle<T>& hPart : vecParts)
    {
        // A handle whose object is already gone cannot be pinned and is skipped, so the list may
        // hold stale handles.
        if (const auto pPart = hPart.TryPin())
        {
            pPart->LeaveDevice();
        }
    }
}

// The way back to the device is cut for the whole list before the first part is destroyed; keep
// that order.
template <typename T> void CDevice::ReleaseParts(CHandleOwner<T>& owner, std::vector<CHandle<T>>& vecParts)
{
    LeaveDevice(vecParts);
    owner.DestroyAll(vecParts);
}

// Only cuts the links: both lists keep their handles and nothing is destroyed here.
void CDevice::LeaveAllParts()
{
    LeaveDevice(m_vecChannels);
    LeaveDevice(m_vecAlarmIns);
}

// Writes the row first and then builds the object from the same struct. The name number counts
// within the run while the channel number is the device's: with start channel 1, the second IP
// channel is named with 02 and numbered 34. The caller must put the returned handle into the list
// and adjust the count.
ChannelHandle CDevice::CreateChannel(int32_t iType, int32_t iNameNumber, int32_t iChannelNo)
{
    tagChannelData struRow;
    CopyFixedText(struRow.Name, ChannelName(iType, iNameNumber));
    struRow.DeviceLSH = m_struData.LSH;
    struRow.ChannelType = iType;
    struRow.ChannelNo = iChannelNo;
    CChannelDataProcess::Insert(struRow);
    return m_channelOwner.Create(struRow, this, false);
}

void CDevice::ReleaseChannelObjects(std::vector<ChannelHandle>& vecChannels)
{
    ReleaseParts(m_channelOwner, vecChannels);
}

// Gathers the row counts, compares them with the record, then creates one object per row in run
// order and derives the member counts from those rows. With pRows the counts and rows come from
// memory; without it both come from the database.
void CDevice::LoadChannels(const CStoredChannelRows* pRows)
{
    std::vector<tagChannelData> vecRows;
    int32_t iAnalogRows = 0;
    int32_t iIPRows = 0;
    int32_t iZeroRows = 0;
    if (pRows)
    {
        const auto found = pRows->channels.find(m_struData.LSH);
        if (found != pRows->channels.end())
            vecRows = found->second;
        // The order of the per-device query, which walks the (device, type) index.
        std::sort(vecRows.begin(), vecRows.end(),
                  [](const tagChannelData& left, const tagChannelData& right)
                  { return std::tie(left.ChannelType, left.LSH) < std::tie(right.ChannelType, right.LSH); });
        for (const tagChannelData& struRow : vecRows)
        {
            iAnalogRows += struRow.ChannelType == CChannel::TYPE_ANALOG ? 1 : 0;
            iIPRows += struRow.ChannelType == CChannel::TYPE_IP ? 1 : 0;
            iZeroRows += struRow.ChannelType == CChannel::TYPE_ZERO ? 1 : 0;
        }
    }
    else
    {
        CChannelDataProcess::CountByType(iAnalogRows, iIPRows, iZeroRows, m_struData.LSH);
    }
    // Analog and IP must agree as a pair, either with both Input counts or with both Real counts.
    // With Input 4 and 0 and Real 8 and 2, rows of 8 and 2 pass, while 4 and 2 do not. The zero
    // count has to match in either case.
    const bool bInputAgrees = m_struData.InputChanNum == iAnalogRows && m_struData.InputIpChanNum == iIPRows;
    const bool bRealAgrees = m_struData.RealChanNum == iAnalogRows && m_struData.RealIpChanNum == iIPRows;
    if (!((bInputAgrees || bRealAgrees) && m_struData.ZeroChanNum == iZeroRows))
    {
        VX_LOG(LOG_ERR,
               "Device exception where reading the database , fault-tolerant database. InputChanNum = %d, "
               "InputIpChanNum = %d, RealChanNum = %d, RealIpChanNum = %d, ZeroChanNum = %d, DBAnalogCount = "
               "%d, "
               "DBDigitalCount = %d, DBZeroChanNum = %d, address = %s, port = %d",
               m_struData.InputChanNum, m_struData.InputIpChanNum, m_struData.RealChanNum,
               m_struData.RealIpChanNum, m_struData.ZeroChanNum, iAnalogRows, iIPRows, iZeroRows,
               m_struData.Address, static_cast<int32_t>(m_struData.Port));
        // Cameras may still refer to these rows: keep them and take the stored counts from them, so the
        // groups load and the next login reconciles the list with what the device reports.
        m_struData.RealChanNum = iAnalogRows;
        m_struData.RealIpChanNum = iIPRows;
        m_struData.ZeroChanNum = iZeroRows;
        // The Input counts are left as they were, and ReconcileChannelCounts still prefers them to
        // the corrected Real counts whenever their sum is not zero.
        CDeviceDataProcess::Update(m_struData);
    }

    // The rows from the start-up read were already copied above; the per-device query is made only
    // when there were none to take from.
    if (!pRows)
        CChannelDataProcess::SelectByDeviceLSH(vecRows, m_struData.LSH);
    // Rows added by later logins can sit anywhere in the table's order; the list keeps its runs.
    std::stable_sort(vecRows.begin(), vecRows.end(),
                     [](const tagChannelData& left, const tagChannelData& right)
                     { return RunOrder(left.ChannelType) < RunOrder(right.ChannelType); });
    m_vecChannels.reserve(vecRows.size());
    int32_t iAnalog = 0;
    int32_t iIP = 0;
    int32_t iMadeUp = 0;
    for (const tagChannelData& struRow : vecRows)
    {
        m_vecChannels.push_back(m_channelOwner.Create(struRow, this, false, PresetsOf(pRows, struRow.LSH)));
        iAnalog += struRow.ChannelType == CChannel::TYPE_ANALOG ? 1 : 0;
        iIP += struRow.ChannelType == CChannel::TYPE_IP ? 1 : 0;
        iMadeUp += struRow.ChannelType == CChannel::TYPE_MADE_UP ? 1 : 0;
    }
    // These counts double as positions: analog channels start at index 0, IP channels at
    // m_iAnalogCount, and the zero run at the sum of both. Made-up channels are handled as a run
    // that starts at index 0.
    m_iAnalogCount = iAnalog;
    m_iIPCount = iIP;
    m_iMadeUpCount = iMadeUp;
}

void CDevice::ReconcileChannelCounts(DataLock& lock)
{
    int32_t iAnalog = m_struData.RealChanNum;
    int32_t iIP = m_struData.RealIpChanNum;
    // The Input pair replaces the Real pair as a whole once either holds a channel: Input 0 and 8
    // with Real 16 and 0 yields no analog and 8 IP channels. Only when the Input sum is 0 do the
    // Real counts apply.
    if (m_struData.InputChanNum + m_struData.InputIpChanNum != 0)
    {
        iAnalog = m_struData.InputChanNum;
        iIP = m_struData.InputIpChanNum;
    }
    // A list holding zero channels only is adjusted, so they are neither duplicated nor put first.
    if (m_vecChannels.empty())
    {
        BuildChannels(lock, iAnalog, iIP, m_struData.ZeroChanNum);
    }
    else
    {
        AdjustChannels(lock, iAnalog, iIP, m_struData.ZeroChanNum);
    }
}

void CDevice::BuildChannels(DataLock& lock, int32_t iAnalog, int32_t iIP, int32_t iZero)
{
    // Without analog and IP channels nothing is created and no notice goes out, whatever iZero
    // says.
    if (iAnalog == 0 && iIP == 0)
    {
        return;
    }
    // A negative zero count is taken as none here, as it is by the loop below, so it cannot lower
    // the reserved size.
    m_vecChannels.reserve(static_cast<size_t>(iAnalog + iIP + std::max(iZero, 0)));
    {
        // The analog and IP rows are written in one transaction. Its scope closes before the
        // notice at the end, so observers are not called while it is open.
        CNetSysTransaction transaction;
        for (int32_t i = 0; i < iAnalog; ++i)
        {
            m_vecChannels.push_back(CreateChannel(CChannel::TYPE_ANALOG, i + 1, m_struData.StarChanNo + i));
        }
        for (int32_t j = 0; j < iIP; ++j)
        {
            m_vecChannels.push_back(
                CreateChannel(CChannel::TYPE_IP, j + 1, m_struData.StarChanNo + IP_CHANNEL_OFFSET + j));
        }
        transaction.Commit();
    }
    m_iAnalogCount = iAnalog;
    m_iIPCount = iIP;
    // Zero channels are numbered from 1 regardless of the device's start channel. They have no
    // count member; their number is whatever the list holds beyond the analog and IP runs.
    for (int32_t k = 0; k < iZero; ++k)
    {
        m_vecChannels.push_back(CreateChannel(CChannel::TYPE_ZERO, k + 1, k + 1));
    }
    // List and counts are complete by now, which matters because the lock is released during the
    // notice and observers may read them.
    NotifyUnlocked(lock, EVENT_CHANNELS_ADDED);
}

void CDevice::InsertNumberedChannels(DataLock& lock, int32_t iType, int32_t iRunBegin, int32_t iCurrent,
                                     int32_t iWanted, int32_t iFirstNo, int32_t& iCount)
{
    // A row lost between two runs leaves a gap: the new channel fills it, so no number is held twice
    // and the channels that are left keep their rows and cameras.
    std::set<int32_t> setHeld;
    // The run's bounds come from the caller's counts, so these must describe the list exactly, or
    // channels of a neighbouring run would be counted as held.
    for (int32_t p = iRunBegin; p < iRunBegin + iCurrent; ++p)
    {
        setHeld.insert(m_vecChannels[static_cast<size_t>(p)]->GetInfo()->ChannelNo);
    }
    int32_t iRunEnd = iRunBegin + iCurrent;
    // The loop ends on the length of the run, not on the number reached. With numbers 1, 2 and 4
    // held, first number 1 and 5 wanted, 3 is inserted at the third place, 4 is skipped and 5 goes
    // to the end. New numbers need not join the held set because iNo only rises.
    for (int32_t iNo = iFirstNo; iRunEnd - iRunBegin < iWanted; ++iNo)
    {
        if (setHeld.count(iNo) != 0)
        {
            continue;
        }
        int32_t iPosition = iRunBegin;
        // Stops at the first channel with a higher number, which is the right place as long as the
        // run is already in number order.
        while (iPosition < iRunEnd &&
               m_vecChannels[static_cast<size_t>(iPosition)]->GetInfo()->ChannelNo < iNo)
        {
            ++iPosition;
        }
        m_vecChannels.insert(m_vecChannels.begin() + iPosition,
                             CreateChannel(iType, iNo - iFirstNo + 1, iNo));
        ++iRunEnd;
    }
    iCount = iWanted;
    NotifyUnlocked(lock, EVENT_CHANNELS_ADDED);
}

// The runs are handled from front to back because the start of each later run is the sum of the
// counts before it. The lock is released during inserts and removals, so each current count is
// read only when its run's turn comes.
void CDevice::AdjustChannels(DataLock& lock, int32_t iAnalog, int32_t iIP, int32_t iZero)
{
    // Analog run: new inputs follow the existing ones; inputs no longer reported become IP channels.
    const int32_t iCurrentAnalog = m_iAnalogCount;
    if (iAnalog > iCurrentAnalog)
    {
        InsertNumberedChannels(lock, CChannel::TYPE_ANALOG, 0, iCurrentAnalog, iAnalog, m_struData.StarChanNo,
                               m_iAnalogCount);
    }
    else if (iAnalog < iCurrentAnalog)
    {
        // The surplus sits at the end of the analog run, right before the IP run, so changing the
        // type is enough and nothing moves. With 4 analog and 2 IP channels and a report of 2 and
        // 4, places 2 and 3 turn into IP, the IP count rises to 4 and the next step has nothing to
        // add or remove.
        for (int32_t p = iAnalog; p < iCurrentAnalog; ++p)
        {
            m_vecChannels[static_cast<size_t>(p)]->SetChannelType(CChannel::TYPE_IP);
            ++m_iIPCount;
        }
    }
    // After a shrink this moves the border, so the IP run now starts at the first converted
    // channel; the positions below are computed from it.
    m_iAnalogCount = iAnalog;

    // IP run.
    const int32_t iCurrentIP = m_iIPCount;
    if (iIP > iCurrentIP)
    {
        InsertNumberedChannels(lock, CChannel::TYPE_IP, m_iAnalogCount, iCurrentIP, iIP,
                               m_struData.StarChanNo + IP_CHANNEL_OFFSET, m_iIPCount);
    }
    else if (iIP < iCurrentIP)
    {
        // The last channels of the run go: with 2 analog and 5 IP channels and 3 wanted, places 5
        // and 6 are taken. Handles are copied rather than positions passed on, since
        // RemoveChannels releases the lock and erases from the list.
        const std::vector<ChannelHandle> vecRemove(m_vecChannels.begin() + m_iAnalogCount + iIP,
                                                   m_vecChannels.begin() + m_iAnalogCount + iCurrentIP);
        RemoveChannels(lock, vecRemove, true);
    }

    // Zero run: the rest of the list.
    const int32_t iCurrentZero = static_cast<int32_t>(m_vecChannels.size()) - m_iAnalogCount - m_iIPCount;
    if (iCurrentZero < iZero)
    {
        // The zero run has no member to keep its count, so a local takes the reference
        // InsertNumberedChannels writes to.
        int32_t iZeroCount = iCurrentZero;
        InsertNumberedChannels(lock, CChannel::TYPE_ZERO, m_iAnalogCount + m_iIPCount, iCurrentZero, iZero, 1,
                               iZeroCount);
    }
    else if (iCurrentZero > iZero)
    {
        const std::vector<ChannelHandle> vecRemove(
            m_vecChannels.begin() + m_iAnalogCount + m_iIPCount + iZero, m_vecChannels.end());
        RemoveChannels(lock, vecRemove, true);
    }
}

// Works in stages: observers hear of the removal while the channels are still listed and their
// rows still exist, then the handles leave the list, then rows and objects go, and last the device
// tells its own observers. The data lock is held only while the list and counts change, and again
// on return.
void CDevice::RemoveChannels(DataLock& lock, const std::vector<ChannelHandle>& vecRemove, bool bDeleteRows)
{
    if (vecRemove.empty())
    {
        return;
    }
    std::vector<ChannelHandle> vecTaken = vecRemove;
    lock.unlock();
    for (ChannelHandle& hChannel : vecTaken)
    {
        try
        {
            hChannel->Notify(CChannel::EVENT_REMOVING);
        }
        catch (const CHandleException&)
        {
            // The channel, or a handle its observers used, went meanwhile: the others are told still.
        }
    }
    lock.lock();
    for (const ChannelHandle& hChannel : vecTaken)
    {
        // Looked up by handle, not by position, because the list may have changed while the lock
        // was released for the notices. A handle someone else took out meanwhile is simply not
        // found.
        const auto it = std::find(m_vecChannels.begin(), m_vecChannels.end(), hChannel);
        if (it != m_vecChannels.end())
        {
            m_vecChannels.erase(it);
        }
    }
    // The runs are counted from what is left, so the counts always describe the list.
    int32_t iAnalog = 0;
    int32_t iIP = 0;
    int32_t iMadeUp = 0;
    for (const ChannelHandle& hChannel : m_vecChannels)
    {
        if (const auto pChannel = hChannel.TryPin())
        {
            const int32_t iType = pChannel->GetInfo()->ChannelType;
            iAnalog += iType == CChannel::TYPE_ANALOG ? 1 : 0;
            iIP += iType == CChannel::TYPE_IP ? 1 : 0;
            iMadeUp += iType == CChannel::TYPE_MADE_UP ? 1 : 0;
        }
    }
    m_iAnalogCount = iAnalog;
    m_iIPCount = iIP;
    m_iMadeUpCount = iMadeUp;
    lock.unlock();
    if (bDeleteRows)
    {
        // Rows go before the objects, since the key of each row is read from the live channel.
        for (const ChannelHandle& hChannel : vecTaken)
        {
            if (const auto pChannel = hChannel.TryPin())
            {
                CChannelDataProcess::Delete(pChannel->GetInfo()->LSH);
            }
        }
    }
    ReleaseParts(m_channelOwner, vecTaken);
    Notify(EVENT_CHANNELS_REMOVED);
    lock.lock();
}

// A negative count is treated as 0, and an unchanged count returns without a notice.
void CDevice::SetMadeUpCount(DataLock& lock, int32_t iCount)
{
    iCount = std::max(iCount, 0);
    const int32_t iCurrent = m_iMadeUpCount;
    if (iCount == iCurrent)
    {
        return;
    }
    // Made-up channels are taken to fill the front of the list; the minimum keeps the range inside
    // the list should the count be larger. Going from 8 to 5 removes places 5, 6 and 7, while
    // going from 8 to 10 adds two channels after the eighth when no number is missing.
    const int32_t iPosition = std::min(iCurrent, static_cast<int32_t>(m_vecChannels.size()));
    if (iCount > iCurrent)
    {
        InsertNumberedChannels(lock, CChannel::TYPE_MADE_UP, 0, iPosition, iCount, 1, m_iMadeUpCount);
    }
    else
    {
        const std::vector<ChannelHandle> vecRemove(m_vecChannels.begin() + iCount,
                                                   m_vecChannels.begin() + iPosition);
        RemoveChannels(lock, vecRemove, true);
    }
    m_iMadeUpCount = iCount;
}

// Turns flag positions into channel numbers: with start channel 33 and flags 0 and 2 set, the
// result is 33 and 35. The numbers come out in ascending order, which lets RefreshDevice compare
// two results directly.
std::vector<int32_t> CDevice::LinkedChannels(const uint8_t* pAlarmInReply) const
{
    const auto* pConfig = reinterpret_cast<const QDR_ALARMIN_CFG*>(pAlarmInReply);
    std::vector<int32_t> vecLinked;
    for (int32_t i = 0; i < static_cast<int32_t>(sizeof(pConfig->recordChannels)); ++i)
    {
        if (pConfig->recordChannels[i] == 1)
        {
            vecLinked.push_back(m_iStartChannel + i);
        }
    }
    return vecLinked;
}

std::string CDevice::AlarmInName(const uint8_t* pAlarmInReply, const std::string& strFallbackSuffix) const
{
    const auto* pConfig = reinterpret_cast<const QDR_ALARMIN_CFG*>(pAlarmInReply);
    std::string strName = DeviceTextToStdString(pConfig->name);
    if (strName.empty())
    {
        // Used when the device gives no name: a record named "Gate" and a suffix "X" give
        // "Gate_X". The record is read here, so the caller must hold the data lock.
        strName = FixedText(m_struData.Name) + "_" + strFallbackSuffix;
    }
    return strName;
}

AlarmInHandle CDevice::CreateIPAlarmIn(const uint8_t* pAlarmInReply, const void* pIPParaReply, int32_t iEntry,
                                       uint8_t byIPDevice, uint8_t byInput)
{
    const std::string strName = AlarmInName(pAlarmInReply, IPAlarmInLabel(pIPParaReply, byIPDevice, byInput));
    // The number comes from the entry's index in the device's table, not from how many entries are
    // in use, so unused entries leave gaps in the numbers.
    return m_alarmInOwner.Create(IP_ALARM_IN_BASE + iEntry, strName, 1, this, LinkedChannels(pAlarmInReply));
}

// Two numberings run side by side: the table index passed to the callback, and the configuration
// slot, which counts used entries only. If entries 0 and 3 are in use, slots 32 and 33 are read
// and the callback receives 0 and 3.
template <typename OnAlarmIn>
bool CDevice::ReadIPAlarmIns(DataLock& lock, int32_t iUserID, const char* pszCaller, OnAlarmIn onAlarmIn)
{
    auto pIPAlarmIns = std::make_unique<QDR_IPALARMIN_CFG>();
    // The lock is released for the table request only, so a logout can come in between and the
    // callback has to check the session itself if that matters. The reads per input and the
    // callback run with the lock held.
    lock.unlock();
    const bool bTable = QDR_GetDVRConfig(iUserID, QDR_GET_IPALARMIN_CFG, 0, pIPAlarmIns.get(),
                                         sizeof(QDR_IPALARMIN_CFG), nullptr) != 0;
    lock.lock();
    if (!bTable)
    {
        VX_LOG(LOG_ERR, "[qe][CDevice::%s]设备 %s 获取IP报警输入信息失败，：%s", pszCaller, m_struData.Name,
               LastErrorText().c_str());
        return false;
    }
    // The inputs in use take the configuration slots after the local ones, in the table's order.
    int32_t iUsed = 0;
    for (int32_t iEntry = 0; iEntry < IP_ALARM_IN_ENTRIES; ++iEntry)
    {
        const QDR_IPALARMIN_ENTRY& struEntry = pIPAlarmIns->entries[iEntry];
        if (struEntry.ipDevice == 0)
        {
            continue;
        }
        QDR_ALARMIN_CFG struAlarmIn{};
        if (!QDR_GetDVRConfig(iUserID, QDR_GET_ALARMIN_CFG, IP_ALARM_IN_BASE + iUsed, &struAlarmIn,
                              sizeof(struAlarmIn), nullptr))
        {
            VX_LOG(LOG_ERR, "[qe][CDevice::%s]设备 %s 获取IP报警输入信息失败，：%s", pszCaller,
                   m_struData.Name, LastErrorText().c_str());
            return false;
        }
        ++iUsed;
        // The reply lives in this pass of the loop, so the callback must copy what it wants to
        // keep.
        onAlarmIn(iEntry, struEntry.ipDevice, struEntry.input,
                  reinterpret_cast<const uint8_t*>(&struAlarmIn));
    }
    return true;
}

// Fills the alarm input list and sets channels online after the device has been reached as
// iUserID. Configuration and alarm inputs are read first, then channel numbers and online states
// are applied under a shared lock.
void CDevice::OnlineChannels(DataLock& lock, int32_t iUserID, int32_t iAnalog, int32_t iIP,
                             int32_t iStartChannel)
{
    auto pIPPara = std::make_unique<QDR_IPPARA_CFG>();
    lock.unlock();
    const bool bIPPara =
        QDR_GetDVRConfig(iUserID, QDR_GET_IPPARA_CFG, 0, pIPPara.get(), sizeof(QDR_IPPARA_CFG), nullptr) != 0;
    lock.lock();

    bool bRenumber = false;
    if (iStartChannel != m_iStartChannel)
    {
        // Stored before the alarm inputs are read, because LinkedChannels adds it to the position
        // of each flag.
        m_iStartChannel = iStartChannel;
        bRenumber = true;
    }

    for (int32_t i = 0; i < LOCAL_ALARM_IN_COUNT; ++i)
    {
        QDR_ALARMIN_CFG struAlarmIn{};
        lock.unlock();
        const bool bRead = QDR_GetDVRConfig(iUserID, QDR_GET_ALARMIN_CFG, i, &struAlarmIn,
                                            sizeof(struAlarmIn), nullptr) != 0;
        lock.lock();
        // A slot that cannot be read is passed over and the loop goes on, so the numbers of the
        // local inputs may have gaps; each keeps its own slot index as number and slot plus 1 in
        // its fallback name.
        if (!bRead)
        {
            continue;
        }
        const std::string strSuffix = MakeAlarmInName(i + 1);
        const auto* pReply = reinterpret_cast<const uint8_t*>(&struAlarmIn);
        m_vecAlarmIns.push_back(
            m_alarmInOwner.Create(i, AlarmInName(pReply, strSuffix), 0, this, LinkedChannels(pReply)));
    }

    // The fallback label of an IP alarm input is made from the IP configuration, so without that
    // reply none are added.
    if (bIPPara)
    {
        ReadIPAlarmIns(lock, iUserID, "OnlineChannels",
                       [&](int32_t iEntry, uint8_t byIPDevice, uint8_t byInput, const uint8_t* pReply) {
                           m_vecAlarmIns.push_back(
                               CreateIPAlarmIn(pReply, pIPPara.get(), iEntry, byIPDevice, byInput));
                       });
    }

    // std::shared_mutex cannot turn an exclusive lock into a shared one, so there is a short gap
    // here; that is why counts and start channel are read again below. The shared lock then keeps
    // the list from changing while other readers may go on during the device calls.
    lock.unlock();
    {
        std::shared_lock sharedLock(m_dataLock);
        const int32_t iStart = m_iStartChannel;
        // The smaller of listed and reported channels, so the loops neither run past the analog
        // run nor touch channels the device did not report.
        const int32_t iAnalogRun = std::min(m_iAnalogCount, iAnalog);
        // Renumbered rows are written one by one: a batch would hold the database while channel
        // locks are taken, the reverse of every other channel row write.
        if (bIPPara)
        {
            for (int32_t p = 0; p < iAnalogRun && p < static_cast<int32_t>(sizeof(pIPPara->analogEnable));
                 ++p)
            {
                const ChannelHandle& hChannel = m_vecChannels[static_cast<size_t>(p)];
                if (bRenumber)
                {
                    hChannel->SetChannelNo(iStart + p);
                }
                if (pIPPara->analogEnable[p] == 1)
                {
                    hChannel->SetOnline();
                }
            }
            const int32_t iIPRun = std::min(m_iIPCount, iIP);
            for (int32_t p = 0; p < iIPRun && p < IP_STREAM_SLOTS; ++p)
            {
                const ChannelHandle& hChannel = m_vecChannels[static_cast<size_t>(m_iAnalogCount + p)];
                // A first IP channel the device cannot have leaves the numbers as they are.
                const int32_t iNumber = RunChannelNo(pIPPara->firstIpChannel, p);
                // A negative result leaves only the number alone; the channel can still go online
                // below. The message is written for the first channel of the run only, so one bad
                // value does not fill the log.
                if (iNumber >= 0)
                {
                    hChannel->SetChannelNo(iNumber);
                }
                else if (p == 0)
                {
                    VX_LOG(
                        LOG_ERR,
                        "[qe][CDevice]Device %s reports first IP channel %u, no channel number it can have.",
                        m_struData.Name, static_cast<unsigned>(pIPPara->firstIpChannel));
                }
                if (pIPPara->streams[p].enable == 1)
                {
                    hChannel->SetOnline();
                }
            }
        }
        else
        {
            // Without an IP configuration there are no enable flags to go by, so the reported
            // analog channels are renumbered and set online as a whole, and IP channels are left
            // as they are.
            for (int32_t p = 0; p < iAnalogRun; ++p)
            {
                const ChannelHandle& hChannel = m_vecChannels[static_cast<size_t>(p)];
                hChannel->SetChannelNo(iStart + p);
                hChannel->SetOnline();
            }
        }

        for (size_t p = static_cast<size_t>(m_iAnalogCount + m_iIPCount); p < m_vecChannels.size(); ++p)
        {
            const ChannelHandle& hChannel = m_vecChannels[p];
            QDR_ZEROCHAN_CFG struZero{};
            // The device is asked by the channel's stored number, not its place in the list. A
            // failed read is logged and leaves the channel's state unchanged.
            if (QDR_GetDVRConfig(iUserID, QDR_GET_ZEROCHAN_CFG, hChannel->GetInfo()->ChannelNo, &struZero,
                                 sizeof(struZero), nullptr))
            {
                if (struZero.enable == 1)
                {
                    hChannel->SetOnline();
                }
            }
            else
            {
                VX_LOG(LOG_ERR, "[qe][CDevice]OnlineChannels-零通道[%s]", LastErrorText().c_str());
            }
        }
    }
    lock.lock();
}

// Alarm inputs are destroyed, whereas channels stay in the list and are only set offline, so their
// rows and handles outlast a logout.
void CDevice::ReleaseAlarmInsAndChannels(DataLock& lock)
{
    std::vector<AlarmInHandle> vecAlarmIns;
    // Emptying the member under the lock first means nobody can find an input through the list
    // while it is being destroyed. The channels below are likewise worked on from a copy, since
    // SetOffline is called without the lock.
    vecAlarmIns.swap(m_vecAlarmIns);
    lock.unlock();
    ReleaseParts(m_alarmInOwner, vecAlarmIns);
    lock.lock();
    const std::vector<ChannelHandle> vecChannels = m_vecChannels;
    lock.unlock();
    for (const ChannelHandle& hChannel : vecChannels)
    {
        try
        {
            hChannel->SetOffline();
        }
        catch (const CHandleException&)
        {
            // A channel gone meanwhile, or a handle its observers used: the others go offline still.
        }
    }
    lock.lock();
}

// Returns false when the device is not logged in or the session changed on the way. Device reads
// that fail are logged or passed over and still give true. Linked channels and the refresh notice
// wait until the end, when no data lock is held.
bool CDevice::RefreshDevice()
{
    DataLock lock(m_dataLock);
    if (!m_bLogin)
    {
        return false;
    }
    // For other company types nothing is read, and the call still counts as done.
    if (m_struData.CompanyType != 0)
    {
        return true;
    }
    {
        const std::lock_guard<std::mutex> guard(m_refreshMutex);
        ++m_iRefreshCount;
    }
    // Lowers the count on each way out, early returns included, so the destructor's wait can end.
    struct CRefreshCount
    {
        CDevice* m_pDevice;
        ~CRefreshCount()
        {
            // Notified under the lock: the waiting destructor may free the device once it sees zero.
            const std::lock_guard<std::mutex> guard(m_pDevice->m_refreshMutex);
            if (--m_pDevice->m_iRefreshCount == 0)
                m_pDevice->m_refreshEnded.notify_all();
        }
    } refreshCount{this};

    // Remembered as the identity of this session; IsSession compares it after each stretch without
    // the lock.
    const int32_t iUserID = m_iUserID;
    auto pIPPara = std::make_unique<QDR_IPPARA_CFG>();
    lock.unlock();
    const bool bIPPara =
        QDR_GetDVRConfig(iUserID, QDR_GET_IPPARA_CFG, 0, pIPPara.get(), sizeof(QDR_IPPARA_CFG), nullptr) != 0;
    // Each time the lock is taken again a logout (and maybe a new login) may have slipped in: what
    // was read then belongs to a session that is over, and writing it would set channels of a
    // logged-out device online.
    lock.lock();
    if (!IsSession(iUserID))
    {
        return false;
    }

    bool bIPChanged = false;
    bool bChanged = false;
    // Sets the state in any case but reports whether it differed from before, so a refresh that
    // finds nothing new sends no notice.
    const auto applyState = [&bChanged](const ChannelHandle& hChannel, bool bOnline)
    {
        const bool bWas = hChannel->IsOnline();
        bOnline ? hChannel->SetOnline() : hChannel->SetOffline();
        const bool bDiffers = bWas != bOnline;
        bChanged = bChanged || bDiffers;
        return bDiffers;
    };

    lock.unlock();
    {
        std::shared_lock sharedLock(m_dataLock);
        if (!IsSession(iUserID))
        {
            return false;
        }
        if (bIPPara)
        {
            // Counts of 2^31 and more would turn negative as int32 and refresh nothing.
            const IPChannelConfig config = ReadIPChannelConfig(*pIPPara);
            const int32_t iAnalogRun = std::min(m_iAnalogCount, config.analog);
            for (int32_t p = 0; p < iAnalogRun; ++p)
            {
                applyState(m_vecChannels[static_cast<size_t>(p)], config.analogOn[static_cast<size_t>(p)]);
            }
            const int32_t iIPRun = std::min(m_iIPCount, config.ip);
            for (int32_t p = 0; p < iIPRun; ++p)
            {
                // Only a change among IP channels sets bIPChanged, which decides whether the IP
                // alarm inputs are read again. Analog and zero channels count towards the notice
                // alone.
                if (applyState(m_vecChannels[static_cast<size_t>(m_iAnalogCount + p)],
                               config.ipOn[static_cast<size_t>(p)]))
                {
                    bIPChanged = true;
                }
            }
        }
        for (size_t p = static_cast<size_t>(m_iAnalogCount + m_iIPCount); p < m_vecChannels.size(); ++p)
        {
            const ChannelHandle& hChannel = m_vecChannels[p];
            QDR_ZEROCHAN_CFG struZero{};
            if (QDR_GetDVRConfig(iUserID, QDR_GET_ZEROCHAN_CFG, hChannel->GetInfo()->ChannelNo, &struZero,
                                 sizeof(struZero), nullptr))
            {
                applyState(hChannel, struZero.enable == 1);
            }
            else
            {
                VX_LOG(LOG_ERR, "[qe][CDevice]设备 %s 获取零通道信息，原因：%s", m_struData.Name,
                       LastErrorText().c_str());
            }
        }
    }
    lock.lock();
    if (!IsSession(iUserID))
    {
        return false;
    }

    // Linked-channel changes are applied once the data lock is released: their observers may read the device.
    std::vector<std::pair<AlarmInHandle, std::vector<int32_t>>> vecRelinks;
    if (bIPPara && pIPPara->ipChannels != 0 && bIPChanged)
    {
        size_t uPosition = 0;
        // Ends one past the last input that is not IP: with 3 local inputs followed by 2 IP ones
        // it is 3. This relies on OnlineChannels adding the local inputs first.
        for (size_t i = 0; i < m_vecAlarmIns.size(); ++i)
        {
            if (!m_vecAlarmIns[i]->IsIP())
            {
                uPosition = i + 1;
            }
        }
        const bool bRead =
            ReadIPAlarmIns(lock, iUserID, "RefreshDevice",
                           [&](int32_t iEntry, uint8_t byIPDevice, uint8_t byInput, const uint8_t* pReply)
                           {
                               // ReadIPAlarmIns released the lock for its table request, so the
                               // list may by now belong to another session.
                               if (!IsSession(iUserID))
                               {
                                   return;
                               }
                               // Inputs are matched by place: the first used entry against the
                               // first IP input, and so on. Existing places get new links if these
                               // differ, and entries beyond the end of the list become new inputs.
                               if (uPosition < m_vecAlarmIns.size())
                               {
                                   const std::vector<int32_t> vecLinked = LinkedChannels(pReply);
                                   if (m_vecAlarmIns[uPosition]->GetLinkedChannels() != vecLinked)
                                   {
                                       vecRelinks.emplace_back(m_vecAlarmIns[uPosition], vecLinked);
                                       bChanged = true;
                                   }
                               }
                               else
                               {
                                   m_vecAlarmIns.push_back(
                                       CreateIPAlarmIn(pReply, pIPPara.get(), iEntry, byIPDevice, byInput));
                                   bChanged = true;
                               }
                               ++uPosition;
                           });
        if (!IsSession(iUserID))
        {
            return false;
        }
        // Surplus inputs are dropped only after a complete read, because a read that broke off
        // leaves uPosition short and would take inputs the device still has. With 3 local and 3 IP
        // inputs and 2 entries in use, uPosition ends at 5 and the sixth input goes.
        if (bRead && uPosition < m_vecAlarmIns.size())
        {
            std::vector<AlarmInHandle> vecGone(m_vecAlarmIns.begin() + static_cast<std::ptrdiff_t>(uPosition),
                                               m_vecAlarmIns.end());
            m_vecAlarmIns.resize(uPosition);
            bChanged = true;
            lock.unlock();
            {
                std::shared_lock sharedLock(m_dataLock);
                ReleaseParts(m_alarmInOwner, vecGone);
            }
            lock.lock();
        }
    }

    lock.unlock();
    for (auto& relink : vecRelinks)
    {
        try
        {
            relink.first->SetLinkedChannels(relink.second);
        }
        catch (const CHandleException&)
        {
            // The part went meanwhile: it has no links left to set.
        }
    }
    if (bChanged)
    {
        Notify(EVENT_REFRESHED);
    }
    return true;
}

// Returns false for an empty name, for a device that is not logged in and when no input has the
// number. The search does not stop at a match, so inputs sharing a number are all renamed.
bool CDevice::SetAlarmInName(const std::string& strName, int32_t iNumber)
{
    if (strName.empty())
    {
        return false;
    }
    bool bFound = false;
    {
        std::shared_lock lock(m_dataLock);
        if (!m_bLogin)
        {
            return false;
        }
        for (const AlarmInHandle& hAlarmIn : m_vecAlarmIns)
        {
            try
            {
                if (hAlarmIn->GetNumber() == iNumber)
                {
                    hAlarmIn->SetName(strName);
                    bFound = true;
                }
            }
            catch (const CHandleException&)
            {
                // An alarm input gone meanwhile is no longer the one named.
            }
        }
    }
    // The shared lock ended with the block above, so observers are told without it, and once
    // however many inputs matched.
    if (bFound)
    {
        Notify(EVENT_ALARMIN_RENAMED);
    }
    return bFound;
}

} // namespace Vexmira
