// The Picture page: brightness, contrast, saturation and hue changed on the camera while its video
// runs in the preview, with the device's own values loaded once the preview has started.
#include "CStreamConfig.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "CStreamPreviewWnd.h"
#include "InfoMgr/CapabilitySet/CCameraParamCapability.h"
#include "InfoMgr/CapabilitySet/CChannelConfigApp.h"
#include "InfoMgr/CapabilitySet/CDeviceTypeSet.h"
#include "InfoMgr/CapabilitySet/CVideoPicCapability.h"
#include "Public/CSingleton.h"
#include "ui_CStreamConfigClass.h"

#include <QTimer>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace
{

// A drag sends at most this often; the value a drag ends on is always sent.
constexpr int SEND_INTERVAL_MS = 100;
// The mode in which the sliders are offered; ApplyEffectModeVisibility hides them in other modes.
constexpr int CUSTOM_MODE = 255;

} // namespace

// This order is the index the page uses throughout: m_arrLive, m_arrConfirmed, m_arrSent, the
// rows, the log texts and the parameter number sent to the device. Values 0 to 3 also travel
// together in tagVideoEffect; 4 and 5 do not.
std::array<CSlider*, CStreamConfig::PICTURE_VALUES> CStreamConfig::PictureSliders() const
{
    return {m_pUi->m_pSlider_Brightness, m_pUi->m_pSlider_Contrast,  m_pUi->m_pSlider_Saturation,
            m_pUi->m_pSlider_Hue,        m_pUi->m_pSlider_Sharpness, m_pUi->m_pSlider_Noisa};
}

void CStreamConfig::ShowPictureRow(int iValue, bool bShow)
{
    const std::array<std::array<QWidget*, 4>, PICTURE_VALUES> arrRows = {{
        {m_pUi->m_pBrightnessLabel, m_pUi->btnBrightDecrease, m_pUi->m_pSlider_Brightness,
         m_pUi->btnBrightEnlarge},
        {m_pUi->m_pContrastLabel, m_pUi->btnContrastDecrease, m_pUi->m_pSlider_Contrast,
         m_pUi->btnContrastEnlarge},
        {m_pUi->m_pSaturationLabel, m_pUi->btnSaturationDecrease, m_pUi->m_pSlider_Saturation,
         m_pUi->btnSaturationEnlarge},
        {m_pUi->m_pHueLabel, m_pUi->btnHueDecrease, m_pUi->m_pSlider_Hue, m_pUi->btnHueEnlarge},
        {m_pUi->m_pSharpnessLabel, m_pUi->m_pbtnSharpnessDecrease, m_pUi->m_pSlider_Sharpness,
         m_pUi->m_pbtnSharpnessEnlarge},
        {m_pUi->m_pNoiseLabel, m_pUi->m_pbtnNoiseDecrease, m_pUi->m_pSlider_Noisa, m_pUi->m_pbtnNoiseEnlarge},
    }};
    for (QWidget* pWidget : arrRows[static_cast<size_t>(iValue)])
    {
        pWidget->setVisible(bShow);
    }
}

// Keeps the connection handles so that just these links are cut and the release signal stays
// connected. Calls must alternate: connecting twice would overwrite the handles, and the older
// links could no longer be removed.
void CStreamConfig::ConnectSliderSlots(bool bConnect)
{
    const std::array<CSlider*, PICTURE_VALUES> arrSliders = PictureSliders();
    for (size_t i = 0; i < arrSliders.size(); ++i)
    {
        if (bConnect)
        {
            m_arrSliderLinks[i] =
                connect(arrSliders[i], &QSlider::valueChanged, this,
                        [this, i](int iValue) { OnPictureSliderChanged(static_cast<int>(i), iValue); });
        }
        else
        {
            disconnect(m_arrSliderLinks[i]);
        }
    }
}

// Moves the first iCount sliders without their values being taken for user input and sent back to
// the camera. With 4, sharpness and noise reduction stay where they are.
void CStreamConfig::SetSlidersQuietly(const std::array<int, PICTURE_VALUES>& arrValues, int iCount)
{
    ConnectSliderSlots(false);
    const std::array<CSlider*, PICTURE_VALUES> arrSliders = PictureSliders();
    for (int i = 0; i < iCount; ++i)
    {
        arrSliders[static_cast<size_t>(i)]->setValue(arrValues[static_cast<size_t>(i)]);
    }
    ConnectSliderSlots(true);
}

