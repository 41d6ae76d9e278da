#pragma once
// One device found by LAN discovery, as the discovery window lists it and hands it to its host.

#include <cstddef>
#include <cstdint>

struct PEXD_DEVICE_INFO
{
    char szSerialNO[64];
    char szMAC[20];
    char szIPv4Address[20];
    char szIPv4SubnetMask[20];
    char szSoftwareVersion[20];
    char szReserveText[20];
    char szStartTime[24];
    char szDevDesc[24];
    int32_t iDevType;
    int32_t iPort;
    int32_t iReserve1;
    int32_t iReserve2;
    uint8_t byValid; // 1 for a record built from a report whose port lies in 1-65535
};
static_assert(sizeof(PEXD_DEVICE_INFO) == 232);

namespace Vexmira
{

// Size of a discovery library report.
constexpr size_t PEXD_REPORT_BYTES = 300;

// Fills the record (zeroed first, texts cut to their fields, byValid 1) and the event code from a
// report. A port outside 1-65535 is kept as reported with byValid 0: such a device is listed but
// cannot be added. False, with the record left zeroed, when the report is shorter than a report or a text
// does not end inside its slot: such a report would carry one text into the next.
bool ParsePexdReport(const void* pReport, size_t size, PEXD_DEVICE_INFO* pInfo, int32_t* pEvent);

} // namespace Vexmira
