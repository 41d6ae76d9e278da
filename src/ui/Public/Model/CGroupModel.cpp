/*
 * Mirrors the groups and their cameras in two lists beside the item rows: a group's place in
 * m_vecGroups is its row, and a camera's place in m_mapStreams plus the group's first-camera row
 * is its child row. Bridges turn group notices into SignalGroupEvent, and the slot then compares
 * the lists with the group and moves, adds or removes rows. Camera events come in through
 * EmitStreamEvent and touch only icons, names and the removal notice. Lists and rows must change
 * together, and a change of the lists must mark the camera lookup stale.
 */
#include "CGroupModel.h"

#include "CGroupItem.h"
#include "CStreamItem.h"
#include "InfoMgr/CGroup.h"
#include "InfoMgr/CGroupMgr.h"
#include "InfoMgr/CStream.h"
#include "InfoMgr/CStreamRefMgr.h"
#include "InfoMgr/CWorkStateMgr.h"
#include "ModelSupport.h"
#include "Public/CSingleton.h"
#include "Public/Table/ItemRoles.h"
#include "Public/UiUtilities.h"
#include "Public/VxAssert.h"

#include <algorithm>

using Vexmira::CHandleException;
using Vexmira::CSingleton;

namespace
{
// Names the camera's row; a camera gone meanwhile keeps its row as it was until its removal takes it.
void ShowStreamName(QStandardItem* pItem, const CGroupModel::StreamHandle& hStream)
{
    // The pin is held across GetInfo, so the camera cannot go while its name is read.
    const auto pStream = hStream.TryPin();
    if (!pStream)
        return;
    Vexmira::StreamInfo info;
    pStream->GetInfo(info);
    const QString strName = LocalToQString(info.Name);
    pItem->setText(strName);
    pItem->setToolTip(PlainToolTip(strName));
}
} // namespace

