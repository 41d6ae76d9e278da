/*
 * Fills the lists of a stream-encoding dialog from what the device reports, shows the stored
 * record in them and writes the operator's choices back into a private copy. BuildChoices runs
 * after the setters: it asks the device for the stream's limits, fills the lists, selects the
 * stored values and notes where each list stands. exec() then opens the dialog unless that read
 * was cancelled. On OK, SlotSettings checks the typed fields first and then writes the lists that
 * moved from their noted place, so a stored value that no item carries survives an untouched list.
 */
#include "AdvancedResolutionCfg.h"

#include "EncodingChoices.h"
#include "InfoMgr/CapabilitySet/CAudioVideoCompressInfoCapability.h"
#include "InfoMgr/CapabilitySet/CDeviceOperationApp.h"
#include "InfoMgr/CapabilitySet/CDeviceTypeSet.h"
#include "Pages/Config/Frame/CConfigFrame.h"
#include "Public/CIntValidator.h"
#include "Public/CPushButton.h"
#include "Public/CSingleton.h"
#include "Public/CToolTip.h"
#include "StreamConfigRecords.h"
#include "ui_AdvancedResolutionCfgClass.h"

#include <QComboBox>
#include <QLineEdit>

#include <algorithm>
#include <cstring>

namespace
{

// Index of the event stream in STREAM_OF. Its record is shown by SelectEventValues and stored only
// in part by SlotSettings.
constexpr int ADV_EVENT = 2;
// The custom edit's validator can start at 0, so SlotSettings enforces this lower limit itself.
constexpr int ADV_MIN_CUSTOM_KBPS = 32;
// Shown for an event record whose interval is 0. SlotSettings refuses 0 for every stream, so a
// plain 0 in that hidden field would block OK.
constexpr int ADV_EVENT_I_FRAME = 100;

// The codes have a gap between 2 and 7, so each row carries its own code and the array index must
// not be used as one. The texts are only marked for translation here; tr() is applied when the
// item is added.
const struct
{
    int iCode;
    const char* pText;
} ADV_ENCODE_TYPES[] = {
    {0, QT_TRANSLATE_NOOP("AdvancedResolutionCfg", "ZAN_H264")},
    {1, QT_TRANSLATE_NOOP("AdvancedResolutionCfg", "STD_H264")},
    {2, QT_TRANSLATE_NOOP("AdvancedResolutionCfg", "STD_MPEG4")},
    {7, QT_TRANSLATE_NOOP("AdvancedResolutionCfg", "M_JPEG")},
};
// The index is the code: FillComplexity stores it as item data and record.complexity is looked up
// by it. Reordering the texts would change what gets stored.
const char* const ADV_COMPLEXITY[] = {
    QT_TRANSLATE_NOOP("AdvancedResolutionCfg", "Low"),
    QT_TRANSLATE_NOOP("AdvancedResolutionCfg", "Middle"),
    QT_TRANSLATE_NOOP("AdvancedResolutionCfg", "High"),
};
// The index is the frame type code: BBP 0, BP 1, P 2. The places that offer only BBP and P add
// them with the same codes 0 and 2.
const char* const ADV_FRAME_TYPES[] = {
    QT_TRANSLATE_NOOP("AdvancedResolutionCfg", "BBP"),
    QT_TRANSLATE_NOOP("AdvancedResolutionCfg", "BP"),
    QT_TRANSLATE_NOOP("AdvancedResolutionCfg", "P"),
};

bool AdvContains(const std::vector<int32_t>& vecValues, int iValue)
{
    return std::find(vecValues.begin(), vecValues.end(), iValue) != vecValues.end();
}

// findData gives -1 when no item carries the value. The list then has no current item, instead of
// showing a value the record does not hold.
void AdvSelect(QComboBox* pList, int iData)
{
    pList->setCurrentIndex(pList->findData(iData));
}

// Emptying and refilling a list moves its current index, so a connected change slot can run in the
// middle of this. For the bit-rate list that is MaxBitrateChange, which copes with an empty list.
void AdvSetItems(QComboBox* pList, const std::vector<EncodingChoices::Item>& vecItems)
{
    pList->clear();
    for (const EncodingChoices::Item& item : vecItems)
        pList->addItem(item.strText, item.iData);
}

// A list without a current item reads as 0.
uint32_t AdvData(const QComboBox* pList)
{
    return pList->currentIndex() < 0 ? 0u : pList->currentData().toUInt();
}

} // namespace

