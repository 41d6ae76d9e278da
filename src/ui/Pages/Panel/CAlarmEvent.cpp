/*
 * Shows alarms and events in one table view that swaps between two sort-filter proxies, one over
 * the panel's own CAlarmModel and one over the shared event model. InitTable builds the models and
 * SwitchList gives the view one of the proxies, while rows inserted in either proxy feed the text
 * line through SetInformation. m_iPageMode divides the behaviour: docked, the panel folds between
 * two fixed heights and can fold itself by timer; as a page, the mouse and timer handlers return
 * early. Clicks and edits in the table arrive as proxy indexes and are mapped to the source model
 * before its keys are read.
 */
#include "CAlarmEvent.h"

#include "AlarmRowEmail.h"
#include "CAlarmModel.h"
#include "CAlarmNotationCache.h"
#include "CAlarmPreviewWnd.h"
#include "ui_CAlarmEvent.h"

#include "Alarm/Core/CAlarmInfo.h"
#include "Alarm/Core/CAlarmMgr.h"
#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "BusinessRelated/Permission.h"
#include "Frame/PageTypes.h"
#include "InfoMgr/CGroupMgr.h"
#include "InfoMgr/CStream.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "InfoMgr/UserMgr/RightKind.h"
#include "Public/CSingleton.h"
#include "Public/CWarningDlg.h"
#include "Public/Model/CModelMgr.h"
#include "Public/Table/CTableView.h"
#include "Public/Table/ItemRoles.h"
#include "Public/UiUtilities.h"
#include "Shell/LogAttachment.h"
#include "WalluxBridge/CWalluxBridge.h"

#include <QCursor>
#include <QHeaderView>
#include <QMenu>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTimer>

#include <utility>

namespace
{

// The same bits as -1 in a signed key; ShowRowPicture opens nothing for it.
constexpr uint32_t kNoPictureLSH = 0xFFFFFFFFu;
// The largest trim that leaves the sorting on: 16 removed rows stay below the limit, 17 put the
// sorting aside for the block.
constexpr int kScatteredTrim = 16;

// Builds the key under which a notation waits in m_pNotations. OnEditingFinished stores under it
// and OnAlarmRowInserted looks it up, so both must pass the cell of the preview column and read
// the same roles.
AlarmNotationKey NotationKeyOf(const QModelIndex& preview)
{
    AlarmNotationKey key;
    key.iAlarmType = preview.data(VxRole::AlarmTypeRole).toInt();
    key.iSourceType = preview.data(VxRole::AlarmSourceTypeRole).toInt();
    key.uSourceLSH = preview.data(VxRole::DeviceKeyRole).toUInt();
    key.uChannelLSH = preview.data(VxRole::ChannelKeyRole).toUInt();
    key.i64AlarmTime = preview.data(VxRole::AlarmTimeRole).toLongLong();
    return key;
}

} // namespace

// InitTable has to run before the check boxes are set at the end, because OnStateChanged writes
// its filter into m_pAlarmProxy.
CAlarmEvent::CAlarmEvent(QWidget* pParent)
    : CBaseFrame(pParent), m_pUi(std::make_unique<Ui::CAlarmEventClass>())
{
    m_pUi->setupUi(this);
    m_pUi->pFrameDown->setFixedHeight(
        RowHeightForText(m_pUi->pMotionChBox, m_pUi->pMotionChBox->text(), 35, 18));
    setObjectName("CAlarmEvent");
    InitTable();
    // Starts as the collapsed strip. The Raise(false) emitted here comes before a caller has the
    // object to connect to, so the owner has to take the first state from the height or from
    // IsRaised.
    HideContent();

    m_pNotations = std::make_unique<CAlarmNotationCache>();
    m_pAutoHideTimer = new QTimer(this);
    connect(m_pUi->m_pBtnAlarm, &QToolButton::clicked, this, &CAlarmEvent::OnAlarmbtnClicked);
    connect(m_pUi->m_pBtnEvents, &QToolButton::clicked, this, &CAlarmEvent::OnEventBtnClicked);
    connect(m_pUi->m_pClearAlarmBtn, &QToolButton::clicked, this, &CAlarmEvent::OnClear);
    connect(m_pUi->m_pVoiceBtn, &QToolButton::clicked, this, &CAlarmEvent::OnVoiceBtnClicked);
    connect(m_pUi->m_pAlarmAutoPreviewBtn, &QToolButton::clicked, this,
            &CAlarmEvent::OnAutoPreviewBtnClicked);
    connect(m_pUi->m_pLockBtn, &QPushButton::clicked, this, &CAlarmEvent::OnLock);
    connect(m_pUi->pAlarmView, &CTableView::ClickedBtn, this, &CAlarmEvent::OnClickAction);
    connect(m_pUi->pAlarmView, &CTableView::SignalEditingFinished, this, &CAlarmEvent::OnEditingFinished);
    connect(m_pAutoHideTimer, &QTimer::timeout, this, &CAlarmEvent::OnAutoHide);
    m_pArmingTimer = new QTimer(this);
    connect(m_pArmingTimer, &QTimer::timeout, this, &CAlarmEvent::OnArmingPoll);
    m_pArmingTimer->start(1000);
    // Asked once right away, so that the text line does not wait a second for the first answer.
    OnArmingPoll();
    connect(m_pUi->pAlarmView->header(), &QHeaderView::sectionClicked, this, &CAlarmEvent::OnSortTable);
    SetLockLook(false);

    for (QCheckBox* pBox : {m_pUi->pMotionChBox, m_pUi->pVideoChBox, m_pUi->pInputChBox, m_pUi->pDeviceChBox,
                            m_pUi->m_pOtherChBox})
    {
        // Connected before the box is checked: the change from unchecked to checked is what runs
        // OnStateChanged and builds the filter.
        connect(pBox, &QCheckBox::stateChanged, this, &CAlarmEvent::OnStateChanged);
        pBox->setChecked(true);
    }
}

