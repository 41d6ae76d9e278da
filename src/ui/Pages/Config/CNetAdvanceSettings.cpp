/*
 * Edits two DNS addresses and an alarm host with its port, using one of the two address texts each
 * block holds. The family given at construction picks that text through TextOffset and TextBytes,
 * which loading and storing share, so both work on the same bytes. SlotSettings checks all four
 * fields before it stores the first, so a refusal leaves the record unchanged.
 */
#include "CNetAdvanceSettings.h"

#include "ServiceDialogFields.h"

#include "Public/RecordFields.h"
#include "Public/UiUtilities.h"

#include <QFormLayout>
#include <QLineEdit>

namespace AdvanceRecord
{

constexpr size_t DNS1 = 0;
// An address block is 144 bytes: 16 for the IPv4 text, then 128 for the IPv6 text. Three blocks
// end at 432, where the two port bytes bring the record to 434.
constexpr size_t DNS2 = 144;
constexpr size_t ALARM_HOST = 288;
constexpr size_t ALARM_PORT = 432;
constexpr size_t V4 = 16;
constexpr size_t V6 = 128;

} // namespace AdvanceRecord

CNetAdvanceSettings::CNetAdvanceSettings(bool bIPv4, QWidget* pParent) : CBaseDialog(pParent), m_bIPv4(bIPv4)
{
    SetCloseBtnVisible(true);
    auto* pForm = new QWidget(this);
    auto* pLayout = new QFormLayout(pForm);
    pLayout->setContentsMargins(20, 15, 20, 15);
    pLayout->setVerticalSpacing(8);
    const auto edit = [&](const QString& strLabel)
    {
        auto* pEdit = new QLineEdit(pForm);
        pEdit->setMaxLength(static_cast<int>(TextBytes()));
        pLayout->addRow(strLabel, pEdit);
        return pEdit;
    };
    m_pDns1 = edit(tr("Preferred DNS Server:"));
    m_pDns2 = edit(tr("Alternate DNS Server:"));
    m_pAlarmHost = edit(tr("Alarm Host IP:"));
    m_pAlarmPort = edit(tr("Alarm Host Port:"));
    // Replaces the address length set by the helper. Five digits still allow 99999, so
    // SlotSettings tests the range.
    m_pAlarmPort->setMaxLength(5);
    m_pAlarmPort->setToolTip(tr("Alarm host port ranges from 0 to 65535."));
    SetContentWidget(pForm);
    SetAutoAccept(false);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CNetAdvanceSettings::SlotSettings);
    setFixedSize(450, 260);
}

CNetAdvanceSettings::~CNetAdvanceSettings() = default;

// Skips the IPv4 text when the view is IPv6: the second DNS block at 144 then gives 160.
size_t CNetAdvanceSettings::TextOffset(size_t nBlock) const
{
    return m_bIPv4 ? nBlock : nBlock + AdvanceRecord::V4;
}

// The constructor uses this for the edits' length, so m_bIPv4 has to be set in the initialiser
// list, before the edits are made.
size_t CNetAdvanceSettings::TextBytes() const
{
    return m_bIPv4 ? AdvanceRecord::V4 : AdvanceRecord::V6;
}

void CNetAdvanceSettings::ShowSettings()
{
    using namespace AdvanceRecord;
    using namespace ServiceFields;
    ShowText(m_pDns1, m_struNetAdvance, TextOffset(DNS1), TextBytes());
    ShowText(m_pDns2, m_struNetAdvance, TextOffset(DNS2), TextBytes());
    ShowText(m_pAlarmHost, m_struNetAdvance, TextOffset(ALARM_HOST), TextBytes());
    ShowNumber(m_pAlarmPort, ReadU16(m_struNetAdvance, ALARM_PORT));
}

// An empty address is no server; an edited one must be an address of the view's family.
void CNetAdvanceSettings::SlotSettings()
{
    using namespace AdvanceRecord;
    using namespace ServiceFields;
    // An unedited field passes whatever it holds, so a value that came with the record cannot
    // block OK. The all-zero IPv4 address is let through by name, beside what IsValidIPv4 accepts.
    const auto valid = [this](const QLineEdit* pEdit)
    {
        const QString strText = pEdit->text().trimmed();
        return !Edited(pEdit) || strText.isEmpty() ||
               (m_bIPv4 ? IsValidIPv4(strText) || strText == QLatin1String("0.0.0.0") : IsValidIPv6(strText));
    };
    if (!valid(m_pDns1))
        return Refuse(m_pDns1, tr("DNS server1 address is not correct."));
    if (!valid(m_pDns2))
        return Refuse(m_pDns2, tr("DNS server2 address is not correct."));
    if (!valid(m_pAlarmHost))
        return Refuse(m_pAlarmHost, tr("Alarm host IP address is not correct."));
    bool bPort = false;
    // Parsed wider than the two bytes stored, so 70000 parses and then fails the range test. An
    // edited port left empty fails to parse and is refused, whereas an empty address is allowed.
    const uint nPort = m_pAlarmPort->text().trimmed().toUInt(&bPort);
    if (Edited(m_pAlarmPort) && (!bPort || nPort > 65535))
        return Refuse(m_pAlarmPort, tr("Alarm Host port ranges from 0 to 65535."));
    StoreText(m_pDns1, m_struNetAdvance, TextOffset(DNS1), TextBytes());
    StoreText(m_pDns2, m_struNetAdvance, TextOffset(DNS2), TextBytes());
    StoreText(m_pAlarmHost, m_struNetAdvance, TextOffset(ALARM_HOST), TextBytes());
    StoreNumber(m_pAlarmPort, m_struNetAdvance, ALARM_PORT, 2);
    accept();
}
