#pragma once

#include <wallux/WalluxApi.h>

namespace Wallux
{

class DECRCCDecoder;

// Makes the resource object that fits a decoder and registers it with DECRCCDecoderMgr.
class DECRCCDecoderFactory
{
public:
    // The registered object, or null (nothing kept) when the registry refused it.
    static DECRCCDecoder* CreateDecoderRc(const tagDecoderData& rec);
};

} // namespace Wallux
