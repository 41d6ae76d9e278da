/*
 * Feeds both text signals of the combo box into one slot that copies the text to the tool tip.
 */
#include "CComboBox.h"

CComboBox::CComboBox(QWidget* pParent) : QComboBox(pParent)
{
    connect(this, &QComboBox::editTextChanged, this, &CComboBox::OnTextChanged);
    connect(this, &QComboBox::currentTextChanged, this, &CComboBox::OnTextChanged);
}

void CComboBox::AddItem(const QString& strText, const QString& strToolTip, const QVariant& userData)
{
    addItem(strText, userData);
    // addItem appends, so the new item has the last index: 3 when there are now four.
    setItemData(count() - 1, strToolTip, Qt::ToolTipRole);
}

void CComboBox::OnTextChanged(const QString& strText)
{
    setToolTip(strText);
}

#include "moc_CComboBox.cpp"
