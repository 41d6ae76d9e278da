/*
 * Shows one group's map picture with its camera and region markers, pans and zooms it, and edits
 * what stands on it. m_curGroupIndex names the shown group; code that changes it or the records
 * sets m_bReloadPicture and runs ShowMap, which reads the records from the model, loads the
 * picture and refills two marker pools. Slider, zoom buttons and wheel end in m_dScale and
 * RescaleMap, which places the map item and the navigation rectangle. Marker moves made in edit
 * mode are gathered and written as one batch by FlushMarkPositions, which runs first when the map
 * is redrawn, the mode is left or the page hides or closes.
 */
#include "CElectronicMap.h"

#include "Alarm/Core/CAlarmMgr.h"
#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "BusinessRelated/OperationLog.h"
#include "BusinessRelated/Permission.h"
#include "Emap/CCameraNode.h"
#include "Emap/CEMapAddHotspot.h"
#include "Emap/CEMapAddMap.h"
#include "Emap/CEMapAddRegion.h"
#include "Emap/CEMapAlarm.h"
#include "Emap/CEMapAlarmReceiver.h"
#include "Emap/CEMapNode.h"
#include "Emap/CEMapPreviewMgr.h"
#include "Emap/CEMapRect.h"
#include "Emap/CEMapStreamAlarm.h"
#include "Emap/CHotRegionNode.h"
#include "Frame/PageTypes.h"
#include "InfoMgr/CEmap.h"
#include "InfoMgr/CEmapMgr.h"
#include "InfoMgr/CGroup.h"
#include "InfoMgr/CGroupMgr.h"
#include "InfoMgr/CHotSpot.h"
#include "InfoMgr/CHotZone.h"
#include "InfoMgr/LocalLogMgr/LogCodes.h"
#include "InfoMgr/UserMgr/RightKind.h"
#include "Public/CRegExpValidator.h"
#include "Public/CSingleton.h"
#include "Public/CWarningDlg.h"
#include "Public/Model/CModelMgr.h"
#include "Public/Model/CViewStateStore.h"
#include "Public/Model/EmapModel.h"
#include "Public/Table/ItemRoles.h"
#include "Public/UiUtilities.h"
#include "Public/VxAssert.h"
#include "ui_CElectronicMapClass.h"

#include <QDebug>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>
#include <limits>

using Vexmira::CHandle;
using Vexmira::CHandleException;
using Vexmira::CSingleton;

namespace
{

// The overview's thumbnail: the overview view less its 2-pixel frame.
constexpr int kNavFrame = 2;
// Marker writes that arrive together (one zoom moves every marker) go into one batch.
constexpr int kFlushGatherMs = 20;

// Gives -1 for a row without a kind and for an invalid index, whose data is an invalid QVariant.
// UpdateParentMapButtons builds on this: without a model its row is invalid, the kind does not
// match and the model is not touched.
int KindOf(const QModelIndex& index)
{
    const QVariant kind = index.data(VxRole::ItemTypeRole);
    return kind.isValid() ? kind.toInt() : -1;
}

// Without a notice manager the text is dropped silently, so callers need no check of their own.
void Notice(const QString& strText)
{
    if (CBusinessInterfaceMgr* pMgr = CBusinessInterfaceMgr::Instance())
        pMgr->ShowInformationAtScreenRightBottom(strText, nullptr, false);
}

} // namespace

// The order of the steps counts: the widgets come first, then the model, the scenes, the alarm
// objects, the loader and the timer, then InitScene with the map items, and last the filters and
// connections that use all of these.
CElectronicMap::CElectronicMap(QWidget* pParent)
    : CBaseFrame(pParent), m_pUi(std::make_unique<Ui::CElectronicMapClass>())
{
    m_pUi->setupUi(this);
    setObjectName(QStringLiteral("CElectronicMapClass"));

    // ApplyButtonState centres the alarm bar in the coordinates of the bottom bar, so it must be
    // that bar's child. setParent hides a widget, hence the show() after it.
    m_pUi->m_pFrameAlarm->setParent(m_pUi->m_pFrameMapBottom);
    m_pUi->m_pFrameAlarm->show();

    // The cast gives null when the model is missing or of another type. The methods that use
    // m_pModel test for that first, and a new one has to do the same.
    m_pModel =
        qobject_cast<EmapModel*>(CSingleton<CModelMgr>::GetInstance()->GetModel(CModelMgr::EmapModelKey));
    if (m_pModel != nullptr)
    {
        m_pUi->m_pGroupsTree->setModel(m_pModel);
        m_pUi->m_pGroupsTree->KeepGroupExpansion(QStringLiteral("Emap"));
    }

    // The view is passed as the scene's parent because setScene does not take ownership.
    m_pMapScene = new QGraphicsScene(m_pUi->m_pViewMap);
    m_pUi->m_pViewMap->setScene(m_pMapScene);
    m_pNavScene = new QGraphicsScene(m_pUi->m_pViewNavigationMap);
    m_pUi->m_pViewNavigationMap->setScene(m_pNavScene);

    // These two are created without a parent and are deleted in the destructor; the preview
    // manager belongs to the page.
    m_pEMapAlarm = new CEMapAlarm;
    m_pStreamAlarm = new CEMapStreamAlarm;
    m_pPreviewMgr = new CEMapPreviewMgr(this);
    m_pPreviewMgr->SetSnapshotReceiver(this);
    // Alarms travel from the alarm centre to the relay's receiver, from there by signal to
    // m_pStreamAlarm. ShowHotspots and ShowHotRegions register the markers of the shown map with
    // it.
    connect(m_pEMapAlarm, &CEMapAlarm::SendAlarmSignal, m_pStreamAlarm, &CEMapStreamAlarm::ProcessAlarm);
    connect(m_pEMapAlarm, &CEMapAlarm::SendCleanAlarmSignal, m_pStreamAlarm,
            &CEMapStreamAlarm::OnCleanHotspotAlarm);
    // Listening starts after the two connections above, so an alarm that comes at once already has
    // a taker.
    CSingleton<Vexmira::CAlarmMgr>::GetInstance()->AddAlarmListener(m_pEMapAlarm->GetReceiver());

    m_pLoader = new CEMapPictureLoader(this);
    connect(m_pLoader, &CEMapPictureLoader::PictureReady, this, &CElectronicMap::OnPictureReady);
    m_pFlushTimer = new QTimer(this);
    // Each noted marker move starts the timer again, so the batch goes out 20 ms after the last
    // move, not after the first.
    m_pFlushTimer->setSingleShot(true);
    m_pFlushTimer->setInterval(kFlushGatherMs);
    connect(m_pFlushTimer, &QTimer::timeout, this, &CElectronicMap::FlushMarkPositions);

    // The event filters follow InitScene: a resize that reaches eventFilter runs ResizeMapFrame,
    // which uses m_pMapNode and m_pNavRect.
    InitScene();
    m_pUi->m_pFrameMap->installEventFilter(this);
    m_pUi->m_pViewMap->installEventFilter(this);
    // Wheel events arrive at the view's viewport and double clicks on the map at the scene, so
    // each of them gets the filter as well.
    m_pUi->m_pViewMap->viewport()->installEventFilter(this);
    m_pMapScene->installEventFilter(this);

    // The range is set before valueChanged is connected, so a value clamped into 10 to 100 does
    // not run MapSizeChanged during construction.
    m_pUi->m_pSliderMapSize->setRange(10, 100);
    m_iSliderRange = 90;
    // The navigation view's minimum size serves RescaleMap as the full size of the navigation
    // rectangle, the one it has when the whole picture fits the view.
    m_iNavMinWidth = m_pUi->m_pViewNavigationMap->minimumWidth();
    m_iNavMinHeight = m_pUi->m_pViewNavigationMap->minimumHeight();
    // The warning and the add button can share one place because ShowMap never shows both at once.
    m_pUi->m_pLabelWarnInfo->move(m_pUi->m_pBtnAddMap->pos());

    m_pUi->m_pSearchLineEdit->SetMaxLength(64, this);
    m_pUi->m_pSearchLineEdit->SetToolTip(tr("Use multiple keywords separated by spaces."));
    m_pUi->m_pSearchLineEdit->SetPlaceholderText(tr("Search hotspot..."));

    connect(m_pUi->m_pBtnMiddle, &QPushButton::clicked, this, &CElectronicMap::ClickMiddleBtn);
    // The offsets move the picture, not the view: to look further right the picture goes 10 pixels
    // left, so the right button has -10, and to look further up it goes 10 pixels down.
    const struct
    {
        QPushButton* pButton;
        int iDx;
        int iDy;
    } arrows[] = {{m_pUi->m_pBtnMapRight, -10, 0},
                  {m_pUi->m_pBtnMapLeft, 10, 0},
                  {m_pUi->m_pBtnMapUp, 0, 10},
                  {m_pUi->m_pBtnMapDown, 0, -10}};
    for (const auto& arrow : arrows)
    {
        // A held button repeats after 300 ms and then every 25 ms. With 10 pixels a step that is
        // 400 pixels a second.
        arrow.pButton->setAutoRepeat(true);
        arrow.pButton->setAutoRepeatDelay(300);
        arrow.pButton->setAutoRepeatInterval(25);
        connect(arrow.pButton, &QPushButton::clicked, this,
                [this, iDx = arrow.iDx, iDy = arrow.iDy]
                {
                    // The item's clamp box applies, and it reports the move.
                    m_pMapNode->setPos(m_pMapNode->pos() + QPointF(iDx, iDy));
                });
    }
    connect(m_pUi->m_pBtnClearAlarm, &QToolButton::clicked, this, &CElectronicMap::OnClearAllHotspotAlarm);
    connect(m_pUi->m_pBtnMapEnlarge, &QPushButton::clicked, this, [this] { ZoomStep(true); });
    connect(m_pUi->m_pBtnMapReduce, &QPushButton::clicked, this, [this] { ZoomStep(false); });
    connect(m_pUi->m_pSliderMapSize, &QSlider::valueChanged, this, &CElectronicMap::MapSizeChanged);
    connect(m_pUi->m_pBtnHideShow, &QToolButton::clicked, this, &CElectronicMap::ShowOrHideOperate);
    // A move of the map item renews the scroll ratios and the navigation rectangle in
    // MapPosChanged; storing the position is a separate signal, so the one can happen without the
    // other.
    connect(m_pMapNode, &CEMapNode::PosChanged, this, &CElectronicMap::MapPosChanged);
    connect(m_pMapNode, &CEMapNode::WriteMapPosToDB, this, &CElectronicMap::WriteMapPosToDB);
    connect(m_pMapNode, &CEMapNode::DropSig, this, &CElectronicMap::DropHotspot);
    connect(m_pUi->m_pBtnAddHotRegion, &QToolButton::clicked, this, &CElectronicMap::OnClickAddHotRegion);
    connect(m_pUi->m_pBtnModifyRegion, &QToolButton::clicked, this, &CElectronicMap::OnClickModHotRegion);
    connect(m_pUi->m_pBtnRemoveRegion, &QToolButton::clicked, this, &CElectronicMap::OnClickDeleteHotRegion);
    connect(m_pUi->m_BtnParentMap, &QToolButton::clicked, this, &CElectronicMap::OnGotoParentMap);
    connect(m_pUi->m_BtnParentViewMap, &QToolButton::clicked, this, &CElectronicMap::OnGotoParentMap);
    connect(m_pUi->m_pGroupsTree, &CEMapGroupView::PressedSig, this, &CElectronicMap::ClickedGroup);
    if (m_pModel != nullptr)
        connect(m_pModel, &QAbstractItemModel::rowsRemoved, this, &CElectronicMap::rowsRemoved);
    connect(m_pUi->m_pGroupsTree, &QTreeView::doubleClicked, this, &CElectronicMap::GroupDoubleClicked);
    connect(m_pUi->m_pSearchLineEdit, &CSearchLineEdit::SignalSearch, this, &CElectronicMap::OnClickSearch);
    connect(m_pUi->m_pSearchLineEdit, &CSearchLineEdit::SignalFilterChanged, this,
            &CElectronicMap::OnClickSearch);
    m_pUi->m_pLocationViewWidget->SetTargetView(m_pUi->m_pGroupsTree);
    connect(m_pUi->m_pLocationViewWidget, &CLocationViewWidget::SignalSearchFinished, this,
            &CElectronicMap::OnCameraSearch);
    // The menu's two actions must exist before a right click can reach ItemRightClicked, which
    // sets their icons.
    InitGroupMenu();
    connect(m_pUi->m_pGroupsTree, &CEMapGroupView::ItemRightClicked, this, &CElectronicMap::ItemRightClicked);
}

