/*
 * Edits the UPnP switch and the three mapped ports in m_struUpnpCfg and shows the mapping state
 * from m_struUpnpNatState, which is only read. The opener fills both arrays before ShowSettings,
 * which loads the fields through the ServiceFields helpers; OnSlotSettings later asks Edited which
 * of them changed. PortEdit ties row, field and record offset together, so loops over 0 to 2 must
 * keep the order HTTP, server, RTSP.
 */
#include "UPnPSettings.h"
#include "ui_UPnPSettings.h"

#include "ServiceDialogFields.h"

#include "Public/CIntValidator.h"
#include "Public/CWarningDlg.h"
#include "Public/RecordFields.h"
#include "Public/Table/CTableView.h"
#include "Public/UiUtilities.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>

namespace UpnpRecord
{

// Byte offsets into m_struUpnpCfg, both of 16-bit words.
constexpr size_t ENABLE = 4;
constexpr size_t SAVED_ON = 6;
// Mapping-on word and port of the HTTP, server and RTSP ports.
constexpr size_t MAPPINGS[3] = {152, 168, 184};
// Counted from the mapping's own offset, so the RTSP port is at 184 + 2 = 186.
constexpr size_t MAPPING_PORT = 2;
// The state's first three entries.
constexpr size_t ENTRY_BYTES = 316;
// These offsets count from the start of an entry: entry 2 begins at 2 * 316 = 632, so its state is
// at 640.
constexpr size_t ENTRY_ON = 0;
constexpr size_t ENTRY_PORT = 4;
constexpr size_t ENTRY_EXTERNAL_PORT = 6;
constexpr size_t ENTRY_STATE = 8;
constexpr size_t ENTRY_ADDRESS = 12;

} // namespace UpnpRecord

UPnPSettings::UPnPSettings(QWidget* pParent) : CBaseDialog(pParent)
{
    SetCloseBtnVisible(true);
    auto* pForm = new QWidget(this);
    // The Ui object may end with the constructor, since the widgets belong to pForm; the pointers
    // needed later are copied to members.
    Ui::UPnPSettings ui;
    ui.setupUi(pForm);
    m_pcheckBox_EnableUPnP = ui.m_pcheckBox_EnableUPnP;
    m_plineEdit_WebServerPort = ui.m_plineEdit_WebServerPort;
    m_plineEdit_AdminPort = ui.m_plineEdit_AdminPort;
    m_plineEdit_RtspPort = ui.m_plineEdit_RtspPort;
    m_ptreeView_PortStatus = ui.m_ptreeView_PortStatus;
    for (QLabel* pHeading : {ui.m_plabel_PortType, ui.m_plabel_PortStatus})
        pHeading->setProperty("cfgRole", QStringLiteral("caption"));
    // Fields of a fixed width stay at the left, so that the form spans its frame.
    for (QWidget* pWidget : std::initializer_list<QWidget*>{
             ui.m_plabel_PortType, ui.label, ui.label_2, ui.m_plabel_RtspPort, ui.m_plabel_PortStatus,
             m_plineEdit_WebServerPort, m_plineEdit_AdminPort, m_plineEdit_RtspPort})
        ui.gridLayout->setAlignment(pWidget, Qt::AlignLeft);
    const std::pair<QLineEdit*, QString> tips[] = {
        {m_plineEdit_WebServerPort, tr("HTTP port ranges from 1 to 65535.")},
        {m_plineEdit_AdminPort, tr("Server port ranges from 1 to 65535.")},
        {m_plineEdit_RtspPort, tr("RTSP port ranges from 1 to 65535.")},
    };
    for (const auto& [pEdit, strTip] : tips)
    {
        pEdit->setValidator(new CIntValidator(1, 65535, pEdit));
        pEdit->setToolTip(strTip);
    }
    SetContentWidget(pForm);
    setFixedSize(400, 400);
    InitTableHeader();
    // OnSlotSettings accepts by itself and must be able to keep the dialog open on a bad port.
    SetAutoAccept(false);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &UPnPSettings::OnSlotSettings);
    connect(m_pcheckBox_EnableUPnP, &QCheckBox::stateChanged, this, &UPnPSettings::OnShowUPnPState);
}

UPnPSettings::~UPnPSettings() = default;

QLineEdit* UPnPSettings::PortEdit(int iRow) const
{
    return iRow == 0 ? m_plineEdit_WebServerPort : iRow == 1 ? m_plineEdit_AdminPort : m_plineEdit_RtspPort;
}

void UPnPSettings::InitTableHeader()
{
    m_ptreeView_PortStatus->SetHeaderLabels({tr("Port Type"), tr("Enable"), tr("Port"), tr("External IP"),
                                             tr("External Port"), tr("Port Status")});
    // The router's address shows whole.
    const int widths[] = {68, 46, 34, 80, 80, 60};
    // The widths add up to 368, which fits the dialog's fixed 400.
    for (int i = 0; i < 6; ++i)
        m_ptreeView_PortStatus->setColumnWidth(i, widths[i]);
}

