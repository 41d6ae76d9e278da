/*
 * Keeps the list of decoder handles in step with the decoder objects and their database rows. Init
 * turns rows into decoders, and the getters copy handles out under the shared lock. Removal first
 * takes a handle off the list under the exclusive lock, then destroys the decoder with that lock
 * released, so no teardown runs while the list is locked.
 */
#include "CDecoderMgr.h"

#include "DataProcess/CAlarmGuardDataProcess.h"
#include "DataProcess/CNetSysTransaction.h"
#include "DataProcess/DataProcessHelper.h"
#include "InfoMgr/UserMgr/RightCheck.h"
#include "Public/CError.h"
#include "Public/CErrorHandleCenter.h"

#include <mutex>

namespace Vexmira
{

CDecoderMgr::~CDecoderMgr()
{
    Clear();
}

void CDecoderMgr::Init()
{
    std::vector<tagDecoderData> rows;
    CDecoderDataProcess::SelectAll(rows);
    {
        // Room is made ahead of the loop, so that push_back need not allocate and fail between the
        // creation of a decoder and its entry in the list.
        std::unique_lock lock(m_lock);
        m_vecDecoders.reserve(m_vecDecoders.size() + rows.size());
    }
    // Each decoder joins the list as soon as it exists, so that Clear destroys it even when a
    // later row fails to load.
    for (const tagDecoderData& row : rows)
    {
        CHandle<CDecoder> decoder = m_decoderOwner.Create(row);
        std::unique_lock lock(m_lock);
        m_vecDecoders.push_back(decoder);
    }
}

void CDecoderMgr::Clear()
{
    std::vector<CHandle<CDecoder>> decoders;
    {
        std::unique_lock lock(m_lock);
        // The swap empties the list in one step: readers find nothing from here on, and the lock
        // is free while the decoders are destroyed.
        decoders.swap(m_vecDecoders);
    }
    for (CHandle<CDecoder>& decoder : decoders)
        Destroy(decoder);
}

CHandle<CDecoder> CDecoderMgr::GetDecoderAt(int32_t index) const
{
    std::shared_lock lock(m_lock);
    // The list may shrink between GetDecoderCount and this call, so a stale index yields an empty
    // handle: with 3 decoders, -1 and 3 are both out of range.
    if (index < 0 || static_cast<size_t>(index) >= m_vecDecoders.size())
        return CHandle<CDecoder>();
    return m_vecDecoders[static_cast<size_t>(index)];
}

void CDecoderMgr::GetAllDecoders(std::vector<CHandle<CDecoder>>& out) const
{
    std::vector<CHandle<CDecoder>> copy;
    {
        std::shared_lock lock(m_lock);
        copy = m_vecDecoders;
    }
    // The handles that were in out are released only after the lock has been dropped.
    out.swap(copy);
}

int32_t CDecoderMgr::GetDecoderCount() const
{
    std::shared_lock lock(m_lock);
    return static_cast<int32_t>(m_vecDecoders.size());
}

void CDecoderMgr::DeleteDecoder(const CHandle<CDecoder>& decoder)
{
    if (!MayManage(RIGHT_DECODER_MANAGEMENT, "CDecoderMgr::DeleteDecoder", *this))
        return;
    CHandle<CDecoder> victim;
    {
        // Search and erase share one exclusive lock, so of two threads deleting the same decoder
        // only one goes on to its rows.
        std::unique_lock lock(m_lock);
        auto it = m_vecDecoders.begin();
        while (it != m_vecDecoders.end() && !(*it == decoder))
            ++it;
        if (it == m_vecDecoders.end())
            return;
        victim = *it;
        m_vecDecoders.erase(it);
    }
    // The rows go first because LSH is read through the handle, which Destroy empties.
    DeleteRows(victim->GetInfo()->LSH);
    Destroy(victim);
}

void CDecoderMgr::Destroy(CHandle<CDecoder>& decoder)
{
    try
    {
        // Every copy turns empty before the object goes; its destructor logs it out.
        m_decoderOwner.Destroy(decoder);
    }
    catch (CError& error)
    {
        // The error ends here, so Clear can go on to the next decoder.
        CSingleton<CErrorHandleCenter>::GetInstance()->HandleError(error);
    }
}

void CDecoderMgr::DeleteRows(int32_t lsh)
{
    CNetSysTransaction transaction;
    CDecoder::DeleteOutputRows(lsh);
    // No longer armed at the next start.
    ALARM_GUARD_DATA guard;
    guard.DecoderLSH = lsh;
    CAlarmGuardDataProcess::Delete(guard);
    ExecuteSQL("DELETE FROM TInfo_Decoder WHERE (LSH = ?);", {lsh});
    if (transaction.IsActive())
        transaction.Commit();
}

} // namespace Vexmira
