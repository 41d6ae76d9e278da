// The HDD page of the NVR configuration dialog: the NVR's disks, and formatting the ticked ones one
// after the other, polled by one timer, with the failed disks named at the end and a reboot offered
// after full success.
#include "CNVRConfig.h"
#include "ui_NVRWndConfig.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/CapabilitySet/CConfigWriteGate.h"
#include "InfoMgr/CapabilitySet/CDeviceOperationApp.h"
#include "Pages/Config/Storage/StorageChannels.h"
#include "Public/CWarningDlg.h"
#include "Public/Table/CTableView.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace NVRConfigHDDPage
{

// A device that stops answering the progress query fails the disk after this many polls in a row.
constexpr int FORMAT_QUERIES_MAX = 30;

QString StatusText(uint32_t nStatus)
{
    static const char* const s_apszTexts[] = {
        QT_TRANSLATE_NOOP("CNVRConfig", "Normal Status"), QT_TRANSLATE_NOOP("CNVRConfig", "Raw"),
        QT_TRANSLATE_NOOP("CNVRConfig", "Error"),         QT_TRANSLATE_NOOP("CNVRConfig", "SMART State"),
        QT_TRANSLATE_NOOP("CNVRConfig", "Unmatched"),     QT_TRANSLATE_NOOP("CNVRConfig", "Sleep"),
        QT_TRANSLATE_NOOP("CNVRConfig", "Off Line")};
    return nStatus < std::size(s_apszTexts) ? CNVRConfig::tr(s_apszTexts[nStatus]) : QString();
}

QString TypeText(uint32_t nType)
{
    static const char* const s_apszTexts[] = {
        QT_TRANSLATE_NOOP("CNVRConfig", "Local"), QT_TRANSLATE_NOOP("CNVRConfig", "ESATA"),
        QT_TRANSLATE_NOOP("CNVRConfig", "NAS"), QT_TRANSLATE_NOOP("CNVRConfig", "iSCSI")};
    return nType < std::size(s_apszTexts) ? CNVRConfig::tr(s_apszTexts[nType]) : QString();
}

} // namespace NVRConfigHDDPage

NVRConfigHDDState::~NVRConfigHDDState()
{
    if (lFormatHandle >= 0)
        Vexmira::CDeviceOperationApp().CloseFormatHandle(lFormatHandle);
}

void CNVRConfig::InitialControls_HDD()
{
    Ui::NVRWndConfig& ui = *m_pUi;
    CTableView* pTable = ui.m_pHDDTreeView;
    pTable->SetHeaderLabels({tr("HDD No."), tr("Disk Driver"), tr("Capacity(MB)"), tr("Free Space(MB)"),
                             tr("Status"), tr("Type")});
    const int aiWidths[] = {85, 75, 95, 105, 105, 75}; // the headers (with the box) and "Normal Status" whole
    for (int i = 0; i < 6; ++i)
        pTable->setColumnWidth(i, aiWidths[i]);
    pTable->SetHeaderCheckState(0, false);
    ui.m_pHDDProgressBar->setRange(0, 100);
    ui.m_pHDDProgressBar->setValue(0);
    // One poll for the whole run: each disk restarts it.
    m_hdd.pFormatTimer = new QTimer(this);
    connect(m_hdd.pFormatTimer, &QTimer::timeout, this, &CNVRConfig::FormatOnTimer);
}

bool CNVRConfig::GetDeviceConfig_HDD()
{
    using App = Vexmira::CRemoteConfigApp;
    QDR_HDCFG struDisks{};
    if (m_pRemoteConfigApp->GetHDCfg(m_lUserID, Vexmira::ServiceBlock(&App::GetHDCfg, struDisks)) == 0)
    {
        m_HDCfg.working = struDisks;
        m_HDCfg.bRead = true;
    }
    QDR_HDGROUP_CFG struGroups{};
    if (m_pRemoteConfigApp->GetHDGroupCfg(m_lUserID,
                                          Vexmira::ServiceBlock(&App::GetHDGroupCfg, struGroups)) == 0)
    {
        m_HDGroupCfg.working = struGroups;
        m_HDGroupCfg.bRead = true;
    }
    m_HDCfg.TakeFetched();
    m_HDGroupCfg.TakeFetched();
    if (!m_HDCfg.bRead)
        MarkPageFailed(ROW_HDD);
    return true;
}

