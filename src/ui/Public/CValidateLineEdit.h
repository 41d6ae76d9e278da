#pragma once

#include "CLineEdit.h"

#include <QRegularExpression>

// A name field that refuses the characters file names cannot hold, restores the previous text and
// says why in the balloon.
class CValidateLineEdit : public CLineEdit
{
    Q_OBJECT

public:
    explicit CValidateLineEdit(QWidget* pParent = nullptr);

    // The balloon text of a refusal.
    static QString RefusalText();

signals:
    void SignalTextChanged(const QString& strText);

public slots:
    void OnTextChanged(const QString& strText);

private:
    QRegularExpression m_regExp;
    QString m_strLastText;
};
