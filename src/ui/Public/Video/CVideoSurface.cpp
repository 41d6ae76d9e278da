#include "CVideoSurface.h"

#include "Public/HandOff.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPointer>
#include <QResizeEvent>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace
{
// Pictures that arrive within this long of each other are painted in one repaint of their window. A tile
// playing 25 frames a second still shows every one; 64 tiles no longer cost 1600 repaints a second.
constexpr int TICK_MS = 10;
// A tick is on its way: the presents until it runs post nothing more.
std::atomic<bool> g_tickArmed{false};
} // namespace

// Lives on the GUI thread beside the surfaces, one per application.
class CSurfaceTicker : public QObject
{
public:
    static CSurfaceTicker* Existing() { return Pointer(); }
    static CSurfaceTicker* Instance()
    {
        QPointer<CSurfaceTicker>& ticker = Pointer();
        if (ticker.isNull())
        {
            // A new application: a tick armed under the last one never ran.
            g_tickArmed = false;
            ticker = new CSurfaceTicker(QCoreApplication::instance());
        }
        return ticker;
    }
    void Add(CVideoSurface* pSurface) { m_surfaces.push_back(pSurface); }
    void Remove(CVideoSurface* pSurface)
    {
        m_surfaces.erase(std::remove(m_surfaces.begin(), m_surfaces.end(), pSurface), m_surfaces.end());
    }
    // From any thread.
    static void Arm()
    {
        QCoreApplication* pApp = QCoreApplication::instance();
        if (pApp && !g_tickArmed.exchange(true))
            Vexmira::InvokeHanded(pApp,
                                  []
                                  {
                                      QTimer& timer = Instance()->m_timer;
                                      if (!timer.isActive())
                                          timer.start();
                                  });
    }

private:
    static QPointer<CSurfaceTicker>& Pointer()
    {
        static QPointer<CSurfaceTicker> ticker;
        return ticker;
    }
    explicit CSurfaceTicker(QObject* parent) : QObject(parent)
    {
        m_timer.setSingleShot(true);
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(TICK_MS);
        connect(&m_timer, &QTimer::timeout, this, &CSurfaceTicker::Tick);
    }
    void Tick()
    {
        // Cleared before the flags are read: a picture presented meanwhile arms the next tick.
        g_tickArmed = false;
        for (CVideoSurface* pSurface : m_surfaces)
            if (pSurface->m_newPicture.exchange(false))
                pSurface->update();
    }

    QTimer m_timer;
    std::vector<CVideoSurface*> m_surfaces;
};

CVideoSurface::CVideoSurface(QWidget* parent) : QWidget(parent)
{
    // Every pixel is painted here: no background fill, no system double buffer of our own.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    CSurfaceTicker::Instance()->Add(this);
    m_token = VidraSurface_Register(this);
}

CVideoSurface::~CVideoSurface()
{
    // Waits for a present in flight; no tick reaches this object afterwards.
    VidraSurface_Unregister(m_token);
    if (CSurfaceTicker* pTicker = CSurfaceTicker::Existing())
        pTicker->Remove(this);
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
    m_newPicture = true;
    CSurfaceTicker::Arm();
}

QImage CVideoSurface::CurrentImage() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_image.copy();
}

QSize CVideoSurface::PictureSize() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_image.size();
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
    const QSize picture = image.size();
    {
        // Let go under the lock the next picture is presented under, so the reads above are ordered
        // before the player reuses the pixels.
        std::lock_guard<std::mutex> lock(m_mutex);
        image = QImage();
    }
    if (uPresented != m_painted)
    {
        m_painted = uPresented;
        ++m_shown;
    }
    // A picture made for an earlier size leaves a margin until the next one arrives.
    if (picture.width() < width())
        painter.fillRect(picture.width(), 0, width() - picture.width(), height(), Qt::black);
    if (picture.height() < height())
        painter.fillRect(0, picture.height(), picture.width(), height() - picture.height(), Qt::black);
    if (!m_strCaption.isEmpty())
    {
        // Light text on a dark band: readable on any picture, like a camera's own on-screen name. At the
        // foot on the right: the picture's own marks (a camera's corner patch, a time code at the foot on
        // the left) stay in sight even in the small windows of a large split.
        const QImage& band = BandImage(m_captionBand, m_strCaption, Qt::white, std::max(width() - 12, 0));
        const QSize size = band.deviceIndependentSize().toSize();
        painter.drawImage(
            QPoint(std::max(width() - size.width() - 2, 0), std::max(height() - size.height() - 2, 0)), band);
    }
    if (m_bRecordMark)
    {
        // Seen without the mouse over the window, unlike the tool bar's record button.
        const QImage& band =
            BandImage(m_recordBand, QStringLiteral("\u25CF REC"), QColor(255, 40, 40), QWIDGETSIZE_MAX);
        const QSize size = band.deviceIndependentSize().toSize();
        painter.drawImage(QPoint(std::max(width() - size.width() - 2, 0), 2), band);
    }
}

const QImage& CVideoSurface::BandImage(Band& band, const QString& strText, const QColor& color,
                                       int iMaxWidth) const
{
    if (!band.image.isNull() && band.strText == strText && band.color == color && band.iMaxWidth == iMaxWidth)
        return band.image;
    const QFontMetrics metrics(font());
    const QString strShown = metrics.elidedText(strText, Qt::ElideRight, iMaxWidth);
    const QSize size(metrics.horizontalAdvance(strShown) + 8, metrics.height() + 2);
    const qreal dRatio = devicePixelRatioF();
    band.image = QImage(size * dRatio, QImage::Format_ARGB32_Premultiplied);
    band.image.setDevicePixelRatio(dRatio);
    band.image.fill(QColor(0, 0, 0, 150));
    QPainter painter(&band.image);
    painter.setFont(font());
    painter.setPen(color);
    painter.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, strShown);
    band.strText = strText;
    band.color = color;
    band.iMaxWidth = iMaxWidth;
    return band.image;
}

void CVideoSurface::changeEvent(QEvent* event)
{
    // Another font or screen: the bands are laid out anew.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        m_captionBand.image = m_recordBand.image = QImage();
    QWidget::changeEvent(event);
}

void CVideoSurface::SetRecordMark(bool bShown)
{
    if (bShown == m_bRecordMark)
        return;
    m_bRecordMark = bShown;
    update();
}

void CVideoSurface::SetCaption(const QString& strCaption)
{
    if (strCaption == m_strCaption)
        return;
    m_strCaption = strCaption;
    update();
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
