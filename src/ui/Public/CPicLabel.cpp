/*
 * Shows one picture stretched into a label, with an optional selection frame and busy mark.
 * SetPicture and resizeEvent have Decode prepare a pixmap at the drawn size, and paintEvent then
 * only has to copy it. Mouse presses are announced by signal and also passed on to the parent,
 * which is how the thumbnail list learns which label was hit.
 */
#include "CPicLabel.h"

#include "UiUtilities.h"

#include <QFileInfo>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

CPicLabel::CPicLabel(QWidget* pParent)
    : QLabel(pParent), m_pixPicture(GetCachedPixmap(":/images/Import/importStream.png"))
{
}

void CPicLabel::SetPicture(unsigned int uiLsh, const QString& strPath)
{
    m_uiLsh = uiLsh;
    // Paths written with backslashes by older versions name the same file here.
    const QString strLoad = QString(strPath).replace('\\', '/');
    if (!strLoad.isEmpty() && QFileInfo::exists(strLoad))
    {
        // The path is kept as given for GetPath; only the converted copy is used for reading.
        m_strPath = strPath;
        m_strLoaded = strLoad;
        Decode();
    }
    update();
}

void CPicLabel::Decode()
{
    // Camera pictures can be large: decode straight to the drawn size, never the whole picture.
    QImageReader reader(m_strLoaded);
    // Two pixels stay free on each side for the frame, so a 120 x 90 label decodes to 116 x 86.
    // The lower bound of 1 keeps the size valid in a tiny label.
    const QSize target(std::max(1, width() - 4), std::max(1, height() - 4));
    if (reader.supportsOption(QImageIOHandler::ScaledSize))
    {
        reader.setScaledSize(target);
    }
    QImage img = reader.read();
    // Formats whose reader cannot scale arrive at full size and are shrunk here. A failed read
    // leaves a null pixmap, which paintEvent skips.
    if (!img.isNull() && img.size() != target)
    {
        img = img.scaled(target, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
    m_pixPicture = QPixmap::fromImage(img);
    m_sizeDecoded = target;
}

void CPicLabel::SetSelected(bool bSelected)
{
    if (m_bSelected == bSelected)
    {
        return;
    }
    m_bSelected = bSelected;
    update();
}

void CPicLabel::SetAnimation(int iStep)
{
    m_bBusy = iStep != 0;
    if (m_bBusy)
    {
        // Step 1 gives frame 7, step 7 gives frame 1, step 8 gives frame 8, and step 9 starts
        // again at 7.
        m_pixBusy = GetCachedPixmap(QString(":/images/Import/Animation%1.png").arg(8 - iStep % 8));
    }
    update();
}

void CPicLabel::mousePressEvent(QMouseEvent* pEvent)
{
    emit SignalPicLabelClicked();
    // Left unaccepted, so the picture list sees the same press.
    QLabel::mousePressEvent(pEvent);
}

void CPicLabel::mouseDoubleClickEvent(QMouseEvent* pEvent)
{
    emit SignalDoubleClicked(m_uiLsh);
    // The base class calls mousePressEvent, so a double click also emits SignalPicLabelClicked,
    // after SignalDoubleClicked.
    QWidget::mouseDoubleClickEvent(pEvent);
}

void CPicLabel::resizeEvent(QResizeEvent* pEvent)
{
    QLabel::resizeEvent(pEvent);
    // The default image has no file to decode again; paintEvent scales it instead.
    if (!m_strLoaded.isEmpty() && m_sizeDecoded != QSize(std::max(1, width() - 4), std::max(1, height() - 4)))
    {
        Decode();
    }
}

void CPicLabel::paintEvent(QPaintEvent* pEvent)
{
    const int w = width();
    const int h = height();
    {
        // The inner block ends this painter before QLabel paints, since a widget can have only one
        // active painter at a time.
        QPainter painter(this);
        painter.setPen(m_bSelected ? QPen(m_colorFrame, 2.5) : QPen(Qt::NoPen));
        painter.drawRect(QRectF(0, 0, w - 1.2, h - 1.5));
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::NoBrush);
        const QRect area(2, 2, w - 4, h - 4);
        if (!m_pixPicture.isNull())
        {
            painter.drawPixmap(
                area, m_pixPicture.size() == area.size()
                          ? m_pixPicture
                          : m_pixPicture.scaled(area.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
        }
        if (m_bBusy && !m_pixBusy.isNull())
        {
            painter.drawPixmap(QRect(w - 44, h - 44, 44, 44),
                               m_pixBusy.scaled(44, 44, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        }
    }
    QLabel::paintEvent(pEvent);
}

#include "moc_CPicLabel.cpp"
