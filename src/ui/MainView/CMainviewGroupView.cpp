/*
 * Makes a tree of groups and cameras the drag source, drop target and context menu of the live
 * view. A left press stores its position, a move turns it into a drag, and startDrag packs the row
 * found there into a payload; a drop is passed on as rows through DropSig. The two menus are built
 * once and set anew by PrepareMenu from the selected row. The stream a camera menu was prepared
 * for stays in m_uMenuStream, which the emitted menu signals carry and the later state setters
 * compare against. Stream types and expanding are handled here.
 */
#include "CMainviewGroupView.h"

#include "CPreviewPlayWnd.h"
#include "ILiveViewHost.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/CGroup.h"
#include "InfoMgr/CGroupMgr.h"
#include "InfoMgr/CStream.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "PreviewEx/Voice/StreamVoiceIntercom.h"
#include "Public/DragData.h"
#include "Public/Model/CGroupItem.h"
#include "Public/Model/CMainviewGroupModel.h"
#include "Public/Model/CStreamItem.h"
#include "Public/UiUtilities.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

using Vexmira::CHandleException;
using Vexmira::CSingleton;

namespace
{
const QString s_strDragType = QStringLiteral("Group/Stream");
const QString s_strMarked = QStringLiteral(":/images/public/CheckBox/checkbox.png");
const QString s_strUnmarked = QStringLiteral(":/images/public/CheckBox/uncheckbox.png");
constexpr int ZERO_CHANNEL = 2;
constexpr int MAIN_STREAM = 0;
constexpr int SUB_STREAM = 1;
// Becomes 4294967295, the value an LSH of -1 also takes in PrepareCameraMenu. The setters that
// follow a stream ignore it.
constexpr uint32_t NO_STREAM = static_cast<uint32_t>(-1);

void Mark(QAction* pAction, bool bMarked)
{
    pAction->setIcon(QIcon(GetCachedPixmap(bMarked ? s_strMarked : s_strUnmarked)));
}

// Throws CHandleException for a camera gone meanwhile.
bool IsZeroChannel(const CMainviewGroupView::StreamHandle& hStream)
{
    const auto& hChannel = hStream->GetChannel();
    return hChannel->GetInfo()->ChannelType == ZERO_CHANNEL;
}

Vexmira::StreamInfo InfoOf(const CMainviewGroupView::StreamHandle& hStream)
{
    Vexmira::StreamInfo info;
    hStream->GetInfo(info);
    return info;
}

// Asks the camera for the type and reads back what it keeps: the camera may refuse the change.
bool ChangeStreamType(const CMainviewGroupView::StreamHandle& hStream, int iStreamType)
{
    static_cast<void>(hStream->SetStreamType(iStreamType));
    return InfoOf(hStream).StreamType == iStreamType;
}

// Gives null for no model and for one of another class, so callers test the result before use.
// PrepareGroupMenu relies on the test made in PrepareMenu.
CGroupModel* GroupModelOf(const QAbstractItemModel* pModel)
{
    return qobject_cast<CGroupModel*>(const_cast<QAbstractItemModel*>(pModel));
}
} // namespace

CMainviewGroupView::CMainviewGroupView(QWidget* pParent) : CMainTreeView(pParent)
{
    setAcceptDrops(true);
    CreateMenus();
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &CMainviewGroupView::OnShowMenu);
    // With no host both queries answer false, so the menu can be prepared before SetHost is given
    // a real one. The talking query needs no host.
    SetHost(nullptr);
    m_queries.fnTalking = [](const StreamHandle& hStream)
    { return CSingleton<Vexmira::CStreamVoiceIntercom>::GetInstance()->IsTalking(hStream); };
}

// The queries keep the bare pointer. The host has to outlive the view, or SetHost(nullptr) has to
// be called before it goes.
void CMainviewGroupView::SetHost(ILiveViewHost* pHost)
{
    m_queries.fnPreviewing = [pHost](const StreamHandle& hStream)
    { return pHost != nullptr && pHost->IsStreamPreviewing(hStream); };
    m_queries.fnRecording = [pHost](const StreamHandle& hStream)
    { return pHost != nullptr && pHost->IsStreamRecording(hStream); };
}

