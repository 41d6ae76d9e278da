/*
 * Keeps the in-memory list of stream-media servers in step with their database rows. Init turns
 * the stored rows into servers made by m_serverOwner, and m_vecSMS holds a handle to each. AddSMS
 * and DeleteSMSAt check the user's right, then write the database, and touch the list only if the
 * write succeeded. Every change of the list ends in ListChanged, which calls the registered
 * listeners on the same thread. The lookups walk the list in order and pin a server while they
 * read its row.
 */
#include "CSMSMgr.h"

#include "DataProcess/CNetSysTransaction.h"
#include "DataProcess/DataProcessHelper.h"
#include "InfoMgr/UserMgr/RightCheck.h"
#include "InfoMgrText.h"

#include <cstring>
#include <utility>

namespace Vexmira
{

CSMSMgr::~CSMSMgr()
{
    // Finds nothing left to destroy, and calls no listener, when Release has already run.
    FreeAll();
}

void CSMSMgr::Init()
{
    std::vector<tagSMSData> rows;
    CSMSDataProcess::SelectAll(rows);
    // Rows are appended to what the list already holds, so a second Init without a Release between
    // would list the servers twice.
    m_vecSMS.reserve(m_vecSMS.size() + rows.size());
    for (const tagSMSData& row : rows)
        m_vecSMS.push_back(m_serverOwner.Create(row));
    ListChanged();
}

void CSMSMgr::Release()
{
    FreeAll();
}

CHandle<CSMS> CSMSMgr::AddSMS(const std::string& name, const std::string& address, uint16_t port)
{
    if (!MayManage(RIGHT_SMS_MANAGEMENT, "CSMSMgr::AddSMS", *this))
        return CHandle<CSMS>();
    if (KeptText<sizeof(tagSMSData::Name)>(name).empty() || address.empty())
    {
        SetErrorCode(ERR_MODULE_RESOURCE, ERR_SOURCE_SELF, ERR_SMS_INVALID_INPUT);
        return CHandle<CSMS>();
    }
    // The key -1 belongs to no stored server, so nothing is left out of the comparison.
    if (AnyOther([&](const tagSMSData& other) { return SameFixedText(other.Name, name); }, -1))
    {
        SetErrorCode(ERR_MODULE_RESOURCE, ERR_SOURCE_SELF, ERR_SMS_NAME_TAKEN);
        return CHandle<CSMS>();
    }
    // Address and port count as a pair: one address with ports 8000 and 8001 makes two servers.
    if (AnyOther([&](const tagSMSData& other)
                 { return SameFixedText(other.Address, address) && other.Port == port; },
                 -1))
    {
        SetErrorCode(ERR_MODULE_RESOURCE, ERR_SOURCE_SELF, ERR_SMS_ADDRESS_TAKEN);
        return CHandle<CSMS>();
    }

    tagSMSData row;
    CopyFixedText(row.Name, name);
    CopyFixedText(row.Address, address);
    row.Port = port;
    // A row that could not be written makes no server: cameras would be routed through key -1.
    if (!CSMSDataProcess::Insert(row))
        return CHandle<CSMS>();
    CHandle<CSMS> server = m_serverOwner.Create(row);
    m_vecSMS.push_back(server);
    ListChanged();
    return server;
}

void CSMSMgr::DeleteSMSAt(unsigned index)
{
    if (index >= m_vecSMS.size() || !MayManage(RIGHT_SMS_MANAGEMENT, "CSMSMgr::DeleteSMS", *this))
        return;
    // A copy of the handle, because the list entry is erased before Destroy needs it.
    CHandle<CSMS> server = m_vecSMS[index];
    // The database goes first: if it fails, the list and the handles stay as they were and no
    // listener is called.
    if (!DeleteRows(server->GetInfo()->LSH))
        return;
    m_vecSMS.erase(m_vecSMS.begin() + index);
    // Every copy turns empty, so the cameras routed through it drop it.
    m_serverOwner.Destroy(server);
    ListChanged();
}

void CSMSMgr::DeleteSMS(const CHandle<CSMS>& server)
{
    // -1 becomes an index out of range.
    DeleteSMSAt(static_cast<unsigned>(IndexOf(server)));
}

void CSMSMgr::GetAllSMS(std::vector<CHandle<CSMS>>& out) const
{
    out.resize(m_vecSMS.size());
    std::copy(m_vecSMS.begin(), m_vecSMS.end(), out.begin());
}

CHandle<CSMS> CSMSMgr::GetSMSByLSH(int lsh) const
{
    return Find([lsh](const tagSMSData& info) { return info.LSH == lsh; });
}

CHandle<CSMS> CSMSMgr::GetSMSByName(const std::string& name) const
{
    return Find([&name](const tagSMSData& info) { return FixedText(info.Name) == name; });
}

// Servers may share an address on different ports; the first one in list order is returned.
CHandle<CSMS> CSMSMgr::GetSMSByAddress(const std::string& address) const
{
    return Find([&address](const tagSMSData& info) { return FixedText(info.Address) == address; });
}

int CSMSMgr::IndexOf(const CHandle<CSMS>& server) const
{
    for (size_t i = 0; i < m_vecSMS.size(); ++i)
    {
        if (m_vecSMS[i] == server)
            return static_cast<int>(i);
    }
    return -1;
}

bool CSMSMgr::AnyOther(const std::function<bool(const tagSMSData&)>& test, int excludedKey) const
{
    for (const CHandle<CSMS>& server : m_vecSMS)
    {
        // The pin keeps the server alive while the test reads its row; a handle whose server is
        // gone is skipped.
        const auto pServer = server.TryPin();
        if (!pServer)
            continue;
        const tagSMSData* info = pServer->GetInfo();
        if (info->LSH != excludedKey && test(*info))
            return true;
    }
    return false;
}

void CSMSMgr::FreeAll()
{
    // The handles are moved out first, so code that runs while the servers are destroyed already
    // sees an empty list.
    std::vector<CHandle<CSMS>> servers = std::move(m_vecSMS);
    m_vecSMS.clear();
    m_serverOwner.DestroyAll(servers);
    if (!servers.empty())
        ListChanged();
}

int CSMSMgr::AddListListener(std::function<void()> fnListener)
{
    // Ids count up from 0 and are not reused, so an outdated id cannot remove a later listener.
    m_vecListeners.emplace_back(m_iNextListener, std::move(fnListener));
    return m_iNextListener++;
}

void CSMSMgr::RemoveListListener(int iId)
{
    std::erase_if(m_vecListeners, [iId](const auto& entry) { return entry.first == iId; });
}

void CSMSMgr::ListChanged() const
{
    // A listener may remove itself: it runs from a copy.
    const auto vecListeners = m_vecListeners;
    // A listener removed by an earlier one in this round is still called, and one added during the
    // round waits for the next change.
    for (const auto& entry : vecListeners)
        entry.second();
}

bool CSMSMgr::DeleteRows(int32_t lsh)
{
    // A camera left naming a missing server would not load at the next start.
    CNetSysTransaction transaction;
    // CStream's constructor takes -1 as no server and looks none up.
    const bool bStreams = ExecuteSQL("UPDATE TInfo_Stream SET SMSLSH = -1 WHERE SMSLSH = ?;", {lsh});
    const bool bServer = CSMSDataProcess::Delete(lsh);
    // Without an active transaction there is nothing to commit, and the two statements alone
    // decide the result.
    if (!transaction.IsActive())
        return bStreams && bServer;
    return transaction.Commit() && bStreams && bServer;
}

CHandle<CSMS> CSMSMgr::Find(const std::function<bool(const tagSMSData&)>& test) const
{
    for (const CHandle<CSMS>& server : m_vecSMS)
    {
        const auto pServer = server.TryPin();
        if (pServer && test(*pServer->GetInfo()))
            return server;
    }
    return CHandle<CSMS>();
}

} // namespace Vexmira
