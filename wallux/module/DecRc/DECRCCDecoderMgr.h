#pragma once

#include "DECRCCDecoder.h"
#include "DECRCCMatrix.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Wallux
{

// May a resource bound to (decoder LSH, display channel, window) be taken away?
using RcPreemptCallback = bool (*)(int32_t iDecoderLsh, int32_t iDisplay, int32_t iWindow);
// May the free resource (decoder LSH, decoding channel) be used?
using RcUseCallback = bool (*)(int32_t iDecoderLsh, int32_t iChannel);

// The registry of the decoders' and matrices' resource objects, in insertion order; it owns them. The
// lists and predicates belong to the GUI thread.
class DECRCCDecoderMgr
{
public:
    static DECRCCDecoderMgr& GetInstance();
    virtual ~DECRCCDecoderMgr();
    DECRCCDecoderMgr(const DECRCCDecoderMgr&) = delete;
    DECRCCDecoderMgr& operator=(const DECRCCDecoderMgr&) = delete;

    // Takes the object over; false, taking nothing, for a null object or a decoder LSH already listed.
    bool AddDecoderRc(std::unique_ptr<DECRCCDecoder>& pRc);
    bool RemoveDecoderRc(DECRCCDecoder* pRc);
    bool RemoveDecoderRcByLsh(int32_t iDecoderLsh);
    bool FindDecoderRc(int32_t iDecoderLsh, DECRCCDecoder*& pOut) const;
    bool FindDecoderRcBySlot(int32_t iMatrixLsh, int32_t iSlot, DECRCCDecoder*& pOut) const;
    bool AddMatrixRc(std::unique_ptr<DECRCCMatrix>& pRc);
    bool RemoveMatrixRc(DECRCCMatrix* pRc);
    bool RemoveMatrixRcByLsh(int32_t iMatrixLsh);
    bool FindMatrixRc(int32_t iMatrixLsh, DECRCCMatrix*& pOut) const;
    // Null puts back the predicate that answers true.
    void SetPreemptCallback(RcPreemptCallback pfn);
    void SetUseCallback(RcUseCallback pfn);
    bool Preempt(int32_t iDecoderLsh, int32_t iDisplay, int32_t iWindow) const;
    bool Use(int32_t iDecoderLsh, int32_t iChannel) const;
    void SetDecoderRcChannelsBySlot(int32_t iMatrixLsh, int32_t iSlot, int32_t iFirst, int32_t iCount);
    // Deletes every object of both lists (the library's tests start from an empty registry).
    void RemoveAll();

private:
    DECRCCDecoderMgr() = default;

    RcPreemptCallback m_pfnPreempt = nullptr;
    RcUseCallback m_pfnUse = nullptr;
    std::vector<std::unique_ptr<DECRCCDecoder>> m_vecDecoders;
    std::vector<std::unique_ptr<DECRCCMatrix>> m_vecMatrices;
};

} // namespace Wallux
