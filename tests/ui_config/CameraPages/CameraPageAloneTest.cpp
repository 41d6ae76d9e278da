// One camera settings page built alone on its records, over a world camera: no settings page around it.
#include "CameraRoundTrip.h"
#include "InfoMgr/CStream.h"
#include "Pages/Config/CameraPages/CCameraConnectionPage.h"
#include "Pages/Config/CameraPages/CCameraMotionPage.h"
#include "Pages/Config/CameraPages/CCameraPage.h"
#include "Pages/Config/CameraPages/CCameraPicturePage.h"
#include "Pages/Config/CameraPages/CCameraPtzPage.h"
#include "Pages/Config/CameraPages/CCameraSchedulePage.h"
#include "Public/CSlider.h"
#include "support/TimeLimitTestSupport.h"
#include "support/WaitDialogCancel.h"

#include "InfoMgr/CapabilitySet/CChannelConfigApp.h"
#include "InfoMgr/DeviceMgr/CDevice.h"

#include <QScopeGuard>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>

namespace
{

// Ended() compares this number, turned into decimal text, with the command argument of a journal
// entry.
constexpr uint32_t PTZ_READ = 1042; // the PTZ record's read

// Holds what a camera page needs when no settings page surrounds it: a camera, the generated form
// and the shared state that points at both. A test builds its page on m_shared, then calls Clear,
// ReadFromDevice and Show in that order before it edits a widget. Results are checked against the
// device through the Device... helpers, not against the page's own record, so a write that went
// nowhere shows up.
class CameraPageAlone : public CLiveWorldFixture
{
protected:
    // The base fixture comes first because Cameras() builds on it. An ASSERT that fails in here
    // keeps the test body from running.
    void SetUp() override
    {
        CLiveWorldFixture::SetUp();
        m_cameras = Cameras("192.0.2.230", 1, &m_id);
        m_ui.setupUi(&m_form);
        // Plain pointers into the fixture. They stay valid for the pages, which are locals of the
        // test body and are gone before the fixture's members.
        m_shared.pUi = &m_ui;
        m_shared.pWidget = &m_form;
        m_shared.hStream = m_cameras[0];
        m_shared.iChannelNo = CStreamConfig::GetChannelNo(m_cameras[0]);
        ASSERT_GE(m_shared.iChannelNo, 0);
        // The helpers below pass m_shared.iUserID to the device, and the picture test does so
        // before it has a page, so a valid login must stand when SetUp ends.
        ASSERT_GE(m_shared.GetDeviceUserID(m_cameras[0]), 0);
    }

    // Reads through a config object of its own, past the page's record. A failed read is noted as
    // a test failure and the zeroed block is still returned, since ASSERT cannot be used in a
    // function that returns a value.
    QDR_PTZ_DECODER_CFG DevicePtz() const
    {
        QDR_PTZ_DECODER_CFG ptz{};
        EXPECT_EQ(0, Vexmira::CChannelConfigApp().GetPTZDecoderCfg(m_shared.iUserID, m_shared.iChannelNo,
                                                                   AsServiceBlock(ptz)));
        return ptz;
    }

