// The log backup and the file and picture backup on the world's devices: the backup devices they list,
// a backup run to its end on a paused world clock, the device's refusals in words, a backup device
// taken away half-way, progress that can no longer be read, and the exits closed while a backup runs.
#include "support/DevcfgHarness.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/CapabilitySet/CDeviceOperationApp.h"
#include "Pages/Config/Services/CDeviceLogBackup.h"
#include "Pages/Config/Services/ui_CDeviceLogBackup.h"
#include "Pages/Config/Storage/CRemoteBackup.h"
#include "Pages/Config/Storage/StorageBackup.h"
#include "Pages/Config/Storage/ui_RemoteBackup.h"
#include "Pages/Devices/CDeviceLoginJob.h"
#include "Public/CPushButton.h"
#include "support/TimeLimitTestSupport.h"
#include "support/WaitDialogCancel.h"

#include <QLabel>
#include <QProgressBar>
#include <QScopeGuard>

#include <cstring>
#include <memory>

namespace
{

// This name is also the key by which the tests detach the device, read its contents and compare
// the bytes of the request, so the spelling has to be the same throughout.
constexpr char USB[] = "USB Disk 1";

// Returned by reference, so clear() empties the recorder's own list and not a copy. The list runs
// on across the cases of a loop, which is why the loops clear it.
QStringList& Boxes()
{
    return CBoxRecorder::Texts();
}

// The world clock stands still here, so a backup moves on only when a test calls AdvanceClock. The
// dialogs poll in real time meanwhile, which is why the tests step the clock first and then wait
// with qWaitFor.
class BackupWorld : public CDevcfgFixture
{
protected:
    void SetUp() override
    {
        CDevcfgFixture::SetUp();
        QuadrelSim::PauseClock();
        // PollMs hands out a reference to a shared setting, so this shortens the polling of the
        // dialogs the tests open. TearDown has to write 1000 back, or the short interval would
        // carry over into later tests.
        StorageBackup::PollMs() = 5;
        m_pBoxes = std::make_unique<CBoxRecorder>();
    }
    // What SetUp changed is put back before the base fixture is torn down. The poll interval, the
    // faults and the clock are not members of the fixture, so destroying it would not restore
    // them.
    void TearDown() override
    {
        m_pBoxes.reset();
        StorageBackup::PollMs() = 1000;
        QuadrelSim::ClearFaults();
        QuadrelSim::ResumeClock();
        CDevcfgFixture::TearDown();
    }

    // A logged-in device of the profile with a backup device of that much free space (none: 0).
    int32_t Device(int iType, const std::string& strAddress, uint32_t nFreeMb, int* pId = nullptr,
                   bool bDisks = true)
    {
        QuadrelSim::DeviceSetup setup = ProfileSetup(iType, strAddress);
        // With 0 the list of the profile is left as it came, so such a case depends on
        // ProfileSetup giving no backup device.
        if (nFreeMb > 0)
            setup.backupDevices = {{USB, nFreeMb, {}}};
        // The count and the list are cleared together, so that the setup does not claim disks it
        // does not describe.
        if (!bDisks)
        {
            setup.diskCount = 0;
            setup.disks.clear();
        }
        // The device has to exist in the world before the login below can reach its address. The
        // id given here names the device in QuadrelSim calls and is not the user ID that the
        // method returns.
        const int id = AddWorld(setup);
        if (pId != nullptr)
            *pId = id;
        const auto hDevice = AddByAddress("backup " + strAddress, strAddress);
        return CDeviceLoginJob::LoginForUse(hDevice, nullptr);
    }

    // Builds the selection record of a log backup: one disk number per byte from byte 36 on, and
    // their count in byte 164. {1, 2} gives [36] = 1, [37] = 2 and [164] = 2. At most 128 numbers
    // fit before they would reach the count.
    static std::array<uint8_t, CDeviceLogBackup::RECORD_BYTES> LogOf(std::initializer_list<uint8_t> disks)
    {
        std::array<uint8_t, CDeviceLogBackup::RECORD_BYTES> aParam{};
        size_t i = 0;
        for (const uint8_t byDisk : disks)
            aParam[36 + i++] = byDisk;
        aParam[164] = static_cast<uint8_t>(disks.size());
        return aParam;
    }

