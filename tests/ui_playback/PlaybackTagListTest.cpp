// The tag list of a pane on the download-family recorder of the playback world, and the floating tag tool
// bar: rows of the pane's labels, renaming the edited tag's row, deleting on the device, playing from
// half a minute before a tag.
#include "Playback/CPlaybackEditTag.h"
#include "Playback/CPlaybackPageData.h"
#include "Playback/CPlaybackRemote.h"
#include "Playback/CPlaybackTagToolBar.h"
#include "Playback/CPlaybackWnd.h"
#include "Public/CWarningDlg.h"
#include "Public/Table/CTableView.h"
#include "Public/TimeLine/CLineEditDialog.h"
#include "World16Support.h"
#include "support/ModalTestSupport.h"
#include "support/TimeLimitTestSupport.h"
#include "ui_business/NoticeWatch.h"

#include <QApplication>
#include <QDateTime>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

using namespace Vexmira;

namespace
{

// The reply given to a question: 1 stands for the operator's yes, 0 for no. It is file-wide, like
// the counter beside it, because the hook is a plain function that can't reach the fixture; SetUp
// puts both back so that one test's answer doesn't leak into the next.
int s_iAnswer = 1;
int s_iQuestions = 0;
// Installed through SetMessageBoxHook, so that a question is answered at once from s_iAnswer and
// counted. The count lets a test tell "asked and declined" from "refused before asking".
int AnswerQuestions(const QString&, const QString&, bool)
{
    ++s_iQuestions;
    return s_iAnswer;
}

// Holds one pane, index 0, with a playback object on the first camera and that camera's labels
// already stored in m_data. The tests open a CPlaybackEditTag on that data, and compare its rows
// with what the device itself keeps.
class PlaybackTagListTest : public CWorld16Fixture
{
protected:
    void SetUp() override
    {
        // A fatal failure inside the base SetUp only leaves that function; the wrapper makes this
        // one stop too, before it uses a world that isn't there.
        ASSERT_NO_FATAL_FAILURE(CWorld16Fixture::SetUp());
        // Five labels on the hybrid recorder's first camera: 10:15, 10:40:30 and 11:05 of the world, two
        // more.
        const int iRecorder = QuadrelSim::FindDevice("192.0.2.61", PORT);
        // The two added labels lie 30 s and 5400 s (an hour and a half) after the start, so they
        // sort around the world's own three. Early becomes row 0 and Late row 4, and the tests
        // rely on that order.
        ASSERT_FALSE(QuadrelSim::AddLabel(iRecorder, 1, m_iYesterday10 + 30, "Early").empty());
        ASSERT_FALSE(QuadrelSim::AddLabel(iRecorder, 1, m_iYesterday10 + 5400, "Late").empty());
        m_pWnd = new CPlaybackWnd(&m_data, &m_area);
        m_pWnd->SetIndex(0);
        m_data.m_vecWnd.push_back(m_pWnd);
        m_pRemote = new CPlaybackRemote;
        // The stream has to be set before the label search below, which names no camera of its
        // own.
        m_pRemote->SetStream(Camera(0, 0));
        m_data.SetPlayback(0, m_pRemote);
        CPlaybackPageData::Results results;
        // The window is 7200 s, two hours, which takes in Late at 5400 s.
        ASSERT_TRUE(m_pRemote->SearchRecordLabels(&results.tags, m_iYesterday10, m_iYesterday10 + 7200, ""));
        ASSERT_EQ(results.tags.size(), 5u);
        // The list takes its rows from the results kept here, not from the device, so this must
        // come before a test builds its CPlaybackEditTag.
        m_data.SetResults(0, results);
        m_pfnOldHook = SetMessageBoxHook(&AnswerQuestions);
        s_iAnswer = 1;
        s_iQuestions = 0;
    }
    void TearDown() override
    {
        // The hook is global to the process, so the previous one goes back before another test
        // runs.
        SetMessageBoxHook(m_pfnOldHook);
        // The pane data goes first, while the world its playback object was working on still
        // stands.
        m_data.Reset();
        CWorld16Fixture::TearDown();
    }

