#include "DECRCCDecoder_Matrix.h"

#include "DECRCCDecoderMgr.h"

namespace Wallux
{

bool DECRCCDecoder_Matrix::AllocRcForDisplay(int32_t iDisplay, int32_t iWindows,
                                             std::vector<tagSlotChannel>& pairs, RcEntry& conflict)
{
    SetLastRcError(RC_ERR_NONE);
    pairs.clear();
    DECRCCMatrix* pMatrix = nullptr;
    if (!DECRCCDecoderMgr::GetInstance().FindMatrixRc(GetMatrixLsh(), pMatrix))
        return SetLastRcError(RC_ERR_SLOT), false;
    // An object made after the matrix logged in (the decoder changed) has no table yet: its own login
    // makes it and registers it with the matrix.
    if (GetRc() != nullptr && GetRc()->Table().Count < 0)
        LoginDecoder();
    return pMatrix->AllocRcForDecoder(GetDecoderLsh(), iDisplay, iWindows, pairs, conflict, 1);
}

bool DECRCCDecoder_Matrix::SetDecChannels(int32_t iFirst, int32_t iCount)
{
    DECRCCDecoder::SetDecChannels(iFirst, iCount);
    DECRCCMatrix* pMatrix = nullptr;
    if (DECRCCDecoderMgr::GetInstance().FindMatrixRc(GetMatrixLsh(), pMatrix) &&
        pMatrix->GetBoardList() != nullptr)
        pMatrix->GetBoardList()->AddBoardRc(ShareRc());
    return true;
}

bool DECRCCDecoder_Matrix::RefreshRcFrmMatrix()
{
    SetLastRcError(RC_ERR_NONE);
    DECRCCMatrix* pMatrix = nullptr;
    if (!DECRCCDecoderMgr::GetInstance().FindMatrixRc(GetMatrixLsh(), pMatrix))
        return SetLastRcError(RC_ERR_SLOT), false;
    return pMatrix->RefreshRcFrmDevice();
}

} // namespace Wallux