void CNVRConfig::ShowDeviceInfo_HDD()
{
    using namespace NVRConfigHDDPage;
    const QDR_HDCFG& disks = m_HDCfg.working;
    const uint32_t nCount = disks.diskCount;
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
        pTable->SetItemCheckState(iRow, 0, false);
        pTable->SetItemText(iRow, 0, QString::number(disk.diskNo + 1));
        const char cLetter = static_cast<char>(disk.drive);
        pTable->SetItemText(iRow, 1, cLetter != 0 ? QString(QLatin1Char(cLetter)) : QString());
        pTable->SetItemText(iRow, 2, QString::number(disk.capacity));
        pTable->SetItemText(iRow, 3, QString::number(disk.freeSpace));
        pTable->SetItemText(iRow, 4, StatusText(disk.status));
        pTable->SetItemText(iRow, 5, TypeText(disk.type));
    }
}

void CNVRConfig::SetDeviceInfo_HDD() {}

void CNVRConfig::SaveDeviceInfo_HDD() {}

void CNVRConfig::FormatHDD()
{
    CTableView* pTable = m_pUi->m_pHDDTreeView;
    m_hdd.vecFormatDisk.clear();
    m_hdd.vecFormatFail.clear();
    std::vector<int> vecChecked;
    for (int iRow = 0; iRow < pTable->GetRowCount(); ++iRow)
    {
        if (pTable->GetItemData(iRow, 0, Qt::CheckStateRole).toInt() == Qt::Checked)
            vecChecked.push_back(iRow);
    }
    if (vecChecked.empty())
    {
        ShowQuestionBox(tr("Information"), tr("Please select one disk at least."), this);
        return;
    }
    if (ShowQuestionBox(tr("Format HDD"),
                        tr("It won't delete the original data of your disk. Are you sure you want to format "
                           "selected HDD?"),
                        this) != 1)
        return;
    for (int iRow : vecChecked)
    {
        const int iDisk = pTable->GetItemText(iRow, 0).toInt() - 1;
        if (iDisk >= 0)
            m_hdd.vecFormatDisk.push_back(iDisk);
    }
    m_hdd.nFormatAt = 0;
    FormatSignalHDD();
}

void CNVRConfig::FormatSignalHDD()
{
    Ui::NVRWndConfig& ui = *m_pUi;
    CBusinessInterfaceMgr* pNotices = CBusinessInterfaceMgr::Instance();
    if (m_hdd.nFormatAt >= m_hdd.vecFormatDisk.size())
    {
        setEnabled(true);
        ui.m_pHDDFromatBtn->setEnabled(true);
        if (!m_hdd.vecFormatFail.empty())
        {
            RefreshHDDInfo(m_hdd.vecFormatDisk);
            qDebug() << "Format fail";
            QString strFailed;
            for (const QString& strDisk : m_hdd.vecFormatFail)
                strFailed += strDisk;
            ShowNVRFailure(strFailed + tr(" HDD formatting failed!"));
        }
        else
        {
            ui.m_pLabelFormatHDDNo->setText(tr("Format Completed"));
            if (ShowQuestionBox(tr("Information"),
                                tr("Format HDD successful, you need to reboot the NVR. Do you want to reboot "
                                   "it now?"),
                                this) == 1)
            {
                if (m_pRemoteConfigApp->RebootDevice(m_lUserID) > 0)
                {
                    pNotices->ShowInformationAtScreenRightBottom(
                        QCoreApplication::translate("QObject", "Reboot successful."), this, false);
                    RefreshHDDInfo(m_hdd.vecFormatDisk);
                }
                else
                    ShowNVRFailure(tr("Reboot failed!"));
            }
        }
        ui.m_pLabelFormatHDDNo->clear();
        return;
    }
    const int iDisk = m_hdd.vecFormatDisk[m_hdd.nFormatAt];
    Vexmira::CConfigWriteGate::SetLastError(0);
    m_hdd.lFormatHandle = Vexmira::CDeviceOperationApp().FormatDisk(m_lUserID, iDisk);
    m_hdd.iFailedQueries = 0;
    if (m_hdd.lFormatHandle < 0)
    {
        if (IsPrivilegeError(Vexmira::CDeviceOperationApp::LastError()))
        {
            ShowNVRFailure(tr("No privilege to format HDD."));
            // The run ends here: what an earlier disk disabled is given back.
            setEnabled(true);
            ui.m_pHDDFromatBtn->setEnabled(true);
            return;
        }
        m_hdd.vecFormatFail.push_back(tr("Hard disk ") + QString::number(iDisk + 1) + QLatin1Char(' '));
    }
    else
    {
        ui.m_pHDDProgressBar->setValue(0);
        qDebug() << "Status:Is to reformat your hard disk, please wait";
    }
    ui.m_pHDDFromatBtn->setEnabled(false);
    setEnabled(false);
    m_hdd.pFormatTimer->start(NVRConfigHDDState::s_iFormatPollMs);
}

