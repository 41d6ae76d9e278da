// The screen management page, its add and modify dialog and the model under it, over the simulated world.
#include "ScreenMgmtFixture.h"

#include "module/ScreenMgr/CWallFrameSignals.h"
#include "ui/CScreenMgrFrame.h"
#include "ui/TvWall/AddScreenDlg.h"
#include "ui/TvWall/CScreenCfgDlg.h"
#include "ui/TvWall/CWarnDlg.h"
#include "ui/TvWall/ui_AddScreenDlg.h"
#include "ui/ui_CScreenMgrFrame.h"

#include "support/WaitDialogCancel.h"

#include <QAbstractItemModelTester>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTest>

#include <algorithm>

namespace
{

using Wallux::AddScreenDlg;
using Wallux::CScreenMgrFrame;
using Wallux::tagScreenBackGroundData;

// Drives the page through its real buttons and slots. A modal dialog blocks the click that opens
// it, so a test first queues an answer with OnNextDialog and then clicks; by the time the click
// returns, the dialog is closed and the results can be checked. The results are compared in
// several places: the list model, the stored table, the background manager, the operation log, the
// refresh signal and the pop-ups.
class ScreenMgr : public wallmgmt::ScreenWorld
{
protected:
    // The page over backgrounds "Screen 0" .. "Screen n-1" of 2 x 2.
    void Page(int iBackgrounds)
    {
        // The backgrounds have to be stored before MakeModels, which fills the models from what
        // the managers hold at that moment. With 0 the loop does nothing and the page opens on an
        // empty list.
        for (int i = 0; i < iBackgrounds; ++i)
            Background("Screen " + std::to_string(i), 2, 2);
        MakeModels();
        // Made after the models, so the page finds the current ones and not those that MakeModels
        // has just deleted.
        m_pPage = std::make_unique<CScreenMgrFrame>();
        m_pPage->UpdateRight();
    }
    void TearDown() override
    {
        // The page goes first, because the base TearDown deletes the models its table shows. Left
        // to the member's destructor, it would outlive them.
        m_pPage.reset();
        ScreenWorld::TearDown();
    }

