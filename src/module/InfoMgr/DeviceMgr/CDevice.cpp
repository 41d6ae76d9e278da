#include "CDevice.h"

#include "CAlarmIn.h"
#include "CChannel.h"
#include "DataProcess/CChannelDataProcess.h"
#include "DataProcess/CNetSysTransaction.h"
#include "DataProcess/FixedText.h"
#include "InfoMgr/CapabilitySet/CCameraParamCapability.h"
#include "InfoMgr/CapabilitySet/CDeviceTypeSet.h"
#include "InfoMgr/InfoMgrText.h"
#include "Log/LogService.h"
#include "PreviewEx/CVoiceIntercom.h"
#include "Public/CSingleton.h"
#include "Public/ModuleText.h"
#include "Public/Utilities/Utilities.h"

#include <quadrel/Quadrel.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace Vexmira
{

namespace
{

// The labels read the SDK's reply through the module's own view of it.
static_assert(sizeof(tagIPChannelCfgV40) == sizeof(QDR_IPPARA_CFG));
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
constexpr int32_t IP_ALARM_IN_BASE = 32;
constexpr int32_t IP_ALARM_IN_ENTRIES = 128;
constexpr int32_t NET_DISK_ENTRIES = 16;
constexpr int32_t STATE_CHANNELS = 64;
constexpr int32_t IP_CHANNEL_OFFSET = 32;

using ChannelHandle = CHandle<CChannel>;
using AlarmInHandle = CHandle<CAlarmIn>;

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
    return (iType >= CChannel::TYPE_ANALOG && iType <= CChannel::TYPE_MADE_UP) ? iType
                                                                               : CChannel::TYPE_MADE_UP + 1;
}

// The first channel whose record passes the test; a channel whose object is already gone is passed
// over.
template <typename Matches>
ChannelHandle FindChannel(const std::vector<ChannelHandle>& vecChannels, Matches matches)
{
    for (const ChannelHandle& hChannel : vecChannels)
    {
        try
        {
            if (matches(*hChannel->GetInfo()))
            {
                return hChannel;
            }
        }
        catch (const CHandleException&)
        {
        }
    }
    return ChannelHandle();
}

// The SDK's text for the calling thread's last error.
std::string LastErrorText()
{
    const char* pszText = QDR_GetErrorMsg(nullptr);
    return pszText != nullptr ? pszText : "";
}

bool IsLiteralAddress(const std::string& strAddress)
{
    uint8_t byAddress[16] = {};
    return KOLT_InetPton(KOLT_AF_INET, strAddress.c_str(), byAddress) != -1 ||
           KOLT_InetPton(KOLT_AF_INET6, strAddress.c_str(), byAddress) != -1;
}

} // namespace

template <typename T> void CDevice::LeaveDevice(const std::vector<CHandle<T>>& vecParts)
{
    for (const CHandle<T>& hPart : vecParts)
    {
        try
        {
            hPart->LeaveDevice();
        }
        catch (const CHandleException&)
        {
        }
    }
}

template <typename T> void CDevice::ReleaseParts(CHandleOwner<T>& owner, std::vector<CHandle<T>>& vecParts)
{
    LeaveDevice(vecParts);
    owner.DestroyAll(vecParts);
}

CDevice::CDevice(const tagDeviceData& struData, int32_t iMadeUpCount)
    : m_struData(struData), m_pCameraParamAbility(std::make_unique<CCameraParamCapability>(std::string()))
{
    DataLock lock(m_dataLock);
    try
    {
        LoadChannels();
        if (m_struData.CompanyType != 0 && iMadeUpCount > 0)
        {
            for (int32_t i = 1; i <= iMadeUpCount; ++i)
            {
                m_vecChannels.push_back(CreateChannel(CChannel::TYPE_MADE_UP, i, i));
            }
            m_iMadeUpCount = iMadeUpCount;
        }
    }
    catch (...)
    {
        // The destructor does not run for a failed construction: free the channels made so far.
        std::vector<ChannelHandle> vecChannels;
        vecChannels.swap(m_vecChannels);
        ReleaseChannelObjects(vecChannels);
        throw;
    }
}

