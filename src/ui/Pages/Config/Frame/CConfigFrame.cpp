/*
 * Drives the pages of a configuration dialog: builds their forms on demand, reads their records on
 * the first visit, and validates, compares and saves them. Each record has a fetched and a working
 * copy; widgets write into the working one, and a save sends the slots where the two differ.
 * Device calls run on a worker over byte copies, which go back into the records on the GUI thread;
 * a page whose calls need the records themselves is served on the GUI thread instead. Saving
 * leaves failures in result slots, from which the report lines name the failed items.
 */
#include "CConfigFrame.h"
#include "CUnvisitedPages.h"

#include "InfoMgr/CapabilitySet/CConfigWriteGate.h"

#include <QApplication>
#include <QCoreApplication>
#include <QListWidget>
#include <QStackedWidget>

#include <algorithm>
#include <cstring>
#include <optional>

CConfigFrame::CConfigFrame(QWidget* pParent, bool bShowBottomFrame, bool bShowOk, bool bShowCancel,
                           bool bShowApply, bool bShowClose)
    : CBaseDialog(pParent, bShowBottomFrame, bShowOk, bShowCancel, bShowApply, bShowClose)
{
}

CConfigFrame::CConfigFrame(QWidget* pParent, Parts parts) : CBaseDialog(pParent, parts) {}

CConfigFrame::~CConfigFrame() = default;

WaitDialogOptions CConfigFrame::ReadWait()
{
    return WaitDialogOptions{tr("Reading..."), true};
}

WaitDialogOptions CConfigFrame::WriteWait()
{
    return WaitDialogOptions{tr("Writing..."), true};
}

// The fetch runs as a job and returns a second step, which runs here on the caller's thread and
// may be empty. False means the job brought no result and nothing was applied; without a fetch
// there is nothing to do, which counts as success.
bool RunFetchJob(QWidget* pParent, std::function<CConfigPage::FetchApply()> fetch)
{
    if (!fetch)
        return true;
    std::optional<CConfigPage::FetchApply> apply =
        RunConfigJob(pParent, CConfigFrame::ReadWait(), std::move(fetch));
    if (!apply)
        return false;
    if (*apply)
        (*apply)();
    return true;
}

void CConfigFrame::SetPageWidgets(QListWidget* pList, QStackedWidget* pStack)
{
    m_pPageList = pList;
    m_pPageStack = pStack;
}

// Does nothing until SetPageWidgets has supplied a stack; a second call keeps the holder already
// made.
void CConfigFrame::HoldUnvisitedPages()
{
    if (m_pPageStack != nullptr && m_pUnvisited == nullptr)
        m_pUnvisited = new CUnvisitedPages(*m_pPageStack);
}

// The row is the page count before the page is added, and the signal's handler captures it by
// value, so rows must not move afterwards. The returned reference survives growth of the vector,
// which holds the pages by pointer.
CConfigPage& CConfigFrame::AddPage(std::unique_ptr<CConfigPage> pPage)
{
    const int iRow = PageCount();
    pPage->Build(*this, iRow);
    connect(pPage.get(), &CConfigPage::changed, this, [this, iRow] { emit PageChanged(iRow); });
    m_vecPages.push_back(std::move(pPage));
    return *m_vecPages.back();
}

// Reads and shows a page once, as long as its first-visit flag is set; a page without a flag is
// not read here. The widgets are filled only after OnPageRead has run, and Show comes last, when
// records and widgets are both in place.
void CConfigFrame::VisitPage(int iRow)
{
    PageTable& table = Page(iRow);
    if (table.pFirst == nullptr || !*table.pFirst)
        return;
    CConfigPage& page = PageAt(iRow);
    page.Fetch();
    // A cancelled read leaves the page unvisited: the next visit reads it again.
    if (!ReadRecords(iRow))
    {
        OnUnreadPage(iRow);
        return;
    }
    OnPageRead(iRow);
    ShowRecords(iRow);
    page.Show();
    *table.pFirst = false;
    // Unlike a cancelled read, a refused one has cleared the first-visit flag, so the next visit
    // doesn't repeat it; ResetPages sets the flag again.
    if (table.ReadFailed())
        OnUnreadPage(iRow);
}

