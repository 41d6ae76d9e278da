#pragma once

#include "InfoMgr/CapabilitySet/CDeviceTypeSet.h"
#include "Public/CBaseDialog.h"

#include <quadrel/QuadrelChannelConfig.h>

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
    static constexpr int MAX_DURATION = 60;
    static constexpr int SHORT_PRE_RECORD_TYPE = Vexmira::CDeviceTypeSet::CAMERA_RECORDER_TYPE;

    explicit AdvancedRecordCfg(QWidget* pParent);
    ~AdvancedRecordCfg() override;

    void SetRecordBlock(const QDR_RECORD_CFG& block) { m_record = block; }
    void SetCabacBlock(const QDR_STREAM_CABAC_CFG& block) { m_cabac = block; }
    void SetDeviceType(int iType) { m_iDeviceType = iType; }
    // The pre-record list without "No Limit".
    void SetShortPreRecordList();
    // Shows the blocks' values; without redundancy the redundant-recording row is hidden.
    void ShowSettings(bool bRedundancy);
    const QDR_RECORD_CFG& RecordBlock() const { return m_record; }
    const QDR_STREAM_CABAC_CFG& CabacBlock() const { return m_cabac; }
    Ui::AdvancedRecordCfgClass& Form() const { return *m_pUi; }

public slots:
    void SlotSettings();

private:
    void FillPreRecordList(int iLast);

    std::unique_ptr<Ui::AdvancedRecordCfgClass> m_pUi;
    int m_iDeviceType = 0;
    QDR_RECORD_CFG m_record{};
    QDR_STREAM_CABAC_CFG m_cabac{};
};
