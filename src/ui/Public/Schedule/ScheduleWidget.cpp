/*
 * Runs the dialog that picks one of eleven stored templates, or a custom week, for one kind of
 * schedule, and that also edits those templates. Entries are numbered from 0 within the kind,
 * while the frame and the template manager use positions offset by m_iBase; m_iCurrentId and
 * m_iTemplateAtLoad hold the offset form. Choosing an entry goes through OnTempChanged, which
 * commits pending edits, sets what may be edited and tells the frame what to load. Edit mode is a
 * second state of the same dialog, and OK, Cancel and Close each act differently in it.
 */
#include "ScheduleWidget.h"

#include "DataProcess/FixedText.h"
#include "InfoMgr/CRecordScheduleMgr.h"
#include "Public/CRadioEditComb.h"
#include "Public/CRegExpValidator.h"
#include "Public/CWarningDlg.h"
#include "Public/UiUtilities.h"
#include "ScheduleDaySelect.h"
#include "ScheduleFrame.h"
#include "ui_ScheduleWidgetClass.h"

namespace
{
// Far above the stored positions, the highest being 55 + 10, so comparing with m_iBase + kCustomId
// is enough to recognise the custom week.
constexpr int kCustomId = 1000;
// The template bases in s_kindRows are multiples of this, giving each kind a block of its own.
constexpr int kTemplatesPerKind = 11;
// Stored template names hold at most this many bytes.
constexpr size_t kNameBytes = 32;

} // namespace

// One row per schedule kind: where its stored templates begin, the segment type it draws, and whether
// it offers the three type buttons and the alarm template (record and capture schedules do).
struct ScheduleKindRow
{
    // Tested as a bit, because a kind value can carry further flags such as SCHEDULE_EDITABLE.
    int iBit;
    int iTemplateBase;
    ScheduleTimeItem::ScheduleItemType type;
    bool bTypeButtons;
};

namespace
{
constexpr ScheduleKindRow s_kindRows[] = {
    {ScheduleWidget::SCHEDULE_RECORD, 0, ScheduleTimeItem::Continuous, true},
    {ScheduleWidget::SCHEDULE_MOTION, 11, ScheduleTimeItem::Motion, false},
    {ScheduleWidget::SCHEDULE_TAMPER, 22, ScheduleTimeItem::TamperArming, false},
    {ScheduleWidget::SCHEDULE_VIDEO_LOSS, 33, ScheduleTimeItem::VideoLossArming, false},
    {ScheduleWidget::SCHEDULE_ALARM_IN, 44, ScheduleTimeItem::Alarm, false},
    {ScheduleWidget::SCHEDULE_CAPTURE, 55, ScheduleTimeItem::Continuous, true},
};
} // namespace

ScheduleWidget::ScheduleWidget(int iKind, QWidget* pParent) : ScheduleWidget(iKind, false, pParent, false) {}

ScheduleWidget::ScheduleWidget(int iKind, bool bWithHoliday, QWidget* pParent, bool bShowOther)
    : CBaseDialog(pParent), m_pUi(std::make_unique<Ui::ScheduleWidgetClass>()), m_iKind(iKind),
      m_bWithHoliday(bWithHoliday), m_bShowOther(bShowOther)
{
    Build();
}

// Defined here, where the Ui class is complete, as unique_ptr needs the full type to delete it.
ScheduleWidget::~ScheduleWidget() = default;

ScheduleFrame* ScheduleWidget::Frame() const
{
    return m_pUi->m_pScheduleFrame;
}

// Maps an entry id to its widget; the custom id stands at the end of the list. An id without a
// widget gives null, which SelectEntry uses to match nothing.
CRadioEditComb* ScheduleWidget::Entry(int iId) const
{
    return iId == kCustomId ? m_entries.value(kTemplatesPerKind) : m_entries.value(iId);
}

namespace
{
// The first row whose bit is set wins. Null means no known kind, and callers then fall back to
// base 0 without type buttons.
const ScheduleKindRow* RowOfKind(int iKind)
{
    for (const ScheduleKindRow& row : s_kindRows)
    {
        if (iKind & row.iBit)
            return &row;
    }
    return nullptr;
}
} // namespace

