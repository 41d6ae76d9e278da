/*
 * Shows a camera stream in a 352-pixel-wide window and lets the user draw motion, tamper and
 * privacy areas or place text items over it. Setters and mouse handlers change the window's own
 * state on the GUI thread, then Publish copies it into a snapshot that is swapped in under a
 * mutex. Painting reads only that snapshot, from the player's draw hook while video runs and from
 * the surface's paint event otherwise. Starting and stopping go through a worker thread whose
 * queued signals switch the surface and the check timer. Release must remove the hook before the
 * window goes.
 */
#include "CStreamPreviewWnd.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/CGroupMgr.h"
#include "InfoMgr/CStream.h"
#include "PlayWnd/CPreviewStreamMgr.h"
#include "PreviewEx/Preview/Preview.h"
#include "Public/CSingleton.h"
#include "Public/UiUtilities.h"
#include "Public/Video/CVideoSurface.h"
#include "StreamConfigPreviewThread/StreamConfigPreviewThread.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cstring>

namespace
{

// With cells of 16 pixels this makes 22 columns, and 18 rows for PAL or 15 for NTSC;
// SetVideoStandard sets m_iGridRows to match.
constexpr int WIDTH = 352;
constexpr int PAL_LINES = 288;
constexpr int NTSC_LINES = 240;

QRect Cleared()
{
    // A default QRect has right and bottom at -1, so the zeros are set explicitly. Four zero
    // coordinates mark a free slot, which IsCleared looks for.
    QRect rc;
    rc.setCoords(0, 0, 0, 0);
    return rc;
}

bool IsCleared(const QRect& rc)
{
    return rc.left() == 0 && rc.top() == 0 && rc.right() == 0 && rc.bottom() == 0;
}

// Areas keep their right and bottom edges as given: a cell is (16c, 16r, 16c + 16, 16r + 16).
bool Covers(const QRect& rc, const QPoint& pt)
{
    // Right and bottom are outside the area, so of two neighbours that meet at x = 16 only the
    // right one covers that point.
    return pt.x() >= rc.left() && pt.x() < rc.right() && pt.y() >= rc.top() && pt.y() < rc.bottom();
}

int FloorToCell(int v)
{
    // Integer division drops the remainder: with a cell of 16, 37 becomes 32.
    return v / CStreamPreviewWnd::CELL * CStreamPreviewWnd::CELL;
}

constexpr int CHECK_INTERVAL_MS = 3000;
// Side of a handle square in pixels. The offset of 2 in HandleSquares is half of it, so the two
// have to change together.
constexpr int HANDLE = 4;
// The widest the time item gets: it is measured once here, not by the drawing thread.
const char* const TIME_TEMPLATE = "0000-00-00 00:00:00";

QString Tr(const char* pszText)
{
    // The context must equal the one given to QT_TRANSLATE_NOOP at the call sites, or the lookup
    // finds no translation.
    return QCoreApplication::translate("CStreamPreviewWnd", pszText);
}

// Made once: the hook runs for every frame the player renders.
struct OverlayPens
{
    QPen area{QColor(255, 0, 0), 1};
    QPen current{QColor(255, 0, 0), 2};
    QPen selection{QColor(255, 255, 0), 1};
    QPen outline{QColor(0, 0, 0), 1};
    QPen text{QColor(255, 255, 255)};
    QBrush handle{QColor(0, 0, 255)};
    QBrush privacy{QColor(130, 130, 130)};
    QColor shade{0, 0, 0, 160};
    QFont font;
    OverlayPens()
    {
        // QApplication::font needs a running application, which is why the set is built on first
        // use in Pens and not as a global.
        font = QApplication::font();
        font.setPixelSize(16);
        font.setWeight(QFont::Medium);
    }
};

const OverlayPens& Pens()
{
    // Both the GUI thread and the drawing thread come here; C++ initialises a local static once,
    // even when two threads arrive together.
    static const OverlayPens pens;
    return pens;
}

QRect Box(const QRect& rc)
{
    // QRect::width() would count one pixel more, since it takes right as the last pixel inside.
    // Here (16, 16, 32, 32) becomes a box of 16 by 16.
    return {rc.left(), rc.top(), rc.right() - rc.left(), rc.bottom() - rc.top()};
}

void PaintGrid(QPainter& painter, const QRect& box)
{
    // Draws inner lines only, as the caller adds the outline: a box from 16 to 64 gets lines at 32
    // and 48.
    for (int x = box.left() + CStreamPreviewWnd::CELL; x < box.left() + box.width();
         x += CStreamPreviewWnd::CELL)
        painter.drawLine(x, box.top(), x, box.top() + box.height() - 1);
    for (int y = box.top() + CStreamPreviewWnd::CELL; y < box.top() + box.height();
         y += CStreamPreviewWnd::CELL)
        painter.drawLine(box.left(), y, box.left() + box.width() - 1, y);
}

// The handle squares of the selected area, in the order they are tested: top-left, bottom-left,
// top-right, bottom-right, left, top, right, bottom.
std::array<QRect, 8> HandleSquares(const QRect& rc)
{
    // The squares lie outside the area, against its edges. Their index becomes m_iResizeHandle and
    // also picks the cursor in UpdateHoverHandle and the edges in ResizeBy, so all three tables
    // must keep the same order.
    const int l = rc.left(), t = rc.top(), r = rc.right(), b = rc.bottom();
    const int mx = (l + r) / 2, my = (t + b) / 2;
    const QSize sz(HANDLE, HANDLE);
    return {QRect(QPoint(l - HANDLE, t - HANDLE), sz),
            QRect(QPoint(l - HANDLE, b), sz),
            QRect(QPoint(r, t - HANDLE), sz),
            QRect(QPoint(r, b), sz),
            QRect(QPoint(l - HANDLE, my - 2), sz),
            QRect(QPoint(mx - 2, t - HANDLE), sz),
            QRect(QPoint(r, my - 2), sz),
            QRect(QPoint(mx - 2, b), sz)};
}

void PaintHandles(QPainter& painter, const QRect& rc)
{
    for (const QRect& square : HandleSquares(rc))
        painter.fillRect(square, Pens().handle);
}

} // namespace

