// The camera settings page's rows of the ConfigPageRoundTrip test: the cameras seeded in the world,
// the page opened as the live window opens it, the row's page shown and edited with QTest, saved.
// After it the journal holds exactly the row's writes, the cameras' blocks differ only at the row's
// offsets, and leaving the page asks nothing.
#include "CameraRoundTrip.h"
#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "Pages/Config/CameraPages/CStreamConfig.h"
#include "Pages/Config/CameraPages/CStreamPreviewWnd.h"
#include "Pages/Config/CameraPages/StreamCfgCopy.h"
#include "Pages/Config/CameraPages/ui_CStreamConfigClass.h"
#include "Public/CRankButton.h"
#include "Public/Model/CModelMgr.h"
#include "Public/Table/CTableView.h"
#include "support/ModalTestSupport.h"
#include "support/TimeLimitTestSupport.h"
#include "ui_players/LiveWorldFixture.h"

#include <quadrel/SimControl.h>

#include <QTest>

namespace
{

using namespace CameraRoundTrip;

constexpr uint32_t COMPRESS_GET = 1040;
constexpr size_t MAIN_QUALITY = 4 + 3;
constexpr size_t EVENT_RESOLUTION = 60 + 1;
constexpr size_t MAIN_RESOLUTION = 4 + 1;
constexpr size_t SUB_QUALITY = 88 + 3;
constexpr uint32_t EFFECT_MODE_GET = 1286;
constexpr size_t EFFECT_SHARPNESS = 152 + 16;

// A save of the Quality page: the compression, audio input and talk records of the channel.
std::vector<std::string> QualitySets(int iChannel)
{
    const std::string strChannel = "/" + std::to_string(iChannel);
    return {"1041" + strChannel, "3202" + strChannel, "1059" + strChannel};
}

void Poke(int id, int32_t iChannel, size_t nAt, uint8_t nValue)
{
    std::vector<uint8_t> vecBytes;
    ASSERT_TRUE(QuadrelSim::PeekConfig(id, COMPRESS_GET, iChannel, &vecBytes));
    vecBytes[nAt] = nValue;
    ASSERT_TRUE(QuadrelSim::PokeConfig(id, COMPRESS_GET, iChannel, vecBytes));
}

void SaveQuality(CStreamConfig& page)
{
    QTest::mouseClick(PageForm(page).m_pbtnQalitySave, Qt::LeftButton);
}

// The picture values load once the preview runs: the world's camera starts at level 6.
void WaitForPicture(CStreamConfig& page)
{
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.PreviewWnd()->IsReady() && page.PictureSettled(); },
                                TimeLimit(5000)));
    ASSERT_EQ(PageForm(page).m_pSlider_Brightness->value(), 6);
}

// The writes go out from a worker: the move is done once they came back.
void MoveSlider(CStreamConfig& page, CSlider* pSlider, int iValue)
{
    pSlider->setValue(iValue);
    emit pSlider->SignalSliderChangedReleased(iValue);
    EXPECT_TRUE(QTest::qWaitFor([&] { return page.PictureSettled(); }, TimeLimit(5000)));
}

