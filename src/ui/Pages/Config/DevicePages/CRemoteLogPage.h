#pragma once

#include "Pages/Config/Frame/CConfigPage.h"
#include "Pages/Config/Search/DeviceLogSearch.h"
#include "Public/CProgress.h"
#include "Public/ProgressInfo.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

class CDateTimeEdit;
class CTableView;
class QAbstractButton;
class QComboBox;
class QWidget;

// The Log page of the device and the NVR dialogs: the device's own log searched by mode, type and time,
// read (with the S.M.A.R.T. entries) by a paged search job and shown a batch at a time as they come, under
// a progress dialog whose Cancel frees the page at once. The page owns the search; its texts stay in the
// context of the dialog that shows it.
class CRemoteLogPage : public CConfigPage
{
    Q_OBJECT

public:
    // The form's widgets of the page (both forms name them alike).
    struct Widgets
    {
        QComboBox* pMode = nullptr;
        QComboBox* pMajor = nullptr;
        QComboBox* pMinor = nullptr;
        CDateTimeEdit* pStart = nullptr;
        CDateTimeEdit* pStop = nullptr;
        CTableView* pTable = nullptr;
        QAbstractButton* pSearch = nullptr;

        template <class Form> static Widgets Of(Form& ui)
        {
            return {ui.m_pQueryModecomboBox,    ui.m_pMainTypecomboBox,    ui.m_pMinorTypecomboBox,
                    ui.m_pLogStartDateTimeEdit, ui.m_pLogStopDateTimeEdit, ui.m_pLogTreeView,
                    ui.m_pLogSearchBtn};
        }
    };

    // What the page asks of its dialog.
    struct Host
    {
        const char* pszContext = nullptr; // the translation context of the dialog's texts
        QWidget* pDialog = nullptr;       // the parent of notices and of the progress dialog
        std::function<int()> userID;
        std::function<int()> deviceType;
        std::function<QString()> deviceName;
        // A search the device refuses: a notice naming the device and nothing opened (the device
        // dialog); otherwise a box for a missing right and the other search still read (the NVR's).
        bool bRefusalNamesDevice = false;
    };

    CRemoteLogPage(const Widgets& widgets, Host host);
    ~CRemoteLogPage() override;

    void Describe(PageTable& /*table*/) override {}
    void Show() override;

    // The major types of the device's type (the first one current) and its minor types.
    void FillMajorTypes();
    void QueryModeChange();
    void MainTypeChange();
    // Starts a search unless the last one's worker still holds the device's searches.
    void QueryRemoteLog();
    void OnCancelFindLog();
    // Stops the search at once; its worker closes the device's searches on its own.
    void StopSearch();

    // A search is being shown, or a cancelled one's worker has not ended yet.
    bool IsSearching() const { return m_job.IsWorkerRunning(); }
    CProgress* Progress() const { return m_pProgress; }

signals:
    void SetProgressChanged(ProgressInfo struInfo);

private:
    QString Tr(const char* pszText) const;
    void OnBatch(std::vector<DeviceLogEntry> vecEntries);
    void OnEnd(PagedSearchEnd eEnd, int iError);
    void CloseProgress();

    Widgets m_w;
    Host m_host;
    DeviceLogJob m_job;
    std::vector<DeviceLogEntry> m_vecShown; // the entries of the table, in its order
    int m_iDeviceType = -1;
    QTextCodec* m_pCodec = nullptr;
    QPointer<CProgress> m_pProgress;
};
