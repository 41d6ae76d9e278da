/*
 * A camera row that follows its stream through a bridge. Each notification's code is read from the
 * stream, then passed with the handle to the group model holding the row, which emits it. The icon
 * shows the online state found when ShowCameraIcon runs.
 */
#include "CStreamItem.h"

#include "CGroupModel.h"
#include "InfoMgr/CHotSpot.h"
#include "InfoMgr/CStream.h"
#include "ModelSupport.h"
#include "Public/ImageIcon.h"
#include "Public/Table/ItemRoles.h"

CStreamItem::CStreamItem(const Vexmira::CHandle<Vexmira::CStream>& hStream) : m_hStream(hStream)
{
    setEditable(false);
    setData(VxItemKind::Camera, VxRole::ItemTypeRole);
    m_pBridge = std::make_unique<Vexmira::CObserverBridge>(hStream.GetLink(), [hStream]
                                                           { return CStreamEvent::ReadEvent(hStream); });
    // The item is no QObject, so the bridge serves as context and the connection ends with it.
    QObject::connect(m_pBridge.get(), &Vexmira::CObserverBridge::SignalEvent, m_pBridge.get(),
                     [this](int iEvent)
                     {
                         // A row outside a CGroupModel drops the event.
                         auto* pModel = qobject_cast<CGroupModel*>(model());
                         if (pModel != nullptr && !m_hStream.IsEmpty())
                             pModel->EmitStreamEvent(m_hStream, iEvent);
                     });
    ShowCameraIcon();
}

CStreamItem::~CStreamItem()
{
    ReleaseBridge(m_pBridge);
}

void CStreamItem::SetHotSpot(const Vexmira::CHandle<Vexmira::CHotSpot>& hHotSpot)
{
    m_hHotSpot = hHotSpot;
}

void CStreamItem::ShowCameraIcon()
{
    // A camera gone meanwhile shows as offline.
    const auto pStream = m_hStream.TryPin();
    const bool bOnline = pStream && pStream->IsOnline();
    ShowIcon(bOnline ? QStringLiteral(":/images/public/TreeView/camera.png")
                     : QStringLiteral(":/images/public/TreeView/camera_dis.png"));
}

void CStreamItem::ShowIcon(const QString& strPath)
{
    // The path alone is not enough: an icon set elsewhere changes the cache key, so the same path
    // is then applied again.
    if (strPath == m_strIconPath && icon().cacheKey() == m_llIconKey)
        return;
    // One icon per image for every row: a large site has thousands of camera rows in each tree.
    const QIcon shown = GetCachedIcon(strPath);
    setIcon(shown);
    m_strIconPath = strPath;
    m_llIconKey = shown.cacheKey();
}