void UPnPSettings::ShowSettings()
{
    using namespace UpnpRecord;
    using namespace ServiceFields;
    ShowFlag(m_pcheckBox_EnableUPnP, ReadU16(m_struUpnpCfg, ENABLE) != 0);
    // Called directly because stateChanged is not emitted when the box already has the wanted
    // state; with UPnP off in a new dialog the port fields would otherwise stay enabled.
    OnShowUPnPState(0);
    for (int i = 0; i < 3; ++i)
        ShowNumber(PortEdit(i), ReadU16(m_struUpnpCfg, MAPPINGS[i] + MAPPING_PORT));
    const QString types[] = {tr("HTTP Port"), tr("Server Port"), tr("RTSP Port")};
    // Emptied first, so that a second call does not append three more rows.
    m_ptreeView_PortStatus->Clear();
    for (int i = 0; i < 3; ++i)
    {
        const std::span<const uint8_t> entry(m_struUpnpNatState.data() + i * ENTRY_BYTES, ENTRY_BYTES);
        const int iRow = m_ptreeView_PortStatus->AppendRow();
        const uint32_t nOn = ReadU32(entry, ENTRY_ON);
        const uint32_t nState = ReadU32(entry, ENTRY_STATE);
        m_ptreeView_PortStatus->SetItemText(iRow, 0, types[i]);
        // Values other than 0 and 1 leave the cell empty.
        m_ptreeView_PortStatus->SetItemText(iRow, 1, nOn == 0 ? tr("No") : nOn == 1 ? tr("Yes") : QString());
        m_ptreeView_PortStatus->SetItemText(iRow, 2, QString::number(ReadU16(entry, ENTRY_PORT)));
        // The address may use the rest of its entry, 316 - 12 = 304 bytes, and the length keeps
        // the read out of the next entry.
        m_ptreeView_PortStatus->SetItemText(
            iRow, 3,
            FixedTextToQString(reinterpret_cast<const char*>(entry.data() + ENTRY_ADDRESS),
                               ENTRY_BYTES - ENTRY_ADDRESS, false));
        m_ptreeView_PortStatus->SetItemText(iRow, 4, QString::number(ReadU16(entry, ENTRY_EXTERNAL_PORT)));
        // States 0 to 2 read as not valid and 3 as valid; anything higher leaves the cell blank.
        m_ptreeView_PortStatus->SetItemText(iRow, 5,
                                            nState <= 2   ? tr("Not Valid")
                                            : nState == 3 ? tr("Valid")
                                                          : QString());
    }
}

// The argument is ignored and the box itself is asked, which is why ShowSettings can pass 0.
void UPnPSettings::OnShowUPnPState(int)
{
    for (int i = 0; i < 3; ++i)
        PortEdit(i)->setEnabled(m_pcheckBox_EnableUPnP->isChecked());
}

void UPnPSettings::OnSlotSettings()
{
    using namespace UpnpRecord;
    using namespace ServiceFields;
    const bool bOn = m_pcheckBox_EnableUPnP->isChecked();
    // With UPnP off the ports are neither checked nor stored, so a bad port text cannot stop the
    // user from switching it off.
    if (bOn)
    {
        const char* messages[] = {QT_TR_NOOP("HTTP port range is 1-65535."),
                                  QT_TR_NOOP("Server port range is 1-65535."),
                                  QT_TR_NOOP("RTSP port range is 1-65535.")};
        // The three ports are checked before anything is written, so a refused one leaves the
        // record untouched.
        for (int i = 0; i < 3; ++i)
        {
            bool bNumber = false;
            const uint32_t nPort = PortEdit(i)->text().trimmed().toUInt(&bNumber);
            if (!bNumber || nPort < 1 || nPort > 65535)
            {
                ShowInfoBox(tr("Information"), tr(messages[i]), this);
                return;
            }
        }
    }
    // A save with UPnP on maps the three ports; OK without an edit gives the record back as it came.
    bool bEdited = Edited(m_pcheckBox_EnableUPnP);
    for (int i = 0; i < 3; ++i)
        bEdited = bEdited || Edited(PortEdit(i));
    // Written only after an edit: an enable word of 2 shows as ticked and stays 2 if the box is
    // left alone.
    if (Edited(m_pcheckBox_EnableUPnP))
        WriteRecordField(m_struUpnpCfg, ENABLE, 2, bOn ? 1u : 0u);
    // One edit is enough to switch on all three mappings: changing just the HTTP port also sets
    // the words at 168 and 184 to 1.
    if (bOn && bEdited)
    {
        WriteRecordField(m_struUpnpCfg, SAVED_ON, 2, 1u);
        for (int i = 0; i < 3; ++i)
        {
            WriteRecordField(m_struUpnpCfg, MAPPINGS[i], 2, 1u);
            StoreNumber(PortEdit(i), m_struUpnpCfg, MAPPINGS[i] + MAPPING_PORT, 2);
        }
    }
    accept();
}
