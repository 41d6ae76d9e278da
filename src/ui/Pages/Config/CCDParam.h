#pragma once

#include "InfoMgr/CapabilitySet/CCameraParamCapability.h"
#include "InfoMgr/CapabilitySet/CfgBlock.h"
#include "Public/CMutiroleDialog.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>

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
    using Block = Vexmira::tagCfgBlock<152>;

    // Bytes of the block the dialog reads and writes.
    enum : size_t
    {
        BRIGHTNESS = 4,
        CONTRAST = 5,
        SHARPNESS = 6,
        SATURATION = 7,
        HUE = 8,
        GAIN = 12,
        WB_MODE = 20,
        WB_RGAIN = 21,
        WB_BGAIN = 22,
        APERTURE = 29,
        EXPOSURE_TIME = 32, // 32-bit, little-endian
        GAMMA = 44,
        GAMMA_LEVEL = 45,
        WDR_MODE = 52,
        WDR_LEVEL1 = 53,
        WDR_LEVEL2 = 54,
        WDR_CONTRAST = 55,
        DAYNIGHT_MODE = 72,
        DAY_TO_NIGHT = 76,
        NIGHT_TO_DAY = 77,
        FILTER_TIME = 78,
        BACKLIGHT_MODE = 84,
        BACKLIGHT_LEVEL = 85,
        DNR_MODE = 108,
        DNR_LEVEL = 109,
        DNR_SPECTRAL = 110,
        DNR_TEMPORAL = 111,
        POWER_LINE = 116,
        IRIS_MODE = 117,
        MIRROR = 118,
        DIGITAL_ZOOM = 119,
        DEAD_PIXEL = 120,
        EPTZ = 122,
        LOCAL_OUTPUT = 123,
        MODE_TRANS = 124,
        LINE_ENCODE = 125,
        SCENE_MODE = 151,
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
    bool WriteBlock(const Block& block) const;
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
