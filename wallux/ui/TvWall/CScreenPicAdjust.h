#pragma once

#include "module/MonitorInfo/MONITORINFO_ID.h"
#include "module/TvwallCtrl/CTvwallCtrl.h"

#include "Public/CBackgroundJob.h"
#include "Public/CBaseDialog.h"

#include <deque>
#include <memory>

namespace Ui
{
class dlgScreenPicAdjust;
}

class QAbstractButton;
class QLabel;
class QSlider;

namespace Wallux
{

// Shifts a monitor's picture on its decoder output: each press of a direction sends the new offset from a
// worker, in the order pressed, one after the other.
class CScreenPicAdjust : public CBaseDialog
{
    Q_OBJECT

public:
    explicit CScreenPicAdjust(QWidget* pParent);
    ~CScreenPicAdjust() override;

    bool SetMonitorInfoID(const MONITORINFO_ID& id);
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

    // Read access for the frame's tests.
    QAbstractButton* PadButton(const char* pszName) const;
    QSlider* StepSlider() const;
    QLabel* PositionLabel() const;
    // True while a shift is out or waits for its turn.
    bool IsAdjusting() const { return m_shift.IsPending() || !m_dqShifts.empty(); }

public slots:
    void OnIncrease();
    void OnDecrease();

private:
    void Move(QObject* pButton);
    void Send(int iType, int iValue);
    void SendNext();

    std::unique_ptr<Ui::dlgScreenPicAdjust> m_pForm;
    MONITORINFO_ID m_monitorId;
    int m_iX = 0;
    int m_iY = 0;
    CBackgroundJob m_shift;
    std::deque<tagPicAdjustJob> m_dqShifts;
};

} // namespace Wallux
