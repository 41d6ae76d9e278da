#include "CConfigFrame.h"
#include "CBusyCursor.h"

#include "InfoMgr/CapabilitySet/CConfigWriteGate.h"

#include <QApplication>
#include <QCoreApplication>
#include <QListWidget>
#include <QStackedWidget>

#include <cstring>

CConfigFrame::CConfigFrame(QWidget* pParent, bool bShowBottomFrame, bool bShowOk, bool bShowCancel,
                           bool bShowApply, bool bShowClose)
    : CBaseDialog(pParent, bShowBottomFrame, bShowOk, bShowCancel, bShowApply, bShowClose)
{
}

CConfigFrame::CConfigFrame(QWidget* pParent, Parts parts) : CBaseDialog(pParent, parts) {}

CConfigFrame::~CConfigFrame() = default;

void CConfigFrame::SetPageWidgets(QListWidget* pList, QStackedWidget* pStack)
{
    m_pPageList = pList;
    m_pPageStack = pStack;
}

CConfigPage& CConfigFrame::AddPage(std::unique_ptr<CConfigPage> pPage)
{
    const int iRow = PageCount();
    pPage->Build(*this, iRow);
    connect(pPage.get(), &CConfigPage::changed, this, [this, iRow] { emit PageChanged(iRow); });
    m_vecPages.push_back(std::move(pPage));
    return *m_vecPages.back();
}

void CConfigFrame::VisitPage(int iRow)
{
    PageTable& table = Page(iRow);
    if (table.pFirst == nullptr || !*table.pFirst)
        return;
    CConfigPage& page = PageAt(iRow);
    page.Fetch();
    ReadRecords(iRow);
    ShowRecords(iRow);
    page.Show();
    *table.pFirst = false;
    if (table.ReadFailed())
        OnUnreadPage(iRow);
}

void CConfigFrame::ReadRecords(int iRow)
{
    const CBusyCursor busy;
    for (PageRecord& record : Page(iRow).records)
    {
        if (!record.bReadOnVisit || !record.Applies())
            continue;
        for (const auto& [iChannel, slot] : record.Slots())
        {
            if (record.get)
            {
                const int iResult = record.get(iChannel, slot.pWorking);
                if (record.pGetResult != nullptr)
                    *record.pGetResult = iResult;
                record.TakeReadResult(iResult);
            }
            slot.TakeFetched();
        }
    }
}

void CConfigFrame::ShowRecords(int iRow)
{
    for (PageRecord& record : Page(iRow).records)
    {
        const CRecordView view = record.view ? record.view() : CRecordView();
        if (!view.IsEmpty())
            record.fields.Show(view.Working());
    }
}

void CConfigFrame::ReadPageFields(int iRow)
{
    for (PageRecord& record : Page(iRow).records)
    {
        const CRecordView view = record.view ? record.view() : CRecordView();
        if (view.IsEmpty())
            continue;
        std::span<uint8_t> working = view.Working();
        record.fields.Save(working, working);
    }
}

void CConfigFrame::SavePage(int iRow)
{
    for (PageRecord& record : Page(iRow).records)
    {
        if (!record.set || !record.Applies() || record.bReadFailed)
            continue;
        bool bWritten = false;
        int iFailure = 0;
        for (const auto& [iChannel, slot] : record.Slots())
        {
            if (!slot.Differs())
                continue;
            int iResult = 0;
            {
                const CBusyCursor busy;
                iResult = record.set(iChannel, slot.pWorking);
            }
            // A refusal of the write gate comes back as -1 with its own error.
            if (iResult == -1 &&
                Vexmira::CConfigWriteGate::LastError() == Vexmira::CConfigWriteGate::ERR_NO_PRIVILEGE)
                iResult = Vexmira::CConfigWriteGate::ERR_NO_PRIVILEGE;
            if (iResult != 0)
            {
                iFailure = iResult;
                continue;
            }
            slot.TakeFetched();
            bWritten = true;
        }
        if (iFailure != 0 && record.pResult != nullptr)
            *record.pResult = iFailure;
        if (!bWritten)
            continue;
        if (!record.rebootWhen || record.rebootWhen())
        {
            if (record.reboot == RebootRule::Needed ||
                (record.reboot == RebootRule::NeededUnlessNoReboot && !m_bNoReboot))
                m_bNeedReboot = true;
            else if (record.reboot == RebootRule::Rebooting)
                m_bRebooting = true;
        }
        if (record.logCode && record.pszLogText != nullptr)
            LogWrite(*record.logCode, record.pszLogText);
    }
}

