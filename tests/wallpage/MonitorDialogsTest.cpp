// The monitor dialogs of the TV-wall page over the simulated decoders: the decoding state of a decoder's
// channels, the picture shift of a big screen's output and the logo uploaded from a file.
#include "WallOpsFixture.h"

#include "Public/CSlider.h"
#include "Public/CToolTip.h"

#include "ui/TvWall/CDecodeState.h"
#include "ui/TvWall/CScreenPicAdjust.h"
#include "ui/TvWall/CUpdateLogo.h"
#include "ui/TvWall/QtDecodeStateItemModel.h"

#include "support/WaitDialogCancel.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace
{

using namespace wallops;
using Wallux::CDecodeState;
using Wallux::Monitor;
using Wallux::MONITORINFO_ID;

// Common base of the three suites below, which add nothing of their own: the derived class names
// just sort the tests by dialog. The helpers start a simulated decoder and read the dialog's table
// back as plain values that can be compared in one go.
class DialogFixture : public WallPageFixture
{
protected:
    // A decoder of the world with that many decoding channels, held and logged in.
    Wallux::CHandle<Wallux::CDecoder> DecoderWithChannels(const std::string& strAddress, int iChannels,
                                                          int* pWorldId = nullptr)
    {
        QuadrelSim::DeviceSetup setup = DecoderSetup(strAddress, 28, "");
        setup.decodeChannels = iChannels;
        const int iWorld = AddWorld(setup);
        if (pWorldId != nullptr)
            *pWorldId = iWorld;
        Wallux::tagDecoderData rec = Record("decoder " + strAddress, strAddress);
        // The stored record must carry the same 28 that the simulated device was set up with two
        // steps earlier.
        rec.SubSysType = 28;
        const auto hDecoder = Add(rec);
        // EXPECT rather than ASSERT, because ASSERT needs a function returning void. A failed
        // login is therefore recorded and the handle is still returned. The pin is tested first,
        // so the login is not tried through a handle that cannot be pinned.
        EXPECT_TRUE(hDecoder.TryPin() && hDecoder->Login());
        Centre().AddDecoderRc(hDecoder);
        return hDecoder;
    }
    // One row's eight columns as text, in column order. A cell without data yields an empty
    // string, so the tests compare a missing value with QString().
    static std::vector<QString> Row(const CDecodeState& dialog, int iRow)
    {
        std::vector<QString> vecTexts;
        for (int i = 0; i < 8; ++i)
            vecTexts.push_back(dialog.GetModel()->index(iRow, i).data().toString());
        return vecTexts;
    }
    // The channel numbers from column 0, top to bottom. The vector's length is also the row count,
    // so one comparison finds missing, extra and misordered rows.
    static std::vector<int> ChannelColumn(const CDecodeState& dialog)
    {
        std::vector<int> vecChannels;
        for (int i = 0; i < dialog.GetModel()->rowCount(); ++i)
            vecChannels.push_back(dialog.GetModel()->index(i, 0).data().toInt());
        return vecChannels;
    }
};

class DecodeState : public DialogFixture
{
};

class PicAdjust : public DialogFixture
{
};

class LogoUpload : public DialogFixture
{
};

TEST_F(DecodeState, OneChannelInsideTheDecoderAllOfThemOtherwise)
{
    const auto hFour = DecoderWithChannels("10.1.7.20", 4);
    CDecodeState dialog(m_pFrame.get());
    // With four channels, 3 is in range and lists itself alone; 0, -1 and 5 fall outside 1 to 4
    // and list the whole decoder. One dialog serves the four cases, so each call has to replace
    // the rows of the one before: after {3}, channel 0 must give exactly 1, 2, 3, 4.
    for (const auto& [iChannel, vecExpected] : std::vector<std::pair<int, std::vector<int>>>{
             {3, {3}}, {0, {1, 2, 3, 4}}, {-1, {1, 2, 3, 4}}, {5, {1, 2, 3, 4}}})
    {
        ASSERT_TRUE(dialog.ShowDeviceStatus(hFour, iChannel, 0, 0, 1)) << iChannel;
        EXPECT_EQ(ChannelColumn(dialog), vecExpected) << iChannel;
    }
    EXPECT_EQ(dialog.findChild<QLabel*>("m_plabelDecoderName")->text(), "decoder 10.1.7.20");
    for (int i = 0; i < 8; ++i)
        EXPECT_FALSE(dialog.GetModel()->item(0, i)->isEditable());

    // Channels past the status's thirty-two records are not read.
    const auto hForty = DecoderWithChannels("10.1.7.21", 40);
    ASSERT_TRUE(dialog.ShowDeviceStatus(hForty, 0, 0, 0, 1));
    // The decoder has 40 channels, yet the table stops at the limit instead of reading beyond the
    // status's array.
    EXPECT_EQ(dialog.GetModel()->rowCount(), CDecodeState::MAX_CHANNELS);
}

TEST_F(DecodeState, ADecodingChannelShowsItsStreamAndAWindowOutsideTheOutputShowsNoDisplayRate)
{
    Monitor* pCell = Show(BoundMonitor(m_hDecoder, 1));
    Click(pCell, 0);
    // The tree row is selected before the drop, since the drop itself names just the target
    // monitor.
    SelectInTree(1);
    Drop(pCell->GetMonitorId());
    int iChannel = -1;
    int iWnd = -1;
    int iIndex = -1;
    int iKind = -1;
    // The four numbers come from the wall's own record of the running decode and are passed on to
    // the dialog unchanged. They start at -1, so the test stops here if nothing is decoding on the
    // cell.
    ASSERT_TRUE(
        Wall().GetMonitorDecodeInfo(pCell->GetMonitorId(), m_hDecoder, &iChannel, &iWnd, &iIndex, &iKind));
    CDecodeState dialog(m_pFrame.get());
    ASSERT_TRUE(dialog.ShowDeviceStatus(m_hDecoder, iChannel, iWnd, iIndex, iKind));
    EXPECT_EQ(Row(dialog, 0), (std::vector<QString>{QString::number(iChannel), "used", "Standard H264", "PS",
                                                    "1920 X 1080", "25", "25", "30"}));
    // A window of -1, as the screen configuration passes it: the display rate stays empty.
    ASSERT_TRUE(dialog.ShowDeviceStatus(m_hDecoder, iChannel, -1, iIndex, iKind));
    // Column 6 holds the display rate, which was 25 in the row above.
    EXPECT_EQ(Row(dialog, 0)[6], QString());

    // The menu's "Decoder Status" opens the dialog on the window's channel.
    std::vector<int> vecShown;
    // The timer is armed before the menu signal because the dialog is modal: the emit below does
    // not return until the dialog closes. The callback runs inside the dialog's own event loop,
    // copies the channels while the dialog still exists, then rejects it to let the test go on.
    QTimer::singleShot(0,
                       [&vecShown]
                       {
                           if (auto* pOpen = qobject_cast<CDecodeState*>(QApplication::activeModalWidget()))
                           {
                               vecShown = ChannelColumn(*pOpen);
                               pOpen->reject();
                           }
                       });
    emit pCell->MonitorRegionRightMenuClick(pCell->GetMonitorId(), Monitor::DECODER_STATUS);
    EXPECT_EQ(vecShown, (std::vector<int>{iChannel}));
    // Channel 0 fills the same dialog with several rows, so the single-channel call that follows
    // has to cut the table back to one.
    ASSERT_TRUE(dialog.InitState(m_hDecoder, 0, iWnd, iIndex, iKind));
    EXPECT_GT(dialog.GetModel()->rowCount(), 1);

    // One channel alone: channel number 0, no display rate and no load.
    ASSERT_TRUE(dialog.ShowChannelStatus(m_hDecoder, iChannel));
    ASSERT_EQ(dialog.GetModel()->rowCount(), 1);
    EXPECT_EQ(Row(dialog, 0), (std::vector<QString>{"0", "used", "Standard H264", "PS", "1920 X 1080", "25",
                                                    QString(), QString()}));

    // Each code runs through three independent tables, so one number can be known to one and not
    // to the others: 2 is a stream type but neither a state nor a packet type. Codes without an
    // entry fall back to "Unknown" for the state and "Unknown Type" for the other two.
    for (const auto& [iCode, strState, strStream, strPacket] :
         std::vector<std::tuple<int, QString, QString, QString>>{
             {0, "Unused", "Unknown Type", "Unknown Type"},
             {1, "used", "private 264", "Private Type"},
             {2, "Unknown", "Standard H264", "Unknown Type"},
             {5, "Unknown", "Picture", "Unknown Type"},
             {7, "Unknown", "Unknown Type", "TS"},
             {10, "Unknown", "Unknown Type", "Unpacketed"},
             {11, "Unknown", "Unknown Type", "Unknown Type"}})
    {
        EXPECT_EQ(CDecodeState::DecodeStateText(iCode), strState) << iCode;
        EXPECT_EQ(CDecodeState::StreamTypeText(iCode), strStream) << iCode;
        EXPECT_EQ(CDecodeState::PacketTypeText(iCode), strPacket) << iCode;
    }
}

TEST_F(DecodeState, ADecoderThatCannotLogInShowsNoDialogAndThePageSaysSo)
{
    AddWorld(DecoderSetup("10.1.7.22", 28, ""));
    // The device exists and answers; it is the record's wrong password that makes the login fail.
    Wallux::tagDecoderData rec = Record("locked", "10.1.7.22", "not-the-password");
    rec.SubSysType = 28;
    const auto hLocked = Add(rec);
    CDecodeState dialog(m_pFrame.get());
    // Both entry points report the failure through their return value and leave the table without
    // rows.
    EXPECT_FALSE(dialog.ShowDeviceStatus(hLocked, 1, 0, 0, 1));
    EXPECT_FALSE(dialog.ShowChannelStatus(hLocked, 1));
    EXPECT_EQ(dialog.GetModel()->rowCount(), 0);

    Monitor* pCell = Show(BoundMonitor(hLocked, 1));
    Click(pCell, 0);
    // No timer is armed to close a dialog here: the page must refuse before opening one, and tells
    // the operator with a single popup.
    emit pCell->MonitorRegionRightMenuClick(pCell->GetMonitorId(), Monitor::DECODER_STATUS);
    EXPECT_EQ(m_vecPopups, (std::vector<QString>{"Get the decoder info failed"}));
}

TEST_F(PicAdjust, EachPressSendsOneOffsetAndTheMiddleReturnsToTheStart)
{
    // The adjustment goes to the big screen's selected member's output.
    int iJoinWorld = -1;
    const MONITORINFO_ID screen = JoinedDecoderScreen(&iJoinWorld);
    ASSERT_NE(screen.id, -1);
    // Selects the big screen's member 0; a shift needs a selected member to know which output it
    // goes to.
    Monitors().GetMonitorInfo(screen)->SetCurWnd(0);

    Wallux::CScreenPicAdjust dialog(m_pFrame.get());
    // A default id stands for no monitor and is refused, so the dialog gets no target from it.
    EXPECT_FALSE(dialog.SetMonitorInfoID({}));
    ASSERT_TRUE(dialog.SetMonitorInfoID(screen));
    dialog.show();
    // The offsets expected below are multiples of this starting step of 50.
    EXPECT_EQ(dialog.StepSlider()->value(), 50);
    EXPECT_TRUE(dialog.PadButton("m_pBtnLeftUp")->isHidden());
    QuadrelSim::ClearJournal();
    // Just a press, without a release: the shift goes out when the button goes down.
    const auto press = [&dialog](const char* pszButton)
    { QTest::mousePress(dialog.PadButton(pszButton), Qt::LeftButton); };
    press("m_pBtnLeft");
    // A second press on the same axis adds up: 50 and then 100 are sent. The label shows the sign,
    // while the device gets the direction as the type and the distance as a positive value.
    press("m_pBtnLeft");
    EXPECT_EQ(dialog.PositionLabel()->text(), "(-100,0)");
    // Changing the axis starts over: the horizontal -100 drops to 0 and the vertical goes to 50.
    // The Left press that follows therefore sends 50 again, not 150.
    press("m_pBtnUp");
    EXPECT_EQ(dialog.PositionLabel()->text(), "(0,50)");
    press("m_pBtnLeft");
    press("m_pBtnMiddle");
    // The picture is already back at the start, so this press sends nothing: six presses make five
    // calls.
    press("m_pBtnMiddle");
    // Shifts are sent in the background one after another, so the journal is complete only once
    // the dialog is idle.
    ASSERT_TRUE(QTest::qWaitFor([&dialog] { return !dialog.IsAdjusting(); }));
    std::vector<std::string> vecSent;
    // Keeps the text from "type=" on, which leaves out the leading arguments that do not matter
    // here.
    for (const auto& entry : Calls("QDR_MatrixPicAdjust"))
        vecSent.push_back(entry.arguments.substr(entry.arguments.find("type=")));
    EXPECT_EQ(vecSent, (std::vector<std::string>{"type=1, value=50", "type=1, value=100", "type=3, value=50",
                                                 "type=1, value=50", "type=2, value=0"}));
    // The device keeps the last offset of each axis.
    QuadrelSim::OutputState output;
    ASSERT_TRUE(QuadrelSim::PeekOutput(iJoinWorld, 25, &output));
    // Key 1 is the horizontal axis, last set to 0 by the middle button; key 2 is the vertical one,
    // still at 50 from the single Up press.
    EXPECT_EQ(output.picture, (std::map<uint32_t, int32_t>{{1u, 0}, {2u, 50}}));

    // The step stays within 1 to 100.
    dialog.StepSlider()->setValue(100);
    dialog.OnIncrease();
    EXPECT_EQ(dialog.StepSlider()->value(), 100);
    dialog.StepSlider()->setValue(1);
    dialog.OnDecrease();
    EXPECT_EQ(dialog.StepSlider()->value(), 1);
}

// A decoder that does not answer a shift: the pad goes on answering, later shifts wait their turn, and
// closing the dialog frees it at once and sends none of them.
TEST_F(PicAdjust, AHeldShiftLeavesThePadFreeAndClosingSendsNoMore)
{
    const MONITORINFO_ID screen = JoinedDecoderScreen(nullptr);
    ASSERT_NE(screen.id, -1);
    Monitors().GetMonitorInfo(screen)->SetCurWnd(0);
    // Held by pointer so that the test can destroy the dialog at a chosen moment, while the device
    // call is still hanging.
    auto pDialog = std::make_unique<Wallux::CScreenPicAdjust>(m_pFrame.get());
    ASSERT_TRUE(pDialog->SetMonitorInfoID(screen));
    pDialog->show();
    QuadrelSim::Fault hang;
    hang.function = "QDR_MatrixPicAdjust";
    const auto release = HoldCalls(hang);
    QuadrelSim::ClearJournal();
    CGuiGapProbe probe;
    QTest::mousePress(pDialog->PadButton("m_pBtnLeft"), Qt::LeftButton);
    // The first shift must be inside the device call before the next presses; otherwise they might
    // not meet a busy device.
    ASSERT_TRUE(QTest::qWaitFor([] { return QuadrelSim::HangingCalls() >= 1; }, TimeLimit(5000)));
    QTest::mousePress(pDialog->PadButton("m_pBtnUp"), Qt::LeftButton);
    QTest::mousePress(pDialog->PadButton("m_pBtnMiddle"), Qt::LeftButton);
    // The label follows the presses without waiting for the device: (-50,0), then (0,50), then
    // (0,0).
    EXPECT_EQ(pDialog->PositionLabel()->text(), "(0,0)");
    EXPECT_TRUE(pDialog->IsAdjusting());
    DeliverQueuedEvents();
    // Still one call: the later shifts are queued in the dialog and do not start calls of their
    // own beside the held one.
    EXPECT_EQ(QuadrelSim::HangingCalls(), 1);

    QElapsedTimer closing;
    closing.start();
    pDialog.reset();
    EXPECT_LT(closing.elapsed(), TimeLimit(100));
    EXPECT_LT(probe.LongestGapMs(), TimeLimit(50));
    // The call outlives the dialog, which shows that the destructor did not wait for it.
    EXPECT_EQ(QuadrelSim::HangingCalls(), 1);
    QuadrelSim::ReleaseHangs();
    // The order matters: the worker finishes first, then its queued answer is delivered. Only
    // after that could a waiting shift have been sent, so the count below is final.
    QThreadPool::globalInstance()->waitForDone();
    DeliverQueuedEvents();
    EXPECT_EQ(Calls("QDR_MatrixPicAdjust").size(), 1u);
}

// While the operator drags the step, a tip beside the handle shows the step reached.
TEST_F(PicAdjust, TheStepShowsItsValueWhilePressed)
{
    Wallux::CScreenPicAdjust dialog(m_pFrame.get());
    dialog.show();
    auto* pSlider = qobject_cast<CSlider*>(dialog.StepSlider());
    ASSERT_NE(pSlider, nullptr);
    // The slider has its real width only once the window is on screen, and the press position is
    // computed from that width.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // Two pixels from the right end, at half height: the handle moves towards the maximum. The
    // exact value depends on the width and style, so it is read back and compared with the tip.
    QTest::mousePress(pSlider, Qt::LeftButton, {}, QPoint(pSlider->width() - 2, pSlider->height() / 2));
    const int iValue = pSlider->value();
    EXPECT_GT(iValue, 50);
    CToolLabel* pTip = CToolLabel::Instance();
    ASSERT_NE(pTip, nullptr);
    EXPECT_TRUE(pTip->isVisible());
    EXPECT_EQ(pTip->text(), QString::number(iValue));
    QTest::mouseRelease(pSlider, Qt::LeftButton, {}, QPoint(pSlider->width() - 2, pSlider->height() / 2));
    // The tip is shared by the whole program, so it is hidden here and does not stay up for later
    // tests.
    CToolTip::HideText();
}

TEST_F(PicAdjust, TheScreensStandardAndResolutionAreRewrittenAndACellHasNone)
{
    Monitor* pCell = Show(BoundMonitor(m_hDecoder, 1));
    Click(pCell, 0);
    QuadrelSim::ClearJournal();
    emit pCell->MonitorRegionRightMenuClick(pCell->GetMonitorId(), Monitor::MODIFY_SCREEN);
    // A cell is no big screen: the menu entry does nothing and not one device call is made.
    EXPECT_TRUE(QuadrelSim::Journal().empty());

    // A zero standard checks neither button; OK stores NTSC.
    int iJoinWorld = -1;
    const MONITORINFO_ID screen = JoinedDecoderScreen(&iJoinWorld);
    ASSERT_NE(screen.id, -1);
    // ModifyScreen takes no argument and works on the current monitor, so the screen is selected
    // first.
    m_pFrame->GetScene()->GetCanvas()->OnMonitorAreaClick(screen, 0, true);
    int iDecoderLsh = -1;
    int iScreenNo = -1;
    const auto pScreen = Monitors().GetMonitorInfo(screen);
    pScreen->GetDecoderLsh(&iDecoderLsh);
    dynamic_cast<Wallux::CDecoderMainMonitorInfo*>(pScreen.get())->GetScreenNo(&iScreenNo);
    QDR_JOIN_CFG cfg{};
    cfg.size = sizeof(cfg);
    // Read, change one field, write back: the screen's other settings stay as they were.
    ASSERT_TRUE(BigScreens().GetJoinScreenInfo(iDecoderLsh, iScreenNo, &cfg));
    cfg.videoFormat = 0;
    ASSERT_TRUE(BigScreens().ModifyDecoderScreenInfo(iDecoderLsh, iScreenNo, &cfg));
    bool bNeither = false;
    // The screen's read runs behind the wait dialog first; the settings dialog follows it.
    QTimer answer;
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, &answer,
                     [&answer, &bNeither]
                     {
                         auto* pDialog = qobject_cast<CBaseDialog*>(QApplication::activeModalWidget());
                         auto* pPal = pDialog != nullptr
                                          ? pDialog->findChild<QRadioButton*>("m_pradioButtonPAL")
                                          : nullptr;
                         if (pPal == nullptr)
                             return;
                         // Stopped before OK is clicked, so no later tick can act on another
                         // dialog.
                         answer.stop();
                         bNeither = !pPal->isChecked() &&
                                    !pDialog->findChild<QRadioButton*>("m_pradioButtonNTSC")->isChecked();
                         pDialog->OkButton()->click();
                     });
    answer.start();
    m_pFrame->ModifyScreen();
    EXPECT_TRUE(bNeither);
    // The new settings are written after the dialog has closed; reading them back earlier could
    // still give the old zero.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !m_pFrame->IsWaitingForDevice(); }));
    ASSERT_TRUE(BigScreens().GetJoinScreenInfo(iDecoderLsh, iScreenNo, &cfg));
    EXPECT_EQ(cfg.videoFormat, 1);
}

