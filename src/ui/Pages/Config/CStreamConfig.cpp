#include "CStreamConfig.h"

#include "Frame/PagePlaceholder.h"

#include "Frame/PageTypes.h"

CStreamConfig::CStreamConfig(QWidget* pParent) : CBaseFrame(pParent)
{
    AddPagePlaceholder(this, PageType::CameraConfig);
}

int CStreamConfig::GetPageType()
{
    return PageType::CameraConfig;
}

#include "moc_CStreamConfig.cpp"
