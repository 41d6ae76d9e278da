/*
 * Shows a week as one time line per day and moves its segments between the scenes, a working set
 * of weeks in memory and the stored templates. LoadTemplates fills the working set, OnLoadTemp
 * shows one entry of it, CommitIfModified reads the scenes back into that entry, and OnSave writes
 * the flagged templates. Filling the scenes discards what they held, so CommitIfModified has to
 * run before another entry is shown or OnSave is called in edit mode, or the edits are lost.
 */
#include "ScheduleFrame.h"

#include "CGraphicsView.h"
#include "InfoMgr/CRecordScheduleMgr.h"
#include "Public/InterfaceLocale.h"
#include "Public/UiUtilities.h"
#include "ScheduleDayScene.h"

#include <QDateTime>
#include <QFormLayout>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

namespace
{
// Not owned here. While it is null, TemplateManager falls back to the singleton.
Vexmira::CRecordScheduleMgr* s_pTemplateManager = nullptr;

// The stored times are times of day on this date.
const QDate kStoreDate(2010, 1, 2);
} // namespace

void ScheduleFrame::SetTemplateManager(Vexmira::CRecordScheduleMgr* pManager)
{
    s_pTemplateManager = pManager;
}

Vexmira::CRecordScheduleMgr* ScheduleFrame::TemplateManager()
{
    if (s_pTemplateManager != nullptr)
        return s_pTemplateManager;
    return Vexmira::CSingleton<Vexmira::CRecordScheduleMgr>::GetInstance();
}

Vexmira::RecordTimeSegment ScheduleFrame::ToStored(const ScheduleTimeSegment& segment)
{
    const QTime end = segment.GetEndTime();
    qint64 iEnd = QDateTime(kStoreDate, end).toSecsSinceEpoch();
    // Stored ends are the last second inside the segment: 08:00 to 10:00 is stored as 08:00:00 to
    // 09:59:59. An end within 23:59 already stands for the end of the day and is kept as it is.
    if (!(end.hour() == 23 && end.minute() == 59))
        iEnd -= 1;
    return {QDateTime(kStoreDate, segment.GetBeginTime()).toSecsSinceEpoch(), iEnd,
            UiTypeToStoredCode(segment.GetType())};
}

ScheduleTimeSegment ScheduleFrame::FromStored(const Vexmira::RecordTimeSegment& record)
{
    const QTime begin = QDateTime::fromSecsSinceEpoch(record.BeginTime).time();
    // Undoes the second taken off by ToStored: 09:59:59 becomes 10:00:00. A stored 23:59:59 wraps
    // to midnight, which as an end would lie before the begin, so it is put back to 23:59:59.
    QTime end = QDateTime::fromSecsSinceEpoch(record.EndTime).addSecs(1).time();
    if (end == QTime(0, 0))
        end = QTime(23, 59, 59);
    return ScheduleTimeSegment(begin, end, StoredCodeToUiType(record.RecordType));
}

ScheduleFrame::ScheduleFrame(QWidget* pParent) : QFrame(pParent), m_pTimeLabel(nullptr)
{
    // Has to come before the rows are added, because AddDayRow takes the day names from this
    // locale.
    if (const std::optional<QLocale> locale = GetInterfaceLocale())
        setLocale(*locale);
    auto* pLayout = new QFormLayout(this);
    pLayout->setHorizontalSpacing(0);
    pLayout->setVerticalSpacing(6);
    pLayout->setContentsMargins(8, 10, 10, 15);
    for (int iRow = 0; iRow < 7; ++iRow)
        AddDayRow(iRow);
    // Belongs to no layout, so it can float over the rows; OnTimeItemChange places it beside the
    // mouse.
    m_pTimeLabel = new QLineEdit(this);
    m_pTimeLabel->setReadOnly(true);
    m_pTimeLabel->setFixedSize(80, 22);
    m_pTimeLabel->setObjectName(QStringLiteral("m_pTimeLabel"));
    m_pTimeLabel->hide();
    setMouseTracking(true);
}

void ScheduleFrame::AddHolidayRow()
{
    // Does nothing on a second call, as there are eight scenes by then.
    if (m_scenes.size() == 7)
        AddDayRow(7);
}

