#include "CDiskQuotaCfg.h"

#include "Public/CToolTip.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include <cstring>

namespace
{

// Offsets in a slot: the picture quota's and the record quota's high and low 32 bits.
constexpr size_t PICTURE_HIGH = 12;
constexpr size_t RECORD_HIGH = 60;
constexpr size_t IP_STREAMS = 19033;
constexpr size_t IP_STREAM_ENTRY = 496;
constexpr size_t IP_FIRST_CHANNEL = 16;

uint64_t Read64(const uint8_t* p)
{
    uint32_t nHigh = 0;
    uint32_t nLow = 0;
    std::memcpy(&nHigh, p, 4);
    std::memcpy(&nLow, p + 4, 4);
    return uint64_t{nHigh} << 32 | nLow;
}

void Write64(uint8_t* p, uint64_t nValue)
{
    const uint32_t nHigh = static_cast<uint32_t>(nValue >> 32);
    const uint32_t nLow = static_cast<uint32_t>(nValue);
    std::memcpy(p, &nHigh, 4);
    std::memcpy(p + 4, &nLow, 4);
}

} // namespace

CDiskQuotaCfg::CDiskQuotaCfg(QWidget* pParent) : CBaseDialog(pParent)
{
    auto* pForm = new QWidget(this);
    auto* pLayout = new QFormLayout(pForm);
    m_pChannel = new QComboBox(pForm);
    m_pRecord = new QLineEdit(pForm);
    m_pPicture = new QLineEdit(pForm);
    const QRegularExpression digits(QStringLiteral("[0-9]{0,12}"));
    m_pRecord->setValidator(new QRegularExpressionValidator(digits, m_pRecord));
    m_pPicture->setValidator(new QRegularExpressionValidator(digits, m_pPicture));
    pLayout->addRow(tr("Channel:"), m_pChannel);
    pLayout->addRow(tr("Record Quota(MB):"), m_pRecord);
    pLayout->addRow(tr("Picture Quota(MB):"), m_pPicture);
    SetContentWidget(pForm);
    setFixedSize(380, 220);
    SetAutoAccept(false);
    connect(m_pChannel, &QComboBox::currentIndexChanged, this, &CDiskQuotaCfg::OnChannelChanged);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CDiskQuotaCfg::OnAccepted);
}

void CDiskQuotaCfg::SetQuotaData(int32_t lUserID, const uint8_t* pQuota, int iAnalog, const uint8_t* pIPPara,
                                 const uint8_t*)
{
    m_lUserID = lUserID;
    if (pQuota != nullptr)
        std::memcpy(m_aQuota.data(), pQuota, m_aQuota.size());
    m_iShownSlot = -1;
    m_pChannel->clear();
    for (int i = 0; i < iAnalog && i < SLOTS; ++i)
        m_pChannel->addItem(tr("Camera ") + QStringLiteral("%1").arg(i + 1, 2, 10, QChar('0')), i);
    if (pIPPara != nullptr)
    {
        uint32_t nFirst = 0;
        std::memcpy(&nFirst, pIPPara + IP_FIRST_CHANNEL, 4);
        for (int j = 0; j < SLOTS; ++j)
        {
            const int iSlot = static_cast<int>(nFirst) + j - 1;
            if (pIPPara[IP_STREAMS + IP_STREAM_ENTRY * static_cast<size_t>(j)] == 0 || iSlot < 0 ||
                iSlot >= SLOTS)
                continue;
            m_pChannel->addItem(tr("IP Camera ") + QStringLiteral("%1").arg(j + 1, 2, 10, QChar('0')), iSlot);
        }
    }
    OnChannelChanged(m_pChannel->currentIndex());
}

void CDiskQuotaCfg::GetQuotaData(uint8_t* pQuota) const
{
    if (pQuota != nullptr)
        std::memcpy(pQuota, m_aQuota.data(), m_aQuota.size());
}

bool CDiskQuotaCfg::TakeFields()
{
    if (m_iShownSlot < 0)
        return true;
    uint8_t* pSlot = m_aQuota.data() + SLOT_BYTES * static_cast<size_t>(m_iShownSlot);
    for (const auto& [pEdit, nOffset] :
         {std::pair{m_pRecord, RECORD_HIGH}, std::pair{m_pPicture, PICTURE_HIGH}})
    {
        bool bNumber = false;
        const uint64_t nValue = pEdit->text().toULongLong(&bNumber);
        if (!bNumber)
        {
            CToolTip::ShowText(pEdit->mapToGlobal(QPoint(0, 0)), tr("Please input a number."), pEdit);
            return false;
        }
        Write64(pSlot + nOffset, nValue);
    }
    return true;
}

void CDiskQuotaCfg::OnChannelChanged(int iIndex)
{
    if (!TakeFields())
    {
        const QSignalBlocker blocker(m_pChannel);
        m_pChannel->setCurrentIndex(m_pChannel->findData(m_iShownSlot));
        return;
    }
    m_iShownSlot = iIndex >= 0 ? m_pChannel->itemData(iIndex).toInt() : -1;
    const bool bShown = m_iShownSlot >= 0;
    m_pRecord->setEnabled(bShown);
    m_pPicture->setEnabled(bShown);
    if (!bShown)
        return;
    const uint8_t* pSlot = m_aQuota.data() + SLOT_BYTES * static_cast<size_t>(m_iShownSlot);
    m_pRecord->setText(QString::number(Read64(pSlot + RECORD_HIGH)));
    m_pPicture->setText(QString::number(Read64(pSlot + PICTURE_HIGH)));
}

void CDiskQuotaCfg::OnAccepted()
{
    if (TakeFields())
        accept();
}