    Ui::CScreenMgrFrame& Form() const { return *m_pPage->Form(); }
    QTreeView* Table() const { return Form().m_pTreeView_2; }
    // Rows are counted in the proxy, that is in the order the table shows, which differs from the
    // model's order once the table is sorted. The list must hold at least one row, since its first
    // entry is read unchecked.
    void SelectRows(std::initializer_list<int> rows) const
    {
        QItemSelectionModel* pSelection = Table()->selectionModel();
        pSelection->clear();
        // NoUpdate moves the current row without selecting it, so the loop below alone decides the
        // selection. The first row given becomes current, and a later double click can use it.
        pSelection->setCurrentIndex(m_pPage->Proxy()->index(*rows.begin(), 0), QItemSelectionModel::NoUpdate);
        // Select adds to what is already selected, so every row given stays selected across all
        // its columns.
        for (int iRow : rows)
            pSelection->select(m_pPage->Proxy()->index(iRow, 0),
                               QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // "Add Modify Remove Config Table" as enabled (1) or not (0).
    std::string Enabled() const
    {
        // One digit per widget in the order above: "10101" means Add, Remove and the table are
        // enabled while Modify and Config are not.
        std::string str;
        for (QWidget* pWidget :
             std::initializer_list<QWidget*>{Form().m_pAddBtn_2, Form().m_pModifyBtn_2, Form().m_pRemoveBtn_2,
                                             Form().m_pConfigBtn_2, Table()})
            str += pWidget->isEnabled() ? '1' : '0';
        return str;
    }
    // The next add or modify dialog gets these fields and OK; the configuration dialog, if one follows,
    // is closed with its close button.
    static void AnswerScreenDialog(const QString& strName, const QString& strRows, const QString& strColumns,
                                   bool bInputConfig)
    {
        // The texts are captured by copy because this function returns long before the timer finds
        // the dialog.
        wallmgmt::OnNextDialog<AddScreenDlg>(
            [=](AddScreenDlg* pDialog)
            {
                pDialog->Form()->m_pEditName->setText(strName);
                pDialog->Form()->m_plineEditRow->setText(strRows);
                pDialog->Form()->m_plineEditColumn->setText(strColumns);
                pDialog->Form()->m_pcheckBox_InputConfig->setChecked(bInputConfig);
                pDialog->OkButton()->click();
                // A refused OK leaves the dialog open. Rejecting it ends its modal loop, so the
                // test fails on its checks instead of hanging.
                if (pDialog->isVisible())
                    pDialog->reject();
            });
        // Both answers wait at the same time. This one passes over the add dialog because the cast
        // to its own type fails, but those ticks count towards its limit of about 3 s.
        if (bInputConfig)
            wallmgmt::OnNextDialog<Wallux::CScreenCfgDlg>([](Wallux::CScreenCfgDlg* pDialog)
                                                          { pDialog->CloseButton()->click(); });
    }

    static Wallux::CWallRights& Rights() { return *Vexmira::CSingleton<Wallux::CWallRights>::GetInstance(); }

    std::unique_ptr<CScreenMgrFrame> m_pPage;
};

TEST_F(ScreenMgr, FifteenBackgroundsOpenTheDialogTheSixteenthIsTheLast)
{
    // Fifteen are stored, so the first add makes the sixteenth and the second would make the
    // seventeenth.
    Page(15);
    QSignalSpy refreshed(&Wallux::CWallFrameSignals::Instance(), &Wallux::CWallFrameSignals::RefreshFrame);
    AnswerScreenDialog("Screen 15", "1", "1", false);
    Form().m_pAddBtn_2->click();
    ASSERT_EQ(Wallux::ScreenListModel()->rowCount(), 16);
    // One successful add writes code 31 once; the other tests show 32 for a change, 33 for a
    // removal and 34 for a configuration.
    EXPECT_EQ(wallmgmt::LogCodes(), (std::vector<int>{31}));
    EXPECT_EQ(refreshed.count(), 1);
    EXPECT_TRUE(m_vecPopups.empty());

    bool bOpened = false;
    // An answer is queued although no dialog is expected: should one open, it is flagged and
    // closed rather than blocking the test. The lambda refers to a local, so the timer must not
    // find a dialog after the test body; TearDown deletes it.
    wallmgmt::OnNextDialog<AddScreenDlg>(
        [&](AddScreenDlg* pDialog)
        {
            bOpened = true;
            pDialog->reject();
        });
    Form().m_pAddBtn_2->click();
    EXPECT_FALSE(bOpened);
    EXPECT_EQ(m_vecPopups, (std::vector<QString>{"Screen number already achieved maximum."}));
    // The module refuses a seventeenth itself, with nothing stored.
    tagScreenBackGroundData rec;
    Vexmira::CopyFixedText(rec.BackgroundName, "Screen 16");
    rec.RowNum = rec.ColumnNum = 1;
    // Called past the page, so it is the module's own limit that answers, with an error code
    // instead of a pop-up.
    EXPECT_FALSE(Centre().AddScreen(rec));
    EXPECT_EQ(LastError(), std::make_pair(0, uint32_t{Wallux::CTvwallCtrl::ERR_LIMIT}));
    EXPECT_EQ(StoredNames().size(), 16u);
    QCoreApplication::processEvents();
}

TEST_F(ScreenMgr, TheRightAndTheSelectionDecideTheButtons)
{
    Page(6);
    // Adding needs no selection, so Add stays enabled with the table; Remove needs at least one
    // row, Modify and Config exactly one.
    EXPECT_EQ(Enabled(), "10001") << "nothing selected";
    SelectRows({1, 3});
    EXPECT_EQ(Enabled(), "10101") << "two rows";
    SelectRows({2});
    EXPECT_EQ(Enabled(), "11111") << "one row";

    Rights().SetScreenManageRight(false);
    // The page takes up a changed right when UpdateRight is called, so each change of the right is
    // followed by this call.
    m_pPage->UpdateRight();
    EXPECT_EQ(Enabled(), "00000");
    // A double click on a disabled table reaches nothing; the slot itself refuses too.
    bool bOpened = false;
    wallmgmt::OnNextDialog<AddScreenDlg>(
        [&](AddScreenDlg* pDialog)
        {
            bOpened = true;
            pDialog->reject();
        });
    // The slots are called directly because clicking a disabled button does nothing in Qt and
    // would not reach the slots' own check.
    m_pPage->OnModifyScreenClicked();
    m_pPage->OnAddScreenClicked();
    QCoreApplication::processEvents();
    EXPECT_FALSE(bOpened);

    Rights().SetScreenManageRight(true);
    m_pPage->UpdateRight();
    // Disabling the table did not clear row 2 from the selection, so all five come back without
    // selecting again.
    EXPECT_EQ(Enabled(), "11111") << "the selection still holds one row";
}

TEST_F(ScreenMgr, RemovingRowsTwoAndFiveRemovesFiveFirstAndMakesRowOneCurrent)
{
    Page(6);
    // Removing from the bottom keeps the remaining row numbers valid. If row 2 went first, "Screen
    // 5" would move up to row 4 and row 5 would no longer exist.
    SelectRows({2, 5});
    QSignalSpy refreshed(&Wallux::CWallFrameSignals::Instance(), &Wallux::CWallFrameSignals::RefreshFrame);
    wallmgmt::OnNextDialog<Wallux::CWarnDlg>([](Wallux::CWarnDlg* pDialog) { pDialog->OkButton()->click(); });
    Form().m_pRemoveBtn_2->click();
    // Each removed background is logged by itself, while the refresh checked below comes once for
    // the whole removal.
    EXPECT_EQ(wallmgmt::LogCodes(), (std::vector<int>{33, 33}));
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"Screen 0", "Screen 1", "Screen 3", "Screen 4"}));
    ASSERT_EQ(Wallux::ScreenListModel()->GetScreenCount(), 4);
    EXPECT_EQ(Wallux::ScreenListModel()->item(2, 0)->text(), "Screen 3");
    // The lowest removed row was 2, so the row just above it, 1, becomes current.
    EXPECT_EQ(Table()->currentIndex().row(), 1);
    EXPECT_EQ(refreshed.count(), 1);
    // The manager keeps its own list beside the table and the model, so it is checked too: six
    // less two leaves four.
    std::vector<Wallux::tagScreenBackGroundData> vecHeld;
    Vexmira::CSingleton<Wallux::CScreenBackGroundMgr>::GetInstance()->GetAllBackGrounds(vecHeld);
    EXPECT_EQ(vecHeld.size(), 4u);

