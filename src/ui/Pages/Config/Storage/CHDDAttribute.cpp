/*
 * Edits the array number and attribute of one disk through the public members: ShowHDDAttribute
 * copies them into the controls, SaveHDDAttribute copies the choice back and accepts. The members
 * change only on OK, so a cancelled run leaves them as they were.
 */
#include "CHDDAttribute.h"

#include "ui_HDDAttribute.h"

CHDDAttribute::CHDDAttribute(QWidget* pParent) : CBaseDialog(pParent), m_pUi(new Ui::HDDAttribute)
{
    m_pUi->setupUi(GetContentFrame());
    setFixedSize(440, 230);
    SetCloseBtnVisible(true);
    // Handlers already connected to OK would run beside SaveHDDAttribute, so they are dropped
    // first.
    disconnect(OkButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(OkButton(), &QAbstractButton::clicked, this, &CHDDAttribute::SaveHDDAttribute);
}

CHDDAttribute::~CHDDAttribute() = default;

void CHDDAttribute::ShowHDDAttribute()
{
    Ui::HDDAttribute& ui = *m_pUi;
    if (m_iDiskIndex < 0)
        return;
    ui.m_pcomboBoxHDD->addItem(QString::asprintf("%d", m_iDiskIndex + 1));
    ui.m_pcomboBoxHDD->setEnabled(false);
    for (int i = 1; i <= 16; ++i)
        ui.m_pcomboBoxGroup->addItem(QString::number(i), i);
    // An array number outside 1 to 16 is not found, so index -1 leaves nothing selected;
    // SaveHDDAttribute turns that into 0.
    ui.m_pcomboBoxGroup->setCurrentIndex(ui.m_pcomboBoxGroup->findData(m_iArrayNo));
    const bool bAttribute = m_iQuotaMode == 0;
    for (QWidget* pWidget :
         {static_cast<QWidget*>(ui.m_plabelAttribute), static_cast<QWidget*>(ui.radioButton_Default),
          static_cast<QWidget*>(ui.radioButton_Redundant), static_cast<QWidget*>(ui.radioButton_ReadOnly)})
        pWidget->setVisible(bAttribute);
    if (!bAttribute)
        return;
    if (m_iAttribute == 0)
        ui.radioButton_Default->setChecked(true);
    else if (m_iAttribute == 1)
        ui.radioButton_Redundant->setChecked(true);
    else if (m_iAttribute == 2)
        ui.radioButton_ReadOnly->setChecked(true);
}

void CHDDAttribute::SaveHDDAttribute()
{
    Ui::HDDAttribute& ui = *m_pUi;
    const int iItem = ui.m_pcomboBoxGroup->currentIndex();
    m_iArrayNo = iItem >= 0 ? static_cast<int>(ui.m_pcomboBoxGroup->itemData(iItem).toUInt()) : 0;
    // In quota mode the hidden buttons are not read, and with none checked the attribute also
    // keeps its value.
    if (m_iQuotaMode == 0)
    {
        if (ui.radioButton_Default->isChecked())
            m_iAttribute = 0;
        else if (ui.radioButton_Redundant->isChecked())
            m_iAttribute = 1;
        else if (ui.radioButton_ReadOnly->isChecked())
            m_iAttribute = 2;
    }
    accept();
}
