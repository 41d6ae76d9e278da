/*
 * Edits the device's ATM frame format record through one form. Show puts the working record into
 * the widgets, and the enable box, input mode and protocol type then cascade: each handler settles
 * its own widgets and calls the next, ending at the buttons for a customized protocol. Read takes
 * the widgets back into the same record. The three dialogs bypass Read and write their parts of
 * the record as soon as they are accepted. The protocol table is only a source for the type list
 * and is not written back.
 */
#include "CAtmPage.h"

#include "Pages/Config/DevicePages/DeviceWndConfigForm.h"
#include "Pages/Config/Services/CPacketSet.h"
#include "Pages/Config/Services/CTransactionSet.h"
#include "Pages/Config/Services/CTriggerSet.h"

#include "Public/CIntValidator.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

namespace DevcfgATMPage
{

// The protocol list of an input mode, in the input mode box's order.
const QDR_ATM_PROTO_LIST& ProtocolList(const QDR_ATM_PROTOCOL& protocols, int iMode)
{
    // The default takes mode 3 and any other value, so a caller gets a valid list even for an
    // index out of range.
    switch (iMode)
    {
    case 0:
        return protocols.networkInterception;
    case 1:
        return protocols.ipNetwork;
    case 2:
        return protocols.serialInterception;
    default:
        return protocols.serialNetwork;
    }
}

} // namespace DevcfgATMPage

CAtmPage::CAtmPage(DeviceConfigShared& shared) : CDevicePage("ATM", shared) {}

void CAtmPage::InitialControls()
{
    Ui::DeviceWndConfig& ui = Form();
    // Four groups of three digits and three dots make 15 characters, the longest dotted IPv4 text.
    ui.m_plineEdit_IP->setMaxLength(15);
    // The line edit is the validator's parent and deletes it with itself.
    ui.m_plineEdit_Port->setValidator(new CIntValidator(0, 65535, ui.m_plineEdit_Port));
    ui.m_plineEdit_Port->setToolTip(
        QCoreApplication::translate("CDeviceConfig", "Device port ranges from 0 to 65535."));
    SetHelpBanner(ui.m_pATMInfoLabel,
                  QCoreApplication::translate("CDeviceConfig", "Configure ATM parameters."), QString());
    connect(ui.m_pcheckBox_EnableATM, &QCheckBox::stateChanged, this, &CAtmPage::OnSetATMEnable);
    connect(ui.m_pcomboBox_InputMode, &QComboBox::currentIndexChanged, this, &CAtmPage::OnInputModeChanged);
    connect(ui.m_pcomboBox_ATM_Type, &QComboBox::currentTextChanged, this, &CAtmPage::OnATMTypeChanged);
    connect(ui.m_pButton_Packet_Set, &QAbstractButton::clicked, this, &CAtmPage::OnClickPacketSet);
    connect(ui.m_pButton_Transaction_Set, &QAbstractButton::clicked, this, &CAtmPage::OnClickTransactionSet);
    connect(ui.m_pButton_Channel_Set, &QAbstractButton::clicked, this, &CAtmPage::OnClickChannelSet);
    WatchEdits({ui.m_pcheckBox_EnableATM, ui.m_pcomboBox_InputMode, ui.m_pcomboBox_ATM_Type,
                ui.m_plineEdit_IP, ui.m_plineEdit_Port});
}

void CAtmPage::Describe(PageTable& table)
{
    using App = Vexmira::CRemoteConfigApp;
    // This is the page's one record with a setter, and its save result lands in m_iRetAtm.
    table.Add(Record("frame format", m_struAtmFrameFormat, &App::GetAtmFrameFormat, &App::SetAtmFrameFormat))
        .Result(&m_iRetAtm)
        .Reboot(RebootRule::Needed);
    // With no setter there is nothing to write, so the table is kept out of the comparison as
    // well.
    table.Add(Record("protocols", m_struAtmProtocol, &App::GetAtmProtocol, nullptr)).NotCompared();
}

void CAtmPage::Show()
{
    using namespace DevcfgATMPage;
    Ui::DeviceWndConfig& ui = Form();
    const QDR_ATM_FRAME_FORMAT& record = m_struAtmFrameFormat.working;
    // Clearing first keeps a repeated Show from adding a second "ATM1".
    ui.m_pcomboBox_ATM_Num->clear();
    ui.m_pcomboBox_ATM_Num->addItem(QStringLiteral("ATM1"));
    ui.m_pcomboBox_ATM_Num->setCurrentIndex(0);
    ui.m_pcomboBox_ATM_Num->setEnabled(false);
    {
        // Both widgets are set silently. Otherwise the enable handler could run while the mode box
        // still holds its previous index, and the cascade would run more than once.
        const QSignalBlocker blockEnable(ui.m_pcheckBox_EnableATM);
        const QSignalBlocker blockMode(ui.m_pcomboBox_InputMode);
        ui.m_pcheckBox_EnableATM->setChecked(record.enable == 1);
        const uint8_t byMode = record.inputMode;
        // A mode without an entry selects nothing. For example, 7 gives index -1, and Read then
        // leaves the 7 in the record.
        ui.m_pcomboBox_InputMode->setCurrentIndex(byMode <= 3 ? byMode : -1);
    }
    // Called by hand because the signals were blocked; this one call runs the rest of the cascade.
    OnSetATMEnable();
}

