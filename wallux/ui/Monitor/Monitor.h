#pragma once

#include "PlayWnd/CInterfaceSplitManager.h"
#include "module/MonitorInfo/CMonitorInfoMgr.h"

#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QRect>

#include <array>
#include <map>
#include <memory>
#include <vector>

class QToolButton;

namespace Wallux
{

class MonitorInfo_Base;

// Covers a wall window: the alarm picture in its lower right corner, a centred "X" while disabled.
class AreaLabel : public QLabel
{
public:
    explicit AreaLabel(QWidget* pParent);
    void SetAlarm(bool bAlarm);
    void SetWindowEnabled(bool bEnabled);
    bool IsAlarm() const { return m_bAlarm; }
    bool IsWindowEnabled() const { return m_bWndEnabled; }
    // What the window says of itself: what it decodes, or why a disabled one shows nothing.
    QString StateText() const;
    void SetCaption(const QString& strCaption);
    // A still of what the window decodes, under its caption; a null picture leaves the plain tile.
    void SetPicture(const QPixmap& picture);
    bool HasPicture() const { return !m_picture.isNull(); }

protected:
    void paintEvent(QPaintEvent* pEvent) override;

private:
    bool m_bAlarm = false;
    bool m_bWndEnabled = true;
    QString m_strCaption;
    QPixmap m_picture;
};

// One decoding window of a monitor, or one member output of a big screen.
class MonitorSubArea : public QFrame
{
    Q_OBJECT

public:
    MonitorSubArea(int iWndNo, QWidget* pParent);
    ~MonitorSubArea() override;

    int GetWndNo() const { return m_iWndNo; }
    void SetFrameStyle(int iMonitorType, bool bSelected);
    void Select();
    void Deselect();
    bool IsSelected() const { return m_bSelected; }
    void SetWindowMode(int iMode);
    int GetWindowMode() const { return m_iWndMode; }
    void MarkEnabled(bool bEnabled);
    void SetNameVisible(bool bVisible);
    void SetMonitorId(const MONITORINFO_ID& id) { m_monitorId = id; }
    const MONITORINFO_ID& GetMonitorId() const { return m_monitorId; }
    void RefreshName();
    AreaLabel* GetAreaLabel() const { return m_pAreaLabel; }
    QLabel* GetNameLabel() const { return m_pNameLabel; }

signals:
    void SubAreaClick(int iWndNo);

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;

private:
    const int m_iWndNo;
    bool m_bSelected = false;
    int m_iWndMode = 1;
    int m_iFrameType = 1;
    MONITORINFO_ID m_monitorId;
    AreaLabel* m_pAreaLabel = nullptr;
    QLabel* m_pNameLabel = nullptr;
};

// A big screen's members in a plain rows x columns grid.
class CMainMonitorSplitManger : public CInterfaceSplitManager
{
public:
    bool SetGrid(int iRows, int iColumns) override;
    int GetRows() const { return m_iRows; }
    int GetColumns() const { return m_iColumns; }

private:
    void ShowFirstWindows(int iCount);

    int m_iRows = 0;
    int m_iColumns = 0;
};

// A wall monitor in the scene: its windows, a name strip below them with a close button, the selection
// handles and the decoding menu. What outlives the widget is kept in the monitor information.
class Monitor : public QFrame
{
    Q_OBJECT

public:
    enum RightMenuType
    {
        START_DECODE = 0,
        STOP_DECODE = 1,
        START_CYCLE_DECODE = 2,
        STOP_CYCLE_DECODE = 3,
        OPEN_SOUND = 4,
        CLOSE_SOUND = 5,
        SPLIT_1 = 6,
        SPLIT_4 = 7,
        SPLIT_9 = 8,
        SPLIT_16 = 9,
        DECODER_STATUS = 10,
        ENLARGE = 11,
        RESTORE = 12,
        LOGO_UPLOAD = 13,
        LOGO_SHOW = 14,
        LOGO_HIDE = 15,
        PICTURE_ADJUST = 16,
        MODIFY_SCREEN = 17,
        SET_WIND_TOP = 18,
    };
    Q_ENUM(RightMenuType)

    explicit Monitor(QWidget* pParent = nullptr);
    ~Monitor() override;

    virtual void InitMonitor(int iType);
    virtual bool IsRove() const { return false; }
    virtual void CreateSplitManager();
    virtual void CreateSubAreas(int iCount);
    virtual int HitTestEdge(const QPoint& ptGlobal);
    virtual void ResizeByEdge(int iDx, int iDy, int iEdge);
    virtual void SetMonitorInfo(const MONITORINFO_ID& id);
    virtual void UpdateScale(const MONITORINFO_ID& id);
    virtual void RefreshScale();

