// The Motion page: motion detection. Its records come with the page's own work; until then the page reads
// and shows nothing.
#include "CStreamConfig.h"

void CStreamConfig::GetStreamConfig_Motion() {}

void CStreamConfig::ShowStreamInfo_Motion() {}