namespace
{

// One slot a job reads or writes: the row's call and channel and a copy of the slot's bytes (followed
// by the bytes of the records the row's read fills besides its own).
struct SlotCall
{
    // The worker calls this with the channel and the buffer below, never with the page's own
    // record.
    std::function<int(int32_t, uint8_t*)> call;
    int32_t iChannel = -1;
    std::vector<uint8_t> bytes;
    int iResult = 0;
};

// Where a job's slot goes back on the GUI thread.
struct SlotHome
{
    // Points into the page's table, so the table must not gain or lose rows while the job runs.
    PageRecord* pRecord = nullptr;
    CRecordView slot;
    std::vector<CRecordView> vecAlso;
};

// Lays the slot's bytes first and the extra records behind them in order: a slot of 100 bytes with
// one extra of 20 gives 120 bytes, the extra starting at offset 100. CopyBack counts on the same
// order.
std::vector<uint8_t> CopyOfSlot(const CRecordView& slot, const std::vector<CRecordView>& vecAlso)
{
    std::vector<uint8_t> bytes(slot.pWorking, slot.pWorking + slot.nSize);
    for (const CRecordView& also : vecAlso)
        bytes.insert(bytes.end(), also.pWorking, also.pWorking + also.nSize);
    return bytes;
}

void CopyBack(const std::vector<uint8_t>& bytes, const SlotHome& home)
{
    size_t nOffset = 0;
    const auto copy = [&bytes, &nOffset](const CRecordView& view)
    {
        // A record that would reach past the end of the buffer is left as it is instead of being
        // read from beyond it.
        if (nOffset + view.nSize <= bytes.size())
            std::memcpy(view.pWorking, bytes.data() + nOffset, view.nSize);
        nOffset += view.nSize;
    };
    copy(home.slot);
    for (const CRecordView& also : home.vecAlso)
        copy(also);
}

} // namespace

// Returns false only when the job was cancelled; refused reads still return true and are noted in
// their rows. An optional fetch runs in the same job, ahead of the record reads, so the page needs
// one wait dialog.
bool CConfigFrame::ReadRecords(int iRow, std::function<CConfigPage::FetchApply()> fetch)
{
    // It is all or nothing: one row read on visit whose call can't work on a copy sends the whole
    // page to ReadOnGuiThread.
    const bool bOnCopies = std::all_of(
        Page(iRow).records.begin(), Page(iRow).records.end(),
        [](const PageRecord& record) { return !record.get || record.bCallsOnCopy || !record.bReadOnVisit; });
    std::vector<SlotCall> vecCalls;
    std::vector<SlotHome> vecHomes;
    for (PageRecord& record : Page(iRow).records)
    {
        if (!bOnCopies || !record.bReadOnVisit || !record.Applies() || !record.get)
            continue;
        std::vector<CRecordView> vecAlso;
        for (const auto& also : record.alsoFills)
        {
            const CRecordView view = also();
            if (!view.IsEmpty())
                vecAlso.push_back(view);
        }
        for (const auto& [iChannel, slot] : record.Slots())
        {
            vecCalls.push_back({record.get, iChannel, CopyOfSlot(slot, vecAlso)});
            vecHomes.push_back({&record, slot, vecAlso});
        }
    }
    struct Read
    {
        CConfigPage::FetchApply apply;
        std::vector<SlotCall> vecCalls;
    };
    // Starts with an empty result, so a page with nothing to read is not taken for a cancelled
    // one.
    std::optional<Read> read = Read();
    if (fetch || !vecCalls.empty())
        read = RunConfigJob(this, ReadWait(),
                            [fetch = std::move(fetch), vecCalls = std::move(vecCalls)]() mutable
                            {
                                Read result;
                                if (fetch)
                                    result.apply = fetch();
                                // The calls run one after another in table order, each on its own
                                // buffer.
                                for (SlotCall& call : vecCalls)
                                    call.iResult = call.call(call.iChannel, call.bytes.data());
                                result.vecCalls = std::move(vecCalls);
                                return result;
                            });
    if (!read)
        return false;
    // The fetched data is applied before any record is copied back or read on the GUI thread.
    if (read->apply)
        read->apply();
    if (!bOnCopies)
    {
        ReadOnGuiThread(iRow);
        return true;
    }
    // Back into the working copies whatever the result: a refused read leaves them as the call left them.
    for (size_t i = 0; i < vecHomes.size(); ++i)
    {
        const SlotHome& home = vecHomes[i];
        const int iResult = read->vecCalls[i].iResult;
        CopyBack(read->vecCalls[i].bytes, home);
        // The slot takes the plain result, so with several channels the last one stands.
        if (home.pRecord->pGetResult != nullptr)
            *home.pRecord->pGetResult = iResult;
        home.pRecord->TakeReadResult(iResult);
        home.slot.TakeFetched();
    }
    // Rows read by an earlier row of the page take what it filled in.
    for (PageRecord& record : Page(iRow).records)
    {
        if (!record.bReadOnVisit || record.get || !record.Applies())
            continue;
        for (const auto& [iChannel, slot] : record.Slots())
            slot.TakeFetched();
    }
    return true;
}

