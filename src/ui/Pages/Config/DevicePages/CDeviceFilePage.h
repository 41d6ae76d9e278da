#pragma once

#include "CDevicePage.h"
#include "CRemoteFilePage.h"

#include "Pages/Config/Search/RemoteSnapshotSearchThread.h"

#include "Playback/CRemotePictureSearch.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class CPicturePlayWnd;
class CTreeViewItem;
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
    // Stops and waits for the picture search: its worker posts to the page.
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
    void OnSnapshotSearchClick();
    void OnSetSnapshotInfo(QList<CTreeViewItem*> lstItems, int iDone, int iTotal);
    void OnSnapshotSearchException(int iError);
    void OnCancelSearchSnapshot();
    void OnSnapshotListClick(const QModelIndex& index);
    void OnClickNextPicture();
    void OnClickBeforePicture();
    // Both searches stopped and waited for, when the dialog closes or goes.
    void StopSearches();

protected:
    void customEvent(QEvent* pEvent) override;

private:
    int DeviceType() const { return m_shared.deviceCfg.fetched.deviceType; }
    bool DeviceGone() const;
    void BackupSnapshotFiles();

    DeviceConfigShared& m_shared;
    const Vexmira::CBasicCapability& m_basicCap;
    bool m_bRecordFileMode = true;
    // The picture search and its thread, which goes first.
    std::unique_ptr<Vexmira::CRemotePictureSearch> m_pSnapshotSearch;
    std::unique_ptr<RemoteSnapshotSearchThread> m_pSnapshotThread;
    CPicturePlayWnd* m_pPicturePlayWnd = nullptr; // made on first use, a child of the dialog
    int m_iPictureCount = 0;
    int m_iCurPictureRow = 0;
};
