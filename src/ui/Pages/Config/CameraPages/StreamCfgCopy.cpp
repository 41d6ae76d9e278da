/*
 * Shows the other cameras of one group as a checkable list and hands back the ones the user
 * ticked. InitStreamList fills the table and stores two integers with each row, the camera's row
 * in the group and its stream's LSH; the getters later read either one from the checked rows. The
 * list has to be filled before the user chooses, and the selection stays in the table after the
 * dialog is accepted.
 */
#include "StreamCfgCopy.h"

#include "ui_StreamCfgCopyDlg.h"

#include "InfoMgr/CStream.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "Public/Model/CGroupModel.h"
#include "Public/Table/ItemRoles.h"

#include <QAbstractItemModel>

StreamCfgCopy::StreamCfgCopy(QWidget* pParent)
    : CBaseDialog(pParent, true, true, true, false, true), m_pUi(std::make_unique<Ui::StreamCfgCopyDlg>())
{
    m_pUi->setupUi(GetContentFrame());
    setFixedSize(402, 412);
    SetCloseBtnVisible(true);
    m_pUi->m_ptableWidgetStream->SetHeaderLabels({tr("All")});
    m_pUi->m_ptableWidgetStream->SetHeaderCheckState(0, false);
    // Drops every handler already attached to the button's click, so it has to run before the
    // connect below, which it would otherwise undo.
    disconnect(OkButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(OkButton(), &QAbstractButton::clicked, this, &StreamCfgCopy::SlotSettings);
}

StreamCfgCopy::~StreamCfgCopy() = default;

CTableView* StreamCfgCopy::Table() const
{
    return m_pUi->m_ptableWidgetStream;
}

void StreamCfgCopy::InitStreamList(QAbstractItemModel* pModel, const QModelIndex& group, int iCurrentRow,
                                   int iKind)
{
    // Returning before Clear leaves an earlier list as it was when the arguments are unusable.
    if (pModel == nullptr || !group.isValid() || iCurrentRow < 0)
    {
        return;
    }
    CTableView* pTable = m_pUi->m_ptableWidgetStream;
    pTable->Clear();
    // Null for any other model type; rows are then still listed, but with an LSH of -1 and without
    // the channel check.
    auto* pGroups = qobject_cast<CGroupModel*>(pModel);
    for (int iRow = 0; iRow < pModel->rowCount(group); ++iRow)
    {
        const QModelIndex index = pModel->index(iRow, 0, group);
        if (iRow == iCurrentRow || index.data(VxRole::ItemTypeRole).toInt() != VxItemKind::Camera)
        {
            continue;
        }
        int iLsh = -1;
        if (pGroups != nullptr)
        {
            try
            {
                const Vexmira::CHandle<Vexmira::CStream> hStream = pGroups->GetStreamByIndex(index);
                if (hStream.IsEmpty())
                    continue;
                const Vexmira::CHandle<Vexmira::CChannel> hChannel = hStream->GetChannel();
                // A stream on a TYPE_ZERO channel is offered for KIND_CONNECTION only; one whose
                // channel handle is empty passes.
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
        // Appended only after all checks, so a skipped camera leaves no partly filled row.
        const int iItem = pTable->AppendRow();
        pTable->SetItemText(iItem, 0, index.data(Qt::DisplayRole).toString());
        pTable->SetItemCheckState(iItem, 0, false);
        // This is the row within the group, not the table: with cameras in rows 0 to 2 and row 0
        // current, table rows 0 and 1 hold 1 and 2.
        pTable->SetItemData(iItem, 0, iRow, Qt::UserRole);
        pTable->SetItemData(iItem, 0, iLsh, LSH_ROLE);
    }
}

// Walks the table from top to bottom, so for an unchanged table the lists for both roles match
// entry by entry.
QList<int> StreamCfgCopy::Selected(int iRole) const
{
    const CTableView* pTable = m_pUi->m_ptableWidgetStream;
    QList<int> lstValues;
    for (int i = 0; i < pTable->GetRowCount(); ++i)
    {
        if (pTable->GetItemData(i, 0, Qt::CheckStateRole).toInt() == Qt::Checked)
        {
            lstValues << pTable->GetItemData(i, 0, iRole).toInt();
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

void StreamCfgCopy::SlotSettings()
{
    accept();
}

#include "moc_StreamCfgCopy.cpp"
