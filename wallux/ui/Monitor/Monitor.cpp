/*
 * Shows a wall monitor as a titled frame split into window areas and keeps it in step with its
 * record in the monitor manager. InitMonitor has to run first, as it builds the frame, the first
 * area and the split manager; SetMonitorInfo then binds an id and takes geometry, split and title
 * from the record. Window count, modes and selection are written back to the record, which is
 * looked up by id for each operation. Clicks, drops and menu choices leave as signals carrying the
 * id. Main monitors replace the named layouts with a grid of rows and columns, one member monitor
 * to an area.
 */
#include "Monitor.h"

#include "MonitorSheet.h"
#include "Public/CSingleton.h"
#include "module/DecoderMgr/CDecoder.h"
#include "module/DecoderMgr/CDecoderMgr.h"
#include "ui/TvWall/LibrarySheet.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QDrag>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QStyle>
#include <QToolButton>

#include <cstring>

using namespace Vexmira;

namespace Wallux
{

namespace
{

// The grid layout's margin around the inner frame: window geometries are inside it.
constexpr int GRID_MARGIN = 6;
const char* const DRAG_FORMAT = "Group/Stream";

QString LayoutFile()
{
    return QStringLiteral(":/template/Default.xml");
}

CMonitorInfoMgr& InfoMgr()
{
    return *CSingleton<CMonitorInfoMgr>::GetInstance();
}

QString NameOf(const MonitorInfo_Base& info)
{
    // Room for 64 bytes and the terminator. The buffer starts zeroed, so a read that writes
    // nothing gives an empty name.
    char szName[65] = {};
    info.GetName(szName);
    return QString::fromLocal8Bit(szName);
}

// Style sheet rules that depend on a dynamic property are not evaluated again when the property
// changes. Removing and applying the style forces that.
void Repolish(QWidget* pWidget)
{
    pWidget->style()->unpolish(pWidget);
    pWidget->style()->polish(pWidget);
    pWidget->update();
}

} // namespace

// ---------------------------------------------------------------------------------------------------
AreaLabel::AreaLabel(QWidget* pParent) : QLabel(pParent) {}

void AreaLabel::SetAlarm(bool bAlarm)
{
    // The parent area calls this from its own paintEvent, so an update without a change would keep
    // asking for further repaints.
    if (m_bAlarm != bAlarm)
    {
        m_bAlarm = bAlarm;
        update();
    }
}

// Keeps a flag of its own beside Qt's enabled state. It decides whether the caption or the reason
// for the empty window appears as text and tool tip, and whether the picture is drawn.
void AreaLabel::SetWindowEnabled(bool bEnabled)
{
    if (m_bWndEnabled != bEnabled)
    {
        m_bWndEnabled = bEnabled;
        setToolTip(bEnabled ? m_strCaption
                            : QCoreApplication::translate(
                                  "Monitor", "The decoder has no free decoding channel for this window."));
        update();
    }
}

QString AreaLabel::StateText() const
{
    // A bare mark left the operator guessing why the window stays empty.
    return m_bWndEnabled ? m_strCaption : QCoreApplication::translate("Monitor", "No decoding channel");
}

void AreaLabel::SetCaption(const QString& strCaption)
{
    if (m_strCaption == strCaption)
        return;
    m_strCaption = strCaption;
    // While the window has no channel the tool tip keeps its explanation. The new caption is
    // stored all the same and returns when SetWindowEnabled turns the window on.
    if (m_bWndEnabled)
        setToolTip(strCaption);
    update();
}

void AreaLabel::SetPicture(const QPixmap& picture)
{
    // Clearing an already empty picture is skipped; a null picture over a real one is stored and
    // removes it from view.
    if (picture.isNull() && m_picture.isNull())
        return;
    m_picture = picture;
    update();
}

// Paints from back to front: picture, dark band, caption, alarm mark. The order keeps the caption
// readable over the picture and the mark visible over both.
void AreaLabel::paintEvent(QPaintEvent* pEvent)
{
    QFrame::paintEvent(pEvent);
    QPainter painter(this);
    const bool bPicture = m_bWndEnabled && !m_picture.isNull();
    if (bPicture)
        painter.drawPixmap(rect().adjusted(1, 1, -1, -1), m_picture);
    QPixmap alarm;
    if (m_bAlarm)
        alarm.load(":/images/TvwallSence/AlarmArea.png");
    painter.setPen(Qt::white);
    const QString strText = StateText();
    const QRect area = rect().adjusted(2, 2, -2, -2);
    const int iFlags = Qt::AlignCenter | Qt::TextWordWrap;
    // The shrinking works on a copy of the font and stops at 6 points whether the text fits or
    // not: from 9 points it goes to 8, 7 and at last 6. A font sized in pixels reports a point
    // size of -1 and is left alone.
    QFont font = painter.font();
    // The small windows of a sixteen-way split: a smaller font keeps the words whole.
    while (!strText.isEmpty() && font.pointSizeF() > 6 &&
           !area.contains(QFontMetrics(font).boundingRect(area, iFlags, strText)))
        font.setPointSizeF(font.pointSizeF() - 1);
    painter.setFont(font);
    // Over a picture the caption keeps a dark band of its own, so that it stays readable.
    if (bPicture && !strText.isEmpty())
        painter.fillRect(QFontMetrics(font).boundingRect(area, iFlags, strText).adjusted(-6, -3, 6, 3),
                         QColor(0, 0, 0, 170));
    painter.drawText(area, iFlags, strText);
    if (!alarm.isNull())
        painter.drawPixmap(width() - alarm.width() - 3, height() - alarm.height() - 3, alarm);
}

// ---------------------------------------------------------------------------------------------------
MonitorSubArea::MonitorSubArea(int iWndNo, QWidget* pParent) : QFrame(pParent), m_iWndNo(iWndNo)
{
    // Tracking is set on the area and on its label, so moves are reported without a pressed button
    // wherever the pointer is.
    setMouseTracking(true);
    auto* pGrid = new QGridLayout(this);
    pGrid->setObjectName("gridLayout");
    pGrid->setSpacing(0);
    pGrid->setContentsMargins(0, 0, 0, 0);
    m_pAreaLabel = new AreaLabel(this);
    m_pAreaLabel->setObjectName("areaLabel");
    m_pAreaLabel->setAlignment(Qt::AlignCenter);
    m_pAreaLabel->setGeometry(0, 0, width(), height());
    m_pAreaLabel->setProperty("frameLook", "area");
    m_pAreaLabel->setMouseTracking(true);
    pGrid->addWidget(m_pAreaLabel, 0, 0);
    m_pNameLabel = new QLabel(this);
    m_pNameLabel->setObjectName("nameLabel");
    // One line of the style sheet's bold font: the name shows whole in every script. Taken from the font
    // rather than by polishing the label before the monitor has its place, where it is styled anyway.
    QFont nameFont = m_pNameLabel->font();
    nameFont.setBold(true);
    m_pNameLabel->setMaximumSize(3890, QFontMetrics(nameFont).height());
    m_pNameLabel->setAutoFillBackground(true);
    m_pNameLabel->setAlignment(Qt::AlignCenter);
    pGrid->addWidget(m_pNameLabel, 1, 0);
    // The name row stays hidden by default; main monitors of types 2 and 7 ask for it when they
    // bind their members.
    m_pNameLabel->hide();
}

MonitorSubArea::~MonitorSubArea()
{
    delete m_pAreaLabel;
}

// Picks the look property from monitor type and selection, for example mainSelect for a selected
// type 2 and rove for an unselected type 4. Unchanged values return early, which avoids a needless
// polish. A type without a look is still remembered, but the label keeps its former one.
void MonitorSubArea::SetFrameStyle(int iMonitorType, bool bSelected)
{
    if (iMonitorType == m_iFrameType && bSelected == m_bSelected)
        return;
    m_iFrameType = iMonitorType;
    m_bSelected = bSelected;
    const char* pszLook = nullptr;
    switch (iMonitorType)
    {
    case 1:
        // For a cell the selected look also depends on the area being enabled, so a window without
        // a channel keeps the plain look.
        pszLook = bSelected && isEnabled() ? "areaSelect" : "area";
        break;
    case 2:
    case 5:
    case 7:
        pszLook = bSelected ? "mainSelect" : "main";
        break;
    case 4:
    case 6:
        pszLook = bSelected ? "roveSelect" : "rove";
        break;
    default:
        return;
    }
    m_pAreaLabel->setProperty("frameLook", pszLook);
    Repolish(m_pAreaLabel);
}

void MonitorSubArea::Select()
{
    // A disabled area is not shown as selected. Deselect has no such check, so an area disabled
    // while selected can still lose its mark.
    if (isEnabled())
        SetFrameStyle(m_iFrameType, true);
}

void MonitorSubArea::Deselect()
{
    SetFrameStyle(m_iFrameType, false);
}

void MonitorSubArea::SetWindowMode(int iMode)
{
    if (m_iWndMode == iMode)
        return;
    // Only the number is stored here; the repaint hands it to the label, which shows the alarm
    // mark for mode 2.
    m_iWndMode = iMode;
    update();
}

void MonitorSubArea::MarkEnabled(bool bEnabled)
{
    m_pAreaLabel->SetWindowEnabled(bEnabled);
}

void MonitorSubArea::SetNameVisible(bool bVisible)
{
    m_pNameLabel->setVisible(bVisible);
}

void MonitorSubArea::RefreshName()
{
    // Hidden first, so that an area without a member, without a record or with a member of a type
    // other than 3 ends up without a name.
    m_pNameLabel->hide();
    if (m_monitorId.id == -1)
        return;
    const auto pInfo = InfoMgr().GetMonitorInfo(m_monitorId);
    int iType = 0;
    if (!pInfo || !pInfo->GetMonitorType(&iType) || iType != 3)
        return;
    const QString strName = NameOf(*pInfo).left(64);
    if (strName != m_pNameLabel->text())
    {
        m_pNameLabel->setText(strName);
        m_pNameLabel->show();
    }
}

void MonitorSubArea::mousePressEvent(QMouseEvent* pEvent)
{
    // Qt gives a disabled widget no mouse press, so no check is needed here. The look is set
    // before the signal, and the Select that follows from the monitor finds nothing left to
    // change.
    SetFrameStyle(m_iFrameType, true);
    emit SubAreaClick(m_iWndNo);
    QFrame::mousePressEvent(pEvent);
}

void MonitorSubArea::resizeEvent(QResizeEvent* pEvent)
{
    QFrame::resizeEvent(pEvent);
    m_pAreaLabel->setGeometry(0, 0, width(), height());
}

void MonitorSubArea::paintEvent(QPaintEvent* pEvent)
{
    QFrame::paintEvent(pEvent);
    m_pAreaLabel->SetAlarm(m_iWndMode == 2);
}

// ---------------------------------------------------------------------------------------------------
bool CMainMonitorSplitManger::SetGrid(int iRows, int iColumns)
{
    // A grid needs at least one row and one column. A refused size or a missing container leaves
    // the present layout untouched.
    if (iRows < 1 || iColumns < 1)
        return false;
    if (iRows == m_iRows && iColumns == m_iColumns)
        return true;
    QWidget* pContainer = GetParentWidget();
    if (!pContainer)
        return false;
    // A widget can hold one layout only, and a new one would not be installed beside the old.
    // Deleting the layout does not delete the windows in it.
    delete pContainer->layout();
    // Windows beyond the grid are hidden, not deleted, so a larger grid can show them again: 2
    // rows by 3 columns keep windows 0 to 5 visible.
    ShowFirstWindows(iRows * iColumns);
    auto* pGrid = new QGridLayout(pContainer);
    pGrid->setContentsMargins(0, 0, 0, 0);
    pGrid->setSpacing(0);
    for (int r = 0; r < iRows; ++r)
        for (int c = 0; c < iColumns; ++c)
        {
            // Windows are placed row by row: with 3 columns, row 1 and column 2 take window 1 * 3
            // + 2 = 5.
            QWidget* pWindow = GetWindow(r * iColumns + c);
            // Leaving here keeps the old row and column numbers, so the next call with this size
            // tries again instead of taking it as done.
            if (!pWindow)
                return false;
            pGrid->addWidget(pWindow, r, c, 1, 1);
            pWindow->show();
        }
    pGrid->setRowStretch(0, 0);
    pGrid->setColumnStretch(0, 0);
    m_iRows = iRows;
    m_iColumns = iColumns;
    return true;
}

void CMainMonitorSplitManger::ShowFirstWindows(int iCount)
{
    for (int i = 0; i < GetWindowCount(); ++i)
        if (QWidget* pWindow = GetWindow(i))
            pWindow->setVisible(i < iCount);
}

// ---------------------------------------------------------------------------------------------------
Monitor::Monitor(QWidget* pParent) : QFrame(pParent)
{
    setMouseTracking(true);
    setAcceptDrops(true);
    const std::map<int, QString> common = {
        {START_DECODE, QCoreApplication::translate("Monitor", "Start Decode")},
        {STOP_DECODE, QCoreApplication::translate("Monitor", "Stop Decode")},
        {START_CYCLE_DECODE, QCoreApplication::translate("Monitor", "Start Cycle Decode")},
        {STOP_CYCLE_DECODE, QCoreApplication::translate("Monitor", "Stop Cycle Decode")},
        {OPEN_SOUND, QCoreApplication::translate("Monitor", "Open Sound")},
        {CLOSE_SOUND, QCoreApplication::translate("Monitor", "Close Sound")},
        {DECODER_STATUS, QCoreApplication::translate("Monitor", "Decoder Status")}};
    // Only these types have a menu. Types 5 and 6 get no entry, GetMenuActions returns the empty
    // map for them, and no menu opens. As the maps are sorted by code, the menu entries appear in
    // code order.
    for (int iType : {1, 2, 4, 7})
        m_mapActions[iType] = common;
    m_mapActions[1][ENLARGE] = QCoreApplication::translate("Monitor", "Enlarge");
    m_mapActions[1][RESTORE] = QCoreApplication::translate("Monitor", "Restore");
    // The logo of the channel a cell's window decodes.
    m_mapActions[1][LOGO_UPLOAD] = QCoreApplication::translate("Monitor", "Upload Logo");
    m_mapActions[1][LOGO_SHOW] = QCoreApplication::translate("Monitor", "Show Logo");
    m_mapActions[1][LOGO_HIDE] = QCoreApplication::translate("Monitor", "Hide Logo");
    m_mapActions[2][PICTURE_ADJUST] = QCoreApplication::translate("Monitor", "Picture Adjust");
    m_mapActions[4][SET_WIND_TOP] = QCoreApplication::translate("Monitor", "Set Window Top");
    m_mapActions[7][MODIFY_SCREEN] = QCoreApplication::translate("Monitor", "Modify screen info");
}

Monitor::~Monitor()
{
    // The split manager goes first, because it was given pointers to the areas deleted next.
    m_pSplitManager.reset();
    // The areas are children of the inner frame; a deleted child leaves its parent, so the frame
    // does not delete it a second time.
    for (MonitorSubArea* pArea : m_vecSubAreas)
        delete pArea;
    m_vecSubAreas.clear();
}

void Monitor::ApplyFamilyLook(const char* pszClassName)
{
    // The class name is stored as a property that style sheet rules can select on. It has to be
    // set before the polish below for the rules to see it.
    setProperty("monitorClass", pszClassName);
    // The monitor rules of the library's sheet hold in every monitor, alone or in a scene. A monitor not
    // yet polished takes them where it is first shown; polishing it here, parentless, was done again
    // when a scene adopted it.
    InstallLibrarySheet();
    if (testAttribute(Qt::WA_WState_Polished))
        Repolish(this);
}

void Monitor::SetupUi()
{
    auto* pGrid = new QGridLayout(this);
    pGrid->setObjectName("gridLayout");
    pGrid->setSpacing(0);
    // This margin is the strip in which paintEvent draws the 4 pixel handles, outside the inner
    // frame. SubAreaAt relies on the same constant.
    pGrid->setContentsMargins(GRID_MARGIN, GRID_MARGIN, GRID_MARGIN, GRID_MARGIN);
    auto* pTitleRow = new QHBoxLayout();
    pTitleRow->setObjectName("horizontalLayout");
    m_pTitleLabel = new QLabel(this);
    m_pTitleLabel->setObjectName("titleLabel");
    m_pTitleLabel->setMaximumSize(3890, 64);
    m_pTitleLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    pTitleRow->addWidget(m_pTitleLabel);
    m_pCloseButton = new QToolButton(this);
    m_pCloseButton->setObjectName("toolButton");
    m_pCloseButton->setMaximumSize(16, 16);
    m_pCloseButton->installEventFilter(this);
    m_pCloseButton->setMouseTracking(true);
    m_pCloseButton->setToolTip(QCoreApplication::translate("Monitor", "clear configuration"));
    connect(m_pCloseButton, &QToolButton::clicked, this, &Monitor::OnBtnClose);
    // Plain monitors keep the button hidden; MainMonitor turns it on in its InitMonitor.
    m_pCloseButton->hide();
    pTitleRow->addWidget(m_pCloseButton);
    // The title goes in row 1 and the frame in row 0, so the title stands below the windows.
    pGrid->addLayout(pTitleRow, 1, 0);
    m_pFrame = new QFrame(this);
    m_pFrame->setObjectName("frame");
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    policy.setHorizontalStretch(0);
    policy.setVerticalStretch(0);
    m_pFrame->setSizePolicy(policy);
    m_pFrame->setFrameShape(QFrame::StyledPanel);
    m_pFrame->setFrameShadow(QFrame::Raised);
    pGrid->addWidget(m_pFrame, 0, 0);
    // No split manager exists at this point, so the area is only put in the list;
    // CreateSplitManager passes the list on afterwards.
    MonitorSubArea* pFirst = AddSubArea(0, false);
    pFirst->installEventFilter(this);
}

// The one place where a plain monitor gains an area. Each area is appended, so its place in the
// list equals its window number, and that is the number its click signal carries.
MonitorSubArea* Monitor::AddSubArea(int iWnd, bool bTrackAndFilter)
{
    // Made in the frame whose layout holds it: moved there later, it was styled twice.
    auto* pArea = new MonitorSubArea(iWnd, m_pFrame);
    if (bTrackAndFilter)
    {
        pArea->installEventFilter(this);
        pArea->setMouseTracking(true);
    }
    connect(pArea, &MonitorSubArea::SubAreaClick, this, &Monitor::OnSubAreaClick);
    m_vecSubAreas.push_back(pArea);
    if (m_pSplitManager)
        m_pSplitManager->AddWindow(pArea);
    return pArea;
}

void Monitor::InitMonitor(int)
{
    // The split manager needs the inner frame and the first area, so the widgets must be built
    // before it. The type is not used here, while MainMonitor takes the look of its areas from it.
    SetupUi();
    CreateSplitManager();
    ApplyFamilyLook("Monitor");
    m_highlightColor = QColor(0, 0, 0, 0);
}

void Monitor::CreateSplitManager()
{
    m_pSplitManager = std::make_unique<CInterfaceSplitManager>();
    QList<QWidget*> listWindows;
    for (MonitorSubArea* pArea : m_vecSubAreas)
        listWindows.append(pArea);
    m_pSplitManager->Setup({LayoutFile(), m_pFrame, listWindows, 1});
}

// Only ever adds: with 4 areas present and 9 wanted, areas 4 to 8 are made. A smaller, zero or
// negative count changes nothing, so existing areas are kept for a later, larger split.
void Monitor::CreateSubAreas(int iCount)
{
    if (iCount <= 0 || static_cast<int>(m_vecSubAreas.size()) >= iCount)
        return;
    for (int i = static_cast<int>(m_vecSubAreas.size()); i < iCount; ++i)
        AddSubArea(i, true);
}

int Monitor::HitTestEdge(const QPoint&)
{
    // A plain monitor gives the same answer for each point, and its ResizeByEdge leaves the size
    // alone.
    return 1;
}

void Monitor::ResizeByEdge(int, int, int) {}

// Looks the record up anew on each call instead of keeping it, so a monitor whose record has gone
// gets null. Callers have to test for that.
std::unique_ptr<MonitorInfo_Base> Monitor::Info() const
{
    return InfoMgr().GetMonitorInfo(m_monitorId);
}

int Monitor::MonitorTypeOrZero() const
{
    return m_monitorId.type;
}

bool Monitor::PreloadLayouts()
{
    return CInterfaceSplitManager::PreloadTemplates(LayoutFile());
}

// Only 4, 8, 9 and 16 windows have a split of their own. Any other count, such as 6 or the -1 of a
// failed read, falls back to the single window.
QString Monitor::LayoutForWindowCount(int iCount)
{
    switch (iCount)
    {
    case 4:
        return QStringLiteral("2x2-4");
    case 8:
        return QStringLiteral("4x4-8");
    case 9:
        return QStringLiteral("3x3-9");
    case 16:
        return QStringLiteral("4x4-16");
    default:
        return QStringLiteral("1x1-1");
    }
}

int Monitor::ModeForWindowCount(int iCount)
{
    return CInterfaceSplitManager::GetModeByName(LayoutForWindowCount(iCount));
}

// Binds the widget to an id. Without a record or a rectangle the id alone is taken over, and size,
// split and title stay as they were. With them the geometry is always applied, but binding the
// same id again stops after that, so the split and the modes are not rebuilt.
void Monitor::SetMonitorInfo(const MONITORINFO_ID& id)
{
    const auto pInfo = InfoMgr().GetMonitorInfo(id);
    QRect rc;
    if (!pInfo || !pInfo->GetRect(&rc))
    {
        m_monitorId = id;
        return;
    }
    setGeometry(rc);
    if (id == m_monitorId)
        return;
    m_monitorId = id;
    int iCount = -1;
    // With -1 no areas are added, the single window layout is chosen and the loop over the modes
    // does not run.
    if (!pInfo->GetWndNum(&iCount))
        iCount = -1;
    CreateSubAreas(iCount);
    if (m_pSplitManager)
        m_pSplitManager->SetMode(ModeForWindowCount(iCount));
    for (int i = 0; i < iCount && i < static_cast<int>(m_vecSubAreas.size()); ++i)
    {
        int iMode = 1;
        if (pInfo->GetWndValue(i, &iMode))
            m_vecSubAreas[i]->SetWindowMode(iMode);
    }
    int iDecoderLsh = -1;
    // A single window is not limited by the decoder; only splits are checked against the number of
    // windows the output can decode.
    if (pInfo->GetDecoderLsh(&iDecoderLsh) && iDecoderLsh >= 0 && iCount != 1)
    {
        int iOutputNo = -1;
        pInfo->GetOutputNo(&iOutputNo);
        CHandle<CDecOutput> hOutput;
        const auto pDecoder = CSingleton<CDecoderMgr>::GetInstance()->FindDecoderByLsh(iDecoderLsh).TryPin();
        if (pDecoder && pDecoder->GetOutputByNo(iOutputNo, hOutput))
            if (const auto pOutput = hOutput.TryPin())
            {
                const int iEnabled = pOutput->GetOutputData()->EnableWnd;
                // The windows from the enabled number upwards are switched off: with 16 windows
                // and 4 enabled, windows 4 to 15 show that they have no channel. A number of zero
                // or less switches none off.
                if (iEnabled > 0 && iEnabled != iCount)
                    for (int i = iEnabled; i < iCount; ++i)
                        EnableSubArea(i, false);
            }
    }
    SetTitle(NameOf(*pInfo));
}

// Rescales the record's rectangle by the ratio of the current to the last scale and applies it to
// the widget. From scale 3 to 4 a monitor at x 90 with width 300 moves to x 120 with width 400.
void Monitor::UpdateScale(const MONITORINFO_ID& id)
{
    int iCur = InfoMgr().GetDisplayScale();
    int iLast = InfoMgr().GetLastDisplayScale();
    // A current scale outside 1 to 6 counts as 3. A last scale outside the range counts as the
    // current one, so nothing is resized.
    if (iCur < 1 || iCur > 6)
        iCur = 3;
    if (iLast < 1 || iLast > 6)
        iLast = iCur;
    if (iCur == iLast)
        return;
    const auto pInfo = InfoMgr().GetMonitorInfo(id);
    QRect rc;
    if (!pInfo || !pInfo->GetRect(&rc))
        return;
    // Multiplying before dividing matters, as 4 / 3 in integers would be 1. Rounding down can
    // still lose a pixel on the way back: width 100 goes from scale 3 to 2 as 66 and returns as
    // 99.
    const QRect scaled(rc.x() * iCur / iLast, rc.y() * iCur / iLast, rc.width() * iCur / iLast,
                       rc.height() * iCur / iLast);
    setGeometry(scaled);
    // The scaled rectangle is stored, because the next change of scale starts from it.
    pInfo->SetRect(scaled);
}

void Monitor::RefreshScale()
{
    UpdateScale(m_monitorId);
}

// States 2 and 3 show coloured handles, any other state none. Only state 2 keeps the selected
// window; the others clear it here and in the record.
void Monitor::SetHighlight(int iState)
{
    m_iHighlight = iState;
    switch (iState)
    {
    case 2:
        m_highlightColor = QColor(225, 1, 2, 255);
        break;
    case 3:
        m_highlightColor = QColor(255, 237, 49, 255);
        ClearSelection();
        break;
    default:
        m_highlightColor = QColor(0, 0, 0, 0);
        ClearSelection();
        break;
    }
    update();
}

void Monitor::SetCloseButtonVisible(bool bVisible)
{
    if (bVisible == m_bCloseButtonVisible)
        return;
    m_bCloseButtonVisible = bVisible;
    if (m_pCloseButton)
        m_pCloseButton->setVisible(bVisible);
}

// Moves the selection to one window. A number out of range, the window already selected or a
// missing record ends the call without a signal.
void Monitor::SelectSubArea(int iWnd, bool bByClick)
{
    if (iWnd < 0 || iWnd >= static_cast<int>(m_vecSubAreas.size()) || iWnd == m_iSelectedWnd)
        return;
    const auto pInfo = Info();
    if (!pInfo)
        return;
    if (m_iSelectedWnd >= 0 && m_iSelectedWnd < static_cast<int>(m_vecSubAreas.size()))
        m_vecSubAreas[m_iSelectedWnd]->Deselect();
    // Number, record and look are all updated before the signal, so a receiver that asks the
    // monitor or its record finds the new selection.
    m_iSelectedWnd = iWnd;
    pInfo->SetCurWnd(iWnd);
    m_vecSubAreas[iWnd]->Select();
    emit MonitorAreaClick(m_monitorId, iWnd, bByClick);
}

// Clears the selection in the widget and writes -1 to the record. Unlike SelectSubArea it sends no
// signal.
void Monitor::ClearSelection()
{
    if (m_iSelectedWnd >= 0 && m_iSelectedWnd < static_cast<int>(m_vecSubAreas.size()))
        m_vecSubAreas[m_iSelectedWnd]->Deselect();
    m_iSelectedWnd = -1;
    if (const auto pInfo = Info())
        pInfo->SetCurWnd(-1);
}

// Changes the split and brings areas, record and layout along. The areas are made first so the
// layout has enough windows to place.
void Monitor::SetWindowCount(int iCount)
{
    CreateSubAreas(iCount);
    const auto pInfo = Info();
    int iCur = 0;
    if (!pInfo || !pInfo->GetWndNum(&iCur))
        return;
    const int iMode = ModeForWindowCount(iCount);
    // Nothing more happens when the layout already fits, except when the record still holds 0
    // windows: then the count is written and the rest runs.
    if (m_pSplitManager && m_pSplitManager->GetMode() == iMode && iCur != 0)
        return;
    pInfo->SetWndNum(iCount);
    // A stored count of -1 stands for no former split, so there are no leftover modes to reset.
    if (iCur != -1)
        OnAreaNumChange(iCur, iCount);
    if (m_pSplitManager)
        m_pSplitManager->SetMode(iMode);
    SelectSubArea(0, false);
    // Limits set for the former split no longer apply, so each area is enabled again.
    for (int i = 0; i < static_cast<int>(m_vecSubAreas.size()); ++i)
        EnableSubArea(i, true);
}

void Monitor::OnAreaNumChange(int iOld, int iNew)
{
    if (iOld == iNew)
        return;
    CreateSubAreas(iNew);
    const auto pInfo = Info();
    if (!pInfo)
        return;
    // Areas dropped by a smaller split go back to mode 1 in both widget and record: from 16 to 4
    // windows these are areas 4 to 15. Otherwise an old alarm mark would return with the next
    // larger split. The lower bound of 0 keeps a negative count from becoming an index.
    for (int i = std::max(iNew, 0); i < static_cast<int>(m_vecSubAreas.size()); ++i)
    {
        m_vecSubAreas[i]->SetWindowMode(1);
        pInfo->SetWndValue(i, 1);
    }
}

void Monitor::SetWindowMode(int iWnd, int iMode)
{
    if (iWnd < 0 || iWnd >= static_cast<int>(m_vecSubAreas.size()))
        return;
    // The widget changes even when the record is missing; with a record both hold the same mode.
    m_vecSubAreas[iWnd]->SetWindowMode(iMode);
    if (const auto pInfo = Info())
        pInfo->SetWndValue(iWnd, iMode);
}

void Monitor::SetSelectedWindowMode(int iMode)
{
    if (m_iSelectedWnd >= 0)
        SetWindowMode(m_iSelectedWnd, iMode);
}

// Two switches are needed: setEnabled stops clicks and selection, while MarkEnabled changes the
// text, the tool tip and the picture of the label.
void Monitor::EnableSubArea(int iWnd, bool bEnable)
{
    if (iWnd < 0 || iWnd >= static_cast<int>(m_vecSubAreas.size()))
        return;
    m_vecSubAreas[iWnd]->setEnabled(bEnable);
    m_vecSubAreas[iWnd]->MarkEnabled(bEnable);
}

void Monitor::SetWindowCaption(int iWnd, const QString& strCaption)
{
    if (iWnd >= 0 && iWnd < static_cast<int>(m_vecSubAreas.size()))
        m_vecSubAreas[iWnd]->GetAreaLabel()->SetCaption(strCaption);
}

void Monitor::SetWindowPicture(int iWnd, const QPixmap& picture)
{
    if (iWnd >= 0 && iWnd < static_cast<int>(m_vecSubAreas.size()))
        m_vecSubAreas[iWnd]->GetAreaLabel()->SetPicture(picture);
}

void Monitor::SetTitle(const QString& strTitle)
{
    if (!m_pTitleLabel)
        return;
    m_pTitleLabel->setText(strTitle);
    m_pTitleLabel->setToolTip(strTitle);
}

void Monitor::RefreshTitle()
{
    if (m_monitorId.id == -1)
        return;
    if (const auto pInfo = Info())
        SetTitle(NameOf(*pInfo));
}

bool Monitor::SetVisibleIfChanged(bool bVisible)
{
    if (isVisible() != bVisible)
        setVisible(bVisible);
    return true;
}

bool Monitor::SetParentIfChanged(QWidget* pParent)
{
    if (parentWidget() != pParent)
        setParent(pParent);
    return true;
}

bool Monitor::GetSelectedWindowRect(QRect& rect) const
{
    if (m_iSelectedWnd < 0 || m_iSelectedWnd >= static_cast<int>(m_vecSubAreas.size()))
        return false;
    // Area positions are relative to the inner frame, so the frame's position is added to get
    // monitor coordinates: an area at (100, 0) in a frame at (6, 6) is reported at (106, 6).
    rect = m_vecSubAreas[m_iSelectedWnd]->geometry().translated(m_pFrame->pos());
    return true;
}

bool Monitor::FindWindowRectAt(const QPoint& pt, QRect& rect) const
{
    for (MonitorSubArea* pArea : m_vecSubAreas)
    {
        const QRect rc = pArea->geometry().translated(m_pFrame->pos());
        if (rc.contains(pt))
        {
            rect = rc;
            return true;
        }
    }
    return false;
}

QRect Monitor::GetFrameRect() const
{
    return m_pFrame ? m_pFrame->geometry() : QRect();
}

// Takes the rectangle from the record again without touching split or title; without a record the
// widget stays where it is.
void Monitor::ReloadGeometry()
{
    QRect rc;
    if (const auto pInfo = Info(); pInfo && pInfo->GetRect(&rc))
        setGeometry(rc);
}

void Monitor::OnSubAreaClick(int iWnd)
{
    const auto pInfo = Info();
    if (!pInfo)
        return;
    // Normal monitors report each new selection as a click. Others do so only when no window was
    // selected before, so moving the selection from one window to another inside them is reported
    // with false.
    const bool bByClick = pInfo->IsNormalMonitor() || m_iSelectedWnd < 0;
    SelectSubArea(iWnd, bByClick);
}

void Monitor::OnBtnClose()
{
    emit MonitorBtnClose(m_monitorId);
}

void Monitor::UpdateHandleRects()
{
    const int w = width();
    const int h = height();
    // Eight squares of 4 pixels on the corners and edge centres. For a monitor of 200 by 100 the
    // middle ones start at x 98 and y 48, the right column at x 196 and the bottom row at y 96.
    m_rcHandles = {QRect(0, 0, 4, 4),
                   QRect(w / 2 - 2, 0, 4, 4),
                   QRect(w - 4, 0, 4, 4),
                   QRect(0, h / 2 - 2, 4, 4),
                   QRect(w - 4, h / 2 - 2, 4, 4),
                   QRect(0, h - 4, 4, 4),
                   QRect(w / 2 - 2, h - 4, 4, 4),
                   QRect(w - 4, h - 4, 4, 4)};
}

void Monitor::resizeEvent(QResizeEvent* pEvent)
{
    QFrame::resizeEvent(pEvent);
    UpdateHandleRects();
}

void Monitor::paintEvent(QPaintEvent* pEvent)
{
    QFrame::paintEvent(pEvent);
    QPainter painter(this);
    painter.setBrush(QColor(54, 54, 54));
    // An outlined rectangle extends one pixel beyond the given size, so 1 is taken off to keep the
    // right and bottom lines inside the widget.
    painter.drawRect(0, 0, width() - 1, height() - 1);
    if (m_iHighlight == 2 || m_iHighlight == 3)
    {
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_highlightColor);
        for (const QRect& rc : m_rcHandles)
            painter.drawRect(rc);
    }
}