AdvancedResolutionCfg::AdvancedResolutionCfg(QWidget* pParent)
    : CBaseDialog(pParent, true, true, true, false, true),
      m_pUi(std::make_unique<Ui::AdvancedResolutionCfgClass>())
{
    Ui::AdvancedResolutionCfgClass& ui = *m_pUi;
    ui.setupUi(GetContentFrame());
    SetCloseBtnVisible(true);
    setFixedSize(355, 400);
    // Drops what is already connected to the button's signals, so that a click reaches only
    // SlotSettings and a refused input leaves the dialog open.
    OkButton()->disconnect();
    connect(OkButton(), &QAbstractButton::clicked, this, &AdvancedResolutionCfg::SlotSettings);
    // The item data are the values written to the record, not list positions: AdvSelect searches
    // for them and AdvData returns them.
    ui.m_pcomboBox_StreamType->addItem(tr("Video"), 0);
    ui.m_pcomboBox_StreamType->addItem(tr("Video & Audio"), 1);
    ui.m_pcomboBox_BitrateType->addItem(tr("Variable"), 0);
    ui.m_pcomboBox_BitrateType->addItem(tr("Constant"), 1);
    // The line edit is the validator's parent and deletes it; setValidator takes no ownership.
    ui.m_plineEdit_IFrame->setValidator(new CIntValidator(1, 400, ui.m_plineEdit_IFrame));
    ui.m_plineEdit_IFrame->setToolTip(tr("I frame interval ranges from 1 to 400."));
    ui.m_plineEdit_customise->setValidator(
        new CIntValidator(0, static_cast<int>(EncodingChoices::MAX_CUSTOM_KBPS), ui.m_plineEdit_customise));
    ui.m_plineEdit_customise->setToolTip(tr("Max bitrate ranges from 32 to 16384."));
    connect(ui.m_pcomboBox_VideoEncType, &QComboBox::currentIndexChanged, this,
            &AdvancedResolutionCfg::OnVideoEncTypeChange);
    connect(ui.m_pcomboBox_MaxBitrate, &QComboBox::currentIndexChanged, this,
            &AdvancedResolutionCfg::MaxBitrateChange);
    connect(ui.m_pcomboBox_BitrateType, &QComboBox::currentIndexChanged, this,
            &AdvancedResolutionCfg::OnBitrateTypeChange);
    // These fields are hidden but still filled. The I-frame interval is still checked on OK, and
    // stored for the main and sub streams; the frame type is only displayed and is not written
    // back.
    for (QWidget* pWidget :
         {static_cast<QWidget*>(ui.m_pBitrateLabel_2), static_cast<QWidget*>(ui.m_pTransDrawnFrameChk),
          static_cast<QWidget*>(ui.label_5), static_cast<QWidget*>(ui.m_pcomboBox_FrameType),
          static_cast<QWidget*>(ui.label_6), static_cast<QWidget*>(ui.m_plineEdit_IFrame)})
        pWidget->hide();
    // The bit-rate type items were added before the slots were connected, so no signal has set the
    // label yet. Both slots are called once by hand to bring the label and the custom edit in line
    // with the lists.
    MaxBitrateChange(ui.m_pcomboBox_MaxBitrate->currentIndex());
    OnBitrateTypeChange(ui.m_pcomboBox_BitrateType->currentIndex());
}

AdvancedResolutionCfg::~AdvancedResolutionCfg() = default;

QComboBox* AdvancedResolutionCfg::BitrateBox() const
{
    return m_pUi->m_pcomboBox_MaxBitrate;
}

QString AdvancedResolutionCfg::BitrateText(int iCode)
{
    return EncodingChoices::BitrateText(iCode);
}

uint32_t AdvancedResolutionCfg::BitrateKbps(int iCode)
{
    return EncodingChoices::BitrateKbps(iCode);
}

bool AdvancedResolutionCfg::IsSelfDefineText(const QString& strText)
{
    return EncodingChoices::IsSelfDefineText(strText);
}

void AdvancedResolutionCfg::SetDrawnFrameVisible(bool bVisible)
{
    m_pUi->m_pTransDrawnFrameChk->setVisible(bVisible);
    setFixedSize(382, bVisible ? 342 : 322);
}

void AdvancedResolutionCfg::keyPressEvent(QKeyEvent* pEvent)
{
    KeyPressIgnoringOk(pEvent);
}

