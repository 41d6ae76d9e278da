#pragma once

#include "CGroupModel.h"

#include <QColor>
#include <QList>

#include <functional>

namespace Vexmira
{
class CEmap;
class CHotSpot;
class CHotZone;
} // namespace Vexmira

class CEmapItem;

struct EMAP_MAP_INFO
{
    char Name[65] = {};
    char PicturePath[257] = {};
    int32_t ViewX = 0;
    int32_t ViewY = 0;
    bool Locked = false;
    double Scale = 1.0;
};

struct EMAP_HOTSPOT_INFO
{
    char Name[65] = {};
    int32_t X = 0;
    int32_t Y = 0;
    // The camera row under its group row (the map row is row 0).
    int32_t Row = -1;
    int32_t Color = -1;
    int32_t Icon = 0;
    Vexmira::CHandle<Vexmira::CStream> hStream;
    Vexmira::CHandle<Vexmira::CHotSpot> hHotSpot;
};

struct EMAP_HOTZONE_INFO
{
    char Name[65] = {};
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Color = -1;
    int32_t Icon = 0;
    Vexmira::CHandle<Vexmira::CHotZone> hHotZone;
};

// The group tree of the map page: under every group that owns a map, a map row
// in front of the cameras, and each camera row knows its hot spot on that map.
// Around it the operations of the map page on maps, hot spots and hot zones;
// every operation answers false, 0, an empty handle or a null string when
// something it needs is missing, and runs on the GUI thread.
class EmapModel : public CGroupModel
{
    Q_OBJECT

public:
    using MapHandle = Vexmira::CHandle<Vexmira::CEmap>;

    explicit EmapModel(QObject* pParent = nullptr);
    ~EmapModel() override;

    QStandardItem* AddMapItem(const MapHandle& hEmap, const QModelIndex& groupIndex);
    void RemoveMapItem(const QModelIndex& groupIndex);
    bool RemoveLinkToMap(int iMapId);

    bool AddMap(const QModelIndex& groupIndex, const QString& strPicturePath, const QString& strName);
    bool ModifyMap(const QModelIndex& groupIndex, const QString& strPicturePath, const QString& strName);
    void RemoveMap(const QModelIndex& groupIndex);
    bool GetMapInfo(const QModelIndex& groupIndex, EMAP_MAP_INFO* pInfo) const;
    bool GetMapAndHotSpots(const QModelIndex& groupIndex, EMAP_MAP_INFO* pInfo,
                           QList<EMAP_HOTSPOT_INFO>* pHotSpots) const;
    bool GetHotZones(const QModelIndex& groupIndex, QList<EMAP_HOTZONE_INFO>* pHotZones) const;
    bool SetMapViewPos(const QModelIndex& groupIndex, int iX, int iY);
    bool SetMapScale(const QModelIndex& groupIndex, double dScale);
    bool SetMapLockScale(const QModelIndex& groupIndex, bool bLock);

    bool AddHotSpot(const QModelIndex& cameraIndex, const QString& strName, int iX, int iY,
                    const QColor& color, int iIcon);
    bool AddHotSpot(const QModelIndex& cameraIndex, const QString& strName);
    bool RemoveHotSpot(const QModelIndex& cameraIndex);
    bool SetHotSpotPos(const QModelIndex& cameraIndex, int iX, int iY);
    bool GetCameraStream(const QModelIndex& cameraIndex, StreamHandle& hStream) const;
    bool IsCameraOnMap(const QModelIndex& cameraIndex) const;
    QString GetHotSpotName(const QModelIndex& cameraIndex) const;
    int GetCameraId(const QModelIndex& cameraIndex) const;

    bool AddHotZone(const QModelIndex& groupIndex, const QModelIndex& targetMapIndex, const QString& strName,
                    int iX, int iY, const QColor& color, int iIcon);
    bool RemoveHotZone(const QModelIndex& groupIndex, const Vexmira::CHandle<Vexmira::CHotZone>& hHotZone);
    bool SetHotZonePos(const QModelIndex& groupIndex, int iZoneId, int iX, int iY);

    bool HasCamera(const QModelIndex& groupIndex) const;
    bool HasOtherMap(const QModelIndex& groupIndex) const;
    int GetMapId(const QModelIndex& mapIndex) const;
    QModelIndex IndexOfMap(int iMapId) const;
    GroupHandle GetGroupByMapId(int iMapId) const;
    QString GetMapName(int iMapId) const;
    bool FindParentMap(const QModelIndex& groupIndex, const QModelIndex& mapIndex, int* pOut) const;
    int FindParentMapInGroup(const QModelIndex& groupIndex, int iMapId) const;

public slots:
    void OnRowsRemoved(const QModelIndex& parent, int iFirst, int iLast);

private:
    // The group of a top-level row and its map; false when either is missing.
    bool ResolveMap(int iRow, GroupHandle& hGroup, MapHandle& hEmap) const;
    // The camera of a camera index (kind 1, under a group); false otherwise.
    bool ResolveCamera(const QModelIndex& cameraIndex, GroupHandle& hGroup, StreamHandle& hStream) const;
    // The camera of a camera index and its group's map; false when either is missing.
    bool ResolveCameraMap(const QModelIndex& cameraIndex, StreamHandle& hStream, MapHandle& hEmap) const;
    static MapHandle MapOf(const GroupHandle& hGroup);
    using ZoneHandle = Vexmira::CHandle<Vexmira::CHotZone>;
    // Walks the hot zones of every group's map in list order until fnVisit answers true (then
    // true); groups gone meanwhile are passed over, a mark gone meanwhile ends the walk.
    bool FindZone(const std::function<bool(const MapHandle&, const ZoneHandle&)>& fnVisit) const;
    // The view settings of a group row's map (no right needed); false without a map.
    bool ChangeView(const QModelIndex& groupIndex, const std::function<void(const MapHandle&)>& fnChange);
    // Without bPlace a hot spot keeps its place, colour and icon.
    bool AddHotSpotAt(const QModelIndex& cameraIndex, const QString& strName, bool bPlace, int iX, int iY,
                      const QColor& color, int iIcon);
};
