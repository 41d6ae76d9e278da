/*
 * Lays two labels over the start-up picture, a centred progress line and a version line below it.
 * The static functions only build translated progress texts, ready for the message slots. Those
 * slots set a label and repaint at once instead of queueing an update, so the text shows even
 * while start-up work keeps the event loop from running. The short slot overloads forward to the
 * long ones with a default alignment.
 */
#include "CSplashScreen.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

CSplashScreen::CSplashScreen(const QPixmap& pixmap)
    : QSplashScreen(pixmap), m_pMessageLabel(new QLabel(this)), m_pVersionLabel(new QLabel(this))
{
    auto* pGrid = new QGridLayout(this);
    const QMargins margins = pGrid->contentsMargins();
    pGrid->setContentsMargins(24, margins.top(), 24, margins.bottom());
    auto* pVertical = new QVBoxLayout;
    pVertical->setObjectName(QStringLiteral("pVerticalLayout"));
    pVertical->setSpacing(0);
    // The stretching spacer takes the spare height and pushes both labels, which are fixed
    // vertically, to the bottom of the picture.
    pVertical->addItem(new QSpacerItem(20, 178, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_pMessageLabel->setObjectName(QStringLiteral("pMessageLabel"));
    m_pMessageLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_pMessageLabel->setAlignment(Qt::AlignCenter);
    m_pMessageLabel->setMinimumHeight(40);
    pVertical->addWidget(m_pMessageLabel);
    m_pVersionLabel->setObjectName(QStringLiteral("pVersionLabel"));
    m_pVersionLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_pVersionLabel->setMinimumHeight(83);
    pVertical->addWidget(m_pVersionLabel);
    pGrid->addLayout(pVertical, 0, 0);
}

QString CSplashScreen::InitializingText()
{
    return QCoreApplication::translate("CVexmiraApplication", "Initializing parameters, please wait...");
}

QString CSplashScreen::InitClientText(int iPage, int iPageCount)
{
    // Counts the given page as done: page 6 of 15 gives 7 * 100 / 15 = 46, the last one 100. A
    // count of zero gives 100 instead of a division by zero.
    const int iPercent = iPageCount > 0 ? (iPage + 1) * 100 / iPageCount : 100;
    return QCoreApplication::translate("CVexmiraApplication", "Init Client...") +
           QStringLiteral("(%1%)").arg(iPercent);
}

QString CSplashScreen::RestoreStateText()
{
    return QCoreApplication::translate("CVexmiraApplication", "Restore State...");
}

void CSplashScreen::OnShowMessage(const QString& strMessage, Qt::Alignment alignment)
{
    m_pMessageLabel->setText(strMessage);
    m_pMessageLabel->setAlignment(alignment);
    repaint();
}

void CSplashScreen::OnShowMessage(const QString& strMessage)
{
    OnShowMessage(strMessage, Qt::AlignCenter);
}

void CSplashScreen::OnShowVersionMessage(const QString& strMessage, Qt::Alignment alignment)
{
    m_pVersionLabel->setText(strMessage);
    m_pVersionLabel->setAlignment(alignment);
    repaint();
}

void CSplashScreen::OnShowVersionMessage(const QString& strMessage)
{
    OnShowVersionMessage(strMessage, Qt::AlignLeft | Qt::AlignVCenter);
}

// Swallows the click; the base class would hide the splash screen here.
void CSplashScreen::mousePressEvent(QMouseEvent* /*pEvent*/) {}

#include "moc_CSplashScreen.cpp"