// The screen's read before its dialog hangs: Cancel frees the window at once, no dialog follows, and the
// late answer is dropped.
TEST_F(PicAdjust, CancellingTheScreensHangingReadFreesTheWindowAndOpensNothing)
{
    const MONITORINFO_ID screen = JoinedDecoderScreen();
    ASSERT_NE(screen.id, -1);
    m_pFrame->GetScene()->GetCanvas()->OnMonitorAreaClick(screen, 0, true);
    QuadrelSim::Fault hang;
    hang.function = "QDR_GetDVRConfig";
    // Narrowed to one command, so other configuration reads through the same function still get
    // their answers.
    hang.command = QDR_GET_JOIN_CFG;
    const auto release = HoldCalls(hang);
    QuadrelSim::ClearJournal();
    ExpectFreedAtOnce(CancelWhileHung([this] { m_pFrame->ModifyScreen(); }));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    ReleaseAndWait("QDR_GetDVRConfig");
    // Checked a second time, because the late answer is what could still open the settings dialog.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(Calls("QDR_SetDVRConfig").empty());
    EXPECT_TRUE(m_vecPopups.empty());
    EXPECT_FALSE(m_pFrame->IsWaitingForDevice());
}

// Makes the files the upload tests need in a temporary folder that is deleted with this object, so
// it has to outlive the uploads.
class LogoFiles
{
public:
    LogoFiles() { EXPECT_TRUE(m_dir.isValid()); }
    // A file of that many bytes in a folder whose name has a blank; a bitmap's signature when asked.
    QString Make(const QString& strName, qint64 iSize, bool bBitmap = true)
    {
        const QString strPath = m_dir.path() + "/logo dir/" + strName;
        QDir().mkpath(m_dir.path() + "/logo dir");
        QFile file(strPath);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        QByteArray data(iSize, '\x11');
        // Two bytes replace two, so the file keeps exactly the size asked for; the filler bytes
        // are no bitmap signature.
        if (bBitmap && iSize >= 2)
            data.replace(0, 2, "BM");
        file.write(data);
        return strPath;
    }
    // A named pipe ending in .bmp. Opening one for reading normally blocks until a writer appears,
    // so a dialog that simply opened it would freeze. The path is fixed and mkfifo fails on an
    // existing one: call this once per object.
    QString Fifo()
    {
        QDir().mkpath(m_dir.path() + "/logo dir");
        const QString strPath = m_dir.path() + "/logo dir/pipe.bmp";
        EXPECT_EQ(::mkfifo(strPath.toLocal8Bit().constData(), 0600), 0);
        return strPath;
    }

private:
    QTemporaryDir m_dir;
};

