/*
 * Shows one camera's live picture at a fixed size and lets the user draw areas or place text items
 * over it. Mouse events and setters change the areas and items, then ask the surface to repaint;
 * eventFilter catches that paint, lets the surface draw its picture and calls PaintDrawing on top.
 * The draw type decides which of the two a press works on and how many areas there may be. The
 * motion grid is separate state, converted from and to the areas on request. Play states of the
 * stream manager are passed on as signals.
 */
#include "CStreamPreviewWnd.h"

#include "BusinessRelated/PreviewActions.h"
#include "PlayWnd/CPreviewStreamMgr.h"
#include "PreviewEx/Preview/Preview.h"
#include "Public/Video/CVideoSurface.h"

#include <QDateTime>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cstring>

namespace
{

constexpr int WIDTH = 352;
// In 16-pixel cells the picture is 352 / 16 = 22 wide and 288 / 16 = 18 high, or 240 / 16 = 15
// with the NTSC height. SetVideoStandard uses the same row counts.
constexpr int PAL_LINES = 288;
constexpr int NTSC_LINES = 240;

// Marks an unused slot. A default QRect will not do: its right and bottom are -1, so IsCleared
// would take it for a drawn area.
QRect Cleared()
{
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
    // The right and bottom edges are outside, so a point at x = 16 belongs to the second cell and
    // not to both.
    return pt.x() >= rc.left() && pt.x() < rc.right() && pt.y() >= rc.top() && pt.y() < rc.bottom();
}

// 37 gives 32. The division truncates toward zero, so this rounds down only for values from 0 up,
// which Clamp ensures for a drag.
int FloorToCell(int v)
{
    return v / CStreamPreviewWnd::CELL * CStreamPreviewWnd::CELL;
}

// 37 gives 48, while 32 is on a boundary and stays 32.
int CeilToCell(int v)
{
    return (v + CStreamPreviewWnd::CELL - 1) / CStreamPreviewWnd::CELL * CStreamPreviewWnd::CELL;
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
    // The filter is what gets the drawing on screen: without it the surface would paint just its
    // video.
    m_pSurface->installEventFilter(this);
    m_arrAreas.fill(Cleared());
    for (Item& item : m_items)
    {
        item.rc = Cleared();
    }
    connect(m_pStreamMgr, &CPreviewStreamMgr::UpdatePlayStateSig, this, &CStreamPreviewWnd::OnPlayState);
}

CStreamPreviewWnd::~CStreamPreviewWnd()
{
    Release();
}

Vexmira::CPreviewStream* CStreamPreviewWnd::Preview() const
{
    return m_pStreamMgr == nullptr ? nullptr : m_pStreamMgr->GetPreview();
}

// Returns false without a signal if there is no preview object; a failed start also emits the
// failure signal. The surface is made active before its window handle goes to the player, and is
// switched back if the start fails.
bool CStreamPreviewWnd::StartPreview(const Vexmira::CHandle<Vexmira::CStream>& hStream)
{
    Vexmira::CPreviewStream* pPreview = Preview();
    if (pPreview == nullptr)
    {
        return false;
    }
    m_pSurface->SetVideoActive(true);
    if (!g_StartPreview(pPreview, hStream, m_pSurface->WindowHandle(), parentWidget()))
    {
        m_pSurface->SetVideoActive(false);
        emit SingalPreviewFailed();
        return false;
    }
    return true;
}

// May be called with nothing running: the stream is stopped only while previewing, but the surface
// is cleared in either case so no last frame stays behind.
void CStreamPreviewWnd::StopPreview()
{
    Vexmira::CPreviewStream* pPreview = Preview();
    if (pPreview != nullptr && pPreview->IsPreviewing())
    {
        pPreview->StopPreview();
    }
    m_pSurface->Clear();
    m_pSurface->SetVideoActive(false);
}

void CStreamPreviewWnd::Release()
{
    StopPreview();
}

bool CStreamPreviewWnd::IsReady() const
{
    Vexmira::CPreviewStream* pPreview = Preview();
    return pPreview != nullptr && pPreview->IsPreviewing();
}

// Changes the height and the row count together, since GridFromAreas, AreasFromGrid and AreaLimit
// count by m_iGridRows. Areas already drawn are not adjusted.
void CStreamPreviewWnd::SetVideoStandard(bool bNtsc)
{
    const int iLines = bNtsc ? NTSC_LINES : PAL_LINES;
    m_iGridRows = bNtsc ? 15 : 18;
    setFixedSize(WIDTH, iLines);
    m_pSurface->setGeometry(0, 0, WIDTH, iLines);
}

void CStreamPreviewWnd::OnPlayState(int iState, uint)
{
    switch (iState)
    {
    case Vexmira::CBasePreview::STATE_STARTED:
    // Both states lead to the same signal, so a receiver has to cope with getting it twice for one
    // start.
    case Vexmira::CBasePreview::STATE_CONNECTED:
        emit SingalPreviewStarted();
        break;
    case Vexmira::CBasePreview::STATE_STOPPED:
        emit SignalPreviewStopped();
        break;
    case Vexmira::CBasePreview::STATE_CONNECT_FAILED:
        emit SingalPreviewFailed();
        break;
    default:
        break;
    }
}

// Device coordinates are twice the preview's: (16, 32, 32, 48) becomes (32, 64, 64, 96). setCoords
// keeps the edges as they are, where a width would bring in QRect's off-by-one.
QRect CStreamPreviewWnd::PreviewToDevice(const QRect& rc)
{
    QRect out;
    out.setCoords(rc.left() * 2, rc.top() * 2, rc.right() * 2, rc.bottom() * 2);
    return out;
}

// Halving drops the remainder, so an odd device coordinate such as 33 becomes 16 and returns as
// 32.
QRect CStreamPreviewWnd::DeviceToPreview(const QRect& rc)
{
    QRect out;
    out.setCoords(rc.left() / 2, rc.top() / 2, rc.right() / 2, rc.bottom() / 2);
    return out;
}

void CStreamPreviewWnd::SetDrawType(int iType)
{
    m_iDrawType = iType;
    // A drag begun in one mode must not go on in another, where its index would mean something
    // else.
    m_drag = Drag::None;
    m_pSurface->update();
}

void CStreamPreviewWnd::SetDrawEnabled(bool bEnabled)
{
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
        m_arrAreas[iIndex] = rc;
        m_pSurface->update();
    }
}

