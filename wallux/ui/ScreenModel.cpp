#include "ScreenModel.h"

#include "ui/WallTreeSupport.h"

#include "Public/CSingleton.h"
#include "module/ScreenMgr/CScreenBackGroundMgr.h"

namespace Wallux
{

ScreenModel::ScreenModel(QObject* pParent) : QStandardItemModel(0, 3, pParent)
{
    setHorizontalHeaderLabels({tr("Screen Name"), tr("Rows"), tr("Columns")});
    Reload();
}

void ScreenModel::Reload()
{
    removeRows(0, rowCount());
    m_vecScreens.clear();
    Vexmira::CSingleton<CScreenBackGroundMgr>::GetInstance()->GetAllBackGrounds(m_vecScreens);
    for (const tagScreenBackGroundData& screen : m_vecScreens)
    {
        QList<QStandardItem*> row{new QStandardItem(WallTree::Text(screen.BackgroundName)),
                                  new QStandardItem(QString::number(screen.RowNum)),
                                  new QStandardItem(QString::number(screen.ColumnNum))};
        for (QStandardItem* pItem : row)
            pItem->setEditable(false);
        appendRow(row);
    }
}

} // namespace Wallux
