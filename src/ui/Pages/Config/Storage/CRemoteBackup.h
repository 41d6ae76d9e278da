#pragma once

#include "CBackupDialogBase.h"

#include <quadrel/QuadrelBackup.h>

#include <array>
#include <cstdint>
#include <memory>

namespace Ui
{
class RemoteBackup;
}

// Has the device copy the record files or pictures ticked on the Files page onto one of its backup
// devices: the space they need, the chosen device's free space, the backup's progress once a second.
class CRemoteBackup : public CBackupDialogBase
{
    Q_OBJECT

public:
    static constexpr size_t FILES_BLOCK = sizeof(QDR_BACKUP_FILES_REQUEST);
    static constexpr size_t PICTURES_BLOCK = sizeof(QDR_BACKUP_PICTURES_REQUEST);

    explicit CRemoteBackup(QWidget* pParent = nullptr);
    ~CRemoteBackup() override;

    // Record files: the space in MB and the 3832-byte request; pictures: in KB and the 8276 bytes.
    void SetFileBackupParam(int32_t lUserID, int iRequiredMb, const uint8_t* pParam);
    void SetPictureBackupParam(int32_t lUserID, int iRequiredKb, const uint8_t* pParam);
    void ShowSettings(bool bRecordFiles);

    const std::array<uint8_t, FILES_BLOCK>& FileRequest() const { return m_aFiles; }
    const std::array<uint8_t, PICTURES_BLOCK>& PictureRequest() const { return m_aPictures; }
    Ui::RemoteBackup& Form() const { return *m_pUi; }

private slots:
    void OnGetDiskInfo();
    void OnStartBackup();
    void OnStopBackup();

private:
    void ReportListFailure() override;
    void ReportComplete() override;
    void ReportAbnormal() override;
    void SetControlsEnabled(bool bEnabled) override;

    std::unique_ptr<Ui::RemoteBackup> m_pUi;
    int64_t m_i64Required = -1; // MB for record files, KB for pictures
    bool m_bRecordFiles = true;
    std::array<uint8_t, FILES_BLOCK> m_aFiles{};
    std::array<uint8_t, PICTURES_BLOCK> m_aPictures{};
};
