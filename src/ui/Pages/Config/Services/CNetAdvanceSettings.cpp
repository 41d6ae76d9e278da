/*
 * Edits an advanced network block that is held as raw bytes: three addresses stored as fixed-width
 * text, and the alarm host's port. ShowSettings carries the block into the edits, and OK leads to
 * SlotSettings, which finishes its checks before it writes anything. The addresses pass through
 * Text and Put by hand, with the edits and ADDRESSES paired by index, while the port goes through
 * m_fields, which also tells which edits were touched. VX_WALLUX_BUILD chooses between an
 * IPv4-only form of these steps and one that handles both families. The block must be filled
 * before ShowSettings is called.
 */
#include "CNetAdvanceSettings.h"

#include "ui_DlgAdvanceSettings.h"

#include "NetDialogForm.h"
#include "Public/CRegExpValidator.h"

#include "InfoMgr/DeviceMgr/DeviceRecordHelpers.h"
#include "Public/CIntValidator.h"
#include "Public/CToolTip.h"
#include "Public/UiUtilities.h"

#include <QFormLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>

#include <cstring>

namespace
{

using Address = Vexmira::tagNetIPAddress;
using Record = Vexmira::tagNetAdvanceParam;

// N is deduced from the array, so the read stays inside the field even when the text fills it and
// leaves no terminating zero.
template <size_t N> QString Text(const char (&field)[N])
{
    return QString::fromLatin1(field, static_cast<qsizetype>(::strnlen(field, N)));
}

// Counterpart of Text: a text longer than N bytes is cut to N, and one of exactly N bytes is
// stored without a terminating zero.
template <size_t N> void Put(char (&field)[N], const QString& strText)
{
    const QByteArray bytes = strText.toLatin1().left(static_cast<qsizetype>(N));
    std::memset(field, 0, N);
    std::memcpy(field, bytes.constData(), static_cast<size_t>(bytes.size()));
}

// DNS 1, DNS 2, alarm host.
constexpr Address Record::*ADDRESSES[] = {&Record::struDNS1, &Record::struDNS2, &Record::struAlarmHost};

} // namespace

#ifdef VX_WALLUX_BUILD
CNetAdvanceSettings::CNetAdvanceSettings(QWidget* pParent) : CBaseDialog(pParent)
#else
CNetAdvanceSettings::CNetAdvanceSettings(bool bIPv4, QWidget* pParent) : CBaseDialog(pParent), m_bIPv4(bIPv4)
#endif
{
    *Vexmira::AsBlock<Record>(m_struNetAdvance) = Record();
    SetCloseBtnVisible(true);
    auto* pForm = new QWidget(this);
    // Only a set of pointers, so it may go out of scope here: the widgets belong to pForm, and the
    // ones needed later are copied into the members.
    Ui::DlgAdvanceSettings ui;
    ui.setupUi(pForm);
    pForm->setProperty("cfgRole", QStringLiteral("serviceForm"));
    ui.formLayout->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    m_plineEdit_DNS1 = ui.m_plineEdit_DNS1;
    m_plineEdit_DNS2 = ui.m_plineEdit_DNS2;
    m_plineEdit_HostIP = ui.m_plineEdit_HostIP;
    m_plineEdit_HostPort = ui.m_plineEdit_HostPort;
#ifdef VX_WALLUX_BUILD
    for (QLineEdit* pEdit : {m_plineEdit_DNS1, m_plineEdit_DNS2, m_plineEdit_HostIP})
        pEdit->setMaxLength(15);
    m_plineEdit_HostPort->setValidator(new QIntValidator(0, 65535, m_plineEdit_HostPort));
#else
    for (QLineEdit* pEdit : {m_plineEdit_DNS1, m_plineEdit_DNS2, m_plineEdit_HostIP})
        pEdit->setValidator(new CRegExpValidator(128, pEdit));
    m_plineEdit_HostPort->setValidator(new CIntValidator(0, 65535, m_plineEdit_HostPort));
#endif
    m_plineEdit_HostPort->setToolTip(tr("Alarm host port ranges from 0 to 65535."));
    SetContentWidget(pForm);
    setFixedSize(340, 220);
    // SlotSettings calls accept() itself once its checks pass, so a refused value leaves the
    // dialog open.
    SetAutoAccept(false);
    // The addresses are kept by hand (two texts behind one edit); each is written only when edited.
    for (QLineEdit* pEdit : {m_plineEdit_DNS1, m_plineEdit_DNS2, m_plineEdit_HostIP})
        m_fields.Add({}, pEdit);
    m_fields.Number(m_plineEdit_HostPort, &Record::wAlarmHostPort).EditedOnly();
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CNetAdvanceSettings::SlotSettings);
}

CNetAdvanceSettings::~CNetAdvanceSettings() = default;

void CNetAdvanceSettings::ShowSettings()
{
    const Record& record = *Vexmira::AsBlock<const Record>(m_struNetAdvance);
    // The order must match ADDRESSES (DNS 1, DNS 2, alarm host), because the loop pairs the two by
    // index; the save code relies on the same order.
    QLineEdit* const apEdits[] = {m_plineEdit_DNS1, m_plineEdit_DNS2, m_plineEdit_HostIP};
    for (size_t i = 0; i < 3; ++i)
    {
        const Address& address = record.*ADDRESSES[i];
#ifdef VX_WALLUX_BUILD
        apEdits[i]->setText(Text(address.szIPv4));
#else
        const QString strV6 = Text(address.szIPv6);
        apEdits[i]->setText(strV6.isEmpty() || strV6 == QLatin1String("::") ? Text(address.szIPv4) : strV6);
#endif
    }
    m_fields.Show(m_struNetAdvance);
}

