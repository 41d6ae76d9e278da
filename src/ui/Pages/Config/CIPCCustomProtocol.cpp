/*
 * Edits a table of custom camera protocols, one entry at a time. ShowProtocol loads an entry into
 * the form and SaveProtocol checks the form and writes it back; m_iCurrent names the entry the
 * form stands for. Choosing another protocol tries to save the old entry before the new one is
 * shown, and OK saves the entry on display. The table must be filled before ShowSettings, which
 * starts with the first entry.
 */
#include "CIPCCustomProtocol.h"

#include "Public/CRegExpValidator.h"
#include "Public/CWarningDlg.h"
#include "Public/RecordFields.h"
#include "Public/UiUtilities.h"

#include "ui_CIPCCustomProtocol.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace
{

// Offsets inside one entry. The main and the sub stream have the same layout: type, transfer, 2
// bytes of port and 256 of path, so main runs from 92 to 351 and sub from 352 to 611.
constexpr size_t NAME = 8;
constexpr size_t NAME_WIDTH = 16;
constexpr size_t SUB_ENABLED = 88;
constexpr size_t MAIN_TYPE = 92;
constexpr size_t MAIN_TRANSFER = 93;
constexpr size_t MAIN_PORT = 94;
constexpr size_t MAIN_PATH = 96;
constexpr size_t SUB_TYPE = 352;
constexpr size_t SUB_TRANSFER = 353;
constexpr size_t SUB_PORT = 354;
constexpr size_t SUB_PATH = 356;
constexpr size_t PATH_WIDTH = 256;
constexpr uint8_t RTSP = 1;

void PutText(uint8_t* pField, size_t nWidth, const std::string& strText)
{
    // Clearing first removes the tail of a longer old text. Text that fills the whole width gets
    // no closing zero, so readers must limit the length themselves.
    std::memset(pField, 0, nWidth);
    std::memcpy(pField, strText.data(), std::min(nWidth, strText.size()));
}

// A long path is cut before the first character that would not fit whole, in whatever encoding the
// device text uses.
void PutPath(uint8_t* pField, const QString& strPath)
{
    QString strKept = strPath.trimmed();
    std::string strBytes = QStringToStdString(strKept, true);
    while (strBytes.size() > PATH_WIDTH && !strKept.isEmpty())
    {
        // A character held as a surrogate pair goes as two units, so no half is left behind. If
        // the text takes 258 bytes and its last character 3, one pass ends at 255.
        strKept.chop(strKept.size() >= 2 && strKept.back().isLowSurrogate() ? 2 : 1);
        strBytes = QStringToStdString(strKept, true);
    }
    PutText(pField, PATH_WIDTH, strBytes);
}

QString PathText(const uint8_t* pField)
{
    const auto* pText = reinterpret_cast<const char*>(pField);
    return QString::fromUtf8(pText, static_cast<qsizetype>(::strnlen(pText, PATH_WIDTH)));
}

void SelectData(QComboBox* pBox, int iData)
{
    // A value missing from the list gives -1 and an empty selection.
    pBox->setCurrentIndex(pBox->findData(iData));
}

} // namespace