std::vector<RoundTripRow> QualityRows()
{
    RoundTripRow visit = CameraRow("camera visit quality", "btnQuality");
    visit.editCamera = [](CStreamConfig& page)
    { QTest::mouseClick(PageForm(page).btnPicture, Qt::LeftButton); };

    RoundTripRow untouched = CameraRow("camera quality 0 untouched rank written as 1", "btnQuality");
    untouched.seed = [](int id) { Poke(id, 1, MAIN_QUALITY, 0); };
    untouched.editCamera = SaveQuality;
    untouched.vecSets = QualitySets(1);
    untouched.mapChanged = {{{COMPRESS_GET, 1}, {MAIN_QUALITY, SUB_QUALITY}}};

    // No list offers code 99: the first item goes out, in the event stream's record only.
    RoundTripRow unlisted = CameraRow("camera quality unlisted event code", "btnQuality");
    unlisted.seed = [](int id) { Poke(id, 1, EVENT_RESOLUTION, 99); };
    unlisted.editCamera = SaveQuality;
    unlisted.vecSets = QualitySets(1);
    unlisted.mapChanged = {{{COMPRESS_GET, 1}, {EVENT_RESOLUTION, SUB_QUALITY}}};

    // Copied to both other cameras; the camera's write and the first target's pass, the second refuses.
    RoundTripRow copy = CameraRow("camera quality two copy targets the second refusing", "btnQuality");
    copy.iCameras = 3;
    copy.seed = [](int id)
    {
        for (const int32_t iChannel : {1, 2, 3})
            Poke(id, iChannel, MAIN_QUALITY, 2);
    };
    copy.editCamera = [](CStreamConfig& page)
    {
        ::WhenModal<StreamCfgCopy>(
            [](StreamCfgCopy* pDialog)
            {
                for (int i = 0; i < pDialog->Table()->GetRowCount(); ++i)
                    pDialog->Table()->SetItemCheckState(i, 0, true);
                pDialog->accept();
            });
        QTest::mouseClick(PageForm(page).m_pbtnQalityCopy, Qt::LeftButton);
        PageForm(page).m_pRankBtnMain->SetRank(1);
        QuadrelSim::Fault fault;
        fault.function = "QDR_SetDVRConfig";
        fault.command = 1041;
        fault.error = 23;
        fault.skip = 2;
        QuadrelSim::InjectFault(fault);
        CQuestionAnswerer answerer;
        SaveQuality(page);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !answerer.Asked().isEmpty(); }, TimeLimit(5000)));
        EXPECT_TRUE(answerer.Asked().front().startsWith("Save failed! Failed Camera:"));
        QuadrelSim::ClearFaults();
    };
    copy.vecSets = QualitySets(1);
    for (const std::string& strSet : QualitySets(2))
        copy.vecSets.push_back(strSet);
    copy.vecSets.push_back("1041/3"); // refused: nothing more goes to that camera
    const uint8_t nLow = static_cast<uint8_t>(CStreamConfig::RankToQuality(1));
    copy.mapChanged = {{{COMPRESS_GET, 1}, {MAIN_QUALITY, SUB_QUALITY}},
                       {{COMPRESS_GET, 2}, {MAIN_QUALITY, SUB_QUALITY}}};
    copy.after = [nLow](int id)
    {
        std::vector<uint8_t> vecBytes;
        ASSERT_TRUE(QuadrelSim::PeekConfig(id, COMPRESS_GET, 2, &vecBytes));
        EXPECT_EQ(vecBytes[MAIN_QUALITY], nLow);
    };

    // Each access-camera write goes out on a handle of its own, the one before closed first.
    RoundTripRow access = CameraRow("camera quality type 205 one open handle", "btnQuality", 205);
    access.editCamera = [](CStreamConfig& page)
    {
        QComboBox* pType = PageForm(page).m_pcomboBox_InterfaceType;
        for (const int iType : {2, 1})
        {
            pType->setCurrentIndex(pType->findData(iType));
            SaveQuality(page);
            QuadrelSim::AdvanceClock(1500);
            ASSERT_TRUE(QTest::qWaitFor(
                [] {
                    return CBusinessInterfaceMgr::Instance()->LastNotice() ==
                           "Set access camera info succeed.";
                },
                TimeLimit(5000)));
            EXPECT_EQ(QuadrelSim::CountCalls("QDR_SetAccessCameraInfo") -
                          QuadrelSim::CountCalls("QDR_CloseLongCfgHandle"),
                      1);
        }
    };
    // The main stream's code is not in type 205's list: its first item goes out with the save. The
    // access-camera write is a job of its own beside the save's.
    access.uAnyOrderRun = 4;
    access.vecSets = {"QDR_SetAccessCameraInfo", "1041/1", "3202/1", "1059/1",
                      "QDR_SetAccessCameraInfo", "1041/1", "3202/1", "1059/1"};
    access.mapChanged = {{{COMPRESS_GET, 1}, {MAIN_RESOLUTION, EVENT_RESOLUTION, SUB_QUALITY}},
                         {{6201, 1}, {36}}};
    access.after = [](int)
    { EXPECT_EQ(QuadrelSim::CountCalls("QDR_CloseLongCfgHandle"), 2) << "the page closes the last one"; };
    return {visit, untouched, unlisted, copy, access};
}

