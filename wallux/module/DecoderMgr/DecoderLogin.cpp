/*
 * Turns a stored decoder record into a device login and makes sense of what the device answers.
 * LoginWithRecord finds the address the record's login type calls for, asks the SDK and fills the
 * device info, which ReportedSerial and ReportedDeviceType then read. No state is kept between
 * calls, and a login id that is returned is the caller's to log out.
 */
#include "DecoderLogin.h"

#include "DataProcess/FixedText.h"
#include "Public/Utilities/Utilities.h"

#include <cstring>
#include <vector>

namespace Wallux
{

int32_t LoginWithRecord(const tagDecoderData& rec, QDR_DEVICEINFO_V30& info, char (&szAddress)[65],
                        LoginAttempt& attempt)
{
    std::memset(&info, 0, sizeof(info));
    std::memset(szAddress, 0, sizeof(szAddress));
    // A refused login and a failed IP server query both return -1 with Tried; only a host name
    // without addresses and an unknown login type change it.
    attempt = LoginAttempt::Tried;
    switch (rec.LoginType)
    {
    case 0:
        return QDR_Login_V30(rec.Address, rec.Port, rec.UserName, rec.UserPwd, &info);
    case 1:
    {
        const std::vector<std::string> vecAddresses =
            Vexmira::ResolveHostAddresses(Vexmira::FixedText(rec.Address));
        if (vecAddresses.empty())
        {
            attempt = LoginAttempt::NoAddress;
            return -1;
        }
        Vexmira::CopyFixedText(szAddress, vecAddresses.front());
        return QDR_Login_V30(szAddress, rec.Port, rec.UserName, rec.UserPwd, &info);
    }
    case 2:
    {
        const std::string strIdentity = Vexmira::FixedText(rec.IDForLoginIPServer);
        const auto usLength = static_cast<uint16_t>(strIdentity.size());
        uint32_t uPort = 0;
        // Registered by serial number first, else by name.
        if (!QDR_GetDVRIPByResolveSvr_EX(rec.IPServerAddr, rec.ServerPort, "", 0, strIdentity.c_str(),
                                         usLength, szAddress, &uPort) &&
            !QDR_GetDVRIPByResolveSvr_EX(rec.IPServerAddr, rec.ServerPort, strIdentity.c_str(), usLength, "",
                                         0, szAddress, &uPort))
            return -1;
        szAddress[sizeof(szAddress) - 1] = '\0';
        // The port is the one the IP server gave, not the record's, cut to 16 bits: 0x11F40 would
        // become 0x1F40, which is 8000.
        return QDR_Login_V30(szAddress, static_cast<uint16_t>(uPort & 0xffff), rec.UserName, rec.UserPwd,
                             &info);
    }
    default:
        attempt = LoginAttempt::UnknownType;
        return -1;
    }
}

bool SameText64(const char (&field)[65], const std::string& strText)
{
    // Cutting the text as the field does keeps an overlong text from looking changed against its
    // own stored copy.
    return Vexmira::FixedText(field) == Vexmira::KeptText<65>(strText);
}

std::string ReportedSerial(const QDR_DEVICEINFO_V30& info)
{
    const char* pSerial = reinterpret_cast<const char*>(info.serialNumber);
    return std::string(pSerial, ::strnlen(pSerial, sizeof(info.serialNumber)));
}

uint16_t ReportedDeviceType(const QDR_DEVICEINFO_V30& info)
{
    constexpr uint16_t kUnnamedType = 255;
    // Both signs are needed: type 255 with serial "ABC64" becomes 701, while "ABC63" leaves it at
    // 255.
    if (info.deviceType == kUnnamedType && info.serialNumber[3] == '6' && info.serialNumber[4] == '4')
        return kTypeSpliceDecoder;
    return info.deviceType;
}

} // namespace Wallux
