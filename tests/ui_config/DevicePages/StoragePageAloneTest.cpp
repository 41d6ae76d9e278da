// The device's storage parts alone with the shared HDD page on the device form, driven by a bare frame
// (no device dialog) over the simulated world: the disks and the storage mode shown as read, a changed
// mode written alone, a refused disk write reported and kept, and the RAID switch asked, refused and
// taken.

#include "MaintHarness.h"
#include "PageHost.h"

#include "Pages/Config/DevicePages/CDeviceStoragePage.h"
#include "Pages/Config/Storage/CHDDAttribute.h"
#include "Pages/Config/Storage/ui_HDDAttribute.h"

#include "InfoMgr/CapabilitySet/CBasicCapability.h"
#include "support/WaitDialogCancel.h"
#include "support/WholeForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace
{

constexpr uint32_t PARAMS_GET = 1100;
constexpr size_t STORAGE_MODE = 136; // in the device parameters
constexpr uint32_t DISKS_GET = 1054;
constexpr uint32_t RAID_GET = 6001;
constexpr size_t RAID_MODE = 4;

class StoragePageAlone : public CMaintFixture
{
protected:
    void SetUp() override
    {
        CMaintFixture::SetUp();
        SetUpWholeForm(m_ui, m_form);
        m_form.show();
    }

    // The page of a device with disks of these states, as the dialog builds it: the device parameters
    // read first, then the visit (the RAID ability, the rows, the storage modes, the page shown).
    CDeviceStoragePage& Open(int iType, const char* pszAddress, const std::vector<int>& vecStates)
    {
        m_hDevice = AddDiskDevice(iType, pszAddress, vecStates, &m_id);
        ShareLoginAndParams(m_shared, m_ui, m_form, m_app, m_hDevice);
        m_pStorage = std::make_unique<CDeviceStoragePage>(
            m_shared, CDeviceStoragePage::Device{m_basicCap, m_bVersionFeature, m_iStartDChan,
                                                 m_host.m_bNeedReboot, [] { return QStringLiteral("lobby"); },
                                                 [this] { ++m_iRereads; }, [this] { ++m_iCloses; }});
        m_pStorage->InitialControls();
        m_host.AddPage<CHDDPage>(m_pStorage->HDDWidgets(), m_pStorage->HDDHost());
        m_host.AddReportLine({&m_pStorage->m_iRetHDD}, "CDeviceConfig", "HDD ");
        m_host.AddReportLine({&m_pStorage->m_iRetStorageMode}, "CDeviceConfig", "Storage Mode ");
        m_ui.m_pStackedWidget->setCurrentIndex(6); // the HDD page in front, as the dialog shows it
        m_pStorage->AbilitiesJob()()();            // the read and its taking, both here
        m_host.VisitPage(0);
        m_pStorage->ShowStorageMode();
        m_pStorage->Show();
        return *m_pStorage;
    }

    QWidget m_form;
    Ui::DeviceWndConfig m_ui;
    Vexmira::CRemoteConfigApp m_app;
    Vexmira::CBasicCapability m_basicCap;
    bool m_bVersionFeature = false;
    int m_iStartDChan = 1;
    DeviceConfigShared m_shared;
    CPageHost m_host;
    std::unique_ptr<CDeviceStoragePage> m_pStorage;
    Vexmira::CHandle<Vexmira::CDevice> m_hDevice;
    int m_id = -1;
    int m_iRereads = 0;
    int m_iCloses = 0;
};

// One row a disk as the device holds them, and the storage mode the parameters hold; the mode the
// operator picks is written alone in the parameters, from whichever page the save starts, asks for the
// reboot, and a second save writes nothing.
TEST_F(StoragePageAlone, ShowsTheDisksAndWritesAChangedStorageModeAlone)
{
    Open(196, "192.0.2.191", {0, 0, 0});
    CTableView* pTable = m_ui.m_pHDDTreeView;
    ASSERT_EQ(pTable->GetRowCount(), 3);
    for (int iRow = 0; iRow < 3; ++iRow)
    {
        EXPECT_EQ(pTable->GetItemText(iRow, 0), QString::number(iRow + 1));
        EXPECT_EQ(pTable->GetItemText(iRow, 4), "Normal Status");
    }
    const std::vector<uint8_t> vecBefore = Peek(m_id, PARAMS_GET);
    QComboBox* pModes = m_ui.m_pcomboBox_StorageMode;
    EXPECT_EQ(pModes->currentData().toInt(), vecBefore[STORAGE_MODE]);
    const int iOther = vecBefore[STORAGE_MODE] == 1 ? 0 : 1;
    pModes->setCurrentIndex(pModes->findData(iOther));
    m_pStorage->OnShowStorageMode(pModes->currentIndex());
    EXPECT_EQ(m_ui.m_pQuotaBtn->isEnabled(), iOther == 1);
    EXPECT_EQ(m_ui.m_pHDDGroupBtn->isEnabled(), iOther == 0);

    m_ui.m_pStackedWidget->setCurrentIndex(0);
    m_host.ReadPages();
    QuadrelSim::ClearJournal();
    m_host.SavePages();
    EXPECT_EQ(JournalSets(), std::vector<std::string>{"1101/-1"});
    EXPECT_EQ(ChangedOffsets(vecBefore, Peek(m_id, PARAMS_GET)), std::vector<size_t>{STORAGE_MODE});
    EXPECT_TRUE(m_host.m_bNeedReboot);
    EXPECT_TRUE(m_host.FailedItems().isEmpty());

    m_host.ReadPages();
    QuadrelSim::ClearJournal();
    m_host.SavePages();
    EXPECT_TRUE(JournalSets().empty());
}

// A disk made read-only through its attribute dialog: the device refuses the disk record, the report
// names it and the edit stays for the next save, which writes it.
TEST_F(StoragePageAlone, ARefusedDiskWriteIsReportedAndKeptForTheNextSave)
{
    Open(196, "192.0.2.192", {0, 0});
    CTableView* pTable = m_ui.m_pHDDTreeView;
    pTable->setCurrentIndex(pTable->GetIndex(0, 1));
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout,
                     []
                     {
                         auto* pBox = qobject_cast<CHDDAttribute*>(QApplication::activeModalWidget());
                         if (pBox == nullptr)
                             return;
                         pBox->Form().radioButton_ReadOnly->setChecked(true);
                         QTest::mouseClick(pBox->OkButton(), Qt::LeftButton);
                     });
    answer.start(10);
    m_pStorage->ModifyHDD();
    answer.stop();
    EXPECT_EQ(pTable->GetItemText(0, 7), "Read-only Disk");
    const std::vector<uint8_t> vecBefore = Peek(m_id, DISKS_GET);

    QuadrelSim::InjectFault({"QDR_SetDVRConfig", 23, 0, 1, -1, DISKS_GET + 1, 0});
    m_host.ReadPages();
    m_host.SavePages();
    EXPECT_EQ(m_host.FailedItems(), QStringList{"HDD"});
    EXPECT_TRUE(m_host.AnyRecordDiffers());
    EXPECT_EQ(Peek(m_id, DISKS_GET), vecBefore);

    m_host.ClearResults();
    m_host.ReadPages();
    QuadrelSim::ClearJournal();
    m_host.SavePages();
    EXPECT_EQ(JournalSets(), std::vector<std::string>{"1055/-1"});
    EXPECT_TRUE(m_host.FailedItems().isEmpty());
    EXPECT_FALSE(m_host.AnyRecordDiffers());
}

