#pragma once
// A text a field offers (a login remembered for this run): shown selected when the field takes the focus,
// and replaced, not extended, by the first key the operator types into it.

#include <QObject>

class QLineEdit;

class COfferedTextFilter : public QObject
{
    Q_OBJECT

public:
    // Puts the text into the field and keeps it offered until the field is edited.
    static void Offer(QLineEdit* pField, const QString& strText);

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;

private:
    explicit COfferedTextFilter(QLineEdit* pField);

    QLineEdit* m_pField;
};