// Uses the first capability entry only. The result points into the page's capability and is null
// when none was set or it has no entries, so callers must test it.
const Vexmira::CStreamCompressCapability* AdvancedResolutionCfg::MainChannel() const
{
    if (m_pAbility == nullptr || m_pAbility->VideoCompressInfo.entries.empty())
        return nullptr;
    return &m_pAbility->VideoCompressInfo.entries.front().MainChannel;
}

// Takes the first sub channel listed. A capability without sub channels gives null, just like no
// capability at all.
const Vexmira::CStreamCompressCapability* AdvancedResolutionCfg::SubChannel() const
{
    if (m_pAbility == nullptr || m_pAbility->VideoCompressInfo.entries.empty() ||
        m_pAbility->VideoCompressInfo.entries.front().SubChannelList.empty())
        return nullptr;
    return &m_pAbility->VideoCompressInfo.entries.front().SubChannelList.front();
}

// Appends to the list without clearing it, with the self-defined entry last. This is the starting
// set, which BuildChoices replaces when the page's lists or the capability offer something better.
void AdvancedResolutionCfg::FillDefaultBitrates()
{
    QComboBox* pList = m_pUi->m_pcomboBox_MaxBitrate;
    for (int iCode = 1; iCode <= EncodingChoices::BITRATE_CODES; ++iCode)
        pList->addItem(BitrateText(iCode), iCode);
    pList->addItem(EncodingChoices::SelfDefineText(), EncodingChoices::SELF_DEFINE);
}

// Looks at the main stream's resolution, whichever stream is being edited. The answer decides, for
// bit rates and frame rates alike, whether the per-resolution data is used instead of the
// channel-wide data.
bool AdvancedResolutionCfg::HasResolutionFrameRates() const
{
    const Vexmira::CStreamCompressCapability* pMain = MainChannel();
    if (pMain == nullptr)
        return false;
    const int iR = Stream(0).resolution;
    return std::any_of(pMain->VideoResolutionList.begin(), pMain->VideoResolutionList.end(),
                       [iR](const Vexmira::CCompressResolutionEntryCapability& entry)
                       { return entry.Index == iR && !entry.VideoFrameRate.empty(); });
}

// The first entry with the main stream's resolution decides. FillBitratesFromCapability searches
// in the same way, so both look at the same entry.
bool AdvancedResolutionCfg::HasResolutionBitrateList() const
{
    const Vexmira::CStreamCompressCapability* pMain = MainChannel();
    if (pMain == nullptr)
        return false;
    const int iR = Stream(0).resolution;
    for (const Vexmira::CCompressResolutionEntryCapability& entry : pMain->VideoResolutionList)
    {
        if (entry.Index == iR)
            return entry.VideoBitrate.list.valid;
    }
    return false;
}

bool AdvancedResolutionCfg::HasChannelBitrateList() const
{
    const Vexmira::CStreamCompressCapability* pMain = MainChannel();
    return pMain != nullptr && pMain->VideoBitrate.list.valid;
}

// Follows the edited stream, unlike HasResolutionFrameRates. An empty result means that this
// stream's resolution has no rates of its own; FillFrameRates then falls back to the default
// order.
std::vector<int32_t> AdvancedResolutionCfg::GetFrameRateList() const
{
    // In the event case, a non-null main channel proves that there is a first entry before front()
    // is called on it.
    const Vexmira::CStreamCompressCapability* pStream = nullptr;
    if (m_iStream == 0)
        pStream = MainChannel();
    else if (m_iStream == 1)
        pStream = SubChannel();
    else if (MainChannel() != nullptr)
        pStream = &m_pAbility->VideoCompressInfo.entries.front().EventChannel;
    if (pStream == nullptr)
        return {};
    const int iResolution = Stream(m_iStream).resolution;
    for (const Vexmira::CCompressResolutionEntryCapability& entry : pStream->VideoResolutionList)
    {
        if (entry.Index == iResolution && !entry.VideoFrameRate.empty())
            return entry.VideoFrameRate;
    }
    return {};
}

