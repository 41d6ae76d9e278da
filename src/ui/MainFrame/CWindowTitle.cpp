/*
 * Draws and runs the title bar of a window: it drags, resizes, minimizes and closes the window,
 * and in the variant with menus it also carries the main menu. Menu entries hold a number as their
 * data, which SelectMenu turns into a dialog, a tool or a ShowPage signal; opening the page is
 * left to whoever receives that signal. The three size actions are shared by menu and button and
 * have connections of their own. m_iSizeCode keeps the last fixed size, so that the window can
 * return to it from full screen. Locking, switching users and the import and export of the
 * configuration run from here behind modal dialogs.
 */
#include "CWindowTitle.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "Frame/CPageMgr.h"
#include "Frame/PageTypes.h"
#include "Guide/CGuideDialog.h"
#include "InfoMgr/CSystemParam.h"
#include "InfoMgr/CSystemParamMgr.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Login/CSystemOptionWidget.h"
#include "Login/CUserLoginDialog.h"
#include "PlayWnd/CBasePlayWnd.h"
#include "PreviewEx/Voice/StreamVoiceIntercom.h"
#include "Public/CFileDialog.h"
#include "Public/CPushButton.h"
#include "Public/FitRectToScreen.h"
#include "Public/ImageIcon.h"
#include "Public/Model/CTempSettings.h"
#include "Public/OffGuiThread.h"
#include "Public/SnapShotDialog.h"
#include "Public/UiUtilities.h"
#include "Shell/AboutDialog.h"
#include "Shell/CBroadCastCtrl.h"
#include "Shell/CBroadCastWidget.h"
#include "Shell/CDeviceSetalarm.h"
#include "Shell/LoadLogFile.h"
#include "Startup/CDBExportThread.h"
#include "Startup/CDBImportThread.h"

#include <QActionGroup>
#include <QDateTime>
#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QUrl>

namespace
{
// These numbers are the data of the menu actions. They must differ from each other and from the
// SIZE_ codes, because the size actions sit in the View menu and pass through SelectMenu too.
constexpr int ID_SNAPSHOT = 1;
constexpr int ID_VIDEO = 2;
constexpr int ID_LOG = 3;
constexpr int ID_EXIT = 4;
constexpr int ID_LOCK = 257;
constexpr int ID_SWITCH_USER = 259;
constexpr int ID_SYSTEM_OPTION = 261;
constexpr int ID_IMPORT = 262;
constexpr int ID_EXPORT = 263;
constexpr int ID_CONTROL_PANEL = 516;
constexpr int ID_MAIN_VIEW = 517;
constexpr int ID_EVENT_SEARCH = 518;
constexpr int ID_PLAYBACK = 519;
constexpr int ID_EMAP = 520;
// The server pages and the TV-wall library's pages: the View menu's entry is the page type after this base.
constexpr int ID_PAGE_BASE = 600;
constexpr int ID_CAMERA_CONFIG = 774;
constexpr int ID_USER_MANAGEMENT = 769;
constexpr int ID_DEVICE_MANAGEMENT = 770;
constexpr int ID_BROADCAST = 777;
constexpr int ID_CAMERA_IMPORT = 778;
constexpr int ID_SET_ALARM = 779;
constexpr int ID_GUIDE = 1025;
constexpr int ID_ABOUT = 1027;
constexpr int ID_MANUAL = 1028;

CBusinessInterfaceMgr* Notices()
{
    return CBusinessInterfaceMgr::Instance();
}

bool HasRight(Vexmira::RightKind iRight)
{
    return Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance()->HasRight(iRight, -1);
}

} // namespace

