#pragma once
// Maps the NAS share of a recording to a free drive name ("Z:" down to "D:") for the NAS file
// library, hands the drive to every player of files on that share and counts them; idle mappings are
// cancelled as new ones are made, and every mapping at exit.

#include <kolt/Kolt.h>

#include <map>
#include <string>

namespace Vexmira
{

class CNetworkDriveMapper
{
public:
    // The drive of the share of a NAS path ("address/share..."); empty when none could be mapped
    // (the caller then plays from the device).
    static std::string CreateNetworkDrive(const std::string& strNasPath);
    // One user less; a path not mapped is ignored.
    static void Release(const std::string& strNasPath);

    // Users of a mapped path, -1 when it is not mapped.
    static int UseCount(const std::string& strNasPath);
    // Cancels every mapping and forgets them (at exit; tests start afresh with it).
    static void CancelAll();

private:
    struct Entry
    {
        std::string strDrive;
        int iUseCount = 0;
    };

    CNetworkDriveMapper() = default;
    ~CNetworkDriveMapper();
    void CancelAllLocked();

    static CNetworkDriveMapper s_instance; // built before main, cancels the mappings at exit

    KOLT_Mutex m_mutex;
    std::map<std::string, Entry> m_mapDrives;
};

} // namespace Vexmira
