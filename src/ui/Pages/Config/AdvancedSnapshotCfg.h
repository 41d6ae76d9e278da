#pragma once

#include "InfoMgr/CapabilitySet/CfgBlock.h"
#include "Public/CBaseDialog.h"

#include <cstdint>

class QLabel;

// The capture parameters of a camera (continuous and event capture). It holds a copy of the whole
// capture block; the caller takes it back on OK.
class AdvancedSnapshotCfg : public CBaseDialog
{
    Q_OBJECT

public:
    explicit AdvancedSnapshotCfg(QWidget* pParent);
    ~AdvancedSnapshotCfg() override;

    // The JPEG capture capability is the caller's record; the dialog reads it while it runs.
    void Setup(int32_t iUserID, int32_t iChannel, const Vexmira::tagCfgBlock<1840>& block,
               const void* pJpegCapability, bool bTimingCapture, bool bCaptureResolution);
    const Vexmira::tagCfgBlock<1840>& CaptureBlock() const { return m_capture; }

private:
    int32_t m_iUserID = -1;
    int32_t m_iChannel = -1;
    const void* m_pJpegCapability = nullptr;
    bool m_bTimingCapture = false;
    bool m_bCaptureResolution = false;
    QLabel* m_pInfo = nullptr;
    Vexmira::tagCfgBlock<1840> m_capture;
};
