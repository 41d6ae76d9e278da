#include "CElectronicMap.h"

#include "Frame/PagePlaceholder.h"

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