// Defaulted here and not in the header, because the unique_ptr members need the complete Ui and
// CAlarmNotationCache types to delete them.
CAlarmEvent::~CAlarmEvent() = default;

int CAlarmEvent::GetPageType()
{
    return PageType::AlarmEvent;
}

// Returns at once when on_btnMaxsize_clicked has already set page mode, so ShowMaxSize is not
// emitted twice. m_bContentShown goes to false although the list is visible, as it describes the
// docked strip only.
void CAlarmEvent::OnPageOpen()
{
    if (IsPageMode())
        return;
    m_bContentShown = false;
    OnMaxsizeState();
    emit ShowMaxSize();
}

CTableView* CAlarmEvent::GetView() const
{
    return m_pUi->pAlarmView;
}

QPushButton* CAlarmEvent::RaiseButton() const
{
    return m_pUi->btnShowHideContent;
}

QPushButton* CAlarmEvent::MaxButton() const
{
    return m_pUi->btnMaxsize;
}

void CAlarmEvent::InitTable()
{
    CTableView* pView = m_pUi->pAlarmView;
    pView->SetMouseTracking(true);
    pView->setSortingEnabled(true);
    pView->setAutoScroll(false);
    pView->setSelectionMode(QAbstractItemView::ContiguousSelection);
    pView->setSelectionBehavior(QAbstractItemView::SelectRows);
    pView->setRootIsDecorated(false);
    // Rows of one height: a storm of alarms moves hundreds of rows at once, laid out in one step.
    pView->setUniformRowHeights(true);

    m_pAlarmModel = new CAlarmModel(this);
    m_pAlarmProxy = new QSortFilterProxyModel(this);
    m_pAlarmProxy->setSourceModel(m_pAlarmModel);
    m_pAlarmProxy->setFilterKeyColumn(CAlarmModel::ColumnContent);
    m_pAlarmProxy->setFilterRole(CAlarmModel::FilterKeyRole);
    m_pAlarmProxy->setSortRole(VxRole::SortKeyRole);

    // Null when the manager yields no QStandardItemModel for this key. The event proxy then stays
    // without a source, and OnClear tests the pointer before using it.
    m_pEventModel = qobject_cast<QStandardItemModel*>(
        Vexmira::CSingleton<CModelMgr>::GetInstance()->GetModel(CModelMgr::EventModelKey));
    m_pEventProxy = new QSortFilterProxyModel(this);
    if (m_pEventModel != nullptr)
        m_pEventProxy->setSourceModel(m_pEventModel);

    pView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(pView, &QWidget::customContextMenuRequested, this, &CAlarmEvent::RightMouseResponse);
    // The view needs its model before the sortByColumn call below, which sorts whatever model is
    // set at that moment.
    SwitchList(true);
    pView->sortByColumn(0, Qt::DescendingOrder);

    connect(m_pAlarmModel, &CAlarmModel::SignalOutoPreview, this, &CAlarmEvent::OnAutoPreview);
    // Many rows trimmed from a sorted list come out as many scattered removals: the proxy follows the
    // model's order for the block and sorts once after it.
    connect(m_pAlarmModel, &CAlarmModel::SignalBlockAboutToChange, this,
            [this](int iTrimmed)
            {
                // Column and order are saved before sort(-1), which replaces both in the proxy and
                // returns it to the model's order. A trim of 20 rows gets here; after one of 10,
                // or with an unsorted proxy, m_iBlockSortColumn stays -1 and the end of the block
                // sorts nothing.
                if (iTrimmed > kScatteredTrim && m_pAlarmProxy->sortColumn() >= 0)
                {
                    m_iBlockSortColumn = m_pAlarmProxy->sortColumn();
                    m_blockSortOrder = m_pAlarmProxy->sortOrder();
                    m_pAlarmProxy->sort(-1);
                }
            });
    connect(m_pAlarmModel, &CAlarmModel::SignalBlockChanged, this,
            [this]
            {
                // The exchange hands on the saved column and sets the member back to -1, so that a
                // later small block does not sort again.
                if (m_iBlockSortColumn >= 0)
                    m_pAlarmProxy->sort(std::exchange(m_iBlockSortColumn, -1), m_blockSortOrder);
                // The block's rows were announced before their cells were filled: the preview window's
                // steps follow once they are.
                if (CAlarmPreviewWnd* pPreview = CAlarmPreviewWnd::Find(this))
                    pPreview->OnUpdateState();
            });
    // Both proxies stay connected whichever list the view shows, so rows arriving in the hidden
    // list still change the text line.
    connect(m_pAlarmProxy, &QAbstractItemModel::rowsInserted, this, &CAlarmEvent::OnAlarmRowInserted);
    connect(m_pEventProxy, &QAbstractItemModel::rowsInserted, this, &CAlarmEvent::OnEventRowInserted);
    m_pUi->m_pAlarmAutoPreviewBtn->setToolTip(tr("Open AutoPreview"));
    m_pUi->m_pClearAlarmBtn->setToolTip(tr("Clear Info"));
    m_pUi->m_pVoiceBtn->setToolTip(tr("Open Sound"));
    m_pUi->m_pLockBtn->setToolTip(tr("Auto Hide"));
    m_pUi->btnMaxsize->setToolTip(tr("Maximize"));
    m_pUi->btnShowHideContent->setToolTip(tr("Show"));
}

