/*
 * Edits a list of stream protocols through one set of widgets, holding all of them in
 * m_struProtocols. m_iCurrent names the protocol the widgets stand for. Choosing another one first
 * saves the widgets into the old entry, then loads the new entry, and OK saves the last one shown.
 * SaveProtocol checks everything before it writes, so an entry is either replaced as a whole or
 * left alone.
 */
#include "CIPCCustomProtocol.h"

#include "Public/CRegExpValidator.h"
#include "Public/CWarningDlg.h"
#include "Public/UiUtilities.h"

#include "ui_CIPCCustomProtocol.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace
{

constexpr uint8_t RTSP = 1;

// Clears the field and copies at most N bytes. Text of N bytes or more leaves no terminator, which
// is why readers of these fields must bound their length.
template <size_t N> void PutText(char (&field)[N], const std::string& strText)
{
    std::memset(field, 0, N);
    std::memcpy(field, strText.data(), std::min(N, strText.size()));
}

// A long path is cut before the first character that would not fit whole, in whatever encoding the
// device text uses.
void PutPath(QDR_CUSTOM_STREAM& stream, const QString& strPath)
{
    QString strKept = strPath.trimmed();
    std::string strBytes = QStringToStdString(strKept, true);
    while (strBytes.size() > sizeof(stream.path) && !strKept.isEmpty())
    {
        // Characters outside the basic plane take two QChars; removing only the second would leave
        // half a character to encode.
        strKept.chop(strKept.size() >= 2 && strKept.back().isLowSurrogate() ? 2 : 1);
        strBytes = QStringToStdString(strKept, true);
    }
    PutText(stream.path, strBytes);
}

// The length is bounded by the field because a full path has no terminator.
QString PathText(const QDR_CUSTOM_STREAM& stream)
{
    return QString::fromUtf8(stream.path,
                             static_cast<qsizetype>(::strnlen(stream.path, sizeof(stream.path))));
}

// A value missing from the list gives index -1 and leaves the box blank.
void SelectData(QComboBox* pBox, int iData)
{
    pBox->setCurrentIndex(pBox->findData(iData));
}

} // namespace

CIPCCustomProtocol::CIPCCustomProtocol(QWidget* pParent)
    : CBaseDialog(pParent), m_pUi(std::make_unique<Ui::CIPCCustomProtocol>())
{
    m_pUi->setupUi(GetContentFrame());
    setFixedSize(315, 465);
    SetCloseBtnVisible(true);
    // The lists are filled before the signals are connected. Adding the first protocol to an empty
    // list changes its current index, which would otherwise run OnCustomProChanged and try to save
    // a form that is still empty.
    InitialControls();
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

// Adds to the lists without clearing them, so a second call would double the entries. Each item
// carries its stored value as data; the protocol list numbers from 1 on screen and from 0 in the
// data.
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
        new CRegExpValidator(static_cast<int>(sizeof(QDR_CUSTOM_PROTOCOL::name)), ui.m_pProNamelineEdit));
    m_iCurrent = 0;
}

void CIPCCustomProtocol::ShowSettings()
{
    ShowProtocol(0);
}

// Loads one entry into the widgets, overwriting what was typed there; the caller saves first if
// that text matters. An index outside the list, such as -1 for no selection, returns false and
// changes nothing.
bool CIPCCustomProtocol::ShowProtocol(int iIndex)
{
    if (iIndex < 0 || iIndex >= PROTOCOLS)
        return false;
    Ui::CIPCCustomProtocol& ui = *m_pUi;
    const QDR_CUSTOM_PROTOCOL& entry = m_struProtocols.protocols[iIndex];
    ui.m_pProNamelineEdit->setText(FixedTextToQString(entry.name, sizeof(entry.name), true));
    SelectData(ui.m_pMainTypecomboBox, entry.mainStream.type);
    SelectData(ui.m_pMainTransTypeCB, entry.mainStream.transport);
    SelectData(ui.m_pSubTypecomboBox, entry.subStream.type);
    SelectData(ui.m_pSubTransTypeCB, entry.subStream.transport);
    ui.m_pMainPortlineEdit->setText(QString::number(entry.mainStream.port));
    ui.m_pSubPortlineEdit->setText(QString::number(entry.subStream.port));
    ui.m_pMainPathlineEdit->setText(PathText(entry.mainStream));
    ui.m_pSubPathlineEdit->setText(PathText(entry.subStream));
    const bool bSub = entry.subStreamEnable != 0;
    // The signal is blocked and the slot called directly, because setChecked emits nothing when
    // the state stays the same. The sub stream fields are thus updated exactly once either way.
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

// Returns false after a warning and leaves the entry untouched, or writes the whole entry and
// returns true.
bool CIPCCustomProtocol::SaveProtocol(int iIndex)
{
    if (iIndex < 0 || iIndex >= PROTOCOLS)
        return false;
    Ui::CIPCCustomProtocol& ui = *m_pUi;
    const QString strName = ui.m_pProNamelineEdit->text().trimmed();
    // Text that is no number or exceeds 65535 gives 0, which the checks below refuse. The sub
    // stream port is checked only while the sub stream is on.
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
    if (bSub && iSubPort < 1)
        return warn(tr("Sub stream port ranges from 1 to 65535."));
    // Checked at every save: two protocols of one name cannot be told apart by the recorder.
    std::string strBytes = QStringToStdString(strName, true);
    constexpr size_t NAME_WIDTH = sizeof(QDR_CUSTOM_PROTOCOL::name);
    // Compares names as they would be stored: two long names that differ only after NAME_WIDTH
    // bytes count as the same. Entries with an empty name never match, since the typed name is not
    // empty.
    std::string strStored = strBytes.substr(0, std::min(NAME_WIDTH, strBytes.size()));
    for (int i = 0; i < PROTOCOLS; ++i)
    {
        const char* pOther = m_struProtocols.protocols[i].name;
        if (i != iIndex && std::string(pOther, ::strnlen(pOther, NAME_WIDTH)) == strStored)
            return warn(tr("Protocol name already exist."));
    }
    QDR_CUSTOM_PROTOCOL& entry = m_struProtocols.protocols[iIndex];
    PutText(entry.name, strBytes);
    entry.mainStream.port = static_cast<uint16_t>(iMainPort);
    entry.mainStream.type = RTSP;
    entry.mainStream.transport = static_cast<uint8_t>(ui.m_pMainTransTypeCB->currentData().toUInt());
    PutPath(entry.mainStream, ui.m_pMainPathlineEdit->text());
    entry.subStreamEnable = bSub ? 1 : 0;
    entry.subStream.port = static_cast<uint16_t>(iSubPort);
    entry.subStream.type = RTSP;
    entry.subStream.transport = static_cast<uint8_t>(ui.m_pSubTransTypeCB->currentData().toUInt());
    PutPath(entry.subStream, ui.m_pSubPathlineEdit->text());
    return true;
}

// The save must come before ShowProtocol, which replaces the widgets' contents, and m_iCurrent
// must still name the old entry at that moment.
void CIPCCustomProtocol::OnCustomProChanged(int iIndex)
{
    // A protocol that fails its checks keeps its stored values; the list still moves.
    SaveProtocol(m_iCurrent);
    ShowProtocol(iIndex);
    m_iCurrent = iIndex;
}

// Only the protocol on screen still needs saving, as the others were saved when the list moved
// away from them.
void CIPCCustomProtocol::OnSlotSettings()
{
    if (SaveProtocol(m_iCurrent))
        accept();
}
