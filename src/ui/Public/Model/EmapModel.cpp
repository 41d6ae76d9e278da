/*
 * Adds maps to the group tree: a group with a map shows it as child row 0, which moves its cameras
 * to row 1 and below. The Resolve helpers turn a model index into group, camera and map handles;
 * the public methods then change the map objects, write the operation log and put the rows right.
 * The objects behind the handles can be deleted between two calls, so methods that reach through a
 * handle catch CHandleException and report failure or nothing found. Zones link one map to another
 * by the target's number, which is why removing a map also looks for a link to it.
 */
#include "EmapModel.h"

#include "BusinessRelated/OperationLog.h"
#include "CEmapItem.h"
#include "CGroupItem.h"
#include "CStreamItem.h"
#include "InfoMgr/CEmap.h"
#include "InfoMgr/CEmapMgr.h"
#include "InfoMgr/CGroup.h"
#include "InfoMgr/CHotSpot.h"
#include "InfoMgr/CHotZone.h"
#include "InfoMgr/CStream.h"
#include "ModelSupport.h"
#include "Public/CSingleton.h"
#include "Public/Table/ItemRoles.h"
#include "Public/UiUtilities.h"

#include <QFile>

#include <cstring>
#include <map>

using Vexmira::CHandleException;
using Vexmira::CSingleton;

namespace
{

Vexmira::CEmapMgr* Maps()
{
    return CSingleton<Vexmira::CEmapMgr>::GetInstance();
}

// An index without the role, an invalid one included, gives -1, so callers can compare the result
// with a kind without a check of their own.
int KindOf(const QModelIndex& index)
{
    const QVariant kind = index.data(VxRole::ItemTypeRole);
    return kind.isValid() ? kind.toInt() : -1;
}
} // namespace

// The base class has made the group and camera rows by now; this pass puts the maps in and marks
// the cameras that have a hot spot.
EmapModel::EmapModel(QObject* pParent) : CGroupModel(pParent)
{
    try
    {
        for (int i = 0; i < GetGroupCount(); ++i)
        {
            const GroupHandle hGroup = GetGroup(i);
            const MapHandle hEmap = MapOf(hGroup);
            if (hEmap.IsEmpty())
                continue;
            const QModelIndex group = index(i, 0);
            // The map row has to be in place before the cameras are visited, because the loop
            // below counts on the cameras starting at row 1.
            AddMapItem(hEmap, group);
            std::vector<StreamHandle> vecStreams;
            hGroup->GetStreams(vecStreams);
            // One pass over the map's marks instead of a search per camera: the first mark of a camera wins,
            // as in the map's own look-up.
            std::vector<Vexmira::CHandle<Vexmira::CHotSpot>> vecHotSpots;
            hEmap->GetHotSpots(vecHotSpots);
            std::map<StreamHandle, Vexmira::CHandle<Vexmira::CHotSpot>> mapHotSpots;
            for (const Vexmira::CHandle<Vexmira::CHotSpot>& hSpot : vecHotSpots)
                mapHotSpots.emplace(hSpot->GetStream(), hSpot);
            for (int j = 0; j < static_cast<int>(vecStreams.size()); ++j)
            {
                const auto found = mapHotSpots.find(vecStreams[j]);
                const Vexmira::CHandle<Vexmira::CHotSpot> hHotSpot =
                    found == mapHotSpots.end() ? Vexmira::CHandle<Vexmira::CHotSpot>() : found->second;
                // The map holds row 0, so stream 0 is at row 1 and stream 4 at row 5. The cast
                // guards against a row that is not a camera.
                auto* pCamera = dynamic_cast<CStreamItem*>(itemFromIndex(index(j + 1, 0, group)));
                if (hHotSpot.IsEmpty() || pCamera == nullptr)
                    continue;
                pCamera->SetHotSpot(hHotSpot);
                pCamera->setIcon(QIcon(GetCachedPixmap(QStringLiteral(":/images/eMap/mark.png"))));
            }
        }
    }
    catch (const CHandleException&)
    {
        // The rows made so far stay.
    }
    // When a group row goes, a zone on another map may still point to a map that no group has; the
    // slot looks for such a zone.
    connect(this, &QAbstractItemModel::rowsRemoved, this, &EmapModel::OnRowsRemoved);
}

EmapModel::~EmapModel() = default;

// An empty group gives an empty map without asking the manager, so callers can pass on the result
// of a failed group look-up.
EmapModel::MapHandle EmapModel::MapOf(const GroupHandle& hGroup)
{
    return hGroup.IsEmpty() ? MapHandle() : Maps()->GetEmapByGroup(hGroup);
}

