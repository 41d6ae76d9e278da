// The Quality page: the resolution and picture quality of the camera's main, sub and event streams
// and its audio encoding and input, read when the page first shows and written by Save.
#include "CCameraQualityPage.h"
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
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace
{

// The stream records of the compression block and the fields the page edits in each.
using StreamOf = QDR_STREAM_PARAM QDR_COMPRESS_CFG::*;
// Edits the resolution and picture quality of three streams, the audio settings and, for some
// device types, a camera interface type. FetchJob reads the blocks and returns a closure that
// stores them, Show chooses the lists to offer and fills the widgets, and Read brings the choices
// back into the working copies. Save sends the interface type in a background job and the other
// blocks in a second job that also serves the copy targets. The interface write reports through an
// SDK callback, so a link shared with the workers guards the page pointer and the open handle.
constexpr StreamOf MAIN_AT = &QDR_COMPRESS_CFG::mainStream;
constexpr StreamOf EVENT_AT = &QDR_COMPRESS_CFG::eventStream;
constexpr StreamOf SUB_AT = &QDR_COMPRESS_CFG::subStream;
// An audio encode type of 255 in the main stream makes both Show and the write leave the audio
// input out.
constexpr uint8_t NO_AUDIO_INPUT = 255;
// Added to the event stream's type to mark the check box as on: type 1 becomes 129 when checked
// and 1 again when cleared.
constexpr uint8_t EVENT_PARAMS_ON = 128;
// Bit 2 of the device parameters' first support byte says the fixed compression lists may be used.
constexpr uint8_t SUPPORT_COMPRESS_LISTS = 4;

void SelectByData(QComboBox* pCombo, int iData)
{
    // A code the box does not hold gives index -1, so nothing is selected.
    pCombo->setCurrentIndex(pCombo->findData(iData));
}

using Resolutions = std::vector<std::pair<const char*, int>>;

// The lists of a device that answers no compression capability, by channel kind and device type.
Resolutions FixedMainResolutions(bool bAnalog, int iType)
{
    // The numbers are the codes stored in a stream's resolution field, so a name and its code must
    // stay paired.
    if (!bAnalog)
        return {{"DCIF", 0}, {"CIF", 1},  {"QCIF", 2},  {"4CIF", 3},
                {"2CIF", 4}, {"VGA", 16}, {"UXGA", 17}, {"HD720P", 19}};
    if (iType == 31 || iType == 41)
        return {{"DCIF", 0}, {"CIF", 1},   {"QCIF", 2},  {"4CIF", 3},    {"2CIF", 4},
                {"VGA", 16}, {"UXGA", 17}, {"SVGA", 18}, {"HD720P", 19}, {"HD900P", 21}};
    if (iType == 32 || iType == 42)
        return {{"VGA", 16}, {"HD720P", 19}, {"XVGA", 20}};
    // Analog channels of the remaining device types get the five basic sizes only.
    return {{"DCIF", 0}, {"CIF", 1}, {"QCIF", 2}, {"4CIF", 3}, {"2CIF", 4}};
}

// The Quality blocks a save writes, copied for its job.
struct QualityBlocks
{
    QDR_COMPRESS_CFG compress{};
    QDR_AUDIO_ENCODE_CFG audioEncode{};
    QDR_AUDIO_IN_CFG audioIn{};
};

// Writes the Quality blocks to a camera; its audio blocks as that camera's capability offers them.
bool WriteQualityBlocks(int32_t iUserID, int32_t iChannel, const QualityBlocks& blocks,
                        const Vexmira::CAudioVideoCompressInfoCapability& ability, bool bCameraRecorder)
{
    // A copy target without a channel or whose login failed arrives here with -1 and counts as a
    // failed write.
    if (iChannel < 0 || iUserID < 0)
    {
        return false;
    }
    Vexmira::CChannelConfigApp channels;
    // The compression block goes first, and its failure ends the write before an audio block is
    // sent.
    if (channels.SetCompressCfg(iUserID, iChannel, AsServiceBlock(blocks.compress)) != 0)
    {
        return false;
    }
    const auto& audio = ability.AudioCompressInfo.Audio;
    // The conditions run left to right: entries is tested for emptiness before front() is used,
    // and the input block is sent only when the camera offers an input type and its main stream's
    // audio type is not 255.
    if (ability.valid && audio.valid && !audio.entries.empty() && audio.entries.front().AudioInType.valid &&
        blocks.compress.mainStream.audioEncodeType != NO_AUDIO_INPUT &&
        channels.SetAudioInputCfg(iUserID, iChannel, AsServiceBlock(blocks.audioIn)) != 0)
    {
        return false;
    }
    // Without a capability there is nothing to say which audio blocks the camera takes, so the
    // compression write alone decides the result.
    if (!ability.valid)
    {
        return true;
    }
    const auto& talk = ability.AudioCompressInfo.VoiceTalk;
    // False only when the encoding is offered, its write fails and the device is not a camera
    // recorder. The recorder test stands last, so a recorder is still sent the block and just its
    // failure is ignored.
    return !(talk.valid && !talk.entries.empty() &&
             !talk.entries.front().VoiceTalkEncodeType.values.empty() &&
             channels.SetAudioEncodeCfg(iUserID, iChannel, AsServiceBlock(blocks.audioEncode)) != 0 &&
             !bCameraRecorder);
}

void CloseAccessWrite(int32_t iHandle)
{
    // A negative handle means nothing is open, so callers can pass the result of Take or Keep
    // without checking it.
    if (iHandle >= 0)
        Vexmira::CDeviceOperationApp().CloseLongCfgHandle(iHandle);
}

} // namespace

