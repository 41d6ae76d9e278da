#pragma once

#include "InfoMgr/CHandle.h"

#include <QByteArray>
#include <QRect>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>

class CPreviewStreamMgr;
class QDateTime;
class QPainter;
class QTimer;
class CVideoSurface;
class StreamConfigPreviewThread;
namespace Vexmira
{
class CPreviewStream;
class CStream;
} // namespace Vexmira

// The camera settings page's live picture of the chosen camera, 352 pixels wide and 288 (240 for
// NTSC) high: the page's coordinates, half the device's. Over the video it draws the areas the pages
// edit (motion cells, the tampering rectangle, privacy zones, the overlay items) and lets the user
// draw and pick them with the mouse.
class CStreamPreviewWnd : public QWidget
{
    Q_OBJECT

public:
    enum DrawType
    {
        DRAW_NONE = 0,
        DRAW_MOTION = 1,
        DRAW_TAMPER = 2,
        DRAW_PRIVACY = 3,
        DRAW_OVERLAY = 4,
    };
    static constexpr int MAX_AREAS = 396;
    static constexpr int GRID_ROWS = 64;
    static constexpr int GRID_COLS = 96;
    static constexpr int GRID_USED_COLS = 22;
    static constexpr int CELL = 16;
    static constexpr int MAX_PRIVACY = 4;
    static constexpr int DISPLAY_ITEMS = 10;
    static constexpr int ITEM_NAME = 8;
    static constexpr int ITEM_TIME = 9;
    static constexpr int ITEM_TEXT_BYTES = 44;

    // The device keeps areas at twice the preview's scale.
    static QRect PreviewToDevice(const QRect& rc);
    static QRect DeviceToPreview(const QRect& rc);

    explicit CStreamPreviewWnd(QWidget* pParent);
    ~CStreamPreviewWnd() override;

    // Both post a request to the preview's worker; the outcome comes back as one of the signals.
    bool StartPreview(const Vexmira::CHandle<Vexmira::CStream>& hStream);
    void StopPreview();
    // Stops the video for good (the program closes): the draw hook goes first, then the worker,
    // which stops the preview.
    void Release();
    // True while the preview's video runs.
    bool IsReady() const;
    StreamConfigPreviewThread* PreviewThread() const { return m_pPreviewThread; }
    // True: 240 lines and 15 grid rows; false: 288 and 18.
    void SetVideoStandard(bool bNtsc);
    int GridRows() const { return m_iGridRows; }
    Vexmira::CPreviewStream* Preview() const;
    CVideoSurface* Surface() const { return m_pSurface; }

    void SetDrawType(int iType);
    int GetDrawType() const { return m_iDrawType; }
    void SetDrawEnabled(bool bEnabled);
    bool IsDrawEnabled() const { return m_bDrawEnabled; }

    // Areas in preview coordinates, their edges as left, top, right and bottom; a cleared one is all zero.
    QRect Area(int iIndex) const;
    void SetArea(int iIndex, const QRect& rc);
    void ClearAreas();
    int AreaCount() const; // the areas that are not cleared
    int SelectedArea() const { return m_iSelected; }
    void SetSelectedArea(int iIndex);

    // The motion grid: 1 marks a cell.
    uint8_t GridCell(int iRow, int iCol) const;
    void SetGridCell(int iRow, int iCol, uint8_t uValue);
    void ClearGrid();
    void GridFromAreas();
    void AreasFromGrid();

    // Display items 0 to 7 are the text overlays, 8 the camera name, 9 the date and time (shown while
    // the first byte of its slot is not zero). The page sets the top left; painting sizes them to their text.
    QRect DisplayItem(int iIndex) const;
    void SetDisplayItemPos(int iIndex, const QPoint& pt);
    QByteArray DisplayText(int iIndex) const;
    void SetDisplayText(int iIndex, const QByteArray& text);
    int SelectedItem() const { return m_iSelectedItem; }
    void SetSelectedItem(int iIndex);
    // All ten items cleared: no position, no text.
    void ClearDisplayItems();
    // What item 9 shows at a time.
    static QString TimeText(const QDateTime& when);

    // What the draw hook paints: published by the GUI thread after each change, only read by the
    // player's drawing thread.
    struct Overlay
    {
        int iMode = DRAW_NONE;
        int iAreaLimit = 0;
        int iSelected = -1;
        std::array<QRect, MAX_AREAS> areas{};
        int iSelectedItem = -1;
        std::array<QRect, DISPLAY_ITEMS> items{};
        std::array<QString, DISPLAY_ITEMS> texts{}; // empty: not shown; the time's is formatted at draw
        QSize size;
    };
    std::shared_ptr<const Overlay> CurrentOverlay() const;
    static void PaintOverlay(QPainter& painter, const Overlay& overlay, const QDateTime& now);

signals:
    void SignalPreviewStopped();
    void SingalPreviewStarted();
    void SingalPreviewFailed();

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;

private slots:
    void CheckPlayState();
    void OnPreviewStopped();
    void OnPreviewStarted();
    void OnPreviewFailed();
    void OnNotice(const QString& strText);

private:
    static void DrawCallback(int32_t iPort, QPainter* pPainter, void* pUser);
    void Publish();
    void RegisterDraw();

    struct Item
    {
        QRect rc;
        std::array<char, ITEM_TEXT_BYTES> text{};
    };

    void OnPlayState(int iState, uint uStreamLsh);
    QString ItemText(int iIndex) const;
    bool ItemShown(int iIndex) const;
    QRect SizedItem(int iIndex) const;
    int AreaAt(const QPoint& pt, int iFirst, int iEnd) const;
    int AreaLimit() const;
    QPoint Clamp(const QPoint& pt) const;
    // Motion and tampering areas lie on the 16-pixel grid; privacy zones do not.
    bool Snaps() const;
    QPoint Snap(const QPoint& pt) const;
    // An area after a gesture: on the grid where the mode has one, its edges in order.
    QRect Finished(const QRect& rc) const;
    void UpdateHoverHandle(const QPoint& pt, bool bOverArea);
    void ResizeBy(const QPoint& delta);
    void MoveBy(const QPoint& delta);
    void SetCursorShape(Qt::CursorShape shape);

    CPreviewStreamMgr* m_pStreamMgr = nullptr;
    StreamConfigPreviewThread* m_pPreviewThread = nullptr;
    QTimer* m_pCheckTimer = nullptr;
    mutable std::mutex m_mtxOverlay;
    std::shared_ptr<const Overlay> m_pOverlay;
    CVideoSurface* m_pSurface = nullptr;
    int m_iGridRows = 18;

    int m_iDrawType = DRAW_NONE;
    bool m_bDrawEnabled = false;
    std::array<QRect, MAX_AREAS> m_arrAreas{};
    int m_iSelected = -1;
    std::array<std::array<uint8_t, GRID_COLS>, GRID_ROWS> m_grid{};
    std::array<Item, DISPLAY_ITEMS> m_items{};
    int m_iSelectedItem = -1;

    // The press being dragged: a new area (index), the selected area moved or resized by the last
    // point, or an item moved by the offset of its corner.
    enum class Drag
    {
        None,
        NewArea,
        MoveArea,
        Resize,
        MoveItem,
    };
    Drag m_drag = Drag::None;
    int m_iDragIndex = -1;
    int m_iResizeHandle =
        -1; // 0 top-left, 1 bottom-left, 2 top-right, 3 bottom-right, 4 left, 5 top, 6 right, 7 bottom
    QPoint m_ptDragStart;
    QPoint m_ptItemOffset;
};
