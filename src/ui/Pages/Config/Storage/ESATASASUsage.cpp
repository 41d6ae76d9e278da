/*
 * Edits the record or backup use of each eSATA and miniSAS port directly in m_aRecord. One pair of
 * radio buttons per port kind stands for whichever port its combo box shows, so a choice lives
 * only in the buttons until the port is left or OK is pressed. The caller fills m_aRecord and then
 * calls SetPortsEnabled; after that ShowPort moves choices between buttons and record, and
 * OnSlotSettings stores the last ones.
 */
#include "ESATASASUsage.h"

#include "ui_ESATASASUsage.h"

#include "Public/FitRectToScreen.h"

#include <QButtonGroup>

ESATASASUsage::ESATASASUsage(QWidget* pParent) : CBaseDialog(pParent), m_pUi(new Ui::ESATASASUsage)
{
    m_pUi->setupUi(GetContentFrame());
    // Each pair has its own group, so ticking a miniSAS button cannot untick an eSATA one.
    auto* pESATAGroup = new QButtonGroup(this);
    pESATAGroup->setObjectName(QStringLiteral("buttonGroup"));
    pESATAGroup->addButton(m_pUi->m_pradioButtonRecord);
    pESATAGroup->addButton(m_pUi->m_pradioButtonBackup);
    auto* pMiniSASGroup = new QButtonGroup(this);
    pMiniSASGroup->setObjectName(QStringLiteral("buttonGroup_2"));
    pMiniSASGroup->addButton(m_pUi->m_pradioButtonMRecord);
    pMiniSASGroup->addButton(m_pUi->m_pradioButtonMBackup);
    FixSizeWidenedToContent(this, GetContentFrame(), 290, 250);
    SetCloseBtnVisible(true);
    // Filled before the index signals are connected: the first addItem moves the index from -1 to
    // 0 and would otherwise run ShowPort.
    FillPortLists();
    // Drops the button's other clicked connections, so nothing accepts the dialog before
    // OnSlotSettings has stored the choices.
    disconnect(OkButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(OkButton(), &QAbstractButton::clicked, this, &ESATASASUsage::OnSlotSettings);
    connect(m_pUi->m_pcomboBoxESATA, &QComboBox::currentIndexChanged, this, &ESATASASUsage::OnShowESATA);
    connect(m_pUi->m_pcomboBoxminiSAS, &QComboBox::currentIndexChanged, this, &ESATASASUsage::OnShowminiSAS);
}

ESATASASUsage::~ESATASASUsage() = default;

void ESATASASUsage::FillPortLists()
{
    for (int i = 0; i < ESATA_PORTS; ++i)
        m_pUi->m_pcomboBoxESATA->addItem(tr("eSATA ") + QString::asprintf("%02d", i + 1));
    for (int i = 0; i < MINISAS_PORTS; ++i)
        m_pUi->m_pcomboBoxminiSAS->addItem(tr("miniSAS ") + QString::asprintf("%02d", i + 1));
}

void ESATASASUsage::SetPortsEnabled(bool bESATA, bool bMiniSAS)
{
    Ui::ESATASASUsage& ui = *m_pUi;
    for (QWidget* pWidget :
         {static_cast<QWidget*>(ui.m_pcomboBoxESATA), static_cast<QWidget*>(ui.m_pradioButtonRecord),
          static_cast<QWidget*>(ui.m_pradioButtonBackup)})
        pWidget->setEnabled(bESATA);
    for (QWidget* pWidget :
         {static_cast<QWidget*>(ui.m_pcomboBoxminiSAS), static_cast<QWidget*>(ui.m_pradioButtonMRecord),
          static_cast<QWidget*>(ui.m_pradioButtonMBackup)})
        pWidget->setEnabled(bMiniSAS);
    (m_aRecord.esataUsage[0] != 0 ? ui.m_pradioButtonRecord : ui.m_pradioButtonBackup)->setChecked(true);
    (m_aRecord.miniSasUsage[0] != 0 ? ui.m_pradioButtonMRecord : ui.m_pradioButtonMBackup)->setChecked(true);
}

// The use shown goes into the entry of the port left, then the new port's use is shown.
void ESATASASUsage::ShowPort(uint8_t* pUsage, int iPorts, int* pShown, int iPort, QRadioButton* pRecord,
                             QRadioButton* pBackup)
{
    // A combo box without a current entry reports -1, which must not index the array.
    if (iPort < 0 || iPort >= iPorts)
        return;
    // Stored before setChecked overwrites the old port's choice. Going from port 1 to port 3
    // writes pUsage[0], shows pUsage[2] and sets *pShown to 2.
    pUsage[*pShown] = pRecord->isChecked() ? 1 : 0;
    (pUsage[iPort] != 0 ? pRecord : pBackup)->setChecked(true);
    *pShown = iPort;
}

void ESATASASUsage::OnShowESATA(int iPort)
{
    ShowPort(m_aRecord.esataUsage, ESATA_PORTS, &m_iESATAShown, iPort, m_pUi->m_pradioButtonRecord,
             m_pUi->m_pradioButtonBackup);
}

void ESATASASUsage::OnShowminiSAS(int iPort)
{
    ShowPort(m_aRecord.miniSasUsage, MINISAS_PORTS, &m_iMiniSASShown, iPort, m_pUi->m_pradioButtonMRecord,
             m_pUi->m_pradioButtonMBackup);
}

void ESATASASUsage::OnSlotSettings()
{
    // The ports still on show have not been left, so ShowPort has not stored their latest choice.
    const int iESATA = m_pUi->m_pcomboBoxESATA->currentIndex();
    if (iESATA >= 0)
        m_aRecord.esataUsage[iESATA] = m_pUi->m_pradioButtonRecord->isChecked() ? 1 : 0;
    const int iMiniSAS = m_pUi->m_pcomboBoxminiSAS->currentIndex();
    if (iMiniSAS >= 0)
        m_aRecord.miniSasUsage[iMiniSAS] = m_pUi->m_pradioButtonMRecord->isChecked() ? 1 : 0;
    accept();
}