// Rows whose calls reach into the page's records themselves, as a page of the TV-wall library has them.
void CConfigFrame::ReadOnGuiThread(int iRow)
{
    for (PageRecord& record : Page(iRow).records)
    {
        if (!record.bReadOnVisit || !record.Applies())
            continue;
        for (const auto& [iChannel, slot] : record.Slots())
        {
            // A row without a call only takes over what its working copy holds now, so the row
            // that fills it must stand earlier in the table.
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

// Only the working copies change. The fetched ones keep the device's values, which is how a later
// comparison sees the operator's edits.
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

// Writes the records only; the page's own Save is not called.
bool CConfigFrame::SavePage(int iRow)
{
    return SaveRows({iRow}, false);
}

// Works in three passes: collect the differing slots, write them, then walk the rows again to take
// the results. False means the write job was cancelled. A refused write still gives true and shows
// only in the result slots.
bool CConfigFrame::SaveRows(const std::vector<int>& vecRows, bool bPageSaves)
{
    // One writing row that needs the page's own records puts the writes of all the given pages on
    // the GUI thread.
    bool bOnCopies = true;
    for (const int iRow : vecRows)
    {
        for (const PageRecord& record : Page(iRow).records)
            bOnCopies = bOnCopies && (!record.set || record.bCallsOnCopy);
    }
    std::vector<SlotCall> vecCalls;
    std::vector<SlotHome> vecHomes;
    for (const int iRow : vecRows)
    {
        for (PageRecord& record : Page(iRow).records)
        {
            // A record whose read failed doesn't hold the device's values, so it must not be
            // written back.
            if (!record.set || !record.Applies() || record.bReadFailed)
                continue;
            for (const auto& [iChannel, slot] : record.Slots())
            {
                if (!slot.Differs())
                    continue;
                // vecHomes and vecCalls run in parallel: entry i of one belongs to entry i of the
                // other. On the GUI-thread path the calls are added later, one per home.
                vecHomes.push_back({&record, slot, {}});
                if (bOnCopies)
                    vecCalls.push_back({record.set, iChannel, CopyOfSlot(slot, {})});
            }
        }
    }
    if (!bOnCopies)
    {
        // Rows whose calls reach into the page's records themselves write here, on the GUI thread.
        for (const SlotHome& home : vecHomes)
        {
            SlotCall call{home.pRecord->set, -1, {}};
            // A home doesn't keep its channel, so it is found again by the address of the slot's
            // working copy.
            for (const auto& [iChannel, slot] : home.pRecord->Slots())
            {
                if (slot.pWorking == home.slot.pWorking)
                    call.iChannel = iChannel;
            }
            call.iResult = call.call(call.iChannel, home.slot.pWorking);
            if (call.iResult == -1 &&
                Vexmira::CConfigWriteGate::LastError() == Vexmira::CConfigWriteGate::ERR_NO_PRIVILEGE)
                call.iResult = Vexmira::CConfigWriteGate::ERR_NO_PRIVILEGE;
            call.bytes.assign(home.slot.pWorking, home.slot.pWorking + home.slot.nSize);
            vecCalls.push_back(std::move(call));
        }
    }
    else if (!vecCalls.empty())
    {
        std::optional<std::vector<SlotCall>> written =
            RunConfigJob(this, WriteWait(),
                         [vecCalls = std::move(vecCalls)]() mutable
                         {
                             for (SlotCall& call : vecCalls)
                             {
                                 // An earlier refusal in this job is no answer to this write.
                                 Vexmira::CConfigWriteGate::SetLastError(0);
                                 call.iResult = call.call(call.iChannel, call.bytes.data());
                                 // The write gate's refusal comes back as -1; its error is the worker's own.
                                 if (call.iResult == -1 && Vexmira::CConfigWriteGate::LastError() ==
                                                               Vexmira::CConfigWriteGate::ERR_NO_PRIVILEGE)
                                     call.iResult = Vexmira::CConfigWriteGate::ERR_NO_PRIVILEGE;
                             }
                             return std::move(vecCalls);
                         });
        // Cancelled: nothing is taken as written, the working copies still differ.
        if (!written)
            return false;
        vecCalls = std::move(*written);
    }
    size_t nCall = 0;
    for (const int iRow : vecRows)
    {
        for (PageRecord& record : Page(iRow).records)
        {
            bool bWritten = false;
            int iFailure = 0;
            // One cursor runs through all rows, which works because this walk has the order of the
            // collecting pass. If record A has two slots and B one, A takes entries 0 and 1 and B
            // entry 2; a record with nothing to write leaves the cursor where it is.
            for (; nCall < vecHomes.size() && vecHomes[nCall].pRecord == &record; ++nCall)
            {
                const SlotHome& home = vecHomes[nCall];
                // A writer may have stamped the size word into what it sent.
                CopyBack(vecCalls[nCall].bytes, home);
                if (const int iResult = vecCalls[nCall].iResult; iResult != 0)
                {
                    // The failed slot is not taken as fetched, so it still differs and the next
                    // save sends it again; the record's other slots are still handled.
                    iFailure = iResult;
                    continue;
                }
                if (record.accepted)
                    record.accepted();
                home.slot.TakeFetched();
                bWritten = true;
            }
            // Results of 0, 7 and 0 leave 7 here and still count as written, so the reboot rule
            // and the log below apply too. A success never resets the slot; ClearResults does.
            if (iFailure != 0 && record.pResult != nullptr)
                *record.pResult = iFailure;
            if (!bWritten)
                continue;
            // Without a condition the reboot rule holds for every write of the record.
            if (!record.rebootWhen || record.rebootWhen())
            {
                if (record.reboot == RebootRule::Needed ||
                    (record.reboot == RebootRule::NeededUnlessNoReboot && !m_bNoReboot))
                    m_bNeedReboot = true;
                else if (record.reboot == RebootRule::Rebooting)
                    m_bRebooting = true;
            }
            // One entry per record, however many of its channels were written.
            if (record.logCode && record.pszLogText != nullptr)
                LogWrite(*record.logCode, record.pszLogText);
        }
        // The page's own save comes after its records' results are in. Once m_bSaveCancelled is
        // set, the remaining pages skip theirs, though their records have already been written.
        if (bPageSaves && !m_bSaveCancelled)
            PageAt(iRow).Save();
    }
    return true;
}

void CConfigFrame::ReadPages()
{
    for (int iRow = 0; iRow < PageCount(); ++iRow)
    {
        // A page that could not be read takes nothing from its widgets.
        if (!Page(iRow).IsLoaded() || Page(iRow).ReadFailed())
            continue;
        // The fields go into the records first, so the page's own Read finds them up to date.
        ReadPageFields(iRow);
        PageAt(iRow).Read();
    }
}

// Gathers all loaded pages into one call, so their record writes share one job. Pages never
// visited or not read are left out.
bool CConfigFrame::SavePages()
{
    std::vector<int> vecRows;
    for (int iRow = 0; iRow < PageCount(); ++iRow)
    {
        if (Page(iRow).IsLoaded() && !Page(iRow).ReadFailed())
            vecRows.push_back(iRow);
    }
    return SaveRows(vecRows, true);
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
            // Stops at the first bad field. The callback brings its page to the front, as the
            // field may sit on a page that is not showing.
            if (!record.fields.Validate([this, iRow](QWidget*) { BringPageToFront(iRow); }))
                return false;
        }
    }
    return true;
}

// Pages with a failed read don't count, since their widgets are never taken over either.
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

// For records the frame reads outside ReadRecords: the row is found by the address of its working
// copy, and -1 stands for a failed read.
void CConfigFrame::MarkReadByFrame(int iRow, const void* pWorking, bool bRead)
{
    for (PageRecord& record : Page(iRow).records)
    {
        const CRecordView view = record.view ? record.view() : CRecordView();
        if (!view.IsEmpty() && view.pWorking == pWorking)
            record.TakeReadResult(bRead ? 0 : -1);
    }
}

// Sets the loaded pages back to unvisited, so each is read again when opened. Both copies are
// zeroed together, otherwise the record would look edited. Forms already built stay.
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
    // Must be reset before the save: a flag left by an earlier cancelled one would skip the pages'
    // own saves and the closing check.
    m_bSaveCancelled = false;
    SaveDeviceInfo();
    if (!m_bSaveCancelled)
        CheckSaveState();
}