const ScheduleKindRow* ScheduleWidget::KindRow() const
{
    return RowOfKind(m_iKind);
}

// Returns twelve texts, indexed like m_entries. Kinds with type buttons get three named defaults
// and Template01 to Template08, the others two and Template01 to Template09.
QStringList ScheduleWidget::EntryTexts(int iKind)
{
    const ScheduleKindRow* pKind = RowOfKind(iKind);
    const int iBase = pKind != nullptr ? pKind->iTemplateBase : 0;
    QStringList labels = {tr("Day Template"), tr("Business Day")};
    if (pKind != nullptr && pKind->bTypeButtons)
        labels << tr("Alarm Template");
    for (int i = 1; labels.size() < kTemplatesPerKind; ++i)
        labels << tr("Template%1").arg(i, 2, 10, QLatin1Char('0'));
    // A stored name that isn't empty replaces the default label; the Custom label is added
    // afterwards and can't be replaced.
    for (int iId = 0; iId < kTemplatesPerKind; ++iId)
    {
        if (const Vexmira::CScheduleTemplate* pTemplate =
                ScheduleFrame::TemplateManager()->GetSchedule(iBase + iId);
            pTemplate != nullptr && !pTemplate->GetName().empty())
            labels[iId] = LocalToQString(pTemplate->GetName().c_str());
    }
    labels << tr("Custom");
    return labels;
}

// Looks for a stored template equal to the week among the kind's block and returns its position
// including the base, or -1 as SetSchedule reads it.
int ScheduleWidget::MatchingTemplate(int iKind, const ScheduleWeek& week, int iMaxSegments)
{
    const ScheduleKindRow* pKind = RowOfKind(iKind);
    Vexmira::RecordScheduleWeek days;
    // Holiday takes part in the comparison just when the week has an entry for it. Other missing
    // days count as empty.
    const int iDays = week.contains(7) ? 8 : 7;
    for (int iDay = 0; iDay < iDays; ++iDay)
    {
        std::vector<Vexmira::RecordTimeSegment> records;
        for (const ScheduleTimeSegment& segment : week.value(iDay))
        {
            // Segments of zero length cover no time and would spoil the comparison.
            if (segment.GetBeginTime() != segment.GetEndTime())
                records.push_back(ScheduleFrame::ToStored(segment));
        }
        days.push_back(std::move(records));
    }
    // Eight is the frame's default maximum, and is passed to the manager as 0.
    const int iLimit = iMaxSegments == 8 ? 0 : iMaxSegments;
    return ScheduleFrame::TemplateManager()->FindSchedule(days, pKind != nullptr ? pKind->iTemplateBase : 0,
                                                          kTemplatesPerKind, iLimit);
}

// Takes an id within the kind, without the base. Anything outside 0 to 10, such as 1000 or -1,
// gives the text of the custom entry.
QString ScheduleWidget::TemplateName(int iKind, int iId)
{
    const QStringList texts = EntryTexts(iKind);
    return iId >= 0 && iId < kTemplatesPerKind ? texts.at(iId) : texts.last();
}

// Fixed entries are the built-in ones at the front, three where there is an alarm template and two
// elsewhere. So id 2 is fixed for record schedules but editable for motion schedules.
bool ScheduleWidget::IsFixedEntry(int iId) const
{
    const ScheduleKindRow* pKind = KindRow();
    const int iFixed = (pKind != nullptr && pKind->bTypeButtons) ? 3 : 2;
    return iId >= 0 && iId < iFixed;
}

bool ScheduleWidget::IsEditableStoredEntry(int iId) const
{
    return iId >= 0 && iId < kTemplatesPerKind && !IsFixedEntry(iId);
}

