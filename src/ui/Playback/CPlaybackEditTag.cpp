/*
 * Shows the tags of one pane in a table whose rows offer rename, delete and jump. Rows follow the
 * order of the pane's tag list, but the playback is told which tag is meant by the raw start time
 * kept in the time cell, not by the row. Clicks arrive in OnClickAction: a rename goes through a
 * modal dialog to OnAddTag, and a deletion through DeleteTag, which reports the removed row by
 * signal. For both, the table changes only after the playback has accepted the change.
 */
#include "CPlaybackEditTag.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "CPlaybackPageData.h"
#include "Playback/CPlaybackRemote.h"
#include "Public/CWarningDlg.h"
#include "Public/Table/CTableView.h"
#include "Public/Table/ItemRoles.h"
#include "Public/TimeLine/CLineEditDialog.h"
#include "Public/UiUtilities.h"
#include "ui_CPlaybackEditTagClass.h"

#include <QDateTime>
#include <QHeaderView>
#include <QIcon>
#include <QStandardItemModel>

#include <algorithm>

using namespace Vexmira;

namespace
{

// Standard items are editable by default. That is turned off here and in TextItem, so a name
// changes only through the dialog and OnAddTag, which passes it to the playback.
QStandardItem* ButtonItem(const QString& strIcon)
{
    auto* pItem = new QStandardItem(QIcon(strIcon), QString());
    pItem->setData(true, VxRole::ButtonRole);
    pItem->setEditable(false);
    return pItem;
}

QStandardItem* TextItem(const QString& strText)
{
    auto* pItem = new QStandardItem(strText);
    pItem->setEditable(false);
    return pItem;
}

} // namespace

CPlaybackEditTag::CPlaybackEditTag(CPlaybackPageData* pData, int iWnd, QWidget* pParent)
    : CBaseDialog(pParent), m_pUi(std::make_unique<Ui::CPlaybackEditTagClass>()), m_pData(pData), m_iWnd(iWnd)
{
    auto* pForm = new QWidget(this);
    m_pUi->setupUi(pForm);
    SetContentWidget(pForm);
    SetCloseBtnVisible(true);
    SetOkBtnVisible(false);
    resize(650, 600);

    CTableView* pTable = m_pUi->m_pViewLog;
    m_pModel = new QStandardItemModel(0, COL_COUNT, pTable);
    m_pModel->setHorizontalHeaderLabels(
        {tr("Index"), tr("Tag Name"), tr("Tag Time"), tr("Edit"), tr("Delete"), tr("Location")});
    pTable->setModel(m_pModel);
    const int aiWidths[COL_COUNT] = {60, 190, 140, 70, 70, 70};
    for (int i = 0; i < COL_COUNT; ++i)
        pTable->setColumnWidth(i, aiWidths[i]);
    pTable->SetMouseTracking(true);

    // pData must not be null, as it is used here without a check.
    const PlaybackFileList tags = m_pData->ResultsOf(m_iWnd).tags;
    for (size_t k = 0; k < tags.size(); ++k)
        InsertTagRow(static_cast<int>(k), *tags[k]);
    connect(pTable, &CTableView::ClickedBtn, this, &CPlaybackEditTag::OnClickAction);
}

CPlaybackEditTag::~CPlaybackEditTag() = default;

CTableView* CPlaybackEditTag::Table() const
{
    return m_pUi->m_pViewLog;
}