QAction* CMainviewGroupView::AddAction(QMenu* pMenu, const QString& strText, const QString& strIcon,
                                       bool bEnabled)
{
    QAction* pAction = pMenu->addAction(QIcon(GetCachedPixmap(strIcon)), strText);
    pAction->setEnabled(bEnabled);
    // Each item leads to the same slot, which tells them apart by the sender; a new item therefore
    // needs its own branch in OnMenuTriggered.
    connect(pAction, &QAction::triggered, this, &CMainviewGroupView::OnMenuTriggered);
    return pAction;
}

void CMainviewGroupView::CreateMenus()
{
    // The null tests make a second call harmless. The view is the parent of the menus, so Qt
    // deletes them with it.
    if (m_pCameraMenu == nullptr)
    {
        m_pCameraMenu = new QMenu(this);
        m_pSnapshotAction = AddAction(m_pCameraMenu, tr("Snapshot"),
                                      QStringLiteral(":/images/MainView/Preview/snapshot.png"), false);
        m_pRecordAction = AddAction(m_pCameraMenu, tr("Start Recording"),
                                    QStringLiteral(":/images/MainView/Preview/record.png"), false);
        m_pCameraMenu->addSeparator();
        m_pTalkAction = AddAction(m_pCameraMenu, tr("Start Talking"),
                                  QStringLiteral(":/images/MainView/Preview/speech.png"), false);
        m_pStateAction = AddAction(m_pCameraMenu, tr("Camera State"),
                                   QStringLiteral(":/images/MainView/Preview/StreamState.png"), false);
        m_pConfigAction = AddAction(m_pCameraMenu, tr("Camera Configure"),
                                    QStringLiteral(":/images/MainView/Preview/stream_configure.png"), false);
        m_pSyncTimeAction = AddAction(m_pCameraMenu, tr("Synchronize Time"),
                                      QStringLiteral(":/images/MainView/Preview/Synchronization.png"), false);
        m_pCameraMenu->addSeparator();
        m_pMainStreamAction = AddAction(m_pCameraMenu, tr("Main Stream"), s_strUnmarked, true);
        m_pSubStreamAction = AddAction(m_pCameraMenu, tr("Sub Stream"), s_strUnmarked, true);
    }
    if (m_pGroupMenu == nullptr)
    {
        m_pGroupMenu = new QMenu(this);
        m_pAllExpandAction = AddAction(m_pGroupMenu, tr("All Expand"), s_strUnmarked, true);
        m_pAllShrinkAction = AddAction(m_pGroupMenu, tr("All Shrink"), s_strUnmarked, true);
        m_pGroupMenu->addSeparator();
        m_pAllMainStreamAction = AddAction(m_pGroupMenu, tr("All Main Stream"), s_strUnmarked, true);
        m_pAllSubStreamAction = AddAction(m_pGroupMenu, tr("All Sub Stream"), s_strUnmarked, true);
    }
}

// Takes effect when the menu was last prepared for this very stream: with the menu on stream 7, a
// call for stream 9 changes nothing. The three setters below follow the same rule, so news about
// one camera does not alter the menu of another.
void CMainviewGroupView::EnablePreviewActions(uint32_t uStream)
{
    if (uStream == NO_STREAM || uStream != m_uMenuStream)
        return;
    m_pSnapshotAction->setEnabled(true);
    m_pRecordAction->setEnabled(true);
}

void CMainviewGroupView::DisablePreviewActions(uint32_t uStream)
{
    if (uStream == NO_STREAM || uStream != m_uMenuStream)
        return;
    m_pSnapshotAction->setEnabled(false);
    m_pRecordAction->setEnabled(false);
}

void CMainviewGroupView::SetTalkState(bool bTalking, uint32_t uStream)
{
    if (uStream == NO_STREAM || uStream != m_uMenuStream)
        return;
    m_pTalkAction->setText(bTalking ? tr("Stop Talking") : tr("Start Talking"));
    m_pTalkAction->setIcon(
        QIcon(GetCachedPixmap(bTalking ? QStringLiteral(":/images/MainView/Preview/Talking.png")
                                       : QStringLiteral(":/images/MainView/Preview/speech.png"))));
}

