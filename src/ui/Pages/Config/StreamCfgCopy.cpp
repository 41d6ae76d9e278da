#include "StreamCfgCopy.h"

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

void StreamCfgCopy::Init(QAbstractItemModel* pModel, const QModelIndex& group, int iCurrentRow, int)
{
    m_pList->clear();
    if (pModel == nullptr || !group.isValid())
    {
        return;
    }
    for (int iRow = 0; iRow < pModel->rowCount(group); ++iRow)
    {
        if (iRow == iCurrentRow)
        {
            continue;
        }
        auto* pItem =
            new QListWidgetItem(pModel->index(iRow, 0, group).data(Qt::DisplayRole).toString(), m_pList);
        pItem->setFlags(pItem->flags() | Qt::ItemIsUserCheckable);
        pItem->setCheckState(Qt::Unchecked);
        pItem->setData(Qt::UserRole, iRow);
    }
}

QList<int> StreamCfgCopy::GetSelectedRows() const
{
    QList<int> lstRows;
    for (int i = 0; i < m_pList->count(); ++i)
    {
        if (m_pList->item(i)->checkState() == Qt::Checked)
        {
            lstRows << m_pList->item(i)->data(Qt::UserRole).toInt();
        }
    }
    return lstRows;
}

#include "moc_StreamCfgCopy.cpp"
