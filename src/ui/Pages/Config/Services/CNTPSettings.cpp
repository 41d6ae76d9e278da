/*
 * Edits a device's NTP record: enable flag, server, port, synchronization interval and time zone.
 * ShowSettings fills the widgets from m_struNTPCfg, and SlotSettings checks them and writes back
 * into the same block before accepting. The flag, port and interval go through the m_fields
 * binding, while server and zone are handled by hand. A zone is one integer code in the list but
 * an hour and minute pair in the record; ZoneOffsets turns the code into the pair and ShowSettings
 * searches for the reverse. Builds with VX_WALLUX_BUILD have no server list, so m_pcomboBox_Server
 * is null there.
 */
#include "CNTPSettings.h"

#include "ui_DlgNTPSettings.h"

#include "NetDialogForm.h"
#include "Public/CRegExpValidator.h"

#include "Public/CComboBox.h"
#include "Public/CIntValidator.h"
#include "Public/UiUtilities.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include <cstring>

namespace NtpRecord
{

#ifndef VX_WALLUX_BUILD
// The position here is also the item data in the server box. The loops that use the table count to
// 3 and the "Customize" row is selected by index 3, so a change in length must reach those places
// too.
constexpr const char* SERVERS[] = {"ntp.tavirnddns.example", "pool.ntp.org", "time.nist.gov"};
#endif

struct Zone
{
    // Marked for translation in the CNTPSettings context and translated only when the constructor
    // passes it to tr(), so the context must stay the class name.
    const char* pszText;
    // A whole-hour zone uses its signed hour as the code; a zone with minutes uses 2001 to 2008,
    // an index into MINUTE_ZONES.
    int iCode;
};

// Code 0 appears twice, and findData returns the first match, so a stored zero offset is shown as
// the Dublin, Edinburgh, London row. Both rows save the same offsets.
const Zone ZONES[] = {
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-12:00)Eniwetok, Kwajalein"), -12},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-11:00) Midway Island, Samoa"), -11},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-10:00) Hawaii"), -10},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-09:00) Alaska"), -9},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-08:00) Pacific Time (US & Canada), Tijuana"), -8},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-07:00) Mountain Time (US & Canada), Arizona"), -7},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-06:00) Central Time (US & Canada), Mexico City"), -6},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-05:00) Eastern Time (US & Canada), Bogota, Lima, Quito"), -5},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-04:30) Caracas"), 2001},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-04:00) Atlantic Time (Canada), Caracas, La Paz"), -4},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-03:30) Newfoundland"), 2002},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-03:00) Brasilia, Buenos Aires, Georgetown, Falkland Is"), -3},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-02:00) Mid-Atlantic, Ascension Is., St. Helena"), -2},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-01:00) Azores, Cape Verde Islands"), -1},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT) Dublin, Edinburgh, London"), 0},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT) Casablanca, Monrovia, Lisbon"), 0},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+01:00) Amsterdam, Berlin, Brussels, Madrid, Paris, Rome"), 1},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+02:00) Cairo, Helsinki, Kaliningrad, South Africa"), 2},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+03:00) Baghdad, Riyadh, Moscow, Nairobi"), 3},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+03:30) Teheran"), 2003},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+04:00) Abu Dhabi, Baku, Muscat, Tbilisi"), 4},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+04:30) Kabul"), 2004},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+05:00) Ekaterinburg, Islamabad, Karachi, Tashkent"), 5},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+05:30) Madras, Bombay, New Delhi"), 2005},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+05:45) Kathmandu"), 2006},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+06:00) Almaty, Colombo, Dhaka, Novosibirsk"), 6},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+06:30) Rangoon"), 2007},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+07:00) Bangkok, Hanoi, Jakarta"), 7},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+08:00) Beijing, Hong Kong, Perth, Singapore, Taipei"), 8},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+09:00) Osaka, Sapporo, Seoul, Tokyo, Yakutsk"), 9},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+09:30) Darwin, Adelaide"), 2008},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+10:00) Canberra, Guam, Melbourne, Sydney, Vladivostok"), 10},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+11:00) Magadan, New Caledonia, Solomon Islands"), 11},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+12:00) Auckland, Wellington, Fiji, Marshall Island"), 12},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+13:00) Nuku'alofa"), 13},
};

// The zones with minutes: code 2001 onwards.
constexpr std::pair<int, int> MINUTE_ZONES[] = {{-4, 30}, {-3, 30}, {3, 30}, {4, 30},
                                                {5, 30},  {5, 45},  {6, 30}, {9, 30}};

