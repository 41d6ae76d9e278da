#pragma once

#include "module/MonitorInfo/CMonitorInfoMgr.h"

#include <QPixmap>
#include <QRect>
#include <QTemporaryDir>

#include <string>
#include <vector>

// The gallery's world: a program folder of its own with the factory databases, simulated decoders and
// cameras, and the wall's monitors built as the library builds them.
class WallShotsWorld
{
public:
    WallShotsWorld();
    ~WallShotsWorld();
    WallShotsWorld(const WallShotsWorld&) = delete;
    WallShotsWorld& operator=(const WallShotsWorld&) = delete;

    bool IsReady() const { return m_bReady; }
    const std::string& Error() const { return m_strError; }
    // The program folder, for pages that find their databases through the host's folder.
    QString Folder() const { return m_dir.path() + "/"; }

    // A decoder held by the library (logged in) and its world id; -1 on failure. The world's device is of
    // type 27 unless another is named, with as many alarm inputs and outputs as asked.
    int AddDecoder(const std::string& strName, const std::string& strAddress, int iSubSystem, int* pWorldId,
                   int iDeviceType = 27, int iAlarms = 0);
    void AddCamera(const std::string& strAddress, const std::string& strName, const std::string& strPassword);
    // Decodes the camera on a window of an output of the decoder, through the decoder itself.
    bool Decode(int iDecoderLsh, int iOutputNo, int iWindows, int iWindow, const std::string& strCamera,
                const std::string& strPassword);

    struct MonitorSetup
    {
        int type = 1;
        QRect rect;
        std::string name;
        int decoderLsh = -1;
        int outputNo = -1;
        int windows = 1;
        int rows = 1;
        int columns = 1;
        std::vector<Wallux::MONITORINFO_ID> children;
    };
    Wallux::MONITORINFO_ID BuildMonitor(const MonitorSetup& setup);

private:
    QTemporaryDir m_dir;
    bool m_bReady = false;
    std::string m_strError;
};

// Writes the shot as DIR/NAME.png and tells its path; in a fit run, first lists the texts that the shown
// windows cut.
bool SaveWallShot(const QPixmap& pixmap, const QString& strDir, const QString& strName);
