/*
 * Edits a camera's capture settings, with one half for continuous and one for event pictures, in a
 * private copy of the record. SetSnapshotCfg stores its inputs, asks the device for picture sizes
 * if the capability lacks them, and has ShowSettings build the form. The capability's interval
 * bounds decide whether each half uses a list or a typed number, and whether a check box can turn
 * it off. These decisions are kept in members, and SlotSettings reads them on OK to check and
 * store the values. exec() refuses to open after a cancelled read.
 */
#include "AdvancedSnapshotCfg.h"

#include "EncodingChoices.h"
#include "InfoMgr/CapabilitySet/CDeviceOperationApp.h"
#include "InfoMgr/CapabilitySet/CJpegCaptureCapability.h"
#include "Pages/Config/Frame/CConfigFrame.h"
#include "Public/CComboBox.h"
#include "Public/CIntValidator.h"
#include "Public/CPushButton.h"
#include "Public/CRankButton.h"
#include "Public/CToolTip.h"
#include "Public/UiUtilities.h"
#include "StreamConfigRecords.h"
#include "ui_AdvancedSnapshotCfgClass.h"

#include <QCheckBox>
#include <QLineEdit>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace
{

// Number of entries in SNAP_INTERVAL_TEXTS. The constructor loops up to it and ShowInterval
// compares stored intervals with it, so both must change together.
constexpr int SNAP_LIST_INTERVALS = 5;
// An interval above the list's reach shows as this one.
constexpr int SNAP_FAR_INTERVAL = 2;
constexpr uint32_t SNAP_MAX_COUNT = 255; // the count is kept in one byte

// The entry at index i stands for i + 1 seconds, and the constructor stores i + 1 as item data.
const char* const SNAP_INTERVAL_TEXTS[] = {
    QT_TRANSLATE_NOOP("AdvancedSnapshotCfg", "1s"), QT_TRANSLATE_NOOP("AdvancedSnapshotCfg", "2s"),
    QT_TRANSLATE_NOOP("AdvancedSnapshotCfg", "3s"), QT_TRANSLATE_NOOP("AdvancedSnapshotCfg", "4s"),
    QT_TRANSLATE_NOOP("AdvancedSnapshotCfg", "5s"),
};
// The placeholders are filled with the same bounds twice: in the tooltip when the form is built,
// and in the message of ReadChecked when a value is refused.
const char* const SNAP_INTERVAL_RANGE =
    QT_TRANSLATE_NOOP("AdvancedSnapshotCfg", "Interval ranges from %1 to %2.");
const char* const SNAP_COUNT_RANGE = QT_TRANSLATE_NOOP("AdvancedSnapshotCfg", "Count ranges from %1 to %2.");

// Offered with a check box: the interval may be 0, capture off.
bool SnapOffersOff(const Vexmira::CValueRangeOrList& interval)
{
    const auto& values = interval.list.values;
    return std::find(values.begin(), values.end(), 0) != values.end() ||
           (interval.range.valid && interval.range.Min == 0);
}

// Finds the smallest and largest interval. A valid range wins over the list; the list 0, 3, 10
// gives 0 and 10. With neither, both outputs keep what the caller had in them.
void SnapBoundsOf(const Vexmira::CValueRangeOrList& interval, int32_t& iMin, int32_t& iMax)
{
    if (interval.range.valid)
    {
        iMin = static_cast<int32_t>(interval.range.Min);
        iMax = static_cast<int32_t>(interval.range.Max);
        return;
    }
    const auto& values = interval.list.values;
    if (!values.empty())
    {
        iMin = *std::min_element(values.begin(), values.end());
        iMax = *std::max_element(values.begin(), values.end());
    }
}

void SnapRowShown(std::initializer_list<QWidget*> widgets, bool bShown)
{
    for (QWidget* pWidget : widgets)
        pWidget->setVisible(bShown);
}

} // namespace