    // Same order as SliderLevels(): brightness, contrast, saturation, hue. The two arrays can
    // therefore be compared with the same expected values.
    std::array<uint32_t, 4> DeviceLevels() const
    {
        std::array<uint32_t, 4> arr{};
        EXPECT_TRUE(
            QDR_GetVideoEffect(m_shared.iUserID, m_shared.iChannelNo, &arr[0], &arr[1], &arr[2], &arr[3]));
        return arr;
    }
    // What the form shows at this moment, which may differ from DeviceLevels() while a level is
    // being read or was moved without being sent.
    std::array<int, 4> SliderLevels() const
    {
        return {m_ui.m_pSlider_Brightness->value(), m_ui.m_pSlider_Contrast->value(),
                m_ui.m_pSlider_Saturation->value(), m_ui.m_pSlider_Hue->value()};
    }
    // A fresh read on each call, so a test can call it before and after a Save and compare the two
    // results.
    QDR_RECORD_CFG DeviceRecord() const
    {
        QDR_RECORD_CFG record{};
        EXPECT_EQ(0, Vexmira::CChannelConfigApp().GetRecordCfg(m_shared.iUserID, m_shared.iChannelNo,
                                                               AsServiceBlock(record)));
        return record;
    }
    // The on/off word of a detection block as the device holds it.
    uint32_t DeviceDetectionOn(int iPage) const
    {
        Vexmira::CChannelConfigApp channels;
        if (iPage == CStreamConfig::PAGE_MOTION)
        {
            QDR_MOTION_CFG motion{};
            EXPECT_EQ(0,
                      channels.GetMotionCfg(m_shared.iUserID, m_shared.iChannelNo, AsServiceBlock(motion)));
            return motion.enable;
        }
        if (iPage == CStreamConfig::PAGE_COVER)
        {
            QDR_TAMPER_CFG tamper{};
            EXPECT_EQ(0,
                      channels.GetTamperCfg(m_shared.iUserID, m_shared.iChannelNo, AsServiceBlock(tamper)));
            return tamper.enable;
        }
        // Reached for whatever page number is neither motion nor cover, so a new detection page
        // needs its own branch above or it would be answered with the video loss block.
        QDR_VIDEOLOSS_CFG videoLoss{};
        EXPECT_EQ(0,
                  channels.GetVideoLossCfg(m_shared.iUserID, m_shared.iChannelNo, AsServiceBlock(videoLoss)));
        return videoLoss.enable;
    }
    // The text stays from one step to the next, so a test that expects silence takes it beforehand
    // and compares it afterwards.
    static QString LastNotice() { return CBusinessInterfaceMgr::Instance()->LastNotice(); }
    // A call of that function for that configuration command came back.
    static bool Ended(const std::string& strFunction, uint32_t nCommand)
    {
        // A copy of the journal, so the search runs over a fixed list while a worker may still be
        // making calls.
        const std::vector<QuadrelSim::JournalEntry> journal = QuadrelSim::Journal();
        return std::any_of(journal.begin(), journal.end(),
                           [&](const QuadrelSim::JournalEntry& entry)
                           {
                               // A call still held has endMs 0 and does not count, which is the
                               // difference from CountCalls. The arguments are kept as text, hence
                               // the comparison with "1042" and not with a number.
                               return entry.function == strFunction && entry.endMs != 0 &&
                                      CRoundTripAccess::Argument(entry.arguments, "command") ==
                                          std::to_string(nCommand);
                           });
    }

