/*
 * Reads a device's list of backup devices as raw bytes and picks the fields out by offset, and
 * sorts raw progress values into states. ReadDiskList sizes vecBytes, so it has to run before the
 * accessors, whose index must stay below Count().
 */
#include "StorageBackup.h"

#include "InfoMgr/CapabilitySet/CDeviceOperationApp.h"
#include "Public/RecordFields.h"
#include "Public/UiUtilities.h"

namespace StorageBackup
{

namespace
{

// Entries start at byte 8 and take 52 bytes each, with the last two offsets counted from the
// entry's start: the free space of entry 2 is at 8 + 52 * 2 + 36 = 148.
constexpr size_t BACKUP_COUNT = 4;
constexpr size_t BACKUP_ENTRIES = 8;
constexpr size_t BACKUP_ENTRY_BYTES = 52;
constexpr size_t BACKUP_DESCRIPTION = 4;
constexpr size_t BACKUP_FREE = 36;
constexpr uint32_t BACKUP_ENTRY_MAX = 256;

} // namespace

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
    if (nValue == 101 || nValue == 400 || nValue >= 500)
        return Progress::Abnormal;
    return Progress::Unchanged;
}

uint32_t DiskList::Count() const
{
    return std::min(ReadRecordField(vecBytes, BACKUP_COUNT, 4), BACKUP_ENTRY_MAX);
}

const uint8_t* DiskList::DescriptionBytes(uint32_t i) const
{
    // For entry 1 this is byte 8 + 52 + 4 = 64.
    return vecBytes.data() + BACKUP_ENTRIES + BACKUP_ENTRY_BYTES * i + BACKUP_DESCRIPTION;
}

QString DiskList::Description(uint32_t i) const
{
    return FixedName32ToQString(reinterpret_cast<const char*>(DescriptionBytes(i)));
}

uint32_t DiskList::FreeMb(uint32_t i) const
{
    return ReadRecordField(vecBytes, BACKUP_ENTRIES + BACKUP_ENTRY_BYTES * i + BACKUP_FREE, 4);
}

bool ReadDiskList(int32_t iUserID, DiskList* pList, int* pError)
{
    pList->vecBytes.assign(LIST_BYTES, 0);
    *pError = 0;
    if (!Vexmira::CDeviceOperationApp().GetDiskList(iUserID, pList->vecBytes.data()) || pList->Count() == 0)
    {
        *pError = Vexmira::CDeviceOperationApp::LastError();
        // Zeroed again, so that Count() gives 0 after a failure whatever the call left in the
        // buffer.
        pList->vecBytes.assign(LIST_BYTES, 0);
        return false;
    }
    return true;
}

} // namespace StorageBackup
