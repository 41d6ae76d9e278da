/*
 * Runs the playback page: sixteen video panes, a camera tree, a calendar, a record search and a
 * time slider with one row per pane. The panes, the toolbar slots and the searches share one page
 * data object, which knows the current pane, its playback, the search condition and the results. A
 * search gives the cameras to consecutive panes, widens the split, stores the condition, prepares
 * the slider's filters, then logs in and searches behind a wait dialog; later steps read what
 * earlier ones stored, so the order matters. A click in a slider row then starts or moves that
 * pane's playback. ReleasePage has to run before the panes are deleted.
 */
#include "CPlayBackWidget.h"

#include "Alarm/Core/CSoundControler.h"
#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "BusinessRelated/OperationLog.h"
#include "BusinessRelated/Permission.h"
#include "Frame/PageTypes.h"
#include "InfoMgr/CStream.h"
#include "InfoMgr/CSystemParam.h"
#include "InfoMgr/CSystemParamMgr.h"
#include "InfoMgr/CapabilitySet/CDeviceTypeSet.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/LocalLogMgr/LogCodes.h"
#include "InfoMgr/UserMgr/RightKind.h"
#include "PlayWnd/CCheckRemoteFileExistThread.h"
#include "PlayWnd/CInterfaceSplitManager.h"
#include "PlayWnd/CPlayWndBottom.h"
#include "PlayWnd/MainViewBusiness.h"
#include "Playback/CPlaybackGroupModel.h"
#include "Playback/CPlaybackPageData.h"
#include "Playback/CPlaybackPaneSearch.h"
#include "Playback/CPlaybackRemote.h"
#include "Playback/CPlaybackTagToolBar.h"
#include "Playback/CPlaybackWnd.h"
#include "Playback/CRecordFileTypeModel.h"
#include "Playback/SynPlaybackRemote.h"
#include "Public/CSingleton.h"
#include "Public/CSlider.h"
#include "Public/CToolButton.h"
#include "Public/CWarningDlg.h"
#include "Public/FitRectToScreen.h"
#include "Public/HandOff.h"
#include "Public/UiUtilities.h"
#include "Shell/CViewMgr.h"
#include "ui_CPlaybackWidgetClass.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QThreadPool>

#include <algorithm>
#include <map>
#include <mutex>

using namespace Vexmira;

namespace
{

// All panes are created once in BuildPanes; a split mode only rearranges them. The slider has as
// many rows, and a row number is a pane index.
constexpr int kPaneCount = 16;
// Panes 0 to 3 take part in synchronous playing, which is why the check box for it is enabled only
// in the four-window split.
constexpr int kSyncPanes = 4;
// The record type list's entry for every type. PrepareFilterItems replaces it with the single
// types, as it is no type a record can be filtered by.
constexpr int kAllTypes = 255;
// Split modes are not window counts: mode 2 shows four windows, and WindowCountOf translates. The
// values must rise with the number of windows, because ApplySearchSplit compares them with "<".
constexpr int kModeOne = 1;
constexpr int kModeFour = 2;
constexpr int kModeNine = 4;
constexpr int kModeSixteen = 8;

int SystemDisplayScale()
{
    // Gives 0 when there are no system parameters, so callers can pass the result on without a
    // check.
    const CSystemParam* pParam = CSingleton<CSystemParamMgr>::GetInstance()->GetSystemParam();
    return pParam == nullptr ? 0 : pParam->GetDataCopy().DisplayScale;
}

CHandle<CStream> StreamOf(CPlaybackRemote* p)
{
    // A null playback gives an empty handle, so calls can be nested, as in RunSearch, without
    // testing each step.
    return p != nullptr ? p->GetStream() : CHandle<CStream>();
}

CHandle<CDevice> DeviceOf(const CHandle<CStream>& hStream)
{
    // The stream is pinned while its channel is read. A stream that is gone and one without a
    // channel both end in an empty handle.
    const auto pStream = hStream.TryPin();
    if (!pStream || pStream->GetChannel().IsEmpty())
        return CHandle<CDevice>();
    return CSingleton<CDeviceMgr>::GetInstance()->GetDeviceByChannel(pStream->GetChannel());
}

int WindowCountOf(int iMode)
{
    // Sixteen is also the answer for an unknown mode.
    switch (iMode)
    {
    case kModeOne:
        return 1;
    case kModeFour:
        return 4;
    case kModeNine:
        return 9;
    default:
        return 16;
    }
}

QString CheckBoxIcon(bool bOn)
{
    // The menu actions show their state through these icons rather than as checkable actions.
    return bOn ? QStringLiteral(":/images/public/CheckBox/checkbox.png")
               : QStringLiteral(":/images/public/CheckBox/uncheckbox.png");
}

// A pane's last search condition; zero times before its first search.
struct SearchCondition
{
    int64_t i64Start = 0;
    int64_t i64End = 0;
    int iFileType = 0;
    int iLockFilter = 255;
    std::string strCardNo;
};

SearchCondition SearchConditionOf(CPlaybackRemote* p)
{
    // The pointer must not be null. Callers either test the playback's stream first or take the
    // pointer from the playback map.
    SearchCondition c;
    p->GetSearchCondition(&c.i64Start, &c.i64End, &c.iFileType, &c.iLockFilter, &c.strCardNo);
    return c;
}

QDateTime Noon(const QDate& date)
{
    // Noon stands for the whole day: it lies far from both midnights, so an hour's clock change
    // cannot push it into a neighbouring date.
    return QDateTime(date, QTime(12, 0, 0));
}

} // namespace

