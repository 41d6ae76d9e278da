/*
 * Builds a titled dialog with a close button around a single label, which starts empty and is
 * public so that the opener can set its text.
 */
#include "CNVRChannelInfoWidget.h"

#include <QLabel>
#include <QVBoxLayout>

CNVRChannelInfoWidget::CNVRChannelInfoWidget(QWidget* pParent)
    : CBaseDialog(pParent, true, true, true, false, true)
{
    SetCloseBtnVisible(true);
    SetTitle(tr("Channel Information"));
    auto* pLayout = new QVBoxLayout(GetContentFrame());
    pLayout->setContentsMargins(20, 20, 0, 0);
    m_label = new QLabel(GetContentFrame());
    m_label->setMinimumWidth(40);
    pLayout->addWidget(m_label);
}

#include "moc_CNVRChannelInfoWidget.cpp"
