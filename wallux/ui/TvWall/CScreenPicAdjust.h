#pragma once

#include "module/MonitorInfo/MONITORINFO_ID.h"

#include "Public/CBaseDialog.h"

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

// Shifts a monitor's picture on its decoder output: each press of a direction sends the new offset at once.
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

public slots:
    void OnIncrease();
    void OnDecrease();

private:
    void Move(QObject* pButton);

    std::unique_ptr<Ui::dlgScreenPicAdjust> m_pForm;
    MONITORINFO_ID m_monitorId;
    int m_iX = 0;
    int m_iY = 0;
};

} // namespace Wallux
