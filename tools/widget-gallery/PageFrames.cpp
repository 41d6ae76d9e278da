// The page frames' pieces: the control panel with an icon hovered, the quit dialog and a detached
// window's title bar.
#include "Gallery.h"

#include "Frame/CPageMgr.h"
#include "Frame/PageTypes.h"
#include "MainFrame/CMainWindow.h"
#include "MainFrame/CWindowTitle.h"
#include "Pages/Panel/CControlPanelFrame.h"
#include "Public/CBaseDialog.h"
#include "Public/CListWidget.h"

#include <QVBoxLayout>

namespace
{

QImage ShootControlPanelHovered()
{
    // The panel outlives the call and is deleted at the start of the next one. On the first call
    // the pointer is null, and deleting null does nothing.
    static CControlPanelFrame* s_pPanel = nullptr;
    delete s_pPanel;
    s_pPanel = new CControlPanelFrame;
    s_pPanel->resize(1022, 640);
    CListWidget* pList = s_pPanel->OperationList();
    s_pPanel->show();
    Settle();
    // Finds the icon by the page type in its user data, so the order of the list may change. The
    // hover handler is called directly, with no need to move the mouse; if no item matches, the
    // panel is shot without a hover.
    for (int i = 0; i < pList->count(); ++i)
    {
        if (pList->item(i)->data(Qt::UserRole).toInt() == PageType::MainView)
        {
            s_pPanel->OnItemEntered(pList->item(i));
        }
    }
    return GrabWithPopups(s_pPanel);
}
const GalleryRegistrar s_controlPanel("frames", "control-panel-hovered", &ShootControlPanelHovered);

QImage ShootQuitDialog()
{
    static std::unique_ptr<CBaseDialog> s_pDialog;
    // The new dialog is created before the assignment destroys the one from an earlier call.
    s_pDialog = CMainWindow::CreateQuitDialog(nullptr);
    return GrabWithPopups(s_pDialog.get());
}
const GalleryRegistrar s_quitDialog("frames", "quit-dialog", &ShootQuitDialog);

QImage ShootDetachedTitle()
{
    static QWidget* s_pWindow = nullptr;
    delete s_pWindow;
    s_pWindow = new QWidget;
    s_pWindow->resize(640, 30);
    auto* pLayout = new QVBoxLayout(s_pWindow);
    // Without margins the title bar can fill the whole 640 by 30 window; a layout's default
    // margins would squeeze it.
    pLayout->setContentsMargins(0, 0, 0, 0);
    auto* pTitle = new CWindowTitle(s_pWindow, false);
    pTitle->SetMinimizeBtnVisible(false);
    pLayout->addWidget(pTitle);
    return GrabWithPopups(s_pWindow);
}
const GalleryRegistrar s_detachedTitle("frames", "detached-title-bar", &ShootDetachedTitle);

} // namespace