// bWithMenus decides how sizes are chosen. With menus, the size actions go into the View menu and
// the size button toggles full screen; without them, the button opens a small menu of the same
// actions.
CWindowTitle::CWindowTitle(QWidget* pWindow, bool bWithMenus)
    : CTitleWidget(pWindow), m_pWindow(pWindow), m_bWithMenus(bWithMenus)
{
    setObjectName("CWindowTitle");
    setFixedHeight(30);
    SetTitle(tr("Vexmira"));
    auto* pLayout = new QHBoxLayout(this);
    // The left margin of 38 keeps the layout clear of the logo, which DrawBackground centres in
    // the first 34 pixels.
    pLayout->setContentsMargins(38, 1, 4, 1);
    pLayout->setSpacing(1);

    m_pSize1024 = new QAction(tr("1024*768"), this);
    m_pSize1024->setData(SIZE_1024);
    m_pSize1280 = new QAction(tr("1280*1024"), this);
    m_pSize1280->setData(SIZE_1280);
    m_pSizeFull = new QAction(tr("Full Screen"), this);
    m_pSizeFull->setData(SIZE_FULL);
    m_pSizeGroup = new QActionGroup(this);
    // Exclusive, so checking one size unchecks the others; the size methods rely on this and never
    // uncheck an action themselves.
    m_pSizeGroup->setExclusive(true);
    for (QAction* pAction : {m_pSize1024, m_pSize1280, m_pSizeFull})
    {
        pAction->setCheckable(true);
        m_pSizeGroup->addAction(pAction);
    }

    if (m_bWithMenus)
    {
        BuildMenus();
        pLayout->addWidget(m_pMenuBar);
    }
    // The stretch takes the free width and pushes the buttons to the right edge.
    pLayout->addStretch(1);

    m_pLockBtn = new CPushButton(this);
    m_pLockBtn->setObjectName("m_pLockBtn");
    m_pLockBtn->setFixedSize(20, 20);
    m_pLockBtn->setToolTip(tr("Lock"));
    m_pMinimizeBtn = new CPushButton(this);
    m_pMinimizeBtn->setObjectName("m_pMinimizeBtn");
    m_pMinimizeBtn->setFixedSize(20, 20);
    m_pMinimizeBtn->setToolTip(tr("Minimize"));
    m_pMaxBtn = new CPushButton(this);
    m_pMaxBtn->setObjectName("m_pFullSizeBtn");
    m_pMaxBtn->setFixedSize(18, 20);
    m_pCloseBtn = new CPushButton(this);
    m_pCloseBtn->setObjectName("m_pCloseBtn");
    m_pCloseBtn->setFixedSize(20, 20);
    m_pCloseBtn->setToolTip(tr("Close"));
    for (CPushButton* pButton : {m_pMinimizeBtn, m_pMaxBtn, m_pCloseBtn})
    {
        // Focus by click alone keeps these buttons out of the Tab order.
        pButton->setFocusPolicy(Qt::ClickFocus);
    }
    for (CPushButton* pButton : {m_pLockBtn, m_pMinimizeBtn, m_pMaxBtn, m_pCloseBtn})
    {
        pLayout->addWidget(pButton);
    }
    SetLockLook(false);

    connect(m_pCloseBtn, &QPushButton::clicked, this, &CWindowTitle::OnCloseWindow);
    connect(m_pMinimizeBtn, &QPushButton::clicked, this, &CWindowTitle::showSmall);
    connect(m_pLockBtn, &QPushButton::clicked, this, &CWindowTitle::OnLockUser);
    connect(m_pSize1024, &QAction::triggered, this, &CWindowTitle::ChangSizeTo1024);
    connect(m_pSize1280, &QAction::triggered, this, &CWindowTitle::ChangSizeTo1280);
    connect(m_pSizeFull, &QAction::triggered, this, &CWindowTitle::ChangSizeToFull);
    if (m_bWithMenus)
    {
        m_pMaxBtn->setToolTip(tr("Maximize"));
        connect(m_pMaxBtn, &QPushButton::clicked, this, &CWindowTitle::ChaneMaxSizeOrRestore);
    }
    else
    {
        m_pSizeMenu = new QMenu(this);
        m_pSizeMenu->addActions({m_pSize1024, m_pSize1280, m_pSizeFull});
        m_pMaxBtn->setToolTip(tr("Window Size"));
        m_pMaxBtn->setMenu(m_pSizeMenu);
    }
    // setChecked does not emit triggered, so this marks the entry without resizing the window.
    m_pSize1024->setChecked(true);
}

CWindowTitle::~CWindowTitle() = default;

// Stores the id that SelectMenu reads back. An empty icon name gives an entry with text alone.
QAction* CWindowTitle::AddMenuAction(QMenu* pMenu, const QString& strText, const QString& strIcon, int iId)
{
    QAction* pAction =
        strIcon.isEmpty() ? pMenu->addAction(strText) : pMenu->addAction(GetImageIcon(strIcon), strText);
    pAction->setData(iId);
    return pAction;
}

