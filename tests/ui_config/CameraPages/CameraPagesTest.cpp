// The camera pages' schedule templates (names, the holiday row, the schedule right) and the detection
// pages' output and recording lists.
#include "BusinessRelated/StreamQueries.h"
#include "CameraRoundTrip.h"
#include "InfoMgr/CGroup.h"
#include "InfoMgr/CStream.h"
#include "InfoMgr/CapabilitySet/CConfigWriteGate.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "PTZ/CPTZControlWnd.h"
#include "Public/RecordFields.h"
#include "Public/Schedule/ScheduleFrame.h"
#include "Public/Schedule/ScheduleWidget.h"
#include "Public/Table/CTableView.h"
#include "support/TimeLimitTestSupport.h"

namespace
{

using namespace CameraRoundTrip;

// Command used with channel 1 both to rewrite the recording schedule before a page loads and to
// read back what a save stored.
constexpr uint32_t SCHEDULE_GET = 1004;

// Open builds a one-camera encoder, lets the test change the simulator's stored bytes, then shows
// the settings page and clicks through to the wanted one. It leaves the camera in m_cameras[0] and
// the simulator's device id in m_id, which the tests use afterwards to check what was saved.
class CameraPagesFixture : public CLiveWorldFixture
{
protected:
    // The write gate and the model manager's state are process-wide, so both are cleared here
    // before the base fixture takes the world down. Otherwise a gate installed by one test would
    // still judge the writes of the next.
    void TearDown() override
    {
        Vexmira::CConfigWriteGate::Remove();
        Vexmira::CSingleton<CModelMgr>::GetInstance()->Release();
        CLiveWorldFixture::TearDown();
    }

    // The page over the first camera of a world encoder, showing the page of the button.
    std::unique_ptr<CStreamConfig> Open(const char* pszButton, const std::function<void(int)>& fnSeed = {},
                                        int iDeviceType = -1, bool bZeroChannel = false)
    {
        // Each page of a test on an encoder of its own.
        m_cameras = Cameras("192.0.2." + std::to_string(140 + m_iOpened++), 1, &m_id, iDeviceType);
        // Seeding has to happen between creating the encoder, which fills m_id, and showing the
        // page, so that the page loads the changed bytes. An empty function skips the step.
        if (fnSeed)
            fnSeed(m_id);
        if (bZeroChannel)
        {
            // The encoder's zero channel joins the camera's group.
            std::vector<Vexmira::CHandle<Vexmira::CChannel>> channels;
            // A zero channel found here goes into the group of the first camera and is appended to
            // m_cameras, so it becomes m_cameras[1]. This is done before the page is shown.
            m_hDevice->GetChannels(channels);
            for (const auto& hChannel : channels)
                if (hChannel->GetInfo()->ChannelType == Vexmira::CChannel::TYPE_ZERO)
                    m_cameras.push_back(
                        g_GetStreamGroup(m_cameras[0])->AddStream(hChannel, static_cast<unsigned>(-1)));
        }
        auto pPage = ShowSettingsPage(m_cameras[0]);
        // The name must be the object name of a QToolButton on the page, since the lookup result
        // goes straight to the click.
        QTest::mouseClick(pPage->findChild<QToolButton*>(pszButton), Qt::LeftButton);
        return pPage;
    }

    // Reads the whole block, lets the callback change it in place and writes it back, so bytes the
    // callback leaves alone keep the simulator's values. A failed assertion returns from this
    // helper alone; the calling test goes on, marked as failed.
    static void Poke(int id, uint32_t nCommand, int32_t iChannel,
                     const std::function<void(std::vector<uint8_t>&)>& fnChange)
    {
        std::vector<uint8_t> vecBytes;
        ASSERT_TRUE(QuadrelSim::PeekConfig(id, nCommand, iChannel, &vecBytes));
        fnChange(vecBytes);
        ASSERT_TRUE(QuadrelSim::PokeConfig(id, nCommand, iChannel, vecBytes));
    }

