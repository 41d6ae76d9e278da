// The control keyboard and the joysticks: what each action asks of the live view, the callback's
// hand-over to the GUI thread, and frames from a pseudo terminal through the keyboard library.
#include "KeyboardPortSetup.h"
#include "MainView/CKBMsgProcThread.h"
#include "MainView/CKeyboardMgr.h"
#include "MainView/CKeyboardTarget.h"
#include "MainView/CMainViewContainer.h"
#include "Public/CCustomEvent.h"
#include "Public/ClientConfigList.h"
#include "Public/InputLock.h"
#include "padrik/PtyTestSupport.h"
#include "support/TimeLimitTestSupport.h"
#include "ui_mainview/NullLiveHost.h"

#include <QCoreApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <dinput/DinputControl.h>

#include <string>
#include <utility>
#include <vector>

using Vexmira::CSingleton;

namespace
{
// One step in words: "-" for nothing, "up", "down", "previous", "next" for a selection move,
// "ptz c/flag/speed" for a PTZ command; a mode notice follows in brackets.
std::string Describe(const CKBMsgProcThread::Step& step)
{
    // Indexed by the step's iDirection, so the order is fixed: 0 up, 1 down, 2 previous, 3 next.
    static const char* const directions[] = {"up", "down", "previous", "next"};
    // The dash stays for steps that neither select nor steer. A pure mode change therefore reads
    // as a dash followed by its notice.
    std::string text = "-";
    if (step.kind == CKBMsgProcThread::Step::Select)
        text = directions[step.iDirection];
    else if (step.kind == CKBMsgProcThread::Step::PTZ)
        text = "ptz " + std::to_string(step.iCommand) + "/" + std::to_string(step.iFlag) + "/" +
               std::to_string(step.iSpeed);
    if (!step.strMessage.isEmpty())
        text += " [" + step.strMessage.toStdString() + "]";
    return text;
}

using Actions = std::vector<std::pair<int, int>>;
using Steps = std::vector<std::string>;

// Feeds the actions to one mapping in order. The mode, the remembered move and the held key carry
// over from one action to the next, so a result depends on those before it.
Steps Translate(CKBMsgProcThread& mapping, const Actions& actions)
{
    Steps steps;
    for (const auto& [iAction, iNumber] : actions)
        steps.push_back(Describe(mapping.Translate(iAction, iNumber)));
    return steps;
}

// A run of actions from a fresh mapping and the steps it must give.
struct MappingCase
{
    const char* pszName;
    Actions actions;
    Steps steps;
};

void ExpectSteps(const MappingCase& c)
{
    // A new mapping per case starts in PTZ control mode with no move remembered, which keeps the
    // cases independent of each other.
    CKBMsgProcThread mapping;
    EXPECT_EQ(Translate(mapping, c.actions), c.steps) << c.pszName;
}

// Starts with a space because it is appended to the dash of a step that does nothing else. The
// tables wrap that dash in std::string, as two plain literals cannot be added.
const char* const KEYBOARD_SWITCH = " [The keyboard is currently switch window mode.]";
const char* const KEYBOARD_PTZ = " [The keyboard is currently PTZ control mode.]";

TEST(KeyboardMapping, ActionsInPtzControlMode)
{
    // Key actions 30xx and stick actions 40xx in these tables give PTZ command xx where one is
    // sent, with flag 0 to start and 1 to stop. Action 3041 is the release: it stops the last
    // remembered move at speed 0. So 3023 at speed 1 gives 23/0/1, and the release then gives
    // 23/1/0. After 4023 and 4021 only 21 is stopped, being the later one. Presets go out as
    // command 39 with the preset number in both other places.
    const MappingCase cases[] = {
        {"pan left starts and stops at the received speeds",
         {{3023, 1}, {3041, 0}},
         {"ptz 23/0/1", "ptz 23/1/0"}},
        {"the stick steers at its speed",
         {{4023, 5}, {4021, 7}, {3041, 0}},
         {"ptz 23/0/5", "ptz 21/0/7", "ptz 21/1/0"}},
        {"a release with no move running sends nothing", {{3041, 0}}, {"-"}},
        {"a joystick release keeps the pan, which its stop ends",
         {{3023, 3}, {2011, 3}, {3041, 0}},
         {"ptz 23/0/3", "-", "ptz 23/1/0"}},
        {"unlisted actions and frame errors send nothing",
         {{3024, 2}, {4000, 0}, {1200, 0}, {1300, 0}, {3004, 1}, {3030, 1}, {3045, 1}, {3041, 0}},
         {"ptz 24/0/2", "-", "-", "-", "-", "-", "-", "ptz 24/1/0"}},
        {"preset 7 and joystick button 5 call their presets; the move stays remembered",
         {{3022, 1}, {5000, 7}, {2012, 5}, {3041, 0}},
         {"ptz 22/0/1", "ptz 39/7/7", "ptz 39/5/5", "ptz 22/1/0"}},
        {"light, wiper, lens keys, diagonals and auto scan",
         {{3002, 0}, {3003, 0}, {3011, 1}, {3016, 1}, {3025, 4}, {3028, 4}, {3029, 1}, {3052, 0}, {4024, 2}},
         {"ptz 2/0/0", "ptz 3/0/0", "ptz 11/0/1", "ptz 16/0/1", "ptz 25/0/4", "ptz 28/0/4", "ptz 29/0/1",
          "ptz 29/0/0", "ptz 24/0/2"}},
    };
    // Several cases end with a release on purpose: it shows whether the ignored actions, presets
    // or joystick release before it disturbed the remembered move.
    for (const MappingCase& c : cases)
        ExpectSteps(c);
}

TEST(KeyboardMapping, ModesAndSelectionMoves)
{
    // Action 3044 flips the mode, after which 21 to 24 mean up, down, previous and next. A repeat
    // of the same action is dropped until the release 3041, so 3021, 3021, 3041, 3021 moves twice.
    // A different direction moves at once, without a release between. Joystick button 12 flips the
    // same mode but words its notice for the joystick, while in PTZ control button 5 calls a
    // preset.
    const MappingCase cases[] = {
        {"a held key moves once; the release arms the next move",
         {{3044, 1}, {3021, 1}, {3021, 3}, {3041, 0}, {3021, 1}},
         {std::string("-") + KEYBOARD_SWITCH, "up", "-", "-", "up"}},
        {"keys and stick give the four directions",
         {{3044, 1}, {3022, 1}, {3023, 1}, {3024, 1}, {4021, 2}, {4022, 2}, {4023, 2}, {4024, 2}},
         {std::string("-") + KEYBOARD_SWITCH, "down", "previous", "next", "up", "down", "previous", "next"}},
        {"PTZ keys move nothing in switch-window mode",
         {{3044, 1}, {3011, 1}, {5000, 7}, {2012, 5}, {3002, 0}},
         {std::string("-") + KEYBOARD_SWITCH, "-", "-", "-", "-"}},
        {"the mode key flips back to PTZ control",
         {{3044, 1}, {3044, 1}, {3023, 2}},
         {std::string("-") + KEYBOARD_SWITCH, std::string("-") + KEYBOARD_PTZ, "ptz 23/0/2"}},
        {"joystick button 12 flips the mode the keyboard shares",
         {{2012, 12}, {3021, 1}, {3044, 1}, {2012, 12}},
         {"- [The joystick is currently switch window mode.]", "up", std::string("-") + KEYBOARD_PTZ,
          "- [The joystick is currently switch window mode.]"}},
    };
    for (const MappingCase& c : cases)
        ExpectSteps(c);
}

// Records the moves the keyboard asks of the live view.
class CKeyboardHost : public CNullLiveHost
{
public:
    // Calls in the order they arrived, written as text so that a whole run can be compared at
    // once.
    Steps moves;

