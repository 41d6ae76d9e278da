#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

// The title bar of the base dialog: paints the title (shortened to fit), a fill colour, a border
// pixmap and a tiled left strip. Dragging belongs to the window that holds it.
class CTitleWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CTitleWidget(QWidget* pParent = nullptr);

    void SetTitle(const QString& strTitle);
    QString GetTitle() const { return m_strTitle; }
    void SetAlignment(Qt::Alignment alignment);
    Qt::Alignment GetAlignment() const { return Qt::Alignment(m_nAlignment); }
    void SetLeftPixmap(const QPixmap& pixmap) { m_pixLeft = pixmap; }
    void SetBorderPixmap(const QPixmap& pixmap) { m_pixBorder = pixmap; }
    void SetBackgroundColor(const QColor& color) { m_clrBackground = color; }
    void SetTextColor(const QColor& color) { m_clrText = color; }
    QColor GetTextColor() const { return m_clrText; }
    void SetTextMargins(int iLeft, int iTop, int iRight, int iBottom);
    void GetTextMargins(int* pLeft, int* pTop, int* pRight, int* pBottom) const;

    // The text DrawTitle shows in a rectangle of that width; exposed for the rules' tests.
    QString VisibleTitle(int iWidth) const;

protected:
    virtual void DrawTitle(QPainter* pPainter, const QRect& rect);
    virtual void DrawBackground(QPainter* pPainter);
    void paintEvent(QPaintEvent* pEvent) override;

private:
    // Text, flags and rectangle after the shortening rules.
    QString FitTitle(QRect& rect, int& iFlags) const;

    QString m_strTitle;
    quint16 m_nAlignment = Qt::AlignHCenter | Qt::AlignVCenter;
    QPixmap m_pixLeft;
    QPixmap m_pixBorder;
    QColor m_clrBackground;
    QColor m_clrText = Qt::white;
    qint16 m_nLeftMargin = 0;
    qint16 m_nTopMargin = 0;
    qint16 m_nRightMargin = 0;
    qint16 m_nBottomMargin = 0;
};
