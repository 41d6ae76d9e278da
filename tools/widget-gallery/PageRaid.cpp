// The RAID dialogs over the storage recorder of the world: the four tabs of the RAID dialog with a
// rebuild running, quick configuration at 40 %, and the sub-dialogs as the RAID dialog opens them.
#include "Gallery.h"

#include "InfoMgr/CapabilitySet/CDeviceOperationApp.h"
#include "InfoMgr/CapabilitySet/CRaidParamCapability.h"
#include "InfoMgr/CapabilitySet/CapabilityApp.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "Pages/Config/Raid/CArrayQuickConfigDlg.h"
#include "Pages/Config/Raid/CCreateArrayDlg.h"
#include "Pages/Config/Raid/CCreateVirtualDiskDlg.h"
#include "Pages/Config/Raid/CMigrateArrayDlg.h"
#include "Pages/Config/Raid/CRaidConfigDlg.h"
#include "Pages/Config/Raid/CRebuildArrayDlg.h"
#include "Pages/Config/Raid/ui_CArrayQuickConfigDlgClass.h"
#include "Pages/Config/Raid/ui_CCreateArrayDlgClass.h"
#include "Pages/Config/Raid/ui_CRaidConfigDlgClass.h"
#include "Public/Table/CTableView.h"

#include <quadrel/SimControl.h>

#include <QPainter>

#include <memory>

