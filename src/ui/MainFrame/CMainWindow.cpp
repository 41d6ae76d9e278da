/*
 * Builds the main window around page frame 0 and the alarm panel, fills it from the restore data
 * or with a default layout, and shuts the program down in a fixed order. The constructor registers
 * the window with the page manager, makes panel and frame, connects them, and then opens pages by
 * sending custom events to the frames. Pages belong to the page manager, so the destructor takes
 * them out of the widget tree before Qt deletes the children. The user's close and the close after
 * a fatal error meet in CloseInOrder, which sets m_bClosed so that the closing caused by the quit
 * passes without a question.
 */
#include "CMainWindow.h"

#include "CBaseDragFrame.h"
#include "CWindowTitle.h"
#include "ui_CQuit.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "BusinessRelated/OperationLog.h"
#include "Frame/CBaseFrame.h"
#include "Frame/CPageMgr.h"
#include "Frame/PageTypes.h"
#include "Guide/CGuideDialog.h"
#include "InfoMgr/CGroup.h"
#include "InfoMgr/CGroupMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "MainView/CMainViewContainer.h"
#include "Pages/PageFactory.h"
#include "Pages/Panel/CAlarmEvent.h"
#include "PreviewEx/Voice/StreamVoiceIntercom.h"
#include "Public/CBaseDialog.h"
#include "Public/CCustomEvent.h"
#include "Public/FitRectToScreen.h"
#include "Public/UiUtilities.h"
#include "Shell/CViewMgr.h"
#include "Shell/ClientReaderProperty.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <vector>

namespace
{
// Shared by the strip, which holds the space in the layout, and the docked alarm panel, which is
// laid over it.
constexpr int STRIP_HEIGHT = 30;

CPageMgr* MainWindowPages()
{
    return Vexmira::CSingleton<CPageMgr>::GetInstance();
}

// sendEvent delivers before it returns, so the event can live on the stack and the calls of a loop
// take effect in their order.
void SendOpenPage(QWidget* pFrame, int iType)
{
    CCustomEvent open(CBaseDragFrame::EVENT_OPEN_PAGE);
    open.SetData(iType, Qt::UserRole);
    QCoreApplication::sendEvent(pFrame, &open);
}
} // namespace

