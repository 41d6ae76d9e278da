/*
 * Runs the dialog through which a user registers, logs in, switches or unlocks. The constructor
 * picks one of two layouts by whether a user exists, and OnLogin sends the input through
 * CheckRegister or CheckLogin; a refusal leaves the dialog open with a tip at the field.
 * CheckLogin verifies the password first, which yields a ticket, and hands that ticket in only
 * after the open pages have been asked about running work. The page hooks are one set shared by
 * all dialogs of the program.
 */
#include "CUserLoginDialog.h"

#include "DataProcess/CSecretStore.h"
#include "InfoMgr/CSystemParam.h"
#include "InfoMgr/CSystemParamMgr.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Public/CRegExpValidator.h"
#include "Public/CToolTip.h"
#include "Public/CWarningDlg.h"
#include "Public/UiUtilities.h"
#include "WalluxBridge/CWalluxBridge.h"

#include <QCloseEvent>
#include <QCompleter>
#include <QDateTime>
#include <QKeyEvent>

namespace
{

CUserLoginDialog::PageHooks& LoginPageHooks()
{
    static CUserLoginDialog::PageHooks s_hooks;
    return s_hooks;
}

Vexmira::CUserMgr& Users()
{
    return *Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance();
}

Vexmira::CSystemParam* SystemParam()
{
    return Vexmira::CSingleton<Vexmira::CSystemParamMgr>::GetInstance()->GetSystemParam();
}

// The fields take at most 16 bytes in the client's code page.
constexpr int MaxFieldBytes = 16;

} // namespace

// Replaces the whole set: an entry left empty here also drops the one set before.
void CUserLoginDialog::SetPageHooks(PageHooks hooks)
{
    LoginPageHooks() = std::move(hooks);
}

CUserLoginDialog::CUserLoginDialog(int iMode, QWidget* pParent)
    : CBaseDialog(pParent, Parts()), m_pUi(std::make_unique<Ui::UserLoginWidget>()), m_iMode(iMode)
{
    m_pUi->setupUi(GetContentFrame());
    for (QLineEdit* pEdit :
         {m_pUi->pUserComboBox->lineEdit(), static_cast<QLineEdit*>(m_pUi->m_pEditUserName),
          static_cast<QLineEdit*>(m_pUi->pPassword), static_cast<QLineEdit*>(m_pUi->pVerPassword)})
    {
        if (pEdit != nullptr)
            pEdit->setValidator(new CRegExpValidator(MaxFieldBytes, pEdit));
    }
    connect(m_pUi->pLoginBtn, &QPushButton::clicked, this, &CUserLoginDialog::OnLogin);
    connect(m_pUi->pCacelBtn, &QPushButton::clicked, this, &CUserLoginDialog::OnCancle);
    connect(m_pUi->pUserComboBox, &QComboBox::currentIndexChanged, this,
            &CUserLoginDialog::OnCurrentUserChanged);
    // An empty user list forces registration, whatever mode was asked for.
    m_bRegister = Users().GetUserCount() == 0;
    if (m_bRegister)
        SetRegisterLayout();
    else
        SetLoginLayout();
    // Read after the layout is set: filling the combo box can already have run
    // OnCurrentUserChanged, which unticks the box while m_bAutoLogin is still false. The
    // setChecked below puts the stored choice back.
    if (Vexmira::CSystemParam* pParam = SystemParam())
        m_bAutoLogin = pParam->GetData().IsAutoLogin;
    m_pUi->m_pChkAutoLogin->setChecked(m_bAutoLogin);
}

CUserLoginDialog::~CUserLoginDialog() = default;

void CUserLoginDialog::SetRegisterLayout()
{
    SetTitle(tr("Register Administrator"));
    setWindowTitle(tr("Register Administrator"));
    setFixedSize(350, 240);
    m_pUi->m_pLabelName->hide();
    m_pUi->pUserComboBox->hide();
    m_pUi->pLoginBtn->setText(tr("Register"));
    m_pUi->m_pEditUserName->setFocus();
}

