/*
 * Keeps one device's record, opens and closes its SDK session, and reads or writes settings over
 * that session. Login turns the record into an address, opens the session, compares the reported
 * serial number and channel counts with the record, reads the network disk table and brings the
 * channels online. Logout releases those parts before it closes the session. m_operationLock keeps
 * a login, a logout and the Modify methods from overlapping; m_dataLock guards the record and the
 * lists and is let go around the SDK login call and the notices. The Modify methods check the
 * user's right first, then rewrite the record and store its row.
 */
#include "CDevice.h"

#include "CAlarmIn.h"
#include "CChannel.h"
#include "CDeviceMgr.h"
#include "DataProcess/FixedText.h"
#include "InfoMgr/CapabilitySet/CCameraParamCapability.h"
#include "InfoMgr/CapabilitySet/CDeviceTypeSet.h"
#include "InfoMgr/DeviceReplies/DeviceReplies.h"
#include "InfoMgr/InfoMgrText.h"
#include "InfoMgr/UserMgr/RightCheck.h"
#include "Log/LogService.h"
#include "PreviewEx/CVoiceIntercom.h"
#include "Public/CSingleton.h"
#include "Public/Utilities/Utilities.h"

#include <quadrel/Quadrel.h>

#include <algorithm>
#include <cstring>
#include <ctime>

// The device's record, login and settings; its channel and alarm-input lists are in
// CDeviceChannelList.cpp.

