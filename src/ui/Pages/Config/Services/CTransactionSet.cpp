/*
 * Edits the four parts of an ATM text layout through one shared set of widgets. Three parts are
 * single field records; the trade action part is a list that is shown one entry at a time. When a
 * combo box moves to another part or action, the input is checked, stored into the entry being
 * left and replaced by the new entry's values. The shown part and action are remembered apart from
 * the combo boxes, which have already moved when their handlers run. OK checks and stores the
 * entry on screen, then accepts. The layout arrays must be filled before ShowSettings.
 */
#include "CTransactionSet.h"

#include "Pages/Config/DevicePages/AtmText.h"
#include "Public/CIntValidator.h"
#include "Public/CRegExpValidator.h"
#include "Public/FitRectToScreen.h"

#include "ui_CTransactionSetClass.h"

#include <QButtonGroup>

#include <type_traits>

namespace
{

// The trade actions the dialog offers; the list's last entries are carried as they came.
constexpr int ACTIONS = 10;
// The position of the trade action part in the main type list. The other positions, 0, 2 and 3,
// stand for field records.
constexpr int TRADE_ACTION = 1;
// ActionEntry checks its index against ACTIONS alone, so the array must have at least that many
// entries.
static_assert(ACTIONS <= std::extent_v<decltype(QDR_ATM_ACTION_LIST::actions)>);

// The parts the page hands over, by their fields.
template <class Record, size_t N> Record& Fields(std::array<uint8_t, N>& bytes)
{
    // A struct whose size differs from its byte array fails to compile instead of reaching past
    // the end. The result refers to the array itself, so writing through it changes the stored
    // layout.
    static_assert(sizeof(Record) == N);
    return *reinterpret_cast<Record*>(bytes.data());
}

// N is deduced from the field, so the length passed on cannot drift from the struct.
template <size_t N> QString Text(const char (&field)[N])
{
    return AtmText::Read(reinterpret_cast<const uint8_t*>(field), N);
}

template <size_t N> void PutText(char (&field)[N], const QString& strText)
{
    AtmText::Write(reinterpret_cast<uint8_t*>(field), N, strText);
}

QString Number(uint32_t nValue)
{
    return QString::number(nValue);
}

} // namespace