// Leaves the event stream without a channel here, so its complexity row is hidden along with that
// of devices that report no encoding efficiency.
void AdvancedResolutionCfg::FillComplexity()
{
    Ui::AdvancedResolutionCfgClass& ui = *m_pUi;
    const Vexmira::CStreamCompressCapability* pStream = m_iStream == 0   ? MainChannel()
                                                        : m_iStream == 1 ? SubChannel()
                                                                         : nullptr;
    // A record holding NO_ENCODE_TYPE hides the row even when the device lists efficiencies.
    const bool bShown = pStream != nullptr && pStream->VideoEncodeEfficiency.valid &&
                        Stream(m_iStream).videoEncodeType != NO_ENCODE_TYPE;
    ui.m_plabel_VideoEncComplexity->setVisible(bShown);
    ui.m_pcomboBox_VideoEncComplexity->setVisible(bShown);
    if (!bShown)
        return;
    // Only codes the device lists become items. With the values 0 and 2 the list holds Low and
    // High at positions 0 and 1, but with the data 0 and 2, which is why selections go by data.
    for (int iCode = 0; iCode < static_cast<int>(std::size(ADV_COMPLEXITY)); ++iCode)
    {
        if (AdvContains(pStream->VideoEncodeEfficiency.values, iCode))
            ui.m_pcomboBox_VideoEncComplexity->addItem(tr(ADV_COMPLEXITY[iCode]), iCode);
    }
}

// Replaces the bit-rate items with the most specific data there is: the main resolution's list,
// then its range, then the channel's list, then its range. The main channel's data serves the sub
// and event streams too. Without a main channel the items already in the list stay.
void AdvancedResolutionCfg::FillBitratesFromCapability()
{
    const Vexmira::CStreamCompressCapability* pMain = MainChannel();
    if (pMain == nullptr)
        return;
    QComboBox* pList = BitrateBox();
    QLineEdit* pCustom = m_pUi->m_plineEdit_customise;
    // The custom edit takes what the device allows and what a record can hold.
    const auto customRange = [pCustom](uint32_t nBottom, uint32_t nMin, uint32_t nMax)
    {
        // The bottom is held at or below the top, so that the validator does not get a reversed
        // range: a bottom of 200 with a top of 100 becomes 100 to 100. The tooltip still names the
        // device's own limits.
        const int iTop = EncodingChoices::CustomTop(nMax);
        pCustom->setValidator(new CIntValidator(
            static_cast<int>(std::min<uint32_t>(nBottom, static_cast<uint32_t>(iTop))), iTop, pCustom));
        pCustom->setToolTip(tr("Max bitrate ranges from %1 to %2.").arg(nMin).arg(nMax));
    };
    if (HasResolutionFrameRates())
    {
        const int iR = Stream(0).resolution;
        // The search cannot come back empty: HasResolutionFrameRates has just found an entry with
        // this resolution.
        const auto it = std::find_if(pMain->VideoResolutionList.begin(), pMain->VideoResolutionList.end(),
                                     [iR](const Vexmira::CCompressResolutionEntryCapability& entry)
                                     { return entry.Index == iR; });
        if (HasResolutionBitrateList())
        {
            // An explicit list is taken in the device's order, and no self-defined item is added
            // to it here.
            pList->clear();
            for (const int32_t iCode : it->VideoBitrate.list.values)
                pList->addItem(BitrateText(iCode), iCode);
            return;
        }
        // Without a list, the resolution's range is turned into items. The validator starts at 0
        // here, while the channel-wide range below starts at the device's minimum.
        const Vexmira::CValueRange& range = it->VideoBitrate.range;
        AdvSetItems(pList, EncodingChoices::BitratesInRange(range.Min, range.Max));
        customRange(0, range.Min, range.Max);
        return;
    }
    if (HasChannelBitrateList())
    {
        // Sorted in a copy, because the capability belongs to the page and is read-only here.
        std::vector<int32_t> vecCodes = pMain->VideoBitrate.list.values;
        std::sort(vecCodes.begin(), vecCodes.end());
        pList->clear();
        for (const int32_t iCode : vecCodes)
            pList->addItem(BitrateText(iCode), iCode);
        return;
    }
    const Vexmira::CValueRange& range = pMain->VideoBitrate.range;
    customRange(range.Min, range.Min, range.Max);
    AdvSetItems(pList, EncodingChoices::BitratesInRange(range.Min, range.Max));
}

