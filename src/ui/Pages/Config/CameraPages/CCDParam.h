#pragma once

#include "InfoMgr/CapabilitySet/CCameraParamCapability.h"
#include "InfoMgr/CapabilitySet/CfgBlock.h"
#include "Public/CMutiroleDialog.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>

#include <quadrel/Quadrel.h>

class QComboBox;
class QLabel;
class QWidget;
class CSlider;

namespace Ui
{
class CCDParamClass;
} // namespace Ui

// The camera's image parameters (the 152-byte CCD block) on nine pages: picture, white balance,
// exposure, WDR, day/night filter, gamma, noise reduction, back light and the other switches. What a
// page shows follows the camera's capability entry. The dialog writes the block itself (Save, Default,
// the save offered on closing); the applied block is what the device holds as far as it knows.
class CCDParam : public CMutiroleDialog
{
    Q_OBJECT

public:
    // The block as the dialog edits it: the bytes of the device's record.
    using Block = Vexmira::tagCfgBlock<sizeof(QDR_CCDPARAM_CFG)>;

    // Bytes of the block the dialog reads and writes, where the device's record has them.
    enum : size_t
    {
        BRIGHTNESS = offsetof(QDR_CCDPARAM_CFG, brightness),
        CONTRAST = offsetof(QDR_CCDPARAM_CFG, contrast),
        SHARPNESS = offsetof(QDR_CCDPARAM_CFG, sharpness),
        SATURATION = offsetof(QDR_CCDPARAM_CFG, saturation),
        HUE = offsetof(QDR_CCDPARAM_CFG, hue),
        GAIN = offsetof(QDR_CCDPARAM_CFG, gain),
        WB_MODE = offsetof(QDR_CCDPARAM_CFG, whiteBalanceMode),
        WB_RGAIN = offsetof(QDR_CCDPARAM_CFG, whiteBalanceRedGain),
        WB_BGAIN = offsetof(QDR_CCDPARAM_CFG, whiteBalanceBlueGain),
        APERTURE = offsetof(QDR_CCDPARAM_CFG, apertureLevel),
        EXPOSURE_TIME = offsetof(QDR_CCDPARAM_CFG, exposureTime), // 32-bit, little-endian
        GAMMA = offsetof(QDR_CCDPARAM_CFG, gamma),
        GAMMA_LEVEL = offsetof(QDR_CCDPARAM_CFG, gammaLevel),
        WDR_MODE = offsetof(QDR_CCDPARAM_CFG, wdrMode),
        WDR_LEVEL1 = offsetof(QDR_CCDPARAM_CFG, wdrLevel1),
        WDR_LEVEL2 = offsetof(QDR_CCDPARAM_CFG, wdrLevel2),
        WDR_CONTRAST = offsetof(QDR_CCDPARAM_CFG, wdrContrast),
        DAYNIGHT_MODE = offsetof(QDR_CCDPARAM_CFG, dayNightMode),
        DAY_TO_NIGHT = offsetof(QDR_CCDPARAM_CFG, dayToNight),
        NIGHT_TO_DAY = offsetof(QDR_CCDPARAM_CFG, nightToDay),
        FILTER_TIME = offsetof(QDR_CCDPARAM_CFG, filterTime),
        BACKLIGHT_MODE = offsetof(QDR_CCDPARAM_CFG, backLightMode),
        BACKLIGHT_LEVEL = offsetof(QDR_CCDPARAM_CFG, backLightLevel),
        DNR_MODE = offsetof(QDR_CCDPARAM_CFG, dnrMode),
        DNR_LEVEL = offsetof(QDR_CCDPARAM_CFG, dnrLevel),
        DNR_SPECTRAL = offsetof(QDR_CCDPARAM_CFG, dnrSpectral),
        DNR_TEMPORAL = offsetof(QDR_CCDPARAM_CFG, dnrTemporal),
        POWER_LINE = offsetof(QDR_CCDPARAM_CFG, powerLine),
        IRIS_MODE = offsetof(QDR_CCDPARAM_CFG, irisMode),
        MIRROR = offsetof(QDR_CCDPARAM_CFG, mirror),
        DIGITAL_ZOOM = offsetof(QDR_CCDPARAM_CFG, digitalZoom),
        DEAD_PIXEL = offsetof(QDR_CCDPARAM_CFG, deadPixel),
        EPTZ = offsetof(QDR_CCDPARAM_CFG, eptz),
        LOCAL_OUTPUT = offsetof(QDR_CCDPARAM_CFG, localOutput),
        MODE_TRANS = offsetof(QDR_CCDPARAM_CFG, modeTrans),
        LINE_ENCODE = offsetof(QDR_CCDPARAM_CFG, lineEncode),
        SCENE_MODE = offsetof(QDR_CCDPARAM_CFG, sceneMode),
    };
    static constexpr int PAGE_COUNT = 9;

