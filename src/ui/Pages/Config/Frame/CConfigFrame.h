#pragma once

#include "CConfigPage.h"
#include "PageTable.h"

#include "InfoMgr/LocalLogMgr/LogCodes.h"
#include "Public/CBaseDialog.h"
#include "Public/OffGuiThread.h"

#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class CUnvisitedPages;
class QListWidget;
class QStackedWidget;

// A device job of a configuration dialog behind its wait dialog (RunBehindWaitDialog); the dialog's
// window is active again afterwards when it was before, as the wait dialog took the activation.
template <class Work> auto RunConfigJob(QWidget* pParent, const WaitDialogOptions& options, Work work)
{
    QWidget* pWindow = pParent != nullptr ? pParent->window() : nullptr;
    const bool bActive = pWindow != nullptr && pWindow->isActiveWindow();
    auto result = RunBehindWaitDialog(pParent, options, std::move(work));
    if (bActive && pWindow->isVisible() && !pWindow->isActiveWindow())
        pWindow->activateWindow();
    return result;
}

// A page's FetchJob run alone, for a page whose host is not a configuration frame: one job behind the
// read wait dialog, what it read applied on the GUI thread. False when the operator cancelled it:
// nothing was applied and the late result is dropped.
bool RunFetchJob(QWidget* pParent, std::function<CConfigPage::FetchApply()> fetch);

// A configuration dialog: a list of pages beside the stack that shows them, Save and Close, and the
// report of what a save could not write. It drives every page through CConfigPage and its page table:
// the first visit reads and shows a page, saving reads the widgets of every visited page, checks them,
// writes what differs in page order and reports the refusals; closing asks when a record differs.
// A dialog is a subclass that lists its pages (AddPage) and names its report lines.
class CConfigFrame : public CBaseDialog
{
    Q_OBJECT

public:
    CConfigFrame(QWidget* pParent, bool bShowBottomFrame, bool bShowOk, bool bShowCancel, bool bShowApply,
                 bool bShowClose);
    CConfigFrame(QWidget* pParent, Parts parts);
    ~CConfigFrame() override;

    int PageCount() const { return static_cast<int>(m_vecPages.size()); }
    CConfigPage& PageAt(int iRow) const { return *m_vecPages[static_cast<size_t>(iRow)]; }
    const PageTable& Page(int iRow) const { return PageAt(iRow).Table(); }

    // The operator cancelled a write job of a page's own Save: the save reports nothing and the pages
    // after it write nothing of their own.
    void NoteSaveCancelled() { m_bSaveCancelled = true; }

    // The wait dialogs of the pages' device jobs, both cancellable.
    static WaitDialogOptions ReadWait();
    static WaitDialogOptions WriteWait();

signals:
    // The operator edited a widget of the page of the row.
    void PageChanged(int iRow);

public slots:
    // Save: the dialog's own refusal first (MaySave), then the fields checked, taken from the widgets,
    // written and reported, each step the dialog's where it differs.
    void ClickSaveBtn();
    // The list's row changed.
    void ClickDeviceConfigSlot(int iRow) { OpenPage(iRow); }
    virtual bool CheckValueValid() { return ValidatePages(); }
    virtual void SetDeviceInfo() { ReadPages(); }
    virtual void SaveDeviceInfo()
    {
        if (!SavePages())
            m_bSaveCancelled = true;
    }
    virtual void CheckSaveState() {}

protected:
    // One line of the save report: its result slots (any non-zero fails it) and its label, translated
    // in pszContext.
    struct ReportLine
    {
        std::vector<int*> vecSlots;
        const char* pszContext = nullptr;
        const char* pszLabel = nullptr; // null: a slot cleared with the others, never reported
    };

    // The form's page list and stack; the list's rows are the stack's pages and the pages' rows.
    void SetPageWidgets(QListWidget* pList, QStackedWidget* pStack);
    // Every page of the stack but the current one out of the dialog's widget tree until it is needed
    // (CUnvisitedPages).
    void HoldUnvisitedPages();
    // Adds the page at the next row, owned by the frame, and describes it.
    CConfigPage& AddPage(std::unique_ptr<CConfigPage> pPage);
    template <class P, class... Args> P& AddPage(Args&&... args)
    {
        return static_cast<P&>(AddPage(std::make_unique<P>(std::forward<Args>(args)...)));
    }
    PageTable& Page(int iRow) { return PageAt(iRow).Table(); }

