// Reads arbitrary bytes as alarm messages a device sends (any command, any length, any serial) and
// runs them through the factory's intake and builders against one logged-in encoder, its channels and
// an NVR, so that no record is read past its end and nothing a device sends ends the factory.
#include "Alarm/Core/CAlarmFactoryV30.h"
#include "DataProcess/CSecretStore.h"
#include "DataProcess/DataProcessHelper.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/UserMgr/CPasswordHash.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Public/CSingleton.h"
#include "Public/ModuleText.h"

#include <quadrel/Quadrel.h>
#include <quadrel/SimControl.h>

#include <sodium.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

using namespace Vexmira;

namespace
{

constexpr const char* kSerial = "FUZZ-DVR-1";
CAlarmFactoryV30* g_pFactory = nullptr;

// A fresh application folder with the factory database, one encoder of the world added and logged in.
void SetUpWorld()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "vx-alarmfuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        std::abort();
    std::filesystem::copy_file(std::filesystem::path(VX_BINARY_DIR) / "bin" / "maintain" /
                                   "NetSys.db.benchmark",
                               std::filesystem::path(pattern) / "NetSys.db");
    ApplicationDirectory = pattern + "/";
    QuadrelSim::ResetWorld();
    if (!QDR_Init())
        std::abort();
    CPasswordHash::SetLimits(crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN);
    CUserMgr* pUsers = CSingleton<CUserMgr>::GetInstance();
    pUsers->Init();
    pUsers->RegisterSuperUser("root", "pw");
    pUsers->Login("root", "pw");
    QuadrelSim::DeviceSetup setup;
    setup.name = "fuzz";
    setup.address = "192.0.2.77";
    setup.serial = kSerial;
    setup.users.push_back({"admin", "12345"});
    setup.analogCount = 4;
    setup.ipCount = 2;
    setup.zeroCount = 1;
    QuadrelSim::AddDevice(setup);
    const CHandle<CDevice> hDevice = CSingleton<CDeviceMgr>::GetInstance()->AddDeviceByAddress(
        "DVR", "192.0.2.77", 8000, "admin", "12345", "");
    if (hDevice.IsEmpty() || (!hDevice->IsLogin() && !hDevice->Login()))
        std::abort();
    g_pFactory = new CAlarmFactoryV30();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    static const bool s_bReady = (SetUpWorld(), true);
    (void)s_bReady;
    if (nSize < 2)
        return 0;
    static const int32_t kCommands[] = {0x1100, 0x1102, 0x2820, 0x4000, 0x3000};
    const int32_t command = kCommands[pData[0] % std::size(kCommands)];
    uint8_t sender[372] = {};
    // Mostly the known encoder, sometimes a serial of the input's own (unterminated at full width).
    if (pData[1] % 4 != 0)
        std::memcpy(sender + 12, kSerial, std::strlen(kSerial));
    else
        std::memcpy(sender + 12, pData + 2, std::min<size_t>(48, nSize - 2));
    const char* pRecord = reinterpret_cast<const char*>(pData + 2);
    g_pFactory->OnMessage(command, sender, pRecord, static_cast<uint32_t>(nSize - 2));
    g_pFactory->Drain();
    return 0;
}
