// The smart-analysis dialog and its library: the channel record cut at its field widths, the library's
// panel in the dialog's window with a login of its own, the page's notice when a step fails, the
// library released once on every way the dialog ends, and the rights the library needs.
#include "BusinessRelated/Permission.h"
#include "InfoMgr/CapabilitySet/CConfigWriteGate.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/UserMgr/CUser.h"
#include "Pages/Config/CameraPages/CSmartDevCfg.h"
#include "Pages/Config/CameraPages/CStreamConfig.h"
#include "Public/CPushButton.h"
#include "Public/Model/CModelMgr.h"
#include "support/ModalTestSupport.h"
#include "ui_players/LiveWorldFixture.h"

#include <quadrel/SimControl.h>
#include <tessvia/TessviaControl.h>

#include <QSignalSpy>
#include <QTest>

#include <cstring>

namespace
{

// Runs the smart-analysis dialog against a simulated device SDK and library, first directly and
// then through the page's launcher. The direct tests follow the order the dialog needs: fill a
// channel record, hand it over, start the library, then run or destroy the dialog. What happened
// is read from outside, from the simulator's journal of calls and its count of open sessions, so a
// missing or doubled release shows up as a number. Baselines are therefore taken, and the journal
// cleared, after the cameras are set up and before the step under test.
const QString kFailed = "Failed to initialize the intelligent configuration lib.";

class SmartAnalysis : public CLiveWorldFixture
{
protected:
    void SetUp() override
    {
        CLiveWorldFixture::SetUp();
        // Read before a test can install a gate of its own, so TearDown removes only a gate that
        // this test brought in.
        m_bGateWasInstalled = Vexmira::CConfigWriteGate::IsInstalled();
    }
    void TearDown() override
    {
        Tessvia::Reset();
        if (!m_bGateWasInstalled)
            Vexmira::CConfigWriteGate::Remove();
        // The shared models go before the fixture takes down the world whose cameras they were
        // built from.
        Vexmira::CSingleton<CModelMgr>::GetInstance()->Release();
        CLiveWorldFixture::TearDown();
    }

    // A camera of a world encoder in a group, on the camera settings page.
    std::unique_ptr<CStreamConfig> OpenPage(const std::string& strAddress)
    {
        m_cameras = Cameras(strAddress, 2);
        // The shared models are rebuilt after the cameras are added and before the page is
        // constructed over them.
        Vexmira::CSingleton<CModelMgr>::GetInstance()->Rebuild();
        auto pPage = std::make_unique<CStreamConfig>();
        pPage->OnPageOpen();
        // EXPECT and not ASSERT, because a fatal assertion can only be used in a function
        // returning void.
        EXPECT_TRUE(pPage->SelectStream(m_cameras[1]));
        return pPage;
    }

    static int Calls(const char* pszFunction) { return QuadrelSim::CountCalls(pszFunction); }

    // Runs the page's launcher; the notices it gave.
    static QStringList Launch(CStreamConfig& page)
    {
        // The spy starts here, so notices given while the page was opening are not counted. A
        // launch that shows the dialog returns only once the dialog has ended; the events
        // processed afterwards let queued notices arrive before the list is read.
        QSignalSpy notices(CBusinessInterfaceMgr::Instance(), &CBusinessInterfaceMgr::SignalNoticeShown);
        page.OnBtnSmartDevClick();
        QCoreApplication::processEvents();
        QStringList lstTexts;
        for (const QList<QVariant>& args : notices)
            lstTexts << args.at(0).toString();
        return lstTexts;
    }