AdvancedSnapshotCfg::AdvancedSnapshotCfg(QWidget* pParent)
    : CBaseDialog(pParent, true, true, true, false, true),
      m_pUi(std::make_unique<Ui::AdvancedSnapshotCfgClass>())
{
    m_pUi->setupUi(GetContentFrame());
    setFixedSize(350, 380);
    SetCloseBtnVisible(true);
    // Removes the connections the button already has, so that a click runs only SlotSettings and
    // the dialog stays open when an input is refused.
    OkButton()->disconnect();
    connect(OkButton(), &QAbstractButton::clicked, this, &AdvancedSnapshotCfg::SlotSettings);
    connect(m_pUi->m_pCheckBoxContinuous, &QCheckBox::stateChanged, this,
            &AdvancedSnapshotCfg::OnContinuousStateChanged);
    connect(m_pUi->m_pCheckBoxEvent, &QCheckBox::stateChanged, this,
            &AdvancedSnapshotCfg::OnEventStateChanged);
    // Both lists start with the fixed one to five seconds. ShowSettings later replaces a list with
    // a line edit when the capability gives more than one possible interval.
    for (QComboBox* pList : {static_cast<QComboBox*>(m_pUi->m_pTimeIntervalCmb),
                             static_cast<QComboBox*>(m_pUi->m_pEventIntervalCmb)})
    {
        for (int i = 0; i < SNAP_LIST_INTERVALS; ++i)
            pList->addItem(tr(SNAP_INTERVAL_TEXTS[i]), i + 1);
    }
}

AdvancedSnapshotCfg::~AdvancedSnapshotCfg() = default;

// Quality and rank run in opposite directions: quality 2 is rank 1, 1 is rank 2, and 0 or any
// other value is rank 3.
int AdvancedSnapshotCfg::QualityToRank(int iQuality)
{
    switch (iQuality)
    {
    case 1:
        return 2;
    case 2:
        return 1;
    default:
        return 3;
    }
}

// The inverse of QualityToRank for qualities 0 to 2: rank 1 gives 2, rank 2 gives 1, and
// everything else gives 0. The two must be changed together, or opening the dialog and pressing OK
// would alter the quality.
int AdvancedSnapshotCfg::RankToQuality(int iRank)
{
    switch (iRank)
    {
    case 1:
        return 2;
    case 2:
        return 1;
    default:
        return 0;
    }
}

// Entry point, to be called before exec(). The record is copied but the capability is kept as a
// pointer, so it must outlive its use here. Returns false only when the operator cancelled the
// read, and the form is then not filled.
bool AdvancedSnapshotCfg::SetSnapshotCfg(int32_t iUserID, int32_t iChannel, const QDR_CAPTURE_CFG& record,
                                         const Vexmira::CJpegCaptureCapability* pCapability,
                                         bool bTimingEnabled, bool bResolutionOffered)
{
    m_iUserID = iUserID;
    m_iChannel = iChannel;
    m_record = record;
    m_pCapability = pCapability;
    m_bTimingEnabled = bTimingEnabled;
    m_bResolutionOffered = bResolutionOffered;
    std::shared_ptr<const QDR_PICTURE_ABILITY> pResolutions;
    // Without the capability's resolutions the device is asked for its list.
    if ((m_pCapability == nullptr || !m_pCapability->SchedCapture.TimingCap.valid) && m_iUserID >= 0)
    {
        // The job works on copies of the two IDs and not on the dialog. A failed call gives null,
        // which leads to the built-in sizes in FillResolutions; only an empty optional means that
        // the operator cancelled.
        std::optional<std::shared_ptr<const QDR_PICTURE_ABILITY>> answer = RunConfigJob(
            parentWidget(), CConfigFrame::ReadWait(),
            [iUserID = m_iUserID, iChannel = m_iChannel]() -> std::shared_ptr<const QDR_PICTURE_ABILITY>
            {
                auto pAnswer = std::make_shared<QDR_PICTURE_ABILITY>();
                if (!Vexmira::CDeviceOperationApp().GetSnapshotResolutions(iUserID, iChannel,
                                                                           AsServiceBlock(*pAnswer)))
                    return nullptr;
                return pAnswer;
            });
        if (!answer)
        {
            m_bReadCancelled = true;
            return false;
        }
        pResolutions = std::move(*answer);
    }
    // The raw pointer is used only during this call, while pResolutions still owns the answer.
    ShowSettings(pResolutions.get());
    return true;
}