// Order matters here: the signals are connected before the first one is emitted, and the templates
// are loaded before an entry is chosen.
void ScheduleWidget::Build()
{
    SetCloseBtnVisible(true);
    SetTitle(tr("Templates Select"));
    SetOkBtnText(tr("OK"));
    // The handlers below decide when the dialog closes, since OK and Cancel in edit mode just
    // return to selecting.
    SetAutoAccept(false);
    SetAutoReject(false);
    SetAutoClose(false);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &ScheduleWidget::OnConfirm);
    connect(this, &CBaseDialog::ClickedCancleBtnSig, this, &ScheduleWidget::OnCancleClicked);
    connect(this, &CBaseDialog::ClickedCloseBtnSig, this, &ScheduleWidget::OnCloseClicked);

    m_pUi->setupUi(GetContentFrame());
    ScheduleFrame* pFrame = Frame();
    if (m_bWithHoliday)
        pFrame->AddHolidayRow();
    else
        pFrame->setFixedSize(721, 400);
    m_pUi->m_pBtnOther->setVisible(m_bShowOther);
    connect(this, &ScheduleWidget::SignalTypeChange, pFrame, &ScheduleFrame::SignalTypeChange);
    connect(this, &ScheduleWidget::SignalDeleteSelectItem, pFrame, &ScheduleFrame::SignalDeleteSelectItem);
    connect(this, &ScheduleWidget::LoadTempByType, pFrame, &ScheduleFrame::OnLoadTemp);
    connect(this, &ScheduleWidget::SaveScheduleTemp, pFrame, &ScheduleFrame::OnSave);
    connect(pFrame, &ScheduleFrame::SignalScenceSelected, this, &ScheduleWidget::OnScenceSelected);

    const ScheduleKindRow* pKind = KindRow();
    const bool bTypeButtons = pKind != nullptr && pKind->bTypeButtons;
    m_iBase = pKind != nullptr ? pKind->iTemplateBase : 0;
    // A kind with a single type has no buttons to choose it, so the frame is told once here. This
    // needs the connection made above.
    if (pKind != nullptr && !bTypeButtons)
        emit SignalTypeChange(pKind->type);
    if (pKind != nullptr && pKind->iBit == SCHEDULE_CAPTURE)
    {
        m_pUi->m_pBtnContinuous->setText(tr("Schedule Capture"));
        m_pUi->m_pBtnEvent->setText(tr("Event Capture"));
    }
    if (!bTypeButtons)
    {
        m_pUi->m_pBtnContinuous->hide();
        m_pUi->m_pBtnEvent->hide();
        m_pUi->m_pBtnOther->hide();
    }

    // The position in this list is the entry id, with the custom entry last. The third widget
    // holds an ordinary template for kinds without an alarm template, so go by position, not by
    // widget name.
    m_entries = {m_pUi->pDayFrame,    m_pUi->pWorkDayFrame, m_pUi->pAlarmFrame,  m_pUi->pTemp01Frame,
                 m_pUi->pTemp02Frame, m_pUi->pTemp03Frame,  m_pUi->pTemp04Frame, m_pUi->pTemp05Frame,
                 m_pUi->pTemp06Frame, m_pUi->pTemp07Frame,  m_pUi->pTemp08Frame, m_pUi->pCustomFrame};
    const QStringList texts = EntryTexts(m_iKind);
    for (int i = 0; i < m_entries.size(); ++i)
    {
        CRadioEditComb* pEntry = m_entries.at(i);
        const int iId = i < kTemplatesPerKind ? i : kCustomId;
        pEntry->OnSetText(texts.at(i));
        pEntry->SetMode(1);
        pEntry->SetId(iId);
        // The validator has the entry as its parent and is deleted with it.
        pEntry->SetValidator(new CRegExpValidator(static_cast<int>(kNameBytes), pEntry));
        connect(pEntry, &CRadioEditComb::SignalSelected, this,
                [this](int iId)
                {
                    // The mode is read at click time, so one connection serves both selecting and
                    // editing.
                    SelectEntry(iId, m_bEditMode);
                    OnTempChanged(iId);
                });
    }
    // Has to precede the OnTempChanged call below, which asks the frame to show one of these
    // templates.
    pFrame->LoadTemplates(m_iBase);

    m_pUi->m_pBtnRemove->setToolTip(tr("Remove"));
    m_pUi->m_pBtnEmpty->setToolTip(tr("Delete All"));
    m_pUi->m_pBtnCopy->setToolTip(tr("Copy to"));
    connect(m_pUi->m_pBtnContinuous, &QPushButton::clicked, this, &ScheduleWidget::OnBtnContinue);
    connect(m_pUi->m_pBtnEvent, &QPushButton::clicked, this, &ScheduleWidget::OnBtnEvent);
    connect(m_pUi->m_pBtnOther, &QPushButton::clicked, this, &ScheduleWidget::OnBtnOther);
    connect(m_pUi->m_pBtnRemove, &QPushButton::clicked, this, &ScheduleWidget::OnBtnDelete);
    connect(m_pUi->m_pBtnEmpty, &QPushButton::clicked, this, &ScheduleWidget::OnBtnEmpty);
    connect(m_pUi->m_pBtnCopy, &QPushButton::clicked, this, &ScheduleWidget::OnBtnCopy);
    connect(m_pUi->m_pBtnEditTemp, &QPushButton::clicked, this, &ScheduleWidget::OnEditTemplate);
    OkButton()->setFocus();

    OnTempChanged(0);
    setFixedSize(885, m_bWithHoliday ? 570 : 555);
}

