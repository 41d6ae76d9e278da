#pragma once

#include "Pages/Config/Frame/CConfigPage.h"
#include "Pages/Config/Search/RemoteLogSearchThread.h"
#include "Public/ProgressInfo.h"

#include <QList>
#include <QString>

#include <functional>

class CDateTimeEdit;
class CTableView;
class CTreeViewItem;
class QAbstractButton;
class QComboBox;
class QWidget;

// The Log page of the device and the NVR dialogs: the device's own log searched by mode, type and time,
// read (with the S.M.A.R.T. entries) by the search thread and shown a batch at a time under a progress
// dialog. The page owns the search; its texts stay in the context of the dialog that shows it.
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
    // Stops and waits for the search: its worker posts to the page.
    ~CRemoteLogPage() override;

    void Describe(PageTable& /*table*/) override {}
    void Show() override;

    // The major types of the device's type (the first one current) and its minor types.
    void FillMajorTypes();
    void QueryModeChange();
    void MainTypeChange();
    void QueryRemoteLog();
    void OnCancelFindLog();
    void OnSetLogInfoToView(QList<CTreeViewItem*> lstItems, int iDone, int iTotal);
    void OnSetLogInfoNullToView();
    // Stops the search and waits for its worker.
    void StopSearch();

    RemoteLogSearchThread& Thread() { return m_thread; }

signals:
    void SetProgressChanged(ProgressInfo struInfo);

protected:
    void customEvent(QEvent* pEvent) override;

private:
    QString Tr(const char* pszText) const;

    Widgets m_w;
    Host m_host;
    RemoteLogSearchThread m_thread;
};
