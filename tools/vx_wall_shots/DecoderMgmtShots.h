#pragma once

#include <QString>

class WallShotsWorld;

// Decoder management's dialogs: the add decoder dialog filled in (wallmgmt-add-decoder), a matrix
// board's resolution dialog (wallmgmt-resolution) and the LAN discovery window (wallmgmt-online-devices).
// The number of shots that could not be written.
int ShootDecoderMgmt(WallShotsWorld& world, const QString& strOut);