void CStreamConfig::SetupPicturePage()
{
    for (CSlider* pSlider : PictureSliders())
    {
        connect(pSlider, &CSlider::SignalSliderChangedReleased, this,
                &CStreamConfig::OnSliderChangedReleased);
    }
    ConnectSliderSlots(true);
    connect(m_pUi->m_pbtnPictureDefault, &QPushButton::clicked, this, &CStreamConfig::OnBtnPictureDefault);
    m_pSendTimer = new QTimer(this);
    m_pSendTimer->setSingleShot(true);
    connect(m_pSendTimer, &QTimer::timeout, this, &CStreamConfig::SendPictureNow);
    m_pUi->m_pVideoEffectModeLabel->hide();
    m_pUi->m_pVideoEffectModeCmb->hide();
    m_pUi->m_pBtnCCDParam->hide();
    // Mode 0 hides the six rows until ShowStreamInfo_Picture knows what the camera offers.
    ApplyEffectModeVisibility(0);
    // Three equal arrays mean there is nothing to send. m_arrLive follows the sliders, m_arrSent
    // holds what the device last took, and m_arrConfirmed is what a refused change falls back to.
    m_arrLive.fill(6);
    m_arrConfirmed.fill(6);
    m_arrSent.fill(6);
}

// Outside the custom mode all rows go. In it, the rows 0 to 3 follow the channel's capabilities,
// while 4 and 5 are left alone because ShowStreamInfo_Picture decides about them.
void CStreamConfig::ApplyEffectModeVisibility(int iMode)
{
    if (iMode != CUSTOM_MODE)
    {
        for (int i = 0; i < PICTURE_VALUES; ++i)
        {
            ShowPictureRow(i, false);
        }
        m_pUi->m_pbtnPictureDefault->hide();
        return;
    }
    const Vexmira::CChannelParamCapability* pEntry = nullptr;
    for (const Vexmira::CChannelParamCapability& entry : m_pCameraParamAbility->channels)
    {
        if (static_cast<int32_t>(entry.ChannelNumber) == m_iChannelNo)
        {
            pEntry = &entry;
        }
    }
    // With no valid capability set or no entry for this channel the four rows are all shown. The
    // short-circuit below relies on this: pEntry is read only when bAll is false and it is
    // therefore not null.
    const bool bAll = !m_pCameraParamAbility->valid || pEntry == nullptr;
    const std::array<bool, 4> arrShown = {
        bAll || pEntry->BrightnessLevel.valid, bAll || pEntry->ContrastLevel.valid,
        bAll || pEntry->SaturationLevel.valid, bAll || pEntry->HueLevel.valid};
    for (int i = 0; i < 4; ++i)
    {
        ShowPictureRow(i, arrShown[static_cast<size_t>(i)]);
    }
    m_pUi->m_pbtnPictureDefault->setVisible(
        std::any_of(arrShown.begin(), arrShown.end(), [](bool b) { return b; }));
}

void CStreamConfig::GetStreamConfig_Picture()
{
    // The effect-mode family's own block and the image parameters come with their dialogs.
    if (m_iUserID < 0)
    {
        return;
    }
    // The image parameter dialog behind "Advanced" comes with the camera's advanced settings.
    m_pUi->m_pBtnCCDParam->hide();
}

// Sharpness and noise reduction appear only if the device reports a range for them, and take their
// limits from that range.
void CStreamConfig::ShowStreamInfo_Picture()
{
    const Vexmira::CVideoInputEffectCapability& effect = m_pVideoPicAbility->VideoInputEffect;
    const bool bValid = m_pVideoPicAbility->valid;
    for (auto [iValue, pRange] : {std::pair{4, &effect.sharpness}, std::pair{5, &effect.denoising}})
    {
        const bool bShown = bValid && pRange->valid;
        ShowPictureRow(iValue, bShown);
        if (bShown)
        {
            CSlider* pSlider = PictureSliders()[static_cast<size_t>(iValue)];
            pSlider->setRange(static_cast<int>(pRange->Min), static_cast<int>(pRange->Max));
            pSlider->SetShowValueTip(true);
        }
    }
    m_pUi->m_pVideoEffectModeLabel->hide();
    m_pUi->m_pVideoEffectModeCmb->hide();
    ApplyEffectModeVisibility(CUSTOM_MODE);
}

