#pragma once

#include "DECRCCDecoderRc.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Wallux
{

// The resource tables of a matrix's boards, in order of registration. The boards' resource objects own
// their tables; the list only watches them, so a table whose object is gone drops out at the next use.
class DECRCCMatrixDecoderRc
{
public:
    virtual ~DECRCCMatrixDecoderRc() = default;

    bool AddBoardRc(const std::shared_ptr<DECRCCDecoderRc>& pTable);
    bool FindBoardRcBySlot(int32_t iSlot, std::shared_ptr<DECRCCDecoderRc>& pOut);
    bool FindBoardRcByLsh(int32_t iDecoderLsh, std::shared_ptr<DECRCCDecoderRc>& pOut);
    void ReleaseRcByDisplayAll(int32_t iSlot, int32_t iDisplay);
    // The live tables, in order.
    std::vector<std::shared_ptr<DECRCCDecoderRc>> Boards();
    int32_t GetTotalRc();
    int32_t GetBoardCount();
    bool ResetBoards() { return true; }

private:
    void Prune();

    std::vector<std::weak_ptr<DECRCCDecoderRc>> m_vecBoards;
};

} // namespace Wallux