// False covers both a missing group and a group without a map. hGroup may be filled in even then,
// so the two results count only after true.
bool EmapModel::ResolveMap(int iRow, GroupHandle& hGroup, MapHandle& hEmap) const
{
    hGroup = GetGroup(iRow);
    if (hGroup.IsEmpty())
        return false;
    hEmap = MapOf(hGroup);
    return !hEmap.IsEmpty();
}

// The parent test rules out group rows and the kind test rules out the map row, which also has a
// group as parent. The group can go between the emptiness test and its use, which throws, so
// callers need a try block around this.
bool EmapModel::ResolveCamera(const QModelIndex& cameraIndex, GroupHandle& hGroup,
                              StreamHandle& hStream) const
{
    if (!cameraIndex.isValid() || !cameraIndex.parent().isValid() ||
        KindOf(cameraIndex) != VxItemKind::Camera)
        return false;
    hGroup = GetGroup(cameraIndex.parent().row());
    if (hGroup.IsEmpty())
        return false;
    // The map's row is taken off to get the stream's place: row 1 is stream 0, row 4 is stream 3.
    // This holds for groups that show a map.
    hStream = hGroup->GetStreamAt(static_cast<unsigned>(cameraIndex.row() - 1));
    return !hStream.IsEmpty();
}

// A camera whose group has no map gives false with hStream already filled in, so the handles are
// to be used only after true.
bool EmapModel::ResolveCameraMap(const QModelIndex& cameraIndex, StreamHandle& hStream,
                                 MapHandle& hEmap) const
{
    GroupHandle hGroup;
    if (!ResolveCamera(cameraIndex, hGroup, hStream))
        return false;
    hEmap = MapOf(hGroup);
    return !hEmap.IsEmpty();
}

QStandardItem* EmapModel::AddMapItem(const MapHandle& hEmap, const QModelIndex& groupIndex)
{
    auto* pGroup = dynamic_cast<CGroupItem*>(itemFromIndex(groupIndex));
    if (pGroup == nullptr)
        return nullptr;
    auto* pItem = new CEmapItem(hEmap);
    // The group item takes ownership of the new item. The row and the first stream row change
    // together, because RemoveMapItem() reads a first stream row of 0 as no map shown.
    pGroup->insertRow(0, pItem);
    pGroup->IncFirstStreamRow();
    const QModelIndex idx = index(0, 0, groupIndex);
    // A map gone meanwhile keeps a bare row until its removal takes it.
    if (const auto pEmap = hEmap.TryPin())
    {
        const Vexmira::tagEmapData info = pEmap->GetInfo();
        const QString strName = LocalToQString(info.Name);
        setData(idx, strName, Qt::DisplayRole);
        setData(idx, QIcon(GetCachedPixmap(QStringLiteral(":/images/eMap/map.png"))), Qt::DecorationRole);
        setData(idx, strName, Qt::ToolTipRole);
        // IndexOfMap() finds the row again by this number, so it must be the map's own and stay
        // unsigned as it is compared there.
        setData(idx, static_cast<unsigned>(info.LSH), Qt::UserRole);
    }
    return pItem;
}

void EmapModel::RemoveMapItem(const QModelIndex& groupIndex)
{
    auto* pGroup = dynamic_cast<CGroupItem*>(itemFromIndex(groupIndex));
    // Without a map shown, row 0 may be a camera, and removing it would take that camera out of
    // the tree.
    if (pGroup == nullptr || pGroup->GetFirstStreamRow() == 0)
        return;
    // The offset goes first, so the camera rows count from 0 again when the row
    // is gone.
    pGroup->DecFirstStreamRow();
    pGroup->removeRow(0);
}

// Shows the visitor each zone of each group's map until it returns true, and returns whether that
// happened. The zones are walked in a local list, and the visitor runs inside the try block, so a
// handle that goes dead within it also ends the search with false.
bool EmapModel::FindZone(const std::function<bool(const MapHandle&, const ZoneHandle&)>& fnVisit) const
{
    try
    {
        for (const GroupHandle& hGroup : Groups())
        {
            // A group gone meanwhile is passed over.
            if (hGroup.IsEmpty())
                continue;
            const MapHandle hEmap = MapOf(hGroup);
            if (hEmap.IsEmpty())
                continue;
            std::vector<ZoneHandle> vecZones;
            hEmap->GetHotZones(vecZones);
            for (const ZoneHandle& hZone : vecZones)
            {
                if (!hZone.IsEmpty() && fnVisit(hEmap, hZone))
                    return true;
            }
        }
    }
    catch (const CHandleException&)
    {
        // A map or region went during the visit: not found.
    }
    return false;
}

