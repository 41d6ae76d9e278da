/*
 * Ties the page to its PageType::CameraConfig id and keeps a selected stream, replaced only by a
 * non-empty handle whose stream has a group; a refused handle leaves the earlier selection.
 */
#include "CStreamConfig.h"

#include "BusinessRelated/StreamQueries.h"
#include "Frame/PagePlaceholder.h"
#include "InfoMgr/CGroup.h"

#include "Frame/PageTypes.h"

CStreamConfig::CStreamConfig(QWidget* pParent) : CBaseFrame(pParent)
{
    AddPagePlaceholder(this, PageType::CameraConfig);
}

int CStreamConfig::GetPageType()
{
    return PageType::CameraConfig;
}

bool CStreamConfig::SelectStream(const Vexmira::CHandle<Vexmira::CStream>& hStream)
{
    if (hStream.IsEmpty() || g_GetStreamGroup(hStream).IsEmpty())
    {
        return false;
    }
    m_hSelected = hStream;
    return true;
}

#include "moc_CStreamConfig.cpp"
