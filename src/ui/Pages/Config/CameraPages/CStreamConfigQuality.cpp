// The Quality page: the resolution and picture quality of the camera's main, sub and event streams
// and its audio encoding and input, read when the page first shows and written by Save.
#include "CStreamConfig.h"

#include "AdvancedResolutionCfg.h"
#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/CStream.h"
#include "InfoMgr/CapabilitySet/CAbilityLists.h"
#include "InfoMgr/CapabilitySet/CAudioVideoCompressInfoCapability.h"
#include "InfoMgr/CapabilitySet/CChannelConfigApp.h"
#include "InfoMgr/CapabilitySet/CDeviceOperationApp.h"
#include "InfoMgr/CapabilitySet/CDeviceTypeSet.h"
#include "InfoMgr/CapabilitySet/CapabilityApp.h"
#include "Public/CRankButton.h"
#include "Public/CSingleton.h"
#include "Public/CWarningDlg.h"
#include "Public/Model/CGroupModel.h"
#include "Public/Model/CModelMgr.h"
#include "Public/UiUtilities.h"
#include "ui_CStreamConfigClass.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>
#include <vector>

namespace
{

// The stream records of the compression block and the fields the page edits in each.
using StreamOf = QDR_STREAM_PARAM QDR_COMPRESS_CFG::*;
// Pointers to members let one loop handle all three streams, and let the same entry address a
// stream in both the working and the fetched block.
constexpr StreamOf MAIN_AT = &QDR_COMPRESS_CFG::mainStream;
constexpr StreamOf EVENT_AT = &QDR_COMPRESS_CFG::eventStream;
constexpr StreamOf SUB_AT = &QDR_COMPRESS_CFG::subStream;
// A main stream with this audioEncodeType gets no audio input box, and its input setting is not
// written.
constexpr uint8_t NO_AUDIO_INPUT = 255;
// Added on top of the stream type to mark that the event stream has parameters of its own: 131 is
// type 3 with the mark set.
constexpr uint8_t EVENT_PARAMS_ON = 128;
// Bit 2 of the device parameters' first support byte says the fixed compression lists may be used.
constexpr uint8_t SUPPORT_COMPRESS_LISTS = 4;

// A value the box lacks leaves it with no selection, since findData then returns -1.
void SelectByData(QComboBox* pCombo, int iData)
{
    pCombo->setCurrentIndex(pCombo->findData(iData));
}

using Resolutions = std::vector<std::pair<const char*, int>>;

// The lists of a device that answers no compression capability, by channel kind and device type.
Resolutions FixedMainResolutions(bool bAnalog, int iType)
{
    // The numbers are the resolution codes stored in the stream records. They become the item
    // data, so a name can be reworded but its code has to stay.
    if (!bAnalog)
        return {{"DCIF", 0}, {"CIF", 1},  {"QCIF", 2},  {"4CIF", 3},
                {"2CIF", 4}, {"VGA", 16}, {"UXGA", 17}, {"HD720P", 19}};
    if (iType == 31 || iType == 41)
        return {{"DCIF", 0}, {"CIF", 1},   {"QCIF", 2},  {"4CIF", 3},    {"2CIF", 4},
                {"VGA", 16}, {"UXGA", 17}, {"SVGA", 18}, {"HD720P", 19}, {"HD900P", 21}};
    if (iType == 32 || iType == 42)
        return {{"VGA", 16}, {"HD720P", 19}, {"XVGA", 20}};
    return {{"DCIF", 0}, {"CIF", 1}, {"QCIF", 2}, {"4CIF", 3}, {"2CIF", 4}};
}

} // namespace

// Turns a device's resolution name into the text shown, with the picture size for the video
// standard: 4CIF becomes 4CIF(704*576) for PAL and 4CIF(704*480) for NTSC. A name that no rule
// matches is returned as it came.
QString CStreamConfig::ResolutionName(const QString& strName, bool bPal)
{
    const QString strUpper = strName.toUpper();
    // The first pattern contained in the name wins, so a longer pattern must stand before any
    // shorter one inside it. With CIF ahead of QCIF, a QCIF stream would be shown as 352*288;
    // likewise QQVGA comes before QVGA and VGA, SXGA before XGA, and 1080I before 1080.
    const struct
    {
        const char* pPattern;
        const char* pPal;
        const char* pNtsc;
    } RULES[] = {{"DCIF", "DCIF(528*384)", "DCIF(528*320)"},
                 {"QCIF", "QCIF(176*144)", "QCIF(176*120)"},
                 {"4CIF", "4CIF(704*576)", "4CIF(704*480)"},
                 {"2CIF", "2CIF(704*288)", "2CIF(704*240)"},
                 {"WD1", "WD1(960*576)", "WD1(960*480)"},
                 {"CIF", "CIF(352*288)", "CIF(352*240)"},
                 {"QQVGA", "QQVGA(160*120)", "QQVGA(160*120)"},
                 {"QVGA", "QVGA(320*240)", "QVGA(320*240)"},
                 {"UXGA", "UXGA(1600*1200)", "UXGA(1600*1200)"},
                 {"SVGA", "SVGA(800*600)", "SVGA(800*600)"},
                 {"720", "HD720p(1280*720)", "HD720p(1280*720)"},
                 {"720P", "720p(1280*720)", "720p(1280*720)"},
                 {"XVGA", "XVGA(1280*960)", "XVGA(1280*960)"},
                 {"900", "HD900p(1600*912)", "HD900p(1600*912)"},
                 {"HD900", "HD900(1600*912)", "HD900(1600*912)"},
                 {"SXGAP", "SXGAp(1280*1024)", "SXGAp(1280*1024)"},
                 {"1080I", "HD1080i(1920*1080)", "HD1080i(1920*1080)"},
                 {"1080", "HD1080p(1920*1080)", "HD1080p(1920*1080)"},
                 {"SXGA", "SXGA(1280*1024)", "SXGA(1280*1024)"},
                 {"XGA", "XGA(1024*768)", "XGA(1024*768)"},
                 {"VGA", "VGA(640*480)", "VGA(640*480)"}};
    for (const auto& rule : RULES)
    {
        if (strUpper.contains(QLatin1String(rule.pPattern)))
        {
            return QString::fromLatin1(bPal ? rule.pPal : rule.pNtsc);
        }
    }
    return strName;
}

