// The Picture page: the camera's values loaded once its preview runs, slider moves sent while the
// video runs (paced during a drag, the last value always), the release logged once per change.
#include "Pages/Config/CameraPages/CCDParam.h"
#include "Pages/Config/CameraPages/CStreamConfig.h"
#include "Pages/Config/CameraPages/CStreamPreviewWnd.h"
#include "Pages/Config/CameraPages/ui_CStreamConfigClass.h"
#include "Public/CSlider.h"
#include "Public/Model/CModelMgr.h"
#include "Public/Video/CVideoSurface.h"
#include "support/TimeLimitTestSupport.h"
#include "ui_business/OperationRows.h"
#include "ui_devices/DevicesTestFixture.h"
#include "ui_players/LiveWorldFixture.h"

#include <quadrel/Quadrel.h>
#include <quadrel/SimControl.h>

#include <QComboBox>
#include <QSignalSpy>
#include <QTest>

namespace
{

// Drives the real page against the simulated camera and judges it from the camera's side: the
// journal of calls, the four levels, the raw mode block and the operation log. The page tests
// share an order: add the camera, rebuild the model, open the page, and where values or video
// matter wait until the preview is ready and the picture settled. Only then does a slider move
// stand for an operator's change.
class PicturePageTest : public CLiveWorldFixture
{
protected:
    void TearDown() override
    {
        // The model is a singleton and would carry this test's cameras into the next one, so it is
        // emptied while the base fixture's world still stands.
        Vexmira::CSingleton<CModelMgr>::GetInstance()->Release();
        CLiveWorldFixture::TearDown();
    }

    // Counts the four-value write only, and only since the journal was last cleared; a one-value
    // change goes through another call and does not show here.
    static int EffectWrites() { return QuadrelSim::CountCalls("QDR_SetVideoEffect"); }
    // Index 0 is brightness and index 3 is hue. A failed read is reported with EXPECT, as ASSERT
    // cannot be used in a function that returns a value, so the caller still gets an array back.
    std::array<uint32_t, 4> DeviceLevels() const
    {
        std::array<uint32_t, 4> arr{};
        EXPECT_TRUE(QDR_GetVideoEffect(m_hDevice->GetUserID(), 1, &arr[0], &arr[1], &arr[2], &arr[3]));
        return arr;
    }
    // The sends go out from a worker: the camera has the levels once they came back.
    void ExpectDeviceLevels(const std::array<uint32_t, 4>& arrLevels) const
    {
        // Polls the device until the levels match or the time is up. The failure text reads the
        // device again, so the numbers printed can be newer than the ones last compared.
        EXPECT_TRUE(QTest::qWaitFor([&] { return DeviceLevels() == arrLevels; }, TimeLimit(5000)))
            << DeviceLevels()[0] << " " << DeviceLevels()[1] << " " << DeviceLevels()[2] << " "
            << DeviceLevels()[3];
    }
    // Looks at one level and leaves the other three unchecked; nValue is the index into
    // DeviceLevels, so 0 asks for brightness and 3 for hue.
    void ExpectDeviceLevel(size_t nValue, uint32_t nLevel) const
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return DeviceLevels()[nValue] == nLevel; }, TimeLimit(5000)))
            << DeviceLevels()[nValue];
    }
    // The mode is byte 4 of config block 1286. A failed read or a block of four bytes or fewer
    // gives -1, which equals none of the expected modes, so a waiting test runs into its time
    // limit instead of reading past the end.
    static int EffectModeOnCamera(int iWorldId)
    {
        std::vector<uint8_t> vecBlock;
        return QuadrelSim::PeekConfig(iWorldId, 1286, 1, &vecBlock) && vecBlock.size() > 4 ? vecBlock[4] : -1;
    }
    // Reads the log afresh at each call and counts the rows of type 600 whose text matches
    // exactly, so a second row for the same change raises the count from 1 to 2.
    static int PictureRows(const std::string& strText)
    {
        int iCount = 0;
        for (const OperationRow& row : ReadOperationRows())
            iCount += row.iType == 600 && row.strContent == strText ? 1 : 0;
        return iCount;
    }
};