    static QString Cell(const CPlaybackEditTag& list, int r, int c)
    {
        return list.Model()->index(r, c).data().toString();
    }
    // Reads the seconds since the epoch stored beside the shown text. The time column holds the
    // tag's own time, the location column the time to play from, 30 s earlier.
    static qint64 TimeOf(const CPlaybackEditTag& list, int r, int c = CPlaybackEditTag::COL_TIME)
    {
        return list.Model()->index(r, c).data(CPlaybackEditTag::kTimeRole).toLongLong();
    }
    // The labels the device keeps now for the pane's camera.
    std::vector<std::string> DeviceLabels()
    {
        // A fresh search on each call, so the names show what a delete or rename did on the device
        // and not what m_data still holds.
        PlaybackFileList labels;
        EXPECT_TRUE(m_pRemote->SearchRecordLabels(&labels, m_iYesterday10, m_iYesterday10 + 7200, ""));
        std::vector<std::string> names;
        for (const auto& label : labels)
            names.push_back(label->GetName());
        return names;
    }

    QWidget m_area;
    CPlaybackPageData m_data;
    CPlaybackWnd* m_pWnd = nullptr;
    CPlaybackRemote* m_pRemote = nullptr;
    MessageBoxHook m_pfnOldHook = nullptr;
};

} // namespace