// The cells are listed in column order and must match the COL_ values, by which the other methods
// look them up.
void CPlaybackEditTag::InsertTagRow(int iRow, const CPlaybackFile& file)
{
    const QString strName = LocalToQString(file.GetName().c_str());
    const qint64 i64Time = file.GetRawStartTime();
    QStandardItem* pName = TextItem(strName);
    // Device text: shown as it stands, escaped where a tool tip could read it as markup.
    pName->setToolTip(strName.toHtmlEscaped());
    QStandardItem* pTime =
        TextItem(QDateTime::fromSecsSinceEpoch(i64Time).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    pTime->setData(i64Time, kTimeRole);
    QStandardItem* pLocation = ButtonItem(QStringLiteral(":/images/MainView/Preview/playback.png"));
    // The jump goes to GetStartTime, while the time cell holds the raw start time that identifies
    // the tag. Both use kTimeRole, so the column decides which one is read.
    pLocation->setData(static_cast<qint64>(file.GetStartTime()), kTimeRole);
    m_pModel->insertRow(std::min(iRow, m_pModel->rowCount()),
                        {TextItem(QString()), pName, pTime,
                         ButtonItem(QStringLiteral(":/images/Playback/Edit.png")),
                         ButtonItem(QStringLiteral(":/images/Playback/Delete.png")), pLocation});
    // The index cell was inserted blank; this fills it and corrects the rows pushed down.
    Renumber(iRow);
}

void CPlaybackEditTag::Renumber(int iFrom)
{
    for (int r = std::max(iFrom, 0); r < m_pModel->rowCount(); ++r)
        m_pModel->setData(m_pModel->index(r, COL_INDEX), QString::number(r + 1));
}

// The pane must already have stored the tag, because a file missing from its list adds no row.
void CPlaybackEditTag::AddTagRow(const PlaybackFilePtr& pFile)
{
    const PlaybackFileList tags = m_pData->ResultsOf(m_iWnd).tags;
    const auto it = std::find(tags.begin(), tags.end(), pFile);
    if (pFile == nullptr || it == tags.end())
        return;
    InsertTagRow(static_cast<int>(it - tags.begin()), *pFile);
}

void CPlaybackEditTag::OnClickAction(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    const int iRow = index.row();
    switch (index.column())
    {
    case COL_EDIT:
    {
        CLineEditDialog dialog(this);
        const QModelIndex time = m_pModel->index(iRow, COL_TIME);
        // Set before exec, because OnAddTag runs while the dialog is open and finds the tag by
        // this time.
        m_i64EditedTag = time.data(kTimeRole).toLongLong();
        dialog.SetTagTime(time.data().toString());
        dialog.SetTagName(m_pModel->index(iRow, COL_NAME).data().toString());
        connect(&dialog, &CLineEditDialog::SignalSaveInput, this, &CPlaybackEditTag::OnAddTag);
        dialog.exec();
        break;
    }
    case COL_DELETE:
        DeleteTag(iRow);
        break;
    case COL_LOCATION:
        emit SignalSetPlaybackTime(m_iWnd, index.data(kTimeRole).toLongLong());
        break;
    default:
        break;
    }
}

// The playback deletes first, then the row goes, and the signal comes last. A failure on the way
// returns early, so SignalDeleteTag is sent only for a row that has left the table.
void CPlaybackEditTag::DeleteTag(int iRow)
{
    CPlaybackRemote* pRemote = m_pData->PlaybackOf(m_iWnd);
    if (pRemote == nullptr)
        return;
    if (pRemote->IsDownloading())
    {
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
            tr("Please stop download tag first."), this, false);
        return;
    }
    // An answer other than 1 keeps the tag.
    if (ShowQuestionBox(tr("Information"), tr("Are you sure you want to delete the tag?"), this) != 1)
        return;
    // The row's own time: the list may have changed while the question was open.
    if (!pRemote->DeleteRecordLabel(m_pModel->index(iRow, COL_TIME).data(kTimeRole).toLongLong()))
        return;
    if (!m_pModel->removeRow(iRow))
        return;
    // Later rows have moved up: after row 2 is removed, the old row 3 becomes row 2 and its number
    // changes from 4 to 3.
    Renumber(iRow);
    emit SignalDeleteTag(iRow);
}

// If the playback refuses the new name, the table keeps the old one.
void CPlaybackEditTag::OnAddTag(const QString& strName)
{
    CPlaybackRemote* pRemote = m_pData->PlaybackOf(m_iWnd);
    if (pRemote == nullptr || !pRemote->ModifyRecordLabel(QStringToStdString(strName), m_i64EditedTag))
        return;
    // The row of the edited tag, whichever row is current now.
    for (int r = 0; r < m_pModel->rowCount(); ++r)
    {
        if (m_pModel->index(r, COL_TIME).data(kTimeRole).toLongLong() != m_i64EditedTag)
            continue;
        QStandardItem* pName = m_pModel->item(r, COL_NAME);
        pName->setText(strName);
        pName->setToolTip(strName.toHtmlEscaped());
        return;
    }
}
