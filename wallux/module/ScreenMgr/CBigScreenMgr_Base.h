#pragma once

#include "module/ResourceData/CBigScreenInfoDataProcess.h"

#include <array>
#include <cstdint>
#include <mutex>
#include <vector>

namespace Wallux
{

// A big screen as the device keeps it: whose it is, its number, its main value and display, and the
// join record it was read from or stored with.
struct tagBigScreenEntry
{
    int32_t Kind = 1;
    int32_t MatrixLsh = 0;
    int32_t DecoderLsh = 0;
    int32_t ScreenNo = 0;
    int32_t MainValue = 0;
    int32_t MainDisplayNo = 0;
    std::array<uint8_t, 1232> Join{};
};

// The big screens of one decoder or matrix: those stored in the library's table and those its device
// reports. Each owner has one; every member holds the manager's lock.
class CBigScreenMgr_Base
{
public:
    virtual ~CBigScreenMgr_Base() = default;

    // Stores the owner's key and reloads its stored big screens.
    bool SetOwner(int32_t iOwnerLsh);
    int32_t GetOwner() const;
    // Reads the owner's big screens from its device; false when the owner cannot be asked.
    virtual bool ReadFromDevice() = 0;
    // Brings the stored big screens in line with those last read from the device.
    virtual bool Reconcile() = 0;

    bool AddBigScreen(const tagBigScreenEntry& entry);
    void RemoveBigScreen(int32_t iScreenNo);
    bool RemoveScreenInfo(int32_t iScreenNo);
    std::vector<tagBigScreenEntry> GetBigScreens() const;
    std::vector<tagBigScreenInfoData> GetStoredScreens() const;

protected:
    virtual void LoadStored(int32_t iOwnerLsh, std::vector<tagBigScreenInfoData>& out) const = 0;

    mutable std::recursive_mutex m_mutex;
    int32_t m_iOwnerLsh = -1;
    std::vector<tagBigScreenInfoData> m_vecStored;
    std::vector<tagBigScreenEntry> m_vecScreens;
};

} // namespace Wallux
