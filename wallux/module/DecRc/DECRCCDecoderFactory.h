#pragma once

#include <wallux/WalluxApi.h>

#include <cstdint>
#include <string>

namespace Wallux
{

class DECRCCDecoder;
class DECRCCMatrix;

// What the factory needs of a matrix; the matrix keeps its own password and logs itself in.
struct tagMatrixRcInfo
{
    int32_t MatrixLsh = 0;
    std::string Address;
    std::string UserName;
    uint16_t Port = 0;
};

// Makes the resource object that fits a decoder or matrix and registers it with DECRCCDecoderMgr.
class DECRCCDecoderFactory
{
public:
    static DECRCCDecoderFactory& GetInstance();

    // The registered object, or null (nothing kept) when the registry refused it.
    static DECRCCDecoder* CreateDecoderRc(const tagDecoderData& rec);
    static DECRCCMatrix* CreateMatrixRc(const tagMatrixRcInfo& info);

private:
    DECRCCDecoderFactory() = default;
};

} // namespace Wallux