CStreamPreviewWnd::CStreamPreviewWnd(QWidget* pParent)
    : QWidget(pParent), m_pStreamMgr(new CPreviewStreamMgr(this)), m_pSurface(new CVideoSurface(this))
{
    setFixedSize(WIDTH, PAL_LINES);
    m_pSurface->setGeometry(0, 0, WIDTH, PAL_LINES);
    m_pSurface->SetVideoActive(false);
    // The window takes the mouse and draws over the surface's picture from within its paint.
    m_pSurface->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Lets eventFilter see the surface's paint events and add the overlay while no video runs.
    m_pSurface->installEventFilter(this);
    m_arrAreas.fill(Cleared());
    for (Item& item : m_items)
    {
        item.rc = Cleared();
    }
    // The timer stays idle until OnPreviewStarted starts it.
    m_pCheckTimer = new QTimer(this);
    m_pCheckTimer->setInterval(CHECK_INTERVAL_MS);
    connect(m_pCheckTimer, &QTimer::timeout, this, &CStreamPreviewWnd::CheckPlayState);
    // Queued, so the notice is shown from this window's event loop and not inside the call that
    // emitted the signal.
    connect(m_pStreamMgr, &CPreviewStreamMgr::UpdatePlayStateSig, this, &CStreamPreviewWnd::OnPlayState,
            Qt::QueuedConnection);
    // The first snapshot has to exist before the first paint, because eventFilter uses the pointer
    // without testing it.
    Publish();
}

CStreamPreviewWnd::~CStreamPreviewWnd()
{
    Release();
}

std::shared_ptr<const CStreamPreviewWnd::Overlay> CStreamPreviewWnd::CurrentOverlay() const
{
    // The lock covers only the copy of the pointer. The caller's copy keeps its snapshot alive
    // even if Publish replaces it during a paint.
    const std::lock_guard<std::mutex> lock(m_mtxOverlay);
    return m_pOverlay;
}

void CStreamPreviewWnd::Publish()
{
    // A new snapshot is filled outside the lock and then swapped in, so a reader sees either the
    // old state or the new one, never a mixture. Code that changes painted state has to call this
    // afterwards, or the change stays out of the picture.
    auto pOverlay = std::make_shared<Overlay>();
    pOverlay->iMode = m_iDrawType;
    pOverlay->iAreaLimit = AreaLimit();
    pOverlay->iSelected = m_iSelected;
    pOverlay->areas = m_arrAreas;
    pOverlay->iSelectedItem = m_iSelectedItem;
    pOverlay->size = size();
    for (int i = 0; i < DISPLAY_ITEMS; ++i)
    {
        // A hidden item keeps an empty text in the snapshot, and PaintOverlay skips it for that.
        if (!ItemShown(i))
            continue;
        // Sized here, on the GUI thread; the drawing thread only reads the result.
        m_items[i].rc = SizedItem(i);
        pOverlay->items[i] = m_items[i].rc;
        // For the time item the template only marks it as shown; PaintOverlay puts the current
        // time in its place.
        pOverlay->texts[i] = i == ITEM_TIME ? QString::fromLatin1(TIME_TEMPLATE) : ItemText(i);
    }
    {
        const std::lock_guard<std::mutex> lock(m_mtxOverlay);
        m_pOverlay = std::move(pOverlay);
    }
    // Asks for a repaint, which reaches eventFilter and shows the new state even without video.
    m_pSurface->update();
}

void CStreamPreviewWnd::RegisterDraw()
{
    // The hook receives this window as a bare pointer, so it has to be removed before the window
    // is destroyed; Release does that. DRAW_NONE registers a null function.
    Vexmira::CPreviewStream* pPreview = Preview();
    if (pPreview != nullptr)
        pPreview->RegisterDrawFun(m_iDrawType == DRAW_NONE ? nullptr : &CStreamPreviewWnd::DrawCallback,
                                  this);
}

void CStreamPreviewWnd::DrawCallback(int32_t, QPainter* pPainter, void* pUser)
{
    // Called by the player with the window as pUser. It takes the snapshot and leaves the live
    // members alone, since the GUI thread may be changing them.
    if (pPainter == nullptr || pUser == nullptr)
        return;
    const std::shared_ptr<const Overlay> pOverlay =
        static_cast<const CStreamPreviewWnd*>(pUser)->CurrentOverlay();
    if (pOverlay != nullptr)
        PaintOverlay(*pPainter, *pOverlay, QDateTime::currentDateTime());
}