#ifdef VX_WALLUX_BUILD
// The library's server field takes a text only whole: one that would not fit its 64 bytes is refused
// and the field keeps what it had.
class CWholeTextValidator : public QValidator
{
public:
    using QValidator::QValidator;
    // The length is counted in bytes after conversion, not in characters: 64 single-byte
    // characters pass, but 33 characters of two bytes make 66 and are refused. An empty text is
    // acceptable here; SlotSettings rejects it when NTP is enabled.
    State validate(QString& strInput, int&) const override
    {
        return QStringToLocal8Bit(strInput, false).size() > 64 ? Invalid : Acceptable;
    }
};
constexpr bool DEVICE_CODEC = false;
#else
constexpr bool DEVICE_CODEC = true;
#endif

} // namespace NtpRecord

CNTPSettings::CNTPSettings(QWidget* pParent) : CBaseDialog(pParent)
{
    using namespace NtpRecord;
    // The Ui object is a local that ends with the constructor, so the widget pointers used later
    // are copied into members; the widgets themselves live on under pForm.
    auto* pForm = new QWidget(this);
    Ui::DlgNTPSettings ui;
    ui.setupUi(pForm);
    pForm->setProperty("cfgRole", QStringLiteral("serviceRows"));
    m_pcheckBox_Enable = ui.m_pcheckBox_Enable;
    m_pcomboBox_Server = ui.m_pcomboBox_Server;
    m_plineEdit_Server = ui.m_plineEdit_Server;
    m_plineEdit_Port = ui.m_plineEdit_Port;
    m_plineEdit_Time = ui.m_plineEdit_Time;
    m_pcomboBox_Zone = ui.m_pcomboBox_Zone;
    m_pspinBox_Hour = ui.m_pspinBox_Hour;
    m_pspinBox_Minutes = ui.m_pspinBox_Minutes;
    SetContentWidget(pForm);
    setFixedSize(510, 290);
    SetCloseBtnVisible(true);
    // Closing is left to SlotSettings, which calls accept() only after its checks, so a refused
    // value keeps the dialog open.
    SetAutoAccept(false);
    // The server is kept by hand (a list beside the edit), written only when edited.
    m_fields.Flag(m_pcheckBox_Enable, &QDR_NTPCFG::enable)
        .EditedOnly()
        .Add({}, m_plineEdit_Server)
        .Number(m_plineEdit_Port, &QDR_NTPCFG::port)
        .EditedOnly()
        .Number(m_plineEdit_Time, &QDR_NTPCFG::interval)
        .EditedOnly();
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CNTPSettings::SlotSettings);
    for (const Zone& zone : ZONES)
        m_pcomboBox_Zone->addItem(tr(zone.pszText), zone.iCode);
    m_pcomboBox_Zone->view()->setMinimumWidth(400);
    m_pcomboBox_Zone->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // These bounds match the smallest and largest hour in ZONES. Both boxes are disabled below
    // because they only display the offsets of the chosen zone.
    m_pspinBox_Hour->setRange(-12, 13);
    m_pspinBox_Minutes->setRange(0, 59);
    m_pspinBox_Hour->setEnabled(false);
    m_pspinBox_Minutes->setEnabled(false);
#ifdef VX_WALLUX_BUILD
    // No list of servers: the edit takes the list's row and the rows below move up.
    {
        QFormLayout* pRows = ui.formLayout;
        // takeRow removes a row without deleting its widgets and hands the layout items to the
        // caller. That is why the items are deleted here while the edit and the list's label
        // survive to form the new row.
        const QFormLayout::TakeRowResult edit = pRows->takeRow(m_plineEdit_Server);
        const QFormLayout::TakeRowResult list = pRows->takeRow(m_pcomboBox_Server);
        delete edit.labelItem;
        delete edit.fieldItem;
        delete list.fieldItem;
        // The label has to be fetched before its layout item is deleted on the next line.
        QWidget* pLabel = list.labelItem != nullptr ? list.labelItem->widget() : nullptr;
        delete list.labelItem;
        pRows->insertRow(1, pLabel, m_plineEdit_Server);
        delete m_pcomboBox_Server;
        // SetAllState tests this pointer before use, so it must be null once the box is deleted.
        m_pcomboBox_Server = nullptr;
    }
    m_plineEdit_Server->setValidator(new CWholeTextValidator(m_plineEdit_Server));
    m_plineEdit_Port->setValidator(new QIntValidator(1, 65535, m_plineEdit_Port));
    m_plineEdit_Time->setValidator(new QIntValidator(1, 10080, m_plineEdit_Time));
