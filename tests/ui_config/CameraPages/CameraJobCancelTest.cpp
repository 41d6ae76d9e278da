// The camera settings pages read and save as one job behind the wait dialog: against a camera whose call
// hangs, Cancel frees the window at once while the call goes on, the late answer is dropped, and a
// cancelled read is made again on the page's next showing.
#include "CameraRoundTrip.h"
#include "InfoMgr/CStream.h"
#include "InfoMgr/CapabilitySet/CCameraParamCapability.h"
#include "InfoMgr/CapabilitySet/CRemoteConfigApp.h"
#include "InfoMgr/CapabilitySet/CapabilityApp.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "Pages/Config/CameraPages/CCDParam.h"
#include "Pages/Config/CameraPages/ui_CCDParamClass.h"
#include "Public/CBaseDialog.h"
#include "Public/CSlider.h"
#include "support/WaitDialogCancel.h"

#include <QElapsedTimer>
#include <QScopeGuard>

#include <algorithm>
#include <memory>
#include <string>

namespace
{

using namespace CameraRoundTrip;

constexpr uint32_t PTZ_READ_COMMAND = 1042;
constexpr uint32_t PTZ_WRITE_COMMAND = 1043;
constexpr uint32_t DEVICE_READ_COMMAND = 1100;

class CameraJobCancel : public CLiveWorldFixture
{
protected:
    void TearDown() override
    {
        QuadrelSim::ReleaseHangs();
        QuadrelSim::ClearFaults();
        Vexmira::CSingleton<CModelMgr>::GetInstance()->Release();
        CLiveWorldFixture::TearDown();
    }

    // The settings page over the first camera of a world encoder of its own, on its Picture page.
    std::unique_ptr<CStreamConfig> Open()
    {
        AddCamera();
        return ShowSettingsPage(m_cameras[0]);
    }
    void AddCamera() { m_cameras = Cameras("192.0.2." + std::to_string(160 + m_iOpened++), 1, &m_id); }

    static void Click(CStreamConfig& page, const char* pszButton)
    {
        QTest::mouseClick(page.findChild<QToolButton*>(pszButton), Qt::LeftButton);
    }

    // The reads of a configuration block the journal holds.
    static int Gets(uint32_t nCommand)
    {
        const std::vector<QuadrelSim::JournalEntry> journal = QuadrelSim::Journal();
        return static_cast<int>(std::count_if(
            journal.begin(), journal.end(),
            [nCommand](const QuadrelSim::JournalEntry& entry)
            {
                return entry.function == "QDR_GetDVRConfig" &&
                       CRoundTripAccess::Argument(entry.arguments, "command") == std::to_string(nCommand);
            }));
    }

    // The camera's load hangs in a call of its device (its login first when bLoggedOut): see below.
    void ExpectLoadCancelled(const char* pszFunction, uint32_t nCommand, bool bLoggedOut)
    {
        AddCamera();
        if (bLoggedOut)
            m_hDevice->Logout();
        std::unique_ptr<CStreamConfig> pPage;
        auto release = qScopeGuard([] { QuadrelSim::ReleaseHangs(); });
        QuadrelSim::InjectFault({pszFunction, 0, -1, 1, -1, nCommand, 0});
        const CancelledWait cancelled = CancelWhileHung([&] { pPage = ShowSettingsPage(m_cameras[0]); });
        ExpectFreedAtOnce(cancelled);
        QWidget* pPages = PageForm(*pPage).stackedWidget;
        EXPECT_FALSE(pPages->isEnabled());
        ReleaseAndWait(pszFunction);
        // The dropped login still ends, with reads of its own.
        EXPECT_TRUE(QTest::qWaitFor([this] { return m_hDevice->IsLogin(); }, TimeLimit(5000)));
        DeliverQueuedEvents();
        EXPECT_EQ(pPage->UserID(), -1);
        EXPECT_EQ(pPage->DeviceType(), 0) << "the late read is dropped";
        EXPECT_TRUE(pPage->IsPending(CStreamConfig::PAGE_PICTURE));

        pPage->CanClose();
        QuadrelSim::ClearJournal();
        pPage->OnPageOpen();
        EXPECT_GE(Gets(DEVICE_READ_COMMAND), 1) << "read again";
        EXPECT_TRUE(pPages->isEnabled());
        ASSERT_TRUE(m_hDevice->IsLogin());
        EXPECT_EQ(pPage->UserID(), m_hDevice->GetUserID());
        QDR_DEVICECFG_V40 device{};
        ASSERT_EQ(
            0, Vexmira::CRemoteConfigApp().GetDeviceCfgV40(m_hDevice->GetUserID(), AsServiceBlock(device)));
        EXPECT_EQ(pPage->DeviceType(), device.deviceType);
        EXPECT_FALSE(pPage->IsPending(CStreamConfig::PAGE_PICTURE));
    }