#ifdef VX_WALLUX_BUILD
// Every address is required: a host IPv4 address or 0.0.0.0. An unset alarm host needs its port.
bool CNetAdvanceSettings::CheckAddresses()
{
    QLineEdit* const apEdits[] = {m_plineEdit_DNS1, m_plineEdit_DNS2, m_plineEdit_HostIP};
    const QString astrWrong[] = {tr("DNS server1 address is not correct."),
                                 tr("DNS Server2 Address is not correct."),
                                 tr("Alarm host IP address is not correct.")};
    const QString astrQuote[] = {tr("DNS server1 address contain the following symbol (')!"),
                                 tr("DNS server2 address contain the following symbol (')!"),
                                 tr("Alarm host IP address contain the following symbol (').")};
    // Stops at the first address that fails, so the operator gets one message at a time, beside
    // the edit concerned.
    for (size_t i = 0; i < 3; ++i)
    {
        const QString strText = apEdits[i]->text().trimmed();
        // The quote is named before the address is judged, or its message could never be given.
        if (strText.contains(QLatin1Char('\'')))
        {
            CRecordBinding::Refuse(apEdits[i], astrQuote[i]);
            return false;
        }
        if (!IsValidHostIPv4(strText) && strText != QLatin1String("0.0.0.0"))
        {
            CRecordBinding::Refuse(apEdits[i], astrWrong[i]);
            return false;
        }
    }
    if (m_plineEdit_HostIP->text().trimmed() == QLatin1String("0.0.0.0") &&
        m_plineEdit_HostPort->text().trimmed().isEmpty())
    {
        CRecordBinding::Refuse(m_plineEdit_HostPort, tr("Alarm host port ranges from 0 to 65535."));
        return false;
    }
    return true;
}

// An address the operator did not touch goes back as it came; the IPv6 texts are never touched.
void CNetAdvanceSettings::SlotSettings()
{
    // All checks come before the first write, so a refusal leaves the block as the opener filled
    // it.
    if (!CheckAddresses())
        return;
    Record& record = *Vexmira::AsBlock<Record>(m_struNetAdvance);
    QLineEdit* const apEdits[] = {m_plineEdit_DNS1, m_plineEdit_DNS2, m_plineEdit_HostIP};
    for (size_t i = 0; i < 3; ++i)
        if (m_fields.Edited(apEdits[i]))
            Put((record.*ADDRESSES[i]).szIPv4, apEdits[i]->text().trimmed());
    // The addresses are already in the block at this point; Save adds the port, which is the field
    // bound to a record member.
    std::span<uint8_t> bytes(m_struNetAdvance);
    m_fields.Save(bytes, bytes);
    qCDebug(lcNetDlg) << "advanced network stored";
    accept();
}
#else
// An address the operator did not touch goes back as it came.
void CNetAdvanceSettings::SlotSettings()
{
    const auto Edited = [this](const QWidget* pEdit) { return m_fields.Edited(pEdit); };
    QLineEdit* const apEdits[] = {m_plineEdit_DNS1, m_plineEdit_DNS2, m_plineEdit_HostIP};
    const QString astrWrong[] = {tr("DNS server1 address is not correct."),
                                 tr("DNS Server2 address is not correct."),
                                 tr("Alarm host IP address is not correct.")};
    const QString astrQuote[] = {tr("DDNS1 contain the following symbol (')!"),
                                 tr("DDNS2 contain the following symbol (')!"),
                                 tr("Alarm host IP address contain the following symbol (').")};
    const auto isV4 = [](const QString& str)
    { return IsValidHostIPv4(str) || str == QLatin1String("0.0.0.0"); };
    for (size_t i = 0; i < 3; ++i)
    {
        const QString strText = apEdits[i]->text().trimmed();
        // An untouched address is not judged, so a stored text that these checks would refuse does
        // not keep the operator from changing something else.
        if (strText.isEmpty() || !Edited(apEdits[i]))
            continue;
        if (!isV4(strText) && !IsValidIPv6(strText))
        {
            CToolTip::ShowText(apEdits[i]->mapToGlobal(QPoint(0, 0)), astrWrong[i], apEdits[i]);
            return;
        }
        if (strText.contains(QLatin1Char('\'')))
            return CRecordBinding::Refuse(apEdits[i], astrQuote[i]);
    }
    // The validator admits 0 to 65535 only; a text set around it is refused, not stored as 0.
    const QString strPort = m_plineEdit_HostPort->text().trimmed();
    // The number is compared at full width, before it is narrowed to the port field: 70000 is
    // refused here, whereas cut to 16 bits it would become 4464.
    if (!strPort.isEmpty() && strPort.toUInt() > 65535)
        return CRecordBinding::Refuse(m_plineEdit_HostPort, tr("Alarm host port ranges from 0 to 65535."));
    // A second pass, entered only when the first has passed all three edits; writing in the first
    // would leave DNS 1 changed when the alarm host is refused.
    for (size_t i = 0; i < 3; ++i)
    {
        if (!Edited(apEdits[i]))
            continue;
        const QString strText = apEdits[i]->text().trimmed();
        const bool bV4 = isV4(strText);
        Address& address = Vexmira::AsBlock<Record>(m_struNetAdvance)->*ADDRESSES[i];
        Put(address.szIPv4, bV4 ? strText : QStringLiteral("0.0.0.0"));
        Put(address.szIPv6, bV4 ? QStringLiteral("::") : strText);
    }
    std::span<uint8_t> bytes(m_struNetAdvance);
    m_fields.Save(bytes, bytes);
    qCDebug(lcNetDlg) << "advanced network stored";
    accept();
}
#endif
