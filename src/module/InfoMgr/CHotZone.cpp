/*
 * Changes a zone's name, position, colour and picture in memory and in its row. A setter compares
 * the new value with m_struInfo and calls CHotZoneDataProcess only when they differ, so repeating
 * a value writes nothing. The whole record is passed to Update, whichever field changed.
 */
#include "CHotZone.h"

#include "InfoMgr/UserMgr/RightCheck.h"
#include "InfoMgrText.h"

namespace Vexmira
{

CHotZone::CHotZone(const tagHotZoneData& struInfo) : m_struInfo(struInfo) {}

CHotZone::~CHotZone() = default;

bool CHotZone::SetName(const std::string& strName)
{
    if (KeepsNothing(m_struInfo.Name, strName))
    {
        return false;
    }
    if (!SameFixedText(m_struInfo.Name, strName))
    {
        CopyFixedText(m_struInfo.Name, strName);
        CHotZoneDataProcess::Update(m_struInfo);
    }
    return true;
}

void CHotZone::SetPos(int32_t iX, int32_t iY)
{
    if (!MayManage(RIGHT_EMAP_CONFIGURATION, "CHotZone::SetPos"))
    {
        return;
    }
    // One differing coordinate is enough to store the zone; the same position again ends here.
    if (iX == m_struInfo.XPos && iY == m_struInfo.YPos)
    {
        return;
    }
    m_struInfo.XPos = iX;
    m_struInfo.YPos = iY;
    CHotZoneDataProcess::Update(m_struInfo);
}

// True whether or not the colour differed, so the result does not tell if a row was written.
bool CHotZone::SetColor(int32_t iColor)
{
    if (iColor != m_struInfo.Color)
    {
        m_struInfo.Color = iColor;
        CHotZoneDataProcess::Update(m_struInfo);
    }
    return true;
}

bool CHotZone::SetPicIndex(int32_t iPicIndex)
{
    if (iPicIndex != m_struInfo.PicIndex)
    {
        m_struInfo.PicIndex = iPicIndex;
        CHotZoneDataProcess::Update(m_struInfo);
    }
    return true;
}

} // namespace Vexmira