// Puts the alarm or the event proxy into the view and marks the matching button. It does not set
// m_bAlarmListShown: the callers do that first, and the click and edit handlers rely on the flag
// agreeing with the view. Whether the TV-wall column shows is decided on each switch to the alarm
// list, so a library loaded later appears only after the next switch.
void CAlarmEvent::SwitchList(bool bAlarm)
{
    CTableView* pView = m_pUi->pAlarmView;
    SetStyleState(m_pUi->m_pBtnAlarm, "selected", bAlarm);
    SetStyleState(m_pUi->m_pBtnEvents, "selected", !bAlarm);
    // setModel gives the view another selection model. The old one is cut off here and the new one
    // connected at the end; without that, selecting rows would no longer reach OnSelectionChanged.
    if (pView->selectionModel() != nullptr)
        disconnect(pView->selectionModel(), nullptr, this, nullptr);
    if (bAlarm)
    {
        pView->setModel(m_pAlarmProxy);
        // Wide enough for the header texts and the sort mark.
        const int widths[] = {50, 140, 90, 200, 200, 60, 80};
        // Covers columns 0 to 6; the TV-wall column gets its width separately.
        for (int iColumn = 0; iColumn < 7; ++iColumn)
            pView->setColumnWidth(iColumn, widths[iColumn]);
        pView->setColumnWidth(CAlarmModel::ColumnTvWall, 110);
        // Only while the TV-wall library is there to show the camera.
        pView->setColumnHidden(CAlarmModel::ColumnTvWall,
                               !Vexmira::CSingleton<CWalluxBridge>::GetInstance()->IsLoaded());
    }
    else
    {
        pView->setModel(m_pEventProxy);
        pView->setColumnWidth(0, 120);
    }
    connect(pView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CAlarmEvent::OnSelectionChanged);
}

// Switches only when the other list is showing, since SwitchList sets the model and column widths
// anew and would undo widths the user has dragged. A docked strip is raised in either case.
void CAlarmEvent::OnAlarmbtnClicked()
{
    if (!m_bAlarmListShown)
    {
        m_bAlarmListShown = true;
        SwitchList(true);
    }
    if (!IsPageMode())
        ShowContent();
}

