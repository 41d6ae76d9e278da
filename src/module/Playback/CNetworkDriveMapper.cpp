/*
 * Shares one drive mapping among the users of the same NAS path. A path already mapped only gains
 * a user; a new one takes a free letter, and that same call then cancels at most one mapping
 * nobody uses. The static methods work on the single instance and hold its mutex throughout, so
 * the counts and the map change together.
 */
#include "CNetworkDriveMapper.h"

#include "Log/LogService.h"

#include <basal/Basal.h>

namespace Vexmira
{

CNetworkDriveMapper CNetworkDriveMapper::s_instance;

CNetworkDriveMapper::~CNetworkDriveMapper()
{
    KOLT_Guard guard(m_mutex);
    CancelAllLocked();
}

std::string CNetworkDriveMapper::CreateNetworkDrive(const std::string& strNasPath)
{
    CNetworkDriveMapper& self = s_instance;
    KOLT_Guard guard(self.m_mutex);
    auto it = self.m_mapDrives.find(strNasPath);
    if (it != self.m_mapDrives.end())
    {
        ++it->second.iUseCount;
        return it->second.strDrive;
    }
    std::string strDrive;
    for (char letter = 'Z'; letter >= 'D'; --letter)
    {
        const std::string candidate = std::string(1, letter) + ":";
        // A result of -1 is taken to mean that the letter is free; with another result the next
        // letter down is tried.
        if (GetLocalDriveSpace(candidate.c_str(), nullptr, nullptr) != -1)
            continue;
        const size_t slash = strNasPath.find('/');
        const std::string host = strNasPath.substr(0, slash);
        // For "nas/rec/a" the host is "nas" and the share "rec/a"; without a slash the whole path
        // is the host and the share is empty.
        const std::string share = slash == std::string::npos ? std::string() : strNasPath.substr(slash + 1);
        // The world's shares are read as a guest: no built-in account is passed.
        if (MapNetworkDriveToLocal(0, host.c_str(), share.c_str(), candidate.c_str(), "", "") != 0)
            VX_LOG(LOG_ERR,
                   "[qe][CNetworkDriveMapper::CreateNetworkDrive]MapNetworkDriveToLocal failure, Nas path: "
                   "[%s], "
                   "local path: [%s]",
                   strNasPath.c_str(), candidate.c_str());
        else
        {
            self.m_mapDrives[strNasPath] = Entry{candidate, 1};
            strDrive = candidate;
        }
        break; // only the first free name is tried
    }
    // An idle mapping goes; a path asked for again is then mapped anew.
    for (auto idle = self.m_mapDrives.begin(); idle != self.m_mapDrives.end(); ++idle)
        if (idle->second.iUseCount <= 0)
        {
            // The entry just made has a count of 1 and is not picked here. Erasing invalidates the
            // iterator, so the loop must end at once.
            MapCancelLocalTarget(idle->second.strDrive.c_str(), 1);
            self.m_mapDrives.erase(idle);
            break;
        }
    return strDrive;
}

// Only the count drops; the drive stays mapped, so a quick return to the same path costs no new
// mapping. A later CreateNetworkDrive for an unmapped path may cancel it.
void CNetworkDriveMapper::Release(const std::string& strNasPath)
{
    KOLT_Guard guard(s_instance.m_mutex);
    auto it = s_instance.m_mapDrives.find(strNasPath);
    if (it != s_instance.m_mapDrives.end())
        --it->second.iUseCount;
}

int CNetworkDriveMapper::UseCount(const std::string& strNasPath)
{
    KOLT_Guard guard(s_instance.m_mutex);
    auto it = s_instance.m_mapDrives.find(strNasPath);
    return it == s_instance.m_mapDrives.end() ? -1 : it->second.iUseCount;
}

void CNetworkDriveMapper::CancelAll()
{
    KOLT_Guard guard(s_instance.m_mutex);
    s_instance.CancelAllLocked();
}

void CNetworkDriveMapper::CancelAllLocked()
{
    for (const auto& [path, entry] : m_mapDrives)
        MapCancelLocalTarget(entry.strDrive.c_str(), 1);
    m_mapDrives.clear();
}

} // namespace Vexmira
