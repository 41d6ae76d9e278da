/*
 * Shows three rows of caption and value in a popup frame. Refresh fetches the current user and
 * passes the finished texts to SetTexts, which writes them into the labels; the text getters read
 * the labels back, so no second copy is kept. Closing only hides the widget, so the same object
 * can be refreshed and shown again.
 */
#include "StatusMoreWidget.h"

#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Login/UserTypeName.h"
#include "Public/UiUtilities.h"

#include <QDateTime>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

namespace
{

QLabel* MakeStatusMoreLabel(const QString& strText, int iWidth, QWidget* pParent)
{
    auto* pLabel = new QLabel(strText, pParent);
    pLabel->setFixedWidth(iWidth);
    pLabel->setFont(QFont("Arial", 9));
    return pLabel;
}

// A caption keeps its column's width and widens the pop-up where its language needs more.
QLabel* MakeStatusMoreCaption(const QString& strText, QWidget* pParent)
{
    QLabel* pLabel = MakeStatusMoreLabel(strText, 80, pParent);
    // The fixed width of 80 set both bounds; lifting the upper one leaves 80 as the minimum.
    pLabel->setMaximumWidth(QWIDGETSIZE_MAX);
    return pLabel;
}

} // namespace

StatusMoreWidget::StatusMoreWidget(QWidget* pParent) : QFrame(pParent, Qt::Popup)
{
    setObjectName("StatusMoreWidget");
    // A click outside closes the pop-up and reaches nothing else.
    setAttribute(Qt::WA_NoMouseReplay);
    auto* pLayout = new QFormLayout(this);
    pLayout->setContentsMargins(5, 10, 5, 10);
    pLayout->setHorizontalSpacing(6);
    pLayout->setVerticalSpacing(8);
    m_pUserLabel = MakeStatusMoreLabel(QString(), 100, this);
    m_pTypeLabel = MakeStatusMoreLabel(QString(), 100, this);
    // This text stands until SetTexts first replaces it, since Refresh leaves the labels alone
    // without a user.
    m_pTimeLabel = MakeStatusMoreLabel("08:00 2010-10-28", 100, this);
    pLayout->addRow(MakeStatusMoreCaption(tr("User:"), this), m_pUserLabel);
    pLayout->addRow(MakeStatusMoreCaption(tr("User Type:"), this), m_pTypeLabel);
    pLayout->addRow(MakeStatusMoreCaption(tr("Login Time:"), this), m_pTimeLabel);
}

void StatusMoreWidget::Refresh()
{
    Vexmira::USER_DATA user;
    if (!Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance()->GetCurrentUser(user))
        return;
    // The stored time is taken as its low 32 bits, as the login record has always been read.
    const auto uSeconds = static_cast<uint32_t>(user.LastLoginTime);
    // The seconds count from 1970 in UTC, while the text comes out in the computer's local time.
    SetTexts(LocalToQString(user.Name), GetUserTypeName(user.Type),
             QDateTime::fromSecsSinceEpoch(uSeconds).toString("hh:mm yyyy-MM-dd"));
}

void StatusMoreWidget::SetTexts(const QString& strUser, const QString& strUserType,
                                const QString& strLoginTime)
{
    m_pUserLabel->setText(strUser);
    m_pTypeLabel->setText(strUserType);
    m_pTimeLabel->setText(strLoginTime);
}

QString StatusMoreWidget::UserText() const
{
    return m_pUserLabel->text();
}

QString StatusMoreWidget::UserTypeText() const
{
    return m_pTypeLabel->text();
}

QString StatusMoreWidget::LoginTimeText() const
{
    return m_pTimeLabel->text();
}

bool StatusMoreWidget::event(QEvent* pEvent)
{
    // Qt sends ShortcutOverride ahead of the key press itself, so the pop-up is already hidden
    // when shortcuts are matched. The event still goes on to the base class.
    if (pEvent->type() == QEvent::ShortcutOverride)
    {
        const int iKey = static_cast<QKeyEvent*>(pEvent)->key();
        if (iKey == Qt::Key_Escape || iKey == Qt::Key_Return || iKey == Qt::Key_Enter || iKey == Qt::Key_F4)
            hide();
    }
    return QFrame::event(pEvent);
}

void StatusMoreWidget::mousePressEvent(QMouseEvent* pEvent)
{
    // An open popup also receives presses made outside it, so the position is tested in screen
    // coordinates.
    if (!QRect(mapToGlobal(QPoint(0, 0)), size()).contains(pEvent->globalPosition().toPoint()))
    {
        hide();
        return;
    }
    QFrame::mousePressEvent(pEvent);
}

#include "moc_StatusMoreWidget.cpp"