CPlayBackWidget::CPlayBackWidget(QWidget* pParent)
    : CBaseFrame(pParent), m_pData(std::make_unique<CPlaybackPageData>()),
      m_pUi(std::make_unique<Ui::CPlaybackWidgetClass>())
{
    // The order below matters: the page data needs the widgets from setupUi, and BuildPanes needs
    // the tag bar, the analysis frame and the split layout to exist already.
    m_pUi->setupUi(this);
    m_pUi->m_pSearchBtn->setMaximumHeight(
        RowHeightForText(m_pUi->m_pSearchBtn, m_pUi->m_pSearchBtn->text(), 24, 8));
    m_pData->m_pPage = this;
    m_pUi->m_pSyncBtn->hide();
    // Plain pointers to widgets that belong to the page's widget tree; the page data does not own
    // them.
    m_pData->m_pMultiTimeSlider = m_pUi->m_pMultiTimeSlider;
    m_pData->m_pSynchronousChkBox = m_pUi->m_pSynchronousChkBox;
    m_pData->m_pVolumeBtn = m_pUi->m_pVolumeBtn;
    m_pData->m_pFullScreenBtn = m_pUi->m_pFullScreenBtn;

    m_pData->m_pTagToolBar = new CPlaybackTagToolBar(this);
    connect(m_pData->m_pTagToolBar, &CPlaybackTagToolBar::SignalHideTag, this,
            &CPlayBackWidget::OnHideTagToolBar);
    // Comes before BuildPanes, which connects each pane to this frame and to its close button.
    BuildAnalysisFrame();

    m_pUi->m_pMultiTimeSlider->SetRowCount(kPaneCount);
    m_pData->m_pSynPlayback = new SynPlaybackRemote;
    // Takes 1 to 32 digits. The field can still be left empty, since a validator only limits what
    // is typed, so CardNumberMissing tests for that.
    m_pUi->m_pCardLEdit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{1,32}")), m_pUi->m_pCardLEdit));
    m_pUi->m_pCalendarWidget->SetSelectionMode(CCalendarWidget::MultiSelection);

    m_pGroupModel = CPlaybackGroupModel::Shared();
    CPlaybackGroupView* pTree = m_pUi->m_pPlayBackTreeView;
    pTree->setModel(m_pGroupModel);
    pTree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    pTree->SetDragEnabled(true);
    pTree->SetGroupDragEnabled(false);
    pTree->SetMimeType(QStringLiteral("Playback/Stream"));
    m_pUi->m_pFilterWidget->SetTargetView(pTree);
    // Has to follow setModel, which gives the view a new selection model; a connection made
    // earlier would hang on the old one.
    connect(pTree->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CPlayBackWidget::OnSelectionChanged);
    connect(m_pGroupModel, &QAbstractItemModel::dataChanged, this, &CPlayBackWidget::OnCheckBoxChanged);
    connect(m_pGroupModel, &QAbstractItemModel::rowsAboutToBeRemoved, this, &CPlayBackWidget::OnRowsRemoved);

    auto* pTypes = new CRecordFileTypeModel(this);
    m_pUi->m_pRecordTypeComboBox->setModel(pTypes);
    connect(m_pUi->m_pCardCkBox, &QCheckBox::toggled, pTypes, &CRecordFileTypeModel::OnEnableCard);

    m_pData->m_pSplitLayout = std::make_unique<CSplitLayout>();
    BuildPanes();

    // In full screen the play area is a window of its own and its key presses no longer travel up
    // to the page, so Escape is caught with an event filter.
    m_pUi->m_pPlayAreaFrame->installEventFilter(this);
    m_pCheckThread = std::make_unique<CCheckRemoteFileExistThread>();
    m_pCheckThread->StartThread();
    // Queued, so that the slot runs in the page's thread, where the calendar may be touched, and
    // not in the checking thread.
    connect(m_pCheckThread.get(), &CCheckRemoteFileExistThread::SignalCheckFinish, this,
            &CPlayBackWidget::OnRemoteCheckFinish, Qt::QueuedConnection);

    m_pExpandAction = new QAction(tr("All Expand"), this);
    m_pShrinkAction = new QAction(tr("All Shrink"), this);
    // Sets the icons of both actions, so it can only run once they exist.
    OnExpandStateChanged();
    connect(m_pExpandAction, &QAction::triggered, pTree, &QTreeView::expandAll);
    connect(m_pShrinkAction, &QAction::triggered, pTree, &QTreeView::collapseAll);
    connect(pTree, &CGroupTreeView::ItemRightClicked, this, &CPlayBackWidget::OnItemRightClicked);
    connect(pTree, &QTreeView::expanded, this, &CPlayBackWidget::OnExpandStateChanged);
    connect(pTree, &QTreeView::collapsed, this, &CPlayBackWidget::OnExpandStateChanged);

    connect(m_pUi->m_pSynchronousChkBox, &QCheckBox::toggled, this, &CPlayBackWidget::OnSynchronous);
    // The slider reports a row and a time in seconds; the row is used as the pane index.
    connect(m_pUi->m_pMultiTimeSlider, qOverload<int, time_t>(&CMultiTimeSlider::MouseClick), this,
            [this](int iRow, time_t t) { OnStartPlayback(iRow, static_cast<qint64>(t)); });
    connect(m_pUi->m_pSearchBtn, &QPushButton::clicked, this, &CPlayBackWidget::OnSearchPlayback);
    connect(m_pUi->m_pStopAllBtn, &QToolButton::clicked, this, &CPlayBackWidget::OnStopAllPlayback);
    connect(m_pUi->m_pVolumeBtn, &CVolumeButton::SignalVolumeValueChanged, this,
            &CPlayBackWidget::OnVolumeChanged);
    connect(m_pUi->m_pVolumeBtn, &CVolumeButton::SignalVoiceOpened, this, &CPlayBackWidget::OnOpenVoice);
    connect(m_pUi->m_pFullScreenBtn, &QToolButton::clicked, this, &CPlayBackWidget::OnFullScreenCtrl);
    connect(m_pUi->m_pOneCutBtn, &QToolButton::clicked, this, &CPlayBackWidget::OnOneCut);
    connect(m_pUi->m_pFourCutBtn, &QToolButton::clicked, this, &CPlayBackWidget::OnFourCut);
    connect(m_pUi->m_pNineBtn, &QToolButton::clicked, this, &CPlayBackWidget::OnNineCut);
    connect(m_pUi->m_pMoreCutBtn, &QToolButton::clicked, this, &CPlayBackWidget::OnMoreCut);
    connect(m_pUi->m_pCalendarWidget, &CCalendarWidget::clicked, this, &CPlayBackWidget::OnClickedCalendar);
    connect(m_pUi->m_pCalendarWidget, &CCalendarWidget::SignalSelectDate, this,
            &CPlayBackWidget::OnCheckRemoteFile);
    connect(m_pUi->m_pCalendarWidget, &CCalendarWidget::CurrentPageChanged, this,
            &CPlayBackWidget::OnCheckRemoteFile);

    // The analysis buttons serve pane 0 until another pane asks for the frame.
    OnShowDynamicFrame(0);
    connect(m_pData->m_pSensitivitySlider, &CSlider::SignalLevelChanged, this,
            &CPlayBackWidget::OnSensitivity);
}

CPlayBackWidget::~CPlayBackWidget()
{
    // Playback stops while the panes and the window handles it draws to still exist. If OnAppClose
    // has already released the page, this call does nothing.
    ReleasePage();
    // The panes point at the page data: they go first.
    std::vector<CPlaybackWnd*> vecPanes;
    // With the list swapped out first, Pane() answers null during the deletions instead of handing
    // out a deleted pane. The layout goes before the panes it was set up with.
    vecPanes.swap(m_pData->m_vecWnd);
    m_pData->m_pSplitLayout.reset();
    for (CPlaybackWnd* pPane : vecPanes)
        delete pPane;
}

