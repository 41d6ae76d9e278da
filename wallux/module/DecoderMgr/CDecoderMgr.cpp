/*
 * Keeps the list of decoders and carries out loading, lookup, adding, changing, removal and
 * patrolling on it. The owner creates and destroys the decoder objects, while the list holds
 * handles that must be pinned before use, so code here skips a handle that no longer pins. Methods
 * hold the list's lock to search or change the list, and drop it before logins, notifications and
 * destruction. The managed operations ask for the user's right first and then go through the same
 * add and remove paths as the plain ones. Records are read as copies, never by reference into a
 * decoder.
 */
#include "CDecoderMgr.h"

#include "CDeviceTypeSet.h"
#include "DecoderLogin.h"

#include "DataProcess/FixedText.h"
#include "Public/CSingleton.h"
#include "module/CWallRights.h"
#include "module/DecRc/DECRCCDecoderFactory.h"
#include "module/ResourceData/CDecoderDataProcess.h"
#include "module/ResourceData/CDecoderOutputDataProcess.h"
#include "module/ResourceData/CScreenServerDataProcess.h"
#include "module/WalluxGuard.h"
#include <quadrel/Quadrel.h>
#include <quadrel/QuadrelDeviceConfig.h>

#include <QDebug>

#include <algorithm>
#include <cstring>
#include <mutex>