// The RAID switch of the array recorder: a cancelled question and a refused write put the box back
// and keep the dialog; a switch the device takes is written and closes the dialog.
TEST_F(StoragePageAlone, TheRaidSwitchIsAskedAndOnlyATakenSwitchClosesTheDialog)
{
    struct Case
    {
        const char* pszName;
        int iCancelFrom;  // the answerer's first cancelled box, -1: none
        bool bRefused;    // the device refuses the write
        bool bSwitchedOn; // the box and the device afterwards
        QStringList lstAsked;
    };
    const QString strQuestion =
        "Switch of the raid will take effect after rebooting device and it will close "
        "the config window, are you sure you want to continue?";
    const Case aCases[] = {
        {"cancelled", 0, false, false, {strQuestion}},
        {"refused", -1, true, false, {strQuestion, "Failed to save RAID information!"}},
        {"taken", -1, false, true, {strQuestion}},
    };
    Open(199, "192.0.2.193", {0, 0, 0});
    std::vector<uint8_t> vecRaid;
    ASSERT_TRUE(QuadrelSim::PeekConfig(m_id, RAID_GET, -1, &vecRaid));
    ASSERT_EQ(vecRaid[RAID_MODE], 0);
    QCheckBox* pRaid = m_ui.m_pcheckBoxRaid;
    ASSERT_TRUE(pRaid->isVisibleTo(&m_form));
    EXPECT_FALSE(pRaid->isChecked());
    QObject::connect(pRaid, &QCheckBox::stateChanged, [this] { m_pStorage->OnRaidEnabled(); });
    for (const Case& test : aCases)
    {
        SCOPED_TRACE(test.pszName);
        if (test.bRefused)
            QuadrelSim::InjectFault({"QDR_SetDVRConfig", 23, 0, 1, -1, RAID_GET + 1, 0});
        QStringList lstAsked;
        {
            CQuestionAnswerer answerer(test.iCancelFrom);
            pRaid->click();
            lstAsked = answerer.Asked();
        }
        EXPECT_EQ(lstAsked, test.lstAsked);
        EXPECT_EQ(pRaid->isChecked(), test.bSwitchedOn);
        EXPECT_EQ(m_iCloses, test.bSwitchedOn ? 1 : 0);
        EXPECT_EQ(Peek(m_id, RAID_GET)[RAID_MODE], test.bSwitchedOn ? 1 : 0);
        EXPECT_FALSE(m_pStorage->m_struRaidSwitchCfg.Differs());
    }
}