void CStreamPreviewWnd::ClearAreas()
{
    m_arrAreas.fill(Cleared());
    m_iSelected = -1;
    m_pSurface->update();
}

int CStreamPreviewWnd::AreaCount() const
{
    return static_cast<int>(
        std::count_if(m_arrAreas.begin(), m_arrAreas.end(), [](const QRect& rc) { return !IsCleared(rc); }));
}

void CStreamPreviewWnd::SetSelectedArea(int iIndex)
{
    m_iSelected = iIndex >= 0 && iIndex < MAX_AREAS ? iIndex : -1;
    m_pSurface->update();
}

uint8_t CStreamPreviewWnd::GridCell(int iRow, int iCol) const
{
    return iRow >= 0 && iRow < GRID_ROWS && iCol >= 0 && iCol < GRID_COLS ? m_grid[iRow][iCol] : 0;
}

// Asks for no repaint, because the grid itself is not drawn; AreasFromGrid makes it visible.
void CStreamPreviewWnd::SetGridCell(int iRow, int iCol, uint8_t uValue)
{
    if (iRow >= 0 && iRow < GRID_ROWS && iCol >= 0 && iCol < GRID_COLS)
    {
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

// Rebuilds the grid from scratch by marking the cells under the areas. An area (16, 32, 48, 64)
// marks rows 2 and 3 in columns 1 and 2. A cleared area ends at row 0 and marks nothing, and
// limits beyond the grid are cut off.
void CStreamPreviewWnd::GridFromAreas()
{
    ClearGrid();
    const int iAreas = std::min(MAX_AREAS, m_iGridRows * GRID_USED_COLS);
    for (int i = 0; i < iAreas; ++i)
    {
        const QRect& rc = m_arrAreas[i];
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

// Turns each set cell into an area of its own until the slots run out, row by row. The way there
// and back therefore splits areas: the 2 x 2 cells of the example above return as four areas.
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
                m_arrAreas[iNext++].setCoords(CELL * c, CELL * r, CELL * c + CELL, CELL * r + CELL);
            }
        }
    }
    m_pSurface->update();
}

