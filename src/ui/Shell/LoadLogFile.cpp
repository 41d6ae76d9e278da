/*
 * Lets the user pick or drop a saved log file and shows it in one of two tables. Every path goes
 * through the path box: its text change calls OnComboBoxChanged, which reads the file, decides
 * between local and remote log, switches label and tables, and fills the matching one with rows
 * from MakeRows. A click on an action button of the local table is passed on to OpenLogAttachment,
 * which finds the snapshot or clip by the keys stored in the row.
 */
#include "LoadLogFile.h"

#include "LogAttachment.h"
#include "LogFileFormat.h"
#include "ui_CLoadLogFileUi.h"

#include "Public/CWarningDlg.h"
#include "Public/Table/CTableView.h"
#include "Public/Table/CTreeViewItem.h"
#include "Public/Table/ItemRoles.h"
#include "Public/UiUtilities.h"

#include <QDebug>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QIcon>
#include <QMimeData>

namespace
{

// Text number i of a row goes to column i. In a local log the action column takes no text: it
// becomes a button with icon and keys, and only when the row names a picture.
QList<CTreeViewItem*> MakeRows(const LogFileContent& content, bool bLocal)
{
    QList<CTreeViewItem*> lstItems;
    for (const LogFileRow& row : content.lstRows)
    {
        auto* pItem = new CTreeViewItem(nullptr);
        for (int i = 0; i < row.lstTexts.size(); ++i)
        {
            if (!bLocal || i != kLocalLogActionColumn)
                pItem->SetData(i, Qt::DisplayRole, row.lstTexts.at(i));
        }
        if (bLocal && !row.strPixmap.isEmpty())
        {
            pItem->SetData(kLocalLogActionColumn, Qt::DecorationRole, QIcon(row.strPixmap));
            // OpenLogAttachment ignores rows without this flag, so the keys below count only
            // together with it.
            pItem->SetData(kLocalLogActionColumn, VxRole::ButtonRole, true);
            pItem->SetData(kLocalLogActionColumn, VxRole::ClipKeyRole, row.uClipLSH);
            pItem->SetData(kLocalLogActionColumn, VxRole::CaptureKeyRole, row.uCaptureLSH);
        }
        lstItems << pItem;
    }
    return lstItems;
}

} // namespace

LoadLogFile::LoadLogFile(QWidget* pParent)
    : CBaseDialog(pParent, Parts()), m_ui(std::make_unique<Ui::CLoadLogFileUi>())
{
    setAttribute(Qt::WA_DeleteOnClose);
    SetTitle(tr("Log File"));
    SetCloseBtnVisible(true);
    setModal(false);
    auto* pContent = new QWidget;
    m_ui->setupUi(pContent);
    SetContentWidget(pContent);
    resize(800, 600);
    setAcceptDrops(true);
    m_ui->pCBox->SetPathMode(1);
    m_ui->pCBox->SetCaption(tr("Open Log File"));
    m_ui->pCBox->SetFilter(tr("Log Files (*.xml)"));

    CTableView* pLocal = m_ui->pViewLog;
    pLocal->SetHeaderLabels({tr("ID"), tr("Operation Time"), tr("Contents"), tr("User Name"),
                             tr("Server Name"), tr("Channel Name"), tr("Action"), tr("Alarm Notation")});
    const int localWidths[] = {50, 120, 200, 90, 100, 100, 50};
    for (int i = 0; i < 7; ++i)
        pLocal->setColumnWidth(i, localWidths[i]);
    // The alarm notation column stays hidden until an alarm log is loaded.
    pLocal->setColumnHidden(7, true);
    pLocal->header()->hide();
    CTableView* pRemote = m_ui->m_pViewRemoteLog;
    pRemote->SetHeaderLabels({tr("ID"), tr("Operation time"), tr("Major Type"), tr("Minor Type"),
                              tr("Remote Operator"), tr("Local Operator"), tr("Remote Host Address"),
                              tr("Channel Name"), tr("Description")});
    const int remoteWidths[] = {50, 120, 60, 80, 100, 85, 90, 90, 100};
    for (int i = 0; i < 9; ++i)
        pRemote->setColumnWidth(i, remoteWidths[i]);
    pRemote->hide();

    connect(m_ui->pCBox, &QComboBox::currentTextChanged, this, &LoadLogFile::OnComboBoxChanged);
    connect(pLocal, &CTableView::ClickedBtn, this, &LoadLogFile::OnClickAction);
}