CTransactionSet::CTransactionSet(QWidget* pParent)
    : CBaseDialog(pParent), m_pUi(std::make_unique<Ui::CTransactionSetClass>())
{
    m_pUi->setupUi(GetContentFrame());
    SetCloseBtnVisible(true);
    FixSizeWidenedToContent(this, GetContentFrame(), 550, 700);
    Ui::CTransactionSetClass& ui = *m_pUi;
    // The order is fixed by the code: the index chooses the record in FieldRecord, and index 1
    // must remain the trade action. Nothing is connected yet, so filling the lists triggers no
    // handler.
    ui.m_pcomboBoxMainType->addItems(
        {tr("Card NO."), tr("Trade Action"), tr("Trade amount"), tr("Serial NO.")});
    // The ten texts stand in the order of the record's actions array, as the index is used
    // directly to pick the entry: Query at index 5 edits actions[5].
    ui.m_pcomboBoxSubType->addItems({tr("InCard"), tr("OutCard"), tr("Trigger Channel"), tr("SetTime"),
                                     tr("GetStatus"), tr("Query"), tr("WithDraw"), tr("Deposit"),
                                     tr("Change Password"), tr("Transfer")});
    // The button ids are the numbers kept in the records: location 0 token and 1 fixed, length 0
    // variable, 1 fixed and 2 auto, overlay 0 none and 1 custom. Changing an id would change what
    // is stored.
    m_pLocation = new QButtonGroup(this);
    m_pLocation->addButton(ui.m_pradioTokenOffset, 0);
    m_pLocation->addButton(ui.m_pradioFixedOffset, 1);
    m_pLength = new QButtonGroup(this);
    m_pLength->addButton(ui.m_pradioVariable, 0);
    m_pLength->addButton(ui.m_pradioFixed, 1);
    m_pLength->addButton(ui.m_pradioAuto, 2);
    m_pOverlay = new QButtonGroup(this);
    m_pOverlay->addButton(ui.m_pradioNone, 0);
    m_pOverlay->addButton(ui.m_pradioCustom, 1);
    // An empty tip means that the field gets no tool tip.
    const auto range = [](QLineEdit* pEdit, int iTop, const QString& strTip)
    {
        pEdit->setValidator(new CIntValidator(0, iTop, pEdit));
        if (!strTip.isEmpty())
            pEdit->setToolTip(strTip);
    };
    range(ui.m_plineEditFixedOffset, 99999, QString());
    // The top of 255 for this field and the next is the largest value of the uint8_t they are cast
    // to in SaveLocation.
    range(ui.m_plineEditMultiplier, 255, tr("Multiplier range is 0 to 255."));
    range(ui.m_plineEditExtraLen, 255, tr("Extra length range is 0 to 255."));
    range(ui.m_plineEditFixed, 32, tr("Fixed length range is 0 to 32."));
    range(ui.m_plineEditMin, 32, tr("Min value range is 0 to 32."));
    range(ui.m_plineEditMax, 32, tr("Max value range is 0 to 32."));
    range(ui.m_plineEditLengthValue, 99999, QString());
    range(ui.m_plineEditPosition, 99999, QString());
    range(ui.m_plineEditX, 704, tr("X-axis range is 0 to 704."));
    range(ui.m_plineEditY, 544, tr("Y-axis range is 0 to 544."));
    for (QLineEdit* pEdit : {ui.m_plineEditTokenValue, ui.m_plineEditTermination, ui.m_plineEditDisplay,
                             ui.m_plineEditActionCode})
        pEdit->setValidator(new CRegExpValidator(10, pEdit));
    // Drops the connections already made to the button's clicked signal, so OK closes the dialog
    // only through OnSlotSettings. It has to come before the connect below, which it would
    // otherwise remove too.
    disconnect(OkButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(OkButton(), &QAbstractButton::clicked, this, &CTransactionSet::OnSlotSettings);
    connect(ui.m_pcomboBoxMainType, &QComboBox::currentIndexChanged, this,
            &CTransactionSet::OnMainTypeChanged);
    connect(ui.m_pcomboBoxSubType, &QComboBox::currentIndexChanged, this, &CTransactionSet::OnSubTypeChanged);
    // idClicked reports clicks by the user and not setChecked, so the three handlers can check a
    // button themselves without being called again.
    connect(m_pLocation, &QButtonGroup::idClicked, this, &CTransactionSet::OnClickLocation);
    connect(m_pLength, &QButtonGroup::idClicked, this, &CTransactionSet::OnClickLength);
    connect(m_pOverlay, &QButtonGroup::idClicked, this, &CTransactionSet::OnClickOverlay);
}

// Defined here, where the Ui type is complete, because deleting the Ui object needs that.
CTransactionSet::~CTransactionSet() = default;

// Maps a main type to its layout array, whose number is one higher than the index: type 2 edits
// m_aLayout3. The trade action and unknown types give null, as they have no field record.
QDR_ATM_FIELD* CTransactionSet::FieldRecord(int iMainType)
{
    switch (iMainType)
    {
    case 0:
        return &Fields<QDR_ATM_FIELD>(m_aLayout1);
    case 2:
        return &Fields<QDR_ATM_FIELD>(m_aLayout3);
    case 3:
        return &Fields<QDR_ATM_FIELD>(m_aLayout4);
    default:
        return nullptr;
    }
}

// Null for an index outside 0 to 9, which includes the -1 of an empty selection, so callers test
// the result before using it.
QDR_ATM_ACTION* CTransactionSet::ActionEntry(int iSubType)
{
    return iSubType >= 0 && iSubType < ACTIONS ? &Fields<QDR_ATM_ACTION_LIST>(m_aLayout2).actions[iSubType]
                                               : nullptr;
}

void CTransactionSet::ShowSettings()
{
    // With signals on, a move back to index 0 would run OnMainTypeChanged, which stores whatever
    // the widgets hold into the part shown before. Blocking them and calling ShowMainType directly
    // loads fresh values, also when the index is 0 already.
    m_pUi->m_pcomboBoxMainType->blockSignals(true);
    m_pUi->m_pcomboBoxMainType->setCurrentIndex(0);
    m_pUi->m_pcomboBoxMainType->blockSignals(false);
    ShowMainType(0);
}

// Loads a part into the widgets and remembers it as the current one. It stores nothing, so the
// part shown before must be saved first. An unknown type leaves everything as it is.
void CTransactionSet::ShowMainType(int iType)
{
    Ui::CTransactionSetClass& ui = *m_pUi;
    if (iType == 0 || iType == 2 || iType == 3)
    {
        m_iMainType = iType;
        ShowFieldRecord(*FieldRecord(iType));
        return;
    }
    if (iType != TRADE_ACTION)
        return;
    m_iMainType = TRADE_ACTION;
    // Set before the combo box moves: OnSubTypeChanged then finds its index equal to m_iSubType
    // and returns, instead of storing the widgets, which still show another part, into an action
    // entry.
    m_iSubType = 0;
    ui.m_pcomboBoxSubType->setCurrentIndex(0);
    ShowActionEntry(0);
    // Trade actions have no length settings, so this whole group is disabled. CheckInput then
    // passes over its empty fields.
    for (QWidget* pWidget :
         {static_cast<QWidget*>(ui.m_pradioFixed), static_cast<QWidget*>(ui.m_plineEditFixed),
          static_cast<QWidget*>(ui.m_pradioVariable), static_cast<QWidget*>(ui.m_plabelMin),
          static_cast<QWidget*>(ui.m_plineEditMin), static_cast<QWidget*>(ui.m_plabelMax),
          static_cast<QWidget*>(ui.m_plineEditMax), static_cast<QWidget*>(ui.m_plabelTermination),
          static_cast<QWidget*>(ui.m_plineEditTermination),
          static_cast<QWidget*>(ui.m_pradioASCIITermination),
          static_cast<QWidget*>(ui.m_pradioHEXTermination), static_cast<QWidget*>(ui.m_pradioAuto),
          static_cast<QWidget*>(ui.m_plabelLength), static_cast<QWidget*>(ui.m_plineEditLengthValue),
          static_cast<QWidget*>(ui.m_plabelPosition), static_cast<QWidget*>(ui.m_plineEditPosition)})
        pWidget->setEnabled(false);
    // Enabled explicitly, as DisableAll or a field record shown earlier may have disabled them.
    for (QWidget* pWidget :
         {static_cast<QWidget*>(ui.m_pcomboBoxSubType), static_cast<QWidget*>(ui.m_plineEditDisplay),
          static_cast<QWidget*>(ui.m_plabelActionCode), static_cast<QWidget*>(ui.m_plineEditActionCode),
          static_cast<QWidget*>(ui.m_pradioASCIIAction), static_cast<QWidget*>(ui.m_pradioHEXAction)})
        pWidget->setEnabled(true);
}

// Fills the texts first and then lets the three click handlers select the mode buttons and enable
// the fields that belong to them. The values of modes not in use are loaded too, so they are at
// hand when the operator switches.
void CTransactionSet::ShowFieldRecord(const QDR_ATM_FIELD& record)
{
    Ui::CTransactionSetClass& ui = *m_pUi;
    ui.m_plineEditFixedOffset->setText(Number(record.where.fixedOffset));
    AtmText::Show(ui.m_plineEditTokenValue, Text(record.where.token));
    ui.m_plineEditMultiplier->setText(Number(record.where.multiplier));
    ui.m_plineEditExtraLen->setText(Number(record.where.extraLength));
    ui.m_plineEditFixed->setText(Number(record.fixedLength));
    ui.m_plineEditMin->setText(Number(record.minLength));
    ui.m_plineEditMax->setText(Number(record.maxLength));
    AtmText::Show(ui.m_plineEditTermination, Text(record.terminator));
    ui.m_plineEditLengthValue->setText(Number(record.lengthValue));
    ui.m_plineEditPosition->setText(Number(record.lengthPosition));
    ui.m_plineEditX->setText(Number(record.x));
    ui.m_plineEditY->setText(Number(record.y));
    AtmText::Show(ui.m_plineEditDisplay, Text(record.prefix));
    (record.where.tokenMode != 0 ? ui.m_pradioHEXToken : ui.m_pradioASCIIToken)->setChecked(true);
    (record.terminatorMode != 0 ? ui.m_pradioHEXTermination : ui.m_pradioASCIITermination)->setChecked(true);
    OnClickLocation(record.where.location != 0 ? 1 : 0);
    const uint8_t byLength = record.lengthMode;
    // A length mode other than 0 or 1 is shown as auto; a stored 7, for example, selects id 2 and
    // is saved as 2.
    OnClickLength(byLength == 0 || byLength == 1 ? byLength : 2);
    OnClickOverlay(record.overlay == 1 ? 1 : 0);
    // The action list and action code belong to trade actions and are closed while a field record
    // is shown.
    ui.m_pcomboBoxSubType->setEnabled(false);
    ui.m_plineEditDisplay->setEnabled(true);
    for (QWidget* pWidget :
         {static_cast<QWidget*>(ui.m_plabelActionCode), static_cast<QWidget*>(ui.m_plineEditActionCode),
          static_cast<QWidget*>(ui.m_pradioASCIIAction), static_cast<QWidget*>(ui.m_pradioHEXAction)})
        pWidget->setEnabled(false);
}

// Loads one action entry. The length widgets are not touched, since an entry has no such values,
// and m_iSubType is left for the caller to set.
void CTransactionSet::ShowActionEntry(int iSubType)
{
    const QDR_ATM_ACTION* pEntry = ActionEntry(iSubType);
    if (pEntry == nullptr)
        return;
    Ui::CTransactionSetClass& ui = *m_pUi;
    ui.m_plineEditFixedOffset->setText(Number(pEntry->where.fixedOffset));
    AtmText::Show(ui.m_plineEditTokenValue, Text(pEntry->where.token));
    ui.m_plineEditMultiplier->setText(Number(pEntry->where.multiplier));
    ui.m_plineEditExtraLen->setText(Number(pEntry->where.extraLength));
    ui.m_plineEditX->setText(Number(pEntry->x));
    ui.m_plineEditY->setText(Number(pEntry->y));
    AtmText::Show(ui.m_plineEditDisplay, Text(pEntry->prefix));
    AtmText::Show(ui.m_plineEditActionCode, Text(pEntry->code));
    (pEntry->where.tokenMode != 0 ? ui.m_pradioHEXToken : ui.m_pradioASCIIToken)->setChecked(true);
    (pEntry->codeMode != 0 ? ui.m_pradioHEXAction : ui.m_pradioASCIIAction)->setChecked(true);
    OnClickLocation(pEntry->where.location != 0 ? 1 : 0);
    OnClickOverlay(pEntry->overlay != 0 ? 1 : 0);
}

// Serves both a click and the loading of a record, so it selects the button as well as enabling
// the fields. Token and fixed offset exclude each other: id 0 opens the token group and closes the
// offset field, id 1 does the reverse.
void CTransactionSet::OnClickLocation(int iId)
{
    Ui::CTransactionSetClass& ui = *m_pUi;
    // The buttons themselves may have been disabled by DisableAll.
    ui.m_pradioTokenOffset->setEnabled(true);
    ui.m_pradioFixedOffset->setEnabled(true);
    if (iId != 0 && iId != 1)
        return;
    const bool bToken = iId == 0;
    (bToken ? ui.m_pradioTokenOffset : ui.m_pradioFixedOffset)->setChecked(true);
    ui.m_plineEditFixedOffset->setEnabled(!bToken);
    for (QWidget* pWidget :
         {static_cast<QWidget*>(ui.m_plabelTokenValue), static_cast<QWidget*>(ui.m_plineEditTokenValue),
          static_cast<QWidget*>(ui.m_pradioASCIIToken), static_cast<QWidget*>(ui.m_pradioHEXToken),
          static_cast<QWidget*>(ui.m_plabelMultiplier), static_cast<QWidget*>(ui.m_plineEditMultiplier),
          static_cast<QWidget*>(ui.m_plabelExtraLen), static_cast<QWidget*>(ui.m_plineEditExtraLen)})
        pWidget->setEnabled(bToken);
}

// Opens the fields of one length mode and closes those of the other two. This enabled state
// decides which fields CheckInput requires to be filled.
void CTransactionSet::OnClickLength(int iId)
{
    Ui::CTransactionSetClass& ui = *m_pUi;
    for (QWidget* pWidget : {static_cast<QWidget*>(ui.m_pradioVariable),
                             static_cast<QWidget*>(ui.m_pradioFixed), static_cast<QWidget*>(ui.m_pradioAuto)})
        pWidget->setEnabled(true);
    if (iId < 0 || iId > 2)
        return;
    (iId == 0 ? ui.m_pradioVariable : iId == 1 ? ui.m_pradioFixed : ui.m_pradioAuto)->setChecked(true);
    ui.m_plineEditFixed->setEnabled(iId == 1);
    for (QWidget* pWidget :
         {static_cast<QWidget*>(ui.m_plabelMin), static_cast<QWidget*>(ui.m_plineEditMin),
          static_cast<QWidget*>(ui.m_plabelMax), static_cast<QWidget*>(ui.m_plineEditMax),
          static_cast<QWidget*>(ui.m_plabelTermination), static_cast<QWidget*>(ui.m_plineEditTermination),
          static_cast<QWidget*>(ui.m_pradioASCIITermination),
          static_cast<QWidget*>(ui.m_pradioHEXTermination)})
        pWidget->setEnabled(iId == 0);
    for (QWidget* pWidget :
         {static_cast<QWidget*>(ui.m_plabelLength), static_cast<QWidget*>(ui.m_plineEditLengthValue),
          static_cast<QWidget*>(ui.m_plabelPosition), static_cast<QWidget*>(ui.m_plineEditPosition)})
        pWidget->setEnabled(iId == 2);
}

// The coordinates can be edited only with a custom overlay; with none they are closed and
// SaveOverlay leaves the stored ones alone.
void CTransactionSet::OnClickOverlay(int iId)
{
    Ui::CTransactionSetClass& ui = *m_pUi;
    ui.m_pradioCustom->setEnabled(true);
    ui.m_pradioNone->setEnabled(true);
    if (iId != 0 && iId != 1)
        return;
    (iId == 1 ? ui.m_pradioCustom : ui.m_pradioNone)->setChecked(true);
    for (QWidget* pWidget : {static_cast<QWidget*>(ui.m_plabelX), static_cast<QWidget*>(ui.m_plineEditX),
                             static_cast<QWidget*>(ui.m_plabelY), static_cast<QWidget*>(ui.m_plineEditY)})
        pWidget->setEnabled(iId == 1);
}

// Closes the form before another part is shown, and ShowMainType opens what that part needs. The
// main type list and the headings in the keep list stay enabled.
void CTransactionSet::DisableAll()
{
    Ui::CTransactionSetClass& ui = *m_pUi;
    const QList<QWidget*> keep = {
        ui.label_138, ui.label_223, ui.label_224, ui.label_225,           ui.label_226, ui.line_34,
        ui.line_35,   ui.line_36,   ui.line_37,   ui.m_pcomboBoxMainType, ui.label_241, ui.m_plabelSubType};
    for (QWidget* pWidget : GetContentFrame()->findChildren<QWidget*>())
    {
        // Direct children of the frame are enough, because Qt disables the contents of a widget
        // along with it.
        if (!keep.contains(pWidget) && pWidget->parentWidget() == GetContentFrame())
            pWidget->setEnabled(false);
    }
}

// Must pass before SaveCurrent, which converts the texts without looking at errors; toUInt would
// turn an empty field into 0. The first failure is reported and ends the check.
bool CTransactionSet::CheckInput()
{
    Ui::CTransactionSetClass& ui = *m_pUi;
    const struct
    {
        QLineEdit* pEdit;
        QString strText;
    } empties[] = {
        {ui.m_plineEditFixedOffset, tr("Fixed offset cannot be empty.")},
        {ui.m_plineEditMultiplier, tr("Multiplier cannot be empty.")},
        {ui.m_plineEditExtraLen, tr("Extra character len cannot be empty.")},
        {ui.m_plineEditFixed, tr("Fixed cannot be empty.")},
        {ui.m_plineEditMin, tr("Min cannot be empty.")},
        {ui.m_plineEditMax, tr("Max cannot be empty.")},
        {ui.m_plineEditLengthValue, tr("Length value cannot be empty.")},
        {ui.m_plineEditPosition, tr("Position cannot be empty.")},
        {ui.m_plineEditX, tr("X-axis cannot be empty.")},
        {ui.m_plineEditY, tr("Y-axis cannot be empty.")},
    };
    for (const auto& empty : empties)
    {
        // A disabled field belongs to a mode not in use and may stay empty: with a fixed offset
        // chosen, an empty multiplier is accepted.
        if (empty.pEdit->isEnabled() && empty.pEdit->text().isEmpty())
        {
            AtmText::Refuse(empty.pEdit, empty.strText);
            return false;
        }
    }
    const QString strOdd = tr("Hex must be even number, please input again.");
    const QString strDigit = tr("Please input valid hex digit.");
    // The token is tested as hex only when the token location and its hex button are both chosen.
    if (m_pLocation->checkedId() == 0 && ui.m_pradioHEXToken->isChecked() &&
        !AtmText::PassesHex(ui.m_plineEditTokenValue, ui.m_plineEditTokenValue->text(), strOdd, strDigit))
        return false;
    if (m_pLength->checkedId() == 0 && ui.m_pradioHEXTermination->isChecked() &&
        !AtmText::PassesHex(ui.m_plineEditTermination, ui.m_plineEditTermination->text(), strOdd, strDigit))
        return false;
    if (m_iMainType == TRADE_ACTION && ui.m_pradioHEXAction->isChecked() &&
        !AtmText::PassesHex(ui.m_plineEditActionCode, ui.m_plineEditActionCode->text(), strOdd, strDigit))
        return false;
    // Whatever the length mode shows: kept as the device's own check.
    if (ui.m_plineEditMax->text().trimmed().toInt() < ui.m_plineEditMin->text().trimmed().toInt())
    {
        // A minimum of 8 with a maximum of 4 ends here, while equal values pass. An empty field
        // counts as 0 in this comparison.
        AtmText::Refuse(ui.m_plineEditMax, tr("Variable max value should not be less than min value."));
        return false;
    }
    return true;
}

// The location part, laid out alike in field records and trade action entries.
void CTransactionSet::SaveLocation(QDR_ATM_LOCATION& where)
{
    Ui::CTransactionSetClass& ui = *m_pUi;
    if (m_pLocation->checkedId() == 1)
    {
        where.location = 1;
        where.fixedOffset = ui.m_plineEditFixedOffset->text().toUInt();
        // The token, multiplier and extra length in the record keep their earlier values.
        return;
    }
    where.location = 0;
    where.tokenMode = ui.m_pradioASCIIToken->isChecked() ? 0 : 1;
    PutText(where.token, ui.m_plineEditTokenValue->text());
    where.multiplier = static_cast<uint8_t>(ui.m_plineEditMultiplier->text().toInt());
    where.extraLength = static_cast<uint8_t>(ui.m_plineEditExtraLen->text().toInt());
}

// A template because field records and action entries are different types that share the names
// overlay, x and y.
template <class Record> void CTransactionSet::SaveOverlay(Record& record)
{
    Ui::CTransactionSetClass& ui = *m_pUi;
    const bool bCustom = m_pOverlay->checkedId() == 1;
    record.overlay = bCustom ? 1 : 0;
    // Without a custom overlay the stored coordinates are kept, not set to zero.
    if (!bCustom)
        return;
    record.x = ui.m_plineEditX->text().toUInt();
    record.y = ui.m_plineEditY->text().toUInt();
}

void CTransactionSet::SaveFieldRecord(QDR_ATM_FIELD& record)
{
    Ui::CTransactionSetClass& ui = *m_pUi;
    SaveLocation(record.where);
    // Only the values of the chosen mode are written; those of the other two modes stay in the
    // record as they were.
    switch (m_pLength->checkedId())
    {
    case 1:
        record.lengthMode = 1;
        record.fixedLength = ui.m_plineEditFixed->text().toUInt();
        break;
    case 0:
        record.lengthMode = 0;
        record.minLength = ui.m_plineEditMin->text().toUInt();
        record.maxLength = ui.m_plineEditMax->text().toUInt();
        record.terminatorMode = ui.m_pradioASCIITermination->isChecked() ? 0 : 1;
        PutText(record.terminator, ui.m_plineEditTermination->text());
        break;
    default:
        record.lengthMode = 2;
        record.lengthValue = ui.m_plineEditLengthValue->text().toUInt();
        record.lengthPosition = ui.m_plineEditPosition->text().toUInt();
        break;
    }
    SaveOverlay(record);
    PutText(record.prefix, ui.m_plineEditDisplay->text());
}

// Stores the widgets into the entry named by m_iMainType and m_iSubType. The combo boxes cannot be
// asked, because in a change handler they already show the entry being moved to.
void CTransactionSet::SaveCurrent()
{
    if (m_iMainType != TRADE_ACTION)
    {
        if (QDR_ATM_FIELD* pRecord = FieldRecord(m_iMainType))
            SaveFieldRecord(*pRecord);
        return;
    }
    QDR_ATM_ACTION* pEntry = ActionEntry(m_iSubType);
    if (pEntry == nullptr)
        return;
    Ui::CTransactionSetClass& ui = *m_pUi;
    SaveLocation(pEntry->where);
    SaveOverlay(*pEntry);
    PutText(pEntry->prefix, ui.m_plineEditDisplay->text());
    pEntry->codeMode = ui.m_pradioASCIIAction->isChecked() ? 0 : 1;
    PutText(pEntry->code, ui.m_plineEditActionCode->text());
}

void CTransactionSet::OnMainTypeChanged(int iIndex)
{
    // Also ends the nested call that setCurrentIndex below causes when a refused change is taken
    // back.
    if (iIndex == m_iMainType)
        return;
    if (!CheckInput())
    {
        m_pUi->m_pcomboBoxMainType->setCurrentIndex(m_iMainType);
        return;
    }
    // The order matters: saving needs the old m_iMainType, and ShowMainType replaces both that and
    // the texts. The changes reach the layout array here, before OK is pressed.
    SaveCurrent();
    DisableAll();
    ShowMainType(iIndex);
}

void CTransactionSet::OnSubTypeChanged(int iIndex)
{
    // Stops the calls caused by ShowMainType resetting the list and by the step back below.
    if (iIndex == m_iSubType)
        return;
    if (!CheckInput())
    {
        m_pUi->m_pcomboBoxSubType->setCurrentIndex(m_iSubType);
        return;
    }
    // m_iSubType still names the old entry while it is saved. Moving from action 2 to 5 stores
    // into actions[2], loads actions[5] and only then sets the member to 5.
    SaveCurrent();
    ShowActionEntry(iIndex);
    m_iSubType = iIndex;
}

void CTransactionSet::OnSlotSettings()
{
    if (!CheckInput())
        return;
    // Only the entry on screen is left to store; the ones visited before were saved when the
    // operator moved away from them.
    SaveCurrent();
    accept();
}
