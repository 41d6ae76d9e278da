// Reads arbitrary bytes as a discovery report and checks that every text taken from it ends inside
// its field of the record, and that a report is taken only when each of its texts ends in its slot.
#include "Discovery/PexdDeviceInfo.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace Vexmira;

namespace
{

void Check(bool bHolds)
{
    if (!bHolds)
        std::abort();
}

template <size_t Width> void CheckField(const char (&field)[Width])
{
    Check(std::memchr(field, 0, Width) != nullptr);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    PEXD_DEVICE_INFO info;
    int32_t event = -1;
    const bool taken = ParsePexdReport(pData, nSize, &info, &event);
    if (!taken)
    {
        Check(info.byValid == 0 && event == 0);
        return 0;
    }
    Check(nSize >= PEXD_REPORT_BYTES && info.byValid == (info.iPort >= 1 && info.iPort <= 65535 ? 1 : 0));
    CheckField(info.szSerialNO);
    CheckField(info.szMAC);
    CheckField(info.szIPv4Address);
    CheckField(info.szIPv4SubnetMask);
    CheckField(info.szSoftwareVersion);
    CheckField(info.szReserveText);
    CheckField(info.szStartTime);
    CheckField(info.szDevDesc);
    // The serial comes from its own slot only, never from the MAC address after it.
    Check(std::strlen(info.szSerialNO) < 48 &&
          std::strncmp(info.szSerialNO, reinterpret_cast<const char*>(pData) + 12,
                       std::strlen(info.szSerialNO)) == 0);
    return 0;
}
