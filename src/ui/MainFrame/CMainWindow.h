#pragma once

#include "Pages/Panel/CAlarmEvent.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>

class CBaseDialog;
class CBaseDragFrame;
class QFrame;
class QVBoxLayout;

// The main window: frameless, holding page frame 0 with the menus and the alarm panel docked along
// its bottom. It brings back the windows of the restore file, offers the guide when no group has a
// camera, and closes only with the close right and the operator's confirmation.
class CMainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit CMainWindow(QWidget* pParent = nullptr, Qt::WindowFlags flags = {});
    ~CMainWindow() override;

    CBaseDragFrame* GetMainFrame() const { return m_pMainFrame; }
    CAlarmEvent* GetAlarmPanel() const { return m_pAlarmPanel; }
    QFrame* GetBottomStrip() const { return m_pBottomStrip; }
    // "Are you sure you want to exit?" with OK and Cancel.
    static std::unique_ptr<CBaseDialog> CreateQuitDialog(QWidget* pParent);
    // The orderly close has run: the quit it queued is lost when no event loop ran yet.
    bool IsClosed() const { return m_bClosed; }

signals:
    void SignalIsLock(bool bLock);

public slots:
    void OnRaiseAlarm(bool bRaised);
    void OnHideAlarmErea();
    void OnCloseAlarmFromTab();
    void OnOpenGuide();
    // The orderly close after a fatal error: no right, no question.
    void OnCloseWindow();

protected:
    void resizeEvent(QResizeEvent* pEvent) override;
    void closeEvent(QCloseEvent* pEvent) override;

private:
    void RestoreViews();
    void OpenDefaults();
    // Saves the run state and the restore file, ends talk and status, quits.
    void CloseInOrder();
    void WriteRestoreFileAndCloseAll();
    void StopVoiceTalk();
    void QueueQuit();
    bool ConfirmQuit();

    CBaseDragFrame* m_pMainFrame = nullptr;
    QPointer<CAlarmEvent> m_pAlarmPanel;
    QFrame* m_pBottomStrip = nullptr;
    QVBoxLayout* m_pLayout = nullptr;
    bool m_bClosed = false;
};