    std::vector<Vexmira::CHandle<Vexmira::CStream>> m_cameras;
    int m_id = -1;
    // Parent of the widgets that setupUi creates, so they are destroyed with it; m_ui merely
    // points at them.
    QWidget m_form;
    Ui::CStreamConfigClass m_ui;
    CameraConfigShared m_shared;
};

// Walks through one edit given up and one edit saved. Modified() has to be false after Show,
// Restore and Save, and true in between.
TEST_F(CameraPageAlone, ThePtzPageShowsEditsRestoresAndWritesOnlyItsRecord)
{
    CCameraPtzPage page(m_shared);
    page.Clear();
    ASSERT_TRUE(page.ReadFromDevice());
    page.Show();
    // Taken from the device after Show, as the reference for both the widgets and the later write.
    const QDR_PTZ_DECODER_CFG before = DevicePtz();
    EXPECT_EQ(m_ui.m_pcomboBox_PTZ_bps->currentData().toUInt(), before.baudRate);
    EXPECT_EQ(m_ui.m_plineEdit_PTZ_Address->text(), QString::number(before.address));
    EXPECT_GT(m_ui.m_pcomboBox_PTZ_Protocol->count(), 0);
    EXPECT_FALSE(page.Modified());

    // An edit given up: the form shows the device's values again and nothing is written.
    const int iOtherBaud = before.baudRate == 9 ? 5 : 9;
    // The new code differs from the device's in either case: 9 becomes 5, anything else becomes 9.
    // Both must be in the list, because findData gives -1 for a missing code and
    // setCurrentIndex(-1) would leave nothing selected.
    m_ui.m_pcomboBox_PTZ_bps->setCurrentIndex(m_ui.m_pcomboBox_PTZ_bps->findData(iOtherBaud));
    EXPECT_TRUE(page.Modified());
    // Restore must reset the widgets too, not just the record; the next two checks look at one
    // each.
    page.Restore();
    EXPECT_EQ(m_ui.m_pcomboBox_PTZ_bps->currentData().toUInt(), before.baudRate);
    EXPECT_FALSE(page.Modified());

    // An edit saved: the device holds it and the page no longer differs.
    m_ui.m_pcomboBox_PTZ_bps->setCurrentIndex(m_ui.m_pcomboBox_PTZ_bps->findData(iOtherBaud));
    m_ui.m_plineEdit_PTZ_Address->setText(QStringLiteral("17"));
    page.Save();
    // Read again after the Save; the copy in before does not follow the device.
    const QDR_PTZ_DECODER_CFG after = DevicePtz();
    EXPECT_EQ(after.baudRate, static_cast<uint32_t>(iOtherBaud));
    EXPECT_EQ(after.address, 17);
    // The protocol was not touched, so it has to survive a Save that writes the record with a new
    // speed and address.
    EXPECT_EQ(after.protocol, before.protocol);
    EXPECT_FALSE(page.Modified());
}

// The connection settings are kept by the camera object itself, so this test compares with
// GetInfo() where the others ask the device.
TEST_F(CameraPageAlone, TheConnectionPageWritesTheCamerasOwnRecordAndGivesUpEditsOnRestore)
{
    CCameraConnectionPage page(m_shared);
    page.Clear();
    ASSERT_TRUE(page.ReadFromDevice());
    page.Show();
    Vexmira::StreamInfo before;
    m_cameras[0]->GetInfo(before);
    // A stream type of 1 selects the item with data 1; any other value is expected to show as item
    // 0.
    EXPECT_EQ(m_ui.m_pcomboBox_Connection_Stream->currentData().toInt(), before.StreamType == 1 ? 1 : 0);
    EXPECT_FALSE(page.Modified());

    // Flips between the two items, so the selection is a real change whatever the camera began
    // with: 1 gives 0, all else gives 1.
    const int iOtherStream = before.StreamType == 1 ? 0 : 1;
    QComboBox* pStream = m_ui.m_pcomboBox_Connection_Stream;
    pStream->setCurrentIndex(pStream->findData(iOtherStream));
    EXPECT_TRUE(page.Modified());
    page.Restore();
    EXPECT_EQ(pStream->currentData().toInt(), before.StreamType == 1 ? 1 : 0);
    EXPECT_FALSE(page.Modified());

    pStream->setCurrentIndex(pStream->findData(iOtherStream));
    QComboBox* pProtocol = m_ui.m_pcomboBox_Connection_Protocal;
    // Protocol 1 may already be the selected one. The stream type changed above is what makes the
    // page differ for certain.
    pProtocol->setCurrentIndex(pProtocol->findData(1));
    page.Save();
    Vexmira::StreamInfo after;
    // GetInfo fills the struct it is given, so a second one is needed to see the state after the
    // Save.
    m_cameras[0]->GetInfo(after);
    EXPECT_EQ(after.StreamType, iOtherStream);
    EXPECT_EQ(after.Protocol, 1);
    EXPECT_FALSE(page.Modified());
}

// Without its video the page shows the camera's levels and sends nothing; with it, a moved slider and
// Default reach the camera.
TEST_F(CameraPageAlone, ThePicturePageShowsTheCamerasLevelsAndSendsThemOnlyWhileItsVideoRuns)
{
    // Four different levels, none of them the default of 6, so swapped sliders or an early reset
    // would be noticed. Set before the page exists and before the journal is cleared, so this call
    // is not counted below.
    ASSERT_TRUE(QDR_SetVideoEffect(m_shared.iUserID, m_shared.iChannelNo, 3, 4, 5, 7));
    CCameraPicturePage page(m_shared);
    page.Clear();
    ASSERT_TRUE(page.ReadFromDevice());
    page.Show();
    page.LoadVideoEffect();
    // The values are read on a worker.
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.Settled(); }, TimeLimit(5000)));
    EXPECT_EQ(SliderLevels(), (std::array<int, 4>{3, 4, 5, 7}));
    // Index 3 is the hue, in the order of SliderLevels().
    EXPECT_EQ(page.LiveValues()[3], 7);

    // From here on the count covers just what the slider and the Default button send.
    QuadrelSim::ClearJournal();
    m_ui.m_pSlider_Brightness->setValue(9);
    // setValue moves the slider but is no release by the user, so the release signal is emitted by
    // hand with the same value.
    emit m_ui.m_pSlider_Brightness->SignalSliderChangedReleased(9);
    page.OnBtnPictureDefault();
    EXPECT_EQ(QuadrelSim::CountCalls("QDR_SetVideoEffect"), 0);
    EXPECT_EQ(DeviceLevels(), (std::array<uint32_t, 4>{3, 4, 5, 7})) << "no video, nothing changed";

    // Declared after the page, so it is destroyed before it. That is why the shared pointer to it
    // is cleared at the end of the test.
    CStreamPreviewWnd preview(m_ui.m_pFrameView);
    m_shared.pPreviewWnd = &preview;
    preview.StartPreview(m_cameras[0]);
    // qWaitFor keeps the event loop running while it waits. The levels may be loaded again once
    // the video is ready, not before.
    ASSERT_TRUE(QTest::qWaitFor([&] { return preview.IsReady(); }, TimeLimit(5000)));
    // Loading again replaces the 9 left on the brightness slider with the device's 3.
    page.LoadVideoEffect();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.Settled(); }, TimeLimit(5000)));
    EXPECT_EQ(SliderLevels(), (std::array<int, 4>{3, 4, 5, 7})) << "the slider moved without video is undone";
    m_ui.m_pSlider_Brightness->setValue(8);
    emit m_ui.m_pSlider_Brightness->SignalSliderChangedReleased(8);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.Settled(); }, TimeLimit(5000)));
    // One slider was released, so {3, 4, 5, 7} becomes {8, 4, 5, 7} and the other three levels
    // stay.
    EXPECT_EQ(DeviceLevels(), (std::array<uint32_t, 4>{8, 4, 5, 7}));
    page.OnBtnPictureDefault();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.Settled(); }, TimeLimit(5000)));
    // Default sets the four levels to 6, on the device and on the sliders alike.
    EXPECT_EQ(DeviceLevels(), (std::array<uint32_t, 4>{6, 6, 6, 6}));
    EXPECT_EQ(SliderLevels(), (std::array<int, 4>{6, 6, 6, 6}));
    // The video is stopped and has come to rest before the local preview window goes out of scope.
    preview.StopPreview();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !preview.IsReady(); }, TimeLimit(5000)));
    m_shared.pPreviewWnd = nullptr;
}

