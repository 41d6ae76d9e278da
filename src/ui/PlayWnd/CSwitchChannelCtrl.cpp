/*
 * Switches a channel button and its menu together; a null pointer is skipped.
 */
#include "CSwitchChannelCtrl.h"

#include <QMenu>
#include <QToolButton>

void CSwitchChannelCtrl::SetEnabled(bool bEnabled) const
{
    if (m_pButton != nullptr)
        m_pButton->setEnabled(bEnabled);
    if (m_pMenu != nullptr)
        m_pMenu->setEnabled(bEnabled);
}
