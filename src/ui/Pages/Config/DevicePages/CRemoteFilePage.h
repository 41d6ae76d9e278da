#pragma once

#include "Pages/Config/Frame/CConfigPage.h"
#include "Pages/Config/Search/RecordFileSearch.h"
#include "Public/CProgress.h"
#include "Public/ProgressInfo.h"

#include <QPointer>
#include <QString>

#include <array>
#include <functional>
#include <vector>

class CDateTimeEdit;
class CRemotePlayWnd;
class CTableView;
class QAbstractButton;
class QComboBox;
class QModelIndex;
class QWidget;

// The record files of the Files page of the device and the NVR dialogs: one channel's files of a time
// range and lock state, read by a paged search job and shown a batch at a time as they come, under a
// progress dialog whose Cancel frees the page at once;
// "View" plays a file in the remote playback window. The page owns the search; the dialog fills the
// channel box and adds what else its Files page has. Texts stay in the context of the dialog.
class CRemoteFilePage : public CConfigPage
{
    Q_OBJECT

public:
    // The form's widgets of the page (both forms name them alike).
    struct Widgets
    {
        QComboBox* pChannel = nullptr;
        QComboBox* pAttribute = nullptr;
        CDateTimeEdit* pStart = nullptr;
        CDateTimeEdit* pStop = nullptr;
        CTableView* pTable = nullptr;
        QAbstractButton* pSearch = nullptr;

        template <class Form> static Widgets Of(Form& ui)
        {
            return {ui.m_pcomboBoxChannel,      ui.m_pcomboBoxAttribute, ui.m_pFileStartDateTimeEdit,
                    ui.m_pFileStopDateTimeEdit, ui.m_pFileTableView,     ui.m_pFileSearchBtn};
        }
    };

    // What the page asks of its dialog, and where the two dialogs differ.
    struct Host
    {
        const char* pszContext = nullptr; // the translation context of the dialog's texts
        QWidget* pDialog = nullptr;       // the parent of notices, the progress and the playback window
        std::function<int()> userID;
        std::function<QString()> deviceName;
        const char* pszNoPrivilege = nullptr; // the notice of a search refused for want of a right
        // Rows with check boxes (files chosen for the device's backup); otherwise the lock state is not
        // offered and the status column hidden.
        bool bCheckable = true;
        std::array<int, 7> aiWidths{};
        std::function<void()> searchOpened; // after the device opened a search (the operation log)
    };

    CRemoteFilePage(const Widgets& widgets, Host host);
    ~CRemoteFilePage() override;

    void Describe(PageTable& /*table*/) override {}
    void Show() override;

    // Starts a search unless the last one's worker still holds the device's search.
    void QueryRemoteFile();
    void OnRecordFileListClick(const QModelIndex& index);
    void OnCancelFindFile();
    // Stops the search at once; its worker closes the device's search on its own.
    void StopSearch();

    // A search is being shown, or a cancelled one's worker has not ended yet.
    bool IsSearching() const { return m_job.IsWorkerRunning(); }
    CProgress* Progress() const { return m_pProgress; }
    // The SDK channel of the last search, for playback; -1 before the first.
    int FileChannel() const { return m_iFileChannel; }

signals:
    void SetProgressChanged(ProgressInfo struInfo);

private:
    QString Tr(const char* pszText) const;
    void OnBatch(std::vector<QDR_FINDDATA_V30> vecFiles);
    void OnEnd(PagedSearchEnd eEnd, int iError);
    void CloseProgress();

    Widgets m_w;
    Host m_host;
    RecordFileJob m_job;
    int m_iShown = 0;
    QPointer<CProgress> m_pProgress;
    int m_iFileChannel = -1;
    CRemotePlayWnd* m_pRemotePlayWnd = nullptr; // made on first use, a child of the dialog
};