    // Pictures of these sizes in bytes.
    static std::vector<uint8_t> PicturesOf(std::initializer_list<uint32_t> sizes)
    {
        // The block holds the count at byte 4 and entries of 164 bytes from byte 8 on, each with
        // its name at 0 and its size at 88. The second entry thus starts at 172 and has its size
        // at 260.
        std::vector<uint8_t> vecParam(CRemoteBackup::PICTURES_BLOCK, 0);
        uint32_t nCount = 0;
        for (const uint32_t nSize : sizes)
        {
            // The offset uses the count before the increment and the name below uses it after, so
            // the entry at byte 8 is called ch01_picture_1.jpg.
            uint8_t* pEntry = vecParam.data() + 8 + 164 * nCount++;
            const std::string strName = "ch01_picture_" + std::to_string(nCount) + ".jpg";
            // Copied without a terminator: the block starts out zeroed, so the byte after the name
            // ends it.
            std::memcpy(pEntry, strName.data(), strName.size());
            std::memcpy(pEntry + 88, &nSize, 4);
        }
        std::memcpy(vecParam.data() + 4, &nCount, 4);
        return vecParam;
    }

    // True as soon as one of the three buttons is enabled. Expecting false therefore proves that
    // all three are closed, while expecting true proves only that at least one is open.
    static bool Exits(CBaseDialog& dialog)
    {
        return dialog.OkButton()->isEnabled() || dialog.CancelButton()->isEnabled() ||
               dialog.CloseButton()->isEnabled();
    }

    // Held by pointer so that recording begins in SetUp and ends at the start of TearDown, not
    // with the life of the fixture object.
    std::unique_ptr<CBoxRecorder> m_pBoxes;
};

TEST_F(BackupWorld, ALogBackupOnTheLobbyDvrRunsToTheEndOntoTheUsbDisk)
{
    int id = -1;
    const int32_t lUserID = Device(65, "192.0.2.201", 7600, &id);
    ASSERT_GE(lUserID, 0);
    CDeviceLogBackup dialog;
    const auto aParam = LogOf({1, 2});
    dialog.SetBackupParam(lUserID, aParam.data());
    ASSERT_TRUE(dialog.ShowSettings());
    dialog.show();
    Ui::CDeviceLogBackup& ui = dialog.Form();
    // Row 0 is the prompt and the device comes after it, so the tests select row 1 to choose the
    // USB disk.
    ASSERT_EQ(ui.m_pcomboBoxDisk->count(), 2);
    EXPECT_EQ(ui.m_pcomboBoxDisk->itemText(0), "Select backup device");
    EXPECT_EQ(ui.m_pcomboBoxDisk->itemText(1), USB);
    EXPECT_FALSE(ui.m_plabelFreeSpace->isVisible());
    ui.m_pcomboBoxDisk->setCurrentIndex(1);
    EXPECT_EQ(ui.m_plabelFreeSpace->text(), "Free Space(MB):7600MB");

    QTest::mouseClick(ui.m_ppushButtonStart, Qt::LeftButton);
    ASSERT_TRUE(dialog.IsRunning());
    // The request carries the device name from byte 4 on, read here up to its terminating zero.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(dialog.Request().data() + 4)), USB);
    // While it runs: no Start, no other device, and no way out but Stop.
    EXPECT_FALSE(ui.m_ppushButtonStart->isEnabled());
    EXPECT_FALSE(ui.m_pcomboBoxDisk->isEnabled());
    EXPECT_FALSE(Exits(dialog));
    // The disabled button is not enough: Return and Escape reach a dialog without any button being
    // clicked, so each is tried before the dialog is expected to be still visible.
    QTest::mouseClick(dialog.CloseButton(), Qt::LeftButton);
    QTest::keyClick(&dialog, Qt::Key_Return);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());

