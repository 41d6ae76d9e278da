/*
 * Keeps the list of NVRs in step with their database rows and answers look-ups by key, name,
 * serial number, address or session. m_changeMutex serialises adding and removing from the first
 * check to the last step, while m_mutex guards only the list and is held briefly. When both are
 * needed, m_changeMutex comes first. Look-ups run over a copy of the handles and pin each NVR
 * before reading it, so no NVR's own lock is awaited under the list lock. The NVRs themselves are
 * created and destroyed through m_nvrOwner.
 */
#include "CNVRMgr.h"

#include "DataProcess/CAlarmGuardDataProcess.h"
#include "DataProcess/CNetSysTransaction.h"
#include "DataProcess/CSecretStore.h"
#include "DataProcess/DataProcessHelper.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "InfoMgr/InfoMgrText.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "InfoMgr/LocalLogMgr/LogCodes.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "InfoMgr/UserMgr/RightCheck.h"

#include <ctime>

#include <utility>

namespace Vexmira
{

CNVRMgr::~CNVRMgr()
{
    Release();
}

void CNVRMgr::Init()
{
    // The first manager the module start-up loads: clear and older sealed passwords are sealed in the
    // current form before any row is read.
    CSecretStore::ResealStoredValues();
    std::vector<tagNVRData> rows;
    CNVRDataProcess::SelectAll(rows);
    {
        // Room for all rows is made at once: with 3 NVRs listed and 5 rows read, 8 places are
        // reserved. The lock is released again because Append takes it for each row.
        KOLT_Guard guard(m_mutex);
        m_vecNVRs.reserve(m_vecNVRs.size() + rows.size());
    }
    for (tagNVRData& row : rows)
        Append(row);
}

// The list is emptied under the lock, but the NVRs are destroyed after it: each destructor logs
// out and notifies, and observers may call back into the manager. Look-ups find an empty list from
// the swap on. A second call finds nothing left to destroy, so the destructor may follow an
// explicit Release.
void CNVRMgr::Release()
{
    std::vector<CHandle<CNVR>> nvrs;
    {
        KOLT_Guard guard(m_mutex);
        nvrs.swap(m_vecNVRs);
    }
    m_nvrOwner.DestroyAll(nvrs);
}

CHandle<CNVR> CNVRMgr::AddNVRByAddress(const std::string& name, const std::string& address, uint16_t port,
                                       const std::string& userName, const std::string& userPwd)
{
    return AddNVR(name, address, port, userName, userPwd, CNVR::LOGIN_BY_ADDRESS);
}

CHandle<CNVR> CNVRMgr::AddNVRByHostName(const std::string& name, const std::string& address, uint16_t port,
                                        const std::string& userName, const std::string& userPwd)
{
    return AddNVR(name, address, port, userName, userPwd, CNVR::LOGIN_BY_HOST_NAME);
}

// Returns an empty handle for missing texts, a missing right, a full list, a taken name or
// address, or a failed insert. The texts are tested first, so a call with a missing one never gets
// as far as the right check.
CHandle<CNVR> CNVRMgr::AddNVR(const std::string& name, const std::string& address, uint16_t port,
                              const std::string& userName, const std::string& userPwd, int32_t loginType)
{
    if (KeptText<sizeof(tagNVRData::Name)>(name).empty() || address.empty() || userName.empty() ||
        userPwd.empty() || !MayManage(RIGHT_NVR_MANAGEMENT, "CNVRMgr::AddNVR"))
        return CHandle<CNVR>();
    // Held until the NVR is in the list: otherwise two calls could both find the name free, or
    // both see the last free place below MAX_NVRS.
    KOLT_Guard change(m_changeMutex);
    if (GetNVRCount() >= MAX_NVRS)
        return CHandle<CNVR>();
    // Passing -1 skips no NVR, as the new one has no key yet. A name clash alone is enough; an
    // address clash needs the same port too.
    const bool taken = FindOtherNVR(
        [&](const tagNVRData& other) {
            return SameFixedText(other.Name, name) ||
                   (SameFixedText(other.Address, address) && other.Port == port);
        },
        -1);
    if (taken)
        return CHandle<CNVR>();
    tagNVRData row;
    CopyFixedText(row.Name, name);
    CopyFixedText(row.Address, address);
    CopyFixedText(row.UserName, userName);
    CopyFixedText(row.UserPwd, userPwd);
    row.Port = port;
    row.LoginType = loginType;
    // A row that could not be written makes no NVR: it would have no key and vanish at the next start.
    if (!CNVRDataProcess::Insert(row))
        return CHandle<CNVR>();
    return Append(row);
}

// Works as AddNVR does, but compares only names: the address stays empty until a login has
// resolved it through the IP server.
CHandle<CNVR> CNVRMgr::AddNVRByIPServer(const std::string& name, uint16_t port, const std::string& userName,
                                        const std::string& userPwd, const std::string& ipServerAddr,
                                        const std::string& idForLoginIPServer)
{
    if (KeptText<sizeof(tagNVRData::Name)>(name).empty() || ipServerAddr.empty() || userName.empty() ||
        userPwd.empty() || idForLoginIPServer.empty() ||
        !MayManage(RIGHT_NVR_MANAGEMENT, "CNVRMgr::AddNVRByIPServer"))
        return CHandle<CNVR>();
    KOLT_Guard change(m_changeMutex);
    if (GetNVRCount() >= MAX_NVRS)
        return CHandle<CNVR>();
    if (FindOtherNVR([&name](const tagNVRData& other) { return SameFixedText(other.Name, name); }, -1))
        return CHandle<CNVR>();
    tagNVRData row;
    CopyFixedText(row.Name, name);
    row.Port = port;
    CopyFixedText(row.UserName, userName);
    CopyFixedText(row.UserPwd, userPwd);
    CopyFixedText(row.IPServerAddr, ipServerAddr);
    row.LoginType = CNVR::LOGIN_BY_IP_SERVER;
    CopyFixedText(row.IDForLoginIPServer, idForLoginIPServer);
    // A row that could not be written makes no NVR: it would have no key and vanish at the next start.
    if (!CNVRDataProcess::Insert(row))
        return CHandle<CNVR>();
    return Append(row);
}

// Creates the NVR before taking the list lock, so look-ups wait only for the push. Init and both
// ways of adding end here, with a row that is already stored.
CHandle<CNVR> CNVRMgr::Append(const tagNVRData& row)
{
    CHandle<CNVR> nvr = m_nvrOwner.Create(row);
    KOLT_Guard guard(m_mutex);
    m_vecNVRs.push_back(nvr);
    return nvr;
}

// The order matters: mark the NVR as removed, delete its rows, take it off the list, then destroy
// it. An index past the end does nothing.
void CNVRMgr::RemoveNVR(unsigned index)
{
    if (!MayManage(RIGHT_NVR_MANAGEMENT, "CNVRMgr::RemoveNVR"))
        return;
    KOLT_Guard change(m_changeMutex);
    CHandle<CNVR> nvr;
    {
        KOLT_Guard guard(m_mutex);
        if (index >= m_vecNVRs.size())
            return;
        nvr = m_vecNVRs[index];
    }
    {
        // A login still in flight must not announce an NVR whose row is gone.
        const CHandle<CNVR>::CPin pNVR = nvr.Pin();
        // The pin keeps the NVR alive while its key is read, and ends with this block, before
        // Destroy below.
        pNVR->MarkRemoved();
        DeleteRows(pNVR->GetInfo()->LSH);
    }
    {
        // Changes are serialised, so the NVR is still at that index.
        KOLT_Guard guard(m_mutex);
        m_vecNVRs.erase(m_vecNVRs.begin() + index);
    }
    // Runs after the list lock is released, because the destructor logs out, which can wait for a
    // running login. New look-ups no longer find the NVR by now.
    m_nvrOwner.Destroy(nvr);
}

void CNVRMgr::RemoveNVR(const CHandle<CNVR>& nvr)
{
    // Asked before the lock, and again by the removal by index.
    if (!MayManage(RIGHT_NVR_MANAGEMENT, "CNVRMgr::RemoveNVR"))
        return;
    // Held over the search and the removal, so the index found still means the same NVR. The
    // removal by index locks m_changeMutex again on this thread, so it has to be re-entrant. A
    // handle not in the list gives -1 and nothing happens.
    KOLT_Guard change(m_changeMutex);
    const int32_t index = IndexOfNVR(nvr);
    if (index >= 0)
        RemoveNVR(static_cast<unsigned>(index));
}

int32_t CNVRMgr::IndexOfNVR(const CHandle<CNVR>& nvr) const
{
    KOLT_Guard guard(m_mutex);
    for (size_t i = 0; i < m_vecNVRs.size(); ++i)
    {
        if (m_vecNVRs[i] == nvr)
            return static_cast<int32_t>(i);
    }
    return -1;
}

int CNVRMgr::GetNVRCount() const
{
    KOLT_Guard guard(m_mutex);
    return static_cast<int>(m_vecNVRs.size());
}

// An index past the end gives an empty handle, so a caller counting up to an older GetNVRCount
// must expect one.
CHandle<CNVR> CNVRMgr::GetNVR(unsigned index) const
{
    KOLT_Guard guard(m_mutex);
    if (index >= m_vecNVRs.size())
        return CHandle<CNVR>();
    return m_vecNVRs[index];
}

void CNVRMgr::GetNVRs(std::vector<CHandle<CNVR>>& out) const
{
    out = CopyList();
}

CHandle<CNVR> CNVRMgr::GetNVRByLSH(int32_t lsh) const
{
    return Find([lsh](const tagNVRData& info) { return info.LSH == lsh; });
}

// Compares with the whole search text, so a name longer than the field can keep finds nothing.
CHandle<CNVR> CNVRMgr::GetNVRByName(const std::string& name) const
{
    return Find([&name](const tagNVRData& info) { return FixedText(info.Name) == name; });
}

CHandle<CNVR> CNVRMgr::GetNVRByIdentifier(const std::string& identifier) const
{
    // A login may be writing the serial number: read it through the NVR.
    return FindNVR([&identifier](const CNVR& nvr) { return nvr.HasIdentifier(identifier); });
}

CHandle<CNVR> CNVRMgr::GetNVRByAddress(const std::string& address, uint16_t port) const
{
    // NVRs added through the IP server have no address before their first login; an empty search
    // text would match them by port alone.
    if (address.empty())
        return CHandle<CNVR>();
    return Find([&address, port](const tagNVRData& info)
                { return SameFixedText(info.Address, address) && info.Port == port; });
}

// Waits for an NVR whose login is running, as GetUserID takes its m_mutex. Pass the id of a
// session: -1 would match the first NVR that is not logged in.
CHandle<CNVR> CNVRMgr::GetNVRByUserID(int32_t userID) const
{
    // Each NVR's lock is taken with the list lock released.
    return FindNVR([userID](const CNVR& nvr) { return nvr.GetUserID() == userID; });
}

// Sets or clears the assignment of several channels to this NVR in one transaction; empty channel
// handles are skipped. Without log text no operation log is written.
bool CNVRMgr::LinkChannels(const CHandle<CNVR>& nvr, const std::vector<tagChannelLink>& links,
                           const std::string* logText)
{
    if (nvr.IsEmpty() || !MayManage(RIGHT_NVR_MANAGEMENT, "CNVRMgr::LinkChannels"))
        return false;
    const int32_t lsh = nvr->GetInfo()->LSH;
    {
        CNetSysTransaction transaction;
        for (const tagChannelLink& entry : links)
        {
            if (entry.channel.IsEmpty())
                continue;
            if (entry.link)
            {
                entry.channel->SetNVR(nvr);
                continue;
            }
            // A channel is detached only if it is on this NVR now. With this NVR's LSH 5, an entry
            // to unlink a channel that is on NVR 7 leaves it on 7.
            const CHandle<CNVR> current = entry.channel->GetNVR();
            if (!current.IsEmpty() && current->GetInfo()->LSH == lsh)
                entry.channel->SetNVR(CHandle<CNVR>());
        }
        // The block ends the transaction before the log is written, and a failed commit returns
        // without logging.
        if (transaction.IsActive() && !transaction.Commit())
            return false;
    }
    if (logText != nullptr)
    {
        USER_DATA user;
        // With nobody signed in the log row carries -1 as its user.
        const int32_t userLSH = CSingleton<CUserMgr>::GetInstance()->GetCurrentUser(user) ? user.LSH : -1;
        CSingleton<CLocalLogMgr>::GetInstance()->AddOperationLog(
            lsh, -1, -1, static_cast<int64_t>(std::time(nullptr)), OPLOG_CHANNEL_CONFIG, *logText, userLSH,
            false, -1, false, -1);
    }
    return true;
}

// Whether an NVR other than the one with lshToSkip passes the test; the first hit ends the search.
bool CNVRMgr::FindOtherNVR(const std::function<bool(const tagNVRData&)>& test, int32_t lshToSkip) const
{
    for (const CHandle<CNVR>& nvr : CopyList())
    {
        // A copied handle does not keep its NVR alive, so one removed since the copy fails to pin
        // and is passed over.
        const auto pNVR = nvr.TryPin();
        if (!pNVR)
            continue;
        const tagNVRData* info = pNVR->GetInfo();
        if (info->LSH != lshToSkip && test(*info))
            return true;
    }
    return false;
}

// Callers loop over this copy with the list lock released, so their tests may take NVR locks and
// the list may change meanwhile.
std::vector<CHandle<CNVR>> CNVRMgr::CopyList() const
{
    KOLT_Guard guard(m_mutex);
    return m_vecNVRs;
}

CHandle<CNVR> CNVRMgr::Find(const std::function<bool(const tagNVRData&)>& test) const
{
    return FindNVR([&test](const CNVR& nvr) { return test(*nvr.GetInfo()); });
}

// Gives the first match in list order, or an empty handle. The pin ends on return, so the caller
// has to pin the result itself and allow for its removal.
CHandle<CNVR> CNVRMgr::FindNVR(const std::function<bool(const CNVR&)>& test) const
{
    for (const CHandle<CNVR>& nvr : CopyList())
    {
        const auto pNVR = nvr.TryPin();
        if (pNVR && test(*pNVR))
            return nvr;
    }
    return CHandle<CNVR>();
}

// One transaction covers the NVR's row, its channel assignments and its alarm guard entry. The
// channels themselves stay: after removing LSH 5, those with NVRLSH 5 have -1.
void CNVRMgr::DeleteRows(int32_t lsh)
{
    CNetSysTransaction transaction;
    CNVRDataProcess::Delete(lsh);
    // Channels recorded on it are no longer assigned, and it is no longer armed at start-up.
    ExecuteSQL("UPDATE TInfo_Channel SET NVRLSH = -1 WHERE NVRLSH = ?;", {lsh});
    ALARM_GUARD_DATA guard;
    guard.NVRLSH = lsh;
    CAlarmGuardDataProcess::Delete(guard);
    if (transaction.IsActive())
        transaction.Commit();
}

} // namespace Vexmira
