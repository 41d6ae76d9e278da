#pragma once

#include "CBottomBarPopup.h"

#include <memory>

namespace Ui
{
class CyclePreviewCtrl;
}

// The cycle-preview settings: cycle in one window or over all windows, and the dwell time per camera
// in five steps from 20 s to 5 min.
class CCyclePreviewParams : public CBottomBarPopup
{
    Q_OBJECT

public:
    explicit CCyclePreviewParams(QWidget* pParent);
    ~CCyclePreviewParams() override;

    void SetEditable(bool bEditable);
    void SetMoreWindows(bool bMore);
    bool IsMoreWindows() const;
    // A time between the steps shows at the next lower one.
    void SetDwellTime(unsigned int uSeconds);
    int GetDwellTime() const;

    Ui::CyclePreviewCtrl* Form() const { return m_pUi.get(); }

private:
    std::unique_ptr<Ui::CyclePreviewCtrl> m_pUi;
};
