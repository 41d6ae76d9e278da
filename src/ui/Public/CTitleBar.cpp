/*
 * Builds a heading row of information button, title, stretching spacer, the owner's buttons and
 * expand button, and turns mouse events into signals. The owner's buttons are kept in a map under
 * their ids; a click searches it from button back to id and is reported with the group's number. A
 * click on the expand button is just passed on: its icon changes when SetExpandState is called.
 */
#include "CTitleBar.h"

#include "CPushButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>

CTitleBar::CTitleBar(int /*iHeight*/, const QString& strTitle, unsigned int uiLsh, QWidget* pParent)
    : QFrame(pParent), m_uLsh(uiLsh)
{
    setObjectName("CTitleBar");
    m_pLayout = new QHBoxLayout(this);
    m_pLayout->setSpacing(3);
    m_pLayout->setContentsMargins(6, 0, 6, 0);

    m_pExInfoButton = new CPushButton(this);
    m_pExInfoButton->setObjectName("m_pExInfoButton");
    m_pExInfoButton->setFixedSize(24, 24);
    m_pLayout->addWidget(m_pExInfoButton);

    m_pLabel = new QLabel(strTitle, this);
    m_pLabel->setObjectName("label");
    m_pLabel->setToolTip(strTitle);
    m_pLabel->setTextFormat(Qt::PlainText);
    m_pLayout->addWidget(m_pLabel);
    m_pLayout->addItem(new QSpacerItem(6, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    m_pExpandBtn = new CPushButton(this);
    m_pExpandBtn->setObjectName("m_pExpandBtn");
    m_pExpandBtn->setFixedSize(22, 22);
    m_pLayout->addWidget(m_pExpandBtn);
    // Sets an icon on the expand button, so that button must exist by now.
    SetExpandState(true);

    // Resting on the information button asks the owner to show more about the group.
    connect(m_pExInfoButton, &CPushButton::SignalMouseEnter, this, &CTitleBar::SignalShowExInfo);
    connect(m_pExInfoButton, &CPushButton::SignalMouseLeave, this, &CTitleBar::SignalHideExInfo);
    connect(m_pExpandBtn, &QPushButton::clicked, this, &CTitleBar::SignalExpandBtnClicked);
}

void CTitleBar::AddButton(int iId, const QString& strText, const QString& strToolTip, const QIcon& icon)
{
    auto* pButton = new CPushButton(this);
    pButton->setFixedSize(32, 24);
    if (!icon.isNull())
    {
        pButton->setIcon(icon);
    }
    if (!strText.isEmpty())
    {
        pButton->setText(strText);
    }
    if (!strToolTip.isEmpty())
    {
        pButton->setToolTip(strToolTip);
    }
    // The expand button stays last: the layout starts with 4 entries, so the first added button
    // goes to index 3 and the next to index 4, behind the first.
    m_pLayout->insertWidget(m_pLayout->count() - 1, pButton);
    // An id given twice leaves the first button in the bar but out of reach.
    m_mapButtons.insert(iId, pButton);
    // The clicked signal does not say which button sent it, so the lambda hands the button over.
    connect(pButton, &QPushButton::clicked, this, [this, pButton] { OnBtnClicked(pButton); });
}

void CTitleBar::SetBtnEnabled(int iId, bool bEnabled)
{
    // An unknown id yields a null pointer and changes nothing.
    if (CPushButton* pButton = m_mapButtons.value(iId))
    {
        pButton->setEnabled(bEnabled);
    }
}

void CTitleBar::SetExpandState(bool bExpanded)
{
    m_pExpandBtn->setIcon(QIcon(bExpanded ? ":/images/public/TreeView/TreeArrowUp.png"
                                          : ":/images/public/TreeView/TreeArrowDown.png"));
    // The tip names what the next click asks for, not the present state.
    m_pExpandBtn->setToolTip(bExpanded ? tr("Shrink") : tr("Expand"));
}

void CTitleBar::OnBtnClicked(CPushButton* pButton)
{
    // Stays 0 when no map entry holds the button.
    int iId = 0;
    for (auto it = m_mapButtons.cbegin(); it != m_mapButtons.cend(); ++it)
    {
        if (it.value() == pButton)
        {
            iId = it.key();
            break;
        }
    }
    emit SignalBtnClicked(iId, m_uLsh);
}

void CTitleBar::mouseDoubleClickEvent(QMouseEvent* /*pEvent*/)
{
    // The base handler would ignore the event and so let it travel on to the parent; without that
    // call the double click ends here.
    emit SignalDbClicked(m_uLsh);
}

void CTitleBar::enterEvent(QEnterEvent* pEvent)
{
    emit SignalEnter();
    QFrame::enterEvent(pEvent);
}

void CTitleBar::leaveEvent(QEvent* pEvent)
{
    emit SignalLeave();
    QFrame::leaveEvent(pEvent);
}

#include "moc_CTitleBar.cpp"
