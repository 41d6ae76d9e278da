#include "PageFactory.h"

#include "CAlarmEvent.h"
#include "CDeviceManage.h"
#include "CElectronicMap.h"
#include "CEventSearch.h"
#include "CImportStream.h"
#include "CLocalLogWidget.h"
#include "CNVRManage.h"
#include "CPlayBackWidget.h"
#include "CSMSManage.h"
#include "CStreamConfig.h"
#include "CUserManagement.h"

#include "CControlPanelFrame.h"

#include "Frame/CPageMgr.h"
#include "Frame/PageTypes.h"
#include "MainView/CMainViewContainer.h"
#include "MainView/CMainViewMulit.h"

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
        return nullptr;
    }
}
} // namespace

void InstallPageFactory()
{
    Vexmira::CSingleton<CPageMgr>::GetInstance()->SetPageFactory(&BuildPage);
}