// Removes the first zone found that leads to the given map. The visitor returns true once it has
// tried, so the walk stops there and never goes on over a map it has just changed.
bool EmapModel::RemoveLinkToMap(int iMapId)
{
    bool bRemoved = false;
    FindZone(
        [&](const MapHandle& hEmap, const ZoneHandle& hZone)
        {
            if (hZone->GetInfo().AssociatedEMapLSH != iMapId)
                return false;
            hEmap->RemoveHotZone(hZone);
            // A refused removal leaves the zone.
            bRemoved = hZone.IsEmpty();
            return true;
        });
    return bRemoved;
}

void EmapModel::OnRowsRemoved(const QModelIndex& parent, int iFirst, int iLast)
{
    // Group rows are the top level, so a valid parent means that a map or camera row went.
    // Removals of several rows at once are passed over as well.
    if (parent.isValid() || iFirst != iLast)
        return;
    int iDangling = 0;
    const bool bFound = FindZone(
        [&](const MapHandle&, const ZoneHandle& hZone)
        {
            // Overwritten by each zone visited, so the number counts only when the search returned
            // true; it is then that of the zone which stopped it.
            iDangling = hZone->GetInfo().AssociatedEMapLSH;
            return GetGroupByMapId(iDangling).IsEmpty();
        });
    if (bFound)
        RemoveLinkToMap(iDangling);
}

// A group holds one map, so a group that has one already is refused. The cast makes sure that the
// index is a group row and not a map or camera row, whose row number would otherwise be taken for
// a group's.
bool EmapModel::AddMap(const QModelIndex& groupIndex, const QString& strPicturePath, const QString& strName)
{
    if (!groupIndex.isValid() || dynamic_cast<CGroupItem*>(itemFromIndex(groupIndex)) == nullptr)
        return false;
    try
    {
        const GroupHandle hGroup = GetGroup(groupIndex.row());
        if (hGroup.IsEmpty() || !MapOf(hGroup).IsEmpty())
            return false;
        // encodeName() gives the path in the byte form that Qt uses for file names, while the
        // map's name below goes through the text conversion.
        const MapHandle hEmap = Maps()->AddEmap(hGroup, QFile::encodeName(strPicturePath).toStdString());
        if (hEmap.IsEmpty())
            return false;
        hEmap->SetLockScale(false);
        hEmap->SetName(QStringToStdString(strName));
        // Logged once the map exists: a refused map writes nothing.
        g_AddEmapOperationLog(Vexmira::OPLOG_ADD_MAP, hGroup);
        // Comes after SetName(), because the row's text is read back from the map and not taken
        // from strName.
        AddMapItem(hEmap, groupIndex);
        return true;
    }
    catch (const CHandleException&)
    {
        // The group or its new map was deleted meanwhile: the map gets no row and the adding fails.
        return false;
    }
}

bool EmapModel::ModifyMap(const QModelIndex& groupIndex, const QString& strPicturePath,
                          const QString& strName)
{
    GroupHandle hGroup;
    MapHandle hEmap;
    try
    {
        if (!ResolveMap(groupIndex.row(), hGroup, hEmap))
            return false;
        // The name is set only when the path was accepted, and the log entry and the row's text
        // wait for both.
        if (!hEmap->SetMapFilePath(QFile::encodeName(strPicturePath).toStdString()) ||
            !hEmap->SetName(QStringToStdString(strName)))
            return false;
        g_AddEmapOperationLog(Vexmira::OPLOG_MODIFY_MAP, hGroup);
        const QModelIndex mapIndex = index(0, 0, index(groupIndex.row(), 0));
        // Row 0 may be a camera when no map row is shown, and its text must not be replaced by the
        // map's name.
        if (KindOf(mapIndex) == VxItemKind::Map)
        {
            setData(mapIndex, strName, Qt::DisplayRole);
            setData(mapIndex, strName, Qt::ToolTipRole);
        }
        return true;
    }
    catch (const CHandleException&)
    {
        // The group or its map was deleted meanwhile: the change fails.
        return false;
    }
}