// Outlives every handle opened with it: a worker that closes a handle holds it until the close has
// returned, after which the SDK calls back no more.
struct CCameraQualityPage::AccessLink
{
    // Guards the two fields below, which the page's thread, the workers and the SDK's thread
    // share. It is not held while a handle is opened or closed; a close that waited for a running
    // callback could otherwise block on it for good.
    std::mutex mutex;
    // Null once the page is being destroyed; the callback and Keep both check it under the lock.
    CCameraQualityPage* pPage = nullptr;
    // At most one open write is kept here, and -1 stands for none.
    int32_t iHandle = -1;

    // The open write's handle, for its caller to close.
    int32_t Take()
    {
        std::lock_guard lock(mutex);
        // Reading and resetting in one step under the lock means two callers cannot both get, and
        // close, the same handle.
        return std::exchange(iHandle, -1);
    }
    // Keeps a new write's handle; gives the one to close: a handle kept before, or the new one when the
    // page went meanwhile.
    int32_t Keep(int32_t iNew)
    {
        std::lock_guard lock(mutex);
        // Example: with 5 kept and 8 new, 8 is stored and 5 comes back for closing. With the page
        // gone, 8 itself comes back, as nobody would be left to close it later.
        return pPage == nullptr ? iNew : std::exchange(iHandle, iNew);
    }
    // The page goes: no callback reaches it any more.
    int32_t Detach()
    {
        std::lock_guard lock(mutex);
        pPage = nullptr;
        // Clearing the page and taking the handle under one lock leaves no gap: a worker that
        // calls Keep afterwards sees the null page and closes its own handle.
        return std::exchange(iHandle, -1);
    }
};

CCameraQualityPage::CCameraQualityPage(CameraConfigShared& shared)
    : CCameraPage("Quality", shared), m_pAccessLink(std::make_shared<AccessLink>()),
      m_pCompressLists(std::make_unique<QDR_PICTURE_ABILITY>())
{
    // The link holds a plain pointer to the page, which is why the destructor must detach it
    // before anything else.
    m_pAccessLink->pPage = this;
    // The position is the stream number given to OpenAdvanced: 0 main, 1 sub, 2 event. The table
    // there has to keep the same order.
    const std::array<QPushButton*, 3> arrButtons = {
        m_pUi->m_pBtnAdvMainStreamCfg, m_pUi->m_pBtnAdvSubStreamCfg, m_pUi->m_pBtnAdvEventStreamCfg};
    for (size_t i = 0; i < arrButtons.size(); ++i)
        connect(arrButtons[i], &QPushButton::clicked, this, [this, i] { OpenAdvanced(static_cast<int>(i)); });
    // From the SDK's thread the state comes queued to the page's thread.
    connect(this, &CCameraQualityPage::AccessCameraState, this, &CCameraQualityPage::OnAccessCameraState);
}

CCameraQualityPage::~CCameraQualityPage()
{
    // A write still open is closed on a worker, which keeps the link until the close has returned.
    const int32_t iHandle = m_pAccessLink->Detach();
    // The close runs on a worker so that destroying the page does not wait for it. The job is
    // detached because the page that would own it is going, and it touches only the link and the
    // handle.
    if (iHandle >= 0)
        RunInBackground([pLink = m_pAccessLink, iHandle] { CloseAccessWrite(iHandle); }, [] {}).Detach();
}

