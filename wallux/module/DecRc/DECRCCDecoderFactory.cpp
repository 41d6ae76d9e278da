/*
 * Chooses a resource class by the decoder's SubSysType, builds the object and hands it to
 * DECRCCDecoderMgr, which owns it from then on. Callers get a borrowed pointer that is valid until
 * the registry removes the object.
 */
#include "DECRCCDecoderFactory.h"

#include "CDECRCDecoder_CardServer.h"
#include "DECRCCDecoderMgr.h"
#include "DECRCCDecoder_Matrix.h"
#include "DECRCCDecoder_VelmA_D.h"
#include "DECRCCDecoder_VelmB_D.h"
#include "DECRCCDecoder_VelmC_D.h"
#include "DECRCCDecoder_VelmD_HD.h"

#include <memory>
#include <new>

namespace Wallux
{

namespace
{

// A failed allocation gives null, which the registry refuses like a duplicate, so callers need no
// separate check.
template <typename T> std::unique_ptr<DECRCCDecoder> Make(const tagDecoderData& rec)
{
    return std::unique_ptr<DECRCCDecoder>(new (std::nothrow) T(rec));
}

std::unique_ptr<DECRCCDecoder> MakeFor(const tagDecoderData& rec)
{
    switch (rec.SubSysType)
    {
    case 4:
    case 20:
        return Make<DECRCCDecoder_VelmA_D>(rec);
    case 29:
        return Make<DECRCCDecoder_VelmB_D>(rec);
    case 27:
        return Make<DECRCCDecoder_VelmC_D>(rec);
    case 102:
    case 131:
    case 132:
    case 133:
        return Make<DECRCCDecoder_Matrix>(rec);
    case 201:
        return Make<CDECRCDecoder_CardServer>(rec);
    default: // 28, 701, 703 and every other type
        return Make<DECRCCDecoder_VelmD_HD>(rec);
    }
}

} // namespace

DECRCCDecoderFactory& DECRCCDecoderFactory::GetInstance()
{
    static DECRCCDecoderFactory s_factory;
    return s_factory;
}

DECRCCDecoder* DECRCCDecoderFactory::CreateDecoderRc(const tagDecoderData& rec)
{
    std::unique_ptr<DECRCCDecoder> pRc = MakeFor(rec);
    // Taken before AddDecoderRc, which empties pRc on success. On refusal pRc still owns the
    // object and destroys it on return, so null must be returned.
    DECRCCDecoder* pKept = pRc.get();
    return DECRCCDecoderMgr::GetInstance().AddDecoderRc(pRc) ? pKept : nullptr;
}

DECRCCMatrix* DECRCCDecoderFactory::CreateMatrixRc(const MatrixLoginRecord& rec)
{
    std::unique_ptr<DECRCCMatrix> pRc(new (std::nothrow) DECRCCMatrix(rec));
    DECRCCMatrix* pKept = pRc.get();
    return DECRCCDecoderMgr::GetInstance().AddMatrixRc(pRc) ? pKept : nullptr;
}

} // namespace Wallux