// Accepts both forms of a device bitrate. With the top bit set, the other 31 bits are bits per
// second and are divided by 1024: 0x80200000 gives 2048. Otherwise the code is a position in the
// table counted from 1, so 23 also gives 2048. Code 0 and codes above 30 give 0, which callers
// take as no rate.
uint32_t CStreamConfig::BitrateToKbps(uint32_t nCode)
{
    if ((nCode & 0x80000000u) != 0)
    {
        return (nCode & 0x7FFFFFFFu) >> 10;
    }
    static const uint32_t KBPS[] = {16,   32,   48,   64,   80,   96,   128,  160,  192,  224,
                                    256,  320,  384,  448,  512,  640,  768,  896,  1024, 1280,
                                    1536, 1792, 2048, 2560, 3072, 4096, 5120, 6144, 7168, 8192};
    return nCode >= 1 && nCode <= 30 ? KBPS[nCode - 1] : 0;
}

// Ranks run against the quality values: 1, 2 and 3 stand for 5, 3 and 1. Any other rank gives 2,
// which is at most one step from 1 and 3 and so never replaces either of them in
// GetQualityParamFromUi.
int CStreamConfig::RankToQuality(int iRank)
{
    switch (iRank)
    {
    case 1:
        return 5;
    case 2:
        return 3;
    case 3:
        return 1;
    default:
        return 2;
    }
}

void CStreamConfig::SetupQualityPage()
{
    connect(m_pUi->m_pbtnQalitySave, &QPushButton::clicked, this, &CStreamConfig::OnBtnSaveQuality);
    // The three buttons share one slot, which tells them apart by sender().
    for (QPushButton* pButton :
         {m_pUi->m_pBtnAdvMainStreamCfg, m_pUi->m_pBtnAdvSubStreamCfg, m_pUi->m_pBtnAdvEventStreamCfg})
    {
        connect(pButton, &QPushButton::clicked, this, &CStreamConfig::OnBtnAdvVideoCfgClick);
    }
}

// Edits one stream's advanced settings in the working block. Nothing goes to the device here;
// accepted changes wait for Save.
void CStreamConfig::OnBtnAdvVideoCfgClick()
{
    if (m_shared.iUserID < 0)
    {
        return;
    }
    // The order gives the stream index handed to the dialog: 0 main, 1 sub, 2 event.
    const std::array<std::pair<QObject*, std::pair<StreamOf, QComboBox*>>, 3> arrStreams = {{
        {m_pUi->m_pBtnAdvMainStreamCfg, {MAIN_AT, m_pUi->m_pcomboBox_Mainstream}},
        {m_pUi->m_pBtnAdvSubStreamCfg, {SUB_AT, m_pUi->m_pcomboBox_Substream}},
        {m_pUi->m_pBtnAdvEventStreamCfg, {EVENT_AT, m_pUi->m_pcomboBox_Eventstream}},
    }};
    const auto it = std::find_if(arrStreams.begin(), arrStreams.end(),
                                 [this](const auto& stream) { return stream.first == sender(); });
    // A call that comes from none of the three buttons falls back to the main stream, which also
    // keeps the index below valid.
    m_iLastStream = it == arrStreams.end() ? 0 : static_cast<int>(it - arrStreams.begin());
    const auto& [nAt, pCombo] = arrStreams[static_cast<size_t>(m_iLastStream)].second;
    // The chosen resolution goes into the working block even when the dialog is cancelled.
    (m_compress.working.*nAt).resolution = static_cast<uint8_t>(pCombo->currentData().toInt());
    AdvancedResolutionCfg dialog(this);
    dialog.SetTitle(tr("Advanced Settings"));
    dialog.SetUserID(m_shared.iUserID);
    dialog.SetChannel(m_shared.iChannelNo);
    dialog.SetStreamIndex(m_iLastStream);
    dialog.SetCompressBlock(AsServiceRef(m_compress.working));
    dialog.SetCompressLists(AsServiceBlock(*m_pCompressLists));
    dialog.SetDeviceType(m_shared.DeviceType());
    dialog.SetCompressCapability(m_shared.pCompressAbility.get());
    dialog.SetDrawnFrameVisible(false);
    // The choices are built from the values set above, so this has to follow all the setters and
    // come before exec.
    dialog.BuildChoices();
    if (dialog.exec() != QDialog::Accepted)
    {
        return;
    }
    // The dialog's result is copied back only after it was accepted; the daily sizes are then
    // worked out again because the bitrates may have changed.
    TakeServiceBlock(m_compress.working, dialog.CompressBlock());
    qDebug("bitrate = %d", static_cast<int>(m_compress.working.mainStream.videoBitrate));
    UpdateFileSizePerDay();
}