// Takes the zones first, then the map, then its row and the camera marks, and last a link to it
// from another map. The log entry is written only when the map is really gone.
void EmapModel::RemoveMap(const QModelIndex& groupIndex)
{
    GroupHandle hGroup;
    MapHandle hEmap;
    try
    {
        if (!ResolveMap(groupIndex.row(), hGroup, hEmap))
            return;
        // Read now, because the link search at the end needs the number after the map has gone.
        const int iMapId = hEmap->GetInfo().LSH;
        std::vector<Vexmira::CHandle<Vexmira::CHotZone>> vecZones;
        hEmap->GetHotZones(vecZones);
        for (const auto& hZone : vecZones)
        {
            // Going through RemoveHotZone() gives each removed zone its own log entry. A zone that
            // is refused does not stop the loop.
            if (!hZone.IsEmpty())
                RemoveHotZone(groupIndex, hZone);
        }
        Maps()->RemoveEmap(hEmap);
        // Asking for the group's map again shows whether the removal was carried out; if not, the
        // map row and the marks stay.
        if (!MapOf(hGroup).IsEmpty())
            return; // refused
        g_AddEmapOperationLog(Vexmira::OPLOG_REMOVE_MAP, hGroup);
        const QModelIndex group = index(groupIndex.row(), 0);
        RemoveMapItem(group);
        auto* pGroup = itemFromIndex(group);
        for (int r = 0; pGroup != nullptr && r < pGroup->rowCount(); ++r)
        {
            // The walk starts at row 0, since the map row has been taken out by now; children that
            // are not cameras fail the cast and are skipped.
            if (auto* pCamera = dynamic_cast<CStreamItem*>(pGroup->child(r)))
            {
                pCamera->SetHotSpot({});
                pCamera->ShowCameraIcon();
            }
        }
        // By now the map no longer belongs to a group, so the search meets the zones of the
        // remaining maps.
        RemoveLinkToMap(iMapId);
    }
    catch (const CHandleException&)
    {
        // The map went meanwhile: its removal events tidy the rows.
    }
}

// The record is written only after the map's data has been read in full, so on false it is as the
// caller left it.
bool EmapModel::GetMapInfo(const QModelIndex& groupIndex, EMAP_MAP_INFO* pInfo) const
{
    GroupHandle hGroup;
    MapHandle hEmap;
    try
    {
        if (pInfo == nullptr || !ResolveMap(groupIndex.row(), hGroup, hEmap))
            return false;
        const Vexmira::tagEmapData info = hEmap->GetInfo();
        CopyField(pInfo->Name, info.Name);
        CopyField(pInfo->PicturePath, info.MapFilePath);
        pInfo->ViewX = info.ViewXPos;
        pInfo->ViewY = info.ViewYPos;
        pInfo->Locked = info.IsLockScale;
        pInfo->Scale = info.Scale;
        return true;
    }
    catch (const CHandleException&)
    {
        // The group or its map was deleted meanwhile: there is no map to show.
        return false;
    }
}

bool EmapModel::GetMapAndHotSpots(const QModelIndex& groupIndex, EMAP_MAP_INFO* pInfo,
                                  QList<EMAP_HOTSPOT_INFO>* pHotSpots) const
{
    // The list is tested first, so a call without one does not write to pInfo either.
    if (pHotSpots == nullptr || !GetMapInfo(groupIndex, pInfo))
        return false;
    GroupHandle hGroup;
    MapHandle hEmap;
    try
    {
        // Resolved anew, because the map can go after GetMapInfo() has returned.
        if (!ResolveMap(groupIndex.row(), hGroup, hEmap))
            return false;
        const int iRows = rowCount(index(groupIndex.row(), 0));
        // Starts below the map row, and the record keeps the tree row: the camera at row 3 is
        // stream 2 and is stored with Row 3. Records are appended to what the list holds, and
        // those added before an exception stay in it although false is returned.
        for (int r = 1; r < iRows; ++r)
        {
            const StreamHandle hStream = hGroup->GetStreamAt(static_cast<unsigned>(r - 1));
            if (hStream.IsEmpty())
                continue;
            const Vexmira::CHandle<Vexmira::CHotSpot> hHotSpot = hEmap->GetHotSpotByStream(hStream);
            if (hHotSpot.IsEmpty())
                continue;
            const Vexmira::tagHotSpotData data = hHotSpot->GetInfo();
            EMAP_HOTSPOT_INFO record;
            CopyField(record.Name, data.Name);
            record.X = data.XPos;
            record.Y = data.YPos;
            record.Row = r;
            record.Color = data.Color;
            record.Icon = data.PicIndex;
            record.hStream = hStream;
            record.hHotSpot = hHotSpot;
            pHotSpots->append(record);
        }
        return true;
    }
    catch (const CHandleException&)
    {
        // The map, a camera or a hot spot went during the walk: the hot spots are not known.
        return false;
    }
}

