#include "CVideoSurface.h"

#include "Public/HandOff.h"

#include <QPainter>
#include <QResizeEvent>

CVideoSurface::CVideoSurface(QWidget* parent) : QWidget(parent)
{
    // Every pixel is painted here: no background fill, no system double buffer of our own.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    m_token = VidraSurface_Register(this);
}

CVideoSurface::~CVideoSurface()
{
    // Waits for a present in flight; a queued repaint dies with this object.
    VidraSurface_Unregister(m_token);
}

QSize CVideoSurface::TargetSize() const
{
    return QSize(m_width.load(), m_height.load());
}

bool CVideoSurface::IsVisible() const
{
    return m_visible.load();
}

void CVideoSurface::Present(const QImage& image)
{
    if (!m_active.load())
        return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_image = image;
        ++m_presented;
    }
    // One queued repaint covers every picture that arrives before it runs.
    if (!m_updatePosted.exchange(true))
        Vexmira::InvokeHanded(this,
                              [this]
                              {
                                  m_updatePosted = false;
                                  update();
                              });
}

QImage CVideoSurface::CurrentImage() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_image;
}

void CVideoSurface::Clear()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_image = QImage();
    }
    update();
}

void CVideoSurface::SetVideoActive(bool bActive)
{
    m_active = bActive;
    if (!bActive)
        Clear();
}

void CVideoSurface::paintEvent(QPaintEvent*)
{
    QImage image;
    uint64_t uPresented = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        image = m_image;
        uPresented = m_presented.load();
    }
    QPainter painter(this);
    if (image.isNull())
    {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    painter.drawImage(0, 0, image);
    if (uPresented != m_painted)
    {
        m_painted = uPresented;
        ++m_shown;
    }
    // A picture made for an earlier size leaves a margin until the next one arrives.
    if (image.width() < width())
        painter.fillRect(image.width(), 0, width() - image.width(), height(), Qt::black);
    if (image.height() < height())
        painter.fillRect(0, image.height(), image.width(), height() - image.height(), Qt::black);
}

void CVideoSurface::resizeEvent(QResizeEvent* event)
{
    m_width = event->size().width();
    m_height = event->size().height();
    QWidget::resizeEvent(event);
}

void CVideoSurface::showEvent(QShowEvent* event)
{
    m_visible = true;
    QWidget::showEvent(event);
}

void CVideoSurface::hideEvent(QHideEvent* event)
{
    m_visible = false;
    QWidget::hideEvent(event);
}

#include "moc_CVideoSurface.cpp"