void CMainviewGroupView::SetRecordState(bool bRecording, uint32_t uStream)
{
    if (uStream == NO_STREAM || uStream != m_uMenuStream)
        return;
    m_pRecordAction->setText(bRecording ? tr("Stop Recording") : tr("Start Recording"));
    m_pRecordAction->setIcon(
        QIcon(GetCachedPixmap(bRecording ? QStringLiteral(":/images/MainView/Preview/Recording.png")
                                         : QStringLiteral(":/images/MainView/Preview/record.png"))));
}

void CMainviewGroupView::mousePressEvent(QMouseEvent* pEvent)
{
    CTableView::mousePressEvent(pEvent);
    const QPoint pos = pEvent->position().toPoint();
    if (pEvent->button() == Qt::LeftButton)
        m_pressPos = pos;
    const QModelIndex idx = indexAt(pos);
    if (idx.isValid())
    {
        // Runs for each button, so a right press makes the row current before the menu is asked
        // for.
        setCurrentIndex(idx);
        emit PressedSig(idx);
    }
}

void CMainviewGroupView::mouseReleaseEvent(QMouseEvent* pEvent)
{
    m_pressPos = QPoint();
    CTreeView::mouseReleaseEvent(pEvent);
}

void CMainviewGroupView::mouseMoveEvent(QMouseEvent* pEvent)
{
    // The state has to be set before the base handler runs: Qt's item views start a drag from a
    // move made in this state, once the pointer is far enough from the press.
    if (!m_pressPos.isNull())
        setState(QAbstractItemView::DraggingState);
    CTableView::mouseMoveEvent(pEvent);
}

// Packs a row as two numbers: the group's row and the camera's row within it, or -1 for a whole
// group. The third camera of the second group gives 1 and 2, the second group itself 1 and -1. An
// invalid index or one of another model gives false and empty bytes.
bool CMainviewGroupView::BuildDragPayload(const QModelIndex& index, QByteArray& bytes,
                                          QString& strPixmap) const
{
    bytes.clear();
    auto* pModel = qobject_cast<CMainviewGroupModel*>(model());
    if (pModel == nullptr || !index.isValid() || index.model() != pModel)
        return false;
    QStandardItem* pItem = pModel->itemFromIndex(index.siblingAtColumn(0));
    if (dynamic_cast<CStreamItem*>(pItem) != nullptr)
    {
        g_EncodeDragData(index.parent().row(), index.row(), bytes);
        strPixmap = QStringLiteral(":/images/public/TreeView/camera.png");
        return true;
    }
    if (dynamic_cast<CGroupItem*>(pItem) != nullptr)
    {
        g_EncodeDragData(index.row(), -1, bytes);
        strPixmap = QStringLiteral(":/images/Import/GroupList/group.png");
        return true;
    }
    return false;
}

void CMainviewGroupView::startDrag(Qt::DropActions /*supportedActions*/)
{
    // The row is read before the position is cleared. The clearing has to happen here because a
    // drag can swallow the release event that would otherwise do it.
    const QModelIndex idx = indexAt(m_pressPos);
    m_pressPos = QPoint();
    QByteArray bytes;
    QString strPixmap;
    if (!BuildDragPayload(idx, bytes, strPixmap))
        return;
    auto* pData = new QMimeData;
    pData->setData(s_strDragType, bytes);
    // Qt deletes the drag object after the drag, and the drag owns the data set on it; neither is
    // deleted here.
    auto* pDrag = new QDrag(this);
    pDrag->setMimeData(pData);
    pDrag->setPixmap(GetCachedPixmap(strPixmap));
    pDrag->exec(Qt::MoveAction);
}

void CMainviewGroupView::dragEnterEvent(QDragEnterEvent* pEvent)
{
    HandleDragEnter(pEvent, pEvent->source());
}

void CMainviewGroupView::dragMoveEvent(QDragMoveEvent* pEvent)
{
    HandleDragMove(pEvent, pEvent->source());
}

