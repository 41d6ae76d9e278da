// The Connection page's launchers: the NVR and stream-media server management pages.
#include "CStreamConfig.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/CSMSMgr.h"
#include "InfoMgr/CStream.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "Public/CBaseDialog.h"
#include "Public/CSingleton.h"
#include "Public/Model/CGroupModel.h"
#include "Public/Model/SMSModel.h"
#include "ui_CStreamConfigClass.h"

namespace
{

// Function-local static, built on the first call, so the setter and RunManagePage share one
// factory whatever order the program's static objects are built in.
CStreamConfig::ManagePageFactory& Factory()
{
    static CStreamConfig::ManagePageFactory s_fnFactory;
    return s_fnFactory;
}

} // namespace

void CStreamConfig::SetManagePageFactory(ManagePageFactory fnFactory)
{
    Factory() = std::move(fnFactory);
}

namespace
{

void RunManagePage(QWidget* pParent, const QString& strTitle, int iKind, const QObject* pReceiver,
                   const char* pszSlot)
{
    // Calling an empty std::function throws, so until a factory is installed the management
    // buttons simply do nothing.
    if (!Factory())
        return;
    CBaseDialog dialog(pParent, CBaseDialog::Parts());
    dialog.SetTitle(strTitle);
    dialog.SetCloseBtnVisible(true);
    QWidget* pPage = Factory()(iKind);
    if (pPage == nullptr)
        return;
    dialog.SetContentWidget(pPage);
    // The page is known here only as a QWidget, so its signal is connected by name at run time.
    // Kind 0 passes a null slot and skips this.
    if (pszSlot != nullptr)
        QObject::connect(pPage, SIGNAL(ConfigFinished()), pReceiver, pszSlot);
    dialog.setFixedSize(868, 600);
    dialog.exec();
}

} // namespace

void CStreamConfig::OnBtnNVRMgtClick()
{
    RunManagePage(this, tr("NVR Management"), 0, nullptr, nullptr);
}

void CStreamConfig::OnBtnSMSMgtClick()
{
    RunManagePage(this, tr("Stream Media Server Management"), 1, this, SLOT(OnSMSConfig()));
}

void CStreamConfig::OnSMSConfig()
{
    // Runs the selection handler on the row already chosen, so the current camera goes through it
    // again after the server page reports that it finished.
    OnSelectedStreamChanged(m_pUi->m_pGroupStreamCmb->CurrentIndex());
}
