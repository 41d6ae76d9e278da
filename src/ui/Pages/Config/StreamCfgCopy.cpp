/*
 * Offers the other cameras of a group as a tick list and returns the ticked ones. Init stores two
 * numbers with each item, the camera's row in the group and its stream's LSH, and both getters
 * read them back through Selected. The rows are plain numbers taken during Init, so they fit the
 * model only while the group keeps its order.
 */
#include "StreamCfgCopy.h"

#include "InfoMgr/CStream.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "Public/Model/CGroupModel.h"
#include "Public/Table/ItemRoles.h"

#include <QAbstractItemModel>
#include <QListWidget>
#include <QVBoxLayout>

StreamCfgCopy::StreamCfgCopy(QWidget* pParent) : CBaseDialog(pParent, true, true, true, false, true)
{
    SetCloseBtnVisible(true);
    auto* pContent = new QWidget;
    auto* pLayout = new QVBoxLayout(pContent);
    m_pList = new QListWidget(pContent);
    m_pList->setObjectName("m_pCameraList");
    pLayout->addWidget(m_pList);
    SetContentWidget(pContent);
    resize(320, 360);
}

StreamCfgCopy::~StreamCfgCopy() = default;

void StreamCfgCopy::Init(QAbstractItemModel* pModel, const QModelIndex& group, int iCurrentRow, int iKind)
{
    // With unusable arguments the list keeps what it held before.
    if (pModel == nullptr || !group.isValid() || iCurrentRow < 0)
    {
        return;
    }
    m_pList->clear();
    auto* pGroups = qobject_cast<CGroupModel*>(pModel);
    for (int iRow = 0; iRow < pModel->rowCount(group); ++iRow)
    {
        const QModelIndex index = pModel->index(iRow, 0, group);
        // Skipped rows still count, so the stored row is the model's and not the list's: four
        // cameras with row 1 current give items 0, 1 and 2 holding rows 0, 2 and 3.
        if (iRow == iCurrentRow || index.data(VxRole::ItemTypeRole).toInt() != VxItemKind::Camera)
        {
            continue;
        }
        // Stays -1 when the model is not a CGroupModel; the camera is then listed without a stream
        // id.
        int iLsh = -1;
        if (pGroups != nullptr)
        {
            try
            {
                const Vexmira::CHandle<Vexmira::CStream> hStream = pGroups->GetStreamByIndex(index);
                if (hStream.IsEmpty())
                    continue;
                const Vexmira::CHandle<Vexmira::CChannel> hChannel = hStream->GetChannel();
                // A zero channel is offered only when connection settings are copied.
                if (!hChannel.IsEmpty() && hChannel->GetInfo()->ChannelType == Vexmira::CChannel::TYPE_ZERO &&
                    iKind != KIND_CONNECTION)
                    continue;
                Vexmira::StreamInfo info;
                hStream->GetInfo(info);
                iLsh = info.LSH;
            }
            catch (const Vexmira::CHandleException&)
            {
                // The camera went while the page was open: nothing to copy to.
                continue;
            }
        }
        // Giving the list as parent both appends the item and hands it over, so clear() deletes
        // it.
        auto* pItem = new QListWidgetItem(index.data(Qt::DisplayRole).toString(), m_pList);
        pItem->setFlags(pItem->flags() | Qt::ItemIsUserCheckable);
        pItem->setCheckState(Qt::Unchecked);
        pItem->setData(Qt::UserRole, iRow);
        pItem->setData(LSH_ROLE, iLsh);
    }
}

QList<int> StreamCfgCopy::Selected(int iRole) const
{
    QList<int> lstValues;
    for (int i = 0; i < m_pList->count(); ++i)
    {
        if (m_pList->item(i)->checkState() == Qt::Checked)
        {
            lstValues << m_pList->item(i)->data(iRole).toInt();
        }
    }
    return lstValues;
}

QList<int> StreamCfgCopy::GetSelectedRows() const
{
    return Selected(Qt::UserRole);
}

QList<int> StreamCfgCopy::GetSelectedStreamIds() const
{
    return Selected(LSH_ROLE);
}

#include "moc_StreamCfgCopy.cpp"