    // Cancel removes nothing; removing every row leaves no current row.
    SelectRows({0, 1, 2, 3});
    wallmgmt::OnNextDialog<Wallux::CWarnDlg>([](Wallux::CWarnDlg* pDialog) { pDialog->close(); });
    Form().m_pRemoveBtn_2->click();
    EXPECT_EQ(Wallux::ScreenListModel()->GetScreenCount(), 4);
    SelectRows({0, 1, 2, 3});
    wallmgmt::OnNextDialog<Wallux::CWarnDlg>([](Wallux::CWarnDlg* pDialog) { pDialog->OkButton()->click(); });
    Form().m_pRemoveBtn_2->click();
    EXPECT_EQ(Wallux::ScreenListModel()->GetScreenCount(), 0);
    EXPECT_FALSE(Table()->currentIndex().isValid());
    EXPECT_TRUE(StoredNames().empty());
}

TEST_F(ScreenMgr, AddingWithInputConfigStoresTheTrimmedNameAndLogsTheConfiguration)
{
    Page(0);
    QSignalSpy refreshed(&Wallux::CWallFrameSignals::Instance(), &Wallux::CWallFrameSignals::RefreshFrame);
    AnswerScreenDialog("  Hall  ", "2", "3", true);
    Form().m_pAddBtn_2->click();
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"Hall"}));
    ASSERT_EQ(Wallux::ScreenListModel()->GetScreenCount(), 1);
    const tagScreenBackGroundData rec = Wallux::ScreenListModel()->GetScreens()[0];
    // A new record starts with an LSH of -1, so a positive value shows that storing gave it a key
    // and that the model received it.
    EXPECT_GT(rec.LSH, 0);
    EXPECT_EQ(Wallux::ScreenListModel()->item(0, 2)->text(), "3");
    // The configuration is logged before the add itself, since its dialog is closed before the add
    // has finished.
    EXPECT_EQ(wallmgmt::LogCodes(), (std::vector<int>{34, 31}));
    // Two dialogs were answered, yet the whole add refreshes the frame once.
    EXPECT_EQ(refreshed.count(), 1);
    std::vector<Wallux::MONITORINFO_ID> vecCells;
    Monitors().GetMonitorsOfBackGround(rec.LSH, vecCells);
    // Storing a background also creates its cells, one for each position: 2 rows x 3 columns = 6.
    EXPECT_EQ(vecCells.size(), 6u);
}

