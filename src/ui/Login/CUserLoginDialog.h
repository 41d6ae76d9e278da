#pragma once

#include "InfoMgr/LocalLogMgr/LogCodes.h"
#include "Public/CBaseDialog.h"
// Test programs fill the form's fields.
#include "ui_UserLoginWidget.h"

#include <functional>
#include <memory>

class QCompleter;

// The one way into the client: login at start (mode 0), switch user (mode 1) and unlock (mode 2).
// Without any user it registers the Super User instead. Accepted means a user is logged in.
class CUserLoginDialog : public CBaseDialog
{
    Q_OBJECT

public:
    enum Mode
    {
        ModeLogin = 0,
        ModeSwitchUser = 1,
        ModeUnlock = 2,
    };

    // What the dialog asks of the open pages when the user changes; the program sets them once its
    // pages exist. Unset entries count as idle pages with nothing to do.
    struct PageHooks
    {
        std::function<bool()> allIdle;
        std::function<void()> stopWork;
        std::function<void()> userChanging;
        std::function<void()> userChanged;
    };
    static void SetPageHooks(PageHooks hooks);

    explicit CUserLoginDialog(int iMode, QWidget* pParent = nullptr);
    ~CUserLoginDialog() override;

    // What a login or a registration waits for first: the rest of the program's start, which runs while
    // the window waits for the password. False ends the dialog as cancelled.
    void SetStartWait(std::function<bool()> wait) { m_startWait = std::move(wait); }
    int Mode() const { return m_iMode; }
    bool IsRegistering() const { return m_bRegister; }
    Ui::UserLoginWidget* Form() const { return m_pUi.get(); }

signals:
    void SignalIsLock(bool bLock);

public slots:
    void OnLogin();
    void OnCancle();
    void OnCurrentUserChanged(int iIndex);

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
    void closeEvent(QCloseEvent* pEvent) override;

private:
    void SetRegisterLayout();
    void SetLoginLayout();
    bool CheckRegister();
    bool CheckLogin();
    void Refuse(QWidget* pField, const QString& strText);
    static void AddSystemLog(Vexmira::SystemLogType iType, const QString& strText, int iUserLSH);
    static void PassWallRights();

    std::unique_ptr<Ui::UserLoginWidget> m_pUi;
    int m_iMode;
    bool m_bRegister = false;
    bool m_bAutoLogin = false;
    std::function<bool()> m_startWait;
    QCompleter* m_pCompleter = nullptr;
};