void CUserLoginDialog::SetLoginLayout()
{
    SetTitle(tr("Login"));
    setWindowTitle(tr("Login"));
    setFixedSize(350, 230);
    m_pUi->pUserComboBox->clear();
    m_pUi->pUserComboBox->setFocus();
    m_pUi->m_pLabelTip->clear();
    m_pUi->m_pLabelTip->hide();
    for (QWidget* pWidget :
         {static_cast<QWidget*>(m_pUi->pVerPasswordLabel), static_cast<QWidget*>(m_pUi->pVerPassword),
          static_cast<QWidget*>(m_pUi->m_pLabelAdminName), static_cast<QWidget*>(m_pUi->m_pEditUserName)})
        pWidget->hide();

    std::vector<Vexmira::CUser*> users;
    Users().GetAllUsers(users);
    Vexmira::USER_DATA current;
    const bool bLoggedIn = Users().GetCurrentUser(current);
    if (m_iMode == ModeUnlock)
    {
        m_pUi->m_pChkAutoLogin->hide();
        SetTitle(tr("Unlock"));
        setFixedHeight(210);
        if (bLoggedIn)
            AddSystemLog(Vexmira::SYSLOG_USER_LOCK, tr("User Lock"), current.LSH);
        m_pUi->pUserComboBox->setEditable(false);
        // The logged-in user and the Super User may unlock.
        for (Vexmira::CUser* pUser : users)
        {
            const Vexmira::USER_DATA* pData = pUser->GetUserData();
            if (pData->Type == Vexmira::USER_DATA::SuperAdmin || (bLoggedIn && pData->LSH == current.LSH))
                m_pUi->pUserComboBox->addItem(LocalToQString(pData->Name));
        }
    }
    else
    {
        if (m_iMode == ModeSwitchUser)
            SetTitle(tr("User Switch"));
        QStringList names;
        for (Vexmira::CUser* pUser : users)
        {
            const QString strName = LocalToQString(pUser->GetUserData()->Name);
            // The item data tells whether this user holds RIGHT_LOCAL_PARAMETERS;
            // OnCurrentUserChanged reads it to enable the auto-login box.
            m_pUi->pUserComboBox->addItem(strName, pUser->HasRight(Vexmira::RIGHT_LOCAL_PARAMETERS, -1));
            names << strName;
        }
        delete m_pCompleter;
        m_pCompleter = new QCompleter(names, this);
        m_pCompleter->setCaseSensitivity(Qt::CaseInsensitive);
        m_pUi->pUserComboBox->setCompleter(m_pCompleter);
    }
    // MatchFixedString ignores case. If the last user is not listed, as can happen in unlock mode,
    // findText gives -1 and nothing is selected.
    if (Vexmira::CUser* pLast = Users().GetLastLoginUser())
        m_pUi->pUserComboBox->setCurrentIndex(
            m_pUi->pUserComboBox->findText(LocalToQString(pLast->GetUserData()->Name), Qt::MatchFixedString));
    m_pUi->pPassword->setFocus();
}

// Resets the box to the stored setting, so a tick made for one user does not carry over to the
// next. Index -1 has no item data, which reads as false and disables the box; a disabled box can
// still be ticked, and OnLogin reads only the tick.
void CUserLoginDialog::OnCurrentUserChanged(int iIndex)
{
    m_pUi->m_pChkAutoLogin->setEnabled(m_pUi->pUserComboBox->itemData(iIndex).toBool());
    m_pUi->m_pChkAutoLogin->setChecked(m_bAutoLogin);
}

// Shows the reason just below the field's lower left corner: for a field 24 pixels high, at (0,
// 24) in its own coordinates. The dialog stays open, and callers return false themselves.
void CUserLoginDialog::Refuse(QWidget* pField, const QString& strText)
{
    pField->setFocus();
    CToolTip::ShowText(pField->mapToGlobal(QPoint(0, pField->height())), strText, pField);
}

