#include "DECRCCDecoderFactory.h"

#include "DECRCCDecoderMgr.h"

#include <memory>

namespace Wallux
{

DECRCCDecoder* DECRCCDecoderFactory::CreateDecoderRc(const tagDecoderData& rec)
{
    auto pRc = std::make_unique<DECRCCDecoder>(rec);
    DECRCCDecoder* pKept = pRc.get();
    return DECRCCDecoderMgr::GetInstance().AddDecoderRc(pRc) ? pKept : nullptr;
}

} // namespace Wallux
