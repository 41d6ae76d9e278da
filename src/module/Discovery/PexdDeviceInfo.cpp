/*
 * Turns the fixed 300-byte report of the discovery library into a device record. The text slots
 * are checked for a terminating zero before the first one is copied, so a refused report leaves
 * the record zeroed and TakeText may rely on strlen. The numbers are read by offset from the gaps
 * between the slots.
 */
#include "PexdDeviceInfo.h"

#include <algorithm>
#include <cstring>

namespace Vexmira
{

namespace
{

struct ReportSlot
{
    size_t offset;
    size_t width;
};

// Every text slot of a report, in report order.
constexpr ReportSlot ReportTexts[] = {{0, 12},   {12, 48},  {60, 20},  {80, 16}, {96, 16},
                                      {128, 48}, {176, 48}, {224, 48}, {276, 24}};

// The text offsets must match slot starts in ReportTexts. TypeAt and EventAt are integers in the
// gaps between slots, bytes 112-127 and 272-275.
constexpr size_t SerialAt = 12;
constexpr size_t MacAt = 60;
constexpr size_t AddressAt = 80;
constexpr size_t MaskAt = 96;
constexpr size_t TypeAt = 112;
constexpr size_t VersionAt = 128;
constexpr size_t ReserveTextAt = 176;
constexpr size_t StartTimeAt = 224;
constexpr size_t EventAt = 272;
constexpr size_t DescriptionAt = 276;

// The slot's text (known to end inside it), cut to the field and terminated.
template <size_t Width> void TakeText(char (&field)[Width], const unsigned char* report, size_t offset)
{
    const char* text = reinterpret_cast<const char*>(report + offset);
    // A version text of 30 bytes fills a 20-byte field with its first 19 bytes and the zero.
    const size_t n = std::min(std::strlen(text), Width - 1);
    std::memcpy(field, text, n);
    field[n] = 0;
}

int32_t TakeInt(const unsigned char* report, size_t offset)
{
    int32_t value = 0;
    // Copied bytewise because the report need not be aligned for int32_t; the machine's own byte
    // order applies.
    std::memcpy(&value, report + offset, sizeof(value));
    return value;
}

} // namespace

bool ParsePexdReport(const void* pReport, size_t size, PEXD_DEVICE_INFO* pInfo, int32_t* pEvent)
{
    if (!pInfo)
        return false;
    std::memset(pInfo, 0, sizeof(*pInfo));
    if (pEvent)
        *pEvent = 0;
    if (!pReport || size < PEXD_REPORT_BYTES)
        return false;
    const auto* report = static_cast<const unsigned char*>(pReport);
    for (const ReportSlot& slot : ReportTexts)
        if (!std::memchr(report + slot.offset, 0, slot.width))
            return false;

    TakeText(pInfo->szSerialNO, report, SerialAt);
    TakeText(pInfo->szMAC, report, MacAt);
    TakeText(pInfo->szIPv4Address, report, AddressAt);
    TakeText(pInfo->szIPv4SubnetMask, report, MaskAt);
    TakeText(pInfo->szSoftwareVersion, report, VersionAt);
    TakeText(pInfo->szReserveText, report, ReserveTextAt);
    TakeText(pInfo->szStartTime, report, StartTimeAt);
    TakeText(pInfo->szDevDesc, report, DescriptionAt);
    pInfo->iDevType = TakeInt(report, TypeAt);
    // Four integers follow each other from TypeAt: type at 112, port at 116, reserves at 120 and
    // 124.
    pInfo->iPort = TakeInt(report, TypeAt + 4);
    pInfo->iReserve1 = TakeInt(report, TypeAt + 8);
    pInfo->iReserve2 = TakeInt(report, TypeAt + 12);
    pInfo->byValid = pInfo->iPort >= 1 && pInfo->iPort <= 65535 ? 1 : 0;
    if (pEvent)
        *pEvent = TakeInt(report, EventAt);
    return true;
}

} // namespace Vexmira
