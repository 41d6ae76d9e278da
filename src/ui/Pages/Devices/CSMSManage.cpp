#include "CSMSManage.h"

#include "Frame/PageTypes.h"
#include "ListPlaceholder.h"
#include "Public/Model/CModelMgr.h"

CSMSManage::CSMSManage(QWidget* pParent) : CBaseFrame(pParent)
{
    m_pList = AddListPlaceholder(
        this, Vexmira::CSingleton<CModelMgr>::GetInstance()->GetModel(CModelMgr::SMSModelKey));
}

int CSMSManage::GetPageType()
{
    return PageType::SMSManagement;
}

#include "moc_CSMSManage.cpp"
