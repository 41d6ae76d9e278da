// The Schedule page: the record and snapshot schedules. Its records come with the page's own work; until then
// the page reads and shows nothing.
#include "CStreamConfig.h"

void CStreamConfig::GetStreamConfig_Schedule() {}

void CStreamConfig::ShowStreamInfo_Schedule() {}
