/*
 * Edits resolution, frame rate and maximum bitrate of one channel's main stream. ShowParam first
 * calls Init, which asks the device what it supports and fills the three boxes, and then
 * LoadConfig, which reads the compression block and selects its values. Each box shows text but
 * carries the device's code as item data, and that code is what is compared and written. Save
 * changes just these three fields in the block that was read and sends the whole block back, so it
 * needs an earlier successful LoadConfig.
 */
#include "CSCEServerCfgDlg.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/CapabilitySet/CAudioVideoCompressInfoCapability.h"
#include "InfoMgr/CapabilitySet/CChannelConfigApp.h"
#include "InfoMgr/CapabilitySet/CapabilityApp.h"
#include "Pages/Config/CameraPages/StreamConfigRecords.h"
#include "Public/CIntValidator.h"
#include "Public/CToolTip.h"
#include "ui_QSCEServerCfgDlg.h"

#include <cstring>

namespace
{

constexpr int CHANNEL = 1;
constexpr int ABILITY_ENTRIES = 30;
const char* const CUSTOMIZE = "Customize";

// A code that is not in the box makes findData return -1, which leaves the box without a
// selection. Save then keeps that field as the device sent it.
void SelectByData(QComboBox* pCombo, int iData)
{
    pCombo->setCurrentIndex(pCombo->findData(iData));
}

// Codes without a name give an empty string, and Init leaves those resolutions out of the box.
QString ResolutionName(int iCode)
{
    switch (iCode)
    {
    case 3:
        return CSCEServerCfgDlg::tr("Low");
    case 19:
        return CSCEServerCfgDlg::tr("Middle");
    case 27:
        return CSCEServerCfgDlg::tr("High");
    default:
        return QString();
    }
}

} // namespace

CSCEServerCfgDlg::CSCEServerCfgDlg(QWidget* pParent)
    : CBaseDialog(pParent), m_pUi(std::make_unique<Ui::QSCEServerCfgDlg>()),
      m_pConfigApp(std::make_unique<Vexmira::CChannelConfigApp>()),
      m_pAbility(std::make_unique<Vexmira::CAudioVideoCompressInfoCapability>()),
      m_pCompress(std::make_unique<QDR_COMPRESS_CFG>())
{
    m_pUi->setupUi(GetContentFrame());
    SetCloseBtnVisible(true);
    // Save calls accept() itself, and only after the device has taken the block, so a refused
    // value leaves the dialog open.
    SetAutoAccept(false);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CSCEServerCfgDlg::Save);
    connect(m_pUi->m_pComboMaxBitrate, &QComboBox::currentIndexChanged, this,
            &CSCEServerCfgDlg::MaxBitRateComboChanged);
    auto* pValidator = new CIntValidator(m_pUi->m_plineEditCustomiseMaxBitRate);
    pValidator->setRange(static_cast<int>(MIN_CUSTOM_KBPS), static_cast<int>(MAX_CUSTOM_KBPS));
    m_pUi->m_plineEditCustomiseMaxBitRate->setValidator(pValidator);
    m_pUi->m_plineEditCustomiseMaxBitRate->setToolTip(tr("Max bitrate ranges from 32 to 16384."));
    // Keys are the device's codes and values the rates shown, so code 17 reads as 30. A code
    // missing here, such as 4, is not offered by Init.
    m_mapFrameRates = {{0, 25},  {5, 1},   {6, 2},   {7, 4},   {8, 6},   {9, 8},   {10, 10}, {11, 12},
                       {12, 16}, {13, 20}, {14, 15}, {15, 18}, {16, 22}, {17, 30}, {18, 60}};
    // The negative key marks the custom entry, which MaxBitRateComboChanged and Save recognise by
    // its sign. As the map is ordered by key, it also comes first in the box.
    m_mapBitrates = {{-1, QStringLiteral("Customize(32-16384)")},
                     {23, QStringLiteral("2048kbps")},
                     {25, QStringLiteral("4096kbps")},
                     {26, QStringLiteral("8192kbps")}};
    resize(400, 300);
}

CSCEServerCfgDlg::~CSCEServerCfgDlg() = default;

// LoadConfig can only select what Init has put in the boxes, hence the order. If either fails,
// m_bLoaded is not set and Save refuses to send.
void CSCEServerCfgDlg::ShowParam()
{
    if (Init(m_iUserID) == 0)
    {
        LoadConfig();
    }
}

