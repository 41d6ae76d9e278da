#pragma once

#include "InfoMgr/CapabilitySet/CDeviceTypeSet.h"
#include "InfoMgr/CapabilitySet/CfgBlock.h"
#include "Public/CBaseDialog.h"

#include <cstdint>
#include <memory>

class QComboBox;
class QLineEdit;

namespace Ui
{
class AdvancedRecordCfgClass;
} // namespace Ui

// The advanced record settings of a camera: pre- and post-record times, the days files are kept,
// redundant and audio recording, and the encoder's CABAC switch in a hidden row. It edits copies of
// the whole record-parameter and CABAC blocks; the caller takes both back only on OK.
class AdvancedRecordCfg : public CBaseDialog
{
    Q_OBJECT

public:
    static constexpr size_t POST_RECORD = 484;
    static constexpr size_t PRE_RECORD = 488;
    static constexpr size_t DURATION = 492;
    static constexpr size_t REDUNDANT = 496;
    static constexpr size_t AUDIO = 497;
    static constexpr size_t CABAC = 4;
    static constexpr int MAX_DURATION = 60;
    static constexpr int SHORT_PRE_RECORD_TYPE = Vexmira::CDeviceTypeSet::CAMERA_RECORDER_TYPE;

    explicit AdvancedRecordCfg(QWidget* pParent);
    ~AdvancedRecordCfg() override;

    void SetRecordBlock(const Vexmira::tagCfgBlock<508>& block) { m_record = block; }
    void SetCabacBlock(const Vexmira::tagCfgBlock<36>& block) { m_cabac = block; }
    void SetDeviceType(int iType) { m_iDeviceType = iType; }
    // The pre-record list without "No Limit".
    void SetShortPreRecordList();
    // Shows the blocks' values; without redundancy the redundant-recording row is hidden.
    void ShowSettings(bool bRedundancy);
    const Vexmira::tagCfgBlock<508>& RecordBlock() const { return m_record; }
    const Vexmira::tagCfgBlock<36>& CabacBlock() const { return m_cabac; }
    Ui::AdvancedRecordCfgClass& Form() const { return *m_pUi; }

public slots:
    void SlotSettings();

private:
    void FillPreRecordList(int iLast);

    std::unique_ptr<Ui::AdvancedRecordCfgClass> m_pUi;
    int m_iDeviceType = 0;
    Vexmira::tagCfgBlock<508> m_record;
    Vexmira::tagCfgBlock<36> m_cabac;
};