// The receiver goes first: Qt ends its connections when it is destroyed, so a signal the relay
// still sends finds no dangling target.
CElectronicMap::~CElectronicMap()
{
    // The relay's destruction takes its listener out of the alarm centre.
    delete m_pStreamAlarm;
    delete m_pEMapAlarm;
}

// Makes the large map item and the thumbnail item with the rectangle that marks the visible part.
// The rectangle is a child of the thumbnail, so its position counts from the thumbnail's corner.
void CElectronicMap::InitScene()
{
    m_pMapNode = new CEMapNode;
    m_pMapScene->addItem(m_pMapNode);
    m_pNavMapNode = new CEMapNode;
    // The thumbnail stays in place and takes no drops: a hot spot is dropped on the large map,
    // where its coordinates are picture pixels.
    m_pNavMapNode->setFlag(QGraphicsItem::ItemIsMovable, false);
    m_pNavMapNode->setAcceptDrops(false);
    m_pNavScene->addItem(m_pNavMapNode);
    // The scene leaves out the frame on each side: a view of 200 by 150 gives a scene of 196 by
    // 146 that begins at (2, 2). LoadMapPicture orders the thumbnail in this size.
    const QSize nav = m_pUi->m_pViewNavigationMap->size();
    m_pNavScene->setSceneRect(kNavFrame, kNavFrame, nav.width() - 2 * kNavFrame,
                              nav.height() - 2 * kNavFrame);
    m_pNavRect = new CEMapRect(m_pNavMapNode);
    m_pNavRect->SetPage(this);
    // Scrolling is done by moving the map item within a fixed scene, so scroll bars would be a
    // second, conflicting way to move it.
    for (QGraphicsView* pView : {m_pUi->m_pViewMap, m_pUi->m_pViewNavigationMap})
    {
        pView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        pView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
}

int CElectronicMap::GetPageType()
{
    return PageType::Emap;
}

// Closing is never refused; the marker moves still waiting for the timer are written and the
// preview popups closed before it goes on.
bool CElectronicMap::CanClose()
{
    FlushMarkPositions();
    m_pPreviewMgr->CloseAll();
    return true;
}

void CElectronicMap::OnUserSwitch()
{
    FlushMarkPositions();
    m_pPreviewMgr->CloseAll();
}

// An operator who has lost the right is put back into view mode, which also writes the moves still
// waiting and locks the map again.
void CElectronicMap::UpdateRight()
{
    if (!g_HasPermission(Vexmira::RIGHT_EMAP_CONFIGURATION))
        on_m_pBtnViewMap_clicked();
}

void CElectronicMap::OnAppClose()
{
    FlushMarkPositions();
    m_pPreviewMgr->CloseAll();
}

bool CElectronicMap::HasEmapConfigRight()
{
    return g_CheckPermission(Vexmira::RIGHT_EMAP_CONFIGURATION, this);
}

// The pool keeps markers made for bigger maps, so only its first part belongs to the shown one:
// after a map with 12 cameras and then one with 5, the pool holds 12 nodes and this gives 5.
QList<CCameraNode*> CElectronicMap::CameraNodes() const
{
    return m_listCameraNode.mid(0, m_iCameraNodeCount);
}

QList<CHotRegionNode*> CElectronicMap::HotRegionNodes() const
{
    return m_listHotRegionNode.mid(0, m_iHotRegionNodeCount);
}

// ---- showing a map ----

void CElectronicMap::ShowMap()
{
    // The waiting moves belong to the map shown until now. They are written while m_iMapWidth and
    // m_iMapHeight still have its size; with a size of 0 FlushMarkPositions would drop them.
    FlushMarkPositions();
    EMAP_MAP_INFO info;
    QList<EMAP_HOTSPOT_INFO> hotSpots;
    QList<EMAP_HOTZONE_INFO> hotZones;
    if (m_curGroupIndex.isValid() && m_pModel != nullptr)
    {
        // The next start opens on this map again.
        const auto hShown = m_pModel->GetGroup(m_curGroupIndex.row());
        if (!hShown.IsEmpty())
            CViewStateStore::Instance()->SetShownMapGroup(hShown->GetInfo()->LSH);
    }
    // Without a group there is nothing a map could be added to, so the add page appears with
    // neither its button nor the warning.
    if (!m_curGroupIndex.isValid() || m_pModel == nullptr)
    {
        m_pUi->m_pStackedWidget->setCurrentWidget(m_pUi->m_pPageAddMap);
        m_pUi->m_pBtnAddMap->hide();
        m_pUi->m_pLabelWarnInfo->hide();
        m_pMapNode->SetDropGroupRow(-1);
        m_bPictureReady = false;
        UpdateButtonStates(0);
        UpdateParentMapButtons();
        return;
    }
    // A group whose map cannot be read from the model is treated as one without a map: the page
    // offers the add button.
    if (!m_pModel->GetMapAndHotSpots(m_curGroupIndex, &info, &hotSpots) ||
        !m_pModel->GetHotZones(m_curGroupIndex, &hotZones))
    {
        m_pUi->m_pLabelWarnInfo->hide();
        m_pUi->m_pBtnAddMap->show();
        m_pUi->m_pStackedWidget->setCurrentWidget(m_pUi->m_pPageAddMap);
        m_pMapNode->SetDropGroupRow(-1);
        m_bPictureReady = false;
        // The warning label is set before this call, since UpdateButtonStates tells a missing map
        // from an unreadable picture by that label.
        UpdateButtonStates(0);
        UpdateParentMapButtons();
        return;
    }
    // Only the header is read here, which tells whether the picture can be shown and costs little;
    // the decoding is left to the loader.
    const CEMapPictureLoader::Status eFile =
        CEMapPictureLoader::ReadHeader(QFile::decodeName(info.PicturePath)).eStatus;
    // A FIFO or device "exists" too, but reading it would hang: only regular files count as the map file.
    // A file that is no picture, or one too large to show, has no size to place the marks on: shown,
    // it would put every mark in the corner and edit mode would store them there.
    if (eFile != CEMapPictureLoader::PictureOk)
    {
        m_pUi->m_pLabelWarnInfo->show();
        m_pUi->m_pBtnAddMap->hide();
        m_pUi->m_pStackedWidget->setCurrentWidget(m_pUi->m_pPageAddMap);
        m_pMapNode->SetDropGroupRow(-1);
        // A load still under way is for a picture that is no longer wanted.
        m_pLoader->Cancel();
        m_bPictureReady = false;
        // With a size of 0 HasMapSize is false, so marker moves are neither noted nor stored until
        // a picture with a size is shown.
        m_iMapWidth = 0;
        m_iMapHeight = 0;
        return;
    }
    m_pUi->m_pStackedWidget->setCurrentWidget(m_pUi->m_pPageMap);
    // The refill moves the markers by code. Saving is off for that time, so that these moves are
    // not reported as if the operator had made them.
    for (CCameraNode* pNode : std::as_const(m_listCameraNode))
        pNode->SetPosSaveEnabled(false);
    for (CHotRegionNode* pNode : std::as_const(m_listHotRegionNode))
        pNode->SetPosSaveEnabled(false);
    // The flag is not cleared here, so each caller sets it before ShowMap: true for another map or
    // picture, false when only the marks changed and zoom and position should stay.
    if (m_bReloadPicture)
    {
        // Loading puts the map at its stored place; with saving on, that would be written back as
        // a new position.
        m_pMapNode->SetPosSaveEnabled(false);
        LoadMapPicture(info);
        m_pMapNode->SetPosSaveEnabled(true);
    }
    m_pMapNode->SetDropGroupRow(m_curGroupIndex.row());
    ShowHotspots(hotSpots);
    // This runs over the whole pool again, since ShowHotspots may have added markers that the loop
    // above did not see.
    for (CCameraNode* pNode : std::as_const(m_listCameraNode))
        pNode->SetPosSaveEnabled(true);
    ShowHotRegions(hotZones);
    for (CHotRegionNode* pNode : std::as_const(m_listHotRegionNode))
        pNode->SetPosSaveEnabled(true);
    // Markers made just now do not know the page's mode yet.
    SetItemsEditable(m_bEditMode);
    UpdateButtonStates(0);
    UpdateParentMapButtons();
}

namespace
{

// Pool items show the records in order: missing items are made once (fnMake), what every marker
// shares is set here and the kind's own settings in fnShow.
template <typename Node, typename Record, typename Make, typename Show>
int FillMarkerPool(QList<Node*>& pool, const QList<Record>& records, Make fnMake, Show fnShow)
{
    // The reset covers the whole pool, also the markers beyond this map's records, which would
    // otherwise keep the state of the map before.
    for (Node* pNode : std::as_const(pool))
        pNode->Reset();
    for (int i = 0; i < records.size(); ++i)
    {
        // The pool only grows. With 3 markers and 5 records two are made; a later map with 2
        // records uses the first two, returns 2 and leaves the other three for reuse.
        if (pool.size() < i + 1)
            pool.append(fnMake());
        Node* pNode = pool[i];
        const Record& record = records[i];
        pNode->SetName(LocalToQString(record.Name));
        pNode->setPos(record.X, record.Y);
        // A marker hands this index back in its click and position signals, so it must equal the
        // marker's place in the pool.
        pNode->SetIndex(i);
        pNode->SetStoredColor(record.Color);
        pNode->SetIconType(record.Icon);
        pNode->show();
        fnShow(pNode, record);
    }
    return static_cast<int>(records.size());
}

} // namespace

void CElectronicMap::ShowHotspots(const QList<EMAP_HOTSPOT_INFO>& hotSpots)
{
    // The old index counted the records of the map before and would now point at another camera.
    m_iSelectedHotspot = -1;
    // The alarm object's list is emptied before the pool is refilled and built anew below, marker
    // by marker, so it holds those of the shown map only.
    m_pStreamAlarm->ClearCameraNodes();
    m_iCameraNodeCount = FillMarkerPool(
        m_listCameraNode, hotSpots,
        [this]
        {
            auto* pNew = new CCameraNode(m_pUi->m_pViewMap, m_pMapNode);
            pNew->SetPage(this);
            // The connections are made where a marker is created, once in its life. Made with each
            // record they would pile up, and one click would run the slot several times.
            connect(pNew, &CCameraNode::SingleClicked, this, &CElectronicMap::HotspotClicked);
            connect(pNew, &CCameraNode::SignalDBClicked, this,
                    &CElectronicMap::on_m_pBtnModifyCamera_clicked);
            connect(pNew, &CCameraNode::WriteCameraPosToDB, this, &CElectronicMap::WriteHotspotPosToDB);
            // The map item reports a change of its size, so each marker can adapt to a new zoom.
            connect(m_pMapNode, &CEMapNode::SizeChanged, pNew, &CEMapMarker::ParentItemSizeChanged);
            return pNew;
        },
        [this](CCameraNode* pNode, const EMAP_HOTSPOT_INFO& record)
        {
            m_pStreamAlarm->AddCameraNode(pNode);
            pNode->SetPreviewMgr(m_pPreviewMgr);
            // This is the camera's row under its group. UpdateButtonStates and SelectHotspotOfRow
            // compare it with the tree's current row to find the marker of a camera.
            pNode->SetRow(record.Row);
            pNode->SetStream(record.hStream);
            pNode->SetHotSpot(record.hHotSpot);
            pNode->SetStreamAlarm(m_pStreamAlarm);
        });
}

// Works like ShowHotspots, but a region has no camera row and no stream: it is known by its zone
// handle and by the map it links to.
void CElectronicMap::ShowHotRegions(const QList<EMAP_HOTZONE_INFO>& hotZones)
{
    m_iSelectedHotRegion = -1;
    m_pStreamAlarm->ClearHotRegionNodes();
    m_iHotRegionNodeCount = FillMarkerPool(
        m_listHotRegionNode, hotZones,
        [this]
        {
            auto* pNew = new CHotRegionNode(m_pUi->m_pViewMap, m_pMapNode);
            pNew->SetPage(this);
            connect(pNew, &CHotRegionNode::SingleClickHotRegion, this, &CElectronicMap::HotRegionClicked);
            connect(pNew, &CHotRegionNode::SignalDBClicked, this, &CElectronicMap::OnClickModHotRegion);
            connect(pNew, &CHotRegionNode::WriteHotRegionPosToDB, this,
                    &CElectronicMap::WriteHotRegionPosToDB);
            // The signal carries no index, so GotoSelectMap finds the target through the selected
            // regions; a region must be selected for the jump to work.
            connect(pNew, &CHotRegionNode::SingleGotoLinkMap, this, &CElectronicMap::OnGotoLinkMap);
            connect(m_pMapNode, &CEMapNode::SizeChanged, pNew, &CEMapMarker::ParentItemSizeChanged);
            return pNew;
        },
        [this](CHotRegionNode* pNode, const EMAP_HOTZONE_INFO& record)
        {
            m_pStreamAlarm->AddHotRegionNode(pNode);
            pNode->SetHotZone(record.hHotZone);
            pNode->SetStreamAlarm(m_pStreamAlarm);
        });
}

// The spare markers of both pools are set as well, so one that is used again later already has the
// page's mode.
void CElectronicMap::SetItemsEditable(bool bEdit)
{
    for (CCameraNode* pNode : std::as_const(m_listCameraNode))
        pNode->SetEditMode(bEdit);
    for (CHotRegionNode* pNode : std::as_const(m_listHotRegionNode))
        pNode->SetEditMode(bEdit);
}

// The group is taken from the tree's current row, not from the index passed in, which only chooses
// the marker. Code that calls this directly has to set the tree's current row first, as
// OnGotoParentMap does.
void CElectronicMap::ClickedGroup(const QModelIndex& index)
{
    const QModelIndex group = GetGroupIndex();
    if (!group.isValid())
        return;
    if (group != QModelIndex(m_curGroupIndex))
    {
        m_curGroupIndex = group;
        m_bReloadPicture = true;
        // The flush in ShowMap still writes to the right map: the moves go by m_pendingGroup,
        // while m_curGroupIndex already names the new group.
        ShowMap();
        // The page's mode carries over to the map now shown.
        if (m_bEditMode)
            on_m_pBtnEditEMap_clicked();
        else
            on_m_pBtnViewMap_clicked();
    }
    // A click in the tree ends any region selection; SelectHotspotOfRow then marks the camera's
    // marker, if the row has one.
    for (int j = 0; j < m_iHotRegionNodeCount; ++j)
        m_listHotRegionNode[j]->SetSelected(false);
    m_mapSelectedHotRegions.clear();
    SelectHotspotOfRow(index);
    UpdateButtonStates(0);
}

void CElectronicMap::rowsRemoved(const QModelIndex& parent, int, int)
{
    // An invalid parent means that a whole group went. Otherwise a row within a group was removed.
    if (!parent.isValid())
    {
        // The kept index has followed rows removed above it; only the removal of its own row leaves it.
        if (!m_curGroupIndex.isValid() && m_pModel != nullptr && m_pModel->rowCount() > 0)
            m_curGroupIndex = m_pModel->index(0, 0);
        m_bReloadPicture = true;
    }
    else
    {
        // The shown group is still the same, so the picture with its zoom and position is kept and
        // the marks alone are filled again.
        m_bReloadPicture = false;
    }
    // The group model drops its own record of a removed group only after the row: refresh after that.
    QMetaObject::invokeMethod(this, &CElectronicMap::ShowMap, Qt::QueuedConnection);
}

// Chooses a map when none is chosen yet. Later showings of the page find m_curGroupIndex valid and
// return at once, so the operator's map and mode survive hiding.
void CElectronicMap::EnsureMapSelected()
{
    if (m_curGroupIndex.isValid() || m_pModel == nullptr)
        return;
    // The map shown when the program last closed, else the first group's.
    QModelIndex first = m_pModel->index(0, 0);
    const int iShown = CViewStateStore::Instance()->TakeRestoredMapGroup();
    if (iShown >= 0)
    {
        // The remembered group may have been deleted since; its index is then invalid and the
        // first group stays chosen.
        const QModelIndex shown =
            m_pModel->IndexOfGroup(CSingleton<Vexmira::CGroupMgr>::GetInstance()->GetGroupByLSH(iShown));
        if (shown.isValid())
            first = shown;
    }
    // The index is still invalid here when there are no groups; ShowMap then shows the bare add
    // page.
    m_curGroupIndex = first;
    if (first.isValid())
        m_pUi->m_pGroupsTree->setCurrentIndex(first);
    m_bReloadPicture = true;
    ShowMap();
    // The page begins in view mode, and the map is locked in the model to match.
    on_m_pBtnViewMap_clicked();
}

void CElectronicMap::showEvent(QShowEvent* pEvent)
{
    CBaseFrame::showEvent(pEvent);
    EnsureMapSelected();
    m_pPreviewMgr->ShowPlaying();
    // The frame has its size only now.
    ResizeMapFrame();
}

void CElectronicMap::hideEvent(QHideEvent* pEvent)
{
    FlushMarkPositions();
    // The popups are hidden here, not closed as in CanClose; showEvent brings them back with
    // ShowPlaying.
    m_pPreviewMgr->HideAll();
    CBaseFrame::hideEvent(pEvent);
}

void CElectronicMap::on_m_pBtnViewMap_clicked()
{
    if (!m_curGroupIndex.isValid())
        return;
    // Moves noted in edit mode are written before the mode ends.
    FlushMarkPositions();
    m_bEditMode = false;
    SetItemsEditable(false);
    // The lock in the model mirrors the mode: GroupDoubleClicked reads it and opens no edit dialog
    // while the map is locked.
    if (m_pModel != nullptr)
        m_pModel->SetMapLockScale(m_curGroupIndex, true);
    UpdateButtonStates(0);
    m_pUi->m_BtnParentMap->hide();
}

void CElectronicMap::on_m_pBtnEditEMap_clicked()
{
    // The right is asked each time, also when ClickedGroup carries the mode to another map, since
    // it may have been withdrawn in between.
    if (!HasEmapConfigRight() || !m_curGroupIndex.isValid())
        return;
    m_bEditMode = true;
    SetItemsEditable(true);
    if (m_pModel != nullptr)
        m_pModel->SetMapLockScale(m_curGroupIndex, false);
    // The first call sets the buttons by the tree row. The second adds the region buttons, which
    // the first has switched off, when a region is still selected.
    UpdateButtonStates(0);
    if (!m_mapSelectedHotRegions.isEmpty())
        UpdateButtonStates(1);
    UpdateParentMapButtons();
}

// The argument is 0 for no selected region, 1 for one and 2 for several. The tree's current row
// gives the base state; a region state is laid over it, because codes 6 and 7 change only some of
// the buttons.
void CElectronicMap::UpdateButtonStates(int iRegionSelection)
{
    if (m_pUi->m_pStackedWidget->currentWidget() == m_pUi->m_pPageAddMap)
    {
        // A visible warning means the map has a record but no usable picture, which may be
        // replaced or removed (2); otherwise there is no map at all (0). isHidden is asked because
        // isVisible would be false as long as the page itself is not shown.
        ApplyButtonState(m_pUi->m_pLabelWarnInfo->isHidden() ? 0 : 2);
        return;
    }
    const QModelIndex current = m_pUi->m_pGroupsTree->currentIndex();
    const int iKind = KindOf(current);
    // Without a usable row the buttons are left as they are.
    if (!current.isValid() || iKind < 0)
    {
        qDebug() << "e-map: no item at the tree's current row";
        return;
    }
    if (iKind == VxItemKind::Group || iKind == VxItemKind::Map)
    {
        ApplyButtonState(1);
    }
    else if (iKind == VxItemKind::Camera)
    {
        // State 3 is for a camera that has no marker. It becomes 4 when a marker of the shown map
        // has the same row, and 5 when more than one marker is selected.
        ApplyButtonState(3);
        for (int j = 0; j < m_iCameraNodeCount; ++j)
        {
            if (m_listCameraNode[j]->GetRow() == current.row())
            {
                ApplyButtonState(4);
                break;
            }
        }
        if (m_mapSelectedHotspots.size() > 1)
            ApplyButtonState(5);
    }
    if (iRegionSelection == 1)
        ApplyButtonState(6);
    else if (iRegionSelection == 2)
        ApplyButtonState(7);
}

// The codes: 0 no map, 1 a group or map row, 2 a map with an unusable picture, 3 a camera without
// a marker, 4 a camera with one, 5 several markers, 6 one region, 7 several regions. Another code
// changes nothing.
void CElectronicMap::ApplyButtonState(int iCode)
{
    const QList<QToolButton*> all = m_pUi->m_pFrameMapEditBtns->findChildren<QToolButton*>();
    Ui::CElectronicMapClass& ui = *m_pUi;
    // The parent-map button follows whether a parent exists (UpdateParentMapButtons), not the selection.
    auto setAll = [&all, &ui](bool bOn)
    {
        for (QToolButton* pButton : all)
        {
            // The parent button is switched off together with the others, but not switched on
            // here.
            if (pButton != ui.m_BtnParentMap || !bOn)
                pButton->setEnabled(bOn);
        }
    };
    switch (iCode)
    {
    case 0:
        setAll(false);
        break;
    case 1:
    case 3:
        setAll(true);
        for (QToolButton* pButton :
             {ui.m_pBtnModifyCamera, ui.m_pRemoveHotspot, ui.m_pBtnModifyRegion, ui.m_pBtnRemoveRegion})
            pButton->setEnabled(false);
        break;
    case 2:
        setAll(false);
        // View mode disables the whole frame further down. A disabled parent keeps its children
        // disabled, so the frame is enabled before its two buttons.
        ui.m_pFrameMapEditBtns->setEnabled(true);
        ui.m_pBtnModifyMap->setEnabled(true);
        ui.m_pBtnRemoveMap->setEnabled(true);
        break;
    case 4:
        setAll(true);
        ui.m_pBtnModifyRegion->setEnabled(false);
        ui.m_pBtnRemoveRegion->setEnabled(false);
        break;
    case 5:
        setAll(true);
        // Several hot spots can be removed together, but the dialog modifies one, so only the
        // remove button stays on.
        for (QToolButton* pButton : {ui.m_pBtnModifyCamera, ui.m_pBtnModifyRegion, ui.m_pBtnRemoveRegion})
            pButton->setEnabled(false);
        break;
    case 6:
        // There is no setAll here or in state 7: the buttons not named keep what the tree row gave
        // them.
        for (QToolButton* pButton : {ui.m_pBtnAddHotRegion, ui.m_pBtnRemoveRegion, ui.m_pBtnModifyRegion})
            pButton->setEnabled(true);
        ui.m_pBtnModifyCamera->setEnabled(false);
        ui.m_pRemoveHotspot->setEnabled(false);
        break;
    case 7:
        ui.m_pBtnAddHotRegion->setEnabled(true);
        ui.m_pBtnRemoveRegion->setEnabled(true);
        for (QToolButton* pButton : {ui.m_pBtnModifyRegion, ui.m_pBtnModifyCamera, ui.m_pRemoveHotspot})
            pButton->setEnabled(false);
        break;
    default:
        return;
    }
    // Without a shown map there is no mode to choose. The edit bar is shown even if the page is in
    // view mode, since in state 2 it is the way to replace or remove the map.
    if (iCode == 0 || iCode == 2)
    {
        ui.m_pBtnViewMap->setEnabled(false);
        ui.m_pBtnEditEMap->setEnabled(false);
        ui.m_pFrameMapEditBtns->show();
        ui.m_pFrameAlarm->hide();
        return;
    }
    ui.m_pBtnViewMap->setEnabled(true);
    ui.m_pBtnEditEMap->setEnabled(true);
    ui.m_pBtnAddCamera->setEnabled(true);
    SetModeButtonLook(m_bEditMode);
    // From here the mode decides: edit mode shows the edit bar, view mode the alarm bar.
    ui.m_pFrameMapEditBtns->setEnabled(m_bEditMode);
    ui.m_pFrameMapEditBtns->setVisible(m_bEditMode);
    ui.m_pFrameAlarm->setVisible(!m_bEditMode);
    if (!m_bEditMode)
    {
        // A bar 800 wide and an alarm frame 200 wide give 400 - 100 = 300 as its left edge. The
        // place is computed anew with each state change in view mode.
        const QWidget* pBar = ui.m_pFrameMapBottom;
        ui.m_pFrameAlarm->move(pBar->width() / 2 - ui.m_pFrameAlarm->width() / 2, 0);
        ui.m_pFrameAlarm->raise();
    }
}

void CElectronicMap::SetModeButtonLook(bool bEdit)
{
    SetStyleState(m_pUi->m_pBtnEditEMap, "chosen", bEdit);
    SetStyleState(m_pUi->m_pBtnViewMap, "chosen", !bEdit);
}

void CElectronicMap::on_m_pBtnShrink_clicked()
{
    m_bTreeHidden = !m_bTreeHidden;
    SetStyleState(m_pUi->m_pBtnShrink, "treeHidden", m_bTreeHidden);
    m_pUi->m_pFrameGroupTree->setVisible(!m_bTreeHidden);
}

// ---- alarms and notices ----

void CElectronicMap::ClearHotspotAlarm()
{
    // The index is -1 after each refill of the markers, so a cleared selection ends here.
    if (m_iSelectedHotspot >= 0 && m_iSelectedHotspot < m_listCameraNode.size())
        m_listCameraNode[m_iSelectedHotspot]->ClearAlarm();
}

void CElectronicMap::OnClearAllHotspotAlarm()
{
    for (CCameraNode* pNode : std::as_const(m_listCameraNode))
        pNode->ClearAlarm();
}

// Alarms are cleared by group, so the map's id is first turned into the group that holds the map.
void CElectronicMap::ClearLinkedMapAlarm(int iMapLSH)
{
    if (m_pModel != nullptr)
        m_pStreamAlarm->ClearGroupAlarms(m_pModel->GetGroupByMapId(iMapLSH));
}

void CElectronicMap::ShowSnapshotWndInfo(const QString& strPath)
{
    if (CBusinessInterfaceMgr* pMgr = CBusinessInterfaceMgr::Instance())
        pMgr->ShowSnapshotAtScreenRightBottom(strPath, this);
}

void CElectronicMap::ShowRecordWndInfo(const QString& strText)
{
    if (CBusinessInterfaceMgr* pMgr = CBusinessInterfaceMgr::Instance())
        pMgr->ShowInformationAtScreenRightBottom(strText, this, false);
}

// ---- view geometry ----

int CElectronicMap::SaturatedInt(double dValue)
{
    // Converting a NaN or a double outside int's range is undefined in C++, so these cases are
    // settled first: NaN gives 0 and 1e12 gives the largest int. Stored positions and sizes scaled
    // by the zoom go through here.
    if (std::isnan(dValue))
        return 0;
    if (dValue >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (dValue <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(dValue);
}

// Maps scales linearly onto the slider: kMinScale gives 10, a scale 1.8 above it gives 100, and
// the fraction is cut off. Values outside are held at the ends.
int CElectronicMap::SliderOfScale(double dScale)
{
    const int iValue = SaturatedInt(10 + 90 * ((dScale - kMinScale) / 1.8));
    return qBound(10, iValue, 100);
}

// The integer division makes steps of 0.2: 10 gives 0.2, 57 gives 5 * 0.2 = 1.0 and 100 gives 2.0.
// It is therefore not the exact inverse of SliderOfScale, and callers with a finer scale set
// m_dScale themselves.
double CElectronicMap::ScaleOfSlider(int iValue)
{
    return (iValue / 10) * 0.2;
}

// Steps to the next full ten in the chosen direction. Enlarging takes 57 to 67 and then 60;
// reducing takes 57 to 50 by the rounding alone, but 50 to 40. At 100 or 10 the value stays.
int CElectronicMap::ZoomStepValue(int iValue, bool bEnlarge)
{
    if (bEnlarge)
        iValue += 10;
    else if (iValue % 10 == 0)
        iValue -= 10;
    iValue = qBound(10, iValue, 100);
    return (iValue / 10) * 10;
}

void CElectronicMap::LoadMapPicture(const EMAP_MAP_INFO& info)
{
    m_strMapPath = QFile::decodeName(info.PicturePath);
    const QRectF navRect = m_pNavScene->sceneRect();
    const QSize thumbnail(int(navRect.width()), int(navRect.height()));
    CEMapPictureLoader::Header header;
    // Load fills the header at once and returns a stamp; the pixels come later through
    // PictureReady, and OnPictureReady uses the stamp to know them.
    m_uPictureStamp = m_pLoader->Load(m_strMapPath, thumbnail, header);
    m_bPictureReady = false;
    // The picture's own pixels, known from its header: markers and geometry hold before it is decoded.
    const QSize size = header.eStatus == CEMapPictureLoader::PictureOk ? header.size : QSize(0, 0);
    m_iMapWidth = size.width();
    m_iMapHeight = size.height();
    // The former picture is taken away at once, while the size from the header already holds for
    // the items.
    m_pMapNode->setPixmap(QPixmap());
    m_pMapNode->SetMapSize(m_iMapWidth, m_iMapHeight);
    m_pNavMapNode->setPixmap(QPixmap());
    m_pNavMapNode->SetMapSize(m_pUi->m_pViewNavigationMap->width(), m_pUi->m_pViewNavigationMap->height());

    // qBound works by comparisons, which a NaN does not satisfy, so a NaN scale is caught
    // afterwards and replaced by 1.0.
    m_dScale = qBound(kMinScale, info.Scale, kMaxScale);
    if (std::isnan(info.Scale))
        m_dScale = 1.0;
    const int iValue = SliderOfScale(m_dScale);
    {
        // While the signals are blocked setValue does not reach MapSizeChanged, so RescaleMap is
        // called directly at the end of the block.
        const QSignalBlocker blocker(m_pUi->m_pSliderMapSize);
        if (m_pUi->m_pSliderMapSize->value() == iValue)
            MapSizeChanged(iValue);
        else
            m_pUi->m_pSliderMapSize->setValue(iValue);
        RescaleMap();
    }
    // RescaleMap has placed the map by the ratios of the former one; the stored position replaces
    // that. It emits nothing, so MapPosChanged is called by hand with the position the item really
    // took, to renew the ratios and the navigation rectangle.
    PlaceMap(false, info.ViewX, info.ViewY);
    MapPosChanged(m_pMapNode->pos().x(), m_pMapNode->pos().y());
}

void CElectronicMap::OnPictureReady(quint64 uStamp, const QImage& picture, const QImage& thumbnail)
{
    // The result of an earlier load can arrive after another map was chosen; its stamp no longer
    // matches and it is dropped.
    if (uStamp != m_uPictureStamp)
        return;
    // A reduced picture is stretched over the picture's own size by the item.
    m_pMapNode->setPixmap(QPixmap::fromImage(picture));
    m_pNavMapNode->setPixmap(QPixmap::fromImage(thumbnail));
    m_pMapNode->update();
    m_pNavMapNode->update();
    // A null image means the decoding failed. PictureShown is emitted all the same, so a listener
    // has to test the state itself.
    m_bPictureReady = !picture.isNull();
    emit PictureShown();
}

// Applies m_dScale: it zooms the item, stores the scale with the shown map, sets how far the map
// may be moved, sizes the navigation rectangle and puts the map back at its ratios. It also runs
// after a change of the view's size, with the scale unchanged.
void CElectronicMap::RescaleMap()
{
    m_pMapNode->SetZoom(m_dScale);
    if (m_pModel != nullptr && m_curGroupIndex.isValid())
        m_pModel->SetMapScale(m_curGroupIndex, m_dScale);
    const double vw = m_pUi->m_pViewMap->width();
    const double vh = m_pUi->m_pViewMap->height();
    const double sw = m_iMapWidth * m_dScale;
    const double sh = m_iMapHeight * m_dScale;
    int iLeft = 0;
    int iRight = 0;
    int iTop = 0;
    int iBottom = 0;
    double dNavW = m_iNavMinWidth;
    double dNavH = m_iNavMinHeight;
    // A picture wider than the view may move until its right edge meets the view's: with 800 of
    // view and 1600 of scaled picture, from -800 to 0. The navigation rectangle then gets 800 /
    // 1600, half of its full width.
    if (vw < sw)
    {
        iLeft = SaturatedInt(vw - sw);
        dNavW = vw * m_iNavMinWidth / sw;
    }
    else
    {
        // A picture that fits has equal limits and so cannot be moved: 800 of view and 400 of
        // picture fix it at 200.
        iLeft = iRight = SaturatedInt((vw - sw) / 2);
    }
    if (vh < sh)
    {
        iTop = SaturatedInt(vh - sh);
        dNavH = vh * m_iNavMinHeight / sh;
    }
    else
    {
        iTop = iBottom = SaturatedInt((vh - sh) / 2);
    }
    // The range goes first, because the item clamps the positions that MoveMapToRatio gives it
    // next.
    m_pMapNode->SetMoveRange(iLeft, iTop, iRight, iBottom);
    m_pNavRect->SetViewRect(0, 0, dNavW, dNavH);
    MoveMapToRatio(true, m_dRatioX, m_dRatioY);
    m_pUi->m_pViewMap->viewport()->update();
}

// A ratio is the part of the scaled picture that lies left of or above the view. Keeping ratios
// instead of pixels holds the same picture point at the view's corner while the zoom changes.
void CElectronicMap::MoveMapToRatio(bool bEmitPosChanged, double dRatioX, double dRatioY)
{
    m_dRatioX = dRatioX;
    m_dRatioY = dRatioY;
    const double vw = m_pUi->m_pViewMap->width();
    const double vh = m_pUi->m_pViewMap->height();
    const double sw = m_iMapWidth * m_dScale;
    const double sh = m_iMapHeight * m_dScale;
    // With a scaled width of 1600 and a ratio of 0.25 the map goes to -400. A picture that fits is
    // centred and the ratio is not used.
    const double x = vw >= sw ? (vw - sw) / 2 : -(sw * dRatioX);
    const double y = vh >= sh ? (vh - sh) / 2 : -(sh * dRatioY);
    m_pMapNode->SetMapPos(bEmitPosChanged, x, y);
    m_pUi->m_pViewNavigationMap->viewport()->update();
}

// Takes a position in view pixels where MoveMapToRatio takes ratios, and leaves the ratios
// unchanged. An axis on which the picture fits is centred, whatever was passed.
void CElectronicMap::PlaceMap(bool bEmitPosChanged, double x, double y)
{
    const double vw = m_pUi->m_pViewMap->width();
    const double vh = m_pUi->m_pViewMap->height();
    const double sw = m_iMapWidth * m_dScale;
    const double sh = m_iMapHeight * m_dScale;
    if (vw >= sw)
        x = (vw - sw) / 2;
    if (vh >= sh)
        y = (vh - sh) / 2;
    m_pMapNode->SetMapPos(bEmitPosChanged, x, y);
    m_pMapNode->update();
}

// The reverse of MoveMapToRatio: the item's position gives the ratios and the place of the
// navigation rectangle.
void CElectronicMap::MapPosChanged(double x, double y)
{
    const int iScaledW = SaturatedInt(m_iMapWidth * m_dScale);
    const int iScaledH = SaturatedInt(m_iMapHeight * m_dScale);
    const int vw = m_pUi->m_pViewMap->width();
    const int vh = m_pUi->m_pViewMap->height();
    double dRectX = 0;
    double dRectY = 0;
    // A scaled size of 0 ends here as well, so the division below never has a zero divisor.
    if (vw >= iScaledW)
    {
        m_dRatioX = 0;
    }
    else
    {
        // A picture larger than the view lies at 0 or less, hence fabs: -400 of 1600 gives 0.25,
        // and the rectangle begins at a quarter of the navigation view.
        m_dRatioX = std::fabs(x) / iScaledW;
        dRectX = m_pUi->m_pViewNavigationMap->width() * m_dRatioX;
    }
    if (vh >= iScaledH)
    {
        m_dRatioY = 0;
    }
    else
    {
        m_dRatioY = std::fabs(y) / iScaledH;
        dRectY = m_pUi->m_pViewNavigationMap->height() * m_dRatioY;
    }
    m_pNavRect->SetRectPos(false, dRectX, dRectY);
}

// The slider's value is brought to a step of 0.2 here, so a scale between two steps is lost
// whenever the slider reports a change.
void CElectronicMap::MapSizeChanged(int iValue)
{
    m_dScale = ScaleOfSlider(iValue);
    RescaleMap();
}

void CElectronicMap::ZoomStep(bool bEnlarge)
{
    // The rescaling comes from the slider's valueChanged. At the end of the range the value does
    // not change, so nothing is emitted and nothing is redrawn.
    m_pUi->m_pSliderMapSize->setValue(ZoomStepValue(m_pUi->m_pSliderMapSize->value(), bEnlarge));
}

void CElectronicMap::WheelOnMap(QWheelEvent* pEvent)
{
    const int iDelta = pEvent->angleDelta().y();
    if (iDelta == 0)
        return;
    // Fine-grained wheels and touchpads send parts of a notch; they add up, in one direction.
    if ((iDelta > 0) != (m_iWheelRemainder > 0) && m_iWheelRemainder != 0)
        m_iWheelRemainder = 0;
    m_iWheelRemainder += iDelta;
    // Two events of half a notch make one step; a third leaves half a notch for the next event.
    // The division cuts toward zero, so it works alike in both directions.
    const int iSteps = m_iWheelRemainder / kWheelNotch;
    if (iSteps == 0)
        return;
    // All full notches are taken out of the remainder, yet one event makes one zoom step, however
    // many notches it brought.
    m_iWheelRemainder -= iSteps * kWheelNotch;
    ZoomStep(iSteps > 0);
}

int CElectronicMap::ClickMiddleBtn()
{
    // Without a picture size there is nothing to fit, and the divisions below would have a zero
    // divisor.
    if (m_iMapWidth <= 0 || m_iMapHeight <= 0)
        return 0;
    const double vw = m_pUi->m_pViewMap->width();
    const double vh = m_pUi->m_pViewMap->height();
    // The smaller quotient lets both sides fit: a view of 800 by 600 and a picture of 1600 by 900
    // give 0.5 and 0.67, so 0.5 is taken, within the scale limits.
    const double d = qBound(kMinScale, qMin(vw / m_iMapWidth, vh / m_iMapHeight), kMaxScale);
    QSlider* pSlider = m_pUi->m_pSliderMapSize;
    if (d > 2)
    {
        m_dScale = 1.8;
        pSlider->setValue(pSlider->maximum());
        m_dScale = d;
        RescaleMap();
        m_dScale = 2.0;
    }
    else if (d < kMinScale)
    {
        m_dScale = 0.4;
        pSlider->setValue(pSlider->minimum());
        m_dScale = d;
        RescaleMap();
        m_dScale = kMinScale;
    }
    else
    {
        // Moving the slider runs MapSizeChanged, which rounds the scale to a step. The exact value
        // is therefore set afterwards and applied again; in the reverse order the picture would
        // not fit exactly.
        pSlider->setValue(SliderOfScale(d));
        m_dScale = d;
        RescaleMap();
    }
    m_pUi->m_pViewMap->viewport()->update();
    return 0;
}

int CElectronicMap::ShowOrHideOperate()
{
    Ui::CElectronicMapClass& ui = *m_pUi;
    // The button is centred on the panel's height: a panel at 400 with a height of 200 and a
    // button 40 high give 400 + 80 = 480.
    const int y = ui.m_pFrameOperate->y() + (ui.m_pFrameOperate->height() - ui.m_pBtnHideShow->height()) / 2;
    if (m_bNavVisible)
    {
        ui.m_pFrameOperate->hide();
        // With the panel hidden the button sits at the frame's right edge; when the panel is shown
        // it sits against the panel's left side.
        ui.m_pBtnHideShow->move(ui.m_pFrameMap->width() - ui.m_pBtnHideShow->width(), y);
        m_bNavVisible = false;
    }
    else
    {
        ui.m_pFrameOperate->show();
        ui.m_pBtnHideShow->move(ui.m_pFrameOperate->x() - ui.m_pBtnHideShow->width(), y);
        m_bNavVisible = true;
    }
    SetStyleState(ui.m_pBtnHideShow, "navShown", m_bNavVisible);
    return 0;
}

void CElectronicMap::ResizeMapFrame()
{
    Ui::CElectronicMapClass& ui = *m_pUi;
    const int fw = ui.m_pFrameMap->width();
    const int fh = ui.m_pFrameMap->height();
    ui.m_pViewMap->setGeometry(0, 0, fw, fh);
    // The scene is as large as the view, so scene coordinates are view pixels and the map item's
    // position is its offset in the view. The geometry methods above rely on this.
    m_pMapScene->setSceneRect(0, 0, ui.m_pViewMap->width(), ui.m_pViewMap->height());
    ui.m_pFrameOperate->move(fw - ui.m_pFrameOperate->width(),
                             ui.m_pViewMap->height() - ui.m_pFrameOperate->height());
    const int y = ui.m_pFrameOperate->y() + (ui.m_pFrameOperate->height() - ui.m_pBtnHideShow->height()) / 2;
    ui.m_pBtnHideShow->move(m_bNavVisible ? ui.m_pFrameOperate->x() - ui.m_pBtnHideShow->width()
                                          : fw - ui.m_pBtnHideShow->width(),
                            y);
    // The move range and the navigation rectangle depend on the view's size, so they are computed
    // again with the same scale.
    RescaleMap();
}

bool CElectronicMap::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == m_pUi->m_pFrameMap && pEvent->type() == QEvent::Resize)
    {
        // The event is passed on, because the frame has its own resizing to do.
        ResizeMapFrame();
        return false;
    }
    if (pWatched == m_pUi->m_pViewMap->viewport() && pEvent->type() == QEvent::Wheel)
    {
        WheelOnMap(static_cast<QWheelEvent*>(pEvent));
        // The wheel event is consumed here; the view would otherwise handle it too.
        return true;
    }
    if (pWatched == m_pMapScene && pEvent->type() == QEvent::GraphicsSceneMouseDoubleClick)
        return MapDoubleClicked(pEvent);
    return CBaseFrame::eventFilter(pWatched, pEvent);
}

// ---- marker positions ----

void CElectronicMap::WriteMapPosToDB(double x, double y)
{
    const QModelIndex group = GetGroupIndex();
    if (!group.isValid() || m_pModel == nullptr)
    {
        qDebug() << "e-map: no group row for the map's position";
        return;
    }
    // The offset is stored in view pixels, the form in which LoadMapPicture hands ViewX and ViewY
    // back to PlaceMap.
    m_pModel->SetMapViewPos(group, SaturatedInt(x), SaturatedInt(y));
}

void CElectronicMap::WriteHotspotPosToDB(int i, double x, double y)
{
    // Markers report their own place in the list.
    VX_ASSERT(i >= 0 && i < m_listCameraNode.size(), return );
    // Only the operator's moves are stored: in view mode markers move with the zoom alone.
    if (!m_bEditMode || !m_curGroupIndex.isValid() || !HasMapSize())
        return;
    // The hot spot may have been deleted since the marker was filled; there is then nothing to
    // store the move in.
    const auto pHotSpot = m_listCameraNode[i]->GetHotSpot().TryPin();
    if (!pHotSpot)
        return;
    // The record's key is used, not the marker's index, so a later move of the same marker
    // replaces the earlier one and a refill of the pool does not mix them up.
    m_mapPendingSpots.insert(pHotSpot->GetInfo().LSH, QPoint(SaturatedInt(x), SaturatedInt(y)));
    m_pendingGroup = m_curGroupIndex;
    m_pFlushTimer->start();
}

void CElectronicMap::WriteHotRegionPosToDB(int i, double x, double y)
{
    if (i < 0 || i >= m_listHotRegionNode.size() || !m_bEditMode || !m_curGroupIndex.isValid() ||
        !HasMapSize())
        return;
    // A key of 0 means that the marker has no zone to store the move in.
    const int iZone = m_listHotRegionNode[i]->GetHotZoneLSH();
    if (iZone == 0)
        return;
    m_mapPendingZones.insert(iZone, QPoint(SaturatedInt(x), SaturatedInt(y)));
    m_pendingGroup = m_curGroupIndex;
    m_pFlushTimer->start();
}

bool CElectronicMap::HasMapSize() const
{
    return m_iMapWidth > 0 && m_iMapHeight > 0;
}

bool CElectronicMap::HasPendingMarkPositions() const
{
    return !m_mapPendingSpots.isEmpty() || !m_mapPendingZones.isEmpty();
}

// Writes all noted moves to the map they were made on. True means that nothing was waiting or the
// batch was stored, false that it was dropped or refused.
bool CElectronicMap::FlushMarkPositions()
{
    // Callers come here directly too; stopping the timer spares a second run for moves that are
    // already written.
    m_pFlushTimer->stop();
    if (!HasPendingMarkPositions())
        return true;
    std::vector<Vexmira::CEmap::MarkPosition> vecSpots;
    std::vector<Vexmira::CEmap::MarkPosition> vecZones;
    for (auto it = m_mapPendingSpots.cbegin(); it != m_mapPendingSpots.cend(); ++it)
        vecSpots.push_back({it.key(), it.value().x(), it.value().y()});
    for (auto it = m_mapPendingZones.cbegin(); it != m_mapPendingZones.cend(); ++it)
        vecZones.push_back({it.key(), it.value().x(), it.value().y()});
    // The notes are cleared before the checks, so a batch that cannot be stored is dropped and not
    // tried again later on another map.
    m_mapPendingSpots.clear();
    m_mapPendingZones.clear();
    // Without a good picture the marks stand on nothing: their stored places are kept.
    if (m_pModel == nullptr || !m_pendingGroup.isValid() || !HasMapSize())
        return false;
    // A handle throws when its object has been deleted, which can happen between the move and this
    // write.
    try
    {
        const CHandle<Vexmira::CGroup> hGroup = m_pModel->GetGroup(m_pendingGroup.row());
        if (hGroup.IsEmpty())
            return false;
        const CHandle<Vexmira::CEmap> hEmap =
            CSingleton<Vexmira::CEmapMgr>::GetInstance()->GetEmapByGroup(hGroup);
        return !hEmap.IsEmpty() && hEmap->SetMarkPositions(vecSpots, vecZones);
    }
    catch (const CHandleException&)
    {
        // The group or its map was deleted meanwhile: the marks have nowhere to be stored.
        return false;
    }
}

// ---- selection, search and navigation ----

QModelIndex CElectronicMap::GetGroupIndex() const
{
    const QModelIndex current = m_pUi->m_pGroupsTree->currentIndex();
    if (!current.isValid())
        return {};
    // The tree has groups at the top and maps and cameras below them, so a child row stands for
    // its parent and a group row for itself.
    return current.parent().isValid() ? current.parent() : current;
}

// Selects marker i, alone or, with bMulti, together with others, where a second click takes it out
// again. m_mapSelectedHotspots holds the pool index and the tree row of each selected marker, and
// the tree's current row follows the selection.
void CElectronicMap::HotspotClicked(int i, bool bMulti)
{
    if (i < 0 || i >= m_listCameraNode.size())
        return;
    // Cameras and regions are not selected together: choosing the one kind ends the selection of
    // the other, here and in HotRegionClicked.
    m_mapSelectedHotRegions.clear();
    if (!bMulti)
        m_mapSelectedHotspots.clear();
    CEMapGroupView* pTree = m_pUi->m_pGroupsTree;
    for (int j = 0; j < m_iCameraNodeCount; ++j)
    {
        CCameraNode* pNode = m_listCameraNode[j];
        if (j != i)
        {
            if (!bMulti)
            {
                pNode->SetSelected(false);
                pNode->SetMultiSelected(false);
            }
            // Everything below runs once, for the clicked marker alone.
            continue;
        }
        const QModelIndex row =
            m_pModel != nullptr ? m_pModel->index(pNode->GetRow(), 0, m_curGroupIndex) : QModelIndex();
        if (!bMulti)
        {
            m_iSelectedHotspot = i;
            pNode->SetSelected(true);
            pTree->setCurrentIndex(row);
            m_mapSelectedHotspots.insert(i, row);
            pNode->SetMultiSelected(false);
        }
        else
        {
            if (m_mapSelectedHotspots.contains(i))
            {
                m_mapSelectedHotspots.remove(i);
                pNode->SetSelected(false);
                // Its right click offers its own menu again, not the one for several.
                pNode->SetMultiSelected(false);
                if (!m_mapSelectedHotspots.isEmpty())
                {
                    // The map is ordered by index, so the marker with the highest index takes over
                    // as the current one, which need not be the one clicked last.
                    const auto last = std::prev(m_mapSelectedHotspots.cend());
                    if (last.value().isValid())
                    {
                        pTree->setCurrentIndex(last.value());
                        m_iSelectedHotspot = last.key();
                    }
                }
                else
                {
                    // With the last marker taken out, the group's own row becomes current, so the
                    // page still knows which map it shows.
                    pTree->clearSelection();
                    pTree->setCurrentIndex(m_curGroupIndex);
                }
            }
            else
            {
                m_iSelectedHotspot = i;
                pNode->SetSelected(true);
                m_mapSelectedHotspots.insert(i, row);
                pTree->setCurrentIndex(row);
            }
            // With two selected and one taken out, the one that is left loses its mark of a
            // multiple selection; with a second one added, both get it.
            const bool bSeveral = m_mapSelectedHotspots.size() > 1;
            for (auto it = m_mapSelectedHotspots.cbegin(); it != m_mapSelectedHotspots.cend(); ++it)
            {
                if (it.key() < m_iCameraNodeCount)
                    m_listCameraNode[it.key()]->SetMultiSelected(bSeveral);
            }
        }
        UpdateButtonStates(0);
    }
    for (int j = 0; j < m_iHotRegionNodeCount; ++j)
        m_listHotRegionNode[j]->SetSelected(false);
}

// Follows the same rules as HotspotClicked for regions. The map keeps the id of the linked map
// beside each index; GotoSelectMap and OnClickDeleteHotRegion work with that id.
void CElectronicMap::HotRegionClicked(int i, bool bMulti)
{
    if (i < 0 || i >= m_listHotRegionNode.size())
        return;
    m_mapSelectedHotspots.clear();
    if (!bMulti)
        m_mapSelectedHotRegions.clear();
    for (int j = 0; j < m_iHotRegionNodeCount; ++j)
    {
        CHotRegionNode* pNode = m_listHotRegionNode[j];
        if (j != i)
        {
            if (!bMulti)
            {
                pNode->SetSelected(false);
                pNode->SetMultiSelected(false);
            }
            continue;
        }
        if (!bMulti)
        {
            m_iSelectedHotRegion = i;
            pNode->SetSelected(true);
            m_mapSelectedHotRegions.insert(i, static_cast<unsigned>(pNode->GetLinkedMapLSH()));
            pNode->SetMultiSelected(false);
        }
        else if (m_mapSelectedHotRegions.contains(i))
        {
            m_mapSelectedHotRegions.remove(i);
            pNode->SetSelected(false);
            pNode->SetMultiSelected(false);
            // Here too the region with the highest index becomes the current one.
            if (!m_mapSelectedHotRegions.isEmpty())
                m_iSelectedHotRegion = std::prev(m_mapSelectedHotRegions.cend()).key();
            else
                m_pUi->m_pGroupsTree->clearSelection();
        }
        else
        {
            m_iSelectedHotRegion = i;
            pNode->SetSelected(true);
            m_mapSelectedHotRegions.insert(i, static_cast<unsigned>(pNode->GetLinkedMapLSH()));
        }
        const bool bSeveral = m_mapSelectedHotRegions.size() > 1;
        for (auto it = m_mapSelectedHotRegions.cbegin(); it != m_mapSelectedHotRegions.cend(); ++it)
        {
            if (it.key() < m_iHotRegionNodeCount)
                m_listHotRegionNode[it.key()]->SetMultiSelected(bSeveral);
        }
        // Several regions allow removal only, one also allows modification. When none is left the
        // buttons keep their state.
        if (bSeveral)
            UpdateButtonStates(2);
        else if (m_mapSelectedHotRegions.size() == 1)
            UpdateButtonStates(1);
    }
    for (int j = 0; j < m_iCameraNodeCount; ++j)
        m_listCameraNode[j]->SetSelected(false);
    // The group's row becomes current, so no camera row stays marked in the tree beside a selected
    // region.
    m_pUi->m_pGroupsTree->setCurrentIndex(m_curGroupIndex);
}

void CElectronicMap::SelectHotspotOfRow(const QModelIndex& index)
{
    if (!index.isValid() || m_pModel == nullptr || m_pModel->itemFromIndex(index) == nullptr)
        return;
    // A group or map row stands for no camera, so all camera markers lose their mark.
    if (KindOf(index) != VxItemKind::Camera)
    {
        for (int j = 0; j < m_iCameraNodeCount; ++j)
            m_listCameraNode[j]->SetSelected(false);
        return;
    }
    bool bFound = false;
    for (int j = 0; j < m_iCameraNodeCount; ++j)
    {
        if (m_listCameraNode[j]->GetRow() == index.row())
        {
            m_iSelectedHotspot = j;
            bFound = true;
        }
    }
    // A camera without a marker on this map gives -1, which equals no index, so SelectOnlyHotspot
    // clears all marks.
    if (bFound)
        SelectOnlyHotspot(m_iSelectedHotspot);
    else
        SelectOnlyHotspot(-1);
}

void CElectronicMap::SelectOnlyHotspot(int n)
{
    for (int j = 0; j < m_iCameraNodeCount; ++j)
        m_listCameraNode[j]->SetSelected(j == n);
}

// Several regions can be on the map; the first one that links to the given map is clicked, and
// without a match the selection stays.
void CElectronicMap::SelectHotRegion(uint uMapLSH)
{
    for (int j = 0; j < m_iHotRegionNodeCount; ++j)
    {
        if (static_cast<uint>(m_listHotRegionNode[j]->GetLinkedMapLSH()) == uMapLSH)
        {
            HotRegionClicked(j, false);
            return;
        }
    }
}

void CElectronicMap::SelectHotRegion(const QModelIndex& index)
{
    if (!index.isValid() || m_pModel == nullptr)
        return;
    const int iMap = m_pModel->GetMapId(index);
    if (iMap != 0)
        SelectHotRegion(static_cast<uint>(iMap));
}

// Each part between spaces must occur in the name, in any order and with the same letter case:
// "gate 2" finds "2nd gate" but not "Gate 2". Two spaces in a row give an empty part, which is
// found in any name.
bool CElectronicMap::CheckSearchString(const QString& strText, const QString& strName)
{
    const QStringList parts = strText.split(QLatin1Char(' '), Qt::KeepEmptyParts);
    for (const QString& strPart : parts)
    {
        if (!strName.contains(strPart, Qt::CaseSensitive))
            return false;
    }
    return true;
}

void CElectronicMap::OnClickSearch()
{
    CSearchLineEdit* pField = m_pUi->m_pSearchLineEdit;
    const QString strText = pField->Text();
    if (strText.isEmpty() || m_pModel == nullptr || m_pModel->rowCount() == 0)
    {
        pField->SetFocus();
        return;
    }
    CEMapGroupView* pTree = m_pUi->m_pGroupsTree;
    // The search begins below the current row and wraps at the end, so searching again goes on to
    // the next hit; the start row itself is tested last.
    const QModelIndex start = pTree->currentIndex().isValid() ? pTree->currentIndex() : m_pModel->index(0, 0);
    QModelIndex row = start;
    // Only the rows the tree shows are visited: a collapsed group hides its cameras.
    do
    {
        row = pTree->indexBelow(row);
        if (!row.isValid())
            row = m_pModel->index(0, 0);
        if (m_pModel->IsCameraOnMap(row) && CheckSearchString(strText, m_pModel->GetHotSpotName(row)))
        {
            const QString strName = m_pModel->GetHotSpotName(row);
            pTree->setCurrentIndex(row);
            ClickedGroup(row);
            for (int j = 0; j < m_iCameraNodeCount; ++j)
            {
                if (m_listCameraNode[j]->GetName() == strName)
                    HotspotClicked(j, false);
            }
            return;
        }
    } while (row != start);
    pField->SetFocus();
}

void CElectronicMap::keyPressEvent(QKeyEvent* pEvent)
{
    if (m_pUi->m_pSearchLineEdit->HasFocus() &&
        (pEvent->key() == Qt::Key_Return || pEvent->key() == Qt::Key_Enter))
    {
        OnClickSearch();
        return;
    }
    QWidget::keyPressEvent(pEvent);
}

void CElectronicMap::OnCameraSearch(const QModelIndex& index)
{
    ClickedGroup(index);
}

void CElectronicMap::UpdateParentMapButtons()
{
    // A group's map is looked for in its first row. A group without a map has a camera there or no
    // row, and its kind then does not match.
    const QModelIndex mapRow = m_pModel != nullptr && m_curGroupIndex.isValid()
                                   ? m_pModel->index(0, 0, m_curGroupIndex)
                                   : QModelIndex();
    int iParent = 0;
    const bool bLinked =
        KindOf(mapRow) == VxItemKind::Map && m_pModel->FindParentMap(m_curGroupIndex, mapRow, &iParent);
    // The id is kept for OnGotoParentMap. When no parent is found it is left alone and both
    // buttons are switched off instead.
    if (bLinked)
        m_uParentMapLsh = static_cast<unsigned>(iParent);
    m_pUi->m_BtnParentMap->setEnabled(bLinked);
    m_pUi->m_BtnParentViewMap->setEnabled(bLinked);
}

void CElectronicMap::OnGotoParentMap()
{
    if (m_uParentMapLsh == 0 || m_pModel == nullptr)
    {
        m_pUi->m_BtnParentMap->setEnabled(false);
        return;
    }
    const QModelIndex mapRow = m_pModel->IndexOfMap(static_cast<int>(m_uParentMapLsh));
    m_pUi->m_pGroupsTree->setCurrentIndex(mapRow);
    ClickedGroup(mapRow);
}

void CElectronicMap::OnGotoLinkMap()
{
    GotoSelectMap();
}

void CElectronicMap::GotoSelectMap()
{
    if (m_mapSelectedHotRegions.isEmpty() || m_pModel == nullptr)
        return;
    // With several regions selected the jump goes to the map of the one with the lowest index.
    const QModelIndex mapRow = m_pModel->IndexOfMap(static_cast<int>(m_mapSelectedHotRegions.first()));
    m_pUi->m_pGroupsTree->setCurrentIndex(mapRow);
    ClickedGroup(mapRow);
}

void CElectronicMap::InitGroupMenu()
{
    m_pGroupMenu = new QMenu(this);
    const QIcon unchecked(GetCachedPixmap(QStringLiteral(":/images/public/CheckBox/uncheckbox.png")));
    m_pActExpand = m_pGroupMenu->addAction(unchecked, tr("All Expand"));
    m_pActShrink = m_pGroupMenu->addAction(unchecked, tr("All Shrink"));
    connect(m_pActExpand, &QAction::triggered, this, [this] { ExpandAllGroups(true); });
    connect(m_pActShrink, &QAction::triggered, this, [this] { ExpandAllGroups(false); });
}

// With one group open and one closed both results are false. Groups without a row in the model are
// passed over, and when no group has a row both stay true.
void CElectronicMap::GetGroupsExpandState(bool& bAllExpanded, bool& bAllCollapsed) const
{
    bAllExpanded = true;
    bAllCollapsed = true;
    if (m_pModel == nullptr)
        return;
    std::vector<CHandle<Vexmira::CGroup>> vecGroups;
    CSingleton<Vexmira::CGroupMgr>::GetInstance()->GetAllGroups(vecGroups);
    for (const CHandle<Vexmira::CGroup>& hGroup : vecGroups)
    {
        const QModelIndex row = m_pModel->IndexOfGroup(hGroup);
        if (!row.isValid())
            continue;
        if (m_pUi->m_pGroupsTree->isExpanded(row))
            bAllCollapsed = false;
        else
            bAllExpanded = false;
    }
}

void CElectronicMap::ExpandAllGroups(bool bExpand)
{
    if (m_pModel == nullptr)
        return;
    std::vector<CHandle<Vexmira::CGroup>> vecGroups;
    CSingleton<Vexmira::CGroupMgr>::GetInstance()->GetAllGroups(vecGroups);
    for (const CHandle<Vexmira::CGroup>& hGroup : vecGroups)
    {
        const QModelIndex row = m_pModel->IndexOfGroup(hGroup);
        if (row.isValid())
            m_pUi->m_pGroupsTree->setExpanded(row, bExpand);
    }
}

void CElectronicMap::ItemRightClicked(QModelIndex& index)
{
    // The menu is for group rows only; a row with a parent is a map or a camera.
    if (!index.isValid() || index.parent().isValid())
        return;
    bool bAllExpanded = true;
    bool bAllCollapsed = true;
    GetGroupsExpandState(bAllExpanded, bAllCollapsed);
    const QIcon checked(GetCachedPixmap(QStringLiteral(":/images/public/CheckBox/checkbox.png")));
    const QIcon unchecked(GetCachedPixmap(QStringLiteral(":/images/public/CheckBox/uncheckbox.png")));
    m_pActExpand->setIcon(bAllExpanded ? checked : unchecked);
    // Both flags can be true at once when no group was counted; "All Expand" then wins, so the two
    // are never checked together.
    m_pActShrink->setIcon(!bAllExpanded && bAllCollapsed ? checked : unchecked);
    m_pGroupMenu->popup(QCursor::pos());
}

// ---- editing ----

QPoint CElectronicMap::ViewCentrePoint() const
{
    // The picture point under the view's centre, moved up and left by about half a marker.
    const double x = (m_pUi->m_pViewMap->width() / 2 - m_pMapNode->x()) / m_dScale - 45;
    // The offset is taken off in picture pixels, after the scale: a view 600 high, the map at -100
    // and a scale of 0.5 give (300 + 100) / 0.5 - 50 = 750.
    const double y = (m_pUi->m_pViewMap->height() / 2 - m_pMapNode->y()) / m_dScale - 50;
    return {SaturatedInt(x), SaturatedInt(y)};
}

QPoint CElectronicMap::CalcEditDialogPos(int iWidth, int iHeight, const QGraphicsItem* pItem) const
{
    const auto* pMarker = dynamic_cast<const CEMapMarker*>(pItem);
    QPointF anchor;
    int w = 0;
    int h = 0;
    // An item that is no marker or has no anchor puts the dialog at the page's own position.
    if (pMarker == nullptr || !pMarker->GetPopupAnchor(anchor, w, h))
        return pos();
    // The screen the item is on, not the primary one; the dialog stays inside it.
    const QScreen* pScreen = QGuiApplication::screenAt(anchor.toPoint());
    // screenAt gives null for a point that lies on no screen, as with a marker pushed past the
    // edge.
    if (pScreen == nullptr)
        pScreen = m_pUi->m_pViewMap->screen();
    const QRect screen = pScreen->geometry();
    const int ax = SaturatedInt(anchor.x());
    const int ay = SaturatedInt(anchor.y());
    // QRect's right() is one less than left plus width, hence the + 1. On a screen from 0 to 1920
    // a dialog 400 wide fits up to 1520; an anchor at 1700 with w = 90 puts it on the other side,
    // at 1700 - 90 - 400 = 1210.
    int x = ax <= screen.right() + 1 - iWidth ? ax : ax - w - iWidth;
    int y = ay <= screen.bottom() + 1 - iHeight ? ay : ay + h - iHeight;
    // The qMax keeps the upper bound from falling below the lower one when the dialog is larger
    // than the screen; its left and top edges then stay visible.
    x = qBound(screen.left(), x, qMax(screen.left(), screen.right() + 1 - iWidth));
    y = qBound(screen.top(), y, qMax(screen.top(), screen.bottom() + 1 - iHeight));
    return {x, y};
}

void CElectronicMap::on_m_pBtnAddMap_clicked()
{
    if (!HasEmapConfigRight() || !m_curGroupIndex.isValid() || m_pModel == nullptr)
        return;
    CEMapAddMap dialog(this);
    if (dialog.exec() == QDialog::Accepted)
        m_pModel->AddMap(m_curGroupIndex, dialog.GetMapPath(), dialog.GetMapName());
    m_bEditMode = true;
    m_bReloadPicture = true;
    ShowMap();
    m_pUi->m_pGroupsTree->expand(m_curGroupIndex);
}

void CElectronicMap::on_m_pBtnModifyMap_clicked()
{
    EMAP_MAP_INFO info;
    // GetMapInfo comes last in the condition and fills info, which is read only when the call
    // succeeded.
    if (!HasEmapConfigRight() || !m_curGroupIndex.isValid() || m_pModel == nullptr ||
        !m_pModel->GetMapInfo(m_curGroupIndex, &info))
        return;
    CEMapAddMap dialog(this);
    dialog.SetMapName(LocalToQString(info.Name));
    dialog.SetMapPath(QFile::decodeName(info.PicturePath));
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_pModel->ModifyMap(m_curGroupIndex, dialog.GetMapPath(), dialog.GetMapName());
    m_bReloadPicture = true;
    ShowMap();
}

void CElectronicMap::on_m_pBtnRemoveMap_clicked()
{
    if (!HasEmapConfigRight() || !m_curGroupIndex.isValid() || m_pModel == nullptr)
        return;
    // Only the answer 1 removes the map; closing the box in another way leaves it.
    if (ShowQuestionBox(tr("Warning"),
                        tr("It will delete the hotspots and hotregions on this map. Are you sure you want to "
                           "delete this map?"),
                        this) != 1)
        return;
    m_pModel->RemoveMap(m_curGroupIndex);
    m_bReloadPicture = true;
    ShowMap();
}

void CElectronicMap::on_m_pBtnAddCamera_clicked()
{
    if (!HasEmapConfigRight() || m_pModel == nullptr)
        return;
    // Two cases are told apart: here the group has no camera at all, further down the dialog finds
    // none to offer.
    if (!m_pModel->HasCamera(m_curGroupIndex))
    {
        Notice(tr("There is no camera."));
        return;
    }
    CEMapAddHotspot dialog(this);
    dialog.SetTitle(tr("Add Hotspot"));
    if (!dialog.FillCameras(m_pModel, m_curGroupIndex, QModelIndex()))
    {
        Notice(tr("There is no camera, or all cameras connected with the hotspots."));
        return;
    }
    QModelIndex last;
    if (dialog.exec() == QDialog::Accepted)
    {
        // All cameras picked in one go start at the same point, the middle of the visible part,
        // and are dragged apart afterwards.
        const QPoint at = ViewCentrePoint();
        const QMap<unsigned, tagHotspotPick> picks = dialog.GetHotspots();
        for (const tagHotspotPick& pick : picks)
        {
            if (!m_pModel->AddHotSpot(pick.index, pick.name, at.x(), at.y(), pick.color, pick.icon))
                qDebug() << "e-map: adding a hot spot failed";
            last = pick.index;
        }
    }
    m_bReloadPicture = false;
    ShowMap();
    m_pUi->m_pGroupsTree->setCurrentIndex(last);
    ClickedGroup(last);
    UpdateButtonStates(0);
}

void CElectronicMap::on_m_pBtnModifyCamera_clicked()
{
    if (!HasEmapConfigRight() || m_pModel == nullptr || !m_pModel->HasCamera(m_curGroupIndex))
        return;
    CEMapAddHotspot dialog(this);
    dialog.SetTitle(tr("Modify Hotspot"));
    const QModelIndex current = m_pUi->m_pGroupsTree->currentIndex();
    if (!dialog.FillCameras(m_pModel, m_curGroupIndex, current))
    {
        Notice(tr("There is no camera, or all cameras connected with the hotspots."));
        return;
    }
    // Tests the index against the pool before it is used; it is -1 when no marker has been chosen
    // since the last refill.
    if (m_iSelectedHotspot < 0 || m_iSelectedHotspot >= m_listCameraNode.size())
        return;
    CCameraNode* pNode = m_listCameraNode[m_iSelectedHotspot];
    const QColor oldColor = pNode->GetColor();
    const int iOldIcon = pNode->GetIconType();
    const QString strOldName = pNode->GetName();
    // A move just made is written before the dialog opens: if another camera is chosen, the new
    // hot spot takes its place from the stored record.
    pNode->SavePos();
    FlushMarkPositions();
    dialog.SetColor(oldColor);
    dialog.SetModifyHotspot(m_pModel, current, strOldName);
    dialog.move(CalcEditDialogPos(dialog.width(), dialog.height(), pNode));
    if (dialog.exec() != QDialog::Accepted)
    {
        // The marker shows each change while the dialog is open, through OnHotspotNameChange and
        // its companions, so a cancelled dialog has to put the old look back.
        pNode->SetColor(oldColor);
        pNode->SetIconType(iOldIcon);
        pNode->SetName(strOldName);
        pNode->update();
        return;
    }
    const QString strName = dialog.GetHotspotName();
    const QColor color = dialog.GetColor();
    const int iIcon = dialog.GetIcon();
    const CHandle<Vexmira::CHotSpot> hHotSpot = pNode->GetHotSpot();
    try
    {
        if (!hHotSpot.IsEmpty())
        {
            pNode->ClearAlarm();
            hHotSpot->SetName(QStringToStdString(strName));
            hHotSpot->SetColor(static_cast<int32_t>(color.rgb()));
            hHotSpot->SetPicIndex(iIcon);
            // The former stream and whether its popup is open are read now, while the marker still
            // stands for the old hot spot.
            const CHandle<Vexmira::CStream> hFormer = pNode->GetStream();
            const bool bPreview = m_pPreviewMgr->HasPreview(pNode);
            const QMap<unsigned, tagHotspotPick> picks = dialog.GetHotspots();
            const QModelIndex chosen = picks.isEmpty() ? QModelIndex() : QModelIndex(picks.first().index);
            CHandle<Vexmira::CStream> hChosen;
            // A hot spot belongs to its camera, so another camera means a new hot spot at the same
            // place and the removal of the old one. For the same camera the setters above are
            // enough.
            if (chosen.isValid() && chosen != current && m_pModel->GetCameraStream(chosen, hChosen))
            {
                const Vexmira::tagHotSpotData data = hHotSpot->GetInfo();
                // The new hot spot first: a refused one leaves the old in place.
                if (!m_pModel->AddHotSpot(chosen, strName, data.XPos, data.YPos, color, iIcon))
                {
                    qDebug() << "e-map: creating the changed hot spot failed";
                    return;
                }
                if (!m_pModel->RemoveHotSpot(current))
                {
                    qDebug() << "e-map: removing the former hot spot failed";
                    return;
                }
                // The open popup goes over to the new camera's stream instead of being closed.
                if (bPreview)
                    m_pPreviewMgr->ReplaceStream(hFormer, hChosen, strName);
            }
            else if (bPreview)
            {
                // The camera is the same, so the popup needs only the new name.
                m_pPreviewMgr->SetPreviewTitle(hFormer, strName);
            }
            g_AddHotspotOperationLog(Vexmira::OPLOG_MODIFY_HOTSPOT, hFormer);
        }
    }
    catch (const CHandleException&)
    {
        // The hot spot, its camera or its map went while the dialog was open: the map is not redrawn.
        return;
    }
    m_bReloadPicture = false;
    ShowMap();
    ClickedGroup(current);
}

void CElectronicMap::on_m_pRemoveHotspot_clicked()
{
    if (!HasEmapConfigRight() || m_pModel == nullptr)
        return;
    const QModelIndex current = m_pUi->m_pGroupsTree->currentIndex();
    if (ShowQuestionBox(tr("Warning"), tr("Are you sure you want to delete this hotspot?"), this) != 1)
        return;
    // The moves of the markers that stay are written before the map is changed and redrawn.
    FlushMarkPositions();
    // The camera's popup closes with its hot spot.
    const auto remove = [this](const QModelIndex& row)
    {
        if (!m_pModel->RemoveHotSpot(row))
        {
            qDebug() << "e-map: removing a hot spot failed";
            return false;
        }
        // Only the hot spot is gone; the camera keeps its row, from which its stream is read to
        // close the popup.
        CHandle<Vexmira::CStream> hStream;
        if (m_pModel->GetCameraStream(row, hStream))
            m_pPreviewMgr->ClosePreviewOfStream(hStream);
        return true;
    };
    // The selected rows are persistent indexes, so they stay right while the loop changes the
    // model. A failed removal does not stop the others, whereas a single one that fails leaves the
    // map as it is.
    if (!m_mapSelectedHotspots.isEmpty())
    {
        for (const QPersistentModelIndex& row : std::as_const(m_mapSelectedHotspots))
            remove(row);
    }
    else if (!remove(current))
    {
        return;
    }
    // The keys are places in the pool, and the refill gives those to other cameras.
    m_mapSelectedHotspots.clear();
    m_bReloadPicture = false;
    ShowMap();
}

void CElectronicMap::DropHotspot(int iGroupRow, int iCameraRow, int x, int y)
{
    if (m_pModel == nullptr)
        return;
    // The drop delivers bare row numbers; index() gives an invalid index for a row that does not
    // exist.
    const QModelIndex group = m_pModel->index(iGroupRow, 0);
    if (!group.isValid())
        return;
    // The model refuses it without the right too, but silently.
    if (!HasEmapConfigRight())
        return;
    const QModelIndex camera = m_pModel->index(iCameraRow, 0, group);
    const QString strName = camera.data(Qt::DisplayRole).toString();
    // A dropped camera gets its own name, the default colour and icon 0; a double click changes
    // them later.
    if (!m_pModel->AddHotSpot(camera, strName, x, y, CEMapMarker::DefaultColor(), 0))
        qDebug() << "e-map: creating a dropped hot spot failed";
    m_bReloadPicture = false;
    ShowMap();
    for (int j = 0; j < m_iCameraNodeCount; ++j)
    {
        if (m_listCameraNode[j]->GetName() == strName)
            HotspotClicked(j, false);
    }
}

void CElectronicMap::OnClickAddHotRegion()
{
    if (!HasEmapConfigRight() || m_pModel == nullptr)
        return;
    // A region leads to another map, so at least one has to exist besides this one.
    if (!m_pModel->HasOtherMap(m_curGroupIndex))
    {
        Notice(tr("There is no map."));
        return;
    }
    CEMapAddRegion dialog(this);
    dialog.SetTitle(tr("Add HotRegion"));
    if (!dialog.FillMaps(m_pModel, m_curGroupIndex, 0))
    {
        Notice(tr("There is no map, or all maps connected with the hotregions."));
        return;
    }
    if (dialog.exec() == QDialog::Accepted)
    {
        // As with added cameras, all regions of one dialog start at the same point.
        const QPoint at = ViewCentrePoint();
        const QMap<unsigned, tagHotRegionPick> picks = dialog.GetHotRegions();
        for (const tagHotRegionPick& pick : picks)
        {
            if (!m_pModel->AddHotZone(m_curGroupIndex, pick.index, pick.name, at.x(), at.y(), pick.color,
                                      pick.icon))
                qDebug() << "e-map: adding a hot region failed";
        }
    }
    m_bReloadPicture = false;
    ShowMap();
}

void CElectronicMap::OnClickModHotRegion()
{
    if (!HasEmapConfigRight() || m_pModel == nullptr || m_iSelectedHotRegion < 0 ||
        m_iSelectedHotRegion >= m_listHotRegionNode.size())
        return;
    CHotRegionNode* pNode = m_listHotRegionNode[m_iSelectedHotRegion];
    const int iLinked = pNode->GetLinkedMapLSH();
    // A region whose linked map is gone cannot be modified; the dialog would have no map to begin
    // with.
    if (CSingleton<Vexmira::CEmapMgr>::GetInstance()->GetEmapByLSH(iLinked).IsEmpty())
        return;
    CEMapAddRegion dialog(this);
    dialog.SetTitle(tr("Modify HotRegion"));
    if (!dialog.FillMaps(m_pModel, m_curGroupIndex, iLinked))
    {
        Notice(tr("There is no map, or all maps connected with the hotregions."));
        return;
    }
    const QColor oldColor = pNode->GetColor();
    const int iOldIcon = pNode->GetIconType();
    const QString strOldName = pNode->GetName();
    // The place is written first, because a region linked to another map is made anew from the
    // stored position.
    pNode->SavePos();
    FlushMarkPositions();
    dialog.SetColor(oldColor);
    dialog.SetModifyHotRegion(iLinked, strOldName);
    dialog.move(CalcEditDialogPos(dialog.width(), dialog.height(), pNode));
    if (dialog.exec() != QDialog::Accepted)
    {
        pNode->SetColor(oldColor);
        pNode->SetIconType(iOldIcon);
        pNode->SetName(strOldName);
        pNode->update();
        return;
    }
    const QString strName = dialog.GetHotRegionName();
    const QColor color = dialog.GetColor();
    const int iIcon = dialog.GetIcon();
    const CHandle<Vexmira::CHotZone> hZone = pNode->GetHotZone();
    try
    {
        if (!hZone.IsEmpty())
        {
            hZone->SetName(QStringToStdString(strName));
            hZone->SetColor(static_cast<int32_t>(color.rgb()));
            hZone->SetPicIndex(iIcon);
            const QMap<unsigned, tagHotRegionPick> picks = dialog.GetHotRegions();
            const QModelIndex chosen = picks.isEmpty() ? QModelIndex() : QModelIndex(picks.first().index);
            // Another target map means a new region at the old place; with the same target the
            // name, colour and icon set above are all that changes.
            if (chosen.isValid() && m_pModel->GetMapId(chosen) != iLinked)
            {
                const Vexmira::tagHotZoneData data = hZone->GetInfo();
                if (!m_pModel->RemoveHotZone(m_curGroupIndex, hZone))
                    qDebug() << "e-map: removing the former hot region failed";
                else if (!m_pModel->AddHotZone(m_curGroupIndex, chosen, strName, data.XPos, data.YPos, color,
                                               iIcon))
                    qDebug() << "e-map: creating the changed hot region failed";
            }
            // The log entry names the group of the map the region linked to before the change.
            const CHandle<Vexmira::CGroup> hLinkedGroup = m_pModel->GetGroupByMapId(iLinked);
            if (!hLinkedGroup.IsEmpty())
                g_AddEmapOperationLog(Vexmira::OPLOG_MODIFY_HOTZONE, hLinkedGroup);
        }
    }
    catch (const CHandleException&)
    {
        // The region went while the dialog was open: the map is shown as it now is.
    }
    m_bReloadPicture = false;
    ShowMap();
    SelectHotRegion(static_cast<uint>(iLinked));
}

void CElectronicMap::OnClickDeleteHotRegion()
{
    if (!HasEmapConfigRight() || m_pModel == nullptr)
        return;
    if (ShowQuestionBox(tr("Warning"), tr("Are you sure you want to delete the hotregions?"), this) != 1)
        return;
    FlushMarkPositions();
    try
    {
        // The group by its row, not by its shown name: names need not be unique.
        const CHandle<Vexmira::CGroup> hGroup = m_pModel->GetGroup(m_curGroupIndex.row());
        const CHandle<Vexmira::CEmap> hEmap =
            hGroup.IsEmpty() ? CHandle<Vexmira::CEmap>()
                             : CSingleton<Vexmira::CEmapMgr>::GetInstance()->GetEmapByGroup(hGroup);
        if (!hEmap.IsEmpty())
        {
            std::vector<CHandle<Vexmira::CHotZone>> vecZones;
            hEmap->GetHotZones(vecZones);
            // The selection holds the ids of linked maps, so the region is found by comparing its
            // target. The break ends the search after one region for each selected id.
            for (const unsigned uLinked : std::as_const(m_mapSelectedHotRegions))
            {
                for (const CHandle<Vexmira::CHotZone>& hZone : vecZones)
                {
                    if (!hZone.IsEmpty() &&
                        static_cast<unsigned>(hZone->GetInfo().AssociatedEMapLSH) == uLinked)
                    {
                        if (!m_pModel->RemoveHotZone(m_curGroupIndex, hZone))
                            qDebug() << "e-map: removing a hot region failed";
                        break;
                    }
                }
            }
        }
    }
    catch (const CHandleException&)
    {
        // The map went meanwhile, and its regions with it.
    }
    // The indexes in the selection would point at other regions after the refill.
    m_mapSelectedHotRegions.clear();
    m_bReloadPicture = false;
    ShowMap();
}

// Changes the marker on the screen only. The record is written by on_m_pBtnModifyCamera_clicked
// after the dialog is accepted; the colour and icon slots work in the same way.
void CElectronicMap::OnHotspotNameChange(const QString& strName)
{
    if (m_iSelectedHotspot >= 0 && m_iSelectedHotspot < m_listCameraNode.size())
        m_listCameraNode[m_iSelectedHotspot]->SetName(strName);
}

void CElectronicMap::OnHotspotColorChange(const QColor& color)
{
    if (m_iSelectedHotspot >= 0 && m_iSelectedHotspot < m_listCameraNode.size())
        m_listCameraNode[m_iSelectedHotspot]->SetColor(color);
}

void CElectronicMap::OnHotspotIconChange(int iIcon)
{
    if (m_iSelectedHotspot >= 0 && m_iSelectedHotspot < m_listCameraNode.size())
        m_listCameraNode[m_iSelectedHotspot]->SetIconType(iIcon);
}

// The region slots also touch the marker alone, until OnClickModHotRegion writes the record or
// restores the old look.
void CElectronicMap::OnHotRegionNameChange(const QString& strName)
{
    if (m_iSelectedHotRegion >= 0 && m_iSelectedHotRegion < m_listHotRegionNode.size())
        m_listHotRegionNode[m_iSelectedHotRegion]->SetName(strName);
}

void CElectronicMap::OnHotRegionColorChange(const QColor& color)
{
    if (m_iSelectedHotRegion >= 0 && m_iSelectedHotRegion < m_listHotRegionNode.size())
        m_listHotRegionNode[m_iSelectedHotRegion]->SetColor(color);
}

void CElectronicMap::OnHotRegionIconChange(int iIcon)
{
    if (m_iSelectedHotRegion >= 0 && m_iSelectedHotRegion < m_listHotRegionNode.size())
        m_listHotRegionNode[m_iSelectedHotRegion]->SetIconType(iIcon);
}

void CElectronicMap::GroupDoubleClicked(const QModelIndex& index)
{
    // Group rows have no parent and open nothing.
    if (m_pModel == nullptr || !index.isValid() || !index.parent().isValid())
        return;
    try
    {
        const CHandle<Vexmira::CGroup> hGroup = m_pModel->GetGroup(index.parent().row());
        const CHandle<Vexmira::CEmap> hEmap =
            hGroup.IsEmpty() ? CHandle<Vexmira::CEmap>()
                             : CSingleton<Vexmira::CEmapMgr>::GetInstance()->GetEmapByGroup(hGroup);
        // A locked map is in view mode, where a double click must not open an edit dialog.
        if (hEmap.IsEmpty() || hEmap->GetInfo().IsLockScale)
            return;
    }
    catch (const CHandleException&)
    {
        // The group or its map was deleted meanwhile: there is nothing to edit.
        return;
    }
    const int iKind = KindOf(index);
    if (iKind == VxItemKind::Camera)
    {
        // A camera already on the map is modified; one without a hot spot leads to the dialog that
        // adds it.
        if (m_pModel->IsCameraOnMap(index))
            on_m_pBtnModifyCamera_clicked();
        else
            on_m_pBtnAddCamera_clicked();
    }
    else if (iKind == VxItemKind::Map)
    {
        on_m_pBtnModifyMap_clicked();
    }
}

// True tells eventFilter to consume the double click, false lets the scene deliver it to the item
// under the mouse.
bool CElectronicMap::MapDoubleClicked(QEvent* pEvent)
{
    if (!m_bEditMode)
        return false;
    auto* pMouse = static_cast<QGraphicsSceneMouseEvent*>(pEvent);
    // Another button or Ctrl alone, which belongs to multiple selection, is swallowed without
    // opening the dialog.
    if (pMouse->button() != Qt::LeftButton || pMouse->modifiers() == Qt::ControlModifier)
        return true;
    // The scene lists the topmost item first. When a marker lies over the map at this point the
    // event goes on to it and opens the marker's dialog instead.
    const QList<QGraphicsItem*> items = m_pMapScene->items(pMouse->scenePos());
    if (items.isEmpty() || items.first() != m_pMapNode)
        return false;
    // Making the group row current lets ClickedGroup clear the marker selection before the map's
    // own dialog opens.
    m_pUi->m_pGroupsTree->setCurrentIndex(m_curGroupIndex);
    ClickedGroup(m_curGroupIndex);
    on_m_pBtnModifyMap_clicked();
    return true;
}

#include "moc_CElectronicMap.cpp"