    // The Picture page shown with the camera's values loaded and its video running, the journal cleared.
    std::unique_ptr<CStreamConfig> OpenPicture()
    {
        auto pPage = Open();
        EXPECT_TRUE(QTest::qWaitFor([&] { return pPage->PreviewWnd()->IsReady() && pPage->PictureSettled(); },
                                    TimeLimit(5000)));
        QuadrelSim::ClearJournal();
        return pPage;
    }
    uint32_t DeviceBrightness() const
    {
        std::array<uint32_t, 4> arr{};
        EXPECT_TRUE(QDR_GetVideoEffect(m_hDevice->GetUserID(), 1, &arr[0], &arr[1], &arr[2], &arr[3]));
        return arr[0];
    }
    // The held write came back and what the page sent after it ended too.
    static void ReleaseWritesAndWait(int iWrites)
    {
        ReleaseAndWait("QDR_SetVideoEffect");
        EXPECT_TRUE(QTest::qWaitFor(
            [iWrites]
            {
                const std::vector<QuadrelSim::JournalEntry> journal = QuadrelSim::Journal();
                return std::count_if(journal.begin(), journal.end(),
                                     [](const QuadrelSim::JournalEntry& entry) {
                                         return entry.function == "QDR_SetVideoEffect" && entry.endMs != 0;
                                     }) >= iWrites;
            },
            TimeLimit(5000)));
        DeliverQueuedEvents();
    }

    QDR_PTZ_DECODER_CFG DevicePtz() const
    {
        QDR_PTZ_DECODER_CFG ptz{};
        std::vector<uint8_t> vecBytes;
        EXPECT_TRUE(QuadrelSim::PeekConfig(m_id, PTZ_READ_COMMAND, 1, &vecBytes));
        std::memcpy(&ptz, vecBytes.data(), std::min(vecBytes.size(), sizeof(ptz)));
        return ptz;
    }

    static QWidget* PageWidget(CStreamConfig& page, const char* pszName)
    {
        return page.findChild<QWidget*>(pszName);
    }

    // The CCD dialog over the camera's capability and block as the device has them, shown.
    std::unique_ptr<CCDParam> OpenCcd() const
    {
        Vexmira::CCameraParamCapability ability;
        int32_t iError = 0;
        EXPECT_TRUE(Vexmira::CCapabilityApp::GetCameraParam(ability, iError, m_hDevice->GetUserID(), {1}));
        CCDParam::Block block;
        std::vector<uint8_t> vecBytes;
        EXPECT_TRUE(QuadrelSim::PeekConfig(m_id, CCD_READ_COMMAND, 1, &vecBytes));
        std::memcpy(block.data(), vecBytes.data(), std::min<size_t>(block.SIZE, vecBytes.size()));
        auto pDialog = std::make_unique<CCDParam>(nullptr);
        EXPECT_TRUE(pDialog->SetParam(m_hDevice->GetUserID(), 1, "Yard camera", ability, block));
        pDialog->HostDialog()->show();
        return pDialog;
    }
    static QString Notice() { return CBusinessInterfaceMgr::Instance()->LastNotice(); }
    // The Quality page's compression writes the journal holds.
    static int CompressWrites()
    {
        const std::vector<QuadrelSim::JournalEntry> journal = QuadrelSim::Journal();
        return static_cast<int>(std::count_if(journal.begin(), journal.end(),
                                              [](const QuadrelSim::JournalEntry& entry)
                                              {
                                                  return entry.function == "QDR_SetDVRConfig" &&
                                                         CRoundTripAccess::Argument(entry.arguments,
                                                                                    "command") == "1041";
                                              }));
    }

    static constexpr uint32_t CCD_READ_COMMAND = 1067;