// Uses the first source that applies: rates per resolution, the main channel's rates, then the
// lists in the device's answer. If that answer yields no rates either, the list stays as it is.
void AdvancedResolutionCfg::FillFrameRates(const std::vector<uint8_t>& vecAnswer)
{
    QComboBox* pList = m_pUi->m_pcomboBox_FrameRate;
    const auto addCodes = [pList](const std::vector<int32_t>& vecCodes)
    {
        // Codes outside 0 to FRAME_RATE_CODES - 1 are dropped before a text is looked up for them.
        for (const int32_t iCode : vecCodes)
        {
            if (iCode >= 0 && iCode < EncodingChoices::FRAME_RATE_CODES)
                pList->addItem(EncodingChoices::FrameRateText(iCode), iCode);
        }
    };
    const Vexmira::CStreamCompressCapability* pMain = MainChannel();
    if (pMain != nullptr && HasResolutionFrameRates())
    {
        const std::vector<int32_t> vecCodes = GetFrameRateList();
        // The main stream's resolution has rates but the edited stream's has none, so the default
        // order is offered. The addCodes call after this block then has nothing to add.
        if (vecCodes.empty())
        {
            const std::vector<int>& vecDefault = EncodingChoices::DefaultFrameRateOrder();
            addCodes(std::vector<int32_t>(vecDefault.begin(), vecDefault.end()));
        }
        addCodes(vecCodes);
        return;
    }
    if (pMain != nullptr && pMain->VideoFrameRate.valid)
    {
        addCodes(pMain->VideoFrameRate.values);
        return;
    }
    std::vector<EncodingChoices::Item> vecItems;
    if (EncodingChoices::FrameRatesFromAnswer(Vexmira::ReadAbilityLists(vecAnswer.data(), vecAnswer.size()),
                                              &vecItems))
        AdvSetItems(pList, vecItems);
}

// Selects a stored rate, either a code from the list or a custom rate marked by the top bit. For
// example 0x80080000 is custom: without the top bit, 0x80000 shifted right by ten gives 512 Kbps.
// With bFirstWhenNone an unknown code shows the first item instead of none.
void AdvancedResolutionCfg::SelectBitrate(uint32_t nValue, bool bFirstWhenNone)
{
    QComboBox* pList = BitrateBox();
    if ((nValue & CUSTOM_BITRATE) != 0)
    {
        // The text goes in before the selection; selecting the self-defined item then makes
        // MaxBitrateChange show the edit.
        m_pUi->m_plineEdit_customise->setText(QString::number(CustomKbps(nValue)));
        AdvSelect(pList, EncodingChoices::SELF_DEFINE);
        return;
    }
    int iIndex = pList->findData(static_cast<int>(nValue));
    if (iIndex < 0 && bFirstWhenNone && pList->count() > 0)
        iIndex = 0;
    pList->setCurrentIndex(iIndex);
}

// Shows the main or sub stream's record. The lists for bit rate, frame rate and complexity must be
// filled already, since selecting searches their items; frame types and encoding types are filled
// here.
void AdvancedResolutionCfg::SelectStreamValues()
{
    Ui::AdvancedResolutionCfgClass& ui = *m_pUi;
    const QDR_STREAM_PARAM& record = Stream(m_iStream);
    const Vexmira::CStreamCompressCapability* pStream = m_iStream == 0 ? MainChannel() : SubChannel();
    AdvSelect(ui.m_pcomboBox_StreamType, record.streamType);
    AdvSelect(ui.m_pcomboBox_BitrateType, record.bitrateType);
    SelectBitrate(record.videoBitrate, false);
    AdvSelect(ui.m_pcomboBox_FrameRate, static_cast<int>(record.frameRate));
    if (m_pAbility != nullptr && m_pAbility->valid)
    {
        // Frame type codes without a text are skipped. Without a valid list from the device, the
        // label and the list are hidden.
        if (pStream != nullptr && pStream->IntervalBPFrame.valid)
        {
            for (const int32_t iCode : pStream->IntervalBPFrame.values)
            {
                if (iCode >= 0 && iCode < static_cast<int>(std::size(ADV_FRAME_TYPES)))
                    ui.m_pcomboBox_FrameType->addItem(tr(ADV_FRAME_TYPES[iCode]), iCode);
            }
        }
        else
        {
            ui.label_5->hide();
            ui.m_pcomboBox_FrameType->hide();
        }
    }
    else
    {
        ui.m_pcomboBox_FrameType->addItem(QStringLiteral("BBP"), 0);
        ui.m_pcomboBox_FrameType->addItem(QStringLiteral("P"), 2);
    }
    AdvSelect(ui.m_pcomboBox_FrameType, record.frameType);
    ui.m_plineEdit_IFrame->setText(QString::number(record.iFrameInterval));
    // Only filled here. BuildChoices selects the stored type afterwards, once it knows whether
    // there are any items.
    ui.m_pcomboBox_VideoEncType->clear();
    if (m_pAbility != nullptr && m_pAbility->VideoCompressInfo.valid && pStream != nullptr &&
        pStream->VideoEncodeType.valid)
    {
        for (const auto& type : ADV_ENCODE_TYPES)
        {
            if (AdvContains(pStream->VideoEncodeType.values, type.iCode))
                ui.m_pcomboBox_VideoEncType->addItem(tr(type.pText), type.iCode);
        }
    }
    AdvSelect(ui.m_pcomboBox_VideoEncComplexity, record.complexity);
}