// Reads the blocks into the working copies and then makes them the baseline that IsQualityModified
// and RestoreQuality use. Without a login everything stays as it was. The page itself is not
// touched; ShowStreamInfo_Quality has to follow to show the new values.
void CStreamConfig::GetStreamConfig_Quality()
{
    if (m_shared.GetDeviceUserID(m_shared.hStream) < 0)
    {
        return;
    }
    Vexmira::CChannelConfigApp channels;
    channels.GetCompressCfg(m_shared.iUserID, m_shared.iChannelNo, AsServiceBlock(m_compress.working));
    // These lists supply the resolutions when the capability has none, and the event bitrate in
    // UpdateFileSizePerDay.
    channels.GetCompressAbility(m_shared.iUserID, m_shared.iChannelNo, AsServiceBlock(*m_pCompressLists));
    channels.GetAudioEncodeCfg(m_shared.iUserID, m_shared.iChannelNo, AsServiceBlock(m_audioEncode.working));
    channels.GetAudioInputCfg(m_shared.iUserID, m_shared.iChannelNo, AsServiceBlock(m_audioIn.working));
    m_compress.TakeFetched();
    m_audioEncode.TakeFetched();
    m_audioIn.TakeFetched();
    if (Vexmira::CSingleton<Vexmira::CDeviceTypeSet>::GetInstance()->IsAccessCameraDevice(
            m_shared.DeviceType()))
    {
        // The block's size word says what is asked for.
        m_accessCamera.working.size = sizeof(m_accessCamera.working);
        channels.GetCompressExtCfg(m_shared.iUserID, m_shared.iChannelNo,
                                   AsServiceBlock(m_accessCamera.working));
        m_accessCamera.TakeFetched();
    }
}

void CStreamConfig::ShowEventStreamRow(bool bShow)
{
    // The casts give the braced list one element type, as the widgets are of different classes.
    for (QWidget* pWidget :
         {static_cast<QWidget*>(m_pUi->m_pEventCheckBox), static_cast<QWidget*>(m_pUi->label_17),
          static_cast<QWidget*>(m_pUi->label_2), static_cast<QWidget*>(m_pUi->label_15),
          static_cast<QWidget*>(m_pUi->m_pRankBtnEvent),
          static_cast<QWidget*>(m_pUi->m_pcomboBox_Eventstream),
          static_cast<QWidget*>(m_pUi->m_label_Eventstream)})
    {
        pWidget->setVisible(bShow);
    }
}