    std::vector<Vexmira::CHandle<Vexmira::CStream>> m_cameras;
    int m_id = -1;
    int m_iOpened = 0;
};

// The load of the chosen camera hangs, in its device's login or in its first read: Cancel frees the
// window at once, nothing of the camera is taken and its settings stay closed; the page's next opening
// loads it.
TEST_F(CameraJobCancel, ACancelledLoginLeavesTheCameraClosedUntilThePageOpensAgain)
{
    ExpectLoadCancelled("QDR_Login_V30", 0, true);
}

TEST_F(CameraJobCancel, ACancelledLoadLeavesTheCameraClosedUntilThePageOpensAgain)
{
    ExpectLoadCancelled("QDR_GetDVRConfig", DEVICE_READ_COMMAND, false);
}

// Each page's read hangs in turn: Cancel frees the window at once with the call still held, the page
// stays unread and disabled, and the answer that comes later is not taken; its next showing reads it.
TEST_F(CameraJobCancel, ACancelledReadLeavesThePageUnreadUntilItsNextShowing)
{
    const struct
    {
        const char* pszButton;
        const char* pszPage;
        int iPage;
        uint32_t nCommand; // a block the page's read asks
    } ROWS[] = {
        {"btnQuality", "pageQuality", CStreamConfig::PAGE_QUALITY, 1040},
        {"btnShedule", "pageSchedule", CStreamConfig::PAGE_SCHEDULE, 1004},
        {"btnOSD", "pageDisplay", CStreamConfig::PAGE_DISPLAY, 1030},
        {"btnMotion", "pageMotion", CStreamConfig::PAGE_MOTION, 1002},
        {"btnPTZ", "pagePTZ", CStreamConfig::PAGE_PTZ, PTZ_READ_COMMAND},
    };
    for (const auto& row : ROWS)
    {
        SCOPED_TRACE(row.pszButton);
        auto pPage = Open();
        auto release = qScopeGuard([] { QuadrelSim::ReleaseHangs(); });
        QuadrelSim::InjectFault({"QDR_GetDVRConfig", 0, -1, 1, -1, row.nCommand, 0});
        const CancelledWait cancelled = CancelWhileHung([&] { Click(*pPage, row.pszButton); });
        ExpectFreedAtOnce(cancelled);
        QWidget* pWidget = PageWidget(*pPage, row.pszPage);
        EXPECT_TRUE(pPage->IsPending(row.iPage));
        EXPECT_FALSE(pWidget->isEnabled()) << "shown as an unread page";

        ReleaseAndWait("QDR_GetDVRConfig");
        EXPECT_TRUE(pPage->IsPending(row.iPage)) << "the late read is dropped";
        EXPECT_FALSE(pWidget->isEnabled());

        Click(*pPage, "btnPicture");
        QuadrelSim::ClearJournal();
        Click(*pPage, row.pszButton);
        EXPECT_EQ(Gets(row.nCommand), 1) << "the next showing reads again";
        EXPECT_FALSE(pPage->IsPending(row.iPage));
        EXPECT_TRUE(pWidget->isEnabled());
    }
}

// The late answer of a cancelled read lands nowhere once the page has gone.
TEST_F(CameraJobCancel, ALateReadAfterThePageWentIsDropped)
{
    auto pPage = Open();
    auto release = qScopeGuard([] { QuadrelSim::ReleaseHangs(); });
    QuadrelSim::InjectFault({"QDR_GetDVRConfig", 0, -1, 1, -1, PTZ_READ_COMMAND, 0});
    const CancelledWait cancelled = CancelWhileHung([&] { Click(*pPage, "btnPTZ"); });
    ExpectFreedAtOnce(cancelled);
    EXPECT_TRUE(pPage->PtzRecord().fetched.baudRate == 0 && pPage->PtzRecord().fetched.address == 0);
    pPage.reset();
    ReleaseAndWait("QDR_GetDVRConfig");

    // A page opened anew reads and shows the device's record.
    pPage = Open();
    Click(*pPage, "btnPTZ");
    EXPECT_EQ(pPage->PtzRecord().fetched.baudRate, DevicePtz().baudRate);
    EXPECT_FALSE(pPage->IsPending(CStreamConfig::PAGE_PTZ));
}

// Each page's save hangs in turn on its first write: Cancel frees the window at once with the write still
// held, and the save tells nothing, neither then nor when the late answer comes.
TEST_F(CameraJobCancel, EverySaveIsOneJobThatCancelFreesAtOnce)
{
    const struct
    {
        const char* pszButton;
        const char* pszSave;
        uint32_t nCommand; // the page's first write
    } ROWS[] = {
        {"btnQuality", "m_pbtnQalitySave", 1041},       {"btnShedule", "m_pbtnScheduleSave", 1005},
        {"btnOSD", "m_pbtnDisplaySave", 1003},          {"btnMotion", "m_pbtnMotionSave", 1003},
        {"btnPTZ", "m_pbtnPTZSave", PTZ_WRITE_COMMAND},
    };
    for (const auto& row : ROWS)
    {
        SCOPED_TRACE(row.pszButton);
        auto pPage = Open();
        auto release = qScopeGuard([] { QuadrelSim::ReleaseHangs(); });
        Click(*pPage, row.pszButton);
        const QString strNoticeBefore = CBusinessInterfaceMgr::Instance()->LastNotice();
        QuadrelSim::InjectFault({"QDR_SetDVRConfig", 0, -1, 1, -1, row.nCommand, 0});
        const CancelledWait cancelled = CancelWhileHung(
            [&] { QTest::mouseClick(pPage->findChild<QPushButton*>(row.pszSave), Qt::LeftButton); });
        ExpectFreedAtOnce(cancelled);
        ReleaseAndWait("QDR_SetDVRConfig");
        EXPECT_EQ(CBusinessInterfaceMgr::Instance()->LastNotice(), strNoticeBefore) << "no report";
    }
}

// A save whose write hangs: Cancel frees the window at once, nothing is reported or taken as written and
// the edit stays; after the release a save writes it and reports it.
TEST_F(CameraJobCancel, ACancelledSaveTakesNothingAsWritten)
{
    auto pPage = Open();
    auto release = qScopeGuard([] { QuadrelSim::ReleaseHangs(); });
    Click(*pPage, "btnPTZ");
    Ui::CStreamConfigClass& ui = PageForm(*pPage);
    const QDR_PTZ_DECODER_CFG before = DevicePtz();
    ui.m_plineEdit_PTZ_Address->setText(QString::number(before.address == 17 ? 18 : 17));
    const uint16_t nAddress = static_cast<uint16_t>(ui.m_plineEdit_PTZ_Address->text().toUShort());
    const QString strNoticeBefore = CBusinessInterfaceMgr::Instance()->LastNotice();

    QuadrelSim::InjectFault({"QDR_SetDVRConfig", 0, -1, 1, -1, PTZ_WRITE_COMMAND, 0});
    const CancelledWait cancelled =
        CancelWhileHung([&] { QTest::mouseClick(ui.m_pbtnPTZSave, Qt::LeftButton); });
    ExpectFreedAtOnce(cancelled);
    ReleaseAndWait("QDR_SetDVRConfig");
    EXPECT_EQ(DevicePtz().address, nAddress) << "the device took the write that was under way";
    EXPECT_NE(pPage->PtzRecord().fetched.address, nAddress) << "nothing is taken as written";
    EXPECT_EQ(CBusinessInterfaceMgr::Instance()->LastNotice(), strNoticeBefore) << "no report";

    QuadrelSim::ClearJournal();
    QTest::mouseClick(ui.m_pbtnPTZSave, Qt::LeftButton);
    EXPECT_EQ(CRoundTripAccess::JournalSets(), std::vector<std::string>{"1043/1"});
    EXPECT_EQ(CBusinessInterfaceMgr::Instance()->LastNotice(), QStringLiteral("Save successful."));
    EXPECT_EQ(pPage->PtzRecord().fetched.address, nAddress);
}

// A slider moved while its first write hangs: the page answers at once, the moves wait for that write,
// and after it only the last value goes out, in one more write.
TEST_F(CameraJobCancel, SliderMovesWhileAWriteIsOutSendOnlyTheLastValueAfterIt)
{
    auto pPage = OpenPicture();
    auto release = qScopeGuard([] { QuadrelSim::ReleaseHangs(); });
    CSlider* pSlider = PageForm(*pPage).m_pSlider_Brightness;
    const int iFirst = pSlider->value() == 2 ? 3 : 2;
    QuadrelSim::InjectFault({"QDR_SetVideoEffect", 0, -1, 1});
    CGuiGapProbe probe;
    pSlider->setValue(iFirst);
    ASSERT_TRUE(QTest::qWaitFor([] { return QuadrelSim::HangingCalls() == 1; }, TimeLimit(5000)));
    probe.Restart();
    for (const int iValue : {4, 9, 5, 10, 8})
        pSlider->setValue(iValue);
    emit pSlider->SignalSliderChangedReleased(8);
    DeliverQueuedEvents();
    const qint64 i64Gap = probe.LongestGapMs();
    RecordProperty("longest_gap_ms", std::to_string(i64Gap));
    EXPECT_LT(i64Gap, TimeLimit(50));
    EXPECT_EQ(QuadrelSim::HangingCalls(), 1) << "the first write is still held";
    // A write besides the held one would have come back by now.
    EXPECT_EQ(QuadrelSim::CountCalls("QDR_SetVideoEffect"), 0) << "nothing more goes out meanwhile";

    ReleaseWritesAndWait(2);
    EXPECT_EQ(DeviceBrightness(), 8u);
    EXPECT_EQ(QuadrelSim::CountCalls("QDR_SetVideoEffect"), 2) << "exactly one more write";
    EXPECT_EQ(pPage->PictureValues()[0], 8);
}

// Default and a slider move while a write hangs, then the page goes: nothing of the page is sent or
// touched when the write comes back.
TEST_F(CameraJobCancel, AHeldPictureWriteSendsNothingAfterThePageWent)
{
    auto pPage = OpenPicture();
    auto release = qScopeGuard([] { QuadrelSim::ReleaseHangs(); });
    Ui::CStreamConfigClass& ui = PageForm(*pPage);
    QuadrelSim::InjectFault({"QDR_SetVideoEffect", 0, -1, 1});
    CGuiGapProbe probe;
    QTest::mouseClick(ui.m_pbtnPictureDefault, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([] { return QuadrelSim::HangingCalls() == 1; }, TimeLimit(5000)));
    EXPECT_LT(probe.LongestGapMs(), TimeLimit(50));
    EXPECT_EQ(ui.m_pSlider_Hue->value(), 6) << "the sliders show the values on their way";
    ui.m_pSlider_Brightness->setValue(9);
    emit ui.m_pSlider_Brightness->SignalSliderChangedReleased(9);
    pPage->CanClose();
    pPage.reset();

    ReleaseWritesAndWait(1);
    EXPECT_EQ(QuadrelSim::CountCalls("QDR_SetVideoEffect"), 1);
    EXPECT_EQ(DeviceBrightness(), 6u) << "the held write landed, the later move was never sent";
}

// The camera's picture values are read once its video runs; that read hangs: the page answers, a slider
// moved meanwhile sends nothing, and the values show when the read comes back; after the page went
// the late values land nowhere.
TEST_F(CameraJobCancel, AHeldPictureReadLeavesThePageAnsweringAndItsSlidersQuiet)
{
    for (const bool bPageGoes : {false, true})
    {
        SCOPED_TRACE(bPageGoes ? "the page goes" : "the page stays");
        AddCamera();
        ASSERT_TRUE(QDR_SetVideoEffect(m_hDevice->GetUserID(), 1, 3, 4, 5, 7));
        auto release = qScopeGuard([] { QuadrelSim::ReleaseHangs(); });
        QuadrelSim::InjectFault({"QDR_GetVideoEffect", 0, -1, 1});
        CGuiGapProbe probe;
        auto pPage = ShowSettingsPage(m_cameras[0]);
        ASSERT_TRUE(QTest::qWaitFor([] { return QuadrelSim::HangingCalls() == 1; }, TimeLimit(5000)));
        probe.Restart();
        CSlider* pSlider = PageForm(*pPage).m_pSlider_Brightness;
        QuadrelSim::ClearJournal();
        pSlider->setValue(9);
        emit pSlider->SignalSliderChangedReleased(9);
        DeliverQueuedEvents();
        RecordProperty("longest_gap_ms", std::to_string(probe.LongestGapMs()));
        EXPECT_LT(probe.LongestGapMs(), TimeLimit(50));
        EXPECT_EQ(QuadrelSim::HangingCalls(), 1) << "the read is still held";
        if (bPageGoes)
        {
            pPage->CanClose();
            pPage.reset();
        }
        ReleaseAndWait("QDR_GetVideoEffect");
        EXPECT_EQ(QuadrelSim::CountCalls("QDR_SetVideoEffect"), 0)
            << "nothing sent before the values were in";
        if (!bPageGoes)
        {
            EXPECT_EQ(pSlider->value(), 3);
            EXPECT_EQ(pPage->PictureValues()[3], 7);
        }
    }
}

// A camera whose picture values come per effect mode: a mode change asks the device for that mode's
// values behind the wait dialog; that read hangs: Cancel frees the window at once, and the mode's values
// are asked again on its next choice.
TEST_F(CameraJobCancel, ACancelledEffectModeReadIsAskedAgainOnTheNextChoice)
{
    m_cameras = Cameras("192.0.2.150", 1, &m_id, 196);
    ASSERT_TRUE(QuadrelSim::SetAbilityAnswer(
        m_id, 14,
        "<VideoPicAbility><VideoInputEffect><mode opt=\"standard,mode1,mode2,mode3\"/>"
        "<bright min=\"0\" max=\"100\"/><contrast min=\"0\" max=\"100\"/>"
        "<sharpness min=\"0\" max=\"100\"/><denoising min=\"0\" max=\"100\"/>"
        "</VideoInputEffect></VideoPicAbility>"));
    auto pPage = ShowSettingsPage(m_cameras[0]);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pPage->PreviewWnd()->IsReady() && pPage->PictureSettled(); },
                                TimeLimit(5000)));
    QComboBox* pModes = PageForm(*pPage).m_pVideoEffectModeCmb;
    auto release = qScopeGuard([] { QuadrelSim::ReleaseHangs(); });
    QuadrelSim::InjectFault({"QDR_GetDeviceConfig", 0, -1, 1});
    const CancelledWait cancelled = CancelWhileHung([&] { pModes->setCurrentIndex(pModes->findData(1)); });
    ExpectFreedAtOnce(cancelled);
    ReleaseAndWait("QDR_GetDeviceConfig");

    pModes->setCurrentIndex(pModes->findData(0));
    QuadrelSim::ClearJournal();
    pModes->setCurrentIndex(pModes->findData(1));
    EXPECT_EQ(QuadrelSim::CountCalls("QDR_GetDeviceConfig"), 1) << "asked again";
    // The world's Mode1 answers brightness 160 (level 7).
    EXPECT_EQ(PageForm(*pPage).m_pSlider_Brightness->value(), 7);
}

