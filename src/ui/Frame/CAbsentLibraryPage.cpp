/*
 * Shows a centred, word-wrapped notice in place of a TV-wall page; it keeps the page type it was
 * given, so the page manager finds it under that type.
 */
#include "CAbsentLibraryPage.h"

#include <QLabel>
#include <QVBoxLayout>

CAbsentLibraryPage::CAbsentLibraryPage(int iPageType, QWidget* pParent)
    : CBaseFrame(pParent), m_iPageType(iPageType)
{
    setObjectName(QStringLiteral("CAbsentLibraryPage"));
    auto* pNote = new QLabel(tr("The TV wall module is not installed."), this);
    pNote->setObjectName(QStringLiteral("m_pLabelAbsent"));
    pNote->setAlignment(Qt::AlignCenter);
    pNote->setWordWrap(true);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addStretch(1);
    pLayout->addWidget(pNote);
    pLayout->addStretch(1);
}
