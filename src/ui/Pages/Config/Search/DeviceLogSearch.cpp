/*
 * Reads a device's log through callbacks for a paged search job: start opens the searches, next
 * gives one entry at a time and close ends what is open. The callbacks of one run share a Handles
 * object, which lives as long as one of them holds it. ReadNext goes through its two slots in
 * order and turns each record found into a compact entry. SortEntries and MakeRow work on such
 * entries afterwards and touch no handle.
 */
#include "DeviceLogSearch.h"

#include "CRemoteLogTrans.h"
#include "InfoMgr/CapabilitySet/CDeviceOperationApp.h"
#include "InfoMgr/CapabilitySet/CDeviceTypeSet.h"
#include "Public/Table/CTreeViewItem.h"
#include "Public/UiUtilities.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <memory>
#include <utility>

namespace DeviceLogSearch
{

namespace
{

// The handles a run opened, the worker's own.
struct Handles
{
    // A negative handle marks an empty slot, which ReadNext skips and CloseAll leaves alone.
    // CallsFor puts the ordinary search in slot 0 and the S.M.A.R.T. search in slot 1.
    std::array<int32_t, 2> aHandles{-1, -1}; // read in this order
    // Only moves forward and is not set back by close, so one set of calls serves one run.
    size_t nCurrent = 0;
    // Opens the second search once the first was read (none for a run of one search).
    std::function<int32_t()> openSecond;
    std::unique_ptr<QDR_LOG_V30> pRecord = std::make_unique<QDR_LOG_V30>();
};

// One call gives one entry, Busy or End. The place is kept in handles: Busy leaves the current
// search where it is, so the next call asks the same one again.
FindStep ReadNext(Handles& handles, DeviceLogEntry& entry)
{
    const Vexmira::CDeviceOperationApp operations;
    while (handles.nCurrent < handles.aHandles.size())
    {
        // The exchange empties openSecond before the call is made, so the second search is asked
        // for once even when it is refused. A refusal leaves a negative handle, which is skipped
        // below and leads to End.
        if (handles.nCurrent == 1 && handles.openSecond)
            handles.aHandles[1] = std::exchange(handles.openSecond, nullptr)();
        const int32_t iHandle = handles.aHandles[handles.nCurrent];
        if (iHandle < 0)
        {
            ++handles.nCurrent;
            continue;
        }
        // The buffer is shared by all reads of the run, so it is cleared lest a field of the last
        // record show in this one.
        std::memset(handles.pRecord.get(), 0, sizeof(QDR_LOG_V30));
        const int32_t iResult = operations.FindNextLog(iHandle, handles.pRecord.get());
        if (iResult == QDR_FIND_FOUND)
        {
            entry = Compact(*handles.pRecord);
            return FindStep::Row;
        }
        if (iResult == QDR_FIND_BUSY)
            return FindStep::Busy;
        // As before: a search that ends in any other way ends its part of the run.
        ++handles.nCurrent;
    }
    return FindStep::End;
}

// Every slot goes back to -1, so a second call finds nothing to close.
void CloseAll(Handles& handles)
{
    const Vexmira::CDeviceOperationApp operations;
    for (int32_t& iHandle : handles.aHandles)
    {
        if (iHandle >= 0)
            operations.FindLogClose(iHandle);
        iHandle = -1;
    }
}

} // namespace

// The same type under mode 0 or 2 gives false, since there the ordinary log is read as well.
bool IsSmartOnlySearch(int iMode, int iMajor, int iMinor)
{
    return (iMode == 1 || iMode == 3) && iMajor == 4 && iMinor == SMART_MINOR;
}

// Modes 0 and 2 include it whatever the type. In the other modes 0 stands beside the exact value:
// major 4 with minor 0 includes it, major 3 does not.
bool IncludesSmartSearch(int iMode, int iMajor, int iMinor)
{
    return iMode == 0 || iMode == 2 ||
           ((iMajor == 0 || iMajor == 4) && (iMinor == 0 || iMinor == SMART_MINOR));
}

// In CallsFor such an error ends the run even where bAnyRefusalEnds is false.
bool IsPrivilegeError(int iError)
{
    return iError == 13 || iError == 2;
}

// The three names are copied at full width and may lack a closing zero, so they must be read with
// their size, as MakeRow does.
DeviceLogEntry Compact(const QDR_LOG_V30& record)
{
    DeviceLogEntry entry;
    const QDR_TIME& t = record.logTime;
    const int32_t aTime[6] = {t.year, t.month, t.day, t.hour, t.minute, t.second};
    std::copy(std::begin(aTime), std::end(aTime), entry.aTime);
    entry.iMajor = static_cast<int32_t>(record.majorType);
    entry.iMinor = static_cast<int32_t>(record.minorType);
    entry.iChannel = static_cast<int32_t>(record.channel);
    std::memcpy(entry.szLocalUser, record.panelUser, sizeof(entry.szLocalUser));
    std::memcpy(entry.szRemoteUser, record.netUser, sizeof(entry.szRemoteUser));
    std::memcpy(entry.szHost, record.remoteHost, sizeof(entry.szHost));
    // Ends at the first zero or at the end of the field, whichever comes first.
    entry.strInfo.assign(record.info, qstrnlen(record.info, sizeof(record.info)));
    return entry;
}

// The fields are compared from the year down, so 2023-12-31 23:59:59 comes before 2024-01-01
// 00:00:00. A plain sort would not keep the ordinary entries ahead of the S.M.A.R.T. ones within a
// second.
void SortEntries(std::vector<DeviceLogEntry>& vecEntries)
{
    std::stable_sort(vecEntries.begin(), vecEntries.end(),
                     [](const DeviceLogEntry& a, const DeviceLogEntry& b)
                     { return std::lexicographical_compare(a.aTime, a.aTime + 6, b.aTime, b.aTime + 6); });
}

// The caller owns the row, which is made without a parent. Channel 3 shows as 03 after the camera
// text, channel 0 as an empty cell.
CTreeViewItem* MakeRow(const DeviceLogEntry& entry, int iNumber, int iDeviceType, QTextCodec* pCodec)
{
    Vexmira::CRemoteLogTrans trans;
    auto* pItem = new CTreeViewItem(nullptr);
    pItem->SetItemText(0, QString::number(iNumber));
    pItem->SetItemText(1, trans.GetTimeText(entry.aTime[0], entry.aTime[1], entry.aTime[2], entry.aTime[3],
                                            entry.aTime[4], entry.aTime[5]));
    pItem->SetItemText(2, trans.GetMajorTypeText(entry.iMajor));
    pItem->SetItemText(3, trans.GetMinorTypeText(entry.iMajor, entry.iMinor));
    pItem->SetItemText(4, DeviceTextToQString(entry.szRemoteUser, sizeof(entry.szRemoteUser), pCodec));
    pItem->SetItemText(5, DeviceTextToQString(entry.szLocalUser, sizeof(entry.szLocalUser), pCodec));
    pItem->SetItemText(6, DeviceTextToQString(entry.szHost, sizeof(entry.szHost), pCodec));
    // The catalogue keeps this text under the context it always had.
    pItem->SetItemText(7, entry.iChannel != 0
                              ? QCoreApplication::translate("RemoteLogSearchThread", "Camera ") +
                                    QString::asprintf("%02d", entry.iChannel)
                              : QString());
    const QString strInfo = Vexmira::CDeviceTypeSet::IsCameraRecorder(iDeviceType)
                                ? QString()
                                : DeviceTextToQString(entry.strInfo.c_str(), entry.strInfo.size(), pCodec);
    pItem->SetItemText(8, strInfo);
    pItem->SetItemToolTip(8, strInfo);
    return pItem;
}

// Nothing is opened here: the conditions are copied into start, which opens the searches when the
// job runs it.
DeviceLogJob::Calls CallsFor(const Conditions& conditions)
{
    auto pHandles = std::make_shared<Handles>();
    DeviceLogJob::Calls calls;
    calls.start = [pHandles, c = conditions](int& iError)
    {
        const auto open = [c](bool bSmart)
        {
            return Vexmira::CDeviceOperationApp().FindDVRLog(
                c.lUserID, c.iMode, static_cast<uint32_t>(c.iMajor), static_cast<uint32_t>(c.iMinor),
                &c.start, &c.stop, bSmart);
        };
        // Opened even when only S.M.A.R.T. entries are wanted, because its refusal can end the
        // run.
        const int32_t iNormal = open(false);
        if (iNormal < 0)
        {
            // The SDK keeps its error per thread: read here, on the worker.
            iError = Vexmira::CDeviceOperationApp::LastError();
            if (c.bAnyRefusalEnds || IsPrivilegeError(iError))
                return false;
        }
        const bool bSmartOnly = IsSmartOnlySearch(c.iMode, c.iMajor, c.iMinor);
        const bool bWithSmart = IncludesSmartSearch(c.iMode, c.iMajor, c.iMinor);
        // The S.M.A.R.T. entries come after the ordinary ones, so of one second the ordinary come first;
        // their search is opened when the ordinary one was read, as the device opened both before.
        if (bSmartOnly || !bWithSmart)
        {
            // Opened at once in both cases: either it is the only search to read, or the
            // conditions leave it out and it is closed again unread.
            const int32_t iSmart = open(true);
            if (bSmartOnly)
            {
                if (iNormal >= 0)
                    Vexmira::CDeviceOperationApp().FindLogClose(iNormal);
                // Slot 0 stays at -1, so ReadNext goes straight to this one.
                pHandles->aHandles[1] = iSmart;
            }
            else
            {
                pHandles->aHandles[0] = iNormal;
                if (iSmart >= 0)
                    Vexmira::CDeviceOperationApp().FindLogClose(iSmart);
            }
            return true;
        }
        pHandles->aHandles[0] = iNormal;
        // Holds its own copy of open, and with it the conditions, because ReadNext calls it after
        // start has returned.
        pHandles->openSecond = [open] { return open(true); };
        return true;
    };
    calls.next = [pHandles](DeviceLogEntry& entry) { return ReadNext(*pHandles, entry); };
    calls.close = [pHandles]
    {
        // A run stopped before the second search was opened opens none.
        pHandles->openSecond = nullptr;
        CloseAll(*pHandles);
    };
    return calls;
}

// Only slot 0 is filled and openSecond stays empty, so ReadNext reports End once this search is
// read. A negative handle makes start fail with the error that open stored.
DeviceLogJob::Calls CallsOfOne(std::function<int32_t(int& iError)> open)
{
    auto pHandles = std::make_shared<Handles>();
    DeviceLogJob::Calls calls;
    calls.start = [pHandles, open = std::move(open)](int& iError)
    {
        pHandles->aHandles[0] = open(iError);
        return pHandles->aHandles[0] >= 0;
    };
    calls.next = [pHandles](DeviceLogEntry& entry) { return ReadNext(*pHandles, entry); };
    calls.close = [pHandles] { CloseAll(*pHandles); };
    return calls;
}

} // namespace DeviceLogSearch