void CAlarmEvent::OnEventBtnClicked()
{
    if (m_bAlarmListShown)
    {
        m_bAlarmListShown = false;
        SwitchList(false);
    }
    if (!IsPageMode())
        ShowContent();
}

// The height is fixed before Raise(true) goes out, so a listener that places the panel by its
// height already finds 215.
void CAlarmEvent::ShowContent()
{
    m_bContentShown = true;
    setFixedHeight(RAISED_HEIGHT);
    m_pUi->pAlarmView->show();
    m_pUi->pFrameDown->show();
    SetStyleState(m_pUi->btnShowHideContent, "contentShown", true);
    m_pUi->btnShowHideContent->setToolTip(tr("Hide"));
    emit Raise(true);
}

void CAlarmEvent::HideContent()
{
    m_bContentShown = false;
    m_pUi->pAlarmView->hide();
    m_pUi->pFrameDown->hide();
    // The strip keeps its title bar only; the main window places it by this height.
    setFixedHeight(DOCKED_HEIGHT);
    SetStyleState(m_pUi->btnShowHideContent, "contentShown", false);
    m_pUi->btnShowHideContent->setToolTip(tr("Show"));
    emit Raise(false);
}

// Qt connects this slot by its name during setupUi, so renaming it or the button breaks the click
// without a compile error. It toggles on m_bContentShown, and enterEvent and OnAutoHide call it
// too, each having to know which way it will go.
void CAlarmEvent::on_btnShowHideContent_clicked()
{
    show();
    m_pUi->btnMaxsize->show();
    m_pUi->btnShowHideContent->show();
    if (m_bContentShown)
        HideContent();
    else
        ShowContent();
}

void CAlarmEvent::SetLockLook(bool bAutoHide)
{
    SetStyleState(m_pUi->m_pLockBtn, "autoHide", bAutoHide);
    m_pUi->m_pLockBtn->setToolTip(bAutoHide ? tr("Lock") : tr("Auto Hide"));
}

// Toggles auto-hide for the docked strip; a page cannot fold, so there the flag is just cleared.
// The look is set from the negated flag before the flag itself changes, so the two lines belong
// together in this order.
void CAlarmEvent::OnLock()
{
    if (IsPageMode())
    {
        m_bAutoHide = false;
        return;
    }
    SetLockLook(!m_bAutoHide);
    m_bAutoHide = !m_bAutoHide;
}

void CAlarmEvent::enterEvent(QEnterEvent* pEvent)
{
    CBaseFrame::enterEvent(pEvent);
    if (IsPageMode())
        return;
    // Coming back within the second cancels the pending fold.
    m_pAutoHideTimer->stop();
    if (m_bAutoHide && !m_bContentShown)
        on_btnShowHideContent_clicked();
}

void CAlarmEvent::leaveEvent(QEvent* pEvent)
{
    CBaseFrame::leaveEvent(pEvent);
    if (IsPageMode())
        return;
    // Only an open list with auto-hide on is timed, which is what lets OnAutoHide use the toggle
    // to fold it.
    if (m_bAutoHide && m_bContentShown)
        m_pAutoHideTimer->start(1000);
}

void CAlarmEvent::OnAutoHide()
{
    if (IsPageMode())
        return;
    on_btnShowHideContent_clicked();
    // The timer repeats; left running, it would open and fold the panel in turn each second.
    m_pAutoHideTimer->stop();
}

// Page mode is set before the two signals, so an OnPageOpen called while the tab opens finds it
// set and returns.
void CAlarmEvent::on_btnMaxsize_clicked()
{
    m_bContentShown = false;
    OnMaxsizeState();
    emit ShowAlarmToTab(PageType::AlarmEvent);
    emit ShowMaxSize();
}

// Turns the panel into a page. Docked, setFixedHeight has tied minimum and maximum height
// together, so both are released here or the page would stay 30 or 215 pixels high. Auto-hide ends
// and its timer stops, because the button that controls it is hidden.
void CAlarmEvent::OnMaxsizeState()
{
    m_pUi->btnMaxsize->hide();
    m_pUi->btnShowHideContent->hide();
    m_pUi->pAlarmView->show();
    m_pUi->pFrameDown->show();
    setMinimumHeight(0);
    setMaximumHeight(QWIDGETSIZE_MAX);
    m_pUi->m_pLockBtn->hide();
    m_bAutoHide = false;
    m_pAutoHideTimer->stop();
    m_iPageMode = 1;
}