CDevice::~CDevice()
{
    // Parts kept alive by calls in flight must not reach the device once it has gone, whatever
    // happens below.
    LeaveDevice(m_vecChannels);
    LeaveDevice(m_vecAlarmIns);
    try
    {
        Logout();
        for (;;)
        {
            {
                KOLT_Guard guard(m_refreshMutex);
                if (m_iRefreshCount == 0)
                {
                    break;
                }
            }
            KOLT_Sleep(1);
        }
        DataLock lock(m_dataLock);
        const std::vector<ChannelHandle> vecAll = m_vecChannels;
        RemoveChannels(lock, vecAll, false);
        m_iAnalogCount = 0;
        m_iIPCount = 0;
    }
    catch (...)
    {
        // An observer that fails while the device goes cannot stop its destruction.
    }
}

// ---- queries ------------------------------------------------------------------------------------

void CDevice::GetChannels(std::vector<ChannelHandle>& vecChannels) const
{
    std::shared_lock lock(m_dataLock);
    vecChannels = m_vecChannels;
}

void CDevice::GetOnlineChannels(std::vector<ChannelHandle>& vecChannels) const
{
    std::shared_lock lock(m_dataLock);
    vecChannels.clear();
    for (const ChannelHandle& hChannel : m_vecChannels)
    {
        try
        {
            if (hChannel->IsOnline())
            {
                vecChannels.push_back(hChannel);
            }
        }
        catch (const CHandleException&)
        {
        }
    }
}

void CDevice::GetAlarmIns(std::vector<AlarmInHandle>& vecAlarmIns) const
{
    std::shared_lock lock(m_dataLock);
    vecAlarmIns = m_vecAlarmIns;
}

ChannelHandle CDevice::GetChannelByLSH(int32_t iChannelLSH) const
{
    std::shared_lock lock(m_dataLock);
    return FindChannel(m_vecChannels,
                       [iChannelLSH](const tagChannelData& struInfo) { return struInfo.LSH == iChannelLSH; });
}

ChannelHandle CDevice::GetChannelByNo(int32_t iChannelNo) const
{
    std::shared_lock lock(m_dataLock);
    return FindChannel(m_vecChannels, [iChannelNo](const tagChannelData& struInfo)
                       { return struInfo.ChannelNo == iChannelNo; });
}

int32_t CDevice::IndexOfChannel(const ChannelHandle& hChannel) const
{
    std::shared_lock lock(m_dataLock);
    const auto it = std::find(m_vecChannels.begin(), m_vecChannels.end(), hChannel);
    return it == m_vecChannels.end() ? -1 : static_cast<int32_t>(it - m_vecChannels.begin());
}

NetDiskTable CDevice::GetNetDisks() const
{
    std::shared_lock lock(m_dataLock);
    return m_mapNetDisks;
}

std::string CDevice::GetLoginAddress() const
{
    std::shared_lock lock(m_dataLock);
    return m_strLoginAddress;
}

uint8_t CDevice::GetSupportByte() const
{
    std::shared_lock lock(m_dataLock);
    return m_bySupport;
}

// ---- login and logout ---------------------------------------------------------------------------

void CDevice::NotifyUnlocked(DataLock& lock, int32_t iEvent)
{
    lock.unlock();
    Notify(iEvent);
    lock.lock();
}

void CDevice::FailLogin()
{
    const uint32_t uError = QDR_GetLastError();
    VX_LOG(LOG_ERR,
           "[qe][CDevice]Login device failed, device name: '%s', error code: %d, error message: '%s'",
           m_struData.Name, static_cast<int32_t>(uError), LastErrorText().c_str());
    SetErrorCode(ERR_MODULE_RESOURCE, ERR_SOURCE_SDK, uError);
}