void CWindowTitle::BuildMenus()
{
    m_pMenuBar = new QMenuBar(this);
    m_pMenuBar->setObjectName("pMenuBar");
    m_pMenuBar->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    // The bar lives in the title, never in a platform menu bar.
    m_pMenuBar->setNativeMenuBar(false);

    QMenu* pFile = m_pMenuBar->addMenu(tr("&File"));
    AddMenuAction(pFile, tr("Open Snapshot File"), "SnapShot.png", ID_SNAPSHOT);
    AddMenuAction(pFile, tr("Open Video File"), "Video.png", ID_VIDEO);
    AddMenuAction(pFile, tr("Open Log File"), "Log.png", ID_LOG);
    pFile->addSeparator();
    AddMenuAction(pFile, tr("Exit"), "Exit.png", ID_EXIT);

    QMenu* pSystem = m_pMenuBar->addMenu(tr("&System"));
    AddMenuAction(pSystem, tr("Lock"), "LockUser.png", ID_LOCK);
    AddMenuAction(pSystem, tr("Switch User"), "SwitchUser.png", ID_SWITCH_USER);
    pSystem->addSeparator();
    AddMenuAction(pSystem, tr("System Option"), "ico_System-Option.png", ID_SYSTEM_OPTION);
    pSystem->addSeparator();
    AddMenuAction(pSystem, tr("Import Client Config File"), "ImportSql.png", ID_IMPORT);
    AddMenuAction(pSystem, tr("Export Client Config File"), "ExportSql.png", ID_EXPORT);

    QMenu* pView = m_pMenuBar->addMenu(tr("&View"));
    // The same action objects serve here and in the constructor's group, so their check marks
    // agree however the size was changed.
    pView->addActions({m_pSize1024, m_pSize1280, m_pSizeFull});
    pView->addSeparator();
    AddMenuAction(pView, tr("Control Panel"), "ico_Control-Panel.png", ID_CONTROL_PANEL);
    AddMenuAction(pView, tr("Main View"), "ico_Main-View.png", ID_MAIN_VIEW);
    AddMenuAction(pView, tr("Emap View"), "ico_Map-View.png", ID_EMAP);
    AddMenuAction(pView, tr("Event Search"), "ico_Event-Search.png", ID_EVENT_SEARCH);
    AddMenuAction(pView, tr("Playback"), "PlayBackTab.png", ID_PLAYBACK);
    pView->addSeparator();
    // Named and pictured as their tabs are; the library's only while it is there.
    const CPageMgr* pPages = Vexmira::CSingleton<CPageMgr>::GetInstance();
    for (int iType : {PageType::NVRManagement, PageType::SMSManagement, PageType::TVWall,
                      PageType::DecoderManagement, PageType::ScreenManagement})
    {
        // Asked once, while the menu is built, since the constructor is the one caller of
        // BuildMenus.
        if (CPageMgr::IsPageOffered(iType))
        {
            // The sum is undone in SelectMenu, which subtracts the base before it emits ShowPage.
            pView->addAction(QIcon(pPages->GetTabIcon(iType)), pPages->GetPageName(iType))
                ->setData(ID_PAGE_BASE + iType);
        }
    }

    QMenu* pTools = m_pMenuBar->addMenu(tr("&Tools"));
    AddMenuAction(pTools, tr("Camera Import"), "ico_Stream-Import.png", ID_CAMERA_IMPORT);
    AddMenuAction(pTools, tr("Camera Config"), "ico_Stream-Config.png", ID_CAMERA_CONFIG);
    pTools->addSeparator();
    AddMenuAction(pTools, tr("User Management"), "ico_User-Management.png", ID_USER_MANAGEMENT);
    AddMenuAction(pTools, tr("DVR Management"), "ico_DVR-Management.png", ID_DEVICE_MANAGEMENT);
    pTools->addSeparator();
    AddMenuAction(pTools, tr("Broadcast"), "BroadCast.png", ID_BROADCAST);
    AddMenuAction(pTools, tr("Device Setalarm"), "Alarm.png", ID_SET_ALARM);

    QMenu* pHelp = m_pMenuBar->addMenu(tr("&Help"));
    AddMenuAction(pHelp, tr("Open Guide"), "Guide.png", ID_GUIDE);
    QAction* pManual = AddMenuAction(pHelp, tr("User Manual"), "Help.png", ID_MANUAL);
    pManual->setShortcut(QKeySequence(Qt::Key_F1));
    AddMenuAction(pHelp, tr("About"), "About.png", ID_ABOUT);

    // The bar reports the actions of its menus as well, so this one connection serves all entries,
    // and a new entry needs just an id and a case in SelectMenu.
    connect(m_pMenuBar, &QMenuBar::triggered, this, &CWindowTitle::SelectMenu);
}

// Gives null for an unknown code, so a caller must test the result unless it passes one of the
// three codes.
QAction* CWindowTitle::SizeAction(int iCode) const
{
    switch (iCode)
    {
    case SIZE_1024:
        return m_pSize1024;
    case SIZE_1280:
        return m_pSize1280;
    case SIZE_FULL:
        return m_pSizeFull;
    default:
        return nullptr;
    }
}

