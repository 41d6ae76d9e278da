/*
 * Runs one window of page tabs, with a title bar, a tab bar and a stack showing the current page.
 * An open request arrives as an event and goes through ShowPage and InsertPageTab to OnTabChanged,
 * which puts the page on screen. Pages come from the page manager and can move between windows;
 * insertions, moves and removals of tabs are repeated to the view manager under m_iViewIndex, so
 * that the two stay in step. Dragging a tab out builds another, detached frame, which closes when
 * its last tab goes.
 */
#include "CBaseDragFrame.h"

#include "CMainWindow.h"
#include "CWindowTitle.h"

#include "Frame/CBaseFrame.h"
#include "Frame/CPageMgr.h"
#include "Frame/PageTypes.h"
#include "InfoMgr/CGroup.h"
#include "InfoMgr/CGroupMgr.h"
#include "MainView/CMainViewMulit.h"
#include "MainView/ILiveViewHost.h"
#include "Public/CCustomEvent.h"
#include "Public/CSingleton.h"
#include "Public/CTabScene.h"
#include "Public/CTabView.h"
#include "Public/FitRectToScreen.h"
#include "Public/UiUtilities.h"
#include "Shell/CViewMgr.h"
#include "Shell/StatusWidget.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QGridLayout>
#include <QIcon>
#include <QStackedWidget>

#include <vector>

namespace
{
CPageMgr* PageMgr()
{
    return Vexmira::CSingleton<CPageMgr>::GetInstance();
}
} // namespace

CBaseDragFrame::CBaseDragFrame(QWidget* pParent, ILiveViewHost* pHost) : QFrame(pParent), m_pHost(pHost)
{
    setObjectName("CBaseDragFrame");
    resize(DETACHED_WIDTH, DETACHED_HEIGHT);
    setAttribute(Qt::WA_DeleteOnClose);
    // The view manager knows this frame by this number in the later calls, up to RemoveView in the
    // destructor.
    m_iViewIndex = PageMgr()->NextViewIndex();
    auto* pGrid = new QGridLayout(this);
    pGrid->setSpacing(0);
    pGrid->setContentsMargins(0, 0, 0, 0);
    if (IsMainFrame())
    {
        GetViewMgr()->AddView(m_iViewIndex, this, pParent);
        m_pTitle = new CWindowTitle(pParent, true);
        connect(m_pTitle, &CWindowTitle::ShowPage, this, &CBaseDragFrame::OnShowPage);
        connect(this, &CBaseDragFrame::SignalCloseWindow, m_pTitle, &CWindowTitle::OnCloseWindow);
        connect(this, &CBaseDragFrame::SignalOpenSystem, m_pTitle, &CWindowTitle::OnOpenSystemOption);
    }
    else
    {
        // The style sheet draws a detached window's border.
        setProperty("detached", true);
        GetViewMgr()->AddView(m_iViewIndex, this, this);
        m_pTitle = new CWindowTitle(this, false);
        m_pTitle->SetMinimizeBtnVisible(false);
    }
    connect(this, &CBaseDragFrame::SignalShowSize, m_pTitle, &CWindowTitle::OnShowSize);
    pGrid->addWidget(m_pTitle, 0, 0);

    auto* pTopFrame = new QFrame(this);
    pTopFrame->setObjectName("pTopFrame");
    pTopFrame->setFixedHeight(42);
    pGrid->addWidget(pTopFrame, 1, 0);
    auto* pTopGrid = new QGridLayout(pTopFrame);
    pTopGrid->setContentsMargins(0, 0, 0, 0);
    m_pTabScene = new CTabScene(this);
    m_pTabView = new CTabView(m_pTabScene, pTopFrame);
    pTopGrid->addWidget(m_pTabView, 0, 0);

    m_pStack = new QStackedWidget(this);
    pGrid->addWidget(m_pStack, 2, 0);

    if (IsMainFrame())
    {
        m_pStatus = new StatusWidget(pTopFrame);
        m_pStatus->setFixedSize(186, 36);
        pTopGrid->addWidget(m_pStatus, 0, 1);
        m_pStatus->SetMainWindow(pParent);
        connect(m_pStatus, &StatusWidget::SignalCurrentDateChange, this,
                &CBaseDragFrame::OnCurrentDateChange);
        connect(m_pStatus, &StatusWidget::SignalMemNotEnough, this, &CBaseDragFrame::OnMemNotEnough);
    }

    connect(m_pTabScene, &CTabScene::SignalTabAboutToClose, this, &CBaseDragFrame::OnTabClosed);
    connect(m_pTabScene, &CTabScene::SignalCurrentChanged, this, &CBaseDragFrame::OnTabChanged);
    connect(m_pTabScene, &CTabScene::SignalTabMoved, this, &CBaseDragFrame::OnTabMoved);
    connect(m_pTabScene, &CTabScene::SignalTabDragAdded, this, &CBaseDragFrame::OnDragEnterTabBar);
    connect(m_pTabScene, &CTabScene::SignalDragLeaveTabBar, this, &CBaseDragFrame::OnDragLeaveTabBar);
    connect(m_pTabScene, &CTabScene::SignalDragOutTabBar, this, &CBaseDragFrame::OnDragOutTabBar);
}

