#pragma once

#include "ModuleCore/SystemStatusOpr.h"

#include <QDate>
#include <QFrame>
#include <QPointer>
#include <QRect>

#include <cstdint>

class QLabel;
class QTimer;
class StatusMoreWidget;

// The clock, the date and the CPU and network gauges at the right end of the first page frame's tab
// row. It watches the program's memory and the calendar date and tells the page frame of both; while
// the mouse rests on it a pop-up shows the logged-in user.
class StatusWidget : public QFrame
{
    Q_OBJECT

public:
    // 1382 MiB of the program's own memory.
    static constexpr uint64_t MemoryLimit = 1382ull * 1048576ull;
    static constexpr int RefreshIntervalMs = 500;

    explicit StatusWidget(QWidget* pParent = nullptr);
    ~StatusWidget() override;

    // The pop-up stays hidden while this window is minimised.
    void SetMainWindow(QWidget* pMainWindow);
    // Ends the sampler's thread; the result is the thread's.
    int32_t StopSampling();

    // A load in percent as lit cells of a ten-cell gauge (0 to 9).
    static int LoadLevel(int iPercent);

    int CpuLevel() const { return m_iCpuLevel; }
    int NetworkLevel() const { return m_iNetworkLevel; }
    QRect CpuBarRect() const { return m_rcCpuBar; }
    QRect NetworkBarRect() const { return m_rcNetworkBar; }
    StatusMoreWidget* MoreWidget() const { return m_pMoreWidget; }
    QString TimeText() const;
    QString DateText() const;

signals:
    void SignalCurrentDateChange(QDate date);
    void SignalMemNotEnough();

public slots:
    void ShowStatus();
    void OnBtnDetailClick();

protected:
    struct Figures
    {
        int iCpuLoad = 0;
        int iNetworkLoad = 0;
        uint64_t uMemory = 0;
    };
    // What the sampler measured last; tests give their own figures and clock.
    virtual Figures ReadFigures() const;
    virtual QDateTime Now() const;

    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void enterEvent(QEnterEvent* pEvent) override;
    void leaveEvent(QEvent* pEvent) override;

private:
    void ShowMoreWidget();
    void PaintBar(QPainter& painter, const QRect& rcBar, int iCellWidth, int iLevel) const;

    QLabel* m_pTimeLabel;
    QLabel* m_pDateLabel;
    QLabel* m_pCpuLabel;
    QLabel* m_pNetworkLabel;
    StatusMoreWidget* m_pMoreWidget;
    SystemStatusOpr m_sampler;
    int m_iCpuLevel = 0;
    int m_iNetworkLevel = 0;
    QRect m_rcCpuBar;
    QRect m_rcNetworkBar;
    QDate m_lastDate;
    QPointer<QWidget> m_pMainWindow;
    QTimer* m_pTimer;
    // The memory notice is given once each time the figure reaches the limit, not on every refresh.
    bool m_bMemNoticeGiven = false;
};