TEST_F(PicturePageTest, SlidersSendWhileTheVideoRunsAndReleasesAreLoggedOncePerChange)
{
    const auto cameras = Cameras("192.0.2.84", 1);
    // Four different levels, none of them 6: a slider wired to the wrong value shows, and so does
    // a value that Default fails to move to the middle.
    ASSERT_TRUE(QDR_SetVideoEffect(m_hDevice->GetUserID(), 1, 3, 4, 5, 7));
    Vexmira::CSingleton<CModelMgr>::GetInstance()->Rebuild();
    CStreamConfig page;
    page.resize(1003, 706);
    page.show();
    Ui::CStreamConfigClass& ui = *page.Form();

    // Before the video runs a slider changes nothing on the camera.
    QuadrelSim::ClearJournal();
    // The 9 must neither reach the camera nor survive the load: the slider is expected at the
    // camera's 3 further down.
    ui.m_pSlider_Brightness->setValue(9);
    EXPECT_EQ(EffectWrites(), 0);

    page.OnPageOpen();
    ASSERT_EQ(page.SelectedStream(), cameras[0]);
    // Waiting for hue 7 as well makes sure the values held by the page are the ones set on this
    // camera and not those it started with.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return page.PreviewWnd()->IsReady() && page.PictureSettled() && page.PictureValues()[3] == 7; },
        TimeLimit(5000)));
    EXPECT_EQ(ui.m_pSlider_Brightness->value(), 3);
    EXPECT_EQ(ui.m_pSlider_Hue->value(), 7);
    EXPECT_FALSE(ui.m_pSlider_Brightness->isHidden());
    EXPECT_EQ(EffectWrites(), 0) << "loading the values sends nothing back";

    // A drag: the first value goes out at once, the next ones wait for the pace, the last one goes
    // out when the slider is let go.
    ui.m_pSlider_Brightness->setValue(4);
    ui.m_pSlider_Brightness->setValue(5);
    ui.m_pSlider_Brightness->setValue(8);
    // Only an upper limit holds here: how many of the three moves fall inside the pace depends on
    // how fast the machine runs.
    EXPECT_LE(EffectWrites(), 3);
    // setValue moves the slider without a mouse, so the release has to be signalled by hand. It
    // carries the final 8 to the camera, whatever the pace held back.
    emit ui.m_pSlider_Brightness->SignalSliderChangedReleased(8);
    ExpectDeviceLevels({8, 4, 5, 7});
    EXPECT_EQ(PictureRows("Picture Settings: Brightness"), 1);
    emit ui.m_pSlider_Brightness->SignalSliderChangedReleased(8);
    EXPECT_EQ(PictureRows("Picture Settings: Brightness"), 1) << "the same value again is no change";

    // Default puts the four values in the middle.
    QTest::mouseClick(ui.m_pbtnPictureDefault, Qt::LeftButton);
    // The middle of the levels 1 to 10 is 6 here, the level that the device value 128 converts to.
    ExpectDeviceLevels({6, 6, 6, 6});
    EXPECT_EQ(ui.m_pSlider_Hue->value(), 6);
    // Closing only asks for the stop. The wait below lets it finish before the page goes out of
    // scope.
    page.CanClose();
    // The preview's worker carries the stop out.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !page.PreviewWnd()->IsReady(); }, TimeLimit(5000)));
}