    const MONITORINFO_ID& GetMonitorId() const { return m_monitorId; }
    void SetHighlight(int iState);
    int GetHighlight() const { return m_iHighlight; }
    const QColor& GetHighlightColor() const { return m_highlightColor; }
    void SetMenuEnabled(int iEnabled) { m_iMenuEnabled = iEnabled; }
    int IsMenuEnabled() const { return m_iMenuEnabled; }
    void SetCloseButtonVisible(bool bVisible);
    void SelectSubArea(int iWnd, bool bByClick);
    void ClearSelection();
    int GetSelectedWindow() const { return m_iSelectedWnd; }
    // 1 while the TV-wall frame shows the monitor, 0 while the screen configuration does.
    void SetViewMode(int iMode) { m_iViewMode = iMode; }
    int GetViewMode() const { return m_iViewMode; }
    void SetWindowCount(int iCount);
    void SetWindowMode(int iWnd, int iMode);
    void SetSelectedWindowMode(int iMode);
    void EnableSubArea(int iWnd, bool bEnable);
    // The camera and state a window shows; empty clears it.
    void SetWindowCaption(int iWnd, const QString& strCaption);
    void SetWindowPicture(int iWnd, const QPixmap& picture);
    void SetTitle(const QString& strTitle);
    void RefreshTitle();
    bool SetVisibleIfChanged(bool bVisible);
    bool SetParentIfChanged(QWidget* pParent);
    bool GetSelectedWindowRect(QRect& rect) const;
    bool FindWindowRectAt(const QPoint& pt, QRect& rect) const;
    QRect GetFrameRect() const;
    void ReloadGeometry();

    // Parses the cells' shipped layouts into the store every monitor shares, so that the first window
    // that builds monitors does not; false when they do not load.
    static bool PreloadLayouts();
    // The layout for a window count: 1, 4, 8, 9 and 16 have their own, any other count is "1x1-1".
    static QString LayoutForWindowCount(int iCount);
    // The split manager's mode of that layout.
    static int ModeForWindowCount(int iCount);
    // The actions offered to a monitor type, in code order; empty for a type without a menu.
    const std::map<int, QString>& GetMenuActions(int iType) const;
    // The menu the monitor would open on that window: null when it opens none. The caller owns it.
    std::unique_ptr<QMenu> BuildContextMenu(int iWnd);

    const std::vector<MonitorSubArea*>& GetSubAreas() const { return m_vecSubAreas; }
    CInterfaceSplitManager* GetSplitManager() const { return m_pSplitManager.get(); }
    QLabel* GetTitleLabel() const { return m_pTitleLabel; }
    QToolButton* GetCloseButton() const { return m_pCloseButton; }
    QFrame* GetInnerFrame() const { return m_pFrame; }

signals:
    void MonitorAreaClick(Wallux::MONITORINFO_ID id, int iWnd, bool bByClick);
    void MonitorBtnClose(Wallux::MONITORINFO_ID id);
    void MonitorDropSignal(int iGroup, int iStream, Wallux::MONITORINFO_ID id, int iReserved);
    void MonitorRegionRightMenuClick(Wallux::MONITORINFO_ID id, Wallux::Monitor::RightMenuType type);

public slots:
    void OnSubAreaClick(int iWnd);
    void OnBtnClose();
    void OnAreaNumChange(int iOld, int iNew);

protected:
    void SetupUi();
    MonitorSubArea* AddSubArea(int iWnd, bool bTrackAndFilter);
    std::unique_ptr<MonitorInfo_Base> Info() const;
    int MonitorTypeOrZero() const;
    void UpdateHandleRects();
    void ApplyFamilyLook(const char* pszClassName);

    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void contextMenuEvent(QContextMenuEvent* pEvent) override;
    void dragEnterEvent(QDragEnterEvent* pEvent) override;
    void dragMoveEvent(QDragMoveEvent* pEvent) override;
    void dropEvent(QDropEvent* pEvent) override;

    MONITORINFO_ID m_monitorId;
    std::vector<MonitorSubArea*> m_vecSubAreas;
    std::unique_ptr<CInterfaceSplitManager> m_pSplitManager;

private:
    int SubAreaAt(const QPoint& pt, bool bVisibleOnly) const;

    QLabel* m_pTitleLabel = nullptr;
    int m_iHighlight = 1;
    QToolButton* m_pCloseButton = nullptr;
    QFrame* m_pFrame = nullptr;
    int m_iMenuEnabled = 1;
    bool m_bCloseButtonVisible = false;
    std::array<QRect, 8> m_rcHandles;
    QColor m_highlightColor{0, 0, 0, 0};
    int m_iSelectedWnd = -1;
    int m_iViewMode = 1;
    std::map<int, std::map<int, QString>> m_mapActions;
};

// A big screen: its member outputs as a grid of windows, each with the member's name.
class MainMonitor : public Monitor
{
public:
    explicit MainMonitor(QWidget* pParent = nullptr);

    void InitMonitor(int iType) override;
    void CreateSplitManager() override;
    void CreateSubAreas(int iCount) override;
    void SetMonitorInfo(const MONITORINFO_ID& id) override;

protected:
    void mouseMoveEvent(QMouseEvent* pEvent) override;
};

} // namespace Wallux
