#include "CSMSManage.h"

#include "Frame/PagePlaceholder.h"

#include "Frame/PageTypes.h"

CSMSManage::CSMSManage(QWidget* pParent) : CBaseFrame(pParent)
{
    AddPagePlaceholder(this, PageType::SMSManagement);
}

int CSMSManage::GetPageType()
{
    return PageType::SMSManagement;
}

#include "moc_CSMSManage.cpp"
