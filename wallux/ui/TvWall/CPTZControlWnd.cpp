/*
 * Builds the PTZ panel and sends its commands to the camera shown in a window of the wall.
 * Direction and lens keys work while held, through the event filter; the other buttons act on a
 * click. All of them end in Send, which prepares a job on the caller's thread, runs the device
 * call on the queue of that decoder, and brings the answer back to the panel. The light, wiper and
 * auto-turn states change only after the device took the command, and CPTZMgr then has all panels
 * updated. A held command is stopped before the target changes, the panel hides or it is
 * destroyed.
 */
#include "CPTZControlWnd.h"

#include "Public/CSingleton.h"
#include "Public/OffGuiThread.h"
#include "Public/UiUtilities.h"
#include "module/TvwallCtrl/CTvwallCtrl.h"
#include "ui/TvWall/CPTZMgr.h"
#include "ui/TvWall/CTvwallPTZControl.h"
#include "ui/TvWall/LibrarySheet.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QThreadPool>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <map>

#include <quadrel/Quadrel.h>

namespace Wallux
{

namespace
{

// Holds the command a button sends while it is held; 0 marks a button that acts through its
// clicked signal instead.
const char* const kCommandProperty = "ptzCommand";
constexpr int kDefaultSpeed = 4;
constexpr int kPresetCount = 255;
constexpr int kRouteCount = 16;
const char* const kActiveProperty = "ptzActive";
const char* const kIconLight = ":/images/MainView/PTZ/light.png";
const char* const kIconLightOff = ":/images/MainView/PTZ/LightFalse.png";
const char* const kIconWiper = ":/images/MainView/PTZ/rain_brush.png";
const char* const kIconWiperOff = ":/images/MainView/PTZ/WiperLeft.png";

// One queue per decoder: its commands reach it one after another in the order given, and a decoder
// that does not answer holds up only its own. The queues live as long as the application.
QThreadPool* DecoderQueue(int iDecoderLsh)
{
    // The reference below points into the map, so assigning it also stores the new queue for the
    // next call.
    static std::map<int, QThreadPool*> s_mapQueues;
    QThreadPool*& pQueue = s_mapQueues[iDecoderLsh];
    if (pQueue == nullptr)
    {
        pQueue = new QThreadPool(QCoreApplication::instance());
        // A single thread keeps the order: a stop queued after its start can't overtake it and
        // leave the camera moving.
        pQueue->setMaxThreadCount(1);
    }
    return pQueue;
}

} // namespace

// Creates all controls before registering with CPTZMgr, because an update of the panels touches
// the light, wiper and auto-turn buttons.
CPTZControlWnd::CPTZControlWnd(QWidget* pParent, int iMode)
    : CBaseDialog(pParent, Part::OkButton | Part::CancelButton), m_target(iMode)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    UseLibraryLook(*this);
    SetTitle(tr("PTZ"));
    SetCloseBtnVisible(true);

    auto* pForm = new QWidget(this);
    auto* pLayout = new QVBoxLayout(pForm);
    pLayout->setContentsMargins(4, 4, 4, 4);
    pLayout->setSpacing(4);
    auto* pPad = new QGridLayout;
    pPad->setSpacing(2);
    struct tagPadKey
    {
        const char* Name;
        const char* Icon;
        int Command;
    };
    // The order of the table is the layout: entry i goes to row i / 3, column i % 3, so entry 5
    // lands in row 1, column 2, the right key. The centre has command 0 and therefore gets no
    // event filter.
    const tagPadKey keys[] = {{"m_pBtnLeftUp", "Ptz_UpLeft", QDR_PTZ_UP_LEFT},
                              {"m_pBtnUp", "PTZ_Up", QDR_PTZ_TILT_UP},
                              {"m_pBtnRightUp", "Ptz_UpRight", QDR_PTZ_UP_RIGHT},
                              {"m_pBtnLeft", "Ptz_Left", QDR_PTZ_PAN_LEFT},
                              {"m_pBtnMiddle", "middle", 0},
                              {"m_pBtnRight", "Ptz_Right", QDR_PTZ_PAN_RIGHT},
                              {"m_pBtnLeftDown", "Ptz_DownLeft", QDR_PTZ_DOWN_LEFT},
                              {"m_pBtnDown", "Ptz_Down", QDR_PTZ_TILT_DOWN},
                              {"m_pBtnRightDown", "Ptz_DownRight", QDR_PTZ_DOWN_RIGHT}};
    for (int i = 0; i < 9; ++i)
    {
        QPushButton* pButton =
            AddButton(QString::fromLatin1(keys[i].Name),
                      QStringLiteral(":/images/MainView/PTZ/%1.png").arg(QString::fromLatin1(keys[i].Icon)),
                      QString(), keys[i].Command);
        pPad->addWidget(pButton, i / 3, i % 3, Qt::AlignCenter);
    }
    // The centre key starts and stops automatic turning with a click, not while held.
    m_pBtnAutoTurn = findChild<QPushButton*>(QStringLiteral("m_pBtnMiddle"));
    m_pBtnAutoTurn->setToolTip(tr("Auto Scan"));
    connect(m_pBtnAutoTurn, &QPushButton::clicked, this, &CPTZControlWnd::OnAutoTurn);
    pLayout->addLayout(pPad);