// Shows the event record, where several fields are fixed: frame type and I-frame interval are
// disabled, and the complexity row is hidden. The encoding type list is left empty, which makes
// BuildChoices hide it.
void AdvancedResolutionCfg::SelectEventValues()
{
    Ui::AdvancedResolutionCfgClass& ui = *m_pUi;
    const QDR_STREAM_PARAM& record = Stream(ADV_EVENT);
    ui.m_plabel_VideoEncComplexity->hide();
    ui.m_pcomboBox_VideoEncComplexity->hide();
    if (Vexmira::CSingleton<Vexmira::CDeviceTypeSet>::GetInstance()->IsAdvancedVideoType(m_iDeviceType))
    {
        // The flag bit must go before the search, because the items carry 0 and 1: a stored 129 is
        // looked up as 1, "Video & Audio".
        AdvSelect(ui.m_pcomboBox_StreamType, record.streamType & ~EVENT_PARAMS_ON);
    }
    else
    {
        // Other device types show the main stream's type, locked. As the list cannot move,
        // SlotSettings leaves the event record's own stream type alone.
        AdvSelect(ui.m_pcomboBox_StreamType, Stream(0).streamType);
        ui.m_pcomboBox_StreamType->setEnabled(false);
    }
    AdvSelect(ui.m_pcomboBox_BitrateType, record.bitrateType);
    // An unknown code shows as the first item. That position is noted as the starting one, so the
    // stored code is replaced only if the operator picks another item.
    SelectBitrate(record.videoBitrate, true);
    AdvSelect(ui.m_pcomboBox_FrameRate, static_cast<int>(record.frameRate));
    ui.m_pcomboBox_FrameType->addItem(QStringLiteral("BBP"), 0);
    ui.m_pcomboBox_FrameType->addItem(QStringLiteral("P"), 2);
    AdvSelect(ui.m_pcomboBox_FrameType, record.frameType);
    ui.m_pcomboBox_FrameType->setEnabled(false);
    const uint32_t nIFrame = record.iFrameInterval;
    ui.m_plineEdit_IFrame->setText(QString::number(nIFrame == 0 ? ADV_EVENT_I_FRAME : nIFrame));
    ui.m_plineEdit_IFrame->setEnabled(false);
    ui.m_pcomboBox_VideoEncType->clear();
}

std::optional<std::shared_ptr<const QDR_COMPRESSION_ABILITY>> AdvancedResolutionCfg::ReadLimits() const
{
    // Without a login there is nobody to ask. The result holds a null pointer, which means "no
    // limits"; an empty optional would mean that the operator cancelled.
    if (m_iUserID < 0)
        return std::shared_ptr<const QDR_COMPRESSION_ABILITY>();
    QDR_COMPRESS_LIMITS_COND request{};
    request.size = sizeof(request);
    request.channel = m_iChannel;
    // The request counts streams from 1: main 1, sub 2, event 3.
    request.streamKind = static_cast<uint8_t>(m_iStream + 1);
    request.record = m_block;
    // The job gets its own copies of the user ID and the request, so it does not reach into the
    // dialog while it runs. A failed call gives null, not a cancellation.
    return RunConfigJob(
        parentWidget(), CConfigFrame::ReadWait(),
        [iUserID = m_iUserID, request]() mutable -> std::shared_ptr<const QDR_COMPRESSION_ABILITY>
        {
            auto pAnswer = std::make_shared<QDR_COMPRESSION_ABILITY>();
            if (!Vexmira::CDeviceOperationApp().GetCompressLimits(iUserID, AsServiceRef(request),
                                                                  AsServiceBlock(*pAnswer)))
                return nullptr;
            return pAnswer;
        });
}