CBaseDragFrame::~CBaseDragFrame()
{
    GetViewMgr()->RemoveView(m_iViewIndex);
}

int CBaseDragFrame::TabType(int iIndex) const
{
    const QVariant varData = m_pTabScene->TabData(iIndex);
    return varData.isValid() ? varData.toInt() : -1;
}

QList<int> CBaseDragFrame::TabTypes() const
{
    QList<int> listTypes;
    for (int i = 0; i < m_pTabScene->Count(); ++i)
    {
        listTypes << TabType(i);
    }
    return listTypes;
}

int CBaseDragFrame::CurrentPageType() const
{
    return TabType(m_pTabScene->CurrentIndex());
}

// A negative count means the bar was not laid out. With 4 tabs, -1 gives 4, 2 gives 2, and a count
// of 6 is cut to 4.
int CBaseDragFrame::VisibleTabs() const
{
    // A bar that was never laid out (a frame not shown yet) shows all its tabs
    // once it is.
    const int iVisible = m_pTabScene->VisibleCount();
    return iVisible >= 0 ? std::min(iVisible, m_pTabScene->Count()) : m_pTabScene->Count();
}

void CBaseDragFrame::FixLastTabOfMainFrame()
{
    if (IsMainFrame() && m_pTabScene->Count() == 1)
    {
        m_pTabScene->SetTabFixed(0, true);
    }
}

void CBaseDragFrame::UnfixFirstUnlessControlPanel()
{
    if (m_pTabScene->Count() > 0 && TabType(0) != PageType::ControlPanel)
    {
        m_pTabScene->SetTabFixed(0, false);
    }
}

// Opens a page in this frame or, if it is open already, selects its tab. For a main view the host
// is asked first, even when the page is open; PageType::MainView also starts a preview of the
// first group, if there is one.
void CBaseDragFrame::ShowPage(int iPageType)
{
    if (PageType::IsMainView(iPageType) && m_pHost != nullptr)
    {
        CMainViewMulit* pView = m_pHost->OpenMainView(iPageType);
        if (iPageType == PageType::MainView && pView != nullptr)
        {
            std::vector<Vexmira::CHandle<Vexmira::CGroup>> vecGroups;
            Vexmira::CSingleton<Vexmira::CGroupMgr>::GetInstance()->GetAllGroups(vecGroups);
            if (!vecGroups.empty())
            {
                pView->PreviewGroup(vecGroups.front(), true);
            }
        }
    }
    // The system options get no tab: the title bar opens them from this signal, which the
    // constructor connects in the main frame only.
    if (iPageType == PageType::SystemOption)
    {
        emit SignalOpenSystem(0);
        return;
    }
    CBaseFrame* pPage = PageMgr()->CreatePage(iPageType);
    if (pPage == nullptr)
    {
        return;
    }
    if (pPage->IsOpen())
    {
        for (int i = 0; i < m_pTabScene->Count(); ++i)
        {
            if (TabType(i) == iPageType)
            {
                m_pTabScene->SetCurrentIndex(i);
                break;
            }
        }
        return;
    }
    pPage->SetOpen(true);
    // A new page goes to the front, but behind the control panel: a bar that starts with the
    // control panel gives 1, an empty bar or one that starts with another page gives 0.
    const int iPosition = m_pTabScene->Count() > 0 && TabType(0) == PageType::ControlPanel ? 1 : 0;
    pPage->OnPageOpen();
    InsertPageTab(iPosition, iPageType);
}

void CBaseDragFrame::InsertPageTab(int iPosition, int iPageType)
{
    // Has to come before InsertTab: a tab added at 0 pushes the fixed one to 1, where this call no
    // longer finds it.
    UnfixFirstUnlessControlPanel();
    const int iIndex = m_pTabScene->InsertTab(iPosition, QIcon(PageMgr()->GetTabIcon(iPageType)),
                                              PageMgr()->GetPageName(iPageType), iPageType);
    if (iPageType == PageType::ControlPanel)
    {
        m_pTabScene->SetTabFixed(iIndex, true);
    }
    GetViewMgr()->InsertPage(m_iViewIndex, iIndex, iPageType);
    GetViewMgr()->SetCurrentPage(m_iViewIndex, iPageType);
    m_pTabScene->SetCurrentIndex(iIndex);
    // The bar reports no change when the new tab took the current position; show
    // it anyway.
    if (m_pStack->currentWidget() != PageMgr()->FindPage(iPageType) && m_pTabScene->CurrentIndex() == iIndex)
    {
        OnTabChanged(iIndex);
    }
}