// Searches the entries directly inside each menu, not deeper submenus, and returns the first with
// the id. A title without menus gives null.
QAction* CWindowTitle::FindMenuAction(int iId) const
{
    if (m_pMenuBar == nullptr)
    {
        return nullptr;
    }
    for (QAction* pMenuAction : m_pMenuBar->actions())
    {
        if (pMenuAction->menu() == nullptr)
        {
            continue;
        }
        for (QAction* pAction : pMenuAction->menu()->actions())
        {
            if (!pAction->isSeparator() && pAction->data().toInt() == iId)
            {
                return pAction;
            }
        }
    }
    return nullptr;
}

void CWindowTitle::SetMinimizeBtnVisible(bool bVisible)
{
    m_pMinimizeBtn->setVisible(bVisible);
}

// The object name picks the style sheet rule for the button. Qt does not apply the rules again
// when the name changes, hence the Restyle.
void CWindowTitle::UpdateMaxButton()
{
    if (m_pWindow.isNull())
    {
        return;
    }
    m_pMaxBtn->setObjectName(m_pWindow->isFullScreen() ? "m_pNormalSizeBtn" : "m_pFullSizeBtn");
    Restyle(m_pMaxBtn);
}

void CWindowTitle::SetLockLook(bool bLocked)
{
    SetStyleState(m_pLockBtn, "locked", bLocked);
}

// At the bar's height of 30 the logo side is min(24, 28) = 24, which puts it at x = (34 - 24) / 2
// = 5 and y = (30 - 24) / 2 = 3.
void CWindowTitle::DrawBackground(QPainter* pPainter)
{
    pPainter->drawPixmap(rect(), GetCachedPixmap(":/images/title/title_bg.png"));
    const QPixmap pixLogo = GetCachedPixmap(":/images/title/Eye.png");
    if (!pixLogo.isNull())
    {
        const int iSide = std::min(height() - 6, 28);
        pPainter->setRenderHint(QPainter::SmoothPixmapTransform);
        pPainter->drawPixmap(QRect((34 - iSide) / 2, (height() - iSide) / 2, iSide, iSide), pixLogo);
    }
}

void CWindowTitle::showSmall()
{
    if (!m_pWindow.isNull())
    {
        m_pWindow->showMinimized();
    }
}

void CWindowTitle::ShowSizeMenu()
{
    // The menu is built just for a title without menus; otherwise there is nothing to show.
    if (m_pSizeMenu != nullptr)
    {
        m_pMaxBtn->showMenu();
    }
}

// Entry point for sizes given as a code. It is also the way back from full screen, with the
// remembered code; an unknown code changes nothing.
void CWindowTitle::OnShowSize(int iCode)
{
    switch (iCode)
    {
    case SIZE_1024:
        ChangSizeTo1024();
        break;
    case SIZE_1280:
        ChangSizeTo1280();
        break;
    case SIZE_FULL:
        ChangSizeToFull();
        break;
    default:
        break;
    }
}

void CWindowTitle::OnMenuShowPage(int iPageType)
{
    emit ShowPage(iPageType);
}

// Gives the window one of the two fixed sizes and records it as the one to return to. A code other
// than SIZE_1280 is sized as 1024 x 768, but callers must pass one of the two, since the action
// looked up below is used without a test.
void CWindowTitle::ChangeToFixedSize(int iCode)
{
    if (m_pWindow.isNull())
    {
        return;
    }
    const QSize size = iCode == SIZE_1280 ? QSize(1280, 1024) : QSize(1024, 768);
    // A window not shown yet gets its place first: a window manager places a window that comes without
    // one where it likes (under the mouse, partly off the screen), and the move after it was a no-op.
    if (!m_pWindow->isVisible())
    {
        const QRect first = FitWindowToScreen(m_pWindow->pos(), size);
        m_pWindow->setFixedSize(first.size());
        m_pWindow->move(first.topLeft());
    }
    // Leaves full screen or the minimized state, and shows a hidden window, before the size is
    // fixed.
    m_pWindow->showNormal();
    // A size larger than the screen is cut to it, and the window kept on it.
    const QRect fitted = FitWindowToScreen(m_pWindow->pos(), size);
    m_pWindow->setFixedSize(fitted.size());
    m_pWindow->move(fitted.topLeft());
    SizeAction(iCode)->setChecked(true);
    UpdateMaxButton();
    // Full screen never writes this field, so it stays the size that a toggle or a refused full
    // screen goes back to.
    m_iSizeCode = iCode;
}

