#pragma once

#include <QFrame>
#include <QPoint>
#include <QRect>

class QLabel;

// A one-line text window the operator drags within a screen rectangle, placed over a video preview to
// show where an on-screen text of the camera lies. A top-level window positioned in global coordinates.
class CTextFrame : public QFrame
{
    Q_OBJECT

public:
    explicit CTextFrame(QWidget* pParent = nullptr);

    void SetID(int iNumber) { m_iNumber = iNumber; }
    void SetText(const QString& strText);
    static QFont GetFont();
    // The rectangle spanned by the two global points.
    void SetLimitRect(const QPoint& ptTopLeft, const QPoint& ptBottomRight);
    void SetMaxWidth(int iWidth) { setMaximumWidth(iWidth); }

    QLabel* TextLabel() const { return m_pTextLabel; }
    QRect LimitRect() const { return m_rectLimit; }
    bool IsPressed() const { return m_bPressed; }

signals:
    void SignalMouseRelease(int iNumber, QPoint ptPos);
    void SignalMousePressed();

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void enterEvent(QEnterEvent* pEvent) override;
    void leaveEvent(QEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;

private:
    // The text turns blue while the frame is held; the style sheet reads the property.
    void SetPressedLook(bool bPressed);

    QLabel* m_pTextLabel = nullptr;
    bool m_bPressed = false;
    QPoint m_ptPress;
    QRect m_rectLimit;
    int m_iNumber = -1;
};