void CBaseDragFrame::EmitShowSize(int iSizeCode)
{
    emit SignalShowSize(iSizeCode);
}

void CBaseDragFrame::StopStatus()
{
    if (m_pStatus != nullptr)
    {
        m_pStatus->StopSampling();
    }
}

// Also the place where a page dragged into a bar becomes open again, after OnDragLeaveTabBar
// marked it closed. The open mark and the view manager are brought up to date even if the page is
// already in the stack.
void CBaseDragFrame::OnTabChanged(int iIndex)
{
    if (iIndex < 0)
    {
        return;
    }
    const int iType = TabType(iIndex);
    CBaseFrame* pPage = PageMgr()->FindPage(iType);
    if (pPage == nullptr)
    {
        return;
    }
    GetViewMgr()->SetCurrentPage(m_iViewIndex, iType);
    pPage->SetOpen(true);
    if (m_pStack->currentWidget() == pPage)
    {
        return;
    }
    // The stack holds the current page and nothing else.
    while (m_pStack->count() > 0)
    {
        // removeWidget() neither deletes the page nor changes its parent, so the page can be shown
        // again later.
        m_pStack->removeWidget(m_pStack->widget(0));
    }
    m_pStack->addWidget(pPage);
    m_pStack->setCurrentWidget(pPage);
    pPage->show();
    m_pStack->update();
}

// With one visible tab left, the main frame keeps it and asks the title bar to close the window
// instead. Otherwise the page may refuse through CanClose, which is asked before anything has
// changed.
void CBaseDragFrame::OnTabClosed(int iIndex)
{
    if (IsMainFrame() && VisibleTabs() == 1)
    {
        emit SignalCloseWindow();
        return;
    }
    const int iType = TabType(iIndex);
    CBaseFrame* pPage = PageMgr()->CreatePage(iType);
    if (pPage == nullptr || !pPage->CanClose())
    {
        return;
    }
    pPage->SetOpen(false);
    if (PageType::IsMainView(iType) && m_pHost != nullptr)
    {
        m_pHost->CloseMainView(iType);
    }
    if (!IsMainFrame())
    {
        // The page outlives a window that is deleted on close.
        pPage->setParent(nullptr);
    }
    GetViewMgr()->RemovePage(m_iViewIndex, iType);
    m_pTabScene->RemoveTab(iIndex);
    FixLastTabOfMainFrame();
    if (m_pTabScene->Count() == 0)
    {
        close();
    }
    // The frame still exists after close(): Qt leaves the deletion of a WA_DeleteOnClose widget to
    // the event loop.
    if (iType == PageType::AlarmEvent)
    {
        emit SignalCloseAlarmFromTab();
    }
}

void CBaseDragFrame::OnTabMoved(int iFrom, int iTo)
{
    GetViewMgr()->MovePage(m_iViewIndex, iFrom, iTo);
}

void CBaseDragFrame::OnDragEnterTabBar(int iIndex)
{
    const int iType = TabType(iIndex);
    GetViewMgr()->InsertPage(m_iViewIndex, iIndex, iType);
    if (PageType::IsMainView(iType) && m_pHost != nullptr)
    {
        m_pHost->OpenMainView(iType);
    }
    UnfixFirstUnlessControlPanel();
}