// A refused write keeps the edit for the next Save; an edit given up shows what the device holds.
TEST_F(CameraPageAlone, TheSchedulePageWritesTheRecordSwitchAndKeepsARefusedEdit)
{
    CCameraSchedulePage page(m_shared);
    page.Clear();
    ASSERT_TRUE(page.ReadFromDevice());
    page.Show();
    // Reference for the whole test; the switch is flipped relative to it, so the test works
    // whether recording starts on or off.
    const QDR_RECORD_CFG before = DeviceRecord();
    EXPECT_EQ(m_ui.m_pcheckBox_DVR->isChecked(), before.recordOn != 0);
    EXPECT_FALSE(page.Modified());

    m_ui.m_pcheckBox_DVR->setChecked(before.recordOn == 0);
    EXPECT_TRUE(page.Modified());
    page.Restore();
    EXPECT_EQ(m_ui.m_pcheckBox_DVR->isChecked(), before.recordOn != 0);
    EXPECT_FALSE(page.Modified());

    m_ui.m_pcheckBox_DVR->setChecked(before.recordOn == 0);
    // Armed right before the Save, so the refusal hits this write. It covers one call, which is
    // why the second Save below goes through without clearing anything.
    QuadrelSim::FailNext("QDR_SetDVRConfig", 23);
    page.Save();
    // The names of the failed cameras follow the colon, so just the beginning is compared.
    EXPECT_TRUE(LastNotice().startsWith("Record configuration Save failed! Failed Camera:"))
        << LastNotice().toStdString();
    EXPECT_EQ(DeviceRecord().recordOn, before.recordOn);
    EXPECT_TRUE(page.Modified()) << "the refused edit is still there";

    // No widget is touched between the two Saves: the edit kept from the refused one is what gets
    // written now.
    page.Save();
    EXPECT_EQ(LastNotice(), QStringLiteral("Save successful."));
    // Compared as on or off, since the switch is a number on the device: a start value of 0 must
    // now be non-zero, and the other way round.
    EXPECT_EQ(DeviceRecord().recordOn != 0, before.recordOn == 0);
    // After a good Save the page's working copy and the device must agree, or the next Modified()
    // would be wrong.
    EXPECT_EQ(page.Record().working.recordOn, DeviceRecord().recordOn);
    EXPECT_FALSE(page.Modified());
}