void CStreamPreviewWnd::PaintOverlay(QPainter& painter, const Overlay& overlay, const QDateTime& now)
{
    // Works from its arguments alone, so the hook and eventFilter can share it on different
    // threads.
    if (overlay.iMode == DRAW_NONE || overlay.size.isEmpty())
        return;
    // The painter may belong to the player, so its scale, pens, brush and font are put back on
    // both ways out below. A picture 704 wide over a window 352 wide is drawn at a scale of 2, so
    // the overlay can stay in window coordinates.
    painter.save();
    // The picture may be rendered at another size than the window's.
    if (painter.device() != nullptr && painter.device()->width() != overlay.size.width())
        painter.scale(static_cast<double>(painter.device()->width()) / overlay.size.width(),
                      static_cast<double>(painter.device()->height()) / overlay.size.height());
    painter.setBrush(Qt::NoBrush);
    const OverlayPens& pens = Pens();
    if (overlay.iMode == DRAW_OVERLAY)
    {
        // The privacy zones stay in sight, shaded, while the items are placed around them.
        for (int i = 0; i < MAX_PRIVACY; ++i)
        {
            // Privacy zones use the first MAX_PRIVACY slots of the same array that holds the
            // motion and tamper areas.
            if (!IsCleared(overlay.areas[i]))
                painter.fillRect(Box(overlay.areas[i]), pens.shade);
        }
        painter.setFont(pens.font);
        for (int i = 0; i < DISPLAY_ITEMS; ++i)
        {
            if (overlay.texts[i].isEmpty())
                continue;
            const QRect box = Box(overlay.items[i]);
            if (i == overlay.iSelectedItem && box.width() > 1 && box.height() > 1)
            {
                painter.setPen(pens.selection);
                // A one-pixel pen covers one pixel more than the rectangle's width, so this frame
                // leaves a gap of one pixel around the item's outline: for a box over 10 to 109 it
                // runs from 8 to 111.
                painter.drawRect(box.adjusted(-2, -2, 1, 1));
            }
            painter.setPen(pens.text);
            painter.drawText(box, Qt::AlignCenter, i == ITEM_TIME ? TimeText(now) : overlay.texts[i]);
            painter.setPen(pens.outline);
            // Shrunk by one so that the pen's extra pixel falls on the last pixel of the box, not
            // beyond it.
            painter.drawRect(box.adjusted(0, 0, -1, -1));
        }
        painter.restore();
        return;
    }
    for (int i = 0; i < overlay.iAreaLimit; ++i)
    {
        const QRect& rc = overlay.areas[i];
        // An area drawn up or to the left has crossed edges and stays unpainted until Finished
        // orders them on release.
        if (IsCleared(rc) || rc.right() <= rc.left() || rc.bottom() <= rc.top())
            continue;
        const QRect box = Box(rc);
        const bool bCurrent = i == overlay.iSelected;
        if (overlay.iMode == DRAW_PRIVACY)
        {
            painter.fillRect(box, pens.privacy);
            if (bCurrent)
            {
                PaintHandles(painter, rc);
                painter.setPen(pens.selection);
                // This frame touches the filled box directly: for a fill over 10 to 109 it runs
                // from 9 to 110.
                painter.drawRect(box.adjusted(-1, -1, 0, 0));
            }
            continue;
        }
        painter.setPen(bCurrent ? pens.current : pens.area);
        PaintGrid(painter, box);
        if (bCurrent)
        {
            PaintHandles(painter, rc);
            painter.setPen(pens.selection);
            painter.drawRect(box.adjusted(-2, -2, 1, 1));
            // The selection frame changed the pen, so it is set back before the area's own outline
            // is drawn.
            painter.setPen(pens.current);
        }
        painter.drawRect(box.adjusted(0, 0, -1, -1));
    }
    painter.restore();
}

Vexmira::CPreviewStream* CStreamPreviewWnd::Preview() const
{
    return m_pStreamMgr == nullptr ? nullptr : m_pStreamMgr->GetPreview();
}

bool CStreamPreviewWnd::StartPreview(const Vexmira::CHandle<Vexmira::CStream>& hStream)
{
    Vexmira::CPreviewStream* pPreview = Preview();
    if (pPreview == nullptr)
    {
        return false;
    }
    // The worker is made on the first start and kept for later ones, so its signals are connected
    // once. They are queued and therefore handled on the window's thread.
    if (m_pPreviewThread == nullptr)
    {
        m_pPreviewThread = new StreamConfigPreviewThread(pPreview);
        connect(m_pPreviewThread, &StreamConfigPreviewThread::SignalPreviewStopped, this,
                &CStreamPreviewWnd::OnPreviewStopped, Qt::QueuedConnection);
        connect(m_pPreviewThread, &StreamConfigPreviewThread::SingalPreviewStarted, this,
                &CStreamPreviewWnd::OnPreviewStarted, Qt::QueuedConnection);
        connect(m_pPreviewThread, &StreamConfigPreviewThread::SingalPreviewFailed, this,
                &CStreamPreviewWnd::OnPreviewFailed, Qt::QueuedConnection);
        connect(m_pPreviewThread, &StreamConfigPreviewThread::SignalNotice, this,
                &CStreamPreviewWnd::OnNotice, Qt::QueuedConnection);
        m_pPreviewThread->Start();
    }
    // The player hands the hook on whenever it reopens; a new start takes it afresh.
    RegisterDraw();
    m_pPreviewThread->RequestStart(hStream, m_pSurface->Token());
    // True means only that the request was handed to the worker. The outcome arrives later in
    // OnPreviewStarted or OnPreviewFailed.
    return true;
}