int AdvancedSnapshotCfg::exec()
{
    // The operator gave up on the device's answer: there is nothing to edit.
    if (m_bReadCancelled)
        return QDialog::Rejected;
    return CBaseDialog::exec();
}

// Enables or disables the continuous half as a whole. It covers both the list and the line edit,
// so it need not know which of them is shown.
void AdvancedSnapshotCfg::OnContinuousStateChanged(int iState)
{
    // A partially checked box says neither on nor off, so the fields stay as they are.
    if (iState != Qt::Checked && iState != Qt::Unchecked)
        return;
    const bool bOn = iState == Qt::Checked;
    for (QWidget* pWidget :
         std::initializer_list<QWidget*>{m_pUi->m_pTimeResolutionCmb, m_pUi->m_pTimeQualityRank,
                                         m_pUi->m_pTimeIntervalCmb, m_pUi->m_plineEditInterval_Continuous})
        pWidget->setEnabled(bOn);
}

// The event half's counterpart, which also covers the picture count.
void AdvancedSnapshotCfg::OnEventStateChanged(int iState)
{
    if (iState != Qt::Checked && iState != Qt::Unchecked)
        return;
    const bool bOn = iState == Qt::Checked;
    for (QWidget* pWidget : std::initializer_list<QWidget*>{
             m_pUi->m_pEventResolutionCmb, m_pUi->m_pEventQualityRank, m_pUi->m_pEventIntervalCmb,
             m_pUi->m_plineEditInterval_Event, m_pUi->m_plineEditCount})
        pWidget->setEnabled(bOn);
}

