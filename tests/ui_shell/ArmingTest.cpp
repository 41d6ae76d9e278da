/*
 * Drives the arming dialog with its tabs for devices, NVRs and decoders, and checks what a press
 * of OK really changes. The fixture puts two encoders and one recorder in place, points the bridge
 * at a fake wall library and starts the alarm manager. A test then ticks rows, confirms or rejects
 * the dialog, and reads the outcome from three places: the alarm manager for devices and NVRs, the
 * fake's call list for decoders, and the log rows. The bridge and the tests resolve the same fake
 * library, so they share its state, which has to be reset before each test.
 */
#include "Shell/CDeviceSetalarm.h"
#include "ShellTestFixture.h"

#include "Alarm/Core/CAlarmMgr.h"
#include "InfoMgr/NVRMgr/CNVR.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "Public/Table/CHeaderView.h"
#include "Public/Table/CTableView.h"
#include "WalluxBridge/CWalluxBridge.h"

#include <QLibrary>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace Vexmira;

namespace
{

class Arming : public CShellFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CShellFixture::SetUp());
        CSingleton<CWalluxBridge>::GetInstance()->SetLibraryFile(VX_FAKE_WALLUX);
        // The fake keeps its flags and call list as long as it stays loaded, which can be longer
        // than one test. resolve returns an untyped pointer, so the cast has to match the export's
        // real signature.
        reinterpret_cast<void (*)()>(QLibrary::resolve(VX_FAKE_WALLUX, "FAKE_Reset"))();
        // The encoders must exist in the simulated world before AddByAddress adds devices with the
        // same addresses.
        for (const char* pszAddress : {"192.0.2.21", "192.0.2.22"})
            AddWorldEncoder(pszAddress, true);
        m_hFront = AddByAddress("front", "192.0.2.21");
        m_hBack = AddByAddress("back", "192.0.2.22");
        m_hNVR = AddNVR("recorder", "192.0.2.30");
        ASSERT_FALSE(m_hNVR.IsEmpty());
        CSingleton<CAlarmMgr>::GetInstance()->Init();
        BuildModels();
    }

    void TearDown() override
    {
        // The alarm manager is finished while the devices and the NVR still exist; the base class
        // takes those down last.
        CSingleton<CAlarmMgr>::GetInstance()->Fini();
        CSingleton<CWalluxBridge>::GetInstance()->SetLibraryFile(std::string());
        CShellFixture::TearDown();
    }

    static std::string FakeCalls()
    {
        // Each call is one entry closed by a semicolon. Arming the first decoder and disarming the
        // second reads "wall A+;wall B-;".
        return reinterpret_cast<const char* (*)()>(QLibrary::resolve(VX_FAKE_WALLUX, "FAKE_Calls"))();
    }

    // Returns void because ASSERT_NE needs it, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop on a failure. The tab is made current first, so that its header is the one on screen,
    // and the click goes to the viewport, where a header view takes its mouse events.
    static void ClickAll(CDeviceSetalarm& dialog, int iTab)
    {
        dialog.Tabs()->setCurrentIndex(iTab);
        auto* pHeader = qobject_cast<CHeaderView*>(dialog.View(iTab)->header());
        ASSERT_NE(pHeader, nullptr);
        QTest::mouseClick(pHeader->viewport(), Qt::LeftButton, {}, pHeader->CheckBoxRect().center());
    }

    static CAlarmMgr* Alarms() { return CSingleton<CAlarmMgr>::GetInstance(); }

    int64_t JournalCount(const char* pszFunction) const { return QuadrelSim::CountCalls(pszFunction); }

    CHandle<CDevice> m_hFront;
    CHandle<CDevice> m_hBack;
    CHandle<CNVR> m_hNVR;
};