void CCameraQualityPage::Clear()
{
    // Resets the records but not the access link, so a write still under way keeps its handle and
    // can be closed later.
    m_compress.Clear();
    m_audioEncode.Clear();
    m_audioIn.Clear();
    m_accessCamera.Clear();
    std::memset(m_pCompressLists.get(), 0, sizeof(*m_pCompressLists));
}

bool CCameraQualityPage::Modified()
{
    // Read moves the widgets' state into the working copies first, so the comparison sees edits
    // not yet saved. It needs a Show for the current camera before it.
    Read();
    return m_compress.Differs() || m_audioEncode.Differs() || m_audioIn.Differs() || m_accessCamera.Differs();
}

void CCameraQualityPage::OpenAdvanced(int iStream)
{
    // The dialog is given this login, so without one it does not open.
    if (m_shared.iUserID < 0)
    {
        return;
    }
    // Same order as the buttons in the constructor, as iStream indexes this table directly.
    const std::array<std::pair<StreamOf, QComboBox*>, 3> arrStreams = {{
        {MAIN_AT, m_pUi->m_pcomboBox_Mainstream},
        {SUB_AT, m_pUi->m_pcomboBox_Substream},
        {EVENT_AT, m_pUi->m_pcomboBox_Eventstream},
    }};
    m_iLastStream = iStream;
    const auto& [nAt, pCombo] = arrStreams[static_cast<size_t>(m_iLastStream)];
    // The chosen resolution goes into the working block even when the dialog is cancelled.
    (m_compress.working.*nAt).resolution = static_cast<uint8_t>(pCombo->currentData().toInt());
    AdvancedResolutionCfg dialog(m_shared.pWidget);
    dialog.SetTitle(CStreamConfig::tr("Advanced Settings"));
    dialog.SetUserID(m_shared.iUserID);
    dialog.SetChannel(m_shared.iChannelNo);
    dialog.SetStreamIndex(m_iLastStream);
    dialog.SetCompressBlock(AsServiceRef(m_compress.working));
    dialog.SetCompressLists(AsServiceBlock(*m_pCompressLists));
    dialog.SetDeviceType(m_shared.DeviceType());
    dialog.SetCompressCapability(m_shared.pCompressAbility.get());
    dialog.SetDrawnFrameVisible(false);
    dialog.BuildChoices();
    if (dialog.exec() != QDialog::Accepted)
    {
        return;
    }
    // Taken over only on acceptance. It changes the working block, so the new values reach the
    // camera with the next Save and Restore can still drop them.
    TakeServiceBlock(m_compress.working, dialog.CompressBlock());
    qDebug("bitrate = %d", static_cast<int>(m_compress.working.mainStream.videoBitrate));
    // The dialog may have changed a bit rate, which the daily size labels are computed from.
    UpdateFileSizePerDay();
}

std::function<CConfigPage::FetchApply()> CCameraQualityPage::FetchJob()
{
    // Worked out before the job starts and captured by value, as is the channel, so the read keeps
    // to the camera it was made for.
    const bool bAccessCamera =
        Vexmira::CSingleton<Vexmira::CDeviceTypeSet>::GetInstance()->IsAccessCameraDevice(
            m_shared.DeviceType());
    auto read = [this, iChannel = m_shared.iChannelNo, bAccessCamera](int32_t iUserID) -> FetchApply
    {
        Vexmira::CChannelConfigApp channels;
        QDR_COMPRESS_CFG compress{};
        channels.GetCompressCfg(iUserID, iChannel, AsServiceBlock(compress));
        // The lists are large: they travel once, by pointer.
        auto pLists = std::make_shared<QDR_PICTURE_ABILITY>();
        channels.GetCompressAbility(iUserID, iChannel, AsServiceBlock(*pLists));
        QDR_AUDIO_ENCODE_CFG audioEncode{};
        channels.GetAudioEncodeCfg(iUserID, iChannel, AsServiceBlock(audioEncode));
        QDR_AUDIO_IN_CFG audioIn{};
        channels.GetAudioInputCfg(iUserID, iChannel, AsServiceBlock(audioIn));
        QDR_ACCESS_CAMERA_CFG accessCamera{};
        if (bAccessCamera)
        {
            // The block's size word says what is asked for.
            accessCamera.size = sizeof(accessCamera);
            channels.GetCompressExtCfg(iUserID, iChannel, AsServiceBlock(accessCamera));
        }
        // Everything up to here filled locals only. The page's records are replaced together in
        // this closure, after the last read.
        return [this, compress, pLists, audioEncode, audioIn, bAccessCamera, accessCamera]
        {
            m_compress.working = compress;
            m_compress.TakeFetched();
            *m_pCompressLists = *pLists;
            m_audioEncode.working = audioEncode;
            m_audioEncode.TakeFetched();
            m_audioIn.working = audioIn;
            m_audioIn.TakeFetched();
            // Other device types were not asked for this block, so their record is left as it is
            // instead of being overwritten with zeros.
            if (bAccessCamera)
            {
                m_accessCamera.working = accessCamera;
                m_accessCamera.TakeFetched();
            }
        };
    };
    return LoggedInRead(std::move(read));
}

