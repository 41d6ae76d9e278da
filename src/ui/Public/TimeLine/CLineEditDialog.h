#pragma once

#include "Public/CBaseDialog.h"

class QLineEdit;

// Names a tag: its time read-only and its name; reports a changed, non-blank name on OK.
class CLineEditDialog : public CBaseDialog
{
    Q_OBJECT

public:
    explicit CLineEditDialog(QWidget* pParent = nullptr);

    void SetTagTime(const QString& strTime);
    void SetTagName(const QString& strName);
    QLineEdit* TagTimeEdit() const { return m_pTagTimeEdit; }
    QLineEdit* TagNameEdit() const { return m_pTagNameEdit; }

signals:
    void SignalSaveInput(const QString& strName);
    void SignalClosed();

public slots:
    void done(int iResult) override;

private:
    QLineEdit* m_pTagTimeEdit;
    QLineEdit* m_pTagNameEdit;
    QString m_strPreviousName;
};
