/*
 * Edits the UPnP switch and three ports, and lists the port mappings the device reported. The
 * constructor binds the widgets to the configuration record, and ShowSettings fills them and the
 * status table from the two byte blocks the dialog holds. OnSlotSettings checks the ports, writes
 * the edits back into the same record and accepts. Rows 0, 1 and 2 mean HTTP, server and RTSP
 * throughout, in the edits, the record, the status entries and the messages, so their order must
 * change together.
 */
#include "UPnPSettings.h"
#include "ui_UPnPSettings.h"

#include "Public/CIntValidator.h"
#include "Public/CWarningDlg.h"
#include "Public/Table/CTableView.h"
#include "Public/UiUtilities.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>

UPnPSettings::UPnPSettings(QWidget* pParent) : CBaseDialog(pParent)
{
    SetCloseBtnVisible(true);
    auto* pForm = new QWidget(this);
    // Only a holder of pointers: the widgets belong to the form and outlive it, so those needed
    // later are copied to members.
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
        // The edit is passed as parent because setValidator takes no ownership. An empty field can
        // still reach OK, hence the second check in OnSlotSettings.
        pEdit->setValidator(new CIntValidator(1, 65535, pEdit));
        pEdit->setToolTip(strTip);
    }
    SetContentWidget(pForm);
    setFixedSize(400, 400);
    InitTableHeader();
    // OnSlotSettings calls accept itself, so a refused port leaves the dialog open.
    SetAutoAccept(false);
    // Kept in a binding apart from the ports because the switch is saved in either state, the
    // ports only while it is on.
    m_fields.Flag(m_pcheckBox_EnableUPnP, &QDR_UPNPCFG::enable).EditedOnly();
    // Written only with UPnP on, and then mapped: see OnSlotSettings.
    for (int i = 0; i < 3; ++i)
        m_ports.Number(PortEdit(i), &QDR_UPNPCFG::ports, i, &QDR_UPNP_PORT::port).EditedOnly();
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &UPnPSettings::OnSlotSettings);
    connect(m_pcheckBox_EnableUPnP, &QCheckBox::stateChanged, this, &UPnPSettings::OnShowUPnPState);
}

UPnPSettings::~UPnPSettings() = default;

QLineEdit* UPnPSettings::PortEdit(int iRow) const
{
    // Any row other than 0 or 1 gives the RTSP edit, so callers keep to 0 to 2.
    return iRow == 0 ? m_plineEdit_WebServerPort : iRow == 1 ? m_plineEdit_AdminPort : m_plineEdit_RtspPort;
}

void UPnPSettings::InitTableHeader()
{
    m_ptreeView_PortStatus->SetHeaderLabels({tr("Port Type"), tr("Enable"), tr("Port"), tr("External IP"),
                                             tr("External Port"), tr("Port Status")});
    // The router's address shows whole.
    const int widths[] = {64, 46, 34, 80, 80, 64};
    // One width for each of the six headers; together they take 368 of the dialog's fixed 400.
    for (int i = 0; i < 6; ++i)
        m_ptreeView_PortStatus->setColumnWidth(i, widths[i]);
}

void UPnPSettings::ShowSettings()
{
    m_fields.Show(m_struUpnpCfg);
    m_ports.Show(m_struUpnpCfg);
    // Called directly because a checkbox that already has the shown state emits no stateChanged,
    // which would leave the edits' enabled state stale. The argument is ignored.
    OnShowUPnPState(0);
    const QString types[] = {tr("HTTP Port"), tr("Server Port"), tr("RTSP Port")};
    // Emptied first, so that showing again does not add three more rows.
    m_ptreeView_PortStatus->Clear();
    for (int i = 0; i < 3; ++i)
    {
        const QDR_UPNP_PORT_STATE& entry =
            Vexmira::AsBlock<const QDR_UPNP_NAT_STATE>(m_struUpnpNatState)->entries[i];
        const int iRow = m_ptreeView_PortStatus->AppendRow();
        const auto nOn = static_cast<uint32_t>(entry.enable);
        const uint32_t nState = entry.state;
        m_ptreeView_PortStatus->SetItemText(iRow, 0, types[i]);
        // A value other than 0 or 1 leaves the cell blank instead of claiming a state; the port
        // status below does the same above 3.
        m_ptreeView_PortStatus->SetItemText(iRow, 1, nOn == 0 ? tr("No") : nOn == 1 ? tr("Yes") : QString());
        m_ptreeView_PortStatus->SetItemText(iRow, 2, QString::number(entry.port));
        m_ptreeView_PortStatus->SetItemText(
            iRow, 3, FixedTextToQString(entry.externalAddress, sizeof(entry.externalAddress), false));
        m_ptreeView_PortStatus->SetItemText(iRow, 4, QString::number(entry.externalPort));
        m_ptreeView_PortStatus->SetItemText(iRow, 5,
                                            nState <= 2   ? tr("Not Valid")
                                            : nState == 3 ? tr("Valid")
                                                          : QString());
    }
}

void UPnPSettings::OnShowUPnPState(int)
{
    for (int i = 0; i < 3; ++i)
        PortEdit(i)->setEnabled(m_pcheckBox_EnableUPnP->isChecked());
}

void UPnPSettings::OnSlotSettings()
{
    const bool bOn = m_pcheckBox_EnableUPnP->isChecked();
    // With UPnP off the edits are disabled and will not be stored, so their contents cannot block
    // OK.
    if (bOn)
    {
        // Only marked for translation here; tr looks the text up when the message is shown.
        const char* messages[] = {QT_TR_NOOP("HTTP port range is 1-65535."),
                                  QT_TR_NOOP("Server port range is 1-65535."),
                                  QT_TR_NOOP("RTSP port range is 1-65535.")};
        for (int i = 0; i < 3; ++i)
        {
            bool bNumber = false;
            const uint32_t nPort = PortEdit(i)->text().trimmed().toUInt(&bNumber);
            // Empty text fails the conversion, while 0 and 70000 convert but fall outside the
            // range. Returning here comes before any write, so the record is still whole.
            if (!bNumber || nPort < 1 || nPort > 65535)
            {
                ShowInfoBox(tr("Information"), tr(messages[i]), this);
                return;
            }
        }
    }
    // A save with UPnP on maps the three ports; OK without an edit gives the record back as it came.
    bool bEdited = m_fields.Edited(m_pcheckBox_EnableUPnP);
    for (int i = 0; i < 3; ++i)
        bEdited = bEdited || m_ports.Edited(PortEdit(i));
    std::span<uint8_t> bytes(m_struUpnpCfg);
    // Stores the switch alone, and only if it was edited. Turning UPnP off therefore leaves the
    // port entries and their enable marks as they came.
    m_fields.Save(bytes, bytes);
    if (bOn && bEdited)
    {
        QDR_UPNPCFG& record = *Vexmira::AsBlock<QDR_UPNPCFG>(m_struUpnpCfg);
        record.saved = 1;
        // Changing just the HTTP port from 80 to 8080 still enables all three entries, while the
        // port numbers themselves are written only where edited.
        for (QDR_UPNP_PORT& port : record.ports)
            port.enable = 1;
        m_ports.Save(bytes, bytes);
    }
    accept();
}
