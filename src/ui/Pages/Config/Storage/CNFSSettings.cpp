/*
 * Shows and checks the first eight network-disk entries of a raw record. ShowSettings reads the
 * entries into the row widgets and remembers whether types are offered; SlotSettings, run by OK,
 * takes a trimmed snapshot of the rows, checks it and writes it back only when every row passes. A
 * failed check goes to Refuse, which points at the field and leaves the dialog open and the record
 * unchanged.
 */
#include "CNFSSettings.h"

#include "ui_DlgNFSSettings.h"

#include "Public/CRegExpValidator.h"
#include "Public/CToolTip.h"
#include "Public/UiUtilities.h"

#include "InfoMgr/CapabilitySet/CfgBlock.h"

#include <quadrel/Quadrel.h>

#include <cstddef>
#include <cstring>

namespace
{

// Counts as no address: accepted in a row without a path, refused in a row with one.
const QString NO_ADDRESS = QStringLiteral("0.0.0.0");

// The rows are the first entries of the device's network-disk table.
static_assert(static_cast<size_t>(CNFSSettings::ROWS) <= std::size(QDR_NETDISK_CFG{}.entries));

// Gives a reference into the byte array, so writing to the entry changes the record. iRow must be
// from 0 to ROWS - 1, which the assertion above keeps within the table.
QDR_NETDISK_ENTRY& Entry(std::array<uint8_t, CNFSSettings::RECORD_BYTES>& record, int iRow)
{
    return Vexmira::AsBlock<QDR_NETDISK_CFG>(record)->entries[iRow];
}

} // namespace

