// The camera image parameters dialog: its pages by capability and block as a table of edge cases, the
// writes of Save, Default and closing on a world camera (and what the device does with them), the
// write gate, and the byte oracle over the 152-byte block.
#include "Pages/Config/CameraPages/CCDParam.h"
#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/CapabilitySet/CConfigWriteGate.h"
#include "InfoMgr/CapabilitySet/CapabilityApp.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "Pages/Config/CameraPages/CStreamConfig.h"
#include "Pages/Config/CameraPages/ui_CCDParamClass.h"
#include "Pages/Config/CameraPages/ui_CStreamConfigClass.h"
#include "Public/CComboBox.h"
#include "Public/CPushButton.h"
#include "Public/CSlider.h"
#include "Public/CWarningDlg.h"
#include "Public/Model/CModelMgr.h"
#include "support/ModalTestSupport.h"
#include "support/SubDialogRoundTrip.h"
#include "ui_players/LiveWorldFixture.h"

#include <quadrel/Quadrel.h>
#include <quadrel/SimControl.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

#include <cstring>
#include <functional>

namespace
{

using Block = CCDParam::Block;

// Lays down the size, then the exposure time, then the single bytes, so a pair given by the caller
// wins over both. MakeBlock({{116, 1}}, 20000) is a block of 20000 us with byte 116 set to 1.
Block MakeBlock(std::initializer_list<std::pair<size_t, uint8_t>> bytes = {}, uint32_t nTime = 40000)
{
    Block b;
    const uint32_t nSize = 152;
    std::memcpy(b.data(), &nSize, 4);
    std::memcpy(b.data() + CCDParam::EXPOSURE_TIME, &nTime, 4);
    for (const auto& [at, value] : bytes)
        b.bytes[at] = value;
    return b;
}

// Counterpart of the time written by MakeBlock. The copy avoids reading a 32-bit value through a
// byte pointer.
uint32_t TimeOf(const Block& b)
{
    uint32_t n = 0;
    std::memcpy(&n, b.data() + CCDParam::EXPOSURE_TIME, 4);
    return n;
}

// A capability of channel 1 with the given elements.
Vexmira::CCameraParamCapability Cap(const std::string& strEntry, int iChannel = 1)
{
    // An empty entry still yields a channel, only one without any element. Asking the dialog for a
    // channel other than iChannel is how a test gets the case of no entry.
    return Vexmira::CCameraParamCapability("<CAMERAPARA><ChannelList><ChannelEntry><ChannelNumber>" +
                                           std::to_string(iChannel) + "</ChannelNumber>" + strEntry +
                                           "</ChannelEntry></ChannelList></CAMERAPARA>");
}

// List("Mirror", "0,1") gives an element Mirror whose Range child holds the text 0,1. An empty
// text keeps the element but gives it no values.
std::string List(const char* pszName, const char* pszValues)
{
    return std::string("<") + pszName + "><Range>" + pszValues + "</Range></" + pszName + ">";
}

// A negative default leaves the Default element out altogether, so 0 can still be given as a real
// one.
std::string Range(const char* pszName, int iMin, int iMax, int iDefault = -1)
{
    std::string s = std::string("<") + pszName + "><Min>" + std::to_string(iMin) + "</Min><Max>" +
                    std::to_string(iMax) + "</Max>";
    if (iDefault >= 0)
        s += "<Default>" + std::to_string(iDefault) + "</Default>";
    return s + "</" + pszName + ">";
}

// Nests elements under a group. Calls can be stacked, and siblings are joined with plus before
// they are passed in.
std::string In(const char* pszGroup, const std::string& strInner)
{
    return std::string("<") + pszGroup + ">" + strInner + "</" + pszGroup + ">";
}

QStringList Texts(const QComboBox* pList)
{
    QStringList texts;
    for (int i = 0; i < pList->count(); ++i)
        texts << pList->itemText(i);
    return texts;
}

// Reads the widget's own hidden state, which is meaningful in a dialog that was never shown.
// isVisible would be false for every control there.
bool Hidden(const QWidget* pWidget)
{
    return pWidget->isHidden();
}

// Answers the save question with the given button while it lives, keeping the questions asked.
class CSaveAnswer
{
public:
    // Starts with an empty list, so Asked holds only the questions of the current answer. The
    // answer is static because the hook captures nothing, which means two objects alive at once
    // would share the later answer. The tests pass 1 for OK and 0 for Cancel.
    explicit CSaveAnswer(int iAnswer)
    {
        s_iAnswer = iAnswer;
        Asked().clear();
        m_pfnOld = SetMessageBoxHook(
            [](const QString&, const QString& strText, bool)
            {
                Asked() << strText;
                return s_iAnswer;
            });
    }
    ~CSaveAnswer() { SetMessageBoxHook(m_pfnOld); }
    CSaveAnswer(const CSaveAnswer&) = delete;
    CSaveAnswer& operator=(const CSaveAnswer&) = delete;
    // The list outlives the object and is cleared by the next constructor, not by the destructor.
    static QStringList& Asked()
    {
        static QStringList s_lstAsked;
        return s_lstAsked;
    }

private:
    static inline int s_iAnswer = 0;
    MessageBoxHook m_pfnOld = nullptr;
};

// The write gate with a signed-in user holding the camera's configuration right (5) on the camera
// and the device parameters right (100) or not.
class CGateRights
{
public:
    // The two rights are answered by separate checks, one for the device and one for the camera,
    // and each says yes to a single kind of right. The flags are captured by value, as the checks
    // stay installed after the constructor has returned.
    CGateRights(bool bCamera, bool bDevice)
    {
        Vexmira::CConfigWriteGate::tagChecks checks;
        checks.signedIn = [] { return true; };
        checks.hasRight = [bDevice](Vexmira::RightKind kind, int32_t)
        { return bDevice && kind == Vexmira::RightKind::RIGHT_DEVICE_PARAMETERS; };
        checks.hasRightOnCamera = [bCamera](Vexmira::RightKind kind, int32_t, int32_t)
        { return bCamera && kind == Vexmira::RightKind::RIGHT_CAMERA_CONFIGURATION; };
        Vexmira::CConfigWriteGate::Install(std::move(checks));
    }
    // The checks are installed for the whole process, so leaving the scope has to take them out or
    // they would decide the writes of later tests.
    ~CGateRights() { Vexmira::CConfigWriteGate::Remove(); }
    CGateRights(const CGateRights&) = delete;
    CGateRights& operator=(const CGateRights&) = delete;
};

class CCDParamPages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Created only when there is none, since the instance is shared by the tests of the
        // process. The dialog leaves its notices there.
        if (CBusinessInterfaceMgr::GetInstance() == nullptr)
            CBusinessInterfaceMgr::CreateInstance(QCoreApplication::instance());
    }
};

