// The PTZ page: the PTZ serial port and protocol. Its records come with the page's own work; until then the
// page reads and shows nothing.
#include "CStreamConfig.h"

void CStreamConfig::GetStreamConfig_PTZ() {}

void CStreamConfig::ShowStreamInfo_PTZ() {}