void ScheduleFrame::AddDayRow(int iRow)
{
    auto* pLayout = static_cast<QFormLayout*>(layout());
    auto* pButton = new QPushButton(this);
    pButton->setFixedSize(50, 34);
    pButton->setProperty("scheduleDay", true);
    // QLocale numbers the days from 1 for Monday, so row 0 asks for day 1 and row 6 for day 7; row
    // 7 has no weekday and needs its own text.
    pButton->setText(iRow == 7 ? tr("Holiday") : locale().dayName(iRow + 1, QLocale::ShortFormat));
    connect(pButton, &QPushButton::clicked, this, [this, iRow] { OnBtnClickedDay(iRow); });

    auto* pRowWidget = new QWidget(this);
    pRowWidget->setFixedSize(635, 44);
    pRowWidget->setObjectName(QStringLiteral("scheduleDayRow"));
    pLayout->insertRow(iRow, pButton, pRowWidget);
    auto* pGrid = new QGridLayout(pRowWidget);
    pGrid->setContentsMargins(10, 26, 49, 4);

    auto* pScene = new ScheduleDayScene(0, 0, 576, 14, pRowWidget);
    // The limit, and the lock below, come from the frame's present state, so a holiday row added
    // later behaves like the rows before it.
    pScene->SetMaxSegmentCount(m_iMaxSegments);
    auto* pView = new CGraphicsView(pScene, pRowWidget);
    pView->setFixedSize(576, 14);
    pView->setBackgroundBrush(
        QBrush(QPixmap(QStringLiteral(":/images/public/Schedule/ScheduleBackgroundScene.png"))));
    pView->SetLocked(m_bViewsLocked);
    pGrid->addWidget(pView);

    connect(pScene, &ScheduleDayScene::SignalScenceSelect, this, &ScheduleFrame::SignalScenceSelected);
    connect(pScene, &ScheduleDayScene::TimeItemChange, this,
            [this, iRow](QTime begin, QTime end, QPoint ptMouse)
            { OnTimeItemChange(iRow, begin, end, ptMouse); });
    connect(this, &ScheduleFrame::SignalDeleteSelectItem, pScene, &ScheduleDayScene::DeleteSelectItem);
    connect(pScene, &ScheduleDayScene::TimeItemDeleteSelect, this, &ScheduleFrame::TimeItemDeleteSelect);
    connect(this, &ScheduleFrame::SignalTypeChange, pScene, &ScheduleDayScene::OnTypeChange);

    // The four lists share the row number as their index, so they must grow together and rows must
    // be added in ascending order.
    m_dayButtons.append(pButton);
    m_rowWidgets.append(pRowWidget);
    m_scenes.append(pScene);
    m_views.append(pView);
}

void ScheduleFrame::HighlightDay(int iRow)
{
    for (int i = 0; i < m_dayButtons.size(); ++i)
    {
        QPushButton* pButton = m_dayButtons.at(i);
        const bool bSelected = i == iRow;
        SetStyleState(pButton, "selected", bSelected);
        QFont font = pButton->font();
        font.setUnderline(bSelected);
        pButton->setFont(font);
    }
}

void ScheduleFrame::OnTimeItemChange(int iRow, QTime begin, QTime end, QPoint ptMouse)
{
    HighlightDay(iRow);
    for (int i = 0; i < m_scenes.size(); ++i)
        m_scenes.at(i)->SetSelectedDay(i == iRow);
    emit SignalScenceSelected(true);
    // Remembered as the source row for OnCheckdDay.
    m_iCurrentDay = iRow;
    m_pTimeLabel->setText(begin.toString(QStringLiteral("hh:mm")) + QLatin1Char('-') +
                          end.toString(QStringLiteral("hh:mm")));
    // Rows are 44 pixels high, so 45 below the row's top puts the label just under it, starting 10
    // pixels left of the mouse.
    m_pTimeLabel->move(mapFromGlobal(ptMouse).x() - 10, m_rowWidgets.at(iRow)->geometry().top() + 45);
    m_pTimeLabel->raise();
    m_pTimeLabel->show();
}

void ScheduleFrame::OnBtnClickedDay(int iRow)
{
    m_iCurrentDay = iRow;
    HighlightDay(iRow);
    for (int i = 0; i < m_scenes.size(); ++i)
    {
        ScheduleDayScene* pScene = m_scenes.at(i);
        if (i != iRow)
        {
            pScene->SetSelectedDay(false);
            continue;
        }
        // Selecting every segment of the day, together with marking the day as selected below,
        // lets a following delete request clear the whole day.
        const QList<ScheduleTimeItem*> items = pScene->TimeItems();
        for (ScheduleTimeItem* pItem : items)
            pItem->setSelected(true);
        pScene->SetSelectedDay(true);
        // Needed for an empty day too, where no item changes selection and no signal would say
        // that there is nothing to delete.
        emit SignalScenceSelected(!items.isEmpty());
    }
    m_pTimeLabel->hide();
}

void ScheduleFrame::TimeItemDeleteSelect()
{
    m_pTimeLabel->hide();
}

