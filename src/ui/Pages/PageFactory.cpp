/*
 * Maps page types to page widgets and connects pages that open one another through callbacks.
 * InstallPageFactory hands BuildPage to the page manager, then registers callbacks with the
 * preview window and the camera settings page. Those callbacks run later, with a stream handle, a
 * device handle or a kind number as input. They capture nothing, so they hold no page pointer that
 * could go stale.
 */
#include "PageFactory.h"

#include "Pages/Config/CameraPages/CStreamConfig.h"
#include "Pages/Devices/CDeviceManage.h"
#include "Pages/Devices/CImportStream.h"
#include "Pages/Devices/CNVRManage.h"
#include "Pages/Devices/CSMSManage.h"
#include "Pages/Devices/OpenDeviceConfig.h"
#include "Pages/Emap/CElectronicMap.h"
#include "Pages/Panel/CAlarmEvent.h"
#include "Pages/Panel/CEventSearch.h"
#include "Pages/Panel/CLocalLogWidget.h"
#include "Pages/Playback/CPlayBackWidget.h"
#include "Pages/Users/CUserManagement.h"

#include "Pages/Panel/CControlPanelFrame.h"

#include "Frame/CPageMgr.h"
#include "Frame/PageTypes.h"
#include "MainView/CMainViewContainer.h"
#include "MainView/CMainViewMulit.h"
#include "MainView/CPreviewPlayWnd.h"

namespace
{
CBaseFrame* BuildPage(int iPageType)
{
    switch (iPageType)
    {
    case PageType::ControlPanel:
        return new CControlPanelFrame;
    case PageType::MainView:
    case PageType::MainView2:
    case PageType::MainView3:
    case PageType::MainView4:
        // Main views are requested from the container singleton, not constructed here; the four
        // types share this branch and iPageType tells them apart.
        return Vexmira::CSingleton<CMainViewContainer>::GetInstance()->GetMainView(iPageType);
    case PageType::Emap:
        return new CElectronicMap;
    case PageType::EventSearch:
        return new CEventSearch;
    case PageType::Playback:
        return new CPlayBackWidget;
    case PageType::CameraImport:
        return new CImportStream;
    case PageType::LocalLog:
        return new CLocalLogWidget;
    case PageType::UserManagement:
        return new CUserManagement;
    case PageType::DeviceManagement:
        return new CDeviceManage;
    case PageType::NVRManagement:
        return new CNVRManage;
    case PageType::SMSManagement:
        return new CSMSManage;
    case PageType::CameraConfig:
        return new CStreamConfig;
    case PageType::AlarmEvent:
        return new CAlarmEvent;
    default:
        // A type without a case yields null, so a new page type needs its own case above.
        return nullptr;
    }
}
} // namespace

void InstallPageFactory()
{
    Vexmira::CSingleton<CPageMgr>::GetInstance()->SetPageFactory(&BuildPage);
    // A live window's "Camera Configure" opens the camera configuration page on its camera.
    CPreviewPlayWnd::SetStreamConfigOpener(
        [](const Vexmira::CHandle<Vexmira::CStream>& hStream)
        {
            CPageMgr* pPages = Vexmira::CSingleton<CPageMgr>::GetInstance();
            pPages->OpenPage(PageType::CameraConfig);
            // The lookup follows OpenPage so that a newly opened page can be found; if the cast
            // gives null, the stream is simply not selected.
            if (auto* pPage = dynamic_cast<CStreamConfig*>(pPages->FindPage(PageType::CameraConfig)))
            {
                pPage->SelectStream(hStream);
            }
        });
    // The camera settings page opens its camera's device configuration the way the device page does.
    CStreamConfig::SetDeviceConfigOpener([](const Vexmira::CHandle<Vexmira::CDevice>& hDevice,
                                            QWidget* pParent) { OpenDeviceConfig(hDevice, pParent); });
    CStreamConfig::SetManagePageFactory(
        [](int iKind) -> QWidget*
        {
            // Kind 0 gives the NVR page, any other value (1 and 2 alike) the SMS page. Both start
            // without a parent, so the receiver must take ownership.
            if (iKind == 0)
                return new CNVRManage(nullptr);
            return new CSMSManage(nullptr);
        });
}
