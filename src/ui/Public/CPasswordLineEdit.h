#pragma once

#include <QLineEdit>

// A password field: the text cannot be copied, cut or pasted, by keys, context menu or drop.
class CPasswordLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit CPasswordLineEdit(QWidget* pParent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
};
