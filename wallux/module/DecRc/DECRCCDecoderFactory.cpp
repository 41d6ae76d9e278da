#include "DECRCCDecoderFactory.h"

#include "DECRCCDecoderMgr.h"

#include <memory>

namespace Wallux
{

DECRCCDecoderFactory& DECRCCDecoderFactory::GetInstance()
{
    static DECRCCDecoderFactory s_factory;
    return s_factory;
}

DECRCCDecoder* DECRCCDecoderFactory::CreateDecoderRc(const tagDecoderData& rec)
{
    auto pRc = std::make_unique<DECRCCDecoder>(rec);
    DECRCCDecoder* pKept = pRc.get();
    return DECRCCDecoderMgr::GetInstance().AddDecoderRc(pRc) ? pKept : nullptr;
}

DECRCCMatrix* DECRCCDecoderFactory::CreateMatrixRc(const tagMatrixRcInfo& info)
{
    auto pRc = std::make_unique<DECRCCMatrix>(info.MatrixLsh);
    DECRCCMatrix* pKept = pRc.get();
    return DECRCCDecoderMgr::GetInstance().AddMatrixRc(pRc) ? pKept : nullptr;
}

} // namespace Wallux
