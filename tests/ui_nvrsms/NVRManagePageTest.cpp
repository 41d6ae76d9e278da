// The NVR page: its buttons follow the selection and right 303, the 16-NVR limit counts every NVR, the
// selection after a removal, the nick-name search and the configuration on the NVR's own login.
#include "NvrSmsFixture.h"

#include "Pages/Config/NvrPages/CNVRConfig.h"
#include "Pages/Devices/CNVRManage.h"
#include "Public/Table/CTableView.h"
#include "support/TimeLimitTestSupport.h"
#include "support/WaitTestSupport.h"

#include <QSortFilterProxyModel>

namespace
{

// Drives a CNVRManage page through its own widgets, found by object name, and checks what a user
// would meet: enabled buttons, visible rows, notices and dialogs. Each test puts its NVRs into the
// shared list model before it builds the page. Select then picks rows as the proxy model shows
// them, and Enabled reads the buttons back as one comparable value. Anything that listens for a
// notice or answers a dialog has to exist before the click that causes it.
class NVRManagePageTest : public CNvrSmsFixture
{
protected:
    // The lookup matches both the object name and the class, and callers use the result without a
    // null check, so a renamed widget has to be renamed here too.
    static CTableView* Table(const CNVRManage& page) { return page.findChild<CTableView*>("m_pTreeView"); }
    static QPushButton* Button(const CNVRManage& page, const char* pszName)
    {
        return page.findChild<QPushButton*>(QString::fromLatin1(pszName));
    }