CNFSSettings::CNFSSettings(QWidget* pParent) : CBaseDialog(pParent), m_pUi(new Ui::DlgNFSSettings)
{
    Ui::DlgNFSSettings& ui = *m_pUi;
    ui.setupUi(GetContentFrame());
    setFixedSize(560, 380);
    SetCloseBtnVisible(true);
    disconnect(OkButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(OkButton(), &QAbstractButton::clicked, this, &CNFSSettings::SlotSettings);
    m_apIP = {ui.m_plineEdit_IP_1, ui.m_plineEdit_IP_2, ui.m_plineEdit_IP_3, ui.m_plineEdit_IP_4,
              ui.m_plineEdit_IP_5, ui.m_plineEdit_IP_6, ui.m_plineEdit_IP_7, ui.m_plineEdit_IP_8};
    m_apPath = {ui.m_plineEdit_Path_1, ui.m_plineEdit_Path_2, ui.m_plineEdit_Path_3, ui.m_plineEdit_Path_4,
                ui.m_plineEdit_Path_5, ui.m_plineEdit_Path_6, ui.m_plineEdit_Path_7, ui.m_plineEdit_Path_8};
    m_apType = {ui.m_pNetDiskTypeCmb1, ui.m_pNetDiskTypeCmb2, ui.m_pNetDiskTypeCmb3, ui.m_pNetDiskTypeCmb4,
                ui.m_pNetDiskTypeCmb5, ui.m_pNetDiskTypeCmb6, ui.m_pNetDiskTypeCmb7, ui.m_pNetDiskTypeCmb8};
    for (int r = 0; r < ROWS; ++r)
    {
        // 15 characters hold the longest dotted IPv4 address: four groups of three digits and
        // three dots.
        m_apIP[static_cast<size_t>(r)]->setMaxLength(15);
        // The path field holds 128 bytes in the client codec: a longer path is refused while typed,
        // not cut on OK.
        m_apPath[static_cast<size_t>(r)]->setValidator(new CRegExpValidator(
            static_cast<int>(sizeof(QDR_NETDISK_ENTRY::directory)), m_apPath[static_cast<size_t>(r)]));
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
        const QDR_NETDISK_ENTRY& entry = Entry(m_struNetDiskCfg, r);
        m_apIP[static_cast<size_t>(r)]->setText(
            FixedTextToQString(entry.address, sizeof(entry.address), false));
        m_apPath[static_cast<size_t>(r)]->setText(
            FixedTextToQString(entry.directory, sizeof(entry.directory), true));
        CComboBox* pType = m_apType[static_cast<size_t>(r)];
        // A type other than 1 selects NAS, and so does every type when IP SAN is not supported.
        const int iType = bSupportIPSAN && entry.type == 1 ? 1 : 0;
        pType->setCurrentIndex(pType->findData(iType));
        pType->setVisible(bSupportIPSAN);
    }
    m_pUi->m_pNetDiskTypeLabel->setVisible(bSupportIPSAN);
}

void CNFSSettings::Refuse(QWidget* pField, const QString& strText)
{
    pField->setFocus();
    // The tip is placed in screen coordinates: the field's corner within the dialog plus the
    // dialog's own origin, so (40, 60) in a dialog at (100, 200) gives (140, 260).
    CToolTip::ShowText(pField->mapTo(this, QPoint(0, 0)) + mapToGlobal(QPoint(0, 0)), strText);
}

void CNFSSettings::SlotSettings()
{
    std::array<QString, ROWS> aIP;
    std::array<QString, ROWS> aPath;
    std::array<int, ROWS> aType{};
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
            if (!IsValidHostIPv4(aIP[r]) && aIP[r] != NO_ADDRESS)
                return Refuse(m_apIP[r], tr("IP Address is not correct."));
            if (aIP[r] != NO_ADDRESS && aPath[r].isEmpty())
                return Refuse(m_apPath[r], tr("Please input file path."));
            // Comparing only with later rows finds each pair once and points at the later one: if
            // rows 2 and 5 are equal, row 5 gets the focus. Empty paths are exempt, since several
            // unused rows may hold the same NO_ADDRESS.
            for (size_t s = r + 1; s < ROWS; ++s)
            {
                if (aIP[r] == aIP[s] && aPath[r] == aPath[s] && !aPath[r].isEmpty())
                    return Refuse(m_apPath[s], tr("NFS already exists."));
            }
        }
        if (!aPath[r].isEmpty())
        {
            if (aIP[r].isEmpty() || aIP[r] == NO_ADDRESS)
                return Refuse(m_apIP[r], tr("Please input the IP address"));
            if (aPath[r].contains(QLatin1Char('\'')))
                return Refuse(m_apPath[r], tr("File Path cannot contain the following symbol (')."));
        }
        if (aType[r] != 0)
        {
            // Counted whether or not the row has an address. IP SAN in rows 2 and 5 gives a count
            // of 2 and a last index of 4, so the type box of row 5 gets the focus.
            ++iIPSANRows;
            iLastIPSAN = static_cast<int>(r);
            if (aType[r] != 1)
                aType[r] = 0;
        }
    }
    if (iIPSANRows > 1)
        return Refuse(m_apType[static_cast<size_t>(iLastIPSAN)], tr("Only support 1 IP SAN."));
    for (int r = 0; r < ROWS; ++r)
    {
        QDR_NETDISK_ENTRY& entry = Entry(m_struNetDiskCfg, r);
        const QByteArray address =
            aIP[static_cast<size_t>(r)].toLatin1().left(static_cast<qsizetype>(sizeof(entry.address) - 1));
        // Clearing first removes the tail of a longer old text, and the copy leaves at least the
        // last byte alone, so the address stays zero-terminated. A blank row thus empties its
        // entry.
        std::memset(entry.address, 0, sizeof(entry.address));
        std::memcpy(entry.address, address.constData(), static_cast<size_t>(address.size()));
        const std::string strPath = QStringToStdString(aPath[static_cast<size_t>(r)], true);
        std::memset(entry.directory, 0, sizeof(entry.directory));
        // A path that fills the field has no terminating zero, so a reader needs the field size,
        // as ShowSettings passes it.
        std::memcpy(entry.directory, strPath.data(), std::min(strPath.size(), sizeof(entry.directory)));
        // Without IP SAN the type is not shown, so the device's type stays.
        if (m_bSupportIPSAN)
            entry.type = static_cast<uint8_t>(aType[static_cast<size_t>(r)]);
    }
    accept();
}
