#pragma once

#include "CExportPicThread.h"
#include "Public/CBaseDialog.h"

#include "Playback/CRemotePictureSearch.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Ui
{
class CExportPicture;
}

// Copies the pictures ticked on the Files page into a folder of this computer, one dated folder per
// day and one folder for the device's address and channel, while the progress and the file at hand
// show. Stop returns at once; the dialog closes only when the picture at hand is done.
class CExportPicture : public CBaseDialog
{
    Q_OBJECT

public:
    CExportPicture(const std::vector<Vexmira::tagRemotePicture>& vecPictures, qint64 i64TotalBytes,
                   int32_t lUserID, const QString& strAddress, const QString& strChannel,
                   int32_t iChannel = -1, QWidget* pParent = nullptr);
    ~CExportPicture() override;

    // 1536 bytes: "2 KB".
    static QString TotalSizeText(qint64 i64Bytes);

    Ui::CExportPicture& Form() const { return *m_pUi; }
    CExportPicThread& Thread() { return m_thread; }
    void SetExporting(bool bExporting);

private slots:
    void OnStartExport();
    void OnExportProcess(qint64 i64Bytes, const QString& strFile);
    void OnSetFinishInfo(int iSucceeded, int iFailed);
    void OnStopExport();
    void OnClose();
    void OnSlotSettings();

private:
    std::unique_ptr<Ui::CExportPicture> m_pUi;
    std::vector<Vexmira::tagRemotePicture> m_vecPictures;
    qint64 m_i64TotalBytes = 0;
    int32_t m_lUserID = -1;
    int32_t m_iChannel = -1;
    QString m_strAddress;
    QString m_strChannel;
    int m_iAfterFinish = -1; // the result to end with once the export has stopped; -1: stay open
    CExportPicThread m_thread;
};
