/*
 * Adds a check in front of the normal spin box validation, and locks typing on the inner line edit
 * because a read-only spin box would refuse stepping too.
 */
#include "CIntSpinBox.h"

#include <QLineEdit>

CIntSpinBox::CIntSpinBox(QWidget* pParent) : QSpinBox(pParent) {}

QValidator::State CIntSpinBox::validate(QString& strInput, int& iPos) const
{
    // The whole text is compared, so "+5" still reaches the base class.
    if (strInput == "+" || strInput == "00")
    {
        return QValidator::Invalid;
    }
    return QSpinBox::validate(strInput, iPos);
}

void CIntSpinBox::SetReadOnly(bool bReadOnly)
{
    lineEdit()->setReadOnly(bReadOnly);
}

void CIntSpinBox::SetTextReadOnly(bool bReadOnly)
{
    lineEdit()->setReadOnly(bReadOnly);
    setFocusPolicy(Qt::WheelFocus);
}

#include "moc_CIntSpinBox.cpp"