    int SelectNeighbourWindow(int iWndIndex, int iCode) override
    {
        // Written as window, then direction code, the same code that indexes the names in
        // Describe.
        moves.push_back("select " + std::to_string(iWndIndex) + "/" + std::to_string(iCode));
        // A fixed answer; the test looks only at the recorded calls.
        return -1;
    }
    void PreviewWndPTZControl(int iWndIndex, int iCommand, int iStop, int iSpeed) override
    {
        // The order is window, command, stop flag, speed.
        moves.push_back("ptz " + std::to_string(iWndIndex) + "/" + std::to_string(iCommand) + "/" +
                        std::to_string(iStop) + "/" + std::to_string(iSpeed));
    }
};

// A posted action moves the keyboard's window through the host the receiver was given, and nothing
// without one; the live view's container is not asked.
TEST(KeyboardMapping, ActionsReachTheLiveViewThroughTheHostGiven)
{
    // Sets the window that the actions apply to; it is the 5 at the start of the expected calls.
    CSingleton<CKeyboardTarget>::GetInstance()->SetWindow(5);
    CKeyboardHost host;
    CKBMsgProcThread receiver;
    // Goes the way of a real action: the callback posts an event to the receiver and returns 1. No
    // event loop runs here, so sendPostedEvents delivers it before the lambda returns.
    const auto post = [&receiver](int iAction, int iNumber)
    {
        ASSERT_EQ(1, KBMsgCallback(1324, iAction, iNumber, 0, nullptr, nullptr, &receiver));
        QCoreApplication::sendPostedEvents(&receiver);
    };
    // There is no host yet: the action is still translated and its command remembered, but nothing
    // is recorded.
    post(3023, 2);
    EXPECT_EQ(23, receiver.LastPTZCommand()) << "translated without a host";
    receiver.SetHost(&host);
    post(3023, 2);
    // Changes the mode only, so it adds no entry to the moves. The next action, 3022, then selects
    // downwards with code 1 instead of sending a PTZ command.
    post(3044, 1);
    post(3022, 1);
    EXPECT_EQ((Steps{"ptz 5/23/0/2", "select 5/1"}), host.moves);
    // Taking the host away must stop the calls at once: 3021 would be a move up in this mode, yet
    // the count stays at two.
    receiver.SetHost(nullptr);
    post(3021, 1);
    EXPECT_EQ(2u, host.moves.size());
}

// Keeps the keyboard events posted to it.
class CEventSink : public QObject
{
public:
    // Holds copies, because Qt deletes a posted event once it has been delivered.
    std::vector<CCustomEvent> events;

protected:
    void customEvent(QEvent* pEvent) override
    {
        // Other event types fail the cast and are passed over.
        if (const auto* pAction = dynamic_cast<const CCustomEvent*>(pEvent))
            events.push_back(*pAction);
    }
};

TEST(KeyboardCallback, PostsBoundedCopiesOfEachAction)
{
    CEventSink sink;
    // Longer than the 64 characters kept of each text, to show the cut.
    const std::string strLong(200, '7');
    struct Case
    {
        int iMessage;
        const char* pszCode;
        const char* pszParam;
        int iResult;
        QString strCode;
        QString strParam;
    };
    // Null texts arrive as empty strings, 200 characters are cut to 64, and message 1325 is
    // refused with 0 and posts nothing.
    const Case cases[] = {
        {1324, "12", "3", 1, "12", "3"},
        {1324, nullptr, nullptr, 1, "", ""},
        {1324, strLong.c_str(), strLong.c_str(), 1, QString(64, '7'), QString(64, '7')},
        {1325, "12", "3", 0, "", ""},
    };
    for (const Case& c : cases)
    {
        // Dropping the events of the case before makes front() below the event of this one.
        sink.events.clear();
        EXPECT_EQ(KBMsgCallback(c.iMessage, 1300, 4, 9, c.pszCode, c.pszParam, &sink), c.iResult);
        QCoreApplication::sendPostedEvents(&sink);
        // An event must arrive exactly when the callback returned 1. Being an assertion, it also
        // keeps front() from running on an empty vector.
        ASSERT_EQ(sink.events.empty(), c.iResult == 0) << c.iMessage;
        if (c.iResult == 0)
            continue;
        const CCustomEvent& event = sink.events.front();
        EXPECT_EQ(event.type(), VxEvent::KeyboardAction);
        // The callback's three numbers travel under keys 33 to 35 and the two texts under 36 and
        // 37. The values 1300, 4 and 9 differ, so a swap would show.
        EXPECT_EQ(event.GetData(33).toInt(), 1300);
        EXPECT_EQ(event.GetData(34).toInt(), 4);
        EXPECT_EQ(event.GetData(35).toInt(), 9);
        EXPECT_EQ(event.GetData(36).toString(), c.strCode);
        EXPECT_EQ(event.GetData(37).toString(), c.strParam);
    }
    EXPECT_EQ(KBMsgCallback(1324, 3021, 1, 0, nullptr, nullptr, nullptr), 0) << "no receiver";

    // A locked client drops them on their way.
    QPushButton lockButton;
    // Handed straight to the check instead of being posted, with the keyboard's receiver as its
    // target.
    CCustomEvent action(VxEvent::KeyboardAction);
    EXPECT_TRUE(DropsWhileLocked(CSingleton<CKeyboardMgr>::GetInstance()->Receiver(), &action, &lockButton));
}

// The keyboard played by a pseudo terminal that Setup.xml names as COM1, in a folder with a space.
class KeyboardPortTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DinputSim::SetNodeFolder("");
        ASSERT_TRUE(m_dir.isValid());
        // Opened before its name is read, as the name goes into the port list below.
        ASSERT_TRUE(m_pty.Open());
        const QString strPty = QString::fromStdString(m_pty.Name());
        // The place in the list is the port number, from 1: the terminal, a device that is no
        // terminal, and a link in the test's own folder.
        ASSERT_TRUE(
            LoadKeyboardPorts(QDir(m_dir.path()), {strPty, "/dev/null", m_dir.filePath("keyboard link")}));
        // Port 3 names this link. It is made only after the list was loaded, which is enough
        // because the link is first needed when that port opens.
        ASSERT_TRUE(QFile::link(strPty, m_dir.filePath("keyboard link")));
        CSingleton<CMainViewContainer>::GetInstance()->SetKeyboardWindow(0);
    }
    void TearDown() override
    {
        // The manager is a singleton that outlives the test, so an open port or joystick would
        // carry over into the next one.
        Keyboard().CloseKeyboard();
        Keyboard().CloseJoystick();
        // The loaded ports name this test's terminal and folder, which are gone afterwards.
        CSingleton<ClientConfigList>::GetInstance()->Clear();
    }

    static CKeyboardMgr& Keyboard() { return *CSingleton<CKeyboardMgr>::GetInstance(); }
    // This receiver belongs to the shared manager, so its mode and remembered move last from test
    // to test, unlike the fresh mappings above.
    static CKBMsgProcThread& Mapping() { return *Keyboard().Receiver(); }

    // Qt replaces the XXXXXX with a unique ending and removes the folder along with the object.
    // The space in the name puts such paths to the test as well.
    QTemporaryDir m_dir{QDir::tempPath() + "/keyboard port XXXXXX"};
    TestPty m_pty;
};