void ScheduleFrame::OnCheckdDay(int iDay)
{
    OnCopy(m_iCurrentDay, iDay);
}

void ScheduleFrame::OnCopy(int iForm, int iTo)
{
    // iForm is a row from 0 but iTo a day number from 1: Monday to Wednesday is 0 and 3, giving
    // target row 2. A source of -1 stands for no day, and copying a day onto itself is skipped.
    if (iForm == -1 || iForm == iTo - 1)
        return;
    const int iTarget = iTo - 1;
    // A row outside the list gives null, so copying to the holiday does nothing when that row was
    // not added.
    ScheduleDayScene* pTarget = m_scenes.value(iTarget);
    ScheduleDayScene* pSource = m_scenes.value(iForm);
    if (pTarget == nullptr || pSource == nullptr)
        return;
    const std::vector<ScheduleTimeSegment> segments = DaySegments(iForm);
    pTarget->Clear();
    for (const ScheduleTimeSegment& segment : segments)
        pTarget->AddTimeItem(segment.GetBeginTime(), segment.GetEndTime(), segment.GetType());
    // Clear leaves the flag alone, so it is set here for CommitIfModified to notice the copy.
    pTarget->SetModified(true);
}

// Empties just the time lines; the working set follows at the next CommitIfModified and the stored
// templates at OnSave.
void ScheduleFrame::ClearAll()
{
    for (ScheduleDayScene* pScene : m_scenes)
    {
        pScene->Clear();
        pScene->SetModified(true);
    }
    m_pTimeLabel->hide();
}

std::vector<ScheduleTimeSegment> ScheduleFrame::DaySegments(int iRow) const
{
    std::vector<ScheduleTimeSegment> segments;
    for (const ScheduleTimeItem* pItem : m_scenes.at(iRow)->TimeItems())
    {
        QTime begin;
        QTime end;
        pItem->GetTimes(begin, end);
        segments.emplace_back(begin, end, pItem->GetType());
    }
    return segments;
}

ScheduleWeek ScheduleFrame::GetWeek() const
{
    ScheduleWeek week;
    for (int iRow = 0; iRow < m_scenes.size(); ++iRow)
        week.insert(iRow, DaySegments(iRow));
    return week;
}

void ScheduleFrame::LoadTemplates(int iBase)
{
    // When each template is found, entry i holds the template with id iBase + i for i from 0 to
    // 10, and the custom week follows at index 11. The scenes serve as scratch space meanwhile, so
    // OnLoadTemp has to be called afterwards to show the wanted entry.
    m_iBase = iBase;
    m_workingSet.clear();
    m_modified.clear();
    for (int i = 0; i <= 10; ++i)
    {
        LoadTemplate(i);
        m_modified.append(false);
    }
    m_workingSet.append(m_customWeek);
}

void ScheduleFrame::LoadTemplate(int i)
{
    Vexmira::CScheduleTemplate* pTemplate = TemplateManager()->GetSchedule(m_iBase + i);
    if (pTemplate == nullptr)
        return;
    std::vector<Vexmira::RecordTimeSegment> records;
    for (int iRow = 0; iRow < m_scenes.size(); ++iRow)
    {
        ScheduleDayScene* pScene = m_scenes.at(iRow);
        pScene->SetModified(false);
        pScene->Clear();
        pTemplate->GetDaySegments(iRow, records);
        for (const Vexmira::RecordTimeSegment& record : records)
        {
            const ScheduleTimeSegment segment = FromStored(record);
            pScene->AddTimeItem(segment.GetBeginTime(), segment.GetEndTime(), segment.GetType());
        }
    }
    // Read back through the time lines, so the stored times are snapped to their resolution.
    m_workingSet.append(GetWeek());
}

int ScheduleFrame::EntryOfId(int iId) const
{
    // With a base of 1, id 3 is entry 2. Ids from 1000 up mean the custom week, which is kept
    // last. An empty working set gives -1 for them, so callers check the range.
    return iId < 1000 ? iId - m_iBase : static_cast<int>(m_workingSet.size()) - 1;
}

void ScheduleFrame::FillDay(int iRow, const std::vector<ScheduleTimeSegment>& segments, bool bSetEditable)
{
    ScheduleDayScene* pScene = m_scenes.at(iRow);
    // Drops the mark of edits not yet committed, along with the segments themselves.
    pScene->SetModified(false);
    pScene->Clear();
    if (bSetEditable)
        pScene->SetEditable(m_bEditable);
    // Segments beyond the limit are not shown: with a limit of 8 and 10 segments, the first 8 are
    // added.
    const size_t count = std::min(segments.size(), static_cast<size_t>(m_iMaxSegments));
    for (size_t j = 0; j < count; ++j)
        pScene->AddTimeItem(segments[j].GetBeginTime(), segments[j].GetEndTime(), segments[j].GetType());
}