// Reverses OnMaxsizeState and always ends folded with auto-hide off, whatever the state before the
// page was opened. HideContent emits Raise(false) while m_iPageMode is still 1, so a directly
// connected listener that asks IsPageMode still gets true.
void CAlarmEvent::OnCloseTab()
{
    show();
    m_pUi->btnMaxsize->show();
    m_pUi->btnShowHideContent->show();
    m_pUi->m_pLockBtn->show();
    HideContent();
    m_bAutoHide = false;
    SetLockLook(false);
    m_iPageMode = 0;
}

// The icon shows the state just set, while the tooltip names what the next click will do.
// OnAutoPreviewBtnClicked follows the same pattern.
void CAlarmEvent::OnVoiceBtnClicked()
{
    const bool bOn = !m_pAlarmModel->IsSoundOn();
    m_pAlarmModel->SetSoundOn(bOn);
    m_pUi->m_pVoiceBtn->setIcon(
        QIcon(bOn ? ":/images/public/Volume/OpenSound.png" : ":/images/public/Volume/CloseSound.png"));
    m_pUi->m_pVoiceBtn->setToolTip(bOn ? tr("Close Sound") : tr("Open Sound"));
}

void CAlarmEvent::OnAutoPreviewBtnClicked()
{
    if (m_pAlarmModel == nullptr)
        return;
    const bool bOn = !m_pAlarmModel->IsAutoPreview();
    m_pAlarmModel->SetAutoPreview(bOn);
    m_pUi->m_pAlarmAutoPreviewBtn->setIcon(
        QIcon(bOn ? ":/images/AlarmEvent/AlarmPreview.png" : ":/images/AlarmEvent/Alarm.png"));
    m_pUi->m_pAlarmAutoPreviewBtn->setToolTip(bOn ? tr("Close AutoPreview") : tr("Open AutoPreview"));
}

// Leaves an open preview window alone and otherwise opens one on the first alarm the model offers.
// A click in the preview column differs in passing true for bRetarget.
void CAlarmEvent::OnAutoPreview()
{
    if (m_pAlarmModel == nullptr || FindPreview() != nullptr)
        return;
    const QModelIndexList lstAlarms = m_pAlarmModel->GetPreviewAlarms();
    if (!lstAlarms.isEmpty())
        OpenPreview(lstAlarms.first().data(VxRole::AlarmNumberRole).toInt(), false);
}

// The model check keeps out an index of the event proxy, whose columns mean something else. The
// source index keeps the clicked column, so the roles below are read from that very cell.
void CAlarmEvent::OnClickAction(const QModelIndex& index)
{
    if (!m_bAlarmListShown || !index.isValid() || index.model() != m_pAlarmProxy)
        return;
    const QModelIndex source = m_pAlarmProxy->mapToSource(index);
    switch (index.column())
    {
    case CAlarmModel::ColumnPreview:
        OpenPreview(source.data(VxRole::AlarmNumberRole).toInt(), true);
        break;
    case CAlarmModel::ColumnEmail:
        // Gets the proxy index, unlike the other actions, because SendRowEmail reads its cells
        // through the proxy by row.
        SendRowEmail(index);
        break;
    case CAlarmModel::ColumnPicture:
        ShowRowPicture(source);
        break;
    case CAlarmModel::ColumnTvWall:
        ShowRowOnTvWall(source);
        break;
    default:
        break;
    }
}

void CAlarmEvent::SendRowEmail(const QModelIndex& index)
{
    // Every column, the hidden one included.
    QStringList lstCells;
    for (int iColumn = 0; iColumn < m_pAlarmProxy->columnCount(); ++iColumn)
        lstCells.append(m_pAlarmProxy->index(index.row(), iColumn).data().toString());
    g_SendAlarmRowEmail(lstCells, this);
}

void CAlarmEvent::ShowRowPicture(const QModelIndex& source)
{
    const uint32_t uPicture = source.data(VxRole::CaptureKeyRole).toUInt();
    if (uPicture != kNoPictureLSH)
        OpenSnapshotFile(this, static_cast<int32_t>(uPicture), tr(" is not exist."));
}

