#include "CNVRManage.h"

#include "Frame/PageTypes.h"
#include "ListPlaceholder.h"
#include "Public/Model/CModelMgr.h"

CNVRManage::CNVRManage(QWidget* pParent) : CBaseFrame(pParent)
{
    m_pList = AddListPlaceholder(
        this, Vexmira::CSingleton<CModelMgr>::GetInstance()->GetModel(CModelMgr::NVRModelKey));
}

int CNVRManage::GetPageType()
{
    return PageType::NVRManagement;
}

#include "moc_CNVRManage.cpp"
