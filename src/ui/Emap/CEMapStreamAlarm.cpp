/*
 * Keeps the current alarm texts of each camera per group and passes changes on to the registered
 * camera and hot region nodes. Rebuild reads the groups and their streams into a list, with an
 * index from device and channel to positions in it, and runs again when the model's rows change.
 * An alarm or its end goes through that index to the matching cameras, changes their texts,
 * refreshes their nodes and then informs the regions linked to the maps concerned. Texts are keyed
 * by group and stream LSH, so they survive a rebuild.
 */
#include "CEMapStreamAlarm.h"

#include "BusinessRelated/StreamQueries.h"
#include "CCameraNode.h"
#include "CHotRegionNode.h"
#include "InfoMgr/CEmap.h"
#include "InfoMgr/CEmapMgr.h"
#include "InfoMgr/CGroup.h"
#include "InfoMgr/CGroupMgr.h"
#include "InfoMgr/CHotSpot.h"
#include "Public/CSingleton.h"
#include "Public/Model/CModelMgr.h"
#include "Public/UiUtilities.h"

#include <QAbstractItemModel>

namespace
{

// A camera's list holds the latest three texts; a fourth pushes out the oldest.
constexpr int kMaxAlarmTexts = 3;

int GroupLSHOf(const Vexmira::CHandle<Vexmira::CGroup>& hGroup)
{
    const auto pGroup = hGroup.TryPin();
    return pGroup ? pGroup->GetInfo()->LSH : -1;
}

Vexmira::CHandle<Vexmira::CEmap> MapOfGroup(const Vexmira::CHandle<Vexmira::CGroup>& hGroup)
{
    return Vexmira::CSingleton<Vexmira::CEmapMgr>::GetInstance()->GetEmapByGroup(hGroup);
}

// Gives -1 when the handle can't be pinned, which ApplyAlarm takes as a group without a map.
int MapLSHOf(const Vexmira::CHandle<Vexmira::CEmap>& hMap)
{
    const auto pMap = hMap.TryPin();
    return pMap ? pMap->GetInfo().LSH : -1;
}

std::vector<Vexmira::CHandle<Vexmira::CHotSpot>> HotSpotsOf(const Vexmira::CHandle<Vexmira::CEmap>& hMap)
{
    std::vector<Vexmira::CHandle<Vexmira::CHotSpot>> hotSpots;
    if (const auto pMap = hMap.TryPin())
        pMap->GetHotSpots(hotSpots);
    return hotSpots;
}

} // namespace

// Without a model argument the shared group model is used. The first Rebuild doesn't depend on the
// model, so the groups are loaded even when there is none to watch.
CEMapStreamAlarm::CEMapStreamAlarm(QAbstractItemModel* pModel)
    : m_pModel(pModel != nullptr
                   ? pModel
                   : Vexmira::CSingleton<CModelMgr>::GetInstance()->GetModel(CModelMgr::GroupModelKey))
{
    Rebuild();
    if (m_pModel != nullptr)
    {
        connect(m_pModel, &QAbstractItemModel::rowsInserted, this, &CEMapStreamAlarm::RowsInserted);
        connect(m_pModel, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                &CEMapStreamAlarm::RowsAboutToBeRemoved);
    }
}

CEMapStreamAlarm::~CEMapStreamAlarm() = default;

// Everything is gathered in local containers and assigned together at the end, because m_byChannel
// holds positions in m_groups: replacing one without the other would make ApplyAlarm index the
// wrong camera.
void CEMapStreamAlarm::Rebuild()
{
    std::vector<Vexmira::CHandle<Vexmira::CGroup>> groups;
    Vexmira::CSingleton<Vexmira::CGroupMgr>::GetInstance()->GetAllGroups(groups);
    QList<Group> rebuilt;
    QHash<Key, QList<QPair<int, int>>> byChannel;
    QHash<Key, QStringList> texts;
    for (const auto& hGroup : groups)
    {
        Group group;
        group.Group = hGroup;
        group.iGroupLSH = GroupLSHOf(hGroup);
        std::vector<Vexmira::CHandle<Vexmira::CStream>> streams;
        if (!g_GetGroupStreams(hGroup, streams))
        {
            // The group is left out entirely. As it was never appended, the positions of the
            // groups after it stay correct.
            continue;
        }
        for (const auto& hStream : streams)
        {
            Camera camera{hStream, g_GetStreamLSH(hStream)};
            int32_t iDeviceLSH = -1;
            int32_t iChannelLSH = -1;
            if (g_GetDeviceAndChannelLSH(iDeviceLSH, iChannelLSH, hStream))
            {
                // Both sizes are read before the append, so they are the positions this group and
                // camera are about to get: the second camera of the first kept group is stored as
                // {0, 1}. A channel present in several groups collects one pair for each.
                byChannel[{iDeviceLSH, iChannelLSH}].append(
                    {static_cast<int>(rebuilt.size()), static_cast<int>(group.Streams.size())});
            }
            const Key key{group.iGroupLSH, camera.iStreamLSH};
            // Only texts of cameras still found in their group are carried over; those of removed
            // cameras are dropped with the old m_texts.
            const auto kept = m_texts.constFind(key);
            if (kept != m_texts.cend())
            {
                texts.insert(key, kept.value());
            }
            group.Streams.append(camera);
        }
        rebuilt.append(group);
    }
    m_groups = rebuilt;
    m_byChannel = byChannel;
    m_texts = texts;
}