// What the camera is set to shows in its preview at every brightness level, the ends of the range too.
TEST_F(PicturePageTest, ThePreviewFollowsTheBrightnessToBothEnds)
{
    const auto cameras = Cameras("192.0.2.84", 1);
    Vexmira::CSingleton<CModelMgr>::GetInstance()->Rebuild();
    CStreamConfig page;
    page.resize(1003, 706);
    page.show();
    Ui::CStreamConfigClass& ui = *page.Form();
    page.OnPageOpen();
    ASSERT_EQ(page.SelectedStream(), cameras[0]);
    CVideoSurface* pSurface = page.PreviewWnd()->Surface();
    // Mean grey of the picture now shown, taken from every second pixel in both directions to keep
    // the polling cheap. Without a picture it gives -1, which no real mean can be, so callers can
    // tell a missing frame from a black one.
    const auto luminance = [pSurface]
    {
        const QImage image = pSurface->CurrentImage().convertToFormat(QImage::Format_RGB32);
        if (image.isNull())
            return -1.0;
        double dSum = 0;
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2)
                dSum += qGray(image.pixel(x, y));
        // The halves are rounded up because the loops start at 0: a height of 5 visits rows 0, 2
        // and 4, and (5 + 1) / 2 is 3.
        return dSum / ((image.height() + 1) / 2 * ((image.width() + 1) / 2));
    };
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return page.PreviewWnd()->IsReady() && page.PictureSettled() && luminance() >= 0; },
        TimeLimit(5000)));
    ASSERT_EQ(ui.m_pSlider_Brightness->value(), 6);
    // The reference for all steps, so it must be taken at level 6 and from a real frame; the two
    // asserts around the wait see to both.
    const double dMiddle = luminance();
    const struct
    {
        int iLevel;
        int iSign; // brighter, darker or as shot
    } STEPS[] = {{10, 1}, {1, -1}, {6, 0}, {9, 1}};
    // The order matters: 6 comes after both ends, so the picture has to return to the reference
    // from the dark end, and 9 then shows that it can still brighten.
    for (const auto& step : STEPS)
    {
        SCOPED_TRACE(step.iLevel);
        ui.m_pSlider_Brightness->setValue(step.iLevel);
        emit ui.m_pSlider_Brightness->SignalSliderChangedReleased(step.iLevel);
        ExpectDeviceLevel(0, static_cast<uint32_t>(step.iLevel));
        // The camera having the level does not mean that a frame shot with it is on screen yet,
        // hence a second wait on the picture itself.
        EXPECT_TRUE(QTest::qWaitFor(
            [&]
            {
                const double d = luminance() - dMiddle;
                // With a middle of 120, a brighter step needs more than 150, a darker one less
                // than 90, and level 6 something between 112 and 128. The gap between the bands
                // keeps a small drift from passing as a change.
                return step.iSign > 0 ? d > 30 : step.iSign < 0 ? d < -30 : std::abs(d) < 8;
            },
            TimeLimit(5000)))
            << "middle " << dMiddle << ", now " << luminance();
    }
    page.CanClose();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !page.PreviewWnd()->IsReady(); }, TimeLimit(5000)));
}

TEST_F(PicturePageTest, ACameraWithSelfDefinedPicturesTakesOneValueAtATime)
{
    EXPECT_EQ(CStreamConfig::LevelToEffectValue(7), 160);
    EXPECT_EQ(CStreamConfig::LevelToEffectValue(1), 0);
    EXPECT_EQ(CStreamConfig::LevelToEffectValue(10), 255);
    const auto cameras = Cameras("192.0.2.89", 1, nullptr, 205);
    Vexmira::CSingleton<CModelMgr>::GetInstance()->Rebuild();
    CStreamConfig page;
    page.resize(1003, 706);
    page.show();
    // The spy is attached before the page opens; a start signalled during the opening would
    // otherwise be missed and the wait below would fail.
    QSignalSpy started(page.PreviewWnd(), &CStreamPreviewWnd::SingalPreviewStarted);
    page.OnPageOpen();
    ASSERT_EQ(page.SelectedStream(), cameras[0]);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return page.PreviewWnd()->IsReady() && page.PictureSettled() && started.count() > 0; },
        TimeLimit(5000)));
    Ui::CStreamConfigClass& ui = *page.Form();
    ASSERT_EQ(ui.m_pSlider_Brightness->value(), 6) << "the camera's values are loaded";
    QuadrelSim::ClearJournal();
    ui.m_pSlider_Hue->setValue(7);
    // The move and the release carry the same 7, and together they may cost one remote call only,
    // as the count below checks.
    emit ui.m_pSlider_Hue->SignalSliderChangedReleased(7);
    ExpectDeviceLevel(3, 7u); // 160 on the device scale is level 7
    EXPECT_EQ(EffectWrites(), 0) << "no four-value write";
    EXPECT_EQ(QuadrelSim::CountCalls("QDR_RemoteControl"), 1);
    ui.m_pSlider_Brightness->setValue(1);
    emit ui.m_pSlider_Brightness->SignalSliderChangedReleased(1);
    // Hue still stands at 7 from the step before and the two middle values at 6: sending
    // brightness alone must not disturb the others.
    ExpectDeviceLevels({1, 6, 6, 7});
    EXPECT_EQ(QuadrelSim::CountCalls("QDR_RemoteControl"), 2);
}

TEST_F(PicturePageTest, LevelsAndDeviceValuesConvertByTheTable)
{
    const struct
    {
        bool bToValue;
        int iIn;
        int iOut;
    } CASES[] = {{true, 1, 0},     {true, 7, 160},    {true, 10, 255}, {true, 0, 0},    {true, 11, 11},
                 {false, 0, 1},    {false, 24, 1},    {false, 127, 5}, {false, 128, 6}, {false, 159, 6},
                 {false, 255, 10}, {false, 256, 256}, {false, -1, -1}};
    for (const auto& row : CASES)
        EXPECT_EQ(CStreamConfig::ConvertEffectLevel(row.bToValue, row.iIn), row.iOut)
            << row.bToValue << " " << row.iIn;
}