bool EmapModel::GetHotZones(const QModelIndex& groupIndex, QList<EMAP_HOTZONE_INFO>* pHotZones) const
{
    GroupHandle hGroup;
    MapHandle hEmap;
    try
    {
        if (pHotZones == nullptr || !ResolveMap(groupIndex.row(), hGroup, hEmap))
            return false;
        std::vector<Vexmira::CHandle<Vexmira::CHotZone>> vecZones;
        hEmap->GetHotZones(vecZones);
        for (const auto& hZone : vecZones)
        {
            // A zone that went since the list was made throws here and fails the call. Records
            // already appended stay in the caller's list.
            const Vexmira::tagHotZoneData data = hZone->GetInfo();
            EMAP_HOTZONE_INFO record;
            CopyField(record.Name, data.Name, 64);
            record.X = data.XPos;
            record.Y = data.YPos;
            record.Color = data.Color;
            record.Icon = data.PicIndex;
            record.hHotZone = hZone;
            pHotZones->append(record);
        }
        return true;
    }
    catch (const CHandleException&)
    {
        // The map or one of its zones went during the walk: the zones are not known.
        return false;
    }
}

// Shared frame of the view setters: it resolves the map and runs the change inside the try block.
// True means that the change was called; what the map made of it is not reported.
bool EmapModel::ChangeView(const QModelIndex& groupIndex,
                           const std::function<void(const MapHandle&)>& fnChange)
{
    GroupHandle hGroup;
    MapHandle hEmap;
    try
    {
        if (!groupIndex.isValid() || !ResolveMap(groupIndex.row(), hGroup, hEmap))
            return false;
        fnChange(hEmap);
        return true;
    }
    catch (const CHandleException&)
    {
        // The group or its map was deleted meanwhile: the view is not changed.
        return false;
    }
}

bool EmapModel::SetMapViewPos(const QModelIndex& groupIndex, int iX, int iY)
{
    // The lambda holds its values by copy and has run by the time ChangeView() returns.
    return ChangeView(groupIndex, [=](const MapHandle& hEmap) { hEmap->SetViewPos(iX, iY); });
}

bool EmapModel::SetMapScale(const QModelIndex& groupIndex, double dScale)
{
    return ChangeView(groupIndex, [=](const MapHandle& hEmap) { hEmap->SetScale(dScale); });
}

bool EmapModel::SetMapLockScale(const QModelIndex& groupIndex, bool bLock)
{
    return ChangeView(groupIndex, [=](const MapHandle& hEmap) { hEmap->SetLockScale(bLock); });
}

bool EmapModel::AddHotSpot(const QModelIndex& cameraIndex, const QString& strName, int iX, int iY,
                           const QColor& color, int iIcon)
{
    return AddHotSpotAt(cameraIndex, strName, true, iX, iY, color, iIcon);
}

// Both AddHotSpot() forms end here. With bPlace false the new hot spot gets its name only, and
// position, colour and icon stay as the map made them.
bool EmapModel::AddHotSpotAt(const QModelIndex& cameraIndex, const QString& strName, bool bPlace, int iX,
                             int iY, const QColor& color, int iIcon)
{
    StreamHandle hStream;
    MapHandle hEmap;
    try
    {
        if (!ResolveCameraMap(cameraIndex, hStream, hEmap))
            return false;
        const Vexmira::CHandle<Vexmira::CHotSpot> hHotSpot = hEmap->AddHotSpot(hStream);
        if (auto* pCamera = dynamic_cast<CStreamItem*>(itemFromIndex(cameraIndex));
            pCamera != nullptr && !hHotSpot.IsEmpty())
        {
            // The map's own event marks it too, later: the row is right at once.
            pCamera->SetHotSpot(hHotSpot);
            pCamera->setIcon(QIcon(GetCachedPixmap(QStringLiteral(":/images/eMap/mark.png"))));
        }
        // Sent before the refusal is tested, so the views are told about the row in either case.
        emit dataChanged(cameraIndex, cameraIndex);
        if (hHotSpot.IsEmpty())
            return false;
        hHotSpot->SetName(QStringToStdString(strName));
        if (bPlace)
        {
            hHotSpot->SetPos(iX, iY);
            // rgb() gives an unsigned value with full alpha, and the cast keeps its bits: opaque
            // red, 0xffff0000, is stored as -65536.
            hHotSpot->SetColor(static_cast<int32_t>(color.rgb()));
            hHotSpot->SetPicIndex(iIcon);
        }
        g_AddHotspotOperationLog(Vexmira::OPLOG_ADD_HOTSPOT, hStream);
        return true;
    }
    catch (const CHandleException&)
    {
        // The camera, its map or the new hot spot went meanwhile: the hot spot is not added.
        return false;
    }
}