// Reads the four basic values from the device and makes them the live, confirmed and sent state at
// once, so loading triggers no send. Sharpness and noise reduction keep their live values. A
// channel number below 0 returns before the sliders are touched.
void CStreamConfig::LoadVideoEffect()
{
    std::fill(m_arrLive.begin(), m_arrLive.begin() + 4, 0);
    if (GetChannelNo(m_hStream) < 0)
    {
        return;
    }
    Vexmira::tagVideoEffect effect;
    if (Vexmira::CChannelConfigApp().GetVideoEffect(m_iUserID, m_iChannelNo, &effect) == 0)
    {
        m_arrLive = {static_cast<int>(effect.dwBrightness),
                     static_cast<int>(effect.dwContrast),
                     static_cast<int>(effect.dwSaturation),
                     static_cast<int>(effect.dwHue),
                     m_arrLive[4],
                     m_arrLive[5]};
    }
    std::copy(m_arrLive.begin(), m_arrLive.begin() + 4, m_arrConfirmed.begin());
    m_arrSent = m_arrLive;
    SetSlidersQuietly(m_arrLive, 4);
}

bool CStreamConfig::PreviewRuns() const
{
    return m_pPreviewWnd != nullptr && m_pPreviewWnd->IsReady();
}

// Takes a move only while the preview runs, then sends at once or leaves it to the timer. If the
// last send was 30 ms ago, the timer is started for the remaining 70 ms; further moves in that
// time just update m_arrLive, and the timeout sends the latest position.
void CStreamConfig::OnPictureSliderChanged(int iValue, int iPosition)
{
    if (!PreviewRuns())
    {
        return;
    }
    m_arrLive[static_cast<size_t>(iValue)] = iPosition;
    // One blocking call per value would stall a drag: the latest value goes out at most every 100 ms.
    if (m_sendClock.isValid() && m_sendClock.elapsed() < SEND_INTERVAL_MS)
    {
        // Restarting a running timer on each move would be pointless: it already fires at the end
        // of the interval.
        if (!m_pSendTimer->isActive())
        {
            m_pSendTimer->start(SEND_INTERVAL_MS - static_cast<int>(m_sendClock.elapsed()));
        }
        return;
    }
    SendPictureNow();
}

// Decides how SendPictureNow talks to the device: one call per changed value if its mode list
// offers "selfDefine", otherwise the four basic values in one block.
bool CStreamConfig::SendsSingleValues() const
{
    const Vexmira::CVideoInputEffectCapability& effect = m_pVideoPicAbility->VideoInputEffect;
    const std::vector<std::string>& vecModes = effect.mode.options;
    return m_pVideoPicAbility->valid && effect.valid &&
           std::find(vecModes.begin(), vecModes.end(), "selfDefine") != vecModes.end();
}

// Maps the levels 1 to 10 onto 0 to 255: level 1 gives 0, level 6 gives 128, level 10 gives 255.
// Anything outside 1 to 10 passes unchanged.
int CStreamConfig::LevelToEffectValue(int iLevel)
{
    static const int VALUES[10] = {0, 25, 50, 75, 100, 128, 160, 192, 224, 255};
    return iLevel >= 1 && iLevel <= 10 ? VALUES[iLevel - 1] : iLevel;
}

// Sends one value as channel, parameter number and value, each 4 bytes, at offsets 0, 4 and 8.
// Contrast at level 7 goes out as parameter 1 with value 160. Parameters 4 and 5 are not mapped,
// because their sliders already run in the device's own range.
bool CStreamConfig::SetSingleVideoEffect(int32_t iUserID, int32_t iChannel, int iParameter)
{
    const int iLive = m_arrLive[static_cast<size_t>(iParameter)];
    const uint32_t nValue = static_cast<uint32_t>(iParameter <= 3 ? LevelToEffectValue(iLive) : iLive);
    Vexmira::tagCfgBlock<24> record;
    const int32_t iRecordChannel = iChannel;
    const uint32_t nParameter = static_cast<uint32_t>(iParameter);
    std::memcpy(record.data(), &iRecordChannel, 4);
    std::memcpy(record.data() + 4, &nParameter, 4);
    std::memcpy(record.data() + 8, &nValue, 4);
    const bool bSent = Vexmira::CChannelConfigApp().SetSingleVideoEffect(iUserID, iChannel, &record) == 0;
    // A refused value stays where the operator left it; the next move sends again.
    m_arrSent[static_cast<size_t>(iParameter)] = bSent ? iLive : -1;
    return bSent;
}