TEST_F(ScreenMgr, TheConfigurationButtonLogsEveryCloseAndAFailedStartSaysSo)
{
    Page(2);
    QSignalSpy refreshed(&Wallux::CWallFrameSignals::Instance(), &Wallux::CWallFrameSignals::RefreshFrame);
    SelectRows({0});
    // The first run ends through OK and the second through the close button. Both log code 34 and
    // both refresh, so the way the dialog is left makes no difference here.
    wallmgmt::OnNextDialog<Wallux::CScreenCfgDlg>([](Wallux::CScreenCfgDlg* pDialog)
                                                  { pDialog->OnClickedOK(); });
    Form().m_pConfigBtn_2->click();
    wallmgmt::OnNextDialog<Wallux::CScreenCfgDlg>([](Wallux::CScreenCfgDlg* pDialog)
                                                  { pDialog->CloseButton()->click(); });
    Form().m_pConfigBtn_2->click();
    EXPECT_EQ(wallmgmt::LogCodes(), (std::vector<int>{34, 34}));
    EXPECT_EQ(refreshed.count(), 2);

    // A background whose cells are gone cannot be configured: said, nothing logged or refreshed.
    Vexmira::CSingleton<Wallux::CScreenBackGroundMgr>::GetInstance()->RemoveBackGround(
        Wallux::ScreenListModel()->GetScreens()[1].LSH);
    // The background was removed from the manager and not from the model, so its row can still be
    // selected and the button stays usable. The counts below stay at the two from the earlier
    // runs.
    SelectRows({1});
    Form().m_pConfigBtn_2->click();
    EXPECT_EQ(m_vecPopups, (std::vector<QString>{"Screen Config Frame init failed"}));
    EXPECT_EQ(wallmgmt::LogCodes().size(), 2u);
    EXPECT_EQ(refreshed.count(), 2);
}

