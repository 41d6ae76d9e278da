#pragma once

#include <QSpinBox>

// A spin box that refuses a lone "+" and "00" while typing.
class CIntSpinBox : public QSpinBox
{
    Q_OBJECT

public:
    explicit CIntSpinBox(QWidget* pParent = nullptr);

    QValidator::State validate(QString& strInput, int& iPos) const override;
    void SetReadOnly(bool bReadOnly);
    // Nothing can be typed; the arrows, the arrow keys and the wheel still step the value.
    void SetTextReadOnly(bool bReadOnly);
};