// Goes from the alarm's channel key to a camera and hands that camera's key to the bridge. A
// missing right is reported to the user; a channel without a camera, or a camera that has gone,
// ends the call silently.
void CAlarmEvent::ShowRowOnTvWall(const QModelIndex& source)
{
    if (!g_HasPermission(Vexmira::RIGHT_OPERATE_TVWALL))
    {
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
            tr("No TV wall operate privilege."), this, false);
        return;
    }
    // The channel key is read from the preview column's cell, not from the clicked TV-wall cell.
    const uint32_t uChannel =
        source.siblingAtColumn(CAlarmModel::ColumnPreview).data(VxRole::ChannelKeyRole).toUInt();
    // The first camera of that channel, in group order and camera order.
    Vexmira::CHandle<Vexmira::CGroup> hGroup;
    Vexmira::CHandle<Vexmira::CStream> hStream;
    if (!Vexmira::CSingleton<Vexmira::CGroupMgr>::GetInstance()->FindStreamByChannelLSH(
            hGroup, hStream, static_cast<int32_t>(uChannel)) ||
        hStream.IsEmpty())
        return;
    Vexmira::StreamInfo info;
    {
        // The pin is held just long enough to copy the info, so the camera is not kept pinned
        // during the call to the bridge. It can fail even after the lookup, if the camera went in
        // between.
        const auto pStream = hStream.TryPin();
        if (!pStream)
            return;
        pStream->GetInfo(info);
    }
    Vexmira::CSingleton<CWalluxBridge>::GetInstance()->MonitorAlarmShow(info.LSH);
}

// Clears the list that is showing, after a question whose answer 1 means yes. An empty list asks
// nothing.
void CAlarmEvent::OnClear()
{
    if (m_bAlarmListShown)
    {
        if (m_pAlarmModel->rowCount() == 0 ||
            ShowQuestionBox(tr("Information"), tr("Are you sure you want to clear alarm information?"),
                            this) != 1)
            return;
        // Closes the preview window, which was opened on this model, before the rows go.
        OnUserLogin();
        m_pAlarmModel->Clear();
        Vexmira::CSingleton<Vexmira::CAlarmMgr>::GetInstance()->ClearAlarms();
        SetInformation(QString());
        return;
    }
    if (m_pEventModel == nullptr || m_pEventModel->rowCount() == 0 ||
        ShowQuestionBox(tr("Information"), tr("Are you sure you want to clear event information?"), this) !=
            1)
        return;
    // This empties the shared model itself, so other views on it lose the rows as well.
    m_pEventModel->removeRows(0, m_pEventModel->rowCount());
    SetInformation(QString());
}

void CAlarmEvent::RightMouseResponse(const QPoint& pt)
{
    (void)pt;
    QMenu menu(this);
    connect(menu.addAction(tr("Clear")), &QAction::triggered, this, &CAlarmEvent::OnClear);
    // The cursor position is used because pt is in the view's coordinates, while exec wants screen
    // coordinates. exec returns only once the menu is closed, so the menu can live on the stack.
    menu.exec(QCursor::pos());
}

// Marks the selected rows as read by turning their text black in the source model, where the mark
// survives sorting and filtering. It works through whichever proxy the view shows, and returns
// when the source is missing or is no QStandardItemModel.
void CAlarmEvent::OnSelectionChanged()
{
    CTableView* pView = m_pUi->pAlarmView;
    auto* pProxy = qobject_cast<QSortFilterProxyModel*>(pView->model());
    auto* pSource = pProxy != nullptr ? qobject_cast<QStandardItemModel*>(pProxy->sourceModel()) : nullptr;
    if (pSource == nullptr || pView->selectionModel() == nullptr)
        return;
    const QBrush read(QColor(0, 0, 0, 255));
    for (const QModelIndex& selected : pView->selectionModel()->selectedRows())
    {
        const int iRow = pProxy->mapToSource(selected).row();
        for (int iColumn = 0; iColumn < pSource->columnCount(); ++iColumn)
        {
            QStandardItem* pItem = pSource->item(iRow, iColumn);
            // A cell can be without an item, for which item() returns null; cells already black
            // are skipped.
            if (pItem != nullptr && pItem->foreground() != read)
                pItem->setForeground(read);
        }
    }
}