void CStreamPreviewWnd::StopPreview()
{
    if (m_pPreviewThread != nullptr && Preview() != nullptr)
    {
        // Only asks the worker to stop; the surface is reset when OnPreviewStopped arrives.
        m_pPreviewThread->RequestStop();
    }
}

void CStreamPreviewWnd::Release()
{
    Vexmira::CPreviewStream* pPreview = Preview();
    // No draw may still reach this window once it goes.
    if (pPreview != nullptr)
    {
        pPreview->RegisterDrawFun(nullptr, nullptr);
    }
    // The worker holds the preview pointer, so it is stopped before it is deleted. Clearing the
    // member makes a second Release harmless here and lets a later StartPreview build a new
    // worker.
    if (m_pPreviewThread != nullptr)
    {
        m_pPreviewThread->Stop();
        delete m_pPreviewThread;
        m_pPreviewThread = nullptr;
    }
    else if (pPreview != nullptr && pPreview->IsPreviewing())
    {
        // With no worker to ask, a running preview is stopped directly.
        pPreview->StopPreview();
    }
    m_pCheckTimer->stop();
    m_pSurface->Clear();
    m_pSurface->SetVideoActive(false);
}

bool CStreamPreviewWnd::IsReady() const
{
    Vexmira::CPreviewStream* pPreview = Preview();
    return pPreview != nullptr && pPreview->IsPreviewing();
}

void CStreamPreviewWnd::OnPreviewStarted()
{
    // From now on CheckPlayState looks every three seconds whether the stream still plays.
    m_pCheckTimer->start();
    // The player's pictures now fill the window.
    m_pSurface->SetVideoActive(true);
    emit SingalPreviewStarted();
}

void CStreamPreviewWnd::OnPreviewStopped()
{
    // The order matters: once video is marked inactive, the repaint that Publish requests lets
    // eventFilter draw the overlay again. OnPreviewFailed does the same and differs only in the
    // signal it emits.
    m_pCheckTimer->stop();
    m_pSurface->Clear();
    m_pSurface->SetVideoActive(false);
    Publish();
    emit SignalPreviewStopped();
}

void CStreamPreviewWnd::OnPreviewFailed()
{
    m_pCheckTimer->stop();
    m_pSurface->Clear();
    m_pSurface->SetVideoActive(false);
    Publish();
    emit SingalPreviewFailed();
}

void CStreamPreviewWnd::CheckPlayState()
{
    // The stream ended without a stop: no stale picture stays behind.
    if (!IsReady())
    {
        // Resets the picture only. No signal is emitted and the timer keeps running, so the reset
        // repeats until the preview is reported stopped or failed, or is released.
        m_pSurface->Clear();
        m_pSurface->SetVideoActive(false);
        Publish();
    }
}

void CStreamPreviewWnd::OnNotice(const QString& strText)
{
    CBusinessInterfaceMgr::Instance()->ShowInformation(strText, nullptr);
}

void CStreamPreviewWnd::SetVideoStandard(bool bNtsc)
{
    // The row count is the height divided by the 16-pixel cell: 240 / 16 = 15 and 288 / 16 = 18.
    const int iLines = bNtsc ? NTSC_LINES : PAL_LINES;
    m_iGridRows = bNtsc ? 15 : 18;
    setFixedSize(WIDTH, iLines);
    m_pSurface->setGeometry(0, 0, WIDTH, iLines);
}

void CStreamPreviewWnd::OnPlayState(int iState, uint uStreamLsh)
{
    // Only a restored connection and a failed one are worth a message; other states are dropped
    // before the stream is looked up.
    if (iState != Vexmira::CBasePreview::STATE_CONNECTED &&
        iState != Vexmira::CBasePreview::STATE_CONNECT_FAILED)
    {
        return;
    }
    // The notice is queued, so the stream may be gone by now. Either the lookup fails or using the
    // handle throws, and both end without a message.
    try
    {
        Vexmira::CHandle<Vexmira::CGroup> hGroup;
        Vexmira::CHandle<Vexmira::CStream> hStream;
        if (!Vexmira::CSingleton<Vexmira::CGroupMgr>::GetInstance()->FindStream(
                hGroup, hStream, static_cast<int>(uStreamLsh)) ||
            hStream.IsEmpty())
        {
            return;
        }
        Vexmira::StreamInfo info;
        hStream->GetInfo(info);
        const QString strName = LocalToQString(info.Name);
        if (iState == Vexmira::CBasePreview::STATE_CONNECTED)
        {
            CBusinessInterfaceMgr::Instance()->ShowInformation(
                strName + " " + Tr(QT_TRANSLATE_NOOP("CStreamPreviewWnd", "Reconnect successful.")), this);
        }
        else
        {
            CBusinessInterfaceMgr::Instance()->ShowObjectError(
                Preview(), strName,
                Tr(QT_TRANSLATE_NOOP("CStreamPreviewWnd", "Get stream failed, begin reconnect.")), this);
        }
    }
    catch (const Vexmira::CHandleException&)
    {
        // The camera went meanwhile: nothing to tell.
    }
}

QRect CStreamPreviewWnd::PreviewToDevice(const QRect& rc)
{
    // The window shows half of the device's scale, so (16, 16, 32, 32) becomes (32, 32, 64, 64)
    // and the full 352 by 288 becomes 704 by 576.
    QRect out;
    out.setCoords(rc.left() * 2, rc.top() * 2, rc.right() * 2, rc.bottom() * 2);
    return out;
}

