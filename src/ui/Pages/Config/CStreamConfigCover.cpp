// The Cover page: video tampering detection. Its records come with the page's own work; until then the page
// reads and shows nothing.
#include "CStreamConfig.h"

void CStreamConfig::GetStreamConfig_Cover() {}

void CStreamConfig::ShowStreamInfo_Cover() {}
