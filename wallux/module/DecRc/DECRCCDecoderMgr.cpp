/*
 * Owns the resource objects of decoders and matrices, one per LSH, and finds them by LSH or by
 * matrix and slot. It also holds the two callbacks through which allocations ask whether a channel
 * may be taken over or used. The lists have no lock; adding, finding and removing single objects
 * instead assert that they run on the GUI thread. Pointers given out are borrowed and end with the
 * object's removal.
 */
#include "DECRCCDecoderMgr.h"

#include "Public/VxAssert.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>

namespace Wallux
{

namespace
{

// Without an application object there is no GUI thread to compare with, so any thread passes.
bool OnGuiThread()
{
    const QCoreApplication* pApp = QCoreApplication::instance();
    return pApp == nullptr || QThread::currentThread() == pApp->thread();
}

// Dereferences each element, so the lists must hold no null; the Add methods refuse one. The first
// match in order of registration wins.
template <typename T, typename Pred> T* FindIn(const std::vector<std::unique_ptr<T>>& vec, Pred pred)
{
    const auto it = std::find_if(vec.begin(), vec.end(), [&pred](const auto& p) { return pred(*p); });
    return it == vec.end() ? nullptr : it->get();
}

template <typename T> bool RemoveFrom(std::vector<std::unique_ptr<T>>& vec, T* pRc)
{
    const auto it = std::find_if(vec.begin(), vec.end(), [pRc](const auto& p) { return p.get() == pRc; });
    if (pRc == nullptr || it == vec.end())
        return false;
    // The object is moved out before the erase and dies on return, so the list is already complete
    // without it when its destructor runs.
    std::unique_ptr<T> pGone = std::move(*it);
    vec.erase(it);
    return true;
}

} // namespace

DECRCCDecoderMgr& DECRCCDecoderMgr::GetInstance()
{
    static DECRCCDecoderMgr s_mgr;
    return s_mgr;
}

DECRCCDecoderMgr::~DECRCCDecoderMgr()
{
    RemoveAll();
}

// Takes the pointer by reference so that a refusal leaves ownership with the caller; after true it
// is empty. Null and an LSH already registered are refused, so an old object must be removed
// before its replacement is added.
bool DECRCCDecoderMgr::AddDecoderRc(std::unique_ptr<DECRCCDecoder>& pRc)
{
    VX_ASSERT(OnGuiThread(), return false);
    DECRCCDecoder* pOld = nullptr;
    if (pRc == nullptr || FindDecoderRc(pRc->GetDecoderLsh(), pOld))
        return false;
    m_vecDecoders.push_back(std::move(pRc));
    return true;
}

bool DECRCCDecoderMgr::RemoveDecoderRc(DECRCCDecoder* pRc)
{
    VX_ASSERT(OnGuiThread(), return false);
    return RemoveFrom(m_vecDecoders, pRc);
}

bool DECRCCDecoderMgr::RemoveDecoderRcByLsh(int32_t iDecoderLsh)
{
    DECRCCDecoder* pRc = nullptr;
    return FindDecoderRc(iDecoderLsh, pRc) && RemoveDecoderRc(pRc);
}

// pOut is written only on a match; after false it still has the caller's value.
bool DECRCCDecoderMgr::FindDecoderRc(int32_t iDecoderLsh, DECRCCDecoder*& pOut) const
{
    VX_ASSERT(OnGuiThread(), return false);
    DECRCCDecoder* p = FindIn(m_vecDecoders, [iDecoderLsh](const DECRCCDecoder& rc)
                              { return rc.GetDecoderLsh() == iDecoderLsh; });
    if (p != nullptr)
        pOut = p;
    return p != nullptr;
}

// A slot number means something only within its matrix, so both must match.
bool DECRCCDecoderMgr::FindDecoderRcBySlot(int32_t iMatrixLsh, int32_t iSlot, DECRCCDecoder*& pOut) const
{
    VX_ASSERT(OnGuiThread(), return false);
    DECRCCDecoder* p = FindIn(m_vecDecoders, [iMatrixLsh, iSlot](const DECRCCDecoder& rc)
                              { return rc.GetMatrixLsh() == iMatrixLsh && rc.GetSlotNum() == iSlot; });
    if (p != nullptr)
        pOut = p;
    return p != nullptr;
}

// Same ownership rule as AddDecoderRc, with the matrix's LSH as the key.
bool DECRCCDecoderMgr::AddMatrixRc(std::unique_ptr<DECRCCMatrix>& pRc)
{
    VX_ASSERT(OnGuiThread(), return false);
    DECRCCMatrix* pOld = nullptr;
    if (pRc == nullptr || FindMatrixRc(pRc->GetMatrixData().MatrixLsh, pOld))
        return false;
    m_vecMatrices.push_back(std::move(pRc));
    return true;
}

bool DECRCCDecoderMgr::RemoveMatrixRc(DECRCCMatrix* pRc)
{
    VX_ASSERT(OnGuiThread(), return false);
    return RemoveFrom(m_vecMatrices, pRc);
}

bool DECRCCDecoderMgr::RemoveMatrixRcByLsh(int32_t iMatrixLsh)
{
    DECRCCMatrix* pRc = nullptr;
    return FindMatrixRc(iMatrixLsh, pRc) && RemoveMatrixRc(pRc);
}

bool DECRCCDecoderMgr::FindMatrixRc(int32_t iMatrixLsh, DECRCCMatrix*& pOut) const
{
    VX_ASSERT(OnGuiThread(), return false);
    DECRCCMatrix* p = FindIn(m_vecMatrices, [iMatrixLsh](const DECRCCMatrix& rc)
                             { return rc.GetMatrixData().MatrixLsh == iMatrixLsh; });
    if (p != nullptr)
        pOut = p;
    return p != nullptr;
}

// Null is allowed and brings back the default of letting each takeover pass.
void DECRCCDecoderMgr::SetPreemptCallback(RcPreemptCallback pfn)
{
    VX_ASSERT(OnGuiThread(), return );
    m_pfnPreempt = pfn;
}

void DECRCCDecoderMgr::SetUseCallback(RcUseCallback pfn)
{
    VX_ASSERT(OnGuiThread(), return );
    m_pfnUse = pfn;
}

// With no callback set the answer is yes, so a channel can then be taken from another display
// without asking.
bool DECRCCDecoderMgr::Preempt(int32_t iDecoderLsh, int32_t iDisplay, int32_t iWindow) const
{
    return m_pfnPreempt == nullptr || m_pfnPreempt(iDecoderLsh, iDisplay, iWindow);
}

// Also yes by default; the callback can only hold back a channel, not offer one.
bool DECRCCDecoderMgr::Use(int32_t iDecoderLsh, int32_t iChannel) const
{
    return m_pfnUse == nullptr || m_pfnUse(iDecoderLsh, iChannel);
}

// An unregistered slot is passed over silently. The block is copied out, changed and written back
// whole, so the record stays as it was.
void DECRCCDecoderMgr::SetDecoderRcChannelsBySlot(int32_t iMatrixLsh, int32_t iSlot, int32_t iFirst,
                                                  int32_t iCount)
{
    DECRCCDecoder* pRc = nullptr;
    if (!FindDecoderRcBySlot(iMatrixLsh, iSlot, pRc))
        return;
    tagRcDecoderBlock block = pRc->GetDecoderData();
    if (block.FirstChannel == iFirst && block.ChannelCount == iCount)
        return;
    block.FirstChannel = static_cast<uint8_t>(iFirst);
    block.ChannelCount = static_cast<uint8_t>(iCount);
    pRc->SetDecoderData(block);
}

void DECRCCDecoderMgr::RemoveAll()
{
    // Boards first: the matrices' lists only watch their tables.
    std::vector<std::unique_ptr<DECRCCDecoder>> vecDecoders;
    std::vector<std::unique_ptr<DECRCCMatrix>> vecMatrices;
    // Swapping into locals empties the registry before the first object is destroyed, so a lookup
    // during destruction finds nothing half gone.
    vecDecoders.swap(m_vecDecoders);
    vecMatrices.swap(m_vecMatrices);
}

} // namespace Wallux
