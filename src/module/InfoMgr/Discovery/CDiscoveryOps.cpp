/*
 * Sends a new address or a password code to a device found on the network, provided the signed-in
 * user has the right for it. Both send methods take the same path: RightFor turns the record's
 * type code into a right, MayManage checks it, and only then does the request go out, addressed by
 * the device's MAC. No state is kept between calls.
 */
#include "CDiscoveryOps.h"

#include "Discovery/PexdDeviceInfo.h"
#include "Discovery/PexdTypeCodes.h"
#include "InfoMgr/UserMgr/RightCheck.h"
#include "Log/LogService.h"

#include <pexd/Pexd.h>

#include <cstring>

namespace Vexmira
{

namespace
{

// The MAC address of the record, terminated even if the record was not.
std::string MacOf(const PEXD_DEVICE_INFO& target)
{
    return std::string(target.szMAC, ::strnlen(target.szMAC, sizeof(target.szMAC)));
}

} // namespace

// Encoders leave the switch by break and share the final return, which also covers a type code
// whose kind has no case here.
RightKind CDiscoveryOps::RightFor(int iTypeCode)
{
    switch (DiscoveredKindOf(iTypeCode))
    {
    case DiscoveredKind::NVR:
        return RIGHT_NVR_MANAGEMENT;
    case DiscoveredKind::Decoder:
        return RIGHT_DECODER_MANAGEMENT;
    case DiscoveredKind::Encoder:
        break;
    }
    return RIGHT_DEVICE_MANAGEMENT;
}

CDiscoveryOps::Result CDiscoveryOps::SendUpdateIp(const PEXD_DEVICE_INFO& target,
                                                  const std::string& strAddress, const std::string& strMask,
                                                  const std::string& strPassword, const std::string& strPort)
{
    // The right depends on the kind of this device, so the check needs the target record and comes
    // before any request.
    if (!MayManage(RightFor(target.iDevType), "CDiscoveryOps::SendUpdateIp"))
        return NO_RIGHT;
    const std::string strMac = MacOf(target);
    // Only the value 1 counts as success; any other answer is logged and returned as FAILED.
    if (PEXD_SendUpdateIp(strMac.c_str(), strAddress.c_str(), strMask.c_str(), strPassword.c_str(),
                          strPort.c_str()) == 1)
        return DONE;
    // The password stays out of the log.
    WriteLog(LOG_ERR, __FILE__, __LINE__, "[qe][CDiscoveryOps::SendUpdateIp]Device %s refused %s:%s.",
             strMac.c_str(), strAddress.c_str(), strPort.c_str());
    return FAILED;
}

CDiscoveryOps::Result CDiscoveryOps::SendSetUserPasswd(const PEXD_DEVICE_INFO& target,
                                                       const std::string& strAddress,
                                                       const std::string& strMask, const std::string& strCode,
                                                       const std::string& strPort)
{
    if (!MayManage(RightFor(target.iDevType), "CDiscoveryOps::SendSetUserPasswd"))
        return NO_RIGHT;
    const std::string strMac = MacOf(target);
    if (PEXD_SendSetUserPasswd(strMac.c_str(), strAddress.c_str(), strMask.c_str(), strCode.c_str(),
                               strPort.c_str()) == 1)
        return DONE;
    // The log names the device by its MAC and leaves out the code itself, as the password is left
    // out above.
    WriteLog(LOG_ERR, __FILE__, __LINE__, "[qe][CDiscoveryOps::SendSetUserPasswd]Device %s refused the code.",
             strMac.c_str());
    return FAILED;
}

} // namespace Vexmira
