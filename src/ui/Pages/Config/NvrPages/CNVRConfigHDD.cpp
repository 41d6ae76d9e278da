// The HDD page of the NVR configuration dialog: the NVR's disks; formatting the ticked ones is the page
// the device dialog shows too (CHDDPage), in this dialog's texts; its slots here forward to it.
#include "CNVRConfig.h"
#include "Pages/Config/NvrPages/NVRWndConfigForm.h"

#include "Pages/Config/DevicePages/CHDDPage.h"
#include "Public/Table/CTableView.h"

#include <QHeaderView>
#include <QtGlobal>

#include <utility>

#include <algorithm>

namespace NVRConfigHDDPage
{

// The status is used as an index, so the order of the texts is part of the device's numbering: 0
// gives "Normal Status" and 6 "Off Line". From 7 on the text is empty.
QString StatusText(uint32_t nStatus)
{
    // The table keeps only the source texts; tr runs at each call, so the result follows the
    // translation installed at that time.
    static const char* const s_apszTexts[] = {
        QT_TRANSLATE_NOOP("CNVRConfig", "Normal Status"), QT_TRANSLATE_NOOP("CNVRConfig", "Raw"),
        QT_TRANSLATE_NOOP("CNVRConfig", "Error"),         QT_TRANSLATE_NOOP("CNVRConfig", "SMART State"),
        QT_TRANSLATE_NOOP("CNVRConfig", "Unmatched"),     QT_TRANSLATE_NOOP("CNVRConfig", "Sleep"),
        QT_TRANSLATE_NOOP("CNVRConfig", "Off Line")};
    return nStatus < std::size(s_apszTexts) ? CNVRConfig::tr(s_apszTexts[nStatus]) : QString();
}

// Works as StatusText does: types 0 to 3 pick a text and a larger number gives an empty one.
QString TypeText(uint32_t nType)
{
    static const char* const s_apszTexts[] = {
        QT_TRANSLATE_NOOP("CNVRConfig", "Local"), QT_TRANSLATE_NOOP("CNVRConfig", "ESATA"),
        QT_TRANSLATE_NOOP("CNVRConfig", "NAS"), QT_TRANSLATE_NOOP("CNVRConfig", "iSCSI")};
    return nType < std::size(s_apszTexts) ? CNVRConfig::tr(s_apszTexts[nType]) : QString();
}

// The shared page's texts in this dialog's context, for the catalogue: the page translates them there.
[[maybe_unused]] constexpr const char* TEXTS[] = {
    QT_TRANSLATE_NOOP("CNVRConfig", "Information"),
    QT_TRANSLATE_NOOP("CNVRConfig", "Please select one disk at least."),
    QT_TRANSLATE_NOOP("CNVRConfig", "Format HDD"),
    QT_TRANSLATE_NOOP("CNVRConfig", " HDD formatting failed!"),
    QT_TRANSLATE_NOOP("CNVRConfig", "Format Completed"),
    QT_TRANSLATE_NOOP("CNVRConfig", "Reboot failed!"),
    QT_TRANSLATE_NOOP("CNVRConfig", "No privilege to format HDD."),
    QT_TRANSLATE_NOOP("CNVRConfig", "Hard disk "),
    QT_TRANSLATE_NOOP("CNVRConfig", "Formatting HDD "),
};

} // namespace NVRConfigHDDPage

// Hands the shared page this dialog's widgets and its own disk block and run state by pointer, so
// both work on the same data. The lambdas read the user ID and name when called, not now. This
// must run before the formatting slots below, which use m_pHDDPage without a check.
void CNVRConfig::AddHDDPage()
{
    CHDDPage::Widgets widgets{m_pUi->m_pHDDTreeView, m_pUi->m_pHDDProgressBar, m_pUi->m_pLabelFormatHDDNo,
                              m_pUi->m_pHDDFromatBtn, m_pUi->m_pStackedWidget};
    CHDDPage::Host host;
    host.pszContext = "CNVRConfig";
    host.pDialog = this;
    host.userID = [this] { return m_lUserID; };
    host.deviceName = [this] { return GetNVRName(); };
    // The dialog keeps ownership and the page gets the bare pointer, so the object must exist by
    // now and must not be replaced while the page uses it.
    host.pApp = m_pRemoteConfigApp.get();
    host.pDisks = &m_HDCfg;
    host.pRun = &m_hdd;
    host.pszFormatQuestion = QT_TR_NOOP(
        "It won't delete the original data of your disk. Are you sure you want to format selected HDD?");
    host.pszRebootQuestion =
        QT_TR_NOOP("Format HDD successful, you need to reboot the NVR. Do you want to reboot it now?");
    host.bNVRManner = true;
    // Lets the page have the table rebuilt from the shared disk block after it has refreshed that
    // block.
    host.refreshed = [this] { ShowDeviceInfo_HDD(); };
    m_pHDDPage = &AddPage<CHDDPage>(widgets, std::move(host));
}