// Builds a page's form once; a negative row is ignored.
void CConfigFrame::EnsurePageForm(int iRow)
{
    if (iRow < 0 || IsPageFormBuilt(iRow))
        return;
    // Grows the list only as far as needed: row 5 on an empty list gives six entries, the first
    // five still false.
    if (m_vecFormBuilt.size() <= static_cast<size_t>(iRow))
        m_vecFormBuilt.resize(static_cast<size_t>(iRow) + 1, false);
    // Set before the form is built, so a nested call for the same row returns at once instead of
    // building it twice.
    m_vecFormBuilt[static_cast<size_t>(iRow)] = true;
    // Built inside the dialog's tree: its tab chain joins the form's.
    if (m_pUnvisited != nullptr)
        m_pUnvisited->PutBack(iRow);
    BuildPageForm(iRow);
}

bool CConfigFrame::IsPageFormBuilt(int iRow) const
{
    return iRow >= 0 && static_cast<size_t>(iRow) < m_vecFormBuilt.size() &&
           m_vecFormBuilt[static_cast<size_t>(iRow)];
}

// Selecting the list row may already have switched the stack, so the page is opened here only if
// the stack still shows another one or there is no stack.
void CConfigFrame::BringPageToFront(int iRow)
{
    EnsurePageForm(iRow);
    if (m_pPageList != nullptr)
        m_pPageList->setCurrentRow(iRow);
    if (m_pPageStack == nullptr || m_pPageStack->currentIndex() != iRow)
        OpenPage(iRow);
}

void CConfigFrame::OpenPage(int iRow)
{
    // The form comes first because the visit puts the records into its widgets.
    EnsurePageForm(iRow);
    if (m_pPageStack != nullptr && m_pPageStack->currentIndex() != iRow)
        m_pPageStack->setCurrentIndex(iRow);
    VisitPage(iRow);
}

// The slots are kept as pointers and must live as long as the frame uses them. A line without a
// label is never reported, but its slots are still cleared.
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
            // The last nonzero slot wins: 5, 0 and 7 give 7, and the line is listed once.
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

// Has to run before a new save, because SaveRows only ever sets the failures and reboot flags and
// would leave old ones standing.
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