namespace Vexmira
{

namespace
{

constexpr int32_t NET_DISK_ENTRIES = 16;
constexpr size_t SERIAL_KEPT = 256;

using ChannelHandle = CHandle<CChannel>;
using AlarmInHandle = CHandle<CAlarmIn>;

// The first channel whose record passes the test; a channel whose object is already gone is passed
// over.
template <typename Matches>
ChannelHandle FindChannel(const std::vector<ChannelHandle>& vecChannels, Matches matches)
{
    for (const ChannelHandle& hChannel : vecChannels)
    {
        // The pin keeps the object alive while its record is tested. Only the handle leaves this
        // function, so the caller must pin again and be ready for the channel to have gone.
        const auto pChannel = hChannel.TryPin();
        if (pChannel && matches(*pChannel->GetInfo()))
        {
            return hChannel;
        }
    }
    // No match gives an empty handle, not an error.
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

// Builds the stored channels first and then, for a non-zero CompanyType, the made-up ones. Login
// refuses such a device, so its made-up channels come from iMadeUpCount and not from a login
// reply. With a count of 4 the loop makes channels for 1, 2, 3 and 4; a count of zero or less adds
// none.
CDevice::CDevice(const tagDeviceData& struData, int32_t iMadeUpCount, const CStoredChannelRows* pRows)
    : m_struData(struData), m_pCameraParamAbility(std::make_unique<CCameraParamCapability>(std::string()))
{
    DataLock lock(m_dataLock);
    try
    {
        LoadChannels(pRows);
        if (m_struData.CompanyType != 0 && iMadeUpCount > 0)
        {
            for (int32_t i = 1; i <= iMadeUpCount; ++i)
            {
                m_vecChannels.push_back(CreateChannel(CChannel::TYPE_MADE_UP, i, i));
            }
            // Set only after the whole loop has succeeded, so the count never covers channels that
            // were not made.
            m_iMadeUpCount = iMadeUpCount;
        }
    }
    catch (...)
    {
        // The destructor does not run for a failed construction: free the channels made so far.
        std::vector<ChannelHandle> vecChannels;
        // The swap leaves m_vecChannels empty before the objects are released, so the member no
        // longer holds handles to them.
        vecChannels.swap(m_vecChannels);
        ReleaseChannelObjects(vecChannels);
        throw;
    }
}

CDevice::~CDevice()
{
    // Parts kept alive by calls in flight must not reach the device once it has gone, whatever
    // happens below.
    LeaveAllParts();
    try
    {
        // Logging out comes first: it clears m_bLogin, so a refresh still running finds the
        // session ended, and the wait below lets each of them finish before the channels are
        // removed.
        Logout();
        {
            std::unique_lock<std::mutex> refreshLock(m_refreshMutex);
            m_refreshEnded.wait(refreshLock, [this] { return m_iRefreshCount == 0; });
        }
        DataLock lock(m_dataLock);
        // A copy, so that the list handed over stays the same even when m_vecChannels changes
        // during the removal.
        const std::vector<ChannelHandle> vecAll = m_vecChannels;
        RemoveChannels(lock, vecAll, false);
        m_iAnalogCount = 0;
        m_iIPCount = 0;
        // The row deletion below works on the database and needs none of the lists, so the lock is
        // given back first.
        lock.unlock();
        if (m_bRemoved)
        {
            // The manager deleted the rows when it removed the device; a call that was still running
            // then may have written channel rows after that.
            CDeviceMgr::DeleteRows(m_struData.LSH);
        }
    }
    catch (...)
    {
        // An observer that fails while the device goes cannot stop its destruction.
    }
}

// ---- queries ------------------------------------------------------------------------------------

std::string CDevice::GetName() const
{
    std::shared_lock lock(m_dataLock);
    return FixedText(m_struData.Name);
}

std::string CDevice::GetAddress() const
{
    std::shared_lock lock(m_dataLock);
    return FixedText(m_struData.Address);
}

std::string CDevice::GetLoginUserName() const
{
    std::shared_lock lock(m_dataLock);
    return FixedText(m_struData.UserName);
}

void CDevice::CopyLoginPassword(char* pField, size_t nWidth) const
{
    std::shared_lock lock(m_dataLock);
    // The password may fill its whole field with no terminating zero. strnlen stops at the field's
    // end, where a plain string read would run on into the next member.
    CopyFixedTextUnterminated(
        pField, nWidth,
        std::string_view(m_struData.UserPwd, ::strnlen(m_struData.UserPwd, sizeof(m_struData.UserPwd))));
}

void CDevice::GetChannels(std::vector<ChannelHandle>& vecChannels) const
{
    std::shared_lock lock(m_dataLock);
    // The handles are copied under the lock, so the caller can walk them without holding it.
    // Channels may leave the device meanwhile, which is why each handle has to be pinned before
    // use.
    vecChannels = m_vecChannels;
}

void CDevice::GetOnlineChannels(std::vector<ChannelHandle>& vecChannels) const
{
    std::shared_lock lock(m_dataLock);
    // The caller's vector is replaced, not added to; it ends up empty when no channel is online.
    vecChannels.clear();
    for (const ChannelHandle& hChannel : m_vecChannels)
    {
        const auto pChannel = hChannel.TryPin();
        if (pChannel && pChannel->IsOnline())
        {
            vecChannels.push_back(hChannel);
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
    // The position counts from 0, so the third channel gives 2, and -1 means the channel is not in
    // this device's list. The value holds only until the list next changes, because the lock ends
    // with this call.
    return it == m_vecChannels.end() ? -1 : static_cast<int32_t>(it - m_vecChannels.begin());
}

NetDiskTable CDevice::GetNetDisks() const
{
    std::shared_lock lock(m_dataLock);
    return m_mapNetDisks;
}

std::string CDevice::GetLoginAddress() const
{
    // The address has a mutex of its own, so reading it does not wait for a login or logout that
    // holds m_dataLock. It is the address last tried: Login stores it before it knows whether the
    // device accepted the user.
    std::lock_guard lock(m_loginAddressMutex);
    return m_strLoginAddress;
}

bool CDevice::HasIdentifier(const std::string& strSerial) const
{
    std::lock_guard lock(m_identifierMutex);
    // At most the first 256 characters count: two serials that differ only after that are taken as
    // equal. Login changes the identifier under this same mutex, so a half-written serial is never
    // compared.
    return std::strncmp(m_struData.Identifier, strSerial.c_str(), SERIAL_KEPT) == 0;
}

uint8_t CDevice::GetSupportByte() const
{
    std::shared_lock lock(m_dataLock);
    return m_bySupport;
}

// ---- login and logout ---------------------------------------------------------------------------

void CDevice::NotifyUnlocked(DataLock& lock, int32_t iEvent)
{
    // Observers run without m_dataLock, so they can call queries that take it. Other threads can
    // change the device in that gap, so a caller must not rely on state it read before this call.
    lock.unlock();
    Notify(iEvent);
    lock.lock();
}

void CDevice::FailLogin()
{
    // Taken before the log call, so that nothing done for the log text can replace the error that
    // is reported.
    const uint32_t uError = QDR_GetLastError();
    VX_LOG(LOG_ERR,
           "[qe][CDevice]Login device failed, device name: '%s', error code: %d, error message: '%s'",
           m_struData.Name, static_cast<int32_t>(uError), LastErrorText().c_str());
    SetErrorCode(ERR_MODULE_RESOURCE, ERR_SOURCE_SDK, uError);
}

// Login calls this with m_dataLock held, so the record is read directly. strAddress and wPort are
// written only on success; on failure the error code is set and both stay as they were.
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
        // Only the first address found is used; the others are not tried when the login to it
        // fails.
        strAddress = vecAddresses.front();
        wPort = m_struData.Port;
        return true;
    }
    case LOGIN_BY_IP_SERVER:
    case LOGIN_BY_DDNS:
    {
        std::string strServer = FixedText(m_struData.IPServerAddr);
        // A server given as a numeric address skips the name lookup; anything else is resolved
        // before the server is asked.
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
        // The same identifier is offered in the other pair of arguments when the first query
        // fails, so a device the server knows under either of them is found. Only a second failure
        // ends the login.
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
        // The length is bounded by the buffer, so a reply that fills all 65 bytes is still read
        // within it.
        strAddress.assign(szAddress, ::strnlen(szAddress, sizeof(szAddress)));
        wPort = static_cast<uint16_t>(uPort);
        return true;
    }
    default:
        FailLogin();
        return false;
    }
}

// Undoes a login that a removal overtook. Login calls it both before and after the channels go
// online, so it must cope with a half-made session. It always returns false, which lets Login
// return its result directly.
bool CDevice::AbandonLogin(DataLock& lock, int32_t iUserID)
{
    ReleaseAlarmInsAndChannels(lock);
    m_mapNetDisks.clear();
    // -1 means the device refused the login, so there is no session to close.
    if (iUserID != -1)
    {
        QDR_Logout_V30(iUserID);
    }
    m_iUserID = -1;
    return false;
}

bool CDevice::Login()
{
    // m_operationLock comes first and m_dataLock second. Logout and the Modify methods take them
    // in the same order; reversing it in one place could leave two threads waiting for each other.
    std::unique_lock operationLock(m_operationLock);
    DataLock lock(m_dataLock);
    if (m_bLogin)
    {
        // A repeated login counts as a success but sends no second EVENT_LOGIN.
        return true;
    }
    if (m_struData.CompanyType != 0 || m_bRemoved)
    {
        return false;
    }
    std::string strAddress;
    uint16_t wPort = 0;
    if (!ChooseLoginAddress(strAddress, wPort))
    {
        return false;
    }
    // Copied while the lock is held, because the record may change once it is let go for the call
    // to the device.
    const std::string strUser = FixedText(m_struData.UserName);
    const std::string strPassword = FixedText(m_struData.UserPwd);
    QDR_DEVICEINFO_V30 struInfo{};
    // The device can take long to answer. Queries can go on meanwhile, and m_operationLock still
    // keeps out a second login or a Modify.
    lock.unlock();
    const int32_t iUserID =
        QDR_Login_V30(strAddress.c_str(), wPort, strUser.c_str(), strPassword.c_str(), &struInfo);
    lock.lock();
    // Removed while the device answered: its rows are gone, so nothing of this login may be written.
    if (m_bRemoved)
    {
        return AbandonLogin(lock, iUserID);
    }
    {
        std::lock_guard addressLock(m_loginAddressMutex);
        m_strLoginAddress = strAddress;
    }
    if (iUserID == -1)
    {
        FailLogin();
        return false;
    }

    const uint16_t wDeviceType = struInfo.deviceType;
    if (!CSingleton<CDeviceTypeSet>::GetInstance()->IsEncoderType(wDeviceType))
    {
        // The session exists in the SDK but m_iUserID has not been set yet, so Logout would not
        // close it. It has to be closed here.
        QDR_Logout_V30(iUserID);
        SetErrorCode(ERR_MODULE_RESOURCE, ERR_SOURCE_SELF, ERR_NOT_ENCODER);
        return false;
    }

    // Each session starts without the camera-parameter record of the last: a reconnect may find the
    // device rebooted, reset to its factory settings or replaced at the address.
    *m_pCameraParamAbility = CCameraParamCapability(std::string());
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
    // The serial field may be full with no terminating zero, so its length is bounded by the
    // field's size.
    const std::string strSerial(pszSerial, ::strnlen(pszSerial, sizeof(struInfo.serialNumber)));
    if (strSerial != FixedText(m_struData.Identifier))
    {
        // HasIdentifier reads under this mutex and not under m_dataLock, so the change needs both
        // locks. The field is cleared first so that nothing of a longer old serial stays behind a
        // shorter new one.
        std::lock_guard identifierLock(m_identifierMutex);
        std::memset(m_struData.Identifier, 0, sizeof(m_struData.Identifier));
        CopyFixedText(m_struData.Identifier, strSerial);
        bChanged = true;
    }
    // Counts beyond what the device's replies can describe would make channel rows without bound.
    const LoginChannelCounts struCounts = ReadLoginReply(struInfo);
    // One differing count is enough to reconcile the channels. If the record says 4 analog, 0 IP
    // and 1 zero and the device now reports 4, 2 and 1, the IP count alone leads here.
    if (struCounts.analog != m_struData.RealChanNum || struCounts.ip != m_struData.RealIpChanNum ||
        struCounts.zero != m_struData.ZeroChanNum)
    {
        m_struData.RealChanNum = struCounts.analog;
        m_struData.RealIpChanNum = struCounts.ip;
        m_struData.ZeroChanNum = struCounts.zero;
        bChanged = true;
        ReconcileChannelCounts(lock);
    }
    // The device may have been removed while the channels were reconciled. Its row is then gone,
    // so the flag is tested again before anything is written.
    if (bChanged && !m_bRemoved)
    {
        CDeviceDataProcess::Update(m_struData);
    }

    // Emptied before the read, so a device that does not answer leaves no disks of an earlier
    // session. The failed read does not fail the login.
    m_mapNetDisks.clear();
    auto pNetDisks = std::make_unique<QDR_NETDISK_CFG>();
    if (QDR_GetDVRConfig(iUserID, QDR_GET_NETDISK_CFG, 0, pNetDisks.get(), sizeof(QDR_NETDISK_CFG), nullptr))
    {
        for (int32_t i = 0; i < NET_DISK_ENTRIES; ++i)
        {
            // In use: a directory is set (its first byte, at offset 148 of the entry).
            if (pNetDisks->entries[i].directory[0] != 0)
            {
                NetDiskEntry entry{};
                std::memcpy(entry.data(), &pNetDisks->entries[i], entry.size());
                // The key is the entry's place in the device's table, not a running count: with
                // entries 0 and 3 in use the map holds keys 0 and 3.
                m_mapNetDisks[i] = entry;
            }
        }
    }

    // The user ID is stored before the channels go online, but m_bLogin follows only after them. A
    // thread that gets the lock in between therefore still finds the device not logged in.
    m_iUserID = iUserID;
    OnlineChannels(lock, iUserID, struCounts.analog, struCounts.ip, struCounts.start);
    if (m_bRemoved)
    {
        return AbandonLogin(lock, iUserID);
    }
    m_bLogin = true;
    lock.unlock();
    // A removal that came meanwhile is seen here; one that comes later waits to empty the link until
    // this notice is out. The device then goes, logging out, once this call returns.
    const auto notifying = LockNotifications();
    if (m_bRemoved)
    {
        return false;
    }
    Notify(EVENT_LOGIN);
    VX_LOG(LOG_INF, "[qe][CDevice]Login Device successful, device name: '%s'", m_struData.Name);
    return true;
}

bool CDevice::StartVoiceTalk()
{
    CVoiceIntercom* pIntercom = CSingleton<CVoiceIntercom>::GetInstance();
    if (pIntercom->StartVoiceTalk(GetUserID()))
        return true;
    // The intercom packs its error into 64 bits: module in the top 16, source in the next 16, code
    // in the low 32. 0x0002000300000007 splits into module 2, source 3 and code 7, which are then
    // set as this device's own error.
    const uint64_t u64Error = pIntercom->GetErrorCode();
    const uint32_t uiHigh = static_cast<uint32_t>(u64Error >> 32);
    SetErrorCode(uiHigh >> 16, static_cast<int32_t>(uiHigh & 0xFFFF), static_cast<uint32_t>(u64Error));
    return false;
}

void CDevice::StopVoiceTalk()
{
    CSingleton<CVoiceIntercom>::GetInstance()->StopVoiceTalk(GetUserID(), false);
}

void CDevice::Logout()
{
    std::unique_lock operationLock(m_operationLock);
    // Sent before m_dataLock is taken, so observers can still query the device while its session
    // is open. It goes out even when the device is not logged in; EVENT_LOGOUT follows only after
    // a real logout.
    Notify(EVENT_LOGOUT_BEGIN);
    DataLock lock(m_dataLock);
    if (!m_bLogin)
    {
        return;
    }
    const int32_t iUserID = m_iUserID;
    // Over from here: the lock is let go below while parts are released and channels go offline, and
    // a refresh that takes it meanwhile must find the session ended, not set channels online again.
    m_bLogin = false;
    // Voice talk runs on this session, so it is stopped while the user ID is still valid. The
    // channels and alarm inputs go next, and only then is the session closed.
    CSingleton<CVoiceIntercom>::GetInstance()->StopVoiceTalk(iUserID, false);
    ReleaseAlarmInsAndChannels(lock);
    m_mapNetDisks.clear();
    QDR_Logout_V30(iUserID);
    m_iUserID = -1;
    *m_pCameraParamAbility = CCameraParamCapability(std::string());
    NotifyUnlocked(lock, EVENT_LOGOUT);
}

// ---- modification -------------------------------------------------------------------------------

bool CDevice::Modify(const std::string& strName, const std::string& strAddress, uint16_t wPort,
                     const std::string& strUser, const std::string& strPassword, int32_t iCompanyType,
                     int32_t iMadeUpCount)
{
    // The right is checked before either lock is taken, so a refused user does not wait for a
    // login in progress.
    if (!MayManage(RIGHT_DEVICE_MANAGEMENT, "CDevice::Modify", *this))
    {
        return false;
    }
    std::unique_lock operationLock(m_operationLock);
    DataLock lock(m_dataLock);
    // An open session was made with the old address and user, so the record may change only after
    // a logout.
    if (m_bLogin)
    {
        return false;
    }
    if (KeepsNothing(m_struData.Name, strName) || strAddress.empty() || strUser.empty() ||
        strPassword.empty() || CDeviceDataProcess::IsNameUsed(strName, m_struData.LSH))
    {
        return false;
    }
    // One device registered twice would log in twice.
    if (CDeviceDataProcess::IsAddressUsed(strAddress, wPort, m_struData.LSH))
    {
        SetErrorCode(ERR_MODULE_RESOURCE, ERR_SOURCE_SELF, ERR_DUPLICATE_ADDRESS);
        return false;
    }
    CopyFixedText(m_struData.Name, strName);
    CopyFixedText(m_struData.Address, strAddress);
    m_struData.Port = wPort;
    CopyFixedText(m_struData.UserName, strUser);
    CopyFixedText(m_struData.UserPwd, strPassword);
    // This way of modifying always turns the device into one reached by its address, whatever its
    // login type was before.
    m_struData.LoginType = LOGIN_BY_ADDRESS;
    m_struData.CompanyType = iCompanyType;
    CDeviceDataProcess::Update(m_struData);
    // Follows the new CompanyType in the record, and gets the lock that is already held.
    SetMadeUpCount(lock, iMadeUpCount);
    return true;
}

bool CDevice::UpdateLoginPassword(const std::string& strPassword)
{
    if (!MayManageTarget(RIGHT_DEVICE_PARAMETERS, m_struData.LSH, "CDevice::UpdateLoginPassword", *this))
    {
        return false;
    }
    if (strPassword.empty())
    {
        return false;
    }
    // Works during a session too, which it leaves alone: Login copies the password under this
    // lock, so the new one counts from the next login that starts after it.
    DataLock lock(m_dataLock);
    CopyFixedText(m_struData.UserPwd, strPassword);
    return CDeviceDataProcess::Update(m_struData);
}

bool CDevice::ModifyByAddressOrHost(const std::string& strName, const std::string& strAddress, uint16_t wPort,
                                    const std::string& strUser, const std::string& strPassword,
                                    const std::string& strMulticast, int32_t iLoginType)
{
    if (!MayManage(RIGHT_DEVICE_MANAGEMENT, "CDevice::ModifyByAddressOrHost", *this))
    {
        return false;
    }
    std::unique_lock operationLock(m_operationLock);
    DataLock lock(m_dataLock);
    if (m_bLogin)
    {
        return false;
    }
    // An empty password is accepted here, unlike in Modify.
    if (KeepsNothing(m_struData.Name, strName) || strAddress.empty() || strUser.empty() ||
        CDeviceDataProcess::IsNameUsed(strName, m_struData.LSH))
    {
        return false;
    }
    // One device registered twice would log in twice.
    if (CDeviceDataProcess::IsAddressUsed(strAddress, wPort, m_struData.LSH))
    {
        SetErrorCode(ERR_MODULE_RESOURCE, ERR_SOURCE_SELF, ERR_DUPLICATE_ADDRESS);
        return false;
    }
    // Neither an address nor a host-name login asks a server, so the old server address is
    // dropped.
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
    if (!MayManage(RIGHT_DEVICE_MANAGEMENT, "CDevice::ModifyByIPServer", *this))
    {
        return false;
    }
    std::unique_lock operationLock(m_operationLock);
    DataLock lock(m_dataLock);
    if (KeepsNothing(m_struData.Name, strName) || strUser.empty() || strPassword.empty() ||
        strServerAddress.empty() || strServerID.empty() ||
        (iLoginType != LOGIN_BY_IP_SERVER && iLoginType != LOGIN_BY_DDNS) ||
        CDeviceDataProcess::IsNameUsed(strName, m_struData.LSH))
    {
        return false;
    }
    // The address is not known yet: the server supplies it at the next login, and Login then
    // writes it into this field.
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
    // The local time of this computer, with no time zone. tm counts years from 1900 and months
    // from 0, so tm_year 124 and tm_mon 0 become year 2024 and month 1.
    const QDR_TIME struTime{struNow.tm_year + 1900, struNow.tm_mon + 1, struNow.tm_mday,
                            struNow.tm_hour,        struNow.tm_min,     struNow.tm_sec};
    if (!QDR_SetDVRConfig(GetUserID(), QDR_SET_TIME, 0, &struTime, sizeof(struTime)))
    {
        SetErrorCode(ERR_MODULE_RESOURCE, ERR_SOURCE_SDK, QDR_GetLastError());
        return false;
    }
    return true;
}

bool CDevice::SyncTimeChecked(int32_t iCameraLSH)
{
    // The right is checked for the camera the user acts on, although the clock that is set belongs
    // to the whole device.
    if (!MayManageTarget(RIGHT_SYNCHRONIZE_TIME, iCameraLSH, "CDevice::SyncTimeChecked"))
    {
        SetErrorCode(ERR_MODULE_RESOURCE, ERR_SOURCE_SELF, ERR_CODE_NO_RIGHT);
        return false;
    }
    return SyncTime();
}

bool CDevice::ReadRecord(uint32_t uCommand, int32_t iChannel, void* pRecord, uint32_t uSize)
{
    uint32_t uReturned = 0;
    if (!IsLogin() || !QDR_GetDVRConfig(GetUserID(), uCommand, iChannel, pRecord, uSize, &uReturned))
    {
        // Without a login the SDK was never asked, so 0 is reported instead of an error left over
        // from some earlier call.
        SetErrorCode(ERR_MODULE_RESOURCE, ERR_SOURCE_SDK, IsLogin() ? QDR_GetLastError() : 0);
        return false;
    }
    return true;
}

bool CDevice::WriteRecord(uint32_t uCommand, int32_t iChannel, const void* pRecord, uint32_t uSize)
{
    // The login is not tested here. The setters below come here only after ReadRecord has
    // succeeded, and that includes the test.
    if (!QDR_SetDVRConfig(GetUserID(), uCommand, iChannel, pRecord, uSize))
    {
        SetErrorCode(ERR_MODULE_RESOURCE, ERR_SOURCE_SDK, QDR_GetLastError());
        return false;
    }
    return true;
}

bool CDevice::GetIntelligentState(bool& bOn)
{
    QDR_INTELLIGENT_CFG struCfg{};
    if (!ReadRecord(QDR_GET_INTELLIGENT_CFG, 1, &struCfg, sizeof(struCfg)))
    {
        return false;
    }
    // bOn is set only when the read succeeded; on failure the caller's value stays.
    bOn = struCfg.enable != 0;
    return true;
}

bool CDevice::SetIntelligentState(bool bOn, int32_t iCameraLSH)
{
    if (!MayManageTarget(RIGHT_CAMERA_CONFIGURATION, iCameraLSH, "CDevice::SetIntelligentState"))
    {
        SetErrorCode(ERR_MODULE_RESOURCE, ERR_SOURCE_SELF, ERR_CODE_NO_RIGHT);
        return false;
    }
    // The rest of the record goes back as the device gave it.
    QDR_INTELLIGENT_CFG struCfg{};
    if (!ReadRecord(QDR_GET_INTELLIGENT_CFG, 1, &struCfg, sizeof(struCfg)))
    {
        return false;
    }
    struCfg.enable = bOn ? 1 : 0;
    return WriteRecord(QDR_SET_INTELLIGENT_CFG, 1, &struCfg, sizeof(struCfg));
}

bool CDevice::GetTrackZoomRatio(int32_t iChannelNo, int32_t& iRatio)
{
    QDR_TRACK_ZOOM_CFG struCfg{};
    if (!ReadRecord(QDR_GET_TRACK_ZOOM_CFG, iChannelNo, &struCfg, sizeof(struCfg)))
    {
        return false;
    }
    iRatio = struCfg.zoomRatio;
    return true;
}

bool CDevice::SetTrackZoomRatio(int32_t iChannelNo, int32_t iRatio, int32_t iCameraLSH)
{
    if (!MayManageTarget(RIGHT_CAMERA_CONFIGURATION, iCameraLSH, "CDevice::SetTrackZoomRatio"))
    {
        SetErrorCode(ERR_MODULE_RESOURCE, ERR_SOURCE_SELF, ERR_CODE_NO_RIGHT);
        return false;
    }
    // 0 and 16 are refused before the device is asked. The limit also means that the cast to
    // uint8_t below loses nothing.
    if (iRatio < 1 || iRatio > 15)
    {
        SetErrorCode(ERR_MODULE_RESOURCE, ERR_SOURCE_SELF, ERR_INVALID_PARAMETER);
        return false;
    }
    QDR_TRACK_ZOOM_CFG struCfg{};
    // The device takes only the whole record, so it is read first and just the ratio is replaced.
    // If the read fails nothing is written, and the other fields cannot be overwritten with zeros.
    if (!ReadRecord(QDR_GET_TRACK_ZOOM_CFG, iChannelNo, &struCfg, sizeof(struCfg)))
    {
        return false;
    }
    struCfg.zoomRatio = static_cast<uint8_t>(iRatio);
    return WriteRecord(QDR_SET_TRACK_ZOOM_CFG, iChannelNo, &struCfg, sizeof(struCfg));
}

bool CDevice::GetChannelState(ChannelStateRecord& struState, const ChannelHandle& hChannel,
                              uint32_t* pSdkError) const
{
    // Held until the device has answered: Logout closes the session under the exclusive lock, so
    // m_iUserID stays valid for the call. Writers wait for that long.
    std::shared_lock lock(m_dataLock);
    if (hChannel.IsEmpty() ||
        std::find(m_vecChannels.begin(), m_vecChannels.end(), hChannel) == m_vecChannels.end())
    {
        return false;
    }
    size_t uIndex = 0;
    {
        // The block ends the pin before the device is asked, so a slow answer does not keep the
        // channel object alive. Only the index is carried on. A zero channel, or a number that
        // gives no index, ends the query here.
        const ChannelHandle::CPin pChannel = hChannel.TryPin();
        if (!pChannel || pChannel->GetInfo()->ChannelType == CChannel::TYPE_ZERO ||
            !WorkStateIndex(pChannel->GetInfo()->ChannelNo, m_iStartChannel, uIndex))
        {
            return false;
        }
    }
    if (!m_bLogin)
    {
        return false;
    }
    auto pWorkState = std::make_unique<QDR_WORKSTATE_V30>();
    if (!QDR_GetDVRWorkState_V30(m_iUserID, pWorkState.get()))
    {
        // Written only when the SDK call itself failed. The other ways to return false leave it
        // alone, which lets the caller tell them apart.
        if (pSdkError)
        {
            *pSdkError = QDR_GetLastError();
        }
        return false;
    }
    std::memcpy(struState.data(), &pWorkState->channels[uIndex], struState.size());
    return true;
}

bool CDevice::GetChannelWorkState(ChannelStateRecord& struState, const ChannelHandle& hChannel)
{
    uint32_t uSdkError = 0;
    if (GetChannelState(struState, hChannel, &uSdkError))
    {
        return true;
    }
    // 0 means the device was not asked, for example because it is logged out or the channel is not
    // its own. The result is then false with no new error code.
    if (uSdkError != 0)
    {
        SetErrorCode(ERR_MODULE_RESOURCE, ERR_SOURCE_SDK, uSdkError);
    }
    return false;
}

} // namespace Vexmira
