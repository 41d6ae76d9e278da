/*
 * Edits a table of network disks held as raw bytes, one row of widgets per entry. ShowSettings
 * fills the rows from the record and remembers whether IP SAN is supported, which SlotSettings
 * relies on later, so it must run first. SlotSettings gathers all rows, checks them against each
 * other and writes them back in a separate last loop, so a refusal leaves the record unchanged.
 */
#include "CNFSSettings.h"

#include "ui_DlgNFSSettings.h"

#include "Public/CRegExpValidator.h"
#include "Public/CToolTip.h"
#include "Public/UiUtilities.h"

#include <quadrel/Quadrel.h>

#include <cstddef>
#include <cstring>

namespace
{

constexpr size_t ENTRIES_AT = 4;
constexpr size_t ENTRY_BYTES = 344;
constexpr size_t TYPE = 0;
constexpr size_t ADDRESS = 4;
constexpr size_t ADDRESS_BYTES = 16;
constexpr size_t PATH = 148;
constexpr size_t PATH_BYTES = 128;
const QString NO_ADDRESS = QStringLiteral("0.0.0.0");

// The record is the device's network-disk table as the SDK lays it out.
static_assert(CNFSSettings::RECORD_BYTES == sizeof(QDR_NETDISK_CFG));
// These checks stop the build if the SDK's structure no longer matches the offsets used for the
// raw byte access below.
static_assert(ENTRIES_AT == offsetof(QDR_NETDISK_CFG, entries) && ENTRY_BYTES == sizeof(QDR_NETDISK_ENTRY));
static_assert(TYPE == offsetof(QDR_NETDISK_ENTRY, type) && ADDRESS == offsetof(QDR_NETDISK_ENTRY, address) &&
              ADDRESS_BYTES == sizeof(QDR_NETDISK_ENTRY::address));
static_assert(PATH == offsetof(QDR_NETDISK_ENTRY, directory) &&
              PATH_BYTES == sizeof(QDR_NETDISK_ENTRY::directory));

// The entries follow a 4-byte head: row 0 starts at 4, row 1 at 348 and row 2 at 692. The row is
// not checked, so callers must stay within the table.
uint8_t* Entry(std::array<uint8_t, CNFSSettings::RECORD_BYTES>& record, int iRow)
{
    return record.data() + ENTRIES_AT + ENTRY_BYTES * static_cast<size_t>(iRow);
}

} // namespace