bool AdvancedResolutionCfg::BuildChoices()
{
    // The stream's own limits, asked with the record as it stands; the page's lists when that fails.
    const std::optional<std::shared_ptr<const QDR_COMPRESSION_ABILITY>> limits = ReadLimits();
    // Stops before any list is filled. The flag makes a later exec() return Rejected without
    // opening.
    if (!limits)
    {
        m_bReadCancelled = true;
        return false;
    }
    const QDR_COMPRESSION_ABILITY* pLimits = limits->get();
    Ui::AdvancedResolutionCfgClass& ui = *m_pUi;
    FillComplexity();
    // The bit-rate sources run from general to specific, each replacing the one before: built-in
    // codes, the page's lists, then the capability. Changing the order would let a general list
    // overwrite the device's own limits.
    FillDefaultBitrates();
    std::vector<EncodingChoices::Item> vecItems;
    if (m_pLists != nullptr &&
        EncodingChoices::BitratesFromAnswer(
            Vexmira::ReadAbilityLists(Vexmira::RecordBytes(*m_pLists).data(), sizeof(*m_pLists)), &vecItems))
        AdvSetItems(ui.m_pcomboBox_MaxBitrate, vecItems);
    if (m_pAbility != nullptr && m_pAbility->valid && m_pAbility->VideoCompressInfo.valid)
        FillBitratesFromCapability();

    // Starts as a zeroed record, so FillFrameRates also has something to read when neither the
    // stream's limits nor the page's lists exist.
    auto pAnswer = std::make_unique<QDR_COMPRESSION_ABILITY>();
    if (pLimits != nullptr)
        *pAnswer = *pLimits;
    else if (m_pLists != nullptr)
        *pAnswer = *m_pLists;
    const std::span<const uint8_t> answer = Vexmira::RecordBytes(*pAnswer);
    FillFrameRates(std::vector<uint8_t>(answer.begin(), answer.end()));

    // Selecting comes after filling, as a value can only be found among items that are already
    // there.
    if (m_iStream == ADV_EVENT)
        SelectEventValues();
    else
        SelectStreamValues();
    m_bEncodeType = ui.m_pcomboBox_VideoEncType->count() > 0;
    if (m_bEncodeType)
    {
        if (m_iStream != ADV_EVENT)
            AdvSelect(ui.m_pcomboBox_VideoEncType, Stream(m_iStream).videoEncodeType);
    }
    else
    {
        ui.label_7->hide();
        ui.m_pcomboBox_VideoEncType->hide();
    }
    // Must stay the last step: any selection made after it would look like a move by the operator
    // and be stored on OK.
    m_vecShown = ShownIndexes();
    return true;
}

int AdvancedResolutionCfg::exec()
{
    // The operator gave up on the device's answer: there is nothing to edit.
    if (m_bReadCancelled)
        return QDialog::Rejected;
    return CBaseDialog::exec();
}

// The order ties each list to its place in m_vecShown. ShownIndexes and SlotSettings both go
// through this method, so they cannot drift apart.
std::vector<QComboBox*> AdvancedResolutionCfg::Lists() const
{
    const Ui::AdvancedResolutionCfgClass& ui = *m_pUi;
    return {ui.m_pcomboBox_StreamType, ui.m_pcomboBox_BitrateType,  ui.m_pcomboBox_MaxBitrate,
            ui.m_pcomboBox_FrameRate,  ui.m_pcomboBox_VideoEncType, ui.m_pcomboBox_VideoEncComplexity};
}

std::vector<int> AdvancedResolutionCfg::ShownIndexes() const
{
    std::vector<int> vecIndexes;
    for (const QComboBox* pList : Lists())
        vecIndexes.push_back(pList->currentIndex());
    return vecIndexes;
}

void AdvancedResolutionCfg::MaxBitrateChange(int /*iIndex*/)
{
    // The self-defined item is the one with negative data. An empty list has no data, which reads
    // as 0 and hides the custom edit.
    const bool bCustom = BitrateBox()->currentData().toInt() < 0;
    m_pUi->m_plineEdit_customise->setVisible(bCustom);
    m_pUi->label_kbps->setVisible(bCustom);
}

void AdvancedResolutionCfg::OnBitrateTypeChange(int /*iIndex*/)
{
    m_pUi->m_pBitrateLabel->setText(
        m_pUi->m_pcomboBox_BitrateType->currentData().toInt() != 0 ? tr("Bitrate:") : tr("Max Bitrate:"));
}

void AdvancedResolutionCfg::OnVideoEncTypeChange(int /*iIndex*/)
{
    // Complexity can be set only for code 1, STD_H264. An empty list reads as 0 and disables it as
    // well.
    const bool bEnabled = m_pUi->m_pcomboBox_VideoEncType->currentData().toInt() == 1;
    m_pUi->m_plabel_VideoEncComplexity->setEnabled(bEnabled);
    m_pUi->m_pcomboBox_VideoEncComplexity->setEnabled(bEnabled);
}

// Focuses the field and shows the reason next to it. The result is false in every case; the caller
// must return by itself so that the dialog stays open.
bool AdvancedResolutionCfg::Refuse(QWidget* pField, const QString& strText)
{
    pField->setFocus();
    CToolTip::ShowText(mapToGlobal(pField->mapTo(this, QPoint(0, 0))), strText, pField);
    return false;
}