TEST_F(ScreenMgr, ARenameAloneRefreshesNothingAChangedColumnCountDoes)
{
    Page(2);
    QSignalSpy refreshed(&Wallux::CWallFrameSignals::Instance(), &Wallux::CWallFrameSignals::RefreshFrame);
    SelectRows({1});
    // The size stays 2 x 2, so just the name differs; the next change goes from 2 to 4 columns and
    // does refresh.
    AnswerScreenDialog("Lobby", "2", "2", false);
    Form().m_pModifyBtn_2->click();
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"Screen 0", "Lobby"}));
    EXPECT_EQ(wallmgmt::LogCodes(), (std::vector<int>{32}));
    EXPECT_EQ(refreshed.count(), 0);

    AnswerScreenDialog("Lobby", "2", "4", false);
    // The signal is emitted by hand with the row SelectRows made current, and it opens the same
    // dialog as the Modify button.
    emit Table()->doubleClicked(Table()->currentIndex());
    EXPECT_EQ(Wallux::ScreenListModel()->item(1, 2)->text(), "4");
    EXPECT_EQ(refreshed.count(), 1);
    // Sorting by the row texts: 10 before 9.
    AnswerScreenDialog("Tall", "10", "1", false);
    Form().m_pAddBtn_2->click();
    AnswerScreenDialog("Nine", "9", "1", false);
    Form().m_pAddBtn_2->click();
    // Column 1 holds the row counts as text, compared character by character: "10", "2", "2", "9".
    // A numeric sort would put "Nine" ahead of "Tall" and fail the check below.
    Table()->sortByColumn(1, Qt::AscendingOrder);
    QStringList lstOrder;
    for (int i = 0; i < m_pPage->Proxy()->rowCount(); ++i)
        lstOrder << m_pPage->Proxy()->index(i, 0).data().toString();
    EXPECT_LT(lstOrder.indexOf("Tall"), lstOrder.indexOf("Nine")) << lstOrder.join(',').toStdString();
    // After an add in a sorted table the current row is the table's last, not the new background.
    AnswerScreenDialog("A first", "1", "1", false);
    Form().m_pAddBtn_2->click();
    // There are now five backgrounds, so the current row is 4. The new one has row text "1", which
    // sorts before "10", so it is not the one at the bottom.
    EXPECT_EQ(Table()->currentIndex().row(), m_pPage->Proxy()->rowCount() - 1);
    EXPECT_NE(Table()->currentIndex().data().toString(), "A first");
}

// A stored screen has the video walls' layouts read again while the operator waits: a decoder that does
// not answer keeps the wait dialog up, Cancel frees the window at once, and the late layout is drawn
// nowhere.
TEST_F(ScreenMgr, AVideoWallLayoutReadCanBeCancelledAndItsLateAnswerIsDropped)
{
    Page(1);
    const auto hWall = WallDecoder("10.1.2.20", 706);
    // The simulated decoder is given an open window first, so that the layout read has something
    // to return; without it the check for a dropped layout would prove nothing.
    QDR_DEC_WINDOW_CFG window{};
    window.size = sizeof(window);
    window.open = 1;
    window.layer = 1;
    window.width = 128;
    window.height = 128;
    uint32_t uWindow = 1;
    uint32_t uStatus = 0;
    ASSERT_TRUE(QDR_SetDeviceConfig(hWall->GetUserID(), QDR_SET_DEC_WINDOW, 1, &uWindow, sizeof(uWindow),
                                    &uStatus, &window, sizeof(window)));
    QuadrelSim::Fault hang;
    hang.function = "QDR_GetDeviceConfig";
    hang.command = QDR_GET_DEC_WINDOW;
    // The hold starts after the page and the decoder are set up, so it meets the layout read that
    // follows the add and not the calls of the preparation.
    const auto release = wallops::HoldCalls(hang);
    AnswerScreenDialog("Hall", "2", "2", false);
    ExpectFreedAtOnce(CancelWhileHung([this] { Form().m_pAddBtn_2->click(); }));
    // The held call has to finish before the checks, or they would run before the late answer
    // could have done anything.
    ReleaseAndWait("QDR_GetDeviceConfig");
    // Cancel gives up the layout read and not the add: the new background stays beside "Screen 0".
    EXPECT_EQ(Wallux::ScreenListModel()->rowCount(), 2);
    std::vector<Wallux::MONITORINFO_ID> vecOfWall;
    Monitors().GetMonitorsOfDecoder(Data(hWall).LSH, vecOfWall);
    // No monitor of type 4 under the wall's decoder means the late answer left nothing behind.
    EXPECT_TRUE(std::none_of(vecOfWall.begin(), vecOfWall.end(),
                             [](const Wallux::MONITORINFO_ID& id) { return id.type == 4; }));
    EXPECT_TRUE(m_vecPopups.empty());
}

