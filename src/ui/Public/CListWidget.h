#pragma once

#include "CVexmiraStyle.h"

#include <QListWidget>

// Marks a hovered or selected item only under its icon, with the item's own background brush.
class CListWidgetStyle : public CVexmiraStyle
{
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* pOption, QPainter* pPainter,
                       const QWidget* pWidget = nullptr) const override;
};

// A list worked with the mouse only: no keyboard, left button only, reports when the mouse leaves.
class CListWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit CListWidget(QWidget* pParent = nullptr);
    ~CListWidget() override;

signals:
    void LeaveWidget();

protected:
    bool event(QEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    bool viewportEvent(QEvent* pEvent) override;

private:
    CListWidgetStyle* m_pStyle;
};