bool EmapModel::AddHotSpot(const QModelIndex& cameraIndex, const QString& strName)
{
    // The zeros and the empty colour are placeholders that bPlace false keeps from being used.
    return AddHotSpotAt(cameraIndex, strName, false, 0, 0, QColor(), 0);
}

// Finds the hot spot through the camera's stream, not through the handle kept in the row, so the
// map itself decides whether there is one to remove.
bool EmapModel::RemoveHotSpot(const QModelIndex& cameraIndex)
{
    StreamHandle hStream;
    MapHandle hEmap;
    try
    {
        if (!ResolveCameraMap(cameraIndex, hStream, hEmap))
            return false;
        const Vexmira::CHandle<Vexmira::CHotSpot> hHotSpot = hEmap->GetHotSpotByStream(hStream);
        if (hHotSpot.IsEmpty())
            return false;
        hEmap->RemoveHotSpot(hHotSpot);
        // The handle turns empty once the hot spot is gone; while it still holds one, the row
        // keeps its mark and nothing is logged.
        if (!hHotSpot.IsEmpty())
            return false; // refused
        if (auto* pCamera = dynamic_cast<CStreamItem*>(itemFromIndex(cameraIndex)))
        {
            pCamera->SetHotSpot({});
            pCamera->ShowCameraIcon();
        }
        emit dataChanged(cameraIndex, cameraIndex);
        g_AddHotspotOperationLog(Vexmira::OPLOG_REMOVE_HOTSPOT, hStream);
        return true;
    }
    catch (const CHandleException&)
    {
        // The camera, its map or the hot spot went meanwhile: nothing is removed.
        return false;
    }
}

// Moves the hot spot that the group's map has for this camera. The tree does not show positions,
// so no row changes, and no log entry is written.
bool EmapModel::SetHotSpotPos(const QModelIndex& cameraIndex, int iX, int iY)
{
    StreamHandle hStream;
    MapHandle hEmap;
    try
    {
        if (!ResolveCameraMap(cameraIndex, hStream, hEmap))
            return false;
        const Vexmira::CHandle<Vexmira::CHotSpot> hHotSpot = hEmap->GetHotSpotByStream(hStream);
        if (hHotSpot.IsEmpty())
            return false;
        hHotSpot->SetPos(iX, iY);
        return true;
    }
    catch (const CHandleException&)
    {
        // The camera, its map or the hot spot went meanwhile: nothing is moved.
        return false;
    }
}

bool EmapModel::GetCameraStream(const QModelIndex& cameraIndex, StreamHandle& hStream) const
{
    GroupHandle hGroup;
    try
    {
        // Filled in a local handle first, so an exception leaves the caller's handle untouched. An
        // ordinary failure does overwrite it, with an empty handle.
        StreamHandle hFound;
        const bool bFound = ResolveCamera(cameraIndex, hGroup, hFound);
        hStream = hFound;
        return bFound;
    }
    catch (const CHandleException&)
    {
        // The group was deleted between its row and its camera: no camera.
        return false;
    }
}

// Answers from the handle kept in the row without asking the map. A hot spot that was deleted
// leaves that handle empty, so the answer is then false.
bool EmapModel::IsCameraOnMap(const QModelIndex& cameraIndex) const
{
    auto* pCamera = dynamic_cast<CStreamItem*>(itemFromIndex(cameraIndex));
    return cameraIndex.isValid() && pCamera != nullptr && !pCamera->GetHotSpot().IsEmpty();
}

QString EmapModel::GetHotSpotName(const QModelIndex& cameraIndex) const
{
    auto* pCamera = cameraIndex.isValid() ? dynamic_cast<CStreamItem*>(itemFromIndex(cameraIndex)) : nullptr;
    if (pCamera == nullptr)
        return QString();
    const auto pHotSpot = pCamera->GetHotSpot().TryPin();
    if (!pHotSpot)
        return QString();
    // One byte longer than the 65 copied and zeroed beforehand, so the text is terminated even
    // when the name fills its whole field.
    char szName[66] = {};
    std::memcpy(szName, pHotSpot->GetInfo().Name, 65);
    return LocalToQString(szName);
}