void CEMapStreamAlarm::RowsInserted(const QModelIndex&, int, int)
{
    Rebuild();
}

void CEMapStreamAlarm::RowsAboutToBeRemoved(const QModelIndex&, int, int)
{
    // The rows still stand: read the groups once they are gone.
    QMetaObject::invokeMethod(this, &CEMapStreamAlarm::Rebuild, Qt::QueuedConnection);
}

bool CEMapStreamAlarm::AddCameraNode(CCameraNode* pNode)
{
    if (pNode == nullptr)
    {
        return false;
    }
    // The list holds guarded pointers, so a node deleted later reads as null and is skipped.
    // Duplicates aren't filtered out: a node added twice is updated twice.
    m_cameraNodes.append(pNode);
    return true;
}

bool CEMapStreamAlarm::AddHotRegionNode(CHotRegionNode* pNode)
{
    if (pNode == nullptr)
    {
        return false;
    }
    m_hotRegionNodes.append(pNode);
    return true;
}

void CEMapStreamAlarm::ClearCameraNodes()
{
    m_cameraNodes.clear();
}

void CEMapStreamAlarm::ClearHotRegionNodes()
{
    m_hotRegionNodes.clear();
}

// The first group holding the stream decides the result. A camera without alarms gives an empty
// list, but an empty or unknown stream leaves the caller's list as it was.
void CEMapStreamAlarm::GetAlarms(const Vexmira::CHandle<Vexmira::CStream>& hStream, QStringList& alarms) const
{
    if (hStream.IsEmpty())
    {
        return;
    }
    for (const Group& group : m_groups)
    {
        for (const Camera& camera : group.Streams)
        {
            if (camera.Stream == hStream)
            {
                alarms = m_texts.value({group.iGroupLSH, camera.iStreamLSH});
                return;
            }
        }
    }
}

// Unlike GetAlarms, this goes through all groups, since the same stream can have separate texts in
// each. Only the stored texts go; neither camera nodes nor regions are told.
void CEMapStreamAlarm::ClearAlarms(const Vexmira::CHandle<Vexmira::CStream>& hStream)
{
    if (hStream.IsEmpty())
    {
        return;
    }
    for (const Group& group : m_groups)
    {
        for (const Camera& camera : group.Streams)
        {
            if (camera.Stream == hStream)
            {
                m_texts.remove({group.iGroupLSH, camera.iStreamLSH});
            }
        }
    }
}

void CEMapStreamAlarm::ClearGroupAlarms(const Vexmira::CHandle<Vexmira::CGroup>& hGroup)
{
    for (const Group& group : m_groups)
    {
        if (group.Group == hGroup)
        {
            for (const Camera& camera : group.Streams)
            {
                m_texts.remove({group.iGroupLSH, camera.iStreamLSH});
            }
            return;
        }
    }
}

// Adds the hot spots of the map whose camera has at least one text, as hot spot LSH to name.
// Entries already in the map passed in are kept, and a map without IsLockScale adds nothing.
void CEMapStreamAlarm::CollectLinkedAlarms(int iMapLSH, QMap<int, QString>& linked) const
{
    const auto hMap = Vexmira::CSingleton<Vexmira::CEmapMgr>::GetInstance()->GetEmapByLSH(iMapLSH);
    try
    {
        if (hMap.IsEmpty() || !hMap->GetInfo().IsLockScale)
        {
            return;
        }
        const auto hGroup = hMap->GetGroup();
        const auto hotSpots = HotSpotsOf(hMap);
        for (const Group& group : m_groups)
        {
            if (!(group.Group == hGroup))
            {
                continue;
            }
            for (const Camera& camera : group.Streams)
            {
                // value() gives an empty list for an absent key, so a camera that never had an
                // alarm is skipped here too.
                if (m_texts.value({group.iGroupLSH, camera.iStreamLSH}).isEmpty())
                {
                    continue;
                }
                for (const auto& hHotSpot : hotSpots)
                {
                    if (hHotSpot->GetStream() == camera.Stream)
                    {
                        const auto spot = hHotSpot->GetInfo();
                        linked[spot.LSH] = FixedNameToQString(spot.Name);
                    }
                }
            }
            return;
        }
    }
    catch (const Vexmira::CHandleException&)
    {
        // The map or one of its hot spots was deleted meanwhile: no hot spot is marked.
        return;
    }
}

