#pragma once

#include "Pages/Config/Frame/CConfigPage.h"
#include "Pages/Config/Frame/CRecordPair.h"
#include "Public/CBackgroundJob.h"

#include <quadrel/Quadrel.h>

#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class CPolledHandle;
class CTableView;
class QAbstractButton;
class QLabel;
class QProgressBar;
class QStackedWidget;
class QTimer;
class QWidget;

namespace Vexmira
{
class CRemoteConfigApp;
} // namespace Vexmira

// A format run of the HDD page: the checked disks one after the other, polled by one timer from a
// worker. The dialog holds it beside its disk record.
struct HDDFormatState
{
    static inline int s_iFormatPollMs = 1000; // the format poll's interval; tests shorten it

    std::shared_ptr<CPolledHandle> pFormat; // the current disk's format; null: none runs
    QTimer* pFormatTimer = nullptr;         // a child of the dialog
    std::vector<int> vecFormatDisk;         // the disk numbers handed to the format call, in row order
    std::vector<int> vecFormatHDNo;         // the shown number minus 1 of each
    size_t nFormatAt = 0;                   // the disk being formatted in both vectors; their size when over
    std::vector<QString> vecFormatFailed;
    int iFailedQueries = 0; // progress queries failed in a row for the current disk

    HDDFormatState() = default;
    HDDFormatState(const HDDFormatState&) = delete;
    HDDFormatState& operator=(const HDDFormatState&) = delete;
    // A format still open when the dialog goes is closed on a worker.
    ~HDDFormatState();
};

// The HDD page of the device and the NVR dialogs: the disk table and the formatting of its checked
// disks, whose poll runs only while the page is in front; the disks read again after a run keep the
// groups the operator gave them. What only one dialog has (the device's storage mode, groups, quotas
// and RAID) are parts it hands the page. The texts stay in the context of the dialog that shows it.
class CHDDPage : public CConfigPage
{
    Q_OBJECT

public:
    // The form's widgets of the page (the two forms name the format label apart).
    struct Widgets
    {
        CTableView* pTable = nullptr;
        QProgressBar* pProgress = nullptr;
        QLabel* pFormatLabel = nullptr;
        QAbstractButton* pFormat = nullptr;
        QStackedWidget* pStack = nullptr; // the dialog's page stack, which the poll follows
    };

    // What the page asks of its dialog.
    struct Host
    {
        const char* pszContext = nullptr; // the translation context of the dialog's texts
        QWidget* pDialog = nullptr;       // disabled during a run; the parent of notices and questions
        std::function<int()> userID;
        std::function<QString()> deviceName;
        Vexmira::CRemoteConfigApp* pApp = nullptr;
        CRecordPair<QDR_HDCFG>* pDisks = nullptr;
        HDDFormatState* pRun = nullptr;
        const char* pszFormatQuestion = nullptr; // in pszContext
        const char* pszRebootQuestion = nullptr; // in pszContext
        // Disks are formatted by the number shown, else by their row (null: by number).
        std::function<bool()> formatByNumber;
        // A full success asks to reboot (null: always).
        std::function<bool()> rebootAfterFormat;
        // The NVR's manner: a busy device fails the disk instead of ending the run, and after a
        // reboot the disks are read again, its failure named with a blank after the name.
        bool bNVRManner = false;
        // The parts only the dialog has.
        std::function<void(PageTable&)> describe;
        std::function<void()> read;
        std::function<void()> save;
        // The disks were read again after a run: what else the dialog reads, then its show.
        std::function<void()> refreshed;
    };

    CHDDPage(const Widgets& widgets, Host host);

    void Describe(PageTable& table) override;
    void Read() override;
    void Save() override;

    // The checked rows asked for, then formatted one after the other.
    void FormatHDD();
    // The next disk of the run, or its end: the failed disks named, or the reboot offered.
    void StartNextFormat();
    void FormatOnTimer();
    // The device's disks again, keeping the groups the operator gave the formatted disks: the next save
    // writes them back. A failed read keeps the table the page has, or a save would write an empty one.
    void RefreshAfterFormat(const std::vector<int>& vecDisks);

private:
    struct Progress;
    // The start of the current disk's format, on the GUI thread: iError 0 when it runs.
    void OnFormatStarted(const std::shared_ptr<CPolledHandle>& pFormat, int iError);
    void OnFormatPolled(const Progress& progress);
    // The current disk is over: the poll stops and the next disk starts.
    void NextFormat();
    // The current disk failed: its handle given up, its number kept for the message.
    void FailCurrentDisk();
    QString Tr(const char* pszText) const;
    void ShowFailure(const QString& strText) const;
    // The page left the front of the stack or came back: a run's poll follows.
    void OnStackChanged(int iIndex);
    // The dialog and the Format button given back after a run or its refusal.
    void GiveBack();

    Widgets m_w;
    Host m_host;
    bool m_bPollHeld = false;    // a run's poll stopped while the page is away
    bool m_bAway = false;        // the page left the front of the stack
    CBackgroundJob m_formatCall; // the start or the poll of the current disk's format in flight
    int m_iTicksUnanswered = 0;  // poll ticks the query in flight has not been answered
};
