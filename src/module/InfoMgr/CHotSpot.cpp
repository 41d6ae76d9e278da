/*
 * Changes the name, position, colour and picture of a camera's mark and stores them. Each setter
 * first asks MayManage, then compares the new value with the held one, and only on a difference
 * changes m_struInfo and writes it through CHotSpotDataProcess. Setting the value already held
 * therefore costs no database write.
 */
#include "CHotSpot.h"

#include "InfoMgr/UserMgr/RightCheck.h"
#include "InfoMgrText.h"

namespace Vexmira
{

CHotSpot::CHotSpot(const tagHotSpotData& struInfo, const CHandle<CStream>& hStream)
    : m_struInfo(struInfo), m_hStream(hStream)
{
}

CHotSpot::~CHotSpot() = default;

bool CHotSpot::SetName(const std::string& strName)
{
    if (!MayManage(RIGHT_EMAP_CONFIGURATION, "CHotSpot::SetName"))
    {
        return false;
    }
    if (KeepsNothing(m_struInfo.Name, strName))
    {
        return false;
    }
    // An unchanged name still counts as success, only without the write.
    if (!SameFixedText(m_struInfo.Name, strName))
    {
        CopyFixedText(m_struInfo.Name, strName);
        CHotSpotDataProcess::Update(m_struInfo);
    }
    return true;
}

// Returns nothing, so a caller cannot tell a refused move from a done one except through GetInfo.
void CHotSpot::SetPos(int32_t iX, int32_t iY)
{
    if (!MayManage(RIGHT_EMAP_CONFIGURATION, "CHotSpot::SetPos"))
    {
        return;
    }
    // Skipped only when both coordinates match: from (10, 20) to (10, 25) is written.
    if (iX == m_struInfo.XPos && iY == m_struInfo.YPos)
    {
        return;
    }
    m_struInfo.XPos = iX;
    m_struInfo.YPos = iY;
    CHotSpotDataProcess::Update(m_struInfo);
}

bool CHotSpot::SetColor(int32_t iColor)
{
    if (!MayManage(RIGHT_EMAP_CONFIGURATION, "CHotSpot::SetColor"))
    {
        return false;
    }
    if (iColor != m_struInfo.Color)
    {
        m_struInfo.Color = iColor;
        CHotSpotDataProcess::Update(m_struInfo);
    }
    return true;
}

bool CHotSpot::SetPicIndex(int32_t iPicIndex)
{
    if (!MayManage(RIGHT_EMAP_CONFIGURATION, "CHotSpot::SetPicIndex"))
    {
        return false;
    }
    if (iPicIndex != m_struInfo.PicIndex)
    {
        m_struInfo.PicIndex = iPicIndex;
        CHotSpotDataProcess::Update(m_struInfo);
    }
    return true;
}

} // namespace Vexmira
