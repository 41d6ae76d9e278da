#pragma once

#include <QLabel>

// A label that reports double clicks.
class CLabel : public QLabel
{
    Q_OBJECT

public:
    explicit CLabel(QWidget* pParent = nullptr);

signals:
    void SignalDoubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;
};
