// Keyboard frames from a pseudo terminal that Setup.xml names as COM1, decoded by the keyboard library,
// acting on the main view's live windows and on the world's PTZ cameras.
#include "KeyboardPortSetup.h"
#include "MainView/CKeyboardMgr.h"
#include "MainView/CKeyboardTarget.h"
#include "MainView/CMainViewContainer.h"
#include "MainView/CMainViewMulit.h"
#include "MainView/CPreviewPlayWnd.h"
#include "Public/ClientConfigList.h"
#include "padrik/PtyTestSupport.h"
#include "support/TimeLimitTestSupport.h"
#include "ui_mainview/MainViewFixture.h"

#include <QAbstractSlider>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <dinput/DinputControl.h>
#include <padrik/PadrikControl.h>
#include <quadrel/SimControl.h>

#include <string>
#include <vector>

using Vexmira::CSingleton;

namespace
{

using Calls = std::vector<std::string>;

// "command=.., stop=.., speed=.." or "command=.., preset=.." of every PTZ call the world saw.
Calls PtzCalls()
{
    Calls calls;
    for (const QuadrelSim::JournalEntry& entry : QuadrelSim::Journal())
    {
        if (entry.function == "QDR_PTZControlWithSpeed_Other" || entry.function == "QDR_PTZPreset_Other")
            calls.push_back(entry.arguments.substr(entry.arguments.find("command=")));
    }
    return calls;
}

class KeyboardLiveViewTest : public MainViewTest
{
protected:
    void SetUp() override
    {
        MainViewTest::SetUp();
        DinputSim::SetNodeFolder("");
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(m_pty.Open());
        ASSERT_TRUE(LoadKeyboardPorts(QDir(m_dir.path()), {QString::fromStdString(m_pty.Name())}));
        ASSERT_TRUE(Keyboard().OpenKeyboard(1));
        ASSERT_TRUE(Keyboard().OpenJoystick());
        Keyboard().SetLiveViewHost(Views());

        m_pView = Views()->OpenMainView(2);
        ASSERT_NE(m_pView, nullptr);
        m_pView->resize(1280, 900);
        m_pView->show();
        ASSERT_EQ(m_pView->SetCutMode(2), 4) << "2x2";
    }
    void TearDown() override
    {
        // Back to PTZ control for the next test: the mode belongs to the process.
        if (Keyboard().Receiver()->IsSwitchWindowMode())
            Keyboard().Receiver()->Translate(3044, 1);
        Keyboard().CloseKeyboard();
        Keyboard().CloseJoystick();
        Keyboard().SetLiveViewHost(nullptr);
        CSingleton<ClientConfigList>::GetInstance()->Clear();
        MainViewTest::TearDown();
    }

    static CKeyboardMgr& Keyboard() { return *CSingleton<CKeyboardMgr>::GetInstance(); }
    CPreviewPlayWnd* Window(int iPlace) const { return m_pView->GetPlayWndList().value(iPlace); }

    // Key presses and releases on the terminal.
    bool Press(uint8_t key, uint8_t state = 1) { return m_pty.Write(KeyFrame(key, state)); }
    // The mode the keyboard is in after pressing the mode key as often as needed.
    void SwitchTo(bool bSwitchWindow)
    {
        if (Keyboard().Receiver()->IsSwitchWindowMode() == bSwitchWindow)
            return;
        ASSERT_TRUE(Press(0x28));
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return Keyboard().Receiver()->IsSwitchWindowMode() == bSwitchWindow; }, TimeLimit(5000)));
    }

    QTemporaryDir m_dir{QDir::tempPath() + "/keyboard live XXXXXX"};
    TestPty m_pty;
    CMainViewMulit* m_pView = nullptr;
};

TEST_F(KeyboardLiveViewTest, TheModeKeyAndTheDirectionKeysMoveTheSelection)
{
    // 3x3, the bottom row's first window selected.
    ASSERT_EQ(m_pView->SetCutMode(4), 9);
    m_pView->SelectPlayWnd(Window(6), true);
    ASSERT_EQ(CSingleton<CKeyboardTarget>::GetInstance()->GetWindow(), Window(6)->GetWndIndex());
    SwitchTo(true);
    // Up held (its frame repeated) moves once, then next: the middle row's second window.
    ASSERT_TRUE(Press(0xB0));
    ASSERT_TRUE(Press(0xB0));
    ASSERT_TRUE(Press(0xD0));
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_pView->GetCurPlayWnd() == Window(4); }, TimeLimit(5000)));
    // Released, up moves again.
    ASSERT_TRUE(Press(0xB0, 0));
    ASSERT_TRUE(Press(0xB0));
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_pView->GetCurPlayWnd() == Window(1); }, TimeLimit(5000)));
    EXPECT_EQ(CSingleton<CKeyboardTarget>::GetInstance()->GetWindow(), Window(1)->GetWndIndex());
}

TEST_F(KeyboardLiveViewTest, PtzKeysSteerTheSelectedCamera)
{
    const auto cameras = Cameras("192.0.2.97", 1);
    ASSERT_EQ(cameras.size(), 1u);
    ASSERT_TRUE(m_pView->UiStartStreamPreview(cameras[0], Window(0)));
    m_pView->SelectPlayWnd(Window(0), true);
    SwitchTo(false);
    QuadrelSim::ClearJournal();

    // Pan left while the key is held, at the keyboard's speed; its release stops it at the panel's.
    ASSERT_TRUE(Press(0x50, 1));
    ASSERT_TRUE(Press(0x50, 0));
    // Preset 7: the preset key, then three digits.
    for (const uint8_t key : {uint8_t(0xD8), uint8_t(0x00), uint8_t(0x00), uint8_t(0xE0)})
        ASSERT_TRUE(Press(key));
    EXPECT_TRUE(QTest::qWaitFor([&] { return PtzCalls().size() == 3; }, TimeLimit(5000)));
    // The release carries no speed (0): the stop goes at the panel's.
    const auto* pSpeed = Views()->GetPTZControlWnd()->findChild<QAbstractSlider*>("m_pSliderSpeed");
    ASSERT_NE(pSpeed, nullptr);
    const std::string strStop = "command=23, stop=1, speed=" + std::to_string(pSpeed->value());
    const Calls calls = PtzCalls();
    EXPECT_EQ(calls, (Calls{"command=23, stop=0, speed=1", strStop, "command=39, preset=7"}));

    // A joystick button's release in the middle of a pan sends nothing; the pan's own stop still comes.
    QuadrelSim::ClearJournal();
    ASSERT_TRUE(Press(0x50, 1));
    EXPECT_TRUE(QTest::qWaitFor([&] { return PtzCalls().size() == 1; }, TimeLimit(5000)));
    ASSERT_TRUE(PadrikSim_Post(1002, 2011, 3, 0, nullptr, nullptr));
    ASSERT_TRUE(Press(0x50, 0));
    EXPECT_TRUE(QTest::qWaitFor([&] { return PtzCalls().size() == 2; }, TimeLimit(5000)));
    EXPECT_EQ(PtzCalls(), (Calls{"command=23, stop=0, speed=1", strStop}));
}

} // namespace