// Builds the form in a fixed order: first which rows and check boxes exist, then the resolution
// items, and last the record's values, which need both. Without a capability the interval lists
// stay and the line edits and the count row are hidden.
void AdvancedSnapshotCfg::ShowSettings(const QDR_PICTURE_ABILITY* pResolutions)
{
    Ui::AdvancedSnapshotCfgClass& ui = *m_pUi;
    SnapRowShown({ui.m_plabel_Interval_Editline, ui.m_plineEditInterval_Continuous, ui.m_label_Continuous_ms},
                 false);
    SnapRowShown({ui.m_plabel_EventInterval_Lineedit, ui.m_plineEditInterval_Event, ui.m_plabel_Event_ms},
                 false);
    if (!m_bTimingEnabled)
    {
        for (QWidget* pWidget : std::initializer_list<QWidget*>{ui.m_pTimeResolutionCmb,
                                                                ui.m_pTimeQualityRank, ui.m_pTimeIntervalCmb})
            pWidget->setEnabled(false);
    }
    const Vexmira::CJpegCaptureCapability* pCap = m_pCapability;
    const auto* pTiming = pCap != nullptr ? &pCap->SchedCapture.TimingCap : nullptr;
    const auto* pEvent = pCap != nullptr ? &pCap->SchedCapture.EventCap : nullptr;
    // Remembered for StoreInterval: where no check box is offered, a plain label takes its place
    // and the box's state is ignored on OK.
    m_bContinuousOffered = pTiming != nullptr && SnapOffersOff(pTiming->interval);
    m_bEventOffered = pEvent != nullptr && SnapOffersOff(pEvent->interval);
    ui.m_pCheckBoxContinuous->setVisible(m_bContinuousOffered);
    ui.m_plabelContinuous->setVisible(!m_bContinuousOffered);
    ui.m_pCheckBoxEvent->setVisible(m_bEventOffered);
    ui.m_plabelEvent->setVisible(!m_bEventOffered);

    bool bCountShown = false;
    if (pCap != nullptr)
    {
        SnapBoundsOf(pTiming->interval, m_continuous.iMin, m_continuous.iMax);
        // Differing bounds mean a choice of intervals, which is typed in; equal bounds keep the
        // list. A range of 0 to 10 therefore shows the edit, and a list holding only 2 shows the
        // list.
        m_bContinuousEditMode = m_continuous.iMin != m_continuous.iMax;
        SnapRowShown({ui.m_plabel_Interval_Combo, ui.m_pTimeIntervalCmb}, !m_bContinuousEditMode);
        SnapRowShown(
            {ui.m_plabel_Interval_Editline, ui.m_plineEditInterval_Continuous, ui.m_label_Continuous_ms},
            m_bContinuousEditMode);
        if (m_bContinuousEditMode)
        {
            // The validator starts at 0 even if the device's minimum is higher. ReadChecked
            // applies the real minimum on OK.
            ui.m_plineEditInterval_Continuous->setValidator(
                new CIntValidator(0, m_continuous.iMax, ui.m_plineEditInterval_Continuous));
            ui.m_plineEditInterval_Continuous->setToolTip(
                tr(SNAP_INTERVAL_RANGE).arg(m_continuous.iMin).arg(m_continuous.iMax));
            ui.m_label_Continuous_ms->setText(LocalToQString(pTiming->intervalUnit.c_str()));
        }
        SnapBoundsOf(pEvent->interval, m_event.iMin, m_event.iMax);
        // Decided separately from the continuous half, so one half can show a list and the other
        // an edit.
        m_bEventEditMode = m_event.iMin != m_event.iMax;
        SnapRowShown({ui.m_plabel_EventInterval_Combo, ui.m_pEventIntervalCmb}, !m_bEventEditMode);
        SnapRowShown({ui.m_plabel_EventInterval_Lineedit, ui.m_plineEditInterval_Event, ui.m_plabel_Event_ms},
                     m_bEventEditMode);
        if (m_bEventEditMode)
        {
            ui.m_plineEditInterval_Event->setValidator(
                new CIntValidator(0, m_event.iMax, ui.m_plineEditInterval_Event));
            ui.m_plineEditInterval_Event->setToolTip(
                tr(SNAP_INTERVAL_RANGE).arg(m_event.iMin).arg(m_event.iMax));
            ui.m_plabel_Event_ms->setText(LocalToQString(pEvent->intervalUnit.c_str()));
        }
        if (pEvent->capTimes.valid)
        {
            bCountShown = true;
            // The lower bound is capped in the same way, so that it cannot end up above the upper
            // one: 1 to 300 becomes 1 to 255, and 280 to 300 becomes 255 to 255.
            m_count.iMin = static_cast<int32_t>(std::min<uint32_t>(pEvent->capTimes.Min, SNAP_MAX_COUNT));
            // The count is stored in one byte: a larger top would be cut on the way to the device.
            m_count.iMax = static_cast<int32_t>(std::min<uint32_t>(pEvent->capTimes.Max, SNAP_MAX_COUNT));
            ui.m_plineEditCount->setValidator(
                new CIntValidator(m_count.iMin, m_count.iMax, ui.m_plineEditCount));
            ui.m_plineEditCount->setToolTip(tr(SNAP_COUNT_RANGE).arg(m_count.iMin).arg(m_count.iMax));
        }
    }
    // The row appears only when the device reports valid count limits. SlotSettings relies on its
    // being hidden to skip the count.
    SnapRowShown({ui.m_plabelCount, ui.m_plineEditCount}, bCountShown);

    // Must run before showPart, which looks for the stored resolution among the items.
    FillResolutions(pResolutions);
    // Shows resolution and quality of one half. When resolutions are not offered, the row is
    // hidden and SlotSettings leaves the stored resolution alone.
    const auto showPart = [&](QComboBox* pResolution, QWidget* pResolutionLabel, CRankButton* pRank,
                              uint16_t nResolution, uint16_t nQuality)
    {
        if (m_bResolutionOffered)
            pResolution->setCurrentIndex(pResolution->findData(static_cast<int>(nResolution)));
        else
            SnapRowShown({pResolution, pResolutionLabel}, false);
        pRank->SetRank(static_cast<uint>(QualityToRank(nQuality)));
    };
    showPart(ui.m_pTimeResolutionCmb, ui.label, ui.m_pTimeQualityRank, m_record.timingResolution,
             m_record.timingQuality);
    // Comes after the modes are decided, as the mode tells which of the two widgets gets the
    // value.
    ShowInterval(m_bContinuousEditMode, ui.m_pCheckBoxContinuous, ui.m_pTimeIntervalCmb,
                 ui.m_plineEditInterval_Continuous, m_record.timingInterval, true);
    showPart(ui.m_pEventResolutionCmb, ui.label_4, ui.m_pEventQualityRank, m_record.eventResolution,
             m_record.eventQuality);
    ShowInterval(m_bEventEditMode, ui.m_pCheckBoxEvent, ui.m_pEventIntervalCmb, ui.m_plineEditInterval_Event,
                 m_record.eventInterval, false);
    ui.m_plineEditCount->setText(QString::number(m_record.eventCount));
}