// Gives 0 for a row that is not a camera and for a camera that has gone, so callers can treat 0 as
// no camera.
int EmapModel::GetCameraId(const QModelIndex& cameraIndex) const
{
    if (!cameraIndex.isValid() || KindOf(cameraIndex) != VxItemKind::Camera)
        return 0;
    const auto pStream = GetStreamByIndex(cameraIndex).TryPin();
    if (!pStream)
        return 0;
    Vexmira::StreamInfo info;
    pStream->GetInfo(info);
    return info.LSH;
}

// The zone is put on the map of groupIndex and leads to the map of targetMapIndex. The first is a
// group row and the second a map row, which is why the target's group is read from its parent.
bool EmapModel::AddHotZone(const QModelIndex& groupIndex, const QModelIndex& targetMapIndex,
                           const QString& strName, int iX, int iY, const QColor& color, int iIcon)
{
    if (!groupIndex.isValid() || !targetMapIndex.isValid())
        return false;
    try
    {
        GroupHandle hTargetGroup;
        MapHandle hTarget;
        if (!ResolveMap(targetMapIndex.parent().row(), hTargetGroup, hTarget))
            return false;
        GroupHandle hGroup;
        MapHandle hEmap;
        if (!ResolveMap(groupIndex.row(), hGroup, hEmap))
            return false;
        // The target is passed on by its number, not as a handle, so the zone does not notice by
        // itself when that map is deleted.
        const Vexmira::CHandle<Vexmira::CHotZone> hZone =
            hEmap->AddHotZone(QStringToStdString(strName), iX, iY, static_cast<int32_t>(color.rgb()), iIcon,
                              hTarget->GetInfo().LSH);
        if (hZone.IsEmpty())
            return false;
        g_AddEmapOperationLog(Vexmira::OPLOG_ADD_HOTZONE, hGroup);
        return true;
    }
    catch (const CHandleException&)
    {
        // A map or its group was deleted meanwhile: no zone is added.
        return false;
    }
}

bool EmapModel::RemoveHotZone(const QModelIndex& groupIndex,
                              const Vexmira::CHandle<Vexmira::CHotZone>& hHotZone)
{
    // An empty handle has to be refused up front, because emptiness is read as a successful
    // removal further down.
    if (hHotZone.IsEmpty())
        return false;
    GroupHandle hGroup;
    MapHandle hEmap;
    try
    {
        if (!ResolveMap(groupIndex.row(), hGroup, hEmap))
            return false;
        hEmap->RemoveHotZone(hHotZone);
        if (!hHotZone.IsEmpty())
            return false; // refused, or not on this map
        g_AddEmapOperationLog(Vexmira::OPLOG_REMOVE_HOTZONE, hGroup);
        return true;
    }
    catch (const CHandleException&)
    {
        // The group or its map was deleted meanwhile: no zone is removed.
        return false;
    }
}

// Searches by the zone's number, and only on the map of the given group. False means that the zone
// is not there or that the map went.
bool EmapModel::SetHotZonePos(const QModelIndex& groupIndex, int iZoneId, int iX, int iY)
{
    GroupHandle hGroup;
    MapHandle hEmap;
    try
    {
        if (!ResolveMap(groupIndex.row(), hGroup, hEmap))
            return false;
        std::vector<Vexmira::CHandle<Vexmira::CHotZone>> vecZones;
        hEmap->GetHotZones(vecZones);
        for (const auto& hZone : vecZones)
        {
            if (!hZone.IsEmpty() && hZone->GetInfo().LSH == iZoneId)
            {
                hZone->SetPos(iX, iY);
                return true;
            }
        }
    }
    catch (const CHandleException&)
    {
        // The map or the region went meanwhile: nothing to move.
    }
    return false;
}

bool EmapModel::HasCamera(const QModelIndex& groupIndex) const
{
    // No row is no group: rowCount would answer for the top level.
    const QModelIndex group = groupIndex.isValid() ? index(groupIndex.row(), 0) : QModelIndex();
    if (!group.isValid())
        return false;
    const int iRows = rowCount(group);
    if (iRows == 0)
        return false;
    // At most one row is the map, so two rows or more include a camera. A single row can be
    // either, and its kind decides: a group with just a map gives false.
    if (iRows >= 2)
        return true;
    return KindOf(index(0, 0, group)) == VxItemKind::Camera;
}

// An invalid index has row -1, which matches no group, so the question then becomes whether there
// is a map at all.
bool EmapModel::HasOtherMap(const QModelIndex& groupIndex) const
{
    for (int i = 0; i < GetGroupCount(); ++i)
    {
        if (i != groupIndex.row() && !MapOf(GetGroup(i)).IsEmpty())
            return true;
    }
    return false;
}

