/*
 * Keeps the wall backgrounds as read-only table rows beside a vector of their full records. The
 * constructor loads the vector from the background manager and builds one row per record; later
 * adds, removals and changes update both sides at the same position. Nothing here writes back to
 * the manager.
 */
#include "ScreenModel.h"

#include "ui/WallTreeSupport.h"

#include "Public/CSingleton.h"
#include "module/ScreenMgr/CScreenBackGroundMgr.h"

namespace Wallux
{

ScreenModel::ScreenModel(QObject* pParent) : QStandardItemModel(0, 3, pParent)
{
    const QString headers[] = {QObject::tr("Nickname"), QObject::tr("Row"), QObject::tr("Column")};
    for (int i = 0; i < 3; ++i)
    {
        setHeaderData(i, Qt::Horizontal, headers[i]);
        setHeaderData(i, Qt::Horizontal, QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter),
                      Qt::TextAlignmentRole);
    }
    Vexmira::CSingleton<CScreenBackGroundMgr>::GetInstance()->GetAllBackGrounds(m_vecScreens);
    for (const tagScreenBackGroundData& rec : m_vecScreens)
        appendRow(MakeRow(rec));
}

QList<QStandardItem*> ScreenModel::MakeRow(const tagScreenBackGroundData& rec)
{
    QList<QStandardItem*> row{new QStandardItem(WallTree::Text(rec.BackgroundName)),
                              new QStandardItem(QString::number(rec.RowNum)),
                              new QStandardItem(QString::number(rec.ColumnNum))};
    for (QStandardItem* pItem : row)
        pItem->setEditable(false);
    return row;
}

bool ScreenModel::GetScreenData(const QModelIndex& sourceIndex, tagScreenBackGroundData* pOut) const
{
    // An index of a proxy model is refused because its row may mean another record; callers map it
    // to this model first.
    if (!sourceIndex.isValid() || sourceIndex.model() != this || pOut == nullptr ||
        sourceIndex.row() >= GetScreenCount())
        return false;
    *pOut = m_vecScreens[static_cast<size_t>(sourceIndex.row())];
    return true;
}

void ScreenModel::AddScreen(const tagScreenBackGroundData& rec)
{
    m_vecScreens.push_back(rec);
    // The record is stored before the row appears, so a slot on rowsInserted can already read it.
    insertRow(rowCount(), MakeRow(rec));
}

bool ScreenModel::RemoveScreen(unsigned uRow)
{
    // The row is unsigned, so a -1 passed in becomes a huge value and is refused here too.
    if (uRow >= m_vecScreens.size())
        return false;
    removeRow(static_cast<int>(uRow));
    m_vecScreens.erase(m_vecScreens.begin() + uRow);
    return true;
}

bool ScreenModel::ModifyScreen(int iRow, const tagScreenBackGroundData& rec)
{
    if (iRow < 0 || iRow >= GetScreenCount())
        return false;
    const QString texts[] = {WallTree::Text(rec.BackgroundName), QString::number(rec.RowNum),
                             QString::number(rec.ColumnNum)};
    for (int i = 0; i < 3; ++i)
    {
        if (QStandardItem* pItem = item(iRow, i))
            pItem->setText(texts[i]);
    }
    // Replaced after the texts, so a slot that runs on their change still reads the former record.
    m_vecScreens[static_cast<size_t>(iRow)] = rec;
    return true;
}

} // namespace Wallux