QRect CStreamPreviewWnd::DisplayItem(int iIndex) const
{
    return iIndex >= 0 && iIndex < DISPLAY_ITEMS ? m_items[iIndex].rc : Cleared();
}

// Moves the corner and leaves the size, which comes from the text when the item is next painted.
void CStreamPreviewWnd::SetDisplayItemPos(int iIndex, const QPoint& pt)
{
    if (iIndex >= 0 && iIndex < DISPLAY_ITEMS)
    {
        m_items[iIndex].rc.moveTopLeft(pt);
        m_pSurface->update();
    }
}

QByteArray CStreamPreviewWnd::DisplayText(int iIndex) const
{
    if (iIndex < 0 || iIndex >= DISPLAY_ITEMS)
    {
        return {};
    }
    const auto& text = m_items[iIndex].text;
    // Text that fills the whole slot has no terminating zero, so the length is bounded by the
    // slot.
    return QByteArray(text.data(), static_cast<qsizetype>(strnlen(text.data(), text.size())));
}

void CStreamPreviewWnd::SetDisplayText(int iIndex, const QByteArray& text)
{
    if (iIndex >= 0 && iIndex < DISPLAY_ITEMS)
    {
        auto& slot = m_items[iIndex].text;
        // Zeroing first removes the tail of a longer old text; text longer than the slot is cut
        // off.
        slot.fill(0);
        std::memcpy(slot.data(), text.constData(), std::min<size_t>(text.size(), slot.size()));
        m_pSurface->update();
    }
}

void CStreamPreviewWnd::SetSelectedItem(int iIndex)
{
    m_iSelectedItem = iIndex >= 0 && iIndex < DISPLAY_ITEMS ? iIndex : -1;
    m_pSurface->update();
}

void CStreamPreviewWnd::ClearDisplayItems()
{
    for (Item& item : m_items)
    {
        item.rc = Cleared();
        item.text.fill(0);
    }
    m_pSurface->update();
}

