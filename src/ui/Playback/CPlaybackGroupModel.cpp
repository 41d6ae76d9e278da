/*
 * Keeps a tick state on the camera rows of the group tree and holds it to the limits. The state
 * lives in Qt::CheckStateRole of each group's child rows: MakeTickable sets it up, a setData from
 * outside changes it, and the resulting dataChanged runs OnCheckBoxChanged, which takes back a
 * tick that goes too far. A caller that sets a tick must read the role again to learn whether it
 * held.
 */
#include "CPlaybackGroupModel.h"

#include "InfoMgr/CStream.h"
#include "InfoMgr/DeviceMgr/CChannel.h"

using namespace Vexmira;

CPlaybackGroupModel::CPlaybackGroupModel(QObject* pParent) : CGroupModel(pParent)
{
    // The base filled the tree without this class's factory.
    for (int g = 0; g < rowCount(); ++g)
    {
        QStandardItem* pGroup = item(g);
        for (int c = 0; pGroup != nullptr && c < pGroup->rowCount(); ++c)
            MakeTickable(pGroup->child(c));
    }
    connect(this, &QAbstractItemModel::dataChanged, this, &CPlaybackGroupModel::OnCheckBoxChanged);
}

CPlaybackGroupModel* CPlaybackGroupModel::Shared()
{
    CModelMgr* pModels = CSingleton<CModelMgr>::GetInstance();
    // The cast gives null both for an unused key and for a model of another class; either way a
    // new model is offered to the registry, which may refuse it.
    if (auto* pModel = qobject_cast<CPlaybackGroupModel*>(pModels->GetModel(kModelKey)))
        return pModel;
    auto* pModel = new CPlaybackGroupModel;
    if (!pModels->RegisterModel(kModelKey, pModel))
    {
        delete pModel;
        return nullptr;
    }
    return pModel;
}

void CPlaybackGroupModel::MakeTickable(QStandardItem* pItem)
{
    if (pItem == nullptr)
        return;
    // The view sets the tick itself: a click anywhere on the row, not only on the mark.
    pItem->setCheckable(false);
    // The stored state makes the view draw the mark, while the cleared flag above keeps Qt's own
    // click handling from toggling it a second time.
    pItem->setData(Qt::Unchecked, Qt::CheckStateRole);
}

QStandardItem* CPlaybackGroupModel::AddStreamItem(const StreamHandle& hStream, int iPosition,
                                                  const QModelIndex& groupIndex)
{
    QStandardItem* pItem = CGroupModel::AddStreamItem(hStream, iPosition, groupIndex);
    MakeTickable(pItem);
    return pItem;
}

bool CPlaybackGroupModel::IsZeroChannel(const QModelIndex& index) const
{
    try
    {
        const StreamHandle hStream = GetStreamByIndex(index);
        return !hStream.IsEmpty() && hStream->GetChannel()->GetInfo()->ChannelType == CChannel::TYPE_ZERO;
    }
    catch (const CHandleException&)
    {
        // A camera whose objects are gone is no zero channel.
        return false;
    }
}

void CPlaybackGroupModel::OnCheckBoxChanged(const QModelIndex& index)
{
    // This also ends the nested call that the setData below causes, since that one arrives with
    // the row already unticked.
    if (!index.isValid() || index.data(Qt::CheckStateRole).toInt() != Qt::Checked)
        return;
    int iCount = 0;
    for (int g = 0; g < rowCount(); ++g)
    {
        const QModelIndex groupIndex = this->index(g, 0);
        for (int c = 0; c < rowCount(groupIndex); ++c)
        {
            const QModelIndex camera = this->index(c, 0, groupIndex);
            if (camera.data(Qt::CheckStateRole).toInt() != Qt::Checked)
                continue;
            if (++iCount > kMaxChecked || IsZeroChannel(camera))
            {
                // The row just changed loses its tick, not the one where the count stopped: with
                // 16 ticked, a 17th brings iCount to 17 and is undone wherever it sits in the
                // tree.
                setData(index, Qt::Unchecked, Qt::CheckStateRole);
                return;
            }
        }
    }
}

std::vector<CGroupModel::StreamHandle> CPlaybackGroupModel::GetCheckedStreams() const
{
    std::vector<StreamHandle> vecStreams;
    for (int g = 0; g < rowCount(); ++g)
    {
        const QModelIndex groupIndex = index(g, 0);
        for (int c = 0; c < rowCount(groupIndex); ++c)
        {
            const QModelIndex camera = index(c, 0, groupIndex);
            if (camera.data(Qt::CheckStateRole).toInt() == Qt::Checked)
                vecStreams.push_back(GetStreamByIndex(camera));
        }
    }
    return vecStreams;
}
