#pragma once
// LAN discovery library: devices of the family report themselves, and a device found this way can be
// given a new address or its factory password back. Texts are NUL-terminated Latin-1.

#include <cstddef>
#include <cstdint>

extern "C"
{

    // Report events.
    enum : int32_t
    {
        PEXD_EVENT_ONLINE = 1,
        PEXD_EVENT_CHANGED = 2, // re-addressed
        PEXD_EVENT_OFFLINE = 3,
        PEXD_EVENT_INQUIRY = 4, // online, in answer to PEXD_SendInquiry
    };

// One device report, 300 bytes; every text ends inside its field.
#pragma pack(push, 1)
    struct PEXD_REPORT
    {
        char szProtocol[12];
        char szSerialNO[48];
        char szMAC[20];
        char szIPv4Address[16];
        char szIPv4SubnetMask[16];
        int32_t iDevType;
        int32_t iPort;
        int32_t iReserve1;
        int32_t iReserve2;
        char szSoftwareVersion[48];
        char szReserveText[48];
        char szStartTime[48];
        int32_t iEvent;
        char szDevDesc[24];
    };
#pragma pack(pop)
    static_assert(sizeof(PEXD_REPORT) == 300);
    static_assert(offsetof(PEXD_REPORT, szSerialNO) == 12 && offsetof(PEXD_REPORT, szMAC) == 60);
    static_assert(offsetof(PEXD_REPORT, szIPv4Address) == 80 &&
                  offsetof(PEXD_REPORT, szIPv4SubnetMask) == 96);
    static_assert(offsetof(PEXD_REPORT, iDevType) == 112 && offsetof(PEXD_REPORT, iPort) == 116);
    static_assert(offsetof(PEXD_REPORT, szSoftwareVersion) == 128 &&
                  offsetof(PEXD_REPORT, szReserveText) == 176);
    static_assert(offsetof(PEXD_REPORT, szStartTime) == 224 && offsetof(PEXD_REPORT, iEvent) == 272);
    static_assert(offsetof(PEXD_REPORT, szDevDesc) == 276);

    // Runs on the library's report thread; the report is valid for the call only.
    typedef void (*PEXD_REPORT_CALLBACK)(const PEXD_REPORT* report, void* user);

    // 1 when discovery runs (reports follow on a thread of the library); 0 when it does not, also while
    // it already runs.
    int PEXD_Start_V20(PEXD_REPORT_CALLBACK callback, void* user);
    // Asks every device to report at once; 1 while discovery runs.
    int PEXD_SendInquiry(void);
    // 1 when the device with that MAC took the new address, mask and port (decimal text).
    int PEXD_SendUpdateIp(const char* mac, const char* address, const char* mask, const char* password,
                          const char* port);
    // 1 when the device with that MAC took the reset code and restored its factory password.
    int PEXD_SendSetUserPasswd(const char* mac, const char* address, const char* mask, const char* code,
                               const char* port);
    // Ends discovery; waits for a report in flight, and no report follows. 1 when it was running.
    int PEXD_Stop(void);

} // extern "C"
