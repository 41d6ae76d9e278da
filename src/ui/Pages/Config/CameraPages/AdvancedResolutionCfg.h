#pragma once

#include "Public/CBaseDialog.h"

#include <QString>

#include <quadrel/Quadrel.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QComboBox;
namespace Ui
{
class AdvancedResolutionCfgClass;
} // namespace Ui
namespace Vexmira
{
struct CAudioVideoCompressInfoCapability;
struct CStreamCompressCapability;
} // namespace Vexmira

// The advanced encoding of one stream of a camera: stream type, bit-rate type, bit rate (a custom one
// too), frame rate, encoding type and complexity; frame type and I-frame interval ride along hidden.
// It edits a copy of the channel's compression record; the opener takes it back only on OK. The
// choices follow the device: its compression capability, the page's compression lists and the
// stream's limits, which the dialog asks for itself (BuildChoices).
class AdvancedResolutionCfg : public CBaseDialog
{
    Q_OBJECT

public:
    // The stream records of the compression record by stream index (main, sub, event).
    static constexpr QDR_STREAM_PARAM QDR_COMPRESS_CFG::*STREAM_OF[] = {
        &QDR_COMPRESS_CFG::mainStream, &QDR_COMPRESS_CFG::subStream, &QDR_COMPRESS_CFG::eventStream};
    static constexpr uint8_t NO_ENCODE_TYPE = 255;
    // The event record's stream type keeps the page's "event parameters on" in its top bit.
    static constexpr uint8_t EVENT_PARAMS_ON = 128;
    static constexpr uint32_t CUSTOM_BITRATE = 0x80000000u;

    explicit AdvancedResolutionCfg(QWidget* pParent);
    ~AdvancedResolutionCfg() override;

    void SetUserID(int32_t iUserID) { m_iUserID = iUserID; }
    void SetChannel(int32_t iChannel) { m_iChannel = iChannel; }
    // 0 main, 1 sub, 2 event.
    void SetStreamIndex(int iStream) { m_iStream = iStream >= 0 && iStream <= 2 ? iStream : 0; }
    void SetCompressBlock(const QDR_COMPRESS_CFG& block) { m_block = block; }
    // The page's lists and capability; read while the dialog runs, owned by the page; may be null.
    void SetCompressLists(const QDR_COMPRESSION_ABILITY* pLists) { m_pLists = pLists; }
    void SetDeviceType(int iType) { m_iDeviceType = iType; }
    void SetCompressCapability(const Vexmira::CAudioVideoCompressInfoCapability* pAbility)
    {
        m_pAbility = pAbility;
    }
    // True shows the drawn-frame switch (382 x 342), false hides it (382 x 322).
    void SetDrawnFrameVisible(bool bVisible);
    // Fills every list from the members and selects the edited stream's values; once per opening. The
    // stream's limits are asked of the device behind the wait dialog: false when the operator cancelled
    // that, and exec() then opens nothing.
    bool BuildChoices();
    int exec() override;
    const QDR_COMPRESS_CFG& CompressBlock() const { return m_block; }
    Ui::AdvancedResolutionCfgClass& Form() const { return *m_pUi; }
    QComboBox* BitrateBox() const;
    bool HasEncodeTypes() const { return m_bEncodeType; }

    static QString BitrateText(int iCode);
    static uint32_t BitrateKbps(int iCode);
    static bool IsSelfDefineText(const QString& strText);
    // Custom rates: the top bit, the rate in Kbps in bits 10 to 30.
    static uint32_t CustomBitrate(uint32_t nKbps) { return CUSTOM_BITRATE | (nKbps << 10); }
    static uint32_t CustomKbps(uint32_t nValue) { return (nValue & ~CUSTOM_BITRATE) >> 10; }

public slots:
    void MaxBitrateChange(int iIndex);
    void SlotSettings();
    void OnBitrateTypeChange(int iIndex);
    void OnVideoEncTypeChange(int iIndex);

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    // The device's limits for the stream, null when it gave none; nothing when the operator cancelled.
    std::optional<std::shared_ptr<const QDR_COMPRESSION_ABILITY>> ReadLimits() const;
    void FillDefaultBitrates();
    bool HasResolutionFrameRates() const;
    bool HasResolutionBitrateList() const;
    bool HasChannelBitrateList() const;
    std::vector<int32_t> GetFrameRateList() const;
    const Vexmira::CStreamCompressCapability* MainChannel() const;
    const Vexmira::CStreamCompressCapability* SubChannel() const;
    const QDR_STREAM_PARAM& Stream(int iStream) const { return m_block.*STREAM_OF[iStream]; }
    void FillComplexity();
    void FillBitratesFromCapability();
    void FillFrameRates(const std::vector<uint8_t>& vecAnswer);
    void SelectStreamValues();
    void SelectEventValues();
    void SelectBitrate(uint32_t nValue, bool bFirstWhenNone);
    bool Refuse(QWidget* pField, const QString& strText);
    // Where BuildChoices left each list: a list the operator did not move keeps the stored value.
    std::vector<int> ShownIndexes() const;
    std::vector<QComboBox*> Lists() const;

    std::unique_ptr<Ui::AdvancedResolutionCfgClass> m_pUi;
    int32_t m_iUserID = -1;
    int32_t m_iChannel = -1;
    int m_iStream = 0;
    int m_iDeviceType = 0;
    bool m_bEncodeType = false;
    bool m_bReadCancelled = false;
    QDR_COMPRESS_CFG m_block{};
    const QDR_COMPRESSION_ABILITY* m_pLists = nullptr;
    const Vexmira::CAudioVideoCompressInfoCapability* m_pAbility = nullptr;
    std::vector<int> m_vecShown;
};