    struct tagLensRow
    {
        QString Label;
        const char* Name;
        int Sub;
        int Add;
    };
    // Each row gives the command of its minus key first and that of its plus key second.
    const tagLensRow rows[] = {{tr("Zoom"), "Zoom", QDR_PTZ_ZOOM_OUT, QDR_PTZ_ZOOM_IN},
                               {tr("Focus"), "Focus", QDR_PTZ_FOCUS_NEAR, QDR_PTZ_FOCUS_FAR},
                               {tr("Iris"), "Iris", QDR_PTZ_IRIS_CLOSE, QDR_PTZ_IRIS_OPEN}};
    auto* pLens = new QGridLayout;
    pLens->setSpacing(2);
    for (int i = 0; i < 3; ++i)
    {
        const QString strName = QString::fromLatin1(rows[i].Name);
        pLens->addWidget(AddButton(QStringLiteral("m_pBtn%1Sub").arg(strName),
                                   QStringLiteral(":/images/MainView/PTZ/subtract.png"), rows[i].Label + " -",
                                   rows[i].Sub),
                         i, 0);
        auto* pLabel = new QLabel(rows[i].Label, pForm);
        pLabel->setAlignment(Qt::AlignCenter);
        pLens->addWidget(pLabel, i, 1);
        pLens->addWidget(AddButton(QStringLiteral("m_pBtn%1Add").arg(strName),
                                   QStringLiteral(":/images/MainView/PTZ/add.png"), rows[i].Label + " +",
                                   rows[i].Add),
                         i, 2);
    }
    pLayout->addLayout(pLens);

    auto* pSpeedRow = new QHBoxLayout;
    pSpeedRow->addWidget(new QLabel(tr("Speed"), pForm));
    m_pSliderSpeed = new QSlider(Qt::Horizontal, pForm);
    m_pSliderSpeed->setObjectName(QStringLiteral("m_pSliderSpeed"));
    // The value goes unchanged into each control command as its speed.
    m_pSliderSpeed->setRange(1, 7);
    m_pSliderSpeed->setPageStep(1);
    m_pSliderSpeed->setValue(kDefaultSpeed);
    pSpeedRow->addWidget(m_pSliderSpeed);
    // The switches share the speed row, so that the preset table keeps its rows.
    m_pBtnLight =
        AddButton(QStringLiteral("m_pBtnLight"), QString::fromLatin1(kIconLightOff), tr("Light"), 0);
    connect(m_pBtnLight, &QPushButton::clicked, this, &CPTZControlWnd::OnLight);
    pSpeedRow->addWidget(m_pBtnLight);
    m_pBtnWiper =
        AddButton(QStringLiteral("m_pBtnWiper"), QString::fromLatin1(kIconWiperOff), tr("Wiper"), 0);
    connect(m_pBtnWiper, &QPushButton::clicked, this, &CPTZControlWnd::OnWiper);
    pSpeedRow->addWidget(m_pBtnWiper);
    pLayout->addLayout(pSpeedRow);
    pLayout->addWidget(CreateTabs(), 1);
    SetContentWidget(pForm);
    // The wall page sets the panel's size: never narrower than the titles of its tabs, the form's margins
    // and the window's around them.
    m_pTabWidget->ensurePolished();
    const QMargins form = pLayout->contentsMargins();
    const QMargins window = layout() != nullptr ? layout()->contentsMargins() : QMargins();
    // With a tab bar of 200, the form's margins of 4 and 4 and window margins of 1 and 1, the
    // panel can't become narrower than 210.
    setMinimumWidth(m_pTabWidget->tabBar()->sizeHint().width() + form.left() + form.right() + window.left() +
                    window.right());

