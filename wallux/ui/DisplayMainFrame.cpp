/*
 * Builds and runs the video-wall page: it loads the matrices, decoders and backgrounds, fills the
 * trees and lays the monitors of the chosen background out in a scene. Device logins run on
 * workers, and their deliveries mostly end in OnRefreshFrame, which refills the background list
 * and rebuilds the scene. Each matrix has one login under way at a time; requests that come
 * meanwhile are folded into one more. UpdateDecoder and UpdateGroup carry the host's changes into
 * the managers and the tree models. The page stays disabled until the first decoder logins have
 * ended or a time limit has passed.
 */
#include "DisplayMainFrame.h"
#include "WallCaptions.h"
#include "WallJoin.h"

#include "ui_DisplayMainFrame.h"

#include "ui/TvWall/CPTZControlWnd.h"

#include "WalluxPaths.h"

#include "FrameSingletons.h"
#include "Public/CSingleton.h"
#include "Public/OffGuiThread.h"
#include "module/CWallRights.h"
#include "module/CallBack/CGroupStreamCallBack.h"
#include "module/DecRc/DECRCCDecoderMgr.h"
#include "module/DecoderMgr/CDecoderMgr.h"
#include "module/MatrixMgr/CMatrixMgr.h"
#include "module/MonitorInfo/CMonitorInfoMgr.h"
#include "module/MonitorInfo/RoveMointorInfo.h"
#include "module/ResourceData/CMatrixDataProcess.h"
#include "module/ResourceData/WalluxDatabase.h"
#include "module/ScreenMgr/CScreenBackGroundMgr.h"
#include "module/ScreenMgr/CWallFrameSignals.h"
#include "module/TvwallCtrl/CTvwallCtrl.h"
#include "module/TvwallCtrl/CTvwallCtrlCenter.h"
#include "module/WalluxGuard.h"
#include "ui/CTvwallStreamModelEx.h"
#include "ui/CWallModels.h"
#include "ui/Monitor/CMonitorWidgetMgr.h"
#include "ui/TvWall/CInfoPopup.h"
#include "ui/TvWall/CUpdateLogo.h"
#include "ui/TvWall/LibrarySheet.h"
#include "ui/TvWall/TvwallScene.h"
#include "ui/TvwallGroupModelEx.h"
#include "ui/TvwallSceneModelEx.h"
#include <quadrel/Quadrel.h>

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

namespace
{

// Whether the library holds one start of the device SDK, so that its release ends only that one.
std::atomic<bool> s_bSdkStarted{false};

const char* const kIconChecked = ":/images/public/CheckBox/checkbox.png";
const char* const kIconUnchecked = ":/images/public/CheckBox/uncheckbox.png";

// Worker only: sessions of a matrix's old address.
void LogoutSessions(const std::vector<int32_t>& vecSessions)
{
    for (const int32_t iUserID : vecSessions)
        QDR_Logout_V30(iUserID);
}

} // namespace

