/*
 * Edits the extra recording options of a camera: pre-record and post-record time, duration,
 * redundancy and audio. The opener sets the device type and the records, then calls ShowSettings,
 * which picks the usable widgets by device type and selects the stored values. SlotSettings writes
 * the choices back and accepts. The boxes carry the stored code as item data, and Select and
 * Picked work as a pair, so a code without an item survives a round trip.
 */
#include "AdvancedRecordCfg.h"

#include "InfoMgr/CapabilitySet/CDeviceTypeSet.h"
#include "Public/CIntValidator.h"
#include "Public/CPushButton.h"
#include "Public/CSingleton.h"
#include "ui_AdvancedRecordCfgClass.h"

#include <QComboBox>
#include <QLineEdit>

#include <algorithm>

namespace
{

// The position is the stored code: 0 is no pre-record, 3 is 15s and 7 is no limit. Reordering the
// texts would change what stored records mean.
const char* const PRE_RECORD_TEXTS[] = {
    QT_TRANSLATE_NOOP("AdvancedRecordCfg", "No PreRecord"),
    QT_TRANSLATE_NOOP("AdvancedRecordCfg", "5s"),
    QT_TRANSLATE_NOOP("AdvancedRecordCfg", "10s"),
    QT_TRANSLATE_NOOP("AdvancedRecordCfg", "15s"),
    QT_TRANSLATE_NOOP("AdvancedRecordCfg", "20s"),
    QT_TRANSLATE_NOOP("AdvancedRecordCfg", "25s"),
    QT_TRANSLATE_NOOP("AdvancedRecordCfg", "30s"),
    QT_TRANSLATE_NOOP("AdvancedRecordCfg", "No Limit"),
};
// The position is the code here too, but the steps are uneven: code 2 is 30s in this list and 10s
// in the one above.
const char* const POST_RECORD_TEXTS[] = {
    QT_TRANSLATE_NOOP("AdvancedRecordCfg", "5s"),  QT_TRANSLATE_NOOP("AdvancedRecordCfg", "10s"),
    QT_TRANSLATE_NOOP("AdvancedRecordCfg", "30s"), QT_TRANSLATE_NOOP("AdvancedRecordCfg", "1m"),
    QT_TRANSLATE_NOOP("AdvancedRecordCfg", "2m"),  QT_TRANSLATE_NOOP("AdvancedRecordCfg", "5m"),
    QT_TRANSLATE_NOOP("AdvancedRecordCfg", "10m"),
};

// A stored value no item carries leaves the list without a current item.
void Select(QComboBox* pBox, uint32_t nValue)
{
    pBox->setCurrentIndex(pBox->findData(static_cast<int>(nValue)));
}

// A list without a current item keeps the stored value: an unknown code is not turned into 0
// unless the operator picks something.
uint32_t Picked(const QComboBox* pBox, uint32_t nStored)
{
    // With the short pre-record list, a stored 7 finds no item, the index is -1, and 7 comes back
    // unchanged.
    return pBox->currentIndex() < 0 ? nStored : static_cast<uint32_t>(pBox->currentData().toInt());
}

} // namespace

AdvancedRecordCfg::AdvancedRecordCfg(QWidget* pParent)
    : CBaseDialog(pParent, true, true, true, false, true),
      m_pUi(std::make_unique<Ui::AdvancedRecordCfgClass>())
{
    m_pUi->setupUi(GetContentFrame());
    SetCloseBtnVisible(true);
    setFixedSize(390, 272);
    // Drops the button's earlier connections, so that a click runs SlotSettings, which calls
    // accept only after storing.
    OkButton()->disconnect();
    connect(OkButton(), &QAbstractButton::clicked, this, &AdvancedRecordCfg::SlotSettings);
    // 7 is the last index of PRE_RECORD_TEXTS, so the full list is the default.
    FillPreRecordList(7);
    for (int i = 0; i < static_cast<int>(std::size(POST_RECORD_TEXTS)); ++i)
        m_pUi->m_pcomboBox_PostRecord->addItem(tr(POST_RECORD_TEXTS[i]), i);
    for (QComboBox* pBox :
         {m_pUi->m_pcomboBox_Redundant, m_pUi->m_pcomboBox_AudioRecord, m_pUi->m_pcomboBox_EnableCabac})
    {
        pBox->addItem(tr("No"), 0);
        pBox->addItem(tr("Yes"), 1);
    }
    m_pUi->m_plineEdit_Duration->setValidator(
        new CIntValidator(0, MAX_DURATION, m_pUi->m_plineEdit_Duration));
    m_pUi->m_plineEdit_Duration->setToolTip(tr("Duration ranges from 0 to 60."));
}

