#include "CEventSearch.h"

#include "Frame/PagePlaceholder.h"

#include "Frame/PageTypes.h"

CEventSearch::CEventSearch(QWidget* pParent) : CBaseFrame(pParent)
{
    AddPagePlaceholder(this, PageType::EventSearch);
}

int CEventSearch::GetPageType()
{
    return PageType::EventSearch;
}

#include "moc_CEventSearch.cpp"
