#include "CPacketSet.h"

#include "Public/CRegExpValidator.h"
#include "Public/UiUtilities.h"

#include <QFormLayout>
#include <QLineEdit>

#include <algorithm>
#include <cstring>
#include <string>

namespace
{

QString PartText(const uint8_t* pPart, size_t nSize)
{
    return DeviceTextToQString(reinterpret_cast<const char*>(pPart), nSize);
}

// A changed text replaces the part, the rest zero; an unchanged one leaves every byte. The field may
// show the bytes otherwise than they decode: the text it showed first is the unchanged one.
void TakeText(const QLineEdit* pEdit, const QString& strShown, uint8_t* pPart, size_t nSize)
{
    if (pEdit->text() == strShown)
        return;
    const std::string strBytes = QStringToStdString(pEdit->text());
    std::memset(pPart, 0, nSize);
    std::memcpy(pPart, strBytes.data(), std::min(nSize, strBytes.size()));
}

} // namespace

CPacketSet::CPacketSet(QWidget* pParent) : CBaseDialog(pParent, true, true, true, false, true)
{
    auto* pLayout = new QFormLayout(GetContentFrame());
    pLayout->setContentsMargins(20, 16, 20, 16);
    m_pFirst = new QLineEdit(GetContentFrame());
    m_pFirst->setValidator(new CRegExpValidator(static_cast<int>(m_aPacket1.size()), m_pFirst));
    m_pSecond = new QLineEdit(GetContentFrame());
    m_pSecond->setValidator(new CRegExpValidator(static_cast<int>(m_aPacket2.size()), m_pSecond));
    pLayout->addRow(tr("Start Identification:"), m_pFirst);
    pLayout->addRow(tr("End Identification:"), m_pSecond);
    setFixedSize(380, 170);
    disconnect(OkButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(OkButton(), &QAbstractButton::clicked, this, &CPacketSet::SlotSettings);
}

void CPacketSet::ShowSettings()
{
    m_pFirst->setText(PartText(m_aPacket1.data(), m_aPacket1.size()));
    m_pSecond->setText(PartText(m_aPacket2.data(), m_aPacket2.size()));
    m_strShownFirst = m_pFirst->text();
    m_strShownSecond = m_pSecond->text();
}

void CPacketSet::SlotSettings()
{
    TakeText(m_pFirst, m_strShownFirst, m_aPacket1.data(), m_aPacket1.size());
    TakeText(m_pSecond, m_strShownSecond, m_aPacket2.data(), m_aPacket2.size());
    accept();
}
