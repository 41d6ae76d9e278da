#pragma once

#include <QLabel>

#include <functional>

class QTimer;

namespace Wallux
{

// The library's self-closing information pop-up at the lower right of the screen: one for the process,
// hidden 3 s after it was shown unless the pointer rests on it.
class CInfoPopup : public QLabel
{
    Q_OBJECT

public:
    explicit CInfoPopup(QWidget* pParent);

    void ShowText(const QString& strText);

private:
    void OnTimeout();

    QTimer* m_pTimer = nullptr;
};

// Shows the text in the process's pop-up, its top-level window the parent's; returns at once.
void ShowPopupInformation(const QString& strText, QWidget* pParent, bool bLink = false);
// Told every text the pop-up shows, for tests and shots; an empty function stops it.
void SetInfoPopupObserver(std::function<void(const QString&)> fnObserver);
inline void ShowInfoPopup(const QString& strText, QWidget* pParent, bool bLink = false)
{
    ShowPopupInformation(strText, pParent, bLink);
}

} // namespace Wallux