void CWindowTitle::ChangSizeTo1024()
{
    ChangeToFixedSize(SIZE_1024);
}

void CWindowTitle::ChangSizeTo1280()
{
    ChangeToFixedSize(SIZE_1280);
}

// Also false when the window or its screen is gone, so callers may use m_pWindow after a true
// result. One side is enough: 1024 x 600 passes by its width, while 800 x 600 is refused.
bool CWindowTitle::ScreenAllowsFullScreen() const
{
    if (m_pWindow.isNull())
    {
        return false;
    }
    const QScreen* pScreen = m_pWindow->screen();
    if (pScreen == nullptr)
    {
        return false;
    }
    // Refused only where the whole screen shows no more than the smallest size cut to it (both sides
    // short): a 1280 x 720 screen is wider than 1024, and its full screen is the only way to use it all.
    const QRect rcScreen = pScreen->geometry();
    return rcScreen.width() >= 1024 || rcScreen.height() >= 768;
}

// Choosing the entry has already checked it by the time this runs, so a refusal has to move the
// mark back.
void CWindowTitle::ChangSizeToFull()
{
    if (!ScreenAllowsFullScreen())
    {
        // The checked entry stays the size that applies.
        if (QAction* pAction = SizeAction(m_iSizeCode))
        {
            pAction->setChecked(true);
        }
        return;
    }
    m_pSizeFull->setChecked(true);
    // A fixed size would keep full screen from growing the window.
    m_pWindow->setMinimumSize(0, 0);
    m_pWindow->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    m_pWindow->showFullScreen();
    // Called after the switch, since the button's look is taken from isFullScreen().
    UpdateMaxButton();
}

// Goes back to the last fixed size, not to an earlier geometry: a window set to 1280 x 1024
// returns to that code after full screen.
void CWindowTitle::ChaneMaxSizeOrRestore()
{
    // This test covers a window that is gone as well, so the pointer can be used below.
    if (!ScreenAllowsFullScreen())
    {
        return;
    }
    if (m_pWindow->isFullScreen())
    {
        OnShowSize(m_iSizeCode);
    }
    else
    {
        ChangSizeToFull();
    }
}

void CWindowTitle::SelectMenu(QAction* pAction)
{
    if (pAction == nullptr)
    {
        return;
    }
    bool bOk = false;
    // An action without a number as its data is ignored, instead of being taken for id 0.
    const int iId = pAction->data().toInt(&bOk);
    if (!bOk)
    {
        return;
    }
    // Unlisted ids fall to the default and do nothing; the size codes end there on purpose, or the
    // size would be applied twice.
    switch (iId)
    {
    case ID_SNAPSHOT:
        OnOpenSnapshotFile();
        break;
    case ID_VIDEO:
        OnOpenVideoFile();
        break;
    case ID_LOG:
        OnOpenLogFile();
        break;
    case ID_EXIT:
        OnCloseWindow();
        break;
    case ID_LOCK:
        OnLockUser();
        break;
    case ID_SWITCH_USER:
        OnSwitchUser();
        break;
    case ID_SYSTEM_OPTION:
        OnOpenSystemOption(0);
        break;
    case ID_IMPORT:
        OnImportConfigFile();
        break;
    case ID_EXPORT:
        OnExportConfigFile();
        break;
    // The size entries run through their own triggered connection.
    case ID_CONTROL_PANEL:
        emit ShowPage(PageType::ControlPanel);
        break;
    case ID_MAIN_VIEW:
        emit ShowPage(PageType::MainView);
        break;
    case ID_EMAP:
        emit ShowPage(PageType::Emap);
        break;
    case ID_EVENT_SEARCH:
        emit ShowPage(PageType::EventSearch);
        break;
    case ID_PLAYBACK:
        emit ShowPage(PageType::Playback);
        break;
    case ID_CAMERA_IMPORT:
        emit ShowPage(PageType::CameraImport);
        break;
    case ID_CAMERA_CONFIG:
        emit ShowPage(PageType::CameraConfig);
        break;
    case ID_USER_MANAGEMENT:
        emit ShowPage(PageType::UserManagement);
        break;
    case ID_DEVICE_MANAGEMENT:
        emit ShowPage(PageType::DeviceManagement);
        break;
    // These labels are the sums stored by BuildMenus. A page type added to the list there needs
    // its label here too, or its entry will do nothing.
    case ID_PAGE_BASE + PageType::NVRManagement:
    case ID_PAGE_BASE + PageType::SMSManagement:
    case ID_PAGE_BASE + PageType::TVWall:
    case ID_PAGE_BASE + PageType::DecoderManagement:
    case ID_PAGE_BASE + PageType::ScreenManagement:
        emit ShowPage(iId - ID_PAGE_BASE);
        break;
    case ID_BROADCAST:
        OnBroadCast();
        break;
    case ID_SET_ALARM:
        OnMenuDeviceSetalarm();
        break;
    case ID_GUIDE:
        OnOpenGuide();
        break;
    case ID_MANUAL:
        OnOpenUserManual();
        break;
    case ID_ABOUT:
        OnAbout();
        break;
    default:
        break;
    }
}