void CCameraQualityPage::ShowEventStreamRow(bool bShow)
{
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

void CCameraQualityPage::Show()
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
            // Bitrate type 0 enables the quality button and 1 disables it; a higher value leaves
            // the button as it was.
            pRank->setEnabled((compress.*nAt).bitrateType == 0);
        }
    }

    const int iType = m_shared.DeviceType();
    const Vexmira::CAudioVideoCompressInfoCapability& ability = *m_shared.pCompressAbility;
    const bool bAudio = ability.valid && ability.AudioCompressInfo.valid;
    // Hidden up front and shown again below only as the capability allows, so a camera without
    // audio shows nothing left over from the one before.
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
            // Offers the part of this table the device lists, in the table's order: a device that
            // lists 6 and 1 gets G711_U, then G726. QT_TRANSLATE_NOOP only marks the text for
            // translation, and tr does the translating below.
            for (const auto& [pText, iValue] : {std::pair{QT_TRANSLATE_NOOP("CStreamConfig", "OggVorbis"), 0},
                                                std::pair{QT_TRANSLATE_NOOP("CStreamConfig", "G711_U"), 1},
                                                std::pair{QT_TRANSLATE_NOOP("CStreamConfig", "G711_A"), 2},
                                                std::pair{QT_TRANSLATE_NOOP("CStreamConfig", "G726"), 6}})
            {
                if (std::find(vecOffered.begin(), vecOffered.end(), iValue) != vecOffered.end())
                {
                    ui.m_pcomboBox_AudioEncType->addItem(CStreamConfig::tr(pText), iValue);
                }
            }
            // Selected after the items are in; an encoding the device does not list leaves the box
            // without a selection, and Read then keeps the device's value.
            SelectByData(ui.m_pcomboBox_AudioEncType, m_audioEncode.working.encodeType);
        }
        const auto& audio = ability.AudioCompressInfo.Audio;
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
    // Runs after the capability branch because it overrides it: a camera recorder shows neither
    // audio box, whatever its capability offers.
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
        // The info text is display only; Read takes nothing back from it.
        ui.m_labelCameraInfo->setText(FixedName32ToQString(m_accessCamera.working.info, true));
    }
    const bool bInterface = pTypes->IsInterfaceSelectDevice(iType);
    ui.m_plabelInterfaceType->setVisible(bInterface);
    ui.m_pcomboBox_InterfaceType->setVisible(bInterface);
    if (bInterface)
    {
        SelectByData(ui.m_pcomboBox_InterfaceType, m_accessCamera.working.interfaceType);
    }

    // Video standard 0 is taken as PAL when the resolution names are built.
    const bool bPal = m_shared.pVideoOutCfg->videoStandard == 0;
    const auto fill =
        [bPal](QComboBox* pCombo, const std::vector<Vexmira::CCompressResolutionEntryCapability>& vecList)
    {
        pCombo->clear();
        for (const Vexmira::CCompressResolutionEntryCapability& entry : vecList)
        {
            // An entry with index -1 has no usable code; as the data of an item it would be cast
            // to 255 when Read stores it in a byte.
            if (entry.Index != -1)
            {
                pCombo->addItem(CStreamConfig::ResolutionName(QString::fromStdString(entry.Name), bPal),
                                entry.Index);
            }
        }
    };
    const bool bAdvanced =
        Vexmira::CSingleton<Vexmira::CDeviceTypeSet>::GetInstance()->IsAdvancedVideoType(iType);
    const auto& video = ability.VideoCompressInfo;
    bool bEventRow = true;
    // The resolution lists come from the first source available: the camera's capability, then the
    // fixed lists the device sent, then the tables built into this page.
    if (ability.valid && video.valid && !video.entries.empty())
    {
        const Vexmira::CVideoChannelEntryCapability& channel = video.entries.front();
        fill(ui.m_pcomboBox_Mainstream, channel.MainChannel.VideoResolutionList);
        // Cleared even when the capability has no sub stream, so the previous camera's sizes do
        // not stay on offer.
        ui.m_pcomboBox_Substream->clear();
        if (!channel.SubChannelList.empty())
        {
            fill(ui.m_pcomboBox_Substream, channel.SubChannelList.front().VideoResolutionList);
        }
        // Only a capability can take the event row away; the other two sources keep it visible.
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
                // List types 1, 2 and 3 feed the main, sub and event boxes. Other types in the
                // same data are skipped, among them type 6, which UpdateFileSizePerDay uses.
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
                    pCombo->addItem(CStreamConfig::ResolutionName(strName, bPal), iValue);
                }
            });
    }
    else
    {
        // The analog channel count of the device parameters.
        const int32_t iAnalog = static_cast<int32_t>(m_shared.pDeviceCfg->common.analogChannels);
        // Channels up to the analog count use the analog tables: with 4 analog channels, channel 4
        // is treated as analog and channel 5 is not.
        const Resolutions main = FixedMainResolutions(m_shared.iChannelNo <= iAnalog, iType);
        for (QComboBox* pCombo : {ui.m_pcomboBox_Mainstream, ui.m_pcomboBox_Eventstream})
        {
            pCombo->clear();
            for (const auto& [pName, iCode] : main)
            {
                pCombo->addItem(CStreamConfig::ResolutionName(QString::fromLatin1(pName), bPal), iCode);
            }
        }
        ui.m_pcomboBox_Substream->clear();
        ui.m_pcomboBox_Substream->addItem(CStreamConfig::ResolutionName(QStringLiteral("CIF"), bPal), 1);
        ui.m_pcomboBox_Substream->addItem(CStreamConfig::ResolutionName(QStringLiteral("QCIF"), bPal), 2);
    }
    ShowEventStreamRow(bEventRow);
    if (bEventRow)
    {
        // Has to follow ShowEventStreamRow, which shows the check box with the rest of the row;
        // the advanced video types keep the row but not the box.
        ui.m_pEventCheckBox->setVisible(!bAdvanced);
        // A stream type of 128 or more is the checked state, the reverse of what Read does.
        ui.m_pEventCheckBox->setChecked(compress.eventStream.streamType >= EVENT_PARAMS_ON);
    }

    const std::array<std::pair<StreamOf, QComboBox*>, 3> arrResolutions = {
        {{MAIN_AT, ui.m_pcomboBox_Mainstream},
         {SUB_AT, ui.m_pcomboBox_Substream},
         {EVENT_AT, ui.m_pcomboBox_Eventstream}}};
    // The boxes must be filled by now, whichever source was used, because both the lookup and the
    // selection search their items.
    for (const auto& [nAt, pCombo] : arrResolutions)
    {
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
        // Qualities 0 and 1 give rank 3, 2 and 3 rank 2, 4 and 5 rank 1, and anything higher falls
        // back to rank 2. The fetched copy then takes the quality that rank stands for, so Read,
        // which compares against it, finds no change while the button is left alone.
        const int iRank = nQuality <= 1 ? 3 : (nQuality <= 3 ? 2 : (nQuality <= 5 ? 1 : 2));
        (m_compress.fetched.*nAt).pictureQuality = static_cast<uint8_t>(CStreamConfig::RankToQuality(iRank));
        pRank->SetRank(static_cast<uint>(iRank));
    }
    UpdateFileSizePerDay();
}