void CAtmPage::OnSetATMEnable()
{
    Ui::DeviceWndConfig& ui = Form();
    const bool bOn = ui.m_pcheckBox_EnableATM->isChecked();
    ui.m_pcomboBox_InputMode->setEnabled(bOn);
    ui.m_pcomboBox_ATM_Type->setEnabled(bOn);
    if (!bOn)
    {
        // Switching off only locks these widgets; their contents and the type list stay as they
        // are until ATM is switched on again.
        for (QWidget* pWidget :
             std::initializer_list<QWidget*>{ui.m_plineEdit_IP, ui.m_plineEdit_Port, ui.m_pButton_Packet_Set,
                                             ui.m_pButton_Transaction_Set, ui.m_pButton_Channel_Set})
            pWidget->setEnabled(false);
        return;
    }
    const int iMode = ui.m_pcomboBox_InputMode->currentIndex();
    ui.m_plineEdit_IP->setEnabled(iMode == 0);
    ui.m_plineEdit_Port->setEnabled(iMode == 1);
    // Rebuilds the fields and the type list for the current mode, which the early return above
    // skips while ATM is off. No selection (-1) is passed on as 3.
    OnInputModeChanged(iMode >= 0 && iMode <= 2 ? iMode : 3);
}

// Runs from the mode box and from OnSetATMEnable. Both fields are refilled from the working
// record, so text typed since the last Read is replaced. The address belongs to mode 0 and the
// port to mode 1; in other modes both stay empty and locked.
void CAtmPage::OnInputModeChanged(int iIndex)
{
    using namespace DevcfgATMPage;
    Ui::DeviceWndConfig& ui = Form();
    const QDR_ATM_FRAME_FORMAT& record = m_struAtmFrameFormat.working;
    ui.m_plineEdit_IP->clear();
    ui.m_plineEdit_Port->clear();
    ui.m_plineEdit_IP->setEnabled(iIndex == 0);
    ui.m_plineEdit_Port->setEnabled(iIndex == 1);
    if (iIndex == 0)
    {
        // The address may fill its array without a terminating zero, so the length is bounded by
        // the array size.
        const char* pAddress = record.atmAddress.ipv4;
        ui.m_plineEdit_IP->setText(QString::fromLatin1(
            pAddress, static_cast<int>(::strnlen(pAddress, sizeof(record.atmAddress.ipv4)))));
    }
    else if (iIndex == 1)
    {
        ui.m_plineEdit_Port->setText(QString::number(record.port));
    }
    SetATMType(iIndex >= 0 && iIndex <= 2 ? iIndex : 3);
}

void CAtmPage::SetATMType(int iType)
{
    using namespace DevcfgATMPage;
    Ui::DeviceWndConfig& ui = Form();
    QComboBox* pTypes = ui.m_pcomboBox_ATM_Type;
    const QDR_ATM_PROTOCOL& protocols = m_struAtmProtocol.working;
    const int iMode = std::clamp(iType, 0, 3);
    pTypes->clear();
    const QDR_ATM_PROTO_LIST& list = ProtocolList(protocols, iMode);
    // The count comes with the record, so it is capped at the array size to keep the loop inside
    // the entries.
    const size_t nCount = std::min<size_t>(list.count, std::size(list.entries));
    for (size_t i = 0; i < nCount; ++i)
    {
        const QDR_ATM_PROTO_ENTRY& entry = list.entries[i];
        pTypes->addItem(
            QString::fromLatin1(entry.description,
                                static_cast<int>(::strnlen(entry.description, sizeof(entry.description)))),
            static_cast<uint>(entry.code));
    }
    // Only modes 0 and 2 offer the custom protocol. It comes last, so findData prefers a listed
    // entry that has the same code.
    if (iMode == 0 || iMode == 2)
        pTypes->addItem(QCoreApplication::translate("CDeviceConfig", "Customize"),
                        static_cast<uint>(protocols.custom.code));
    const QDR_ATM_FRAME_FORMAT& record = m_struAtmFrameFormat.working;
    // The record's code has a meaning only in the record's own mode. With a record in mode 0,
    // switching to 2 selects the first entry, and switching back to 0 finds the stored code again.
    if (iMode == record.inputMode)
    {
        // An unknown code stays the record's until the operator picks a type.
        pTypes->setCurrentIndex(pTypes->findData(static_cast<uint>(record.protocol)));
    }
    else
    {
        pTypes->setCurrentIndex(pTypes->count() > 0 ? 0 : -1);
    }
    // Selecting the entry that is already current emits no signal, so the buttons are settled here
    // explicitly.
    OnATMTypeChanged(pTypes->currentText());
}