std::vector<RoundTripRow> PictureRows()
{
    RoundTripRow visit = CameraRow("camera visit picture", "btnPicture", 205);
    visit.editCamera = [](CStreamConfig& page)
    {
        WaitForPicture(page);
        QTest::mouseClick(PageForm(page).btnQuality, Qt::LeftButton);
    };

    // A camera that takes one value at a time gets the level on its 0 to 255 scale.
    RoundTripRow hue = CameraRow("camera picture self defined hue 7", "btnPicture", 205);
    hue.editCamera = [](CStreamConfig& page)
    {
        WaitForPicture(page);
        MoveSlider(page, PageForm(page).m_pSlider_Hue, 7);
    };
    hue.vecSets = {"6106/3=160"};
    RoundTripRow bright = CameraRow("camera picture self defined brightness 1", "btnPicture", 205);
    bright.editCamera = [](CStreamConfig& page)
    {
        WaitForPicture(page);
        MoveSlider(page, PageForm(page).m_pSlider_Brightness, 1);
    };
    bright.vecSets = {"6106/0=0"};

    // With sharpness and noise reduction the mode's defaults come from the device (6105): Default sends
    // exactly the values that differ from them, sharpness back to the device's 50 among them.
    RoundTripRow defaults =
        CameraRow("camera picture self defined default from the device", "btnPicture", 196);
    defaults.seed = [](int id)
    {
        ASSERT_TRUE(QuadrelSim::SetAbilityAnswer(
            id, 14,
            "<VideoPicAbility><VideoInputEffect><mode opt=\"selfDefine,standard,mode1,mode2,mode3\"/>"
            "<bright min=\"0\" max=\"100\"/><contrast min=\"0\" max=\"100\"/>"
            "<saturation min=\"0\" max=\"100\"/><hue min=\"0\" max=\"100\"/>"
            "<sharpness min=\"0\" max=\"100\"/><denoising min=\"0\" max=\"100\"/>"
            "</VideoInputEffect></VideoPicAbility>"));
        std::vector<uint8_t> vecBlock;
        ASSERT_TRUE(QuadrelSim::PeekConfig(id, EFFECT_MODE_GET, 1, &vecBlock));
        vecBlock[EFFECT_SHARPNESS] = 30;
        ASSERT_TRUE(QuadrelSim::PokeConfig(id, EFFECT_MODE_GET, 1, vecBlock));
    };
    defaults.editCamera = [](CStreamConfig& page)
    {
        Ui::CStreamConfigClass& ui = PageForm(page);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return page.PreviewWnd()->IsReady() && ui.m_pSlider_Sharpness->value() == 30; },
            TimeLimit(5000)));
        MoveSlider(page, ui.m_pSlider_Hue, 7);
        ASSERT_TRUE(ui.m_pbtnPictureDefault->isVisibleTo(&page));
        QTest::mouseClick(ui.m_pbtnPictureDefault, Qt::LeftButton);
        // Moves inside the send interval go out together when it ends.
        ASSERT_TRUE(QTest::qWaitFor([] { return QuadrelSim::CountCalls("QDR_RemoteControl") == 3; },
                                    TimeLimit(5000)));
        EXPECT_EQ(QuadrelSim::CountCalls("QDR_GetDeviceConfig"), 1) << "the mode's defaults asked once";
        EXPECT_EQ(ui.m_pSlider_Hue->value(), 6);
        EXPECT_EQ(ui.m_pSlider_Sharpness->value(), 50);
    };
    // The world's Standard mode answers 128 (level 6) for the four levels and 50 for the other two.
    defaults.vecSets = {"6106/3=160", "6106/3=128", "6106/4=50"};
    return {visit, hue, bright, defaults};
}

const bool s_bCameraRows = AddRoundTripRows(QualityRows()) && AddRoundTripRows(PictureRows());

} // namespace

#include "CameraRoundTripRun.h"