    std::vector<Vexmira::CHandle<Vexmira::CStream>> m_cameras;
    bool m_bGateWasInstalled = false;
};

std::string Field(const TESSVIA_CHANNEL& record, size_t nAt, size_t nWidth)
{
    // Reads the raw bytes at an offset, zeros included, so that padding and cut-off are compared
    // as well as text. The range must lie inside the record.
    const auto* p = reinterpret_cast<const char*>(&record) + nAt;
    return std::string(p, nWidth);
}

std::string Padded(const std::string& strText, size_t nWidth)
{
    // The text must not be longer than the width, as the unsigned subtraction would wrap. "admin"
    // at width 32 gets 27 zeros.
    return strText + std::string(nWidth - strText.size(), '\0');
}

TEST_F(SmartAnalysis, TheChannelRecordKeepsEachFieldToItsWidth)
{
    struct Case
    {
        const char* pszName;
        std::string strAddress;
        bool bHostName;
        std::string strUser;
        std::string strPassword;
        std::string strAddressSent;
        std::string strUserSent;
        std::string strPasswordSent;
    };
    const std::string strUser40(40, 'u');
    // 20 characters, of which the first 16 are "Pass-word-012345".
    const std::string strPassword20 = "Pass-word-0123456789";
    const Case cases[] = {
        {"short fields are zero-padded", "192.0.2.150", false, "admin", "12345", "192.0.2.150", "admin",
         "12345"},
        {"an address of 20 characters keeps 16", "yard-cam.example.org", true, "admin", "12345",
         "yard-cam.example", "admin", "12345"},
        {"a user of 40 characters keeps 32, a password of 20 keeps 16", "192.0.2.151", false, strUser40,
         strPassword20, "192.0.2.151", strUser40.substr(0, 32), strPassword20.substr(0, 16)},
    };
    uint16_t wPort = 8100;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        // The cases use ports 8100, 8101 and 8102, so a port left over from another case would not
        // match.
        const uint16_t wThisPort = wPort++;
        const auto hDevice = c.bHostName ? Manager()->AddDeviceByHostName(c.pszName, c.strAddress, wThisPort,
                                                                          c.strUser, c.strPassword, "")
                                         : Manager()->AddDeviceByAddress(c.pszName, c.strAddress, wThisPort,
                                                                         c.strUser, c.strPassword, "");
        ASSERT_FALSE(hDevice.IsEmpty());
        TESSVIA_CHANNEL record;
        // Filled with a non-zero pattern first, so the zeros expected below can only come from
        // FillChannelRecord itself.
        std::memset(&record, 0x5A, sizeof record);
        CSmartDevCfg::FillChannelRecord(*hDevice.Pin(), 7, record);
        // Compared over the full width because a full field has no terminator: "yard-cam.example"
        // is exactly 16 characters, and Padded adds nothing to it.
        EXPECT_EQ(Padded(c.strAddressSent, 16), Field(record, 0, 16));
        EXPECT_EQ(wThisPort, record.uPort);
        EXPECT_EQ(7, record.byChannel);
        EXPECT_EQ(Padded(c.strUserSent, 32), Field(record, 21, 32));
        EXPECT_EQ(Padded(c.strPasswordSent, 16), Field(record, 53, 16));
        // The password field ends at 53 + 16 = 69, which leaves 139 bytes of the 208 to be zero.
        EXPECT_EQ(std::string(208 - 69, '\0'), Field(record, 69, 208 - 69)) << "72, 76 and the rest are 0";
    }
}

TEST_F(SmartAnalysis, TheLibraryShowsTheChannelOnTheDialogsWindowAndKeepsNoPassword)
{
    m_cameras = Cameras("192.0.2.152", 2);
    const int iSessions = QuadrelSim::SessionCount();
    // Cleared after the cameras are set up, so the password search below covers only the calls
    // made from the dialog's construction on.
    QuadrelSim::ClearJournal();
    {
        CSmartDevCfg dialog(nullptr);
        EXPECT_EQ(QSize(860, 730), dialog.size());
        EXPECT_EQ(QSize(850, 690), dialog.InfoWidget()->size());
        // isVisibleTo asks whether the widget would show if the dialog did. The dialog is never
        // shown here, so isVisible would be false for both widgets and prove nothing.
        EXPECT_FALSE(dialog.BottomFrame()->isVisibleTo(&dialog)) << "neither OK nor Cancel is offered";
        EXPECT_TRUE(dialog.CloseButton()->isVisibleTo(&dialog));
        TESSVIA_CHANNEL record{};
        CSmartDevCfg::FillChannelRecord(*m_hDevice.Pin(), 2, record);
        dialog.SetChannelInfo(record);
        ASSERT_TRUE(dialog.InitLibrary());

        ASSERT_NE(nullptr, Tessvia::Panel());
        EXPECT_EQ(dialog.InfoWidget(), Tessvia::Panel()->parentWidget());
        EXPECT_EQ(QRect(0, 0, 850, 690), Tessvia::Panel()->geometry());
        const std::vector<std::string> expected = {"Channel 2 on 192.0.2.152", "Rule 1: Line crossing, on",
                                                   "Rule 2: Intrusion, on", "Rule 3: Region entrance, off",
                                                   "Rules drawn on the main stream"};
        EXPECT_EQ(expected, Tessvia::PanelLines());
        EXPECT_EQ(iSessions + 1, QuadrelSim::SessionCount()) << "the library logs in by itself";
        EXPECT_GE(Tessvia::LoginId(), 0);
        for (const QuadrelSim::JournalEntry& entry : QuadrelSim::Journal())
            EXPECT_EQ(std::string::npos, entry.arguments.find("12345")) << entry.function;
        EXPECT_EQ(0, Calls("TessviaDestroy"));
    }
    // The count was 0 inside the block and the dialog was never run, so the one release comes from
    // its destruction.
    EXPECT_EQ(1, Calls("TessviaDestroy")) << "a dialog never run still releases the library";
    EXPECT_FALSE(Tessvia::IsOpen());
    EXPECT_EQ(iSessions, QuadrelSim::SessionCount());
}