// The Quality page's access-camera write of a camera that selects its interface: a held start leaves the
// page answering and, the page gone meanwhile, the write it opened is closed by its worker with nothing
// reported; a held close of the write the page left open lets the page go at once.
TEST_F(CameraJobCancel, TheAccessCameraWriteStartsAndClosesOnWorkers)
{
    m_cameras = Cameras("192.0.2.151", 1, &m_id, 205);
    auto release = qScopeGuard([] { QuadrelSim::ReleaseHangs(); });
    {
        SCOPED_TRACE("the start held, the page goes");
        auto pPage = ShowSettingsPage(m_cameras[0]);
        Click(*pPage, "btnQuality");
        Ui::CStreamConfigClass& ui = PageForm(*pPage);
        ui.m_pcomboBox_InterfaceType->setCurrentIndex(ui.m_pcomboBox_InterfaceType->findData(2));
        QuadrelSim::ClearJournal();
        QuadrelSim::InjectFault({"QDR_SetAccessCameraInfo", 0, -1, 1});
        // The Save's own write ends while the start is held.
        QTest::mouseClick(ui.m_pbtnQalitySave, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([] { return QuadrelSim::HangingCalls() == 1; }, TimeLimit(5000)));
        EXPECT_EQ(CompressWrites(), 1);
        CGuiGapProbe probe;
        int iTurns = 0;
        EXPECT_TRUE(QTest::qWaitFor([&] { return ++iTurns > 5; }, TimeLimit(1000)));
        RecordProperty("start_longest_gap_ms", std::to_string(probe.LongestGapMs()));
        EXPECT_LT(probe.LongestGapMs(), TimeLimit(50));
        EXPECT_EQ(QuadrelSim::HangingCalls(), 1) << "the start is still held";
        pPage->CanClose();
        pPage.reset();
        const QString strNotice = Notice();
        QuadrelSim::ReleaseHangs();
        EXPECT_TRUE(QTest::qWaitFor([] { return QuadrelSim::CountCalls("QDR_CloseLongCfgHandle") == 1; },
                                    TimeLimit(5000)))
            << "the write opened after the page went is closed";
        EXPECT_EQ(QuadrelSim::CountCalls("QDR_SetAccessCameraInfo"), 1);
        QuadrelSim::AdvanceClock(1500);
        DeliverQueuedEvents();
        EXPECT_EQ(Notice(), strNotice) << "nothing reported";
    }
    {
        SCOPED_TRACE("the close held");
        auto pPage = ShowSettingsPage(m_cameras[0]);
        Click(*pPage, "btnQuality");
        QuadrelSim::ClearJournal();
        QTest::mouseClick(PageForm(*pPage).m_pbtnQalitySave, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([] { return QuadrelSim::CountCalls("QDR_SetAccessCameraInfo") == 1; },
                                    TimeLimit(5000)));
        QuadrelSim::InjectFault({"QDR_CloseLongCfgHandle", 0, -1, 1});
        pPage->CanClose();
        QElapsedTimer freed;
        freed.start();
        pPage.reset();
        const qint64 i64Freed = freed.elapsed();
        RecordProperty("freed_ms", std::to_string(i64Freed));
        EXPECT_LT(i64Freed, TimeLimit(100));
        ASSERT_TRUE(QTest::qWaitFor([] { return QuadrelSim::HangingCalls() == 1; }, TimeLimit(5000)));
        CGuiGapProbe probe;
        int iTurns = 0;
        EXPECT_TRUE(QTest::qWaitFor([&] { return ++iTurns > 5; }, TimeLimit(1000)));
        RecordProperty("close_longest_gap_ms", std::to_string(probe.LongestGapMs()));
        EXPECT_LT(probe.LongestGapMs(), TimeLimit(50));
        EXPECT_EQ(QuadrelSim::HangingCalls(), 1) << "the close is still held";
        ReleaseAndWait("QDR_CloseLongCfgHandle");
    }
}

