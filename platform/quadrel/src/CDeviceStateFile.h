#pragma once
// What a device keeps across a restart of the world, as the text of its own file: its stored
// configuration blocks, its accounts, disks and firmware, and its RAID adapter. Read back only into
// the device it was written for, and only whole: a damaged or foreign file changes nothing.

#include <QByteArray>

#include <string>

namespace QuadrelSim
{

class CSimDevice;

class CDeviceStateFile
{
public:
    // The device's file name in the state folder, from its address and port.
    static std::string FileName(const CSimDevice& device);
    // Both with the device locked by the caller.
    static QByteArray Write(const CSimDevice& device);
    static bool Read(const QByteArray& text, CSimDevice& device, int64_t nowMs, std::string* problem);
};

} // namespace QuadrelSim
