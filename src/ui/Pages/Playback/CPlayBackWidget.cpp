#include "CPlayBackWidget.h"

#include "Frame/PagePlaceholder.h"

#include "Frame/PageTypes.h"

CPlayBackWidget::CPlayBackWidget(QWidget* pParent) : CBaseFrame(pParent)
{
    AddPagePlaceholder(this, PageType::Playback);
}

int CPlayBackWidget::GetPageType()
{
    return PageType::Playback;
}

#include "moc_CPlayBackWidget.cpp"
