/*
 * Shows a placeholder in place of the electronic map and reports that page's type.
 */
#include "CElectronicMap.h"

#include "PagePlaceholder.h"

#include "Frame/PageTypes.h"

CElectronicMap::CElectronicMap(QWidget* pParent) : CBaseFrame(pParent)
{
    AddPagePlaceholder(this, PageType::Emap);
}

int CElectronicMap::GetPageType()
{
    return PageType::Emap;
}

#include "moc_CElectronicMap.cpp"
