#include "CModelMgr.h"

#include "CGroupModel.h"
#include "CMainviewGroupModel.h"
#include "CTvwallStreamModel.h"
#include "DecodeDevModel.h"
#include "DeviceModel.h"
#include "EmapModel.h"
#include "NVRModel.h"
#include "Public/CEventModel.h"
#include "Public/VxAssert.h"
#include "SMSModel.h"
#include "TvWall/CTvwallCtrl.h"
#include "TvwallGroupModel.h"
#include "UserModel.h"

#include <QCoreApplication>
#include <QThread>

CModelMgr::CModelMgr()
{
    Build();
}

void CModelMgr::Build()
{
    // Item models belong to the GUI thread: elsewhere the registry stays empty.
    const QCoreApplication* pApp = QCoreApplication::instance();
    VX_ASSERT(pApp != nullptr && QThread::currentThread() == pApp->thread(), return );
    m_mapModels[DeviceModelKey] = std::make_unique<DeviceModel>();
    m_mapModels[NVRModelKey] = std::make_unique<NVRModel>();
    m_mapModels[SMSModelKey] = std::make_unique<SMSModel>();
    m_mapModels[GroupModelKey] = std::make_unique<CGroupModel>();
    m_mapModels[EmapModelKey] = std::make_unique<EmapModel>();
    m_mapModels[MainviewGroupModelKey] = std::make_unique<CMainviewGroupModel>();
    m_mapModels[DecoderModelKey] = std::make_unique<DecodeDevModel>();
    m_mapModels[TvwallModelKey] = std::make_unique<TvwallGroupModel>();
    m_mapModels[UserModelKey] = std::make_unique<UserModel>();
    auto pEvents = std::make_unique<CEventModel>();
    SetEventListReceiver(pEvents.get());
    m_mapModels[EventModelKey] = std::move(pEvents);
    // Every group model holds a row per camera of the site: one no page shows is not made at start.
    m_bTvwallStreamsWaiting = true;
}

CModelMgr::~CModelMgr()
{
    Release();
}

QAbstractItemModel* CModelMgr::GetModel(int iKey) const
{
    // No worker may reach a shared model.
    const QCoreApplication* pApp = QCoreApplication::instance();
    VX_ASSERT(pApp != nullptr && QThread::currentThread() == pApp->thread(), return nullptr);
    if (IsWaiting(iKey))
    {
        m_bTvwallStreamsWaiting = false;
        m_mapModels[iKey] = std::make_unique<CTvwallStreamModel>();
    }
    const auto it = m_mapModels.find(iKey);
    return it != m_mapModels.end() ? it->second.get() : nullptr;
}

void CModelMgr::Release()
{
    if (m_mapModels.count(EventModelKey) != 0)
        SetEventListReceiver(nullptr);
    // Models registered later go first: they follow the built ones (the broadcast model the devices).
    for (const int iKey : m_vecRegistered)
        m_mapModels.erase(iKey);
    m_vecRegistered.clear();
    m_mapModels.clear();
    m_bTvwallStreamsWaiting = false;
}

void CModelMgr::Rebuild()
{
    Release();
    Vexmira::CSingleton<CTvwallCtrl>::GetInstance()->Reload();
    Build();
}

bool CModelMgr::RegisterModel(int iKey, QAbstractItemModel* pModel)
{
    if (pModel == nullptr || m_mapModels.count(iKey) != 0 || IsWaiting(iKey))
        return false;
    m_mapModels[iKey].reset(pModel);
    m_vecRegistered.insert(m_vecRegistered.begin(), iKey);
    return true;
}

bool CModelMgr::AddGroupToModels(const Vexmira::CHandle<Vexmira::CGroup>& hGroup) const
{
    auto* pTree = qobject_cast<CGroupModel*>(GetModel(GroupModelKey));
    const bool bShown = pTree != nullptr && pTree->AddGroup(hGroup);
    for (const int iKey : {int(EmapModelKey), int(MainviewGroupModelKey), int(TvwallStreamModelKey),
                           int(PlaybackGroupModelKey)})
    {
        // A model not made yet reads every group when it is.
        if (auto* pModel = IsWaiting(iKey) ? nullptr : qobject_cast<CGroupModel*>(GetModel(iKey)))
            pModel->AddGroup(hGroup);
    }
    return bShown;
}