namespace
{

// The storage recorder (RAID5 "Array1" on disks 1-4, a 500 GB virtual disk, disks 5-8 free) logged in;
// its capability read. -1 when the world has no room for it.
struct RaidRecorder
{
    // Stays at -1 until the recorder is logged in. The shots test it before they use the recorder,
    // and Recorder() tries the login again as long as it is negative.
    int32_t lUserID = -1;
    int iWorldId = -1;
    Vexmira::CRaidParamCapability cap;
};

// Logs the recorder in once and returns the same object from then on. On failure it still returns
// a reference, so callers have to check lUserID.
RaidRecorder& Recorder()
{
    static RaidRecorder s_recorder;
    if (s_recorder.lUserID >= 0)
        return s_recorder;
    const auto hDevice =
        GalleryWorldEncoder("Storage recorder", "192.0.2.97", "GALLERY-RAID", 4, &s_recorder.iWorldId, 199);
    if (hDevice.IsEmpty())
        return s_recorder;
    s_recorder.lUserID = hDevice->GetUserID();
    int32_t iError = 0;
    Vexmira::CCapabilityApp::GetRAIDParam(s_recorder.cap, iError, s_recorder.lUserID);
    return s_recorder;
}

// Takes over the dialog, shows it and grabs it. The static exists once for each dialog type D, so
// a dialog stays alive after the shot until the next one of its own type replaces it; whatever it
// points to has to live as long.
template <class D> QImage Shoot(std::unique_ptr<D> pDialog, const QString& strTitle)
{
    static std::unique_ptr<QWidget> s_pDialog;
    pDialog->SetTitle(strTitle);
    pDialog->show();
    // This destroys the former dialog of the same type, with the new one already on screen.
    // pDialog is null from here on, so the grab goes through s_pDialog.
    s_pDialog = std::move(pDialog);
    Settle();
    return GrabWithPopups(s_pDialog.get());
}

// The four tabs side by side, disk 2 failed and a spare rebuilding the array.
QImage ShootRaidConfig()
{
    RaidRecorder& recorder = Recorder();
    if (recorder.lUserID < 0)
        return {};
    // The recorder is shared and keeps its state, so the disk is failed only once however often
    // the shot is taken.
    static bool s_bFailed = false;
    if (!s_bFailed)
    {
        s_bFailed = true;
        // On a stopped clock the rebuild gets exactly the 37000 ms added below, however long the
        // calls in between take.
        QuadrelSim::PauseClock();
        std::vector<uint8_t> adapter;
        // The block is read, changed in one byte and written back, so its other settings keep
        // their defaults.
        QuadrelSim::DefaultConfig(recorder.iWorldId, 1134, -1, &adapter);
        if (adapter.size() > 20)
            adapter[20] = 1; // automatic rebuild
        QuadrelSim::PokeConfig(recorder.iWorldId, 1134, -1, adapter);
        QDR_SPARE_DISK_PARAM spare{};
        // Slots count from 0: slot 6 is disk 7, just as the 1 given to FailRaidDisk is disk 2. The
        // spare and the automatic rebuild are set before the disk fails, so that the failure finds
        // both in place.
        spare.slot = 6; // disk 7, a global spare
        spare.arrayId = 0xFFFF;
        spare.type = 1;
        Vexmira::CDeviceOperationApp().SetSpareDisk(recorder.lUserID, &spare);
        QuadrelSim::FailRaidDisk(recorder.iWorldId, 1);
        QuadrelSim::AdvanceClock(37000);
        QuadrelSim::ResumeClock();
    }
    CRaidConfigDlg dialog(recorder.lUserID);
    dialog.SetTitle(QObject::tr("Array Settings"));
    // Set before InitCapability, and pointing into the static recorder, which outlives this
    // dialog.
    dialog.m_pRaidCap = &recorder.cap;
    dialog.SetRaidLevelMask(0x1FF);
    dialog.InitCapability(true);
    dialog.show();
    QList<QImage> shots;
    for (int i = 0; i < 4; ++i)
    {
        dialog.Form()->m_pRaidConfigTableWgt->setCurrentIndex(i);
        Settle();
        shots << GrabWithPopups(&dialog);
    }
    // A grid of two by two, sized from the first shot, so the tabs are expected to grab at one
    // size. Shot 2 goes to the left of the second row (x = 0, y = height), shot 3 to its right.
    QImage sheet(shots[0].width() * 2, shots[0].height() * 2, QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    for (int i = 0; i < 4; ++i)
        painter.drawImage((i % 2) * shots[0].width(), (i / 2) * shots[0].height(), shots[i]);
    return sheet;
}

QImage ShootQuick()
{
    RaidRecorder& recorder = Recorder();
    if (recorder.lUserID < 0)
        return {};
    auto pDialog = std::make_unique<CArrayQuickConfigDlg>(recorder.lUserID);
    pDialog->Form()->m_pNameEdit->setText("Quick");
    // Its job on a stopped clock, four seconds in; gone with the dialog before the next page.
    QuadrelSim::PauseClock();
    pDialog->OnOK();
    QuadrelSim::AdvanceClock(4000);
    // The timer handler is called by hand, so the progress at 4000 ms is read at once and not at
    // the next tick.
    pDialog->OnQuickTimer();
    const QImage shot = Shoot(std::move(pDialog), QObject::tr("Quick Config"));
    // Resumed only after the grab; while Shoot settles, a running clock would move the progress
    // on.
    QuadrelSim::ResumeClock();
    return shot;
}

QImage ShootCreateArray()
{
    RaidRecorder& recorder = Recorder();
    // Static because the dialog is given its address and Shoot keeps that dialog after the return.
    static QDR_PHY_DISK_LIST s_disks{};
    if (recorder.lUserID < 0 || CRaidConfig::ReadPhysicalDisks(recorder.lUserID, &s_disks) != 0)
        return {};
    auto pDialog = std::make_unique<CCreateArrayDlg>(recorder.lUserID, 0, &s_disks, &recorder.cap);
    Ui::CCreateArrayDlgClass& ui = *pDialog->Form();
    ui.m_pNameEdit->setText("Mirror");
    ui.m_pTypeCmb->setCurrentIndex(ui.m_pTypeCmb->findText("RAID1"));
    // Disks 5 and 6: disk 2, failed on the first page, is listed but the adapter builds nothing on it.
    for (int i = 0; i < ui.m_pDiskList->GetRowCount(); ++i)
    {
        // Rows are matched by their text and not by position, and each row is set one way or the
        // other, so ticks the dialog made itself do not survive.
        const QString strDisk = ui.m_pDiskList->GetItemText(i, 0);
        ui.m_pDiskList->SetItemCheckState(i, 0, strDisk == "Disk 5" || strDisk == "Disk 6");
    }
    // Comes after the ticks, so that the size is worked out from the two chosen disks.
    pDialog->OnUpDateArraySize();
    return Shoot(std::move(pDialog), QObject::tr("Create Array"));
}

// The lists the sub-dialogs point into, read from the recorder.
struct Lists
{
    QDR_PHY_DISK_LIST disks{};
    QDR_ARRAY_LIST arrays{};
    QDR_VIRTUAL_DISK_LIST virtualDisks{};
    QDR_ARRAY_SPACE space{};
};

// Refills one static set of lists on each call, so pointers handed to earlier dialogs stay valid
// but see the new contents. Returns null when the recorder is not logged in, a read fails or there
// is no array.
Lists* ReadLists()
{
    static Lists s_lists;
    RaidRecorder& recorder = Recorder();
    // The order matters: the reads need a valid user ID, and the count is tested before arrays[0]
    // supplies the ID for the space query.
    if (recorder.lUserID < 0 || CRaidConfig::ReadPhysicalDisks(recorder.lUserID, &s_lists.disks) != 0 ||
        CRaidConfig::ReadArrays(recorder.lUserID, &s_lists.arrays) != 0 ||
        CRaidConfig::ReadVirtualDisks(recorder.lUserID, &s_lists.virtualDisks) != 0 ||
        s_lists.arrays.count == 0 ||
        CRaidConfig::ReadSpaceAlloc(recorder.lUserID, s_lists.arrays.arrays[0].arrayId, &s_lists.space) != 0)
        return nullptr;
    return &s_lists;
}

QImage ShootVirtualDisk()
{
    Lists* pLists = ReadLists();
    if (pLists == nullptr)
        return {};
    return Shoot(std::make_unique<CCreateVirtualDiskDlg>(Recorder().lUserID, 0, &pLists->arrays,
                                                         &pLists->virtualDisks, &pLists->space,
                                                         &Recorder().cap),
                 QObject::tr("Create Virtual Disk"));
}

QImage ShootMigrate()
{
    Lists* pLists = ReadLists();
    if (pLists == nullptr)
        return {};
    // arrays[0] is there to be used, since ReadLists returns null for a count of 0.
    return Shoot(std::make_unique<CMigrateArrayDlg>(Recorder().lUserID, &pLists->arrays.arrays[0],
                                                    &pLists->disks, std::vector<int>{6}, &Recorder().cap),
                 QObject::tr("Migrate Array"));
}

QImage ShootRebuild()
{
    Lists* pLists = ReadLists();
    if (pLists == nullptr)
        return {};
    return Shoot(
        std::make_unique<CRebuildArrayDlg>(Recorder().lUserID, &pLists->arrays.arrays[0], &pLists->disks),
        QObject::tr("Rebuild Array"));
}

QImage ShootSpare()
{
    Lists* pLists = ReadLists();
    if (pLists == nullptr)
        return {};
    // A capability written out here, so that both spare types, 1 and 2, are on offer whatever the
    // recorder reports.
    Vexmira::CRaidParamCapability both("<RAID><SpareType><Range>1,2</Range></SpareType></RAID>");
    return Shoot(std::make_unique<CSetSpareDlg>(Recorder().lUserID, 7, &pLists->arrays, &both),
                 QObject::tr("Set Spare"));
}

// These shots work on one recorder and read it as it stands at that moment, so those taken after
// raid-config see the failed disk and the spare.
const GalleryRegistrar s_raid_config("raid-config", "four-tabs-rebuilding", &ShootRaidConfig);
const GalleryRegistrar s_raid_quick("raid-quick", "at-40-percent", &ShootQuick);
const GalleryRegistrar s_raid_create("raid-create-array", "mirror-of-two", &ShootCreateArray);
const GalleryRegistrar s_raid_vdisk("raid-vdisk", "array1-slices", &ShootVirtualDisk);
const GalleryRegistrar s_raid_migrate("raid-migrate", "array1-to-raid6", &ShootMigrate);
const GalleryRegistrar s_raid_rebuild("raid-rebuild", "array1", &ShootRebuild);
const GalleryRegistrar s_raid_spare("raid-spare", "global-or-array", &ShootSpare);

} // namespace
