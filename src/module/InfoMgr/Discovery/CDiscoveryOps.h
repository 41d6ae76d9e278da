#pragma once

#include "InfoMgr/UserMgr/RightKind.h"

#include <string>

struct PEXD_DEVICE_INFO;

namespace Vexmira
{

// Changes made to a device found by LAN discovery: a new address, mask and port, or its factory
// password back. The signed-in user needs the right of the device's kind (300 encoding devices,
// 303 NVRs, 304 decoders); nobody signed in is refused. Texts are Latin-1 as the library takes them.
class CDiscoveryOps
{
public:
    enum Result
    {
        DONE,
        NO_RIGHT, // nothing was sent
        FAILED,   // the device refused or did not answer
    };

    // The right a change of a device of that discovery type code needs.
    static RightKind RightFor(int iTypeCode);

    static Result SendUpdateIp(const PEXD_DEVICE_INFO& target, const std::string& strAddress,
                               const std::string& strMask, const std::string& strPassword,
                               const std::string& strPort);
    static Result SendSetUserPasswd(const PEXD_DEVICE_INFO& target, const std::string& strAddress,
                                    const std::string& strMask, const std::string& strCode,
                                    const std::string& strPort);
};

} // namespace Vexmira
