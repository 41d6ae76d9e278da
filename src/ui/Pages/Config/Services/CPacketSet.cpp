/*
 * Edits two raw record parts: m_aPacket1 with the start and stop identifiers, and m_aPacket2 with
 * the optional filter. ShowSettings loads both into the form, and OK leads to OnSlotSettings,
 * which validates the whole form before it writes either part and accepts. Texts cross between
 * record and form through AtmText, and a mode beside each one tells hex from ASCII. OnEnableFilter
 * keeps the filter's widgets in step with its check box.
 */
#include "CPacketSet.h"

#include "InfoMgr/CapabilitySet/CfgBlock.h"
#include "Pages/Config/DevicePages/AtmText.h"
#include "Public/CIntValidator.h"
#include "Public/CRegExpValidator.h"
#include "Public/FitRectToScreen.h"

#include "ui_CPacketSetClass.h"

namespace
{

// The cast lets the record's char arrays use the byte-based AtmText functions, and N, deduced from
// the field, keeps the length right if the record's layout changes.
template <size_t N> QString ReadText(const char (&field)[N])
{
    return AtmText::Read(reinterpret_cast<const uint8_t*>(field), N);
}

template <size_t N> void WriteText(char (&field)[N], const QString& strText)
{
    AtmText::Write(reinterpret_cast<uint8_t*>(field), N, strText);
}

} // namespace

CPacketSet::CPacketSet(QWidget* pParent)
    : CBaseDialog(pParent), m_pUi(std::make_unique<Ui::CPacketSetClass>())
{
    m_pUi->setupUi(GetContentFrame());
    SetCloseBtnVisible(true);
    FixSizeWidenedToContent(this, GetContentFrame(), 450, 350);
    // Drops all connections of the button's clicked signal, including those made by the base
    // class, so that OK cannot close the dialog before the checks. It must precede the connect
    // below, which it would otherwise undo.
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

// A mode of 1 selects hex and any other value ASCII. Saving writes only 1 or 0, so a start mode of
// 2 is shown as ASCII and comes back as 0.
void CPacketSet::ShowSettings()
{
    Ui::CPacketSetClass& ui = *m_pUi;
    const QDR_ATM_PACKET_ID& packet = *Vexmira::AsBlock<const QDR_ATM_PACKET_ID>(m_aPacket1);
    const QDR_ATM_PACKET_FILTER& filter = *Vexmira::AsBlock<const QDR_ATM_PACKET_FILTER>(m_aPacket2);
    AtmText::Show(ui.m_plineEdit_Start_ID, ReadText(packet.startId));
    (packet.startMode == 1 ? ui.m_pradio_HEX_StartID : ui.m_pradio_ASCII_StartID)->setChecked(true);
    AtmText::Show(ui.m_plineEdit_Stop_ID, ReadText(packet.stopId));
    (packet.stopMode == 1 ? ui.m_pradio_HEX_StopID : ui.m_pradio_ASCII_StopID)->setChecked(true);
    // Called directly because setting the box to the state it already has emits no signal, and the
    // filter's widgets would then keep their earlier state.
    OnEnableFilter(filter.enable == 1 ? Qt::Checked : Qt::Unchecked);
    AtmText::Show(ui.m_plineEdit_Filter, ReadText(filter.text));
    ui.m_plineEdit_Position->setText(QString::number(filter.position));
    (filter.mode == 1 ? ui.m_pradio_HEX_Filter : ui.m_pradio_ASCII_Filter)->setChecked(true);
}

void CPacketSet::OnEnableFilter(int iState)
{
    Ui::CPacketSetClass& ui = *m_pUi;
    const bool bOn = iState == Qt::Checked;
    for (QWidget* pWidget :
         {static_cast<QWidget*>(ui.m_plineEdit_Filter), static_cast<QWidget*>(ui.m_plineEdit_Position),
          static_cast<QWidget*>(ui.m_pradio_ASCII_Filter), static_cast<QWidget*>(ui.m_pradio_HEX_Filter)})
        pWidget->setEnabled(bOn);
    // When called from ShowSettings this may change the box and re-enter the slot through
    // stateChanged. The second call finds the box already set, so no further signal follows.
    ui.m_pcheckBox_Filter->setChecked(bOn);
}

void CPacketSet::OnSlotSettings()
{
    Ui::CPacketSetClass& ui = *m_pUi;
    const QString strOdd = tr("Hex must be even number, please input again.");
    const QString strDigit = tr("Please input valid hex digit.");
    const QString strStart = ui.m_plineEdit_Start_ID->text().trimmed();
    const QString strStop = ui.m_plineEdit_Stop_ID->text().trimmed();
    // Only hex input has a form to check; with ASCII selected the text is taken as typed, apart
    // from the trimming.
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
        // An empty position would convert to 0, which is a valid position, so it has to be caught
        // here.
        if (ui.m_plineEdit_Position->text().isEmpty())
            return AtmText::Refuse(ui.m_plineEdit_Position, tr("Position cannot be empty."));
        if (ui.m_pradio_HEX_Filter->isChecked() &&
            !AtmText::PassesHex(ui.m_plineEdit_Filter, strFilter, strOdd, strDigit))
            return;
    }
    // Nothing is written above this point, so each refusal leaves both parts as the caller filled
    // them.
    QDR_ATM_PACKET_ID& packet = *Vexmira::AsBlock<QDR_ATM_PACKET_ID>(m_aPacket1);
    QDR_ATM_PACKET_FILTER& filter = *Vexmira::AsBlock<QDR_ATM_PACKET_FILTER>(m_aPacket2);
    packet.startMode = ui.m_pradio_HEX_StartID->isChecked() ? 1 : 0;
    WriteText(packet.startId, strStart);
    packet.stopMode = ui.m_pradio_HEX_StopID->isChecked() ? 1 : 0;
    WriteText(packet.stopId, strStop);
    filter.enable = bFilter ? 1 : 0;
    // With the filter off, its stored mode, text and position are kept, and edits to them are
    // dropped.
    if (bFilter)
    {
        filter.mode = ui.m_pradio_HEX_Filter->isChecked() ? 1 : 0;
        WriteText(filter.text, strFilter);
        // The cast to one byte relies on the validator's limit of 255; 256 would wrap to 0.
        filter.position = static_cast<uint8_t>(ui.m_plineEdit_Position->text().toInt());
    }
    accept();
}
