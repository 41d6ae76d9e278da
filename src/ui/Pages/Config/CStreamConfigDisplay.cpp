// The Display page: the on-screen display, overlay texts and privacy zones. Its records come with the page's
// own work; until then the page reads and shows nothing.
#include "CStreamConfig.h"

void CStreamConfig::GetStreamConfig_Display() {}

void CStreamConfig::ShowStreamInfo_Display() {}