    // ---- the page table driver -----------------------------------------------------------------------
    // The first visit of a class page: Fetch, its reads (ReadRecords), their fields shown, Show; a page
    // with a record it needs unread, or whose read was cancelled, goes to OnUnreadPage. Later visits do
    // nothing, except after a cancelled read.
    void VisitPage(int iRow);
    // What the page's FetchJob reads, then its rows read on a visit, in order, each taking its fetched
    // copy; a refused read marks its row (PageRecord::bReadFailed). The reads run as one job behind the
    // wait dialog on copies of the slots; false when the operator cancelled it: nothing was taken, a
    // late result is dropped.
    bool ReadRecords(int iRow) { return ReadRecords(iRow, PageAt(iRow).FetchJob()); }
    // The same with a read of the dialog's own in place of the page's FetchJob.
    bool ReadRecords(int iRow, std::function<CConfigPage::FetchApply()> fetch);
    // Working copies -> widgets through the rows' fields.
    void ShowRecords(int iRow);
    // Widgets -> working copies through the rows' fields.
    void ReadPageFields(int iRow);
    // Working copies -> device for every row that differs; only on success the row takes its fetched
    // copy, flags the reboot and logs; a refusal puts its error into the row's save-result slot. The
    // writes run as one job behind the wait dialog on copies; false when the operator cancelled it:
    // nothing is taken as written (the device may have taken some), the rows still differ.
    bool SavePage(int iRow);
    // Every visited page that was read: the rows' fields, then the page's Read.
    void ReadPages();
    // Every visited page that was read, in page order: its rows written (all in one job), then the
    // page's Save; false, and no page's Save, when the operator cancelled the writes.
    bool SavePages();
    // The rows' checks of every editable page, in page order; the first failure brings its page to the
    // front and shows at its field. False when one failed.
    bool ValidatePages();
    // Any compared record of any page differs.
    bool AnyRecordDiffers() const;
    // The result of a read the dialog made for a row of the page (the row holding pWorking).
    void MarkReadByFrame(int iRow, const void* pWorking, bool bRead);
    // Every record zeroed and unread, every page unvisited.
    void ResetPages();
    // Shows the page of the row in the list and the stack and loads it on its first visit.
    void BringPageToFront(int iRow);
    // Builds the widgets of the page of the row (BuildPageForm) unless they were built: before the stack
    // first makes the page current, and for what needs them earlier.
    void EnsurePageForm(int iRow);
    bool IsPageFormBuilt(int iRow) const;

    // ---- the save report ----------------------------------------------------------------------------
    void AddReportLine(std::vector<int*> vecSlots, const char* pszContext, const char* pszLabel);
    // The labels of the lines with a failure, in report order.
    QStringList FailedItems() const;
    // Every result slot back to 0, the reboot flags cleared.
    void ClearResults();

    // ---- what a dialog adds -------------------------------------------------------------------------
    // A save may start (the login and its rights); the dialog tells its refusal itself.
    virtual bool MaySave() { return true; }
    // The page of the row becomes current in the stack (the list's row changed): loads it by default.
    virtual void OpenPage(int iRow);
    // Builds the widgets of the page of the row, once, before its first visit: nothing by default (a
    // form built whole up front).
    virtual void BuildPageForm(int /*iRow*/) {}
    // A page with a record it needs unread: nothing by default.
    virtual void OnUnreadPage(int /*iRow*/) {}
    // A visit read the page (after a cancelled read of it, say): nothing by default.
    virtual void OnPageRead(int /*iRow*/) {}
    // A written record's operation log entry.
    virtual void LogWrite(Vexmira::OperationLogCode /*code*/, const char* /*pszText*/) const {}
    // The report's text for a failed line (the label translated, blanks trimmed by default).
    virtual QString ReportItem(const ReportLine& line, int iError) const;

    QListWidget* m_pPageList = nullptr;
    QStackedWidget* m_pPageStack = nullptr;
    bool m_bNeedReboot = false;
    bool m_bRebooting = false;
    bool m_bNoReboot = false;      // the device applies at once what others apply after a reboot
    bool m_bSaveCancelled = false; // the operator cancelled the last save's writes: nothing to report

private:
    void ReadOnGuiThread(int iRow);
    bool SaveRows(const std::vector<int>& vecRows, bool bPageSaves);

    friend class CConfigPage; // its log entries go through LogWrite

    std::vector<std::unique_ptr<CConfigPage>> m_vecPages;
    std::vector<ReportLine> m_vecReport;
    std::vector<bool> m_vecFormBuilt;        // by row
    CUnvisitedPages* m_pUnvisited = nullptr; // owned by the stack
};