bool CDevice::ChooseLoginAddress(std::string& strAddress, uint16_t& wPort)
{
    switch (m_struData.LoginType)
    {
    case LOGIN_BY_ADDRESS:
        strAddress = FixedText(m_struData.Address);
        wPort = m_struData.Port;
        return true;
    case LOGIN_BY_HOST_NAME:
    {
        const std::vector<std::string> vecAddresses = ResolveHostAddresses(FixedText(m_struData.Address));
        if (vecAddresses.empty())
        {
            SetErrorCode(ERR_MODULE_RESOURCE, ERR_SOURCE_SELF, ERR_DNS);
            return false;
        }
        strAddress = vecAddresses.front();
        wPort = m_struData.Port;
        return true;
    }
    case LOGIN_BY_IP_SERVER:
    case LOGIN_BY_DDNS:
    {
        std::string strServer = FixedText(m_struData.IPServerAddr);
        if (!IsLiteralAddress(strServer))
        {
            const std::vector<std::string> vecAddresses = ResolveHostAddresses(strServer);
            if (vecAddresses.empty())
            {
                SetErrorCode(ERR_MODULE_RESOURCE, ERR_SOURCE_SELF, ERR_DNS);
                return false;
            }
            strServer = vecAddresses.front();
        }
        const std::string strID = FixedText(m_struData.IDForLoginIPServer);
        const uint16_t wIDLength = static_cast<uint16_t>(strID.size());
        char szAddress[65] = {};
        uint32_t uPort = 0;
        bool bResolved = QDR_GetDVRIPByResolveSvr_EX(strServer.c_str(), m_struData.ServerPort, "", 0,
                                                     strID.c_str(), wIDLength, szAddress, &uPort) != 0;
        if (!bResolved)
        {
            bResolved = QDR_GetDVRIPByResolveSvr_EX(strServer.c_str(), m_struData.ServerPort, strID.c_str(),
                                                    wIDLength, "", 0, szAddress, &uPort) != 0;
        }
        if (!bResolved)
        {
            FailLogin();
            return false;
        }
        strAddress.assign(szAddress, ::strnlen(szAddress, sizeof(szAddress)));
        wPort = static_cast<uint16_t>(uPort);
        return true;
    }
    default:
        FailLogin();
        return false;
    }
}

bool CDevice::Login()
{
    std::unique_lock operationLock(m_operationLock);
    DataLock lock(m_dataLock);
    if (m_bLogin)
    {
        return true;
    }
    if (m_struData.CompanyType != 0)
    {
        return false;
    }
    std::string strAddress;
    uint16_t wPort = 0;
    if (!ChooseLoginAddress(strAddress, wPort))
    {
        return false;
    }
    const std::string strUser = FixedText(m_struData.UserName);
    const std::string strPassword = FixedText(m_struData.UserPwd);
    QDR_DEVICEINFO_V30 struInfo{};
    lock.unlock();
    const int32_t iUserID =
        QDR_Login_V30(strAddress.c_str(), wPort, strUser.c_str(), strPassword.c_str(), &struInfo);
    lock.lock();
    m_strLoginAddress = strAddress;
    if (iUserID == -1)
    {
        FailLogin();
        return false;
    }

    const uint16_t wDeviceType = struInfo.deviceType;
    if (!CSingleton<CDeviceTypeSet>::GetInstance()->IsEncoderType(wDeviceType))
    {
        QDR_Logout_V30(iUserID);
        SetErrorCode(ERR_MODULE_RESOURCE, ERR_SOURCE_SELF, ERR_NOT_ENCODER);
        return false;
    }

    m_bySupport = struInfo.support;
    m_struData.DVRType = wDeviceType;
    bool bChanged = false;
    if (m_struData.LoginType == LOGIN_BY_IP_SERVER || m_struData.LoginType == LOGIN_BY_DDNS)
    {
        CopyFixedText(m_struData.Address, strAddress);
        if (m_struData.Port != wPort)
        {
            m_struData.Port = wPort;
            bChanged = true;
        }
    }
    const char* pszSerial = reinterpret_cast<const char*>(struInfo.serialNumber);
    const std::string strSerial(pszSerial, ::strnlen(pszSerial, sizeof(struInfo.serialNumber)));
    if (strSerial != FixedText(m_struData.Identifier))
    {
        std::memset(m_struData.Identifier, 0, sizeof(m_struData.Identifier));
        CopyFixedText(m_struData.Identifier, strSerial);
        bChanged = true;
    }
    if (struInfo.analogChannels != m_struData.RealChanNum ||
        struInfo.ipChannels != m_struData.RealIpChanNum || struInfo.zeroChannels != m_struData.ZeroChanNum)
    {
        m_struData.RealChanNum = struInfo.analogChannels;
        m_struData.RealIpChanNum = struInfo.ipChannels;
        m_struData.ZeroChanNum = struInfo.zeroChannels;
        bChanged = true;
        ReconcileChannelCounts(lock);
    }
    if (bChanged)
    {
        CDeviceDataProcess::Update(m_struData);
    }

    m_mapNetDisks.clear();
    auto pNetDisks = std::make_unique<QDR_NETDISK_CFG>();
    if (QDR_GetDVRConfig(iUserID, QDR_GET_NETDISK_CFG, 0, pNetDisks.get(), sizeof(QDR_NETDISK_CFG), nullptr))
    {
        for (int32_t i = 0; i < NET_DISK_ENTRIES; ++i)
        {
            if (pNetDisks->entries[i].diskType != 0)
            {
                NetDiskEntry entry{};
                std::memcpy(entry.data(), &pNetDisks->entries[i], entry.size());
                m_mapNetDisks[i] = entry;
            }
        }
    }

    m_iUserID = iUserID;
    OnlineChannels(lock, iUserID, struInfo.analogChannels, struInfo.ipChannels, struInfo.startChannel);
    m_bLogin = true;
    lock.unlock();
    Notify(EVENT_LOGIN);
    VX_LOG(LOG_INF, "[qe][CDevice]Login Device successful, device name: '%s'", m_struData.Name);
    return true;
}