    // 160 ms for 8 MB is 20 ms a megabyte, so the whole 16 MB take 320 ms. The later step of 1000
    // ms is well beyond the 160 ms that remain.
    QuadrelSim::AdvanceClock(160); // 8 of the 16 MB
    EXPECT_TRUE(QTest::qWaitFor([&] { return ui.m_pprogressBarBackup->value() == 50; }, TimeLimit(5000)));
    QuadrelSim::AdvanceClock(1000);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.IsRunning(); }, TimeLimit(5000)));
    EXPECT_EQ(Boxes(), QStringList{"Backup is complete."});
    EXPECT_EQ(ui.m_pprogressBarBackup->value(), 0);
    // The free space is read anew after the backup: 7600 - 16 = 7584.
    EXPECT_EQ(ui.m_plabelFreeSpace->text(), "Free Space(MB):7584MB");
    EXPECT_EQ(QuadrelSim::BackupContents(id, USB),
              (std::vector<std::string>{"log of disk 1", "log of disk 2"}));
    EXPECT_TRUE(Exits(dialog));
    EXPECT_TRUE(ui.m_ppushButtonStart->isEnabled());
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(BackupWorld, TheDeviceRefusalsOfALogBackupAreSaidInWords)
{
    // The boxes are compared as a whole list, so a missing, additional or reordered message fails
    // the case. The 10 MB of the first case are less than the 16 MB that the logs of two disks
    // take.
    const struct
    {
        const char* pszName;
        uint32_t nFreeMb;
        std::initializer_list<uint8_t> disks;
        bool bSwapDevice; // the listed backup device replaced by another before Start
        QStringList lstBoxes;
    } cases[] = {
        {"too little room (503)", 10, {1, 2}, false, {"No enough space, operation cannot continue."}},
        {"no such backup device (506)", 7600, {1}, true, {"Backup device not exist"}},
        {"a disk the device lacks (510)", 7600, {1, 9}, false, {"Device do not have log"}},
        {"no backup device at all",
         0,
         {1},
         false,
         {"Failed to get available backup disk information!", "Please select backup device."}},
    };
    // Each case gets an address of its own, 210 to 213, so that no device with the state of an
    // earlier case is met again.
    int iAddress = 210;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        Boxes().clear();
        int id = -1;
        const int32_t lUserID = Device(65, "192.0.2." + std::to_string(iAddress++), c.nFreeMb, &id);
        ASSERT_GE(lUserID, 0);
        CDeviceLogBackup dialog;
        const auto aParam = LogOf(c.disks);
        dialog.SetBackupParam(lUserID, aParam.data());
        // The result is not asserted, since the last case has no backup device to list.
        dialog.ShowSettings();
        dialog.Form().m_pcomboBoxDisk->setCurrentIndex(1);
        // The swap comes after the list was filled, so the dialog still offers the old name and
        // Start asks for a device that is gone. Swapped any earlier, the list would show the new
        // one.
        if (c.bSwapDevice)
        {
            ASSERT_TRUE(QuadrelSim::DetachBackupDevice(id, USB));
            ASSERT_TRUE(QuadrelSim::AttachBackupDevice(id, "USB Disk 2", 7600));
        }
        QTest::mouseClick(dialog.Form().m_ppushButtonStart, Qt::LeftButton);
        EXPECT_FALSE(dialog.IsRunning());
        EXPECT_EQ(Boxes(), c.lstBoxes);
        EXPECT_TRUE(Exits(dialog));
    }
}