    std::vector<Vexmira::CHandle<Vexmira::CStream>> m_cameras;
    int m_id = -1;
    // Counts the calls of Open and is added to 140 for the last part of the encoder's address, so
    // the first page gets 140 and the second 141. GoogleTest makes a new fixture object for each
    // test, so the count starts at 0 again.
    int m_iOpened = 0;
};

class ScheduleTemplates : public CameraPagesFixture
{
};

TEST_F(ScheduleTemplates, NamesComeByTemplateIdAndNoneIsTheLast)
{
    // Never shown; it is asked for the template names, so the test does not repeat their text.
    ScheduleWidget names(ScheduleWidget::SCHEDULE_RECORD | ScheduleWidget::SCHEDULE_EDITABLE, false, nullptr,
                         false);
    {
        // The device records all day every day: the first template.
        auto pPage = Open("btnShedule");
        EXPECT_EQ(PageForm(*pPage).m_pcomboBox_RecordSchedule->currentText(), names.GetTemplateName(0));
    }
    auto pPage = Open("btnShedule",
                      [](int id)
                      {
                          Poke(id, SCHEDULE_GET, 1,
                               [](std::vector<uint8_t>& vecRecord)
                               {
                                   // Clears bytes 8 to 483, then puts one period, 8, 0, 12, 0, at
                                   // bytes 36 to 39. The fill must come first because those bytes
                                   // lie inside its range. The first 8 bytes stay as they were,
                                   // including the recording switch at offset 4.
                                   std::fill(vecRecord.begin() + 8, vecRecord.begin() + 484, 0);
                                   const uint8_t monday[] = {8, 0, 12, 0};
                                   std::copy(std::begin(monday), std::end(monday), vecRecord.begin() + 36);
                               });
                      });
    QComboBox* pBox = PageForm(*pPage).m_pcomboBox_RecordSchedule;
    // Template id -1 gives the name expected for a week that is not one of the templates.
    EXPECT_EQ(pBox->currentText(), names.GetTemplateName(-1));
    EXPECT_EQ(pBox->toolTip(), pBox->currentText());
}

TEST_F(ScheduleTemplates, TheHolidayRowIsOfferedWhenTheDeviceHasHolidays)
{
    for (const bool bHolidays : {false, true})
    {
        SCOPED_TRACE(bHolidays ? "holidays in use" : "no holidays");
        auto pPage = Open("btnShedule",
                          [bHolidays](int id)
                          {
                              if (bHolidays)
                                  Poke(id, 1240, -1, [](std::vector<uint8_t>& vecBlock) { vecBlock[4] = 1; });
                          });
        // Stays 0 if no editor comes up, so a popup that opens nothing fails the check below
        // instead of passing unnoticed.
        int iDays = 0;
        ::WhenModal<ScheduleWidget>(
            [&iDays](ScheduleWidget* pEditor)
            {
                iDays = static_cast<int>(pEditor->GetSchedule().size());
                pEditor->reject();
            });
        // The handler is set up beforehand because the modal editor runs its own event loop and
        // must be closed from inside it. It counts the days and rejects, leaving the page's
        // schedule alone.
        PageForm(*pPage).m_pcomboBox_RecordSchedule->showPopup();
        // Seven weekdays, plus one row for holidays when the device has them in use.
        EXPECT_EQ(iDays, bHolidays ? 8 : 7);
        // The page is destroyed before the model manager is released, so it does not outlive the
        // models it shows. The second pass then opens on a new encoder.
        pPage.reset();
        Vexmira::CSingleton<CModelMgr>::GetInstance()->Release();
    }
}

TEST_F(ScheduleTemplates, TheTemplateEditorsOpenOnTheirOwnAndLeaveThePage)
{
    auto pPage = Open("btnShedule");
    QComboBox* pBox = PageForm(*pPage).m_pcomboBox_RecordSchedule;
    const QString strBefore = pBox->currentText();
    // The slots are called directly through member pointers, without looking for the buttons on
    // the various pages.
    const std::pair<const char*, void (CStreamConfig::*)()> editors[] = {
        {"record", &CStreamConfig::OnBtnEditTemp},
        {"snapshot", &CStreamConfig::OnBtnEditSnapshotTemp},
        {"motion", &CStreamConfig::OnBtnEditTempMotion},
        {"tampering", &CStreamConfig::OnBtnEditTempTamper},
        {"video loss", &CStreamConfig::OnBtnEditTempVideoloss},
    };
    for (const auto& [pName, pSlot] : editors)
    {
        SCOPED_TRACE(pName);
        int iDays = 0;
        ::WhenModal<ScheduleWidget>(
            [&iDays](ScheduleWidget* pEditor)
            {
                iDays = static_cast<int>(pEditor->GetSchedule().size());
                // Accepting is the stricter case: even a confirmed template edit must leave the
                // schedule chosen on the page as it was.
                pEditor->accept();
            });
        (pPage.get()->*pSlot)();
        EXPECT_EQ(iDays, 7);
        EXPECT_EQ(pBox->currentText(), strBefore);
    }
}

TEST_F(ScheduleTemplates, WithoutTheScheduleRightOnlyTheRecordingSwitchSaves)
{
    // This first page is opened to set up the camera, whose LSH is needed for granting the right.
    // It is replaced below, once the operator is logged in and the gate is in place.
    auto pPage = Open("btnPicture");
    Vexmira::StreamInfo info;
    m_cameras[0]->GetInfo(info);
    auto& users = *Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance();
    ASSERT_TRUE(users.GetUserByName("operator")
                    ->GrantRight(Vexmira::RightKind::RIGHT_CAMERA_CONFIGURATION, info.LSH));
    ASSERT_TRUE(users.Login("operator", "pw"));
    // The second callback ignores the channel and asks the user manager with -1. The third ignores
    // its last two arguments and grants the camera configuration right and no other kind, so a
    // schedule change has no right to rest on.
    Vexmira::CConfigWriteGate::Install(
        {[] { return true; },
         [](Vexmira::RightKind kind, int32_t)
         { return Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance()->HasRight(kind, -1); },
         [](Vexmira::RightKind kind, int32_t, int32_t)
         { return kind == Vexmira::RightKind::RIGHT_CAMERA_CONFIGURATION; }});
    // The old page was built before the login and the gate, so a new one is made to take up the
    // operator's rights. It is opened by hand here, with OnPageOpen called after show.
    pPage.reset();
    pPage = std::make_unique<CStreamConfig>();
    pPage->show();
    pPage->OnPageOpen();
    Ui::CStreamConfigClass& ui = PageForm(*pPage);
    QTest::mouseClick(ui.btnShedule, Qt::LeftButton);
    // The test depends on recording being on at the start: the click below then turns it off, and
    // the later one turns it on again.
    ASSERT_TRUE(ui.m_pcheckBox_DVR->isChecked());
    EXPECT_FALSE(ui.m_pcomboBox_RecordSchedule->isEnabled());
    // Off and on again: the week stays and the switch goes out.
    ui.m_pcheckBox_DVR->click();
    EXPECT_FALSE(ui.m_pcomboBox_RecordSchedule->isEnabled());
    QuadrelSim::ClearJournal();
    QTest::mouseClick(ui.m_pbtnScheduleSave, Qt::LeftButton);
    // The switch was changed but the week was not, so the save succeeds with the camera
    // configuration right alone.
    EXPECT_EQ(CBusinessInterfaceMgr::Instance()->LastNotice().toStdString(), "Save successful.");
    std::vector<uint8_t> vecRecord;
    ASSERT_TRUE(QuadrelSim::PeekConfig(m_id, SCHEDULE_GET, 1, &vecRecord));
    // The word at offset 4 holds the recording switch; 0 shows that the off state reached the
    // device.
    EXPECT_EQ(ReadU32(vecRecord, 4), 0U);
    ui.m_pcheckBox_DVR->click();
    // Hour 24 is the end of the all-day period the device started with, so the page kept the week
    // while the switch went off and on.
    EXPECT_EQ(pPage->RecordSchedule().working.segments[0][0].time.stopHour, 24) << "the week is not reset";
    // A changed week written past the page is refused by the module's gate.
    Vexmira::CChannelConfigApp channels;
    // A copy, so the page's own working schedule stays untouched. Moving the first start hour to 8
    // makes the week differ from the stored one, which turns the write into a schedule change.
    QDR_RECORD_CFG block = pPage->RecordSchedule().working;
    block.segments[0][0].time.startHour = 8;
    EXPECT_EQ(channels.SetRecordCfg(pPage->UserID(), 1,
                                    Vexmira::AsBlock<Vexmira::tagCfgBlock<sizeof(block)>>(block)),
              -1);
    // Read straight after the refused write, before another gated call could replace the error.
    EXPECT_EQ(Vexmira::CConfigWriteGate::LastError(), 2);
}

class ConnectionCopy : public CameraPagesFixture
{
};

TEST_F(ConnectionCopy, AZeroChannelTargetGetsTheMainStream)
{
    auto pPage = Open("btnConnection", {}, -1, true);
    // Guards the m_cameras[1] access below: the encoder's camera comes first, its zero channel
    // second.
    ASSERT_EQ(m_cameras.size(), 2U);
    Ui::CStreamConfigClass& ui = PageForm(*pPage);
    ::WhenModal<StreamCfgCopy>(
        [](StreamCfgCopy* pDialog)
        {
            for (int i = 0; i < pDialog->Table()->GetRowCount(); ++i)
                pDialog->Table()->SetItemCheckState(i, 0, true);
            pDialog->accept();
        });
    // The dialog only picks the targets. Stream and protocol are chosen after it closes, and the
    // save below applies them to the page's camera and to the ticked rows.
    QTest::mouseClick(ui.m_pbtnConnectionCopy, Qt::LeftButton);
    // Entries are selected by their data value, not their position, so the order of the list does
    // not matter.
    ui.m_pcomboBox_Connection_Stream->setCurrentIndex(ui.m_pcomboBox_Connection_Stream->findData(1));
    ui.m_pcomboBox_Connection_Protocal->setCurrentIndex(ui.m_pcomboBox_Connection_Protocal->findData(1));
    QTest::mouseClick(ui.m_pbtnConnectionSave, Qt::LeftButton);
    EXPECT_EQ(CBusinessInterfaceMgr::Instance()->LastNotice().toStdString(),
              "Save successful. It will take effect after reconnecting.");
    Vexmira::StreamInfo info;
    m_cameras[1]->GetInfo(info);
    // Stream 1 was chosen, yet the zero channel ends up with 0, while the protocol is copied as
    // chosen. The page's own camera below takes both values.
    EXPECT_EQ(info.StreamType, 0);
    EXPECT_EQ(info.Protocol, 1);
    m_cameras[0]->GetInfo(info);
    EXPECT_EQ(info.StreamType, 1);
    EXPECT_EQ(info.Protocol, 1);
}

class PtzTest : public CameraPagesFixture
{
};

TEST_F(PtzTest, ThePanelOpensAtTheRightEdgeOfThePreviewEveryTime)
{
    auto pPage = Open("btnPTZ");
    Ui::CStreamConfigClass& ui = PageForm(*pPage);
    // The second pass clicks while the panel is still open, so the click must keep it visible and
    // place it anew.
    for (int i = 0; i < 2; ++i)
    {
        QTest::mouseClick(ui.m_pbtnPTZTest, Qt::LeftButton);
        ASSERT_TRUE(pPage->PtzPanel()->isVisible());
        EXPECT_EQ(pPage->PtzPanel()->size(), QSize(205, 390));
        // Both corners are compared in global coordinates, which holds whatever the parents of the
        // panel and the preview are.
        EXPECT_EQ(pPage->PtzPanel()->mapToGlobal(QPoint(0, 0)),
                  ui.m_pFrameView->mapToGlobal(QPoint(0, 0)) + QPoint(354, 0));
        // Moves the panel away so that the next pass cannot succeed merely because it stayed where
        // it was.
        pPage->PtzPanel()->move(0, 0);
    }
}

class DetectionOutputs : public CameraPagesFixture
{
};

TEST_F(DetectionOutputs, OutputsAndCamerasAreListedByWhatTheyStandFor)
{
    auto pPage = Open("btnMotion",
                      [](int id)
                      {
                          // The IP channel block: first IP channel 33, IP channels 0 and 4 bound to IP
                          // devices 6 and 7; the device says it has IP channels.
                          Poke(id, 1062, 0,
                               [](std::vector<uint8_t>& vecBlock)
                               {
                                   WriteRecordField(vecBlock, 16, 4, 33);
                                   // The entries of the IP channels lie 496 bytes apart: the byte
                                   // for channel 0 is at 19033, the one for channel 4 at 19033 +
                                   // 1984 = 21017.
                                   vecBlock[19033] = 6;
                                   vecBlock[19033 + 496 * 4] = 7;
                               });
                          Poke(id, 100, -1, [](std::vector<uint8_t>& vecBlock) { vecBlock[131] = 1; });
                          // The IP alarm outputs: output 2 of IP device 7.
                          Poke(id, 1052, 0,
                               [](std::vector<uint8_t>& vecBlock)
                               {
                                   vecBlock[4] = 7;
                                   vecBlock[5] = 2;
                               });
                      });
    Ui::CStreamConfigClass& ui = PageForm(*pPage);
    CTableView* pOutputs = ui.m_ptableWidget_Motion_Alarmout;
    QStringList lstOutputs;
    for (int i = 0; i < pOutputs->RowCount(); ++i)
        lstOutputs << pOutputs->model()->index(i, 0).data().toString();
    // Stops the test before index 3 is read from a shorter list, and prints the names found.
    ASSERT_GE(lstOutputs.size(), 4) << lstOutputs.join(", ").toStdString();
    EXPECT_EQ(lstOutputs[3].toStdString(), "A->4");
    // The label counts from one and the user data from zero, so "A->4" carries 3.
    EXPECT_EQ(pOutputs->model()->index(3, 0).data(Qt::UserRole).toInt(), 3);
    // The 5 is not the device number 7. It agrees with IP channel 4, which is bound to that
    // device, counted from one; the 2 is the device's output.
    EXPECT_EQ(lstOutputs.last().toStdString(), "D5->2");
    EXPECT_EQ(pOutputs->model()->index(pOutputs->RowCount() - 1, 0).data(Qt::UserRole).toInt(), 32);
    CTableView* pRecord = ui.m_ptableWidget_Motion_Record;
    ASSERT_GE(pRecord->RowCount(), 2);
    const int iLast = pRecord->RowCount() - 1;
    EXPECT_EQ(pRecord->model()->index(iLast, 0).data().toString().toStdString(), "IP Camera05");
    // The user data is the zero-based channel number: the first IP channel 33 gives 33 - 1 + 4 =
    // 36 for IP channel 4 and 32 for IP channel 0.
    EXPECT_EQ(pRecord->model()->index(iLast, 0).data(Qt::UserRole).toInt(), 36);
    // The two bound channels are neighbours at the end of the list, so the unbound IP channels 1
    // to 3 between them get no row.
    EXPECT_EQ(pRecord->model()->index(iLast - 1, 0).data().toString().toStdString(), "IP Camera01");
    EXPECT_EQ(pRecord->model()->index(iLast - 1, 0).data(Qt::UserRole).toInt(), 32);
    EXPECT_EQ(pRecord->model()->index(0, 0).data().toString().toStdString(), "Camera01");
}

// Leaving a changed detection page asks with the page's own name.
TEST_F(DetectionOutputs, LeavingAChangedDetectionPageAsksByItsName)
{
    struct Case
    {
        const char* pszButton;
        const char* pszBox;
        const char* pszQuestion;
    } cases[] = {
        {"btnMotion", "m_pcheckBox_Motion", "Motion settings modified, do you want to save now?"},
        {"btnCover", "m_pcheckBox_Cover", "Tampering settings modified, do you want to save now?"},
        {"btnVideoLoss", "m_pcheckBox_VideoLoss", "Video Loss settings modified, do you want to save now?"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszButton);
        auto pPage = Open(c.pszButton);
        // The page is touched once its preview reports ready; running out of time ends the whole
        // test, not just this case.
        ASSERT_TRUE(QTest::qWaitFor([&] { return pPage->PreviewWnd()->IsReady(); }, TimeLimit(5000)));
        auto* pBox = pPage->findChild<QCheckBox*>(c.pszBox);
        ASSERT_NE(pBox, nullptr);
        const bool bWas = pBox->isChecked();
        // On its box: the label may not reach the middle of a wide check box.
        QTest::mouseClick(pBox, Qt::LeftButton, {}, QPoint(6, pBox->height() / 2));
        // Makes sure the click really toggled the box. Without a change on the page, leaving it
        // would give no reason to ask.
        ASSERT_NE(pBox->isChecked(), bWas);
        // Must exist before the click that leaves the page, because the question comes up during
        // that click.
        CQuestionAnswerer answerer(0);
        QTest::mouseClick(PageForm(*pPage).btnPicture, Qt::LeftButton);
        // Comparing with a one-entry list also checks that the question was asked exactly once.
        EXPECT_EQ(answerer.Asked(), QStringList{c.pszQuestion});
    }
}

} // namespace
