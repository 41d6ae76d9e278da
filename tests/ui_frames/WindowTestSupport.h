#pragma once
// The main window and its page frames over a fresh application folder and the
// simulated world: "root" signed in (every right) beside "operator" (none), a
// group "lobby" with one camera so that no first-use guide opens unasked, and
// the test program's own folder as the application folder.

#include "FrameTestSupport.h"

#include "InfoMgr/CGroup.h"
#include "InfoMgr/CGroupMgr.h"
#include "MainFrame/CBaseDragFrame.h"
#include "MainFrame/CMainWindow.h"
#include "MainFrame/CWindowTitle.h"
#include "MainView/CMainViewContainer.h"
#include "Public/CCustomEvent.h"
#include "Public/CTabScene.h"
#include "Public/CTabView.h"
#include "Public/UiUtilities.h"
#include "Shell/ClientWriterProperty.h"
#include "ui_shell/ShellTestFixture.h"
#include "ui_widgets/TabTestSupport.h"

#include <QCursor>
#include <QFile>
#include <QPointer>
#include <QTest>

#include <memory>

class CWindowFixture : public CShellFixture
{
protected:
    void SetUp() override
    {
        CShellFixture::SetUp();
        m_pState = std::make_unique<CPageStateGuard>();
        BuildModels();
        Notices();
        QFile::remove(RestorePath());
        AddWorldEncoder("192.0.2.10", true);
        m_hDevice = AddByAddress("lobby camera", "192.0.2.10");
        ASSERT_FALSE(m_hDevice.IsEmpty());
        ASSERT_TRUE(m_hDevice->Login());
        std::vector<Vexmira::CHandle<Vexmira::CChannel>> vecChannels;
        m_hDevice->GetChannels(vecChannels);
        ASSERT_FALSE(vecChannels.empty());
        m_hGroup = Vexmira::CSingleton<Vexmira::CGroupMgr>::GetInstance()->AddGroup("lobby");
        ASSERT_FALSE(m_hGroup.IsEmpty());
        ASSERT_FALSE(m_hGroup->AddStream(vecChannels.front(), static_cast<unsigned>(-1)).IsEmpty());
        QCursor::setPos(500, 400);
        // The test program has a folder of its own; the clips are beside the other
        // programs.
        QuadrelSim::SetMediaFolder(VX_BINARY_DIR "/bin/media");
    }

    void TearDown() override
    {
        DeleteWindow();
        // As the program does at its end: the pool's timer and windows go with the test.
        Vexmira::CSingleton<CMainViewContainer>::GetInstance()->Release();
        m_pState.reset();
        QFile::remove(RestorePath());
        m_hGroup = Vexmira::CHandle<Vexmira::CGroup>();
        m_hDevice = Vexmira::CHandle<Vexmira::CDevice>();
        CShellFixture::TearDown();
        QuadrelSim::SetMediaFolder(std::string());
    }

    static QString RestorePath() { return ToAbsolutePath("ClientRestore.xml"); }

    // A restore file holding the views given as "<Views ...>...</Views>" elements, read as the next start
    // reads it.
    static void ReadRestoreViews(const char* pszViews)
    {
        QFile file(RestorePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("<?xml version=\"1.0\"?>\n<Vexmira>\n") + pszViews + "</Vexmira>\n");
        file.close();
        ASSERT_TRUE(GetViewMgr()->ReadRestoreFile(RestorePath()));
    }

    CMainWindow* OpenWindow()
    {
        m_pWindow = new CMainWindow;
        m_pWindow->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_pWindow));
        return m_pWindow;
    }

    // The window with its detached frames, then every page: a fresh start for the
    // next window.
    void DeleteWindow()
    {
        delete m_pWindow.data();
        CPageStateGuard::Reset();
    }

    CBaseDragFrame* Frame0() const { return m_pWindow->GetMainFrame(); }

    // Detached frames in the order of the view registry.
    static std::vector<CBaseDragFrame*> DetachedFrames()
    {
        std::vector<CBaseDragFrame*> vecFrames;
        for (int i = 0; i < GetViewMgr()->GetViewCount(); ++i)
        {
            auto* pFrame = qobject_cast<CBaseDragFrame*>(GetViewMgr()->GetView(i)->m_pFrame.data());
            if (pFrame != nullptr && pFrame->GetViewIndex() != 0)
                vecFrames.push_back(pFrame);
        }
        return vecFrames;
    }

    static void Open(QWidget* pFrame, int iType)
    {
        CCustomEvent open(CBaseDragFrame::EVENT_OPEN_PAGE);
        open.SetData(iType, Qt::UserRole);
        QCoreApplication::sendEvent(pFrame, &open);
    }

    static QList<int> ViewPages(int iView)
    {
        for (int i = 0; i < GetViewMgr()->GetViewCount(); ++i)
        {
            if (GetViewMgr()->GetView(i)->m_iViewIndex == iView)
                return GetViewMgr()->GetView(i)->m_lstPages;
        }
        return {};
    }

    // Drags the current tab of the frame up out of its bar; the drag ends where
    // fnRunDrag says.
    static void DragCurrentTabOut(CBaseDragFrame* pFrame,
                                  std::function<Qt::DropAction(QDrag*)> fnRunDrag = {})
    {
        CTabScene* pScene = pFrame->GetTabScene();
        if (fnRunDrag)
            pScene->m_fnRunDrag = std::move(fnRunDrag);
        else
            pScene->m_fnRunDrag = [](QDrag*) { return Qt::IgnoreAction; };
        CTabView* pView = pFrame->GetTabView();
        const QRectF rect = pScene->Tab(pScene->CurrentIndex())->sceneBoundingRect();
        const QPoint ptStart = pView->mapFromScene(rect.center());
        QWidget* pPort = pView->viewport();
        SendMouse(pPort, QEvent::MouseButtonPress, ptStart, Qt::LeftButton, Qt::LeftButton);
        SendMouse(pPort, QEvent::MouseMove, QPoint(ptStart.x(), -30), Qt::NoButton, Qt::LeftButton);
        SendMouse(pPort, QEvent::MouseButtonRelease, QPoint(ptStart.x(), -30), Qt::LeftButton, Qt::NoButton);
    }

    // A drag that ends on the empty end of the target frame's tab row.
    static std::function<Qt::DropAction(QDrag*)> IntoFrame(CBaseDragFrame* pTarget)
    {
        return [pTarget](QDrag* pDrag)
        {
            return DeliverDrag(*pTarget->GetTabScene(), pDrag->mimeData(), QPointF(700, 20),
                               qobject_cast<QWidget*>(pDrag->source()));
        };
    }

    std::unique_ptr<CPageStateGuard> m_pState;
    QPointer<CMainWindow> m_pWindow;
    Vexmira::CHandle<Vexmira::CDevice> m_hDevice;
    Vexmira::CHandle<Vexmira::CGroup> m_hGroup;
};
