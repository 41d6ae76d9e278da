#pragma once

#include <QImage>
#include <QString>

#include <vector>

// Writes an endlessly looping GIF89a animation (Qt reads GIF but does not write it). Every frame has
// the size of the first; colours are reduced to one shared palette of at most 255 entries plus a
// transparent one. Delay in hundredths of a second.
bool WriteGif89a(const QString& strFile, const std::vector<QImage>& frames, int iDelay);
