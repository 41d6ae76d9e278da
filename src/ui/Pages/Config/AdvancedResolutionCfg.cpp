/*
 * Edits the stream type, bitrate type and bitrate of one stream inside a copied compression block.
 * The stream index selects a record through RecordAt, FillControls shows that record, and on OK
 * TakeControls writes the choices back to it before the dialog is accepted. Block and stream index
 * must be set before FillControls and left alone until OK, or the controls of one stream would be
 * stored in the record of another.
 */
#include "AdvancedResolutionCfg.h"

#include "CStreamConfig.h"
#include "Public/CPushButton.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>

#include <cstring>

namespace
{

// The stream records of the compression block by stream index (main, sub, event) and their fields.
constexpr size_t ADV_RECORD_AT[] = {4, 88, 60};
constexpr size_t ADV_STREAM_TYPE = 0;
constexpr size_t ADV_BITRATE_TYPE = 2;
constexpr size_t ADV_BITRATE = 4;
constexpr uint8_t ADV_EVENT_FLAG = 128;

} // namespace

AdvancedResolutionCfg::AdvancedResolutionCfg(QWidget* pParent, bool bEncodeEfficiency)
    : CBaseDialog(pParent, true, true, true, false, true), m_bEncodeEfficiency(bEncodeEfficiency)
{
    auto* pContent = new QWidget;
    auto* pLayout = new QFormLayout(pContent);
    m_pStreamType = new QComboBox(pContent);
    m_pStreamType->setObjectName("m_pStreamTypeCmb");
    m_pStreamType->addItem(tr("Video"), 0);
    m_pStreamType->addItem(tr("Video & Audio"), 1);
    m_pBitrateType = new QComboBox(pContent);
    m_pBitrateType->setObjectName("m_pBitrateTypeCmb");
    m_pBitrateType->addItem(tr("Variable"), 0);
    m_pBitrateType->addItem(tr("Constant"), 1);
    m_pBitrate = new QComboBox(pContent);
    m_pBitrate->setObjectName("m_pBitrateCmb");
    // The text shows the rate in Kbps, but the item data holds the code, which is what the block
    // stores.
    for (uint32_t nCode = 1; nCode <= 30; ++nCode)
    {
        m_pBitrate->addItem(QString::number(CStreamConfig::BitrateToKbps(nCode)) + QStringLiteral("Kbps"),
                            nCode);
    }
    m_pEfficiency = new QComboBox(pContent);
    m_pEfficiency->setObjectName("m_pEfficiencyCmb");
    m_pEfficiency->addItem(tr("Close"), 0);
    m_pEfficiency->addItem(tr("Open"), 1);
    m_pEfficiencyLabel = new QLabel(tr("Encoding Efficiency:"), pContent);
    pLayout->addRow(tr("Stream Type:"), m_pStreamType);
    pLayout->addRow(tr("Bitrate Type:"), m_pBitrateType);
    pLayout->addRow(tr("Max. Bitrate:"), m_pBitrate);
    pLayout->addRow(m_pEfficiencyLabel, m_pEfficiency);
    SetContentWidget(pContent);
    SetAutoAccept(false);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this,
            [this]
            {
                TakeControls();
                accept();
            });
    SetExtendedLayout(false);
}

AdvancedResolutionCfg::~AdvancedResolutionCfg() = default;

void AdvancedResolutionCfg::SetExtendedLayout(bool bExtended)
{
    // The row also needs the flag given to the constructor, while the height depends on bExtended
    // alone.
    m_pEfficiencyLabel->setVisible(bExtended && m_bEncodeEfficiency);
    m_pEfficiency->setVisible(bExtended && m_bEncodeEfficiency);
    setFixedSize(382, bExtended ? 342 : 322);
}

size_t AdvancedResolutionCfg::RecordAt() const
{
    // An index outside 0 to 2 falls back to the main stream's record, so the table is not read out
    // of bounds.
    return ADV_RECORD_AT[m_iStream >= 0 && m_iStream <= 2 ? m_iStream : 0];
}

void AdvancedResolutionCfg::FillControls()
{
    const uint8_t* pRecord = m_block.data() + RecordAt();
    // The top bit is masked off before the test: 129 leaves 1 and selects "Video & Audio", while
    // 128 leaves 0 and selects "Video".
    m_pStreamType->setCurrentIndex(
        m_pStreamType->findData((pRecord[ADV_STREAM_TYPE] & ~ADV_EVENT_FLAG) != 0 ? 1 : 0));
    // A value other than 0 or 1 is not found and gives index -1, which clears the selection;
    // TakeControls then leaves the byte alone.
    m_pBitrateType->setCurrentIndex(m_pBitrateType->findData(pRecord[ADV_BITRATE_TYPE]));
    uint32_t nCode = 0;
    std::memcpy(&nCode, pRecord + ADV_BITRATE, sizeof nCode);
    if (m_pBitrate->findData(nCode) < 0)
    {
        // A custom rate stays selectable as it is.
        m_pBitrate->addItem(QString::number(CStreamConfig::BitrateToKbps(nCode)) + QStringLiteral("Kbps"),
                            nCode);
    }
    m_pBitrate->setCurrentIndex(m_pBitrate->findData(nCode));
}

void AdvancedResolutionCfg::TakeControls()
{
    uint8_t* pRecord = m_block.data() + RecordAt();
    // Only what the operator changed is written, so an untouched dialog gives the block back as it came.
    const uint8_t nFlag = pRecord[ADV_STREAM_TYPE] & ADV_EVENT_FLAG;
    // The old type is reduced to 0 or 1 just as FillControls shows it. A byte of 130 has flag 128
    // and type 2, shown as 1: untouched it stays 130, and switched to "Video" it becomes 128.
    const uint8_t nOld = pRecord[ADV_STREAM_TYPE] & ~ADV_EVENT_FLAG;
    const int iType = m_pStreamType->currentData().toInt();
    if ((nOld != 0 ? 1 : 0) != iType)
    {
        pRecord[ADV_STREAM_TYPE] = static_cast<uint8_t>(nFlag | iType);
    }
    if (m_pBitrateType->currentIndex() >= 0)
    {
        pRecord[ADV_BITRATE_TYPE] = static_cast<uint8_t>(m_pBitrateType->currentData().toInt());
    }
    if (m_pBitrate->currentIndex() >= 0)
    {
        const uint32_t nCode = m_pBitrate->currentData().toUInt();
        std::memcpy(pRecord + ADV_BITRATE, &nCode, sizeof nCode);
    }
}

#include "moc_AdvancedResolutionCfg.cpp"