void CPlayBackWidget::BuildAnalysisFrame()
{
    // A frameless window owned by the page, not a part of its layout. It therefore has to be
    // placed in screen coordinates and hidden by hand when the page is hidden.
    auto* pFrame = new QFrame(this, Qt::Dialog | Qt::FramelessWindowHint);
    pFrame->setObjectName(QStringLiteral("m_pAnalysisFrame"));
    pFrame->setMinimumWidth(300);
    auto* pGrid = new QGridLayout(pFrame);
    pGrid->setObjectName(QStringLiteral("pDynamicGridLayout"));
    pGrid->setContentsMargins(4, 2, 4, 2);
    // Names and dresses one button and puts it in the frame's single row; the last argument is the
    // column, 0 to 7 with the slider in column 3.
    auto setUp = [&](QToolButton* pButton, const char* pszName, const char* pszIcon, const QString& strTip,
                     int iColumn)
    {
        pButton->setObjectName(QLatin1String(pszName));
        pButton->setIcon(QIcon(QLatin1String(pszIcon)));
        pButton->setToolTip(strTip);
        pButton->setFixedSize(22, 22);
        pGrid->addWidget(pButton, 0, iColumn);
    };
    CPlaybackPageData& d = *m_pData;
    d.m_pAnalysisFrame = pFrame;
    d.m_pDrawAreaBtn = new QToolButton(pFrame);
    setUp(d.m_pDrawAreaBtn, "m_pDrawAreaBtn", ":/images/Playback/DynamicPainter.png", tr("Draw Area"), 0);
    d.m_pAllAreaBtn = new QToolButton(pFrame);
    setUp(d.m_pAllAreaBtn, "m_pAllAreaBtn", ":/images/Playback/DynamicFullScreen.png", tr("All Area"), 1);
    d.m_pClearAreaBtn = new QToolButton(pFrame);
    setUp(d.m_pClearAreaBtn, "m_pClearAreaBtn", ":/images/Playback/DynamicClearScreen.png", tr("Clear Area"),
          2);
    d.m_pSensitivitySlider = new CSlider(Qt::Horizontal, pFrame);
    d.m_pSensitivitySlider->setObjectName(QStringLiteral("m_pSensitivitySlider"));
    d.m_pSensitivitySlider->SetShowScaleText(true);
    // The texts belong to the levels 0, 1 and 2. OnSensitivity adds one, so the number the user
    // reads is the number stored.
    d.m_pSensitivitySlider->SetScaleTexts({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    d.m_pSensitivitySlider->setTickPosition(QSlider::TicksBelow);
    d.m_pSensitivitySlider->setFixedSize(100, 24);
    d.m_pSensitivitySlider->setFocusPolicy(Qt::NoFocus);
    pGrid->addWidget(d.m_pSensitivitySlider, 0, 3);
    d.m_pAnalysisBtn = new QToolButton(pFrame);
    setUp(d.m_pAnalysisBtn, "m_pAnalysisBtn", ":/images/Playback/DynamicAnalysis.png", tr("Start"), 4);
    d.m_pPrevEventBtn = new CToolButton(pFrame);
    setUp(d.m_pPrevEventBtn, "m_pPrevEventBtn", ":/images/Playback/DynamicPre.png", tr("Previous Event"), 5);
    d.m_pNextEventBtn = new CToolButton(pFrame);
    setUp(d.m_pNextEventBtn, "m_pNextEventBtn", ":/images/Playback/DynamicNext.png", tr("Next Event"), 6);
    // Only the two step buttons have a click guard, which is why they are CToolButton and the
    // others plain QToolButton.
    for (CToolButton* pStep : {d.m_pPrevEventBtn, d.m_pNextEventBtn})
    {
        pStep->SetClickGuard(true);
        pStep->SetGuardInterval(500);
    }
    d.m_pCloseAnalysisBtn = new QToolButton(pFrame);
    setUp(d.m_pCloseAnalysisBtn, "m_pCloseAnalysisBtn", ":/images/Playback/CloseDynamicAnalysis.png",
          tr("Close Analysis"), 7);
    // This connection is permanent, so OnShowDynamicFrame leaves the button out when it rewires
    // the others. BuildPanes connects the same click to the panes too.
    connect(d.m_pCloseAnalysisBtn, &QToolButton::clicked, this, &CPlayBackWidget::OnHideDynamicFrame);
}

void CPlayBackWidget::BuildPanes()
{
    // Read once for all panes; OnDisplayScaleChanged hands out a new value later.
    const int iScale = SystemDisplayScale();
    QList<QWidget*> listPanes;
    for (int i = 0; i < kPaneCount; ++i)
    {
        auto* pPane = new CPlaybackWnd(m_pData.get(), m_pUi->m_pPlayAreaFrame);
        pPane->SetName(QStringLiteral("pPlaybackWnd%1").arg(i));
        // The index must equal the pane's position in m_vecWnd, because the signals carry it and
        // Pane() looks panes up by it.
        pPane->SetIndex(i);
        m_pData->m_vecWnd.push_back(pPane);
        listPanes << pPane;
        // Labels count from one with two digits: pane 0 reads "01" and pane 15 reads "16" after
        // the translated word.
        m_pUi->m_pMultiTimeSlider->AddRowLabel(tr("Window") +
                                               QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0')));
        pPane->SetDisplayRatio(iScale);
        connect(pPane, &CPlaybackWnd::SignalSelected, this, &CPlayBackWidget::OnSelectedPlaybackWnd);
        connect(pPane, &CPlaybackWnd::SignalPlay, this, &CPlayBackWidget::OnShowToolBar);
        connect(pPane, &CPlaybackWnd::SignalShowTagToolBar, this, &CPlayBackWidget::OnShowTagToolBar);
        connect(pPane, &CPlaybackWnd::SignalShowDynamicFrame, this, &CPlayBackWidget::OnShowDynamicFrame);
        connect(pPane, &CPlaybackWnd::SignalSetPlaybackTime, this, &CPlayBackWidget::OnStartPlayback);
        connect(pPane, &CPlaybackWnd::SignalSearchSelected, this, &CPlayBackWidget::OnSearchSelected);
        ConnectPaneToPage(pPane);
        // The close button reaches all sixteen panes, not just the current one, so each pane's
        // OnCloseDynamic must cope with a call while it has no analysis running.
        connect(m_pData->m_pCloseAnalysisBtn, &QToolButton::clicked, pPane, &CPlaybackWnd::OnCloseDynamic);
        connect(pPane, &CPlaybackWnd::SignalEnableAddTag, m_pData->m_pTagToolBar,
                &CPlaybackTagToolBar::OnEnableAddTag);
    }
    // Needs the finished list, so it follows the loop. The page then starts with pane 0 current
    // and the four-window split, the state ResetPage also returns to.
    m_pData->SelectWindow(0);
    m_pData->m_pSplitLayout->Setup(QStringLiteral(":/template/Default.xml"), m_pUi->m_pPlayAreaFrame,
                                   listPanes, kModeFour);
}

void CPlayBackWidget::ConnectPaneToPage(CPlaybackWnd* pPane)
{
    // The lambdas below keep a reference to the page data, which is valid because the destructor
    // deletes the panes before the member itself goes.
    CPlaybackPageData& d = *m_pData;
    connect(pPane, &CPlaybackWnd::SignalDrawAreaState, this,
            [&d](bool bDrawing) { SetStyleState(d.m_pDrawAreaBtn, "drawing", bDrawing); });
    // Emits the button's own signal, so a request from a pane takes the same way as a click and
    // ends in OnFullScreenCtrl.
    connect(pPane, &CPlaybackWnd::SignalFullScreenRequested, this,
            [this] { emit m_pData->m_pFullScreenBtn->clicked(); });
    CMultiTimeSlider* pSlider = m_pUi->m_pMultiTimeSlider;
    connect(pPane, &CPlaybackWnd::SignalTimeRowCleared, pSlider, &CMultiTimeSlider::ClearRow);
    connect(pPane, &CPlaybackWnd::SignalTimeRowResults, pSlider,
            [pSlider](int iWnd, int iRowType, const QList<CDateTimePair>& spans)
            {
                // The spans of this type are taken out of the row before the new ones go in; the
                // row's other types are left as they are. The type comes first in this call and
                // the row second.
                pSlider->RemoveRowType(iRowType, iWnd);
                pSlider->SetRowSegments(spans, iWnd);
            });
    connect(pPane, &CPlaybackWnd::SignalHideTagToolBar, d.m_pTagToolBar, &QWidget::hide);
    connect(pPane, &CPlaybackWnd::SignalHideAnalysisFrame, d.m_pAnalysisFrame, &QWidget::hide);
    connect(pPane, &CPlaybackWnd::SignalSmartStepsEnabled, this,
            [&d](bool bPrevious, bool bNext)
            {
                d.m_pPrevEventBtn->setEnabled(bPrevious);
                d.m_pNextEventBtn->setEnabled(bNext);
            });
    // A step disables its own button; SignalSmartStepsEnabled is what switches the two buttons on
    // again.
    connect(pPane, &CPlaybackWnd::SignalSmartStepTaken, this,
            [&d](bool bNext) { (bNext ? d.m_pNextEventBtn : d.m_pPrevEventBtn)->setEnabled(false); });
    connect(pPane, &CPlaybackWnd::SignalVolumeEnabled, this,
            [&d](int iWnd, bool bEnabled) { d.SetVolumeEnabled(iWnd, bEnabled); });
    connect(pPane, &CPlaybackWnd::SignalVolumeShown, this,
            [&d](int iWnd, bool bSoundOpen) { d.UpdateVolumeButton(iWnd, bSoundOpen); });
    // One volume button serves all panes, so it takes over the value only when the pane whose
    // sound opened is the current one.
    connect(pPane, &CPlaybackWnd::SignalSoundOpened, this,
            [&d](int iWnd)
            {
                if (d.GetCurWnd() == iWnd)
                    d.m_pVolumeBtn->SetValue(CSingleton<CSoundControler>::GetInstance()->GetVolume());
            });
}

int CPlayBackWidget::GetPageType()
{
    return PageType::Playback;
}

CPlaybackWnd* CPlayBackWidget::Pane(int i) const
{
    // Any index outside the list gives null, including a negative one. Callers that use the result
    // unchecked keep their index below kPaneCount or take it from the playback map.
    return i >= 0 && i < static_cast<int>(m_pData->m_vecWnd.size())
               ? m_pData->m_vecWnd[static_cast<size_t>(i)]
               : nullptr;
}

QWidget* CPlayBackWidget::AnalysisFrame() const
{
    return m_pData->m_pAnalysisFrame;
}

// ---- the page manager's questions ----

bool CPlayBackWidget::CanClose()
{
    // The question appears only while a player is open, and only the answer 1 lets the page close.
    // Any other answer leaves playback and search results untouched.
    if (!IsIdle() && ShowQuestionBox(tr("Information"), tr("Do you want to stop playback?"), this) != 1)
        return false;
    ResetPage();
    return true;
}

bool CPlayBackWidget::IsIdle()
{
    // Only open players count. A running download does not make the page busy, so CanClose asks
    // nothing because of one.
    for (const auto& entry : m_pData->m_mapPlayback)
    {
        if (entry.second->IsPlayerOpen())
            return false;
    }
    return true;
}

void CPlayBackWidget::OnUserSwitch()
{
    // Ends the downloads only; StopWork is the call that ends the playing as well.
    StopAllDownLoad();
}

void CPlayBackWidget::StopWork()
{
    StopAllDownLoad();
    OnStopAllPlayback();
}

void CPlayBackWidget::OnAppClose()
{
    ReleasePage();
}

void CPlayBackWidget::ReleasePage()
{
    // Reached from OnAppClose and again from the destructor. The flag makes the second call
    // harmless, and unlike ResetPage this cannot be undone: the checking thread is gone
    // afterwards.
    if (m_bReleased)
        return;
    m_bReleased = true;
    // The thread goes first so that it starts no further work. A finish signal already queued can
    // still arrive, which is why OnRemoteCheckFinish tests the pointer.
    m_pCheckThread.reset();
    OnStopAllPlayback();
    m_pData->Reset();
    if (m_pData->m_pSynPlayback != nullptr)
    {
        m_pData->m_pSynPlayback->Stop();
        delete m_pData->m_pSynPlayback;
        // AssignCameras and OnSynchronous test this pointer, so it must not keep the address of
        // the deleted object.
        m_pData->m_pSynPlayback = nullptr;
    }
}

void CPlayBackWidget::ResetPage()
{
    // Returns the page to its starting state but keeps the checking thread and the synchroniser,
    // so it can be used again at once.
    OnStopAllPlayback();
    m_pData->Reset();
    m_pUi->m_pMultiTimeSlider->Reset();
    m_pUi->m_pMultiTimeSlider->ClearAllFilterItems();
    UncheckAllStreams();
    ResetSearchControls();
    // If the box was ticked, this runs OnSynchronous, which unlocks the split buttons; OnFourCut
    // then enables the box for the four-window split.
    m_pUi->m_pSynchronousChkBox->setChecked(false);
    OnFourCut();
}

// ---- panes, splits and playback ----

void CPlayBackWidget::SetCutMode(int iMode)
{
    // Synchronous playing covers exactly the panes of the four-window split, so the choice is
    // offered in no other mode.
    m_pUi->m_pSynchronousChkBox->setEnabled(iMode == kModeFour);
    m_pData->m_pSplitLayout->SetMode(iMode);
    // The current pane must be one the new split shows. Going from nine windows to four, pane 6 is
    // replaced by pane 0 while pane 2 stays. As unsigned, a negative index becomes a huge number
    // and fails the same test.
    if (static_cast<unsigned>(m_pData->GetCurWnd()) >= static_cast<unsigned>(WindowCountOf(iMode)))
        m_pData->SelectWindow(0);
}

void CPlayBackWidget::OnOneCut()
{
    SetCutMode(kModeOne);
}

void CPlayBackWidget::OnFourCut()
{
    SetCutMode(kModeFour);
}

void CPlayBackWidget::OnNineCut()
{
    SetCutMode(kModeNine);
}

void CPlayBackWidget::OnMoreCut()
{
    SetCutMode(kModeSixteen);
}

void CPlayBackWidget::OnSelectedPlaybackWnd(int iWnd)
{
    // Brings the page's controls in line with the chosen pane: its tool frame first, then its
    // camera in the tree, then the condition it was last searched with.
    OnShowToolBar(iWnd);
    CPlaybackRemote* p = m_pData->PlaybackOf(iWnd);
    const CHandle<CStream> hStream = StreamOf(p);
    // A pane without a camera puts the search controls back to their defaults, so they do not show
    // another pane's condition.
    if (hStream.IsEmpty())
    {
        m_pData->m_pAnalysisFrame->hide();
        ResetSearchControls();
        return;
    }
    // The camera may no longer be in the tree. The tree then keeps its current row, and the
    // invalid index reads as not ticked further down.
    const QModelIndex index = m_pGroupModel->IndexOfStream(hStream);
    if (index.isValid())
        m_pUi->m_pPlayBackTreeView->setCurrentIndex(index);
    const SearchCondition c = SearchConditionOf(p);
    // The pane has a camera but was never searched: there is no condition to show, and the
    // controls stay as they are.
    if (c.i64Start == 0)
        return;
    if (!c.strCardNo.empty())
    {
        m_pUi->m_pCardCkBox->setChecked(true);
        m_pUi->m_pCardLEdit->setText(LocalToQString(c.strCardNo.c_str()));
        // The card fields show the pane's old number in any case but can be edited only while the
        // camera is ticked for the next search.
        const bool bTicked = index.data(Qt::CheckStateRole).toBool();
        m_pUi->m_pCardCkBox->setEnabled(bTicked);
        m_pUi->m_pCardLEdit->setEnabled(bTicked);
    }
    else
    {
        m_pUi->m_pCardCkBox->setChecked(false);
        m_pUi->m_pCardLEdit->clear();
    }
    // The list has no row for every code ("Command" is never offered): the row is found by its code.
    m_pUi->m_pRecordTypeComboBox->setCurrentIndex(
        std::max(0, m_pUi->m_pRecordTypeComboBox->findData(c.iFileType, Qt::UserRole)));
    // The end is the last second of the last day, so its date is that day itself and not the next
    // one.
    const QDate first = QDateTime::fromSecsSinceEpoch(c.i64Start).date();
    m_pUi->m_pCalendarWidget->SetSelectDateRange(first, QDateTime::fromSecsSinceEpoch(c.i64End).date());
    // The slider centres on the day being played, otherwise on the first searched day. For a
    // search from 1 to 3 March with the player at 2 March 08:00 it goes to 2 March 12:00; with the
    // player closed, to 1 March 12:00. A negative playing time counts as unknown.
    QDate centre = first;
    if (p->IsPlayerOpen() && p->GetPlayTime() >= 0)
        centre = QDateTime::fromSecsSinceEpoch(p->GetPlayTime()).date();
    m_pUi->m_pMultiTimeSlider->SetCurrentDateTime(Noon(centre));
}

void CPlayBackWidget::ResetSearchControls()
{
    CPlaybackGroupView* pTree = m_pUi->m_pPlayBackTreeView;
    // Only a tree without a current row gets one; a row the user is on is kept.
    if (!pTree->currentIndex().isValid() && m_pGroupModel->rowCount() > 0)
        pTree->setCurrentIndex(m_pGroupModel->index(0, 0));
    m_pUi->m_pCardCkBox->setChecked(false);
    m_pUi->m_pCardLEdit->clear();
    m_pUi->m_pRecordTypeComboBox->setCurrentIndex(0);
    // Read once, so both ends of the range are the same day even if midnight passes in between.
    const QDate today = QDate::currentDate();
    m_pUi->m_pCalendarWidget->SetSelectDateRange(today, today);
}

void CPlayBackWidget::OnStartPlayback(int iWnd, qint64 i64Time)
{
    // The index comes from a slider row or a pane's signal and is checked before Pane() is used
    // without a null test below.
    if (iWnd < 0 || iWnd >= static_cast<int>(m_pData->m_vecWnd.size()))
        return;
    QCheckBox* pSync = m_pUi->m_pSynchronousChkBox;
    // A ticked box counts only while it is enabled. Rows from pane 4 on take the single-pane way
    // below.
    if (pSync->isEnabled() && pSync->isChecked() && iWnd < kSyncPanes)
    {
        // The clicked pane takes over the speed of the others. With panes 0, 1 and 2 loaded and a
        // click on pane 1, the loop reads the speed of both others and the last one visited
        // counts. It stays 0 if no other pane takes part.
        int iSpeed = 0;
        for (const auto& [k, p] : m_pData->m_mapPlayback)
        {
            const CHandle<CStream> hStream = StreamOf(p.get());
            if (hStream.IsEmpty() || k >= kSyncPanes)
                continue;
            if (k != iWnd)
                iSpeed = p->GetPlaySpeed();
            // Panes the user may not play back are passed over without a word.
            if (g_HasStreamPermission(RIGHT_PLAYBACK_REMOTE_FILE, hStream) && !p->IsPlayerOpen() &&
                !p->StartPlayback(Pane(k)->GetPlayHwnd(), i64Time))
                m_pData->ShowPlaybackError(k);
        }
        // The loop only opens closed players. This call brings the ones already playing to the
        // clicked time, so it has to come after the loop.
        m_pData->m_pSynPlayback->SetPlaybackTime(i64Time);
        if (CPlaybackRemote* p = m_pData->PlaybackOf(iWnd))
            p->SetPlaySpeed(iSpeed);
        return;
    }
    CPlaybackRemote* p = m_pData->PlaybackOf(iWnd);
    if (p == nullptr)
        return;
    // Here the user asked for this very pane, so a missing permission is reported, unlike in the
    // synchronous loop.
    if (!g_CheckStreamPermission(RIGHT_PLAYBACK_REMOTE_FILE, StreamOf(p), this, NOTIFY_SHOW))
        return;
    // An open player is moved to the time and a closed one is started there; both report failure
    // in the same way.
    const bool bDone = p->IsPlayerOpen() ? p->SetPlaybackTime(i64Time)
                                         : p->StartPlayback(Pane(iWnd)->GetPlayHwnd(), i64Time);
    if (!bDone)
        m_pData->ShowPlaybackError(iWnd);
}

void CPlayBackWidget::OnSynchronous(bool bOn)
{
    // While synchronous playing is on, the split is locked, as leaving the four-window mode would
    // take away the panes it works on.
    for (QToolButton* pButton :
         {m_pUi->m_pOneCutBtn, m_pUi->m_pFourCutBtn, m_pUi->m_pNineBtn, m_pUi->m_pMoreCutBtn})
        pButton->setEnabled(!bOn);
    SynPlaybackRemote* pSyn = m_pData->m_pSynPlayback;
    if (pSyn == nullptr)
        return;
    if (!bOn)
    {
        pSyn->Stop();
        return;
    }
    if (!pSyn->IsRunning())
        pSyn->Start();
    CPlaybackRemote* pCurrent = m_pData->CurrentPlayback();
    if (pCurrent == nullptr)
        return;
    // Without an open player there is no time to follow; -1 says so, in line with the test for
    // negative playing times in OnSelectedPlaybackWnd.
    const int64_t i64Time = pCurrent->IsPlayerOpen() ? pCurrent->GetPlayTime() : -1;
    if (!pSyn->SetPlaybackTime(i64Time))
    {
        CBusinessInterfaceMgr::Instance()->ShowErrorInformation(
            pSyn->GetErrorCode(), tr("Set Synchronizing playback failed!"), QString(), this);
        return;
    }
    // Reached only when the common time was accepted. The other panes of the first four then take
    // the current pane's speed; panes from 4 on are not touched.
    const int iSpeed = pCurrent->GetPlaySpeed();
    for (const auto& [k, p] : m_pData->m_mapPlayback)
    {
        if (k < kSyncPanes && k != m_pData->GetCurWnd())
            p->SetPlaySpeed(iSpeed);
    }
}

void CPlayBackWidget::OnStopAllPlayback()
{
    // The playbacks stay in the map with their cameras, so a click in the slider can start them
    // again without a new search.
    for (const auto& entry : m_pData->m_mapPlayback)
    {
        if (entry.second->IsPlayerOpen())
            entry.second->StopPlayback();
    }
}

void CPlayBackWidget::StopAllDownLoad()
{
    // Walks all panes, as downloads may run in panes that are neither current nor playing.
    for (const auto& entry : m_pData->m_mapPlayback)
    {
        if (entry.second->IsDownloading())
            entry.second->StopDownload();
    }
}

void CPlayBackWidget::OnVolumeChanged(int iVolume)
{
    // The volume button is shared, so a change goes to the current pane's playback; without one it
    // is ignored.
    CPlaybackRemote* p = m_pData->CurrentPlayback();
    if (p != nullptr && !p->SetVolume(static_cast<uint16_t>(iVolume)))
        CBusinessInterfaceMgr::Instance()->ShowObjectError(p, tr("Set volume failed!"), QString(), this);
}

void CPlayBackWidget::OnOpenVoice(bool bOpen)
{
    CPlaybackRemote* p = m_pData->CurrentPlayback();
    if (p == nullptr)
        return;
    if (bOpen)
        p->OpenSound();
    else
        p->CloseSound();
}

void CPlayBackWidget::OnDisplayScaleChanged()
{
    const int iScale = SystemDisplayScale();
    // Hidden panes get the new ratio too, so it is right when a larger split shows them.
    for (CPlaybackWnd* pPane : m_pData->m_vecWnd)
        pPane->SetDisplayRatio(iScale);
}

void CPlayBackWidget::OnRowsRemoved(const QModelIndex& parent, int iFirst, int iLast)
{
    // The row range is not used: the method looks at what is selected and at each pane's own
    // camera instead.
    Q_UNUSED(parent);
    Q_UNUSED(iFirst);
    Q_UNUSED(iLast);
    CPlaybackGroupView* pTree = m_pUi->m_pPlayBackTreeView;
    if (pTree->selectionModel()->selectedRows().isEmpty())
    {
        // Unlike clearSelection(), clear() also drops the current index, which OnCheckRemoteFile
        // reads to find the camera.
        pTree->selectionModel()->clear();
        m_pUi->m_pCalendarWidget->ClearDateMarks(0);
    }
    for (const auto& [i, p] : m_pData->m_mapPlayback)
    {
        const CHandle<CStream> hStream = StreamOf(p.get());
        if (hStream.IsEmpty() || !m_pGroupModel->IndexOfStream(hStream).isValid())
        {
            Pane(i)->Reset();
            m_pData->ClearResults(i);
        }
    }
}

void CPlayBackWidget::OnClickedCalendar(const QDate& date)
{
    CPlaybackRemote* p = m_pData->CurrentPlayback();
    if (StreamOf(p).IsEmpty())
        return;
    const SearchCondition c = SearchConditionOf(p);
    // Holds the clicked day within the searched range. After a search from 3 to 5 March, a click
    // on 9 March is cut to 5 March 23:59:59 and the slider shows noon of 5 March. The explicit
    // int64_t is needed because qint64 may be a different type of the same width.
    const int64_t t =
        std::min<int64_t>(std::max<int64_t>(Noon(date).toSecsSinceEpoch(), c.i64Start), c.i64End);
    m_pUi->m_pMultiTimeSlider->SetCurrentDateTime(Noon(QDateTime::fromSecsSinceEpoch(t).date()));
}

// ---- floating tool frames ----

void CPlayBackWidget::OnShowToolBar(int iWnd)
{
    // The page data remembers for each pane which frame it uses: 1 is the analysis frame, 2 the
    // tag bar, anything else none. The frames themselves are shared, so choosing a pane has to
    // rewire or hide them.
    switch (m_pData->ToolFrame(iWnd))
    {
    case 1:
        OnShowDynamicFrame(iWnd);
        break;
    case 2:
        OnShowTagToolBar(iWnd);
        break;
    default:
        m_pData->m_pAnalysisFrame->hide();
        m_pData->m_pTagToolBar->hide();
        break;
    }
}

void CPlayBackWidget::OnSensitivity(int iLevel)
{
    // Slider levels count from 0, the stored sensitivity from 1: level 2, labelled "3", is stored
    // as 3.
    m_pData->m_iSensitivity = iLevel + 1;
}

void CPlayBackWidget::OnShowTagToolBar(int iWnd)
{
    CPlaybackTagToolBar* pBar = m_pData->m_pTagToolBar;
    // The bar served another pane before. Without cutting the old connections a click would add a
    // tag in that pane too, and calling this twice for one pane would add it twice. SignalHideTag
    // stays connected to the page.
    disconnect(pBar, &CPlaybackTagToolBar::SignalDefaultAddTag, nullptr, nullptr);
    disconnect(pBar, &CPlaybackTagToolBar::SignalCustomAddTag, nullptr, nullptr);
    disconnect(pBar, &CPlaybackTagToolBar::SignalEditTag, nullptr, nullptr);
    if (CPlaybackWnd* pPane = m_pData->CurrentWindow())
    {
        connect(pBar, &CPlaybackTagToolBar::SignalDefaultAddTag, pPane, &CPlaybackWnd::OnAddDefaultTag);
        connect(pBar, &CPlaybackTagToolBar::SignalCustomAddTag, pPane, &CPlaybackWnd::OnAddCustomTag);
        // The pane is the context object, so the connection ends with the pane and the captured
        // pointer is not used after it.
        connect(pBar, &CPlaybackTagToolBar::SignalEditTag, pPane, [pPane] { pPane->OnEditTag(); });
    }
    if (m_pData->PlaybackOf(iWnd) == nullptr || !m_pData->CanTag(iWnd))
    {
        pBar->hide();
        return;
    }
    // Both frames are placed at the same spot under the pane, so one is hidden before the other
    // appears.
    m_pData->m_pAnalysisFrame->hide();
    PlaceFloatingFrame(pBar);
    pBar->raise();
    pBar->show();
}

void CPlayBackWidget::OnShowDynamicFrame(int iWnd)
{
    // Same pattern as the tag bar: cut the six buttons loose from the last pane, wire them to the
    // current one, then decide whether the frame is shown. The casts give the braced list a single
    // element type.
    CPlaybackPageData& d = *m_pData;
    for (QToolButton* pButton :
         {d.m_pDrawAreaBtn, d.m_pAllAreaBtn, d.m_pClearAreaBtn, d.m_pAnalysisBtn,
          static_cast<QToolButton*>(d.m_pPrevEventBtn), static_cast<QToolButton*>(d.m_pNextEventBtn)})
        disconnect(pButton, &QToolButton::clicked, nullptr, nullptr);
    // The wiring is done even when the frame stays hidden, which is what the constructor's call
    // relies on: no pane has a playback at that point.
    if (CPlaybackWnd* pPane = d.CurrentWindow())
    {
        connect(d.m_pDrawAreaBtn, &QToolButton::clicked, pPane, &CPlaybackWnd::OnDrawArea);
        connect(d.m_pAllAreaBtn, &QToolButton::clicked, pPane, &CPlaybackWnd::OnDrawFullScreen);
        connect(d.m_pClearAreaBtn, &QToolButton::clicked, pPane, &CPlaybackWnd::OnClearScreen);
        connect(d.m_pAnalysisBtn, &QToolButton::clicked, pPane, &CPlaybackWnd::OnAnalysis);
        connect(d.m_pPrevEventBtn, &QToolButton::clicked, pPane, &CPlaybackWnd::OnDynamicPrevious);
        connect(d.m_pNextEventBtn, &QToolButton::clicked, pPane, &CPlaybackWnd::OnDynamicNext);
    }
    CPlaybackRemote* p = d.PlaybackOf(iWnd);
    // The frame appears only with an open player whose camera supports the smart search; in any
    // other case it is hidden rather than left over from another pane.
    if (p == nullptr || !p->IsPlayerOpen() || !d.CanSmartSearch(iWnd))
    {
        d.m_pAnalysisFrame->hide();
        return;
    }
    // The pane has not asked for a frame, so nothing is brought up.
    if (d.ToolFrame(iWnd) == 0)
        return;
    PlaceFloatingFrame(d.m_pAnalysisFrame);
    d.m_pTagToolBar->hide();
    d.m_pAnalysisFrame->raise();
    d.m_pAnalysisFrame->show();
}

void CPlayBackWidget::OnHideDynamicFrame()
{
    m_pData->m_pAnalysisFrame->hide();
    // Forgetting the choice is what makes this a lasting close. A plain hide(), as in hideEvent,
    // keeps the value, and the frame returns with the page or the pane.
    m_pData->ToolFrame(m_pData->GetCurWnd()) = 0;
}

void CPlayBackWidget::OnHideTagToolBar()
{
    m_pData->m_pTagToolBar->hide();
    // As with the analysis frame, the pane's choice is forgotten, so selecting it again does not
    // bring the bar back.
    m_pData->ToolFrame(m_pData->GetCurWnd()) = 0;
}

void CPlayBackWidget::PlaceFloatingFrame(QWidget* pFrame)
{
    CPlaybackWnd* pPane = m_pData->CurrentWindow();
    if (pPane == nullptr)
        return;
    // The frame's right edge lines up with the pane's and its top touches the pane's bottom. For a
    // pane of 400 by 300 and a frame 300 wide, that is the point (100, 300) in the pane, turned
    // into screen coordinates.
    QPoint pt = pPane->mapToGlobal(QPoint(pPane->width() - pFrame->width(), pPane->height()));
    const int iLift = pPane->IsToolBarShown() ? pPane->ToolBar()->height() : 0;
    const QRect held = FitRectToScreen(QRect(pt, pFrame->size()), this);
    // If the frame had to be shifted to fit the screen, it is also raised by the pane's tool bar,
    // so as not to cover it. With a fitted top of 1050 and a bar 32 high, it goes to 1018. A
    // hidden bar adds nothing.
    if (held.topLeft() != pt)
        pt = held.topLeft() - QPoint(0, iLift);
    pFrame->move(pt);
}

void CPlayBackWidget::showEvent(QShowEvent* pEvent)
{
    CBaseFrame::showEvent(pEvent);
    // Brings back the frame that hideEvent put away, if the current pane still plays. Its
    // connections were kept, so no rewiring is needed.
    CPlaybackRemote* p = m_pData->CurrentPlayback();
    if (p == nullptr || !p->IsPlayerOpen())
        return;
    QWidget* pFrame = nullptr;
    switch (m_pData->ToolFrame(m_pData->GetCurWnd()))
    {
    case 1:
        pFrame = m_pData->m_pAnalysisFrame;
        break;
    case 2:
        pFrame = m_pData->m_pTagToolBar;
        break;
    default:
        return;
    }
    pFrame->raise();
    pFrame->show();
}

void CPlayBackWidget::hideEvent(QHideEvent* pEvent)
{
    // The analysis frame is a window of its own and does not vanish with the page. The panes'
    // ToolFrame values are left alone, as showEvent restores from them.
    m_pData->m_pAnalysisFrame->hide();
    m_pData->m_pTagToolBar->hide();
    CBaseFrame::hideEvent(pEvent);
}

// ---- full screen ----

void CPlayBackWidget::OnFullScreenCtrl()
{
    // The toolbar button and the panes' full-screen requests both end here, so the flag alone
    // decides the direction.
    if (m_bFullScreen)
        ExitFullScreen();
    else
        EnterFullScreen();
}

void CPlayBackWidget::EnterFullScreen()
{
    CViewMgr* pViews = GetViewMgr();
    // Full screen hides the page's whole view, so the view is looked up first. If there is none,
    // nothing has been changed yet and the page stays as it was.
    m_pViewWidget = pViews != nullptr ? pViews->FindViewWidgetByPage(GetPageType()) : nullptr;
    if (m_pViewWidget.isNull())
        return;
    m_bFullScreen = true;
    QFrame* pArea = m_pUi->m_pPlayAreaFrame;
    // The new flags turn the play area from a child widget into a window. Qt hides a widget when
    // its flags change, hence the show() calls that follow.
    pArea->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // A bare display without a window manager ignores the full-screen request: the area takes the
    // screen's rectangle itself first.
    if (QScreen* pScreen = screen())
        pArea->setGeometry(pScreen->geometry());
    pArea->show();
    pArea->showFullScreen();
    m_pViewWidget->hide();
    // The pane now lies elsewhere on the screen, so its tool frame is placed afresh, after the
    // area has its new size.
    const int iCur = m_pData->GetCurWnd();
    if (m_pData->ToolFrame(iCur) == 1)
        OnShowDynamicFrame(iCur);
    else if (m_pData->ToolFrame(iCur) == 2)
        OnShowTagToolBar(iCur);
}

void CPlayBackWidget::ExitFullScreen()
{
    if (m_pViewWidget.isNull())
        return;
    m_bFullScreen = false;
    QFrame* pArea = m_pUi->m_pPlayAreaFrame;
    // This flag does not make a window, so the area becomes a child of the page again. It is
    // hidden by the change, and showNormal() both ends the full-screen state and shows it.
    pArea->setWindowFlags(Qt::SubWindow);
    pArea->showNormal();
    m_pViewWidget->show();
}

bool CPlayBackWidget::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == m_pUi->m_pPlayAreaFrame && pEvent->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(pEvent)->key() == Qt::Key_Escape)
    {
        if (m_bFullScreen)
            ExitFullScreen();
        // Escape in the play area is used up here even outside full screen, so it reaches no other
        // handler.
        return true;
    }
    return CBaseFrame::eventFilter(pWatched, pEvent);
}

// ---- the camera tree ----

void CPlayBackWidget::OnItemRightClicked(QModelIndex& index)
{
    // The menu is offered on group rows only; a row with a parent is a camera.
    if (!index.isValid() || index.parent().isValid())
        return;
    // popup() returns at once, so the menu has to live on the heap and deletes itself when closed.
    // The two actions belong to the page and survive it for the next use.
    auto* pMenu = new QMenu(this);
    pMenu->setAttribute(Qt::WA_DeleteOnClose);
    pMenu->addAction(m_pExpandAction);
    pMenu->addAction(m_pShrinkAction);
    connect(pMenu, &QMenu::triggered, this, &CPlayBackWidget::OnExpandStateChanged);
    pMenu->popup(QCursor::pos());
}

void CPlayBackWidget::OnExpandStateChanged()
{
    // Counts the open groups. With three groups, three open ticks "All Expand", none open ticks
    // "All Shrink", and one or two open tick neither.
    int iExpanded = 0;
    const int iRows = m_pGroupModel->rowCount();
    for (int i = 0; i < iRows; ++i)
    {
        if (m_pUi->m_pPlayBackTreeView->isExpanded(m_pGroupModel->index(i, 0)))
            ++iExpanded;
    }
    // A tree without rows counts as collapsed.
    const bool bAll = iRows > 0 && iExpanded == iRows;
    m_pExpandAction->setIcon(QIcon(CheckBoxIcon(bAll)));
    m_pShrinkAction->setIcon(QIcon(CheckBoxIcon(iExpanded == 0)));
}

void CPlayBackWidget::OnCheckBoxChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                        const QList<int>& roles)
{
    Q_UNUSED(topLeft);
    Q_UNUSED(bottomRight);
    // Icons and names change with every camera going on- or offline; only the ticks choose the cameras,
    // and the search state goes over all ticked ones.
    if (!roles.isEmpty() && !roles.contains(Qt::CheckStateRole))
        return;
    // Also reached with an empty role list, which in Qt means that any role may have changed.
    UpdateCardSearchState();
}