void CUserLoginDialog::OnLogin()
{
    // The wait comes before the check, so no password is verified and no account created until it
    // has succeeded.
    if (m_startWait && !m_startWait())
    {
        reject();
        return;
    }
    if (!(m_bRegister ? CheckRegister() : CheckLogin()))
        return;
    // Unlocking leaves the auto-login choice and token as they are, since its box is hidden; a
    // registration sets them in every mode.
    if (m_iMode != ModeUnlock || m_bRegister)
    {
        Vexmira::CSystemParam* pParam = SystemParam();
        const bool bAuto = m_pUi->m_pChkAutoLogin->isChecked();
        if (pParam != nullptr && bAuto != pParam->GetData().IsAutoLogin)
        {
            pParam->SetAutoLogin(bAuto);
            pParam->Save();
        }
        // The token stands for the user now logged in; without the right, or unchecked, none is kept.
        if (!bAuto || !Users().IssueAutoLogin())
            Users().RevokeAutoLogin();
    }
    accept();
}

// Two empty passwords match and so pass the comparison; the separate test for emptiness stops
// them. The name is trimmed first, so one made of blanks counts as empty, while the password keeps
// its blanks.
bool CUserLoginDialog::CheckRegister()
{
    const QString strName = m_pUi->m_pEditUserName->text().trimmed();
    if (strName.isEmpty())
    {
        Refuse(m_pUi->m_pEditUserName, tr("Please register super user."));
        return false;
    }
    if (m_pUi->pVerPassword->text() != m_pUi->pPassword->text())
    {
        Refuse(m_pUi->pVerPassword, tr("Password you typed do not match."));
        return false;
    }
    // Accounts never get an empty password.
    if (m_pUi->pPassword->text().isEmpty())
    {
        Refuse(m_pUi->pPassword, tr("Password cannot be empty."));
        return false;
    }
    // toStdString() gives UTF-8, as it does in CheckLogin; the two must stay alike, or a password
    // with letters outside ASCII would no longer match.
    Vexmira::CUser* pUser =
        Users().RegisterSuperUser(QStringToStdString(strName), m_pUi->pPassword->text().toStdString());
    if (pUser == nullptr)
    {
        Refuse(m_pUi->m_pEditUserName, tr("Failed to register the super user."));
        return false;
    }
    AddSystemLog(Vexmira::SYSLOG_USER_LOGIN, tr("User Login"), pUser->GetUserData()->LSH);
    return true;
}