QString CStreamPreviewWnd::TimeText(const QDateTime& when)
{
    const QDate d = when.date();
    const QTime t = when.time();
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

// For the time item the first byte of its text serves as an on/off mark, as ItemText shows the
// clock and not the stored text.
bool CStreamPreviewWnd::ItemShown(int iIndex) const
{
    return iIndex == ITEM_TIME ? m_items[iIndex].text[0] != 0 : !DisplayText(iIndex).isEmpty();
}

// Measures the item with the surface's font, the one PaintDrawing uses, so hit test and picture
// agree. The 4 extra pixels leave a margin around the centred text.
QRect CStreamPreviewWnd::SizedItem(int iIndex) const
{
    const QFontMetrics metrics = m_pSurface->fontMetrics();
    const QPoint at = m_items[iIndex].rc.topLeft();
    QRect rc;
    rc.setCoords(at.x(), at.y(), at.x() + metrics.horizontalAdvance(ItemText(iIndex)) + 4,
                 at.y() + metrics.height());
    return rc;
}

// The number of area slots in use for the current mode. Overlay mode gives 0, since its presses
// are handled before areas are considered.
int CStreamPreviewWnd::AreaLimit() const
{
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

// Where areas overlap, the one with the lowest index is found.
int CStreamPreviewWnd::AreaAt(const QPoint& pt, int iFirst, int iEnd) const
{
    for (int i = iFirst; i < iEnd; ++i)
    {
        if (!IsCleared(m_arrAreas[i]) && Covers(m_arrAreas[i], pt))
        {
            return i;
        }
    }
    return -1;
}

// Width and height themselves are allowed, because right and bottom edges lie outside an area; one
// less would keep a drag from reaching the last pixel.
QPoint CStreamPreviewWnd::Clamp(const QPoint& pt) const
{
    return {std::clamp(pt.x(), 0, width()), std::clamp(pt.y(), 0, height())};
}

// Sorts the two corners, so a drag may go in any direction. From (20, 20) to (40, 50) privacy mode
// yields just that rectangle, while the cell modes widen it to (16, 16, 48, 64).
QRect CStreamPreviewWnd::DragRect(const QPoint& ptEnd) const
{
    const QPoint a = m_ptDragStart;
    const QPoint b = Clamp(ptEnd);
    QRect rc;
    rc.setCoords(std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::max(a.x(), b.x()),
                 std::max(a.y(), b.y()));
    if (m_iDrawType != DRAW_PRIVACY)
    {
        // The other area modes work in whole cells of the motion grid.
        rc.setCoords(FloorToCell(rc.left()), FloorToCell(rc.top()), std::min(CeilToCell(rc.right()), width()),
                     std::min(CeilToCell(rc.bottom()), height()));
    }
    return rc;
}

// In overlay mode a press picks an item to move. In the area modes it selects the area under the
// pointer, or on free ground starts a new one in the first cleared slot; with no slot left it just
// drops the selection.
void CStreamPreviewWnd::mousePressEvent(QMouseEvent* pEvent)
{
    if (!m_bDrawEnabled || pEvent->button() != Qt::LeftButton || m_iDrawType == DRAW_NONE)
    {
        QWidget::mousePressEvent(pEvent);
        return;
    }
    const QPoint pt = Clamp(pEvent->position().toPoint());
    m_drag = Drag::None;
    if (m_iDrawType == DRAW_OVERLAY)
    {
        m_iSelectedItem = -1;
        // The last painted item lies on top.
        for (int i = DISPLAY_ITEMS - 1; i >= 0; --i)
        {
            if (ItemShown(i) && Covers(SizedItem(i), pt))
            {
                m_iSelectedItem = i;
                m_drag = Drag::MoveItem;
                // Remembering where the item was gripped keeps it from jumping its corner to the
                // pointer.
                m_ptItemOffset = pt - m_items[i].rc.topLeft();
                break;
            }
        }
        m_pSurface->update();
        return;
    }
    const int iLimit = AreaLimit();
    m_iSelected = AreaAt(pt, 0, iLimit);
    if (m_iSelected < 0)
    {
        int iFree = -1;
        for (int i = 0; i < iLimit && iFree < 0; ++i)
        {
            iFree = IsCleared(m_arrAreas[i]) ? i : -1;
        }
        if (iFree >= 0)
        {
            m_drag = Drag::NewArea;
            m_iDragIndex = iFree;
            m_ptDragStart = pt;
            m_arrAreas[iFree] = DragRect(pt);
        }
    }
    m_pSurface->update();
}

void CStreamPreviewWnd::mouseMoveEvent(QMouseEvent* pEvent)
{
    const QPoint pt = pEvent->position().toPoint();
    if (m_drag == Drag::NewArea)
    {
        m_arrAreas[m_iDragIndex] = DragRect(pt);
        m_pSurface->update();
    }
    else if (m_drag == Drag::MoveItem)
    {
        const QRect sized = SizedItem(m_iSelectedItem);
        const QPoint at = pt - m_ptItemOffset;
        // Keeps the whole text inside the window. The inner max() matters for text wider than the
        // window: std::clamp requires that its upper bound is not below the lower one.
        m_items[m_iSelectedItem].rc.moveTopLeft(
            {std::clamp(at.x(), 0, std::max(0, width() - sized.width())),
             std::clamp(at.y(), 0, std::max(0, height() - sized.height()))});
        m_pSurface->update();
    }
}

void CStreamPreviewWnd::mouseReleaseEvent(QMouseEvent* pEvent)
{
    // Applies the release position first, as it may differ from the last move seen.
    mouseMoveEvent(pEvent);
    if (m_drag == Drag::NewArea)
    {
        QRect& rc = m_arrAreas[m_iDragIndex];
        if (rc.right() <= rc.left() || rc.bottom() <= rc.top())
        {
            // A click draws nothing.
            rc = Cleared();
        }
        else
        {
            m_iSelected = m_iDragIndex;
        }
        m_pSurface->update();
    }
    m_drag = Drag::None;
}

// Takes over the surface's paint unless nothing is to be drawn. Calling event() directly does not
// pass through event filters again, so there is no recursion, and the QObject cast is needed
// because QWidget declares event() protected. Returning true stops Qt from painting the surface a
// second time over the drawing.
bool CStreamPreviewWnd::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched != m_pSurface || pEvent->type() != QEvent::Paint || m_iDrawType == DRAW_NONE)
    {
        return QWidget::eventFilter(pWatched, pEvent);
    }
    // The picture first, then the drawing over it, within the surface's own paint.
    static_cast<QObject*>(m_pSurface)->event(pEvent);
    QPainter painter(m_pSurface);
    PaintDrawing(painter);
    return true;
}