// Makes this the sole selected entry by clearing the others; an unknown id leaves none selected.
void ScheduleWidget::SelectEntry(int iId, bool bHighlight)
{
    for (CRadioEditComb* pEntry : m_entries)
    {
        const bool bSelected = pEntry == Entry(iId);
        pEntry->SetSelected(bSelected, bHighlight);
    }
}

// Reads the selection back from the widgets; -1 means none is selected.
int ScheduleWidget::SelectedEntryId() const
{
    for (int i = 0; i < m_entries.size(); ++i)
    {
        if (m_entries.at(i)->IsSelected())
            return i < kTemplatesPerKind ? i : kCustomId;
    }
    return -1;
}

// Switches to an entry given by its id within the kind. With the capture base 55, id 3 becomes 58
// and the custom week 1055.
void ScheduleWidget::OnTempChanged(int iId)
{
    // Edits are committed before the id changes and the frame loads something else. The flag
    // remembers such commits, because at closing time a fresh commit would no longer report them.
    if (Frame()->CommitIfModified())
        m_bTemplatesChanged = true;
    const int iNewId = m_iBase + iId;
    // State is skipped for an unchanged id, so callers that switch the mode must call
    // ApplyTemplateState themselves. The load is still requested.
    if (iNewId != m_iCurrentId)
    {
        m_iCurrentId = iNewId;
        ApplyTemplateState(iId);
    }
    emit LoadTempByType(m_iCurrentId);
}

void ScheduleWidget::HighlightTypeButton(int iType)
{
    SetStyleState(m_pUi->m_pBtnContinuous, "typeLit", iType == 1);
    SetStyleState(m_pUi->m_pBtnEvent, "typeLit", iType == 2);
}

// Locks everything first and then opens what the entry and the mode permit, so nothing carries
// over from the previous entry. Remove and Copy stay disabled here until OnScenceSelected reports
// a selection.
void ScheduleWidget::ApplyTemplateState(int iId)
{
    ScheduleFrame* pFrame = Frame();
    pFrame->SetViewsLocked(true);
    SetOkBtnEnable((m_iKind & SCHEDULE_EDITABLE) != 0);
    for (QPushButton* pButton : {m_pUi->m_pBtnContinuous, m_pUi->m_pBtnEvent, m_pUi->m_pBtnOther,
                                 m_pUi->m_pBtnRemove, m_pUi->m_pBtnEmpty, m_pUi->m_pBtnCopy})
        pButton->setEnabled(false);
    // An invalid QVariant means neither lit nor unlit, the state for locked buttons.
    SetStyleState(m_pUi->m_pBtnContinuous, "typeLit", QVariant());
    SetStyleState(m_pUi->m_pBtnEvent, "typeLit", QVariant());
    SelectEntry(iId, m_bEditMode);
    // While selecting, just the custom week can be drawn on, and stored templates offer the edit
    // button instead. In edit mode the templates that aren't fixed open up as well.
    if (!m_bEditMode)
    {
        m_bEditable = iId == kCustomId;
        m_pUi->m_pBtnEditTemp->setVisible(IsEditableStoredEntry(iId));
    }
    else
    {
        m_pUi->m_pBtnEditTemp->hide();
        m_bEditable = iId == kCustomId || IsEditableStoredEntry(iId);
    }
    if (m_bEditable)
    {
        for (QPushButton* pButton :
             {m_pUi->m_pBtnContinuous, m_pUi->m_pBtnEvent, m_pUi->m_pBtnOther, m_pUi->m_pBtnEmpty})
            pButton->setEnabled(true);
        pFrame->SetViewsLocked(false);
        HighlightTypeButton(m_iCurrentType);
    }
    pFrame->SetEditable(m_bEditable);
}