TEST_F(ScreenMgr, ARefusedInsertSaysSaveFailedAndLeavesTheModelAndTheDialog)
{
    Page(1);
    // Set after Page, whose own background must still go into this table.
    RefuseInserts("TInfo_ScreenBackGround");
    bool bStillOpen = false;
    wallmgmt::OnNextDialog<AddScreenDlg>(
        [&](AddScreenDlg* pDialog)
        {
            pDialog->Form()->m_pEditName->setText("Hall");
            pDialog->Form()->m_plineEditRow->setText("2");
            pDialog->Form()->m_plineEditColumn->setText("2");
            pDialog->OkButton()->click();
            // Noted before the reject below, which closes the dialog in any case so that the click
            // can return.
            bStillOpen = pDialog->isVisible();
            pDialog->reject();
        });
    Form().m_pAddBtn_2->click();
    EXPECT_TRUE(bStillOpen);
    EXPECT_EQ(m_vecPopups, (std::vector<QString>{"Save failed."}));
    // The insert fails before anything else changes: the model, the table and the manager each
    // still hold the one background, and nothing is logged.
    EXPECT_EQ(Wallux::ScreenListModel()->GetScreenCount(), 1);
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"Screen 0"}));
    std::vector<Wallux::tagScreenBackGroundData> vecHeld;
    Vexmira::CSingleton<Wallux::CScreenBackGroundMgr>::GetInstance()->GetAllBackGrounds(vecHeld);
    EXPECT_EQ(vecHeld.size(), 1u);
    EXPECT_TRUE(wallmgmt::LogCodes().empty());
}

TEST_F(ScreenMgr, WallRightsWithheldTheModuleRefusesTheBackgroundsAndTheCells)
{
    Page(1);
    const tagScreenBackGroundData kept = Wallux::ScreenListModel()->GetScreens()[0];
    const auto hDecoder = WallDecoder("10.1.2.20", 706);
    std::vector<Wallux::MONITORINFO_ID> vecCells;
    Monitors().GetMonitorsOfBackGround(kept.LSH, vecCells);
    Rights().SetScreenManageRight(false);
    // The journal is cleared after the preparation, so any entry found later would come from the
    // refused calls.
    QuadrelSim::ClearJournal();
    // A copy with its LSH and a new name serves for both the add and the change. If either got
    // through, the stored names below would differ.
    tagScreenBackGroundData rec = kept;
    Vexmira::CopyFixedText(rec.BackgroundName, "Other");
    EXPECT_FALSE(Centre().AddScreen(rec));
    EXPECT_FALSE(Centre().ModifyScreen(rec));
    EXPECT_FALSE(Centre().RemoveScreen(kept.LSH));
    int iCode = -1;
    EXPECT_FALSE(Centre().BindScreenCell(vecCells[0], hDecoder, Output(hDecoder, 25), &iCode));
    EXPECT_FALSE(Centre().SwapMonitors(vecCells[0], vecCells[1]));
    // Read once after the five calls, so this is the error of the last one, the swap.
    EXPECT_EQ(LastError(), std::make_pair(0, uint32_t{Wallux::CTvwallCtrl::ERR_RIGHT}));
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"Screen 0"}));
    EXPECT_TRUE(QuadrelSim::Journal().empty());
    EXPECT_EQ(RegionRows(Output(hDecoder, 25)->GetOutputData()->LSH), 0);
    int iBound = -1;
    Monitors().GetMonitorInfo(vecCells[0])->GetDecoderLsh(&iBound);
    EXPECT_EQ(iBound, -1);
}

