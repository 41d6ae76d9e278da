/*
 * Shows short messages in one shared pop-up that closes itself. ShowPopupInformation tells the
 * observer, creates the pop-up if none exists, and hands it the text; ShowText places it and
 * starts the timer that ends in OnTimeout.
 */
#include "ui/TvWall/CInfoPopup.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>

namespace Wallux
{

namespace
{

// Becomes null by itself when the pop-up is deleted, on close or with its parent, and the next
// message then creates a new one.
QPointer<CInfoPopup> s_pPopup;

std::function<void(const QString&)>& PopupObserver()
{
    static std::function<void(const QString&)> s_fnObserver;
    return s_fnObserver;
}

} // namespace

CInfoPopup::CInfoPopup(QWidget* pParent) : QLabel(pParent, Qt::ToolTip | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("CInformationDlg"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    setMargin(12);
    setMinimumSize(260, 90);
    m_pTimer = new QTimer(this);
    m_pTimer->setSingleShot(true);
    connect(m_pTimer, &QTimer::timeout, this, &CInfoPopup::OnTimeout);
}

void CInfoPopup::ShowText(const QString& strText)
{
    setText(strText);
    adjustSize();
    const QScreen* pScreen =
        parentWidget() != nullptr ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (pScreen != nullptr)
    {
        const QRect area = pScreen->availableGeometry();
        // QRect::right() is the last pixel inside, hence the + 1: with right 1919 and width 260
        // the pop-up starts at 1660 and ends at 1919.
        move(area.right() - width() + 1, area.bottom() - height() + 1);
    }
    show();
    // Starting a running timer restarts it, so a new text gets its full 3 s.
    m_pTimer->start(3000);
}

void CInfoPopup::OnTimeout()
{
    // The pointer on it keeps it for another round.
    if (underMouse())
    {
        m_pTimer->start(3000);
        return;
    }
    close();
}

void SetInfoPopupObserver(std::function<void(const QString&)> fnObserver)
{
    PopupObserver() = std::move(fnObserver);
}

void ShowPopupInformation(const QString& strText, QWidget* pParent, bool bLink)
{
    if (PopupObserver())
        PopupObserver()(strText);
    if (s_pPopup.isNull())
        s_pPopup = new CInfoPopup(pParent != nullptr ? pParent->window() : nullptr);
    s_pPopup->setTextFormat(bLink ? Qt::RichText : Qt::PlainText);
    s_pPopup->ShowText(strText);
}

} // namespace Wallux