// Shows the working blocks. The resolution boxes are filled before a resolution is selected, and
// the daily sizes come last. Besides showing, it adjusts stored values: resolutions the lists lack
// are replaced, and the baseline's picture qualities are brought to values the rank buttons can
// express, so that opening the page and saving is not taken for a change.
void CStreamConfig::ShowStreamInfo_Quality()
{
    Ui::CStreamConfigClass& ui = *m_pUi;
    QDR_COMPRESS_CFG& compress = m_compress.working;
    const std::array<std::pair<StreamOf, CRankButton*>, 3> arrRanks = {
        {{MAIN_AT, ui.m_pRankBtnMain}, {SUB_AT, ui.m_pRankBtnSub}, {EVENT_AT, ui.m_pRankBtnEvent}}};
    for (const auto& [nAt, pRank] : arrRanks)
    {
        // The event stream's button otherwise follows its check box.
        if ((compress.*nAt).bitrateType <= 1 && (nAt != EVENT_AT || ui.m_pEventCheckBox->isChecked()))
        {
            // A bitrateType of 0 lets the user choose the quality and 1 locks the button; larger
            // values leave it as it was.
            pRank->setEnabled((compress.*nAt).bitrateType == 0);
        }
    }

    const int iType = m_shared.DeviceType();
    const Vexmira::CAudioVideoCompressInfoCapability& ability = *m_shared.pCompressAbility;
    const bool bAudio = ability.valid && ability.AudioCompressInfo.valid;
    // All audio widgets start hidden and are shown again only as the capability allows, so nothing
    // remains from a camera shown before.
    for (QWidget* pWidget :
         {static_cast<QWidget*>(ui.m_plabelCamInfo_4), static_cast<QWidget*>(ui.frame_17),
          static_cast<QWidget*>(ui.m_plabel_AudioEncType), static_cast<QWidget*>(ui.m_pcomboBox_AudioEncType),
          static_cast<QWidget*>(ui.m_plabel_AudioInputType),
          static_cast<QWidget*>(ui.m_pcomboBox_AudioInputType)})
    {
        pWidget->setVisible(false);
    }
    if (bAudio)
    {
        const auto& talk = ability.AudioCompressInfo.VoiceTalk;
        if (talk.valid && !talk.entries.empty() && !talk.entries.front().VoiceTalkEncodeType.values.empty())
        {
            ui.m_plabelCamInfo_4->show();
            ui.frame_17->show();
            const bool bShown = !Vexmira::CDeviceTypeSet::IsCameraRecorder(iType);
            ui.m_plabel_AudioEncType->setVisible(bShown);
            ui.m_pcomboBox_AudioEncType->setVisible(bShown);
            ui.m_pcomboBox_AudioEncType->clear();
            const std::vector<int32_t>& vecOffered = talk.entries.front().VoiceTalkEncodeType.values;
            for (const auto& [pText, iValue] :
                 {std::pair{QT_TR_NOOP("OggVorbis"), 0}, std::pair{QT_TR_NOOP("G711_U"), 1},
                  std::pair{QT_TR_NOOP("G711_A"), 2}, std::pair{QT_TR_NOOP("G726"), 6}})
            {
                // Only the types the device offers are listed: an offer of 1 and 2 gives G711_U
                // and G711_A. The values are the device's own codes, hence the gap up to 6.
                if (std::find(vecOffered.begin(), vecOffered.end(), iValue) != vecOffered.end())
                {
                    ui.m_pcomboBox_AudioEncType->addItem(tr(pText), iValue);
                }
            }
            SelectByData(ui.m_pcomboBox_AudioEncType, m_audioEncode.working.encodeType);
        }
        const auto& audio = ability.AudioCompressInfo.Audio;
        // An input choice needs both the capability and a main stream whose audio type is not 255.
        // SetQualityCfg tests the same before it writes the input.
        const bool bInput = !audio.entries.empty() && audio.entries.front().AudioInType.valid &&
                            compress.mainStream.audioEncodeType != NO_AUDIO_INPUT;
        ui.m_plabelCamInfo_4->setVisible(bInput);
        ui.frame_17->setVisible(bInput);
        ui.m_plabel_AudioInputType->setVisible(bInput);
        ui.m_pcomboBox_AudioInputType->setVisible(bInput);
        if (bInput)
        {
            SelectByData(ui.m_pcomboBox_AudioInputType, m_audioIn.working.inputType);
        }
    }
    // A camera recorder shows no audio choices, whatever its capability says, so this has to come
    // after the block above.
    if (Vexmira::CDeviceTypeSet::IsCameraRecorder(iType))
    {
        for (QWidget* pWidget : {static_cast<QWidget*>(ui.m_plabel_AudioEncType),
                                 static_cast<QWidget*>(ui.m_pcomboBox_AudioEncType),
                                 static_cast<QWidget*>(ui.m_plabel_AudioInputType),
                                 static_cast<QWidget*>(ui.m_pcomboBox_AudioInputType)})
        {
            pWidget->hide();
        }
    }
    Vexmira::CDeviceTypeSet* pTypes = Vexmira::CSingleton<Vexmira::CDeviceTypeSet>::GetInstance();
    const bool bAccess = pTypes->IsAccessCameraDevice(iType);
    ui.m_plabelCamInfo->setVisible(bAccess);
    ui.m_labelCameraInfo->setVisible(bAccess);
    if (bAccess)
    {
        ui.m_labelCameraInfo->setText(FixedName32ToQString(m_accessCamera.working.info, true));
    }
    const bool bInterface = pTypes->IsInterfaceSelectDevice(iType);
    ui.m_plabelInterfaceType->setVisible(bInterface);
    ui.m_pcomboBox_InterfaceType->setVisible(bInterface);
    if (bInterface)
    {
        SelectByData(ui.m_pcomboBox_InterfaceType, m_accessCamera.working.interfaceType);
    }

    // Standard 0 is PAL, any other value is shown with the NTSC sizes.
    const bool bPal = m_shared.pVideoOutCfg->videoStandard == 0;
    const auto fill =
        [bPal](QComboBox* pCombo, const std::vector<Vexmira::CCompressResolutionEntryCapability>& vecList)
    {
        pCombo->clear();
        for (const Vexmira::CCompressResolutionEntryCapability& entry : vecList)
        {
            // An entry with index -1 has no code that could be stored in the stream record, so it
            // is not offered.
            if (entry.Index != -1)
            {
                pCombo->addItem(ResolutionName(QString::fromStdString(entry.Name), bPal), entry.Index);
            }
        }
    };
    const bool bAdvanced =
        Vexmira::CSingleton<Vexmira::CDeviceTypeSet>::GetInstance()->IsAdvancedVideoType(iType);
    const auto& video = ability.VideoCompressInfo;
    bool bEventRow = true;
    // The resolutions come from the first source available: the capability, then the device's own
    // lists, then the fixed tables. Only the capability can say that there is no event stream;
    // with the other two the event row stays visible.
    if (ability.valid && video.valid && !video.entries.empty())
    {
        const Vexmira::CVideoChannelEntryCapability& channel = video.entries.front();
        fill(ui.m_pcomboBox_Mainstream, channel.MainChannel.VideoResolutionList);
        // Cleared even when the capability names no sub stream, so that no items of an earlier
        // camera remain.
        ui.m_pcomboBox_Substream->clear();
        if (!channel.SubChannelList.empty())
        {
            fill(ui.m_pcomboBox_Substream, channel.SubChannelList.front().VideoResolutionList);
        }
        bEventRow = channel.EventChannel.valid;
        if (bEventRow)
        {
            fill(ui.m_pcomboBox_Eventstream, channel.EventChannel.VideoResolutionList);
        }
    }
    else if ((m_shared.pDeviceCfg->support1 & SUPPORT_COMPRESS_LISTS) != 0)
    {
        // The device's fixed lists, analog and IP channels alike.
        ForEachCompressList(
            [&](int32_t iType, const QList<std::pair<QString, int>>& lstNodes)
            {
                // The parameter iType is the kind of list and hides the device type of the same
                // name outside. Kinds other than 1, 2 and 3 hold no resolutions for these boxes
                // and are passed over.
                QComboBox* pCombo = iType == 1   ? ui.m_pcomboBox_Mainstream
                                    : iType == 2 ? ui.m_pcomboBox_Substream
                                    : iType == 3 ? ui.m_pcomboBox_Eventstream
                                                 : nullptr;
                if (pCombo == nullptr)
                {
                    return;
                }
                pCombo->clear();
                for (const auto& [strName, iValue] : lstNodes)
                {
                    pCombo->addItem(ResolutionName(strName, bPal), iValue);
                }
            });
    }
    else
    {
        // The analog channel count of the device parameters.
        const int32_t iAnalog = static_cast<int32_t>(m_shared.pDeviceCfg->common.analogChannels);
        // Channels up to the analog count are analog, those above it are IP channels: with 16
        // analog channels, channel 16 is analog and 33 is not.
        const Resolutions main = FixedMainResolutions(m_shared.iChannelNo <= iAnalog, iType);
        // The event stream is offered the same resolutions as the main stream, while the sub
        // stream below gets only the two small ones.
        for (QComboBox* pCombo : {ui.m_pcomboBox_Mainstream, ui.m_pcomboBox_Eventstream})
        {
            pCombo->clear();
            for (const auto& [pName, iCode] : main)
            {
                pCombo->addItem(ResolutionName(QString::fromLatin1(pName), bPal), iCode);
            }
        }
        ui.m_pcomboBox_Substream->clear();
        ui.m_pcomboBox_Substream->addItem(ResolutionName(QStringLiteral("CIF"), bPal), 1);
        ui.m_pcomboBox_Substream->addItem(ResolutionName(QStringLiteral("QCIF"), bPal), 2);
    }
    ShowEventStreamRow(bEventRow);
    if (bEventRow)
    {
        // ShowEventStreamRow has just shown or hidden the whole row, check box included, so the
        // exception for advanced types must follow it.
        ui.m_pEventCheckBox->setVisible(!bAdvanced);
        ui.m_pEventCheckBox->setChecked(compress.eventStream.streamType >= EVENT_PARAMS_ON);
    }

    const std::array<std::pair<StreamOf, QComboBox*>, 3> arrResolutions = {
        {{MAIN_AT, ui.m_pcomboBox_Mainstream},
         {SUB_AT, ui.m_pcomboBox_Substream},
         {EVENT_AT, ui.m_pcomboBox_Eventstream}}};
    for (const auto& [nAt, pCombo] : arrResolutions)
    {
        // Without the count test an empty box would hand over a resolution code of 0 as its first
        // item.
        if (pCombo->findData((compress.*nAt).resolution) < 0 && pCombo->count() > 0)
        {
            // A code the list lacks takes the first item, in both copies: no change the operator made.
            const auto iFirst = static_cast<uint8_t>(pCombo->itemData(0).toInt());
            (compress.*nAt).resolution = iFirst;
            (m_compress.fetched.*nAt).resolution = iFirst;
        }
        SelectByData(pCombo, (compress.*nAt).resolution);
    }

    for (const auto& [nAt, pRank] : arrRanks)
    {
        const uint8_t nQuality = (compress.*nAt).pictureQuality;
        // Quality 0 and 1 give rank 3, 2 and 3 give rank 2, 4 and 5 give rank 1, and anything
        // higher gives rank 2. The baseline then takes the rank's own value: a device quality of 4
        // shows as rank 1 and is remembered as 5, which is also what GetQualityParamFromUi stores
        // if the button is not moved.
        const int iRank = nQuality <= 1 ? 3 : (nQuality <= 3 ? 2 : (nQuality <= 5 ? 1 : 2));
        (m_compress.fetched.*nAt).pictureQuality = static_cast<uint8_t>(RankToQuality(iRank));
        pRank->SetRank(static_cast<uint>(iRank));
    }
    UpdateFileSizePerDay();
}