void CCameraQualityPage::ForEachCompressList(
    const std::function<void(int32_t, const QList<std::pair<QString, int>>&)>& fnList) const
{
    // Parses the raw bytes of the device's lists on each call and hands every list found to fnList
    // with its type, leaving the choice of types to the caller.
    for (const Vexmira::CAbilityList& list :
         Vexmira::ReadAbilityLists(Vexmira::RecordBytes(*m_pCompressLists).data(), sizeof(*m_pCompressLists)))
    {
        QList<std::pair<QString, int>> lstNodes;
        for (const Vexmira::CAbilityNode& node : list.nodes)
            lstNodes.append({LocalToQString(node.text.c_str(), false), static_cast<int>(node.value)});
        fnList(list.type, lstNodes);
    }
}

void CCameraQualityPage::UpdateFileSizePerDay()
{
    const QDR_COMPRESS_CFG& compress = m_compress.working;
    const auto text = [](uint32_t nKbps)
    {
        // Kilobits per second over a day, divided by 8192 for megabytes and by 1024 for gigabytes:
        // 2048 gives 21.09, shown as "21.1G".
        float fGB = static_cast<float>(nKbps) * 3600.0f * 24.0f / 8192.0f / 1024.0f;
        // A small rate would round to "0.0G", so anything above zero shows at least 0.1. A rate of
        // 0 stays "0.0G".
        if (fGB < 0.1f && nKbps > 0)
        {
            fGB = 0.1f;
        }
        return QString::asprintf("%3.1fG", static_cast<double>(fGB));
    };
    m_pUi->m_label_Mainstream->setText(text(CStreamConfig::BitrateToKbps(compress.mainStream.videoBitrate)));
    m_pUi->m_label_Substream->setText(text(CStreamConfig::BitrateToKbps(compress.subStream.videoBitrate)));
    uint32_t nEventKbps = CStreamConfig::BitrateToKbps(compress.eventStream.videoBitrate);
    // The fallback serves the label only and does not change the working block.
    if (nEventKbps == 0)
    {
        // An event stream without a rate of its own records at the device's event bitrate.
        ForEachCompressList(
            [&nEventKbps](int32_t iType, const QList<std::pair<QString, int>>& lstNodes)
            {
                // The first entry of list type 6 holds the rate code, which goes through the same
                // conversion as a stream's own. Without such a list the rate stays 0.
                if (iType == 6 && !lstNodes.isEmpty())
                {
                    nEventKbps = CStreamConfig::BitrateToKbps(static_cast<uint32_t>(lstNodes.front().second));
                }
            });
    }
    m_pUi->m_label_Eventstream->setText(text(nEventKbps));
}