// Rebuilds the whole pattern from all boxes on each change, so it does not matter which box sent
// the signal. With only the motion and input boxes checked it is the fixed text, then
// FilterKey(3), then FilterKey(0), joined by bars.
void CAlarmEvent::OnStateChanged(int iState)
{
    (void)iState;
    struct FilterBox
    {
        QCheckBox* pBox;
        // The arrays behind these lists live as long as boxes, because aggregate initialisation
        // extends their lifetime. A constructor on FilterBox would leave the lists dangling.
        std::initializer_list<int> types;
    };
    // An alarm type belongs in one of these lists; for a type in none of them no box adds a key to
    // the pattern.
    const FilterBox boxes[] = {
        {m_pUi->pMotionChBox, {3}},
        {m_pUi->pVideoChBox, {2, 6, 9}},
        {m_pUi->pInputChBox, {0}},
        {m_pUi->pDeviceChBox, {1, 4, 5, 7, 8, 10, 12, 13}},
        {m_pUi->m_pOtherChBox, {800, 801, 802, 803, 901, 902, 903, 904, 905, 906, 907, 908, 909}},
    };
    // Keeps the pattern from being empty with no box checked: the proxy lets every row through for
    // an empty expression.
    QString strPattern = QStringLiteral("Filter All Alarm.");
    for (const FilterBox& box : boxes)
    {
        if (!box.pBox->isChecked())
            continue;
        for (int iType : box.types)
            strPattern += QLatin1Char('|') + CAlarmModel::FilterKey(iType);
    }
    m_filterExpression.setPattern(strPattern);
    m_pAlarmProxy->setFilterRegularExpression(m_filterExpression);
}

// Chooses only what is compared: the sort key for the number column, the displayed text for the
// others. Compared as text, 10 would come before 9. The event proxy keeps its own role.
void CAlarmEvent::OnSortTable(int iColumn)
{
    if (m_bAlarmListShown)
        m_pAlarmProxy->setSortRole(iColumn == CAlarmModel::ColumnId ? VxRole::SortKeyRole
                                                                    : int(Qt::DisplayRole));
}

// Stores the text even while the arming notice covers it, so the latest one appears as soon as
// something is armed.
void CAlarmEvent::SetInformation(const QString& strText)
{
    m_strInformation = strText;
    ShowInformation();
}

void CAlarmEvent::ShowInformation()
{
    const QString strText =
        m_bNothingArmed
            ? tr("No device is armed, so no alarm can arrive. Arm devices under Tools > Device Setalarm.")
            : m_strInformation;
    m_pUi->m_pInformationLabel->setText(strText);
    m_pUi->m_pInformationLabel->setToolTip(PlainToolTip(strText));
}

// Rewrites the line only when the answer changes. The flag starts false, so the first call writes
// only if nothing is armed.
void CAlarmEvent::OnArmingPoll()
{
    const bool bNothingArmed = !Vexmira::CSingleton<Vexmira::CAlarmMgr>::GetInstance()->IsAnythingArmed();
    if (bNothingArmed == m_bNothingArmed)
        return;
    m_bNothingArmed = bNothingArmed;
    ShowInformation();
}

// Gives ended alarms the notation that was typed on their started row, then shows the text of the
// newest row. A changed filter also gets here, since the proxy reports rows it lets back in as
// inserted.
void CAlarmEvent::OnAlarmRowInserted(const QModelIndex& parent, int iFirst, int iLast)
{
    if (parent.isValid())
        return;
    int iNewest = -1;
    int iNewestSource = -1;
    for (int iRow = iFirst; iRow <= iLast; ++iRow)
    {
        const QModelIndex source = m_pAlarmProxy->mapToSource(m_pAlarmProxy->index(iRow, 0));
        const QModelIndex preview = source.siblingAtColumn(CAlarmModel::ColumnPreview);
        // Only an ended row asks the cache. OnEditingFinished puts a note there when a started row
        // is edited before its ended row exists.
        if (!preview.data(VxRole::AlarmStartRole).toBool())
        {
            const QString strNotation = m_pNotations->Take(NotationKeyOf(preview));
            if (!strNotation.isEmpty())
                m_pAlarmModel->setData(source.siblingAtColumn(CAlarmModel::ColumnNotation), strNotation);
        }
        // The proxy's order depends on the sorting, so the lowest source row counts as the newest.
        // If proxy rows 4 and 5 map to source rows 2 and 0, row 5 supplies the text.
        if (iNewestSource == -1 || source.row() < iNewestSource)
        {
            iNewestSource = source.row();
            iNewest = iRow;
        }
    }
    if (iNewest == -1)
        return;
    m_strLastAlarmText = m_pAlarmProxy->index(iNewest, CAlarmModel::ColumnContent).data().toString();
    SetInformation(m_strLastAlarmText);
}

// Shows column 1 of the first inserted row only, even when several events arrive together.
void CAlarmEvent::OnEventRowInserted(const QModelIndex& parent, int iFirst, int iLast)
{
    (void)iLast;
    if (parent.isValid())
        return;
    m_strLastEventText = m_pEventProxy->index(iFirst, 1).data().toString();
    SetInformation(m_strLastEventText);
}