    // Rows are positions in the proxy model, so under a search they count only the rows still
    // shown. An empty list clears the selection but leaves the current index where it was.
    static void Select(const CNVRManage& page, std::initializer_list<int> rows)
    {
        QItemSelectionModel* pSelection = Table(page)->selectionModel();
        pSelection->clearSelection();
        for (const int iRow : rows)
            pSelection->select(page.ProxyModel()->index(iRow, 0),
                               QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // Selecting rows does not move the current index, so it is set apart, with NoUpdate to
        // leave the selection alone. For {1, 3} row 1 becomes current while both stay selected.
        // The size check keeps begin() of an empty list from being read.
        if (rows.size() > 0)
            pSelection->setCurrentIndex(page.ProxyModel()->index(*rows.begin(), 0),
                                        QItemSelectionModel::NoUpdate);
    }

    struct Buttons
    {
        bool bAdd, bModify, bRemove, bConfig, bOnline;
        // Compares all the flags at once, so a single EXPECT_EQ covers the whole button row.
        bool operator==(const Buttons&) const = default;
    };
    static Buttons Enabled(const CNVRManage& page)
    {
        // The values fill Buttons by position, so this order has to stay that of its fields;
        // m_pPEXDBtn lands in bOnline.
        return {Button(page, "m_pAddBtn")->isEnabled(), Button(page, "m_pModifyBtn")->isEnabled(),
                Button(page, "m_pRemoveBtn")->isEnabled(), Button(page, "m_pConfigBtn")->isEnabled(),
                Button(page, "m_pPEXDBtn")->isEnabled()};
    }

    // Returns void because ASSERT_FALSE leaves the function with a plain return. That ends only
    // this helper, which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
    static void ListFour()
    {
        // The world keeps its devices when the NVRs go: each listing takes fresh addresses.
        static int s_iNext = 1;
        for (const char* pszName : {"Alpha", "Bravo", "Charlie", "Delta"})
            ASSERT_FALSE(ListNVR(pszName, "198.51.100." + std::to_string(s_iNext++)).IsEmpty());
    }
};

TEST_F(NVRManagePageTest, ButtonsFollowTheSelectionAndRight303AcrossAUserSwitch)
{
    ASSERT_NO_FATAL_FAILURE(ListFour());
    CNVRManage page;
    page.show();
    EXPECT_EQ(page.GetPageType(), 11);
    EXPECT_EQ(page.findChild<QLineEdit*>("m_pSearchEdit")->placeholderText(), "Search...");
    EXPECT_EQ(Table(page)->columnWidth(0), 120);
    // Add and the online button need no selection, modify and config need exactly one row, and
    // remove needs at least one. With rows 0 and 2 selected, only modify and config go off.
    const struct
    {
        std::initializer_list<int> rows;
        Buttons expected;
    } cases[] = {
        {{}, {true, false, false, false, true}},
        {{1}, {true, true, true, true, true}},
        {{0, 2}, {true, false, true, false, true}},
    };
    for (const auto& row : cases)
    {
        Select(page, row.rows);
        EXPECT_EQ(Enabled(page), row.expected) << row.rows.size();
    }
    // An operator without the right: everything off, and a double click opens nothing.
    SignInOperator();
    // The page outlives the change of user, so it is told to read the rights again. The selection
    // made afterwards shows that picking a row does not switch the buttons back on.
    page.UpdateRight();
    Select(page, {1});
    EXPECT_EQ(Enabled(page), (Buttons{false, false, false, false, false}));
    {
        CModalWatch watch;
        page.OnDoubleClicked(page.ProxyModel()->index(1, 0));
        EXPECT_FALSE(watch.Seen());
    }
    ASSERT_TRUE(Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance()->Login("root", "pw"));
    // Row 1 is still selected from the operator's turn, so the rights update alone has to bring
    // back all five buttons.
    page.UpdateRight();
    EXPECT_EQ(Enabled(page), (Buttons{true, true, true, true, true}));
}

TEST_F(NVRManagePageTest, TheLimitCountsEveryNVREvenWhenASearchHidesSome)
{
    for (int i = 0; i < Vexmira::CNVRMgr::MAX_NVRS; ++i)
        ASSERT_FALSE(ListNVR("NVR " + std::to_string(i), "198.51.100." + std::to_string(i + 1)).IsEmpty());
    CNVRManage page;
    page.show();
    // Of the names "NVR 0", "NVR 1" and so on, the search keeps only some, so a limit taken from
    // the visible rows would still let one more in.
    page.OnSearchDev("NVR 1");
    EXPECT_LT(page.ProxyModel()->rowCount(), Vexmira::CNVRMgr::MAX_NVRS);
    QSignalSpy notices(Notices(), &CBusinessInterfaceMgr::SignalNoticeShown);
    CModalWatch watch;
    QTest::mouseClick(Button(page, "m_pAddBtn"), Qt::LeftButton);
    // The notice may arrive only once the event loop runs, so the test waits for it instead of
    // reading the spy straight after the click.
    ASSERT_TRUE(QTest::qWaitFor([&notices] { return notices.size() == 1; }, TimeLimit(5000)));
    EXPECT_EQ(Shown(notices), QStringList{"NVR number already achieved maximum."});
    EXPECT_FALSE(watch.Seen());
}

TEST_F(NVRManagePageTest, SelectionAfterRemovalAndTheSearchLooksAtNickNamesOnly)
{
    // The expected current row is one above the first removed row, but not below 0: removing row 2
    // gives 1, removing rows 1 and 3 gives 0, and removing row 0 stays at 0.
    const struct
    {
        const char* pszCase;
        std::initializer_list<int> rows;
        int iCurrentAfter;
        QStringList left;
    } cases[] = {
        {"the first alone", {0}, 0, {"Bravo", "Charlie", "Delta"}},
        {"one further down", {2}, 1, {"Alpha", "Bravo", "Delta"}},
        {"several", {1, 3}, 0, {"Alpha", "Charlie"}},
    };
    for (const auto& row : cases)
    {
        SCOPED_TRACE(row.pszCase);
        std::vector<Vexmira::CHandle<Vexmira::CNVR>> vecAll;
        NVRs()->GetNVRs(vecAll);
        // Clears what the previous round left, going through a copied list of handles so that
        // removals do not disturb the loop. The count check further down holds only if this
        // empties the manager as well as the model.
        for (const auto& hNVR : vecAll)
            NVRList()->RemoveNVR(NVRList()->FindNVR(hNVR));
        ASSERT_NO_FATAL_FAILURE(ListFour());
        CNVRManage page;
        page.show();
        Select(page, row.rows);
        CQuestionAnswerer answerer;
        QTest::mouseClick(Button(page, "m_pRemoveBtn"), Qt::LeftButton);
        EXPECT_EQ(answerer.Asked(), QStringList{"Are you sure you want to delete selected NVR?"});
        QStringList lstLeft;
        for (int iRow = 0; iRow < page.ProxyModel()->rowCount(); ++iRow)
            lstLeft << page.ProxyModel()->index(iRow, 0).data().toString();
        EXPECT_EQ(lstLeft.join(","), row.left.join(",")) << lstLeft.join(",").toStdString();
        EXPECT_EQ(NVRs()->GetNVRCount(), row.left.size());
        EXPECT_EQ(Table(page)->currentIndex().row(), row.iCurrentAfter);
    }
    // The last round left Alpha and Charlie. " ALP " still finds Alpha, so case and outer spaces
    // do not matter and part of a name is enough. "198.51" finds nothing although both addresses
    // begin with it, and an empty search brings both rows back.
    CNVRManage page;
    page.OnSearchDev(" ALP ");
    ASSERT_EQ(page.ProxyModel()->rowCount(), 1);
    EXPECT_EQ(page.ProxyModel()->index(0, 0).data().toString(), "Alpha");
    page.OnSearchDev("198.51");
    EXPECT_EQ(page.ProxyModel()->rowCount(), 0);
    page.OnSearchDev("");
    EXPECT_EQ(page.ProxyModel()->rowCount(), 2);
}

TEST_F(NVRManagePageTest, ConfigOpensOnTheNVRsOwnLoginWithNoNewLogin)
{
    AddWorldNVR("192.0.2.30", "SIM202-NVR0001");
    const auto hNVR = NVRs()->AddNVRByAddress("Main NVR", "192.0.2.30", PORT, "admin", NvrPassword);
    ASSERT_FALSE(hNVR.IsEmpty());
    NVRList()->AddNVR(hNVR);
    ASSERT_TRUE(hNVR->Login());
    // Done after the login above, so the journal holds only the calls that the page and its dialog
    // cause.
    QuadrelSim::ClearJournal();
    CNVRManage page;
    page.show();
    Select(page, {0});
    // Starts at -2 so that the comparison with the NVR's ID fails if the dialog never opens.
    int32_t iSeenID = -2;
    QString strTitle;
    // Set up before the click, because a modal dialog keeps mouseClick from returning until
    // something closes it.
    WhenModal<CNVRConfig>(
        [&iSeenID, &strTitle](CNVRConfig* pDialog)
        {
            iSeenID = pDialog->GetUserID();
            strTitle = pDialog->windowTitle();
            pDialog->reject();
        });
    QTest::mouseClick(Button(page, "m_pConfigBtn"), Qt::LeftButton);
    EXPECT_EQ(iSeenID, hNVR->GetUserID());
    for (const QuadrelSim::JournalEntry& entry : QuadrelSim::Journal())
        EXPECT_NE(entry.function, "QDR_Login_V30");
    // Closing the dialog must not end the login, which belongs to the NVR and not to the dialog.
    EXPECT_TRUE(hNVR->IsLogin());
}

TEST_F(NVRManagePageTest, ConfigOnAnNVRThatCannotLogInSaysWhy)
{
    // No world device is set up at this address. Adding the NVR still succeeds, and the failure
    // shows only when config needs a login.
    const auto hNVR = NVRs()->AddNVRByAddress("Ghost", "192.0.2.199", PORT, "admin", NvrPassword);
    ASSERT_FALSE(hNVR.IsEmpty());
    NVRList()->AddNVR(hNVR);
    CNVRManage page;
    page.show();
    Select(page, {0});
    QSignalSpy notices(Notices(), &CBusinessInterfaceMgr::SignalNoticeShown);
    CModalWatch watch;
    QTest::mouseClick(Button(page, "m_pConfigBtn"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&notices] { return notices.size() == 1; }, TimeLimit(5000)));
    EXPECT_TRUE(Shown(notices).first().startsWith("Ghost Login failed! "))
        << Shown(notices).first().toStdString();
    EXPECT_FALSE(watch.Seen());
}

} // namespace