TEST_F(PlaybackTagListTest, RowsOfThePanesLabelsAndAnEmptyListForAPaneWithout)
{
    // No results were stored for pane 5, so its list has headers but no rows.
    CPlaybackEditTag empty(&m_data, 5);
    EXPECT_EQ(empty.Model()->rowCount(), 0);
    QStringList headers;
    for (int c = 0; c < empty.Model()->columnCount(); ++c)
        headers << empty.Model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(headers, QStringList({"Index", "Tag Name", "Tag Time", "Edit", "Delete", "Location"}));
    EXPECT_EQ(empty.size(), QSize(650, 600));
    EXPECT_FALSE(empty.OkButton()->isVisibleTo(&empty));

    CPlaybackEditTag list(&m_data, 0);
    ASSERT_EQ(list.Model()->rowCount(), 5);
    const qint64 tagTime = QuadrelSim::WorldLocalTime(-1, 10, 40, 30);
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(Cell(list, r, 0), QString::number(r + 1));
    EXPECT_EQ(Cell(list, 2, 1), "Truck <out> & gone") << "device text shown as it stands";
    // Qt shows a tool tip as rich text when it looks like markup, so the tip is escaped while the
    // cell keeps the raw name.
    EXPECT_EQ(list.Model()->index(2, 1).data(Qt::ToolTipRole).toString(), "Truck &lt;out&gt; &amp; gone");
    EXPECT_EQ(Cell(list, 2, 2), QDateTime::fromSecsSinceEpoch(tagTime).toString("yyyy-MM-dd hh:mm:ss"));
    EXPECT_EQ(TimeOf(list, 2), tagTime);
    // For the tag at 10:40:30 the location cell holds 10:40:00.
    EXPECT_EQ(TimeOf(list, 2, CPlaybackEditTag::COL_LOCATION), tagTime - 30);
    for (int c = 0; c < CPlaybackEditTag::COL_COUNT; ++c)
        EXPECT_FALSE(list.Model()->item(2, c)->isEditable()) << c;

    // "Location" by a click on its cell: play from half a minute before the tag.
    list.show();
    // The cell's rectangle is used for real mouse events, so the window must be up and laid out
    // first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    QSignalSpy play(&list, &CPlaybackEditTag::SignalSetPlaybackTime);
    const QRect cell = list.Table()->visualRect(list.Model()->index(2, CPlaybackEditTag::COL_LOCATION));
    QTest::mousePress(list.Table()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QTest::mouseRelease(list.Table()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    ASSERT_EQ(play.count(), 1);
    // The signal carries the pane's index, then the time to play from.
    EXPECT_EQ(play.at(0).at(0).toInt(), 0);
    EXPECT_EQ(play.at(0).at(1).toLongLong(), tagTime - 30);
}

TEST_F(PlaybackTagListTest, DeletingRowThreeOfFiveRenumbersAndTellsThePane)
{
    CPlaybackEditTag list(&m_data, 0);
    QSignalSpy deleted(&list, &CPlaybackEditTag::SignalDeleteTag);
    // A plain QModelIndex doesn't follow row changes. It can serve for three calls because the
    // first two leave the model as it was.
    const QModelIndex third = list.Model()->index(2, CPlaybackEditTag::COL_DELETE);

    s_iAnswer = 0; // the operator says no
    list.OnClickAction(third);
    EXPECT_EQ(s_iQuestions, 1);
    EXPECT_EQ(list.Model()->rowCount(), 5);

    s_iAnswer = 1;
    // The failure is used up by one call, so the same click further down gets through to the
    // device.
    QuadrelSim::FailNext("QDR_DelRecordLabel", 29); // the device refuses: nothing changes, nothing said
    list.OnClickAction(third);
    EXPECT_EQ(list.Model()->rowCount(), 5);
    EXPECT_EQ(deleted.count(), 0);

    list.OnClickAction(third);
    ASSERT_EQ(list.Model()->rowCount(), 4);
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(Cell(list, r, 0), QString::number(r + 1));
    ASSERT_EQ(deleted.count(), 1);
    // The signal carries 2, the zero-based row that was removed; its shown number was 3.
    EXPECT_EQ(deleted.at(0).at(0).toInt(), 2);
    EXPECT_EQ(DeviceLabels(), (std::vector<std::string>{"Early", "Truck in", "Pallet", "Late"}));
}

TEST_F(PlaybackTagListTest, RenamingChangesTheEditedTagsRowNotTheCurrentOne)
{
    CPlaybackEditTag list(&m_data, 0);
    // Row 4 is made current while the edit goes to row 1, so a rename that followed the current
    // row instead of the clicked index would show up in the checks below.
    list.Table()->setCurrentIndex(list.Model()->index(4, 1));

    // A blank name is refused by the rename dialog: nothing reaches the device.
    const int before = QuadrelSim::CountCalls("QDR_ModifyRecordLabel");
    // The handler has to be set up before the click, because OnClickAction runs the dialog modally
    // and comes back only once it is closed.
    WhenModal<CLineEditDialog>(
        [](CLineEditDialog* pDialog)
        {
            pDialog->TagNameEdit()->setText("   ");
            pDialog->accept();
            // With a blank name accept() leaves the dialog open, so reject() is what closes it and
            // lets OnClickAction return.
            pDialog->reject();
        });
    list.OnClickAction(list.Model()->index(1, CPlaybackEditTag::COL_EDIT));
    EXPECT_EQ(QuadrelSim::CountCalls("QDR_ModifyRecordLabel"), before);

    WhenModal<CLineEditDialog>(
        [](CLineEditDialog* pDialog)
        {
            // The dialog opens with the clicked row's name, not with "Late" from the current row.
            EXPECT_EQ(pDialog->TagNameEdit()->text(), "Truck in");
            pDialog->TagNameEdit()->setText("Van <b>");
            pDialog->accept();
        });
    list.OnClickAction(list.Model()->index(1, CPlaybackEditTag::COL_EDIT));
    EXPECT_EQ(Cell(list, 1, 1), "Van <b>");
    EXPECT_EQ(list.Model()->index(1, 1).data(Qt::ToolTipRole).toString(), "Van &lt;b&gt;");
    EXPECT_EQ(Cell(list, 4, 1), "Late") << "the current row keeps its name";
    // A rename leaves the label's time alone, so it is still second in the device's order.
    EXPECT_EQ(DeviceLabels()[1], "Van <b>");
}

TEST_F(PlaybackTagListTest, DeletingWhileThePaneDownloadsIsRefused)
{
    CPlaybackEditTag list(&m_data, 0);
    PlaybackFileList files;
    ASSERT_TRUE(m_pRemote->SearchRecordFiles(&files, m_iYesterday10, m_iYesterday10 + 3600, 255, 255, ""));
    // Slowed before the transfer starts; at normal speed it might be over before the click, and
    // the delete would then be allowed.
    QuadrelSim::SetPlaybackRate(0.01); // the transfer stays busy while the test looks
    ASSERT_TRUE(m_pRemote->StartDownloadByTime(m_iYesterday10, m_iYesterday10 + 600))
        << m_pRemote->GetErrorCode();
    ASSERT_TRUE(m_pRemote->IsDownloading());
    CNoticeWatch notices;
    QSignalSpy shown(CBusinessInterfaceMgr::Instance(), &CBusinessInterfaceMgr::SignalNoticeShown);
    list.OnClickAction(list.Model()->index(0, CPlaybackEditTag::COL_DELETE));
    // The refusal comes before the question, so the operator isn't asked to confirm something that
    // can't be done.
    EXPECT_EQ(s_iQuestions, 0);
    EXPECT_EQ(list.Model()->rowCount(), 5);
    // The notice may be shown only after OnClickAction has returned, so the wait keeps the event
    // loop running.
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown.count() == 1; }, TimeLimit(5000)));
    EXPECT_EQ(shown.at(0).at(0).toString(), "Please stop download tag first.");
    m_pRemote->StopDownload();
}

