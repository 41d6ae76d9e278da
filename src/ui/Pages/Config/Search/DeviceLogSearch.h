#pragma once
// The device-log search of the configuration dialogs, read by a paged search job: the entries as the
// worker keeps them, the calls that open and read the device's searches, and the table's rows.

#include "CPagedSearchJob.h"

#include <quadrel/Quadrel.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CTreeViewItem;
class QTextCodec;

// What is kept of an entry: the fields the rows show, cut to their widths.
struct DeviceLogEntry
{
    int32_t aTime[6] = {}; // year, month, day, hour, minute, second
    int32_t iMajor = 0;
    int32_t iMinor = 0;
    int32_t iChannel = 0;
    char szLocalUser[16] = {};
    char szRemoteUser[16] = {};
    char szHost[16] = {};
    std::string strInfo;
};

using DeviceLogJob = CPagedSearchJob<DeviceLogEntry>;

namespace DeviceLogSearch
{

constexpr int BATCH = 50;
constexpr int SMART_MINOR = 0xA2;
constexpr int BUSY_PAUSE_MS = 5;

// The conditions of a search by mode, type and time on one login.
struct Conditions
{
    int32_t lUserID = -1;
    int iMode = 0;
    int iMajor = 0;
    int iMinor = 0;
    QDR_TIME start{};
    QDR_TIME stop{};
    // A refused ordinary search ends the run; otherwise only a missing right does and the S.M.A.R.T.
    // search is still read.
    bool bAnyRefusalEnds = true;
};

bool IsSmartOnlySearch(int iMode, int iMajor, int iMinor);
bool IncludesSmartSearch(int iMode, int iMajor, int iMinor);
// A refusal for want of a right.
bool IsPrivilegeError(int iError);

DeviceLogEntry Compact(const QDR_LOG_V30& record);
// Oldest first by the six time fields; entries of one second keep the order they were read in.
void SortEntries(std::vector<DeviceLogEntry>& vecEntries);
CTreeViewItem* MakeRow(const DeviceLogEntry& entry, int iNumber, int iDeviceType, QTextCodec* pCodec);

// Opens the ordinary and the S.M.A.R.T. searches the conditions select and reads them one after the
// other, the ordinary entries first.
DeviceLogJob::Calls CallsFor(const Conditions& conditions);
// One search that open opens (a handle, or a negative one with the device's error), read in the order
// the device gives.
DeviceLogJob::Calls CallsOfOne(std::function<int32_t(int& iError)> open);

} // namespace DeviceLogSearch
