#pragma once

#include <QIntValidator>

// Whole numbers inside a range. A number still below the range stays Intermediate while appending
// digits can bring it into the range, so that 10 to 99 can be typed digit by digit.
class CIntValidator : public QIntValidator
{
    Q_OBJECT

public:
    explicit CIntValidator(QObject* pParent = nullptr);
    CIntValidator(int iBottom, int iTop, QObject* pParent = nullptr);

    State validate(QString& strInput, int& iPos) const override;
};
