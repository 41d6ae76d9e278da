#pragma once

#include <QComboBox>

// A combo box whose tool tip always shows its current text.
class CComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit CComboBox(QWidget* pParent = nullptr);

    // The item gets its own tool tip.
    void AddItem(const QString& strText, const QString& strToolTip, const QVariant& userData = QVariant());

public slots:
    void OnTextChanged(const QString& strText);
};