const std::map<int, QString>& Monitor::GetMenuActions(int iType) const
{
    // The result is a reference, so the empty case needs an object that outlives the call.
    static const std::map<int, QString> s_none;
    const auto it = m_mapActions.find(iType);
    return it == m_mapActions.end() ? s_none : it->second;
}

// Returns the lowest numbered area under a point in monitor coordinates, or -1. Areas are shifted
// by the margin first: an area at (0, 0) in the frame begins at (6, 6) here, so the point (3, 3)
// hits none.
int Monitor::SubAreaAt(const QPoint& pt, bool bVisibleOnly) const
{
    for (int i = 0; i < static_cast<int>(m_vecSubAreas.size()); ++i)
    {
        if (bVisibleOnly && m_vecSubAreas[i]->isHidden())
            continue;
        if (m_vecSubAreas[i]->geometry().translated(GRID_MARGIN, GRID_MARGIN).contains(pt))
            return i;
    }
    return -1;
}

// Builds the menu for a window, with each entry disabled until the state of the window and its
// decoder allows it. It returns null when menus are off, the record is missing, the type has no
// actions, or an output-bound monitor lacks a decoder or output number. The caller owns the menu.
std::unique_ptr<QMenu> Monitor::BuildContextMenu(int iWnd)
{
    if (m_iMenuEnabled == 0)
        return nullptr;
    const auto pInfo = Info();
    if (!pInfo)
        return nullptr;
    const std::map<int, QString>& actions = GetMenuActions(m_monitorId.type);
    if (actions.empty() || iWnd < 0)
        return nullptr;
    int iDecoderLsh = -1;
    int iOutputNo = -1;
    pInfo->GetDecoderLsh(&iDecoderLsh);
    pInfo->GetOutputNo(&iOutputNo);
    if (pInfo->IsOutputBound() && (iDecoderLsh < 0 || iOutputNo < 0))
        return nullptr;
    // Normal monitors are asked about the window under the pointer; the other types are always
    // asked about window 0.
    const int w = pInfo->IsNormalMonitor() ? iWnd : 0;
    auto pMenu = std::make_unique<QMenu>();
    std::map<int, QAction*> mapAction;
    for (const auto& [iCode, strText] : actions)
    {
        QAction* pAction = pMenu->addAction(strText);
        pAction->setEnabled(false);
        pAction->setData(iCode);
        mapAction[iCode] = pAction;
    }
    // Codes that this monitor type does not have are ignored, so the rules below need not repeat
    // which type has which entry.
    const auto Enable = [&mapAction](int iCode)
    {
        if (const auto it = mapAction.find(iCode); it != mapAction.end())
            it->second->setEnabled(true);
    };
    Enable(DECODER_STATUS);
    Enable(MODIFY_SCREEN);
    const auto pDecoder = CSingleton<CDecoderMgr>::GetInstance()->FindDecoderByLsh(iDecoderLsh).TryPin();
    // The decoder's data is read next, so without a decoder that can be pinned the half-built menu
    // is dropped and none is shown.
    if (!pDecoder)
        return nullptr;
    const int iSubSystem = pDecoder->GetDecoderData()->SubSysType;
    if (iSubSystem == 706 && m_monitorId.type == 4)
        Enable(SET_WIND_TOP);
    int iShow = 0;
    // A state that can't be read counts as 0 and leaves the decoding entries grey. State 2 allows
    // starting only, state 1 allows stopping and what works on a running picture.
    if (!pInfo->GetWndShowState(w, &iShow))
        iShow = 0;
    if (iShow == 2)
        Enable(START_DECODE);
    else if (iShow == 1)
    {
        Enable(STOP_DECODE);
        Enable(ENLARGE);
        Enable(RESTORE);
        Enable(PICTURE_ADJUST);
        Enable(LOGO_UPLOAD);
        Enable(LOGO_SHOW);
        Enable(LOGO_HIDE);
        bool bLoop = false;
        int iLoopState = 0;
        // Start and stop of the cycle are never offered together: loop state 2 enables the first,
        // 1 the second, and a window without a loop gets neither.
        if (pInfo->GetWndLoopFlag(w, &bLoop) && bLoop && pInfo->GetWndLoopState(w, &iLoopState))
        {
            if (iLoopState == 2)
                Enable(START_CYCLE_DECODE);
            else if (iLoopState == 1)
                Enable(STOP_CYCLE_DECODE);
        }
        if (iSubSystem != 703)
        {
            bool bSound = false;
            pInfo->GetWndSound(w, &bSound);
            // Only the action that changes the present state is offered; a failed read counts as
            // sound off.
            Enable(bSound ? CLOSE_SOUND : OPEN_SOUND);
        }
    }
    return pMenu;
}