// Carries an edited notation to the other row of the same alarm, to the cache and to the log. The
// view has already written the text into the model, so it is read back from the source cell.
void CAlarmEvent::OnEditingFinished(const QModelIndex& index)
{
    if (!m_bAlarmListShown || index.model() != m_pAlarmProxy || index.column() != CAlarmModel::ColumnNotation)
        return;
    const QModelIndex source = m_pAlarmProxy->mapToSource(index);
    const QString strText = source.data().toString();
    const QString strNumber = source.siblingAtColumn(CAlarmModel::ColumnId).data().toString();
    const QModelIndex preview = source.siblingAtColumn(CAlarmModel::ColumnPreview);

    bool bPartner = false;
    // Searches the source model, so a partner hidden by the filter is found too. Rows belong
    // together when their number texts are equal, and the search stops at the first match.
    for (int iRow = 0; iRow < m_pAlarmModel->rowCount(); ++iRow)
    {
        if (iRow == source.row() ||
            m_pAlarmModel->index(iRow, CAlarmModel::ColumnId).data().toString() != strNumber)
            continue;
        m_pAlarmModel->setData(m_pAlarmModel->index(iRow, CAlarmModel::ColumnNotation), strText);
        bPartner = true;
        break;
    }
    const AlarmNotationKey key = NotationKeyOf(preview);
    const bool bStart = preview.data(VxRole::AlarmStartRole).toBool();
    // A started row without a partner leaves its note for the ended row still to come. With a
    // partner the text has just been copied, and an edit on an ended row removes any waiting note,
    // which would be out of date.
    if (bStart && !bPartner)
        m_pNotations->Put(key, strText);
    else if (!bStart)
        m_pNotations->Remove(key);

    // A log key above 0 names the log row directly; 0, which toInt also gives for a missing value,
    // leads to the search by content below.
    const int32_t iLogLSH = preview.data(VxRole::AlarmLogKeyRole).toInt();
    if (iLogLSH > 0)
    {
        Vexmira::CSingleton<Vexmira::CLocalLogMgr>::GetInstance()->UpdateAlarmLogComment(
            QStringToStdString(strText), iLogLSH);
        return;
    }
    // An alarm that came without a key is found by what the log wrote of it.
    Vexmira::ALARM_LOG_KEY logKey;
    const int32_t iSourceLSH = static_cast<int32_t>(key.uSourceLSH);
    // Just one of the three source fields is filled, depending on the kind of source. For other
    // kinds all three keep their defaults and the remaining fields have to find the row.
    switch (key.iSourceType)
    {
    case Vexmira::CAlarmInfo::SOURCE_DEVICE:
        logKey.DeviceLSH = iSourceLSH;
        break;
    case Vexmira::CAlarmInfo::SOURCE_NVR:
        logKey.NVRLSH = iSourceLSH;
        break;
    case Vexmira::CAlarmInfo::SOURCE_DECODER:
        logKey.DecoderLSH = iSourceLSH;
        break;
    default:
        break;
    }
    logKey.ChannelLSH = static_cast<int32_t>(key.uChannelLSH);
    logKey.HappenTime = key.i64AlarmTime;
    logKey.LogType = key.iAlarmType;
    logKey.Details = QStringToStdString(preview.data(VxRole::AlarmSourceTextRole).toString());
    Vexmira::CSingleton<Vexmira::CLocalLogMgr>::GetInstance()->UpdateAlarmLogComment(
        QStringToStdString(strText), logKey);
}

void CAlarmEvent::OnUserSwitch()
{
    OnUserLogin();
}

// Also called by OnClear, so anything added here would run on clearing the alarm list as well.
void CAlarmEvent::OnUserLogin()
{
    ClosePreview();
}

QWidget* CAlarmEvent::FindPreview() const
{
    return CAlarmPreviewWnd::Find(this);
}

// The window gets the source model, not the proxy, so the filter and sorting of the table do not
// decide what it can show.
void CAlarmEvent::OpenPreview(int iAlarmNumber, bool bRetarget)
{
    CAlarmPreviewWnd::ShowAlarm(this, m_pAlarmModel, static_cast<uint32_t>(iAlarmNumber), bRetarget);
}

void CAlarmEvent::ClosePreview()
{
    if (QWidget* pPreview = FindPreview())
        pPreview->close();
}

#include "moc_CAlarmEvent.cpp"