void CPlayBackWidget::UpdateCardSearchState()
{
    // Starts from disabled and enables the card search only if the device of each ticked camera
    // supports it; a single one that does not decides for all. With nothing ticked it is enabled.
    QCheckBox* pBox = m_pUi->m_pCardCkBox;
    pBox->setEnabled(false);
    m_pUi->m_pCardLEdit->setEnabled(false);
    bool bCardCapable = true;
    for (const CHandle<CStream>& hStream : m_pGroupModel->GetCheckedStreams())
    {
        try
        {
            // Going through the handles with "->" throws when an object is gone, in contrast to
            // TryPin, hence the catch. A device without data counts as not capable.
            const auto pDevice = hStream->GetChannel()->GetDeviceData();
            if (!pDevice || !CSingleton<CDeviceTypeSet>::GetInstance()->IsCardSearchType(pDevice->DVRType))
                bCardCapable = false;
        }
        catch (const CHandleException&)
        {
            // The camera or its channel was deleted meanwhile: no card search for the selection.
            bCardCapable = false;
        }
    }
    if (!bCardCapable)
    {
        // The old number must go as well, or it would come back with the next camera that supports
        // cards.
        pBox->setChecked(false);
        m_pUi->m_pCardLEdit->clear();
        return;
    }
    pBox->setEnabled(true);
    m_pUi->m_pCardLEdit->setEnabled(pBox->isChecked());
}