// Remembers where inside the window the press fell. A full-screen window is not dragged, so
// m_iDragging stays 0 for it.
void CWindowTitle::mousePressEvent(QMouseEvent* pEvent)
{
    if (m_pWindow.isNull() || m_pWindow->isFullScreen())
    {
        return;
    }
    m_iDragging = 1;
    m_ptPressGlobal = pEvent->globalPosition().toPoint();
    // Measured from the frame's corner, because move() sets that same corner.
    m_ptPressOffset = m_ptPressGlobal - m_pWindow->frameGeometry().topLeft();
}

void CWindowTitle::mouseMoveEvent(QMouseEvent* pEvent)
{
    if (m_iDragging != 0 && !m_pWindow.isNull())
    {
        // With the window at (100, 50) and a press at (300, 60), the offset is (200, 10); a
        // pointer at (400, 100) then puts the window at (200, 90), and the pressed spot stays
        // under the pointer.
        m_pWindow->move(pEvent->globalPosition().toPoint() - m_ptPressOffset);
    }
}

void CWindowTitle::mouseReleaseEvent(QMouseEvent*)
{
    m_iDragging = 0;
}

// Qt sends this event in place of the second press, so the double click does not start another
// drag.
void CWindowTitle::mouseDoubleClickEvent(QMouseEvent*)
{
    ChaneMaxSizeOrRestore();
}

void CWindowTitle::OnOpenSnapshotFile()
{
    // Created on first use and then kept. The guarded pointer turns null if the dialog is deleted,
    // and the next call makes a new one.
    if (m_pSnapshotDlg.isNull())
    {
        m_pSnapshotDlg = new SnapShotDialog(this);
    }
    // The folder is set again on each opening, so a changed capture path is taken up. Without
    // system parameters the dialog keeps the path it has.
    if (const Vexmira::CSystemParam* pParam =
            Vexmira::CSingleton<Vexmira::CSystemParamMgr>::GetInstance()->GetSystemParam())
    {
        m_pSnapshotDlg->SetFilePath(LocalToQString(pParam->GetData().CaptureFile));
    }
    m_pSnapshotDlg->show();
}

void CWindowTitle::OnOpenVideoFile()
{
    // One player for the whole run.
    if (m_pPlayWnd.isNull())
    {
        m_pPlayWnd = new CBasePlayWnd(this, true);
    }
    m_pPlayWnd->show();
}

void CWindowTitle::OnOpenLogFile()
{
    // Kept like the snapshot dialog. This title as its parent is what lets OnSwitchUser find it.
    if (m_pLogFileDlg.isNull())
    {
        m_pLogFileDlg = new LoadLogFile(this);
    }
    m_pLogFileDlg->show();
}

// Shows the lock look and holds the user in a modal login dialog. Lock changes reported by the
// dialog are passed on as this title's SetIsLock, which the main window forwards for its own
// title.
void CWindowTitle::OnLockUser()
{
    // Whoever unlocks may be another user: the remembered device logins are not theirs.
    CTempSettings::Clear();
    SetLockLook(true);
    CUserLoginDialog dialog(2, this);
    connect(&dialog, &CUserLoginDialog::SignalIsLock, this, &CWindowTitle::SetIsLock);
    // The dialog itself must take input while it is open.
    emit SetIsLock(false);
    // Any other result leaves the button in its locked look.
    if (dialog.exec() == QDialog::Accepted)
    {
        SetLockLook(false);
    }
}

