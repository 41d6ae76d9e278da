// The HDD and Files pages' storage dialogs: quotas, eSATA and miniSAS use, a disk's attribute, the
// draw-frame shares, the disk groups and the net disks.
#include "Gallery.h"

#include "Pages/Config/Services/CDeviceLogBackup.h"
#include "Pages/Config/Services/ui_CDeviceLogBackup.h"
#include "Pages/Config/Storage/CDiskQuotaCfg.h"
#include "Pages/Config/Storage/CExportPicture.h"
#include "Pages/Config/Storage/CHDDAttribute.h"
#include "Pages/Config/Storage/CHDDDrawFrame.h"
#include "Pages/Config/Storage/CHDDGroupAttribute.h"
#include "Pages/Config/Storage/CNFSSettings.h"
#include "Pages/Config/Storage/CRemoteBackup.h"
#include "Pages/Config/Storage/ESATASASUsage.h"
#include "Pages/Config/Storage/ui_CExportPicture.h"
#include "Pages/Config/Storage/ui_RemoteBackup.h"

#include <quadrel/SimControl.h>

#include "Pages/Config/Storage/ui_ESATASASUsage.h"
#include <QTemporaryDir>

#include <array>

#include <cstring>
#include <memory>
#include <vector>

namespace
{

// Takes over the dialog and grabs it. The static exists once for each type D, so the dialog
// outlives the call until another of its type replaces it; data it was given by pointer must last
// as long.
template <class D> QImage ShootStorage(std::unique_ptr<D> pDialog, const QString& strTitle)
{
    static std::unique_ptr<QWidget> s_pDialog;
    pDialog->SetTitle(strTitle);
    pDialog->show();
    s_pDialog = std::move(pDialog);
    return GrabWithPopups(s_pDialog.get());
}

// Writes in the byte order of the host; memcpy lets p sit at any offset, aligned or not.
void Put32(uint8_t* p, uint32_t nValue)
{
    std::memcpy(p, &nValue, 4);
}

// Four analog cameras and IP cameras 1 and 3 from channel 5 on; two disks of 1 TB.
QImage ShootQuota()
{
    // Static because the dialog is given pointers to it and lives on after the return. Statics
    // keep their old contents, hence the clearing on each call.
    static QDR_DISK_QUOTA_LIST s_quota;
    s_quota = {};
    s_quota.channel[0].recordQuotaLow = 200 * 1024;
    s_quota.channel[0].pictureQuotaLow = 50 * 1024;
    std::vector<uint8_t> vecIP(50792, 0);
    // Offset 16 takes the first channel number of the IP cameras, 5.
    Put32(vecIP.data() + 16, 5);
    vecIP[19033] = 1;
    // Camera entries are 496 bytes apart, so the third one's flag is at 19033 + 992 = 20025. The
    // second stays 0, which leaves a gap between the two cameras in use.
    vecIP[19033 + 2 * 496] = 1;
    static QDR_HDCFG s_disks;
    s_disks = {};
    s_disks.diskCount = 2;
    // Capacity is in MiB: 953869 * 1048576 is about 1.0002 * 10^12 bytes, a 1 TB disk.
    s_disks.disks[0].capacity = 953869;
    s_disks.disks[1].capacity = 953869;
    auto pDialog = std::make_unique<CDiskQuotaCfg>();
    static std::vector<uint8_t> s_vecIP;
    // The local buffer ends with this function, so the dialog gets the static copy. Its data()
    // must be taken after the assignment, which may move the storage.
    s_vecIP = vecIP;
    pDialog->SetQuotaData(-1, &s_quota, 4, s_vecIP.data(), &s_disks);
    return ShootStorage(std::move(pDialog), QObject::tr("Quota Settings"));
}

QImage ShootESATA()
{
    auto pDialog = std::make_unique<ESATASASUsage>();
    pDialog->m_aRecord.esataUsage[0] = 1;
    pDialog->SetPortsEnabled(true, false);
    return ShootStorage(std::move(pDialog), QObject::tr("eSATA And miniSAS Usage"));
}

// Mode 0 gives the group picture and 1 the quota picture. The fields are set before
// ShowHDDAttribute puts them on screen, and the second shot replaces the dialog of the first, both
// being of one type.
QImage ShootAttribute(int iQuotaMode)
{
    auto pDialog = std::make_unique<CHDDAttribute>();
    pDialog->m_iDiskIndex = 1;
    pDialog->m_iArrayNo = 3;
    pDialog->m_iAttribute = 1;
    pDialog->m_iQuotaMode = iQuotaMode;
    pDialog->ShowHDDAttribute();
    return ShootStorage(std::move(pDialog), QObject::tr("HDD Attribute Settings"));
}

QImage ShootDrawFrame()
{
    auto pDialog = std::make_unique<CHDDDrawFrame>();
    // The three shares add up to 100: 10 + 30 + 60.
    pDialog->m_struDrawFrameQuotaCfg.picture = 10;
    pDialog->m_struDrawFrameQuotaCfg.ordinary = 30;
    pDialog->m_struDrawFrameQuotaCfg.drawFrame = 60;
    pDialog->ShowSettings();
    return ShootStorage(std::move(pDialog), QObject::tr("Draw Frame Settings"));
}

// Groups 1 and 2 over eight cameras; the first five record to group 1.
QImage ShootGroups()
{
    auto pDialog = std::make_unique<CHDDGroupAttribute>();
    pDialog->m_byAnalogChanNum = 8;
    pDialog->m_struHDGroupCfg.groupCount = 2;
    pDialog->m_struHDGroupCfg.groups[0].groupNo = 1;
    pDialog->m_struHDGroupCfg.groups[1].groupNo = 2;
    // Indices 0 to 4 are cameras 1 to 5; nothing is entered for cameras 6 to 8 or for group 2.
    for (size_t i = 0; i < 5; ++i)
        pDialog->m_struHDGroupCfg.groups[0].channels[i] = 1;
    pDialog->ShowHDDGroupInfo();
    return ShootStorage(std::move(pDialog), QObject::tr("HDD Group Settings"));
}

// A NAS and an IP SAN net disk on a device that has IP SAN.
QImage ShootNetDisk()
{
    auto pDialog = std::make_unique<CNFSSettings>();
    // Fills one 344-byte entry behind a 4-byte head. Row 1 starts at 4 + 344 = 348, with its
    // address at 352 and its path at 496. The strings are copied without their terminator, so the
    // bytes after them must already be zero; an address has 144 bytes before it would run into the
    // path.
    const auto put = [&](int iRow, uint8_t byType, const char* pszIP, const char* pszPath)
    {
        uint8_t* pEntry = pDialog->m_struNetDiskCfg.data() + 4 + 344 * static_cast<size_t>(iRow);
        pEntry[0] = byType;
        std::memcpy(pEntry + 4, pszIP, std::strlen(pszIP));
        std::memcpy(pEntry + 148, pszPath, std::strlen(pszPath));
    };
    put(0, 0, "192.0.2.50", "/export/recordings");
    put(1, 1, "192.0.2.51", "/iqn.2026-01.example:vault");
    pDialog->ShowSettings(true);
    return ShootStorage(std::move(pDialog), QObject::tr("Net Disk Settings"));
}

// The Lobby DVR's log of disks 1 and 2 onto its USB disk, polled on a stopped world clock to 37 %.
QImage ShootLogBackup()
{
    int iWorldId = -1;
    const auto hDevice =
        GalleryWorldEncoder("Lobby DVR", "192.0.2.96", "GALLERY-LOGBACKUP", 4, &iWorldId, 65);
    if (hDevice.IsEmpty())
        return {};
    QuadrelSim::AttachBackupDevice(iWorldId, "USB Disk 1", 7600);
    std::array<uint8_t, CDeviceLogBackup::RECORD_BYTES> aParam{};
    aParam[36] = 1;
    aParam[37] = 2;
    aParam[164] = 2;
    static std::unique_ptr<CDeviceLogBackup> s_pDialog;
    s_pDialog = std::make_unique<CDeviceLogBackup>();
    s_pDialog->SetTitle(QObject::tr("Backup Log"));
    s_pDialog->SetBackupParam(hDevice->GetUserID(), aParam.data());
    s_pDialog->ShowSettings();
    s_pDialog->show();
    Ui::CDeviceLogBackup& ui = s_pDialog->Form();
    ui.m_pcomboBoxDisk->setCurrentIndex(1);
    // PollMs() returns a reference to a shared setting. It is shortened before the start so that
    // the bar catches up quickly, and put back to 1000 at the end for later dialogs.
    StorageBackup::PollMs() = 20;
    // Stopped before the start, so that only the 120 ms added below count: 0.12 s at 50 MB a
    // second is 6 MB, and 6 of 16 is 37.5 %, shown as 37.
    QuadrelSim::PauseClock();
    ui.m_ppushButtonStart->click();
    QuadrelSim::AdvanceClock(120); // 6 of the 16 MB at 50 MB a second
    // The clock has jumped already, but the bar moves only when the dialog polls, so the grab
    // waits for it.
    GalleryWaitFor([&ui] { return ui.m_pprogressBarBackup->value() >= 37; });
    const QImage shot = GrabWithPopups(s_pDialog.get());
    // The dialog goes before the clock runs again, so it does not follow the backup any further.
    s_pDialog.reset();
    QuadrelSim::ResumeClock();
    StorageBackup::PollMs() = 1000;
    return shot;
}

// Pictures of 300 and 700 KiB onto the archive recorder's USB disk.
QImage ShootPictureBackup()
{
    int iWorldId = -1;
    const auto hDevice =
        GalleryWorldEncoder("Archive recorder", "192.0.2.99", "GALLERY-BACKUP", 4, &iWorldId, 199);
    if (hDevice.IsEmpty())
        return {};
    QuadrelSim::AttachBackupDevice(iWorldId, "USB Disk 1", 7600);
    std::vector<uint8_t> vecParam(CRemoteBackup::PICTURES_BLOCK, 0);
    vecParam[4] = 2;
    auto pDialog = std::make_unique<CRemoteBackup>();
    pDialog->SetPictureBackupParam(hDevice->GetUserID(), 300 + 700, vecParam.data());
    pDialog->ShowSettings(false);
    // Picks the second entry of the list. The backup is not started, so the picture shows the
    // dialog ready to begin.
    pDialog->Form().m_pcomboBoxDisk->setCurrentIndex(1);
    return ShootStorage(std::move(pDialog), QObject::tr("Backup"));
}

// Two pictures of the reception DVR's camera 1 into a folder, the second held by the device: 50 %.
QImage ShootExport()
{
    int iWorldId = -1;
    const auto hDevice =
        GalleryWorldEncoder("Reception DVR", "192.0.2.98", "GALLERY-EXPORT", 4, &iWorldId, 65);
    if (hDevice.IsEmpty())
        return {};
    Vexmira::CRemotePictureSearch search;
    search.SetDevice(hDevice->GetUserID(), 1);
    const int64_t i64Midnight = QuadrelSim::WorldLocalTime(0, 0, 0);
    std::vector<Vexmira::tagRemotePicture*> vecFound;
    // The window runs from 1:00 to 2:00 of the day before: midnight less 86400 seconds, plus 3600
    // and 7200. Fewer than two pictures found means no shot.
    if (!search.Search(&vecFound, i64Midnight - 86400 + 3600, i64Midnight - 86400 + 7200, 255,
                       std::string()) ||
        vecFound.size() < 2)
        return {};
    std::vector<Vexmira::tagRemotePicture> vecPictures = {*vecFound[0], *vecFound[1]};
    // With equal sizes, one finished picture out of two is exactly half of the total given to the
    // dialog.
    vecPictures[1].iSize = vecPictures[0].iSize;
    static QTemporaryDir s_dir;
    // Skip = 1 lets the first picture through, and the delay of -1 holds the second until
    // ReleaseHangs. It has to be in place before the start button is clicked.
    QuadrelSim::Fault hold;
    hold.function = "QDR_GetPicture_V30";
    hold.delayMs = -1;
    hold.skip = 1;
    QuadrelSim::InjectFault(hold);
    static std::unique_ptr<CExportPicture> s_pDialog;
    s_pDialog = std::make_unique<CExportPicture>(vecPictures, 2 * static_cast<qint64>(vecPictures[0].iSize),
                                                 hDevice->GetUserID(), "192.0.2.98", "Camera 01", 1);
    Ui::CExportPicture& ui = s_pDialog->Form();
    ui.m_pFilePath->addItem(s_dir.path() + "/");
    s_pDialog->show();
    ui.m_pStartBtn->click();
    GalleryWaitFor([&ui] { return ui.m_pprogressBar_Export->value() >= 50; });
    const QImage shot = GrabWithPopups(s_pDialog.get());
    // The held call is let go while the dialog still exists, and the fault is cleared so that it
    // does not hold up pictures fetched by later shots.
    QuadrelSim::ReleaseHangs();
    QuadrelSim::ClearFaults();
    s_pDialog.reset();
    return shot;
}

const GalleryRegistrar s_logBackup("storage-logbackup", "at-37-percent", &ShootLogBackup);
const GalleryRegistrar s_backup("storage-backup", "pictures", &ShootPictureBackup);
const GalleryRegistrar s_export("storage-export", "at-50-percent", &ShootExport);

const GalleryRegistrar s_quota("storage-quota", "four-cameras-two-ip", &ShootQuota);
const GalleryRegistrar s_esata("storage-esata", "esata-record", &ShootESATA);
// A registrar calls its function without arguments, so the lambdas supply the mode.
const GalleryRegistrar s_attribute1("storage-hddattr", "group-mode", [] { return ShootAttribute(0); });
const GalleryRegistrar s_attribute2("storage-hddattr", "quota-mode", [] { return ShootAttribute(1); });
const GalleryRegistrar s_drawFrame("storage-drawframe", "30-60-10", &ShootDrawFrame);
const GalleryRegistrar s_groups("storage-hddgroup", "group-1", &ShootGroups);
const GalleryRegistrar s_netDisk("storage-netdisk", "ip-san-rows", &ShootNetDisk);

} // namespace