    // Closing only hides the panel, so its target and states are still there when it is shown
    // again; hideEvent stops a held command on the way.
    SetAutoClose(false);
    connect(this, &CBaseDialog::ClickedCloseBtnSig, this, &QWidget::hide);
    CPTZMgr::Instance().Register(this);
    UpdateStates();
    if (iMode == CPTZTarget::KIND_TVWALL)
        hide();
}

// The order matters. The panel first leaves the manager's list, then queues the stop while the
// target is still bound, since Send needs the target to find the window. Only then is the target
// unbound, before m_pOwned deletes it.
CPTZControlWnd::~CPTZControlWnd()
{
    CPTZMgr::Instance().Unregister(this);
    StopHeldCommand();
    m_target.SetTarget(nullptr);
}

QPushButton* CPTZControlWnd::AddButton(const QString& strName, const QString& strIcon, const QString& strTip,
                                       int iCommand)
{
    auto* pButton = new QPushButton(this);
    pButton->setObjectName(strName);
    pButton->setIcon(QIcon(strIcon));
    pButton->setIconSize(QSize(21, 21));
    pButton->setFixedSize(28, 28);
    pButton->setToolTip(strTip);
    pButton->setProperty(kCommandProperty, iCommand);
    // Only buttons with a command are watched for press and release; the rest rely on their
    // clicked signal.
    if (iCommand != 0)
        pButton->installEventFilter(this);
    return pButton;
}

QToolButton* CPTZControlWnd::AddToolButton(QWidget* pParent, const QString& strName, const QString& strIcon,
                                           const QString& strTip)
{
    auto* pButton = new QToolButton(pParent);
    pButton->setObjectName(strName);
    pButton->setIcon(QIcon(strIcon));
    pButton->setIconSize(QSize(20, 16));
    pButton->setAutoRaise(true);
    pButton->setToolTip(strTip);
    return pButton;
}