// One page object serves three blocks, picked by page number. Each row goes through the same
// steps: read, edit and restore, refused save, accepted save.
TEST_F(CameraPageAlone, TheDetectionPagesShowWriteAndRestoreEachItsOwnBlock)
{
    // The motion page takes the schedule page in its constructor, so this one is built first and
    // outlives it.
    CCameraSchedulePage schedule(m_shared);
    CCameraMotionPage page(m_shared, schedule);
    page.Clear();
    // No detection page shows, so the sensitivity and areas of the drawing tools are not read: a
    // tampering switched on keeps its level (at least 1).
    const struct
    {
        int iPage;
        QCheckBox* pOn;
        QPushButton* pSave;
        // Names the row in a failure trace and is also the start of the notice expected for a
        // refused save.
        const char* pszText;
    } ROWS[] = {
        {CStreamConfig::PAGE_MOTION, m_ui.m_pcheckBox_Motion, m_ui.m_pbtnMotionSave,
         "Motion Detection configuration"},
        {CStreamConfig::PAGE_COVER, m_ui.m_pcheckBox_Cover, m_ui.m_pbtnCoverSave,
         "Tampering Detection configuration"},
        {CStreamConfig::PAGE_VIDEOLOSS, m_ui.m_pcheckBox_VideoLoss, m_ui.m_pbtnVideoLossSave,
         "Video Loss Detection configuration"},
    };
    for (const auto& row : ROWS)
    {
        SCOPED_TRACE(row.pszText);
        // An ASSERT here ends the whole test, so the rows after a failed read are not run.
        ASSERT_TRUE(page.ReadDetectionFromDevice(row.iPage));
        page.ShowDetection(row.iPage);
        // Taken from the device and not from the check box, so the next check compares two
        // independent sources.
        const bool bWasOn = DeviceDetectionOn(row.iPage) != 0;
        EXPECT_EQ(row.pOn->isChecked(), bWasOn);
        EXPECT_FALSE(page.DetectionModified(row.iPage));

        row.pOn->setChecked(!bWasOn);
        EXPECT_TRUE(page.DetectionModified(row.iPage));
        page.RestoreDetection(row.iPage);
        EXPECT_EQ(row.pOn->isChecked(), bWasOn);
        EXPECT_FALSE(page.DetectionModified(row.iPage));

        row.pOn->setChecked(!bWasOn);
        QuadrelSim::FailNext("QDR_SetDVRConfig", 23);
        // Clicks the form's button where the other tests call Save(), so the link from the button
        // to the page is covered too.
        row.pSave->click();
        // Compared as a whole: this notice carries no list of cameras after it.
        EXPECT_EQ(LastNotice().toStdString(), std::string(row.pszText) + " Save failed!");
        EXPECT_EQ(DeviceDetectionOn(row.iPage) != 0, bWasOn);
        EXPECT_TRUE(page.DetectionModified(row.iPage)) << "the refused edit is still there";

        row.pSave->click();
        EXPECT_EQ(LastNotice(), QStringLiteral("Save successful."));
        EXPECT_EQ(DeviceDetectionOn(row.iPage) != 0, !bWasOn);
        EXPECT_FALSE(page.DetectionModified(row.iPage));
    }
}

