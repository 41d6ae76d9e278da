#pragma once

#include "InfoMgr/LocalLogMgr/LogCodes.h"
#include "Public/CTitleWidget.h"

#include <QPoint>
#include <QPointer>

class CBasePlayWnd;
class CPushButton;
class LoadLogFile;
class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;
class SnapShotDialog;

// The 30-pixel title bar of a page frame: drags the window, minimises it, switches it between fixed
// sizes and full screen, locks the client and closes the window. In the main window it carries the
// menus too.
class CWindowTitle : public CTitleWidget
{
    Q_OBJECT

public:
    static constexpr int SIZE_1024 = 513;
    static constexpr int SIZE_1280 = 514;
    static constexpr int SIZE_FULL = 515;

    // The window is the one this bar controls and its parent; menus only in the main window's bar.
    CWindowTitle(QWidget* pWindow, bool bWithMenus);
    ~CWindowTitle() override;

    void SetMinimizeBtnVisible(bool bVisible);
    // The maximise/restore button shows "restore" while the window is full screen.
    void UpdateMaxButton();

    CPushButton* LockButton() const { return m_pLockBtn; }
    CPushButton* MinimizeButton() const { return m_pMinimizeBtn; }
    CPushButton* MaxButton() const { return m_pMaxBtn; }
    CPushButton* CloseButton() const { return m_pCloseBtn; }
    QMenuBar* MenuBar() const { return m_pMenuBar; }
    QMenu* SizeMenu() const { return m_pSizeMenu; }
    QAction* SizeAction(int iCode) const;
    // The menu entry with that identifier; null when the bar has none.
    QAction* FindMenuAction(int iId) const;
    int GetSizeCode() const { return m_iSizeCode; }
    bool IsDragging() const { return m_iDragging != 0; }
    QWidget* ControlledWindow() const { return m_pWindow; }

    // A chosen export name that does not end in ".zip" gets it appended.
    static QString ExportFileName(const QString& strChosen);
    // Whether the file is one of the program's live database files, however its path is spelt.
    static bool IsProgramDatabase(const QString& strFile);

signals:
    void ShowPage(int iPageType);
    void SetIsLock(bool bLock);

public slots:
    void showSmall();
    void ShowSizeMenu();
    void OnShowSize(int iCode);
    void OnMenuShowPage(int iPageType);
    void ChangSizeTo1024();
    void ChangSizeTo1280();
    void ChangSizeToFull();
    void SelectMenu(QAction* pAction);
    void ChaneMaxSizeOrRestore();
    void OnOpenSnapshotFile();
    void OnOpenVideoFile();
    void OnOpenLogFile();
    void OnLockUser();
    void OnSwitchUser();
    void OnImportConfigFile();
    void OnExportConfigFile();
    void OnBroadCast();
    void OnMenuDeviceSetalarm();
    void OnAbout();
    void OnOpenGuide();
    void OnCloseWindow();
    void OnOpenSystemOption(int iPage);
    void OnOpenUserManual();
    void OnDoubleClickedAboutLogo();

protected:
    void DrawBackground(QPainter* pPainter) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;

private:
    void BuildMenus();
    QAction* AddMenuAction(QMenu* pMenu, const QString& strText, const QString& strIcon, int iId);
    void SetLockLook(bool bLocked);
    void ChangeToFixedSize(int iCode);
    // Whether the window's screen is at least 1024 x 768.
    bool ScreenAllowsFullScreen() const;
    // The thread runs behind a wait dialog; its success and message come back.
    bool RunDatabaseThread(class CBaseProcessThread& thread, const QString& strTitle, QString& strMessage);
    void AddConfigLog(Vexmira::OperationLogCode iType, const QString& strText);

    QPointer<QWidget> m_pWindow;
    bool m_bWithMenus;
    CPushButton* m_pLockBtn = nullptr;
    CPushButton* m_pMinimizeBtn = nullptr;
    CPushButton* m_pMaxBtn = nullptr;
    CPushButton* m_pCloseBtn = nullptr;
    QMenuBar* m_pMenuBar = nullptr;
    QMenu* m_pSizeMenu = nullptr;
    QActionGroup* m_pSizeGroup = nullptr;
    QAction* m_pSize1024 = nullptr;
    QAction* m_pSize1280 = nullptr;
    QAction* m_pSizeFull = nullptr;
    int m_iSizeCode = SIZE_1024;
    int m_iDragging = 0;
    QPoint m_ptPressGlobal;
    QPoint m_ptPressOffset;
    QPointer<SnapShotDialog> m_pSnapshotDlg;
    QPointer<QWidget> m_pPlayWnd;
    QPointer<QWidget> m_pLogFileDlg;
};