#else
    m_plineEdit_Server->setValidator(new CRegExpValidator(64, m_plineEdit_Server));
    m_plineEdit_Port->setValidator(new CIntValidator(1, 65535, m_plineEdit_Port));
    m_plineEdit_Time->setValidator(new CIntValidator(1, 10080, m_plineEdit_Time));
#endif
    m_plineEdit_Port->setToolTip(tr("NTP port ranges from 1 to 65535."));
    m_plineEdit_Time->setToolTip(tr("NTP synchronization interval ranges from 1 to 10080."));
    connect(m_pcheckBox_Enable, &QCheckBox::stateChanged, this, &CNTPSettings::SetAllState);
    connect(m_pcomboBox_Zone, &QComboBox::currentIndexChanged, this, &CNTPSettings::GetZoneTime);
#ifndef VX_WALLUX_BUILD
    for (int i = 0; i < 3; ++i)
        m_pcomboBox_Server->addItem(QString::fromLatin1(SERVERS[i]), i);
    // The value -1 marks a server typed by hand; ShowSettings looks it up when the stored name
    // matches no listed server, and ServerChange shows the edit for it.
    m_pcomboBox_Server->addItem(tr("Customize"), -1);
    // Selected before the signal is connected, so ServerChange does not run during construction.
    m_pcomboBox_Server->setCurrentIndex(3);
    connect(m_pcomboBox_Server, &QComboBox::currentIndexChanged, this, &CNTPSettings::ServerChange);
#endif
}

CNTPSettings::~CNTPSettings() = default;

// Turns a list code into hours and minutes. Codes up to 2000 are the hour itself, so -5 gives {-5,
// 0}; 2006 reads index 5 and gives {5, 45}. Minutes are positive even west of GMT: 2001 gives {-4,
// 30} for GMT-04:30. A code above 2008 gives {0, 0}, so a new zone with minutes needs this bound,
// MINUTE_ZONES and the search in ShowSettings extended together.
std::pair<int, int> CNTPSettings::ZoneOffsets(int iCode)
{
    if (iCode <= 2000)
        return {iCode, 0};
    if (iCode <= 2008)
        return NtpRecord::MINUTE_ZONES[iCode - 2001];
    return {0, 0};
}

void CNTPSettings::ShowSettings()
{
    using namespace NtpRecord;
    // Selecting the stored zone must not run GetZoneTime, which would replace the stored offsets
    // in the spin boxes and count as a pick by the user. The block lasts until the method returns.
    const QSignalBlocker zoneSignals(m_pcomboBox_Zone);
    const QDR_NTPCFG& record = *Vexmira::AsBlock<const QDR_NTPCFG>(m_struNTPCfg);
    const QString strServer = FixedText64ToQString(record.server, DEVICE_CODEC);
#ifdef VX_WALLUX_BUILD
    m_plineEdit_Server->setText(strServer);
#else
    int iPosition = -1;
    for (int i = 0; i < 3; ++i)
        if (strServer == QLatin1String(SERVERS[i]))
            iPosition = i;
    // The server box's signals are not blocked: a change of index runs ServerChange, which fills
    // and hides the edit for a listed server, or clears and shows it for "Customize". The stored
    // name must therefore be set after this call, or it could be cleared.
    m_pcomboBox_Server->setCurrentIndex(m_pcomboBox_Server->findData(iPosition));
    if (iPosition < 0)
        m_plineEdit_Server->setText(strServer);
#endif
    m_fields.Show(m_struNTPCfg);
    const int iHour = record.differenceHours;
    const int iMinute = record.differenceMinutes;
    int iCode = iHour;
    if (iMinute != 0)
    {
        // Searches for the pair and derives its code: 5 hours 45 minutes matches index 5, giving
        // 2006. A pair that is not in the table, such as 12 and 45, keeps code 0, so the list
        // shows GMT while the spin boxes show 12 and 45.
        iCode = 0;
        for (int i = 0; i < 8; ++i)
            if (MINUTE_ZONES[i] == std::pair<int, int>(iHour, iMinute))
                iCode = 2001 + i;
    }
    // A whole hour missing from ZONES makes findData return -1, which leaves the list with no
    // selection.
    m_pcomboBox_Zone->setCurrentIndex(m_pcomboBox_Zone->findData(iCode));
    m_pspinBox_Hour->setValue(iHour);
    m_pspinBox_Minutes->setValue(iMinute);
    // Showing a record is not a pick, so SlotSettings keeps the stored offsets until the user
    // changes the zone.
    m_bZonePicked = false;
    // Called directly because stateChanged is not emitted when the checkbox already had the stored
    // state.
    SetAllState();
}

