// The Connection page: the transport protocol, stream and stream-media server. Its records come with the
// page's own work; until then the page reads and shows nothing.
#include "CStreamConfig.h"

void CStreamConfig::GetStreamConfig_Connection() {}

void CStreamConfig::ShowStreamInfo_Connection() {}