// The three page exports are reached by the library's own names.
TEST_F(Arming, TheBridgeReachesTheLibrarysPageExports)
{
    CWalluxBridge& bridge = *CSingleton<CWalluxBridge>::GetInstance();
    // The fake hands back null for each page, so the proof that the exports were reached is the
    // call list, in calling order.
    EXPECT_EQ(bridge.CreateWallux(), nullptr);
    EXPECT_EQ(bridge.CreateDevManage(), nullptr);
    EXPECT_EQ(bridge.CreateScreenManage(), nullptr);
    EXPECT_EQ(FakeCalls(), "create wall;create decoders;create screens;");
}

TEST_F(Arming, RowsShowTheStateAtOpening)
{
    // Armed before the dialog is built, because the rows take their state at opening. The front
    // device stays unarmed for contrast.
    ASSERT_TRUE(!Alarms()->ArmDevice(m_hBack).IsEmpty());
    CDeviceSetalarm dialog;
    EXPECT_EQ(dialog.Tabs()->count(), 3);
    EXPECT_EQ(dialog.Tabs()->tabText(0), "DVR");
    EXPECT_EQ(dialog.Tabs()->tabText(2), "Decoder");
    const QStandardItemModel* pDevices = dialog.TabModel(0);
    ASSERT_EQ(pDevices->rowCount(), 2);
    EXPECT_EQ(pDevices->headerData(1, Qt::Horizontal).toString(), "Status of Guard");
    EXPECT_EQ(pDevices->item(0, 0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(pDevices->item(0, 1)->toolTip(), "Off Guard");
    EXPECT_EQ(pDevices->item(1, 0)->checkState(), Qt::Checked);
    EXPECT_EQ(pDevices->item(1, 1)->toolTip(), "On Guard");
    EXPECT_FALSE(pDevices->item(1, 1)->icon().isNull());
    EXPECT_EQ(dialog.TabModel(1)->rowCount(), 1);
    const QStandardItemModel* pDecoders = dialog.TabModel(2);
    ASSERT_EQ(pDecoders->rowCount(), 2);
    EXPECT_EQ(pDecoders->item(1, 0)->text(), "wall B");
    EXPECT_EQ(pDecoders->item(1, 0)->checkState(), Qt::Checked);
    // The row key is the number the log later carries for a decoder: 5 for the first row here, 6
    // for the second.
    EXPECT_EQ(pDecoders->item(0, 0)->data(CDeviceSetalarm::RowKeyRole).toInt(), 5);
    EXPECT_EQ(dialog.size(), QSize(500, 400));
}

TEST_F(Arming, AllAndOkArmsEveryDeviceOnceAndLogsEachNVRsNot)
{
    CDeviceSetalarm dialog;
    dialog.show();
    ASSERT_NO_FATAL_FAILURE(ClickAll(dialog, 0));
    EXPECT_EQ(dialog.TabModel(0)->item(0, 0)->checkState(), Qt::Checked);
    // The header box works on its own tab, so the NVR row must stay unchecked.
    EXPECT_EQ(dialog.TabModel(1)->item(0, 0)->checkState(), Qt::Unchecked);
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(Alarms()->IsDeviceArmed(m_hFront));
    EXPECT_TRUE(Alarms()->IsDeviceArmed(m_hBack));
    EXPECT_FALSE(Alarms()->IsNVRArmed(m_hNVR));
    EXPECT_EQ(LoggedRows(2100, "Set Armed", m_hFront->GetInfo()->LSH), 1);
    EXPECT_EQ(LoggedRows(2100, "Set Armed", m_hBack->GetInfo()->LSH), 1);
    // Counted without a device key as well: one row for each of the two devices makes two, so any
    // extra row would show.
    EXPECT_EQ(LoggedRows(2100, "Set Armed"), 2);
    // "wall B" was already armed when the dialog opened. An unchanged row is not sent to the
    // library, so the list stays empty.
    EXPECT_EQ(FakeCalls(), "");

    // The NVR tab: armed, no row in the log.
    CDeviceSetalarm second;
    // Both devices now open as checked, and this OK must not arm them again: the total stays at 2
    // although the NVR is armed.
    second.show();
    ASSERT_NO_FATAL_FAILURE(ClickAll(second, 1));
    QTest::mouseClick(second.OkButton(), Qt::LeftButton);
    EXPECT_TRUE(Alarms()->IsNVRArmed(m_hNVR));
    EXPECT_EQ(LoggedRows(2100, "Set Armed"), 2);
    EXPECT_EQ(LoggedRows(2101, "Set Unarmed"), 0);
}

TEST_F(Arming, OkWithoutChangesAndCancelChangeNothing)
{
    // Drops the calls made by SetUp, so the counts below start at zero.
    QuadrelSim::ClearJournal();
    {
        CDeviceSetalarm dialog;
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    }
    {
        CDeviceSetalarm dialog;
        // These ticks would arm a device and a decoder on OK; rejecting the dialog must discard
        // both.
        dialog.TabModel(0)->item(0, 0)->setCheckState(Qt::Checked);
        dialog.TabModel(2)->item(0, 0)->setCheckState(Qt::Checked);
        dialog.reject();
    }
    EXPECT_FALSE(Alarms()->IsDeviceArmed(m_hFront));
    // Arming may go through either of the two setup calls, so their counts are added.
    EXPECT_EQ(JournalCount("QDR_SetupAlarmChan_V30") + JournalCount("QDR_SetupAlarmChan_V41"), 0);
    EXPECT_EQ(FakeCalls(), "");
    EXPECT_EQ(LoggedRows(2100, "Set Armed") + LoggedRows(2102, "Set Armed"), 0);
}

TEST_F(Arming, DecodersAndDisarmingAreLogged)
{
    // Armed beforehand so that removing the tick is a real change; an unarmed device would give
    // nothing to undo.
    ASSERT_FALSE(Alarms()->ArmDevice(m_hFront).IsEmpty());
    CDeviceSetalarm dialog;
    dialog.TabModel(0)->item(0, 0)->setCheckState(Qt::Unchecked);
    dialog.TabModel(2)->item(0, 0)->setCheckState(Qt::Checked);
    dialog.TabModel(2)->item(1, 0)->setCheckState(Qt::Unchecked);
    dialog.OnClickOk();
    EXPECT_FALSE(Alarms()->IsDeviceArmed(m_hFront));
    EXPECT_EQ(LoggedRows(2101, "Set Unarmed", m_hFront->GetInfo()->LSH), 1);
    EXPECT_EQ(FakeCalls(), "wall A+;wall B-;");
    EXPECT_EQ(LoggedRows(2102, "Set Armed", 5), 1);
    EXPECT_EQ(LoggedRows(2103, "Set Unarmed", 6), 1);
    // The library keeps the flags: the next dialog shows them.
    CDeviceSetalarm again;
    EXPECT_EQ(again.TabModel(2)->item(0, 0)->checkState(), Qt::Checked);
    EXPECT_EQ(again.TabModel(2)->item(1, 0)->checkState(), Qt::Unchecked);
}

TEST_F(Arming, WithoutTheRightsNothingIsArmed)
{
    ASSERT_NO_FATAL_FAILURE(SignInOperator());
    CDeviceSetalarm dialog;
    dialog.show();
    // The box of every tab is clicked, so devices, NVRs and decoders are each put to the test
    // without the right.
    for (int iTab : {0, 1, 2})
        ASSERT_NO_FATAL_FAILURE(ClickAll(dialog, iTab));
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    EXPECT_FALSE(Alarms()->IsDeviceArmed(m_hFront));
    EXPECT_FALSE(Alarms()->IsDeviceArmed(m_hBack));
    EXPECT_FALSE(Alarms()->IsNVRArmed(m_hNVR));
    EXPECT_EQ(FakeCalls(), "");
    EXPECT_EQ(LoggedRows(2100, "Set Armed") + LoggedRows(2102, "Set Armed"), 0);
}

} // namespace
