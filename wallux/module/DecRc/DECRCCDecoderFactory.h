#pragma once

#include "DECRCCMatrix.h"

#include <wallux/WalluxApi.h>

namespace Wallux
{

class DECRCCDecoder;

// Makes the resource object that fits a decoder's sub-system type, or a matrix's, and registers it with
// DECRCCDecoderMgr.
class DECRCCDecoderFactory
{
public:
    static DECRCCDecoderFactory& GetInstance();
    virtual ~DECRCCDecoderFactory() = default;

    // The registered object, or null (nothing kept) when the registry refused it.
    static DECRCCDecoder* CreateDecoderRc(const tagDecoderData& rec);
    static DECRCCMatrix* CreateMatrixRc(const MatrixLoginRecord& rec);

private:
    DECRCCDecoderFactory() = default;
};

} // namespace Wallux
