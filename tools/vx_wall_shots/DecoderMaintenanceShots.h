#pragma once

#include <QString>

class WallShotsWorld;

// The decoder configuration's log search and maintenance on a 701 decoder: the search's progress dialog
// (deccfg-701-log-progress), the Log page with the rows found (deccfg-701-log-rows) and the Other page
// while a firmware upgrade runs (deccfg-701-other-upgrade). The number of shots that could not be written.
int ShootDecoderMaintenance(WallShotsWorld& world, const QString& strOut);