// Cuts the 9 characters of "Customize" from the map entry and puts the translated word before the
// rest, "(32-16384)". Init adds this text and LoadConfig searches for it, so both must go through
// here.
QString CSCEServerCfgDlg::CustomText() const
{
    const QString& strEntry = m_mapBitrates.at(-1);
    return tr("Customize") + strEntry.mid(static_cast<int>(std::strlen(CUSTOMIZE)));
}

// On a failed request it returns before the boxes are cleared, so their content stays. A reply
// without channel entries empties them and still counts as success.
int CSCEServerCfgDlg::Init(int32_t iUserID)
{
    m_iUserID = iUserID;
    int32_t iError = 0;
    m_iAbilityResult =
        Vexmira::CCapabilityApp::GetAudioVideoCompressInfo(*m_pAbility, {}, {}, {CHANNEL}, iError, iUserID)
            ? 0
            : -1;
    if (m_iAbilityResult != 0)
    {
        return m_iAbilityResult;
    }
    const Vexmira::CStreamCompressCapability* pMain = nullptr;
    // The first entry serves as a fallback, and an entry numbered CHANNEL replaces it. Entries
    // after that do not, since pMain is set by then. The pointer stays good because the entries
    // live in m_pAbility.
    for (const Vexmira::CVideoChannelEntryCapability& entry : m_pAbility->VideoCompressInfo.entries)
    {
        if (static_cast<int>(entry.ChannelNumber) == CHANNEL || pMain == nullptr)
        {
            pMain = &entry.MainChannel;
        }
    }
    m_pUi->m_pComboResolution->clear();
    m_pUi->m_pComboFrameRate->clear();
    m_pUi->m_pComboMaxBitrate->clear();
    if (pMain == nullptr)
    {
        return m_iAbilityResult;
    }
    // One loop walks both lists by position and reads at most 30 entries of each. Past the end of
    // a list the code is -1, which has no resolution name and is excluded for rates, so the
    // shorter list adds nothing more.
    for (int i = 0; i < ABILITY_ENTRIES; ++i)
    {
        const int iResolution = i < static_cast<int>(pMain->VideoResolutionList.size())
                                    ? pMain->VideoResolutionList[static_cast<size_t>(i)].Index
                                    : -1;
        const QString strName = ResolutionName(iResolution);
        if (!strName.isEmpty())
        {
            m_pUi->m_pComboResolution->addItem(strName, iResolution);
        }
        const std::vector<int32_t>& vecRates = pMain->VideoFrameRate.values;
        const int iRate = i < static_cast<int>(vecRates.size()) ? vecRates[static_cast<size_t>(i)] : -1;
        const auto it = m_mapFrameRates.find(iRate);
        if (iRate != -1 && it != m_mapFrameRates.end() && it->second != 0)
        {
            m_pUi->m_pComboFrameRate->addItem(QString::number(it->second), iRate);
        }
    }
    const int64_t iMin = pMain->VideoBitrate.range.Min;
    const int64_t iMax = pMain->VideoBitrate.range.Max;
    for (const auto& [iCode, strText] : m_mapBitrates)
    {
        QString strNumber = strText;
        strNumber.remove(QStringLiteral("kbps"));
        const int64_t iKbps = strNumber.toLongLong();
        // The custom text is no number, so toLongLong gives 0 and the entry is added whatever the
        // device's range. The fixed rates must lie within it: with a range of 32 to 4096, 2048 and
        // 4096 are offered and 8192 is not.
        if (iKbps == 0)
        {
            m_pUi->m_pComboMaxBitrate->addItem(CustomText(), iCode);
        }
        else if (iKbps >= iMin && iKbps <= iMax)
        {
            m_pUi->m_pComboMaxBitrate->addItem(strNumber, iCode);
        }
    }
    return m_iAbilityResult;
}

