/*
 * Lets the operator edit a camera's address and port and builds a fresh network record from them.
 * ShowSettings fills the fields and remembers the starting texts. SlotSettings checks the input,
 * writes the record, sets the changed flag and accepts; a refused field returns before the record
 * is touched.
 */
#include "CIPCConfig.h"

#include "Public/CIntValidator.h"
#include "Public/CToolTip.h"
#include "Public/RecordFields.h"
#include "Public/UiUtilities.h"

#include <QFormLayout>
#include <QLineEdit>

#include <algorithm>
#include <cstring>
#include <string>

namespace
{

constexpr size_t NET_ADDRESS = 4;
constexpr size_t NET_ADDRESS_WIDTH = 16;
constexpr size_t NET_PORT = 148;

} // namespace

CIPCConfig::CIPCConfig(QWidget* pParent) : CBaseDialog(pParent, true, true, true, false, true)
{
    auto* pLayout = new QFormLayout(GetContentFrame());
    pLayout->setContentsMargins(20, 16, 20, 16);
    m_pCamera = new QLineEdit(GetContentFrame());
    m_pCamera->setEnabled(false);
    m_pAddress = new QLineEdit(GetContentFrame());
    // The longest dotted IPv4 text has 4 * 3 digits and 3 dots, 15 characters, so the 16-byte
    // address field keeps a closing zero.
    m_pAddress->setMaxLength(15);
    m_pPort = new QLineEdit(GetContentFrame());
    m_pPort->setValidator(new CIntValidator(0, 65535, m_pPort));
    pLayout->addRow(tr("Camera:"), m_pCamera);
    pLayout->addRow(tr("IP Address:"), m_pAddress);
    pLayout->addRow(tr("Port:"), m_pPort);
    setFixedSize(360, 200);
    // Drops every receiver of the OK click, so that SlotSettings alone decides whether OK closes
    // the dialog. It must precede the connect below, which it would otherwise undo.
    disconnect(OkButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(OkButton(), &QAbstractButton::clicked, this, &CIPCConfig::SlotSettings);
}

void CIPCConfig::ShowSettings(const QString& strAddress, const QString& strPort, const QString& strCamera)
{
    m_strAddress = strAddress;
    m_strPort = strPort;
    m_pCamera->setText(strCamera);
    m_pAddress->setText(strAddress);
    m_pPort->setText(strPort);
}

void CIPCConfig::SlotSettings()
{
    const auto refuse = [](QLineEdit* pEdit, const QString& strText)
    {
        pEdit->setFocus();
        CToolTip::ShowText(pEdit->mapToGlobal(QPoint(0, 0)), strText, pEdit);
    };
    const QString strAddress = m_pAddress->text().trimmed();
    const QString strPort = m_pPort->text().trimmed();
    if (strAddress.isEmpty())
        return refuse(m_pAddress, tr("IP cannot be empty."));
    if (!IsValidIPv4(strAddress))
        return refuse(m_pAddress, tr("IP address is not correct."));
    if (strPort.isEmpty())
        return refuse(m_pPort, tr("Port cannot be empty."));
    // Text that is no number gives 0 and fails the range check.
    const int iPort = strPort.toInt();
    if (iPort < 2000 || iPort > 65535)
        return refuse(m_pPort, tr("Port numbers range from 2000 to 65535."));
    // Starting from zeros pads the address and leaves the unwritten fields 0; the first 4 bytes
    // then take the record's size, 276.
    m_struNetCfg = {};
    WriteRecordField(m_struNetCfg.bytes, 0, 4, static_cast<uint32_t>(m_struNetCfg.bytes.size()));
    const std::string strBytes = strAddress.toStdString();
    std::memcpy(m_struNetCfg.data() + NET_ADDRESS, strBytes.data(),
                std::min(NET_ADDRESS_WIDTH, strBytes.size()));
    WriteRecordField(m_struNetCfg.bytes, NET_PORT, 2, static_cast<uint32_t>(iPort));
    m_bChanged = strAddress != m_strAddress || strPort != m_strPort;
    accept();
}