void CMainviewGroupView::dropEvent(QDropEvent* pEvent)
{
    HandleDrop(pEvent, pEvent->source());
}

// Lets in a play window or another tree of this class; the tree's own drags and those of other
// programs, whose source is null, are refused.
void CMainviewGroupView::HandleDragEnter(QDragEnterEvent* pEvent, QObject* pSource)
{
    const bool bFromWindow = qobject_cast<CPreviewPlayWnd*>(pSource) != nullptr;
    const bool bFromOtherTree = qobject_cast<CMainviewGroupView*>(pSource) != nullptr && pSource != this;
    if (bFromWindow || bFromOtherTree)
    {
        pEvent->setDropAction(Qt::MoveAction);
        pEvent->accept();
    }
    else
    {
        pEvent->ignore();
    }
}

void CMainviewGroupView::HandleDragMove(QDragMoveEvent* pEvent, QObject* pSource)
{
    // Wider than the test on entering: a source inside the program other than this tree is enough
    // here.
    if (pSource != nullptr && pSource != this)
    {
        pEvent->setDropAction(Qt::MoveAction);
        pEvent->accept();
    }
    else
    {
        pEvent->ignore();
    }
}

void CMainviewGroupView::HandleDrop(QDropEvent* pEvent, QObject* pSource)
{
    if (pSource == nullptr || pSource == this)
    {
        pEvent->ignore();
        return;
    }
    // Without the format no signal goes out, though the drop is still accepted as a move.
    if (pEvent->mimeData() != nullptr && pEvent->mimeData()->hasFormat(s_strDragType))
    {
        // The live view resolves the rows; a row gone meanwhile reads as empty space.
        const QModelIndex idx = indexAt(pEvent->position().toPoint());
        // A top-level row has an invalid parent, whose row is -1. The third camera of the second
        // group is thus reported as 1 and 2, the second group as -1 and 1, and empty space as -1
        // and -1. For a group this is the reverse of the order in the drag payload.
        const int iParent = idx.isValid() ? idx.parent().row() : -1;
        const int iRow = idx.isValid() ? idx.row() : -1;
        emit DropSig(iParent, iRow, pSource);
    }
    pEvent->setDropAction(Qt::MoveAction);
    pEvent->accept();
}

QModelIndex CMainviewGroupView::SingleSelectedRow() const
{
    if (selectionModel() == nullptr)
        return {};
    const QModelIndexList rows = selectionModel()->selectedRows(0);
    // An empty or multiple selection gives an invalid index, which the callers treat as nothing to
    // act on.
    return rows.size() == 1 ? rows.front() : QModelIndex();
}

// Chooses by the selection, not by the place of the click: a row with a parent is a camera, one
// without is a group. A null result means that no menu is shown.
QMenu* CMainviewGroupView::PrepareMenu()
{
    const QModelIndex row = SingleSelectedRow();
    CGroupModel* pModel = GroupModelOf(model());
    if (!row.isValid() || pModel == nullptr)
        return nullptr;
    if (row.parent().isValid())
    {
        const StreamHandle hStream = pModel->GetStreamByIndex(row);
        try
        {
            PrepareCameraMenu(hStream);
            return m_pCameraMenu;
        }
        catch (const CHandleException&)
        {
            // A camera gone, or a fixed row that holds none: no menu.
            return nullptr;
        }
    }
    PrepareGroupMenu(row);
    return m_pGroupMenu;
}

void CMainviewGroupView::PrepareCameraMenu(const StreamHandle& hStream)
{
    // The state is gathered in full before the menu is touched. If the camera is gone, the
    // exception leaves here with the items and m_uMenuStream as they were.
    CameraMenuState state;
    state.bZeroChannel = IsZeroChannel(hStream);
    const Vexmira::StreamInfo info = InfoOf(hStream);
    state.uStream = static_cast<uint32_t>(info.LSH);
    state.iStreamType = info.StreamType;
    state.bPreviewing = m_queries.fnPreviewing && m_queries.fnPreviewing(hStream);
    state.bRecording = m_queries.fnRecording && m_queries.fnRecording(hStream);
    state.bTalking = m_queries.fnTalking && m_queries.fnTalking(hStream);
    ApplyCameraMenuState(state);
}