void CCameraQualityPage::Read()
{
    Ui::CStreamConfigClass& ui = *m_pUi;
    QDR_COMPRESS_CFG& compress = m_compress.working;
    const int iType = m_shared.DeviceType();
    // isVisibleTo asks whether the box would show if the page's widget did, so a window that is
    // hidden at the moment does not make the box count as absent. Where the box is not offered,
    // the stream type stays as the device gave it.
    if (ui.m_pEventCheckBox->isVisibleTo(m_shared.pWidget) &&
        !Vexmira::CSingleton<Vexmira::CDeviceTypeSet>::GetInstance()->IsAdvancedVideoType(iType))
    {
        uint8_t& nStreamType = compress.eventStream.streamType;
        // The range checks keep the mark from being added or removed twice: a checked box with
        // type 129 stays 129, and a cleared box with type 1 stays 1.
        if (ui.m_pEventCheckBox->isChecked() && nStreamType < EVENT_PARAMS_ON)
        {
            nStreamType += EVENT_PARAMS_ON;
        }
        else if (!ui.m_pEventCheckBox->isChecked() && nStreamType >= EVENT_PARAMS_ON)
        {
            nStreamType -= EVENT_PARAMS_ON;
        }
    }
    // With no item selected the type the device reported is kept.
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
    // Mirrors the condition under which Show fills the box, so items left from another camera are
    // not stored for one that offers no encoding.
    if (ability.valid && !talk.entries.empty() && !talk.entries.front().VoiceTalkEncodeType.values.empty() &&
        ui.m_pcomboBox_AudioEncType->currentIndex() >= 0)
    {
        m_audioEncode.working.encodeType =
            static_cast<uint8_t>(ui.m_pcomboBox_AudioEncType->currentData().toInt());
    }
    const auto& audio = ability.AudioCompressInfo.Audio;
    // The same capability test guards the input type, and an unselected box leaves the device's
    // value in place.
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
        const int iSaved = (m_compress.fetched.*nAt).pictureQuality;
        // A rank covers more than one quality value, so a difference of at most 1 from the saved
        // value counts as no change: with 2 saved, a new 3 leaves 2, while a new 4 is stored.
        const int iNew = CStreamConfig::RankToQuality(static_cast<int>(pRank->GetRank()));
        (compress.*nAt).pictureQuality = static_cast<uint8_t>(std::abs(iSaved - iNew) <= 1 ? iSaved : iNew);
    }
}

