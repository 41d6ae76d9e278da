#pragma once

#include <QDate>
#include <QFrame>

class CTabScene;
class CTabView;
class ILiveViewHost;
class CWindowTitle;
class QStackedWidget;
class StatusWidget;

// A page frame: a title bar, a row of tabs and the page of the current tab. Frame 0 fills the main
// window; a tab dropped outside every tab row opens a further frame as a window of its own. Each frame
// is one view of the view registry. The live-view pages it opens and closes go through the host it is
// given (a frame without one opens none); a detached frame gets the host of the frame it left.
class CBaseDragFrame : public QFrame
{
    Q_OBJECT

public:
    // Events carrying a page type in role 32 (Qt::UserRole).
    static constexpr int EVENT_OPEN_PAGE = 1102;
    static constexpr int EVENT_SELECT_PAGE = 1103;
    static constexpr int DETACHED_WIDTH = 1024;
    static constexpr int DETACHED_HEIGHT = 768;

    explicit CBaseDragFrame(QWidget* pParent = nullptr, ILiveViewHost* pHost = nullptr);
    ~CBaseDragFrame() override;

    virtual int GetViewIndex() { return m_iViewIndex; }

    // Opens the page of the type in this frame, or selects its tab when it is open here.
    Q_INVOKABLE void ShowPage(int iPageType);
    void InsertPageTab(int iPosition, int iPageType);
    void EmitShowSize(int iSizeCode);
    // Frame 0 stops the status bar's sampling; other frames have none.
    void StopStatus();

    ILiveViewHost* GetHost() const { return m_pHost; }
    CWindowTitle* GetTitle() const { return m_pTitle; }
    CTabScene* GetTabScene() const { return m_pTabScene; }
    CTabView* GetTabView() const { return m_pTabView; }
    QStackedWidget* GetPageStack() const { return m_pStack; }
    StatusWidget* GetStatusWidget() const { return m_pStatus; }
    // The page types of the tabs, in order.
    QList<int> TabTypes() const;
    int CurrentPageType() const;

signals:
    void SignalShowMaxAlarm();
    void SignalOpenSystem(int iTab);
    void SignalCloseWindow();
    void SignalCloseAlarmFromTab();
    void SignalShowSize(int iSizeCode);

public slots:
    void OnTabClosed(int iIndex);
    void OnTabChanged(int iIndex);
    void OnTabMoved(int iFrom, int iTo);
    void OnDragEnterTabBar(int iIndex);
    void OnDragLeaveTabBar();
    void OnDragOutTabBar();
    void OnShowPage(int iPageType);
    void OnOpenSystem(int iTab);
    void OnCurrentDateChange(QDate date);
    void OnMemNotEnough();

protected:
    bool event(QEvent* pEvent) override;
    void customEvent(QEvent* pEvent) override;
    void closeEvent(QCloseEvent* pEvent) override;

private:
    bool IsMainFrame() const { return m_iViewIndex == 0; }
    int TabType(int iIndex) const;
    int VisibleTabs() const;
    void FixLastTabOfMainFrame();
    void UnfixFirstUnlessControlPanel();
    // Builds a detached frame as a window of the main window.
    CBaseDragFrame* CreateDetachedFrame() const;

    ILiveViewHost* m_pHost = nullptr;
    CWindowTitle* m_pTitle = nullptr;
    int m_iViewIndex = -1;
    CTabScene* m_pTabScene = nullptr;
    CTabView* m_pTabView = nullptr;
    QStackedWidget* m_pStack = nullptr;
    StatusWidget* m_pStatus = nullptr;

    friend class CMainWindow;
};
