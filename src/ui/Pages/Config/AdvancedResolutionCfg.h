#pragma once

#include "InfoMgr/CapabilitySet/CfgBlock.h"
#include "Public/CBaseDialog.h"

#include <cstdint>

class QComboBox;
class QLabel;
namespace Vexmira
{
struct CAudioVideoCompressInfoCapability;
}

// The advanced encoding of one stream of a camera: stream type, bitrate type and bitrate. It edits a
// copy of the whole compression block; the caller takes the block back when the dialog is accepted.
class AdvancedResolutionCfg : public CBaseDialog
{
    Q_OBJECT

public:
    AdvancedResolutionCfg(QWidget* pParent, bool bEncodeEfficiency);
    ~AdvancedResolutionCfg() override;

    void SetUserID(int32_t iUserID) { m_iUserID = iUserID; }
    void SetChannel(int32_t iChannel) { m_iChannel = iChannel; }
    // 0 main, 1 sub, 2 event.
    void SetStreamIndex(int iStream) { m_iStream = iStream; }
    void SetCompressBlock(const Vexmira::tagCfgBlock<116>& block) { m_block = block; }
    void SetCompressLists(const Vexmira::tagCfgBlock<160232>* pLists) { m_pLists = pLists; }
    void SetDeviceType(int iType) { m_iDeviceType = iType; }
    void SetCompressCapability(const Vexmira::CAudioVideoCompressInfoCapability* pAbility)
    {
        m_pAbility = pAbility;
    }
    // False: 382 x 322; true shows the encoding-efficiency row too (382 x 342).
    void SetExtendedLayout(bool bExtended);
    void FillControls();
    const Vexmira::tagCfgBlock<116>& CompressBlock() const { return m_block; }

    QComboBox* StreamTypeBox() const { return m_pStreamType; }
    QComboBox* BitrateTypeBox() const { return m_pBitrateType; }
    QComboBox* BitrateBox() const { return m_pBitrate; }

private:
    void TakeControls();
    size_t RecordAt() const;

    QComboBox* m_pStreamType = nullptr;
    QComboBox* m_pBitrateType = nullptr;
    QComboBox* m_pBitrate = nullptr;
    QLabel* m_pEfficiencyLabel = nullptr;
    QComboBox* m_pEfficiency = nullptr;
    bool m_bEncodeEfficiency = false;
    int32_t m_iUserID = -1;
    int32_t m_iChannel = -1;
    int m_iStream = 0;
    int m_iDeviceType = 0;
    Vexmira::tagCfgBlock<116> m_block;
    const Vexmira::tagCfgBlock<160232>* m_pLists = nullptr;
    const Vexmira::CAudioVideoCompressInfoCapability* m_pAbility = nullptr;
};