TEST_F(KeyboardPortTest, FramesOnComOneReachTheMapping)
{
    // Port numbers are looked up in the loaded configuration, so 1 gives the pseudo terminal
    // instead of a real serial port.
    EXPECT_EQ(CKeyboardMgr::PortDevice(1), QString::fromStdString(m_pty.Name()));
    ASSERT_TRUE(Keyboard().OpenKeyboard(1));
    EXPECT_EQ(Keyboard().Port(), 1);
    EXPECT_TRUE(Keyboard().OpenKeyboard(1)) << "the open port stays open";

    // The mode key flips the mode; a flip back leaves the next test where this one started.
    const bool bSwitching = Mapping().IsSwitchWindowMode();
    ASSERT_TRUE(m_pty.Write(KeyFrame(0x28, 1)));
    // The frame is decoded and handed over to the GUI thread, so the effect comes later. qWaitFor
    // processes events while it waits; a blocking wait would never let the action be delivered.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return Mapping().IsSwitchWindowMode() != bSwitching; }, TimeLimit(5000)));
    // The starting mode is not known for certain, so a second press is sent only if the first led
    // to switch-window mode. Either way the pan below begins in PTZ control, where it is
    // remembered.
    if (Mapping().IsSwitchWindowMode())
    {
        ASSERT_TRUE(m_pty.Write(KeyFrame(0x28, 1)));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !Mapping().IsSwitchWindowMode(); }, TimeLimit(5000)));
    }

    // In PTZ control a pan is remembered for its stop.
    ASSERT_TRUE(m_pty.Write(KeyFrame(0x50, 1)));
    // Key 0x50 is pan left, which the mapping turns into action 3023 and so command 23.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Mapping().LastPTZCommand() == 23; }, TimeLimit(5000)));
}