void ScheduleWidget::OnBtnContinue()
{
    // Remembered so that ApplyTemplateState can light the same button again after a switch.
    m_iCurrentType = ScheduleTimeItem::Continuous;
    emit SignalTypeChange(ScheduleTimeItem::Continuous);
    HighlightTypeButton(m_iCurrentType);
}

void ScheduleWidget::OnBtnEvent()
{
    m_iCurrentType = ScheduleTimeItem::Event;
    emit SignalTypeChange(ScheduleTimeItem::Event);
    HighlightTypeButton(m_iCurrentType);
}

void ScheduleWidget::OnBtnOther()
{
    emit SignalTypeChange(ScheduleTimeItem::IPCOtherEvent);
}

void ScheduleWidget::SetItemType(int iType)
{
    emit SignalTypeChange(static_cast<ScheduleTimeItem::ScheduleItemType>(iType));
}

void ScheduleWidget::OnBtnDelete()
{
    emit SignalDeleteSelectItem();
}

void ScheduleWidget::OnBtnEmpty()
{
    Frame()->ClearAll();
}

void ScheduleWidget::OnBtnCopy()
{
    // Created on first use and kept, so the connection is made once and a choice of day isn't
    // delivered several times.
    if (m_pDaySelect == nullptr)
    {
        m_pDaySelect = new ScheduleDaySelect(this, m_bWithHoliday);
        connect(m_pDaySelect, &ScheduleDaySelect::CheckedDay, Frame(), &ScheduleFrame::OnCheckdDay);
    }
    QPushButton* pCopy = m_pUi->m_pBtnCopy;
    // Placed anew on each click, since the dialog may have been moved in between.
    m_pDaySelect->move(pCopy->mapToGlobal(pCopy->rect().bottomLeft()));
    m_pDaySelect->show();
}

void ScheduleWidget::OnScenceSelected(bool bSel)
{
    const bool bCanEdit = bSel && m_bEditable;
    m_pUi->m_pBtnRemove->setEnabled(bCanEdit);
    const bool bCustom = m_iCurrentId >= m_iBase + kCustomId;
    m_pUi->m_pBtnCopy->setEnabled(bCanEdit && (bCustom || m_bEditMode));
}

// Enters edit mode. The flag is set first because ApplyTemplateState and SelectEntry depend on it.
void ScheduleWidget::OnEditTemplate()
{
    m_bEditMode = true;
    m_pUi->m_pBtnEditTemp->hide();
    // The names at the start serve to detect changes, to check for duplicates and to restore the
    // texts on cancel.
    m_editStartNames.clear();
    for (int i = 0; i < m_entries.size(); ++i)
    {
        CRadioEditComb* pEntry = m_entries.at(i);
        m_editStartNames << pEntry->GetText();
        // Mode 2 goes to the entries whose template may be edited, 3 to the fixed and custom ones;
        // 1 is the mode outside editing.
        pEntry->SetMode(IsEditableStoredEntry(i) ? 2 : 3);
    }
    const int iSelected = SelectedEntryId();
    if (iSelected != -1)
    {
        SelectEntry(iSelected, true);
        // Called directly because the id is the same as before, and OnTempChanged alone would
        // leave the old locks in place.
        ApplyTemplateState(iSelected);
        OnTempChanged(iSelected);
    }
    SetTitle(tr("Templates Edit"));
    SetOkBtnText(tr("Save"));
}

// Returns to selecting with the same entry chosen. Callers save or cancel beforehand; this does
// neither.
void ScheduleWidget::LeaveEditMode()
{
    SetTitle(tr("Templates Select"));
    SetOkBtnText(tr("OK"));
    m_pUi->m_pBtnEditTemp->show();
    m_bEditMode = false;
    // Must be read before the loop, which deselects the entries.
    const int iSelected = SelectedEntryId();
    for (CRadioEditComb* pEntry : m_entries)
    {
        pEntry->SetSelected(false, true);
        pEntry->SetMode(1);
    }
    if (iSelected != -1)
    {
        SelectEntry(iSelected, false);
        ApplyTemplateState(iSelected);
        OnTempChanged(iSelected);
    }
    // Cleared last, because OnTempChanged above may set it.
    m_bTemplatesChanged = false;
}

