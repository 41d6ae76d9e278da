/*
 * Edits the start and stop texts that mark a packet and an optional filter text with its position,
 * each text paired with a mode byte for hex or ASCII. The constructor zeroes both byte arrays, so
 * they are filled after construction and before ShowSettings. OnEnableFilter keeps the filter's
 * box and fields in step. OnSlotSettings finishes its checks before the first write, so a refusal
 * changes neither array.
 */
#include "CPacketSet.h"

#include "AtmText.h"
#include "Public/CIntValidator.h"
#include "Public/CRegExpValidator.h"

#include "ui_CPacketSetClass.h"

namespace
{

// Packet identification part.
constexpr size_t START_MODE = 0;
constexpr size_t STOP_MODE = 1;
// Each identification text has 12 bytes, so start takes 4 to 15 and stop 16 to 27. The bytes from
// 28 on are not written here.
constexpr size_t START_TEXT = 4;
constexpr size_t STOP_TEXT = 16;
constexpr size_t ID_WIDTH = 12;
// Filter part.
constexpr size_t FILTER_ON = 0;
constexpr size_t FILTER_MODE = 1;
// The position is a single byte, which is where the validator's limit of 255 comes from.
constexpr size_t FILTER_POSITION = 2;
constexpr size_t FILTER_TEXT = 4;
constexpr size_t FILTER_WIDTH = 16;

} // namespace