// Decodes the raw list block on each call and hands every list with its kind to fnList. The list
// is a local that ends with each round, so a callback must copy what it wants to keep.
void CStreamConfig::ForEachCompressList(
    const std::function<void(int32_t, const QList<std::pair<QString, int>>&)>& fnList) const
{
    for (const Vexmira::CAbilityList& list :
         Vexmira::ReadAbilityLists(Vexmira::RecordBytes(*m_pCompressLists).data(), sizeof(*m_pCompressLists)))
    {
        QList<std::pair<QString, int>> lstNodes;
        for (const Vexmira::CAbilityNode& node : list.nodes)
            lstNodes.append({LocalToQString(node.text.c_str(), false), static_cast<int>(node.value)});
        fnList(list.type, lstNodes);
    }
}

// Estimates a day's recording for each stream from the bitrates in the working block, so it has to
// be called again whenever one of them changes.
void CStreamConfig::UpdateFileSizePerDay()
{
    const QDR_COMPRESS_CFG& compress = m_compress.working;
    const auto text = [](uint32_t nKbps)
    {
        // Kilobits per second times the seconds of a day, divided by 8192 for megabytes and by
        // 1024 for gigabytes: 2048 kbps gives 21.09, shown as 21.1G.
        float fGB = static_cast<float>(nKbps) * 3600.0f * 24.0f / 8192.0f / 1024.0f;
        // A small rate would round to 0.0G and look like no recording, so it is raised to 0.1: 8
        // kbps works out at 0.08. A rate of 0 still shows 0.0G.
        if (fGB < 0.1f && nKbps > 0)
        {
            fGB = 0.1f;
        }
        return QString::asprintf("%3.1fG", static_cast<double>(fGB));
    };
    m_pUi->m_label_Mainstream->setText(text(BitrateToKbps(compress.mainStream.videoBitrate)));
    m_pUi->m_label_Substream->setText(text(BitrateToKbps(compress.subStream.videoBitrate)));
    uint32_t nEventKbps = BitrateToKbps(compress.eventStream.videoBitrate);
    if (nEventKbps == 0)
    {
        // An event stream without a rate of its own records at the device's event bitrate.
        ForEachCompressList(
            [&nEventKbps](int32_t iType, const QList<std::pair<QString, int>>& lstNodes)
            {
                // Kind 6 holds the event bitrate, of which the first entry counts. It is coded
                // like the stream bitrates and goes through the same conversion. If the device has
                // no such list, the size stays at 0.0G.
                if (iType == 6 && !lstNodes.isEmpty())
                {
                    nEventKbps = BitrateToKbps(static_cast<uint32_t>(lstNodes.front().second));
                }
            });
    }
    m_pUi->m_label_Eventstream->setText(text(nEventKbps));
}

