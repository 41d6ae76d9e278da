#pragma once

#include <QObject>

namespace Wallux
{

// What the wall model tells the TV-wall frame. The frame connects to the one object; GUI thread only.
class CWallFrameSignals : public QObject
{
    Q_OBJECT

public:
    static CWallFrameSignals& Instance();

signals:
    // The monitors changed under the frame: it re-reads them.
    void RefreshFrame();

private:
    CWallFrameSignals() = default;
};

} // namespace Wallux