void CNVRConfig::InitialControls_HDD()
{
    Ui::NVRWndConfig& ui = *m_pUi;
    CTableView* pTable = ui.m_pHDDTreeView;
    // The order of the titles fixes the column numbers 0 to 5 that ShowDeviceInfo_HDD writes to;
    // change both together.
    pTable->SetHeaderLabels({tr("HDD No."), tr("Disk Driver"), tr("Capacity(MB)"), tr("Free Space(MB)"),
                             tr("Status"), tr("Type")});
    pTable->SetHeaderCheckState(0, false);
    // A translated title may need more than the English widths.
    const int aiWidths[] = {85, 75, 95, 105, 105, 75}; // the headers (with the box) and "Normal Status" whole
    // The wider of the two wins: for column 1, a title that needs 90 pixels gets 90, while one
    // that needs 60 keeps the 75.
    for (int i = 0; i < 6; ++i)
        pTable->setColumnWidth(i, std::max(aiWidths[i], pTable->header()->sectionSizeHint(i)));
}

CNVRConfig::DeviceStep CNVRConfig::GetDeviceConfig_HDD()
{
    return [this, iUserID = m_lUserID]() -> CConfigPage::FetchApply
    {
        using App = Vexmira::CRemoteConfigApp;
        const App app;
        QDR_HDCFG struDisks{};
        // Disks and groups are read independently, each with its own flag, so a failure of one
        // does not discard the other.
        const bool bDisks = app.GetHDCfg(iUserID, Vexmira::ServiceBlock(&App::GetHDCfg, struDisks)) == 0;
        QDR_HDGROUP_CFG struGroups{};
        const bool bGroups =
            app.GetHDGroupCfg(iUserID, Vexmira::ServiceBlock(&App::GetHDGroupCfg, struGroups)) == 0;
        return [this, bDisks, struDisks, bGroups, struGroups]
        {
            // The old block and flag survive a failed read, so a refresh that fails does not lose
            // the disks read before.
            if (bDisks)
            {
                m_HDCfg.working = struDisks;
                m_HDCfg.bRead = true;
            }
            if (bGroups)
            {
                m_HDGroupCfg.working = struGroups;
                m_HDGroupCfg.bRead = true;
            }
            m_HDCfg.TakeFetched();
            m_HDGroupCfg.TakeFetched();
            // Only the disk block decides whether the page failed; the table shows nothing of the
            // groups.
            if (!m_HDCfg.bRead)
                MarkPageFailed(ROW_HDD);
        };
    };
}

void CNVRConfig::ShowDeviceInfo_HDD()
{
    using namespace NVRConfigHDDPage;
    const QDR_HDCFG& disks = m_HDCfg.working;
    const uint32_t nCount = disks.diskCount;
    // This comes before the table is cleared, so a count of zero leaves the rows already on show
    // as they are.
    if (nCount == 0)
        return;
    CTableView* pTable = m_pUi->m_pHDDTreeView;
    pTable->Clear();
    // The block holds 33 disks, whatever count the device gives.
    const int iCount = static_cast<int>(std::min<size_t>(nCount, std::size(disks.disks)));
    for (int i = 0; i < iCount; ++i)
    {
        const QDR_SINGLE_HD& disk = disks.disks[i];
        const int iRow = pTable->AppendRow();
        // Rows are built anew on each call, so ticks set before a refresh are gone afterwards.
        pTable->SetItemCheckState(iRow, 0, false);
        // The device counts disks from 0 and the table from 1: disk 0 is shown as 1.
        pTable->SetItemText(iRow, 0, QString::number(disk.diskNo + 1));
        // The drive is a character code, so 67 shows as "C"; zero means no letter and leaves the
        // cell empty.
        const char cLetter = static_cast<char>(disk.drive);
        pTable->SetItemText(iRow, 1, cLetter != 0 ? QString(QLatin1Char(cLetter)) : QString());
        pTable->SetItemText(iRow, 2, QString::number(disk.capacity));
        pTable->SetItemText(iRow, 3, QString::number(disk.freeSpace));
        pTable->SetItemText(iRow, 4, StatusText(disk.status));
        pTable->SetItemText(iRow, 5, TypeText(disk.type));
    }
}

// The table offers nothing to edit into the record, so there is nothing to collect here and
// nothing to send below.
void CNVRConfig::SetDeviceInfo_HDD() {}

CNVRConfig::DeviceStep CNVRConfig::SaveDeviceInfo_HDD()
{
    return {};
}

void CNVRConfig::FormatHDD()
{
    m_pHDDPage->FormatHDD();
}

void CNVRConfig::FormatSignalHDD()
{
    // Starts the next format of the page's run, whose state lives in m_hdd.
    m_pHDDPage->StartNextFormat();
}

void CNVRConfig::FormatOnTimer()
{
    m_pHDDPage->FormatOnTimer();
}

void CNVRConfig::RefreshHDDInfo(const std::vector<int>& vecDisks)
{
    m_pHDDPage->RefreshAfterFormat(vecDisks);
}