void CConfigFrame::ReadPages()
{
    for (int iRow = 0; iRow < PageCount(); ++iRow)
    {
        // A page that could not be read takes nothing from its widgets.
        if (!Page(iRow).IsLoaded() || Page(iRow).ReadFailed())
            continue;
        ReadPageFields(iRow);
        PageAt(iRow).Read();
    }
}

void CConfigFrame::SavePages()
{
    for (int iRow = 0; iRow < PageCount(); ++iRow)
    {
        if (!Page(iRow).IsLoaded() || Page(iRow).ReadFailed())
            continue;
        SavePage(iRow);
        PageAt(iRow).Save();
    }
}

bool CConfigFrame::ValidatePages()
{
    for (int iRow = 0; iRow < PageCount(); ++iRow)
    {
        const PageTable& table = Page(iRow);
        if (!table.IsEditable())
            continue;
        for (const PageRecord& record : table.records)
        {
            if (!record.fields.Validate([this, iRow](QWidget*) { BringPageToFront(iRow); }))
                return false;
        }
    }
    return true;
}

bool CConfigFrame::AnyRecordDiffers() const
{
    for (int iRow = 0; iRow < PageCount(); ++iRow)
    {
        const PageTable& table = Page(iRow);
        if (table.ReadFailed())
            continue;
        for (const PageRecord& record : table.records)
        {
            if (record.bCompared && record.Applies() && record.Differs())
                return true;
        }
    }
    return false;
}

void CConfigFrame::MarkReadByFrame(int iRow, const void* pWorking, bool bRead)
{
    for (PageRecord& record : Page(iRow).records)
    {
        const CRecordView view = record.view ? record.view() : CRecordView();
        if (!view.IsEmpty() && view.pWorking == pWorking)
            record.TakeReadResult(bRead ? 0 : -1);
    }
}

void CConfigFrame::ResetPages()
{
    for (int iRow = 0; iRow < PageCount(); ++iRow)
    {
        PageTable& table = Page(iRow);
        if (table.pFirst != nullptr)
            *table.pFirst = true;
        for (PageRecord& record : table.records)
        {
            record.bReadFailed = false;
            const CRecordView view = record.view ? record.view() : CRecordView();
            if (!view.IsEmpty())
            {
                std::memset(view.pWorking, 0, view.nSize);
                std::memset(view.pFetched, 0, view.nSize);
            }
        }
    }
}

void CConfigFrame::ClickSaveBtn()
{
    if (!MaySave() || !CheckValueValid())
        return;
    SetDeviceInfo();
    SaveDeviceInfo();
    CheckSaveState();
}

void CConfigFrame::BringPageToFront(int iRow)
{
    if (m_pPageList != nullptr)
        m_pPageList->setCurrentRow(iRow);
    if (m_pPageStack == nullptr || m_pPageStack->currentIndex() != iRow)
        OpenPage(iRow);
}

void CConfigFrame::OpenPage(int iRow)
{
    if (m_pPageStack != nullptr && m_pPageStack->currentIndex() != iRow)
        m_pPageStack->setCurrentIndex(iRow);
    VisitPage(iRow);
}

void CConfigFrame::AddReportLine(std::vector<int*> vecSlots, const char* pszContext, const char* pszLabel)
{
    m_vecReport.push_back({std::move(vecSlots), pszContext, pszLabel});
}

QStringList CConfigFrame::FailedItems() const
{
    QStringList lstFailed;
    for (const ReportLine& line : m_vecReport)
    {
        if (line.pszLabel == nullptr)
            continue;
        int iError = 0;
        for (const int* pSlot : line.vecSlots)
        {
            if (*pSlot != 0)
                iError = *pSlot;
        }
        if (iError != 0)
            lstFailed << ReportItem(line, iError);
    }
    return lstFailed;
}

QString CConfigFrame::ReportItem(const ReportLine& line, int) const
{
    return QCoreApplication::translate(line.pszContext, line.pszLabel).trimmed();
}

void CConfigFrame::ClearResults()
{
    m_bNeedReboot = false;
    m_bRebooting = false;
    for (const ReportLine& line : m_vecReport)
    {
        for (int* pSlot : line.vecSlots)
            *pSlot = 0;
    }
}

#include "moc_CConfigFrame.cpp"