// Creates the preset, pattern and patrol tabs. The buttons of their bars send on a click and
// bypass the event filter.
QWidget* CPTZControlWnd::CreateTabs()
{
    m_pTabWidget = new QTabWidget(this);
    m_pTabWidget->setObjectName(QStringLiteral("m_pTabWidget"));
    // Every tab shows its whole title: the panel is as wide as the titles of its language need.
    m_pTabWidget->tabBar()->setUsesScrollButtons(false);
    m_pTabWidget->tabBar()->setElideMode(Qt::ElideNone);
    const QString strRun = QStringLiteral(":/images/MainView/ButtonIcon/StartViewing.png");
    const QString strStop = QStringLiteral(":/images/MainView/ButtonIcon/StopViewing.png");
    const QString strEdit = QStringLiteral(":/images/eMap/edit.png");
    // Returns an empty tab and hands out its button bar through the reference. The tab's layout is
    // a QVBoxLayout, which the casts further down rely on.
    auto makeTab = [this](const QString& strName, QHBoxLayout*& pBar)
    {
        auto* pTab = new QWidget(m_pTabWidget);
        pTab->setObjectName(strName);
        auto* pTabLayout = new QVBoxLayout(pTab);
        pTabLayout->setContentsMargins(0, 0, 0, 0);
        pTabLayout->setSpacing(0);
        pBar = new QHBoxLayout;
        pBar->setContentsMargins(2, 2, 2, 2);
        pBar->setSpacing(2);
        pTabLayout->addLayout(pBar);
        return pTab;
    };

    // Shared by the three tabs: each makeTab call points it to a new bar, so the buttons of one
    // tab must be added before the next tab is made.
    QHBoxLayout* pBar = nullptr;
    QWidget* pPreset = makeTab(QStringLiteral("m_pTabPreset"), pBar);
    QToolButton* pButton =
        AddToolButton(pPreset, QStringLiteral("m_pBtnPresetRun"), strRun, tr("Call Preset"));
    connect(pButton, &QToolButton::clicked, this, [this] { OnPreset(QDR_PTZ_GOTO_PRESET); });
    pBar->addWidget(pButton);
    pButton = AddToolButton(pPreset, QStringLiteral("m_pBtnPresetEdit"), strEdit, tr("Add/Modify Preset"));
    connect(pButton, &QToolButton::clicked, this, [this] { OnPreset(QDR_PTZ_SET_PRESET); });
    pBar->addWidget(pButton);
    pButton = AddToolButton(pPreset, QStringLiteral("m_pBtnPresetRemove"),
                            QStringLiteral(":/images/eMap/delete.png"), tr("Remove Preset"));
    connect(pButton, &QToolButton::clicked, this, [this] { OnPreset(QDR_PTZ_CLE_PRESET); });
    pBar->addWidget(pButton);
    pBar->addStretch();
    m_pTablePreset = new QTableWidget(kPresetCount, 2, pPreset);
    m_pTablePreset->setObjectName(QStringLiteral("m_pTreeViewPreset"));
    m_pTablePreset->setHorizontalHeaderLabels({tr("No."), tr("Name")});
    m_pTablePreset->verticalHeader()->hide();
    m_pTablePreset->verticalHeader()->setDefaultSectionSize(20);
    m_pTablePreset->setColumnWidth(0, 30);
    m_pTablePreset->horizontalHeader()->setStretchLastSection(true);
    m_pTablePreset->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTablePreset->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pTablePreset->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A double click calls the preset, as the call button does.
    connect(m_pTablePreset, &QTableWidget::cellDoubleClicked, this,
            [this] { OnPreset(QDR_PTZ_GOTO_PRESET); });
    static_cast<QVBoxLayout*>(pPreset->layout())->addWidget(m_pTablePreset, 1);
    m_pTabWidget->addTab(pPreset, tr("Preset"));

    QWidget* pPatrol = makeTab(QStringLiteral("m_pTabCruise"), pBar);
    m_pComboPatrol = new QComboBox(pPatrol);
    m_pComboPatrol->setObjectName(QStringLiteral("m_pComboPatrol"));
    m_pComboPatrol->setMaximumWidth(100);
    // Route i sits at index i - 1; CurrentRoute adds the 1 back.
    for (int i = 1; i <= kRouteCount; ++i)
        m_pComboPatrol->addItem(tr("Track") + QLatin1Char(' ') + QString::number(i));
    pBar->addWidget(m_pComboPatrol);
    pButton = AddToolButton(pPatrol, QStringLiteral("m_pBtnPatrolRun"), strRun, tr("Call Patrol"));
    connect(pButton, &QToolButton::clicked, this, [this] { OnCruise(QDR_PTZ_RUN_SEQ); });
    pBar->addWidget(pButton);
    pButton = AddToolButton(pPatrol, QStringLiteral("m_pBtnPatrolStop"), strStop, tr("Stop Patrol"));
    connect(pButton, &QToolButton::clicked, this, [this] { OnCruise(QDR_PTZ_STOP_SEQ); });
    pBar->addWidget(pButton);
    pBar->addStretch();
    static_cast<QVBoxLayout*>(pPatrol->layout())->addStretch();
    m_pTabWidget->addTab(pPatrol, tr("Patrol"));

    QWidget* pPattern = makeTab(QStringLiteral("m_pTabPattern"), pBar);
    // Stopping a pattern and ending its recording send the same command; the two buttons differ
    // only in icon and tip.
    const struct
    {
        const char* Name;
        QString Icon;
        QString Tip;
        int Command;
    } patternKeys[] = {{"m_pBtnPatternRun", strRun, tr("Call Pattern"), QDR_PTZ_PATTERN_RUN},
                       {"m_pBtnPatternStop", strStop, tr("Stop Pattern"), QDR_PTZ_PATTERN_STOP},
                       {"m_pBtnPatternStart", strEdit, tr("Start Recording Pattern"), QDR_PTZ_PATTERN_RECORD},
                       {"m_pBtnPatternEnd", QStringLiteral(":/images/MainView/ButtonIcon/snapshot_save.png"),
                        tr("Stop Recording Pattern"), QDR_PTZ_PATTERN_STOP}};
    for (const auto& key : patternKeys)
    {
        pButton = AddToolButton(pPattern, QString::fromLatin1(key.Name), key.Icon, key.Tip);
        // The lambda needs its own copy, because the table it comes from ends with this function
        // while the button lives on.
        const int iCommand = key.Command;
        connect(pButton, &QToolButton::clicked, this, [this, iCommand] { OnTrack(iCommand); });
        pBar->addWidget(pButton);
    }
    pBar->addStretch();
    static_cast<QVBoxLayout*>(pPattern->layout())->addStretch();
    // Preset, pattern, patrol: the order of the program's panel.
    m_pTabWidget->insertTab(1, pPattern, tr("Pattern"));

    // Needs both the preset table and the patrol list, so it comes after all tabs are built.
    RefreshTables();
    return m_pTabWidget;
}