// The number comes from the group's present map, not from the one stored in the row, so a row
// whose map was deleted gives 0.
int EmapModel::GetMapId(const QModelIndex& mapIndex) const
{
    if (!mapIndex.isValid() || KindOf(mapIndex) != VxItemKind::Map)
        return 0;
    const auto pEmap = MapOf(GetGroup(mapIndex.parent().row())).TryPin();
    return pEmap ? pEmap->GetInfo().LSH : 0;
}

QModelIndex EmapModel::IndexOfMap(int iMapId) const
{
    // Asked first, because the row of a deleted map can stay in the tree for a while and must not
    // be returned.
    if (Maps()->GetEmapByLSH(iMapId).IsEmpty())
        return {};
    for (int i = 0; i < rowCount(); ++i)
    {
        const QModelIndex mapIndex = index(0, 0, index(i, 0));
        // A group without a map has a camera or nothing in row 0, so the kind is tested before the
        // number. A map row that was left bare has no number and reads as 0.
        if (mapIndex.isValid() && KindOf(mapIndex) == VxItemKind::Map &&
            mapIndex.data(Qt::UserRole).toUInt() == static_cast<unsigned>(iMapId))
            return mapIndex;
    }
    return {};
}

// Searches the groups one after another. Each map is pinned before its number is read, so one that
// goes meanwhile is passed over.
EmapModel::GroupHandle EmapModel::GetGroupByMapId(int iMapId) const
{
    for (const GroupHandle& hGroup : Groups())
    {
        const auto pEmap = MapOf(hGroup).TryPin();
        if (pEmap && pEmap->GetInfo().LSH == iMapId)
            return hGroup;
    }
    return {};
}

// Asks the manager directly, so the answer does not depend on which rows the tree holds. An
// unknown number gives an empty name.
QString EmapModel::GetMapName(int iMapId) const
{
    const auto pEmap = Maps()->GetEmapByLSH(iMapId).TryPin();
    return pEmap ? LocalToQString(pEmap->GetInfo().Name) : QString();
}

int EmapModel::FindParentMapInGroup(const QModelIndex& groupIndex, int iMapId) const
{
    GroupHandle hGroup;
    MapHandle hEmap;
    try
    {
        if (!ResolveMap(groupIndex.row(), hGroup, hEmap))
            return 0;
        std::vector<Vexmira::CHandle<Vexmira::CHotZone>> vecZones;
        hEmap->GetHotZones(vecZones);
        for (const auto& hZone : vecZones)
        {
            const Vexmira::tagHotZoneData data = hZone->GetInfo();
            // For iMapId 5, a zone with AssociatedEMapLSH 5 and LocationEMapLSH 3 gives 3. The
            // first match in the list wins, and 0 stands for no match.
            if (data.AssociatedEMapLSH == iMapId)
                return data.LocationEMapLSH;
        }
    }
    catch (const CHandleException&)
    {
        // The map or a region went meanwhile: no parent found.
    }
    return 0;
}

// Looks for a map with a zone leading to the map at mapIndex, in the given group first and then in
// each group in order. The group given thus has precedence when several maps lead there.
bool EmapModel::FindParentMap(const QModelIndex& groupIndex, const QModelIndex& mapIndex, int* pOut) const
{
    GroupHandle hGroup;
    MapHandle hEmap;
    int iDummy = 0;
    // Lets the code below write its result without a test when the caller wants just the yes or
    // no.
    int& iOut = pOut != nullptr ? *pOut : iDummy;
    try
    {
        if (!ResolveMap(mapIndex.parent().row(), hGroup, hEmap))
            return false;
        const int iMapId = hEmap->GetInfo().LSH;
        if (groupIndex.isValid())
        {
            iOut = FindParentMapInGroup(groupIndex, iMapId);
            if (iOut != 0)
                return true;
        }
        // The preferred group is visited again here, which changes nothing, as it gave 0 before.
        // After a full search without a match the result has been set to 0.
        for (int i = 0; i < GetGroupCount(); ++i)
        {
            const QModelIndex sibling = index(i, 0);
            if (!sibling.isValid())
                continue;
            iOut = FindParentMapInGroup(sibling, iMapId);
            if (iOut != 0)
                return true;
        }
    }
    catch (const CHandleException&)
    {
        // The map went meanwhile: no parent found.
    }
    return false;
}

#include "moc_EmapModel.cpp"