void CNVRConfig::FormatOnTimer()
{
    using namespace NVRConfigHDDPage;
    Ui::NVRWndConfig& ui = *m_pUi;
    const auto next = [this]
    {
        m_hdd.pFormatTimer->stop();
        ++m_hdd.nFormatAt;
        FormatSignalHDD();
    };
    if (m_hdd.nFormatAt >= m_hdd.vecFormatDisk.size())
    {
        m_hdd.pFormatTimer->stop();
        return;
    }
    if (m_hdd.lFormatHandle < 0)
    {
        next();
        return;
    }
    const int iDisk = m_hdd.vecFormatDisk[m_hdd.nFormatAt];
    const QString strFailed = tr("Hard disk ") + QString::number(iDisk + 1) + QLatin1Char(' ');
    const Vexmira::CDeviceOperationApp ops;
    int32_t iCurrent = 0;
    int32_t iPosition = 0;
    int32_t iStatus = 0;
    if (!ops.GetFormatProgress(m_hdd.lFormatHandle, &iCurrent, &iPosition, &iStatus))
    {
        // A device that stopped answering fails the disk instead of keeping the dialog disabled.
        if (++m_hdd.iFailedQueries < FORMAT_QUERIES_MAX)
            return;
        ops.CloseFormatHandle(m_hdd.lFormatHandle);
        m_hdd.lFormatHandle = -1;
        m_hdd.vecFormatFail.push_back(strFailed);
        next();
        return;
    }
    m_hdd.iFailedQueries = 0;
    ui.m_pLabelFormatHDDNo->setText(tr("Formatting HDD ") + QString::number(iDisk + 1));
    if (iStatus == 0)
    {
        qDebug() << "QDR_GetFormatProgress  -----" << iPosition;
        ui.m_pHDDProgressBar->setValue(iPosition);
        return;
    }
    if (iStatus == 1)
    {
        ops.CloseFormatHandle(m_hdd.lFormatHandle);
        ui.m_pHDDProgressBar->setValue(100);
    }
    else
    {
        if (iStatus == 2)
        {
            qDebug() << "Status: Unusual format, status unknown, HD";
            ops.CloseFormatHandle(m_hdd.lFormatHandle);
            ui.m_pHDDProgressBar->setValue(iPosition);
        }
        m_hdd.vecFormatFail.push_back(strFailed);
    }
    m_hdd.lFormatHandle = -1;
    next();
}

void CNVRConfig::RefreshHDDInfo(const std::vector<int>& vecDisks)
{
    using namespace NVRConfigHDDPage;
    if (vecDisks.empty())
        return;
    QDR_HDCFG struFresh{};
    if (m_pRemoteConfigApp->GetHDCfg(
            m_lUserID, Vexmira::ServiceBlock(&Vexmira::CRemoteConfigApp::GetHDCfg, struFresh)) != 0)
        return;
    for (const int iDisk : vecDisks)
    {
        const int i = EntryOfDisk(m_HDCfg.working, iDisk);
        if (i >= 0)
            struFresh.disks[i].group = m_HDCfg.working.disks[i].group;
    }
    m_HDCfg.working = struFresh;
    m_HDCfg.TakeFetched();
    ShowDeviceInfo_HDD();
}