// Takes the controls into the working blocks without sending anything. IsQualityModified compares
// only those blocks, so edits on the page count there once this has run.
bool CStreamConfig::GetQualityParamFromUi()
{
    Ui::CStreamConfigClass& ui = *m_pUi;
    QDR_COMPRESS_CFG& compress = m_compress.working;
    const int iType = m_shared.DeviceType();
    // isVisibleTo asks whether the box would show if the page did, so a check box on a page that
    // is currently hidden is still read, while one hidden by ShowStreamInfo_Quality is not.
    if (ui.m_pEventCheckBox->isVisibleTo(this) &&
        !Vexmira::CSingleton<Vexmira::CDeviceTypeSet>::GetInstance()->IsAdvancedVideoType(iType))
    {
        uint8_t& nStreamType = compress.eventStream.streamType;
        // The mark is added only when missing and taken off only when present. Adding it twice
        // would overflow the byte: 131 plus 128 wraps to 3 and loses the mark. Unchecking turns
        // 131 back into 3, so the stream type itself survives.
        if (ui.m_pEventCheckBox->isChecked() && nStreamType < EVENT_PARAMS_ON)
        {
            nStreamType += EVENT_PARAMS_ON;
        }
        else if (!ui.m_pEventCheckBox->isChecked() && nStreamType >= EVENT_PARAMS_ON)
        {
            nStreamType -= EVENT_PARAMS_ON;
        }
    }
    // With nothing selected the device's interface type is kept, since the box may simply lack its
    // code.
    if (Vexmira::CSingleton<Vexmira::CDeviceTypeSet>::GetInstance()->IsInterfaceSelectDevice(iType) &&
        ui.m_pcomboBox_InterfaceType->currentIndex() >= 0)
    {
        m_accessCamera.working.interfaceType =
            static_cast<uint8_t>(ui.m_pcomboBox_InterfaceType->currentData().toInt());
    }
    compress.mainStream.resolution = static_cast<uint8_t>(ui.m_pcomboBox_Mainstream->currentData().toInt());
    compress.subStream.resolution = static_cast<uint8_t>(ui.m_pcomboBox_Substream->currentData().toInt());
    compress.eventStream.resolution = static_cast<uint8_t>(ui.m_pcomboBox_Eventstream->currentData().toInt());
    const Vexmira::CAudioVideoCompressInfoCapability& ability = *m_shared.pCompressAbility;
    const auto& talk = ability.AudioCompressInfo.VoiceTalk;
    // The box is only filled when the capability offers encodings, so only then does its selection
    // mean anything; otherwise the value read from the device stays.
    if (ability.valid && !talk.entries.empty() && !talk.entries.front().VoiceTalkEncodeType.values.empty() &&
        ui.m_pcomboBox_AudioEncType->currentIndex() >= 0)
    {
        m_audioEncode.working.encodeType =
            static_cast<uint8_t>(ui.m_pcomboBox_AudioEncType->currentData().toInt());
    }
    const auto& audio = ability.AudioCompressInfo.Audio;
    if (ability.valid && audio.valid && !audio.entries.empty() && audio.entries.front().AudioInType.valid &&
        ui.m_pcomboBox_AudioInputType->currentIndex() >= 0)
    {
        m_audioIn.working.inputType =
            static_cast<uint8_t>(ui.m_pcomboBox_AudioInputType->currentData().toInt());
    }
    const std::array<std::pair<StreamOf, CRankButton*>, 3> arrRanks = {
        {{MAIN_AT, ui.m_pRankBtnMain}, {SUB_AT, ui.m_pRankBtnSub}, {EVENT_AT, ui.m_pRankBtnEvent}}};
    for (const auto& [nAt, pRank] : arrRanks)
    {
        // The rank knows three steps, the device more. A difference of one at most is taken as the
        // same setting and keeps the saved value: saved 5 with rank 1 stays 5, while a move to
        // rank 2 gives 3 and is stored.
        const int iSaved = (m_compress.fetched.*nAt).pictureQuality;
        const int iNew = RankToQuality(static_cast<int>(pRank->GetRank()));
        (compress.*nAt).pictureQuality = static_cast<uint8_t>(std::abs(iSaved - iNew) <= 1 ? iSaved : iNew);
    }
    return true;
}