TEST_F(PlaybackTagListTest, AddedLabelGetsItsRowAtItsPlace)
{
    CPlaybackEditTag list(&m_data, 0);
    CPlaybackPageData::Results results = m_data.ResultsOf(0);
    const auto pNew = std::make_shared<CDVRLabelFile>("Forklift", "id", m_iYesterday10 + 600);
    // 600 s falls between Early at 30 s and the label at 10:15, hence position 1. This changes a
    // copy; m_data doesn't hold the new label until SetResults.
    results.tags.insert(results.tags.begin() + 1, pNew);
    list.AddTagRow(std::make_shared<CDVRLabelFile>("Elsewhere", "id2", m_iYesterday10 + 700));
    EXPECT_EQ(list.Model()->rowCount(), 5) << "a file the pane does not hold adds nothing";
    // The results must be stored before AddTagRow, which finds the row's place from the label's
    // position among them: position 1 gives row 1, and the rows after it move down and are
    // renumbered.
    m_data.SetResults(0, results);
    list.AddTagRow(pNew);
    ASSERT_EQ(list.Model()->rowCount(), 6);
    EXPECT_EQ(Cell(list, 1, 1), "Forklift");
    for (int r = 0; r < 6; ++r)
        EXPECT_EQ(Cell(list, r, 0), QString::number(r + 1));
}

// Needs no playback world: the bar only turns button clicks into signals, so it is tested alone.
TEST(PlaybackTagToolBar, ButtonsSignalsAndTheAddSwitch)
{
    CPlaybackTagToolBar bar;
    struct
    {
        QToolButton* m_pDefaultAddTagBtn;
        QToolButton* m_pCustomAddTagBtn;
        QToolButton* m_pOpeBtn;
        QToolButton* m_pCloseTagBtn;
    } form{bar.findChild<QToolButton*>("m_pDefaultAddTagBtn"),
           bar.findChild<QToolButton*>("m_pCustomAddTagBtn"), bar.findChild<QToolButton*>("m_pOpeBtn"),
           bar.findChild<QToolButton*>("m_pCloseTagBtn")};
    // findChild gives null for a name that isn't there, so all four are checked before they are
    // used.
    ASSERT_TRUE(form.m_pDefaultAddTagBtn && form.m_pCustomAddTagBtn && form.m_pOpeBtn && form.m_pCloseTagBtn);
    EXPECT_TRUE(bar.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(bar.objectName(), "CPlaybackTagToolBarClass");
    EXPECT_EQ(form.m_pDefaultAddTagBtn->toolTip(), "Quick Add Tag");
    EXPECT_EQ(form.m_pCloseTagBtn->text(), "Close Tag");
    EXPECT_EQ(form.m_pOpeBtn->iconSize(), QSize(22, 22));
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));

    QSignalSpy quick(&bar, &CPlaybackTagToolBar::SignalDefaultAddTag);
    QSignalSpy custom(&bar, &CPlaybackTagToolBar::SignalCustomAddTag);
    QSignalSpy edit(&bar, &CPlaybackTagToolBar::SignalEditTag);
    QSignalSpy hide(&bar, &CPlaybackTagToolBar::SignalHideTag);
    // The switch covers only the two buttons that add a tag. Editing stays possible, which is why
    // the m_pOpeBtn click below still counts while the quick-add click does not.
    bar.OnEnableAddTag(false);
    EXPECT_FALSE(form.m_pDefaultAddTagBtn->isEnabled());
    EXPECT_FALSE(form.m_pCustomAddTagBtn->isEnabled());
    QTest::mouseClick(form.m_pDefaultAddTagBtn, Qt::LeftButton);
    QTest::mouseClick(form.m_pOpeBtn, Qt::LeftButton);
    EXPECT_EQ(quick.count(), 0);
    EXPECT_EQ(edit.count(), 1);
    bar.OnEnableAddTag(true);
    QTest::mouseClick(form.m_pDefaultAddTagBtn, Qt::LeftButton);
    QTest::mouseClick(form.m_pCustomAddTagBtn, Qt::LeftButton);
    EXPECT_EQ(quick.count(), 1);
    EXPECT_EQ(custom.count(), 1);
    // Closing does two things: it sends the signal and hides the bar itself.
    QTest::mouseClick(form.m_pCloseTagBtn, Qt::LeftButton);
    EXPECT_EQ(hide.count(), 1);
    EXPECT_FALSE(bar.isVisible());
}
