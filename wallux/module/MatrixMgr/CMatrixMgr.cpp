/*
 * Owns the matrices and keeps their handles in a list guarded by a shared lock. Load fills the
 * list from the database once, AddMatrix appends to it, and the Remove methods take a handle out
 * under the lock before Drop announces and destroys the matrix outside it. That split matters
 * throughout: a matrix notifies observers while holding its own lock, and an observer may call
 * back into the lookups here. Lookups hand out handles, which callers must pin before use, since
 * the matrix can be gone by then.
 */
#include "CMatrixMgr.h"

#include "DataProcess/FixedText.h"
#include "module/DecRc/DECRCCDecoderFactory.h"
#include "module/WalluxLog.h"

#include <algorithm>
#include <cstring>
#include <mutex>

namespace Wallux
{

namespace
{

constexpr uint32_t kMgrModule = 2;

MatrixLoginRecord LoginRecordOf(const tagMatrixData& rec)
{
    // The password is not carried over, which lets Load call this after it has wiped the rows.
    MatrixLoginRecord login;
    login.MatrixLsh = rec.Lsh;
    std::memcpy(login.Address, rec.DeviceIP, sizeof(rec.DeviceIP));
    std::memcpy(login.UserName, rec.UserName, sizeof(rec.UserName));
    login.Port = rec.Port;
    return login;
}

bool SameText(const char* a, const char* b, size_t uChars)
{
    // The comparison ends at the terminator or after uChars characters, so texts that differ only
    // beyond that limit count as the same.
    return std::strncmp(a, b, uChars) == 0;
}

} // namespace

CMatrixMgr::~CMatrixMgr()
{
    try
    {
        ReleaseAll();
    }
    catch (...)
    {
        qCWarning(lcWallux, "[Wallux][CMatrixMgr]an observer failed while the matrices were released");
    }
}

bool CMatrixMgr::Load()
{
    // A cheap early exit only; the check that decides is made again under the exclusive lock
    // below.
    if (IsLoaded())
        return true;
    std::vector<tagMatrixData> vecRows;
    CMatrixDataProcess::SelectByDomain(vecRows, 0);
    // Made outside the list's lock: each matrix sets up its big-screen manager, which reads the table.
    std::vector<CHandle<CMatrixDev>> vecMade;
    vecMade.reserve(vecRows.size());
    for (tagMatrixData& rec : vecRows)
    {
        vecMade.push_back(m_owner.Create(rec));
        // The matrix has taken its own copy of the record, so the password need not linger in the
        // rows.
        std::memset(rec.UserPwd, 0, sizeof(rec.UserPwd));
    }
    {
        std::unique_lock lock(m_mutex);
        // Another thread may have finished loading since the first check. Its list stays and the
        // matrices made here are destroyed, after unlocking, because a matrix logs out and
        // notifies observers as it is destroyed.
        if (m_bLoaded)
        {
            lock.unlock();
            m_owner.DestroyAll(vecMade);
            return true;
        }
        m_vecMatrices = vecMade;
        m_bLoaded = true;
    }
    // Reached only by the caller whose list was kept, so a load that lost the race creates no
    // second set of resource objects.
    for (const tagMatrixData& rec : vecRows)
        DECRCCDecoderFactory::CreateMatrixRc(LoginRecordOf(rec));
    return true;
}

void CMatrixMgr::Drop(CHandle<CMatrixDev> hMatrix, bool bRemovedEvent)
{
    if (bRemovedEvent)
    {
        // Observers are told while the matrix is pinned and can still be read; a handle that no
        // longer pins is passed over.
        if (const auto pMatrix = hMatrix.TryPin())
            pMatrix->Notify(CMatrixDev::Event::Removed);
    }
    m_owner.Destroy(hMatrix);
}

void CMatrixMgr::ReleaseAll()
{
    std::vector<CHandle<CMatrixDev>> vecGone;
    {
        std::unique_lock lock(m_mutex);
        // Swapping empties the list in one step, so a lookup sees either all matrices or none. No
        // Removed event is sent on this path, unlike the Remove methods.
        vecGone.swap(m_vecMatrices);
        // Clearing the flag lets a later Load read the table again.
        m_bLoaded = false;
    }
    m_owner.DestroyAll(vecGone);
}

void CMatrixMgr::AddMatrix(const tagMatrixData& rec, CHandle<CMatrixDev>& out)
{
    // Emptied first, because an empty handle is how this overload reports failure; the other
    // overload turns it into its return value.
    out = {};
    if (rec.UserName[0] == '\0' || rec.UserPwd[0] == '\0' || rec.DeviceIP[0] == '\0')
    {
        SetErrorCode(kMgrModule, 0, ERR_INVALID_INPUT);
        return;
    }
    // The records are compared outside the list's lock: a matrix notifies its holders under its own lock,
    // and they may look matrices up.
    std::vector<CHandle<CMatrixDev>> vecListed;
    {
        std::shared_lock lock(m_mutex);
        vecListed = m_vecMatrices;
    }
    for (const auto& hMatrix : vecListed)
    {
        const auto pMatrix = hMatrix.TryPin();
        if (!pMatrix)
            continue;
        // This takes the matrix's own lock, which is why the loop runs over a copied list and not
        // under the list's lock.
        const tagMatrixData old = pMatrix->GetMatrixData();
        // Either match is enough: a new name with an identifier already in use is refused as well.
        if (SameText(old.MatrixName, rec.MatrixName, 63) || SameText(old.Identifier, rec.Identifier, 255))
        {
            SetErrorCode(kMgrModule, 0, ERR_DUPLICATE);
            return;
        }
    }
    // Created before the list's lock is taken, since the constructor sets up the big-screen
    // manager.
    out = m_owner.Create(rec);
    std::unique_lock lock(m_mutex);
    m_vecMatrices.push_back(out);
}

bool CMatrixMgr::AddMatrix(const std::string& strName, const std::string& strAddress, uint16_t usPort,
                           const std::string& strUser, const std::string& strPassword,
                           const std::string& strIdentifier, CHandle<CMatrixDev>& out)
{
    tagMatrixData rec;
    Vexmira::CopyFixedText(rec.MatrixName, strName);
    Vexmira::CopyFixedText(rec.DeviceIP, strAddress);
    Vexmira::CopyFixedText(rec.UserName, strUser);
    Vexmira::CopyFixedText(rec.UserPwd, strPassword);
    Vexmira::CopyFixedText(rec.Identifier, strIdentifier);
    rec.Port = usPort;
    rec.MatrixType = 1;
    AddMatrix(rec, out);
    std::memset(rec.UserPwd, 0, sizeof(rec.UserPwd));
    return !out.IsEmpty();
}

bool CMatrixMgr::RemoveMatrixAt(int32_t iIndex)
{
    CHandle<CMatrixDev> hGone;
    {
        std::unique_lock lock(m_mutex);
        if (iIndex < 0 || iIndex >= static_cast<int32_t>(m_vecMatrices.size()))
        {
            SetErrorCode(kMgrModule, 0, ERR_INDEX);
            return false;
        }
        hGone = m_vecMatrices[static_cast<size_t>(iIndex)];
        // Later matrices move down by one, so indexes a caller has kept are out of date after
        // this.
        m_vecMatrices.erase(m_vecMatrices.begin() + iIndex);
    }
    Drop(hGone, true);
    return true;
}

bool CMatrixMgr::RemoveMatrixByKey(int32_t iKey)
{
    CHandle<CMatrixDev> hGone;
    {
        std::unique_lock lock(m_mutex);
        const auto it = std::find_if(m_vecMatrices.begin(), m_vecMatrices.end(),
                                     [iKey](const CHandle<CMatrixDev>& h)
                                     {
                                         // Pinning and reading the atomic key take no matrix lock.
                                         // Waiting for one here could deadlock with a thread that
                                         // holds it while its observer waits for the list's lock.
                                         const auto p = h.TryPin();
                                         return p && p->GetKey() == iKey;
                                     });
        // An unknown key returns false without setting an error code, whereas a bad index in
        // RemoveMatrixAt sets one.
        if (it == m_vecMatrices.end())
            return false;
        hGone = *it;
        m_vecMatrices.erase(it);
    }
    Drop(hGone, true);
    return true;
}

bool CMatrixMgr::RemoveMatrix(const CHandle<CMatrixDev>& hMatrix)
{
    const auto pMatrix = hMatrix.TryPin();
    return pMatrix && RemoveMatrixByKey(pMatrix->GetKey());
}

bool CMatrixMgr::FindMatrix(int32_t iKey, CHandle<CMatrixDev>& out) const
{
    std::shared_lock lock(m_mutex);
    for (const auto& hMatrix : m_vecMatrices)
    {
        const auto pMatrix = hMatrix.TryPin();
        if (pMatrix && pMatrix->GetKey() == iKey)
        {
            // Written only on a hit; after a miss the caller's handle is what it was before.
            out = hMatrix;
            return true;
        }
    }
    return false;
}

CHandle<CMatrixDev> CMatrixMgr::GetMatrixAt(int32_t iIndex) const
{
    std::shared_lock lock(m_mutex);
    if (iIndex < 0 || iIndex >= static_cast<int32_t>(m_vecMatrices.size()))
        return {};
    return m_vecMatrices[static_cast<size_t>(iIndex)];
}

int32_t CMatrixMgr::IndexOf(const CHandle<CMatrixDev>& hMatrix) const
{
    std::shared_lock lock(m_mutex);
    const auto it = std::find(m_vecMatrices.begin(), m_vecMatrices.end(), hMatrix);
    return it == m_vecMatrices.end() ? -1 : static_cast<int32_t>(it - m_vecMatrices.begin());
}

bool CMatrixMgr::IsValidIndex(int32_t iIndex) const
{
    // True only for the moment of the call, as another thread may remove a matrix before the index
    // is used; GetMatrixAt checks again and returns an empty handle.
    return iIndex != -1 && iIndex >= 0 && iIndex < GetCount();
}

int32_t CMatrixMgr::GetCount() const
{
    std::shared_lock lock(m_mutex);
    return static_cast<int32_t>(m_vecMatrices.size());
}

void CMatrixMgr::GetAllMatrices(std::vector<CHandle<CMatrixDev>>& out) const
{
    std::shared_lock lock(m_mutex);
    // Before loading, the caller's vector is left as it was rather than emptied.
    if (m_bLoaded)
        out = m_vecMatrices;
}

bool CMatrixMgr::IsLoaded() const
{
    std::shared_lock lock(m_mutex);
    return m_bLoaded;
}

} // namespace Wallux
