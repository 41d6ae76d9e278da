#pragma once

#include "Public/CBaseDialog.h"

#include <cstdint>
#include <memory>

namespace Ui
{
class CRemoteControlSet;
} // namespace Ui

// Sends a device's remote-control commands at once: arm (with a delay) or disarm, and the learning of a
// wireless remote control or of a wireless door detector. OK and Cancel only close it.
class CRemoteControlSet : public CBaseDialog
{
    Q_OBJECT

public:
    explicit CRemoteControlSet(QWidget* pParent = nullptr);
    ~CRemoteControlSet() override;

    void SetUserID(int32_t lUserID) { m_lUserID = lUserID; }
    Ui::CRemoteControlSet* Form() const { return m_pUi.get(); }

public slots:
    void OnOneKeyArm();
    void OnOneKeyStudy();
    void OnDelayTimeChanged(int iIndex);
    void OnChangeStudyMode(int iIndex);
    void OnChangeArmType(int iIndex);

private:
    void InitControls();

    std::unique_ptr<Ui::CRemoteControlSet> m_pUi;
    int32_t m_lUserID = -1;
};