TEST_F(PicturePageTest, TheEffectModeFamilyShowsItsModeAndAModeChangeIsWrittenToTheCamera)
{
    int iWorldId = -1;
    const auto cameras = Cameras("192.0.2.93", 1, &iWorldId, 196);
    Vexmira::CSingleton<CModelMgr>::GetInstance()->Rebuild();
    QuadrelSim::Fault fault; // no picture ability: the five default modes
    fault.function = "QDR_GetDeviceAbility";
    fault.command = 14;
    fault.error = 23;
    // Enough repeats that the query keeps failing however often the page asks while it opens.
    fault.count = 100;
    QuadrelSim::InjectFault(fault);
    CStreamConfig page;
    page.resize(1003, 706);
    page.show();
    page.OnPageOpen();
    QuadrelSim::ClearFaults();
    ASSERT_EQ(page.SelectedStream(), cameras[0]);
    Ui::CStreamConfigClass& ui = *page.Form();
    EXPECT_FALSE(ui.m_pVideoEffectModeCmb->isHidden());
    EXPECT_FALSE(ui.m_pBtnCCDParam->isHidden());
    ASSERT_EQ(ui.m_pVideoEffectModeCmb->count(), 5);
    EXPECT_EQ(ui.m_pVideoEffectModeCmb->currentData().toInt(), 0) << "the camera is in its standard mode";
    EXPECT_TRUE(ui.m_pSlider_Brightness->isHidden()) << "a preset mode shows no picture rows";
    EXPECT_TRUE(ui.m_pbtnPictureDefault->isHidden());
    // Modes are looked up by their code, not by their place in the list. findData gives -1 when
    // the code is absent, and the assert stops the test before that would clear the selection.
    const int iCustom = ui.m_pVideoEffectModeCmb->findData(255);
    ASSERT_GE(iCustom, 0);
    // Choosing the entry is all it takes: the write to the camera follows with no save step.
    ui.m_pVideoEffectModeCmb->setCurrentIndex(iCustom);
    EXPECT_TRUE(QTest::qWaitFor([&] { return EffectModeOnCamera(iWorldId) == 255; }, TimeLimit(5000)))
        << "the mode is written from a worker";
    EXPECT_FALSE(ui.m_pSlider_Brightness->isHidden()) << "Custom shows the rows";
}