QRect CStreamPreviewWnd::DeviceToPreview(const QRect& rc)
{
    // Halving drops the odd pixel: a device edge at 33 becomes 16 and would go back as 32.
    QRect out;
    out.setCoords(rc.left() / 2, rc.top() / 2, rc.right() / 2, rc.bottom() / 2);
    return out;
}

void CStreamPreviewWnd::SetDrawType(int iType)
{
    m_iDrawType = iType;
    // A drag begun in the old mode is dropped, since its index and snapping belong to that mode.
    // The areas themselves stay as they are.
    m_drag = Drag::None;
    RegisterDraw();
    Publish();
}

void CStreamPreviewWnd::SetDrawEnabled(bool bEnabled)
{
    // Affects editing with the mouse only; the overlay is still painted.
    m_bDrawEnabled = bEnabled;
    if (!bEnabled)
    {
        m_drag = Drag::None;
    }
}

QRect CStreamPreviewWnd::Area(int iIndex) const
{
    return iIndex >= 0 && iIndex < MAX_AREAS ? m_arrAreas[iIndex] : Cleared();
}

void CStreamPreviewWnd::SetArea(int iIndex, const QRect& rc)
{
    if (iIndex >= 0 && iIndex < MAX_AREAS)
    {
        // Stored as given, without snapping, ordering or limiting to the window; that happens only
        // to areas drawn with the mouse.
        m_arrAreas[iIndex] = rc;
        Publish();
    }
}

void CStreamPreviewWnd::ClearAreas()
{
    m_arrAreas.fill(Cleared());
    m_iSelected = -1;
    // The handle belongs to the selected area, so it is reset whenever the selection is replaced;
    // a stale one would make the next press resize the wrong area.
    m_iResizeHandle = -1;
    Publish();
}

int CStreamPreviewWnd::AreaCount() const
{
    return static_cast<int>(
        std::count_if(m_arrAreas.begin(), m_arrAreas.end(), [](const QRect& rc) { return !IsCleared(rc); }));
}

void CStreamPreviewWnd::SetSelectedArea(int iIndex)
{
    m_iSelected = iIndex >= 0 && iIndex < MAX_AREAS ? iIndex : -1;
    m_iResizeHandle = -1;
    Publish();
}

uint8_t CStreamPreviewWnd::GridCell(int iRow, int iCol) const
{
    return iRow >= 0 && iRow < GRID_ROWS && iCol >= 0 && iCol < GRID_COLS ? m_grid[iRow][iCol] : 0;
}

void CStreamPreviewWnd::SetGridCell(int iRow, int iCol, uint8_t uValue)
{
    if (iRow >= 0 && iRow < GRID_ROWS && iCol >= 0 && iCol < GRID_COLS)
    {
        // The grid is not painted, so nothing is published; AreasFromGrid turns it into visible
        // areas.
        m_grid[iRow][iCol] = uValue;
    }
}

void CStreamPreviewWnd::ClearGrid()
{
    for (auto& row : m_grid)
    {
        row.fill(0);
    }
}

void CStreamPreviewWnd::GridFromAreas()
{
    ClearGrid();
    // Takes no more areas than the picture has cells, the same limit that AreaLimit sets for
    // motion.
    const int iAreas = std::min(MAX_AREAS, m_iGridRows * GRID_USED_COLS);
    for (int i = 0; i < iAreas; ++i)
    {
        const QRect& rc = m_arrAreas[i];
        // The end row and column are exclusive: area (16, 32, 48, 64) sets columns 1 and 2 in rows
        // 2 and 3. A cleared area spans nothing, and overlapping areas simply set the same cell
        // again.
        const int iRowEnd = std::min(rc.bottom() / CELL, GRID_ROWS);
        const int iColEnd = std::min(rc.right() / CELL, GRID_COLS);
        for (int r = std::max(rc.top() / CELL, 0); r < iRowEnd; ++r)
        {
            for (int c = std::max(rc.left() / CELL, 0); c < iColEnd; ++c)
            {
                m_grid[r][c] = 1;
            }
        }
    }
}

void CStreamPreviewWnd::AreasFromGrid()
{
    ClearAreas();
    int iNext = 0;
    for (int r = 0; r < m_iGridRows && r < GRID_ROWS; ++r)
    {
        for (int c = 0; c < GRID_USED_COLS && iNext < MAX_AREAS; ++c)
        {
            if (m_grid[r][c] != 0)
            {
                // Each set cell becomes an area of its own: row 2, column 3 gives (48, 32, 64,
                // 48). A larger rectangle that went through GridFromAreas therefore returns as
                // separate cells, and cells beyond MAX_AREAS are left out.
                m_arrAreas[iNext++].setCoords(CELL * c, CELL * r, CELL * c + CELL, CELL * r + CELL);
            }
        }
    }
    Publish();
}

QRect CStreamPreviewWnd::DisplayItem(int iIndex) const
{
    return iIndex >= 0 && iIndex < DISPLAY_ITEMS ? m_items[iIndex].rc : Cleared();
}

void CStreamPreviewWnd::SetDisplayItemPos(int iIndex, const QPoint& pt)
{
    if (iIndex >= 0 && iIndex < DISPLAY_ITEMS)
    {
        // Only the position is taken from the caller; for a shown item Publish works out the size
        // from its text.
        m_items[iIndex].rc.moveTopLeft(pt);
        Publish();
    }
}

