#pragma once

#include <QRegularExpressionValidator>

// Limits a text to a number of bytes in the client codec (so it fits a fixed byte field of a device
// or database record) and, with an expression other than ".*", removes the characters it matches.
class CRegExpValidator : public QRegularExpressionValidator
{
    Q_OBJECT

public:
    // -1: no limit.
    explicit CRegExpValidator(int iMaxLength, QObject* pParent = nullptr);
    // The expression names what is forbidden.
    CRegExpValidator(int iMaxLength, const QRegularExpression& regExp, QObject* pParent = nullptr);

    State validate(QString& strInput, int& iPos) const override;

    int GetMaxLength() const { return m_iMaxLength; }

private:
    int m_iMaxLength;
};
