/*
 * Lets the operator choose backup or recording for the eSATA and miniSAS ports through two boxes
 * over two bytes of m_aRecord. The record must be filled before SetPortsAvailable, which loads the
 * boxes from it; OK writes the choices back.
 */
#include "ESATASASUsage.h"

#include <QComboBox>
#include <QFormLayout>

namespace
{

constexpr size_t ESATA_USAGE = 4; // the first eSATA port's use: 0 backup, 1 recording
constexpr size_t MINISAS_USAGE = 8;

} // namespace

ESATASASUsage::ESATASASUsage(QWidget* pParent) : CBaseDialog(pParent)
{
    auto* pForm = new QWidget(this);
    auto* pLayout = new QFormLayout(pForm);
    m_pESATA = new QComboBox(pForm);
    m_pMiniSAS = new QComboBox(pForm);
    for (QComboBox* pBox : {m_pESATA, m_pMiniSAS})
    {
        pBox->addItem(tr("Backup"), 0);
        pBox->addItem(tr("Record"), 1);
    }
    pLayout->addRow(tr("eSATA:"), m_pESATA);
    pLayout->addRow(tr("miniSAS:"), m_pMiniSAS);
    SetContentWidget(pForm);
    setFixedSize(360, 190);
    // With auto-accept off, OK goes to OnAccepted, which stores the choices before it closes the
    // dialog.
    SetAutoAccept(false);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &ESATASASUsage::OnAccepted);
}

void ESATASASUsage::SetPortsAvailable(bool bESATA, bool bMiniSAS)
{
    m_pESATA->setEnabled(bESATA);
    m_pMiniSAS->setEnabled(bMiniSAS);
    const int iESATA = m_pESATA->findData(static_cast<int>(m_aRecord[ESATA_USAGE]));
    // A byte that no item carries, say 5, shows as the first item, Backup.
    m_pESATA->setCurrentIndex(iESATA >= 0 ? iESATA : 0);
    const int iMiniSAS = m_pMiniSAS->findData(static_cast<int>(m_aRecord[MINISAS_USAGE]));
    m_pMiniSAS->setCurrentIndex(iMiniSAS >= 0 ? iMiniSAS : 0);
}

void ESATASASUsage::OnAccepted()
{
    // A disabled box leaves its byte as the device sent it.
    if (m_pESATA->isEnabled())
        m_aRecord[ESATA_USAGE] = static_cast<uint8_t>(m_pESATA->currentData().toInt());
    if (m_pMiniSAS->isEnabled())
        m_aRecord[MINISAS_USAGE] = static_cast<uint8_t>(m_pMiniSAS->currentData().toInt());
    accept();
}