TEST_F(ScreenMgr, TheModelKeepsItsRecordsInStepUnderTheTester)
{
    Page(3);
    Wallux::ScreenModel& model = *Wallux::ScreenListModel();
    // The tester follows the model's signals through every change below and aborts the run at the
    // first inconsistency, for example a row count that does not match the announced insert.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "Nickname");
    EXPECT_EQ(model.headerData(2, Qt::Horizontal).toString(), "Column");
    tagScreenBackGroundData rec;
    Vexmira::CopyFixedText(rec.BackgroundName, "Extra");
    rec.LSH = 99;
    rec.RowNum = 4;
    rec.ColumnNum = 5;
    // This goes to the model alone and stores nothing, so the LSH 99 is free to choose. The record
    // is appended as row 3, which makes four rows.
    model.AddScreen(rec);
    EXPECT_TRUE(model.ModifyScreen(0, rec));
    // Valid rows are now 0 to 3, so 4 is the first one out of range; both calls refuse it and
    // change nothing.
    EXPECT_FALSE(model.ModifyScreen(4, rec));
    EXPECT_FALSE(model.RemoveScreen(4));
    EXPECT_TRUE(model.RemoveScreen(1));
    ASSERT_EQ(model.GetScreenCount(), 3);
    EXPECT_EQ(model.rowCount(), 3);
    tagScreenBackGroundData out;
    EXPECT_FALSE(model.GetScreenData(QModelIndex(), &out));
    // After row 1 is removed the rows are "Extra", "Screen 2", "Extra", so row 2 is the appended
    // record moved up by one. The index names column 1, yet the whole record is returned.
    ASSERT_TRUE(model.GetScreenData(model.index(2, 1), &out));
    EXPECT_EQ(out.LSH, 99);
    EXPECT_EQ(model.item(0, 0)->text(), "Extra");
    EXPECT_EQ(model.item(0, 1)->text(), "4");
    EXPECT_FALSE(model.item(0, 0)->isEditable());
}

// ---- The add and modify dialog -------------------------------------------------------------------

class AddScreenDlgTest : public wallmgmt::ScreenWorld
{
protected:
    // Fills the fields, presses OK and returns the balloon's text; an empty result means no
    // complaint was shown.
    QString Ok(AddScreenDlg& dialog, const QString& strName, const QString& strRows,
               const QString& strColumns)
    {
        // A balloon left from an earlier call would otherwise be taken for this call's answer.
        CToolTip::HideText();
        dialog.Form()->m_pEditName->setText(strName);
        dialog.Form()->m_plineEditRow->setText(strRows);
        dialog.Form()->m_plineEditColumn->setText(strColumns);
        dialog.OkButton()->click();
        return Balloon();
    }
};

using AddScreenDlgChecks = AddScreenDlgTest;

TEST_F(AddScreenDlgChecks, EachFieldIsCheckedInOrderAndNothingIsStoredOnARefusal)
{
    Background("Hall", 2, 2);
    tagScreenBackGroundData rec;
    AddScreenDlg dialog(&rec, nullptr);
    dialog.SetMode(1);
    // Shown without a modal loop, so the test keeps control and can press OK on the same dialog
    // case after case.
    dialog.show();
    struct Case
    {
        const char* pszName;
        const char* pszRows;
        const char* pszColumns;
        const char* pszBalloon;
    };
    // Some cases are wrong in two fields to show the order: "17" rows with an empty column reports
    // the row, and the column is reached once the row is valid. The texts are set directly, which
    // is how letters get as far as OK.
    const Case cases[] = {
        {"", "2", "2", "Nick name cannot be empty."},
        {"   ", "2", "2", "Nick name cannot be empty."},
        {"O'Hara", "2", "2", "Nick name cannot contain the following symbol (')."},
        {"Hall", "2", "2", "This nick name already exist."},
        {"New", "0", "2", "Row No. ranges from 1 to 16."},
        {"New", "17", "", "Row No. ranges from 1 to 16."},
        {"New", "x", "x", "Row No. ranges from 1 to 16."},
        {"New", "2", "", "Column No. ranges from 1 to 16."},
        {"New", "2", "17", "Column No. ranges from 1 to 16."},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Ok(dialog, c.pszName, c.pszRows, c.pszColumns), c.pszBalloon)
            << c.pszName << "/" << c.pszRows;
        EXPECT_TRUE(dialog.isVisible());
    }
    // The caller's record is filled on success alone; after nine refusals it still has its
    // starting LSH.
    EXPECT_EQ(rec.LSH, -1);
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"Hall"}));
    // Letter case makes another name.
    EXPECT_EQ(Ok(dialog, "hall", "16", "1"), "");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(std::string(rec.BackgroundName), "hall");
    EXPECT_EQ(rec.RowNum, 16);
    EXPECT_GT(rec.LSH, 0);
}

