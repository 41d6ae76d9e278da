#pragma once

#include "Public/CBaseDialog.h"

#include "Playback/CRemotePictureSearch.h"

#include <cstdint>
#include <vector>

class CPathComboBox;
class QLabel;

// Downloads chosen pictures of a device into a local folder, in a sub-folder named after the device's
// address and the channel. Both names come from outside: the sub-folder name never leaves the folder.
class CExportPicture : public CBaseDialog
{
    Q_OBJECT

public:
    CExportPicture(const std::vector<Vexmira::tagRemotePicture>& vecPictures, uint32_t nTotalBytes,
                   int32_t lUserID, const QString& strChannel, const QString& strAddress,
                   QWidget* pParent = nullptr);

    // One path component made of the address and the channel: no "/", "\", control characters or
    // dot runs, never empty, at most 255 bytes of UTF-8.
    static QString SafeFolderName(const QString& strAddress, const QString& strChannel);

    void SetFolder(const QString& strFolder);
    QString Folder() const;
    // The folder the pictures go to.
    QString TargetFolder() const;
    QString StatusText() const;

private slots:
    void OnExport();

private:
    std::vector<Vexmira::tagRemotePicture> m_vecPictures;
    int32_t m_lUserID = -1;
    QString m_strChannel;
    QString m_strAddress;
    CPathComboBox* m_pFolder = nullptr;
    QLabel* m_pStatus = nullptr;
};
