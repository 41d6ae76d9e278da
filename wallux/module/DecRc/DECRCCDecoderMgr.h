#pragma once

#include "DECRCCDecoder.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>

namespace Wallux
{

// The registry of the decoders' and matrices' resource objects, by key. It owns what is registered.
class DECRCCDecoderMgr
{
public:
    static DECRCCDecoderMgr& GetInstance();

    // Takes the object over; false, taking nothing, for a null object or a key already registered.
    bool AddDecoderRc(std::unique_ptr<DECRCCDecoder>& pRc);
    // The registered object stays the registry's: use it on the GUI thread only.
    bool FindDecoderRc(int32_t iDecoderLsh, DECRCCDecoder*& pOut) const;
    bool RemoveDecoderRc(int32_t iDecoderLsh);
    bool AddMatrixRc(std::unique_ptr<DECRCCMatrix>& pRc);
    bool FindMatrixRc(int32_t iMatrixLsh, DECRCCMatrix*& pOut) const;
    bool RemoveMatrixRc(int32_t iMatrixLsh);
    void RemoveAll();

private:
    DECRCCDecoderMgr() = default;

    mutable std::mutex m_mutex;
    std::map<int32_t, std::unique_ptr<DECRCCDecoder>> m_mapDecoders;
    std::map<int32_t, std::unique_ptr<DECRCCMatrix>> m_mapMatrices;
};

} // namespace Wallux