void Monitor::contextMenuEvent(QContextMenuEvent* pEvent)
{
    const int iWnd = SubAreaAt(pEvent->pos(), false);
    if (iWnd < 0)
        return;
    const std::unique_ptr<QMenu> pMenu = BuildContextMenu(iWnd);
    if (!pMenu)
        return;
    // A dismissed menu returns null and sends nothing. The code stored in the action says which
    // entry was chosen, independent of its translated text.
    if (QAction* pChosen = pMenu->exec(QCursor::pos()))
        emit MonitorRegionRightMenuClick(m_monitorId, static_cast<RightMenuType>(pChosen->data().toInt()));
}

// Accepts only drags that carry the expected format and come from another widget of this program;
// a drag from another program has no source object. The visible window under the pointer is
// selected right on entry, reported as not clicked.
void Monitor::dragEnterEvent(QDragEnterEvent* pEvent)
{
    QObject* pSource = pEvent->source();
    if (!pEvent->mimeData()->hasFormat(DRAG_FORMAT) || !pSource || pSource == this)
        return;
    const int iWnd = SubAreaAt(pEvent->position().toPoint(), true);
    if (iWnd >= 0)
        SelectSubArea(iWnd, false);
    pEvent->setDropAction(Qt::MoveAction);
    pEvent->accept();
}

