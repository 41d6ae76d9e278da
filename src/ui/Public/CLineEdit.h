#pragma once

#include <QLineEdit>

// A line edit that reports editing-finished with its text, the cursor after a press, and focus-in.
class CLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit CLineEdit(QWidget* pParent = nullptr);

signals:
    void SignalEditingFinished(const QString& strText);
    void SignalCursorPosition(int iPosition);
    void SignalFocusIn();

public slots:
    void OnEditingFinished();

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void focusInEvent(QFocusEvent* pEvent) override;
};
