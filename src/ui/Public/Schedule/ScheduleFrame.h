#pragma once

#include "ScheduleTimeItem.h"
#include "ScheduleTimeSegment.h"

#include <QFrame>
#include <QList>
#include <QTime>

#include <cstdint>

class CGraphicsView;
class QLineEdit;
class QPushButton;
class ScheduleDayScene;
namespace Vexmira
{
class CRecordScheduleMgr;
struct RecordTimeSegment;
} // namespace Vexmira

// The body of the weekly schedule editor: one row per weekday (and on request Holiday), each a day
// button over a day time line, and the working set of the eleven stored templates of the editor's kind
// plus one custom week.
class ScheduleFrame : public QFrame
{
    Q_OBJECT

public:
    explicit ScheduleFrame(QWidget* pParent = nullptr);

    void AddHolidayRow();
    int RowCount() const { return static_cast<int>(m_scenes.size()); }

    void LoadTemplates(int iBase);
    void SetWeek(const ScheduleWeek& week);
    ScheduleWeek GetWeek() const;
    bool CommitIfModified();
    void ShowCustomWeek();
    void ClearAll();
    void SetMaxSegmentCount(int iCount);
    void SetEditable(bool bEditable) { m_bEditable = bEditable; }
    void SetViewsLocked(bool bLocked);
    bool AreViewsLocked() const { return m_bViewsLocked; }

    int GetCurrentDay() const { return m_iCurrentDay; }
    int GetCurrentTemplateId() const { return m_iCurrentId; }
    ScheduleDayScene* Scene(int iRow) const { return m_scenes.value(iRow); }
    CGraphicsView* View(int iRow) const { return m_views.value(iRow); }
    QPushButton* DayButton(int iRow) const { return m_dayButtons.value(iRow); }
    QLineEdit* TimeLabel() const { return m_pTimeLabel; }
    const QList<ScheduleWeek>& WorkingSet() const { return m_workingSet; }
    bool IsTemplateModified(int i) const { return m_modified.value(i); }

    // The store of the templates: the process's manager unless one is set (tests set their own).
    static void SetTemplateManager(Vexmira::CRecordScheduleMgr* pManager);
    static Vexmira::CRecordScheduleMgr* TemplateManager();
    // Segments as the template store keeps them (times on 2 January 2010, ends a second early
    // unless they end at 23:59) and back.
    static Vexmira::RecordTimeSegment ToStored(const ScheduleTimeSegment& segment);
    static ScheduleTimeSegment FromStored(const Vexmira::RecordTimeSegment& record);

signals:
    void SignalTypeChange(ScheduleTimeItem::ScheduleItemType type);
    void SignalDeleteSelectItem();
    void SignalScenceSelected(bool bSelected);

public slots:
    // From the day of the row: that day becomes the selected one and the time label shows the times.
    void OnTimeItemChange(int iRow, QTime begin, QTime end, QPoint ptMouse);
    void OnCopy(int iForm, int iTo);
    void OnSave(bool bEditMode);
    void OnCheckdDay(int iDay);
    void TimeItemDeleteSelect();
    void OnBtnClickedDay(int iRow);
    void OnLoadTemp(int iType);

private:
    void AddDayRow(int iRow);
    void HighlightDay(int iRow);
    void LoadTemplate(int i);
    void FillDay(int iRow, const std::vector<ScheduleTimeSegment>& segments, bool bSetEditable);
    int EntryOfId(int iId) const;
    std::vector<ScheduleTimeSegment> DaySegments(int iRow) const;

    QList<QPushButton*> m_dayButtons;
    QList<ScheduleDayScene*> m_scenes;
    QList<CGraphicsView*> m_views;
    QList<QWidget*> m_rowWidgets;
    QLineEdit* m_pTimeLabel;
    int m_iCurrentDay = -1;
    int m_iBase = -1;
    int m_iMaxSegments = 8;
    bool m_bViewsLocked = true;
    bool m_bEditable = false;
    int m_iCurrentId = -1;
    ScheduleWeek m_customWeek;
    QList<ScheduleWeek> m_workingSet;
    QList<bool> m_modified;
};
