#pragma once

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>

class CEMapNode;

// A scene of its own with a map picture in a view: what the tests, the gallery and the benchmark put
// markers on before the e-map page assembles them.
class CEMapSceneHarness
{
public:
    CEMapSceneHarness(const QSize& mapSize, const QSize& viewSize);
    ~CEMapSceneHarness();

    QGraphicsScene& Scene() { return m_scene; }
    QGraphicsView& View() { return m_view; }
    CEMapNode* Map() const { return m_pMap; }
    // The scene rectangle painted into an image, without the view.
    QImage Shoot();

    // A floor plan: a soft gradient with a few walls, so markers stand on something.
    static QPixmap FloorPicture(const QSize& size);

private:
    QGraphicsScene m_scene;
    QGraphicsView m_view;
    CEMapNode* m_pMap = nullptr;
};
