#pragma once

#include <QString>

class WallShotsWorld;

// The TV-wall page's pieces: the scene with a rubber band over marked monitors (wallpage-select), the
// three trees with their icons (wallpage-trees) and the question box (wallpage-question). The number of
// shots that could not be written.
int ShootWallPage(WallShotsWorld& world, const QString& strOut);