void CPlayBackWidget::OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    Q_UNUSED(deselected);
    // Qt passes only the newly selected rows here, so a change that merely deselects takes the
    // other branch and removes the day marks.
    if (!selected.isEmpty())
        OnCheckRemoteFile();
    else
        m_pUi->m_pCalendarWidget->ClearDateMarks(0);
}

void CPlayBackWidget::OnCheckRemoteFile()
{
    // Asks the checking thread which days of the shown month have records for the current camera.
    // The answer comes later through OnRemoteCheckFinish, so the page does not wait.
    const CHandle<CStream> hStream =
        m_pGroupModel->GetStreamByIndex(m_pUi->m_pPlayBackTreeView->currentIndex());
    CCalendarWidget* pCalendar = m_pUi->m_pCalendarWidget;
    // A group row has no stream, and after ReleasePage there is no thread; the marks of the
    // previous camera are removed in both cases.
    if (hStream.IsEmpty() || !m_pCheckThread)
    {
        pCalendar->ClearDateMarks(0);
        return;
    }
    QDate selected = pCalendar->GetSelectedDate();
    int iYear = selected.year(), iMonth = selected.month();
    // The shown month wins over the selected date, since the user may have turned the page without
    // choosing a day.
    if (iYear != pCalendar->GetShownYear() || iMonth != pCalendar->GetShownMonth())
    {
        iYear = pCalendar->GetShownYear();
        iMonth = pCalendar->GetShownMonth();
    }
    const QDate from(iYear, iMonth, 1);
    // The range runs to the last day of the month, whatever its length: 1 February plus one month
    // is 1 March, less a day is 28 or 29 February.
    m_pCheckThread->StartCheck({from, from.addMonths(1).addDays(-1), hStream});
}