bool ScheduleWidget::NamesChanged() const
{
    for (int i = 0; i < m_entries.size() && i < m_editStartNames.size(); ++i)
    {
        if (m_entries.at(i)->GetText() != m_editStartNames.at(i))
            return true;
    }
    return false;
}

// Checks the changed names first and writes them to the templates afterwards, so a rejected name
// leaves the stored ones untouched. On failure the entry shows a tip and false is returned.
bool ScheduleWidget::ValidateTemplateNames()
{
    // Names are compared with a list updated as the loop goes. From A, B the change to C, A
    // passes, since A is free by then, while B, A is refused at the first entry because B is still
    // taken.
    QStringList working = m_editStartNames;
    for (int i = 0; i < m_entries.size() && i < working.size(); ++i)
    {
        CRadioEditComb* pEntry = m_entries.at(i);
        const QString strText = pEntry->GetText();
        if (strText == m_editStartNames.at(i))
            continue;
        if (strText.trimmed().isEmpty())
        {
            pEntry->ShowTip(tr("Template name cannot be empty."));
            return false;
        }
        if (working.contains(strText))
        {
            pEntry->ShowTip(tr("Template name already exist."));
            return false;
        }
        working[i] = strText;
    }
    for (int i = 0; i < kTemplatesPerKind && i < m_editStartNames.size(); ++i)
    {
        const QString strText = m_entries.at(i)->GetText();
        if (!IsEditableStoredEntry(i) || strText == m_editStartNames.at(i))
            continue;
        Vexmira::CScheduleTemplate* pTemplate = ScheduleFrame::TemplateManager()->GetSchedule(m_iBase + i);
        if (pTemplate == nullptr)
            continue;
        const std::string strName = QStringToStdString(strText);
        // The limit applies to the bytes of the converted string, not to the characters of the
        // QString.
        pTemplate->SetName(strName.substr(0, Vexmira::Utf8PrefixLength(strName, kNameBytes)));
    }
    return true;
}

// Loads the templates again and puts the old texts back. Edited names reach the templates in
// ValidateTemplateNames, so until then resetting the widgets is enough.
void ScheduleWidget::CancelTemplateEdit()
{
    Frame()->LoadTemplates(m_iBase);
    for (int i = 0; i < m_entries.size() && i < m_editStartNames.size(); ++i)
    {
        if (IsEditableStoredEntry(i))
            m_entries.at(i)->OnSetText(m_editStartNames.at(i));
    }
}

// In edit mode OK saves the templates and goes back to selecting, with the dialog still open.
// Otherwise it commits a custom week, if one is current, and accepts.
void ScheduleWidget::OnConfirm()
{
    if (m_bEditMode)
    {
        Frame()->CommitIfModified();
        // The commit above has already happened when a name is refused, but saving waits and edit
        // mode continues.
        if (!ValidateTemplateNames())
            return;
        emit SaveScheduleTemp(true);
        LeaveEditMode();
        return;
    }
    if (m_iCurrentId >= m_iBase + kCustomId)
        Frame()->CommitIfModified();
    emit SaveScheduleTemp(false);
    accept();
}

// Cancel in edit mode gives up the editing, not the dialog. Otherwise the entry found by
// SetSchedule is chosen again before rejecting; -1 means no schedule was set.
void ScheduleWidget::OnCancleClicked()
{
    if (m_bEditMode)
    {
        CancelTemplateEdit();
        LeaveEditMode();
        return;
    }
    if (m_iTemplateAtLoad != -1 && m_iCurrentId != m_iTemplateAtLoad)
        OnTempChanged(m_iTemplateAtLoad - m_iBase);
    reject();
}

