// The VideoLoss page: video loss detection. Its records come with the page's own work; until then the page
// reads and shows nothing.
#include "CStreamConfig.h"

void CStreamConfig::GetStreamConfig_VideoLoss() {}

void CStreamConfig::ShowStreamInfo_VideoLoss() {}
