#pragma once

#include "CCameraPage.h"

#include "Public/CBackgroundJob.h"

#include <QElapsedTimer>
#include <QMetaObject>

#include <array>
#include <map>
#include <optional>

class CSlider;
class QTimer;

// The Picture page: brightness, contrast, saturation and hue (and sharpness and noise reduction where
// the camera offers them) changed on the camera while its video runs in the preview, with the device's
// own values loaded once the preview has started. Nothing waits for Save: each value goes out as it
// moves.
class CCameraPicturePage : public CCameraPage
{
    Q_OBJECT

public:
    // Brightness, contrast, saturation, hue, sharpness and noise reduction.
    static constexpr int VALUES = 6;

    explicit CCameraPicturePage(CameraConfigShared& shared);
    ~CCameraPicturePage() override;

    void Fetch() override;
    std::function<FetchApply()> FetchJob() override;
    void Show() override;
    void Clear() override;

    // The camera's values into the sliders, once its preview runs; read on a worker, the sliders send
    // nothing until they are in.
    void LoadVideoEffect();
    // The levels back to the middle (or to the effect mode's defaults from the device).
    void OnBtnPictureDefault();
    // The CCD parameters dialog of the camera.
    void OnBtnCCDParamClick();
    // The camera's values came in and no write of them is out or waiting.
    bool Settled() const;
    // The values as the camera has them (slider levels).
    const std::array<int, VALUES>& LiveValues() const { return m_arrLive; }

    // Level 1-10 to the device scale 0-255 (true) or back (false); out-of-range input comes back as is.
    static int ConvertEffectLevel(bool bToValue, int iValue);

signals:
    // The camera's video output changed under the CCD dialog: the preview and the Quality page are stale.
    void VideoOutChanged();

private:
    std::array<CSlider*, VALUES> PictureSliders() const;
    void ShowPictureRow(int iValue, bool bShow);
    void ConnectSliderSlots(bool bConnect);
    void SetSlidersQuietly(const std::array<int, VALUES>& arrValues, int iCount);
    void ApplyEffectModeVisibility(int iMode);
    bool PreviewRuns() const;
    void ShowVideoEffect(const std::optional<std::array<int, 4>>& levels);
    void OnPictureSliderChanged(int iValue, int iPosition);
    void OnSliderReleased(int iValue, int iPosition);
    // What one send writes and what the camera took of it.
    struct PictureSend
    {
        bool bWhole = false; // the four levels in one write, else each changed value alone
        std::array<int, VALUES> arrValues{};
        std::array<bool, VALUES> arrChanged{};
        std::array<bool, VALUES> arrTaken{};
        bool bTaken = false;
    };
    // On a worker, with copies only.
    static PictureSend SendPicture(int32_t iUserID, int32_t iChannel, PictureSend send);
    void SendPictureNow();
    void OnPictureSent(const PictureSend& sent);
    // A camera whose picture ability lists "selfDefine" takes one value at a time.
    bool SendsSingleValues() const;
    void OnVideoEffectModeChange();
    void OnRefreshStreamConfig();
    void OnLOPChangeReboot();
    void OnLCChangeReboot();
    void RebootDevice();
    // The camera's picture ability offers sharpness or noise reduction: values come per effect mode.
    bool HasExtendedPicture() const;
    void FillDefaultEffectModes();
    void ShowEffectModeRow(bool bShow);
    // The mode's six default values (levels, then sharpness and noise), asked of the device once;
    // *pKnown tells whether they are the device's (kept or just answered).
    std::array<int, VALUES> EffectDefaults(int iMode, bool* pKnown = nullptr);

    // The values the camera has, the ones last confirmed (loaded or released), the ones last sent, and
    // the pacing of a drag's sends.
    std::array<int, VALUES> m_arrLive{};
    std::array<int, VALUES> m_arrConfirmed{};
    std::array<int, VALUES> m_arrSent{};
    std::array<QMetaObject::Connection, VALUES> m_arrSliderLinks;
    QTimer* m_pSendTimer = nullptr;
    QElapsedTimer m_sendClock;
    CBackgroundJob m_sendJob;
    CBackgroundJob m_loadJob;
    CBackgroundJob m_videoOutJob;
    CBackgroundJob m_modeJob;
    bool m_bLoaded = false;
    bool m_bSendWhole = false; // Default writes the four levels at once

    QDR_EFFECT_MODE_CFG m_effectMode{};
    QDR_CCDPARAM_CFG m_ccdParam{};
    int m_iEffectMode = 0;
    std::map<int, std::array<int, VALUES>> m_mapEffectDefaults;
    QMetaObject::Connection m_modeLink;
    bool m_bRebootNeeded = false;
};