TEST_F(PicturePageTest, AnExtendedCameraTakesEachModesDefaultsFromTheDeviceOnce)
{
    int iWorldId = -1;
    const auto cameras = Cameras("192.0.2.94", 1, &iWorldId, 196);
    // Four modes without a self-defined one, and sharpness and denoising on a scale of 0 to 100,
    // unlike the levels 1 to 10 of brightness and contrast.
    ASSERT_TRUE(QuadrelSim::SetAbilityAnswer(
        iWorldId, 14,
        "<VideoPicAbility><VideoInputEffect><mode opt=\"standard,mode1,mode2,mode3\"/>"
        "<bright min=\"0\" max=\"100\"/><contrast min=\"0\" max=\"100\"/>"
        "<sharpness min=\"0\" max=\"100\"/><denoising min=\"0\" max=\"100\"/>"
        "</VideoInputEffect></VideoPicAbility>"));
    Vexmira::CSingleton<CModelMgr>::GetInstance()->Rebuild();
    CStreamConfig page;
    page.resize(1003, 706);
    page.show();
    page.OnPageOpen();
    ASSERT_EQ(page.SelectedStream(), cameras[0]);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.PreviewWnd()->IsReady() && page.PictureSettled(); },
                                TimeLimit(5000)));
    Ui::CStreamConfigClass& ui = *page.Form();
    QStringList lstModes;
    for (int i = 0; i < ui.m_pVideoEffectModeCmb->count(); ++i)
        lstModes << ui.m_pVideoEffectModeCmb->itemText(i);
    EXPECT_EQ(lstModes, (QStringList{"Standard", "Mode1", "Mode2", "Mode3"}))
        << "no Custom without selfDefine";
    EXPECT_FALSE(ui.m_pSlider_Sharpness->isHidden());
    EXPECT_EQ(ui.m_pSlider_Sharpness->maximum(), 100);

    // Clears what the loading asked for, so the config queries counted below belong to the mode
    // changes alone.
    QuadrelSim::ClearJournal();
    ui.m_pVideoEffectModeCmb->setCurrentIndex(ui.m_pVideoEffectModeCmb->findData(1));
    // The world's Mode1 answers brightness 160 (level 7), the rest 128 (level 6), sharpness and noise 50.
    EXPECT_EQ(ui.m_pSlider_Brightness->value(), 7);
    EXPECT_EQ(ui.m_pSlider_Contrast->value(), 6);
    EXPECT_EQ(ui.m_pSlider_Sharpness->value(), 50);
    EXPECT_EQ(ui.m_pSlider_Noisa->value(), 50);
    EXPECT_EQ(EffectWrites(), 0) << "a mode change sends no values";
    EXPECT_EQ(QuadrelSim::CountCalls("QDR_GetDeviceConfig"), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return EffectModeOnCamera(iWorldId) == 1; }, TimeLimit(5000)));
    std::vector<uint8_t> vecBlock;
    ASSERT_TRUE(QuadrelSim::PeekConfig(iWorldId, 1286, 1, &vecBlock));
    uint32_t nBrightness = 0;
    // The block keeps brightness at offset 152 on the device scale, so the expected number is 160
    // and not the slider's 7. It is copied out because a byte buffer promises no alignment for a
    // 32-bit read.
    std::memcpy(&nBrightness, vecBlock.data() + 152, 4);
    EXPECT_EQ(nBrightness, 160u);

    // Back to Mode1 later: the kept defaults, no second query.
    ui.m_pVideoEffectModeCmb->setCurrentIndex(ui.m_pVideoEffectModeCmb->findData(0));
    ui.m_pVideoEffectModeCmb->setCurrentIndex(ui.m_pVideoEffectModeCmb->findData(1));
    EXPECT_EQ(QuadrelSim::CountCalls("QDR_GetDeviceConfig"), 2) << "Standard asked once, Mode1 not again";

    // Default moves the sliders back to the mode's defaults, and the moved ones are sent.
    ui.m_pSlider_Brightness->setValue(3);
    emit ui.m_pSlider_Brightness->SignalSliderChangedReleased(3);
    ExpectDeviceLevel(0, 3u);
    ui.m_pbtnPictureDefault->click();
    // The camera stood at 3, so reaching 7 proves a new send. The release is given by hand as
    // after a drag, and the wait covers the click and the release together.
    emit ui.m_pSlider_Brightness->SignalSliderChangedReleased(7);
    EXPECT_EQ(ui.m_pSlider_Brightness->value(), 7);
    ExpectDeviceLevel(0, 7u);
}

// A camera that is already in Mode1 when it loads gets Mode1's defaults from Default, not Standard's.
TEST_F(PicturePageTest, DefaultTakesTheDefaultsOfTheModeTheCameraLoadedIn)
{
    int iWorldId = -1;
    const auto cameras = Cameras("192.0.2.97", 1, &iWorldId, 196);
    ASSERT_TRUE(QuadrelSim::SetAbilityAnswer(
        iWorldId, 14,
        "<VideoPicAbility><VideoInputEffect><mode opt=\"standard,mode1,mode2,mode3\"/>"
        "<bright min=\"0\" max=\"100\"/><contrast min=\"0\" max=\"100\"/>"
        "<sharpness min=\"0\" max=\"100\"/><denoising min=\"0\" max=\"100\"/>"
        "</VideoInputEffect></VideoPicAbility>"));
    std::vector<uint8_t> vecBlock;
    ASSERT_TRUE(QuadrelSim::PeekConfig(iWorldId, 1286, 1, &vecBlock));
    // Only the mode byte is changed in the block just read, so the rest of the camera's settings
    // stay as they were. It has to be written before the page opens, as the page is to find the
    // mode there at loading.
    vecBlock[4] = 1;
    ASSERT_TRUE(QuadrelSim::PokeConfig(iWorldId, 1286, 1, vecBlock));
    Vexmira::CSingleton<CModelMgr>::GetInstance()->Rebuild();
    CStreamConfig page;
    page.resize(1003, 706);
    page.show();
    page.OnPageOpen();
    ASSERT_EQ(page.SelectedStream(), cameras[0]);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.PreviewWnd()->IsReady() && page.PictureSettled(); },
                                TimeLimit(5000)));
    Ui::CStreamConfigClass& ui = *page.Form();
    ASSERT_EQ(ui.m_pVideoEffectModeCmb->currentData().toInt(), 1);
    // No mode has been picked in the list before this call, so the defaults must follow the mode
    // that was loaded.
    page.OnBtnPictureDefault();
    // The world's Mode1 answers brightness 160 (level 7); Standard's would be 128 (level 6).
    EXPECT_EQ(ui.m_pSlider_Brightness->value(), 7);
}