// Returns positions in m_groups and its Streams, valid only until the next Rebuild. A negative
// channel matches nothing.
QList<QPair<int, int>> CEMapStreamAlarm::Matches(const EMAP_AlARM_INFO& info) const
{
    if (info.ChannelLSH < 0)
    {
        return {};
    }
    return m_byChannel.value({info.DeviceLSH, info.ChannelLSH});
}

void CEMapStreamAlarm::RefreshCameraNodes(const Vexmira::CHandle<Vexmira::CStream>& hStream,
                                          const QStringList& alarms)
{
    for (const QPointer<CCameraNode>& pNode : std::as_const(m_cameraNodes))
    {
        if (pNode != nullptr && pNode->GetStream() == hStream)
        {
            pNode->UpdateAlarmList(alarms);
        }
    }
}

// Takes the first hot spot whose stream has the alarm's device and channel. On false both outputs
// keep their values.
bool CEMapStreamAlarm::FindHotSpot(int iMapLSH, const EMAP_AlARM_INFO& info, int& iHotSpotLSH,
                                   QString& strName) const
{
    const auto hMap = Vexmira::CSingleton<Vexmira::CEmapMgr>::GetInstance()->GetEmapByLSH(iMapLSH);
    for (const auto& hHotSpot : HotSpotsOf(hMap))
    {
        const auto pHotSpot = hHotSpot.TryPin();
        int32_t iDeviceLSH = -1;
        int32_t iChannelLSH = -1;
        if (pHotSpot && g_GetDeviceAndChannelLSH(iDeviceLSH, iChannelLSH, pHotSpot->GetStream()) &&
            iDeviceLSH == info.DeviceLSH && iChannelLSH == info.ChannelLSH)
        {
            const auto spot = pHotSpot->GetInfo();
            iHotSpotLSH = spot.LSH;
            strName = FixedNameToQString(spot.Name);
            return true;
        }
    }
    return false;
}

void CEMapStreamAlarm::NotifyLinkedRegions(const QList<int>& maps, const EMAP_AlARM_INFO& info, bool bAdd)
{
    for (const int iMapLSH : maps)
    {
        int iHotSpotLSH = -1;
        QString strName;
        // A map that belongs to the group but has no hot spot for this camera has nothing to pass
        // on to regions.
        if (!FindHotSpot(iMapLSH, info, iHotSpotLSH, strName))
        {
            continue;
        }
        // Only regions linking to the map itself: a cycle of links cannot echo an alarm back.
        for (const QPointer<CHotRegionNode>& pNode : std::as_const(m_hotRegionNodes))
        {
            if (pNode != nullptr && pNode->GetLinkedMapLSH() == iMapLSH)
            {
                if (bAdd)
                {
                    pNode->AddLinkedAlarm(iHotSpotLSH, strName);
                }
                else
                {
                    pNode->RemoveLinkedAlarm(iHotSpotLSH, strName);
                }
            }
        }
    }
}

// Adds or removes one text for each group that holds the camera. With A, B, C stored, a new D
// leaves B, C, D; a later end of A then finds nothing to remove and the list stays as it is.
void CEMapStreamAlarm::ApplyAlarm(const EMAP_AlARM_INFO& info, bool bAdd)
{
    QList<int> maps;
    for (const auto& [iGroup, iCamera] : Matches(info))
    {
        const Group& group = m_groups[iGroup];
        const int iMapLSH = MapLSHOf(MapOfGroup(group.Group));
        // A group without a map is passed over before any text is stored, so its cameras gather no
        // alarms.
        if (iMapLSH < 0)
        {
            continue;
        }
        const Camera& camera = group.Streams[iCamera];
        const Key key{group.iGroupLSH, camera.iStreamLSH};
        QStringList texts = m_texts.value(key);
        if (bAdd)
        {
            if (texts.size() >= kMaxAlarmTexts)
            {
                texts.removeFirst();
            }
            texts.append(info.AlarmText);
        }
        else
        {
            // Removes a single occurrence: if the same text came in twice, one end leaves the
            // other and the camera still counts as alarmed.
            texts.removeOne(info.AlarmText);
        }
        // Quiet cameras get no entry, so m_texts holds only cameras with at least one text.
        if (texts.isEmpty())
        {
            m_texts.remove(key);
        }
        else
        {
            m_texts.insert(key, texts);
        }
        RefreshCameraNodes(camera.Stream, texts);
        // Regions hear of every new alarm, and of an end only once the camera is quiet.
        if ((bAdd || texts.isEmpty()) && !maps.contains(iMapLSH))
        {
            maps.append(iMapLSH);
        }
    }
    // Runs after the loop, when the texts of all matching cameras are already up to date.
    NotifyLinkedRegions(maps, info, bAdd);
}

void CEMapStreamAlarm::ProcessAlarm(const EMAP_AlARM_INFO& info)
{
    ApplyAlarm(info, true);
}

// The end is matched by AlarmText, so it has to carry the same text as the alarm it closes.
void CEMapStreamAlarm::OnCleanHotspotAlarm(const EMAP_AlARM_INFO& info)
{
    ApplyAlarm(info, false);
}