TEST_F(LogoUpload, ABitmapWithinTheLimitIsUploadedAndAnythingElseIsRefused)
{
    Monitor* pCell = Show(BoundMonitor(m_hDecoder, 1));
    Click(pCell, 0);
    LogoFiles files;
    Wallux::CUpdateLogo dialog(m_pFrame.get());
    dialog.SetNativeChooser(false);
    Wallux::tagLogoInfo info;
    EXPECT_FALSE(dialog.SetLogoInfo({}, info));
    auto* pPath = dialog.findChild<QComboBox*>("m_pcomboBox_FilePath");
    auto* pX = dialog.findChild<QLineEdit*>("m_plineEditX");
    auto* pY = dialog.findChild<QLineEdit*>("m_plineEditY");
    // Exactly at the limit, which is still allowed; one byte more is refused below.
    info.path = files.Make("limit.bmp", Wallux::CUpdateLogo::MAX_LOGO_BYTES);
    info.X = 16;
    info.Y = 32;
    info.flash = true;
    ASSERT_TRUE(dialog.SetLogoInfo(pCell->GetMonitorId(), info));
    EXPECT_EQ(pPath->currentText(), info.path);
    EXPECT_EQ(pX->text(), "16");

    // Clears the popups and the journal before each attempt, so the checks after a call see that
    // attempt alone.
    const auto upload = [&](const QString& strPath)
    {
        m_vecPopups.clear();
        QuadrelSim::ClearJournal();
        pPath->setCurrentText(strPath);
        dialog.OnBtnOkClick();
    };
    // Over the limit, a pipe, a missing file and a file that is no bitmap never become a logo.
    upload(files.Make("over.bmp", Wallux::CUpdateLogo::MAX_LOGO_BYTES + 1));
    EXPECT_EQ(m_vecPopups, (std::vector<QString>{"Update Logo Failed, please check the file!"}));
    EXPECT_TRUE(Calls("QDR_UploadLogo").empty());
    upload(files.Fifo());
    EXPECT_EQ(m_vecPopups, (std::vector<QString>{"Update Logo Failed, please check the file!"}));
    // The file is created, but the path handed over has a suffix added and names nothing. This
    // case has its own message.
    upload(files.Make("gone.bmp", 10) + ".missing");
    EXPECT_EQ(m_vecPopups, (std::vector<QString>{"The file is not exist"}));
    upload(files.Make("plain.bmp", 100, false));
    EXPECT_EQ(m_vecPopups, (std::vector<QString>{"Update Logo Failed, please check the file!"}));
    // Unlike the cases before it, this file passes the dialog's own checks and reaches the
    // decoder, whose refusal gives the same message.
    EXPECT_EQ(Calls("QDR_UploadLogo").size(), 1u);
    pX->clear();
    upload(info.path);
    EXPECT_EQ(m_vecPopups, (std::vector<QString>{"Pos is not available"}));
    // After five failed attempts the dialog is still neither accepted nor closed with a result.
    EXPECT_EQ(dialog.result(), 0);

    pX->setText("16");
    pY->setText("32");
    upload(info.path);
    EXPECT_TRUE(m_vecPopups.empty());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const auto vecUploads = Calls("QDR_UploadLogo");
    ASSERT_EQ(vecUploads.size(), 1u);
    // The limit of 102400 bytes arrives whole, although the folder's name has a blank in it.
    EXPECT_NE(vecUploads[0].arguments.find("size=102400"), std::string::npos);
    EXPECT_EQ(dialog.GetLogoInfo().path, info.path);
    // A code without a text of its own gets the general one.
    EXPECT_EQ(Wallux::CUpdateLogo::GetErrorText(9), "Unknown Error");
}