// Both signals are connected to the model's own slots with the automatic connection type: an emit
// from the model's thread runs the slot at once, one from another thread is queued to it.
CGroupModel::CGroupModel(QObject* pParent) : QStandardItemModel(pParent)
{
    connect(this, &CGroupModel::SignalGroupEvent, this, &CGroupModel::OnGroupEvent);
    connect(this, &CGroupModel::SignalStreamEvent, this, &CGroupModel::OnStreamEvent);
    insertColumns(0, 1);
    setHeaderData(0, Qt::Horizontal, tr("All"));
    setHeaderData(0, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
    // Rows are then made in list order, so list position and row number start out equal; the
    // lookups by row depend on that.
    CSingleton<Vexmira::CGroupMgr>::GetInstance()->GetAllGroups(m_vecGroups);
    for (int i = 0; i < GetGroupCount(); ++i)
    {
        const GroupHandle hGroup = m_vecGroups[i];
        // Observing comes before the cameras are read, so a change between the two steps still
        // sends an event and is reconciled later.
        ObserveGroup(hGroup);
        CGroupModel::AddGroupItem(hGroup, i);
        std::vector<StreamHandle>& vecStreams = m_mapStreams[hGroup];
        // A group that is already gone gets an empty camera list and keeps its row until its
        // deletion event arrives.
        if (const auto pGroup = hGroup.TryPin())
            pGroup->GetStreams(vecStreams);
        else
            vecStreams.clear();
        // GetStreams filled the list through a reference, so nothing else has marked the lookup
        // stale.
        StreamsChanged();
        for (int k = 0; k < static_cast<int>(vecStreams.size()); ++k)
            CGroupModel::AddStreamItem(vecStreams[k], k, index(i, 0));
    }
}

CGroupModel::~CGroupModel()
{
    // The bridges' handlers capture this model, so they are released while it is still whole.
    for (auto& entry : m_mapBridges)
        ReleaseBridge(entry.second);
}

// Safe to call again for the same group: the map lookup creates an empty slot the first time, and
// a filled slot means the group is followed already. A group that is removed and added again
// therefore does not get its events twice.
void CGroupModel::ObserveGroup(const GroupHandle& hGroup)
{
    std::unique_ptr<Vexmira::CObserverBridge>& pBridge = m_mapBridges[hGroup];
    if (pBridge != nullptr)
        return;
    pBridge = std::make_unique<Vexmira::CObserverBridge>(hGroup.GetLink(),
                                                         [hGroup] { return CGroupEvent::ReadEvent(hGroup); });
    // A living group passes only codes 1 to 4. Code 5, for example, is dropped while the group
    // lives but passes once the handle has been emptied.
    connect(pBridge.get(), &Vexmira::CObserverBridge::SignalEvent, this,
            [this, hGroup](int iEvent)
            {
                // An emptied handle means the group was deleted, whatever the code.
                if (hGroup.IsEmpty() || (iEvent >= 1 && iEvent <= 4))
                    emit SignalGroupEvent(CGroupEvent(hGroup, iEvent));
            });
}

// The group enters both lists before its row is inserted, so a slot reacting to the new row
// already finds it there. With three groups shown, the new one takes list position 3 and row 3.
bool CGroupModel::AddGroup(const GroupHandle& hGroup)
{
    // The lists have no lock, so they may change on the model's thread only.
    VX_ASSERT(IsOwnThread(this), return false);
    if (hGroup.IsEmpty() || m_mapStreams.count(hGroup) != 0)
        return false;
    // The empty list also marks the group as shown, so a second call for it returns false.
    m_mapStreams[hGroup];
    m_vecGroups.push_back(hGroup);
    StreamsChanged();
    AddGroupItem(hGroup, rowCount());
    ObserveGroup(hGroup);
    return true;
}

void CGroupModel::AddGroupItem(const GroupHandle& hGroup, int iRow)
{
    insertRow(iRow, new CGroupItem(hGroup));
}

// The position counts cameras only; rows above them are added here. With one map row, position 2
// becomes child row 3. Returns null when the index is not a group row. The caller keeps
// m_mapStreams in step, as this adds only the row.
QStandardItem* CGroupModel::AddStreamItem(const StreamHandle& hStream, int iPosition,
                                          const QModelIndex& groupIndex)
{
    auto* pGroupItem = dynamic_cast<CGroupItem*>(itemFromIndex(groupIndex));
    if (pGroupItem == nullptr)
        return nullptr;
    const int iRow = iPosition + pGroupItem->GetFirstStreamRow();
    auto* pItem = new CStreamItem(hStream);
    ShowStreamName(pItem, hStream);
    // The clamp appends the camera when the group has fewer rows than the position asks for: row 3
    // in a group of two rows becomes row 2.
    pGroupItem->insertRow(std::min(iRow, pGroupItem->rowCount()), pItem);
    return pItem;
}

// Here the row goes first, so slots reacting to its removal still find the group in the lists.
// OnGroupEvent uses the opposite order.
void CGroupModel::RemoveGroup(const GroupHandle& hGroup)
{
    VX_ASSERT(IsOwnThread(this), return );
    const int iRow = FindGroupRow(hGroup);
    if (iRow < 0)
        return;
    removeRow(iRow);
    m_vecGroups.erase(m_vecGroups.begin() + iRow);
    m_mapStreams.erase(hGroup);
    StreamsChanged();
}

// Removes only the row; ReconcileStreams takes the camera out of the list itself before calling
// this. The position counts cameras, so with one map row position 0 removes child row 1.
bool CGroupModel::RemoveStreamItem(int iPosition, const QModelIndex& groupIndex)
{
    auto* pGroupItem = dynamic_cast<CGroupItem*>(itemFromIndex(groupIndex));
    if (pGroupItem == nullptr)
        return false;
    return removeRow(iPosition + pGroupItem->GetFirstStreamRow(), groupIndex);
}

// A row out of range gives an empty handle. GetGroupByIndex relies on this, as an invalid index
// has row -1.
CGroupModel::GroupHandle CGroupModel::GetGroup(int iRow) const
{
    return iRow >= 0 && iRow < GetGroupCount() ? m_vecGroups[iRow] : GroupHandle();
}

// Equality goes by the handle's link, so a group whose handle has been emptied is still found;
// OnGroupEvent needs that to remove the row of a deleted group.
int CGroupModel::FindGroupRow(const GroupHandle& hGroup) const
{
    const auto it = std::find(m_vecGroups.begin(), m_vecGroups.end(), hGroup);
    return it != m_vecGroups.end() ? static_cast<int>(it - m_vecGroups.begin()) : -1;
}

QModelIndex CGroupModel::IndexOfGroup(const GroupHandle& hGroup) const
{
    // FindGroupRow could still match the handle of a deleted group, so it is refused here.
    if (hGroup.IsEmpty())
        return {};
    const int iRow = FindGroupRow(hGroup);
    return iRow >= 0 ? index(iRow, 0) : QModelIndex();
}

QModelIndex CGroupModel::GetGroupIndex(const QModelIndex& idx) const
{
    if (!idx.isValid())
        return {};
    return idx.parent().isValid() ? idx.parent() : idx;
}

// Counts the cameras in the list, not the child rows, so a map row is left out. A row out of range
// gives 0.
int CGroupModel::GetStreamCount(int iRow) const
{
    const auto it = m_mapStreams.find(GetGroup(iRow));
    return iRow >= 0 && iRow < GetGroupCount() && it != m_mapStreams.end()
               ? static_cast<int>(it->second.size())
               : 0;
}

std::vector<CGroupModel::StreamHandle> CGroupModel::GetStreams(int iRow) const
{
    if (iRow < 0 || iRow >= GetGroupCount())
        return {};
    const auto it = m_mapStreams.find(m_vecGroups[iRow]);
    return it != m_mapStreams.end() ? it->second : std::vector<StreamHandle>();
}

int CGroupModel::FirstStreamRow(int iGroupRow) const
{
    auto* pGroupItem = dynamic_cast<CGroupItem*>(item(iGroupRow));
    return pGroupItem != nullptr ? pGroupItem->GetFirstStreamRow() : 0;
}

// Takes a child row as the view numbers it. With one map row, child row 3 is camera 2, and child
// row 0 becomes -1 and gives an empty handle.
CGroupModel::StreamHandle CGroupModel::GetStream(int iGroupRow, int iChildRow) const
{
    if (iGroupRow < 0 || iGroupRow >= GetGroupCount())
        return {};
    const auto it = m_mapStreams.find(m_vecGroups[iGroupRow]);
    const int iAt = iChildRow - FirstStreamRow(iGroupRow);
    if (it == m_mapStreams.end() || iAt < 0 || iAt >= static_cast<int>(it->second.size()))
        return {};
    return it->second[iAt];
}

CGroupModel::StreamHandle CGroupModel::GetStreamByIndex(const QModelIndex& idx) const
{
    if (!idx.isValid() || !idx.parent().isValid())
        return {};
    return GetStream(idx.parent().row(), idx.row());
}

// Rebuilds the lookup only when it is asked for after a change, so a run of list changes costs one
// rebuild. The rebuild writes mutable members inside a const method, so calls must not overlap
// across threads.
QModelIndex CGroupModel::IndexOfStream(const StreamHandle& hStream) const
{
    if (m_bStreamIndexStale)
    {
        // Handles are equal when they share a link, so the link's address stands for the camera; the
        // first place wins, as a search from the top would find it.
        m_mapStreamIndex.clear();
        for (int i = 0; i < GetGroupCount(); ++i)
        {
            const auto it = m_mapStreams.find(m_vecGroups[i]);
            if (it == m_mapStreams.end())
                continue;
            for (int k = 0; k < static_cast<int>(it->second.size()); ++k)
                m_mapStreamIndex.emplace(it->second[k].GetLink(), std::make_pair(i, k));
        }
        m_bStreamIndexStale = false;
    }
    const auto found = m_mapStreamIndex.find(hStream.GetLink());
    if (found == m_mapStreamIndex.end())
        return {};
    const auto [iGroupRow, iPosition] = found->second;
    // The first-camera row is added at lookup and not stored, so a new map row does not make the
    // lookup stale. Place (2, 4) with one map row is child row 5 of group row 2. While the list is
    // ahead of the rows, index() may find no such row and returns an invalid index.
    return index(FirstStreamRow(iGroupRow) + iPosition, 0, index(iGroupRow, 0));
}

bool CGroupModel::GetItemType(const QModelIndex& idx, int& iKind) const
{
    QStandardItem* pItem = idx.isValid() ? itemFromIndex(idx) : nullptr;
    if (pItem == nullptr)
        return false;
    // A row that never stored a type gives 0 and still returns true; on false iKind is left as it
    // was.
    iKind = pItem->data(VxRole::ItemTypeRole).toInt();
    return true;
}

// Goes through the groups in row order. A camera listed in two groups appears twice, and the
// result is shorter than the tree when cameras have gone.
std::vector<int> CGroupModel::GetAllStreamIds() const
{
    std::vector<int> vecIds;
    for (const GroupHandle& hGroup : m_vecGroups)
    {
        const auto it = m_mapStreams.find(hGroup);
        if (it == m_mapStreams.end())
            continue;
        for (const StreamHandle& hStream : it->second)
        {
            // A camera gone meanwhile has no key to give.
            if (const auto pStream = hStream.TryPin())
            {
                Vexmira::StreamInfo info;
                pStream->GetInfo(info);
                vecIds.push_back(info.LSH);
            }
        }
    }
    return vecIds;
}

bool CGroupModel::IsGroupCycling(const GroupHandle& hGroup) const
{
    const auto pGroup = hGroup.TryPin();
    // The pin is tested first, so a group that has gone counts as not cycling and is not
    // dereferenced.
    return pGroup &&
           CSingleton<Vexmira::CWorkStateMgr>::GetInstance()->IsGroupCycling(pGroup->GetInfo()->LSH);
}

bool CGroupModel::IsGroupInUse(const GroupHandle& hGroup) const
{
    const auto pGroup = hGroup.TryPin();
    return pGroup &&
           (IsGroupCycling(hGroup) ||
            CSingleton<Vexmira::CStreamRefMgr>::GetInstance()->IsGroupReferenced(pGroup->GetInfo()->LSH));
}

bool CGroupModel::IsStreamInUse(const StreamHandle& hStream) const
{
    const auto pStream = hStream.TryPin();
    if (!pStream)
        return false;
    Vexmira::StreamInfo info;
    pStream->GetInfo(info);
    if (CSingleton<Vexmira::CStreamRefMgr>::GetInstance()->IsStreamReferenced(info.LSH))
        return true;
    const QModelIndex idx = IndexOfStream(hStream);
    // Looks at the group of the camera's first place and asks only whether it cycles; a reference
    // to the group alone does not make its cameras count as in use.
    return idx.isValid() && IsGroupCycling(GetGroup(idx.parent().row()));
}

void CGroupModel::EmitStreamEvent(const StreamHandle& hStream, int iEvent)
{
    emit SignalStreamEvent(CStreamEvent(hStream, iEvent));
}

void CGroupModel::OnGroupEvent(const CGroupEvent& event)
{
    // A worker reaches this only by emitting without the queue.
    VX_ASSERT(IsOwnThread(this), return );
    const GroupHandle hGroup = event.GetGroup();
    const int iRow = FindGroupRow(hGroup);
    const QModelIndex idx = iRow >= 0 ? index(iRow, 0) : QModelIndex();
    // A bridge outlives RemoveGroup, so events can still come for a group that is no longer shown;
    // they end here.
    if (!idx.isValid())
        return;
    if (hGroup.IsEmpty())
    {
        // The lists change first, so views and subclasses see the removal with them in place.
        m_vecGroups.erase(m_vecGroups.begin() + iRow);
        m_mapStreams.erase(hGroup);
        StreamsChanged();
        removeRow(iRow);
        return;
    }
    auto* pGroupItem = dynamic_cast<CGroupItem*>(itemFromIndex(idx));
    // Access through the handle throws when the group has gone, in this block and inside
    // ReconcileStreams.
    try
    {
        switch (event.GetEventType())
        {
        case Vexmira::CGroup::EVENT_STREAMS_ADDED:
        case Vexmira::CGroup::EVENT_STREAMS_REMOVED:
        case Vexmira::CGroup::EVENT_ORDER_CHANGED:
            ReconcileStreams(hGroup, idx, pGroupItem);
            break;
        case Vexmira::CGroup::EVENT_NAME_CHANGED:
        {
            const QString strName = LocalToQString(hGroup->GetName().c_str());
            setData(idx, strName, Qt::DisplayRole);
            setData(idx, strName, Qt::ToolTipRole);
            break;
        }
        default:
            break;
        }
    }
    catch (const CHandleException&)
    {
        // The group went meanwhile; its deletion event removes the row.
    }
}

// Works in two passes. With A, B, C, D shown and C, A, E in the group, the first pass removes B
// and D, leaving A, C; the second moves C to the front, finds A in place and inserts E. The
// group's list is fetched before anything changes, so a throw there leaves rows and lists as they
// were.
void CGroupModel::ReconcileStreams(const GroupHandle& hGroup, const QModelIndex& groupIndex,
                                   CGroupItem* pGroupItem)
{
    if (pGroupItem == nullptr)
        return;
    std::vector<StreamHandle> vecNow;
    hGroup->GetStreams(vecNow);
    std::vector<StreamHandle>& vecShown = m_mapStreams[hGroup];
    // Cameras gone or moved elsewhere leave first, so the positions below compare like with like.
    for (int p = 0; p < static_cast<int>(vecShown.size());)
    {
        // After a removal p stays where it is, because the next camera has moved into that place.
        if (vecShown[p].IsEmpty() || std::find(vecNow.begin(), vecNow.end(), vecShown[p]) == vecNow.end())
        {
            vecShown.erase(vecShown.begin() + p);
            StreamsChanged();
            RemoveStreamItem(p, groupIndex);
        }
        else
        {
            ++p;
        }
    }
    const int iFirst = pGroupItem->GetFirstStreamRow();
    for (int p = 0; p < static_cast<int>(vecNow.size()); ++p)
    {
        // Places before p are already final, so the search starts at p and a match lies at p or
        // later.
        const auto it = std::find(vecShown.begin() + p, vecShown.end(), vecNow[p]);
        if (it == vecShown.end())
        {
            vecShown.insert(vecShown.begin() + p, vecNow[p]);
            StreamsChanged();
            AddStreamItem(vecNow[p], p, groupIndex);
            continue;
        }
        const int q = static_cast<int>(it - vecShown.begin());
        if (q == p)
            continue;
        // The row moves with its item, so its icon and state survive.
        vecShown.erase(it);
        StreamsChanged();
        // With one map row, moving position 3 to position 0 takes child row 4 and puts it back as
        // child row 1.
        const QList<QStandardItem*> lstRow = pGroupItem->takeRow(iFirst + q);
        vecShown.insert(vecShown.begin() + p, vecNow[p]);
        // Marked again because a slot reacting to takeRow may have looked up a camera and rebuilt
        // the lookup without this one.
        StreamsChanged();
        pGroupItem->insertRow(iFirst + p, lstRow);
    }
}

void CGroupModel::OnStreamEvent(const CStreamEvent& event)
{
    VX_ASSERT(IsOwnThread(this), return );
    const StreamHandle hStream = event.GetStream();
    const QModelIndex idx = IndexOfStream(hStream);
    // Only the camera's first place is updated. The cast lets nothing but a camera item through,
    // since the code below uses its icon and hot spot.
    auto* pItem = idx.isValid() ? dynamic_cast<CStreamItem*>(itemFromIndex(idx)) : nullptr;
    if (pItem == nullptr)
        return;
    switch (event.GetEventType())
    {
    case Vexmira::CStream::EVENT_ONLINE:
        // A camera with a hot spot shows the map mark while online; the offline icon below is the
        // same with or without one.
        if (pItem->GetHotSpot().IsEmpty())
        {
            pItem->ShowIcon(QStringLiteral(":/images/public/TreeView/camera.png"));
            emit SignalUpdateStreamIcon(pItem);
        }
        else
        {
            pItem->ShowIcon(QStringLiteral(":/images/eMap/mark.png"));
        }
        break;
    case Vexmira::CStream::EVENT_OFFLINE:
        pItem->ShowIcon(QStringLiteral(":/images/public/TreeView/camera_dis.png"));
        break;
    case Vexmira::CStream::EVENT_REMOVING:
        // The row stays for now and goes when the group's own event is reconciled. The row sent is
        // the child row, with rows above the cameras counted.
        emit StreamsAboutToBeRemoved(idx.parent(), idx.row());
        break;
    case Vexmira::CStream::EVENT_NAME_CHANGED:
        ShowStreamName(pItem, hStream);
        break;
    default:
        break;
    }
}

#include "moc_CGroupModel.cpp"