// The camera's device logged out after the camera loaded: what runs on the GUI thread reads the login as it
// stands and asks the device nothing; the page's read makes the login on its worker, and a held login
// leaves the window free at once, Cancel dropping what the read brings.
TEST_F(CameraPageAlone, ALoggedOutDeviceIsLoggedInOnlyByTheJobThatNeedsIt)
{
    CCameraPtzPage page(m_shared);
    page.Clear();
    ASSERT_TRUE(page.ReadFromDevice());
    page.Show();
    m_hDevice->Logout();
    // Cleared after the logout, so a login counted below can only come from the steps that follow.
    QuadrelSim::ClearJournal();
    // -1 is the answer for a device that is logged out; asking must not bring the login back.
    EXPECT_EQ(m_shared.GetDeviceUserID(m_cameras[0]), -1);
    page.Show();
    EXPECT_FALSE(page.Modified());
    EXPECT_EQ(QuadrelSim::CountCalls("QDR_Login_V30"), 0) << "no login on the GUI thread";
    EXPECT_FALSE(m_hDevice->IsLogin());

    // Copies of the record and the notice, to prove later that the canceled read changed neither.
    const QDR_PTZ_DECODER_CFG fetched = page.Record().fetched;
    const QString strNotice = LastNotice();
    // Runs on every way out, a failed ASSERT included, and before the page is destroyed. Without
    // it a worker could stay stuck in the held login.
    auto release = qScopeGuard(
        []
        {
            QuadrelSim::ReleaseHangs();
            QuadrelSim::ClearFaults();
        });
    QuadrelSim::InjectFault({"QDR_Login_V30", 0, -1, 1});
    // The read is started while the login is held and then canceled, so ReadFromDevice has to
    // answer false.
    ExpectFreedAtOnce(CancelWhileHung([&] { EXPECT_FALSE(page.ReadFromDevice()); }));
    EXPECT_FALSE(m_hDevice->IsLogin());
    QuadrelSim::ReleaseHangs();
    // The dropped job still ends: the login, then the page's read.
    EXPECT_TRUE(QTest::qWaitFor([] { return Ended("QDR_GetDVRConfig", PTZ_READ); }, TimeLimit(5000)));
    // The result of the dropped read may still be queued for the GUI thread. Delivering it first
    // keeps the checks below from passing merely because they came too early.
    DeliverQueuedEvents();
    EXPECT_TRUE(m_hDevice->IsLogin());
    EXPECT_EQ(std::memcmp(&page.Record().fetched, &fetched, sizeof(fetched)), 0) << "nothing taken";
    EXPECT_EQ(LastNotice(), strNotice) << "nothing reported";

    // The next read logs in no more and takes what it read, with the new login.
    ASSERT_TRUE(page.ReadFromDevice());
    EXPECT_EQ(m_shared.iUserID, m_hDevice->GetUserID());
    // DevicePtz() uses m_shared.iUserID, so it can be asked again only now that the read has
    // brought the new login.
    EXPECT_EQ(page.Record().fetched.address, DevicePtz().address);
}