// The decoder does not answer the upload: Cancel frees the window at once, the dialog stays for another
// try, and the late answer is dropped.
TEST_F(LogoUpload, CancellingAHeldUploadFreesTheWindowAndKeepsTheDialog)
{
    Monitor* pCell = Show(BoundMonitor(m_hDecoder, 1));
    Click(pCell, 0);
    LogoFiles files;
    Wallux::CUpdateLogo dialog(m_pFrame.get());
    dialog.SetNativeChooser(false);
    Wallux::tagLogoInfo info;
    info.path = files.Make("held.bmp", 1000);
    info.X = 16;
    info.Y = 32;
    ASSERT_TRUE(dialog.SetLogoInfo(pCell->GetMonitorId(), info));
    // Shown first, so that being visible after Cancel proves the dialog stayed open.
    dialog.show();
    QuadrelSim::Fault hang;
    hang.function = "QDR_UploadLogo";
    const auto release = HoldCalls(hang);
    QuadrelSim::ClearJournal();
    ExpectFreedAtOnce(CancelWhileHung([&dialog] { dialog.OnBtnOkClick(); }));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), 0);

    // The decoder now answers the cancelled upload. That answer must neither accept the dialog nor
    // raise a popup.
    ReleaseAndWait("QDR_UploadLogo");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), 0);
    EXPECT_TRUE(m_vecPopups.empty());
}

TEST_F(LogoUpload, TheMenusShowAndHideSwitchTheLogoOfTheDecodedChannel)
{
    Monitor* pCell = Show(BoundMonitor(m_hDecoder, 1));
    Click(pCell, 0);
    QuadrelSim::ClearJournal();
    emit pCell->MonitorRegionRightMenuClick(pCell->GetMonitorId(), Monitor::LOGO_SHOW);
    // The first switch must be finished before the second is asked for, which also fixes their
    // order in the journal.
    WaitForDevice();
    emit pCell->MonitorRegionRightMenuClick(pCell->GetMonitorId(), Monitor::LOGO_HIDE);
    WaitForDevice();
    const auto vecSwitches = Calls("QDR_LogoSwitch");
    ASSERT_EQ(vecSwitches.size(), 2u);
    // Show is sent as 1 and Hide as 2, not as 0.
    EXPECT_NE(vecSwitches[0].arguments.find("value=1"), std::string::npos);
    EXPECT_NE(vecSwitches[1].arguments.find("value=2"), std::string::npos);
}

} // namespace