    // One value of a list's table: its text, translated unless fixed.
    struct ListText
    {
        int iValue;
        const char* pszText;
        bool bFixed;
    };
    template <size_t N> using Table = std::array<ListText, N>;

    explicit CCDParam(QWidget* pParent);
    ~CCDParam() override;

    // False, with nothing stored, for a negative login id or a channel of -1; else builds the pages.
    bool SetParam(int32_t iUserID, int32_t iChannel, const QString& strDeviceName,
                  const Vexmira::CCameraParamCapability& ability, const Block& block);

    const Block& AppliedBlock() const { return m_applied; }
    const Block& EditedBlock() const { return m_edited; }
    bool IsModified() const { return m_applied.bytes != m_edited.bytes; }
    Ui::CCDParamClass& Form() const { return *m_pUi; }

    // Page fillers (true when the page shows a control) and read-backs.
    bool InitialVideoParam();
    bool InitialWhiteBalance();
    bool InitialExposure();
    bool InitialWDR();
    bool InitialDayNight();
    bool InitialGamma();
    bool InitialDNR();
    bool InitialBackLight();
    bool InitialOther();
    void GetVideoParam();
    void GetWhiteBalance();
    void GetExposure();
    void GetWDR();
    void GetDayNight();
    void GetGamma();
    void GetDNR();
    void GetBackLight();
    void GetOther();
    void GetAllParam();
    void ClearComboBoxes();
    bool CheckExposureTime() const;

signals:
    void RefreshStreamConfig();
    void LOPChangeReboot();
    void LCChangeReboot();
    void IsNedReboot();

public slots:
    void OnListItemChanged(int iRow);
    void OnSave();
    void OnBtnDefault();
    void DialogCloseSlot() override;
    void OnExposureTimeChanged(int iIndex);
    void OnIrisModeChanged(int iIndex);
    void OnWDRModeChanged(int iIndex);
    void OnDayNightFilterChanged(int iIndex);
    void OnGammaCorrectionChanged(int iIndex);
    void OnBackLightChanged(int iIndex);
    void OnDNRChanged(int iIndex);

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    const Vexmira::CChannelParamCapability* Entry() const;
    void InitialPages();
    bool ShowExposureError();
    // Writes a block behind the wait dialog; true when the device took it.
    bool WriteBlock(const Block& block);
    void ClearUnwrittenFlags();

    // The common rules: a slider by its range, a list by its value list and table.
    bool SliderRule(QLabel* pLabel, CSlider* pSlider, const Vexmira::CValueRange& range, size_t nByte);
    template <size_t N>
    bool ListRule(QLabel* pLabel, QComboBox* pList, const Vexmira::CValueList& values, const Table<N>& table,
                  int iCurrent);
    template <size_t N>
    void FillList(QComboBox* pList, const Vexmira::CValueList& values, const Table<N>& table, int iCurrent);
    void ReadList(const QComboBox* pList, size_t nByte);
    void ReadSlider(const CSlider* pSlider, size_t nByte);
    // A sensitivity of the day/night filter: a list of one to three values, else a slider.
    bool SensitivityRule(QLabel* pSliderLabel, CSlider* pSlider, QLabel* pListLabel, QComboBox* pList,
                         const Vexmira::CValueList& values, size_t nByte, bool bSliderEnabled);
    void EnableApertureFor(int iIris);
    static int DataOf(const QComboBox* pList, int iIndex);
    static bool Shown(const QWidget* pWidget);

    std::unique_ptr<Ui::CCDParamClass> m_pUi;
    int32_t m_iUserID = -1;
    int32_t m_iChannel = -1;
    QString m_strDeviceName;
    Vexmira::CCameraParamCapability m_ability;
    Vexmira::CCameraParamCapability m_scratch;
    int32_t m_iCapabilityError = 0;
    int m_iEntry = -1;
    bool m_bPowerLineChanged = false;
    bool m_bLocalOutputChanged = false;
    bool m_bLineEncodeChanged = false;
    std::array<uint8_t, 3> m_arrOpening{}; // bytes 116, 123, 125 as opened
    int m_iFilledPowerLine = 0;
    int m_iFilledLocalOutput = 0;
    int m_iFilledLineEncode = 0;
    Block m_applied;
    Block m_edited;
};