void CDevice::Logout()
{
    std::unique_lock operationLock(m_operationLock);
    Notify(EVENT_LOGOUT_BEGIN);
    DataLock lock(m_dataLock);
    if (!m_bLogin)
    {
        return;
    }
    const int32_t iUserID = m_iUserID;
    CSingleton<CVoiceIntercom>::GetInstance()->StopVoiceTalk(iUserID, false);
    ReleaseAlarmInsAndChannels(lock);
    m_mapNetDisks.clear();
    QDR_Logout_V30(iUserID);
    m_iUserID = -1;
    m_bLogin = false;
    *m_pCameraParamAbility = CCameraParamCapability(std::string());
    NotifyUnlocked(lock, EVENT_LOGOUT);
}

// ---- modification -------------------------------------------------------------------------------

bool CDevice::Modify(const std::string& strName, const std::string& strAddress, uint16_t wPort,
                     const std::string& strUser, const std::string& strPassword, int32_t iCompanyType,
                     int32_t iMadeUpCount)
{
    std::unique_lock operationLock(m_operationLock);
    DataLock lock(m_dataLock);
    if (m_bLogin)
    {
        return false;
    }
    if (KeepsNothing(m_struData.Name, strName) || strAddress.empty() || strUser.empty() ||
        strPassword.empty() || CDeviceDataProcess::IsNameUsed(strName, m_struData.LSH))
    {
        return false;
    }
    CopyFixedText(m_struData.Name, strName);
    CopyFixedText(m_struData.Address, strAddress);
    m_struData.Port = wPort;
    CopyFixedText(m_struData.UserName, strUser);
    CopyFixedText(m_struData.UserPwd, strPassword);
    m_struData.LoginType = LOGIN_BY_ADDRESS;
    m_struData.CompanyType = iCompanyType;
    CDeviceDataProcess::Update(m_struData);
    SetMadeUpCount(lock, iMadeUpCount);
    return true;
}

bool CDevice::ModifyByAddressOrHost(const std::string& strName, const std::string& strAddress, uint16_t wPort,
                                    const std::string& strUser, const std::string& strPassword,
                                    const std::string& strMulticast, int32_t iLoginType)
{
    std::unique_lock operationLock(m_operationLock);
    DataLock lock(m_dataLock);
    if (m_bLogin)
    {
        return false;
    }
    if (KeepsNothing(m_struData.Name, strName) || strAddress.empty() || strUser.empty() ||
        CDeviceDataProcess::IsNameUsed(strName, m_struData.LSH))
    {
        return false;
    }
    CopyFixedText(m_struData.IPServerAddr, "");
    CopyFixedText(m_struData.Name, strName);
    CopyFixedText(m_struData.Address, strAddress);
    m_struData.Port = wPort;
    CopyFixedText(m_struData.UserName, strUser);
    CopyFixedText(m_struData.UserPwd, strPassword);
    CopyFixedText(m_struData.MulticastAddr, strMulticast);
    m_struData.LoginType = iLoginType;
    CDeviceDataProcess::Update(m_struData);
    return true;
}

