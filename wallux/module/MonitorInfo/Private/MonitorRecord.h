#pragma once

#include "module/MonitorInfo/MonitorData.h"

namespace Wallux
{

// What the monitor kinds and their manager share of the stored record's handling.
struct tagBigScreenInfoData;

bool ValidWnd(int iWnd);

// Copies at most 63 bytes and the end, never splitting a UTF-8 character.
void CopyMonitorName(char (&dest)[64], const char* pName);

// Fills the row from the screen's data; the owner goes to the matrix or the decoder column.
bool FillBigScreenRecord(const tagMonitorData& d, bool bMatrix, tagBigScreenInfoData& row);

} // namespace Wallux