void Monitor::dragMoveEvent(QDragMoveEvent* pEvent)
{
    // The format is not tested again, because Qt sends moves and drops only after the enter event
    // was accepted.
    QObject* pSource = pEvent->source();
    if (pSource && pSource != this)
    {
        pEvent->setDropAction(Qt::MoveAction);
        pEvent->accept();
    }
}

void Monitor::dropEvent(QDropEvent* pEvent)
{
    QObject* pSource = pEvent->source();
    if (!pSource || pSource == this)
        return;
    // Only the presence of the format is checked and the payload is not read here. The signal
    // names the monitor, while the target window was selected when the drag entered.
    if (pEvent->mimeData()->hasFormat(DRAG_FORMAT))
        emit MonitorDropSignal(0, 0, m_monitorId, 0);
    pEvent->setDropAction(Qt::MoveAction);
    pEvent->accept();
}

// ---------------------------------------------------------------------------------------------------
MainMonitor::MainMonitor(QWidget* pParent) : Monitor(pParent)
{
    setProperty("monitorClass", "MainMonitor");
}

void MainMonitor::InitMonitor(int iType)
{
    SetupUi();
    CreateSplitManager();
    ApplyFamilyLook("MainMonitor");
    SetCloseButtonVisible(true);
    // The first area was made by SetupUi before any type was known, so it gets its look now. Later
    // areas get theirs in CreateSubAreas.
    for (MonitorSubArea* pArea : m_vecSubAreas)
        pArea->SetFrameStyle(iType, false);
}