void CCameraQualityPage::Restore()
{
    m_compress.working = m_compress.fetched;
    m_audioEncode.working = m_audioEncode.fetched;
    m_audioIn.working = m_audioIn.fetched;
    m_accessCamera.working = m_accessCamera.fetched;
    // The widgets must follow the records, since the next Read would otherwise put the discarded
    // edits back into the working copies.
    Show();
}

void CCameraQualityPage::Save()
{
    // The writes log the device in when it is not.
    if (m_shared.hStream.IsEmpty() || !m_shared.hStream->IsOnline() ||
        CameraConfigShared::LoginOf(m_shared.hStream).IsEmpty())
    {
        return;
    }
    // Both writes below copy the working blocks, so the widgets are read once, before either
    // starts.
    Read();
    if (Vexmira::CSingleton<Vexmira::CDeviceTypeSet>::GetInstance()->IsInterfaceSelectDevice(
            m_shared.DeviceType()))
    {
        // Runs in the background and reports later through OnAccessCameraState, so the compression
        // save goes ahead without waiting for its result.
        SendAccessCameraInfo();
    }
    SaveCompression();
}

void CCameraQualityPage::SendAccessCameraInfo()
{
    const int32_t iChannel = CStreamConfig::GetChannelNo(m_shared.hStream);
    const CameraConfigShared::DeviceLogin login = CameraConfigShared::LoginOf(m_shared.hStream);
    if (iChannel < 0 || login.IsEmpty())
    {
        return;
    }
    // The job captures copies and the link, never the page, so it can finish after the page is
    // gone.
    m_accessJob = RunInBackground(
        [pLink = m_pAccessLink, login, iChannel, block = m_accessCamera.working]
        {
            // A handle left open by the last write would stay open for good once replaced.
            CloseAccessWrite(pLink->Take());
            const int32_t iUserID = login();
            // A failed login gives -1, which is handled like a write that did not open. The link
            // goes to the SDK as a bare pointer; the captured pLink keeps it alive in this job,
            // and the page or the closing job does so afterwards.
            const int32_t iHandle = iUserID < 0
                                        ? -1
                                        : Vexmira::CDeviceOperationApp().SetAccessCameraInfo(
                                              iUserID, iChannel, &block,
                                              &CCameraQualityPage::AccessCameraInfoCallback, pLink.get());
            // Normally closes nothing, as Take emptied the slot above. It closes the new handle at
            // once when the page was destroyed while the write was being opened.
            CloseAccessWrite(pLink->Keep(iHandle));
        },
        [] {});
}

void CCameraQualityPage::AccessCameraInfoCallback(uint32_t, uint32_t nState, void* pUser)
{
    // On the SDK's thread: the queued signal takes the state to the page's thread, while the page is there.
    auto* pLink = static_cast<AccessLink*>(pUser);
    // The destructor takes this same lock in Detach, so the page cannot go away between the check
    // and the emit. The emit only queues the state, so the lock is held briefly.
    std::lock_guard lock(pLink->mutex);
    if (pLink->pPage != nullptr)
        emit pLink->pPage->AccessCameraState(static_cast<long>(nState));
}

void CCameraQualityPage::OnAccessCameraState(long lState)
{
    CBusinessInterfaceMgr* pNotices = CBusinessInterfaceMgr::Instance();
    switch (lState)
    {
    case 1:
        pNotices->ShowInformationAtScreenRightBottom(CStreamConfig::tr("Set access camera info succeed."),
                                                     m_shared.pWidget, false);
        // The interface type just written becomes the saved value, so it no longer counts as a
        // change even if the read below fails.
        m_accessCamera.TakeFetched();
        // The Quality blocks went out with the same Save: the page only reads back what the camera has.
        if (RunFetchJob(m_shared.pWidget, FetchJob()))
        {
            Show();
        }
        break;
    case 2:
        pNotices->ShowInformationAtScreenRightBottom(CStreamConfig::tr("Set access camera info failed."),
                                                     m_shared.pWidget, false);
        break;
    case 3:
        pNotices->ShowInformationAtScreenRightBottom(CStreamConfig::tr("Setting access camera info..."),
                                                     m_shared.pWidget, false);
        break;
    default:
        break;
    }
}