void AdvancedSnapshotCfg::ShowInterval(bool bEditMode, QCheckBox* pBox, QComboBox* pList, QLineEdit* pEdit,
                                       uint32_t nInterval, bool bContinuous)
{
    if (bEditMode)
    {
        // An interval of 0 means that capture is off, so the edit is not given a 0 to show.
        if (nInterval != 0)
            pEdit->setText(QString::number(nInterval));
    }
    else
    {
        // A stored 4 selects "4s" and a stored 7 selects "2s". For 0 there is no item, which
        // leaves the list without a selection.
        const int iShown = nInterval > static_cast<uint32_t>(SNAP_LIST_INTERVALS)
                               ? SNAP_FAR_INTERVAL
                               : static_cast<int>(nInterval);
        pList->setCurrentIndex(pList->findData(iShown));
    }
    // The box tells whether capture runs, in either mode: left unchecked in list mode, OK would turn
    // a running capture off.
    const bool bOn = nInterval != 0;
    // setChecked signals only a real change. A box that already has the right state would leave
    // the fields as they were, so the matching slot is called directly below.
    pBox->setChecked(bOn);
    if (bContinuous)
        OnContinuousStateChanged(bOn ? Qt::Checked : Qt::Unchecked);
    else
        OnEventStateChanged(bOn ? Qt::Checked : Qt::Unchecked);
    // The slot may just have enabled the fields, so they are disabled again when continuous
    // capture is not available. Doing this only in ShowSettings before the values are shown would
    // not last.
    if (bContinuous && !m_bTimingEnabled)
    {
        for (QWidget* pWidget : std::initializer_list<QWidget*>{
                 m_pUi->m_pTimeResolutionCmb, m_pUi->m_pTimeQualityRank, m_pUi->m_pTimeIntervalCmb})
            pWidget->setEnabled(false);
    }
}

// Takes the sizes from the first source available: the capability, with a list for each half; the
// device's answer, with the same sizes for both; or three built-in sizes. It must test the
// capability just as SetSnapshotCfg does, since that test decides whether the device was asked.
void AdvancedSnapshotCfg::FillResolutions(const QDR_PICTURE_ABILITY* pResolutions)
{
    Ui::AdvancedSnapshotCfgClass& ui = *m_pUi;
    ui.m_pTimeResolutionCmb->clear();
    ui.m_pEventResolutionCmb->clear();
    if (m_pCapability != nullptr && m_pCapability->SchedCapture.TimingCap.valid)
    {
        for (const auto& entry : m_pCapability->SchedCapture.TimingCap.resolutions)
            ui.m_pTimeResolutionCmb->addItem(LocalToQString(entry.resolutionName.c_str()), entry.index);
        for (const auto& entry : m_pCapability->SchedCapture.EventCap.resolutions)
            ui.m_pEventResolutionCmb->addItem(LocalToQString(entry.resolutionName.c_str()), entry.index);
        return;
    }
    if (pResolutions != nullptr)
    {
        // Counts as the device gives them are cut to the room the answer has.
        for (const EncodingChoices::Item& item :
             EncodingChoices::ResolutionsFromAnswer(Vexmira::ReadAbilityLists(
                 Vexmira::RecordBytes(*pResolutions).data(), sizeof(*pResolutions))))
        {
            ui.m_pTimeResolutionCmb->addItem(item.strText, item.iData);
            ui.m_pEventResolutionCmb->addItem(item.strText, item.iData);
        }
        return;
    }
    // The data are the codes the record stores, and they do not follow the order shown: QCIF is 1,
    // CIF 0 and 4CIF 2.
    for (QComboBox* pList : {static_cast<QComboBox*>(ui.m_pTimeResolutionCmb),
                             static_cast<QComboBox*>(ui.m_pEventResolutionCmb)})
    {
        pList->addItem("QCIF", 1);
        pList->addItem("CIF", 0);
        pList->addItem("4CIF", 2);
    }
}

