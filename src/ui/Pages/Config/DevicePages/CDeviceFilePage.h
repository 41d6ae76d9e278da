#pragma once

#include "CDevicePage.h"
#include "CRemoteFilePage.h"

#include "Pages/Config/Search/PictureSearch.h"

#include "Playback/CRemotePictureSearch.h"

#include <QCoreApplication>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class CPicturePlayWnd;
class QModelIndex;

namespace Vexmira
{
struct CBasicCapability;
} // namespace Vexmira

// The Files page of the device dialog: the record files of the page it shares with the NVR dialog,
// chosen for the device's own backup, and the device's pictures searched, shown, exported and backed
// up, which the NVR form has not. Its texts stay in the device dialog's context.
class CDeviceFilePage : public CRemoteFilePage
{
    Q_DECLARE_TR_FUNCTIONS(CDeviceConfig)

public:
    CDeviceFilePage(DeviceConfigShared& shared, const Vexmira::CBasicCapability& basicCap,
                    std::function<QString()> name);
    ~CDeviceFilePage() override;

    void InitialControls();
    // The channels of both searches and the radios this device has; the picture search made once.
    void Show() override;

    // Record files and pictures are offered side by side where the device searches pictures.
    void ShowFileRadios(bool bShow);
    void OnRecordFileRadioClick();
    void OnSnapshotFileRadioClick();
    // The checked record files, or the checked pictures, backed up by the device.
    void BackupFile();
    void OnExportPicture();
    // Starts a picture search unless the last one's worker still runs.
    void OnSnapshotSearchClick();
    void OnCancelSearchSnapshot();
    void OnSnapshotListClick(const QModelIndex& index);
    void OnClickNextPicture();
    void OnClickBeforePicture();
    // Both searches stopped at once, when the dialog closes or goes; their workers end on their own.
    void StopSearches();

private:
    void OnPictures(std::vector<Vexmira::tagRemotePicture> vecPictures);
    void OnPicturesEnd(PagedSearchEnd eEnd, int iError);
    void ClosePictureProgress();
    int DeviceType() const { return m_shared.deviceCfg.fetched.deviceType; }
    bool DeviceGone() const;
    void BackupSnapshotFiles();

    DeviceConfigShared& m_shared;
    const Vexmira::CBasicCapability& m_basicCap;
    bool m_bRecordFileMode = true;
    // The picture search, shared with the job's worker while it runs, and the job.
    std::shared_ptr<Vexmira::CRemotePictureSearch> m_pSnapshotSearch;
    PictureJob m_pictureJob;
    QPointer<CProgress> m_pPictureProgress;
    int m_iPicturesShown = 0;
    CPicturePlayWnd* m_pPicturePlayWnd = nullptr; // made on first use, a child of the dialog
    int m_iPictureCount = 0;
    int m_iCurPictureRow = 0;
};
