/*
 * Builds the tool bar from its form, passes its button clicks on as signals for the owner to act
 * on, and keeps no tag state of its own.
 */
#include "CPlaybackTagToolBar.h"

#include "ui_CPlaybackTagToolBarClass.h"

CPlaybackTagToolBar::CPlaybackTagToolBar(QWidget* pParent)
    : QDialog(pParent), m_pUi(std::make_unique<Ui::CPlaybackTagToolBarClass>())
{
    m_pUi->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    connect(m_pUi->m_pDefaultAddTagBtn, &QToolButton::clicked, this,
            &CPlaybackTagToolBar::SignalDefaultAddTag);
    connect(m_pUi->m_pCustomAddTagBtn, &QToolButton::clicked, this, &CPlaybackTagToolBar::SignalCustomAddTag);
    connect(m_pUi->m_pOpeBtn, &QToolButton::clicked, this, &CPlaybackTagToolBar::SignalEditTag);
    connect(m_pUi->m_pCloseTagBtn, &QToolButton::clicked, this,
            [this]
            {
                // Hidden before the signal, so receivers already find the bar closed.
                hide();
                emit SignalHideTag();
            });
}

CPlaybackTagToolBar::~CPlaybackTagToolBar() = default;

// Covers the two add buttons; the tag list and close stay usable.
void CPlaybackTagToolBar::OnEnableAddTag(bool bEnable)
{
    m_pUi->m_pDefaultAddTagBtn->setEnabled(bEnable);
    m_pUi->m_pCustomAddTagBtn->setEnabled(bEnable);
}