void CMainviewGroupView::ApplyCameraMenuState(const CameraMenuState& state)
{
    // Set before the two state setters below, which get it as their stream and change nothing
    // while it is NO_STREAM.
    m_uMenuStream = state.uStream;
    // A zero channel can be recorded while previewing but offers no snapshot, state or stream
    // type.
    m_pSnapshotAction->setEnabled(state.bPreviewing && !state.bZeroChannel);
    m_pRecordAction->setEnabled(state.bPreviewing);
    m_pStateAction->setEnabled(!state.bZeroChannel);
    m_pMainStreamAction->setEnabled(!state.bZeroChannel);
    m_pSubStreamAction->setEnabled(!state.bZeroChannel);
    m_pTalkAction->setEnabled(true);
    m_pConfigAction->setEnabled(true);
    m_pSyncTimeAction->setEnabled(true);
    SetTalkState(state.bTalking, m_uMenuStream);
    SetRecordState(state.bRecording, m_uMenuStream);
    Mark(m_pMainStreamAction, state.iStreamType == MAIN_STREAM);
    Mark(m_pSubStreamAction, state.iStreamType != MAIN_STREAM);
}

void CMainviewGroupView::PrepareGroupMenu(const QModelIndex& group)
{
    CGroupModel* pModel = GroupModelOf(model());
    // Expand state over the groups of the manager that this tree shows.
    std::vector<Vexmira::CHandle<Vexmira::CGroup>> vecGroups;
    CSingleton<Vexmira::CGroupMgr>::GetInstance()->GetAllGroups(vecGroups);
    int iShown = 0;
    int iExpanded = 0;
    for (const auto& hGroup : vecGroups)
    {
        const int iRow = pModel->FindGroupRow(hGroup);
        if (iRow < 0)
            continue;
        ++iShown;
        iExpanded += isExpanded(pModel->index(iRow, 0)) ? 1 : 0;
    }
    // With three groups shown, three expanded marks All Expand, none expanded marks All Shrink,
    // and one or two mark neither. With no group shown, All Expand is marked.
    Mark(m_pAllExpandAction, iShown == 0 || iExpanded == iShown);
    Mark(m_pAllShrinkAction, iShown != 0 && iExpanded == 0);
    // Stream state over the group's cameras, zero channels left out.
    int iMain = 0;
    int iSub = 0;
    for (const StreamHandle& hStream : pModel->GetStreams(group.row()))
    {
        try
        {
            if (IsZeroChannel(hStream))
                continue;
            (InfoOf(hStream).StreamType == MAIN_STREAM ? iMain : iSub) += 1;
        }
        catch (const CHandleException&)
        {
            // A camera gone meanwhile counts for neither stream.
        }
    }
    const bool bAny = iMain + iSub > 0;
    // Mixed types mark neither item: four main and no sub marks All Main Stream, four sub and no
    // main marks All Sub Stream, two of each marks none. A group without countable cameras also
    // marks none.
    Mark(m_pAllMainStreamAction, bAny && iSub == 0);
    Mark(m_pAllSubStreamAction, bAny && iSub != 0 && iMain == 0);
}

void CMainviewGroupView::OnShowMenu(QPoint /*pos*/)
{
    if (QMenu* pMenu = PrepareMenu())
        pMenu->exec(QCursor::pos());
}