// The device is asked to start the log backup behind the wait dialog: against a start that hangs,
// Cancel frees the window at once and nothing runs; the backup the device starts late is stopped at
// once and nothing is reported; a second Start runs.
TEST_F(BackupWorld, ALogBackupStartThatHangsIsCancelledAndALateStartStopped)
{
    const int32_t lUserID = Device(65, "192.0.2.205", 7600);
    ASSERT_GE(lUserID, 0);
    CDeviceLogBackup dialog;
    const auto aParam = LogOf({1, 2});
    dialog.SetBackupParam(lUserID, aParam.data());
    ASSERT_TRUE(dialog.ShowSettings());
    dialog.show();
    Ui::CDeviceLogBackup& ui = dialog.Form();
    ui.m_pcomboBoxDisk->setCurrentIndex(1);
    // A failed ASSERT leaves the test early, and the guard then still lets the held call go.
    auto release = qScopeGuard([] { QuadrelSim::ReleaseHangs(); });
    QuadrelSim::InjectFault({"QDR_Backup", 0, -1, 1});
    // Emptied here so that the counts of stop and progress calls below start from this Start.
    QuadrelSim::ClearJournal();
    const CancelledWait cancelled =
        CancelWhileHung([&] { QTest::mouseClick(ui.m_ppushButtonStart, Qt::LeftButton); });
    ExpectFreedAtOnce(cancelled);
    EXPECT_FALSE(dialog.IsRunning());
    EXPECT_TRUE(ui.m_ppushButtonStart->isEnabled());
    EXPECT_TRUE(Exits(dialog));

    // The stop of the late backup follows some time after the release, so it is waited for and not
    // read at once.
    ReleaseAndWait("QDR_Backup");
    EXPECT_TRUE(
        QTest::qWaitFor([] { return QuadrelSim::CountCalls("QDR_StopBackup") == 1; }, TimeLimit(5000)))
        << "the late backup is stopped";
    EXPECT_TRUE(QTest::qWaitFor([] { return QuadrelSim::HangingCalls() == 0; }, TimeLimit(5000)));
    // Anything the late start had queued for the dialog is delivered first. Without this, the
    // checks that nothing runs and nothing was said could pass merely because they came too early.
    DeliverQueuedEvents();
    EXPECT_FALSE(dialog.IsRunning());
    EXPECT_TRUE(Boxes().isEmpty()) << Boxes().join('|').toStdString();
    EXPECT_EQ(QuadrelSim::CountCalls("QDR_GetBackupProgress"), 0) << "nothing polls the late backup";

    QTest::mouseClick(ui.m_ppushButtonStart, Qt::LeftButton);
    EXPECT_TRUE(dialog.IsRunning()) << "a second Start runs";
    QTest::mouseClick(ui.m_ppushButtonStop, Qt::LeftButton);
    EXPECT_FALSE(dialog.IsRunning());
}

TEST_F(BackupWorld, ABackupDeviceTakenAwayHalfWayOrProgressNoLongerReadEndsTheBackupAbnormally)
{
    for (const bool bDetach : {true, false})
    {
        SCOPED_TRACE(bDetach ? "detached" : "30 failed polls");
        Boxes().clear();
        int id = -1;
        const int32_t lUserID = Device(65, bDetach ? "192.0.2.220" : "192.0.2.221", 7600, &id);
        CDeviceLogBackup dialog;
        const auto aParam = LogOf({1, 2});
        dialog.SetBackupParam(lUserID, aParam.data());
        dialog.ShowSettings();
        dialog.Form().m_pcomboBoxDisk->setCurrentIndex(1);
        QTest::mouseClick(dialog.Form().m_ppushButtonStart, Qt::LeftButton);
        ASSERT_TRUE(dialog.IsRunning());
        // 100 ms at 20 ms a megabyte is 5 of 16 MB, about 31 percent. The wait for a value above 0
        // makes sure the dialog has seen progress before the trouble starts.
        QuadrelSim::AdvanceClock(100);
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.Form().m_pprogressBarBackup->value() > 0; },
                                    TimeLimit(5000)));
        if (bDetach)
            ASSERT_TRUE(QuadrelSim::DetachBackupDevice(id, USB));
        else
            QuadrelSim::FailNext("QDR_GetBackupProgress", 17, 30);
        // The clock stays paused, so the backup cannot finish by itself and the end must come from
        // the detached device or the failed polls. Thirty polls 5 ms apart take about 150 ms; at
        // 1000 ms they would take half a minute.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.IsRunning(); }, TimeLimit(5000)));
        EXPECT_EQ(Boxes().last(), "File backup abnormal!");
        EXPECT_TRUE(Exits(dialog));
        if (bDetach)
            EXPECT_TRUE(QuadrelSim::BackupContents(id, USB).empty());
    }
}

