// The Picture page: brightness, contrast, saturation and hue changed on the camera while its video
// runs in the preview, with the device's own values loaded once the preview has started.
#include "CCameraPicturePage.h"
#include "CStreamConfig.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "CCDParam.h"
#include "CStreamPreviewWnd.h"
#include "InfoMgr/CapabilitySet/CBasicCapability.h"
#include "InfoMgr/CapabilitySet/CCameraParamCapability.h"
#include "InfoMgr/CapabilitySet/CChannelConfigApp.h"
#include "InfoMgr/CapabilitySet/CDeviceTypeSet.h"
#include "InfoMgr/CapabilitySet/CRemoteConfigApp.h"
#include "InfoMgr/CapabilitySet/CVideoPicCapability.h"
#include "InfoMgr/CapabilitySet/CapabilityApp.h"
#include "Pages/Config/DevicePages/FactoryReset.h"
#include "Public/CSingleton.h"
#include "Public/CWarningDlg.h"
#include "Public/OffGuiThread.h"
#include "ui_CStreamConfigClass.h"

#include <QComboBox>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace
{

// A drag sends at most this often; the value a drag ends on is always sent.
constexpr int SEND_INTERVAL_MS = 100;
// This is the mode number of the "Custom" entry. Show also uses it for devices without effect
// modes, so that ApplyEffectModeVisibility offers the value rows there too.
constexpr int CUSTOM_MODE = 255;
// With this error the CCD button is disabled without a message; other capability errors are told
// to the operator and leave the button usable.
constexpr int ERR_NO_CAMERA_PARAM = 23;

// The six levels of an effect-mode block, in the order the single-effect answer gives them.
std::array<uint32_t, 6> EffectLevels(const QDR_EFFECT_MODE_CFG& effect)
{
    return {effect.brightness, effect.contrast,  effect.saturation,
            effect.hue,        effect.sharpness, effect.noiseReduction};
}

// The index order must match EffectLevels and PictureSliders, as levels are passed between them by
// position. The block's mode is left as it is.
void SetEffectLevels(QDR_EFFECT_MODE_CFG& effect, const uint32_t (&levels)[6])
{
    effect.brightness = levels[0];
    effect.contrast = levels[1];
    effect.saturation = levels[2];
    effect.hue = levels[3];
    effect.sharpness = levels[4];
    effect.noiseReduction = levels[5];
}

} // namespace

// Translates between a slider position of 1 to 10 and a device value of 0 to 255. Position 6 gives
// VALUES[5] = 128, and 128 gives 6 again. Not each device value survives a round trip: 130 also
// becomes position 6, which goes back as 128.
int CCameraPicturePage::ConvertEffectLevel(bool bToValue, int iValue)
{
    static const int VALUES[10] = {0, 25, 50, 75, 100, 128, 160, 192, 224, 255};
    if (bToValue)
    {
        return iValue >= 1 && iValue <= 10 ? VALUES[iValue - 1] : iValue;
    }
    // A value outside the table's range is handed back unchanged, as is a position outside 1 to 10
    // in the other direction.
    if (iValue < 0 || iValue > 255)
    {
        return iValue;
    }
    int iLevel = 1;
    // Rounds down to the highest step not above the value. 24 stays at level 1 because VALUES[1]
    // is 25, and 255 climbs until iLevel is 10, where the first condition keeps the index inside
    // the table.
    while (iLevel < 10 && VALUES[iLevel] <= iValue)
    {
        ++iLevel;
    }
    return iLevel;
}

// This answer splits the page in two. With it, all six values come from the effect-mode block and
// the defaults are asked of the device per mode; without it, the page works with the first four
// values and fixed middle levels.
bool CCameraPicturePage::HasExtendedPicture() const
{
    const Vexmira::CVideoInputEffectCapability& effect = m_shared.pVideoPicAbility->VideoInputEffect;
    return m_shared.pVideoPicAbility->valid && (effect.sharpness.valid || effect.denoising.valid);
}

// The position in this array is the value's number everywhere on the page: 0 to 3 are brightness,
// contrast, saturation and hue, 4 is sharpness and 5 noise reduction. m_arrLive, m_arrSent, the
// row table and the parameter number sent to the device all rely on this order.
std::array<CSlider*, CCameraPicturePage::VALUES> CCameraPicturePage::PictureSliders() const
{
    return {m_pUi->m_pSlider_Brightness, m_pUi->m_pSlider_Contrast,  m_pUi->m_pSlider_Saturation,
            m_pUi->m_pSlider_Hue,        m_pUi->m_pSlider_Sharpness, m_pUi->m_pSlider_Noisa};
}

