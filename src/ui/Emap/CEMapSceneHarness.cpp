/*
 * Builds a scene with a generated floor picture as its map item, shows it in a sized view and can
 * render the scene straight to an image.
 */
#include "CEMapSceneHarness.h"

#include "CEMapNode.h"

#include <QLinearGradient>
#include <QPainter>

CEMapSceneHarness::CEMapSceneHarness(const QSize& mapSize, const QSize& viewSize)
    : m_view(&m_scene), m_pMap(new CEMapNode(FloorPicture(mapSize)))
{
    // The scene owns the map item from here on, so m_pMap is not deleted by the harness.
    m_scene.addItem(m_pMap);
    m_view.resize(viewSize);
}

CEMapSceneHarness::~CEMapSceneHarness() = default;

QImage CEMapSceneHarness::Shoot()
{
    QImage image(m_scene.sceneRect().size().toSize(), QImage::Format_ARGB32);
    // A new QImage has uninitialised pixels; without the fill, spots that no item covers would
    // show garbage.
    image.fill(Qt::black);
    QPainter painter(&image);
    m_scene.render(&painter);
    return image;
}

QPixmap CEMapSceneHarness::FloorPicture(const QSize& size)
{
    QPixmap picture(size);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, QColor(58, 66, 80));
    gradient.setColorAt(1, QColor(38, 44, 54));
    painter.fillRect(picture.rect(), gradient);
    painter.setPen(QPen(QColor(120, 130, 146), 3));
    painter.drawRect(10, 10, size.width() - 20, size.height() - 20);
    painter.drawLine(size.width() / 2, 10, size.width() / 2, size.height() / 3);
    return picture;
}