TEST_F(PicturePageTest, AdvancedOpensTheImageParametersAndAChangeNeedingARebootAsksOnce)
{
    const auto cameras = Cameras("192.0.2.95", 1);
    Vexmira::CSingleton<CModelMgr>::GetInstance()->Rebuild();
    CStreamConfig page;
    page.resize(1003, 706);
    page.show();
    page.OnPageOpen();
    ASSERT_EQ(page.SelectedStream(), cameras[0]);
    Ui::CStreamConfigClass& ui = *page.Form();
    ASSERT_FALSE(ui.m_pBtnCCDParam->isHidden());
    ASSERT_TRUE(ui.m_pBtnCCDParam->isEnabled());
    QStringList lstAsked;
    bool bShown = false;
    // Has to be set up before the click: the click does not return while the modal dialog is open,
    // so the handler runs from inside it.
    WhenModal<CBaseDialog>(
        [&](CBaseDialog* pHost)
        {
            auto* pParam = pHost->findChild<CCDParam*>();
            bShown = pParam != nullptr;
            if (pParam != nullptr)
            {
                // Must exist before the signals are emitted, as it answers the question they bring
                // up.
                CQuestionAnswerer answerer(0); // not now
                emit pParam->RefreshStreamConfig();
                emit pParam->IsNedReboot();
                emit pParam->IsNedReboot();
                lstAsked = answerer.Asked();
            }
            // Closes the dialog; without it the mouse click below would never return.
            pHost->reject();
        });
    QuadrelSim::ClearJournal();
    QTest::mouseClick(ui.m_pBtnCCDParam, Qt::LeftButton);
    EXPECT_TRUE(bShown);
    EXPECT_EQ(
        lstAsked,
        QStringList{"Save successful. The parameters will take effect after rebooting device, reboot now?"});
    EXPECT_EQ(QuadrelSim::CountCalls("QDR_RebootDVR"), 0);
    EXPECT_TRUE(page.IsPending(CStreamConfig::PAGE_QUALITY)) << "the Quality page reads again";

    // A camera that has no image parameters loses the button silently.
    for (uint32_t nAbility : {9u, 5u}) // the list form and the single form
    {
        QuadrelSim::Fault fault;
        fault.function = "QDR_GetDeviceAbility";
        fault.command = nAbility;
        fault.error = 23;
        QuadrelSim::InjectFault(fault);
    }
    // Still true from the first dialog, so it is reset before the second click.
    bShown = false;
    // A watch that ends with the test: a waiting WhenModal would outlive it when no dialog comes.
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout,
                     [&]
                     {
                         if (auto* pHost = qobject_cast<CBaseDialog*>(QApplication::activeModalWidget()))
                         {
                             bShown = true;
                             pHost->reject();
                         }
                     });
    // Should a dialog open after all, the timer fires within its event loop, notes it and closes
    // it, so the test fails instead of hanging.
    watch.start();
    QTest::mouseClick(ui.m_pBtnCCDParam, Qt::LeftButton);
    EXPECT_FALSE(bShown);
    EXPECT_FALSE(ui.m_pBtnCCDParam->isEnabled());
    // The faults live in the simulator and not in this test, so any left unused are removed here.
    QuadrelSim::ClearFaults();
}

TEST_F(PicturePageTest, AnAbilityNamingNoEffectModeStillOffersTheFiveModes)
{
    const auto cameras = Cameras("192.0.2.96", 1, nullptr, 196);
    Vexmira::CSingleton<CModelMgr>::GetInstance()->Rebuild();
    CStreamConfig page;
    // The page is neither shown nor waited for: the mode list is expected to be filled by the time
    // the opening returns.
    page.OnPageOpen();
    ASSERT_EQ(page.SelectedStream(), cameras[0]);
    EXPECT_EQ(page.Form()->m_pVideoEffectModeCmb->count(), 5);
    EXPECT_EQ(page.Form()->m_pVideoEffectModeCmb->currentData().toInt(), 0);
}

} // namespace
