#include "CFTPSettings.h"

#include "ServiceDialogFields.h"

#include "Public/CIntValidator.h"
#include "Public/RecordFields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

namespace FtpRecord
{

constexpr size_t ENABLE = 0;
constexpr size_t ADDRESS = 4;
constexpr size_t ADDRESS_BYTES = 16;
constexpr size_t PORT = 20;
constexpr size_t USER = 24;
constexpr size_t USER_BYTES = 32;
constexpr size_t PASSWORD = 56;
constexpr size_t PASSWORD_BYTES = 16;
constexpr size_t FOLDERS = 72;

} // namespace FtpRecord

CFTPSettings::CFTPSettings(QWidget* pParent) : CBaseDialog(pParent)
{
    using namespace FtpRecord;
    SetCloseBtnVisible(true);
    auto* pForm = new QWidget(this);
    auto* pColumn = new QVBoxLayout(pForm);
    pColumn->setContentsMargins(20, 10, 20, 10);
    for (size_t i = 0; i < m_aServers.size(); ++i)
    {
        Server& server = m_aServers[i];
        server.pGroup = new QGroupBox(i == 0 ? tr("FTP Server") : tr("Second FTP Server"), pForm);
        auto* pLayout = new QFormLayout(server.pGroup);
        pLayout->setVerticalSpacing(6);
        server.pEnable = new QCheckBox(tr("Enable FTP"), server.pGroup);
        pLayout->addRow(server.pEnable);
        server.pAddress = new QLineEdit(server.pGroup);
        server.pAddress->setMaxLength(static_cast<int>(ADDRESS_BYTES));
        pLayout->addRow(tr("Server Address:"), server.pAddress);
        server.pPort = new QLineEdit(server.pGroup);
        server.pPort->setValidator(new CIntValidator(0, 65535, server.pPort));
        pLayout->addRow(tr("Port:"), server.pPort);
        server.pUser = new QLineEdit(server.pGroup);
        server.pUser->setMaxLength(static_cast<int>(USER_BYTES));
        pLayout->addRow(tr("User Name:"), server.pUser);
        server.pPassword = ServiceFields::NewSecretEdit(server.pGroup);
        server.pPassword->setMaxLength(static_cast<int>(PASSWORD_BYTES));
        pLayout->addRow(tr("Password:"), server.pPassword);
        server.pFolders = new QComboBox(server.pGroup);
        server.pFolders->addItems({tr("Root Directory"), tr("Parent Directory"), tr("Child Directory")});
        pLayout->addRow(tr("Directory Structure:"), server.pFolders);
        pColumn->addWidget(server.pGroup);
    }
    SetContentWidget(pForm);
    SetAutoAccept(false);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CFTPSettings::SlotSettings);
    setFixedSize(450, 500);
}

CFTPSettings::~CFTPSettings()
{
    ServiceFields::Wipe(m_struFtpCfg);
    ServiceFields::Wipe(m_struFtpExtCfg);
}

void CFTPSettings::ShowSettings()
{
    using namespace FtpRecord;
    using namespace ServiceFields;
    for (size_t i = 0; i < m_aServers.size(); ++i)
    {
        const Server& server = m_aServers[i];
        const std::span<const uint8_t> record = i == 0 ? m_struFtpCfg : m_struFtpExtCfg;
        ShowFlag(server.pEnable, ReadU32(record, ENABLE) != 0);
        ShowText(server.pAddress, record, ADDRESS, ADDRESS_BYTES);
        ShowNumber(server.pPort, ReadU16(record, PORT));
        ShowText(server.pUser, record, USER, USER_BYTES);
        ShowIndex(server.pFolders, record[FOLDERS]);
    }
    m_aServers[1].pGroup->setVisible(m_bSecondServer);
    if (!m_bSecondServer)
        setFixedSize(450, 320);
}

void CFTPSettings::SlotSettings()
{
    using namespace FtpRecord;
    using namespace ServiceFields;
    for (size_t i = 0; i < m_aServers.size(); ++i)
    {
        const Server& server = m_aServers[i];
        const std::span<uint8_t> record = i == 0 ? std::span<uint8_t>(m_struFtpCfg) : m_struFtpExtCfg;
        StoreFlag(server.pEnable, record, ENABLE, 4);
        StoreText(server.pAddress, record, ADDRESS, ADDRESS_BYTES);
        StoreNumber(server.pPort, record, PORT, 2);
        StoreText(server.pUser, record, USER, USER_BYTES);
        StoreSecret(server.pPassword, record, PASSWORD, PASSWORD_BYTES);
        StoreIndex(server.pFolders, record, FOLDERS, 1);
    }
    accept();
}