void CStreamConfig::SendPictureNow()
{
    // Timer and clock are reset before anything is compared, so a pending timeout cannot repeat
    // this send and the next interval counts from here.
    m_pSendTimer->stop();
    m_sendClock.start();
    // The live position is back at what the device holds, as after a drag out and back within one
    // interval.
    if (m_arrLive == m_arrSent)
    {
        return;
    }
    if (!SendsSingleValues())
    {
        SetCameraEffect(m_iUserID, m_iChannelNo);
        return;
    }
    for (int i = 0; i < PICTURE_VALUES; ++i)
    {
        if (m_arrLive[static_cast<size_t>(i)] != m_arrSent[static_cast<size_t>(i)])
        {
            SetSingleVideoEffect(m_iUserID, m_iChannelNo, i);
        }
    }
}

// Sends the four basic values together, as slider levels without the mapping of
// LevelToEffectValue. If the device refuses, the values and sliders return to the last confirmed
// state and the user gets a message, unlike in SetSingleVideoEffect.
bool CStreamConfig::SetCameraEffect(int32_t iUserID, int32_t iChannel)
{
    Vexmira::tagVideoEffect effect;
    effect.dwBrightness = static_cast<uint32_t>(m_arrLive[0]);
    effect.dwContrast = static_cast<uint32_t>(m_arrLive[1]);
    effect.dwSaturation = static_cast<uint32_t>(m_arrLive[2]);
    effect.dwHue = static_cast<uint32_t>(m_arrLive[3]);
    if (Vexmira::CChannelConfigApp().SetVideoEffect(iUserID, iChannel, &effect) == 0)
    {
        m_arrSent = m_arrLive;
        return true;
    }
    std::copy(m_arrConfirmed.begin(), m_arrConfirmed.begin() + 4, m_arrLive.begin());
    // The restored values count as sent, otherwise the next timeout would send them again.
    m_arrSent = m_arrLive;
    SetSlidersQuietly(m_arrLive, 4);
    CBusinessInterfaceMgr::Instance()->ShowInformation(tr("Set camera parameters failed. "), this);
    return false;
}

void CStreamConfig::OnSliderChangedReleased(int iPosition)
{
    const std::array<CSlider*, PICTURE_VALUES> arrSliders = PictureSliders();
    // One slot serves six sliders; the position of sender() in the array is the value's index.
    const auto it = std::find(arrSliders.begin(), arrSliders.end(), sender());
    if (it == arrSliders.end())
    {
        return;
    }
    // The value a drag ends on goes out even inside the interval.
    if (m_pSendTimer->isActive())
    {
        SendPictureNow();
    }
    const size_t nValue = static_cast<size_t>(it - arrSliders.begin());
    // Dragging away and back to the confirmed value writes no log entry.
    if (iPosition == m_arrConfirmed[nValue])
    {
        return;
    }
    m_arrConfirmed[nValue] = iPosition;
    // QT_TR_NOOP marks the texts for the translation tools; the lookup itself happens in tr()
    // below.
    static const char* const TEXTS[PICTURE_VALUES] = {
        QT_TR_NOOP("Picture Settings: Brightness"), QT_TR_NOOP("Picture Settings: Contrast"),
        QT_TR_NOOP("Picture Settings: Saturation"), QT_TR_NOOP("Picture Settings: Hue"),
        QT_TR_NOOP("Picture Settings: Sharpness"),  QT_TR_NOOP("Picture Settings: Noise Reduction")};
    AddOperationLog(m_hStream, Vexmira::OPLOG_CAMERA_QUALITY_PICTURE, tr(TEXTS[nValue]));
}

// Puts the four basic values to level 6 through the block call, whichever way single moves are
// sent. On refusal SetCameraEffect has already restored values and sliders, so there is nothing
// left to undo.
void CStreamConfig::OnBtnPictureDefault()
{
    if (!PreviewRuns())
    {
        return;
    }
    std::fill(m_arrLive.begin(), m_arrLive.begin() + 4, 6);
    if (!SetCameraEffect(m_iUserID, m_iChannelNo))
    {
        return;
    }
    // The sliders follow quietly: the values are on the camera already.
    SetSlidersQuietly(m_arrLive, 4);
}
