#pragma once

#include <QString>

class WallShotsWorld;

// The TV-wall page's operations: a 2 x 2 decoder big screen joined by the page with a rove window on it
// (wallops-bigscreen), and the dialogs of the monitor and scene menus (wallops-decode-state,
// wallops-pic-adjust, wallops-scene-rename, wallops-scene-copy, wallops-logo). The number of shots that
// could not be written.
int ShootWallOps(WallShotsWorld& world, const QString& strOut);
