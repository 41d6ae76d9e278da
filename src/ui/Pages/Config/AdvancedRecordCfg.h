#pragma once

#include "InfoMgr/CapabilitySet/CfgBlock.h"
#include "Public/CBaseDialog.h"

class QCheckBox;
class QLabel;
class QSpinBox;

// The advanced record settings of a camera: record duration, redundant and audio recording. It edits
// copies of the whole record schedule and stream CABAC blocks; the caller takes both back on OK.
class AdvancedRecordCfg : public CBaseDialog
{
    Q_OBJECT

public:
    explicit AdvancedRecordCfg(QWidget* pParent);
    ~AdvancedRecordCfg() override;

    void SetRecordBlock(const Vexmira::tagCfgBlock<508>& block) { m_record = block; }
    void SetCabacBlock(const Vexmira::tagCfgBlock<36>& block) { m_cabac = block; }
    void SetDeviceType(int iType) { m_iDeviceType = iType; }
    // The pre-record times a device type offers.
    void FillPreRecordList(int iType);
    // Shows the record block's values; without redundancy the redundant-recording row is hidden.
    void Setup(bool bRedundancy);
    const Vexmira::tagCfgBlock<508>& RecordBlock() const { return m_record; }
    const Vexmira::tagCfgBlock<36>& CabacBlock() const { return m_cabac; }

    QSpinBox* DurationBox() const { return m_pDuration; }
    QCheckBox* RedundantBox() const { return m_pRedundant; }
    QCheckBox* AudioBox() const { return m_pAudio; }

private:
    void TakeControls();

    QSpinBox* m_pDuration = nullptr;
    QLabel* m_pRedundantLabel = nullptr;
    QCheckBox* m_pRedundant = nullptr;
    QCheckBox* m_pAudio = nullptr;
    int m_iDeviceType = 0;
    Vexmira::tagCfgBlock<508> m_record;
    Vexmira::tagCfgBlock<36> m_cabac;
};