void CStreamPreviewWnd::PaintDrawing(QPainter& painter)
{
    if (m_iDrawType == DRAW_OVERLAY)
    {
        // The privacy zones stay in sight, shaded, while the items are placed around them.
        for (int i = 0; i < MAX_PRIVACY; ++i)
        {
            const QRect& rc = m_arrAreas[i];
            if (!IsCleared(rc))
            {
                // Width and height are computed from the edges, since QRect::width() would add one
                // pixel to areas stored this way.
                painter.fillRect(QRect(rc.left(), rc.top(), rc.right() - rc.left(), rc.bottom() - rc.top()),
                                 QColor(0, 0, 0, 160));
            }
        }
        painter.setFont(m_pSurface->font());
        for (int i = 0; i < DISPLAY_ITEMS; ++i)
        {
            if (!ItemShown(i))
            {
                continue;
            }
            // Stores the measured size, so DisplayItem returns the rectangle as last painted.
            m_items[i].rc = SizedItem(i);
            const QRect& rc = m_items[i].rc;
            const QRect box(rc.left(), rc.top(), rc.right() - rc.left(), rc.bottom() - rc.top());
            painter.setPen(Qt::white);
            painter.drawText(box, Qt::AlignCenter, ItemText(i));
            if (i == m_iSelectedItem)
            {
                painter.setPen(QColor(255, 64, 64));
                // drawRect with a one-pixel pen reaches one pixel past width and height, so the
                // frame is pulled in to stay within the box.
                painter.drawRect(box.adjusted(0, 0, -1, -1));
            }
        }
        return;
    }
    const int iLimit = AreaLimit();
    for (int i = 0; i < iLimit; ++i)
    {
        const QRect& rc = m_arrAreas[i];
        if (IsCleared(rc))
        {
            continue;
        }
        const QRect box(rc.left(), rc.top(), rc.right() - rc.left(), rc.bottom() - rc.top());
        if (m_iDrawType == DRAW_PRIVACY)
        {
            painter.fillRect(box, QColor(0, 0, 0, 160));
        }
        painter.setPen(i == m_iSelected ? QColor(255, 255, 0) : QColor(255, 64, 64));
        painter.drawRect(box.adjusted(0, 0, -1, -1));
    }
}

#include "moc_CStreamPreviewWnd.cpp"