// The four blocks are compared with the state last read or saved, so a change in any one of them
// counts.
bool CStreamConfig::IsQualityModified() const
{
    return m_compress.Differs() || m_audioEncode.Differs() || m_audioIn.Differs() || m_accessCamera.Differs();
}

// Drops unsaved edits, including those accepted in the advanced dialog, and shows the page again
// from the baseline.
void CStreamConfig::RestoreQuality()
{
    m_compress.working = m_compress.fetched;
    m_audioEncode.working = m_audioEncode.fetched;
    m_audioIn.working = m_audioIn.fetched;
    m_accessCamera.working = m_accessCamera.fetched;
    ShowStreamInfo_Quality();
}

// Writes the page's working blocks to hStream, which may be the page's camera or a copy target;
// ability must belong to that same camera, as it decides which audio blocks are sent. The first
// failure that counts ends the call, and blocks already written stay on the device.
bool CStreamConfig::SetQualityCfg(const Vexmira::CHandle<Vexmira::CStream>& hStream,
                                  const Vexmira::CAudioVideoCompressInfoCapability& ability)
{
    const int32_t iChannel = GetChannelNo(hStream);
    const int32_t iUserID = m_shared.GetDeviceUserID(hStream);
    if (iChannel < 0 || iUserID < 0)
    {
        return false;
    }
    Vexmira::CChannelConfigApp channels;
    if (channels.SetCompressCfg(iUserID, iChannel, AsServiceBlock(m_compress.working)) != 0)
    {
        return false;
    }
    const auto& audio = ability.AudioCompressInfo.Audio;
    // The write is the last term of the condition, so it is only sent when the tests before it
    // hold. A result other than 0 means that it failed.
    if (ability.valid && audio.valid && !audio.entries.empty() && audio.entries.front().AudioInType.valid &&
        m_compress.working.mainStream.audioEncodeType != NO_AUDIO_INPUT &&
        channels.SetAudioInputCfg(iUserID, iChannel, AsServiceBlock(m_audioIn.working)) != 0)
    {
        return false;
    }
    // Without a capability only the compression block is written, and that counts as success.
    if (!ability.valid)
    {
        return true;
    }
    const auto& talk = ability.AudioCompressInfo.VoiceTalk;
    // The encoding is sent whenever the capability offers one, but its failure is ignored if the
    // page's device is a camera recorder, for which the page shows no encoding choice.
    if (talk.valid && !talk.entries.empty() && !talk.entries.front().VoiceTalkEncodeType.values.empty() &&
        channels.SetAudioEncodeCfg(iUserID, iChannel, AsServiceBlock(m_audioEncode.working)) != 0 &&
        !Vexmira::CDeviceTypeSet::IsCameraRecorder(m_shared.DeviceType()))
    {
        return false;
    }
    return true;
}

// Takes the controls over first, as both writes send the working blocks. The access camera write
// reports later through its callback; the compression is saved right away without waiting for it.
void CStreamConfig::OnBtnSaveQuality()
{
    if (m_shared.hStream.IsEmpty() || !m_shared.hStream->IsOnline() ||
        m_shared.GetDeviceUserID(m_shared.hStream) < 0)
    {
        return;
    }
    GetQualityParamFromUi();
    if (Vexmira::CSingleton<Vexmira::CDeviceTypeSet>::GetInstance()->IsInterfaceSelectDevice(
            m_shared.DeviceType()))
    {
        SendAccessCameraInfo(m_shared.hStream);
    }
    SaveCompression();
}

// The handle is set back to -1 after closing, so a second call does nothing.
void CStreamConfig::CloseAccessCameraHandle()
{
    if (m_iAccessHandle >= 0)
    {
        Vexmira::CDeviceOperationApp().CloseLongCfgHandle(m_iAccessHandle);
        m_iAccessHandle = -1;
    }
}

