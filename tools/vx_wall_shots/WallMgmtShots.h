#pragma once

#include <QString>

class WallShotsWorld;

// Screen management: the add screen dialog (wallmgmt-add-screen), the wall editor with bound cells
// (wallmgmt-screen-cfg) and the decoder output dialog (wallmgmt-decoder-output). The number of shots that
// could not be written.
int ShootScreenMgmt(WallShotsWorld& world, const QString& strOut);
