#pragma once

#include <QBasicTimer>
#include <QLabel>
#include <QPointer>
#include <QRect>

// The balloon that shows hints and input errors next to a field. One at a time; GUI thread only.
class CToolTip
{
public:
    static void ShowText(const QPoint& ptGlobal, const QString& strText, QWidget* pWidget, const QRect& rect);
    static void ShowText(const QPoint& ptGlobal, const QString& strText, QWidget* pWidget = nullptr);
    static void HideText();
    static void SetFont(const QFont& font);
    static QPalette Palette();
};

// The balloon itself; the style sheet addresses it by class name.
class CToolLabel : public QLabel
{
    Q_OBJECT

public:
    CToolLabel(const QString& strText, QWidget* pParent);
    ~CToolLabel() override;

    static CToolLabel* Instance() { return s_pInstance; }

    void ReuseTip(const QString& strText);
    void HideTip();
    void CloseToolTip();
    void RestartExpireTimer();
    void SetTipRect(QWidget* pWidget, const QRect& rect);
    bool TipChanged(const QPoint& ptLocal, const QString& strText, QWidget* pWidget) const;
    void PlaceTip(const QPoint& ptGlobal, QWidget* pWidget);
    // Where PlaceTip puts the balloon's corner from the given point: below and right of a pointer.
    static QPoint PointerOffset() { return QPoint(2, 21); }
    // The display time of a text: 8 s, plus 40 ms for every character beyond the first 100.
    static int DisplayTime(const QString& strText);
    bool IsHidePending() const { return m_hideTimer.isActive(); }
    int ExpireTimerId() const { return m_expireTimer.timerId(); }

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;
    void timerEvent(QTimerEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    QBasicTimer m_hideTimer;
    QBasicTimer m_expireTimer;
    bool m_bFadingOut = false;
    QPointer<QWidget> m_pWidget;
    QRect m_rect;

    static CToolLabel* s_pInstance;
};
