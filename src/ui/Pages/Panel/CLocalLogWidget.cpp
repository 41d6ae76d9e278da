#include "CLocalLogWidget.h"

#include "Frame/PagePlaceholder.h"

#include "Frame/PageTypes.h"

CLocalLogWidget::CLocalLogWidget(QWidget* pParent) : CBaseFrame(pParent)
{
    AddPagePlaceholder(this, PageType::LocalLog);
}

int CLocalLogWidget::GetPageType()
{
    return PageType::LocalLog;
}

#include "moc_CLocalLogWidget.cpp"