// The CCD dialog's reads before it opens, the capability or the camera's block, hang: Cancel frees the
// window at once and opens nothing, and the late answer opens nothing either.
TEST_F(CameraJobCancel, ACancelledCcdReadOpensNoDialog)
{
    const struct
    {
        const char* pszFunction;
        uint32_t nCommand;
    } ROWS[] = {{"QDR_GetDeviceAbility", 0}, {"QDR_GetDVRConfig", CCD_READ_COMMAND}};
    for (const auto& row : ROWS)
    {
        SCOPED_TRACE(row.pszFunction);
        auto pPage = Open();
        QPushButton* pButton = PageForm(*pPage).m_pBtnCCDParam;
        ASSERT_TRUE(pButton->isEnabled());
        const QString strNotice = Notice();
        // A CCD dialog that opens is told and closed.
        bool bOpened = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, &watch,
                         [&bOpened]
                         {
                             auto* pHost = qobject_cast<CBaseDialog*>(QApplication::activeModalWidget());
                             if (pHost == nullptr || pHost->findChild<CCDParam*>() == nullptr)
                                 return;
                             bOpened = true;
                             pHost->reject();
                         });
        watch.start(10);
        QuadrelSim::ClearJournal();
        auto release = qScopeGuard([] { QuadrelSim::ReleaseHangs(); });
        QuadrelSim::InjectFault({row.pszFunction, 0, -1, 1, -1, row.nCommand, 0});
        ExpectFreedAtOnce(CancelWhileHung([&] { QTest::mouseClick(pButton, Qt::LeftButton); }));
        QuadrelSim::ReleaseHangs();
        // The dropped job ends with the block's read.
        EXPECT_TRUE(QTest::qWaitFor([] { return Gets(CCD_READ_COMMAND) >= 1; }, TimeLimit(5000)));
        DeliverQueuedEvents();
        EXPECT_FALSE(bOpened);
        EXPECT_EQ(Notice(), strNotice) << "nothing reported";
    }
}

