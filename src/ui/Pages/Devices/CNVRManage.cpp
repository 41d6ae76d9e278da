#include "CNVRManage.h"

#include "Frame/PagePlaceholder.h"

#include "Frame/PageTypes.h"

CNVRManage::CNVRManage(QWidget* pParent) : CBaseFrame(pParent)
{
    AddPagePlaceholder(this, PageType::NVRManagement);
}

int CNVRManage::GetPageType()
{
    return PageType::NVRManagement;
}

#include "moc_CNVRManage.cpp"