CIPCCustomProtocol::CIPCCustomProtocol(QWidget* pParent)
    : CBaseDialog(pParent, true, true, true, false, true), m_pUi(std::make_unique<Ui::CIPCCustomProtocol>())
{
    m_pUi->setupUi(GetContentFrame());
    setFixedSize(315, 465);
    SetCloseBtnVisible(true);
    // The lists are filled before the signals are connected; otherwise the first item would
    // trigger OnCustomProChanged, and with it an attempt to save the empty form.
    InitialControls();
    // Removes the existing receivers of the OK click, so that OK closes the dialog through
    // OnSlotSettings alone; it has to come before the connect below.
    disconnect(OkButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(OkButton(), &QAbstractButton::clicked, this, &CIPCCustomProtocol::OnSlotSettings);
    connect(m_pUi->m_pCustomProcomboBox, &QComboBox::currentIndexChanged, this,
            &CIPCCustomProtocol::OnCustomProChanged);
    connect(m_pUi->m_pEnableSScheckBox, &QCheckBox::stateChanged, this,
            &CIPCCustomProtocol::OnEnableSubStream);
}

CIPCCustomProtocol::~CIPCCustomProtocol() = default;

QComboBox* CIPCCustomProtocol::ProtocolBox() const
{
    return m_pUi->m_pCustomProcomboBox;
}
QLineEdit* CIPCCustomProtocol::NameEdit() const
{
    return m_pUi->m_pProNamelineEdit;
}
QCheckBox* CIPCCustomProtocol::SubStreamBox() const
{
    return m_pUi->m_pEnableSScheckBox;
}
QLineEdit* CIPCCustomProtocol::MainPortEdit() const
{
    return m_pUi->m_pMainPortlineEdit;
}
QLineEdit* CIPCCustomProtocol::MainPathEdit() const
{
    return m_pUi->m_pMainPathlineEdit;
}
QComboBox* CIPCCustomProtocol::MainTypeBox() const
{
    return m_pUi->m_pMainTypecomboBox;
}
QComboBox* CIPCCustomProtocol::MainTransferBox() const
{
    return m_pUi->m_pMainTransTypeCB;
}
QLineEdit* CIPCCustomProtocol::SubPortEdit() const
{
    return m_pUi->m_pSubPortlineEdit;
}
QLineEdit* CIPCCustomProtocol::SubPathEdit() const
{
    return m_pUi->m_pSubPathlineEdit;
}

void CIPCCustomProtocol::InitialControls()
{
    Ui::CIPCCustomProtocol& ui = *m_pUi;
    for (int i = 0; i < PROTOCOLS; ++i)
        ui.m_pCustomProcomboBox->addItem(tr("Custom ") + QString::number(i + 1), i);
    for (QComboBox* pBox : {ui.m_pMainTypecomboBox, ui.m_pSubTypecomboBox})
        pBox->addItem(QStringLiteral("RTSP"), RTSP);
    for (QComboBox* pBox : {ui.m_pMainTransTypeCB, ui.m_pSubTransTypeCB})
    {
        pBox->addItem(tr("Auto"), 0);
        pBox->addItem(tr("UDP"), 1);
        pBox->addItem(tr("RTP over RTSP"), 2);
    }
    ui.m_pProNamelineEdit->setValidator(
        new CRegExpValidator(static_cast<int>(NAME_WIDTH), ui.m_pProNamelineEdit));
    m_iCurrent = 0;
}

void CIPCCustomProtocol::ShowSettings()
{
    ShowProtocol(0);
}

bool CIPCCustomProtocol::ShowProtocol(int iIndex)
{
    if (iIndex < 0 || iIndex >= PROTOCOLS)
        return false;
    Ui::CIPCCustomProtocol& ui = *m_pUi;
    const uint8_t* pEntry = m_struProtocols.data() + ENTRY * static_cast<size_t>(iIndex);
    const std::span<const uint8_t> entry(pEntry, ENTRY);
    ui.m_pProNamelineEdit->setText(
        FixedTextToQString(reinterpret_cast<const char*>(pEntry + NAME), NAME_WIDTH, true));
    SelectData(ui.m_pMainTypecomboBox, pEntry[MAIN_TYPE]);
    SelectData(ui.m_pMainTransTypeCB, pEntry[MAIN_TRANSFER]);
    SelectData(ui.m_pSubTypecomboBox, pEntry[SUB_TYPE]);
    SelectData(ui.m_pSubTransTypeCB, pEntry[SUB_TRANSFER]);
    ui.m_pMainPortlineEdit->setText(QString::number(ReadU16(entry, MAIN_PORT)));
    ui.m_pSubPortlineEdit->setText(QString::number(ReadU16(entry, SUB_PORT)));
    ui.m_pMainPathlineEdit->setText(PathText(pEntry + MAIN_PATH));
    ui.m_pSubPathlineEdit->setText(PathText(pEntry + SUB_PATH));
    const bool bSub = ReadU32(entry, SUB_ENABLED) != 0;
    // Blocked because setChecked signals a change of state alone. The direct call below then sets
    // the sub-stream fields once in both cases.
    ui.m_pEnableSScheckBox->blockSignals(true);
    ui.m_pEnableSScheckBox->setChecked(bSub);
    ui.m_pEnableSScheckBox->blockSignals(false);
    OnEnableSubStream(bSub ? Qt::Checked : Qt::Unchecked);
    return true;
}

void CIPCCustomProtocol::OnEnableSubStream(int iState)
{
    Ui::CIPCCustomProtocol& ui = *m_pUi;
    for (QWidget* pWidget :
         {static_cast<QWidget*>(ui.m_pSubTypecomboBox), static_cast<QWidget*>(ui.m_pSubTransTypeCB),
          static_cast<QWidget*>(ui.m_pSubPortlineEdit), static_cast<QWidget*>(ui.m_pSubPathlineEdit)})
        pWidget->setEnabled(iState != 0);
}

// Returns false after a warning, or for an index out of range, and true once the entry is written.
// The checks come before the first write, so a refused form leaves the entry as it was.
bool CIPCCustomProtocol::SaveProtocol(int iIndex)
{
    if (iIndex < 0 || iIndex >= PROTOCOLS)
        return false;
    Ui::CIPCCustomProtocol& ui = *m_pUi;
    const QString strName = ui.m_pProNamelineEdit->text().trimmed();
    // toUShort gives 0 for empty text, for non-numbers and above 65535, so 70000 also fails the
    // test for less than 1.
    const int iMainPort = ui.m_pMainPortlineEdit->text().trimmed().toUShort();
    const int iSubPort = ui.m_pSubPortlineEdit->text().trimmed().toUShort();
    const bool bSub = ui.m_pEnableSScheckBox->isChecked();
    const auto warn = [this, iIndex](const QString& strText)
    {
        ShowInfoBox(tr("Warning"),
                    tr("Custom Protocol ") + QString::number(iIndex + 1) + QLatin1Char(':') + strText, this);
        return false;
    };
    if (strName.isEmpty())
        return warn(tr("Protocol name cannot be empty."));
    if (iMainPort < 1)
        return warn(tr("Main stream port ranges from 1 to 65535."));
    // The sub port is checked only while the sub stream is on; with it off, an unreadable port is
    // stored as 0.
    if (bSub && iSubPort < 1)
        return warn(tr("Sub stream port ranges from 1 to 65535."));
    // Checked at every save: two protocols of one name cannot be told apart by the recorder.
    std::string strBytes = QStringToStdString(strName, true);
    // Names are compared as stored, cut to 16 bytes: two that differ only from byte 17 on count as
    // the same.
    std::string strStored = strBytes.substr(0, std::min(NAME_WIDTH, strBytes.size()));
    for (int i = 0; i < PROTOCOLS; ++i)
    {
        const auto* pOther =
            reinterpret_cast<const char*>(m_struProtocols.data() + ENTRY * static_cast<size_t>(i) + NAME);
        if (i != iIndex && std::string(pOther, ::strnlen(pOther, NAME_WIDTH)) == strStored)
            return warn(tr("Protocol name already exist."));
    }
    uint8_t* pEntry = m_struProtocols.data() + ENTRY * static_cast<size_t>(iIndex);
    const std::span<uint8_t> entry(pEntry, ENTRY);
    PutText(pEntry + NAME, NAME_WIDTH, strBytes);
    WriteRecordField(entry, MAIN_PORT, 2, static_cast<uint32_t>(iMainPort));
    pEntry[MAIN_TYPE] = RTSP;
    // With nothing selected currentData is invalid and converts to 0, the value of Auto.
    pEntry[MAIN_TRANSFER] = static_cast<uint8_t>(ui.m_pMainTransTypeCB->currentData().toUInt());
    PutPath(pEntry + MAIN_PATH, ui.m_pMainPathlineEdit->text());
    WriteRecordField(entry, SUB_ENABLED, 4, bSub ? 1 : 0);
    WriteRecordField(entry, SUB_PORT, 2, static_cast<uint32_t>(iSubPort));
    pEntry[SUB_TYPE] = RTSP;
    pEntry[SUB_TRANSFER] = static_cast<uint8_t>(ui.m_pSubTransTypeCB->currentData().toUInt());
    PutPath(pEntry + SUB_PATH, ui.m_pSubPathlineEdit->text());
    return true;
}

void CIPCCustomProtocol::OnCustomProChanged(int iIndex)
{
    // A protocol that fails its checks keeps its stored values; the list still moves.
    SaveProtocol(m_iCurrent);
    ShowProtocol(iIndex);
    // Moves last, because the save above needs the index whose values the form still held.
    m_iCurrent = iIndex;
}

void CIPCCustomProtocol::OnSlotSettings()
{
    // Entries left earlier had their save attempt when the list moved, so the one on display is
    // all that remains.
    if (SaveProtocol(m_iCurrent))
        accept();
}