// Each case builds a fresh dialog from one capability entry and one block, and its check looks at
// the form and, where it matters, at what GetAllParam reads back into the edited block. SetParam
// needs no device here, so a bare login of 1 will do.
TEST_F(CCDParamPages, EdgeCasesOfThePages)
{
    // The pairs inside the block are raw offsets: the 6 in {6, 40} is the byte the checks call
    // SHARPNESS.
    struct Case
    {
        const char* pszName;
        std::string strEntry;
        Block block;
        std::function<void(CCDParam&, Ui::CCDParamClass&)> check;
    };
    const std::vector<Case> cases = {
        {"sharpness with min and max shows the slider", Range("SharpnessLevel", 0, 100), MakeBlock({{6, 40}}),
         [](CCDParam&, Ui::CCDParamClass& ui)
         {
             EXPECT_FALSE(Hidden(ui.m_pSliderSharpness));
             EXPECT_TRUE(Hidden(ui.m_pcomboBoxSharpness));
             EXPECT_EQ(40, ui.m_pSliderSharpness->value());
         }},
        {"sharpness with a range list shows the fixed texts at byte 6", List("SharpnessLevel", "0,1,2,3"),
         MakeBlock({{6, 3}}),
         [](CCDParam& dlg, Ui::CCDParamClass& ui)
         {
             // The same element with a list in place of min and max switches from the slider to
             // the combo box. The byte is the position in the fixed texts: 3 shows the fourth
             // text, "2", and choosing row 1 stores 1.
             EXPECT_TRUE(Hidden(ui.m_pSliderSharpness));
             EXPECT_EQ((QStringList{"Auto", "Manual", "1", "2"}), Texts(ui.m_pcomboBoxSharpness));
             EXPECT_EQ("2", ui.m_pcomboBoxSharpness->currentText());
             ui.m_pcomboBoxSharpness->setCurrentIndex(1);
             dlg.GetAllParam();
             EXPECT_EQ(1, dlg.EditedBlock().bytes[CCDParam::SHARPNESS]);
         }},
        {"white balance 1,2,3 shows the first list", In("WhiteBalance", List("WhiteBalanceMode", "1,2,3")),
         MakeBlock({{20, 3}}),
         [](CCDParam&, Ui::CCDParamClass& ui)
         {
             // The values start at 1 here, so byte 20 holding 3 means the third text and not the
             // fourth.
             EXPECT_FALSE(Hidden(ui.m_pComboBoxWhiteBalanceMode));
             EXPECT_TRUE(Hidden(ui.m_pComboBoxWhiteBalanceMode_B));
             EXPECT_EQ((QStringList{"AWB1", "AWB2", "Auto Ctrl"}), Texts(ui.m_pComboBoxWhiteBalanceMode));
             EXPECT_EQ("Auto Ctrl", ui.m_pComboBoxWhiteBalanceMode->currentText());
             EXPECT_EQ("AWB2", ui.m_pComboBoxWhiteBalanceMode->itemData(1, Qt::ToolTipRole).toString());
         }},
        {"white balance 0,1,2,3 shows the second list",
         In("WhiteBalance", List("WhiteBalanceMode", "0,1,2,3")), MakeBlock({{20, 0}}),
         [](CCDParam&, Ui::CCDParamClass& ui)
         {
             // With 0 among the values the second list takes over, and there byte 20 holding 0 is
             // the first text.
             EXPECT_TRUE(Hidden(ui.m_pComboBoxWhiteBalanceMode));
             EXPECT_FALSE(Hidden(ui.m_pComboBoxWhiteBalanceMode_B));
             EXPECT_EQ((QStringList{"Manual", "Auto", "Autotrace"}), Texts(ui.m_pComboBoxWhiteBalanceMode_B));
             EXPECT_EQ("Manual", ui.m_pComboBoxWhiteBalanceMode_B->currentText());
         }},
        {"60 Hz names the exposure times by 1/30, 1/60, 1/120", In("Exposure", List("ExposureSet", "4,5,6")),
         MakeBlock({{116, 1}}, 20000),
         [](CCDParam&, Ui::CCDParamClass& ui)
         {
             // Byte 116 picks the fractions and the time picks the row: 20000 us is the second
             // entry. The microseconds are the same as at 50 Hz, only the fractions in front
             // differ.
             EXPECT_EQ((QStringList{"1/30(40000us)", "1/60(20000us)", "1/120(10000us)"}),
                       Texts(ui.m_pComboBoxExposureTime));
             EXPECT_EQ(1, ui.m_pComboBoxExposureTime->currentIndex());
             EXPECT_TRUE(Hidden(ui.m_pLineEditExposureTime));
             // The names are made when the pages are built. Changing the frequency in the form
             // leaves them, and the world test sees them change once a save has built the pages
             // again.
             ui.m_pComboBoxPowerLineFrequency->setCurrentIndex(0);
             EXPECT_EQ("1/30(40000us)", ui.m_pComboBoxExposureTime->itemText(0)) << "no relabelling";
         }},
        {"50 Hz names them by 1/25, 1/50, 1/100", In("Exposure", List("ExposureSet", "4,5,6")),
         MakeBlock({{116, 0}}),
         [](CCDParam&, Ui::CCDParamClass& ui)
         {
             EXPECT_EQ((QStringList{"1/25(40000us)", "1/50(20000us)", "1/100(10000us)"}),
                       Texts(ui.m_pComboBoxExposureTime));
         }},
        {"33333 us with a custom range of 1-40000 selects Customize",
         In("Exposure", List("ExposureSet", "4,5") + Range("exposureUSERSET", 1, 40000)),
         MakeBlock({}, 33333),
         [](CCDParam& dlg, Ui::CCDParamClass& ui)
         {
             // 33333 matches neither 40000 nor 20000, so the time falls to the custom entry and is
             // shown as a number to edit.
             EXPECT_EQ("Customize", ui.m_pComboBoxExposureTime->currentText());
             EXPECT_FALSE(Hidden(ui.m_pLineEditExposureTime));
             EXPECT_EQ("33333", ui.m_pLineEditExposureTime->text());
             EXPECT_EQ("1 - 40000", ui.m_pLineEditExposureTime->toolTip());
             EXPECT_TRUE(dlg.CheckExposureTime());
             // One example for each way to fail: empty, below the bottom of 1, above the top of
             // 40000, and not a number.
             for (const char* pszWrong : {"", "0", "40001", "12a"})
             {
                 ui.m_pLineEditExposureTime->setText(pszWrong);
                 EXPECT_FALSE(dlg.CheckExposureTime()) << pszWrong;
             }
             // With the custom entry selected, the typed number is what reaches the time in the
             // block, not a value from the list.
             ui.m_pLineEditExposureTime->setText("1234");
             dlg.GetAllParam();
             EXPECT_EQ(1234u, TimeOf(dlg.EditedBlock()));
             // Choosing a listed time takes the line edit away, and the check passes without it.
             ui.m_pComboBoxExposureTime->setCurrentIndex(1);
             EXPECT_TRUE(Hidden(ui.m_pLineEditExposureTime));
             EXPECT_TRUE(dlg.CheckExposureTime());
         }},
        {"a time above the custom maximum shows the maximum",
         In("Exposure", List("ExposureSet", "4") + Range("exposureUSERSET", 1, 30000)), MakeBlock({}, 33333),
         [](CCDParam&, Ui::CCDParamClass& ui) { EXPECT_EQ("30000", ui.m_pLineEditExposureTime->text()); }},
        {"four day-to-night values give a disabled slider, night-to-day an enabled one",
         In("DayNightFilter", In("SwitchSchedule", List("DayToNightFilterLevel", "2,3,4,9") +
                                                       List("NightToDayFilterLevel", "1,2,3,7"))),
         MakeBlock({{76, 4}, {77, 3}}),
         [](CCDParam&, Ui::CCDParamClass& ui)
         {
             // The slider spans the lowest and highest of the listed values, 2 to 9, and does not
             // stop at the gap between 4 and 9. Byte 76 sets it to 4.
             EXPECT_FALSE(Hidden(ui.m_pSliderDayToNight));
             EXPECT_TRUE(Hidden(ui.m_pComboBoxDayToNight));
             EXPECT_EQ(2, ui.m_pSliderDayToNight->minimum());
             EXPECT_EQ(9, ui.m_pSliderDayToNight->maximum());
             EXPECT_EQ(4, ui.m_pSliderDayToNight->value());
             EXPECT_FALSE(ui.m_pSliderDayToNight->isEnabled());
             EXPECT_TRUE(ui.m_pSliderNightToDay->isEnabled());
         }},
        {"an empty night-to-day list hides both of its pairs",
         In("DayNightFilter",
            List("DayNightFilterType", "0,1,2") + In("SwitchSchedule", "<NightToDayFilterLevel/>")),
         MakeBlock(),
         [](CCDParam&, Ui::CCDParamClass& ui)
         {
             // Both ways of showing the value have to go, the slider with its label and the combo
             // box with its own.
             for (QWidget* p : {static_cast<QWidget*>(ui.m_pSliderNightToDay),
                                static_cast<QWidget*>(ui.m_pLabelNightToDay),
                                static_cast<QWidget*>(ui.m_pComboBoxNightToDay),
                                static_cast<QWidget*>(ui.m_pLabelNightToDay_1)})
                 EXPECT_TRUE(Hidden(p)) << p->objectName().toStdString();
         }},
        {"a list pair none of whose values has a text hides its slider too and leaves the byte",
         In("DayNightFilter",
            List("DayNightFilterType", "0,1,2") +
                In("SwitchSchedule", List("DayToNightFilterLevel", "5,6") + List("DayNightFilterTime", "9"))),
         MakeBlock({{76, 200}, {78, 201}}),
         [](CCDParam& dlg, Ui::CCDParamClass& ui)
         {
             // Neither 5 and 6 nor 9 has a text, so no control is left to show the bytes.
             for (QWidget* p : {static_cast<QWidget*>(ui.m_pSliderDayToNight),
                                static_cast<QWidget*>(ui.m_pComboBoxDayToNight),
                                static_cast<QWidget*>(ui.m_pSliderDayNightFilterTime),
                                static_cast<QWidget*>(ui.m_pComboBoxDayNightFilterTime)})
                 EXPECT_TRUE(Hidden(p)) << p->objectName().toStdString();
             // With no control shown, reading back must keep 200 and 201. A shown list without a
             // selection behaves differently and writes 0, as the mirror case further down pins.
             dlg.GetAllParam();
             EXPECT_EQ(200, dlg.EditedBlock().bytes[CCDParam::DAY_TO_NIGHT]);
             EXPECT_EQ(201, dlg.EditedBlock().bytes[CCDParam::FILTER_TIME]);
         }},
        {"slider ranges beyond a byte are cut to 0-255",
         Range("BrightnessLevel", 0, 1000) + Range("HueLevel", 300, 900), MakeBlock({{4, 255}, {8, 7}}),
         [](CCDParam& dlg, Ui::CCDParamClass& ui)
         {
             // The block stores these levels in single bytes, so a top of 1000 becomes 255.
             EXPECT_EQ(255, ui.m_pSliderBrightness->maximum());
             EXPECT_EQ(255, ui.m_pSliderBrightness->value());
             // For 300 to 900 both ends are cut to 255, which leaves the slider one position. The
             // 7 in the block is therefore moved to 255 and read back as 255.
             EXPECT_EQ(255, ui.m_pSliderHue->minimum());
             dlg.GetAllParam();
             EXPECT_EQ(255, dlg.EditedBlock().bytes[CCDParam::BRIGHTNESS]);
             EXPECT_EQ(255, dlg.EditedBlock().bytes[CCDParam::HUE]);
         }},
        {"switching WDR on moves the back-light list to its first entry and disables it",
         In("WDR", List("WDREnabled", "0,1") + Range("WDRLevel2", 0, 100)) +
             In("Backlight", List("BacklightMode", "0,1,2,3,4,5,6")),
         MakeBlock({{84, 3}}),
         [](CCDParam&, Ui::CCDParamClass& ui)
         {
             // Back light and WDR exclude each other. The block opens with back light at 3, so it
             // is WDR that starts out disabled.
             EXPECT_EQ("Left", ui.m_pComboBoxBackLightMode->currentText());
             EXPECT_FALSE(ui.m_pComboBoxWDRMode->isEnabled());
             EXPECT_EQ("Disable", ui.m_pComboBoxWDRMode->currentText());
             // The first back-light entry frees WDR again. Switching WDR on then puts back light
             // on that entry and locks it, so the two are never on together.
             ui.m_pComboBoxBackLightMode->setCurrentIndex(0);
             EXPECT_TRUE(ui.m_pComboBoxWDRMode->isEnabled());
             ui.m_pComboBoxWDRMode->setCurrentIndex(1);
             EXPECT_EQ(0, ui.m_pComboBoxBackLightMode->currentIndex());
             EXPECT_FALSE(ui.m_pComboBoxBackLightMode->isEnabled());
             EXPECT_TRUE(ui.m_pSliderWDRLevel2->isEnabled());
         }},
        {"DNR normal enables the level, expert the spectral and temporal sliders",
         In("DigitalNoiseReduction",
            List("DigitalNoiseReductionEnable", "0,1,2") + Range("DigitalNoiseReductionLevel", 0, 100) +
                Range("DigitalNoiseSpectralLevel", 0, 100) + Range("DigitalNoiseTemporalLevel", 0, 100)),
         MakeBlock({{108, 0}}),
         [](CCDParam&, Ui::CCDParamClass& ui)
         {
             // A function and not a stored value, because the three states are read anew after
             // each change of mode. The order is level, spectral, temporal.
             auto state = [&]
             {
                 return std::vector<bool>{ui.m_pSliderDNRLevel->isEnabled(),
                                          ui.m_pSliderDNRSpeciralLevel->isEnabled(),
                                          ui.m_pSliderDNRTemporalLevel->isEnabled()};
             };
             EXPECT_EQ((std::vector<bool>{false, false, false}), state());
             ui.m_pComboBoxDNRMode->setCurrentIndex(1);
             EXPECT_EQ((std::vector<bool>{true, false, false}), state());
             ui.m_pComboBoxDNRMode->setCurrentIndex(2);
             EXPECT_EQ((std::vector<bool>{false, true, true}), state());
         }},
        {"a back-light level list holding 2 shows High and reads back 2",
         In("Backlight", List("BacklightMode", "0,1") + List("BacklightLevel", "0,1,2")),
         MakeBlock({{85, 2}}),
         [](CCDParam& dlg, Ui::CCDParamClass& ui)
         {
             // A level given as a list takes the combo box and leaves the slider hidden. Byte 85
             // holding 2 has to survive the reading back.
             EXPECT_EQ("High", ui.m_pComboBoxBackLightLevel->currentText());
             EXPECT_TRUE(Hidden(ui.m_pSliderBackLightLevel));
             dlg.GetAllParam();
             EXPECT_EQ(2, dlg.EditedBlock().bytes[CCDParam::BACKLIGHT_LEVEL]);
         }},
        {"a value the list does not carry selects nothing and reads back 0",
         List("Mirror", "0,1,2,3") + List("SceneMode", "0,7,1"), MakeBlock({{118, 9}, {151, 1}}),
         [](CCDParam& dlg, Ui::CCDParamClass& ui)
         {
             // Mirror 9 is not among 0 to 3, so nothing is selected and the reading back gives 0:
             // the unknown value is lost. Scene mode 1 is third in its list and still finds its
             // own text, so that lookup goes by value and not by position.
             EXPECT_EQ(-1, ui.m_pComboBoxMirror->currentIndex());
             EXPECT_EQ("Indoor", ui.m_pComboBoxSceneMode->currentText()) << "the entry carrying the value";
             dlg.GetAllParam();
             EXPECT_EQ(0, dlg.EditedBlock().bytes[CCDParam::MIRROR]);
             EXPECT_TRUE(Hidden(ui.m_pComboBoxModeTrans));
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        CCDParam dialog(nullptr);
        // A fatal check leaves the test at once, because the checks of a case make no sense on a
        // form that was not filled.
        ASSERT_TRUE(dialog.SetParam(1, 1, "Yard camera", Cap(c.strEntry), c.block));
        c.check(dialog, dialog.Form());
    }
}

// Only the number of values picks the list: one or two take _Y, three take _B, four or more the
// six-value list, even when a value repeats as in the last row. No values at all hide the row of
// the page.
TEST_F(CCDParamPages, BackLightModeListsByTheNumberOfValues)
{
    struct Case
    {
        const char* pszValues;
        int iShown;    // 0 the six-value list, 1 _Y, 2 _B, -1 none
        int iReadBack; // byte 84, 1 as opened
    };
    // The byte opens as 1. The list holding only 0 does not carry it and reads back 0, while the
    // empty one shows no control and so leaves the 1 alone.
    const Case cases[] = {
        {"", -1, 1},       {"0", 1, 0},         {"0,1", 1, 1},           {"0,1,2", 2, 1},
        {"0,1,2,3", 0, 1}, {"0,1,2,3,4", 0, 1}, {"0,1,2,3,4,5,6", 0, 1}, {"0,1,2,3,4,5,6,1", 0, 1}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszValues);
        CCDParam dialog(nullptr);
        // Mirror is added so that some page is left to show when back light has none.
        dialog.SetParam(1, 1, "Yard camera",
                        Cap(In("Backlight", List("BacklightMode", c.pszValues)) + List("Mirror", "0,1")),
                        MakeBlock({{84, 1}}));
        Ui::CCDParamClass& ui = dialog.Form();
        // The order has to follow the numbering of iShown, since the loop compares the index with
        // it.
        const QComboBox* lists[] = {ui.m_pComboBoxBackLightMode, ui.m_pComboBoxBackLightMode_Y,
                                    ui.m_pComboBoxBackLightMode_B};
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(i == c.iShown, !Hidden(lists[i])) << lists[i]->objectName().toStdString();
        EXPECT_EQ(c.iShown >= 0, !Hidden(ui.m_pLabelBackLightMode));
        EXPECT_EQ(c.iShown < 0, ui.m_pListWidget->isRowHidden(7));
        dialog.GetAllParam();
        EXPECT_EQ(c.iReadBack, dialog.EditedBlock().bytes[CCDParam::BACKLIGHT_MODE])
            << "the shown list reads it";
    }
}

// The exposure mode row is never shown: the exposure time starts where the other pages' first rows do.
TEST_F(CCDParamPages, TheHiddenExposureModeRowLeavesNoGap)
{
    CCDParam dialog(nullptr);
    dialog.SetParam(1, 1, "Yard camera", Cap(In("Exposure", List("ExposureSet", "4,5"))), MakeBlock());
    Ui::CCDParamClass& ui = dialog.Form();
    // Row 2 is the exposure page. It has to be the current one, so that its layout is the one
    // being worked out when the dialog is shown.
    ui.m_pListWidget->setCurrentRow(2);
    dialog.show();
    // One pass over the posted layout requests, not a wait.
    QCoreApplication::processEvents();
    // Forces the layout to place its items now, so the geometry below is final and not the one
    // from before the first pass.
    ui.m_pPageExposure->layout()->activate();
    EXPECT_TRUE(Hidden(ui.m_pLabelExposureMode));
    // The geometry is relative to the page, so a first row that sits right under the margin has
    // its top equal to that margin. A hidden row that still took space would push it further down.
    const int iTop = ui.m_pPageExposure->layout()->contentsMargins().top();
    EXPECT_EQ(iTop, ui.m_pComboBoxExposureTime->geometry().top());
}

// Which rows are listed depends on the capability alone. The second block separates a call that is
// refused from one that is accepted and finds nothing to show.
TEST_F(CCDParamPages, RowsFollowTheEntryAndNoEntryShowsNothing)
{
    {
        SCOPED_TRACE("page 0 without controls: the first page with one is shown, Default disabled");
        CCDParam dialog(nullptr);
        dialog.SetParam(1, 1, "Yard camera",
                        Cap(In("Exposure", List("ExposureSet", "4")) + List("Mirror", "0,1")), MakeBlock());
        Ui::CCDParamClass& ui = dialog.Form();
        // Exposure gives row 2 and mirror row 8; the other pages have no element in the entry and
        // stay out of the list.
        std::vector<int> vecShown;
        for (int i = 0; i < CCDParam::PAGE_COUNT; ++i)
            if (!ui.m_pListWidget->isRowHidden(i))
                vecShown.push_back(i);
        EXPECT_EQ((std::vector<int>{2, 8}), vecShown);
        EXPECT_EQ(2, ui.m_pStackedWidget->currentIndex());
        EXPECT_EQ(2, ui.m_pListWidget->currentRow());
        EXPECT_FALSE(ui.m_pBtnDefault->isEnabled());
        // Selecting a row in the list must turn the stack to the page of the same index, also with
        // hidden rows in between.
        ui.m_pListWidget->setCurrentRow(8);
        EXPECT_EQ(8, ui.m_pStackedWidget->currentIndex());
    }
    {
        SCOPED_TRACE("no entry for the channel: no row, the capability notice with code 0");
        CCDParam dialog(nullptr);
        // A negative login or channel is refused outright. Asking for channel 2 of a capability
        // that describes channel 1 is accepted, but the dialog then has no page and no Save.
        EXPECT_FALSE(dialog.SetParam(-1, 1, "Yard camera", Cap(""), MakeBlock()));
        EXPECT_FALSE(dialog.SetParam(1, -1, "Yard camera", Cap(""), MakeBlock()));
        ASSERT_TRUE(dialog.SetParam(1, 2, "Yard camera", Cap(Range("BrightnessLevel", 0, 100)), MakeBlock()));
        Ui::CCDParamClass& ui = dialog.Form();
        for (int i = 0; i < CCDParam::PAGE_COUNT; ++i)
            EXPECT_TRUE(ui.m_pListWidget->isRowHidden(i)) << i;
        EXPECT_TRUE(Hidden(ui.m_pStackedWidget));
        EXPECT_FALSE(ui.m_pBtnSave->isEnabled());
        // The comparison is exact, with the leading space and the camera's name in the text.
        EXPECT_EQ(" Network anomalies, Yard camera fails to obtain capability set. Error code: 0.",
                  CBusinessInterfaceMgr::Instance()->LastNotice());
        // With no control on show, reading back must not touch the block, or a dialog that offered
        // nothing would count as modified.
        dialog.GetAllParam();
        EXPECT_FALSE(dialog.IsModified());
    }
}

// ---- on a world camera ------------------------------------------------------------------------------

class CCDParamWorld : public CLiveWorldFixture
{
protected:
    // The base fixture comes first, because the camera is added to the world it sets up and the
    // login is taken from its device.
    void SetUp() override
    {
        CLiveWorldFixture::SetUp();
        m_cameras = Cameras("192.0.2.97", 1, &m_iWorldId);
        m_iLogin = m_hDevice->GetUserID();
    }
    void TearDown() override
    {
        // The model is released while the world still stands, and only then is the base fixture
        // torn down.
        Vexmira::CSingleton<CModelMgr>::GetInstance()->Release();
        CLiveWorldFixture::TearDown();
    }

    // Opens the dialog on the device's present state: the capability through the normal query, the
    // block straight from the simulator. A test that changes the device from outside has to open a
    // new dialog to see it.
    std::unique_ptr<CCDParam> Open()
    {
        int32_t iError = 0;
        Vexmira::CCameraParamCapability ability;
        EXPECT_TRUE(Vexmira::CCapabilityApp::GetCameraParam(ability, iError, m_iLogin, {1}));
        Block block;
        std::vector<uint8_t> vecDevice;
        QuadrelSim::PeekConfig(m_iWorldId, 1067, 1, &vecDevice);
        // Relies on the simulator handing back at least as many bytes as the block holds.
        std::memcpy(block.data(), vecDevice.data(), block.SIZE);
        auto pDialog = std::make_unique<CCDParam>(nullptr);
        EXPECT_TRUE(pDialog->SetParam(m_iLogin, 1, "Yard camera", ability, block));
        return pDialog;
    }

    // What the device really holds, read past the dialog. The default command is the image block;
    // 1028 is asked for its byte 14, where 0 is PAL and 1 is NTSC.
    std::vector<uint8_t> Device(uint32_t nCommand = 1067) const
    {
        std::vector<uint8_t> vecBytes;
        QuadrelSim::PeekConfig(m_iWorldId, nCommand, 1, &vecBytes);
        return vecBytes;
    }

    static QString Notice() { return CBusinessInterfaceMgr::Instance()->LastNotice(); }

    // Kept for the whole test; the page test compares its first entry with the stream the page has
    // selected.
    std::vector<Vexmira::CHandle<Vexmira::CStream>> m_cameras;
    int m_iWorldId = -1;
    int32_t m_iLogin = -1;
};

// Goes from a save without changes to 60 Hz, back to 50 Hz and then to closing, all in one dialog,
// because the need for a reboot has to outlast the second save.
TEST_F(CCDParamWorld, SavingSixtyHertzMakesTheOutputNtscAndClosingAsksForTheReboot)
{
    auto pDialog = Open();
    Ui::CCDParamClass& ui = pDialog->Form();
    QSignalSpy refresh(pDialog.get(), &CCDParam::RefreshStreamConfig);
    QSignalSpy reboot(pDialog.get(), &CCDParam::IsNedReboot);
    // Both signals write into one list, since separate counters could not show which came first.
    QStringList order;
    QObject::connect(pDialog.get(), &CCDParam::RefreshStreamConfig, [&] { order << "refresh"; });
    QObject::connect(pDialog.get(), &CCDParam::IsNedReboot, [&] { order << "reboot"; });

    // Cleared after opening, so the count covers only what the Save click does.
    QuadrelSim::ClearJournal();
    ui.m_pBtnSave->click();
    EXPECT_EQ("Save successful!", Notice());
    EXPECT_EQ(0, QuadrelSim::CountCalls("QDR_SetDVRConfig")) << "nothing changed, nothing written";

    // The starting value has to be known for certain, or the 1 after the save would prove nothing.
    ASSERT_EQ(0, Device(1028)[14]) << "PAL before";
    ui.m_pComboBoxPowerLineFrequency->setCurrentIndex(1);
    ui.m_pBtnSave->click();
    // The final mark matters: this save, which changes the frequency, ends its notice with a full
    // stop, while saves without a change or with only a new brightness end it with an exclamation
    // mark.
    EXPECT_EQ("Save successful.", Notice());
    EXPECT_EQ(1, Device()[CCDParam::POWER_LINE]);
    EXPECT_EQ(1, Device(1028)[14]) << "60 Hz makes the output NTSC";
    EXPECT_TRUE(QuadrelSim::NeedsReboot(m_iWorldId));
    // The applied block moves on only with a successful save; the edited one follows the controls.
    EXPECT_EQ(1, pDialog->AppliedBlock().bytes[CCDParam::POWER_LINE]);
    EXPECT_EQ("1/30(40000us)", ui.m_pComboBoxExposureTime->currentText()) << "the pages are built again";

    // Back to 50 Hz: the flag stays, closing still asks.
    ui.m_pComboBoxPowerLineFrequency->setCurrentIndex(0);
    ui.m_pBtnSave->click();
    EXPECT_EQ(0, Device(1028)[14]);
    // Nothing is unsaved by now. The exact list shows that each signal came once over two saves
    // and one closing, with the refresh before the reboot.
    pDialog->DialogCloseSlot();
    EXPECT_EQ((QStringList{"refresh", "reboot"}), order);
}

TEST_F(CCDParamWorld, ClosingWithoutSavingOrWithAFailedWriteAsksForNoReboot)
{
    // One reading serves the first three blocks, as none of them may leave a trace on the device.
    const std::vector<uint8_t> vecBefore = Device();
    {
        SCOPED_TRACE("Cancel discards");
        auto pDialog = Open();
        QSignalSpy reboot(pDialog.get(), &CCDParam::IsNedReboot);
        pDialog->Form().m_pComboBoxPowerLineFrequency->setCurrentIndex(1);
        pDialog->Form().m_pSliderBrightness->setValue(77);
        // In place before the closing, which asks its question inside the call. The list checked
        // below must hold that one question and no other.
        CSaveAnswer answer(0);
        pDialog->DialogCloseSlot();
        EXPECT_EQ(QStringList{"Settings modified, do you want to save?"}, CSaveAnswer::Asked());
        EXPECT_EQ(0, reboot.count());
        EXPECT_EQ(vecBefore, Device());
    }
    {
        SCOPED_TRACE("OK with a custom time out of range stays on the Exposure page");
        auto pDialog = Open();
        Ui::CCDParamClass& ui = pDialog->Form();
        // The custom entry is the last of the list, so it is found by count and not by a fixed
        // row.
        ui.m_pComboBoxExposureTime->setCurrentIndex(ui.m_pComboBoxExposureTime->count() - 1);
        ui.m_pLineEditExposureTime->setText("5");
        // Shown first, so that being visible after the closing means the dialog declined to close.
        pDialog->HostDialog()->show();
        CSaveAnswer answer(1);
        pDialog->DialogCloseSlot();
        EXPECT_TRUE(pDialog->HostDialog()->isVisible());
        EXPECT_EQ(2, ui.m_pStackedWidget->currentIndex());
        EXPECT_EQ(vecBefore, Device());
        pDialog->HostDialog()->hide();
    }
    {
        SCOPED_TRACE("OK whose write the gate refuses: the applied block and the flags stay as they were");
        auto pDialog = Open();
        QSignalSpy reboot(pDialog.get(), &CCDParam::IsNedReboot);
        pDialog->Form().m_pComboBoxPowerLineFrequency->setCurrentIndex(1);
        // A user with neither the camera's configuration right nor the device parameters right.
        CGateRights gate(false, false);
        CSaveAnswer answer(1);
        pDialog->DialogCloseSlot();
        EXPECT_EQ("Save failed!", Notice());
        // The control already says 60 Hz, but the applied block must stay at what the device
        // holds. That difference is what keeps IsModified true further down.
        EXPECT_EQ(0, pDialog->AppliedBlock().bytes[CCDParam::POWER_LINE]);
        EXPECT_EQ(0, reboot.count());
        EXPECT_EQ(vecBefore, Device());
        // The same refusal by way of the Save button: nothing moves to the applied block, so a
        // later attempt still has something to write.
        pDialog->Form().m_pBtnSave->click();
        EXPECT_EQ("Save failed!", Notice());
        EXPECT_TRUE(pDialog->IsModified()) << "a failed Save keeps the applied block";
        EXPECT_FALSE(QuadrelSim::NeedsReboot(m_iWorldId));
    }
    // Either right is enough on its own, so each pass grants one and withholds the other.
    for (const auto& [bCamera, bDevice] : {std::pair{true, false}, std::pair{false, true}})
    {
        SCOPED_TRACE(bCamera ? "right 5 on the camera" : "right 100 on the device");
        auto pDialog = Open();
        CGateRights gate(bCamera, bDevice);
        // Relative to the present value on purpose: the second pass opens on what the first one
        // saved, and a fixed number would change nothing there.
        pDialog->Form().m_pSliderBrightness->setValue(pDialog->Form().m_pSliderBrightness->value() + 1);
        pDialog->Form().m_pBtnSave->click();
        EXPECT_EQ("Save successful!", Notice());
        EXPECT_FALSE(pDialog->IsModified());
    }
}

// Default works on the applied block and not on the controls, it writes only when a value differs,
// and both dialog and applied block follow only if the write went through.
TEST_F(CCDParamWorld, DefaultWritesOnlyWhatDiffersAndOnlyAfterTheWrite)
{
    auto pDialog = Open();
    Ui::CCDParamClass& ui = pDialog->Form();
    QuadrelSim::ClearJournal();
    ui.m_pBtnDefault->click();
    EXPECT_EQ(0, QuadrelSim::CountCalls("QDR_SetDVRConfig")) << "every slider at 50 already";

    // Two bytes are put off their values: brightness, which Default brings back to 50, and mirror,
    // which it has to leave at 2.
    std::vector<uint8_t> vecOff = Device();
    vecOff[CCDParam::BRIGHTNESS] = 90;
    vecOff[CCDParam::MIRROR] = 2;
    QuadrelSim::PokeConfig(m_iWorldId, 1067, 1, vecOff);
    pDialog = Open();
    pDialog->Form().m_pComboBoxMirror->setCurrentIndex(0); // not saved: Default leaves it
    pDialog->Form().m_pBtnDefault->click();
    EXPECT_EQ("Default.", Notice());
    EXPECT_EQ(50, Device()[CCDParam::BRIGHTNESS]);
    // Still 2, neither reset nor taken from the unsaved 0 in the form, so an edit that was never
    // saved does not slip through with Default.
    EXPECT_EQ(2, Device()[CCDParam::MIRROR]);
    EXPECT_EQ(50, pDialog->Form().m_pSliderBrightness->value());

    QuadrelSim::PokeConfig(m_iWorldId, 1067, 1, vecOff);
    pDialog = Open();
    // Set after opening, so the failure meets the write of Default. The form must go on showing
    // 90, as that is what the device still holds.
    QuadrelSim::FailNext("QDR_SetDVRConfig", 23);
    pDialog->Form().m_pBtnDefault->click();
    EXPECT_EQ(90, pDialog->AppliedBlock().bytes[CCDParam::BRIGHTNESS]) << "a failed write changes nothing";
    EXPECT_EQ(90, pDialog->Form().m_pSliderBrightness->value());
}

TEST_F(CCDParamWorld, ThePageAsksToRebootOnceTheDialogClosesAfterSixtyHertz)
{
    // Rebuilt after the camera was added, so that the page opens with it as the selected stream.
    Vexmira::CSingleton<CModelMgr>::GetInstance()->Rebuild();
    CStreamConfig page;
    page.resize(1003, 706);
    page.show();
    page.OnPageOpen();
    ASSERT_EQ(page.SelectedStream(), m_cameras[0]);
    CSaveAnswer answer(0); // the reboot: not now
    bool bShown = false;
    // Arranged before the click, because the click opens a modal dialog and returns only once that
    // is closed. Everything done inside the dialog has to happen in this callback.
    WhenModal<CBaseDialog>(
        [&](CBaseDialog* pHost)
        {
            CCDParam* pParam = pHost->findChild<CCDParam*>();
            bShown = pParam != nullptr;
            if (pParam == nullptr)
            {
                // Without the reject an unexpected dialog would stay open and the test would never
                // get past the click.
                pHost->reject();
                return;
            }
            EXPECT_EQ(QSize(868, 600), pHost->size());
            pParam->Form().m_pComboBoxPowerLineFrequency->setCurrentIndex(1);
            pParam->Form().m_pBtnSave->click();
            QTest::mouseClick(pHost->CloseButton(), Qt::LeftButton);
        });
    QTest::mouseClick(page.Form()->m_pBtnCCDParam, Qt::LeftButton);
    EXPECT_TRUE(bShown);
    // One question in all: the save left nothing unsaved, so closing asks only about the reboot,
    // and the answer 0 leaves the device waiting for it.
    EXPECT_EQ(
        QStringList{"Save successful. The parameters will take effect after rebooting device, reboot now?"},
        CSaveAnswer::Asked());
    EXPECT_EQ(1, Device(1028)[14]);
    EXPECT_TRUE(QuadrelSim::NeedsReboot(m_iWorldId)) << "not rebooted";
}

// ---- the byte oracle -------------------------------------------------------------------------------------

int32_t s_iOracleLogin = -1;

// The round trip holds the host dialog, while the form belongs to the parameter widget inside it.
CCDParam* ParamOf(QDialog& dialog)
{
    return dialog.findChild<CCDParam*>();
}

// Describes the image dialog to the shared round trip. It names a device command and a channel
// where the snapshot row hands a record back, because Save writes to the camera itself.
SubDialogRow ImageRow()
{
    SubDialogRow row;
    row.strName = "image parameters (152)";
    row.nCommand = 1067;
    row.iChannel = 1;
    row.nSize = 152;
    row.pattern = [](std::mt19937& rng, std::vector<uint8_t>& v)
    {
        // The first four bytes hold the size and are left as they come. The rest are random, and
        // the bytes behind controls are then narrowed, since a value its list does not carry would
        // be read back as 0 and count as a change nobody made.
        for (size_t i = 4; i < v.size(); ++i)
            v[i] = static_cast<uint8_t>(rng());
        // Values the world camera's lists carry and its ranges hold.
        for (size_t at : {4, 5, 6, 7, 8, 12, 29, 45, 54, 55, 109, 110, 111})
            v[at] = static_cast<uint8_t>(rng() % 101);
        v[20] = static_cast<uint8_t>(1 + rng() % 2);
        // About half the records get 20000, the other half a number from 10 to 300009, so both
        // fixed and custom times are likely to come up.
        const uint32_t nTime = rng() % 2 ? 20000 : 10 + rng() % 300000;
        std::memcpy(v.data() + 32, &nTime, 4);
        v[44] = rng() % 2;
        v[52] = rng() % 2;
        v[53] = rng() % 16;
        v[72] = rng() % 3;
        for (size_t at : {76, 77, 85, 108, 119})
            v[at] = rng() % 3;
        v[78] = rng() % 8;
        // Opening with both on would move back light to its first entry, and the byte would change
        // without an edit. So 52 set to 1 forces 84 to 0, and only 52 at 0 allows 0 to 6.
        v[84] = v[52] != 0 ? 0 : rng() % 7; // WDR and back light are never on together
        for (size_t at : {116, 117, 120, 122, 123, 125, 151})
            v[at] = rng() % 2;
        v[118] = rng() % 4;
    };
    // The login comes from the namespace variable, because the function is given just a parent and
    // the bytes. It returns the host, which is the dialog that gets closed at the end.
    row.open = [](QWidget* pParent, std::vector<uint8_t>& copy) -> QDialog*
    {
        int32_t iError = 0;
        Vexmira::CCameraParamCapability ability;
        Vexmira::CCapabilityApp::GetCameraParam(ability, iError, s_iOracleLogin, {1});
        Block block;
        std::memcpy(block.data(), copy.data(), block.SIZE);
        auto* pParam = new CCDParam(pParent);
        pParam->SetParam(s_iOracleLogin, 1, "Yard camera", ability, block);
        return pParam->HostDialog();
    };
    // Both controls always move: brightness to 40, or to 41 if it is there already, and the
    // frequency from 0 to 1 or back.
    row.edit = [](QDialog& dialog)
    {
        Ui::CCDParamClass& ui = ParamOf(dialog)->Form();
        ui.m_pSliderBrightness->setValue(ui.m_pSliderBrightness->value() == 40 ? 41 : 40);
        ui.m_pComboBoxPowerLineFrequency->setCurrentIndex(1 -
                                                          ui.m_pComboBoxPowerLineFrequency->currentIndex());
    };
    // Only these two bytes may differ after a save. A new frequency also renames the exposure
    // times, but the time in the block has to stay as it was.
    row.vecOffsets = {CCDParam::BRIGHTNESS, CCDParam::POWER_LINE};
    // Saving is a button of its own here and closing never implies it, so the ends that keep the
    // edit click Save first. For the others the question at closing is answered with Cancel, which
    // drops the edit.
    row.finish = [](QDialog& dialog, SubDialogEnd end)
    {
        CCDParam* pParam = ParamOf(dialog);
        const bool bOk = end == SubDialogEnd::EditedOk || end == SubDialogEnd::UnchangedOk;
        if (bOk)
            pParam->Form().m_pBtnSave->click();
        // Closing: the save question, when one comes, answered Cancel.
        CSaveAnswer answer(0);
        QTest::mouseClick(static_cast<CBaseDialog&>(dialog).CloseButton(), Qt::LeftButton);
    };
    return row;
}

// Adds nothing to the fixture and only gives the round trip a suite name of its own.
class ImageSubDialogRoundTrip : public CCDParamWorld
{
};

TEST_F(ImageSubDialogRoundTrip, SaveWritesOnlyTheEditedBytesAndClosingWithoutSaveLeavesTheDevice)
{
    // Has to be set before the row runs, as its open function reads it. The seeds are fixed, so a
    // failing pattern comes back in the next run.
    s_iOracleLogin = m_iLogin;
    for (const uint32_t nSeed : {7u, 1234u, 99u})
        EXPECT_TRUE(RunSubDialogRowAllEnds(ImageRow(), m_iWorldId, nSeed));
}

} // namespace