// Reads a number and holds it to the range, both ends included. On refusal it focuses the field,
// shows the allowed range and leaves nValue untouched.
bool AdvancedSnapshotCfg::ReadChecked(QLineEdit* pEdit, const Range& range, const char* pszText,
                                      uint32_t& nValue)
{
    // Empty or non-numeric text reads as 0, so it is refused unless the range includes 0.
    const int iValue = pEdit->text().trimmed().toInt();
    if (iValue < range.iMin || iValue > range.iMax)
    {
        pEdit->setFocus();
        CToolTip::ShowText(pEdit->mapToGlobal(QPoint(0, 0)), tr(pszText).arg(range.iMin).arg(range.iMax),
                           pEdit);
        return false;
    }
    nValue = static_cast<uint32_t>(iValue);
    return true;
}

// Works out the interval to store for one half. An offered but unchecked box gives 0, capture off,
// without looking at the edit, so a leftover bad number there does not block OK. Otherwise the
// value comes from the edit or the list. nInterval is written only on success.
bool AdvancedSnapshotCfg::StoreInterval(bool bOffered, bool bEditMode, QCheckBox* pBox, QComboBox* pList,
                                        QLineEdit* pEdit, const Range& range, uint32_t& nInterval)
{
    uint32_t nValue = 0;
    if (bOffered && !pBox->isChecked())
        nValue = 0;
    else if (bEditMode)
    {
        if (!ReadChecked(pEdit, range, SNAP_INTERVAL_RANGE, nValue))
            return false;
    }
    else
        nValue = static_cast<uint32_t>(std::max(0, pList->currentData().toInt()));
    nInterval = nValue;
    return true;
}

// Goes through the fields in order and returns at the first refused one without calling accept(),
// so the dialog stays open. Fields handled before that point are already in the record and are
// written again from the form at the next OK.
void AdvancedSnapshotCfg::SlotSettings()
{
    Ui::AdvancedSnapshotCfgClass& ui = *m_pUi;
    QDR_CAPTURE_CFG& record = m_record;
    // Without offered resolutions the hidden list is not read, so the record keeps its own value.
    if (m_bResolutionOffered)
        record.timingResolution =
            static_cast<uint16_t>(std::max(0, ui.m_pTimeResolutionCmb->currentData().toInt()));
    record.timingQuality =
        static_cast<uint16_t>(RankToQuality(static_cast<int>(ui.m_pTimeQualityRank->GetRank())));
    uint32_t nInterval = 0;
    if (!StoreInterval(m_bContinuousOffered, m_bContinuousEditMode, ui.m_pCheckBoxContinuous,
                       ui.m_pTimeIntervalCmb, ui.m_plineEditInterval_Continuous, m_continuous, nInterval))
        return;
    record.timingInterval = nInterval;
    if (m_bResolutionOffered)
        record.eventResolution =
            static_cast<uint16_t>(std::max(0, ui.m_pEventResolutionCmb->currentData().toInt()));
    record.eventQuality =
        static_cast<uint16_t>(RankToQuality(static_cast<int>(ui.m_pEventQualityRank->GetRank())));
    // nInterval can be reused here, because StoreInterval sets it anew whenever it returns true.
    if (!StoreInterval(m_bEventOffered, m_bEventEditMode, ui.m_pCheckBoxEvent, ui.m_pEventIntervalCmb,
                       ui.m_plineEditInterval_Event, m_event, nInterval))
        return;
    record.eventInterval = nInterval;
    // A count row that is not shown has nothing to check or store.
    if (m_bEventOffered && !ui.m_plineEditCount->isHidden())
    {
        uint32_t nCount = 0;
        if (!ReadChecked(ui.m_plineEditCount, m_count, SNAP_COUNT_RANGE, nCount))
            return;
        // ShowSettings capped the bounds at 255, so a count that passed the check fits into the
        // byte.
        record.eventCount = static_cast<uint8_t>(nCount);
    }
    accept();
}

#include "moc_AdvancedSnapshotCfg.cpp"
