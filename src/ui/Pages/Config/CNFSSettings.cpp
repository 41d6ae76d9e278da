#include "CNFSSettings.h"

#include "Public/CToolTip.h"
#include "Public/RecordFields.h"

#include <QComboBox>
#include <QFormLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QSignalBlocker>

#include <cstring>

namespace
{

// An entry: address text, port, disk type (0 unused), directory text.
constexpr size_t ENTRIES_AT = 4;
constexpr size_t ENTRY_BYTES = 344;
constexpr size_t ADDRESS = 0;
constexpr size_t PORT = 128;
constexpr size_t TYPE = 148;
constexpr size_t DIRECTORY = 152;
constexpr size_t TEXT_BYTES = 128; // both texts, with their terminating zero

size_t Entry(int i)
{
    return ENTRIES_AT + ENTRY_BYTES * static_cast<size_t>(i);
}

QString ReadText(const uint8_t* p)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(p),
                             static_cast<qsizetype>(strnlen(reinterpret_cast<const char*>(p), TEXT_BYTES)));
}

} // namespace

CNFSSettings::CNFSSettings(QWidget* pParent) : CBaseDialog(pParent)
{
    auto* pForm = new QWidget(this);
    auto* pLayout = new QFormLayout(pForm);
    m_pDisk = new QComboBox(pForm);
    for (int i = 0; i < ENTRIES; ++i)
        m_pDisk->addItem(QString::number(i + 1), i);
    m_pType = new QComboBox(pForm);
    m_pType->addItem(tr("None"), 0);
    m_pType->addItem(tr("NAS"), 1);
    m_pType->addItem(tr("IP SAN"), 2);
    m_pAddress = new QLineEdit(pForm);
    m_pPort = new QLineEdit(pForm);
    m_pPort->setValidator(new QIntValidator(0, 65535, m_pPort));
    m_pDirectory = new QLineEdit(pForm);
    pLayout->addRow(tr("HDD No.:"), m_pDisk);
    pLayout->addRow(tr("Type:"), m_pType);
    pLayout->addRow(tr("Server Address:"), m_pAddress);
    pLayout->addRow(tr("Port:"), m_pPort);
    pLayout->addRow(tr("File Path:"), m_pDirectory);
    SetContentWidget(pForm);
    setFixedSize(400, 280);
    SetAutoAccept(false);
    connect(m_pDisk, &QComboBox::currentIndexChanged, this, &CNFSSettings::OnDiskChanged);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CNFSSettings::OnAccepted);
}

void CNFSSettings::ShowSettings(bool bVersionFeature)
{
    m_bVersionFeature = bVersionFeature;
    m_iShownEntry = -1;
    const QSignalBlocker blocker(m_pDisk);
    m_pDisk->setCurrentIndex(0);
    ShowEntry(0);
}

void CNFSSettings::ShowEntry(int iEntry)
{
    const uint8_t* p = m_aRecord.data() + Entry(iEntry);
    const int iType = p[TYPE];
    if (m_pType->findData(iType) < 0)
        m_pType->addItem(QString::number(iType), iType); // a type of the device's own stays as it is
    m_pType->setCurrentIndex(m_pType->findData(iType));
    m_pAddress->setText(ReadText(p + ADDRESS));
    m_pPort->setText(QString::number(ReadU16(m_aRecord, Entry(iEntry) + PORT)));
    m_pDirectory->setText(ReadText(p + DIRECTORY));
    m_iShownEntry = iEntry;
}

// Writes only the fields the operator changed, so that a visit without edits leaves every byte.
bool CNFSSettings::TakeEntry()
{
    if (m_iShownEntry < 0)
        return true;
    uint8_t* p = m_aRecord.data() + Entry(m_iShownEntry);
    for (QLineEdit* pEdit : {m_pAddress, m_pDirectory})
    {
        if (pEdit->text().toUtf8().size() >= static_cast<qsizetype>(TEXT_BYTES))
        {
            CToolTip::ShowText(pEdit->mapToGlobal(QPoint(0, 0)), tr("The text is too long."), pEdit);
            return false;
        }
    }
    bool bPort = false;
    const uint32_t nPort = m_pPort->text().toUInt(&bPort);
    if (!bPort || nPort > 65535)
    {
        CToolTip::ShowText(m_pPort->mapToGlobal(QPoint(0, 0)), tr("Please input a number."), m_pPort);
        return false;
    }
    for (const auto& [pEdit, nOffset] : {std::pair{m_pAddress, ADDRESS}, std::pair{m_pDirectory, DIRECTORY}})
    {
        if (pEdit->text() == ReadText(p + nOffset))
            continue;
        const QByteArray baText = pEdit->text().toUtf8();
        std::memset(p + nOffset, 0, TEXT_BYTES);
        std::memcpy(p + nOffset, baText.constData(), static_cast<size_t>(baText.size()));
    }
    if (nPort != ReadU16(m_aRecord, Entry(m_iShownEntry) + PORT))
        WriteRecordField(m_aRecord, Entry(m_iShownEntry) + PORT, 2, nPort);
    p[TYPE] = static_cast<uint8_t>(m_pType->currentData().toInt());
    return true;
}

void CNFSSettings::OnDiskChanged(int iIndex)
{
    if (!TakeEntry())
    {
        const QSignalBlocker blocker(m_pDisk);
        m_pDisk->setCurrentIndex(m_iShownEntry);
        return;
    }
    if (iIndex >= 0)
        ShowEntry(iIndex);
}

void CNFSSettings::OnAccepted()
{
    if (TakeEntry())
        accept();
}