void CCameraQualityPage::SaveCompression()
{
    const std::vector<CameraConfigShared::CopyTarget> vecTargets = m_shared.CopyTargets(0);
    // Copied once, so the job and all its targets get the same values even if the page changes
    // meanwhile.
    const QualityBlocks blocks{m_compress.working, m_audioEncode.working, m_audioIn.working};
    // One answer per camera, the chosen one first; the copies are not tried when it failed.
    const std::optional<std::vector<bool>> written = LoggedInWriteJob(
        [iChannel = m_shared.iChannelNo, blocks, vecTargets, ability = *m_shared.pCompressAbility,
         bCameraRecorder = Vexmira::CDeviceTypeSet::IsCameraRecorder(m_shared.DeviceType())](int32_t iUserID)
        {
            // The answers start with the chosen camera, so front() is valid as the loop condition
            // below.
            std::vector<bool> vecDone = {
                WriteQualityBlocks(iUserID, iChannel, blocks, ability, bCameraRecorder)};
            // When the first write fails the list ends with that single answer, so the caller must
            // check front() before it reads the targets' answers.
            for (size_t i = 0; vecDone.front() && i < vecTargets.size(); ++i)
            {
                const int32_t iCopyChannel = vecTargets[i].iChannel;
                const int32_t iCopyUser = iCopyChannel >= 0 ? vecTargets[i].login() : -1;
                // Each target is written as its own capability allows, not the chosen camera's.
                Vexmira::CAudioVideoCompressInfoCapability copyAbility;
                if (iCopyChannel >= 0 && iCopyUser >= 0)
                {
                    int32_t iError = 0;
                    Vexmira::CCapabilityApp::GetAudioVideoCompressInfo(copyAbility, {iCopyChannel}, {1},
                                                                       {iCopyChannel}, iError, iCopyUser);
                }
                // A target without a channel or login still gets its entry, a failed one, because
                // the answers are matched to the targets by position.
                vecDone.push_back(
                    WriteQualityBlocks(iCopyUser, iCopyChannel, blocks, copyAbility, bCameraRecorder));
            }
            return vecDone;
        });
    if (!written)
    {
        return;
    }
    QString strFailed;
    // Returns before TakeFetched, so the edits still count as unsaved and can be saved again or
    // restored.
    if (!written->front())
    {
        CStreamConfig::AppendStreamName(strFailed, m_shared.hStream);
        ShowInfoBox(CStreamConfig::tr("Error"), CStreamConfig::tr("Save failed! Failed Camera:") + strFailed,
                    m_shared.pWidget);
        return;
    }
    const QDR_COMPRESS_CFG& now = m_compress.working;
    const QDR_COMPRESS_CFG& saved = m_compress.fetched;
    // Must be worked out before the TakeFetched calls below, which make both copies equal and
    // would leave no difference to find. A changed encoding or stream type, or a new voice
    // encoding, asks for the reboot notice.
    const bool bReboot = now.mainStream.videoEncodeType != saved.mainStream.videoEncodeType ||
                         now.subStream.videoEncodeType != saved.subStream.videoEncodeType ||
                         now.mainStream.streamType != saved.mainStream.streamType ||
                         now.subStream.streamType != saved.subStream.streamType ||
                         m_audioEncode.working.encodeType != m_audioEncode.fetched.encodeType;
    m_compress.TakeFetched();
    m_audioEncode.TakeFetched();
    m_audioIn.TakeFetched();
    CStreamConfig::AddOperationLog(m_shared.hStream, Vexmira::OPLOG_CAMERA_QUALITY_PICTURE,
                                   CStreamConfig::tr("Quality configuration"));
    bool bAllCopies = true;
    for (size_t i = 0; i < vecTargets.size(); ++i)
    {
        // Answer 0 is the chosen camera, so with two targets the answers at 1 and 2 are theirs.
        if (!(*written)[i + 1])
        {
            bAllCopies = false;
            CStreamConfig::AppendStreamName(strFailed, vecTargets[i].hStream);
        }
        else if (bAllCopies)
        {
            CStreamConfig::AddOperationLog(vecTargets[i].hStream, Vexmira::OPLOG_CAMERA_QUALITY_PICTURE,
                                           CStreamConfig::tr("Quality configuration"));
        }
    }
    m_shared.EndCopy(0);
    // The chosen camera's blocks are already marked as saved here, so this error concerns the copy
    // targets alone.
    if (!bAllCopies)
    {
        ShowInfoBox(CStreamConfig::tr("Error"), CStreamConfig::tr("Save failed! Failed Camera:") + strFailed,
                    m_shared.pWidget);
        return;
    }
    CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
        bReboot
            ? CStreamConfig::tr("Save successful. The parameters will take effect after rebooting device.")
            : CStreamConfig::tr("Save successful."),
        m_shared.pWidget, false);
}

#include "moc_CCameraQualityPage.cpp"