namespace Wallux
{

// Init has to come before the trees, the background list and the scene are filled, because they
// all read what it loads. OnRefreshFrame and UpdateRight close the constructor: they reach into
// the scene and the form, which must be complete by then.
DisplayMainFrame::DisplayMainFrame(QWidget* pParent)
    : CBaseFrame(pParent), m_pUi(std::make_unique<Ui::DisplayMainFrame>()),
      m_pJoin(std::make_unique<CWallJoin>(*this)), m_pLogo(std::make_unique<tagLogoInfo>())
{
    m_pUi->setupUi(this);
    // Of these, m_pGroupTree2 can come back: UpdateSceneTreeVisible shows it when a decoder of the
    // scene type is listed.
    for (QWidget* pHidden :
         std::initializer_list<QWidget*>{m_pUi->label_3, m_pUi->comboBox_3, m_pUi->pushButton_2,
                                         m_pUi->label_2, m_pUi->comboBox_2, m_pUi->m_pGroupTree2})
        pHidden->hide();
    ConnectForm();
    m_pUi->m_pBtnSplit1->setToolTip(tr("1x1"));
    m_pUi->m_pBtnSplit4->setToolTip(tr("2x2"));
    m_pUi->m_pBtnSplit9->setToolTip(tr("3x3"));
    m_pUi->m_pBtnSplit16->setToolTip(tr("4x4"));
    m_pUi->m_pBtnStart->setToolTip(tr("Start Decoding"));
    m_pUi->m_pBtnStop->setToolTip(tr("Stop Decoding"));
    m_pUi->m_pBtnCycle->setToolTip(tr("Start Cycling"));
    m_pUi->m_pBtnPauseCycle->setToolTip(tr("Pause Cycling"));
    m_pUi->m_pBtnPreview->setToolTip(tr("Preview Usage"));
    m_pUi->m_pBtnAlarm->setToolTip(tr("Alarm Usage"));
    m_pUi->m_pBtnPtz->setToolTip(tr("PTZ"));

    // Before any table is touched: the connections open their files in this folder.
    SetAppPath(ApplicationFolder().toStdString());
    Init();
    // Only starts the logins. Their answers arrive in FinishMatrixLogin, which lays the wall out
    // again for each matrix that got in.
    LoginMatrices();

    UseLibraryLook(*this);

    m_pScene = new TvwallScene(this);
    m_pScene->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pUi->gridLayout_3->addWidget(m_pScene, 1, 1, 1, 1);
    connect(m_pScene, &TvwallScene::UnSelect, this, &DisplayMainFrame::OnUnSelectMonitor);
    m_pPtzPanel = new CPTZControlWnd(this, 1);

    FillBackGrounds();
    m_pUi->m_pGroupTree->SetBranchFlag(1);
    m_pUi->m_pGroupTree->setModel(StreamTreeModel());
    m_pUi->m_pGroupTree2->setModel(SceneTreeModel());
    if (TvwallSceneModelEx* pScenes = SceneTreeModel())
        connect(pScenes, &TvwallSceneModelEx::SceneTreeVisibleChanged, this,
                [this] { UpdateSceneTreeVisible(); });
    UpdateSceneTreeVisible();

    connect(m_pUi->m_pGroupTree2, &TreeView::ItemDoubleClicked, this, &DisplayMainFrame::OnSceneTreeDbClick);
    connect(m_pUi->m_pGroupTree2, &TreeView::ItemRightClicked, this,
            &DisplayMainFrame::OnSceneItemRightClick);
    connect(m_pScene, &TvwallScene::SigSelectRubberBand, this, &DisplayMainFrame::OnSigSelectRubberBand);
    connect(m_pUi->comboBox, &QComboBox::currentIndexChanged, this,
            &DisplayMainFrame::OnScreenBackGroundChanged);
    connect(m_pScene, &TvwallScene::OperatorSceneMonitorAreaClick, this,
            &DisplayMainFrame::OperatorSceneMonitorAreaClick);
    connect(m_pScene, &TvwallScene::MonitorRegionRightMenuClick, this,
            &DisplayMainFrame::MonitorRegionRightMenuClick);
    connect(m_pScene, &TvwallScene::MonitorDropSignal, this, &DisplayMainFrame::OnMonitorDropSlot);

    // Channels the wall still shows are kept when a division takes channels.
    DECRCCDecoderMgr& rc = DECRCCDecoderMgr::GetInstance();
    // Answers true when no monitor stands for this output or its window count cannot be read.
    // Otherwise the monitor's window count decides: with iWindows at 4, a monitor showing 4
    // windows answers false and one showing 1 answers true.
    rc.SetPreemptCallback(
        [](int32_t iDecoderLsh, int32_t iChannel, int32_t iWindows)
        {
            MONITORINFO_ID id;
            if (iDecoderLsh < 0 || !Get<CMonitorInfoMgr>().FindByDecoderOutput(iDecoderLsh, iChannel, id))
                return true;
            const auto pInfo = Get<CMonitorInfoMgr>().GetMonitorInfo(id);
            int iShown = 0;
            return !pInfo || !pInfo->GetWndNum(&iShown) || iShown < iWindows;
        });
    // Answers false as soon as a rove window carries this number on the decoder, and true when
    // none does or the decoder key is negative.
    rc.SetUseCallback(
        [](int32_t iDecoderLsh, int32_t iSignal)
        {
            MONITORINFO_ID id;
            return iDecoderLsh < 0 || !Get<CMonitorInfoMgr>().FindRoveByWndNo(iDecoderLsh, iSignal, id);
        });

    m_pUi->m_pBtnReset->setToolTip(tr("Reset Screen Controller"));
    m_pUi->m_pLocationViewWidget->setPlaceholderText(tr("Search"));
    connect(m_pUi->m_pLocationViewWidget, &QLineEdit::returnPressed, this,
            [this] { SelectFirstMatch(m_pUi->m_pLocationViewWidget->text()); });
    connect(m_pUi->m_pGroupTree, &TreeView::ItemDoubleClicked, this, &DisplayMainFrame::OnGroupTreeDbClick);
    UpdateOperateState(false);

    m_pActExpand = new QAction(tr("All Expand"), this);
    m_pActShrink = new QAction(tr("All Shrink"), this);
    connect(m_pActExpand, &QAction::triggered, m_pUi->m_pGroupTree, &QTreeView::expandAll);
    connect(m_pActShrink, &QAction::triggered, m_pUi->m_pGroupTree, &QTreeView::collapseAll);
    OnExpandStateChanged();
    connect(m_pUi->m_pGroupTree, &TreeView::ItemRightClicked, this, &DisplayMainFrame::OnItemRightClicked);
    connect(m_pUi->m_pGroupTree, &QTreeView::expanded, this, &DisplayMainFrame::OnExpandStateChanged);
    connect(m_pUi->m_pGroupTree, &QTreeView::collapsed, this, &DisplayMainFrame::OnExpandStateChanged);

    // A refresh asked for through the shared CWallFrameSignals is passed on as this page's own
    // signal, so both ways end in the same slot.
    connect(this, &DisplayMainFrame::RefreshFrameSiganl, this, &DisplayMainFrame::OnRefreshFrame);
    connect(&CWallFrameSignals::Instance(), &CWallFrameSignals::RefreshFrame, this,
            &DisplayMainFrame::RefreshFrameSiganl);

    m_pUi->m_phorizontalSliderLarge->setRange(1, 6);
    m_pUi->m_phorizontalSliderLarge->setValue(3);
    connect(m_pUi->m_phorizontalSliderLarge, &QSlider::valueChanged, this,
            &DisplayMainFrame::OnSliderLargeChange);
    m_pUi->m_phorizontalSliderLarge->hide();

    // Disabled until OnGetBigScreenTimer finds no first login pending or the wait limit reached.
    // The elapsed timer started below is what that limit is measured against, so it has to run
    // before the first tick.
    setEnabled(false);
    m_pBigScreenTimer = new QTimer(this);
    connect(m_pBigScreenTimer, &QTimer::timeout, this, &DisplayMainFrame::OnGetBigScreenTimer);
    m_waitStarted.start();
    m_pBigScreenTimer->start(200);

    m_pUi->pushButton->hide();
    OnRefreshFrame();
    // Refused until the host passes the user's right.
    UpdateRight();
}

DisplayMainFrame::~DisplayMainFrame()
{
    // The monitor widgets are the registry's: they leave the scene before it goes.
    if (m_pScene != nullptr)
        m_pScene->ClearScene();
    // Deleted by hand while the form and the other members still exist. Left to Qt, the scene
    // would go with the child widgets in the base destructor, after this class's members are gone.
    delete m_pScene;
    m_pScene = nullptr;
}

void DisplayMainFrame::ConnectForm()
{
    connect(m_pUi->m_pBtnSplit1, &QToolButton::clicked, this, &DisplayMainFrame::OnBtnSplit1Click);
    connect(m_pUi->m_pBtnSplit4, &QToolButton::clicked, this, &DisplayMainFrame::OnBtnSplit4Click);
    connect(m_pUi->m_pBtnSplit9, &QToolButton::clicked, this, &DisplayMainFrame::OnBtnSplit9Click);
    connect(m_pUi->m_pBtnSplit16, &QToolButton::clicked, this, &DisplayMainFrame::OnBtnSplit16Click);
    connect(m_pUi->pushButton, &QPushButton::clicked, this, &DisplayMainFrame::OnBtnSaveScene);
    connect(m_pUi->m_pBtnStart, &QToolButton::clicked, this, &DisplayMainFrame::OnBtnStartClick);
    connect(m_pUi->m_pBtnStop, &QToolButton::clicked, this, &DisplayMainFrame::OnBtnStopClick);
    connect(m_pUi->m_pBtnCycle, &QToolButton::clicked, this, &DisplayMainFrame::OnBtnCycleClick);
    connect(m_pUi->m_pBtnPauseCycle, &QToolButton::clicked, this, &DisplayMainFrame::OnBtnPauseCycleClick);
    connect(m_pUi->m_pBtnPreview, &QToolButton::clicked, this, &DisplayMainFrame::OnBtnPreviewClick);
    connect(m_pUi->m_pBtnAlarm, &QToolButton::clicked, this, &DisplayMainFrame::OnBtnAlarmClick);
    connect(m_pUi->m_pBtnPtz, &QToolButton::clicked, this, &DisplayMainFrame::OnBtnPtzClick);
    connect(m_pUi->m_pBtnReset, &QToolButton::clicked, this, &DisplayMainFrame::OnBtnResetClick);
}

bool DisplayMainFrame::Init()
{
    // The exchange claims the start before QDR_Init is called, so a second page finds the flag set
    // and does not start the library again. A failed start gives the claim back, and the next Init
    // tries once more.
    if (!s_bSdkStarted.exchange(true) && !QDR_Init())
        s_bSdkStarted = false;
    WALLUX_GUARD("DisplayMainFrame::Init", true, {
        // Matrices first: their boards' resource objects register with them as the decoders load.
        Get<CMatrixMgr>().Load();
        Get<CDecoderMgr>().Load();
        Get<CScreenBackGroundMgr>().LoadAll();
        CreateWallModels();
        return true;
    });
}

// Takes down what Init loaded, with the decoders ahead of the matrices their boards registered
// with. The SDK goes last, and the exchange lets only the first of several calls release it.
bool DisplayMainFrame::Release()
{
    Get<CDecoderMgr>().Clear();
    Get<CScreenBackGroundMgr>().ReleaseAll();
    Get<CMatrixMgr>().ReleaseAll();
    if (s_bSdkStarted.exchange(false))
        QDR_Cleanup();
    return true;
}

// Stores the right here and in the shared CWallRights but changes no widget. The buttons, trees
// and scene follow at the next UpdateRight, which reads the shared value back.
void DisplayMainFrame::SetTVWallRight(bool bRight)
{
    m_bTVWallRight = bRight;
    Get<CWallRights>().SetTVWallRight(bRight);
}

// Needs the scene to exist, as it is switched together with the form's widgets. The shared right
// decides, so a value set through another object also reaches this page and replaces the member
// here.
void DisplayMainFrame::UpdateRight()
{
    const bool bRight = Get<CWallRights>().HasTVWallRight();
    m_bTVWallRight = bRight;
    for (QWidget* pWidget : std::initializer_list<QWidget*>{
             m_pUi->m_pBtnCycle, m_pUi->m_pBtnPauseCycle, m_pUi->m_pBtnReset, m_pUi->m_pBtnSplit1,
             m_pUi->m_pBtnSplit4, m_pUi->m_pBtnSplit9, m_pUi->m_pBtnSplit16, m_pUi->m_pBtnStart,
             m_pUi->m_pBtnStop, m_pUi->m_pGroupTree, m_pUi->comboBox, m_pScene, m_pUi->m_pBtnPreview,
             m_pUi->m_pBtnAlarm, m_pUi->m_pBtnPtz})
        pWidget->setEnabled(bRight);
    if (bRight)
        UpdateOperateState(false);
    m_pUi->m_pBtnReset->hide();
}

// One decoder of the scene type is enough: the first hit shows the tree and ends the search.
// Decoders whose handle no longer pins are passed over, and an empty list hides the tree. The
// result tells which of the two happened.
bool DisplayMainFrame::UpdateSceneTreeVisible()
{
    std::vector<CHandle<CDecoder>> vecDecoders;
    Get<CDecoderMgr>().GetAllDecoders(vecDecoders);
    for (const CHandle<CDecoder>& hDecoder : vecDecoders)
    {
        const auto pDecoder = hDecoder.TryPin();
        if (pDecoder && pDecoder->CopyDecoderData().SubSysType == TvwallSceneModelEx::SCENE_DECODER_TYPE)
        {
            m_pUi->m_pGroupTree2->show();
            return true;
        }
    }
    m_pUi->m_pGroupTree2->hide();
    return false;
}

// The LSH is kept as item data, which BuildScene reads back and OnRefreshFrame searches by.
// Clearing the box and adding its first item both move the current index, so
// OnScreenBackGroundChanged must not be connected while this runs.
void DisplayMainFrame::FillBackGrounds()
{
    m_pUi->comboBox->clear();
    std::vector<tagScreenBackGroundData> vecBackGrounds;
    Get<CScreenBackGroundMgr>().GetAllBackGrounds(vecBackGrounds);
    for (const tagScreenBackGroundData& background : vecBackGrounds)
        m_pUi->comboBox->addItem(WallTree::Text(background.BackgroundName), background.LSH);
}

void DisplayMainFrame::GuardSlot(const char* pszWhere, const std::function<void()>& fnWork)
{
    // A failed table read ends the slot; the operator learns it, nothing unwinds through Qt.
    if (!Guarded<bool>(pszWhere, false,
                       [&fnWork]
                       {
                           fnWork();
                           // Tells a run that got to its end from a failed one, for which Guarded
                           // gives the false passed to it above.
                           return true;
                       }))
        ShowInfoPopup(tr("Database error."), this);
}

void DisplayMainFrame::OnRefreshFrame()
{
    GuardSlot("DisplayMainFrame::OnRefreshFrame",
              [this]
              {
                  // With the slot connected, refilling the list would build the scene several
                  // times. Worse, the first item added would become current and overwrite
                  // m_iCurBackGround before the user's earlier choice could be looked up.
                  disconnect(m_pUi->comboBox, &QComboBox::currentIndexChanged, this,
                             &DisplayMainFrame::OnScreenBackGroundChanged);
                  FillBackGrounds();
                  if (m_pUi->comboBox->count() > 0)
                  {
                      // The earlier choice is found by its key, since its row may have moved. With
                      // keys 3, 7 and 9 and 7 chosen the index is 1; once 7 is deleted findData
                      // gives -1 and the first entry is taken.
                      const int iFound =
                          m_pUi->comboBox->findData(m_iCurBackGround, Qt::UserRole, Qt::MatchExactly);
                      m_pUi->comboBox->setCurrentIndex(iFound >= 0 ? iFound : 0);
                      if (iFound < 0)
                          m_iCurBackGround = 0;
                  }
                  // Called directly because the signal is off, and needed even when the index is
                  // the same as before: the monitors of the background may have changed. With an
                  // empty list it leaves the scene cleared.
                  OnScreenBackGroundChanged();
                  connect(m_pUi->comboBox, &QComboBox::currentIndexChanged, this,
                          &DisplayMainFrame::OnScreenBackGroundChanged);
                  UpdateOperateState(false);
              });
}

void DisplayMainFrame::OnScreenBackGroundChanged()
{
    GuardSlot("DisplayMainFrame::OnScreenBackGroundChanged", [this] { BuildScene(); });
}

// Lays the wall out anew in passes: pool cells for type 1, rove windows gathered by layer, big
// screens with their rove windows inside, then the free rove windows. The scene is cleared first,
// so it stays empty when no background is chosen, the record is not found, its size is not allowed
// or its monitors cannot be read.
void DisplayMainFrame::BuildScene()
{
    if (m_pScene == nullptr)
        return;
    m_pScene->ClearScene();
    const int iIndex = m_pUi->comboBox->currentIndex();
    if (iIndex < 0)
        return;
    m_iCurBackGround = m_pUi->comboBox->itemData(iIndex, Qt::UserRole).toInt();
    tagScreenBackGroundData background;
    std::vector<MONITORINFO_ID> vecIds;
    if (!Get<CScreenBackGroundMgr>().FindBackGround(m_iCurBackGround, background) ||
        !background.HasAllowedSize() || !Get<CScreenBackGroundMgr>().GetMonitors(m_iCurBackGround, vecIds))
        return;
    CMonitorWidgetMgr& widgets = Get<CMonitorWidgetMgr>();
    CMonitorInfoMgr& infos = Get<CMonitorInfoMgr>();
    // The pool needs a widget for each grid cell: 3 rows and 4 columns ask for 12.
    widgets.EnsurePoolSize(background.RowNum * background.ColumnNum);
    // Moves on only when a monitor was placed, so ids of other types use up no cell. Once the pool
    // has no widget at this position, the remaining type 1 ids are left out.
    int iPool = 0;
    for (const MONITORINFO_ID& id : vecIds)
    {
        Monitor* pCell = nullptr;
        if (id.type == 1 && widgets.GetPoolMonitor(iPool, pCell))
        {
            m_pScene->AddMonitor(id, pCell);
            ++iPool;
        }
    }
    m_pScene->SetOperateMode(1, false);
    // Rove windows by their layer: those on a big screen of the list go inside its widget, the others
    // stand free on layers 1 to 32; any other layer stays off the wall.
    std::multimap<int, std::pair<MONITORINFO_ID, MONITORINFO_ID>> mapRoves;
    // The multimap sorts by layer and accepts several windows on one layer, so layers 5, 2, 2 are
    // added as 2, 2, 5 in the loops below. A window whose layer cannot be read is not entered and
    // so does not appear.
    for (const MONITORINFO_ID& id : vecIds)
    {
        const auto pRove = id.type == 4 ? infos.GetRoveMonitorInfo(id) : nullptr;
        int iLayer = -1;
        MONITORINFO_ID parent;
        if (pRove && pRove->GetLayerNo(&iLayer))
        {
            pRove->GetParent(&parent);
            mapRoves.emplace(iLayer, std::make_pair(id, parent));
        }
    }
    for (const MONITORINFO_ID& id : vecIds)
    {
        Monitor* pScreen = nullptr;
        if ((id.type != 2 && id.type != 5 && id.type != 7) || !widgets.FindMonitorWidget(id, pScreen))
            continue;
        m_pScene->AddMonitor(id, pScreen);
        m_pScene->SetMonitorOperateMode(id, 1, true);
        for (const auto& [iLayer, rove] : mapRoves)
        {
            Monitor* pRove = nullptr;
            // Type 5 is placed like a big screen but takes no windows inside; only 2 and 7 do. The
            // layer range is not tested here: a window on layer 40 is shown inside its parent,
            // while a free one on that layer is not.
            if ((id.type == 2 || id.type == 7) && rove.second == id &&
                widgets.FindMonitorWidget(rove.first, pRove))
            {
                m_pScene->AddMonitor(rove.first, pRove, pScreen);
                m_pScene->SetMonitorOperateMode(rove.first, 1, true);
            }
        }
    }
    for (const auto& [iLayer, rove] : mapRoves)
    {
        Monitor* pRove = nullptr;
        // Asks whether the parent is in the list, not whether it was drawn. A window whose big
        // screen has no widget is therefore left out and does not turn up as a free window.
        const bool bOnScreen = std::find(vecIds.begin(), vecIds.end(), rove.second) != vecIds.end() &&
                               (rove.second.type == 2 || rove.second.type == 7);
        if (bOnScreen || iLayer < 1 || iLayer > 32 || !widgets.FindMonitorWidget(rove.first, pRove))
            continue;
        m_pScene->AddMonitor(rove.first, pRove);
        m_pScene->SetMonitorOperateMode(rove.first, 1, true);
    }
    ReadWallCaptions(vecIds);
}

void DisplayMainFrame::ReadWallCaptions(const std::vector<MONITORINFO_ID>& vecIds)
{
    // A wall built again while the captions are read is read once more after them.
    m_vecCaptionIds = vecIds;
    if (m_captions.IsPending())
    {
        // Only the flag and the newest ids are kept, so three rebuilds during one read lead to a
        // single further read, for the last wall.
        m_bCaptionsAgain = true;
        return;
    }
    m_captions = CWallCaptions::ShowWallCaptions(vecIds,
                                                 [this]
                                                 {
                                                     // Emptied before the call below, which starts a new
                                                     // read only when it finds no job pending; otherwise
                                                     // it would just set the flag again.
                                                     m_captions = CBackgroundJob();
                                                     // The exchange reads the flag and clears it in one
                                                     // step, so a rebuild during the next read can set it
                                                     // afresh.
                                                     if (std::exchange(m_bCaptionsAgain, false))
                                                         ReadWallCaptions(m_vecCaptionIds);
                                                 });
}

void DisplayMainFrame::OnDisplayScaleCombox()
{
    const int iIndex = m_pUi->comboBox_2->currentIndex();
    // Indexes 0 and 1 pass through unchanged; anything else, including the -1 of an empty
    // selection, becomes 2.
    m_pScene->SetDisplayScale(iIndex == 0 ? 0 : iIndex == 1 ? 1 : 2);
}

void DisplayMainFrame::OnChangeScreenCombox()
{
    (void)m_pUi->comboBox->currentIndex();
}

void DisplayMainFrame::OnItemRightClicked(QModelIndex& index)
{
    // Only top-level rows get the menu, as its two actions work on the whole tree.
    if (index.parent().isValid())
        return;
    // The menu can live on the stack because exec returns only when it has closed. The actions
    // belong to the page and are used again the next time.
    QMenu menu(this);
    connect(&menu, &QMenu::triggered, this, &DisplayMainFrame::OnExpandStateChanged);
    menu.addAction(m_pActExpand);
    menu.addAction(m_pActShrink);
    menu.exec(QCursor::pos());
}

void DisplayMainFrame::OnExpandStateChanged()
{
    if (m_pActExpand == nullptr)
        return;
    const int iState = m_pUi->m_pGroupTree->GetExpandState();
    // State 2 ticks All Expand and state 0 ticks All Shrink; any other state leaves both unticked.
    m_pActExpand->setIcon(QIcon(iState == 2 ? kIconChecked : kIconUnchecked));
    m_pActShrink->setIcon(QIcon(iState == 0 ? kIconChecked : kIconUnchecked));
}

void DisplayMainFrame::OnGetBigScreenTimer()
{
    // Repeated on each tick, so a page enabled by something else during the wait is closed again.
    setEnabled(false);
    std::vector<CHandle<CDecoder>> vecDecoders;
    Get<CDecoderMgr>().GetAllDecoders(vecDecoders);
    unsigned uPending = 0;
    for (const CHandle<CDecoder>& hDecoder : vecDecoders)
    {
        const auto pDecoder = hDecoder.TryPin();
        // A decoder that has been removed does not pin and is not counted as pending, so it cannot
        // hold the page up.
        if (pDecoder && pDecoder->IsLoginPending())
            ++uPending;
    }
    const auto uCount = static_cast<unsigned>(vecDecoders.size());
    // With 8 decoders and 3 pending this is 5 * 100 / 8 = 62. The division rounds down, so 100 is
    // reached only when none is pending. An empty list counts as finished, which also avoids
    // dividing by zero.
    const unsigned uProgress = uCount == 0 ? 100 : (uCount - uPending) * 100 / uCount;
    if (uCount != 0)
        m_pUi->m_pprogressBar_BigScreen->setValue(static_cast<int>(uProgress));
    // A first login that never ends would keep the page disabled for good.
    const bool bGaveUp = uProgress < 100 && m_waitStarted.elapsed() >= m_iLoginWaitMs;
    if (bGaveUp)
        qDebug("[Wallux][DisplayMainFrame]OnGetBigScreenTimer faild:%u decoders still logging in", uPending);
    if (uProgress < 100 && !bGaveUp)
        return;
    // Finished and given up end the same way: the page opens and the timer stops, so this part
    // runs once. Logins still under way after giving up are not stopped here.
    setEnabled(true);
    m_pBigScreenTimer->stop();
    m_pUi->m_pprogressBar_BigScreen->hide();
    m_pUi->m_plabel_GetBigScreenInfo->hide();
}

void DisplayMainFrame::SelectFirstMatch(const QString& strText)
{
    QAbstractItemModel* pModel = m_pUi->m_pGroupTree->model();
    if (pModel == nullptr || strText.isEmpty())
        return;
    // Starts at the first top-level row, goes down into the children and stops at one hit. Without
    // the case flag the match ignores upper and lower case: "cam" finds "Front Camera". When
    // nothing matches, the current row stays.
    const QModelIndexList found = pModel->match(pModel->index(0, 0), Qt::DisplayRole, strText, 1,
                                                Qt::MatchContains | Qt::MatchRecursive);
    if (!found.isEmpty())
        m_pUi->m_pGroupTree->setCurrentIndex(found.front());
}

// Each showing tries the scene decoders again that are not logged in. The wall is laid out at once
// with what is known now, and once more when those logins have ended.
void DisplayMainFrame::showEvent(QShowEvent* pEvent)
{
    CBaseFrame::showEvent(pEvent);
    LoginSceneDecoders();
    OnRefreshFrame();
}

void DisplayMainFrame::LoginSceneDecoders()
{
    // One batch at a time: showing the page again while it runs starts no second login for the
    // same decoders.
    if (m_sceneLogins.IsPending())
        return;
    std::vector<CHandle<CDecoder>> vecDecoders;
    Get<CDecoderMgr>().GetAllDecoders(vecDecoders);
    std::vector<CHandle<CDecoder>> vecLogins;
    for (const CHandle<CDecoder>& hDecoder : vecDecoders)
    {
        const auto pDecoder = hDecoder.TryPin();
        if (pDecoder && pDecoder->CopyDecoderData().SubSysType == TvwallSceneModelEx::SCENE_DECODER_TYPE &&
            !pDecoder->IsLoggedIn())
            vecLogins.push_back(hDecoder);
    }
    if (vecLogins.empty())
        return;
    // On a worker, as the host's login thread logs decoders in: the page shows at once. Each login tells
    // the trees and the wall, which then read its scenes; the wall is laid out again when all have ended.
    m_sceneLogins = RunInBackground(
        [vecLogins]
        {
            // The decoders log in one after another, so the refresh waits for the slowest of them.
            // Handles are carried instead of pinned decoders; one removed before its turn is
            // skipped.
            for (const CHandle<CDecoder>& hDecoder : vecLogins)
            {
                if (const auto pDecoder = hDecoder.TryPin())
                    pDecoder->Login();
            }
        },
        [this] { OnRefreshFrame(); });
}

void DisplayMainFrame::LoginMatrices()
{
    std::vector<CHandle<CMatrixDev>> vecMatrices;
    Get<CMatrixMgr>().GetAllMatrices(vecMatrices);
    for (const CHandle<CMatrixDev>& hMatrix : vecMatrices)
    {
        if (const auto pMatrix = hMatrix.TryPin())
            LoginMatrix(pMatrix->GetKey());
    }
}

// Starts a login for the matrix, or notes that one more is needed when a login is already under
// way. iLogoutFirst is an old session to close beforehand, a negative value meaning none. An
// unknown key is ignored.
void DisplayMainFrame::LoginMatrix(int32_t iKey, int32_t iLogoutFirst)
{
    CHandle<CMatrixDev> hMatrix;
    if (!Get<CMatrixMgr>().FindMatrix(iKey, hMatrix))
        return;
    tagMatrixLogin& login = m_mapMatrixLogins[iKey];
    // Queued ahead of the pending test, so a session handed over with a folded request is not
    // lost: it waits in the entry for the next job.
    if (iLogoutFirst >= 0)
        login.vecLogouts.push_back(iLogoutFirst);
    if (login.Job.IsPending())
    {
        // Folded into the login under way: one more is sent once it has answered, whatever came meanwhile.
        login.bAgain = true;
        return;
    }
    login.bAgain = false;
    // The old sessions go first in the same job, so the device sees the logout before the new login.
    login.Job = RunInBackground(
        [hMatrix, vecLogouts = std::exchange(login.vecLogouts, {})]
        {
            LogoutSessions(vecLogouts);
            // The old sessions need only their ids and are closed even if the matrix has gone in
            // the meantime; the login then counts as failed.
            const auto pMatrix = hMatrix.TryPin();
            return pMatrix && pMatrix->Login();
        },
        [this, iKey](bool bLoggedIn) { FinishMatrixLogin(iKey, bLoggedIn); });
}

// Runs when a matrix login has answered. If two changes came while key 5 was logging in, bAgain is
// set and exactly one more job starts here, which closes the old sessions queued so far. Without
// such a request the entry is erased, so an entry stands only while there is work for its key.
void DisplayMainFrame::FinishMatrixLogin(int32_t iKey, bool bLoggedIn)
{
    const auto it = m_mapMatrixLogins.find(iKey);
    const bool bAgain = it != m_mapMatrixLogins.end() && it->second.bAgain;
    // This delivery ends the job; old sessions still to close stay for the next one.
    if (bAgain)
        it->second.Job = CBackgroundJob();
    else if (it != m_mapMatrixLogins.end())
        m_mapMatrixLogins.erase(it);
    // The result just delivered is not drawn when another login follows, as it may belong to the
    // old address. The last login in the row brings the refresh, and only if it succeeded.
    if (bAgain)
        LoginMatrix(iKey);
    // The matrix's big screens were read with its login: the wall shows them now.
    else if (bLoggedIn)
        OnRefreshFrame();
}

bool DisplayMainFrame::IsLoggingInMatrix(int32_t iKey) const
{
    const auto it = m_mapMatrixLogins.find(iKey);
    return it != m_mapMatrixLogins.end() && it->second.Job.IsPending();
}

void DisplayMainFrame::hideEvent(QHideEvent* pEvent)
{
    CBaseFrame::hideEvent(pEvent);
    if (m_pPtzPanel != nullptr)
        m_pPtzPanel->hide();
}

void DisplayMainFrame::OnSliderLargeChange(int) {}
void DisplayMainFrame::OnBtnSaveScene() {}

// Applies one change to a decoder and returns whether it was carried out; a null record or an
// unknown operation gives false. It works on a copy with its texts terminated, so the caller's
// record is not altered. A new key goes out through pNewKey, which may be null.
bool DisplayMainFrame::UpdateDecoder(WallOperation eOperation, const tagDecoderData* pDecoder,
                                     int32_t* pNewKey)
{
    if (pDecoder == nullptr)
        return false;
    CDecoderMgr& decoders = Get<CDecoderMgr>();
    tagDecoderData decoder = *pDecoder;
    CDecoder::TerminateTexts(decoder);
    // Set for whatever the caller passed, so an added decoder is stored with this value.
    decoder.GuardState = 1;
    switch (eOperation)
    {
    case WallOperation::Add:
    {
        // Refused before anything is written: a name or an address and port a listed decoder has.
        if (!decoders.FindDecoderByName(decoder.Name).IsEmpty() ||
            !decoders.FindDecoderByAddress(decoder.Address, decoder.Port).IsEmpty())
            return false;
        // Cleared so that the key seen afterwards is the one given by the insert. A key that is
        // still negative counts as a failed insert.
        decoder.LSH = -1;
        if (!decoders.CreateDecoderRows(decoder) || decoder.LSH < 0)
            return false;
        const CHandle<CDecoder> hAdded = decoders.AddDecoder(decoder, false);
        if (hAdded.IsEmpty())
        {
            // The rows were written but the list did not take the decoder: they are deleted again,
            // so a failed Add leaves no entry that the next Load would bring up.
            decoders.DeleteDecoderRows(decoder.LSH);
            return false;
        }
        if (pNewKey != nullptr)
            *pNewKey = decoder.LSH;
        // Either tree model may be missing; the decoder stays added without its row there.
        if (TvwallGroupModelEx* pTree = DecoderTreeModel())
            pTree->AddDecoder(hAdded);
        if (TvwallSceneModelEx* pScenes = SceneTreeModel())
            pScenes->AddDecoder(hAdded);
        qDebug("ozu================add a decoder group");
        Get<CTvwallCtrlCenter>().AddDecoderRc(hAdded);
        return true;
    }
    case WallOperation::Modify:
    {
        const auto pFound = decoders.FindDecoderByLsh(decoder.LSH).TryPin();
        if (!pFound)
            return false;
        // Copied before ModifyByAddress replaces the values, so that old and new can be compared.
        const tagDecoderData old = pFound->CopyDecoderData();
        // strncmp stops at the terminator, so leftover bytes behind a text do not count as a
        // change, and the field size bounds the read.
        const auto same = [](const char* a, const char* b, size_t n) { return std::strncmp(a, b, n) == 0; };
        // New login data take effect at the next login; the patrol logs it in again.
        if (!same(old.UserName, decoder.UserName, sizeof(old.UserName)) ||
            !same(old.UserPwd, decoder.UserPwd, sizeof(old.UserPwd)) || old.Port != decoder.Port ||
            !same(old.Address, decoder.Address, sizeof(old.Address)))
            pFound->Logout();
        // Comes after the logout, so the session is closed while the decoder still has the data it
        // was opened with. A new name alone does not end the session.
        const bool bModified = pFound->ModifyByAddress(decoder.Name, decoder.Address, decoder.Port,
                                                       decoder.UserName, decoder.UserPwd, true);
        qDebug("\n ozu================modify a decoder group");
        return bModified;
    }
    case WallOperation::Remove:
    {
        const CHandle<CDecoder> hFound = decoders.FindDecoderByLsh(decoder.LSH);
        if (hFound.IsEmpty())
            return false;
        qDebug("ozu================delete a decoder group");
        decoders.RemoveDecoder(hFound, true);
        return true;
    }
    default:
        return false;
    }
}

// Sends a change to the part that handles its kind. Decoder groups are accepted with nothing done,
// since decoders themselves go through UpdateDecoder. A key of zero or less, or a missing stream
// tree, is refused before the kind is looked at.
bool DisplayMainFrame::UpdateGroup(WallOperation eOperation, WallGroupKind eKind, int32_t iKey)
{
    CTvwallStreamModelEx* pTree = StreamTreeModel();
    if (iKey <= 0 || pTree == nullptr)
        return false;
    if (eKind == WallGroupKind::MatrixGroup)
        return UpdateMatrix(eOperation, iKey, *pTree);
    if (eKind == WallGroupKind::DecoderGroup)
        return true;
    return AddCameraOrGroup(eOperation, eKind, iKey, *pTree);
}

// Returns true on every path: a matrix that cannot be found or read leaves everything as it was,
// and the caller is not told.
bool DisplayMainFrame::UpdateMatrix(WallOperation eOperation, int32_t iKey, CTvwallStreamModelEx& tree)
{
    CMatrixMgr& matrices = Get<CMatrixMgr>();
    CHandle<CMatrixDev> hMatrix;
    switch (eOperation)
    {
    case WallOperation::Add:
    {
        tagMatrixData rec;
        if (!CMatrixDataProcess::SelectByLSH(rec, iKey))
            return true;
        // The handle stays empty when the manager does not take the matrix, and then it gets
        // neither a tree row nor a login.
        matrices.AddMatrix(rec, hMatrix);
        if (hMatrix.IsEmpty())
            return true;
        tagTreeRowData row;
        row.Kind = CTvwallStreamModelEx::KIND_MATRIX;
        row.Matrix = hMatrix;
        tree.AddItem(row);
        qDebug("ozu =======================add matrix group");
        Get<CTvwallCtrlCenter>().AddMatrixRc(hMatrix);
        LoginMatrix(iKey);
        return true;
    }
    case WallOperation::Modify:
    {
        tagMatrixData rec;
        if (!matrices.FindMatrix(iKey, hMatrix))
            return true;
        const auto pMatrix = hMatrix.TryPin();
        if (!pMatrix || !CMatrixDataProcess::SelectByLSH(rec, iKey))
            return true;
        // Taken before SetMatrixData overwrites it, because only a changed address or port calls
        // for a new login.
        const tagMatrixData old = pMatrix->GetMatrixData();
        const bool bMoved =
            std::strncmp(old.DeviceIP, rec.DeviceIP, sizeof(rec.DeviceIP)) != 0 || old.Port != rec.Port;
        // The old session is closed on the worker ahead of the login at the new address.
        const int32_t iOldSession = bMoved ? pMatrix->DetachLogin() : -1;
        // The new record must be in place before the login is started, since the worker logs in
        // with what the matrix holds at that time. Other changes are stored while the running
        // session is kept.
        pMatrix->SetMatrixData(rec);
        if (bMoved)
            LoginMatrix(iKey, iOldSession);
        return true;
    }
    case WallOperation::Remove:
        if (matrices.FindMatrix(iKey, hMatrix))
        {
            qDebug("ozu =======================delete matrix group");
            // A login still on its way answers for a matrix that is gone; old sessions it had still to
            // close are closed all the same.
            if (const auto it = m_mapMatrixLogins.find(iKey); it != m_mapMatrixLogins.end())
            {
                // The list is moved out before the entry is erased. The returned job is not kept,
                // because nothing waits for its answer.
                if (!it->second.vecLogouts.empty())
                    RunInBackground([vecLogouts = std::move(it->second.vecLogouts)]
                                    { LogoutSessions(vecLogouts); },
                                    [] {});
                m_mapMatrixLogins.erase(it);
            }
            matrices.RemoveMatrixByKey(iKey);
        }
        return true;
    default:
        return true;
    }
}

// For a camera group iKey is the key of the group; for the other kinds it is the key of a stream,
// whose group is asked from the host. False comes back only when a stream to add or modify has no
// position in its group.
bool DisplayMainFrame::AddCameraOrGroup(WallOperation eOperation, WallGroupKind eKind, int32_t iKey,
                                        CTvwallStreamModelEx& tree)
{
    CGroupStreamCallBack& host = Get<CGroupStreamCallBack>();
    tagTreeRowData row;
    row.Kind = CTvwallStreamModelEx::KIND_GROUP;
    row.GroupLSH = iKey;
    if (eKind == WallGroupKind::CameraGroup)
    {
        tagGroupData group;
        std::vector<tagStreamData> vecStreams;
        switch (eOperation)
        {
        case WallOperation::Add:
            // Serves as a test that the host knows the group: the tree row carries only the key,
            // and the data read here is not used further.
            if (host.FindGroup(iKey, group, vecStreams))
            {
                tree.AddItem(row);
                qDebug("ozu =======================add  group");
            }
            break;
        case WallOperation::Modify:
            if (host.FindGroup(iKey, group, vecStreams))
            {
                tree.ModifyItem(row);
                qDebug("ozu =======================modify group");
            }
            break;
        case WallOperation::Remove:
            // The host has forgotten the group already.
            tree.RemoveItem(row);
            qDebug("ozu =======================delete group");
            break;
        default:
            break;
        }
        return true;
    }
    tagGroupData group;
    tagStreamData stream;
    // A stream the host does not know changes nothing and still counts as handled.
    if (!host.GetFindGroupAndStreamCallBack()(iKey, &group, &stream))
        return true;
    if (eOperation == WallOperation::Remove)
    {
        // Removal goes by the stream's key and is done before the position is looked up, so it
        // does not depend on the stream still having one.
        tree.RemoveStream(group.LSH, iKey);
        qDebug("ozu =======================insert stream");
        return true;
    }
    // Adding and updating go by the stream's position in the group. It starts at -1, so a lookup
    // that leaves it unset is refused like one that fails.
    int32_t iIndex = -1;
    if (!host.FindStreamIndex(group.LSH, iKey, &iIndex) || iIndex < 0)
        return false;
    if (eOperation == WallOperation::Add)
        tree.AddStream(group.LSH, iIndex);
    else if (eOperation == WallOperation::Modify)
        tree.UpdateStreamText(group.LSH, iIndex);
    qDebug("ozu =======================insert stream");
    return true;
}

} // namespace Wallux

#include "moc_DisplayMainFrame.cpp"