// Works in a fixed order: verify, ask about running work, log, userChanging, Login, wall rights,
// userChanged. The wall rights have to follow Login, as they are those of the new user.
bool CUserLoginDialog::CheckLogin()
{
    using Check = Vexmira::CUserMgr::LoginCheck;
    const QString strName = m_pUi->pUserComboBox->currentText().trimmed();
    std::string strPassword = m_pUi->pPassword->text().toStdString();
    if (strName.isEmpty())
    {
        Refuse(m_pUi->pUserComboBox, tr("User name cannot be empty."));
        return false;
    }
    if (strPassword.empty())
    {
        Refuse(m_pUi->pPassword, tr("Password cannot be empty."));
        return false;
    }
    uint64_t u64Ticket = 0;
    int iSecondsLeft = 0;
    const Check check =
        Users().VerifyLogin(QStringToStdString(strName), strPassword, u64Ticket, &iSecondsLeft);
    // Wiped before the switch, as several of its branches return.
    Vexmira::CSecretStore::Wipe(strPassword);
    switch (check)
    {
    case Check::Accepted:
        break;
    case Check::LockedOut:
        m_pUi->pPassword->clear();
        Refuse(m_pUi->pPassword, tr("Too many failed attempts. Try again in %1 s.").arg(iSecondsLeft));
        return false;
    case Check::UnknownUser:
        Refuse(m_pUi->pUserComboBox, tr("User does not exist."));
        return false;
    default:
        m_pUi->pPassword->clear();
        Refuse(m_pUi->pPassword, tr("Password is incorrect."));
        return false;
    }
    const int iUserLSH = Users().GetUserByName(QStringToStdString(strName))->GetUserData()->LSH;
    Vexmira::USER_DATA previous;
    // Read before Login replaces the current user; the logout entry and the comparison need the
    // old one.
    const bool bLoggedIn = Users().GetCurrentUser(previous);
    const bool bSameUser = bLoggedIn && previous.LSH == iUserLSH;
    const PageHooks& hooks = LoginPageHooks();
    switch (m_iMode)
    {
    case ModeSwitchUser:
        // Switching to the user already logged in succeeds at once, without a log entry, a hook or
        // a use of the ticket.
        if (bSameUser)
            return true;
        if (hooks.allIdle && !hooks.allIdle())
        {
            // An answer other than 1 keeps the dialog open, with the work still running and the
            // previous user logged in.
            if (ShowQuestionBox(tr("Information"),
                                tr("There is some camera at preview or playback, do you want to stop it."),
                                this) != 1)
                return false;
            if (hooks.stopWork)
                hooks.stopWork();
        }
        if (bLoggedIn)
            AddSystemLog(Vexmira::SYSLOG_USER_LOGOUT, tr("User Logout"), previous.LSH);
        AddSystemLog(Vexmira::SYSLOG_USER_LOGIN, tr("User Login"), iUserLSH);
        break;
    case ModeUnlock:
        AddSystemLog(Vexmira::SYSLOG_USER_UNLOCK, tr("User Unlock"), iUserLSH);
        break;
    default:
        AddSystemLog(Vexmira::SYSLOG_USER_LOGIN, tr("User Login"), iUserLSH);
        break;
    }
    // Also true when nobody was logged in, and when another user unlocks: with user 5 logged in
    // and the Super User, say 1, unlocking, the session passes to 1 and both hooks run.
    const bool bChanging = !bSameUser;
    if (bChanging && hooks.userChanging)
        hooks.userChanging();
    // The check above was the one hash run: the ticket only names its user.
    if (!Users().Login(u64Ticket))
    {
        Refuse(m_pUi->pPassword, tr("Password is incorrect."));
        return false;
    }
    if (bChanging)
    {
        PassWallRights();
        if (hooks.userChanged)
            hooks.userChanged();
    }
    return true;
}

// In unlock mode the signal goes out before reject() ends the dialog, so directly connected
// receivers know of the lock by then.
void CUserLoginDialog::OnCancle()
{
    if (m_iMode == ModeUnlock)
    {
        m_pUi->pPassword->clear();
        emit SignalIsLock(true);
    }
    reject();
}

void CUserLoginDialog::keyPressEvent(QKeyEvent* pEvent)
{
    const int iKey = pEvent->key();
    if (iKey == Qt::Key_Return || iKey == Qt::Key_Enter || iKey == Qt::Key_Select)
    {
        OnLogin();
        return;
    }
    CBaseDialog::keyPressEvent(pEvent);
}

// In switch and unlock mode a close request is ignored; it would bypass OnCancle, which in unlock
// mode reports through SignalIsLock that the lock stands.
void CUserLoginDialog::closeEvent(QCloseEvent* pEvent)
{
    if (m_iMode == ModeSwitchUser || m_iMode == ModeUnlock)
    {
        pEvent->ignore();
        return;
    }
    CBaseDialog::closeEvent(pEvent);
}

void CUserLoginDialog::AddSystemLog(Vexmira::SystemLogType iType, const QString& strText, int iUserLSH)
{
    Vexmira::CSingleton<Vexmira::CLocalLogMgr>::GetInstance()->AddSystemLog(
        QDateTime::currentSecsSinceEpoch(), iType, QStringToStdString(strText), iUserLSH);
}

void CUserLoginDialog::PassWallRights()
{
    CWalluxBridge* pBridge = Vexmira::CSingleton<CWalluxBridge>::GetInstance();
    pBridge->SetDecoderManageright(Users().HasRight(Vexmira::RIGHT_DECODER_MANAGEMENT, -1));
    pBridge->SetTVWallRight(Users().HasRight(Vexmira::RIGHT_OPERATE_TVWALL, -1));
    pBridge->SetScreenManageRight(Users().HasRight(Vexmira::RIGHT_TVWALL_CONFIGURATION, -1));
}

#include "moc_CUserLoginDialog.cpp"