bool CDevice::ModifyByAddress(const std::string& strName, const std::string& strAddress, uint16_t wPort,
                              const std::string& strUser, const std::string& strPassword,
                              const std::string& strMulticast)
{
    return ModifyByAddressOrHost(strName, strAddress, wPort, strUser, strPassword, strMulticast,
                                 LOGIN_BY_ADDRESS);
}

bool CDevice::ModifyByHostName(const std::string& strName, const std::string& strAddress, uint16_t wPort,
                               const std::string& strUser, const std::string& strPassword,
                               const std::string& strMulticast)
{
    return ModifyByAddressOrHost(strName, strAddress, wPort, strUser, strPassword, strMulticast,
                                 LOGIN_BY_HOST_NAME);
}

bool CDevice::ModifyByIPServer(const std::string& strName, const std::string& strUser,
                               const std::string& strPassword, const std::string& strServerAddress,
                               uint16_t wServerPort, const std::string& strServerID, int32_t iLoginType,
                               const std::string& strMulticast)
{
    std::unique_lock operationLock(m_operationLock);
    DataLock lock(m_dataLock);
    if (KeepsNothing(m_struData.Name, strName) || strUser.empty() || strPassword.empty() ||
        strServerAddress.empty() || strServerID.empty() ||
        (iLoginType != LOGIN_BY_IP_SERVER && iLoginType != LOGIN_BY_DDNS) ||
        CDeviceDataProcess::IsNameUsed(strName, m_struData.LSH))
    {
        return false;
    }
    CopyFixedText(m_struData.Address, "");
    CopyFixedText(m_struData.Name, strName);
    CopyFixedText(m_struData.UserName, strUser);
    CopyFixedText(m_struData.UserPwd, strPassword);
    CopyFixedText(m_struData.IPServerAddr, strServerAddress);
    CopyFixedText(m_struData.MulticastAddr, strMulticast);
    m_struData.LoginType = iLoginType;
    CopyFixedText(m_struData.IDForLoginIPServer, strServerID);
    m_struData.ServerPort = wServerPort;
    CDeviceDataProcess::Update(m_struData);
    return true;
}

// ---- device settings ----------------------------------------------------------------------------

bool CDevice::SyncTime()
{
    if (!IsLogin())
    {
        return false;
    }
    const std::time_t tNow = std::time(nullptr);
    std::tm struNow{};
    ::localtime_r(&tNow, &struNow);
    const QDR_TIME struTime{struNow.tm_year + 1900, struNow.tm_mon + 1, struNow.tm_mday,
                            struNow.tm_hour,        struNow.tm_min,     struNow.tm_sec};
    if (!QDR_SetDVRConfig(GetUserID(), QDR_SET_TIME, 0, &struTime, sizeof(struTime)))
    {
        SetErrorCode(ERR_MODULE_RESOURCE, ERR_SOURCE_SDK, QDR_GetLastError());
        return false;
    }
    return true;
}

bool CDevice::GetChannelState(ChannelStateRecord& struState, const ChannelHandle& hChannel) const
{
    std::shared_lock lock(m_dataLock);
    if (hChannel.IsEmpty() ||
        std::find(m_vecChannels.begin(), m_vecChannels.end(), hChannel) == m_vecChannels.end())
    {
        return false;
    }
    int32_t iIndex = -1;
    try
    {
        const ChannelHandle::CPin pChannel = hChannel.Pin();
        if (pChannel->GetInfo()->ChannelType == CChannel::TYPE_ZERO)
        {
            return false;
        }
        iIndex = pChannel->GetInfo()->ChannelNo - m_iStartChannel;
    }
    catch (const CHandleException&)
    {
        return false;
    }
    if (!m_bLogin || iIndex < 0 || iIndex >= STATE_CHANNELS)
    {
        return false;
    }
    auto pWorkState = std::make_unique<QDR_WORKSTATE_V30>();
    if (!QDR_GetDVRWorkState_V30(m_iUserID, pWorkState.get()))
    {
        return false;
    }
    std::memcpy(struState.data(), &pWorkState->channels[iIndex], struState.size());
    return true;
}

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
            }
        }
    }
    if (bFound)
    {
        Notify(EVENT_ALARMIN_RENAMED);
    }
    return bFound;
}

