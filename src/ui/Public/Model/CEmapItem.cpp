/*
 * Ties a map's row to its map and marks the camera rows beside it. Notifications come through the
 * bridge to OnEvent, which either renames the row or has SyncHotSpots compare the camera rows with
 * the map.
 */
#include "CEmapItem.h"

#include "CStreamItem.h"
#include "InfoMgr/CEmap.h"
#include "InfoMgr/CHotSpot.h"
#include "ModelSupport.h"
#include "Public/Table/ItemRoles.h"
#include "Public/UiUtilities.h"

namespace
{
// Runs for the bridge with only a handle, without touching the item; a map already gone reads as
// 0.
int32_t ReadMapEvent(const Vexmira::CHandle<Vexmira::CEmap>& hEmap)
{
    const auto pEmap = hEmap.TryPin();
    return pEmap ? pEmap->GetEventType() : 0;
}
} // namespace

CEmapItem::CEmapItem(const Vexmira::CHandle<Vexmira::CEmap>& hEmap) : m_hEmap(hEmap)
{
    setEditable(false);
    setData(VxItemKind::Map, VxRole::ItemTypeRole);
    m_pBridge =
        std::make_unique<Vexmira::CObserverBridge>(hEmap.GetLink(), [hEmap] { return ReadMapEvent(hEmap); });
    // The bridge is the context because the item is no QObject; the connection and its bare this
    // end with the bridge.
    QObject::connect(m_pBridge.get(), &Vexmira::CObserverBridge::SignalEvent, m_pBridge.get(),
                     [this](int iEvent) { OnEvent(iEvent); });
}

CEmapItem::~CEmapItem()
{
    ReleaseBridge(m_pBridge);
}

void CEmapItem::OnEvent(int iEvent)
{
    try
    {
        // The map can still go between this check and the uses below, which is why the catch is
        // needed as well.
        if (m_hEmap.IsEmpty())
            return;
        if (iEvent == Vexmira::CEmap::EVENT_NAME_CHANGED)
            setText(LocalToQString(m_hEmap->GetInfo().Name));
        else if (iEvent == Vexmira::CEmap::EVENT_HOTSPOT_ADDED ||
                 iEvent == Vexmira::CEmap::EVENT_HOTSPOT_REMOVED)
            SyncHotSpots();
    }
    catch (const Vexmira::CHandleException&)
    {
        // The map went meanwhile; its removal takes the row.
    }
}

void CEmapItem::SyncHotSpots()
{
    // The camera rows are siblings of the map row, so they are reached through the parent. A row
    // not yet placed under a group has nothing to mark.
    QStandardItem* pGroup = parent();
    if (pGroup == nullptr || m_hEmap.IsEmpty())
        return;
    for (int r = 0; r < pGroup->rowCount(); ++r)
    {
        // The group's children include this map row, which is no CStreamItem and is passed over.
        auto* pCamera = dynamic_cast<CStreamItem*>(pGroup->child(r));
        if (pCamera == nullptr || pCamera->GetStream().IsEmpty())
            continue;
        const Vexmira::CHandle<Vexmira::CHotSpot> hHotSpot =
            m_hEmap->GetHotSpotByStream(pCamera->GetStream());
        if (!hHotSpot.IsEmpty())
        {
            // A camera already carrying this hot spot is left alone, which spares the view a
            // needless icon change.
            if (!(pCamera->GetHotSpot() == hHotSpot))
            {
                pCamera->SetHotSpot(hHotSpot);
                pCamera->setIcon(QIcon(GetCachedPixmap(QStringLiteral(":/images/eMap/mark.png"))));
            }
        }
        else if (pCamera->GetHotSpot().IsEmpty())
        {
            pCamera->SetHotSpot({});
            pCamera->ShowCameraIcon();
        }
    }
}