// Closing ends in accept, even when the user declines, because the earlier choice is put back
// first. The exception is a refused template name, which keeps the dialog open.
void ScheduleWidget::OnCloseClicked()
{
    const QString strTitle = tr("Information");
    const bool bOtherThanLoaded = m_iTemplateAtLoad != -1 && m_iCurrentId != m_iTemplateAtLoad;
    if (m_bEditMode)
    {
        // Kept out of the condition below so that the commit runs whatever the other operands are.
        const bool bCommitted = Frame()->CommitIfModified();
        const bool bNamesChanged = NamesChanged();
        // Covers the template on screen, those committed earlier while switching entries, and
        // plain renames.
        if (bCommitted || m_bTemplatesChanged || bNamesChanged)
        {
            if (ShowQuestionBox(strTitle, tr("Schedule template was modified, do you want to save now?"),
                                this) == 1)
            {
                if (bNamesChanged && !ValidateTemplateNames())
                    return;
                emit SaveScheduleTemp(true);
            }
            else
            {
                CancelTemplateEdit();
                if (m_iTemplateAtLoad != -1)
                    OnTempChanged(m_iTemplateAtLoad - m_iBase);
            }
        }
        else if (bOtherThanLoaded &&
                 ShowQuestionBox(strTitle, tr("Do you want to change template?"), this) != 1)
        {
            OnTempChanged(m_iTemplateAtLoad - m_iBase);
        }
    }
    else
    {
        if (bOtherThanLoaded)
        {
            // Agreeing to the change closes at once, so the question about a modified custom week
            // is not asked as well.
            if (ShowQuestionBox(strTitle, tr("Do you want to change template?"), this) == 1)
            {
                accept();
                return;
            }
            OnTempChanged(m_iTemplateAtLoad - m_iBase);
        }
        // The order of the operands matters: the commit runs for the custom week alone, and the
        // question appears after a modification was found.
        if (m_iCurrentId >= m_iBase + kCustomId && (Frame()->CommitIfModified() || m_bTemplatesChanged) &&
            ShowQuestionBox(strTitle, tr("Schedule template was modified, do you want to save now?"), this) !=
                1)
            Frame()->ShowCustomWeek();
    }
    accept();
}

// The count also goes into template matching, so set it before SetSchedule.
void ScheduleWidget::SetMaxSegmentCount(int iCount)
{
    m_iMaxSegments = iCount;
    Frame()->SetMaxSegmentCount(iCount);
}

void ScheduleWidget::SetPlainMode()
{
    m_pUi->m_pBtnEvent->show();
    m_pUi->m_pBtnOther->hide();
}

// Selects the stored template equal to the week or, failing that, hands the week to the frame as
// the custom one. A match at 47 for alarm inputs, base 44, selects entry 3.
void ScheduleWidget::SetSchedule(const ScheduleWeek& week)
{
    const int iIndex = FindMatchingTemplate(week);
    int iEntry = kCustomId;
    if (iIndex == -1)
    {
        // Done before OnTempChanged, which asks the frame to load the custom entry.
        Frame()->SetWeek(week);
        m_iTemplateAtLoad = m_iBase + kCustomId;
    }
    else
    {
        m_iTemplateAtLoad = iIndex;
        iEntry = iIndex - m_iBase;
    }
    SelectEntry(iEntry, m_bEditMode);
    OnTempChanged(iEntry);
}

ScheduleWeek ScheduleWidget::GetSchedule() const
{
    return Frame()->GetWeek();
}

int ScheduleWidget::FindMatchingTemplate(const ScheduleWeek& week) const
{
    return MatchingTemplate(m_iKind, week, m_iMaxSegments);
}

// Reads the text on the widget, so a rename not yet saved is included. An unknown id gives the
// custom entry's text, and an empty list an empty string.
QString ScheduleWidget::GetTemplateName(int iId) const
{
    if (m_entries.isEmpty())
        return QString();
    for (int i = 0; i < m_entries.size(); ++i)
    {
        if ((i < kTemplatesPerKind ? i : kCustomId) == iId)
            return m_entries.at(i)->GetText();
    }
    return m_entries.last()->GetText();
}

QString ScheduleWidget::GetSelectedTemplateName() const
{
    const int iSelected = SelectedEntryId();
    return iSelected == -1 ? QString() : Entry(iSelected)->GetText();
}

#include "moc_ScheduleWidget.cpp"
