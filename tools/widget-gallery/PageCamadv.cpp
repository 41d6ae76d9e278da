// The camera's advanced dialogs: record settings, and snapshot settings with its intervals picked from
// a list and typed within the device's range.
#include "Gallery.h"

#include "InfoMgr/CapabilitySet/CJpegCaptureCapability.h"
#include "Pages/Config/CameraPages/AdvancedRecordCfg.h"
#include "Pages/Config/CameraPages/AdvancedSnapshotCfg.h"

namespace
{

QImage ShootRecord()
{
    // Ten seconds before and one minute after an event, files kept 30 days, audio recorded.
    QDR_RECORD_CFG record{};
    // Both times are codes and not seconds: 2 stands for the ten seconds and 3 for the minute,
    // while recordDays below is a plain number of days.
    record.preRecord = 2;
    record.postRecord = 3;
    record.recordDays = 30;
    record.audioRecord = 1;
    AdvancedRecordCfg dialog(nullptr);
    dialog.SetTitle(AdvancedRecordCfg::tr("Advanced Settings"));
    // The record, the second block and the device type are all handed over before ShowSettings,
    // which comes last.
    dialog.SetRecordBlock(record);
    dialog.SetCabacBlock({});
    dialog.SetDeviceType(196);
    dialog.ShowSettings(true);
    return GrabWithPopups(&dialog);
}
const GalleryRegistrar s_record("camadv-record", "default", &ShootRecord);

// Builds what the device offers for snapshots. The flag decides whether the intervals are a range
// to type in or a list to pick from; resolutions and picture counts are the same in both.
Vexmira::CJpegCaptureCapability SnapshotCapability(bool bTyped)
{
    Vexmira::CJpegCaptureCapability cap;
    cap.valid = true;
    // Going through pointers gives the timed and the event interval the same form, so one dialog
    // never mixes a list with a range.
    for (auto* pInterval : {&cap.SchedCapture.TimingCap.interval, &cap.SchedCapture.EventCap.interval})
    {
        if (bTyped)
        {
            pInterval->range.valid = true;
            pInterval->range.Max = 3600;
        }
        else
            pInterval->list.values = {0};
    }
    cap.SchedCapture.TimingCap.valid = true;
    cap.SchedCapture.TimingCap.intervalUnit = "s";
    cap.SchedCapture.EventCap.intervalUnit = "s";
    const char* const names[] = {"CIF", "4CIF", "720P", "1080P"};
    for (int i = 0; i < 4; ++i)
    {
        Vexmira::CResolutionEntryCapability entry;
        entry.valid = true;
        entry.resolutionName = names[i];
        // The index equals the position in names, so timingResolution 3 in ShootSnapshot is the
        // number of 1080P and eventResolution 2 that of 720P.
        entry.index = i;
        cap.SchedCapture.TimingCap.resolutions.push_back(entry);
        cap.SchedCapture.EventCap.resolutions.push_back(entry);
    }
    cap.SchedCapture.EventCap.capTimes.valid = true;
    // The three pictures per event set in ShootSnapshot lie inside these bounds.
    cap.SchedCapture.EventCap.capTimes.Min = 1;
    cap.SchedCapture.EventCap.capTimes.Max = 10;
    return cap;
}

QImage ShootSnapshot(bool bTyped)
{
    // A picture every 7 s (the list shows 2s) or every 60 s typed; three pictures per event.
    QDR_CAPTURE_CFG record{};
    record.size = sizeof(record);
    record.timingResolution = 3;
    // The interval has to change together with the capability chosen below: the typed values, 60
    // here and 5 for events, both fit under the range's 3600.
    record.timingInterval = bTyped ? 60 : 7;
    record.eventResolution = 2;
    record.eventQuality = 1;
    record.eventInterval = bTyped ? 5 : 1;
    record.eventCount = 3;
    // The dialog gets a pointer to one of these, and as statics they outlive it. Both are built on
    // the first call, whichever variant is asked for, and reused after that.
    static const auto s_list = SnapshotCapability(false);
    static const auto s_typed = SnapshotCapability(true);
    AdvancedSnapshotCfg dialog(nullptr);
    dialog.SetTitle(AdvancedSnapshotCfg::tr("Advanced Settings"));
    dialog.SetSnapshotCfg(-1, 1, record, bTyped ? &s_typed : &s_list, true, true);
    return GrabWithPopups(&dialog);
}
const GalleryRegistrar s_snapshotList("camadv-snapshot", "list", [] { return ShootSnapshot(false); });
const GalleryRegistrar s_snapshotTyped("camadv-snapshot", "typed", [] { return ShootSnapshot(true); });

} // namespace