// Takes the page out of this frame while its tab is being dragged. The type comes from the drag
// data and no RemoveTab follows, unlike in OnTabClosed; nor is CanClose asked, since the page is
// moved and not closed.
void CBaseDragFrame::OnDragLeaveTabBar()
{
    const int iType = m_pTabScene->DragData().isValid() ? m_pTabScene->DragData().toInt() : -1;
    CBaseFrame* pPage = PageMgr()->CreatePage(iType);
    if (pPage == nullptr)
    {
        return;
    }
    pPage->SetOpen(false);
    const QPixmap pixPage = pPage->grab();
    if (!pixPage.isNull())
    {
        // Fits the picture into 600 x 400 with its proportions kept: a page of 1200 x 900 becomes
        // 533 x 400.
        m_pTabScene->SetDragPixmap(pixPage.scaled(600, 400, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    if (!IsMainFrame())
    {
        pPage->setParent(nullptr);
    }
    GetViewMgr()->RemovePage(m_iViewIndex, iType);
    FixLastTabOfMainFrame();
    if (m_pTabScene->Count() == 0)
    {
        close();
    }
}

CBaseDragFrame* CBaseDragFrame::CreateDetachedFrame() const
{
    // Built without a parent, then made a frameless window owned by the main window; it stays
    // hidden until OnDragOutTabBar calls show().
    auto* pFrame = new CBaseDragFrame(nullptr, m_pHost);
    pFrame->setParent(PageMgr()->GetMainWindow(), Qt::Dialog | Qt::FramelessWindowHint);
    return pFrame;
}

void CBaseDragFrame::OnDragOutTabBar()
{
    const int iType = m_pTabScene->DragData().isValid() ? m_pTabScene->DragData().toInt() : -1;
    CBaseDragFrame* pFrame = CreateDetachedFrame();
    CCustomEvent open(EVENT_OPEN_PAGE);
    open.SetData(iType, Qt::UserRole);
    // sendEvent() returns after event() has run ShowPage, so the page is handled before the window
    // is sized and shown.
    QCoreApplication::sendEvent(pFrame, &open);
    QPoint ptTopLeft = ClampPointToScreen(QCursor::pos());
    // The step of one pixel can leave the screen, for example from (0, 0) to (-1, -1), hence the
    // second clamp.
    ptTopLeft = ClampPointToScreen(ptTopLeft - QPoint(1, 1));
    // Sized first, as the placing below has to fit the final size.
    pFrame->EmitShowSize(CWindowTitle::SIZE_1024);
    // Dropped near an edge, the window opens as far in as it needs to be wholly on that screen.
    PlaceWindowOnScreen(pFrame, ptTopLeft);
    pFrame->show();
    if (auto* pMain = qobject_cast<CMainWindow*>(PageMgr()->GetMainWindow()))
    {
        connect(pFrame, &CBaseDragFrame::SignalCloseAlarmFromTab, pMain, &CMainWindow::OnCloseAlarmFromTab);
    }
}

void CBaseDragFrame::OnShowPage(int iPageType)
{
    if (m_pHost != nullptr && !m_pHost->ResolveMainViewToOpen(iPageType, this))
    {
        return;
    }
    PageMgr()->OpenPage(iPageType);
}

void CBaseDragFrame::OnOpenSystem(int iTab)
{
    emit SignalOpenSystem(iTab);
}

void CBaseDragFrame::OnCurrentDateChange(QDate date)
{
    if (m_pHost != nullptr)
    {
        m_pHost->SetCalendarDate(date);
    }
}

void CBaseDragFrame::OnMemNotEnough()
{
    if (m_pHost != nullptr)
    {
        m_pHost->SetMemNotEnoughStopPlay();
    }
}

// Open requests are taken here; select requests reach customEvent through QFrame::event, which
// hands on events of user-defined types. An event with the right number but another class is
// swallowed.
bool CBaseDragFrame::event(QEvent* pEvent)
{
    if (pEvent->type() == static_cast<QEvent::Type>(EVENT_OPEN_PAGE))
    {
        const auto* pOpen = dynamic_cast<CCustomEvent*>(pEvent);
        if (pOpen == nullptr)
        {
            return true;
        }
        const int iType = static_cast<int>(pOpen->GetData(Qt::UserRole).toUInt());
        if (iType == PageType::AlarmEvent)
        {
            emit SignalShowMaxAlarm();
        }
        ShowPage(iType);
        return true;
    }
    return QFrame::event(pEvent);
}

void CBaseDragFrame::customEvent(QEvent* pEvent)
{
    if (pEvent->type() != static_cast<QEvent::Type>(EVENT_SELECT_PAGE))
    {
        return;
    }
    const auto* pSelect = dynamic_cast<CCustomEvent*>(pEvent);
    if (pSelect == nullptr)
    {
        return;
    }
    const int iType = static_cast<int>(pSelect->GetData(Qt::UserRole).toUInt());
    for (int i = 0; i < VisibleTabs(); ++i)
    {
        if (TabType(i) == iType)
        {
            m_pTabScene->SetCurrentIndex(i);
            return;
        }
    }
}

void CBaseDragFrame::closeEvent(QCloseEvent* pEvent)
{
    // Counted once, because the number shrinks while the loop runs. With 3 tabs, a bound read anew
    // on each pass would end the loop after two closings.
    const int iVisible = VisibleTabs();
    for (int i = 0; i < iVisible; ++i)
    {
        // Index 0 on each pass, since the remaining tabs move up. A page that refuses to close
        // stays there, and the tabs left over make the frame ignore the close below.
        OnTabClosed(0);
    }
    if (m_pTabScene->Count() > 0)
    {
        pEvent->ignore();
        return;
    }
    pEvent->accept();
}

#include "moc_CBaseDragFrame.cpp"
