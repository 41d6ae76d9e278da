#pragma once

#include <QString>

class WallShotsWorld;

// The decoder configuration dialog: each of the eight pages of a 701 decoder (deccfg-701-<page>) and
// the Status page of a card server (deccfg-201-status). The number of shots that could not be written.
int ShootDecoderConfig(WallShotsWorld& world, const QString& strOut);