TEST_F(SmartAnalysis, EveryEndOfTheDialogReleasesTheLibraryOnce)
{
    struct Case
    {
        const char* pszName;
        // Called while exec is running; each has to end the dialog, or exec would not return.
        std::function<void(CSmartDevCfg*)> end;
        int iResult;
    };
    const Case cases[] = {
        {"the title bar's close button", [](CSmartDevCfg* p) { p->CloseButton()->click(); },
         QDialog::Rejected},
        {"Return reaching the hidden OK", [](CSmartDevCfg* p) { QTest::keyClick(p, Qt::Key_Return); },
         QDialog::Accepted},
        {"Escape does nothing, then close",
         [](CSmartDevCfg* p)
         {
             QTest::keyClick(p, Qt::Key_Escape);
             // Escape must leave both the dialog and the library open; the Rejected result then
             // comes from close().
             EXPECT_TRUE(p->isVisible());
             EXPECT_TRUE(Tessvia::IsOpen());
             p->close();
         },
         QDialog::Rejected},
    };
    m_cameras = Cameras("192.0.2.153", 1);
    const int iSessions = QuadrelSim::SessionCount();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        QuadrelSim::ClearJournal();
        CSmartDevCfg dialog(nullptr);
        TESSVIA_CHANNEL record{};
        CSmartDevCfg::FillChannelRecord(*m_hDevice.Pin(), 1, record);
        dialog.SetChannelInfo(record);
        ASSERT_TRUE(dialog.InitLibrary());
        // Set up before exec, which blocks until the dialog ends.
        WhenModal<CSmartDevCfg>(c.end);
        EXPECT_EQ(c.iResult, dialog.exec());
        EXPECT_EQ(1, Calls("TessviaDestroy"));
        EXPECT_FALSE(Tessvia::IsOpen());
        EXPECT_EQ(iSessions, QuadrelSim::SessionCount());
        EXPECT_EQ(nullptr, Tessvia::Panel());
    }
    // The count in the loop is taken while the dialog still exists. Here the last dialog has been
    // destroyed too, so a second release by its destructor would make this 2.
    EXPECT_EQ(1, Calls("TessviaDestroy")) << "the last dialog's end was its only release";
}

TEST_F(SmartAnalysis, ThePageShowsTheNoticeWhenTheLibraryCannotStart)
{
    struct Case
    {
        const char* pszName;
        std::function<void()> arrange;
        bool bShown;   // the dialog ran
        int iInits;    // the library was started
        int iDestroys; // after the launch
    };
    // The counts show how far each launch got. A refused login stops before the library starts (0
    // and 0), a refused window leaves nothing to release (1 and 0), and a failure after the window
    // is up must still be released (1 and 1).
    const Case cases[] = {
        {"every step passes", [] {}, true, 1, 1},
        // The device stays logged in with the old password; the account's login is refused before the
        // library starts.
        {"a wrong password", [this] { ASSERT_TRUE(m_hDevice->UpdateLoginPassword("Wrong-pw-1")); }, false, 0,
         0},
        {"the library's own login refused", [] { QuadrelSim::FailNext("TessviaSetChanTessvia", 1); }, false,
         1, 1},
        {"a stream source answer of 1", [] { QuadrelSim::FailNext("TessviaSetStreamSource", 1); }, false, 1,
         1},
        {"the window refused", [] { QuadrelSim::FailNext("TessviaInit", 17); }, false, 1, 0},
    };
    int iAddress = 154;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        const auto pPage = OpenPage("192.0.2." + std::to_string(iAddress++));
        const int iSessions = QuadrelSim::SessionCount();
        // Arranged only after the page has opened and selected its camera, so the failure meets
        // the launcher and not the page's own setup.
        c.arrange();
        QuadrelSim::ClearJournal();
        bool bShown = false;
        if (c.bShown)
            WhenModal<CSmartDevCfg>(
                [&bShown](CSmartDevCfg* pDialog)
                {
                    // Set only from inside the running dialog, so true means that the dialog ran
                    // and that the library was already open by then.
                    bShown = Tessvia::IsOpen();
                    pDialog->CloseButton()->click();
                });
        const QStringList lstNotices = Launch(*pPage);
        EXPECT_EQ(c.bShown, bShown);
        // The preview may report on its camera meanwhile: only the launcher's notices count.
        EXPECT_EQ(c.bShown ? 0 : 1, lstNotices.count(kFailed)) << lstNotices.join('\n').toStdString();
        EXPECT_EQ(c.iInits, Calls("TessviaInit"));
        EXPECT_EQ(c.iDestroys, Calls("TessviaDestroy"));
        EXPECT_FALSE(Tessvia::IsOpen());
        EXPECT_EQ(iSessions, QuadrelSim::SessionCount()) << "no login of the library is left";
    }
}