int CSCEServerCfgDlg::LoadConfig()
{
    // Read into a local block, so that a failed request leaves m_pCompress as it was. A positive
    // error becomes -1, which keeps the rule that failures are negative.
    QDR_COMPRESS_CFG block{};
    const int iResult = m_pConfigApp->GetCompressCfg(m_iUserID, CHANNEL, AsServiceBlock(block));
    if (iResult != 0)
    {
        return iResult < 0 ? iResult : -1;
    }
    *m_pCompress = block;
    m_bLoaded = true;
    const QDR_STREAM_PARAM& stream = m_pCompress->mainStream;
    SelectByData(m_pUi->m_pComboResolution, stream.resolution);
    SelectByData(m_pUi->m_pComboFrameRate, static_cast<int>(stream.frameRate));
    const uint32_t nBitrate = stream.videoBitrate;
    // Without the custom bit the value is itself a code from the box. With it, the bit is masked
    // off and the rest divided by 1024: 0x80000000 | 3072000 shows as 3000.
    if ((nBitrate & CUSTOM_BITRATE) == 0)
    {
        SelectByData(m_pUi->m_pComboMaxBitrate, static_cast<int>(nBitrate));
    }
    else
    {
        m_pUi->m_plineEditCustomiseMaxBitRate->setText(QString::number((nBitrate & ~CUSTOM_BITRATE) >> 10));
        m_pUi->m_pComboMaxBitrate->setCurrentIndex(m_pUi->m_pComboMaxBitrate->findText(CustomText()));
    }
    return 0;
}

// The custom field and its label show only for an entry with negative data. Index -1, no
// selection, hides them too.
void CSCEServerCfgDlg::MaxBitRateComboChanged(int iIndex)
{
    const bool bCustom = iIndex >= 0 && m_pUi->m_pComboMaxBitrate->itemData(iIndex).toInt() < 0;
    m_pUi->m_plineEditCustomiseMaxBitRate->setVisible(bCustom);
    m_pUi->label_4->setVisible(bCustom);
}

void CSCEServerCfgDlg::Save()
{
    // A block that was never read would go back as zeros over everything the dialog does not show.
    if (!m_bLoaded)
    {
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(tr("Save failed."), this,
                                                                              false);
        return;
    }
    const int iResolution = m_pUi->m_pComboResolution->currentData().toInt();
    const int iFrameRate = m_pUi->m_pComboFrameRate->currentData().toInt();
    const QVariant varBitrate = m_pUi->m_pComboMaxBitrate->currentData();
    uint32_t nBitrate = static_cast<uint32_t>(varBitrate.toInt());
    if (varBitrate.isValid() && varBitrate.toInt() < 0)
    {
        QLineEdit* pEdit = m_pUi->m_plineEditCustomiseMaxBitRate;
        bool bNumber = false;
        const int64_t iKbps = pEdit->text().trimmed().toLongLong(&bNumber);
        // Text that is no number counts as 0 and fails the lower limit like any value below 32.
        // The largest accepted value, 16384 * 1024 = 16777216, stays far below bit 31, so it
        // cannot touch the custom mark.
        const int64_t iValue = (bNumber ? iKbps : 0) * 1024;
        if (iValue < MIN_CUSTOM_KBPS * 1024 || iValue > MAX_CUSTOM_KBPS * 1024)
        {
            pEdit->setFocus();
            CToolTip::ShowText(pEdit->mapToGlobal(QPoint(0, 0)), tr("Max bit rate ranges from 32 to 16384."),
                               pEdit);
            return;
        }
        nBitrate = CUSTOM_BITRATE | static_cast<uint32_t>(iValue);
    }
    QDR_STREAM_PARAM& stream = m_pCompress->mainStream;
    // A box without a selection writes nothing. Its currentData would convert to 0 and overwrite a
    // value the box could not show.
    if (m_pUi->m_pComboResolution->currentIndex() >= 0)
    {
        stream.resolution = static_cast<uint8_t>(iResolution);
    }
    if (varBitrate.isValid())
    {
        stream.videoBitrate = nBitrate;
    }
    if (m_pUi->m_pComboFrameRate->currentIndex() >= 0)
    {
        stream.frameRate = static_cast<uint32_t>(iFrameRate);
    }
    if (m_pConfigApp->SetCompressCfg(m_iUserID, CHANNEL, AsServiceBlock(*m_pCompress)) != 0)
    {
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(tr("Save failed."), this,
                                                                              false);
        return;
    }
    CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(tr("Save successful."), this,
                                                                          false);
    accept();
}

#include "moc_CSCEServerCfgDlg.cpp"