void CCameraPicturePage::ShowPictureRow(int iValue, bool bShow)
{
    const std::array<std::array<QWidget*, 4>, VALUES> arrRows = {{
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

// Keeps each connection so that just this page's link to valueChanged is cut. Calls must alternate
// between true and false: a second connect in a row would overwrite the kept link, and the first
// could no longer be cut and would report each move twice.
void CCameraPicturePage::ConnectSliderSlots(bool bConnect)
{
    const std::array<CSlider*, VALUES> arrSliders = PictureSliders();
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

// Moves the first iCount sliders without a send to the device, because valueChanged is unlinked
// meanwhile. A count of 4 leaves sharpness and noise reduction where they are. The caller keeps
// m_arrLive in step itself, as OnPictureSliderChanged does not run.
void CCameraPicturePage::SetSlidersQuietly(const std::array<int, VALUES>& arrValues, int iCount)
{
    ConnectSliderSlots(false);
    const std::array<CSlider*, VALUES> arrSliders = PictureSliders();
    for (int i = 0; i < iCount; ++i)
    {
        arrSliders[static_cast<size_t>(i)]->setValue(arrValues[static_cast<size_t>(i)]);
    }
    ConnectSliderSlots(true);
}

CCameraPicturePage::CCameraPicturePage(CameraConfigShared& shared) : CCameraPage("Picture", shared)
{
    const std::array<CSlider*, VALUES> arrSliders = PictureSliders();
    for (size_t i = 0; i < arrSliders.size(); ++i)
    {
        connect(arrSliders[i], &CSlider::SignalSliderChangedReleased, this,
                [this, i](int iPosition) { OnSliderReleased(static_cast<int>(i), iPosition); });
    }
    ConnectSliderSlots(true);
    connect(m_pUi->m_pbtnPictureDefault, &QPushButton::clicked, this,
            &CCameraPicturePage::OnBtnPictureDefault);
    m_pSendTimer = new QTimer(this);
    m_pSendTimer->setSingleShot(true);
    connect(m_pSendTimer, &QTimer::timeout, this, &CCameraPicturePage::SendPictureNow);
    connect(m_pUi->m_pBtnCCDParam, &QPushButton::clicked, this, &CCameraPicturePage::OnBtnCCDParamClick);
    ShowEffectModeRow(false);
    m_pUi->m_pBtnCCDParam->hide();
    ApplyEffectModeVisibility(0);
    FillDefaultEffectModes();
    // Linked after FillDefaultEffectModes, as filling the box changes its current index and would
    // otherwise run OnVideoEffectModeChange.
    m_modeLink = connect(m_pUi->m_pVideoEffectModeCmb, &QComboBox::currentIndexChanged, this,
                         &CCameraPicturePage::OnVideoEffectModeChange);
    // Position 6 is the middle level, 128 on the device's scale. With all three arrays equal,
    // SendPictureNow finds nothing to send.
    m_arrLive.fill(6);
    m_arrConfirmed.fill(6);
    m_arrSent.fill(6);
}

CCameraPicturePage::~CCameraPicturePage() = default;

void CCameraPicturePage::Clear()
{
    m_effectMode = {};
    m_ccdParam = {};
    // The defaults are kept by mode number alone, so entries left from the last camera would be
    // taken for the next one's.
    m_mapEffectDefaults.clear();
    // A send for the last camera still out answers nothing here.
    m_sendJob.Cancel();
    m_loadJob.Cancel();
    m_videoOutJob.Cancel();
    m_bLoaded = false;
    m_bSendWhole = false;
}

// Decides which value rows and whether the Default button show for a mode. An extended device
// keeps the rows as Show set them; otherwise a mode other than Custom hides all six, and Custom
// shows those of the first four that the channel supports.
void CCameraPicturePage::ApplyEffectModeVisibility(int iMode)
{
    if (HasExtendedPicture())
    {
        // Every mode's values show here, and Default takes the mode's own from the device.
        m_pUi->m_pbtnPictureDefault->show();
        return;
    }
    if (iMode != CUSTOM_MODE)
    {
        for (int i = 0; i < VALUES; ++i)
        {
            ShowPictureRow(i, false);
        }
        m_pUi->m_pbtnPictureDefault->hide();
        return;
    }
    const Vexmira::CChannelParamCapability* pEntry = nullptr;
    for (const Vexmira::CChannelParamCapability& entry : m_shared.pCameraParamAbility->channels)
    {
        if (static_cast<int32_t>(entry.ChannelNumber) == m_shared.iChannelNo)
        {
            pEntry = &entry;
        }
    }
    // Without a valid capability, or with no entry for this channel, all four rows show. The test
    // also guards pEntry below, since bAll is true whenever it is null.
    const bool bAll = !m_shared.pCameraParamAbility->valid || pEntry == nullptr;
    const std::array<bool, 4> arrShown = {
        bAll || pEntry->BrightnessLevel.valid, bAll || pEntry->ContrastLevel.valid,
        bAll || pEntry->SaturationLevel.valid, bAll || pEntry->HueLevel.valid};
    for (int i = 0; i < 4; ++i)
    {
        // Rows 4 and 5 are not touched here; Show has already hidden them on a device that reaches
        // this point.
        ShowPictureRow(i, arrShown[static_cast<size_t>(i)]);
    }
    m_pUi->m_pbtnPictureDefault->setVisible(
        std::any_of(arrShown.begin(), arrShown.end(), [](bool b) { return b; }));
}

void CCameraPicturePage::Fetch()
{
    if (m_shared.iUserID < 0)
    {
        return;
    }
    m_pUi->m_pBtnCCDParam->setVisible(!Vexmira::CDeviceTypeSet::IsCameraRecorder(m_shared.DeviceType()));
}

// The login id, the channel and the device family are copied here, before the job starts. The
// worker fills local blocks, and the returned function moves them into the members when it is
// applied, so the page's blocks are not written from the worker. Without a login there is no job.
std::function<CConfigPage::FetchApply()> CCameraPicturePage::FetchJob()
{
    if (m_shared.iUserID < 0)
    {
        return {};
    }
    const bool bEffectMode =
        Vexmira::CSingleton<Vexmira::CDeviceTypeSet>::GetInstance()->IsVideoEffectModeType(
            m_shared.DeviceType());
    return [this, iUserID = m_shared.iUserID, iChannel = m_shared.iChannelNo, bEffectMode]() -> FetchApply
    {
        Vexmira::CChannelConfigApp channels;
        QDR_CCDPARAM_CFG ccdParam{};
        ccdParam.size = sizeof(ccdParam);
        channels.GetCameraParamCfg(iUserID, 0, AsServiceBlock(ccdParam));
        QDR_EFFECT_MODE_CFG effectMode{};
        if (bEffectMode)
        {
            channels.GetCameraExtCfg(iUserID, iChannel, AsServiceBlock(effectMode));
        }
        return [this, ccdParam, bEffectMode, effectMode]
        {
            m_ccdParam = ccdParam;
            if (bEffectMode)
            {
                // Stored just for devices with effect modes; for the others m_effectMode keeps the
                // zeros Clear gave it.
                m_effectMode = effectMode;
            }
        };
    };
}

// Each entry carries its mode number as item data, which Show looks up with findData and
// OnVideoEffectModeChange reads back, so the order of entries does not matter. Call it with
// m_modeLink disconnected, as it changes the current index.
void CCameraPicturePage::FillDefaultEffectModes()
{
    m_pUi->m_pVideoEffectModeCmb->clear();
    m_pUi->m_pVideoEffectModeCmb->addItem(CStreamConfig::tr("Standard"), 0);
    m_pUi->m_pVideoEffectModeCmb->addItem(CStreamConfig::tr("Mode1"), 1);
    m_pUi->m_pVideoEffectModeCmb->addItem(CStreamConfig::tr("Mode2"), 2);
    m_pUi->m_pVideoEffectModeCmb->addItem(CStreamConfig::tr("Mode3"), 3);
    m_pUi->m_pVideoEffectModeCmb->addItem(CStreamConfig::tr("Custom"), CUSTOM_MODE);
}

void CCameraPicturePage::ShowEffectModeRow(bool bShow)
{
    m_pUi->m_pVideoEffectModeLabel->setVisible(bShow);
    m_pUi->m_pVideoEffectModeCmb->setVisible(bShow);
}

// Expects the blocks of FetchJob to be applied already, since the mode comes from m_effectMode.
// The rows are set from the capability first and ApplyEffectModeVisibility comes last, because on
// a device without extended picture values it overrides them for the current mode.
void CCameraPicturePage::Show()
{
    const Vexmira::CVideoInputEffectCapability& effect = m_shared.pVideoPicAbility->VideoInputEffect;
    const bool bValid = m_shared.pVideoPicAbility->valid;
    if (bValid)
    {
        const std::array<std::pair<QWidget*, CSlider*>, 4> arrBasic = {{
            {m_pUi->m_pBrightnessLabel, m_pUi->m_pSlider_Brightness},
            {m_pUi->m_pContrastLabel, m_pUi->m_pSlider_Contrast},
            {m_pUi->m_pSaturationLabel, m_pUi->m_pSlider_Saturation},
            {m_pUi->m_pHueLabel, m_pUi->m_pSlider_Hue},
        }};
        const std::array<const Vexmira::CValueRange*, 4> arrRanges = {&effect.bright, &effect.contrast,
                                                                      &effect.saturation, &effect.hue};
        for (size_t i = 0; i < arrBasic.size(); ++i)
        {
            if (arrRanges[i]->valid)
            {
                arrBasic[i].first->show();
                arrBasic[i].second->show();
            }
        }
    }
    // Sharpness and noise reduction have no level table: their sliders take the device's own
    // range, and their values travel unconverted in both directions.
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
    const bool bModeFamily =
        Vexmira::CSingleton<Vexmira::CDeviceTypeSet>::GetInstance()->IsVideoEffectModeType(
            m_shared.DeviceType());
    ShowEffectModeRow(bModeFamily);
    int iMode = CUSTOM_MODE;
    if (bModeFamily)
    {
        iMode = m_effectMode.mode;
        QComboBox* pModes = m_pUi->m_pVideoEffectModeCmb;
        // Clearing, filling and selecting below all change the current index. Left linked, each
        // change would run OnVideoEffectModeChange and write a mode to the camera just because the
        // page is shown.
        disconnect(m_modeLink);
        if (bValid)
        {
            const std::vector<std::string>& vecModes = effect.mode.options;
            pModes->clear();
            const std::pair<const char*, int> MODES[] = {
                {"selfDefine", CUSTOM_MODE}, {"standard", 0}, {"mode1", 1}, {"mode2", 2}, {"mode3", 3}};
            static const char* const TEXTS[] = {
                QT_TRANSLATE_NOOP("CStreamConfig", "Custom"), QT_TRANSLATE_NOOP("CStreamConfig", "Standard"),
                QT_TRANSLATE_NOOP("CStreamConfig", "Mode1"), QT_TRANSLATE_NOOP("CStreamConfig", "Mode2"),
                QT_TRANSLATE_NOOP("CStreamConfig", "Mode3")};
            // Offers the modes known here that the device names, in the order of MODES; a name
            // from the device that is not in the table is passed over.
            for (size_t i = 0; i < std::size(MODES); ++i)
            {
                if (std::find(vecModes.begin(), vecModes.end(), MODES[i].first) != vecModes.end())
                {
                    pModes->addItem(CStreamConfig::tr(TEXTS[i]), MODES[i].second);
                }
            }
        }
        // An ability that names no mode at all would leave an empty box: the five modes serve.
        if ((!bValid || pModes->count() == 0) && pModes->count() != 5)
        {
            // Five entries with no valid capability are taken as the full list and kept. A box
            // left with three entries by another camera is filled again, since 3 is not 5.
            FillDefaultEffectModes();
        }
        // A mode the box does not hold gives index -1, which leaves nothing selected.
        pModes->setCurrentIndex(pModes->findData(iMode));
        m_modeLink = connect(pModes, &QComboBox::currentIndexChanged, this,
                             &CCameraPicturePage::OnVideoEffectModeChange);
    }
    // Default asks for the defaults of the mode the camera is in, not of the last camera's.
    m_iEffectMode = bModeFamily ? iMode : 0;
    ApplyEffectModeVisibility(iMode);
}

// Handles the operator's choice of a mode: the rows and sliders follow first, then the whole
// effect-mode block goes to the camera with the new mode in it.
void CCameraPicturePage::OnVideoEffectModeChange()
{
    if (m_shared.iUserID < 0)
    {
        return;
    }
    const int iMode = m_pUi->m_pVideoEffectModeCmb->currentData().toInt();
    ApplyEffectModeVisibility(iMode);
    m_shared.pWidget->update();
    m_effectMode.mode = static_cast<uint16_t>(iMode);
    m_iEffectMode = iMode;
    if (HasExtendedPicture())
    {
        // Must come before the job below copies m_effectMode, because a fresh answer from the
        // device also writes its six levels into that block.
        const std::array<int, VALUES> arrDefaults = EffectDefaults(iMode);
        // Set quietly because the change goes out as one effect-mode block, not as separate slider
        // values.
        SetSlidersQuietly(arrDefaults, VALUES);
    }
    else if (iMode == CUSTOM_MODE)
    {
        // Custom is the mode whose rows show on such a device, so the camera's current values are
        // needed for the sliders. In the other modes the rows are hidden and nothing is read.
        LoadVideoEffect();
    }
    // The mode goes out on a worker; nothing comes back to show.
    m_modeJob = RunInBackground(
        [iUserID = m_shared.iUserID, iChannel = m_shared.iChannelNo, effectMode = m_effectMode]() mutable
        { Vexmira::CChannelConfigApp().SetCameraExtCfg(iUserID, iChannel, AsServiceBlock(effectMode)); },
        [] {});
}

// Gives the slider positions of a mode's defaults, from the cache or else from the device behind a
// wait dialog. pKnown becomes true on a cached entry or an answer and false on a cancel. A refusal
// by the device does not write it, so the caller has to initialise it.
std::array<int, CCameraPicturePage::VALUES> CCameraPicturePage::EffectDefaults(int iMode, bool* pKnown)
{
    const auto it = m_mapEffectDefaults.find(iMode);
    if (it != m_mapEffectDefaults.end())
    {
        if (pKnown != nullptr)
        {
            *pKnown = true;
        }
        return it->second;
    }
    using Answer = std::optional<QDR_SINGLE_EFFECT_RESULT>;
    // Two layers of optional keep two outcomes apart: the outer one is empty when the operator
    // cancelled, the inner one when the device gave no usable answer.
    const std::optional<Answer> read =
        RunConfigJob(m_shared.pWidget, CConfigFrame::ReadWait(),
                     [iUserID = m_shared.iUserID, iChannel = m_shared.iChannelNo, iMode]() -> Answer
                     {
                         QDR_SINGLE_EFFECT_COND request{};
                         request.size = sizeof(request);
                         request.channel = iChannel;
                         request.mode = iMode;
                         QDR_SINGLE_EFFECT_RESULT answer{};
                         QDR_SINGLE_EFFECT_STATUS status{};
                         // The request can fail in two places: the call itself, or a nonzero
                         // status inside an answer that did arrive. Both count as no answer.
                         if (Vexmira::CChannelConfigApp().GetSingleVideoEffect(
                                 iUserID, 1, AsServiceBlock(request), AsServiceBlock(answer),
                                 AsServiceBlock(status)) != 0 ||
                             status.status != 0)
                         {
                             return std::nullopt;
                         }
                         return answer;
                     });
    if (!read)
    {
        // Cancelled: the middle levels for now, and the device is asked again next time.
        if (pKnown != nullptr)
        {
            *pKnown = false;
        }
        return {6, 6, 6, 6, 0, 0};
    }
    // A mode the device does not answer for keeps the middle levels.
    std::array<int, VALUES>& arrEntry = m_mapEffectDefaults[iMode];
    // The entry is in the map before the answer is looked at, so a refused mode is remembered with
    // these levels and not asked again until Clear. A cancel returns above without making an
    // entry.
    arrEntry = {6, 6, 6, 6, 0, 0};
    if (*read)
    {
        const QDR_SINGLE_EFFECT_RESULT& answer = **read;
        // The block keeps the device's raw values, while the map entry below holds slider
        // positions.
        SetEffectLevels(m_effectMode, answer.levels);
        for (size_t i = 0; i < VALUES; ++i)
        {
            const int iValue = static_cast<int>(static_cast<int32_t>(answer.levels[i]));
            // The first four go through the level table and the last two stay raw: a brightness of
            // 128 becomes position 6, while a sharpness of 40 stays 40.
            arrEntry[i] = i < 4 ? ConvertEffectLevel(false, iValue) : iValue;
        }
        if (pKnown != nullptr)
        {
            *pKnown = true;
        }
    }
    return arrEntry;
}

// Reads the four basic values on a worker and passes them to ShowVideoEffect. While the job is
// pending PreviewRuns is false, so slider moves are ignored until the values are in.
void CCameraPicturePage::LoadVideoEffect()
{
    if (CStreamConfig::GetChannelNo(m_shared.hStream) < 0)
    {
        // Without a channel, a read still out for an earlier state must not deliver, as it would
        // overwrite the zeros set here.
        m_loadJob.Cancel();
        std::fill(m_arrLive.begin(), m_arrLive.begin() + 4, 0);
        return;
    }
    m_loadJob = RunInBackground(
        [iUserID = m_shared.iUserID, iChannel = m_shared.iChannelNo]() -> std::optional<std::array<int, 4>>
        {
            Vexmira::tagVideoEffect effect;
            if (Vexmira::CChannelConfigApp().GetVideoEffect(iUserID, iChannel, &effect) != 0)
            {
                return std::nullopt;
            }
            // These values are used as slider positions without ConvertEffectLevel, and
            // SendPicture's whole write sends positions the same way. The 0 to 255 scale belongs
            // to the effect-mode block and the single-value calls.
            return std::array<int, 4>{static_cast<int>(effect.dwBrightness),
                                      static_cast<int>(effect.dwContrast),
                                      static_cast<int>(effect.dwSaturation), static_cast<int>(effect.dwHue)};
        },
        [this](const std::optional<std::array<int, 4>>& levels) { ShowVideoEffect(levels); });
}

// Takes the result of LoadVideoEffect and brings the sliders and the three value arrays into line
// with it. m_arrLive is what the sliders show, m_arrSent what the device was last given, and
// m_arrConfirmed what a refused whole write goes back to.
void CCameraPicturePage::ShowVideoEffect(const std::optional<std::array<int, 4>>& levels)
{
    // The job still counts as pending during its own delivery; detaching it lets PreviewRuns and
    // Settled see the load as done.
    m_loadJob.Detach();
    m_bLoaded = true;
    // A failed read leaves these four at 0, and on a device without extended values they are then
    // shown so.
    std::fill(m_arrLive.begin(), m_arrLive.begin() + 4, 0);
    if (levels)
    {
        std::copy(levels->begin(), levels->end(), m_arrLive.begin());
    }
    if (HasExtendedPicture())
    {
        // The device's own values of the current mode, from its effect-mode block.
        std::array<int, VALUES> arrValues{};
        const std::array<uint32_t, 6> arrLevels = EffectLevels(m_effectMode);
        for (size_t i = 0; i < VALUES; ++i)
        {
            const int iValue = static_cast<int>(static_cast<int32_t>(arrLevels[i]));
            arrValues[i] = i < 4 ? ConvertEffectLevel(false, iValue) : iValue;
        }
        // All three arrays get the same values, so SendPictureNow sees no difference and does not
        // send back what was just read.
        m_arrLive = arrValues;
        m_arrConfirmed = arrValues;
        m_arrSent = arrValues;
        SetSlidersQuietly(arrValues, VALUES);
        return;
    }
    // Only the four values read here are confirmed; entries 4 and 5 of m_arrConfirmed keep what
    // they had.
    std::copy(m_arrLive.begin(), m_arrLive.begin() + 4, m_arrConfirmed.begin());
    m_arrSent = m_arrLive;
    SetSlidersQuietly(m_arrLive, 4);
}

// True once the camera's values have been shown and nothing is on its way in either direction. The
// timer counts too, since a moved value may still be waiting behind it.
bool CCameraPicturePage::Settled() const
{
    return m_bLoaded && !m_loadJob.IsPending() && !m_sendJob.IsPending() && !m_pSendTimer->isActive();
}

bool CCameraPicturePage::PreviewRuns() const
{
    // Until the camera's values are in, a move would send the others' stale values with it.
    return m_shared.pPreviewWnd != nullptr && m_shared.pPreviewWnd->IsReady() && !m_loadJob.IsPending();
}

// Records the new position, then sends at once or leaves it to the timer. With a send at 0 ms, a
// move at 30 ms starts the timer for the remaining 70 ms; a move at 60 ms finds it running and
// just updates m_arrLive, so the send at 100 ms carries the later position.
void CCameraPicturePage::OnPictureSliderChanged(int iValue, int iPosition)
{
    if (!PreviewRuns())
    {
        return;
    }
    m_arrLive[static_cast<size_t>(iValue)] = iPosition;
    // One blocking call per value would stall a drag: the latest value goes out at most every 100 ms.
    if (m_sendClock.isValid() && m_sendClock.elapsed() < SEND_INTERVAL_MS)
    {
        // A running timer is not started again: restarting it on each move would push the send
        // back for as long as the drag goes on.
        if (!m_pSendTimer->isActive())
        {
            m_pSendTimer->start(SEND_INTERVAL_MS - static_cast<int>(m_sendClock.elapsed()));
        }
        return;
    }
    SendPictureNow();
}

// Values can go out one by one when the device's capability names the "selfDefine" mode. Otherwise
// the four basic values are written together.
bool CCameraPicturePage::SendsSingleValues() const
{
    const Vexmira::CVideoInputEffectCapability& effect = m_shared.pVideoPicAbility->VideoInputEffect;
    const std::vector<std::string>& vecModes = effect.mode.options;
    return m_shared.pVideoPicAbility->valid && effect.valid &&
           std::find(vecModes.begin(), vecModes.end(), "selfDefine") != vecModes.end();
}

// Runs on the worker with its own copy of the request and touches no member of the page. It marks
// in that copy what the device accepted and returns it, so OnPictureSent can compare the result
// with the positions as they were when sent.
CCameraPicturePage::PictureSend CCameraPicturePage::SendPicture(int32_t iUserID, int32_t iChannel,
                                                                PictureSend send)
{
    Vexmira::CChannelConfigApp channels;
    if (send.bWhole)
    {
        // This block holds just the four basic values, as slider positions; sharpness and noise
        // reduction are not part of it.
        Vexmira::tagVideoEffect effect;
        effect.dwBrightness = static_cast<uint32_t>(send.arrValues[0]);
        effect.dwContrast = static_cast<uint32_t>(send.arrValues[1]);
        effect.dwSaturation = static_cast<uint32_t>(send.arrValues[2]);
        effect.dwHue = static_cast<uint32_t>(send.arrValues[3]);
        send.bTaken = channels.SetVideoEffect(iUserID, iChannel, &effect) == 0;
        return send;
    }
    for (size_t i = 0; i < VALUES; ++i)
    {
        if (!send.arrChanged[i])
        {
            continue;
        }
        const int iValue = send.arrValues[i];
        QDR_SINGLE_EFFECT_SET record{};
        record.channel = iChannel;
        // The array index is the device's parameter number, so reordering the sliders would change
        // the wrong setting on the camera.
        record.parameter = static_cast<uint32_t>(i);
        // Position 6 of one of the first four goes out as 128; sharpness and noise reduction go
        // out as the slider has them.
        record.value = static_cast<uint32_t>(i <= 3 ? ConvertEffectLevel(true, iValue) : iValue);
        send.arrTaken[i] = channels.SetSingleVideoEffect(iUserID, iChannel, AsServiceBlock(record)) == 0;
    }
    return send;
}

void CCameraPicturePage::SendPictureNow()
{
    // Both the timer and the clock are reset before the checks below, so the interval counts from
    // this attempt even when nothing is sent.
    m_pSendTimer->stop();
    m_sendClock.start();
    // One send at a time: the values moved meanwhile go out when it has come back.
    if (m_sendJob.IsPending() || (m_arrLive == m_arrSent && !m_bSendWhole))
    {
        return;
    }
    PictureSend send;
    // A whole write is used when Default asked for one or when the device takes no single values.
    // The flag is cleared on the next line, after the early return above, so a request made during
    // a pending send is kept for a later call.
    send.bWhole = m_bSendWhole || !SendsSingleValues();
    m_bSendWhole = false;
    send.arrValues = m_arrLive;
    for (size_t i = 0; i < VALUES; ++i)
    {
        // An entry of m_arrSent is -1 after a refusal, which matches no ordinary slider position,
        // so that value is tried again with the next send.
        send.arrChanged[i] = m_arrLive[i] != m_arrSent[i];
    }
    m_sendJob = RunInBackground([iUserID = m_shared.iUserID, iChannel = m_shared.iChannelNo, send]
                                { return SendPicture(iUserID, iChannel, send); },
                                [this](const PictureSend& sent) { OnPictureSent(sent); });
}

void CCameraPicturePage::OnPictureSent(const PictureSend& sent)
{
    // This is the job's delivery: the job counts as out until it returns.
    m_sendJob.Detach();
    if (sent.bWhole && !sent.bTaken)
    {
        // The whole write was refused: the four basic values go back to the last ones loaded or
        // released on. m_arrSent is set to match, so the sliders' return does not lead to another
        // send.
        std::copy(m_arrConfirmed.begin(), m_arrConfirmed.begin() + 4, m_arrLive.begin());
        m_arrSent = m_arrLive;
        SetSlidersQuietly(m_arrLive, 4);
        CBusinessInterfaceMgr::Instance()->ShowInformation(
            CStreamConfig::tr("Set camera parameters failed. "), m_shared.pWidget);
        return;
    }
    for (size_t i = 0; i < VALUES; ++i)
    {
        if (sent.bWhole)
        {
            // All six are marked as sent, including the two the block does not carry, so they do
            // not count as changes waiting to go out.
            m_arrSent[i] = sent.arrValues[i];
        }
        else if (sent.arrChanged[i])
        {
            // A refused value stays where the operator left it; the next move sends again.
            m_arrSent[i] = sent.arrTaken[i] ? sent.arrValues[i] : -1;
        }
    }
    // Sends what was moved while this job was out, as SendPictureNow turned those moves away; a
    // running timer will do it by itself. The comparison is with the positions sent, not with
    // m_arrSent: a refused value stands there as -1, would always differ, and would be sent again
    // without end.
    if (m_arrLive != sent.arrValues && !m_pSendTimer->isActive())
    {
        SendPictureNow();
    }
}

// Ends a drag: sends a value still waiting behind the timer, then logs the change. Many positions
// passed during a drag give one log entry.
void CCameraPicturePage::OnSliderReleased(int iValue, int iPosition)
{
    // The value a drag ends on goes out even inside the interval.
    if (m_pSendTimer->isActive())
    {
        SendPictureNow();
    }
    const auto nValue = static_cast<size_t>(iValue);
    // Releasing on the position already confirmed changes nothing, so it is not logged.
    if (iPosition == m_arrConfirmed[nValue])
    {
        return;
    }
    m_arrConfirmed[nValue] = iPosition;
    static const char* const TEXTS[VALUES] = {
        QT_TRANSLATE_NOOP("CStreamConfig", "Picture Settings: Brightness"),
        QT_TRANSLATE_NOOP("CStreamConfig", "Picture Settings: Contrast"),
        QT_TRANSLATE_NOOP("CStreamConfig", "Picture Settings: Saturation"),
        QT_TRANSLATE_NOOP("CStreamConfig", "Picture Settings: Hue"),
        QT_TRANSLATE_NOOP("CStreamConfig", "Picture Settings: Sharpness"),
        QT_TRANSLATE_NOOP("CStreamConfig", "Picture Settings: Noise Reduction")};
    CStreamConfig::AddOperationLog(m_shared.hStream, Vexmira::OPLOG_CAMERA_QUALITY_PICTURE,
                                   CStreamConfig::tr(TEXTS[nValue]));
}

// Puts the picture back to its defaults in one of two ways: an extended device is asked for those
// of the current mode, any other gets position 6 for the four basic values. Nothing happens until
// the preview runs and the camera's values are loaded.
void CCameraPicturePage::OnBtnPictureDefault()
{
    if (!PreviewRuns())
    {
        return;
    }
    if (HasExtendedPicture())
    {
        // The mode's defaults from the device; the sliders stay connected, so each moved one sends.
        bool bKnown = false;
        const std::array<int, VALUES> arrDefaults = EffectDefaults(m_iEffectMode, &bKnown);
        if (bKnown)
        {
            // Set before the sliders move, so the first send already carries all the defaults that
            // differ. When the defaults are not known, m_arrLive stays and the sliders are set to
            // the positions it holds.
            m_arrLive = arrDefaults;
        }
        const std::array<CSlider*, VALUES> arrSliders = PictureSliders();
        // Each setValue below can run OnPictureSliderChanged, which writes m_arrLive. The loop
        // therefore takes its targets from a copy.
        const std::array<int, VALUES> arrTargets = m_arrLive;
        for (size_t i = 0; i < VALUES; ++i)
        {
            arrSliders[i]->setValue(arrTargets[i]);
        }
        return;
    }
    // The four values go out as one write; a refused one puts the sliders back.
    std::fill(m_arrLive.begin(), m_arrLive.begin() + 4, 6);
    SetSlidersQuietly(m_arrLive, 4);
    // The flag makes the write go out as one block even where single values are possible, and even
    // when m_arrLive equals m_arrSent. If a send is still out, the flag stays set for the next
    // SendPictureNow.
    m_bSendWhole = true;
    SendPictureNow();
}

// Reads the camera's capability and parameters afresh, opens the CCD dialog with them and reloads
// the picture values afterwards. Each failed step returns before the dialog is made.
void CCameraPicturePage::OnBtnCCDParamClick()
{
    if (m_shared.iUserID < 0)
    {
        return;
    }
    // The camera's capability, then its parameter block: one job, which Cancel leaves unopened.
    struct CcdRead
    {
        Vexmira::CCameraParamCapability ability;
        int32_t iError = 0;
        bool bBlock = false;
        QDR_CCDPARAM_CFG block{};
    };
    std::optional<CcdRead> read = RunConfigJob(
        m_shared.pWidget, CConfigFrame::ReadWait(),
        [iUserID = m_shared.iUserID, iChannel = m_shared.iChannelNo]
        {
            CcdRead result;
            Vexmira::CCapabilityApp::GetCameraParam(result.ability, result.iError, iUserID, {iChannel});
            // Without a valid capability the block is not read; bBlock stays false, but the caller
            // tests the capability first and reports that error instead.
            if (!result.ability.valid)
                return result;
            result.block.size = sizeof(result.block);
            result.bBlock =
                Vexmira::CChannelConfigApp().GetCameraParamCfg(iUserID, 0, AsServiceBlock(result.block)) == 0;
            return result;
        });
    // A cancel leaves the shared capability and m_ccdParam as they were, since both are replaced
    // further down.
    if (!read)
    {
        return;
    }
    *m_shared.pCameraParamAbility = std::move(read->ability);
    const int32_t iError = read->iError;
    if (!m_shared.pCameraParamAbility->valid)
    {
        if (iError == ERR_NO_CAMERA_PARAM)
        {
            m_pUi->m_pBtnCCDParam->setEnabled(false);
        }
        else
        {
            CBusinessInterfaceMgr::Instance()->ShowInformation(
                CStreamConfig::tr("Network anomalies, %1 fails to obtain capability set. Error code: %2.")
                    .arg(m_shared.strDeviceName)
                    .arg(iError),
                m_shared.pWidget);
        }
        return;
    }
    // The block is taken over before its result is checked, so after a failed read m_ccdParam no
    // longer holds the earlier parameters.
    m_ccdParam = read->block;
    if (!read->bBlock)
    {
        CBusinessInterfaceMgr::Instance()->ShowInformation(
            CStreamConfig::tr("Network anomalies, %1 fails to obtain capability values.")
                .arg(m_shared.strDeviceName),
            m_shared.pWidget);
        return;
    }
    auto* pDialog = new CCDParam(nullptr);
    pDialog->SetParam(m_shared.iUserID, m_shared.iChannelNo, m_shared.strDeviceName,
                      *m_shared.pCameraParamAbility, *Vexmira::AsBlock<const CCDParam::Block>(m_ccdParam));
    // Linked before the dialog runs, because its signals come while it is open. The first three
    // can set m_bRebootNeeded, and RebootDevice acts on that flag.
    connect(pDialog, &CCDParam::RefreshStreamConfig, this, &CCameraPicturePage::OnRefreshStreamConfig);
    connect(pDialog, &CCDParam::LOPChangeReboot, this, &CCameraPicturePage::OnLOPChangeReboot);
    connect(pDialog, &CCDParam::LCChangeReboot, this, &CCameraPicturePage::OnLCChangeReboot);
    connect(pDialog, &CCDParam::IsNedReboot, this, &CCameraPicturePage::RebootDevice);
    pDialog->ExecInDialog(m_shared.pWidget, CStreamConfig::tr("CCD Parameters"));
    // The picture values are read again once the dialog has closed; ShowVideoEffect then moves the
    // sliders to them.
    LoadVideoEffect();
    delete pDialog;
}

// Marks a reboot as needed without asking the capability, unlike the two handlers below, then
// reads the video output block again on a worker. VideoOutChanged is emitted whether or not that
// read worked.
void CCameraPicturePage::OnRefreshStreamConfig()
{
    m_bRebootNeeded = true;
    m_videoOutJob = RunInBackground(
        [iUserID = m_shared.iUserID]() -> std::optional<QDR_VIDEOOUT_CFG>
        {
            QDR_VIDEOOUT_CFG videoOut{};
            if (Vexmira::CRemoteConfigApp().GetVideoOutCfg(iUserID, AsServiceBlock(videoOut)) != 0)
            {
                return std::nullopt;
            }
            return videoOut;
        },
        [this](const std::optional<QDR_VIDEOOUT_CFG>& videoOut)
        {
            // A failed read leaves the block as it was, as before.
            if (videoOut)
            {
                *m_shared.pVideoOutCfg = *videoOut;
            }
            emit VideoOutChanged();
        });
}

// The flag is set just when the device's capability says that this change needs a reboot; an
// invalid capability leaves it alone. OnLCChangeReboot follows the same rule with its own
// capability entry.
void CCameraPicturePage::OnLOPChangeReboot()
{
    const auto& software = m_shared.pBasicAbility->SoftwareCapability;
    if (m_shared.pBasicAbility->valid && software.valid && software.NeedReboot.LocalOutputEnableChange)
    {
        m_bRebootNeeded = true;
    }
}

void CCameraPicturePage::OnLCChangeReboot()
{
    const auto& software = m_shared.pBasicAbility->SoftwareCapability;
    if (m_shared.pBasicAbility->valid && software.valid && software.NeedReboot.LineCodingEnableChange)
    {
        m_bRebootNeeded = true;
    }
}

// Asks for the reboot that the handlers above have marked as needed. Without such a mark the
// dialog's signal passes without a question.
void CCameraPicturePage::RebootDevice()
{
    if (!m_bRebootNeeded)
    {
        return;
    }
    // Cleared before the question, so an operator who declines is not asked again until another
    // change sets it.
    m_bRebootNeeded = false;
    if (ShowQuestionBox(
            CStreamConfig::tr("Information"),
            CStreamConfig::tr(
                "Save successful. The parameters will take effect after rebooting device, reboot now?"),
            m_shared.pWidget) != QDialog::Accepted)
    {
        return;
    }
    // The device cannot stop a reboot once asked: the wait dialog has no Cancel.
    if (RebootBehindWaitDialog(m_shared.iUserID, m_shared.pWidget))
    {
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
            CStreamConfig::tr("Reboot successful."), m_shared.pWidget, false);
    }
    else
    {
        CBusinessInterfaceMgr::Instance()->ShowInformation(CStreamConfig::tr("Reboot failed!"),
                                                           m_shared.pWidget);
    }
}

#include "moc_CCameraPicturePage.cpp"