void CNTPSettings::SetAllState()
{
    const bool bOn = m_pcheckBox_Enable->isChecked();
    for (QWidget* pWidget : std::initializer_list<QWidget*>{
             m_pcomboBox_Server, m_plineEdit_Server, m_plineEdit_Port, m_plineEdit_Time, m_pcomboBox_Zone})
        if (pWidget != nullptr)
            pWidget->setEnabled(bOn);
    if (!bOn)
        m_pspinBox_Minutes->setEnabled(false);
}

// Runs when the zone selection changes, copies the offsets of the code into the spin boxes and
// sets the flag that lets SlotSettings write them to the record.
void CNTPSettings::GetZoneTime()
{
    const auto [iHour, iMinute] = ZoneOffsets(m_pcomboBox_Zone->currentData().toInt());
    m_pspinBox_Hour->setValue(iHour);
    m_pspinBox_Minutes->setValue(iMinute);
    m_bZonePicked = true;
}

#ifndef VX_WALLUX_BUILD
void CNTPSettings::ServerChange(int)
{
    // For a listed server the hidden edit still carries the name, so SlotSettings reads the server
    // from the edit in both cases.
    const int iPosition = m_pcomboBox_Server->currentData().toInt();
    if (iPosition < 0)
    {
        m_plineEdit_Server->clear();
        m_plineEdit_Server->show();
    }
    else
    {
        m_plineEdit_Server->setText(m_pcomboBox_Server->currentText());
        m_plineEdit_Server->hide();
    }
}
#endif

void CNTPSettings::SlotSettings()
{
    using namespace NtpRecord;
    const auto Refuse = [](QLineEdit* pEdit, const QString& strText)
    { CRecordBinding::Refuse(pEdit, strText); };
    const bool bOn = m_pcheckBox_Enable->isChecked();
    const QString strServer = m_plineEdit_Server->text().trimmed();
    const QString strPort = m_plineEdit_Port->text().trimmed();
    const QString strInterval = m_plineEdit_Time->text().trimmed();
    // toUShort returns 0 for text that is not a number or exceeds 65535, so a port of 70000
    // becomes 0 and fails the lower bound; no separate upper check is needed.
    const uint nPort = strPort.toUShort();
    const uint nInterval = strInterval.toUShort();
    // The values are checked only while NTP is enabled; with it off, the method goes straight on
    // to saving.
    if (bOn)
    {
        if (strServer.isEmpty())
            return Refuse(m_plineEdit_Server, tr("Server name cannot be empty."));
        if (strServer.contains(QLatin1Char('\'')))
            return Refuse(m_plineEdit_Server, tr("Server name cannot contain the following symbol (')."));
        if (strPort.isEmpty())
            return Refuse(m_plineEdit_Port, tr("Port cannot be empty."));
        if (nPort < 1)
            return Refuse(m_plineEdit_Port, tr("Port range is 1 to 65535."));
        if (strInterval.isEmpty())
            return Refuse(m_plineEdit_Time, tr("Interval cannot be empty."));
        if (nInterval < 1 || nInterval > 10080)
            return Refuse(m_plineEdit_Time, tr("Synchronization interval ranges from 1 to 10080."));
    }
    QDR_NTPCFG& record = *Vexmira::AsBlock<QDR_NTPCFG>(m_struNTPCfg);
    if (m_fields.Edited(m_plineEdit_Server))
    {
        const std::string strBytes = QStringToStdString(strServer, DEVICE_CODEC);
        // The whole field is cleared first so that a shorter name leaves no tail: 12 bytes written
        // over a 22-byte name would otherwise keep the last 10. The copy is limited to the field's
        // size, and a name that fills it has no terminating zero.
        std::memset(record.server, 0, sizeof(record.server));
        std::memcpy(record.server, strBytes.data(), std::min(strBytes.size(), sizeof(record.server)));
    }
    std::span<uint8_t> bytes(m_struNTPCfg);
    m_fields.Save(bytes, bytes);
    // Offsets outside the boxes' ranges stay as stored unless a zone was picked.
    if (m_bZonePicked)
    {
        // The spin box ranges, -12 to 13 and 0 to 59, fit in int8_t, so the casts lose nothing.
        record.differenceHours = static_cast<int8_t>(m_pspinBox_Hour->value());
        record.differenceMinutes = static_cast<int8_t>(m_pspinBox_Minutes->value());
    }
    qCDebug(lcNetDlg) << "NTP enable" << bOn << "zone" << m_pspinBox_Hour->value()
                      << m_pspinBox_Minutes->value();
    accept();
}