// ---- channel list -------------------------------------------------------------------------------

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

void CDevice::LoadChannels()
{
    int32_t iAnalogRows = 0;
    int32_t iIPRows = 0;
    int32_t iZeroRows = 0;
    CChannelDataProcess::CountByType(iAnalogRows, iIPRows, iZeroRows, m_struData.LSH);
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
        CDeviceDataProcess::Update(m_struData);
    }

    std::vector<tagChannelData> vecRows;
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
        m_vecChannels.push_back(m_channelOwner.Create(struRow, this, false));
        iAnalog += struRow.ChannelType == CChannel::TYPE_ANALOG ? 1 : 0;
        iIP += struRow.ChannelType == CChannel::TYPE_IP ? 1 : 0;
        iMadeUp += struRow.ChannelType == CChannel::TYPE_MADE_UP ? 1 : 0;
    }
    m_iAnalogCount = iAnalog;
    m_iIPCount = iIP;
    m_iMadeUpCount = iMadeUp;
}

void CDevice::ReconcileChannelCounts(DataLock& lock)
{
    int32_t iAnalog = m_struData.RealChanNum;
    int32_t iIP = m_struData.RealIpChanNum;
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
    if (iAnalog == 0 && iIP == 0)
    {
        return;
    }
    m_vecChannels.reserve(static_cast<size_t>(iAnalog + iIP + std::max(iZero, 0)));
    {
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
    for (int32_t k = 0; k < iZero; ++k)
    {
        m_vecChannels.push_back(CreateChannel(CChannel::TYPE_ZERO, k + 1, k + 1));
    }
    NotifyUnlocked(lock, EVENT_CHANNELS_ADDED);
}

void CDevice::AdjustChannels(DataLock& lock, int32_t iAnalog, int32_t iIP, int32_t iZero)
{
    // Analog run: new inputs follow the existing ones; inputs no longer reported become IP channels.
    const int32_t iCurrentAnalog = m_iAnalogCount;
    if (iAnalog > iCurrentAnalog)
    {
        std::vector<ChannelHandle> vecNew;
        for (int32_t n = iCurrentAnalog + 1; n <= iAnalog; ++n)
        {
            vecNew.push_back(CreateChannel(CChannel::TYPE_ANALOG, n, n));
        }
        m_vecChannels.insert(m_vecChannels.begin() + iCurrentAnalog, vecNew.begin(), vecNew.end());
        m_iAnalogCount = iAnalog;
        NotifyUnlocked(lock, EVENT_CHANNELS_ADDED);
    }
    else if (iAnalog < iCurrentAnalog)
    {
        for (int32_t p = iAnalog; p < iCurrentAnalog; ++p)
        {
            m_vecChannels[static_cast<size_t>(p)]->SetChannelType(CChannel::TYPE_IP);
            ++m_iIPCount;
        }
    }
    m_iAnalogCount = iAnalog;

    // IP run.
    const int32_t iCurrentIP = m_iIPCount;
    if (iIP > iCurrentIP)
    {
        std::vector<ChannelHandle> vecNew;
        for (int32_t j = 0; j < iIP - iCurrentIP; ++j)
        {
            vecNew.push_back(CreateChannel(CChannel::TYPE_IP, iCurrentIP + 1 + j, iCurrentIP + 33 + j));
        }
        m_vecChannels.insert(m_vecChannels.begin() + m_iAnalogCount + iCurrentIP, vecNew.begin(),
                             vecNew.end());
        m_iIPCount = iIP;
        NotifyUnlocked(lock, EVENT_CHANNELS_ADDED);
    }
    else if (iIP < iCurrentIP)
    {
        const std::vector<ChannelHandle> vecRemove(m_vecChannels.begin() + m_iAnalogCount + iIP,
                                                   m_vecChannels.begin() + m_iAnalogCount + iCurrentIP);
        RemoveChannels(lock, vecRemove, true);
    }

    // Zero run: the rest of the list.
    const int32_t iCurrentZero = static_cast<int32_t>(m_vecChannels.size()) - m_iAnalogCount - m_iIPCount;
    if (iCurrentZero < iZero)
    {
        for (int32_t k = iCurrentZero; k < iZero; ++k)
        {
            m_vecChannels.push_back(CreateChannel(CChannel::TYPE_ZERO, k + 1, k + 1));
        }
        NotifyUnlocked(lock, EVENT_CHANNELS_ADDED);
    }
    else if (iCurrentZero > iZero)
    {
        const std::vector<ChannelHandle> vecRemove(
            m_vecChannels.begin() + m_iAnalogCount + m_iIPCount + iZero, m_vecChannels.end());
        RemoveChannels(lock, vecRemove, true);
    }
}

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
        }
    }
    lock.lock();
    for (const ChannelHandle& hChannel : vecTaken)
    {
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
        try
        {
            const int32_t iType = hChannel->GetInfo()->ChannelType;
            iAnalog += iType == CChannel::TYPE_ANALOG ? 1 : 0;
            iIP += iType == CChannel::TYPE_IP ? 1 : 0;
            iMadeUp += iType == CChannel::TYPE_MADE_UP ? 1 : 0;
        }
        catch (const CHandleException&)
        {
        }
    }
    m_iAnalogCount = iAnalog;
    m_iIPCount = iIP;
    m_iMadeUpCount = iMadeUp;
    lock.unlock();
    if (bDeleteRows)
    {
        for (const ChannelHandle& hChannel : vecTaken)
        {
            try
            {
                CChannelDataProcess::Delete(hChannel->GetInfo()->LSH);
            }
            catch (const CHandleException&)
            {
            }
        }
    }
    ReleaseParts(m_channelOwner, vecTaken);
    Notify(EVENT_CHANNELS_REMOVED);
    lock.lock();
}

