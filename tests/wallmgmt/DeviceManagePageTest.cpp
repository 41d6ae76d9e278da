// The decoder management page: its buttons by selection and right, add by hand and from the LAN, modify,
// delete in the order that keeps rows, remote configuration's login, the filter, and the log it writes.
#include "DecoderMgmtFixture.h"

#include "ui/CDeviceManageDlg.h"
#include "ui/TvWall/CAddDecoderDlg.h"
#include "ui/TvWall/QtPexd.h"

#include "Public/ChaseDialog.h"
#include "support/GuiGapProbe.h"
#include "support/TimeLimitTestSupport.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSortFilterProxyModel>
#include <QTest>
#include <QTreeView>

#include <set>

namespace
{

using namespace wallmgmt;
using Wallux::CDeviceManageDlg;

// These tests drive the decoder management page through its slots and named widgets, and read the
// result from the proxy rows, the enabled buttons, the popups and the operation log. The page is
// created on first use, so a test can put decoders in the library before the list is made. Slots
// that open a modal dialog block until it closes, so the answer is armed with a timer before the
// slot is called. The configuration runner is static and outlives a page, so a test that sets one
// also clears it.
class DeviceManagePage : public DecoderMgmtWorld
{
protected:
    void TearDown() override
    {
        // The page goes first, because the base class then deletes the list model that the page's
        // view is built on.
        m_pPage.reset();
        DecoderMgmtWorld::TearDown();
    }
    CDeviceManageDlg& Page()
    {
        if (m_pPage == nullptr)
        {
            // UpdateRight follows at once, because a change of right reaches the buttons only
            // through that call.
            m_pPage = std::make_unique<CDeviceManageDlg>();
            m_pPage->UpdateRight();
        }
        return *m_pPage;
    }
    QTreeView* List() { return Page().findChild<QTreeView*>("m_pTreeView"); }
    QPushButton* Button(const char* pszName) { return Page().findChild<QPushButton*>(pszName); }
    std::set<std::string> Enabled()
    {
        std::set<std::string> setNames;
        // The names are reported without their first three characters, so "m_pAddBtn" appears in
        // the set as "AddBtn".
        for (const char* pszName :
             {"m_pAddBtn", "m_pModifyBtn", "m_pRemoveBtn", "m_pConfigBtn", "m_pPEXDBtn"})
            if (Button(pszName)->isEnabled())
                setNames.insert(std::string(pszName).substr(3));
        if (List()->isEnabled())
            setNames.insert("List");
        return setNames;
    }
    std::vector<std::string> Names()
    {
        std::vector<std::string> vecNames;
        for (int i = 0; i < Page().GetProxy()->rowCount(); ++i)
            vecNames.push_back(Page().GetProxy()->index(i, 0).data().toString().toStdString());
        return vecNames;
    }
    void Select(std::initializer_list<int> rows)
    {
        List()->selectionModel()->clearSelection();
        for (int iRow : rows)
            List()->selectionModel()->select(Page().GetProxy()->index(iRow, 0),
                                             QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // NoUpdate moves the current row without touching the selection just made. The current row
        // is the first one listed, so the list of rows must not be empty.
        List()->selectionModel()->setCurrentIndex(Page().GetProxy()->index(*rows.begin(), 0),
                                                  QItemSelectionModel::NoUpdate);
    }
    int CurrentRow() { return List()->currentIndex().row(); }
    void ListDecoders(int iCount)
    {
        for (int i = 0; i < iCount; ++i)
        {
            Wallux::tagDecoderData rec =
                Record("decoder " + std::to_string(i), "10.5.1." + std::to_string(i + 1));
            // A failed ASSERT leaves only this helper, and the calling test goes on with fewer
            // decoders.
            ASSERT_FALSE(Add(rec).IsEmpty());
        }
    }

    std::unique_ptr<CDeviceManageDlg> m_pPage;
};

TEST_F(DeviceManagePage, AnEmptyListLeavesOnlyAddAndTheOnlineDevices)
{
    EXPECT_FALSE(List()->currentIndex().isValid());
    EXPECT_EQ((std::set<std::string>{"AddBtn", "PEXDBtn", "List"}), Enabled());
    EXPECT_EQ(13, Page().GetPageType());
    EXPECT_TRUE(Page().findChild<QLineEdit*>("m_pSearchEdit")->isHidden());
}

TEST_F(DeviceManagePage, TheSelectionAndTheRightDecideTheButtons)
{
    ListDecoders(3);
    EXPECT_EQ(0, CurrentRow());
    EXPECT_EQ((std::set<std::string>{"AddBtn", "ModifyBtn", "RemoveBtn", "ConfigBtn", "PEXDBtn", "List"}),
              Enabled());
    // With two rows selected, modify and configuration are off, while delete still works on all of
    // them.
    Select({0, 2});
    EXPECT_EQ((std::set<std::string>{"AddBtn", "RemoveBtn", "PEXDBtn", "List"}), Enabled());

    // Setting the right alone leaves the buttons as they were; they follow at UpdateRight.
    Page().SetDecoderManageRight(false);
    EXPECT_TRUE(Button("m_pAddBtn")->isEnabled());
    Page().UpdateRight();
    EXPECT_TRUE(Enabled().empty());
    Page().SetDecoderManageRight(true);
    Page().UpdateRight();
    // The selection of rows 0 and 2 survived the loss of the right, so modify and configuration
    // stay off.
    EXPECT_EQ((std::set<std::string>{"AddBtn", "RemoveBtn", "PEXDBtn", "List"}), Enabled());
}

TEST_F(DeviceManagePage, DeletesFromTheLastSelectedRowUpAndLogsEachDecoderItDeleted)
{
    ListDecoders(8);
    // Going up from the bottom removes rows 7, 5 and 2 and leaves decoders 0, 1, 3, 4 and 6. Going
    // down, removing row 2 first would move decoder 6 into row 5, and the wrong decoder would be
    // deleted next.
    Select({2, 5, 7});
    // The answer is queued before the call, because the slot does not return until its question is
    // closed.
    AnswerNextQuestion(true);
    Page().OnRemoveDeviceClicked();
    EXPECT_EQ((std::vector<std::string>{"decoder 0", "decoder 1", "decoder 3", "decoder 4", "decoder 6"}),
              Names());
    EXPECT_EQ((std::vector<int>{13, 13, 13}), LogTypes());
    EXPECT_EQ(0, CurrentRow());
    EXPECT_EQ("5", Rows());

    // Row 4 is the last of five, so the current row falls back to 3, the new last row. Deleting
    // row 0 below keeps the current row at 0, where decoder 1 has moved up.
    Select({4});
    AnswerNextQuestion(true);
    Page().OnRemoveDeviceClicked();
    EXPECT_EQ(3, CurrentRow());
    Select({0});
    AnswerNextQuestion(true);
    Page().OnRemoveDeviceClicked();
    EXPECT_EQ(0, CurrentRow());
    EXPECT_EQ((std::vector<std::string>{"decoder 1", "decoder 3", "decoder 4"}), Names());

    // Cancelled: nothing goes and nothing is logged.
    Select({1});
    AnswerNextQuestion(false);
    Page().OnRemoveDeviceClicked();
    EXPECT_EQ(3U, Names().size());
    // Five entries are the three of the first deletion and one for each of the two single ones.
    EXPECT_EQ(5U, LogTypes().size());
}

TEST_F(DeviceManagePage, With64DecodersAddSaysTheMaximumAndWith63ItOpensTheDialog)
{
    // 63 is one below the limit, so the dialog still has to open. It is rejected, which keeps the
    // count at 63 until the record below makes it 64.
    ListDecoders(63);
    bool bOpened = false;
    WhenModal<Wallux::CAddDecoderDlg>(
        [&bOpened](Wallux::CAddDecoderDlg* pDialog)
        {
            bOpened = true;
            pDialog->reject();
        });
    Page().OnAddDeviceClicked();
    EXPECT_TRUE(bOpened);
    EXPECT_TRUE(m_vecPopups.empty());

    Wallux::tagDecoderData rec = Record("decoder 63", "10.5.2.1");
    Add(rec);
    // Nothing is armed to close a dialog here, so this call has to end with the popup alone.
    Page().OnAddDeviceClicked();
    EXPECT_EQ(std::vector<QString>{"Decoder number already achieved maximum."}, m_vecPopups);
    EXPECT_TRUE(LogTypes().empty());
}

TEST_F(DeviceManagePage, AddsByHandAndFromTheLanWithItsLogEntries)
{
    // Both devices exist in the world but not in the library, so the list starts empty and each
    // add has a device to reach.
    WorldDecoder("10.5.3.28", 28);
    WorldDecoder("10.5.3.29", 701);
    WhenModal<Wallux::CAddDecoderDlg>(
        [](Wallux::CAddDecoderDlg* pDialog)
        {
            pDialog->Field("m_pEditName")->setText("by hand");
            pDialog->Field("m_pEditIP_DNS")->setText("10.5.3.28");
            pDialog->Field("m_pEditUserName")->setText(kUser);
            pDialog->Field("m_pEditPsw")->setText(kPassword);
            pDialog->OkButton()->click();
        });
    Page().OnAddDeviceClicked();
    ASSERT_EQ(1, Page().GetProxy()->rowCount());
    EXPECT_EQ(0, CurrentRow());

    // Three devices chosen: the first one fills the dialog.
    std::vector<QString> vecPrefill;
    // Any modal dialog matches here, and the first to show is the one with the online devices. Its
    // handler stays active while the add dialog is served by a second, nested timer.
    WhenModal<QDialog>(
        [&vecPrefill](QDialog* pOnline)
        {
            auto* pPexd = pOnline->findChild<Wallux::QtPexd*>();
            ASSERT_NE(pPexd, nullptr);
            // Only the first address has a device in the world; the other two are there to show
            // that they are passed over.
            for (const char* pszAddress : {"10.5.3.29", "10.5.3.40", "10.5.3.41"})
            {
                PEXD_DEVICE_INFO info{};
                std::snprintf(info.szIPv4Address, sizeof(info.szIPv4Address), "%s", pszAddress);
                info.iPort = 8000;
                pPexd->m_selDeviList.append(info);
            }
            // This is armed before the signal is emitted, since the add dialog may run its own
            // event loop inside the emit. The wait is for that class, so the online devices dialog
            // still on screen does not satisfy it.
            WhenModal<Wallux::CAddDecoderDlg>(
                [&vecPrefill](Wallux::CAddDecoderDlg* pDialog)
                {
                    vecPrefill = {pDialog->Field("m_pEditIP_DNS")->text(),
                                  pDialog->Field("m_pEditPort")->text()};
                    pDialog->Field("m_pEditName")->setText("from the lan");
                    pDialog->Field("m_pEditUserName")->setText(kUser);
                    pDialog->Field("m_pEditPsw")->setText(kPassword);
                    pDialog->OkButton()->click();
                });
            emit pPexd->SelectDevBtn_Clicked();
        });
    Page().OnShowPEXD();
    EXPECT_EQ((std::vector<QString>{"10.5.3.29", "8000"}), vecPrefill);
    ASSERT_EQ(2, Page().GetProxy()->rowCount());
    EXPECT_EQ(1, CurrentRow());
    const std::vector<tagLogEntry> vecLog = Log();
    ASSERT_EQ(2U, vecLog.size());
    EXPECT_EQ(11, vecLog[0].Type);
    // An add by hand is logged with -1 for the device, while one from the LAN carries the LSH of
    // the new decoder.
    EXPECT_EQ(-1, vecLog[0].DeviceLSH);
    EXPECT_EQ("Add Decoder", vecLog[0].Text);
    EXPECT_EQ(11, vecLog[1].Type);
    EXPECT_EQ(Data(Mgr().FindDecoderByName("from the lan")).LSH, vecLog[1].DeviceLSH);
}

TEST_F(DeviceManagePage, ModifyIsLoggedAndConfigurationLogsTheDecoderInOrSaysItFailed)
{
    const auto hOnline = Listed("online", "10.5.4.28");
    WorldDecoder("10.5.4.29", 28);
    // The device is there and only the password is wrong, so the login fails by refusal and not
    // for want of a device.
    const auto hOffline = Add(Record("offline", "10.5.4.29", "not-its-password"));
    Select({0});
    WhenModal<Wallux::CAddDecoderDlg>([](Wallux::CAddDecoderDlg* pDialog) { pDialog->OkButton()->click(); });
    Page().OnModifyDeviceClicked();
    EXPECT_EQ(std::vector<int>{12}, LogTypes());

    // No runner is set yet, so configuration goes no further than the login and leaves no log
    // entry.
    Page().OnConfigDeviceClicked();
    EXPECT_TRUE(hOnline->IsLoggedIn());
    Select({1});
    // Emptied so that the last popup can only come from the configuration of the second decoder.
    m_vecPopups.clear();
    Page().OnConfigDeviceClicked();
    EXPECT_FALSE(hOffline->IsLoggedIn());
    ASSERT_FALSE(m_vecPopups.empty());
    EXPECT_EQ("Login failed!", m_vecPopups.back());
    EXPECT_EQ(std::vector<int>{12}, LogTypes());

    // With the library's dialog handed in: it gets the decoder's login id, and only a run that closed
    // accepted is logged.
    std::vector<int> vecRuns;
    bool bAccept = false;
    // The runner holds references to locals of this test, so it has to be removed before they go
    // out of scope.
    Wallux::CDeviceManageDlg::SetConfigRunner(
        [&](int iUserID, QWidget* pParent)
        {
            EXPECT_EQ(&Page(), pParent);
            vecRuns.push_back(iUserID);
            return bAccept;
        });
    Select({0});
    Page().OnConfigDeviceClicked();
    bAccept = true;
    Page().OnConfigDeviceClicked();
    Select({1});
    Page().OnConfigDeviceClicked();
    Wallux::CDeviceManageDlg::SetConfigRunner({});
    // Both runs belong to the online decoder. The offline one fails its login and never reaches
    // the runner, and the run that returned false adds no entry of type 14.
    EXPECT_EQ((std::vector<int>{hOnline->GetUserID(), hOnline->GetUserID()}), vecRuns);
    EXPECT_EQ((std::vector<int>{12, 14}), LogTypes());
}

// Remote configuration's login hangs: the page waits behind the wait dialog, whose Cancel frees it at once
// while the device still holds the call; the login that ends later opens no configuration.
TEST_F(DeviceManagePage, CancellingAHangingConfigurationLoginFreesThePageAtOnce)
{
    const auto hSlow = Listed("slow", "10.5.4.31");
    Select({0});
    int iRuns = 0;
    Wallux::CDeviceManageDlg::SetConfigRunner(
        [&iRuns](int, QWidget*)
        {
            ++iRuns;
            return true;
        });
    // The login call is held inside the simulated device until ReleaseHangs lets it go.
    QuadrelSim::Fault hang;
    hang.function = "QDR_Login_V30";
    hang.delayMs = -1;
    QuadrelSim::InjectFault(hang);
    // The guard also runs when an assertion ends the test early, so neither a held call nor a
    // runner pointing at iRuns is left behind.
    const auto release = qScopeGuard(
        []
        {
            QuadrelSim::ReleaseHangs();
            Wallux::CDeviceManageDlg::SetConfigRunner({});
        });
    CGuiGapProbe probe;
    bool bHeld = false;
    qint64 i64CancelMs = -1;
    QElapsedTimer cancel;
    WhenModal<ChaseDialog>(
        [&](ChaseDialog* pWait)
        {
            // Cancel is pressed only once the device really holds the call; pressed earlier, it
            // could stop the login before it hung and prove nothing.
            bHeld = QTest::qWaitFor([] { return QuadrelSim::HangingCalls() >= 1; }, TimeLimit(5000));
            // From the held call on: building and showing the wait dialog is not a device call.
            probe.Restart();
            cancel.start();
            QTest::mouseClick(pWait->CancelButton(), Qt::LeftButton);
        });
    Page().OnConfigDeviceClicked();
    // The time runs from just before the click on Cancel to the return of the slot, so it covers
    // everything the operator waits for.
    i64CancelMs = cancel.elapsed();
    EXPECT_TRUE(bHeld);
    EXPECT_LT(i64CancelMs, TimeLimit(100));
    EXPECT_LT(probe.LongestGapMs(), TimeLimit(50));
    // A call still held here shows that the page came back without the device having answered.
    EXPECT_GE(QuadrelSim::HangingCalls(), 1);
    EXPECT_TRUE(m_vecPopups.empty());

    QuadrelSim::ReleaseHangs();
    EXPECT_TRUE(QTest::qWaitFor([&hSlow] { return hSlow->IsLoggedIn(); }, TimeLimit(5000)));
    // Takes the decoder's lock, which the login holds to its end: the worker has written its rows.
    hSlow->GetDecoderKind();
    // Anything the finished login posted to this thread is delivered now, so a late start of the
    // configuration would show in iRuns.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(iRuns, 0);
    EXPECT_TRUE(LogTypes().empty());
}

TEST_F(DeviceManagePage, TheFilterTakesTheWholeTextLiterallyOnTheNicknameOnly)
{
    int iHost = 1;
    for (const char* pszName : {"Wall(1)", "a+b", "ab", "a.b", "axb"})
        Listed(pszName, "10.5.5." + std::to_string(iHost++));
    Wallux::tagDecoderData rec = Record("plain", "10.5.5.99");
    Add(rec);
    struct Case
    {
        const char* Filter;
        std::vector<std::string> Rows;
    };
    // Read as patterns, "a+b" would match "ab" and "a.b" would match "axb", and "Wall(" would not
    // even be valid. Spaces around the text are dropped, as " a.b " shows, and "10.5.5" finds
    // nothing although each address here contains it.
    const Case cases[] = {
        {"Wall(", {"Wall(1)"}},
        {"a+b", {"a+b"}},
        {" a.b ", {"a.b"}},
        {"10.5.5", {}},
        {"", {"Wall(1)", "a+b", "ab", "a.b", "axb", "plain"}},
    };
    Page();
    for (const Case& c : cases)
    {
        Page().OnSearchDev(c.Filter);
        EXPECT_EQ(c.Rows, Names()) << c.Filter;
        // An empty result has no current row, which reads as -1; otherwise the first match becomes
        // current.
        EXPECT_EQ(c.Rows.empty() ? -1 : 0, CurrentRow()) << c.Filter;
    }
}

TEST_F(DeviceManagePage, TheAddressColumnSortsByTheNumberOfTheAddress)
{
    Listed("a", "10.5.6.10");
    Listed("b", "10.5.6.9");
    Listed("c", "10.5.6.100");
    Page().OnSortTable(1);
    // The order is set explicitly so the result does not depend on the direction OnSortTable
    // chose. Compared as text, the addresses ending in 10 and 100 would both come before the one
    // ending in 9.
    List()->sortByColumn(1, Qt::AscendingOrder);
    std::vector<std::string> vecAddresses;
    for (int i = 0; i < Page().GetProxy()->rowCount(); ++i)
        vecAddresses.push_back(Page().GetProxy()->index(i, 1).data().toString().toStdString());
    EXPECT_EQ((std::vector<std::string>{"10.5.6.9", "10.5.6.10", "10.5.6.100"}), vecAddresses);
}

} // namespace
