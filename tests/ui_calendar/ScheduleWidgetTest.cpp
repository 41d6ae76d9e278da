// The weekly schedule editor dialog over the factory templates: matching weeks, Custom, Cancel and the
// close questions, template names, the drawn type and day copy.
#include "Public/Schedule/ScheduleWidget.h"
#include "CalendarTestSupport.h"
#include "Public/CRadioEditComb.h"
#include "Public/Schedule/ScheduleDaySelect.h"
#include "ScheduleTestSupport.h"

#include <QCheckBox>
#include <QPushButton>

namespace
{

// Days 0 to 4 hold one type 1 segment from 8:00 to 18:00, and days 5 and 6 are empty. The tests
// expect this week to be found as template 1, so its hours and type have to stay those of that
// stored template.
ScheduleWeek BusinessDayWeek()
{
    ScheduleWeek week;
    // Every day gets an entry first, so the weekend is stored as two empty lists and is not left
    // out of the week; the next loop then replaces days 0 to 4.
    for (int iDay = 0; iDay < 7; ++iDay)
        week[iDay] = {};
    for (int iDay = 0; iDay < 5; ++iDay)
        week[iDay] = {ScheduleTimeSegment(QTime(8, 0), QTime(18, 0), 1)};
    return week;
}

// Each day holds type 2 from 20:00 to 23:59:59. The tests count on no stored template having this
// week, which makes it the Custom case. QTime has no 24:00, so the last second of the day closes
// the segment.
ScheduleWeek NightWeek()
{
    ScheduleWeek week;
    for (int iDay = 0; iDay < 7; ++iDay)
        week[iDay] = {ScheduleTimeSegment(QTime(20, 0), QTime(23, 59, 59), 2)};
    return week;
}

// Tests load s_answers with the replies to the dialog's questions before they act, 1 for yes and 0
// for no, and afterwards compare the questions that were asked in s_questions.
class ScheduleWidgetTest : public CScheduleStoreFixture
{
protected:
    // A record-schedule editor for a week (kind 18), or the record templates' manager (kind 20).
    std::unique_ptr<ScheduleWidget> Editor(int iKind = ScheduleWidget::SCHEDULE_RECORD |
                                                       ScheduleWidget::SCHEDULE_EDITABLE,
                                           bool bHoliday = false)
    {
        // The unique_ptr owns the dialog, so it goes at the end of the test or of the loop round
        // and its selection can't leak into the next one.
        auto pWidget = std::make_unique<ScheduleWidget>(iKind, bHoliday, nullptr, false);
        return pWidget;
    }
};

// No template id is passed in: the editor finds template 1 by comparing the week's content.
// Confirming then has to hand back the same week, so the locked path loses nothing.
TEST_F(ScheduleWidgetTest, StoredWeekOpensItsTemplateReadOnly)
{
    auto pEditor = Editor();
    pEditor->SetSchedule(BusinessDayWeek());
    EXPECT_EQ(1, pEditor->GetCurrentTemplateId());
    EXPECT_EQ("Business Day", pEditor->GetSelectedTemplateName());
    EXPECT_FALSE(pEditor->IsEditable());
    EXPECT_TRUE(pEditor->Frame()->AreViewsLocked());
    // The test doesn't show the dialog, so isVisible() would be false for any child; isHidden() is
    // true only for a widget that was hidden itself.
    EXPECT_TRUE(Child<QPushButton>(pEditor, "m_pBtnEditTemp")->isHidden());
    EXPECT_FALSE(Child<QPushButton>(pEditor, "m_pBtnEmpty")->isEnabled());
    pEditor->OnConfirm();
    EXPECT_EQ(QDialog::Accepted, pEditor->result());
    EXPECT_EQ(BusinessDayWeek(), pEditor->GetSchedule());
}

// A week that matches no template is kept under id 1000 and can be edited at once, without
// entering an edit mode first.
TEST_F(ScheduleWidgetTest, UnknownWeekOpensAsCustomAndReturnsItsEdits)
{
    auto pEditor = Editor();
    pEditor->SetSchedule(NightWeek());
    EXPECT_EQ(1000, pEditor->GetCurrentTemplateId());
    EXPECT_TRUE(pEditor->IsEditable());
    EXPECT_FALSE(pEditor->Frame()->AreViewsLocked());
    EXPECT_EQ(NightWeek(), pEditor->GetSchedule());
    // Day 1 already runs from 20:00 to 23:59:59, so 6:00 to 7:00 doesn't overlap it and the day
    // ends with two segments. The item is added by a call and not drawn, and the test marks the
    // scene as modified itself.
    pEditor->Frame()->Scene(1)->AddTimeItem(QTime(6, 0), QTime(7, 0), 1);
    pEditor->Frame()->Scene(1)->SetModified(true);
    pEditor->OnConfirm();
    EXPECT_EQ(QDialog::Accepted, pEditor->result());
    EXPECT_EQ(2u, pEditor->GetSchedule().value(1).size());
    EXPECT_EQ("Custom", pEditor->GetSelectedTemplateName());
    // The remainder takes the sign of the dividend in C++, so -1 % 11 is -1 and not 10: this asks
    // for the name of id -1.
    EXPECT_EQ("Custom", pEditor->GetTemplateName(-1 % 11));
    EXPECT_EQ("Alarm Template", pEditor->GetTemplateName(2));
}

// Each round opens on template 1 and moves to template 0. Cancel goes back to 1 without asking.
// Closing asks: yes keeps 0 and no goes back to 1, yet both end as Accepted, so the result alone
// doesn't tell whether the change was kept.
TEST_F(ScheduleWidgetTest, CancelAndCloseGoBackToTheTemplateAtLoad)
{
    struct Case
    {
        const char* pszName;
        bool bClose;
        QList<int> answers;
        int iResult;
        int iCurrent;
        QStringList questions;
    };
    const QString change = "Do you want to change template?";
    const Case cases[] = {
        {"cancel", false, {}, QDialog::Rejected, 1, {}},
        {"close, yes", true, {1}, QDialog::Accepted, 0, {change}},
        {"close, no", true, {0}, QDialog::Accepted, 1, {change}},
    };
    for (const Case& c : cases)
    {
        auto pEditor = Editor();
        pEditor->SetSchedule(BusinessDayWeek());
        pEditor->OnTempChanged(0);
        s_answers = c.answers;
        // The list is shared by the rounds, so it is emptied before each close or cancel;
        // otherwise the next round would also see the earlier questions.
        s_questions.clear();
        c.bClose ? pEditor->OnCloseClicked() : pEditor->OnCancleClicked();
        EXPECT_EQ(c.iResult, pEditor->result()) << c.pszName;
        EXPECT_EQ(c.iCurrent, pEditor->GetCurrentTemplateId()) << c.pszName;
        EXPECT_EQ(c.questions, s_questions) << c.pszName;
    }
}

// Answering no drops the added segment: GetSchedule() returns the week given to SetSchedule(),
// although the dialog still ends as Accepted.
TEST_F(ScheduleWidgetTest, ClosingAnEditedCustomWeekAsksAndNoDiscards)
{
    auto pEditor = Editor();
    pEditor->SetSchedule(NightWeek());
    pEditor->Frame()->Scene(3)->AddTimeItem(QTime(6, 0), QTime(7, 0), 1);
    pEditor->Frame()->Scene(3)->SetModified(true);
    s_answers = {0};
    pEditor->OnCloseClicked();
    EXPECT_EQ(QStringList{"Schedule template was modified, do you want to save now?"}, s_questions);
    EXPECT_EQ(QDialog::Accepted, pEditor->result());
    EXPECT_EQ(NightWeek(), pEditor->GetSchedule());
}

// Kind 20 differs from the editor of one week in both ways out: closing after a switch asks
// nothing, and Cancel stays on template 4 where the other editor would return to the template it
// was loaded with.
TEST_F(ScheduleWidgetTest, ManagementDialogNeverAsksToChangeTemplate)
{
    auto pEditor = Editor(20);
    EXPECT_FALSE(pEditor->OkButton()->isEnabled());
    pEditor->OnTempChanged(4);
    pEditor->OnCloseClicked();
    EXPECT_TRUE(s_questions.isEmpty());
    EXPECT_EQ(QDialog::Accepted, pEditor->result());
    auto pOther = Editor(20);
    pOther->OnTempChanged(4);
    pOther->OnCancleClicked();
    EXPECT_EQ(4, pOther->GetCurrentTemplateId());
    EXPECT_EQ(QDialog::Rejected, pOther->result());
}

// The renaming runs through OnConfirm(): a refused name leaves edit mode on and the stored name
// empty, so the loop can try the next name in the same dialog.
TEST_F(ScheduleWidgetTest, RenamesAreCheckedBeforeTheyAreStored)
{
    auto pEditor = Editor(20);
    pEditor->OnTempChanged(3);
    ASSERT_FALSE(Child<QPushButton>(pEditor, "m_pBtnEditTemp")->isHidden());
    pEditor->OnEditTemplate();
    ASSERT_TRUE(pEditor->IsEditMode());
    EXPECT_FALSE(pEditor->OkButton()->isEnabled());
    CRadioEditComb* pEntry = pEditor->Entry(3);
    for (const QString& strRefused :
         {QString("Business Day"), QString(), QString("   "), QString("Template02")})
    {
        pEntry->OnSetText(strRefused);
        pEditor->OnConfirm();
        EXPECT_TRUE(pEditor->IsEditMode()) << strRefused.toStdString();
        EXPECT_EQ("", m_pManager->GetSchedule(3)->GetName());
    }
    // A name that fits and repeats nothing is stored, cut to 32 bytes on a character boundary.
    const QString strLong = QString(30, QLatin1Char('n')) + QString::fromUtf8("南门");
    // The name is 36 bytes long: 30 letters and two characters of 3 bytes each in UTF-8. A cut at
    // 32 would fall inside the first of these, at bytes 31 to 33, so the stored name ends after
    // the 30 letters.
    pEntry->OnSetText(strLong);
    pEditor->OnConfirm();
    EXPECT_FALSE(pEditor->IsEditMode());
    EXPECT_EQ(std::string(30, 'n'), m_pManager->GetSchedule(3)->GetName());
    // Template id 3 is looked up as No 4, since the table's numbers are one higher than the ids.
    // The query shows that the name reached the database and not just the object in memory.
    EXPECT_EQ(1, Count("SELECT COUNT(*) FROM TCfg_RecordScheduleTemplate WHERE No = 4 AND Name = ?;",
                       {std::string(30, 'n')}));
}

// Closing in edit mode with the answer yes saves as a confirm would. The result is read from the
// manager's template 5 and not from the dialog, and one segment is expected because day 0 of that
// template starts out empty.
TEST_F(ScheduleWidgetTest, EditModeSavesChangedTemplatesThroughTheCloseQuestion)
{
    auto pEditor = Editor(20);
    pEditor->OnTempChanged(5);
    pEditor->OnEditTemplate();
    EXPECT_TRUE(pEditor->IsEditable());
    pEditor->Frame()->Scene(0)->AddTimeItem(QTime(1, 0), QTime(2, 0), 1);
    pEditor->Frame()->Scene(0)->SetModified(true);
    s_answers = {1};
    pEditor->OnCloseClicked();
    EXPECT_EQ(QStringList{"Schedule template was modified, do you want to save now?"}, s_questions);
    std::vector<Vexmira::RecordTimeSegment> monday;
    m_pManager->GetSchedule(5)->GetDaySegments(0, monday);
    EXPECT_EQ(1u, monday.size());
}

// The holiday flag adds an eighth row, index 7, after the seven weekdays. The drawn type is set
// once for all rows, which is why it is read from scene 0 and then from scene 5.
TEST_F(ScheduleWidgetTest, DrawnTypeAndCopyToHoliday)
{
    auto pEditor = Editor(ScheduleWidget::SCHEDULE_RECORD | ScheduleWidget::SCHEDULE_EDITABLE, true);
    pEditor->SetSchedule(NightWeek());
    ASSERT_EQ(8, pEditor->Frame()->RowCount());
    pEditor->SetItemType(4);
    EXPECT_EQ(4, pEditor->Frame()->Scene(0)->GetNewItemType());
    Child<QPushButton>(pEditor, "m_pBtnEvent")->click();
    EXPECT_EQ(2, pEditor->Frame()->Scene(5)->GetNewItemType());

    // A day has to be picked before copying: day 0 is the source of the copy and is also the day
    // found empty at the end.
    pEditor->Frame()->OnBtnClickedDay(0);
    EXPECT_TRUE(Child<QPushButton>(pEditor, "m_pBtnCopy")->isEnabled());
    Child<QPushButton>(pEditor, "m_pBtnCopy")->click();
    // The click on Copy has to return while the day selector still exists, so that the test can
    // tick a target and confirm it.
    ScheduleDaySelect* pSelect = pEditor->DaySelect();
    ASSERT_NE(nullptr, pSelect);
    Child<QCheckBox>(pSelect, "pHolidayChkBox")->setChecked(true);
    Child<QPushButton>(pSelect, "pOkBtn")->click();
    // NightWeek() has no entry for day 7, so the holiday row can only equal day 0 through the
    // copy.
    EXPECT_EQ(pEditor->GetSchedule().value(0), pEditor->GetSchedule().value(7));

    Child<QPushButton>(pEditor, "m_pBtnEmpty")->click();
    EXPECT_TRUE(pEditor->GetSchedule().value(0).empty());
}

// A device that stores four segments a day can't return a template's fifth and sixth. With the
// limit set to 4 the match compares the first four only and finds template 6; without it the same
// week matches nothing and gives -1.
TEST_F(ScheduleWidgetTest, FourSegmentDevicesMatchTheTemplatesFirstFour)
{
    std::vector<Vexmira::RecordTimeSegment> six;
    ScheduleWeek deviceWeek;
    for (int i = 0; i < 6; ++i)
    {
        // Segment i runs from 2i:00 to 2i+1:00, so the last, i = 5, is 10:00 to 11:00 and no two
        // of them touch.
        const ScheduleTimeSegment segment(QTime(i * 2, 0), QTime(i * 2 + 1, 0), 1);
        six.push_back(ScheduleFrame::ToStored(segment));
        if (i < 4)
            deviceWeek[0].push_back(segment);
    }
    for (int iDay = 1; iDay < 7; ++iDay)
        deviceWeek[iDay] = {};
    ASSERT_TRUE(m_pManager->GetSchedule(6)->SetDays({{0, six}}));
    auto pEditor = Editor();
    EXPECT_EQ(-1, pEditor->FindMatchingTemplate(deviceWeek));
    pEditor->SetMaxSegmentCount(4);
    EXPECT_EQ(6, pEditor->FindMatchingTemplate(deviceWeek));
}

// The pages name the schedule they show without building the editor: the same template and the same
// name as the editor of the kind shows, stored names and four-segment devices included.
TEST_F(ScheduleWidgetTest, TheNamesAndMatchesWithoutTheEditorAreTheEditors)
{
    ASSERT_TRUE(m_pManager->GetSchedule(3)->SetName("Night shift"));
    // The manager's index 47 is 44 + 3 and shows up below as template 3 of the alarm input kind,
    // while index 3 belongs to the record kind. Naming both differently catches a lookup that
    // ignores the kind.
    ASSERT_TRUE(m_pManager->GetSchedule(47)->SetName("Gate hours"));
    const int kinds[] = {ScheduleWidget::SCHEDULE_RECORD,   ScheduleWidget::SCHEDULE_MOTION,
                         ScheduleWidget::SCHEDULE_TAMPER,   ScheduleWidget::SCHEDULE_VIDEO_LOSS,
                         ScheduleWidget::SCHEDULE_ALARM_IN, ScheduleWidget::SCHEDULE_CAPTURE};
    for (const int iKind : kinds)
    {
        SCOPED_TRACE(iKind);
        const auto pEditor = Editor(iKind | ScheduleWidget::SCHEDULE_EDITABLE);
        // The ids also go outside the list: -1 and 1000 both have to give Custom, from the static
        // function as from the editor.
        for (const int iId : {0, 1, 2, 3, 5, 10, 11, -1, 1000})
            EXPECT_EQ(ScheduleWidget::TemplateName(iKind, iId), pEditor->GetTemplateName(iId)) << iId;
        // The last week has no day entries at all, unlike a week of seven empty days, and both
        // ways of matching have to agree on it too.
        for (const ScheduleWeek& week : {BusinessDayWeek(), NightWeek(), ScheduleWeek{}})
            EXPECT_EQ(ScheduleWidget::MatchingTemplate(iKind, week), pEditor->FindMatchingTemplate(week));
    }
    EXPECT_EQ("Night shift", ScheduleWidget::TemplateName(ScheduleWidget::SCHEDULE_RECORD, 3));
    EXPECT_EQ("Gate hours", ScheduleWidget::TemplateName(ScheduleWidget::SCHEDULE_ALARM_IN, 3));
    EXPECT_EQ("Custom", ScheduleWidget::TemplateName(ScheduleWidget::SCHEDULE_ALARM_IN, 1000));
}

} // namespace