TEST_F(KeyboardPortTest, PortsThatDoNotOpenLeaveTheKeyboardClosed)
{
    // Starts from an open port, so that the first failure also shows that the old port is closed
    // and not kept.
    ASSERT_TRUE(Keyboard().OpenKeyboard(1));
    struct Case
    {
        int iPort;
        const char* pszWhy;
    };
    // Only three ports are configured, so 5 does not exist; 2 is /dev/null, which opens as a file
    // but is no terminal; 0 stands for no choice.
    for (const Case& c : {Case{5, "no such port"}, Case{2, "not a terminal"}, Case{0, "none chosen"}})
    {
        EXPECT_FALSE(Keyboard().OpenKeyboard(c.iPort)) << c.pszWhy;
        EXPECT_FALSE(Keyboard().IsKeyboardOpen()) << c.pszWhy;
        // With no keyboard open the port reads -1, not the number that was last tried.
        EXPECT_EQ(Keyboard().Port(), -1) << c.pszWhy;
    }
    EXPECT_TRUE(Keyboard().OpenKeyboard(3)) << "a link outside /dev opens its terminal";
    // Changes directly from port 3 to port 1 without a close between, so opening another port has
    // to release the current one itself.
    EXPECT_TRUE(Keyboard().OpenKeyboard(1)) << "the library's handler was freed each time";
}

TEST_F(KeyboardPortTest, ClosingFreesBothReaders)
{
    ASSERT_TRUE(Keyboard().OpenKeyboard(1));
    ASSERT_TRUE(Keyboard().OpenJoystick());
    // Opening twice succeeds and needs only the one close below.
    EXPECT_TRUE(Keyboard().OpenJoystick()) << "already active";
    Keyboard().CloseKeyboard();
    Keyboard().CloseJoystick();
    EXPECT_FALSE(Keyboard().IsJoystickActive());
    // Freed handlers take no more actions, and new ones start in their places.
    EXPECT_FALSE(PadrikSim_Post(KB_DEVICE_KEYBOARD, 3021, 1, 0, nullptr, nullptr));
    // A post returns false when no handler is there to take it, which shows that closing released
    // the joystick's as well as the keyboard's.
    EXPECT_FALSE(PadrikSim_Post(KB_DEVICE_JOYSTICK, 2012, 1, 0, nullptr, nullptr));
    // Opening both again shows that closing gave back what they need. TearDown closes them
    // afterwards.
    EXPECT_TRUE(Keyboard().OpenKeyboard(1));
    EXPECT_TRUE(Keyboard().OpenJoystick());
}

} // namespace
