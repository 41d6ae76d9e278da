#pragma once

#include <QColor>
#include <QGraphicsObject>
#include <QGraphicsView>
#include <QPointer>
#include <QTimer>

#include <cstdint>
#include <memory>

class IEMapPage;
class QMenu;

// What camera and hot-region markers share: an icon above a name band, corner marks when selected, a
// blinking alarm badge, a centre kept at its place on the picture at every zoom, and the mouse rules
// of view and edit mode.
class CEMapMarker : public QGraphicsObject
{
    Q_OBJECT

public:
    CEMapMarker(QGraphicsView* pView, QGraphicsItem* pParent);
    ~CEMapMarker() override;

    void SetEditMode(bool bEdit);
    bool IsEditMode() const { return m_bEditMode; }
    void SetName(const QString& strName);
    QString GetName() const { return m_strName; }
    void SetIndex(int iIndex);
    int GetIndex() const { return m_iIndex; }
    void SetSelected(bool bSelected);
    bool IsSelected() const { return m_bSelected; }
    void SetMultiSelected(bool bMulti);
    bool IsMultiSelected() const { return m_bMultiSelected; }
    void SetColor(const QColor& color);
    // A hot spot's or hot zone's stored Color; -1 (none) is the default green, not white.
    void SetStoredColor(int32_t iStored);
    QColor GetColor() const { return m_color; }
    void SetIconType(int iType);
    int GetIconType() const { return m_iIconType; }
    QString GetIconPath() const { return m_strIconPath; }
    bool SetPage(IEMapPage* pPage);
    void SetPosSaveEnabled(bool bEnabled);
    // False when there is no anchor (no parent item, or no view: then only the size is written).
    bool GetPopupAnchor(QPointF& point, int& iWidth, int& iHeight) const;

    bool IsAlarmOn() const { return m_bAlarmOn; }
    bool GetBlinkPhase() const { return m_bBlinkPhase; }
    QMenu* AlarmListMenu() const { return m_pAlarmMenu.get(); }
    QPointF GetRelativeCentre() const { return {m_dRelX, m_dRelY}; }

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* pPainter, const QStyleOptionGraphicsItem* pOption, QWidget* pWidget) override;

    // The pictures are decoded once per path and size.
    static QPixmap CachedPixmap(const QString& strPath, const QSize& size = QSize());
    static QColor DefaultColor() { return {146, 189, 86, 255}; }

public slots:
    void SavePos();
    void ParentItemSizeChanged(double dScale);

protected:
    virtual QString IconPathFor(int iType) const = 0;
    virtual void EmitClicked(bool bCtrlInEdit) = 0;
    virtual void EmitWritePos(double x, double y) = 0;
    virtual void EmitDoubleClicked() = 0;
    // A left release in view mode off the badge (or on it without an alarm).
    virtual void OnViewRelease() {}
    virtual void OnViewDoubleClick() {}
    virtual QMenu* ViewMenu() = 0;
    virtual QMenu* EditMenu() = 0;
    virtual QMenu* MultiMenu() = 0;

    void SetAlarmOn(bool bOn);
    void Blink();
    void PopupAlarmMenu();
    IEMapPage* Page() const { return m_pPage; }
    QGraphicsView* View() const { return m_pView; }
    // The badge's rectangle, for hits and for the shape.
    QRect BadgeRect() const;

    void contextMenuEvent(QGraphicsSceneContextMenuEvent* pEvent) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* pEvent) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* pEvent) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* pEvent) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* pEvent) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

    std::unique_ptr<QMenu> m_pAlarmMenu;

private:
    void FollowClock(bool bFollow);

    QPointer<QGraphicsView> m_pView;
    bool m_bSelected = false;
    bool m_bEditMode = true;
    bool m_bMultiSelected = false;
    int m_iWidth = 90;
    int m_iHeight = 80;
    int m_iLabelHeight = 20;
    QString m_strName;
    int m_iIndex = -1;
    QTimer* m_pSaveTimer = nullptr;
    double m_dRelX = 0.0;
    double m_dRelY = 0.0;
    bool m_bTrackRelative = true;
    bool m_bAlarmOn = false;
    bool m_bBlinkPhase = false;
    QColor m_color = DefaultColor();
    int m_iIconType = 0;
    QString m_strIconPath;
    IEMapPage* m_pPage = nullptr;
    bool m_bDblClickInEdit = false;
    bool m_bSaveEnabled = false;
    bool m_bFollowingClock = false;
};