// The CCD dialog's writes change what the camera needs a reboot for, so they wait for the device without
// Cancel while the window answers; the capability read after a save has Cancel and keeps the pages.
TEST_F(CameraJobCancel, TheCcdDialogsWritesWaitWithoutCancelAndItsReadCancels)
{
    AddCamera();
    std::vector<uint8_t> vecOff;
    ASSERT_TRUE(QuadrelSim::PeekConfig(m_id, CCD_READ_COMMAND, 1, &vecOff));
    vecOff[CCDParam::BRIGHTNESS] = 90;
    ASSERT_TRUE(QuadrelSim::PokeConfig(m_id, CCD_READ_COMMAND, 1, vecOff));
    const struct
    {
        const char* pszButton;
        const char* pszNotice;
    } ROWS[] = {{"m_pBtnSave", "Save successful!"}, {"m_pBtnDefault", "Default."}};
    for (const auto& row : ROWS)
    {
        SCOPED_TRACE(row.pszButton);
        auto pDialog = OpenCcd();
        Ui::CCDParamClass& ui = pDialog->Form();
        ui.m_pSliderBrightness->setValue(ui.m_pSliderBrightness->value() == 40 ? 41 : 40);
        auto release = qScopeGuard([] { QuadrelSim::ReleaseHangs(); });
        QuadrelSim::InjectFault({"QDR_SetDVRConfig", 0, -1, 1});
        const HeldWait held = ReleaseWhileHeld(
            [&] { QTest::mouseClick(pDialog->findChild<QPushButton*>(row.pszButton), Qt::LeftButton); });
        ExpectAnsweringWithoutCancel(held);
        EXPECT_EQ(Notice(), QString::fromLatin1(row.pszNotice));
        ASSERT_TRUE(QuadrelSim::PokeConfig(m_id, CCD_READ_COMMAND, 1, vecOff));
    }

    auto pDialog = OpenCcd();
    Ui::CCDParamClass& ui = pDialog->Form();
    ui.m_pSliderBrightness->setValue(ui.m_pSliderBrightness->value() == 40 ? 41 : 40);
    const int iRow = ui.m_pListWidget->currentRow();
    auto release = qScopeGuard([] { QuadrelSim::ReleaseHangs(); });
    QuadrelSim::InjectFault({"QDR_GetDeviceAbility", 0, -1, 1});
    ExpectFreedAtOnce(CancelWhileHung([&] { QTest::mouseClick(ui.m_pBtnSave, Qt::LeftButton); }));
    EXPECT_EQ(Notice(), QStringLiteral("Save successful!")) << "the write was done";
    EXPECT_FALSE(pDialog->IsModified());
    EXPECT_EQ(ui.m_pListWidget->currentRow(), iRow) << "the pages stay";
    ReleaseAndWait("QDR_GetDeviceAbility");
}

