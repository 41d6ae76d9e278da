/*
 * Reads a device's list of backup devices into a DiskList and sorts raw progress values into the
 * states the dialogs act on. The entry accessors do not check their index, so callers stay below
 * Count().
 */
#include "StorageBackup.h"

#include "InfoMgr/CapabilitySet/CDeviceOperationApp.h"
#include "Public/UiUtilities.h"

namespace StorageBackup
{

int& PollMs()
{
    static int s_iPollMs = 1000;
    return s_iPollMs;
}

Progress ProgressOf(uint32_t nValue)
{
    if (nValue < 100)
        return Progress::Percent;
    if (nValue == 100)
        return Progress::Complete;
    // Values between these, such as 250 or 401, fall through to Unchanged.
    if (nValue == 101 || nValue == 400 || nValue >= 500)
        return Progress::Abnormal;
    return Progress::Unchanged;
}

uint32_t DiskList::Count() const
{
    // Capped at the array's size, so a larger count from the device cannot lead a loop past the
    // last entry.
    return std::min<uint32_t>(list.count, std::size(list.disks));
}

const uint8_t* DiskList::DescriptionBytes(uint32_t i) const
{
    return reinterpret_cast<const uint8_t*>(list.disks[i].description);
}

QString DiskList::Description(uint32_t i) const
{
    return FixedName32ToQString(reinterpret_cast<const char*>(DescriptionBytes(i)));
}

uint32_t DiskList::FreeMb(uint32_t i) const
{
    return list.disks[i].freeMb;
}

bool ReadDiskList(int32_t iUserID, DiskList* pList, int* pError)
{
    pList->list = {};
    *pError = 0;
    // An empty list counts as a failure too.
    if (!Vexmira::CDeviceOperationApp().GetDiskList(iUserID, &pList->list) || pList->Count() == 0)
    {
        *pError = Vexmira::CDeviceOperationApp::LastError();
        pList->list = {};
        return false;
    }
    return true;
}

} // namespace StorageBackup
