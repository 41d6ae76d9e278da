#include "CIPCCustomProtocol.h"

#include "Public/CRegExpValidator.h"
#include "Public/CToolTip.h"
#include "Public/UiUtilities.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

#include <algorithm>
#include <cstring>
#include <string>

namespace
{

constexpr size_t PROTOCOL_SIZE = 812;
constexpr size_t PROTOCOL_ENABLE = 4;
constexpr size_t PROTOCOL_NAME = 8;
constexpr size_t PROTOCOL_NAME_WIDTH = 32;
constexpr int PROTOCOLS = 16;

} // namespace

CIPCCustomProtocol::CIPCCustomProtocol(QWidget* pParent) : CBaseDialog(pParent, true, true, true, false, true)
{
    auto* pLayout = new QFormLayout(GetContentFrame());
    pLayout->setContentsMargins(20, 16, 20, 16);
    m_pProtocol = new QComboBox(GetContentFrame());
    for (int i = 0; i < PROTOCOLS; ++i)
        m_pProtocol->addItem(tr("Protocol %1").arg(i + 1), i);
    m_pEnable = new QCheckBox(tr("Enable"), GetContentFrame());
    m_pName = new QLineEdit(GetContentFrame());
    m_pName->setValidator(new CRegExpValidator(static_cast<int>(PROTOCOL_NAME_WIDTH), m_pName));
    pLayout->addRow(tr("Protocol:"), m_pProtocol);
    pLayout->addRow(QString(), m_pEnable);
    pLayout->addRow(tr("Protocol Name:"), m_pName);
    setFixedSize(360, 200);
    disconnect(OkButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(OkButton(), &QAbstractButton::clicked, this, &CIPCCustomProtocol::SlotSettings);
    connect(m_pProtocol, &QComboBox::currentIndexChanged, this,
            [this](int iIndex)
            {
                TakeProtocol(m_iShown);
                ShowProtocol(iIndex);
            });
}

void CIPCCustomProtocol::ShowSettings()
{
    m_pProtocol->setCurrentIndex(0);
    ShowProtocol(0);
}

void CIPCCustomProtocol::ShowProtocol(int iIndex)
{
    m_iShown = iIndex;
    if (iIndex < 0 || iIndex >= PROTOCOLS)
        return;
    const uint8_t* pProtocol = m_struProtocols.data() + PROTOCOL_SIZE * static_cast<size_t>(iIndex);
    m_pEnable->setChecked(pProtocol[PROTOCOL_ENABLE] != 0);
    m_pName->setText(
        DeviceTextToQString(reinterpret_cast<const char*>(pProtocol + PROTOCOL_NAME), PROTOCOL_NAME_WIDTH));
    // The field may show the bytes otherwise than they decode: only a text the operator changed counts.
    m_strShownName = m_pName->text();
}

// Only what the operator changed is written back: an untouched protocol keeps its bytes.
void CIPCCustomProtocol::TakeProtocol(int iIndex)
{
    if (iIndex < 0 || iIndex >= PROTOCOLS)
        return;
    uint8_t* pProtocol = m_struProtocols.data() + PROTOCOL_SIZE * static_cast<size_t>(iIndex);
    if ((pProtocol[PROTOCOL_ENABLE] != 0) != m_pEnable->isChecked())
        pProtocol[PROTOCOL_ENABLE] = m_pEnable->isChecked() ? 1 : 0;
    if (m_pName->text() == m_strShownName)
        return;
    const std::string strBytes = QStringToStdString(m_pName->text());
    std::memset(pProtocol + PROTOCOL_NAME, 0, PROTOCOL_NAME_WIDTH);
    std::memcpy(pProtocol + PROTOCOL_NAME, strBytes.data(), std::min(PROTOCOL_NAME_WIDTH, strBytes.size()));
}

void CIPCCustomProtocol::SlotSettings()
{
    if (m_pEnable->isChecked() && m_pName->text().trimmed().isEmpty())
    {
        m_pName->setFocus();
        CToolTip::ShowText(m_pName->mapToGlobal(QPoint(0, 0)), tr("Protocol name cannot be empty."), m_pName);
        return;
    }
    TakeProtocol(m_iShown);
    accept();
}
