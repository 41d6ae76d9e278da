#pragma once

#include "Public/CBaseDialog.h"
#include "ScheduleTimeItem.h"
#include "ScheduleTimeSegment.h"

#include <QList>
#include <QStringList>

#include <memory>

class CRadioEditComb;
struct ScheduleKindRow;
class ScheduleDaySelect;
class ScheduleFrame;
namespace Ui
{
class ScheduleWidgetClass;
}

// The modal weekly schedule editor: the caller hands in a week, the dialog shows the stored template
// equal to it or the week as Custom, and on acceptance the caller reads the week and the template name
// back. In edit mode the stored templates of the kind are changed and saved.
class ScheduleWidget : public CBaseDialog
{
    Q_OBJECT

public:
    // The bits of the kind a caller passes: one schedule kind, with SCHEDULE_EDITABLE where OK may be
    // pressed. The kinds' templates, segment types and buttons live in one table beside the dialog.
    enum ScheduleKind : int
    {
        SCHEDULE_EDITABLE = 2,
        SCHEDULE_RECORD = 16,
        SCHEDULE_MOTION = 32,
        SCHEDULE_TAMPER = 64,
        SCHEDULE_VIDEO_LOSS = 128,
        SCHEDULE_ALARM_IN = 256,
        SCHEDULE_CAPTURE = 512,
    };

    ScheduleWidget(int iKind, QWidget* pParent = nullptr);
    ScheduleWidget(int iKind, bool bWithHoliday, QWidget* pParent, bool bShowOther);
    ~ScheduleWidget() override;

    void SetMaxSegmentCount(int iCount);
    void SetPlainMode();
    void SetReducedButtons() { SetPlainMode(); }
    // The type of the segments drawn from now on.
    void SetItemType(int iType);
    void SetSchedule(const ScheduleWeek& week);
    ScheduleWeek GetSchedule() const;
    int FindMatchingTemplate(const ScheduleWeek& week) const;
    QString GetTemplateName(int iId) const;
    // What the editor of the kind would match and name, without building it: pages name the schedule
    // they show this way on every selection.
    static int MatchingTemplate(int iKind, const ScheduleWeek& week, int iMaxSegments = 8);
    static QString TemplateName(int iKind, int iId);
    QString GetSelectedTemplateName() const;

    ScheduleFrame* Frame() const;
    CRadioEditComb* Entry(int iId) const;
    ScheduleDaySelect* DaySelect() const { return m_pDaySelect; }
    bool IsEditMode() const { return m_bEditMode; }
    bool IsEditable() const { return m_bEditable; }
    int GetCurrentTemplateId() const { return m_iCurrentId; }

signals:
    void SignalTypeChange(ScheduleTimeItem::ScheduleItemType iType);
    void SignalDeleteSelectItem();
    void LoadTempByType(int iType);
    void SaveScheduleTemp(bool bEditMode);

public slots:
    void OnBtnContinue();
    void OnBtnEvent();
    void OnBtnOther();
    void OnBtnDelete();
    void OnBtnEmpty();
    void OnBtnCopy();
    void OnTempChanged(int iId);
    void OnScenceSelected(bool bSel);
    void OnEditTemplate();
    void OnConfirm();
    void OnCancleClicked();
    void OnCloseClicked();

private:
    void Build();
    void SelectEntry(int iId, bool bHighlight);
    void ApplyTemplateState(int iId);
    void LeaveEditMode();
    bool ValidateTemplateNames();
    void CancelTemplateEdit();
    void HighlightTypeButton(int iType);
    bool IsFixedEntry(int iId) const;
    bool IsEditableStoredEntry(int iId) const;
    bool NamesChanged() const;
    // The kind's row of the table; null for a kind without one.
    const ScheduleKindRow* KindRow() const;
    // The entries' texts of the kind: the eleven templates' (stored names first), then Custom.
    static QStringList EntryTexts(int iKind);
    int SelectedEntryId() const;

    std::unique_ptr<Ui::ScheduleWidgetClass> m_pUi;
    int m_iKind;
    bool m_bWithHoliday;
    bool m_bShowOther;
    int m_iBase = 0;
    int m_iCurrentId = -1;
    int m_iTemplateAtLoad = -1;
    bool m_bEditMode = false;
    bool m_bEditable = false;
    int m_iCurrentType = ScheduleTimeItem::Continuous;
    bool m_bTemplatesChanged = false;
    QStringList m_editStartNames;
    int m_iMaxSegments = 8;
    ScheduleDaySelect* m_pDaySelect = nullptr;
    QList<CRadioEditComb*> m_entries;
};