QByteArray CStreamPreviewWnd::DisplayText(int iIndex) const
{
    if (iIndex < 0 || iIndex >= DISPLAY_ITEMS)
    {
        return {};
    }
    const auto& text = m_items[iIndex].text;
    // A text that fills the slot has no terminating zero, so the length search is bounded by the
    // slot's size.
    return QByteArray(text.data(), static_cast<qsizetype>(strnlen(text.data(), text.size())));
}

void CStreamPreviewWnd::SetDisplayText(int iIndex, const QByteArray& text)
{
    if (iIndex >= 0 && iIndex < DISPLAY_ITEMS)
    {
        auto& slot = m_items[iIndex].text;
        // Zeroing first removes the rest of a longer old text. Text longer than the slot is cut to
        // fit.
        slot.fill(0);
        std::memcpy(slot.data(), text.constData(), std::min<size_t>(text.size(), slot.size()));
        Publish();
    }
}

void CStreamPreviewWnd::SetSelectedItem(int iIndex)
{
    m_iSelectedItem = iIndex >= 0 && iIndex < DISPLAY_ITEMS ? iIndex : -1;
    Publish();
}

void CStreamPreviewWnd::ClearDisplayItems()
{
    for (Item& item : m_items)
    {
        item.rc = Cleared();
        item.text.fill(0);
    }
    Publish();
}

QString CStreamPreviewWnd::TimeText(const QDateTime& when)
{
    const QDate d = when.date();
    const QTime t = when.time();
    // Every field is padded with zeros so that the result has the same length as TIME_TEMPLATE, by
    // which the item is sized.
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", d.year(), d.month(), d.day(), t.hour(),
                             t.minute(), t.second());
}

QString CStreamPreviewWnd::ItemText(int iIndex) const
{
    if (iIndex == ITEM_TIME)
    {
        return TimeText(QDateTime::currentDateTime());
    }
    return QString::fromUtf8(DisplayText(iIndex));
}

bool CStreamPreviewWnd::ItemShown(int iIndex) const
{
    // The stored text of the time item is only a switch: a first byte other than zero shows it,
    // and its content is never drawn.
    return iIndex == ITEM_TIME ? m_items[iIndex].text[0] != 0 : !DisplayText(iIndex).isEmpty();
}

QRect CStreamPreviewWnd::SizedItem(int iIndex) const
{
    const QFontMetrics metrics(Pens().font);
    const QPoint at = m_items[iIndex].rc.topLeft();
    const QString strText = iIndex == ITEM_TIME ? QString::fromLatin1(TIME_TEMPLATE) : ItemText(iIndex);
    QRect rc;
    // Keeps the top-left corner and derives the rest, with 4 pixels of room in the width: a text
    // 100 wide at x = 10 ends at 114. The time item is measured by its template, so its box does
    // not change as the clock runs.
    rc.setCoords(at.x(), at.y(), at.x() + metrics.horizontalAdvance(strText) + 4, at.y() + metrics.height());
    return rc;
}

int CStreamPreviewWnd::AreaLimit() const
{
    // Gives the number of slots the mode may use. Zero in the remaining modes means that no area
    // is hit, drawn or created there.
    switch (m_iDrawType)
    {
    case DRAW_MOTION:
        return std::min(MAX_AREAS, m_iGridRows * GRID_USED_COLS);
    case DRAW_TAMPER:
        return 1;
    case DRAW_PRIVACY:
        return MAX_PRIVACY;
    default:
        return 0;
    }
}

int CStreamPreviewWnd::AreaAt(const QPoint& pt, int iFirst, int iEnd) const
{
    for (int i = iFirst; i < iEnd; ++i)
    {
        const QRect& rc = m_arrAreas[i];
        // Unlike Covers, this counts the right and bottom edges as hits. Where two areas meet, the
        // one in the lower slot wins.
        if (!IsCleared(rc) && pt.x() >= rc.left() && pt.x() <= rc.right() && pt.y() >= rc.top() &&
            pt.y() <= rc.bottom())
        {
            return i;
        }
    }
    return -1;
}

QPoint CStreamPreviewWnd::Clamp(const QPoint& pt) const
{
    // The full width and height are allowed because they serve as exclusive edges. Snapping rounds
    // down, so 351 becomes 336 and only 352 itself reaches the last column.
    return {std::clamp(pt.x(), 0, width()), std::clamp(pt.y(), 0, height())};
}

bool CStreamPreviewWnd::Snaps() const
{
    // Motion and tamper areas are bound to the cells; privacy zones may start and end at any
    // pixel.
    return m_iDrawType == DRAW_MOTION || m_iDrawType == DRAW_TAMPER;
}

QPoint CStreamPreviewWnd::Snap(const QPoint& pt) const
{
    return Snaps() ? QPoint(FloorToCell(pt.x()), FloorToCell(pt.y())) : pt;
}

void CStreamPreviewWnd::SetCursorShape(Qt::CursorShape shape)
{
    // Runs on every mouse move, so an unchanged cursor is left alone.
    if (cursor().shape() != shape)
        setCursor(shape);
}