void CAtmPage::OnATMTypeChanged(const QString& strType)
{
    Ui::DeviceWndConfig& ui = Form();
    // The custom entry is recognized by its text, so this must be the same translated string that
    // SetATMType adds.
    const bool bCustom = !strType.isEmpty() &&
                         strType == QCoreApplication::translate("CDeviceConfig", "Customize") &&
                         ui.m_pcheckBox_EnableATM->isChecked();
    ui.m_pButton_Packet_Set->setEnabled(bCustom);
    ui.m_pButton_Transaction_Set->setEnabled(bCustom);
    ui.m_pButton_Channel_Set->setEnabled(bCustom);
}

void CAtmPage::Read()
{
    using namespace DevcfgATMPage;
    Ui::DeviceWndConfig& ui = Form();
    QDR_ATM_FRAME_FORMAT& record = m_struAtmFrameFormat.working;
    if (!ui.m_pcheckBox_EnableATM->isChecked())
    {
        // With ATM off only the flag changes; mode, address, port and protocol keep their values
        // for the next time it is switched on.
        record.enable = 0;
        return;
    }
    record.enable = 1;
    const int iMode = ui.m_pcomboBox_InputMode->currentIndex();
    if (iMode >= 0)
        record.inputMode = static_cast<uint8_t>(iMode);
    if (iMode == 0)
    {
        const std::string strAddress = ui.m_plineEdit_IP->text().trimmed().toStdString();
        char(&address)[sizeof(record.atmAddress.ipv4)] = record.atmAddress.ipv4;
        // Clears the old address first: an 8-character address written over a 15-character one
        // would otherwise keep the last 7 old characters.
        std::memset(address, 0, sizeof(address));
        std::memcpy(address, strAddress.data(), std::min(sizeof(address), strAddress.size()));
    }
    else if (iMode == 1)
    {
        bool bNumber = false;
        const uint32_t nPort = ui.m_plineEdit_Port->text().trimmed().toUInt(&bNumber);
        // Empty or non-numeric text is stored as port 0.
        record.port = static_cast<uint16_t>(bNumber ? nPort : 0u);
    }
    // Without a selection the code is left alone: if the record holds 99 and the list has no 99,
    // findData gives -1 and 99 survives the Read.
    if (ui.m_pcomboBox_ATM_Type->currentIndex() >= 0)
        record.protocol = ui.m_pcomboBox_ATM_Type->currentData().toUInt();
}

void CAtmPage::OnClickPacketSet()
{
    using namespace DevcfgATMPage;
    CPacketSet dialog(m_shared.pDialog);
    dialog.SetTitle(QCoreApplication::translate("CDeviceConfig", "Packet Analysis"));
    QDR_ATM_FRAME_FORMAT& record = m_struAtmFrameFormat.working;
    // The dialog works on copies, so cancelling leaves the record untouched. CopyRecord takes the
    // destination first, hence the swapped arguments after exec.
    CopyRecord(dialog.m_aPacket1, record.packetIdentity);
    CopyRecord(dialog.m_aPacket2, record.packetIdentity2);
    dialog.ShowSettings();
    if (dialog.exec() != QDialog::Accepted)
        return;
    CopyRecord(record.packetIdentity, dialog.m_aPacket1);
    CopyRecord(record.packetIdentity2, dialog.m_aPacket2);
}

void CAtmPage::OnClickTransactionSet()
{
    using namespace DevcfgATMPage;
    CTransactionSet dialog(m_shared.pDialog);
    dialog.SetTitle(QCoreApplication::translate("CDeviceConfig", "Trading information Analysis"));
    QDR_ATM_FRAME_FORMAT& record = m_struAtmFrameFormat.working;
    // The four layouts go in and come back as a set; on cancel none of them changes.
    CopyRecord(dialog.m_aLayout1, record.layout1);
    CopyRecord(dialog.m_aLayout2, record.layout2);
    CopyRecord(dialog.m_aLayout3, record.layout3);
    CopyRecord(dialog.m_aLayout4, record.layout4);
    dialog.ShowSettings();
    if (dialog.exec() != QDialog::Accepted)
        return;
    CopyRecord(record.layout1, dialog.m_aLayout1);
    CopyRecord(record.layout2, dialog.m_aLayout2);
    CopyRecord(record.layout3, dialog.m_aLayout3);
    CopyRecord(record.layout4, dialog.m_aLayout4);
}

void CAtmPage::OnClickChannelSet()
{
    using namespace DevcfgATMPage;
    CTriggerSet dialog(m_shared.pDialog);
    dialog.SetTitle(QCoreApplication::translate("CDeviceConfig", "Trigger Channel"));
    QDR_ATM_FRAME_FORMAT& record = m_struAtmFrameFormat.working;
    CopyRecord(dialog.m_aTrigger, record.triggerChannels);
    // The analog channel count and first channel come from the device configuration, not the ATM
    // record, and are handed over before ShowSettings. Only the trigger channels are copied back.
    dialog.m_iAnalogChanNum = m_shared.deviceCfg.working.common.analogChannels;
    dialog.m_iStartChan = m_shared.deviceCfg.working.common.startChannel;
    dialog.ShowSettings();
    if (dialog.exec() != QDialog::Accepted)
        return;
    CopyRecord(record.triggerChannels, dialog.m_aTrigger);
}