void CMainviewGroupView::OnMenuTriggered()
{
    // sender() is valid just while a signal is being delivered, so this slot cannot be called
    // directly. The first six items hand on the stream stored at preparation; the stream type
    // items read the selection again.
    const QObject* pAction = sender();
    if (pAction == m_pSnapshotAction)
        emit SignalMenuSnapshot(m_uMenuStream);
    else if (pAction == m_pRecordAction)
        emit SignalMenuRecord(m_uMenuStream);
    else if (pAction == m_pTalkAction)
        emit SignalMenuVoiceTalk(m_uMenuStream);
    else if (pAction == m_pStateAction)
        emit SignalMenuShowState(m_uMenuStream);
    else if (pAction == m_pConfigAction)
        emit SignalMenuShowConfig(m_uMenuStream);
    else if (pAction == m_pSyncTimeAction)
        emit SignalMenuCheckTime(m_uMenuStream);
    else if (pAction == m_pMainStreamAction || pAction == m_pSubStreamAction)
        SetStreamTypeOfSelected(pAction == m_pMainStreamAction ? MAIN_STREAM : SUB_STREAM);
    else if (pAction == m_pAllExpandAction || pAction == m_pAllShrinkAction)
        ExpandAll(pAction == m_pAllExpandAction);
    else if (pAction == m_pAllMainStreamAction || pAction == m_pAllSubStreamAction)
        SetStreamTypeOfGroup(pAction == m_pAllMainStreamAction ? MAIN_STREAM : SUB_STREAM);
}

void CMainviewGroupView::SetStreamTypeOfSelected(int iStreamType)
{
    const QModelIndex row = SingleSelectedRow();
    CGroupModel* pModel = GroupModelOf(model());
    // An invalid row has an invalid parent as well, so this one test covers no selection and a
    // group row.
    if (!row.parent().isValid() || pModel == nullptr)
        return;
    try
    {
        const StreamHandle hStream = pModel->GetStreamByIndex(row);
        if (InfoOf(hStream).StreamType == iStreamType || IsZeroChannel(hStream))
            return;
        if (ChangeStreamType(hStream, iStreamType))
            CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
                tr("Save successful. It will take effect after reconnecting."), this, false);
    }
    catch (const CHandleException&)
    {
        // The camera went meanwhile: nothing to change.
    }
}

void CMainviewGroupView::SetStreamTypeOfGroup(int iStreamType)
{
    const QModelIndex row = SingleSelectedRow();
    CGroupModel* pModel = GroupModelOf(model());
    if (!row.isValid() || row.parent().isValid() || pModel == nullptr)
        return;
    // Two passes: first the cameras that need a change are collected, then they are changed. Of
    // five cameras with one zero channel and one already of the type, three remain; if one of them
    // refuses, iSet is 2 and iSkipped is 1.
    std::vector<StreamHandle> vecTodo;
    for (const StreamHandle& hStream : pModel->GetStreams(row.row()))
    {
        try
        {
            if (!IsZeroChannel(hStream) && InfoOf(hStream).StreamType != iStreamType)
                vecTodo.push_back(hStream);
        }
        catch (const CHandleException&)
        {
            // A camera gone meanwhile is not changed.
        }
    }
    int iSet = 0;
    int iSkipped = 0;
    for (const StreamHandle& hStream : vecTodo)
    {
        try
        {
            (ChangeStreamType(hStream, iStreamType) ? iSet : iSkipped) += 1;
        }
        catch (const CHandleException&)
        {
            // A camera gone meanwhile counts as neither set nor skipped.
        }
    }
    QString strNotice;
    if (iSet > 0)
        strNotice = tr("Setting succeed, it will take effect after reconnecting.");
    if (iSkipped > 0)
    {
        // Cameras the user may not change keep their type; the user learns how many.
        const QString strSkipped = tr("%n camera(s) skipped without the permission.", "", iSkipped);
        strNotice = strNotice.isEmpty() ? strSkipped : strNotice + ' ' + strSkipped;
    }
    if (!strNotice.isEmpty())
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(strNotice, this, false);
}

void CMainviewGroupView::ExpandAll(bool bExpand)
{
    CGroupModel* pModel = GroupModelOf(model());
    if (pModel == nullptr)
        return;
    // Walks the manager's groups like PrepareGroupMenu, so that the marks there count the same
    // rows that are changed here.
    std::vector<Vexmira::CHandle<Vexmira::CGroup>> vecGroups;
    CSingleton<Vexmira::CGroupMgr>::GetInstance()->GetAllGroups(vecGroups);
    for (const auto& hGroup : vecGroups)
    {
        const int iRow = pModel->FindGroupRow(hGroup);
        if (iRow >= 0)
            setExpanded(pModel->index(iRow, 0), bExpand);
    }
}

#include "moc_CMainviewGroupView.cpp"
