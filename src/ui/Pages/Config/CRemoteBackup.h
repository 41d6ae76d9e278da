#pragma once

#include "Public/CBaseDialog.h"

#include <cstdint>
#include <vector>

class QLabel;

// Copies chosen record files or pictures to the device's backup media: shows the space the backup
// needs and the media the device offers. The caller hands in the block of files and runs it.
class CRemoteBackup : public CBaseDialog
{
    Q_OBJECT

public:
    static constexpr size_t FILES_BLOCK = 3832;
    static constexpr size_t PICTURES_BLOCK = 8276;

    explicit CRemoteBackup(QWidget* pParent = nullptr);

    // Record files: the size in MB and the 3832-byte block.
    void SetBackupFiles(int32_t lUserID, uint32_t nSizeMb, const std::vector<uint8_t>& vecBlock);
    // Pictures: the size in KB and the 8276-byte block.
    void SetBackupPictures(int32_t lUserID, uint32_t nSizeKb, const std::vector<uint8_t>& vecBlock);
    // 1 record files, 0 pictures: shows the space the backup needs.
    void SetMode(int iMode);

    const std::vector<uint8_t>& Block() const { return m_vecBlock; }
    QString SpaceText() const;

private slots:
    void OnBackup();

private:
    QLabel* m_pSpace = nullptr;
    QLabel* m_pMedia = nullptr;
    int32_t m_lUserID = -1;
    uint32_t m_nSize = 0;
    int m_iMode = 1;
    std::vector<uint8_t> m_vecBlock;
};