void CStreamPreviewWnd::UpdateHoverHandle(const QPoint& pt, bool bOverArea)
{
    m_iResizeHandle = -1;
    if (m_iSelected >= 0)
    {
        const QRect& rc = m_arrAreas[m_iSelected];
        // An area this thin has no room for handles and loses its selection. The absolute value is
        // taken because the edges may be crossed.
        if (std::abs(rc.right() - rc.left()) <= 1 || std::abs(rc.bottom() - rc.top()) <= 1)
        {
            m_iSelected = -1;
            SetCursorShape(Qt::ArrowCursor);
            return;
        }
        static const Qt::CursorShape shapes[] = {
            Qt::SizeFDiagCursor, Qt::SizeBDiagCursor, Qt::SizeBDiagCursor, Qt::SizeFDiagCursor,
            Qt::SizeHorCursor,   Qt::SizeVerCursor,   Qt::SizeHorCursor,   Qt::SizeVerCursor};
        const auto handles = HandleSquares(rc);
        for (int h = 0; h < static_cast<int>(handles.size()); ++h)
        {
            if (handles[h].contains(pt))
            {
                // Remembered for the next press, which starts a resize when a handle is set.
                m_iResizeHandle = h;
                SetCursorShape(shapes[h]);
                return;
            }
        }
    }
    SetCursorShape(bOverArea ? Qt::OpenHandCursor : Qt::ArrowCursor);
}

void CStreamPreviewWnd::ResizeBy(const QPoint& delta)
{
    QRect& rc = m_arrAreas[m_iSelected];
    int l = rc.left(), t = rc.top(), r = rc.right(), b = rc.bottom();
    // Which edges each handle moves: left, top, right, bottom.
    static const bool edges[8][4] = {{true, true, false, false},  {true, false, false, true},
                                     {false, true, true, false},  {false, false, true, true},
                                     {true, false, false, false}, {false, true, false, false},
                                     {false, false, true, false}, {false, false, false, true}};
    // Handle 3, the bottom-right one, has the row {false, false, true, true}, so only the right
    // and bottom edges follow the pointer. Each edge is held inside the window separately.
    const bool* e = edges[m_iResizeHandle];
    l = std::clamp(l + (e[0] ? delta.x() : 0), 0, width());
    t = std::clamp(t + (e[1] ? delta.y() : 0), 0, height());
    r = std::clamp(r + (e[2] ? delta.x() : 0), 0, width());
    b = std::clamp(b + (e[3] ? delta.y() : 0), 0, height());
    rc.setCoords(l, t, r, b); // edges may cross until the release
}

void CStreamPreviewWnd::MoveBy(const QPoint& delta)
{
    QRect& rc = m_arrAreas[m_iSelected];
    const int w = rc.right() - rc.left();
    const int h = rc.bottom() - rc.top();
    // Limits the corner so that the size is kept: an area 48 wide in a window of 352 stops at 304.
    // The max with 0 keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow.
    const int l = std::clamp(rc.left() + delta.x(), 0, std::max(0, width() - w));
    const int t = std::clamp(rc.top() + delta.y(), 0, std::max(0, height() - h));
    rc.setCoords(l, t, l + w, t + h);
}

QRect CStreamPreviewWnd::Finished(const QRect& rc) const
{
    QPoint a(rc.left(), rc.top());
    QPoint b(rc.right(), rc.bottom());
    // Snaps both corners, then sorts them: (21, 37) to (69, 85) becomes (16, 32, 64, 80) in the
    // cell modes, and an area drawn backwards gets its edges in order.
    a = Snap(a);
    b = Snap(b);
    QRect out;
    out.setCoords(std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::max(a.x(), b.x()),
                  std::max(a.y(), b.y()));
    return out;
}

void CStreamPreviewWnd::mousePressEvent(QMouseEvent* pEvent)
{
    if (!m_bDrawEnabled || pEvent->button() != Qt::LeftButton || m_iDrawType == DRAW_NONE)
    {
        SetCursorShape(Qt::ArrowCursor);
        QWidget::mousePressEvent(pEvent);
        return;
    }
    const QPoint pt = Clamp(pEvent->position().toPoint());
    m_drag = Drag::None;
    if (m_iDrawType == DRAW_OVERLAY)
    {
        // A press beside all the items therefore clears the selection.
        m_iSelectedItem = -1;
        // The last painted item lies on top.
        for (int i = DISPLAY_ITEMS - 1; i >= 0; --i)
        {
            if (ItemShown(i) && Covers(SizedItem(i), pt))
            {
                m_iSelectedItem = i;
                m_drag = Drag::MoveItem;
                // Keeps the grabbed point under the pointer, so the item does not jump to it with
                // its corner.
                m_ptItemOffset = pt - m_items[i].rc.topLeft();
                SetCursorShape(Qt::ClosedHandCursor);
                break;
            }
        }
        Publish();
        return;
    }
    const int iLimit = AreaLimit();
    // Tested before the areas, because the handle squares lie outside the selected area and may
    // cover a neighbour.
    if (m_iResizeHandle >= 0 && m_iSelected >= 0)
    {
        m_drag = Drag::Resize;
        m_ptDragStart = pt;
        return;
    }
    const int iHit = AreaAt(pt, 0, iLimit);
    if (iHit >= 0)
    {
        m_iSelected = iHit;
        m_drag = Drag::MoveArea;
        m_ptDragStart = pt;
        SetCursorShape(Qt::ClosedHandCursor);
        Publish();
        return;
    }
    // An empty spot was pressed: the selection goes, and the first free slot within the mode's
    // limit takes a new area. With no free slot nothing is started.
    m_iSelected = -1;
    int iFree = -1;
    for (int i = 0; i < iLimit && iFree < 0; ++i)
    {
        iFree = IsCleared(m_arrAreas[i]) ? i : -1;
    }
    if (iFree >= 0)
    {
        m_drag = Drag::NewArea;
        m_iDragIndex = iFree;
        m_ptDragStart = Snap(pt);
        // Begins without any extent; if it is still flat on release, it is cleared again.
        m_arrAreas[iFree].setCoords(m_ptDragStart.x(), m_ptDragStart.y(), m_ptDragStart.x(),
                                    m_ptDragStart.y());
        m_iSelected = iFree;
    }
    Publish();
}