bool CStreamConfig::SendAccessCameraInfo(const Vexmira::CHandle<Vexmira::CStream>& hStream)
{
    const int32_t iChannel = GetChannelNo(hStream);
    const int32_t iUserID = m_shared.GetDeviceUserID(hStream);
    if (iChannel < 0 || iUserID < 0)
    {
        return false;
    }
    // A handle left open by the last write would stay open for good once replaced.
    CloseAccessCameraHandle();
    // The SDK gets this page as the callback's user pointer, so the page must not be destroyed
    // while the operation can still report.
    m_iAccessHandle = Vexmira::CDeviceOperationApp().SetAccessCameraInfo(
        iUserID, iChannel, &m_accessCamera.working, &CStreamConfig::AccessCameraInfoCallback, this);
    // True only says that the request was issued. Whether the device accepted it arrives in
    // OnSetAccessCameraInfo.
    return true;
}

void CStreamConfig::AccessCameraInfoCallback(uint32_t, uint32_t nState, void* pUser)
{
    // On the SDK's thread: the queued signal takes the state to the page's thread.
    emit static_cast<CStreamConfig*>(pUser)->SetAccessCameraInfo(static_cast<long>(nState));
}

// Runs on the page's thread for each state the SDK reports. State 1 is success, 2 failure and 3
// work in progress; others are ignored. The working values become the baseline only on success.
void CStreamConfig::OnSetAccessCameraInfo(long lState)
{
    CBusinessInterfaceMgr* pNotices = CBusinessInterfaceMgr::Instance();
    switch (lState)
    {
    case 1:
        pNotices->ShowInformationAtScreenRightBottom(tr("Set access camera info succeed."), this, false);
        m_accessCamera.TakeFetched();
        // The Quality blocks went out with the same Save: the page only reads back what the camera has.
        GetStreamConfig_Quality();
        ShowStreamInfo_Quality();
        break;
    case 2:
        pNotices->ShowInformationAtScreenRightBottom(tr("Set access camera info failed."), this, false);
        break;
    case 3:
        pNotices->ShowInformationAtScreenRightBottom(tr("Setting access camera info..."), this, false);
        break;
    default:
        break;
    }
}

// Saves the page's camera first and gives up if that fails, before any copy is made; a copy
// request then stays pending for the next Save. Failures among the targets do not stop the others
// and are reported together at the end.
void CStreamConfig::SaveCompression()
{
    QString strFailed;
    if (!SetQualityCfg(m_shared.hStream, *m_shared.pCompressAbility))
    {
        AppendStreamName(strFailed, m_shared.hStream);
        ShowInfoBox(tr("Error"), tr("Save failed! Failed Camera:") + strFailed, this);
        return;
    }
    const QDR_COMPRESS_CFG& now = m_compress.working;
    const QDR_COMPRESS_CFG& saved = m_compress.fetched;
    // These changes need a restart of the device. They have to be found before TakeFetched,
    // because saved refers to the baseline itself and would then equal the new values.
    const bool bReboot = now.mainStream.videoEncodeType != saved.mainStream.videoEncodeType ||
                         now.subStream.videoEncodeType != saved.subStream.videoEncodeType ||
                         now.mainStream.streamType != saved.mainStream.streamType ||
                         now.subStream.streamType != saved.subStream.streamType ||
                         m_audioEncode.working.encodeType != m_audioEncode.fetched.encodeType;
    m_compress.TakeFetched();
    m_audioEncode.TakeFetched();
    m_audioIn.TakeFetched();
    AddOperationLog(m_shared.hStream, Vexmira::OPLOG_CAMERA_QUALITY_PICTURE, tr("Quality configuration"));
    bool bAllCopies = true;
    if (m_shared.arrCopy[0])
    {
        for (const int iLsh : m_shared.arrCopyStreams[0])
        {
            const Vexmira::CHandle<Vexmira::CStream> hTarget = CopyTarget(iLsh);
            // Each target is written as its own capability allows, not the chosen camera's.
            Vexmira::CAudioVideoCompressInfoCapability ability;
            const int32_t iChannel = GetChannelNo(hTarget);
            const int32_t iUserID = m_shared.GetDeviceUserID(hTarget);
            // The capability is only asked for with a valid channel and login. A target lacking
            // either is refused by the same test in SetQualityCfg and so ends up in the list of
            // failures.
            if (iChannel >= 0 && iUserID >= 0)
            {
                int32_t iError = 0;
                Vexmira::CCapabilityApp::GetAudioVideoCompressInfo(ability, {iChannel}, {1}, {iChannel},
                                                                   iError, iUserID);
            }
            if (!SetQualityCfg(hTarget, ability))
            {
                bAllCopies = false;
                AppendStreamName(strFailed, hTarget);
            }
            else if (bAllCopies)
            {
                AddOperationLog(hTarget, Vexmira::OPLOG_CAMERA_QUALITY_PICTURE, tr("Quality configuration"));
            }
        }
        // Called for its effect only: the last call was made for a copy target, and this one
        // returns to the page's own camera.
        m_shared.GetDeviceUserID(m_shared.hStream);
        // The request is used up by this Save, even when some targets failed.
        m_shared.arrCopy[0] = false;
        m_shared.arrCopyStreams[0].clear();
    }
    if (!bAllCopies)
    {
        ShowInfoBox(tr("Error"), tr("Save failed! Failed Camera:") + strFailed, this);
        return;
    }
    // The restart hint depends on what changed for the page's camera; the targets are not
    // compared.
    CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
        bReboot ? tr("Save successful. The parameters will take effect after rebooting device.")
                : tr("Save successful."),
        this, false);
}