// Refuses while voice talk or a broadcast runs. After that, nothing changes until the new login is
// accepted, so a cancelled dialog leaves the remembered device logins and the open viewers as they
// were.
void CWindowTitle::OnSwitchUser()
{
    auto& talk = *Vexmira::CSingleton<Vexmira::CStreamVoiceIntercom>::GetInstance();
    const Vexmira::CHandle<Vexmira::CStream> hTalk = talk.GetTalkStream();
    // A stream can be set without a talk on it, so the handle alone does not decide.
    const bool bTalking = !hTalk.IsEmpty() && talk.IsTalking(hTalk);
    if (bTalking || Vexmira::CSingleton<CBroadCastCtrl>::GetInstance()->IsStarted())
    {
        Notices()->ShowInformationAtScreenRightBottom(
            tr("Some device is proceeding voice talk broadcast or voice talk, "
               "please stop first."),
            this, false);
        return;
    }
    CUserLoginDialog dialog(1, this);
    if (dialog.exec() != QDialog::Accepted)
    {
        return;
    }
    CTempSettings::Clear();
    // The viewers of the user who left go with him.
    if (QWidget* pViewer = findChild<LoadLogFile*>())
    {
        pViewer->close();
    }
    if (QWidget* pPlayer = findChild<CBasePlayWnd*>())
    {
        pPlayer->close();
    }
    if (QWidget* pSnapshots = findChild<SnapShotDialog*>())
    {
        pSnapshots->close();
    }
}

// Runs an import or export off the GUI thread behind a wait dialog. Error text and outcome are
// read after that call has returned; strMessage is overwritten on success too, so callers use it
// just when the result is false.
bool CWindowTitle::RunDatabaseThread(CBaseProcessThread& thread, const QString& strTitle, QString& strMessage)
{
    WaitDialogOptions options{strTitle};
    options.bSplash = true;
    RunBehindWaitDialog(nullptr, options, thread);
    strMessage = thread.GetError();
    return thread.IsSuccess();
}

// Writes a log entry under the LSH of the current user, with the present time in whole seconds.
void CWindowTitle::AddConfigLog(Vexmira::OperationLogCode iType, const QString& strText)
{
    Vexmira::USER_DATA user;
    Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance()->GetCurrentUser(user);
    Vexmira::CSingleton<Vexmira::CLocalLogMgr>::GetInstance()->AddOperationLog(
        -1, -1, -1, QDateTime::currentSecsSinceEpoch(), iType, QStringToStdString(strText), user.LSH, false,
        -1, false, -1);
}

// "backup" becomes "backup.zip" and "data.db" becomes "data.db.zip", while "backup.zip" stays as
// it is.
QString CWindowTitle::ExportFileName(const QString& strChosen)
{
    return strChosen.endsWith(QLatin1String(".zip")) ? strChosen : strChosen + QLatin1String(".zip");
}

bool CWindowTitle::IsProgramDatabase(const QString& strFile)
{
    // Canonical paths: a link, "./" or "../" reach the same file, and a name in
    // other letters is another file here.
    const QString strCandidate = QFileInfo(strFile).canonicalFilePath();
    // The canonical path is empty for a file that does not exist, and such a file cannot be one of
    // the program's own.
    if (strCandidate.isEmpty())
    {
        return false;
    }
    for (const char* pszName : {"NetSys.db", "ResourceSys.db"})
    {
        const QString strLive = QFileInfo(GetAppDirPath() + QLatin1String(pszName)).canonicalFilePath();
        // A live database that is missing gives an empty path as well and is passed over.
        if (!strLive.isEmpty() && strLive == strCandidate)
        {
            return true;
        }
    }
    return false;
}

// Checks the right before it asks for a file. A zip and a plain database take different
// constructors of the import thread, and both then report their outcome in the same way.
void CWindowTitle::OnImportConfigFile()
{
    if (!HasRight(Vexmira::RIGHT_CONFIG_FILE))
    {
        Notices()->ShowInformationAtScreenRightBottom(
            tr("No import Configuration File privilege."),
            Vexmira::CSingleton<CPageMgr>::GetInstance()->GetMainWindow(), false);
        return;
    }
    const QString strFile = CFileDialog::GetOpenFileName(this, tr("Please Select A Database File"), ".",
                                                         tr("Database Files") + "(*.zip *.db *.mdb)");
    if (strFile.isEmpty())
    {
        return;
    }
    bool bSuccess = false;
    QString strMessage;
    if (strFile.endsWith(".zip"))
    {
        // The single string selects the constructor for an archive.
        CDBImportThread thread(strFile);
        bSuccess = RunDatabaseThread(thread, tr("Being Imported Into The Database"), strMessage);
    }
    else
    {
        // Just the plain file is compared with the live databases, so that the program does not
        // import one of them into itself.
        if (IsProgramDatabase(strFile))
        {
            Notices()->ShowInformation(tr("Failed to import the database, not allowed "
                                          "to import this file. ") +
                                           strFile,
                                       this);
            return;
        }
        // The one-element list selects the other constructor, the one for database files.
        CDBImportThread thread(QStringList{strFile});
        bSuccess = RunDatabaseThread(thread, tr("Being imported into the database."), strMessage);
    }
    if (bSuccess)
    {
        Notices()->ShowInformationAtScreenRightBottom(
            tr("Import databases successful. Please restart the software."), this, false);
    }
    else
    {
        Notices()->ShowInformationAtScreenRightBottom(strMessage, nullptr, false);
    }
    // Logged after success and failure alike. A missing right, a cancelled choice or a refused
    // file returns earlier and leaves no entry.
    AddConfigLog(Vexmira::OPLOG_IMPORT_CONFIG_FILE, tr("Import Client Config File"));
}