void ScheduleFrame::OnLoadTemp(int iType)
{
    // Remembered even when no entry can be shown, since CommitIfModified and OnSave go by this id.
    m_iCurrentId = iType;
    m_pTimeLabel->hide();
    if (m_workingSet.isEmpty())
        return;
    const int iEntry = EntryOfId(iType);
    if (iEntry < 0 || iEntry >= m_workingSet.size())
        return;
    const ScheduleWeek& week = m_workingSet.at(iEntry);
    // A day missing from the week yields an empty list, so its row is cleared rather than left
    // with the previous entry's segments.
    for (int iRow = 0; iRow < m_scenes.size(); ++iRow)
        FillDay(iRow, week.value(iRow), true);
}

void ScheduleFrame::ShowCustomWeek()
{
    for (int iRow = 0; iRow < m_scenes.size(); ++iRow)
    {
        // Unlike in OnLoadTemp, rows without an entry in the custom week keep what they show, and
        // whether the scenes can be edited stays unchanged.
        if (m_customWeek.contains(iRow))
            FillDay(iRow, m_customWeek.value(iRow), false);
    }
}

void ScheduleFrame::SetWeek(const ScheduleWeek& week)
{
    // The time lines are not redrawn here. Before LoadTemplates has run the week is just kept, and
    // LoadTemplates appends it then.
    m_customWeek = week;
    if (!m_workingSet.isEmpty())
        m_workingSet.last() = week;
}

bool ScheduleFrame::CommitIfModified()
{
    const bool bModified = std::any_of(m_scenes.cbegin(), m_scenes.cend(),
                                       [](const ScheduleDayScene* p) { return p->IsModified(); });
    if (!bModified)
        return false;
    const int iEntry = EntryOfId(m_iCurrentId);
    if (iEntry >= 0 && iEntry < m_workingSet.size())
    {
        // m_customWeek is not touched, so OnSave outside edit mode can still put the custom week
        // back. The scenes' flags stay set until the rows are filled again.
        m_workingSet[iEntry] = GetWeek();
        // Only templates are flagged for OnSave; the custom week has no stored template to write
        // to.
        if (m_iCurrentId < 1000 && iEntry < m_modified.size())
            m_modified[iEntry] = true;
    }
    return true;
}

void ScheduleFrame::OnSave(bool bEditMode)
{
    if (m_workingSet.isEmpty())
        return;
    if (!bEditMode)
    {
        // Outside edit mode nothing is written: changes committed to the custom week's entry are
        // replaced by m_customWeek.
        if (m_iCurrentId >= 1000)
            m_workingSet.last() = m_customWeek;
        return;
    }
    for (int i = 0; i <= 10 && i < m_modified.size(); ++i)
    {
        if (!m_modified.at(i))
            continue;
        Vexmira::CScheduleTemplate* pTemplate = TemplateManager()->GetSchedule(m_iBase + i);
        if (pTemplate == nullptr)
            return;
        std::map<int, std::vector<Vexmira::RecordTimeSegment>> days;
        const ScheduleWeek& week = m_workingSet.at(i);
        for (int iRow = 0; iRow < m_scenes.size(); ++iRow)
        {
            // Creates the day's list even when it has no segments, so a day that was emptied is
            // handed to SetDays as empty instead of being left out.
            std::vector<Vexmira::RecordTimeSegment>& records = days[iRow];
            for (const ScheduleTimeSegment& segment : week.value(iRow))
                records.push_back(ToStored(segment));
        }
        // One template's days are written whole or not at all; a failure keeps its flag for a retry.
        if (!pTemplate->SetDays(days))
            return;
        m_modified[i] = false;
    }
    // Showing the entry again from the working set also resets the scenes' modified flags. After
    // an early return above they stay set.
    OnLoadTemp(m_iCurrentId);
}

void ScheduleFrame::SetMaxSegmentCount(int iCount)
{
    if (iCount == m_iMaxSegments)
        return;
    // Applies to drawing and to the next FillDay; segments already on the time lines stay, even
    // above a lowered limit.
    m_iMaxSegments = iCount;
    for (ScheduleDayScene* pScene : m_scenes)
        pScene->SetMaxSegmentCount(iCount);
}

void ScheduleFrame::SetViewsLocked(bool bLocked)
{
    // Kept so that a row added later starts with the same lock.
    m_bViewsLocked = bLocked;
    for (CGraphicsView* pView : m_views)
        pView->SetLocked(bLocked);
}

#include "moc_ScheduleFrame.cpp"