CPacketSet::CPacketSet(QWidget* pParent)
    : CBaseDialog(pParent, true, true, true, false, true), m_pUi(std::make_unique<Ui::CPacketSetClass>())
{
    m_pUi->setupUi(GetContentFrame());
    SetCloseBtnVisible(true);
    setFixedSize(450, 350);
    // Drops everything connected to the button's click, so that no earlier handler runs beside
    // OnSlotSettings. It has to come before the connect below, which it would otherwise undo too.
    disconnect(OkButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(OkButton(), &QAbstractButton::clicked, this, &CPacketSet::OnSlotSettings);
    Ui::CPacketSetClass& ui = *m_pUi;
    for (QLineEdit* pEdit : {ui.m_plineEdit_Start_ID, ui.m_plineEdit_Stop_ID, ui.m_plineEdit_Filter})
        pEdit->setValidator(new CRegExpValidator(10, pEdit));
    ui.m_plineEdit_Position->setValidator(new CIntValidator(0, 255, ui.m_plineEdit_Position));
    ui.m_plineEdit_Position->setToolTip(tr("Position range is 0 to 255."));
    m_aPacket1.fill(0);
    m_aPacket2.fill(0);
    connect(ui.m_pcheckBox_Filter, &QCheckBox::stateChanged, this, &CPacketSet::OnEnableFilter);
}

CPacketSet::~CPacketSet() = default;

void CPacketSet::ShowSettings()
{
    Ui::CPacketSetClass& ui = *m_pUi;
    // In each mode byte 1 selects hex and every other value ASCII, so an odd value such as 2 is
    // shown as ASCII and stored as 0 on OK.
    AtmText::Show(ui.m_plineEdit_Start_ID, AtmText::Read(m_aPacket1.data() + START_TEXT, ID_WIDTH));
    (m_aPacket1[START_MODE] == 1 ? ui.m_pradio_HEX_StartID : ui.m_pradio_ASCII_StartID)->setChecked(true);
    AtmText::Show(ui.m_plineEdit_Stop_ID, AtmText::Read(m_aPacket1.data() + STOP_TEXT, ID_WIDTH));
    (m_aPacket1[STOP_MODE] == 1 ? ui.m_pradio_HEX_StopID : ui.m_pradio_ASCII_StopID)->setChecked(true);
    // Called directly because setting an unchanged box emits no signal. Only the value 1 counts as
    // on.
    OnEnableFilter(m_aPacket2[FILTER_ON] == 1 ? Qt::Checked : Qt::Unchecked);
    AtmText::Show(ui.m_plineEdit_Filter, AtmText::Read(m_aPacket2.data() + FILTER_TEXT, FILTER_WIDTH));
    ui.m_plineEdit_Position->setText(QString::number(m_aPacket2[FILTER_POSITION]));
    (m_aPacket2[FILTER_MODE] == 1 ? ui.m_pradio_HEX_Filter : ui.m_pradio_ASCII_Filter)->setChecked(true);
}

// Serves both as the box's slot and as a call from ShowSettings, so it sets the box as well. That
// may emit stateChanged and enter here once more; the second pass finds the box already set and
// the recursion ends.
void CPacketSet::OnEnableFilter(int iState)
{
    Ui::CPacketSetClass& ui = *m_pUi;
    const bool bOn = iState == Qt::Checked;
    // The casts give the list one element type, which line edits and radio buttons would not yield
    // by themselves.
    for (QWidget* pWidget :
         {static_cast<QWidget*>(ui.m_plineEdit_Filter), static_cast<QWidget*>(ui.m_plineEdit_Position),
          static_cast<QWidget*>(ui.m_pradio_ASCII_Filter), static_cast<QWidget*>(ui.m_pradio_HEX_Filter)})
        pWidget->setEnabled(bOn);
    ui.m_pcheckBox_Filter->setChecked(bOn);
}

void CPacketSet::OnSlotSettings()
{
    Ui::CPacketSetClass& ui = *m_pUi;
    const QString strOdd = tr("Hex must be even number, please input again.");
    const QString strDigit = tr("Please input valid hex digit.");
    const QString strStart = ui.m_plineEdit_Start_ID->text().trimmed();
    const QString strStop = ui.m_plineEdit_Stop_ID->text().trimmed();
    // The hex test applies only while hex is chosen; ASCII text goes on without it. On failure the
    // slot ends here and the dialog stays open.
    if (ui.m_pradio_HEX_StartID->isChecked() &&
        !AtmText::PassesHex(ui.m_plineEdit_Start_ID, strStart, strOdd, strDigit))
        return;
    if (ui.m_pradio_HEX_StopID->isChecked() &&
        !AtmText::PassesHex(ui.m_plineEdit_Stop_ID, strStop, strOdd, strDigit))
        return;
    const bool bFilter = ui.m_pcheckBox_Filter->isChecked();
    const QString strFilter = ui.m_plineEdit_Filter->text().trimmed();
    if (bFilter)
    {
        // toInt would turn an empty position into 0, which is a valid position, so it is refused
        // here.
        if (ui.m_plineEdit_Position->text().isEmpty())
            return AtmText::Refuse(ui.m_plineEdit_Position, tr("Position cannot be empty."));
        if (ui.m_pradio_HEX_Filter->isChecked() &&
            !AtmText::PassesHex(ui.m_plineEdit_Filter, strFilter, strOdd, strDigit))
            return;
    }
    m_aPacket1[START_MODE] = ui.m_pradio_HEX_StartID->isChecked() ? 1 : 0;
    AtmText::Write(m_aPacket1.data() + START_TEXT, ID_WIDTH, strStart);
    m_aPacket1[STOP_MODE] = ui.m_pradio_HEX_StopID->isChecked() ? 1 : 0;
    AtmText::Write(m_aPacket1.data() + STOP_TEXT, ID_WIDTH, strStop);
    m_aPacket2[FILTER_ON] = bFilter ? 1 : 0;
    // With the filter off only its flag is written. The mode, text and position keep their old
    // values and show again at the next ShowSettings.
    if (bFilter)
    {
        m_aPacket2[FILTER_MODE] = ui.m_pradio_HEX_Filter->isChecked() ? 1 : 0;
        AtmText::Write(m_aPacket2.data() + FILTER_TEXT, FILTER_WIDTH, strFilter);
        // The cast relies on the validator's range of 0 to 255; 256 would become 0.
        m_aPacket2[FILTER_POSITION] = static_cast<uint8_t>(ui.m_plineEdit_Position->text().toInt());
    }
    accept();
}