// Follows the same course as the import: right, file, worker thread, notice, log entry.
void CWindowTitle::OnExportConfigFile()
{
    if (!HasRight(Vexmira::RIGHT_CONFIG_FILE))
    {
        Notices()->ShowInformationAtScreenRightBottom(
            tr("No Export Configuration File privilege."),
            Vexmira::CSingleton<CPageMgr>::GetInstance()->GetMainWindow(), false);
        return;
    }
    QString strFile =
        CFileDialog::GetSaveFileName(this, tr("Export Database File"), ".", tr("Config Files") + "(*.zip)");
    if (strFile.isEmpty())
    {
        return;
    }
    // Completed before the thread is made, so the thread gets the final name.
    strFile = ExportFileName(strFile);
    QString strMessage;
    CDBExportThread thread(strFile);
    if (RunDatabaseThread(thread, tr("Being Exported Database"), strMessage))
    {
        Notices()->ShowInformationAtScreenRightBottom(tr("Export databases successful."), this, false);
    }
    else
    {
        Notices()->ShowInformationAtScreenRightBottom(strMessage, nullptr, false);
    }
    // As with the import, a failed export is logged too, and a cancelled one is not.
    AddConfigLog(Vexmira::OPLOG_EXPORT_CONFIG_FILE, tr("Export Client Config File"));
}

// Not modal, and a new widget for each call; it deletes itself on closing, unlike the viewers that
// are kept for reuse.
void CWindowTitle::OnBroadCast()
{
    auto* pDialog = new CBroadCastWidget(this);
    pDialog->setAttribute(Qt::WA_DeleteOnClose);
    pDialog->show();
}

void CWindowTitle::OnMenuDeviceSetalarm()
{
    // On the stack, since exec() does not return until the dialog is finished.
    CDeviceSetalarm dialog(this);
    dialog.exec();
}

void CWindowTitle::OnAbout()
{
    // The callback brings a double click on the logo back to this object, which then switches the
    // SDK file log.
    RunAboutDialog(this, [this] { OnDoubleClickedAboutLogo(); });
}

void CWindowTitle::OnDoubleClickedAboutLogo()
{
    SwitchSdkFileLog();
}

// Runs the guide on request, whether or not cameras exist, whereas the main window's own
// OnOpenGuide checks the groups first. Both pages are opened whatever the guide returned.
void CWindowTitle::OnOpenGuide()
{
    {
        // The inner block ends the dialog before the pages appear.
        CGuideDialog guide(this);
        guide.exec();
    }
    CPageMgr* pPages = Vexmira::CSingleton<CPageMgr>::GetInstance();
    pPages->OpenPage(PageType::ControlPanel);
    pPages->OpenPage(PageType::MainView);
}

// Uses close() instead of quitting, so the window's closeEvent still decides and can refuse.
void CWindowTitle::OnCloseWindow()
{
    if (!m_pWindow.isNull())
    {
        m_pWindow->close();
    }
}

void CWindowTitle::OnOpenSystemOption(int iPage)
{
    CSystemOptionWidget dialog(this);
    // The page is chosen before exec(), which blocks until the dialog is closed.
    dialog.OnShowSystemOption(iPage);
    dialog.exec();
}

void CWindowTitle::OnOpenUserManual()
{
    const QString strManual = ToAbsolutePath(QStringLiteral("Vexmira User Manual.pdf"));
    // The file is tested first, so nothing is handed to the desktop when it is missing. A failure
    // to open it gives the same notice.
    if (!QFileInfo::exists(strManual) || !QDesktopServices::openUrl(QUrl::fromLocalFile(strManual)))
    {
        Notices()->ShowInformationAtScreenRightBottom(tr("Cannot find the user manual."), this, false);
    }
}

#include "moc_CWindowTitle.cpp"