TEST_F(BackupWorld, PicturesAndRecordFilesBackUpOrAreRefusedInWords)
{
    CBusinessInterfaceMgr* pNotices = CBusinessInterfaceMgr::Instance();
    // The space: two pictures of 300 and 700 KiB need 0.98 MB, one of 5 KiB 0.01 MB.
    {
        CRemoteBackup dialog;
        // The second argument is the total in KB: 1000 / 1024 = 0.977, shown as 0.98. The block is
        // a temporary, so its pointer is good only during this call.
        dialog.SetPictureBackupParam(-1, 300 + 700, PicturesOf({300 << 10, 700 << 10}).data());
        dialog.ShowSettings(false);
        EXPECT_EQ(dialog.Form().m_plabelRequireSpace->text(), "Space required for backup:0.98MB");
        EXPECT_FALSE(dialog.Form().m_pcheckBoxPlayer->isVisibleTo(&dialog));
        EXPECT_EQ(pNotices->LastNotice(), "Failed to get available backup disk information!");
        // 5 / 1024 is 0.0049, which rounding to the nearest would show as 0.00. The expected 0.01
        // keeps a small need from looking like none.
        dialog.SetPictureBackupParam(-1, 5, PicturesOf({5 << 10}).data());
        dialog.ShowSettings(false);
        EXPECT_EQ(dialog.Form().m_plabelRequireSpace->text(), "Space required for backup:0.01MB");
    }
    int id = -1;
    const int32_t lUserID = Device(199, "192.0.2.230", 7600, &id);
    CRemoteBackup dialog;
    dialog.SetPictureBackupParam(lUserID, 300 + 700, PicturesOf({300 << 10, 700 << 10}).data());
    dialog.ShowSettings(false);
    dialog.show();
    Ui::RemoteBackup& ui = dialog.Form();
    ui.m_pcomboBoxDisk->setCurrentIndex(1);
    EXPECT_EQ(ui.m_pcomboBoxDisk->itemData(1, Qt::ToolTipRole).toString(), USB);
    QTest::mouseClick(ui.m_pStartBtn, Qt::LeftButton);
    ASSERT_TRUE(dialog.IsRunning());
    EXPECT_FALSE(ui.m_pGetInfoBtn->isEnabled());
    EXPECT_FALSE(Exits(dialog));
    // Another backup on the same device meanwhile: 90.
    {
        // The first backup cannot end in the meantime because the clock is paused, so the device
        // is certain to be busy when the second dialog starts.
        CRemoteBackup second;
        second.SetPictureBackupParam(lUserID, 5, PicturesOf({5 << 10}).data());
        second.ShowSettings(false);
        second.Form().m_pcomboBoxDisk->setCurrentIndex(1);
        QTest::mouseClick(second.Form().m_pStartBtn, Qt::LeftButton);
        EXPECT_FALSE(second.IsRunning());
        EXPECT_EQ(pNotices->LastNotice(), "File backup in progress.");
    }
    QuadrelSim::AdvanceClock(1000);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.IsRunning(); }, TimeLimit(5000)));
    EXPECT_EQ(pNotices->LastNotice(), "Backup is complete.");
    EXPECT_EQ(QuadrelSim::BackupContents(id, USB),
              (std::vector<std::string>{"ch01_picture_1.jpg", "ch01_picture_2.jpg"}));
    EXPECT_TRUE(Exits(dialog));

    const struct
    {
        const char* pszName;
        uint32_t nFreeMb;
        bool bDisks;
        bool bSwapDevice;
        const char* pszNotice;
    } cases[] = {
        {"a device without disks (23)", 7600, false, false, "Device doesn't support this function."},
        {"too little room (59)", 1, true, false, "No enough space, operation cannot continue."},
        {"no such backup device (60)", 7600, true, true, "Cannot find the disk."},
    };
    int iAddress = 231;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        int idCase = -1;
        const int32_t lCase =
            Device(199, "192.0.2." + std::to_string(iAddress++), c.nFreeMb, &idCase, c.bDisks);
        CRemoteBackup refused;
        // Both figures say 3 MB: 3 << 10 is 3072 KB and 3 << 20 is the same size in bytes.
        refused.SetPictureBackupParam(lCase, 3 << 10, PicturesOf({3u << 20}).data());
        refused.ShowSettings(false);
        refused.Form().m_pcomboBoxDisk->setCurrentIndex(1);
        if (c.bSwapDevice)
        {
            ASSERT_TRUE(QuadrelSim::DetachBackupDevice(idCase, USB));
            ASSERT_TRUE(QuadrelSim::AttachBackupDevice(idCase, "USB Disk 2", 7600));
        }
        // Emptied right before Start, so that the size checked below counts only what Start asks.
        // That is one box with 1 MB free against the 3 MB needed, and none with 7600.
        Boxes().clear();
        QTest::mouseClick(refused.Form().m_pStartBtn, Qt::LeftButton);
        EXPECT_FALSE(refused.IsRunning());
        EXPECT_EQ(pNotices->LastNotice(), c.pszNotice);
        // Needing as much as there is free asks first.
        EXPECT_EQ(Boxes().size(), c.nFreeMb <= 3 ? 1 : 0);
    }
}

} // namespace
