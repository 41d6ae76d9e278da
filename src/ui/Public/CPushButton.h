#pragma once

#include <QPushButton>

// A push button that tells when the mouse enters and leaves it.
class CPushButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CPushButton(QWidget* pParent = nullptr);
    CPushButton(const QString& strText, QWidget* pParent = nullptr);
    CPushButton(const QIcon& icon, const QString& strText, QWidget* pParent = nullptr);

signals:
    void SignalMouseEnter();
    void SignalMouseLeave();

protected:
    void enterEvent(QEnterEvent* pEvent) override;
    void leaveEvent(QEvent* pEvent) override;
};
