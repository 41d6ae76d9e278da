/*
 * Edits the address and port of one camera and shows its name beside them. SetValues stores the
 * caller's strings and ShowSettings puts them in the widgets; SlotSettings compares the typed text
 * with those strings, checks it and builds the network record. Only a real change fills the record
 * and sets m_bChanged.
 */
#include "CIPCConfig.h"

#include "Public/CIntValidator.h"
#include "Public/CToolTip.h"
#include "Public/UiUtilities.h"

#include "ui_CIPC_ConfigClass.h"

#include <algorithm>
#include <cstring>
#include <string>

CIPCConfig::CIPCConfig(QWidget* pParent)
    : CBaseDialog(pParent), m_pUi(std::make_unique<Ui::CIPC_ConfigClass>())
{
    m_pUi->setupUi(GetContentFrame());
    setFixedSize(400, 250);
    SetCloseBtnVisible(true);
    m_pUi->m_plineEdit_IP->setMaxLength(15);
    m_pUi->m_plineEdit_Port->setValidator(new CIntValidator(0, 65535, m_pUi->m_plineEdit_Port));
    // Removes the button's existing connections, so OK closes the dialog only through
    // SlotSettings.
    disconnect(OkButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(OkButton(), &QAbstractButton::clicked, this, &CIPCConfig::SlotSettings);
}

CIPCConfig::~CIPCConfig() = default;

QLineEdit* CIPCConfig::AddressEdit() const
{
    return m_pUi->m_plineEdit_IP;
}

QLineEdit* CIPCConfig::PortEdit() const
{
    return m_pUi->m_plineEdit_Port;
}

void CIPCConfig::SetValues(const QString& strAddress, const QString& strPort, const QString& strCamera)
{
    m_strAddress = strAddress;
    m_strPort = strPort;
    m_strCamera = strCamera;
}

void CIPCConfig::ShowSettings()
{
    m_pUi->m_plineEdit_IPChannel_1->setText(m_strCamera);
    m_pUi->m_plineEdit_IP->setText(m_strAddress);
    m_pUi->m_plineEdit_Port->setText(m_strPort);
}

void CIPCConfig::ShowSettings(const QString& strAddress, const QString& strPort, const QString& strCamera)
{
    SetValues(strAddress, strPort, strCamera);
    ShowSettings();
}

void CIPCConfig::SlotSettings()
{
    const auto refuse = [](QLineEdit* pEdit, const QString& strText, bool bFocus)
    {
        if (bFocus)
            pEdit->setFocus();
        CToolTip::ShowText(pEdit->mapToGlobal(QPoint(0, 0)), strText, pEdit);
    };
    QLineEdit* pAddress = m_pUi->m_plineEdit_IP;
    QLineEdit* pPort = m_pUi->m_plineEdit_Port;
    const QString strAddress = pAddress->text().trimmed();
    const QString strPort = pPort->text().trimmed();
    // Unchanged values are accepted without checks, so a stored port below 2000 does not block OK.
    // The record is not filled on this path.
    if (strAddress == m_strAddress.trimmed() && strPort == m_strPort.trimmed())
    {
        accept();
        return;
    }
    if (strAddress.isEmpty())
        return refuse(pAddress, tr("IP cannot be empty."), true);
    if (!IsValidHostIPv4(strAddress))
        return refuse(pAddress, tr("IP address is not correct."), false);
    if (strPort.isEmpty())
        return refuse(pPort, tr("Port cannot be empty."), true);
    // toUShort gives 0 for text that is no number or exceeds 65535, so 70000 becomes 0 and fails
    // the lower limit.
    const int iPort = strPort.toUShort();
    if (iPort < 2000 || iPort > 65535)
        return refuse(pPort, tr("Port numbers range from 2000 to 65535."), true);
    // Starts from zeros, so every field other than the address and port is zero.
    m_struNetCfg = {};
    const std::string strBytes = strAddress.toStdString();
    // The copy is bounded by the field and adds no terminator of its own.
    std::memcpy(m_struNetCfg.address.ipv4, strBytes.data(),
                std::min(sizeof(m_struNetCfg.address.ipv4), strBytes.size()));
    m_struNetCfg.port = static_cast<uint16_t>(iPort);
    m_bChanged = true;
    accept();
}
