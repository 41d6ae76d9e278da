/*
 * Lists the access points a device reports and copies the picked one into a Wi-Fi record.
 * ShowSettings reads the list in a config job, keeps it in m_struApList and fills the table from
 * it; SlotSettings uses the current table row as the index into that same list. The caller must
 * therefore set m_lUserID and m_struWifiCfg before ShowSettings, and run the dialog after it.
 */
#include "CWifiSelect.h"
#include "ui_DlgWifiSelect.h"

#include "InfoMgr/CapabilitySet/CRemoteConfigApp.h"
#include "Pages/Config/Frame/CConfigFrame.h"
#include "Public/CFieldBinding.h"
#include "Public/Table/CTableView.h"
#include "Public/UiUtilities.h"

#include <cstring>
#include <optional>

namespace
{

// The record holds no more than its entries, whatever the count says.
uint32_t Rows(const QDR_WIFI_APLIST& list)
{
    // Bounds both the filling loop and the row check on OK, so neither can index past entries.
    return std::min<uint32_t>(list.count, static_cast<uint32_t>(std::size(list.entries)));
}

} // namespace

CWifiSelect::CWifiSelect(QWidget* pParent) : CBaseDialog(pParent)
{
    SetCloseBtnVisible(true);
    auto* pForm = new QWidget(this);
    // The form object may be local: the widgets belong to pForm, and the table pointer is kept.
    Ui::DlgWifiSelect ui;
    ui.setupUi(pForm);
    pForm->setProperty("cfgRole", QStringLiteral("serviceForm"));
    m_ptableWidget = ui.tableWidget;
    SetContentWidget(pForm);
    setFixedSize(450, 360);
    // Without this OK would close the dialog itself; SlotSettings calls accept after filling the
    // record.
    SetAutoAccept(false);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CWifiSelect::SlotSettings);
    InitTableHeader();
}

CWifiSelect::~CWifiSelect()
{
    // The record came from the opener and can hold Wi-Fi keys.
    WipeBytes(m_struWifiCfg);
}

void CWifiSelect::InitTableHeader()
{
    m_ptableWidget->SetHeaderLabels({tr("No."), tr("SSID"), tr("Working Mode"), tr("Encryption type"),
                                     tr("Channel"), tr("Signal intensity"), tr("Rate(Mbps)")});
    m_ptableWidget->setColumnWidth(0, 45);
}

bool CWifiSelect::ShowSettings()
{
    using App = Vexmira::CRemoteConfigApp;
    // Shown over the opener: this dialog is not up yet.
    QWidget* pOver = parentWidget() != nullptr ? parentWidget() : this;
    const std::optional<QDR_WIFI_APLIST> read = RunConfigJob(
        pOver, CConfigFrame::ReadWait(),
        [lUserID = m_lUserID]
        {
            QDR_WIFI_APLIST list{};
            // A failed read becomes an empty list, so the table comes up blank and the method
            // still returns true; false is kept for a cancelled job.
            if (App().GetWifiApList(lUserID, Vexmira::ServiceBlock(&App::GetWifiApList, list)) != 0)
                list = {};
            return list;
        });
    if (!read)
        return false;
    m_struApList = *read;
    m_ptableWidget->Clear();
    const uint32_t nCount = Rows(m_struApList);
    const QString modes[] = {tr("Manage"), tr("Ad-Hoc")};
    const QString securities[] = {tr("None"),           tr("WEP"),      tr("WPA-PSK"),
                                  tr("WPA-Enterprise"), tr("WPA2_PSK"), tr("WPA2-Enterprise")};
    for (uint32_t i = 0; i < nCount; ++i)
    {
        const QDR_WIFI_AP& entry = m_struApList.entries[i];
        // Rows are appended in list order, so row n stays entries[n], which SlotSettings relies
        // on.
        const int iRow = m_ptableWidget->AppendRow();
        // As unsigned, a negative code turns into a huge number, and the one upper check below
        // leaves its cell blank.
        const uint32_t nMode = static_cast<uint32_t>(entry.workMode);
        const uint32_t nSecurity = static_cast<uint32_t>(entry.securityMode);
        m_ptableWidget->SetItemText(iRow, 0, QString::number(i + 1));
        m_ptableWidget->SetItemText(iRow, 1, FixedTextToQString(entry.ssid, sizeof(entry.ssid), true));
        m_ptableWidget->SetItemText(iRow, 2, nMode <= 1 ? modes[nMode] : QString());
        m_ptableWidget->SetItemText(iRow, 3, nSecurity <= 5 ? securities[nSecurity] : QString());
        m_ptableWidget->SetItemText(iRow, 4, QString::number(entry.channel));
        m_ptableWidget->SetItemText(iRow, 5, QString::number(entry.signal));
        m_ptableWidget->SetItemText(iRow, 6, QString::number(entry.rate));
    }
    return true;
}

void CWifiSelect::SlotSettings()
{
    const QModelIndex current = m_ptableWidget->currentIndex();
    if (current.isValid() && current.row() >= 0 && static_cast<uint32_t>(current.row()) < Rows(m_struApList))
    {
        const QDR_WIFI_AP& entry = m_struApList.entries[current.row()];
        QDR_WIFICFG& wifi = *Vexmira::AsBlock<QDR_WIFICFG>(m_struWifiCfg);
        static_assert(sizeof(wifi.ssid) == sizeof(entry.ssid));
        // The whole fixed field is copied, so nothing of a longer earlier SSID remains.
        std::memcpy(wifi.ssid, entry.ssid, sizeof(wifi.ssid));
        wifi.workMode = entry.workMode;
        wifi.securityMode = entry.securityMode;
    }
    accept();
}