void CPlayBackWidget::OnRemoteCheckFinish()
{
    // The signal is queued and may arrive after ReleasePage has dropped the thread.
    if (!m_pCheckThread)
        return;
    CCalendarWidget* pCalendar = m_pUi->m_pCalendarWidget;
    // Old marks go first, so days of another month or camera do not mix with the new ones.
    pCalendar->ClearDateMarks(0);
    QList<QDate> listDates;
    m_pCheckThread->GetExistFileDate(listDates);
    for (const QDate& date : listDates)
        pCalendar->AddDateMark(date, 0);
}

// ---- the record search ----

bool CPlayBackWidget::CardNumberMissing()
{
    // A disabled box means no card search even if it is ticked, the same rule StoreSearchCondition
    // uses. Spaces alone count as empty.
    if (m_pUi->m_pCardCkBox->isChecked() && m_pUi->m_pCardCkBox->isEnabled() &&
        m_pUi->m_pCardLEdit->text().trimmed().isEmpty())
    {
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(tr("Card cannot be empty."),
                                                                              this, false);
        return true;
    }
    return false;
}

void CPlayBackWidget::OnSearchPlayback()
{
    // All permissions are checked before a pane is touched, so one refusal ends the search with
    // the page unchanged.
    const std::vector<CHandle<CStream>> vecStreams = m_pGroupModel->GetCheckedStreams();
    for (const CHandle<CStream>& hStream : vecStreams)
    {
        if (!g_CheckStreamPermission(RIGHT_PLAYBACK_REMOTE_FILE, hStream, this, NOTIFY_SHOW))
            return;
    }
    if (vecStreams.empty())
    {
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
            tr("Please select a camera to search."), this, false);
        return;
    }
    if (vecStreams.size() > static_cast<size_t>(CPlaybackGroupModel::kMaxChecked) || CardNumberMissing())
        return;
    // The search fills panes from the current one on. Three cameras from pane 2 take panes 2, 3
    // and 4, and the end value 5 handed to ApplySearchSplit asks for nine windows.
    const int iFirst = m_pData->GetCurWnd();
    m_pData->m_iSearchCount = static_cast<int>(vecStreams.size());
    AssignCameras(vecStreams, iFirst);
    ApplySearchSplit(iFirst + m_pData->m_iSearchCount, m_pData->m_iSearchCount);
    StoreSearchCondition();
    // PrepareFilterItems and RunSearch both take their pane range from this value and
    // m_iSearchCount, so both must be set by now.
    m_pData->SetFirstSearchWnd(iFirst);
    PrepareFilterItems();
    // The ticks go only after a successful search; after a failed one they stay, and the user can
    // simply try again.
    if (RunSearch())
        UncheckAllStreams();
}