TEST_F(SmartAnalysis, TheLibraryNeedsTheCameraRightOrTheDeviceRight)
{
    // The gate is installed once for all cases. Its callbacks read the fixture's device and
    // cameras when they are asked, so they answer for the page opened in the current pass and for
    // whoever is logged in then.
    auto& users = *Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance();
    // The rights as the module asks them: the device's for a login, the camera's for a channel.
    Vexmira::CConfigWriteGate::Install(
        {[] { return true; },
         [this](Vexmira::RightKind kind, int32_t) {
             return Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance()->HasRight(
                 kind, m_hDevice->GetInfo()->LSH);
         },
         [this](Vexmira::RightKind kind, int32_t, int32_t)
         {
             // The numbers passed in are ignored: the answer is for the camera at index 1, the one
             // OpenPage selects.
             Vexmira::StreamInfo info;
             m_cameras[1]->GetInfo(info);
             return Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance()->HasRight(kind, info.LSH);
         },
         {}});
    struct Case
    {
        const char* pszName;
        bool bCameraRight;
        bool bDeviceRight;
        bool bOpened;
    };
    const Case cases[] = {
        {"neither right: refused", false, false, false},
        {"the camera's configuration right", true, false, true},
        {"the device's parameters right", false, true, true},
    };
    int iAddress = 160;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        // The previous pass ended logged in as its restricted user, so root comes back to open the
        // page and add the next user.
        ASSERT_TRUE(users.Login("root", "pw"));
        const auto pPage = OpenPage("192.0.2." + std::to_string(iAddress++));
        // The address counter has already moved on, so the page at 160 goes with user "op161";
        // each pass gets a new name and starts without earlier grants.
        const std::string strUser = "op" + std::to_string(iAddress);
        auto* pUser = users.AddUser(strUser, "pw", 2);
        ASSERT_NE(nullptr, pUser);
        if (c.bCameraRight)
            ASSERT_TRUE(
                pUser->GrantRight(Vexmira::RightKind::RIGHT_CAMERA_CONFIGURATION, Info(m_cameras[1]).LSH));
        // Each right is granted on its own key, the camera's or the device's, and either one alone
        // must open the dialog.
        if (c.bDeviceRight)
            ASSERT_TRUE(
                pUser->GrantRight(Vexmira::RightKind::RIGHT_DEVICE_PARAMETERS, m_hDevice->GetInfo()->LSH));
        // The switch comes after the page is open and the rights are granted, so the launch is
        // what meets the restricted user.
        ASSERT_TRUE(users.Login(strUser, "pw"));
        QuadrelSim::ClearJournal();
        if (c.bOpened)
            WhenModal<CSmartDevCfg>([](CSmartDevCfg* pDialog) { pDialog->CloseButton()->click(); });
        // A refusal names the camera's configuration right, though the device's right would also
        // do, and the library is not started at all.
        const QStringList lstNotices = Launch(*pPage);
        EXPECT_EQ(c.bOpened ? 1 : 0, Calls("TessviaInit"));
        EXPECT_EQ(c.bOpened ? 1 : 0, Calls("TessviaDestroy"));
        EXPECT_EQ(c.bOpened ? 0 : 1, lstNotices.count(g_GetStreamPermissionMessage(
                                         Vexmira::RightKind::RIGHT_CAMERA_CONFIGURATION)))
            << lstNotices.join('\n').toStdString();
    }
}

} // namespace