// Writes the default names again and returns the selection to preset 1 and route 1. The table
// deletes the items that are replaced. Numbers have at least two digits: 1 reads "01" and 255
// stays "255".
void CPTZControlWnd::RefreshTables()
{
    for (int i = 0; i < kPresetCount; ++i)
    {
        m_pTablePreset->setItem(i, 0, new QTableWidgetItem(QString::asprintf("%02d", i + 1)));
        m_pTablePreset->setItem(i, 1, new QTableWidgetItem(tr("Preset ") + QString::number(i + 1)));
    }
    SelectPreset(1);
    m_pComboPatrol->setCurrentIndex(0);
}

// Takes ownership of the target; null leaves the panel without one. Passing the target already
// owned changes nothing, which also keeps it from being handed to a second owner and deleted while
// in use.
void CPTZControlWnd::SetCurrentPreview(CTvwallPTZControl* pTarget)
{
    if (pTarget != nullptr && pTarget == m_pOwned.get())
        return;
    // Has to run while the old target is bound, or the stop would go to the new camera and the old
    // one would keep moving.
    StopHeldCommand();
    // The old target goes only after the new one is bound.
    std::unique_ptr<CTvwallPTZControl> pOld = std::move(m_pOwned);
    m_pOwned.reset(pTarget);
    if (m_target.SetTarget(pTarget))
    {
        m_pTabWidget->setCurrentIndex(0);
        RefreshTables();
    }
    UpdateStates();
}

// Draws the three switches from the states held in m_target and sends nothing. The property is set
// before Restyle, so that the restyling meets the new value.
void CPTZControlWnd::UpdateStates()
{
    m_pBtnLight->setIcon(QIcon(QString::fromLatin1(m_target.GetLightState() ? kIconLight : kIconLightOff)));
    m_pBtnWiper->setIcon(QIcon(QString::fromLatin1(m_target.GetWiperState() ? kIconWiper : kIconWiperOff)));
    m_pBtnLight->setProperty(kActiveProperty, m_target.GetLightState());
    m_pBtnWiper->setProperty(kActiveProperty, m_target.GetWiperState());
    m_pBtnAutoTurn->setProperty(kActiveProperty, m_target.GetAutoTurnState());
    for (QWidget* pButton : {m_pBtnLight, m_pBtnWiper, m_pBtnAutoTurn})
        Restyle(pButton);
}

// Counts from 1. With no current row Qt gives -1, so the result is 0, which OnPreset refuses.
int CPTZControlWnd::CurrentPreset() const
{
    return m_pTablePreset->currentRow() + 1;
}

void CPTZControlWnd::SelectPreset(int iPreset)
{
    m_pTablePreset->setCurrentCell(iPreset - 1, 0);
}