// A "Copy to" camera on a device logged out is logged in by the save's job, not before it: its held login
// leaves the window free at once and the copy choice stays for the next save.
TEST_F(CameraPageAlone, ACopyTargetIsLoggedInByTheSaveJob)
{
    int iOther = -1;
    const auto others = Cameras("192.0.2.231", 1, &iOther);
    // The second Cameras() call left its own device in m_hDevice. The handle is kept under a name
    // of its own, while m_shared still points at the first camera.
    const Vexmira::CHandle<Vexmira::CDevice> hOther = m_hDevice;
    hOther->Logout();
    CCameraPtzPage page(m_shared);
    page.Clear();
    ASSERT_TRUE(page.ReadFromDevice());
    page.Show();
    Vexmira::StreamInfo info;
    others[0]->GetInfo(info);
    // Slot 3 is the copy choice the PTZ page's Save follows here, with the target camera named by
    // its LSH in the list beside it.
    m_shared.arrCopy[3] = true;
    m_shared.arrCopyStreams[3] = {info.LSH};
    m_ui.m_plineEdit_PTZ_Address->setText(QStringLiteral("23"));
    const QString strNotice = LastNotice();
    QuadrelSim::ClearJournal();
    auto release = qScopeGuard(
        []
        {
            QuadrelSim::ReleaseHangs();
            QuadrelSim::ClearFaults();
        });
    QuadrelSim::InjectFault({"QDR_Login_V30", 0, -1, 1});
    ExpectFreedAtOnce(CancelWhileHung([&] { page.Save(); }));
    // The target's login is still held at this point, so the single write counted is that of the
    // edited camera.
    EXPECT_EQ(QuadrelSim::CountCalls("QDR_SetDVRConfig"), 1) << "the camera's own write came first";
    EXPECT_FALSE(hOther->IsLogin());
    QuadrelSim::ReleaseHangs();
    // Once the login is let go the dropped job goes on by itself and makes the second write, to
    // the target.
    EXPECT_TRUE(
        QTest::qWaitFor([] { return QuadrelSim::CountCalls("QDR_SetDVRConfig") == 2; }, TimeLimit(5000)));
    DeliverQueuedEvents();
    EXPECT_TRUE(hOther->IsLogin());
    EXPECT_EQ(LastNotice(), strNotice) << "nothing reported";
    EXPECT_TRUE(m_shared.arrCopy[3]) << "the copy choice stays";
}

// Whether the device uses holidays, when no page read asked it yet: asked behind the wait dialog, which
// Cancel frees at once (no holiday row, asked again the next time), then kept.
TEST_F(CameraPageAlone, TheHolidayQuestionNoReadAskedIsAskedBehindTheWaitDialog)
{
    // Limits the fault to this one command, so other QDR_GetDVRConfig calls are not held.
    constexpr uint32_t HOLIDAYS = 1240;
    CCameraSchedulePage page(m_shared);
    page.Clear();
    // Starts as true, so the false checked below must have come from the canceled call.
    bool bGranted = true;
    {
        auto release = qScopeGuard([] { QuadrelSim::ReleaseHangs(); });
        QuadrelSim::InjectFault({"QDR_GetDVRConfig", 0, -1, 1, -1, HOLIDAYS, 0});
        ExpectFreedAtOnce(CancelWhileHung([&] { bGranted = page.HolidayRowGranted(); }));
        EXPECT_FALSE(bGranted);
        // Lets the held call come back before the second half starts, so that it cannot fall into
        // the count there.
        ReleaseAndWait("QDR_GetDVRConfig");
    }
    // Asked directly for comparison, and before the journal is cleared, so what this call sends is
    // not counted.
    const bool bDevice = Vexmira::CChannelConfigApp().IsHolidayCfgSupported(m_shared.iUserID);
    QuadrelSim::ClearJournal();
    EXPECT_EQ(page.HolidayRowGranted(), bDevice);
    EXPECT_EQ(page.HolidayRowGranted(), bDevice);
    EXPECT_EQ(QuadrelSim::CountCalls("QDR_GetDVRConfig"), 1) << "asked again once, then kept";
}

} // namespace
