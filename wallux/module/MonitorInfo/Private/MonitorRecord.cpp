#include "module/MonitorInfo/Private/MonitorRecord.h"

#include "module/ResourceData/CBigScreenInfoDataProcess.h"

#include <cstring>

namespace Wallux
{

bool ValidWnd(int iWnd)
{
    return iWnd >= 0 && iWnd < MONITOR_WINDOWS;
}

// Copies at most 63 bytes and the end, never splitting a UTF-8 character.
void CopyMonitorName(char (&dest)[64], const char* pName)
{
    std::memset(dest, 0, sizeof(dest));
    size_t uLen = strnlen(pName, sizeof(dest));
    if (uLen > sizeof(dest) - 1)
    {
        uLen = sizeof(dest) - 1;
        // Back off continuation bytes so that the cut falls before a character's lead byte.
        while (uLen > 0 && (static_cast<unsigned char>(pName[uLen]) & 0xC0) == 0x80)
            --uLen;
    }
    std::memcpy(dest, pName, uLen);
}

// Fills the row from the screen's data; the owner goes to the matrix or the decoder column.
bool FillBigScreenRecord(const tagMonitorData& d, bool bMatrix, tagBigScreenInfoData& row)
{
    row.MatrixLsh = bMatrix ? d.OwnerLsh : 0;
    row.DecLsh = bMatrix ? 0 : d.DecoderLsh;
    row.BigScreenID = d.ScreenNo;
    row.BackGroundLsh = d.BackGroundLsh;
    row.XPos = d.Row;
    row.YPos = d.Column;
    return true;
}

} // namespace Wallux