int CPTZControlWnd::CurrentRoute() const
{
    return m_pComboPatrol->currentIndex() + 1;
}

bool CPTZControlWnd::Ready() const
{
    // A window that shows no camera takes no command.
    return m_target.IsDecoding();
}

// The preset is read now and copied into the job, since the call runs later on another thread,
// where widgets must not be touched and the selection may have moved. The empty second argument
// means that nobody waits for the result.
void CPTZControlWnd::OnPreset(int iCommand)
{
    const int iPreset = CurrentPreset();
    if (Ready() && iPreset >= 1)
        Send([iCommand, iPreset](tagWndJob& job)
             { return CTvwallCtrl::RunPtzPreset(job, iCommand, iPreset); },
             {});
}

void CPTZControlWnd::OnCruise(int iCommand)
{
    const int iRoute = CurrentRoute();
    if (Ready())
        Send([iCommand, iRoute](tagWndJob& job)
             { return CTvwallCtrl::RunPtzCruise(job, iCommand, iRoute, 0, 0); },
             {});
}

void CPTZControlWnd::OnTrack(int iCommand)
{
    if (Ready())
        Send([iCommand](tagWndJob& job) { return CTvwallCtrl::RunPtzTrack(job, iCommand); }, {});
}

// Finished commands stay in the vector until the next Send removes them, so its size alone would
// count too many.
int CPTZControlWnd::PendingCommands() const
{
    return static_cast<int>(std::count_if(m_vecCommands.begin(), m_vecCommands.end(),
                                          [](const CBackgroundJob& command) { return command.IsPending(); }));
}

// Runs fnCall on the decoder's queue and passes the outcome to fnAnswer, which may be empty.
// Without a wall target, or when PreparePtz gives no job, the command is dropped and fnAnswer is
// not called.
void CPTZControlWnd::Send(std::function<bool(tagWndJob&)> fnCall, std::function<void(bool)> fnAnswer)
{
    CTvwallPTZControl* pTarget =
        m_target.GetKind() == CPTZTarget::KIND_TVWALL ? m_target.GetTarget() : nullptr;
    if (pTarget == nullptr)
        return;
    // Monitor and window are copied because the target may have been replaced or deleted by the
    // time the answer arrives.
    const MONITORINFO_ID id = pTarget->GetMonitorId();
    const int iWnd = pTarget->GetWindow();
    std::optional<tagWndJob> job = Vexmira::CSingleton<CTvwallCtrl>::GetInstance()->PreparePtz(id, iWnd);
    if (!job)
        return;
    // Taken before the job is moved into the lambda below.
    QThreadPool* pQueue = DecoderQueue(job->DecoderLsh);
    // Drops the finished commands here, so the vector doesn't grow with each key press.
    std::erase_if(m_vecCommands, [](const CBackgroundJob& command) { return !command.IsPending(); });
    // The first function runs on the queue and changes only its own copy of the job; the second
    // receives that job back and works with the panel's members.
    m_vecCommands.push_back(RunInBackground(
        [job = std::move(*job), fnCall = std::move(fnCall)]() mutable
        {
            fnCall(job);
            return job;
        },
        [this, id, iWnd, fnAnswer = std::move(fnAnswer)](const tagWndJob& done)
        {
            // The job is finished in any case, but the answer is passed on only if the panel still
            // shows the same monitor and window. Otherwise the light of one camera would be marked
            // on for another.
            const bool bDone = Vexmira::CSingleton<CTvwallCtrl>::GetInstance()->FinishWindowJob(done);
            if (fnAnswer && m_target.GetMonitorId() == id && m_target.GetWindow() == iWnd)
                fnAnswer(bDone);
        },
        pQueue));
}

