#pragma once

#include "EMAP_AlARM_INFO.h"
#include "InfoMgr/CHandle.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QStringList>

class QAbstractItemModel;
class QModelIndex;
class CCameraNode;
class CHotRegionNode;

namespace Vexmira
{
class CGroup;
class CStream;
} // namespace Vexmira

// The e-map's alarm state: the recent alarm texts of every camera of every group, kept whether or not
// a map is open, and the markers now shown that follow them. GUI thread only.
class CEMapStreamAlarm : public QObject
{
    Q_OBJECT

public:
    // The shared camera-group model unless another is given.
    explicit CEMapStreamAlarm(QAbstractItemModel* pModel = nullptr);
    ~CEMapStreamAlarm() override;

    bool AddCameraNode(CCameraNode* pNode);
    bool AddHotRegionNode(CHotRegionNode* pNode);
    void ClearCameraNodes();
    void ClearHotRegionNodes();

    // Oldest first; alarms untouched when the camera has no record.
    void GetAlarms(const Vexmira::CHandle<Vexmira::CStream>& hStream, QStringList& alarms) const;
    void ClearAlarms(const Vexmira::CHandle<Vexmira::CStream>& hStream);
    void ClearGroupAlarms(const Vexmira::CHandle<Vexmira::CGroup>& hGroup);
    // The alarmed hot spots (LSH -> name) of a map shown in view mode.
    void CollectLinkedAlarms(int iMapLSH, QMap<int, QString>& linked) const;

public slots:
    void RowsInserted(const QModelIndex& parent, int iFirst, int iLast);
    void RowsAboutToBeRemoved(const QModelIndex& parent, int iFirst, int iLast);
    void ProcessAlarm(const EMAP_AlARM_INFO& info);
    void OnCleanHotspotAlarm(const EMAP_AlARM_INFO& info);

private:
    struct Camera
    {
        Vexmira::CHandle<Vexmira::CStream> Stream;
        int iStreamLSH = -1;
    };
    struct Group
    {
        Vexmira::CHandle<Vexmira::CGroup> Group;
        int iGroupLSH = -1;
        QList<Camera> Streams;
    };
    using Key = QPair<int, int>;

    // Reads the groups and their cameras again; texts stay with their (group, camera) keys.
    void Rebuild();
    // The (group, camera) places of the cameras on this device channel.
    QList<QPair<int, int>> Matches(const EMAP_AlARM_INFO& info) const;
    void RefreshCameraNodes(const Vexmira::CHandle<Vexmira::CStream>& hStream, const QStringList& alarms);
    // The first hot spot of the map whose camera is on the alarm's channel: its LSH and name.
    bool FindHotSpot(int iMapLSH, const EMAP_AlARM_INFO& info, int& iHotSpotLSH, QString& strName) const;

    // Records a new alarm or forgets an ended one on every camera of its channel.
    void ApplyAlarm(const EMAP_AlARM_INFO& info, bool bAdd);
    // Adds or removes the hot spot's alarm on the regions that link to each map.
    void NotifyLinkedRegions(const QList<int>& maps, const EMAP_AlARM_INFO& info, bool bAdd);

    QPointer<QAbstractItemModel> m_pModel;
    QList<Group> m_groups;
    QHash<Key, QStringList> m_texts;
    QHash<Key, QList<QPair<int, int>>> m_byChannel;
    QList<QPointer<CCameraNode>> m_cameraNodes;
    QList<QPointer<CHotRegionNode>> m_hotRegionNodes;
};