// The RAID adapter's read before the array settings and the disk table's refresh after a format run
// behind the wait dialog: against a read that hangs, Cancel frees the window at once, opens no array
// settings, and the late answer lands nowhere.
TEST_F(StoragePageAlone, ARefreshWhoseReadHangsIsCancelledAndItsLateAnswerDropped)
{
    struct Case
    {
        const char* pszName;
        QuadrelSim::Fault fault;
        std::function<void(CDeviceStoragePage&)> refresh;
        std::function<std::span<uint8_t>(CDeviceStoragePage&)> record; // what the read fills
    };
    const Case aCases[] = {
        {"RAID adapter",
         {"QDR_GetDVRConfig", 0, -1, 1, -1, 1134, 0},
         [](CDeviceStoragePage& page) { page.OnRaidConfigBtnClick(); },
         [](CDeviceStoragePage& page)
         { return std::span<uint8_t>(Vexmira::RecordBytes(page.m_struRaidAdapterInfo)); }},
        {"work state after a format",
         {"QDR_GetDVRWorkState_V30", 0, -1, 1},
         [](CDeviceStoragePage& page) { page.HDDHost().refreshed(); },
         [](CDeviceStoragePage& page)
         { return std::span<uint8_t>(Vexmira::RecordBytes(page.m_struWorkState.working)); }},
    };
    CDeviceStoragePage& page = Open(199, "192.0.2.194", {0, 0, 0});
    for (const Case& test : aCases)
    {
        SCOPED_TRACE(test.pszName);
        auto release = qScopeGuard([] { QuadrelSim::ReleaseHangs(); });
        std::span<uint8_t> held = test.record(page);
        std::fill(held.begin(), held.end(), uint8_t{0xA5});
        const std::vector<uint8_t> vecMarked(held.begin(), held.end());
        QuadrelSim::InjectFault(test.fault);
        const CancelledWait cancelled = CancelWhileHung([&] { test.refresh(page); });
        ExpectFreedAtOnce(cancelled);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "no array settings opened";
        EXPECT_EQ(m_iRereads, 0);

        ReleaseAndWait(test.fault.function);
        EXPECT_EQ(std::vector<uint8_t>(held.begin(), held.end()), vecMarked) << "the late read is dropped";
        EXPECT_EQ(m_ui.m_pHDDTreeView->GetRowCount(), 3) << "the table still shows the disks";
    }
}

} // namespace
