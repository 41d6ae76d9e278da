/*
 * Exports a list of pictures in background jobs, one at a time, while showing progress.
 * OnStartExport resets the counters and calls ExportNext, which starts a job whose completion
 * updates the counts and calls ExportNext again until the list ends or m_bStopping is set.
 * OnExportFinished reports the counts and then carries out m_iAfterFinish, the dialog result left
 * by an OK or a close during the export. OK waits for the picture at hand, while closing drops its
 * outcome and finishes immediately.
 */
#include "CExportPicture.h"

#include "ui_CExportPicture.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "Public/CPathComboBox.h"
#include "Public/CToolTip.h"
#include "Public/FitRectToScreen.h"
#include "Public/OffGuiThread.h"

#include <algorithm>
#include <string>
#include <utility>

CExportPicture::CExportPicture(const std::vector<Vexmira::tagRemotePicture>& vecPictures,
                               qint64 i64TotalBytes, int32_t lUserID, const QString& strAddress,
                               const QString& strChannel, int32_t iChannel, QWidget* pParent)
    : CBaseDialog(pParent), m_pUi(new Ui::CExportPicture), m_vecPictures(vecPictures),
      m_i64TotalBytes(i64TotalBytes), m_lUserID(lUserID), m_iChannel(iChannel), m_strAddress(strAddress),
      m_strChannel(strChannel)
{
    Ui::CExportPicture& ui = *m_pUi;
    ui.setupUi(GetContentFrame());
    SetCloseBtnVisible(true);
    SetAutoClose(false);
    FixSizeWidenedToContent(this, GetContentFrame(), 480, 300);
    ui.m_pFilePath->SetPathMode(CPathComboBox::Directory);
    ui.m_pprogressBar_Export->setRange(0, 100);
    ui.m_plabelProcess->setText(tr("Process:"));
    ui.m_plabel->hide();
    ui.m_pAllFileLabel->setText(TotalSizeText(m_i64TotalBytes));
    connect(CloseButton(), &QAbstractButton::clicked, this, &CExportPicture::OnClose);
    connect(ui.m_pStartBtn, &QAbstractButton::clicked, this, &CExportPicture::OnStartExport);
    connect(ui.m_pStopBtn, &QAbstractButton::clicked, this, &CExportPicture::OnStopExport);
    // Removes every receiver of the OK click, so that OK cannot accept the dialog before
    // OnSlotSettings has dealt with a running export.
    disconnect(OkButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(OkButton(), &QAbstractButton::clicked, this, &CExportPicture::OnSlotSettings);
}

// A picture still on its way is left to its worker; its outcome is dropped.
CExportPicture::~CExportPicture() = default;

// The unit is chosen from the exact byte count and rounding comes afterwards: 2048 gives "2 KB",
// 1572864 gives "1.50 MB", and 1048575 still reads "1024 KB".
QString CExportPicture::TotalSizeText(qint64 i64Bytes)
{
    const double dBytes = static_cast<double>(i64Bytes);
    if (i64Bytes < 1024)
        return QString::asprintf("%.0f B", dBytes);
    if (i64Bytes < 1048576)
        return QString::asprintf("%.0f KB", dBytes / 1024);
    if (i64Bytes < 1073741824)
        return QString::asprintf("%.2f MB", dBytes / 1048576);
    return QString::asprintf("%.2f GB", dBytes / 1073741824);
}

void CExportPicture::SetExporting(bool bExporting)
{
    m_pUi->m_pFilePath->setEnabled(!bExporting);
    m_pUi->m_pStartBtn->setEnabled(!bExporting);
}

void CExportPicture::OnStartExport()
{
    Ui::CExportPicture& ui = *m_pUi;
    const QString strPath = ui.m_pFilePath->currentText();
    if (strPath.isEmpty())
    {
        CToolTip::ShowText(ui.m_pFilePath->mapToGlobal(QPoint(0, 0)), tr("File path cannot be empty."));
        return;
    }
    SetExporting(true);
    if (m_bExporting)
        return;
    m_bExporting = true;
    m_bStopping = false;
    // A new job for each run takes up the path now chosen. Both texts go into one arg() call, so a
    // "%1" inside the address is not taken for a placeholder.
    m_export.emplace(strPath, QString("%1_%2").arg(m_strAddress, m_strChannel), m_lUserID, m_iChannel);
    m_nNext = 0;
    m_iSucceeded = 0;
    m_iFailed = 0;
    m_i64Bytes = 0;
    // Called after all counters are reset, because an empty list finishes inside this call and
    // reports 0 and 0.
    ExportNext();
}

void CExportPicture::ExportNext()
{
    // The only place where a stop takes effect, so a picture already started is completed first.
    if (m_bStopping || m_nNext >= m_vecPictures.size())
    {
        OnExportFinished();
        return;
    }
    const Vexmira::tagRemotePicture& picture = m_vecPictures[m_nNext++];
    // Added when the picture starts but shown when it is done, and failed pictures count as well.
    // A negative size adds nothing.
    m_i64Bytes += std::max(picture.iSize, 0);
    // Job and picture are copied into the worker, which therefore needs nothing from the dialog;
    // the counters change only in the completion function.
    m_picture = RunInBackground(
        [job = *m_export, picture]
        {
            std::string strDisplay;
            const bool bDone = job.ExportOne(picture, &strDisplay);
            return std::make_pair(bDone, std::move(strDisplay));
        },
        [this](const std::pair<bool, std::string>& done)
        {
            ++(done.first ? m_iSucceeded : m_iFailed);
            OnExportProcess(m_i64Bytes, QString::fromStdString(done.second));
            ExportNext();
        });
}

void CExportPicture::OnExportProcess(qint64 i64Bytes, const QString& strFile)
{
    Ui::CExportPicture& ui = *m_pUi;
    // A total of zero or less gives 0 % instead of a division by zero. With 50 of 200 bytes
    // handled the result is 25.
    const int iPercent =
        m_i64TotalBytes <= 0
            ? 0
            : static_cast<int>(static_cast<double>(i64Bytes) * 100.0 / static_cast<double>(m_i64TotalBytes));
    ui.m_pprogressBar_Export->setValue(std::clamp(iPercent, 0, 100));
    ui.m_plabelProcess->setText(tr("Process(%1%):").arg(iPercent));
    ui.m_plabel->show();
    ui.m_plabelFile->setText(strFile);
    ui.m_plabelFile->setToolTip(strFile);
}

void CExportPicture::OnExportFinished()
{
    m_bExporting = false;
    SetExporting(false);
    // OnStopExport disabled this button and SetExporting does not touch it, so it is enabled here
    // for the next run.
    m_pUi->m_pStopBtn->setEnabled(true);
    CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
        tr("Export pictures successful:(%1), failed:(%2)").arg(m_iSucceeded).arg(m_iFailed), this, false);
    // Reset before it is acted on, so a later export does not inherit the request. The idle value
    // is -1 because QDialog::Rejected is 0.
    const int iAfterFinish = std::exchange(m_iAfterFinish, -1);
    if (iAfterFinish == QDialog::Accepted)
        accept();
    else if (iAfterFinish == QDialog::Rejected)
        close();
}

// Returns at once: the export ends after the picture at hand and then reports its counts.
void CExportPicture::OnStopExport()
{
    if (!m_bExporting)
        return;
    m_bStopping = true;
    // Start is already disabled by SetExporting; both buttons stay off until OnExportFinished, so
    // a stop cannot be repeated or overtaken by a new run.
    m_pUi->m_pStartBtn->setEnabled(false);
    m_pUi->m_pStopBtn->setEnabled(false);
}

// Closes at once, even on a device that no longer answers: the picture at hand is not counted.
void CExportPicture::OnClose()
{
    if (!m_bExporting)
    {
        close();
        return;
    }
    // Has to come before OnExportFinished: a completion delivered later would change the counts
    // after they were reported and call ExportNext again.
    m_picture.Cancel();
    m_bStopping = true;
    m_iAfterFinish = QDialog::Rejected;
    OnExportFinished();
}

void CExportPicture::OnSlotSettings()
{
    if (!m_bExporting)
    {
        accept();
        return;
    }
    // Set before stopping, so that OnExportFinished accepts the dialog once the picture at hand is
    // done.
    m_iAfterFinish = QDialog::Accepted;
    OnStopExport();
}