void CPlayBackWidget::OnSearchSelected(int iWnd)
{
    // The search for cameras brought to a pane: it takes the selected rows instead of the ticked
    // ones, starts at the given pane and plays the results at once.
    if (CardNumberMissing())
        return;
    m_pData->SetFirstSearchWnd(iWnd);
    QModelIndexList listSelected = m_pUi->m_pPlayBackTreeView->selectionModel()->selectedIndexes();
    // Qt returns the selected indexes in no fixed order; sorting by row lets the cameras of a
    // group fill the panes from top to bottom.
    std::sort(listSelected.begin(), listSelected.end());
    m_pData->m_iSearchCount = static_cast<int>(listSelected.size());
    std::vector<CHandle<CStream>> vecStreams;
    for (const QModelIndex& index : listSelected)
    {
        const CHandle<CStream> hStream = m_pGroupModel->GetStreamByIndex(index);
        // Group rows are not dragged; one that came along anyway takes no pane.
        if (hStream.IsEmpty())
            continue;
        bool bZero = false;
        try
        {
            bZero = hStream->GetChannel()->GetInfo()->ChannelType == CChannel::TYPE_ZERO;
        }
        catch (const CHandleException&)
        {
            // The camera or its channel was deleted meanwhile: it takes no pane, as a zero channel.
            bZero = true;
        }
        if (bZero)
        {
            // A zero channel on its own ends the whole action. In a larger selection it ends the
            // collecting, and the cameras gathered before it are still searched.
            if (listSelected.size() == 1)
                return;
            break;
        }
        vecStreams.push_back(hStream);
    }
    if (vecStreams.empty())
        return;
    AssignCameras(vecStreams, iWnd);
    ApplySearchSplit(iWnd + m_pData->m_iSearchCount, m_pData->m_iSearchCount);
    StoreSearchCondition();
    PrepareFilterItems();
    if (!RunSearch())
        return;
    // The second bound is needed when the cameras run past the last pane, as AssignCameras stops
    // there too.
    for (int m = iWnd; m < iWnd + m_pData->m_iSearchCount && m < kPaneCount; ++m)
        Pane(m)->OnPlay();
}

void CPlayBackWidget::AssignCameras(const std::vector<CHandle<CStream>>& vecStreams, int iFirst)
{
    int k = iFirst;
    for (const CHandle<CStream>& hStream : vecStreams)
    {
        // Cameras beyond the last pane are not searched, so their devices are not logged in either.
        if (k >= kPaneCount)
            break;
        // The page data takes over the new playback, in place of what the pane had. It is set
        // before the camera, because only the pane is given the stream here while later steps read
        // it back from the playback.
        auto* p = new CPlaybackRemote;
        m_pData->SetPlayback(k, p);
        CPlaybackWnd* pPane = Pane(k);
        pPane->SetStream(hStream);
        // Follows SetStream, since the two numbers logged are those of the camera the pane now
        // holds.
        g_AddOperationLog(pPane->GetGroupLSH(), pPane->GetStreamLSH(), OPLOG_START_REMOTE_PLAYBACK,
                          tr("Remote Recording Files Query"));
        // Only the first four panes can play synchronously, so only they are registered.
        if (k < kSyncPanes && m_pData->m_pSynPlayback != nullptr)
            m_pData->m_pSynPlayback->Add(p, pPane->GetPlayHwnd());
        ++k;
    }
}

void CPlayBackWidget::ApplySearchSplit(int iSum, int iCameras)
{
    CSplitLayout* pSplit = m_pData->m_pSplitLayout.get();
    QCheckBox* pSync = m_pUi->m_pSynchronousChkBox;
    // The first argument is the number of panes needed counted from pane 0, not the number of
    // cameras. Four cameras from pane 0 give 4 and four windows; from pane 3 they give 7 and nine
    // windows. A sum below 2 asks for no change.
    int iTarget = pSplit->GetMode();
    if (pSync->isEnabled() && pSync->isChecked())
        iTarget = kModeFour;
    else if (iSum >= 10)
        iTarget = kModeSixteen;
    else if (iSum >= 5)
        iTarget = kModeNine;
    else if (iSum >= 2)
        iTarget = kModeFour;
    // The split only ever grows here, and a single camera leaves it alone, so the user's larger
    // layout is not shrunk by a small search.
    if (iCameras != 1 && pSplit->GetMode() < iTarget)
        pSplit->SetMode(iTarget);
    // SetMode was called directly, past SetCutMode, so the check box has to be brought in line
    // with the mode here.
    pSync->setEnabled(pSplit->GetMode() == kModeFour);
}

void CPlayBackWidget::StoreSearchCondition()
{
    // Whole days are searched: a choice of 3 to 5 March runs from 3 March 00:00:00 to 5 March
    // 23:59:59.
    QDate first, last;
    m_pUi->m_pCalendarWidget->GetSelectDateRange(first, last);
    // 64-bit seconds from the days' own midnights: no 32-bit limit, no daylight-saving slip.
    m_pData->m_tmStart = first.startOfDay().toSecsSinceEpoch();
    m_pData->m_tmEnd = last.addDays(1).startOfDay().toSecsSinceEpoch() - 1;
    QDate shownFirst, shownLast;
    // The slider may have to show more than this search, as other panes keep their earlier
    // results.
    GetSearchDateRange(shownFirst, shownLast);
    m_pUi->m_pMultiTimeSlider->SetDateRange(shownFirst, shownLast);
    const bool bCard = m_pUi->m_pCardCkBox->isChecked() && m_pUi->m_pCardCkBox->isEnabled();
    // An empty string stands for a search without a card, so a number left in a disabled field is
    // not used.
    m_pData->m_strCardNo = bCard ? m_pUi->m_pCardLEdit->text().toStdString() : std::string();
    m_pData->m_iFileType = m_pUi->m_pRecordTypeComboBox->currentData(Qt::UserRole).toInt();
}