void CDevice::SetMadeUpCount(DataLock& lock, int32_t iCount)
{
    iCount = std::max(iCount, 0);
    const int32_t iCurrent = m_iMadeUpCount;
    if (iCount == iCurrent)
    {
        return;
    }
    const int32_t iPosition = std::min(iCurrent, static_cast<int32_t>(m_vecChannels.size()));
    if (iCount > iCurrent)
    {
        std::vector<ChannelHandle> vecNew;
        for (int32_t n = iCurrent + 1; n <= iCount; ++n)
        {
            vecNew.push_back(CreateChannel(CChannel::TYPE_MADE_UP, n, n));
        }
        m_vecChannels.insert(m_vecChannels.begin() + iPosition, vecNew.begin(), vecNew.end());
        m_iMadeUpCount = iCount;
        NotifyUnlocked(lock, EVENT_CHANNELS_ADDED);
    }
    else
    {
        const std::vector<ChannelHandle> vecRemove(m_vecChannels.begin() + iCount,
                                                   m_vecChannels.begin() + iPosition);
        RemoveChannels(lock, vecRemove, true);
    }
    m_iMadeUpCount = iCount;
}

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
    std::string strName(pConfig->name, ::strnlen(pConfig->name, sizeof(pConfig->name)));
    if (strName.empty())
    {
        strName = FixedText(m_struData.Name) + "_" + strFallbackSuffix;
    }
    return strName;
}

AlarmInHandle CDevice::CreateIPAlarmIn(const uint8_t* pAlarmInReply, const void* pIPParaReply, int32_t iEntry,
                                       uint8_t byIPDevice, uint8_t byInput)
{
    const std::string strName = AlarmInName(pAlarmInReply, IPAlarmInLabel(pIPParaReply, byIPDevice, byInput));
    return m_alarmInOwner.Create(IP_ALARM_IN_BASE + iEntry, strName, 1, this, LinkedChannels(pAlarmInReply));
}

