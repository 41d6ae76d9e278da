/*
 * Copies an NTP record into a check box and three line edits, and back again on OK. ShowSettings
 * reads the record, so it has to be filled first. SetAllState then keeps the edits in step with
 * the box. SlotSettings runs every check before its first write, so a refused entry leaves the
 * record as it was and the dialog open.
 */
#include "CNTPSettings.h"

#include "Public/CIntValidator.h"
#include "Public/CRegExpValidator.h"
#include "Public/CToolTip.h"
#include "Public/RecordFields.h"
#include "Public/UiUtilities.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include <cstring>

namespace NtpRecord
{

constexpr size_t SERVER = 0;
constexpr size_t SERVER_BYTES = 64;
// The server text takes bytes 0 to 63, so the interval follows at 64 and 65. The flag is the one
// byte at 66 and the port takes 70 and 71. Bytes 67 to 69 and 72 to 79 are not touched here.
constexpr size_t INTERVAL = 64;
constexpr size_t ENABLE = 66;
constexpr size_t PORT = 70;

} // namespace NtpRecord

CNTPSettings::CNTPSettings(QWidget* pParent) : CBaseDialog(pParent, true, true, true, false)
{
    SetCloseBtnVisible(true);
    auto* pForm = new QWidget(this);
    auto* pLayout = new QFormLayout(pForm);
    pLayout->setContentsMargins(20, 15, 20, 15);
    pLayout->setVerticalSpacing(8);
    m_pEnable = new QCheckBox(tr("Enable NTP"), pForm);
    pLayout->addRow(m_pEnable);
    m_pServer = new QLineEdit(pForm);
    m_pServer->setValidator(new CRegExpValidator(static_cast<int>(NtpRecord::SERVER_BYTES), m_pServer));
    pLayout->addRow(tr("Server Adress:"), m_pServer);
    m_pPort = new QLineEdit(pForm);
    m_pPort->setValidator(new CIntValidator(1, 65535, m_pPort));
    m_pPort->setToolTip(tr("NTP port ranges from 1 to 65535."));
    pLayout->addRow(tr("NTP Port:"), m_pPort);
    m_pInterval = new QLineEdit(pForm);
    m_pInterval->setValidator(new CIntValidator(1, 10080, m_pInterval));
    m_pInterval->setToolTip(tr("NTP synchronization interval ranges from 1 to 10080."));
    auto* pEvery = new QHBoxLayout;
    pEvery->addWidget(m_pInterval);
    pEvery->addWidget(new QLabel(tr("Minute(s)"), pForm));
    pLayout->addRow(tr("Synchronize Every:"), pEvery);
    SetContentWidget(pForm);
    // Acceptance is left to SlotSettings, which calls accept() itself once its checks have passed.
    SetAutoAccept(false);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CNTPSettings::SlotSettings);
    connect(m_pEnable, &QCheckBox::stateChanged, this, &CNTPSettings::SetAllState);
    setFixedSize(510, 290);
}

CNTPSettings::~CNTPSettings() = default;

void CNTPSettings::ShowSettings()
{
    using namespace NtpRecord;
    m_pEnable->setChecked(m_struNTPCfg[ENABLE] != 0);
    m_pServer->setText(
        DeviceTextToQString(reinterpret_cast<const char*>(m_struNTPCfg.data() + SERVER), SERVER_BYTES, true));
    m_pPort->setText(QString::number(ReadU16(m_struNTPCfg, PORT)));
    m_pInterval->setText(QString::number(ReadU16(m_struNTPCfg, INTERVAL)));
    // setChecked emits stateChanged only when the state changes. A record with the client off
    // meets a box that starts unchecked, so no signal comes and the edits would stay enabled
    // without this call.
    SetAllState();
}

void CNTPSettings::SetAllState()
{
    // Disabled edits keep their text, and SlotSettings still stores it.
    const bool bOn = m_pEnable->isChecked();
    for (QLineEdit* pEdit : {m_pServer, m_pPort, m_pInterval})
        pEdit->setEnabled(bOn);
}

// The checks apply to a running client only; the record's time zone and other bytes stay as they came.
void CNTPSettings::SlotSettings()
{
    using namespace NtpRecord;
    const QString strServer = m_pServer->text().trimmed();
    // toUShort gives 0 and a false flag for empty text, for text that is no number and for values
    // above 65535, such as 70000.
    const auto number = [](const QLineEdit* pEdit, bool* pOk)
    { return pEdit->text().trimmed().toUShort(pOk); };
    bool bPort = false;
    bool bInterval = false;
    const uint16_t nPort = number(m_pPort, &bPort);
    const uint16_t nInterval = number(m_pInterval, &bInterval);
    // Returns nothing, so "return refuse(...)" both shows the hint at the field and ends the slot
    // before anything is written.
    const auto refuse = [](QLineEdit* pEdit, const QString& strText)
    {
        pEdit->setFocus();
        CToolTip::ShowText(pEdit->mapToGlobal(QPoint(0, 0)), strText, pEdit);
    };
    if (m_pEnable->isChecked())
    {
        if (strServer.isEmpty())
            return refuse(m_pServer, tr("Server name cannot be empty."));
        if (strServer.contains(QLatin1Char('\'')))
            return refuse(m_pServer, tr("Server name cannot contain the following symbol (')."));
        // Empty text would also fail the number test below; testing it first gives it a message of
        // its own.
        if (m_pPort->text().trimmed().isEmpty())
            return refuse(m_pPort, tr("Port cannot be empty."));
        if (!bPort || nPort < 1)
            return refuse(m_pPort, tr("Port range is 1 to 65535."));
        if (m_pInterval->text().trimmed().isEmpty())
            return refuse(m_pInterval, tr("Interval cannot be empty."));
        // 10081 fits 16 bits and parses, so the upper limit needs its own test. The port's limit
        // is that of the type.
        if (!bInterval || nInterval < 1 || nInterval > 10080)
            return refuse(m_pInterval, tr("Synchronization interval ranges from 1 to 10080."));
    }
    m_struNTPCfg[ENABLE] = m_pEnable->isChecked() ? 1 : 0;
    const std::string strBytes = QStringToStdString(strServer, true);
    // Cleared first, so that a 10-byte name stored over a 20-byte one does not keep the last 10
    // old bytes. A name of 64 bytes fills the field and leaves no terminating zero, which is why
    // ShowSettings passes the width when reading.
    std::memset(m_struNTPCfg.data() + SERVER, 0, SERVER_BYTES);
    std::memcpy(m_struNTPCfg.data() + SERVER, strBytes.data(), std::min(strBytes.size(), SERVER_BYTES));
    // With the box unchecked the numbers were not tested, so one that did not parse is stored as
    // 0.
    WriteRecordField(m_struNTPCfg, PORT, 2, bPort ? nPort : 0u);
    WriteRecordField(m_struNTPCfg, INTERVAL, 2, bInterval ? nInterval : 0u);
    accept();
}