void CStreamPreviewWnd::mouseMoveEvent(QMouseEvent* pEvent)
{
    const QPoint pt = pEvent->position().toPoint();
    if (m_iDrawType == DRAW_NONE || !m_bDrawEnabled)
    {
        SetCursorShape(Qt::ArrowCursor);
        return;
    }
    switch (m_drag)
    {
    case Drag::NewArea:
    {
        // Clamped before snapping, so dragging past the border ends the area exactly on it.
        const QPoint end = Snap(Clamp(pt));
        QRect& rc = m_arrAreas[m_iDragIndex];
        rc.setCoords(m_ptDragStart.x(), m_ptDragStart.y(), end.x(),
                     end.y()); // inverted while drawn backwards
        Publish();
        return;
    }
    case Drag::MoveArea:
        // Only the step since the last event is applied, so the start point moves along. Snapping
        // waits for the release; rounding each small step would hold the area in place.
        MoveBy(pt - m_ptDragStart);
        m_ptDragStart = pt;
        Publish();
        return;
    case Drag::Resize:
        ResizeBy(pt - m_ptDragStart);
        m_ptDragStart = pt;
        Publish();
        return;
    case Drag::MoveItem:
    {
        // The fresh size is used to keep the whole item inside the window; one larger than the
        // window stays at 0.
        const QRect sized = SizedItem(m_iSelectedItem);
        const QPoint at = pt - m_ptItemOffset;
        m_items[m_iSelectedItem].rc.moveTopLeft(
            {std::clamp(at.x(), 0, std::max(0, width() - sized.width())),
             std::clamp(at.y(), 0, std::max(0, height() - sized.height()))});
        Publish();
        return;
    }
    case Drag::None:
        break;
    }
    if (m_iDrawType == DRAW_OVERLAY)
    {
        bool bOver = false;
        for (int i = 0; i < DISPLAY_ITEMS && !bOver; ++i)
            bOver = ItemShown(i) && Covers(SizedItem(i), pt);
        SetCursorShape(bOver ? Qt::OpenHandCursor : Qt::ArrowCursor);
        return;
    }
    UpdateHoverHandle(pt, AreaAt(pt, 0, AreaLimit()) >= 0);
}

void CStreamPreviewWnd::mouseReleaseEvent(QMouseEvent* pEvent)
{
    // The last position is applied through the move handler, which reads m_drag, so the member is
    // reset only afterwards and the copy decides how to finish.
    const Drag drag = m_drag;
    if (drag == Drag::NewArea || drag == Drag::MoveItem || drag == Drag::MoveArea || drag == Drag::Resize)
        mouseMoveEvent(pEvent);
    m_drag = Drag::None;
    switch (drag)
    {
    case Drag::NewArea:
    {
        QRect& rc = m_arrAreas[m_iDragIndex];
        rc = Finished(rc);
        // In the cell modes this also drops a short drag inside one cell: 17 and 30 both snap to
        // 16, which leaves no width.
        if (rc.right() <= rc.left() || rc.bottom() <= rc.top())
        {
            // A click draws nothing.
            rc = Cleared();
            m_iSelected = -1;
        }
        break;
    }
    case Drag::MoveArea:
    case Drag::Resize:
        // Here a moved or resized area is aligned to the cells where the mode asks for it, and
        // edges that crossed are put in order.
        m_arrAreas[m_iSelected] = Finished(m_arrAreas[m_iSelected]);
        m_iResizeHandle = -1;
        SetCursorShape(Qt::OpenHandCursor);
        break;
    case Drag::MoveItem:
        SetCursorShape(Qt::OpenHandCursor);
        break;
    case Drag::None:
        SetCursorShape(Qt::ArrowCursor);
        // Nothing was dragged, so there is nothing new to publish.
        return;
    }
    Publish();
}

bool CStreamPreviewWnd::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched != m_pSurface || pEvent->type() != QEvent::Paint || m_iDrawType == DRAW_NONE)
    {
        return QWidget::eventFilter(pWatched, pEvent);
    }
    // The surface paints itself first, so that the overlay lands on top. Calling event directly
    // bypasses the event filters, so this function is not entered again; the cast is needed
    // because QWidget makes event protected.
    static_cast<QObject*>(m_pSurface)->event(pEvent);
    // With video running the hook has drawn into the picture already.
    if (!m_pSurface->IsVideoActive())
    {
        const std::shared_ptr<const Overlay> pOverlay = CurrentOverlay();
        QPainter painter(m_pSurface);
        PaintOverlay(painter, *pOverlay, QDateTime::currentDateTime());
    }
    // The paint has been handled above. Passing it on would let the surface paint once more and
    // cover the overlay.
    return true;
}

#include "moc_CStreamPreviewWnd.cpp"