namespace Wallux
{

namespace
{

// The sought serial goes through KeptText with the size of the record's field, so both sides are
// compared as text for a field of that size.
bool SameSerial(const tagDecoderData& rec, const std::string& strSerial)
{
    return Vexmira::FixedText(rec.Identifier) == Vexmira::KeptText<sizeof(rec.Identifier)>(strSerial);
}

} // namespace

CDecoderMgr::~CDecoderMgr()
{
    // A destructor is noexcept by default, so an exception leaving Clear would end the process; it
    // is logged here instead.
    try
    {
        Clear();
    }
    catch (...)
    {
        LogCaught("CDecoderMgr::~CDecoderMgr");
    }
}

void CDecoderMgr::Load()
{
    Clear();
    std::vector<tagDecoderData> vecRows;
    CDecoderDataProcess::Select(vecRows);
    for (tagDecoderData& rec : vecRows)
    {
        CHandle<CDecoder> hDecoder = m_decoderOwner.Create(rec);
        // Set before the handle joins the list, so another thread that finds this decoder already
        // sees the flag.
        hDecoder->SetLoginPending(rec.SubSysType == kTypeSpliceDecoder);
        {
            // Locked per row and only for the push, so readers can use the part of the list that
            // is already loaded.
            std::unique_lock lock(m_mtxList);
            m_vecDecoders.push_back(hDecoder);
        }
        DECRCCDecoderFactory::CreateDecoderRc(rec);
        // The password is wiped last because both creation calls above take the record that still
        // carries it.
        Vexmira::CSecretStore::Wipe(rec.UserPwd);
    }
}

void CDecoderMgr::Clear()
{
    std::vector<CHandle<CDecoder>> vecOld;
    {
        // Swapping empties the list in one short step: readers see either the whole old list or
        // none of it, and the handles stay in vecOld for the destruction below.
        std::unique_lock lock(m_mtxList);
        vecOld.swap(m_vecDecoders);
    }
    // Outside the list's lock: each decoder takes its own lock as it logs out.
    m_decoderOwner.DestroyAll(vecOld);
}

int32_t CDecoderMgr::GetDecoderCount() const
{
    std::shared_lock lock(m_mtxList);
    return static_cast<int32_t>(m_vecDecoders.size());
}

// An index below zero or past the end gives an empty handle rather than an error. Patrol relies on
// this when the list shrinks during its pass.
CHandle<CDecoder> CDecoderMgr::GetDecoderAt(int32_t iIndex) const
{
    std::shared_lock lock(m_mtxList);
    if (iIndex < 0 || iIndex >= static_cast<int32_t>(m_vecDecoders.size()))
        return CHandle<CDecoder>();
    return m_vecDecoders[static_cast<size_t>(iIndex)];
}

void CDecoderMgr::GetAllDecoders(std::vector<CHandle<CDecoder>>& out) const
{
    std::shared_lock lock(m_mtxList);
    out = m_vecDecoders;
}

// Appends to out without clearing it, unlike GetAllDecoders, which replaces the content. A decoder
// counts as standalone when its Lsh_Matrix is zero or negative.
void CDecoderMgr::GetStandaloneDecoders(std::vector<CHandle<CDecoder>>& out) const
{
    std::shared_lock lock(m_mtxList);
    for (const CHandle<CDecoder>& hDecoder : m_vecDecoders)
    {
        const auto pDecoder = hDecoder.TryPin();
        if (pDecoder && pDecoder->CopyDecoderData().Lsh_Matrix <= 0)
            out.push_back(hDecoder);
    }
}

std::vector<tagDecoderData> CDecoderMgr::GetAllDecoderRecords() const
{
    // The handles are copied first, so the records are read without the list's lock. A decoder
    // destroyed in between is left out, so positions in the result need not match list indices.
    std::vector<CHandle<CDecoder>> vecDecoders;
    GetAllDecoders(vecDecoders);
    std::vector<tagDecoderData> vecRecords;
    for (const CHandle<CDecoder>& hDecoder : vecDecoders)
    {
        if (const auto pDecoder = hDecoder.TryPin())
            vecRecords.push_back(pDecoder->CopyDecoderData());
    }
    return vecRecords;
}

// Shared search behind the Find methods: the first match in list order wins. The test runs on a
// pinned decoder with the list's shared lock held, so it may take the decoder's own lock but must
// not call back into methods that lock the list.
template <typename Match> CHandle<CDecoder> CDecoderMgr::FindFirst(Match&& match) const
{
    std::shared_lock lock(m_mtxList);
    for (const CHandle<CDecoder>& hDecoder : m_vecDecoders)
    {
        const auto pDecoder = hDecoder.TryPin();
        if (pDecoder && match(*pDecoder))
            return hDecoder;
    }
    return CHandle<CDecoder>();
}

CHandle<CDecoder> CDecoderMgr::FindDecoderByLsh(int32_t iLSH) const
{
    return FindFirst([iLSH](const CDecoder& decoder) { return decoder.CopyDecoderData().LSH == iLSH; });
}

CHandle<CDecoder> CDecoderMgr::FindDecoderByName(const std::string& strName) const
{
    return FindFirst([&strName](const CDecoder& decoder)
                     { return Vexmira::FixedText(decoder.CopyDecoderData().Name) == strName; });
}

CHandle<CDecoder> CDecoderMgr::FindDecoderBySN(const std::string& strSerial) const
{
    return FindFirst([&strSerial](const CDecoder& decoder)
                     { return SameSerial(decoder.CopyDecoderData(), strSerial); });
}

CHandle<CDecoder> CDecoderMgr::FindDecoderByUserID(int32_t iUserID) const
{
    return FindFirst([iUserID](const CDecoder& decoder) { return decoder.GetUserID() == iUserID; });
}

CHandle<CDecoder> CDecoderMgr::FindDecoderByAddress(const std::string& strAddress, uint16_t usPort) const
{
    // Without this check an empty address could match a record whose address is blank and whose
    // port happens to be the same.
    if (strAddress.empty())
        return CHandle<CDecoder>();
    return FindFirst(
        [&](const CDecoder& decoder)
        {
            // One copy serves both comparisons, so address and port come from the same state of
            // the record even if another thread is modifying it.
            const tagDecoderData rec = decoder.CopyDecoderData();
            return SameText64(rec.Address, strAddress) && rec.Port == usPort;
        });
}

bool CDecoderMgr::FindDecoderBySlot(int32_t iMatrixLSH, int32_t iSlot, CHandle<CDecoder>& out) const
{
    const CHandle<CDecoder> hFound = FindFirst(
        [&](const CDecoder& decoder)
        {
            const tagDecoderData rec = decoder.CopyDecoderData();
            return rec.Lsh_Matrix == iMatrixLSH && rec.SlotNum == iSlot;
        });
    // On no match the caller's handle is left as it was, so the return value has to be checked
    // before out is used.
    if (hFound.IsEmpty())
        return false;
    out = hFound;
    return true;
}

// Takes no lock itself; the callers here hold the list's lock. Locking inside would take the same
// shared_mutex twice on one thread, which is undefined. The index is valid only while that lock is
// held, and -1 means not listed.
int32_t CDecoderMgr::IndexOf(const CHandle<CDecoder>& hDecoder) const
{
    const auto it = std::find(m_vecDecoders.begin(), m_vecDecoders.end(), hDecoder);
    return it == m_vecDecoders.end() ? -1 : static_cast<int32_t>(it - m_vecDecoders.begin());
}

bool CDecoderMgr::ExistsOther(const std::function<bool(const tagDecoderData&)>& test, int32_t iOwnLSH) const
{
    for (const CHandle<CDecoder>& hDecoder : m_vecDecoders)
    {
        const auto pDecoder = hDecoder.TryPin();
        if (!pDecoder)
            continue;
        const tagDecoderData rec = pDecoder->CopyDecoderData();
        // The decoder with the caller's own key is skipped, since one that keeps its name or
        // address would otherwise clash with itself.
        if (rec.LSH != iOwnLSH && test(rec))
            return true;
    }
    return false;
}

bool CDecoderMgr::FillLoginInfo(const std::string& strName, const std::string& strAddress, uint16_t usPort,
                                const std::string& strUser, const std::string& strPassword,
                                tagDecoderData& rec, int32_t iLoginType, int32_t iScreenServer)
{
    std::unique_lock lock(m_mtxList);
    // Checked before the first write, so a refusal leaves the record untouched.
    if (strName.empty() || strAddress.empty() || strUser.empty() || strPassword.empty())
        return false;
    Vexmira::CopyFixedText(rec.Name, strName);
    Vexmira::CopyFixedText(rec.Address, strAddress);
    Vexmira::CopyFixedText(rec.UserName, strUser);
    Vexmira::CopyFixedText(rec.UserPwd, strPassword);
    rec.Port = usPort;
    rec.LoginType = iLoginType;
    rec.IsScreenServer = iScreenServer;
    // This ID is written by MakeIPServerInfo; a record filled there earlier and now reused for an
    // address or host name login would otherwise still carry it.
    std::memset(rec.IDForLoginIPServer, 0, sizeof(rec.IDForLoginIPServer));
    return true;
}

bool CDecoderMgr::MakeAddressInfo(const std::string& strName, const std::string& strAddress, uint16_t usPort,
                                  const std::string& strUser, const std::string& strPassword,
                                  tagDecoderData& rec, int32_t iScreenServer)
{
    return FillLoginInfo(strName, strAddress, usPort, strUser, strPassword, rec, CDecoder::LOGIN_BY_ADDRESS,
                         iScreenServer);
}

bool CDecoderMgr::MakeHostNameInfo(const std::string& strName, const std::string& strHost, uint16_t usPort,
                                   const std::string& strUser, const std::string& strPassword,
                                   tagDecoderData& rec, int32_t iScreenServer)
{
    return FillLoginInfo(strName, strHost, usPort, strUser, strPassword, rec, CDecoder::LOGIN_BY_HOST_NAME,
                         iScreenServer);
}

// Fills a record for login through an IP server. Serial and identity may be empty, as only name,
// server, user and password are required. The record's Address, Port, Identifier and
// IsScreenServer are not written here.
bool CDecoderMgr::MakeIPServerInfo(const std::string& strName, uint16_t usServerPort,
                                   const std::string& strUser, const std::string& strPassword,
                                   const std::string& strServer, const std::string& strSerial,
                                   const std::string& strIdentity, tagDecoderData& rec)
{
    std::unique_lock lock(m_mtxList);
    if (strName.empty() || strServer.empty() || strUser.empty() || strPassword.empty())
        return false;
    for (const CHandle<CDecoder>& hDecoder : m_vecDecoders)
    {
        const auto pDecoder = hDecoder.TryPin();
        if (!pDecoder)
            continue;
        const tagDecoderData other = pDecoder->CopyDecoderData();
        // The same name is refused only when the serial differs. If serial A is listed as "Hall",
        // a record for serial A may be called "Hall" again, but one for serial B may not.
        if (!SameSerial(other, strSerial) && SameText64(other.Name, strName))
            return false;
    }
    Vexmira::CopyFixedText(rec.Name, strName);
    rec.ServerPort = usServerPort;
    Vexmira::CopyFixedText(rec.UserName, strUser);
    Vexmira::CopyFixedText(rec.UserPwd, strPassword);
    Vexmira::CopyFixedText(rec.IDForLoginIPServer, strIdentity);
    Vexmira::CopyFixedText(rec.IPServerAddr, strServer);
    rec.LoginType = CDecoder::LOGIN_BY_IP_SERVER;
    return true;
}

// Makes a trial login without creating a decoder object. A false result with CHECK_OK means there
// was no address to try, so callers need both the result and the error kind to tell the cases
// apart.
bool CDecoderMgr::CheckDecoderLegal(tagDecoderData& rec, int32_t& iErrorKind) const
{
    // The list is not read: a login held by a slow device must not hold up every change of the list.
    iErrorKind = CHECK_OK;
    QDR_DEVICEINFO_V30 info;
    char szAddress[65];
    LoginAttempt attempt = LoginAttempt::Tried;
    const int32_t iUserID = LoginWithRecord(rec, info, szAddress, attempt);
    if (attempt == LoginAttempt::NoAddress)
        return false;
    if (iUserID < 0)
    {
        qDebug("[Wallux][CDecoder][CheckDecoderLegal] faild:[QDR_Login_V30],lastError:%d",
               static_cast<int>(QDR_GetLastError()));
        iErrorKind = CHECK_NO_LOGIN;
        return false;
    }
    const uint16_t usType = ReportedDeviceType(info);
    // The session ends before the type is judged, so neither the accepting nor the refusing path
    // below leaves a login open. The type and serial come from the local info structure, which
    // outlives the session.
    QDR_Logout_V30(iUserID);
    if (Vexmira::CSingleton<CDeviceTypeSet>::GetInstance()->IsDecoderType(usType))
    {
        // The serial is written only once the type is accepted; a device of another type leaves
        // the Identifier as it was after the login.
        Vexmira::CopyFixedText(rec.Identifier, ReportedSerial(info));
        return true;
    }
    qDebug("[Wallux][CDecoder][CheckDecoderLegal] faild:DeviceType Error,DVRType:%d", usType);
    iErrorKind = CHECK_NOT_DECODER;
    return false;
}

// Stores rows only; no decoder object is created and the list does not change. The counts are
// limited before anything else because both the decoder's row and the default output rows are made
// from this record.
bool CDecoderMgr::CreateDecoderRows(tagDecoderData& rec)
{
    // The host's counts are outside input: the row keeps what the outputs made of them.
    CDecoder::LimitOutputCounts(rec);
    CDecoderDataProcess::Insert(rec);
    for (tagDecoderOutputData& row : CDecoder::DefaultOutputRows(rec))
        CDecoderOutputDataProcess::Insert(row);
    return true;
}

// Refuses a duplicate with an empty handle. Two records clash on equal names, or on equal address
// and port together: one address with ports 8000 and 8001 makes two decoders, provided their names
// differ. The exclusive lock covers both the check and the push, so two threads cannot add the
// same decoder at once.
CHandle<CDecoder> CDecoderMgr::AddDecoder(tagDecoderData& rec, bool bSave)
{
    std::unique_lock lock(m_mtxList);
    for (const CHandle<CDecoder>& hDecoder : m_vecDecoders)
    {
        const auto pDecoder = hDecoder.TryPin();
        if (!pDecoder)
            continue;
        const tagDecoderData other = pDecoder->CopyDecoderData();
        if (SameText64(other.Name, Vexmira::FixedText(rec.Name)) ||
            (SameText64(other.Address, Vexmira::FixedText(rec.Address)) && other.Port == rec.Port))
            return CHandle<CDecoder>();
    }
    // The row is stored before the object exists, so if the insert throws, nothing has been
    // created or listed.
    if (bSave)
        CDecoderDataProcess::Insert(rec);
    CHandle<CDecoder> hDecoder = m_decoderOwner.Create(rec);
    if (!hDecoder.IsEmpty())
        m_vecDecoders.push_back(hDecoder);
    return hDecoder;
}

// Touches the database only: the decoder's row and the output rows that carry its key. A decoder
// in the list stays there.
bool CDecoderMgr::DeleteDecoderRows(int32_t iLSH)
{
    CDecoderDataProcess::Delete(iLSH);
    CDecoderOutputDataProcess::DeleteByDecoderLSH(iLSH);
    return true;
}

void CDecoderMgr::RemoveDecoder(const CHandle<CDecoder>& hDecoder, bool bDeleteRow)
{
    int32_t iIndex = -1;
    {
        std::shared_lock lock(m_mtxList);
        iIndex = IndexOf(hDecoder);
    }
    // The lock is released first because RemoveDecoderAt takes it exclusively. A handle that is
    // not listed arrives as -1, and the call then does nothing.
    RemoveDecoderAt(iIndex, bDeleteRow);
}

int32_t CDecoderMgr::CanManageDecoders() const
{
    return Vexmira::CSingleton<CWallRights>::GetInstance()->HasDecoderManageRight() ? MANAGE_OK
                                                                                    : MANAGE_NO_RIGHT;
}

int32_t CDecoderMgr::CanAddManagedDecoder() const
{
    if (CanManageDecoders() != MANAGE_OK)
        return MANAGE_NO_RIGHT;
    std::vector<CHandle<CDecoder>> vecListed;
    GetStandaloneDecoders(vecListed);
    // Only standalone decoders count towards the limit; those with a positive Lsh_Matrix do not.
    // With 63 listed another is accepted, with 64 the answer is MANAGE_FULL.
    return static_cast<int32_t>(vecListed.size()) < MAX_MANAGED_DECODERS ? MANAGE_OK : MANAGE_FULL;
}

// An empty handle together with MANAGE_OK means the right and the room were there, but no decoder
// was created, for instance because AddDecoder found a duplicate name or address.
CHandle<CDecoder> CDecoderMgr::AddManagedDecoder(tagDecoderData& rec, int32_t& iRefusal)
{
    iRefusal = CanAddManagedDecoder();
    if (iRefusal != MANAGE_OK)
        return CHandle<CDecoder>();
    return AddDecoder(rec, true);
}

// The pin taken first keeps the decoder alive through the whole change, even if it is removed
// meanwhile. An unknown LoginType changes nothing and gives false.
bool CDecoderMgr::ModifyManagedDecoder(const CHandle<CDecoder>& hDecoder, const tagDecoderData& rec)
{
    const auto pDecoder = hDecoder.TryPin();
    if (!pDecoder || CanManageDecoders() != MANAGE_OK)
        return false;
    const std::string strName = Vexmira::FixedText(rec.Name);
    const std::string strUser = Vexmira::FixedText(rec.UserName);
    const std::string strPassword = Vexmira::FixedText(rec.UserPwd);
    switch (rec.LoginType)
    {
    case CDecoder::LOGIN_BY_ADDRESS:
        return pDecoder->ModifyByAddress(strName, Vexmira::FixedText(rec.Address), rec.Port, strUser,
                                         strPassword, true);
    case CDecoder::LOGIN_BY_HOST_NAME:
        // For this login type the record's Address field holds the host name, as MakeHostNameInfo
        // stores it.
        return pDecoder->ModifyByHostName(strName, Vexmira::FixedText(rec.Address), rec.Port, strUser,
                                          strPassword);
    case CDecoder::LOGIN_BY_IP_SERVER:
        return pDecoder->ModifyByIPServer(
            strName, rec.ServerPort, strUser, strPassword, Vexmira::FixedText(rec.IPServerAddr),
            Vexmira::FixedText(rec.Identifier), Vexmira::FixedText(rec.IDForLoginIPServer));
    default:
        return false;
    }
}

bool CDecoderMgr::RemoveManagedDecoder(const CHandle<CDecoder>& hDecoder)
{
    if (CanManageDecoders() != MANAGE_OK)
        return false;
    int32_t iIndex = -1;
    {
        std::shared_lock lock(m_mtxList);
        iIndex = IndexOf(hDecoder);
    }
    // RemoveDecoderAt reports nothing for an index outside the list, so the unknown handle has to
    // be answered here.
    if (iIndex < 0)
        return false;
    RemoveDecoderAt(iIndex, true);
    return true;
}

int32_t CDecoderMgr::LoginForConfiguration(const CHandle<CDecoder>& hDecoder)
{
    const auto pDecoder = hDecoder.TryPin();
    if (!pDecoder || CanManageDecoders() != MANAGE_OK)
        return -1;
    if (!pDecoder->IsLoggedIn())
        pDecoder->Login();
    // Login's own result is not needed: the id read afterwards tells whether there is a session. A
    // decoder already logged in just hands out its existing id.
    return pDecoder->GetUserID();
}

// Removes in steps: delete the row under the lock, notify, take the handle off the list, destroy.
// During the notification the decoder is still listed and alive, so whoever is told can still look
// it up.
void CDecoderMgr::RemoveDecoderAt(int32_t iIndex, bool bDeleteRow)
{
    CHandle<CDecoder> hDecoder;
    {
        std::unique_lock lock(m_mtxList);
        if (iIndex < 0 || iIndex >= static_cast<int32_t>(m_vecDecoders.size()))
            return;
        hDecoder = m_vecDecoders[static_cast<size_t>(iIndex)];
        const auto pDecoder = hDecoder.TryPin();
        if (bDeleteRow && pDecoder)
        {
            const tagDecoderData rec = pDecoder->CopyDecoderData();
            // A screen server's row lives in a table of its own, so the flag chooses where the key
            // is deleted.
            if (rec.IsScreenServer == 1)
                CScreenServerDataProcess::Delete(rec.LSH);
            else
                CDecoderDataProcess::Delete(rec.LSH);
        }
    }
    // Runs without the list's lock, which is not recursive: a receiver that called a lookup of
    // this manager while it was held would lock it twice. The pin ends with this statement.
    if (const auto pDecoder = hDecoder.TryPin())
        pDecoder->Notify(DecoderEvent::Removed);
    {
        std::unique_lock lock(m_mtxList);
        // Searched again by handle, because the index may have shifted while the lock was free: if
        // entry 0 went meanwhile, the decoder from index 2 is now at 1.
        const auto it = std::find(m_vecDecoders.begin(), m_vecDecoders.end(), hDecoder);
        if (it != m_vecDecoders.end())
            m_vecDecoders.erase(it);
    }
    // Every copy of the handle turns empty now; a call in flight on another thread keeps the object
    // until it returns, and the object logs out as it goes.
    m_decoderOwner.Destroy(hDecoder);
}

bool CDecoderMgr::RemoveOutput(const CHandle<CDecoder>& /*hDecoder*/, int32_t /*iOutputIndex*/)
{
    return true;
}

void CDecoderMgr::Patrol(bool bRun)
{
    if (!bRun)
        return;
    const int32_t iCount = GetDecoderCount();
    for (int32_t i = 0; i < iCount; ++i)
    {
        // A decoder removed meanwhile shortens the list: the indices past its end give empty handles.
        const auto pDecoder = GetDecoderAt(i).TryPin();
        if (!pDecoder)
            continue;
        // Login is tried only when there is no session, and the result covers both cases, so a
        // decoder logged in by this pass can be armed in the same pass.
        const bool bLoggedIn = pDecoder->IsLoggedIn() || pDecoder->Login();
        const bool bWantsArming = pDecoder->CopyDecoderData().GuardState != 0 && !pDecoder->IsArmed();
        if (bLoggedIn && bWantsArming)
            pDecoder->SetGuard(true, false);
    }
}

// Collects protocol numbers and names, starting with a fixed set. emplace keeps an existing entry,
// so the fixed name for 14 wins over what a decoder reports, and among decoders the first one
// asked wins.
bool CDecoderMgr::GetFactoryType(std::map<int32_t, std::string>& types) const
{
    for (const auto& [iType, pszName] : {std::pair<int32_t, const char*>{14, "DAHUA"},
                                         {34, "SUNELL"},
                                         {37, "YAAN"},
                                         {36, "LAUNCH"},
                                         {41, "HBGK"},
                                         {43, "HIGHEASY"}})
        types.emplace(iType, pszName);
    std::vector<CHandle<CDecoder>> vecDecoders;
    GetAllDecoders(vecDecoders);
    for (const CHandle<CDecoder>& hDecoder : vecDecoders)
    {
        const auto pDecoder = hDecoder.TryPin();
        const int32_t iUserID = pDecoder ? pDecoder->GetUserID() : -1;
        // A decoder that is not logged in cannot say; the others still can.
        if (iUserID < 0)
            continue;
        QDR_IPC_PROTO_LIST list;
        std::memset(&list, 0, sizeof(list));
        // A refusal ends the collection: what was gathered so far stays in the map.
        if (!QDR_GetIPCProtoList(iUserID, &list))
            return false;
        // The count comes from the device, so it is capped at the array's size to keep the loop
        // inside the structure.
        const uint32_t uCount = std::min<uint32_t>(list.count, std::size(list.entries));
        for (uint32_t i = 0; i < uCount; ++i)
        {
            const QDR_PROTO_ENTRY& entry = list.entries[i];
            // Entries with code 0 are skipped. strnlen stops at the field's end, so a description
            // that fills the whole field without a terminator is still read correctly.
            if (entry.code != 0)
                types.emplace(
                    static_cast<int32_t>(entry.code),
                    std::string(entry.description, ::strnlen(entry.description, sizeof(entry.description))));
        }
    }
    return true;
}

void CDecoderMgr::AddOutputRegions(int32_t iOutputLSH, int32_t iRegionNo, const std::string& strRegionIndex,
                                   int32_t iUsage)
{
    CDecoderOutputDataProcess::InsertRegion(iOutputLSH, iRegionNo, strRegionIndex, iUsage);
}

void CDecoderMgr::GetOutputRegions(std::vector<tagDecoderOutputRegion>& out, int32_t iOutputLSH) const
{
    CDecoderOutputDataProcess::SelectRegions(out, iOutputLSH);
}

} // namespace Wallux
