#include "CEmailSettings.h"

#include "ServiceDialogFields.h"

#include "Public/CIntValidator.h"
#include "Public/RecordFields.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>

namespace EmailRecord
{

constexpr size_t ACCOUNT = 4;
constexpr size_t PASSWORD = 36;
constexpr size_t SENDER_NAME = 68;
constexpr size_t SENDER_ADDRESS = 100;
constexpr size_t SERVER = 148;
constexpr size_t RECEIVER = 196;
constexpr size_t RECEIVER_ADDRESS = RECEIVER + 32;
constexpr size_t ATTACH = 436;
constexpr size_t SSL = 437;
constexpr size_t AUTHENTICATE = 438;
constexpr size_t INTERVAL = 439;
constexpr size_t PORT = 440;
constexpr size_t NAME_BYTES = 32;
constexpr size_t ADDRESS_BYTES = 48;

constexpr uint16_t ENCODE_SERVER = 200;
constexpr uint16_t CAMERA_RECORDER = 2301;

} // namespace EmailRecord

CEmailSettings::CEmailSettings(QWidget* pParent) : CBaseDialog(pParent)
{
    SetCloseBtnVisible(true);
    auto* pForm = new QWidget(this);
    auto* pLayout = new QFormLayout(pForm);
    pLayout->setContentsMargins(20, 15, 20, 15);
    pLayout->setVerticalSpacing(8);
    const auto edit = [&](const QString& strLabel, int iMax)
    {
        auto* pEdit = new QLineEdit(pForm);
        pEdit->setMaxLength(iMax);
        pLayout->addRow(strLabel, pEdit);
        return pEdit;
    };
    m_pAccount = edit(tr("User Name:"), 32);
    m_pPassword = ServiceFields::NewSecretEdit(pForm);
    m_pPassword->setMaxLength(32);
    pLayout->addRow(tr("Password:"), m_pPassword);
    m_pSenderName = edit(tr("Sender:"), 32);
    m_pSenderAddress = edit(tr("Sender's Address:"), 48);
    m_pServer = edit(tr("SMTP Server:"), 48);
    m_pPort = edit(tr("SMTP Port:"), 5);
    m_pPort->setValidator(new CIntValidator(0, 65535, m_pPort));
    m_pReceiverName = edit(tr("Receiver:"), 32);
    m_pReceiverAddress = edit(tr("Receiver's Address:"), 48);
    m_pAuthenticate = new QCheckBox(tr("Authentication"), pForm);
    pLayout->addRow(m_pAuthenticate);
    m_pSsl = new QCheckBox(tr("Enable SSL"), pForm);
    pLayout->addRow(m_pSsl);
    m_pAttach = new QCheckBox(tr("Attached Picture"), pForm);
    pLayout->addRow(m_pAttach);
    m_pInterval = edit(tr("Interval (s):"), 3);
    m_pInterval->setValidator(new CIntValidator(0, 255, m_pInterval));
    SetContentWidget(pForm);
    SetAutoAccept(false);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CEmailSettings::SlotSettings);
    setFixedSize(480, 450);
}

CEmailSettings::~CEmailSettings()
{
    ServiceFields::Wipe(m_struEmailCfg);
}

void CEmailSettings::ShowSettings()
{
    using namespace EmailRecord;
    using namespace ServiceFields;
    ShowText(m_pAccount, m_struEmailCfg, ACCOUNT, NAME_BYTES);
    ShowText(m_pSenderName, m_struEmailCfg, SENDER_NAME, NAME_BYTES);
    ShowText(m_pSenderAddress, m_struEmailCfg, SENDER_ADDRESS, ADDRESS_BYTES);
    ShowText(m_pServer, m_struEmailCfg, SERVER, ADDRESS_BYTES);
    ShowNumber(m_pPort, ReadU16(m_struEmailCfg, PORT));
    ShowText(m_pReceiverName, m_struEmailCfg, RECEIVER, NAME_BYTES);
    ShowText(m_pReceiverAddress, m_struEmailCfg, RECEIVER_ADDRESS, ADDRESS_BYTES);
    ShowFlag(m_pAuthenticate, m_struEmailCfg[AUTHENTICATE] != 0);
    ShowFlag(m_pSsl, m_struEmailCfg[SSL] != 0);
    ShowFlag(m_pAttach, m_struEmailCfg[ATTACH] != 0);
    ShowNumber(m_pInterval, m_struEmailCfg[INTERVAL]);
    const bool bOptions = m_bNoReboot || m_wDeviceType == ENCODE_SERVER || m_wDeviceType == CAMERA_RECORDER;
    auto* pLayout = static_cast<QFormLayout*>(m_pInterval->parentWidget()->layout());
    for (QWidget* pWidget : std::initializer_list<QWidget*>{m_pAuthenticate, m_pSsl, m_pAttach, m_pInterval})
        pLayout->setRowVisible(pWidget, bOptions);
}

void CEmailSettings::SlotSettings()
{
    using namespace EmailRecord;
    using namespace ServiceFields;
    if (m_bNoReboot && Edited(m_pPort))
    {
        bool bOk = false;
        const uint nPort = m_pPort->text().trimmed().toUInt(&bOk);
        if (!bOk || nPort < 1 || nPort > 65535)
            return Refuse(m_pPort, tr("Port range is 1 to 65535."));
    }
    StoreText(m_pAccount, m_struEmailCfg, ACCOUNT, NAME_BYTES);
    StoreSecret(m_pPassword, m_struEmailCfg, PASSWORD, NAME_BYTES);
    StoreText(m_pSenderName, m_struEmailCfg, SENDER_NAME, NAME_BYTES);
    StoreText(m_pSenderAddress, m_struEmailCfg, SENDER_ADDRESS, ADDRESS_BYTES);
    StoreText(m_pServer, m_struEmailCfg, SERVER, ADDRESS_BYTES);
    StoreNumber(m_pPort, m_struEmailCfg, PORT, 2);
    StoreText(m_pReceiverName, m_struEmailCfg, RECEIVER, NAME_BYTES);
    StoreText(m_pReceiverAddress, m_struEmailCfg, RECEIVER_ADDRESS, ADDRESS_BYTES);
    StoreFlag(m_pAuthenticate, m_struEmailCfg, AUTHENTICATE, 1);
    StoreFlag(m_pSsl, m_struEmailCfg, SSL, 1);
    StoreFlag(m_pAttach, m_struEmailCfg, ATTACH, 1);
    StoreNumber(m_pInterval, m_struEmailCfg, INTERVAL, 1);
    accept();
}