// Starts a command with iStop 0 and ends it with 1. The speed is read here, before the job leaves
// for the queue. fnTaken runs only after the device took the command and while the panel still
// shows the same window.
void CPTZControlWnd::SendControl(int iCommand, int iStop, std::function<void()> fnTaken)
{
    Send([iCommand, iStop, iSpeed = GetSpeed()](tagWndJob& job)
         { return CTvwallCtrl::RunPtzControl(job, iCommand, iStop, iSpeed); },
         [this, iCommand, iStop, fnTaken = std::move(fnTaken)](bool bDone)
         {
             if (!bDone)
                 return;
             // True only for an accepted start of auto turning. Any other accepted command sent
             // through here, such as a tilt or the stop of auto turning, records it as off.
             const bool bTurning = iCommand == QDR_PTZ_AUTO_PAN && iStop == 0;
             if (bTurning != m_target.GetAutoTurnState())
             {
                 m_target.SetAutoTurnState(bTurning);
                 CPTZMgr::Instance().UpdateAllPanels();
             }
             if (fnTaken)
                 fnTaken();
         });
}

// The state decides the direction: on sends 1, which stops, and off sends 0, which starts. A held
// command is stopped first, so its stop is queued ahead of the turning.
void CPTZControlWnd::OnAutoTurn()
{
    if (Ready())
    {
        StopHeldCommand();
        SendControl(QDR_PTZ_AUTO_PAN, m_target.GetAutoTurnState() ? 1 : 0);
    }
}

void CPTZControlWnd::OnLight()
{
    // The state at the time of the click is captured, and the answer sets its opposite instead of
    // toggling. Two quick clicks with the light off thus both send "on" and both end with it on.
    const bool bOn = m_target.GetLightState();
    // The switch is sent to the camera; the state follows only what the camera took.
    if (m_target.IsDecoding())
        SendControl(QDR_PTZ_LIGHT_POWER, bOn ? 1 : 0,
                    [this, bOn]
                    {
                        m_target.SetLightState(!bOn);
                        CPTZMgr::Instance().UpdateAllPanels();
                    });
}

void CPTZControlWnd::OnWiper()
{
    // Captured at the click for the same reason as in OnLight.
    const bool bOn = m_target.GetWiperState();
    if (m_target.IsDecoding())
        SendControl(QDR_PTZ_WIPER_POWER, bOn ? 1 : 0,
                    [this, bOn]
                    {
                        m_target.SetWiperState(!bOn);
                        CPTZMgr::Instance().UpdateAllPanels();
                    });
}

int CPTZControlWnd::GetSpeed() const
{
    return m_pSliderSpeed->value();
}

// An object without the property gives an invalid QVariant, whose toInt() is 0, so the event
// filter ignores it.
int CPTZControlWnd::ButtonCommand(QObject* pButton) const
{
    return pButton == nullptr ? 0 : pButton->property(kCommandProperty).toInt();
}

// Turns the press of a command key into a start and its release into a stop. The event still goes
// to the base class, so the button is drawn and clicked as usual.
bool CPTZControlWnd::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    const int iCommand = ButtonCommand(pWatched);
    if (iCommand != 0 && pEvent->type() == QEvent::MouseButtonPress)
    {
        // Ends a command that is still held, so no more than one is held at a time.
        StopHeldCommand();
        // The press is held from now on: its release follows it on the decoder's queue.
        if (Ready())
        {
            SendControl(iCommand, 0);
            // Set only if the start was sent. A press on a window without a camera holds nothing,
            // and its release then sends no stop.
            m_iHeldCommand = iCommand;
        }
    }
    else if (iCommand != 0 && pEvent->type() == QEvent::MouseButtonRelease)
        StopHeldCommand();
    return CBaseDialog::eventFilter(pWatched, pEvent);
}

void CPTZControlWnd::hideEvent(QHideEvent* pEvent)
{
    // A release that will not come must not leave the camera turning.
    StopHeldCommand();
    CBaseDialog::hideEvent(pEvent);
}

// Safe to call at any time: with nothing held it sends nothing. Ready() is not asked, so the stop
// is still sent when the window has ceased decoding since the press.
void CPTZControlWnd::StopHeldCommand()
{
    const int iHeld = m_iHeldCommand;
    // Cleared before sending, so that a release followed by a hide or the destructor sends a
    // single stop.
    m_iHeldCommand = 0;
    if (iHeld != 0)
        SendControl(iHeld, 1);
}

} // namespace Wallux
