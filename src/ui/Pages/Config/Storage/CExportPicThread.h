#pragma once

#include "Playback/CRemotePictureSearch.h"

#include <QString>
#include <QThread>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

// Downloads pictures of a device one after the other into <folder>/<yyyymmdd>/<sub-folder>/<name>.jpg.
// Every name made of the device's texts is one harmless path part, the folders below the chosen one
// are walked from its descriptor without following a link and are the user's alone, and a file is
// written under a temporary name and renamed over its target, so a link there is never followed and
// nothing is left half written.
// A thread of its own, not RunInBackground: the export reports progress per picture while it runs and is
// stopped from the dialog half-way, which a one-result pool job does not offer.
class CExportPicThread : public QThread
{
    Q_OBJECT

public:
    CExportPicThread() = default;
    ~CExportPicThread() override;

    // Called while the thread is not running. iChannel: the channel number the pictures are of.
    void SetExportParam(const std::vector<Vexmira::tagRemotePicture>& vecPictures, const QString& strFolder,
                        const QString& strSubFolder, int32_t lUserID, int32_t iChannel);
    // The export ends after the picture at hand; returns at once.
    void Stop() { m_bStop = true; }

    // One path part out of a device's text: the picture name rule, "_" when nothing usable is left.
    static std::string SafePart(const std::string& strDeviceText);

signals:
    // The bytes of the pictures handled so far, and the file at hand.
    void SetExportProcessToView(qint64 i64Bytes, const QString& strFile);
    void SetFinishInfo(int iSucceeded, int iFailed);

protected:
    void run() override;

private:
    // The sub-folder of the date, opened below the chosen folder; -1 when it cannot be.
    int OpenTargetDir(const std::string& strDate) const;
    bool ExportOne(const Vexmira::tagRemotePicture& picture, const std::string& strDate,
                   std::string* pDisplay);

    std::atomic<bool> m_bStop{false};
    // Held by a run over the job: the job is set and freed only once a run has let it go.
    std::mutex m_mtxJob;
    std::vector<Vexmira::tagRemotePicture> m_vecPictures;
    std::string m_strFolder;
    std::string m_strSubFolder;
    int32_t m_lUserID = -1;
    int32_t m_iChannel = -1;
};
