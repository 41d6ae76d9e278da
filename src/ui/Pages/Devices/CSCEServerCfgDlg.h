#pragma once

#include "Public/CBaseDialog.h"

#include <cstdint>
#include <map>
#include <memory>

#include <quadrel/Quadrel.h>

namespace Ui
{
class QSCEServerCfgDlg;
}
namespace Vexmira
{
class CChannelConfigApp;
struct CAudioVideoCompressInfoCapability;
} // namespace Vexmira

// Resolution, maximum bitrate and frame rate of the first channel of the encode server type, the one
// device type that gets this dialog instead of the full configuration dialog.
class CSCEServerCfgDlg : public CBaseDialog
{
    Q_OBJECT

public:
    explicit CSCEServerCfgDlg(QWidget* pParent);
    ~CSCEServerCfgDlg() override;

    // The device management page's order: the login id, then the dialog fills itself.
    void SetUserID(int32_t iUserID) { m_iUserID = iUserID; }
    void ShowParam();

    // 0, or the capability request's failure; fills the three boxes.
    int Init(int32_t iUserID);
    // Reads the compression block and selects its values; negative on failure.
    int LoadConfig();

    // Bit 31 marks a custom bitrate, whose kbit/s sit above bit 10.
    static constexpr uint32_t CUSTOM_BITRATE = 0x80000000u;
    static constexpr int64_t MIN_CUSTOM_KBPS = 32;
    static constexpr int64_t MAX_CUSTOM_KBPS = 16384;

public slots:
    void Save();
    void MaxBitRateComboChanged(int iIndex);

private:
    QString CustomText() const;

    std::unique_ptr<Ui::QSCEServerCfgDlg> m_pUi;
    std::unique_ptr<Vexmira::CChannelConfigApp> m_pConfigApp;
    std::unique_ptr<Vexmira::CAudioVideoCompressInfoCapability> m_pAbility;
    std::unique_ptr<QDR_COMPRESS_CFG> m_pCompress;
    std::map<int, int> m_mapFrameRates;   // code -> frames per second
    std::map<int, QString> m_mapBitrates; // code -> text, ascending
    int32_t m_iUserID = -1;
    int m_iAbilityResult = -1;
    bool m_bLoaded = false;
};
