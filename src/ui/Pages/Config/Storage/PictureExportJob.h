#pragma once

#include "Playback/CRemotePictureSearch.h"

#include <QString>

#include <cstdint>
#include <string>

// Where the pictures of a device go: <folder>/<yyyymmdd>/<sub-folder>/<name>.jpg. Every name made of the
// device's texts is one harmless path part, the folders below the chosen one are walked from its
// descriptor without following a link and are the user's alone, and a file is written under a temporary
// name and renamed over its target, so a link there is never followed and nothing is left half written.
// A plain value: each picture is copied on a worker that holds a copy of it.
class CPictureExportJob
{
public:
    // iChannel: the channel number the pictures are of.
    CPictureExportJob(const QString& strFolder, const QString& strSubFolder, int32_t lUserID,
                      int32_t iChannel);

    // One picture fetched from the device into its file; pDisplay gets the file's shortened path. Blocks on
    // the device: run it off the GUI thread.
    bool ExportOne(const Vexmira::tagRemotePicture& picture, std::string* pDisplay) const;

    // One path part out of a device's text: the picture name rule, "_" when nothing usable is left.
    static std::string SafePart(const std::string& strDeviceText);

private:
    // The sub-folder of the date, opened below the chosen folder; -1 when it cannot be.
    int OpenTargetDir(const std::string& strDate) const;

    std::string m_strFolder;
    std::string m_strSubFolder;
    int32_t m_lUserID = -1;
    int32_t m_iChannel = -1;
};
