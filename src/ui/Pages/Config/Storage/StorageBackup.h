#pragma once
// What the two backup dialogs share: the device's list of backup devices, the progress values of a
// backup and the pace of their polls.

#include <quadrel/QuadrelBackup.h>

#include <QString>

#include <cstdint>
#include <iterator>

namespace StorageBackup
{

constexpr size_t DESCRIPTION_BYTES = sizeof(QDR_BACKUP_DISK::description);
// A backup whose progress cannot be read this many times in a row has ended abnormally.
constexpr int POLL_FAILURES = 30;

// The poll interval of a running backup in ms (tests and the gallery shorten it).
int& PollMs();

enum class Progress
{
    Percent,
    Complete,
    Abnormal,
    Unchanged,
};
Progress ProgressOf(uint32_t nValue);

// The device's list of backup devices, read fresh; empty when it cannot be read or lists none. The
// error of a failed read in *pError.
struct DiskList
{
    QDR_BACKUP_DISK_LIST list{};
    uint32_t Count() const;
    // Entry i's description as text, bounded by its 32 bytes, and its bytes.
    QString Description(uint32_t i) const;
    const uint8_t* DescriptionBytes(uint32_t i) const;
    uint32_t FreeMb(uint32_t i) const;
};
bool ReadDiskList(int32_t iUserID, DiskList* pList, int* pError);

} // namespace StorageBackup
