#pragma once

#include <QGraphicsView>

class CTabScene;

// Shows the tab bar without scroll bars; the scene is always exactly as large as the view.
class CTabView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit CTabView(CTabScene* pScene, QWidget* pParent = nullptr);

protected:
    void resizeEvent(QResizeEvent* pEvent) override;
};
