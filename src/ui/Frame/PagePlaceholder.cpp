/*
 * Fills a bare page with two centred labels, the page's name above a fixed note. The name is read
 * from the page table once, when the labels are made. The page must not have a layout yet, since
 * Qt refuses a second one.
 */
#include "PagePlaceholder.h"

#include "Frame/CPageMgr.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

void AddPagePlaceholder(QWidget* pPage, int iPageType)
{
    auto* pLayout = new QVBoxLayout(pPage);
    auto* pName = new QLabel(Vexmira::CSingleton<CPageMgr>::GetInstance()->GetPageName(iPageType), pPage);
    pName->setObjectName("pPageNameLabel");
    pName->setAlignment(Qt::AlignCenter);
    auto* pNote = new QLabel(
        QCoreApplication::translate("CBaseFrame", "The tools of this page are not part of this version."),
        pPage);
    pNote->setObjectName("pPageNoteLabel");
    pNote->setAlignment(Qt::AlignCenter);
    pLayout->addStretch(1);
    pLayout->addWidget(pName);
    pLayout->addWidget(pNote);
    pLayout->addStretch(1);
}