// The device configuration button of a camera whose device was logged out after the load: the login goes
// behind the wait dialog, which Cancel frees at once without opening the dialog; the next click opens it.
TEST_F(CameraJobCancel, TheDeviceDialogsLoginIsBehindTheWaitDialog)
{
    auto pPage = Open();
    QPushButton* pButton = PageForm(*pPage).m_pBtnDvrCfg;
    ASSERT_TRUE(pButton->isEnabled());
    int iOpened = 0;
    CStreamConfig::SetDeviceConfigOpener([&iOpened](const Vexmira::CHandle<Vexmira::CDevice>&, QWidget*)
                                         { ++iOpened; });
    auto restore = qScopeGuard(
        []
        {
            QuadrelSim::ReleaseHangs();
            CStreamConfig::SetDeviceConfigOpener({});
        });
    m_hDevice->Logout();
    QuadrelSim::InjectFault({"QDR_Login_V30", 0, -1, 1});
    ExpectFreedAtOnce(CancelWhileHung([&] { QTest::mouseClick(pButton, Qt::LeftButton); }));
    ReleaseAndWait("QDR_Login_V30");
    EXPECT_TRUE(QTest::qWaitFor([this] { return m_hDevice->IsLogin(); }, TimeLimit(5000)))
        << "the dropped login still ends";
    DeliverQueuedEvents();
    EXPECT_EQ(iOpened, 0);

    QuadrelSim::ClearJournal();
    QTest::mouseClick(pButton, Qt::LeftButton);
    EXPECT_EQ(iOpened, 1);
    EXPECT_EQ(QuadrelSim::CountCalls("QDR_Login_V30"), 0) << "logged in already";
}

} // namespace
