#pragma once

#include "PictureExportJob.h"
#include "Public/CBackgroundJob.h"
#include "Public/CBaseDialog.h"

#include "Playback/CRemotePictureSearch.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Ui
{
class CExportPicture;
}

// Copies the pictures ticked on the Files page into a folder of this computer, one dated folder per
// day and one folder for the device's address and channel, while the progress and the file at hand
// show. Each picture is copied on a worker, one after the other. Stop and OK return at once and end the
// export after the picture at hand; Close ends it at once, leaving the picture at hand to its worker.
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
    bool IsExporting() const { return m_bExporting; }
    void SetExporting(bool bExporting);

private slots:
    void OnStartExport();
    void OnExportProcess(qint64 i64Bytes, const QString& strFile);
    void OnStopExport();
    void OnClose();
    void OnSlotSettings();

private:
    // The next picture on a worker, or the end of the export when none is left or it was stopped.
    void ExportNext();
    void OnExportFinished();

    std::unique_ptr<Ui::CExportPicture> m_pUi;
    std::vector<Vexmira::tagRemotePicture> m_vecPictures;
    qint64 m_i64TotalBytes = 0;
    int32_t m_lUserID = -1;
    int32_t m_iChannel = -1;
    QString m_strAddress;
    QString m_strChannel;
    int m_iAfterFinish = -1; // the result to end with once the export has stopped; -1: stay open
    std::optional<CPictureExportJob> m_export;
    CBackgroundJob m_picture; // the picture at hand
    bool m_bExporting = false;
    bool m_bStopping = false;
    size_t m_nNext = 0;
    int m_iSucceeded = 0;
    int m_iFailed = 0;
    qint64 m_i64Bytes = 0; // of the pictures handled so far, the one at hand included
};
