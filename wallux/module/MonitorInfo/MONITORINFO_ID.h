#pragma once

#include <QMetaType>

namespace Wallux
{

// Names a wall monitor. Types: 1 normal, 2 main big screen, 3 a normal monitor joined into a big screen,
// 4 rove window, 5 screen-control monitor, 6 screen-control rove window, 7 decoder main screen.
struct MONITORINFO_ID
{
    int id = -1;
    int type = 1;

    friend bool operator!=(const MONITORINFO_ID& a, const MONITORINFO_ID& b)
    {
        return a.id != b.id || a.type != b.type;
    }
    friend bool operator==(const MONITORINFO_ID& a, const MONITORINFO_ID& b) { return !(a != b); }
    // Ids alone: maps keyed by the id treat two that differ only in type as one key.
    friend bool operator<(const MONITORINFO_ID& a, const MONITORINFO_ID& b) { return a.id < b.id; }
};

} // namespace Wallux

Q_DECLARE_METATYPE(Wallux::MONITORINFO_ID)