template <typename OnAlarmIn>
bool CDevice::ReadIPAlarmIns(DataLock& lock, int32_t iUserID, const char* pszCaller, OnAlarmIn onAlarmIn)
{
    auto pIPAlarmIns = std::make_unique<QDR_IPALARMIN_CFG>();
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
        onAlarmIn(iEntry, struEntry.ipDevice, struEntry.input,
                  reinterpret_cast<const uint8_t*>(&struAlarmIn));
    }
    return true;
}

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
        if (!bRead)
        {
            continue;
        }
        char szSuffix[32] = {};
        std::snprintf(szSuffix, sizeof(szSuffix), "A<-%d", i + 1);
        const auto* pReply = reinterpret_cast<const uint8_t*>(&struAlarmIn);
        m_vecAlarmIns.push_back(
            m_alarmInOwner.Create(i, AlarmInName(pReply, szSuffix), 0, this, LinkedChannels(pReply)));
    }

    if (bIPPara)
    {
        ReadIPAlarmIns(lock, iUserID, "OnlineChannels",
                       [&](int32_t iEntry, uint8_t byIPDevice, uint8_t byInput, const uint8_t* pReply) {
                           m_vecAlarmIns.push_back(
                               CreateIPAlarmIn(pReply, pIPPara.get(), iEntry, byIPDevice, byInput));
                       });
    }

    lock.unlock();
    {
        std::shared_lock sharedLock(m_dataLock);
        const int32_t iStart = m_iStartChannel;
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
            const int32_t iFirstIP = static_cast<int32_t>(pIPPara->firstIpChannel);
            for (int32_t p = 0; p < iIPRun && p < STATE_CHANNELS; ++p)
            {
                const ChannelHandle& hChannel = m_vecChannels[static_cast<size_t>(m_iAnalogCount + p)];
                hChannel->SetChannelNo(iFirstIP + p);
                if (pIPPara->streams[p].enable == 1)
                {
                    hChannel->SetOnline();
                }
            }
        }
        else
        {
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

void CDevice::ReleaseAlarmInsAndChannels(DataLock& lock)
{
    std::vector<AlarmInHandle> vecAlarmIns;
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
        }
    }
    lock.lock();
}

bool CDevice::RefreshDevice()
{
    DataLock lock(m_dataLock);
    if (!m_bLogin)
    {
        return false;
    }
    if (m_struData.CompanyType != 0)
    {
        return true;
    }
    {
        KOLT_Guard guard(m_refreshMutex);
        ++m_iRefreshCount;
    }
    struct CRefreshCount
    {
        CDevice* m_pDevice;
        ~CRefreshCount()
        {
            KOLT_Guard guard(m_pDevice->m_refreshMutex);
            --m_pDevice->m_iRefreshCount;
        }
    } refreshCount{this};

    const int32_t iUserID = m_iUserID;
    auto pIPPara = std::make_unique<QDR_IPPARA_CFG>();
    lock.unlock();
    const bool bIPPara =
        QDR_GetDVRConfig(iUserID, QDR_GET_IPPARA_CFG, 0, pIPPara.get(), sizeof(QDR_IPPARA_CFG), nullptr) != 0;
    lock.lock();
    if (!m_bLogin)
    {
        lock.unlock();
        return false;
    }

    bool bIPChanged = false;
    bool bChanged = false;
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
        if (bIPPara)
        {
            const int32_t iAnalogRun =
                std::min(m_iAnalogCount, static_cast<int32_t>(pIPPara->analogChannels));
            for (int32_t p = 0; p < iAnalogRun && p < static_cast<int32_t>(sizeof(pIPPara->analogEnable));
                 ++p)
            {
                applyState(m_vecChannels[static_cast<size_t>(p)], pIPPara->analogEnable[p] == 1);
            }
            const int32_t iIPRun = std::min(m_iIPCount, static_cast<int32_t>(pIPPara->ipChannels));
            for (int32_t p = 0; p < iIPRun && p < STATE_CHANNELS; ++p)
            {
                if (applyState(m_vecChannels[static_cast<size_t>(m_iAnalogCount + p)],
                               pIPPara->streams[p].enable == 1))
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

    // Linked-channel changes are applied once the data lock is released: their observers may read the device.
    std::vector<std::pair<AlarmInHandle, std::vector<int32_t>>> vecRelinks;
    if (bIPPara && pIPPara->ipChannels != 0 && bIPChanged)
    {
        size_t uPosition = 0;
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
        }
    }
    if (bChanged)
    {
        Notify(EVENT_REFRESHED);
    }
    return true;
}

} // namespace Vexmira
