#pragma once

#include "CGroupEvent.h"
#include "CStreamEvent.h"

#include <QStandardItemModel>

#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Vexmira
{
class CObserverBridge;
}

class CGroupItem;

// The camera groups and their cameras as a two-level tree, kept in step with the resource model:
// groups and cameras are followed through the Qt bridge, and every change of rows happens in the
// slots, on the GUI thread.
class CGroupModel : public QStandardItemModel
{
    Q_OBJECT

public:
    using GroupHandle = Vexmira::CHandle<Vexmira::CGroup>;
    using StreamHandle = Vexmira::CHandle<Vexmira::CStream>;

    explicit CGroupModel(QObject* pParent = nullptr);
    ~CGroupModel() override;

    // False for an empty handle or a group the model already shows; its cameras come with its events.
    virtual bool AddGroup(const GroupHandle& hGroup);
    virtual QStandardItem* AddStreamItem(const StreamHandle& hStream, int iPosition,
                                         const QModelIndex& groupIndex);

    // Keeps following the group's link.
    void RemoveGroup(const GroupHandle& hGroup);
    bool RemoveStreamItem(int iPosition, const QModelIndex& groupIndex);

    int GetGroupCount() const { return static_cast<int>(m_vecGroups.size()); }
    GroupHandle GetGroup(int iRow) const;
    GroupHandle GetGroupByIndex(const QModelIndex& index) const { return GetGroup(index.row()); }
    int FindGroupRow(const GroupHandle& hGroup) const;
    QModelIndex IndexOfGroup(const GroupHandle& hGroup) const;
    QModelIndex GetGroupIndex(const QModelIndex& index) const;
    int GetStreamCount(int iRow) const;
    std::vector<StreamHandle> GetStreams(int iRow) const;
    StreamHandle GetStream(int iGroupRow, int iChildRow) const;
    StreamHandle GetStreamByIndex(const QModelIndex& index) const;
    QModelIndex IndexOfStream(const StreamHandle& hStream) const;
    bool GetItemType(const QModelIndex& index, int& iKind) const;
    std::vector<int> GetAllStreamIds() const;
    bool IsGroupCycling(const GroupHandle& hGroup) const;
    bool IsGroupInUse(const GroupHandle& hGroup) const;
    bool IsStreamInUse(const StreamHandle& hStream) const;

    void EmitStreamEvent(const StreamHandle& hStream, int iEvent);

signals:
    void StreamsAboutToBeRemoved(const QModelIndex& groupIndex, int iRow);
    void SignalGroupEvent(const CGroupEvent& event);
    void SignalStreamEvent(const CStreamEvent& event);
    void SignalUpdateStreamIcon(QStandardItem* pItem);

public slots:
    void OnGroupEvent(const CGroupEvent& event);
    void OnStreamEvent(const CStreamEvent& event);

protected:
    void AddGroupItem(const GroupHandle& hGroup, int iRow);
    void ObserveGroup(const GroupHandle& hGroup);
    const std::vector<GroupHandle>& Groups() const { return m_vecGroups; }

private:
    int FirstStreamRow(int iGroupRow) const;
    // Brings the group's camera rows to the group's list as it is now: queued notices arrive after
    // later changes, so each one is read as "look again", never as a position to apply.
    void ReconcileStreams(const GroupHandle& hGroup, const QModelIndex& groupIndex, CGroupItem* pGroupItem);

    // Every change of the lists below goes through here, so the stream index is built again.
    void StreamsChanged() { m_bStreamIndexStale = true; }

    std::vector<GroupHandle> m_vecGroups;
    std::map<GroupHandle, std::vector<StreamHandle>> m_mapStreams;
    // A camera's link to its first place (group row, position): every camera of a large site sends its
    // events at start, and a search through all groups for each made the start quadratic.
    mutable std::unordered_map<const void*, std::pair<int, int>> m_mapStreamIndex;
    mutable bool m_bStreamIndexStale = true;
    // One bridge per followed group link; kept after the group's row goes.
    std::map<GroupHandle, std::unique_ptr<Vexmira::CObserverBridge>> m_mapBridges;
};