// All checks come before the first write to the record, so a refused input leaves the record as it
// was.
void AdvancedResolutionCfg::SlotSettings()
{
    Ui::AdvancedResolutionCfgClass& ui = *m_pUi;
    const QString strIFrame = ui.m_plineEdit_IFrame->text().trimmed();
    if (strIFrame.isEmpty())
    {
        Refuse(ui.m_plineEdit_IFrame, tr("I frame interval cannot be empty."));
        return;
    }
    // toInt() also gives 0 for text that is not a number, so this catches both cases. The upper
    // limit of 400 is left to the validator.
    if (strIFrame.toInt() == 0)
    {
        Refuse(ui.m_plineEdit_IFrame, tr("I frame interval ranges from 1 to 400."));
        return;
    }
    const bool bCustom = BitrateBox()->currentIndex() >= 0 && BitrateBox()->currentData().toInt() < 0;
    uint32_t nCustomKbps = 0;
    if (bCustom)
    {
        const QString strCustom = ui.m_plineEdit_customise->text().trimmed();
        if (strCustom.isEmpty())
        {
            Refuse(ui.m_plineEdit_customise, tr("Max bit rate cannot be empty."));
            return;
        }
        const int iKbps = strCustom.toInt();
        // The limits also keep the encoding sound: 16384 shifted left by ten is 0x1000000, well
        // clear of the top bit that marks a custom rate.
        if (iKbps < ADV_MIN_CUSTOM_KBPS || iKbps > static_cast<int>(EncodingChoices::MAX_CUSTOM_KBPS))
        {
            Refuse(ui.m_plineEdit_customise, tr("Max bit rate ranges from 32 to 16384."));
            return;
        }
        nCustomKbps = static_cast<uint32_t>(iKbps);
    }

    // A list the operator left where it was keeps the stored value, also one that no item carries.
    const std::vector<QComboBox*> vecLists = Lists();
    const auto moved = [&](const QComboBox* pList)
    {
        const size_t n =
            static_cast<size_t>(std::find(vecLists.begin(), vecLists.end(), pList) - vecLists.begin());
        // Without a noted position, as when BuildChoices has not run, a list counts as moved and
        // its value is stored.
        return n >= m_vecShown.size() || pList->currentIndex() != m_vecShown[n];
    };
    QDR_STREAM_PARAM& record = m_block.*STREAM_OF[m_iStream];
    if (moved(ui.m_pcomboBox_StreamType))
    {
        // Carries the event flag over from the stored byte: with the flag set, choosing "Video &
        // Audio" stores 128 | 1 = 129. The main and sub streams have no flag to keep.
        const uint8_t nFlag = m_iStream == ADV_EVENT ? (record.streamType & EVENT_PARAMS_ON) : 0;
        record.streamType = static_cast<uint8_t>(nFlag | AdvData(ui.m_pcomboBox_StreamType));
    }
    if (moved(ui.m_pcomboBox_BitrateType))
        record.bitrateType = static_cast<uint8_t>(AdvData(ui.m_pcomboBox_BitrateType));
    // A custom rate is stored even if the list did not move, because the operator may have changed
    // only the number in the edit.
    if (bCustom)
        record.videoBitrate = CustomBitrate(nCustomKbps);
    else if (moved(ui.m_pcomboBox_MaxBitrate))
        record.videoBitrate = AdvData(ui.m_pcomboBox_MaxBitrate);
    if (moved(ui.m_pcomboBox_FrameRate))
        record.frameRate = AdvData(ui.m_pcomboBox_FrameRate);
    // The event stream's interval, encoding type and complexity are not written. The 100 that may
    // stand in its interval field is for display only.
    if (m_iStream != ADV_EVENT)
    {
        record.iFrameInterval = static_cast<uint16_t>(strIFrame.toUInt());
        if (record.videoEncodeType != NO_ENCODE_TYPE && m_bEncodeType && moved(ui.m_pcomboBox_VideoEncType))
            record.videoEncodeType = static_cast<uint8_t>(AdvData(ui.m_pcomboBox_VideoEncType));
        if (moved(ui.m_pcomboBox_VideoEncComplexity))
            record.complexity = static_cast<uint8_t>(AdvData(ui.m_pcomboBox_VideoEncComplexity));
    }
    accept();
}

#include "moc_AdvancedResolutionCfg.cpp"