TEST_F(AddScreenDlgChecks, ModifyKeepsItsOwnNameAndTheModesSetTheFields)
{
    tagScreenBackGroundData rec = Background("Hall", 2, 3);
    Background("Gate", 1, 1);
    AddScreenDlg dialog(&rec, nullptr);
    // Mode 1 leaves the fields empty even though the record is filled; mode 2 loads the record
    // into them and clears the input configuration box.
    dialog.SetMode(1);
    EXPECT_TRUE(dialog.IsInputConfig());
    EXPECT_TRUE(dialog.Form()->m_pEditName->text().isEmpty());
    dialog.SetMode(2);
    EXPECT_FALSE(dialog.IsInputConfig());
    EXPECT_EQ(dialog.Form()->m_pEditName->text(), "Hall");
    EXPECT_EQ(dialog.Form()->m_plineEditColumn->text(), "3");
    dialog.show();
    EXPECT_EQ(Ok(dialog, "Gate", "2", "3"), "This nick name already exist.");
    // The name check leaves out the record being changed: "Gate" belongs to another background and
    // is refused, while its own "Hall" passes with the new row count.
    EXPECT_EQ(Ok(dialog, "Hall", "3", "3"), "");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    tagScreenBackGroundData stored;
    ASSERT_TRUE(
        Vexmira::CSingleton<Wallux::CScreenBackGroundMgr>::GetInstance()->FindBackGround(rec.LSH, stored));
    EXPECT_EQ(stored.RowNum, 3);
}

TEST_F(AddScreenDlgChecks, TheNameTakesThirtyTwoBytesAndNoSlash)
{
    tagScreenBackGroundData rec;
    AddScreenDlg dialog(&rec, nullptr);
    dialog.SetMode(1);
    // This character takes two bytes in UTF-8, so sixteen of them fill the 32 bytes exactly and a
    // seventeenth would need 34.
    const QString strSixteen(16, QChar(0x00e9));
    for (int i = 0; i < 17; ++i)
    {
        // The limit is tried by typing, so each character is sent as a key press that carries it
        // as text; key code 0 stands in for a key.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(0x00e9)));
        QApplication::sendEvent(dialog.Form()->m_pEditName, &press);
    }
    EXPECT_EQ(dialog.Form()->m_pEditName->text(), strSixteen)
        << "the seventeenth two-byte character is refused";
    dialog.Form()->m_pEditName->setText("a");
    QTest::keyClick(dialog.Form()->m_pEditName, Qt::Key_Slash);
    EXPECT_EQ(dialog.Form()->m_pEditName->text(), "a");
    dialog.show();
    EXPECT_EQ(Ok(dialog, strSixteen, "1", "1"), "");
    // Reading the record back as UTF-8 shows that all 32 bytes arrived and no character was cut in
    // half.
    EXPECT_EQ(QString::fromUtf8(rec.BackgroundName), strSixteen);
}

} // namespace