CNFSSettings::CNFSSettings(QWidget* pParent) : CBaseDialog(pParent), m_pUi(new Ui::DlgNFSSettings)
{
    Ui::DlgNFSSettings& ui = *m_pUi;
    ui.setupUi(GetContentFrame());
    setFixedSize(560, 380);
    SetCloseBtnVisible(true);
    // Earlier click connections are removed, so the dialog closes on OK only if SlotSettings
    // accepts the input.
    disconnect(OkButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(OkButton(), &QAbstractButton::clicked, this, &CNFSSettings::SlotSettings);
    // Collecting the separately named widgets in arrays lets the loops use one index for a row's
    // address, path, type and table entry.
    m_apIP = {ui.m_plineEdit_IP_1, ui.m_plineEdit_IP_2, ui.m_plineEdit_IP_3, ui.m_plineEdit_IP_4,
              ui.m_plineEdit_IP_5, ui.m_plineEdit_IP_6, ui.m_plineEdit_IP_7, ui.m_plineEdit_IP_8};
    m_apPath = {ui.m_plineEdit_Path_1, ui.m_plineEdit_Path_2, ui.m_plineEdit_Path_3, ui.m_plineEdit_Path_4,
                ui.m_plineEdit_Path_5, ui.m_plineEdit_Path_6, ui.m_plineEdit_Path_7, ui.m_plineEdit_Path_8};
    m_apType = {ui.m_pNetDiskTypeCmb1, ui.m_pNetDiskTypeCmb2, ui.m_pNetDiskTypeCmb3, ui.m_pNetDiskTypeCmb4,
                ui.m_pNetDiskTypeCmb5, ui.m_pNetDiskTypeCmb6, ui.m_pNetDiskTypeCmb7, ui.m_pNetDiskTypeCmb8};
    for (int r = 0; r < ROWS; ++r)
    {
        // Fifteen characters leave one byte of the 16-byte address field for the terminator.
        m_apIP[static_cast<size_t>(r)]->setMaxLength(15);
        // The path field holds 128 bytes in the client codec: a longer path is refused while typed,
        // not cut on OK.
        m_apPath[static_cast<size_t>(r)]->setValidator(
            new CRegExpValidator(static_cast<int>(PATH_BYTES), m_apPath[static_cast<size_t>(r)]));
        // The item data is the value stored in the entry's type byte, so the box can be searched
        // and read by value.
        m_apType[static_cast<size_t>(r)]->addItem(tr("NAS"), 0);
        m_apType[static_cast<size_t>(r)]->addItem(tr("IP SAN"), 1);
    }
}

CNFSSettings::~CNFSSettings() = default;

void CNFSSettings::ShowSettings(bool bSupportIPSAN)
{
    m_bSupportIPSAN = bSupportIPSAN;
    for (int r = 0; r < ROWS; ++r)
    {
        const uint8_t* pEntry = Entry(m_struNetDiskCfg, r);
        m_apIP[static_cast<size_t>(r)]->setText(
            FixedTextToQString(reinterpret_cast<const char*>(pEntry + ADDRESS), ADDRESS_BYTES, false));
        m_apPath[static_cast<size_t>(r)]->setText(
            FixedTextToQString(reinterpret_cast<const char*>(pEntry + PATH), PATH_BYTES, true));
        CComboBox* pType = m_apType[static_cast<size_t>(r)];
        // Only type 1 is shown as IP SAN, and only when it is supported; other values appear as
        // NAS.
        const int iType = bSupportIPSAN && pEntry[TYPE] == 1 ? 1 : 0;
        pType->setCurrentIndex(pType->findData(iType));
        pType->setVisible(bSupportIPSAN);
    }
    m_pUi->m_pNetDiskTypeLabel->setVisible(bSupportIPSAN);
}

// Adding the field's position inside the dialog to the dialog's screen position puts the tip at
// the field's top left corner. Callers return afterwards, leaving the dialog open.
void CNFSSettings::Refuse(QWidget* pField, const QString& strText)
{
    pField->setFocus();
    CToolTip::ShowText(pField->mapTo(this, QPoint(0, 0)) + mapToGlobal(QPoint(0, 0)), strText);
}

void CNFSSettings::SlotSettings()
{
    std::array<QString, ROWS> aIP;
    std::array<QString, ROWS> aPath;
    std::array<int, ROWS> aType{};
    // All rows are read before any is checked, because the duplicate test compares a row with
    // later ones. Without IP SAN support the type counts as 0, so the limit below cannot refuse a
    // hidden box.
    for (size_t r = 0; r < ROWS; ++r)
    {
        aIP[r] = m_apIP[r]->text().trimmed();
        aPath[r] = m_apPath[r]->text().trimmed();
        aType[r] = m_bSupportIPSAN ? m_apType[r]->currentData().toInt() : 0;
    }
    int iIPSANRows = 0;
    int iLastIPSAN = -1;
    for (size_t r = 0; r < ROWS; ++r)
    {
        if (!aIP[r].isEmpty())
        {
            // NO_ADDRESS is let through as a way to leave a row unset; it needs no path.
            if (!IsValidHostIPv4(aIP[r]) && aIP[r] != NO_ADDRESS)
                return Refuse(m_apIP[r], tr("IP Address is not correct."));
            if (aIP[r] != NO_ADDRESS && aPath[r].isEmpty())
                return Refuse(m_apPath[r], tr("Please input file path."));
            // Looking only at later rows tests each pair once and puts the focus on the later one:
            // if rows 0 and 3 match, row 3 is refused. Rows without a path are not duplicates.
            for (size_t s = r + 1; s < ROWS; ++s)
            {
                if (aIP[r] == aIP[s] && aPath[r] == aPath[s] && !aPath[r].isEmpty())
                    return Refuse(m_apPath[s], tr("NFS already exists."));
            }
        }
        // The reverse of the check above: a path needs a real address. Together they let a row
        // pass only when both are given or the row is unset.
        if (!aPath[r].isEmpty())
        {
            if (aIP[r].isEmpty() || aIP[r] == NO_ADDRESS)
                return Refuse(m_apIP[r], tr("Please input the IP address"));
            if (aPath[r].contains(QLatin1Char('\'')))
                return Refuse(m_apPath[r], tr("File Path cannot contain the following symbol (')."));
        }
        // The type counts even in a row without an address. The last such row is kept so that the
        // focus lands there: with IP SAN in rows 1 and 4, row 4 is refused.
        if (aType[r] != 0)
        {
            ++iIPSANRows;
            iLastIPSAN = static_cast<int>(r);
            if (aType[r] != 1)
                aType[r] = 0;
        }
    }
    if (iIPSANRows > 1)
        return Refuse(m_apType[static_cast<size_t>(iLastIPSAN)], tr("Only support 1 IP SAN."));
    // Only the address, path and, if supported, type are replaced; the other bytes of an entry
    // keep their values.
    for (int r = 0; r < ROWS; ++r)
    {
        uint8_t* pEntry = Entry(m_struNetDiskCfg, r);
        // Cutting to 15 bytes keeps a zero at the end of the cleared field. An empty address
        // leaves the field all zeros.
        const QByteArray address = aIP[static_cast<size_t>(r)].toLatin1().left(ADDRESS_BYTES - 1);
        std::memset(pEntry + ADDRESS, 0, ADDRESS_BYTES);
        std::memcpy(pEntry + ADDRESS, address.constData(), static_cast<size_t>(address.size()));
        const std::string strPath = QStringToStdString(aPath[static_cast<size_t>(r)], true);
        std::memset(pEntry + PATH, 0, PATH_BYTES);
        // A path may fill all 128 bytes and then has no terminator, so readers must pass the
        // field's width, as ShowSettings does.
        std::memcpy(pEntry + PATH, strPath.data(), std::min(strPath.size(), PATH_BYTES));
        // Without IP SAN the type is not shown, so the device's type stays.
        if (m_bSupportIPSAN)
            pEntry[TYPE] = static_cast<uint8_t>(aType[static_cast<size_t>(r)]);
    }
    accept();
}