void MainMonitor::CreateSplitManager()
{
    // It must be this class, because SetMonitorInfo casts the pointer to it without a check.
    m_pSplitManager = std::make_unique<CMainMonitorSplitManger>();
    QList<QWidget*> listWindows;
    for (MonitorSubArea* pArea : m_vecSubAreas)
        listWindows.append(pArea);
    m_pSplitManager->Setup({LayoutFile(), GetInnerFrame(), listWindows, 1});
}

void MainMonitor::CreateSubAreas(int iCount)
{
    if (iCount <= 0 || static_cast<int>(m_vecSubAreas.size()) >= iCount)
        return;
    for (int i = static_cast<int>(m_vecSubAreas.size()); i < iCount; ++i)
    {
        auto* pArea = new MonitorSubArea(i, GetInnerFrame());
        // The look comes from the bound id, so SetMonitorInfo has to store the id before it calls
        // this.
        pArea->SetFrameStyle(m_monitorId.type, false);
        pArea->installEventFilter(this);
        pArea->setMouseTracking(true);
        connect(pArea, &MonitorSubArea::SubAreaClick, this, &Monitor::OnSubAreaClick);
        m_vecSubAreas.push_back(pArea);
        m_pSplitManager->AddWindow(pArea);
    }
}

// Differs from the plain monitor in that a missing record leaves the former binding and id
// untouched. The layout comes from the record's rows and columns, and each area then gets one
// member monitor.
void MainMonitor::SetMonitorInfo(const MONITORINFO_ID& id)
{
    const auto pInfo = CSingleton<CMonitorInfoMgr>::GetInstance()->GetMonitorInfo(id);
    if (!pInfo)
        return;
    QRect rc(0, 0, 0, 0);
    pInfo->GetRect(&rc);
    // Starts at 0 by 0, so if the read fills nothing in, CreateSubAreas adds no area and SetGrid
    // refuses the size.
    tagRowColumn grid{};
    pInfo->GetRowColumn(&grid);
    std::vector<MONITORINFO_ID> vecMembers;
    pInfo->GetChildMonitors(vecMembers, 1);
    setGeometry(rc);
    if (id == m_monitorId)
        return;
    m_monitorId = id;
    CreateSubAreas(grid.Row * grid.Column);
    // The areas must exist before this, since SetGrid gives up at the first missing window: 2 rows
    // by 3 columns need areas 0 to 5.
    static_cast<CMainMonitorSplitManger*>(m_pSplitManager.get())->SetGrid(grid.Row, grid.Column);
    SetTitle(NameOf(*pInfo));
    for (int i = 0; i < static_cast<int>(m_vecSubAreas.size()); ++i)
    {
        // Area i takes member i of the list. Areas beyond it get an empty id, which also clears a
        // member left from an earlier binding.
        m_vecSubAreas[i]->SetMonitorId(i < static_cast<int>(vecMembers.size()) ? vecMembers[i]
                                                                               : MONITORINFO_ID{});
        if (id.type == 2 || id.type == 7)
        {
            m_vecSubAreas[i]->SetNameVisible(true);
            m_vecSubAreas[i]->RefreshName();
        }
    }
}

// The empty handler keeps the event accepted, so Qt does not pass the move on to the parent
// widget.
void MainMonitor::mouseMoveEvent(QMouseEvent*) {}

} // namespace Wallux