void CPlayBackWidget::GetSearchDateRange(QDate& first, QDate& last) const
{
    // Starts from the range chosen in the calendar and widens it by what other panes were searched
    // for. With 5 March chosen and another pane searched for 1 to 2 March, the result is 1 to 5
    // March.
    QDate shownFirst, shownLast;
    m_pUi->m_pCalendarWidget->GetSelectDateRange(shownFirst, shownLast);
    int64_t i64Start = shownFirst.startOfDay().toSecsSinceEpoch();
    int64_t i64End = shownLast.addDays(1).startOfDay().toSecsSinceEpoch() - 1;
    for (const auto& [i, p] : m_pData->m_mapPlayback)
    {
        // The current pane's own earlier range must not widen the result; the calendar's choice
        // counts for it.
        if (i == m_pData->GetCurWnd())
            continue;
        const SearchCondition c = SearchConditionOf(p.get());
        if (c.i64Start != 0 && c.i64End != 0)
        {
            i64Start = std::min(i64Start, c.i64Start);
            i64End = std::max(i64End, c.i64End);
        }
    }
    first = QDateTime::fromSecsSinceEpoch(i64Start).date();
    last = QDateTime::fromSecsSinceEpoch(i64End).date();
}

void CPlayBackWidget::PrepareFilterItems()
{
    CMultiTimeSlider* pSlider = m_pUi->m_pMultiTimeSlider;
    const QAbstractItemModel* pTypes = m_pUi->m_pRecordTypeComboBox->model();
    // Copies one entry of the record type list, with its icon, text and code, into the filter of
    // one slider row. The first argument is the slider row, the second the list row.
    auto addType = [&](int iRow, int iTypeRow)
    {
        const QModelIndex index = pTypes->index(iTypeRow, 0);
        pSlider->AddFilterItem(iRow, index.data(Qt::DecorationRole).value<QIcon>(), index.data().toString(),
                               index.data(Qt::UserRole).toInt());
    };
    auto findType = [&](int iType)
    {
        for (int r = 0; r < pTypes->rowCount(); ++r)
        {
            if (pTypes->index(r, 0).data(Qt::UserRole).toInt() == iType)
                return r;
        }
        // No list row has this code; the caller then adds no filter item.
        return -1;
    };
    const int iFirst = m_pData->GetFirstSearchWnd();
    const int iCurrentType = m_pUi->m_pRecordTypeComboBox->currentIndex();
    // Only the rows just searched get new filters; other panes keep those that fit their own
    // results.
    for (int n = iFirst; n < iFirst + m_pData->m_iSearchCount && n < kPaneCount; ++n)
    {
        pSlider->ClearFilterItems(n);
        if (m_pData->m_iFileType == kAllTypes)
        {
            for (int r = 0; r < pTypes->rowCount(); ++r)
            {
                // The entry for all types is left out, as only the single types can be told apart
                // in a row.
                if (pTypes->index(r, 0).data(Qt::UserRole).toInt() != kAllTypes)
                    addType(n, r);
            }
        }
        else
        {
            addType(n, iCurrentType);
            // Alarm records also come as the two kinds the device files them under.
            if (m_pData->m_iFileType == 1 || m_pData->m_iFileType == 2)
            {
                for (int iType : {3, 4})
                {
                    if (const int r = findType(iType); r >= 0)
                        addType(n, r);
                }
            }
        }
        // Tags and smart search hits are not in the record type list, so they get codes of their
        // own, and only where the pane supports them.
        if (m_pData->CanTag(n))
            pSlider->AddFilterItem(n, QIcon(QStringLiteral(":images/public/Timeslider/IconTag.png")),
                                   tr("Tag"), CPlaybackPaneSearch::kLabelType);
        if (m_pData->CanSmartSearch(n))
            pSlider->AddFilterItem(n, QIcon(QStringLiteral(":images/public/Timeslider/IconSmart.png")),
                                   tr("Smart Search"), CPlaybackPaneSearch::kSmartType);
    }
}

bool CPlayBackWidget::RunSearch()
{
    // The searched panes' devices, each once: they log in side by side on the search's worker, so a
    // device that does not answer costs one time-out behind the wait dialog, never a frozen page.
    std::map<int32_t, CHandle<CDevice>> mapDevices;
    const int iFirst = m_pData->GetFirstSearchWnd();
    for (int i = iFirst; i < iFirst + m_pData->m_iSearchCount && i < kPaneCount; ++i)
    {
        const CHandle<CDevice> hDevice = DeviceOf(StreamOf(m_pData->PlaybackOf(i)));
        // Only devices not yet logged in are collected. The key is the device's number, so four
        // panes on two such devices lead to two logins.
        if (const auto pDevice = hDevice.TryPin(); pDevice && !pDevice->IsLogin())
            mapDevices[pDevice->GetInfo()->LSH] = hDevice;
    }
    // Built from the page data, so the condition, the pane range and the cameras must all be
    // stored before this call.
    CPlaybackPaneSearch::Request request =
        CPlaybackPaneSearch::MakeRequest(*m_pData, CPlaybackPaneSearch::KIND_RECORD_AND_LABEL);
    // Runs on the worker, so it shows nothing itself: failures are collected as notices to be run
    // later. The map is copied in because the request outlives this scope's move.
    request.before = [mapDevices](std::vector<std::function<void()>>& notices)
    {
        // One pool thread a device: logins side by side, ended before the search goes on.
        QThreadPool logins;
        // The map may be empty; the lower bound keeps the thread count positive then.
        logins.setMaxThreadCount(std::max(1, static_cast<int>(mapDevices.size())));
        std::mutex mutex;
        for (const auto& entry : mapDevices)
        {
            const CHandle<CDevice> hDevice = entry.second;
            Vexmira::StartOnPool(&logins,
                                 [hDevice, &notices, &mutex]
                                 {
                                     const DeviceLoginResult result = LoginDeviceRemembered(hDevice);
                                     if (result.bLogin)
                                         return;
                                     QString strName;
                                     {
                                         // The device may be deleted during the login, in which
                                         // case there is nobody to name and no notice. The inner
                                         // scope lets go of the device before the lock is taken.
                                         const auto pDevice = hDevice.TryPin();
                                         if (!pDevice)
                                             return;
                                         strName = LocalToQString(pDevice->GetInfo()->Name);
                                     }
                                     // Several logins can fail at the same moment, and the vector
                                     // does not allow writing from two threads at once.
                                     std::lock_guard lock(mutex);
                                     notices.emplace_back(
                                         [uError = result.u64Error, strName]
                                         {
                                             CBusinessInterfaceMgr::Instance()->ShowErrorInformation(
                                                 uError, strName, CPlayBackWidget::tr("logins failed."),
                                                 nullptr);
                                         });
                                 });
        }
        // The tasks use the mutex and the notices by reference. The mutex would be destroyed
        // before the pool's own destructor waits, so the waiting is done here.
        logins.waitForDone();
        // Orders the logins' notices before the search reads them.
        std::lock_guard lock(mutex);
    };
    // On false the slider keeps what it showed, and the callers neither untick cameras nor start
    // playing.
    if (!CPlaybackPaneSearch::RunBehindWait(this, *m_pData, std::move(request)))
        return false;
    OnSearchFinished();
    return true;
}

void CPlayBackWidget::OnSearchFinished()
{
    CMultiTimeSlider* pSlider = m_pUi->m_pMultiTimeSlider;
    // All rows are emptied and then filled again from the stored results of all panes, so the
    // spans of earlier searches in other panes stay visible.
    pSlider->ClearAllRows();
    // Each kind of span has its own map from slider row to spans, as the slider takes them in
    // three separate calls.
    QMap<int, QList<CDateTimePair>> mapRecords, mapSmart, mapTags;
    for (const auto& [i, results] : m_pData->AllResults())
    {
        mapRecords.insert(i, results.recordSpans);
        mapSmart.insert(i, results.smartSpans);
        mapTags.insert(i, results.tagSpans);
    }
    pSlider->SetAllRowSegments(mapRecords);
    pSlider->SetAllRowSegments(mapSmart);
    pSlider->SetAllRowSegments(mapTags);
}

void CPlayBackWidget::UncheckAllStreams()
{
    // Walks both levels of the tree, since the ticks cleared here are on the camera rows below the
    // groups. Only ticked cameras are written, because a change of a tick makes OnCheckBoxChanged
    // go over the ticked cameras again.
    for (int g = 0; g < m_pGroupModel->rowCount(); ++g)
    {
        const QModelIndex group = m_pGroupModel->index(g, 0);
        for (int s = 0; s < m_pGroupModel->rowCount(group); ++s)
        {
            const QModelIndex camera = m_pGroupModel->index(s, 0, group);
            if (camera.data(Qt::CheckStateRole).toInt() == Qt::Checked)
                m_pGroupModel->setData(camera, Qt::Unchecked, Qt::CheckStateRole);
        }
    }
}

#include "moc_CPlayBackWidget.cpp"