AdvancedRecordCfg::~AdvancedRecordCfg() = default;

void AdvancedRecordCfg::FillPreRecordList(int iLast)
{
    // iLast must lie within 0 to 7, as it indexes PRE_RECORD_TEXTS. Refilling an emptied QComboBox
    // makes its first item current, so an earlier selection is lost.
    m_pUi->m_pcomboBox_PreRecord->clear();
    for (int i = 0; i <= iLast; ++i)
        m_pUi->m_pcomboBox_PreRecord->addItem(tr(PRE_RECORD_TEXTS[i]), i);
}

// Leaves out No Limit. Call it before ShowSettings: afterwards it would leave item 0 selected, and
// OK would store 0 over the real code.
void AdvancedRecordCfg::SetShortPreRecordList()
{
    FillPreRecordList(6);
}

void AdvancedRecordCfg::ShowSettings(bool bRedundancy)
{
    Ui::AdvancedRecordCfgClass& ui = *m_pUi;
    // The CABAC row is hidden whatever the device type, yet its box is still filled and read, so
    // the stored value passes through.
    ui.m_pEnableCabaclabel->hide();
    ui.m_pcomboBox_EnableCabac->hide();
    const bool bAdvanced =
        Vexmira::CSingleton<Vexmira::CDeviceTypeSet>::GetInstance()->IsAdvancedVideoType(m_iDeviceType);
    ui.m_plineEdit_Duration->setEnabled(bAdvanced);
    ui.m_pcomboBox_Redundant->setEnabled(bAdvanced);
    ui.m_pcomboBox_AudioRecord->setEnabled(bAdvanced);
    // Has to follow the general rule above, because it overrides it: a camera recorder may edit
    // the duration even when bAdvanced is false.
    if (Vexmira::CDeviceTypeSet::IsCameraRecorder(m_iDeviceType))
    {
        ui.m_plineEdit_Duration->setEnabled(true);
        ui.m_pcomboBox_AudioRecord->hide();
        ui.label_5->hide();
    }
    if (!bRedundancy)
    {
        ui.m_pcomboBox_Redundant->hide();
        ui.label_4->hide();
    }
    QDR_RECORD_CFG& record = m_record;
    Select(ui.m_pcomboBox_PreRecord, record.preRecord);
    Select(ui.m_pcomboBox_PostRecord, record.postRecord);
    // This limits the record itself, not just the text: a stored 90 becomes 60 even if the dialog
    // is then cancelled.
    if (record.recordDays > MAX_DURATION)
        record.recordDays = MAX_DURATION;
    ui.m_plineEdit_Duration->setText(QString::number(record.recordDays));
    Select(ui.m_pcomboBox_Redundant, record.redundant);
    Select(ui.m_pcomboBox_AudioRecord, record.audioRecord);
    Select(ui.m_pcomboBox_EnableCabac, m_cabac.cabac);
}

void AdvancedRecordCfg::SlotSettings()
{
    Ui::AdvancedRecordCfgClass& ui = *m_pUi;
    QDR_RECORD_CFG& record = m_record;
    record.preRecord = Picked(ui.m_pcomboBox_PreRecord, record.preRecord);
    record.postRecord = Picked(ui.m_pcomboBox_PostRecord, record.postRecord);
    // The days as a 16-bit number into the 32-bit field; the validator keeps it within 0 to 60.
    const uint16_t nDays = static_cast<uint16_t>(ui.m_plineEdit_Duration->text().trimmed().toUInt());
    // An empty edit stores 0, since toUInt returns 0 for a text that is no number.
    record.recordDays = nDays;
    // Disabled and hidden boxes are read as well; they still hold what Select set, so their fields
    // keep their values.
    record.redundant = static_cast<uint8_t>(Picked(ui.m_pcomboBox_Redundant, record.redundant));
    record.audioRecord = static_cast<uint8_t>(Picked(ui.m_pcomboBox_AudioRecord, record.audioRecord));
    m_cabac.cabac = static_cast<uint8_t>(Picked(ui.m_pcomboBox_EnableCabac, m_cabac.cabac));
    accept();
}

#include "moc_AdvancedRecordCfg.cpp"
