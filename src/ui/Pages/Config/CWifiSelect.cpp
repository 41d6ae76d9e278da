/*
 * Reads a device's list of wireless access points into a table and copies the picked entry into a
 * Wi-Fi record. ShowSettings fetches the raw list, keeps it in m_struApList and builds one row per
 * entry. SlotSettings goes back to those raw bytes, not to the table's texts, and uses the current
 * row as the entry number. Both methods limit the count in the same way, so they agree on which
 * entries exist.
 */
#include "CWifiSelect.h"
#include "ui_DlgWifiSelect.h"

#include "ServiceDialogFields.h"

#include "InfoMgr/CapabilitySet/CRemoteConfigApp.h"
#include "Public/RecordFields.h"
#include "Public/Table/CTableView.h"
#include "Public/UiUtilities.h"

#include <cstring>

namespace WifiApRecord
{

constexpr size_t COUNT = 4;
// 8 leading bytes plus 20 entries of 52 make the 1048 of LIST_BYTES. In an entry the SSID fills
// bytes 0 to 31, and five 4-byte numbers follow.
constexpr size_t ENTRIES = 8;
constexpr size_t ENTRY_BYTES = 52;
constexpr size_t SSID_BYTES = 32;
constexpr size_t MODE = 32;
constexpr size_t SECURITY = 36;
constexpr size_t CHANNEL = 40;
constexpr size_t SIGNAL = 44;
constexpr size_t RATE = 48;
// Of the Wi-Fi record.
constexpr size_t WIFI_SSID = 108;
constexpr size_t WIFI_MODE = 140;
constexpr size_t WIFI_SECURITY = 144;

} // namespace WifiApRecord

CWifiSelect::CWifiSelect(QWidget* pParent) : CBaseDialog(pParent)
{
    SetCloseBtnVisible(true);
    auto* pForm = new QWidget(this);
    // The Ui object may go out of scope here: its widgets belong to pForm, and only the table is
    // needed later.
    Ui::DlgWifiSelect ui;
    ui.setupUi(pForm);
    pForm->setProperty("cfgRole", QStringLiteral("serviceForm"));
    m_ptableWidget = ui.tableWidget;
    SetContentWidget(pForm);
    setFixedSize(450, 360);
    SetAutoAccept(false);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CWifiSelect::SlotSettings);
    InitTableHeader();
}

CWifiSelect::~CWifiSelect()
{
    // The record is wiped with the dialog, so the opener has to take its copy before destroying
    // it.
    ServiceFields::Wipe(m_struWifiCfg);
}

void CWifiSelect::InitTableHeader()
{
    // The order of the labels has to match the column numbers 0 to 6 that ShowSettings fills.
    m_ptableWidget->SetHeaderLabels({tr("No."), tr("SSID"), tr("Working Mode"), tr("Encryption type"),
                                     tr("Channel"), tr("Signal intensity"), tr("Rate(Mbps)")});
    m_ptableWidget->setColumnWidth(0, 45);
}

void CWifiSelect::ShowSettings()
{
    using namespace WifiApRecord;
    // Zeroed first, so a failed read leaves a count of 0 and an empty table, not the entries of an
    // earlier call.
    m_struApList.fill(0);
    Vexmira::tagCfgBlock<LIST_BYTES> list;
    if (Vexmira::CRemoteConfigApp().GetWifiApList(m_lUserID, &list) == 0)
        m_struApList = list.bytes;
    m_ptableWidget->Clear();
    // The record holds no more than twenty, whatever the count says.
    const uint32_t nCount = std::min(ReadU32(m_struApList, COUNT), MAX_ROWS);
    const QString modes[] = {tr("Manage"), tr("Ad-Hoc")};
    const QString securities[] = {tr("None"),           tr("WEP"),      tr("WPA-PSK"),
                                  tr("WPA-Enterprise"), tr("WPA2_PSK"), tr("WPA2-Enterprise")};
    for (uint32_t i = 0; i < nCount; ++i)
    {
        // Entry 2 starts at 8 + 2 * 52 = 112; the last possible one, 19, ends with byte 1047.
        const std::span<const uint8_t> entry(m_struApList.data() + ENTRIES + i * ENTRY_BYTES, ENTRY_BYTES);
        const int iRow = m_ptableWidget->AppendRow();
        const uint32_t nMode = ReadU32(entry, MODE);
        const uint32_t nSecurity = ReadU32(entry, SECURITY);
        m_ptableWidget->SetItemText(iRow, 0, QString::number(i + 1));
        m_ptableWidget->SetItemText(
            iRow, 1, FixedTextToQString(reinterpret_cast<const char*>(entry.data()), SSID_BYTES, true));
        // A code past the end of its name table leaves the cell blank, yet OK still copies the raw
        // number.
        m_ptableWidget->SetItemText(iRow, 2, nMode <= 1 ? modes[nMode] : QString());
        m_ptableWidget->SetItemText(iRow, 3, nSecurity <= 5 ? securities[nSecurity] : QString());
        m_ptableWidget->SetItemText(iRow, 4, QString::number(ReadU32(entry, CHANNEL)));
        m_ptableWidget->SetItemText(iRow, 5, QString::number(ReadU32(entry, SIGNAL)));
        m_ptableWidget->SetItemText(iRow, 6, QString::number(ReadU32(entry, RATE)));
    }
}

void CWifiSelect::SlotSettings()
{
    using namespace WifiApRecord;
    const QModelIndex current = m_ptableWidget->currentIndex();
    const uint32_t nCount = std::min(ReadU32(m_struApList, COUNT), MAX_ROWS);
    // The row serves as the entry index, so the table must keep the list's order.
    if (current.isValid() && current.row() >= 0 && static_cast<uint32_t>(current.row()) < nCount)
    {
        const uint8_t* pEntry =
            m_struApList.data() + ENTRIES + static_cast<size_t>(current.row()) * ENTRY_BYTES;
        std::memcpy(m_struWifiCfg.data() + WIFI_SSID, pEntry, SSID_BYTES);
        std::memcpy(m_struWifiCfg.data() + WIFI_MODE, pEntry + MODE, 4);
        std::memcpy(m_struWifiCfg.data() + WIFI_SECURITY, pEntry + SECURITY, 4);
    }
    accept();
}