CMainWindow::CMainWindow(QWidget* pParent, Qt::WindowFlags flags) : QMainWindow(pParent, flags)
{
    // Has to come before the first CreatePage, which makes the alarm panel a few lines down.
    InstallPageFactory();
    MainWindowPages()->SetMainWindow(this);
    setObjectName("CMainWindow");
    setWindowTitle(tr("Vexmira"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint);
    auto* pCentral = new QWidget;
    m_pLayout = new QVBoxLayout(pCentral);
    // The one-pixel side margins match the x of 1 and the width() - 2 that OnRaiseAlarm gives the
    // panel.
    m_pLayout->setContentsMargins(1, 0, 1, 0);
    m_pLayout->setSpacing(0);

    // The cast gives null when the page is missing or of another class, which is why the uses of
    // the panel test it first.
    m_pAlarmPanel = qobject_cast<CAlarmEvent*>(MainWindowPages()->CreatePage(PageType::AlarmEvent));
    if (m_pAlarmPanel != nullptr)
    {
        // The panel becomes a child of the central widget but is not put into the layout:
        // OnRaiseAlarm places it by hand over the strip.
        m_pAlarmPanel->setParent(pCentral);
    }
    m_pMainFrame = new CBaseDragFrame(this, Vexmira::CSingleton<CMainViewContainer>::GetInstance());
    connect(m_pMainFrame->GetTitle(), &CWindowTitle::SetIsLock, this, &CMainWindow::SignalIsLock);
    m_pBottomStrip = new QFrame(this);
    m_pBottomStrip->setObjectName("pAlarmStrip");
    m_pBottomStrip->setFixedHeight(STRIP_HEIGHT);
    if (m_pAlarmPanel != nullptr)
    {
        m_pAlarmPanel->setFixedHeight(STRIP_HEIGHT);
    }
    m_pLayout->addWidget(m_pMainFrame);
    m_pLayout->addWidget(m_pBottomStrip);
    if (m_pAlarmPanel != nullptr)
    {
        connect(m_pAlarmPanel, &CAlarmEvent::Raise, this, &CMainWindow::OnRaiseAlarm);
        connect(m_pAlarmPanel, &CAlarmEvent::ShowMaxSize, this, &CMainWindow::OnHideAlarmErea);
        connect(m_pAlarmPanel, &CAlarmEvent::ShowAlarmToTab, m_pMainFrame, &CBaseDragFrame::OnShowPage);
        connect(m_pMainFrame, &CBaseDragFrame::SignalShowMaxAlarm, m_pAlarmPanel,
                &CAlarmEvent::OnMaxsizeState);
    }
    // Connected even without a panel, because the slot tests for it.
    connect(m_pMainFrame, &CBaseDragFrame::SignalCloseAlarmFromTab, this, &CMainWindow::OnCloseAlarmFromTab);
    setCentralWidget(pCentral);

    // Runs after the connections, so that what the frames signal while opening pages reaches its
    // receivers.
    if (GetViewMgr()->IsRestored())
    {
        RestoreViews();
    }
    else
    {
        OpenDefaults();
    }
    Vexmira::CSingleton<CMainViewContainer>::GetInstance()->RestorePreviewState();
    // The guide is modal. The timer fires from the event loop, so the constructor can finish
    // first.
    QTimer::singleShot(100, this, &CMainWindow::OnOpenGuide);
}

CMainWindow::~CMainWindow()
{
    // Pages are the page manager's to delete, wherever they are shown.
    for (const QPointer<CBaseFrame>& pPage : MainWindowPages()->GetPages())
    {
        // Picks pages shown inside this window or inside a window it owns, such as a detached
        // frame. A page that is a window itself is left alone. Without the reparenting, the base
        // destructor would delete these pages as children.
        if (!pPage.isNull() && pPage->parentWidget() != nullptr && pPage->window() != pPage.data() &&
            (pPage->window() == this || pPage->window()->parentWidget() == this))
        {
            pPage->setParent(nullptr);
        }
    }
    // A window registered in the meantime keeps its place.
    if (MainWindowPages()->GetMainWindow() == this)
    {
        MainWindowPages()->SetMainWindow(nullptr);
    }
}

// Turns each saved view into a window: view 0 uses the main frame, later ones get a frame of their
// own. Pages are opened first, then the selection is queued, and size and position come last.
void CMainWindow::RestoreViews()
{
    CViewMgr* pViews = GetViewMgr();
    for (int i = 0; i < pViews->GetRestoreViewCount(); ++i)
    {
        const ClientReaderProperty* pRestore = pViews->GetRestoreView(i);
        if (pRestore == nullptr)
        {
            continue;
        }
        CBaseDragFrame* pFrame = m_pMainFrame;
        QWidget* pWindow = this;
        if (i > 0)
        {
            pFrame = new CBaseDragFrame(this, m_pMainFrame->GetHost());
            // The flags make the frame a separate window that is still owned by this one.
            // setParent hides the widget, so it must be shown afterwards.
            pFrame->setParent(this, Qt::Dialog | Qt::FramelessWindowHint);
            pWindow = pFrame;
            if (m_pAlarmPanel != nullptr)
            {
                connect(pFrame, &CBaseDragFrame::SignalShowMaxAlarm, m_pAlarmPanel,
                        &CAlarmEvent::OnMaxsizeState);
            }
            connect(pFrame, &CBaseDragFrame::SignalCloseAlarmFromTab, this,
                    &CMainWindow::OnCloseAlarmFromTab);
        }
        // Each page goes in front (behind the control panel), so the last is opened
        // first.
        const std::vector<int> vecPages = pRestore->GetPages();
        // Saved pages A, B, C are opened as C, B, A and so end up as A, B, C again.
        for (auto it = vecPages.rbegin(); it != vecPages.rend(); ++it)
        {
            SendOpenPage(pFrame, *it);
        }
        // A posted event must be on the heap, since Qt deletes it after delivery. It arrives when
        // the event loop runs, after the pages above were opened.
        auto* pSelect = new CCustomEvent(CBaseDragFrame::EVENT_SELECT_PAGE);
        pSelect->SetData(pRestore->GetCurrentPage(), Qt::UserRole);
        QCoreApplication::postEvent(pFrame, pSelect);
        const QSize size = pRestore->GetSize();
        if (pRestore->IsFullScreen())
        {
            // The full-screen switch shows the window, and refuses on a small screen.
            pWindow->move(pRestore->GetPos());
            // A starting size; the full-screen switch lifts the fixed limits again.
            pWindow->setFixedSize(1024, 768);
            pFrame->EmitShowSize(CWindowTitle::SIZE_FULL);
            continue;
        }
        // The two menu sizes go by their code, so that the checked size entry follows. Another
        // size, say 1100 x 700, is set directly, and an empty one leaves the window as it is.
        if (size == QSize(1024, 768))
        {
            pFrame->EmitShowSize(CWindowTitle::SIZE_1024);
        }
        else if (size == QSize(1280, 1024))
        {
            pFrame->EmitShowSize(CWindowTitle::SIZE_1280);
        }
        else if (size.width() > 0 && size.height() > 0)
        {
            pWindow->setFixedSize(size);
        }
        // Saved on a larger screen, the window is cut to this one and kept on it.
        PlaceWindowOnScreen(pWindow, pRestore->GetPos());
        pWindow->show();
    }
}

// The size is set before the centring, which reads width() and height(). With 1920 x 1040
// available at the origin, a 1024 x 768 window goes to (448, 136). Without a screen the rectangle
// is the window's own size, which gives (0, 0).
void CMainWindow::OpenDefaults()
{
    m_pMainFrame->EmitShowSize(CWindowTitle::SIZE_1024);
    SendOpenPage(m_pMainFrame, PageType::ControlPanel);
    const QScreen* pScreen = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    const QRect rcScreen = pScreen != nullptr ? pScreen->availableGeometry() : QRect(QPoint(), size());
    PlaceWindowOnScreen(this, QPoint(rcScreen.x() + (rcScreen.width() - width()) / 2,
                                     rcScreen.y() + (rcScreen.height() - height()) / 2));
}

void CMainWindow::resizeEvent(QResizeEvent* pEvent)
{
    QMainWindow::resizeEvent(pEvent);
    // The mask does not scale with the window, so it is rebuilt for the new size.
    setMask(RoundedRectRegion(rect(), 2));
    // An index of -1 means that no view shows the alarm page as a tab. The panel is then docked
    // here, outside the layout, and must be moved by hand.
    if (m_pAlarmPanel != nullptr && GetViewMgr()->FindViewIndexByPage(PageType::AlarmEvent) == -1)
    {
        OnRaiseAlarm(m_pAlarmPanel->IsRaised());
    }
}

// Keeps the panel's bottom edge on the window's bottom. At a height of 768 the docked panel of 30
// starts at 767 - 30 + 1 = 738; raised to 200 it starts at 568 and so grows upwards.
void CMainWindow::OnRaiseAlarm(bool bRaised)
{
    if (m_pAlarmPanel == nullptr)
    {
        return;
    }
    const int iBottom = height() - 1;
    if (bRaised)
    {
        const int iHeight = m_pAlarmPanel->height();
        m_pAlarmPanel->setGeometry(1, iBottom - iHeight + 1, width() - 2, iHeight);
    }
    else
    {
        // Changing the window flags hides the widget; the show() at the end brings it back.
        m_pAlarmPanel->setWindowFlags(Qt::Widget | Qt::FramelessWindowHint);
        const int iHeight = m_pBottomStrip->height();
        m_pAlarmPanel->setGeometry(1, iBottom - iHeight + 1, width() - 2, iHeight);
        m_pAlarmPanel->raise();
    }
    m_pAlarmPanel->show();
}

void CMainWindow::OnHideAlarmErea()
{
    // The layout gives the hidden strip's height to the main frame.
    m_pBottomStrip->hide();
}

void CMainWindow::OnCloseAlarmFromTab()
{
    if (m_pAlarmPanel == nullptr)
    {
        return;
    }
    // Takes the panel back from the tab page. Reparenting hides it, so it is shown again, and
    // raised because it lies over its siblings outside the layout.
    m_pAlarmPanel->setParent(centralWidget());
    m_pBottomStrip->show();
    m_pAlarmPanel->show();
    m_pAlarmPanel->raise();
    m_pAlarmPanel->Dock();
}

// One group with a stream in its first place is enough to skip both the guide and the opening of
// the two pages.
void CMainWindow::OnOpenGuide()
{
    std::vector<Vexmira::CHandle<Vexmira::CGroup>> vecGroups;
    Vexmira::CSingleton<Vexmira::CGroupMgr>::GetInstance()->GetAllGroups(vecGroups);
    for (const Vexmira::CHandle<Vexmira::CGroup>& hGroup : vecGroups)
    {
        // A group gone meanwhile holds no camera.
        if (const auto pGroup = hGroup.TryPin(); pGroup && !pGroup->GetStreamAt(0).IsEmpty())
        {
            return;
        }
    }
    {
        // The inner block destroys the dialog before the pages are opened.
        CGuideDialog guide(this);
        guide.exec();
    }
    MainWindowPages()->OpenPage(PageType::ControlPanel);
    MainWindowPages()->OpenPage(PageType::MainView);
}

std::unique_ptr<CBaseDialog> CMainWindow::CreateQuitDialog(QWidget* pParent)
{
    auto pDialog = std::make_unique<CBaseDialog>(pParent, true, true, true, false, true);
    pDialog->SetTitle(tr("Vexmira"));
    // The form's widgets belong to the dialog's content frame from here on.
    Ui::CQuitClass form;
    form.setupUi(pDialog->GetContentFrame());
    pDialog->setFixedSize(270, 183);
    return pDialog;
}

bool CMainWindow::ConfirmQuit()
{
    // The temporary owner keeps the dialog alive until exec() has returned and its result is
    // compared.
    return CreateQuitDialog(this)->exec() == QDialog::Accepted;
}

// The right is checked before the question, and a refusal at either step ignores the event, which
// keeps the window open.
void CMainWindow::closeEvent(QCloseEvent* pEvent)
{
    if (m_bClosed)
    {
        pEvent->accept();
        return;
    }
    if (!Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance()->HasRight(Vexmira::RIGHT_CLOSE_SOFTWARE, -1))
    {
        CBusinessInterfaceMgr::Instance()->ShowInformation(tr("No close software privilege."), this);
        pEvent->ignore();
        return;
    }
    if (!ConfirmQuit())
    {
        pEvent->ignore();
        return;
    }
    CloseInOrder();
    pEvent->accept();
}

// State and restore file are written while the views still stand; voice talk and status sampling
// end after that, and the quit is queued last.
void CMainWindow::CloseInOrder()
{
    Vexmira::CSingleton<CMainViewContainer>::GetInstance()->SaveWorkState();
    WriteRestoreFileAndCloseAll();
    StopVoiceTalk();
    m_pMainFrame->StopStatus();
    // The quit below closes every window again; this one is already done.
    m_bClosed = true;
    QueueQuit();
}

void CMainWindow::WriteRestoreFileAndCloseAll()
{
    // Written before the pages hear of the close, so the file records the views as the user left
    // them.
    GetViewMgr()->WriteRestoreFile(ToAbsolutePath(QStringLiteral("ClientRestore.xml")));
    for (const QPointer<CBaseFrame>& pPage : MainWindowPages()->GetPages())
    {
        // The list holds guarded pointers, which turn null when a page was deleted elsewhere.
        if (!pPage.isNull())
        {
            pPage->OnAppClose();
        }
    }
}

void CMainWindow::StopVoiceTalk()
{
    auto& talk = *Vexmira::CSingleton<Vexmira::CStreamVoiceIntercom>::GetInstance();
    const Vexmira::CHandle<Vexmira::CStream> hStream = talk.GetTalkStream();
    // A stream can be set without a talk running on it, so both are tested; the log gets an entry
    // just when a talk is stopped.
    if (!hStream.IsEmpty() && talk.IsTalking(hStream))
    {
        talk.StopVoiceTalk(hStream, false);
        g_AddStreamOperationLog(Vexmira::OPLOG_STOP_VOICE_TALK, hStream);
    }
}

void CMainWindow::QueueQuit()
{
    // Queued, so that the running close event is finished before the application quits.
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}

void CMainWindow::OnCloseWindow()
{
    // A second call would save the state and queue the quit again.
    if (m_bClosed)
        return;
    CloseInOrder();
}

#include "moc_CMainWindow.cpp"