LoadLogFile::~LoadLogFile() = default;

CTableView* LoadLogFile::LocalTable() const
{
    return m_ui->pViewLog;
}

CTableView* LoadLogFile::RemoteTable() const
{
    return m_ui->m_pViewRemoteLog;
}

QString LoadLogFile::LogTypeText() const
{
    return m_ui->m_plabelLogType->text();
}

void LoadLogFile::OnComboBoxChanged(const QString& strPath)
{
    // Both tables are emptied before anything can fail, so rows of the previous file never stand
    // under a new path.
    m_ui->pViewLog->Clear();
    m_ui->m_pViewRemoteLog->Clear();
    if (strPath.isEmpty())
        return;
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly))
    {
        qDebug() << "No file to read...";
        return;
    }
    // One byte over the limit is enough to refuse the file.
    const LogFileContent content = ReadLogFile(file.read(kMaxLogFileBytes + 1));
    if (content.eKind == LogFileContent::NoLogFile)
    {
        ShowInfoBox(tr("Error"), tr("Log File is not match!"), this);
        return;
    }
    const bool bLocal = content.eKind == LogFileContent::LocalLog;
    m_ui->m_plabelLogType->setText(bLocal ? tr("Local Log") : tr("Remote Log"));
    SetStyleState(m_ui->m_plabelLogType, "logKind", bLocal ? "local" : "remote");
    // Label and table switch before the check for well-formed content, because the kind is found
    // by a separate scan. A broken local log therefore shows the local table, empty.
    m_ui->pViewLog->setVisible(bLocal);
    m_ui->m_pViewRemoteLog->setVisible(!bLocal);
    if (!content.bWellFormed)
    {
        qDebug() << content.strError;
        return;
    }
    CTableView* pTable = bLocal ? m_ui->pViewLog : m_ui->m_pViewRemoteLog;
    pTable->AppendItems(MakeRows(content, bLocal));
    if (bLocal)
    {
        pTable->header()->show();
        // Set on every load, since an operation log may follow an alarm log in the same dialog.
        pTable->setColumnHidden(7, !content.bAlarmLog);
        pTable->setColumnWidth(kLocalLogActionColumn, 50);
        pTable->WidenColumnsToTitles();
    }
}

void LoadLogFile::OnClickAction(const QModelIndex& index)
{
    // The rows built by MakeRows hold no device, group or stream keys, hence false for the file
    // ids.
    OpenLogAttachment(this, index, tr(" is not exist."), false);
}

void LoadLogFile::DropFiles(const QMimeData* pMime)
{
    for (const QString& strPath : GetLocalFilesFromMime(pMime))
    {
        // Each file becomes the only item, so each is loaded in turn.
        m_ui->pCBox->clear();
        // Adding to an empty box makes the item current, which raises currentTextChanged and so
        // loads the file before the loop goes on.
        m_ui->pCBox->addItem(strPath);
    }
}

bool LoadLogFile::event(QEvent* pEvent)
{
    if (pEvent->type() == QEvent::DragEnter)
    {
        auto* pDrag = static_cast<QDragEnterEvent*>(pEvent);
        // Only a drag that carries local files is accepted; without acceptance here Qt delivers no
        // drop to the dialog.
        if (!GetLocalFilesFromMime(pDrag->mimeData()).isEmpty())
            pDrag->acceptProposedAction();
        // Drag entry counts as handled even when refused, so the base class does not see it.
        return true;
    }
    if (pEvent->type() == QEvent::Drop)
    {
        auto* pDrop = static_cast<QDropEvent*>(pEvent);
        DropFiles(pDrop->mimeData());
        pDrop->acceptProposedAction();
        return true;
    }
    return CBaseDialog::event(pEvent);
}

#include "moc_LoadLogFile.cpp"
