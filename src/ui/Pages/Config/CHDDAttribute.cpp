/*
 * Copies a disk's number, group and attribute from the public fields into the form, and on OK
 * writes group and attribute back before accepting, so a cancelled run leaves the fields
 * unchanged.
 */
#include "CHDDAttribute.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace
{

constexpr int GROUPS = 16;

} // namespace

CHDDAttribute::CHDDAttribute(QWidget* pParent) : CBaseDialog(pParent)
{
    auto* pForm = new QWidget(this);
    auto* pLayout = new QFormLayout(pForm);
    m_pDisk = new QLineEdit(pForm);
    m_pDisk->setEnabled(false);
    m_pGroup = new QComboBox(pForm);
    for (int i = 1; i <= GROUPS; ++i)
        m_pGroup->addItem(QString::number(i), i);
    m_pAttribute = new QComboBox(pForm);
    m_pAttribute->addItem(tr("Read-Write"), 0);
    m_pAttribute->addItem(tr("Redundant Disk"), 1);
    m_pAttribute->addItem(tr("Read-only Disk"), 2);
    m_pAttributeLabel = new QLabel(tr("Attribute:"), pForm);
    pLayout->addRow(tr("HDD No.:"), m_pDisk);
    pLayout->addRow(tr("HDD Array No.:"), m_pGroup);
    pLayout->addRow(m_pAttributeLabel, m_pAttribute);
    SetContentWidget(pForm);
    setFixedSize(380, 210);
    SetAutoAccept(false);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CHDDAttribute::OnAccepted);
}

void CHDDAttribute::ShowHDDAttribute()
{
    m_pDisk->setText(QString::number(m_iDiskNumber + 1));
    const int iGroup = m_pGroup->findData(m_iGroup);
    // A group outside 1 to 16 selects the first item, so a group of 0 comes back as 1 after OK.
    m_pGroup->setCurrentIndex(iGroup >= 0 ? iGroup : 0);
    const bool bAttribute = m_iStorageMode == 0;
    m_pAttributeLabel->setVisible(bAttribute);
    m_pAttribute->setVisible(bAttribute);
    const int iAttribute = m_pAttribute->findData(static_cast<int>(m_byAttribute));
    m_pAttribute->setCurrentIndex(iAttribute >= 0 ? iAttribute : 0);
}

void CHDDAttribute::OnAccepted()
{
    m_iGroup = m_pGroup->currentData().toInt();
    // isVisibleTo asks whether ShowHDDAttribute hid the box, whether or not the dialog itself is
    // on screen; outside storage mode 0 the attribute keeps its value.
    if (m_pAttribute->isVisibleTo(this))
        m_byAttribute = static_cast<uint8_t>(m_pAttribute->currentData().toInt());
    accept();
}
