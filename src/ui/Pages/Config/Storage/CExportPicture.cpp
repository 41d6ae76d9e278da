#include "CExportPicture.h"

#include "ui_CExportPicture.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "Public/CPathComboBox.h"
#include "Public/CToolTip.h"
#include "Public/FitRectToScreen.h"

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
    connect(&m_thread, &CExportPicThread::SetExportProcessToView, this, &CExportPicture::OnExportProcess);
    connect(&m_thread, &CExportPicThread::SetFinishInfo, this, &CExportPicture::OnSetFinishInfo);
    connect(CloseButton(), &QAbstractButton::clicked, this, &CExportPicture::OnClose);
    connect(ui.m_pStartBtn, &QAbstractButton::clicked, this, &CExportPicture::OnStartExport);
    connect(ui.m_pStopBtn, &QAbstractButton::clicked, this, &CExportPicture::OnStopExport);
    disconnect(OkButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(OkButton(), &QAbstractButton::clicked, this, &CExportPicture::OnSlotSettings);
}

// The thread member stops and joins the export, if any, after the picture at hand.
CExportPicture::~CExportPicture()
{
    disconnect(&m_thread, nullptr, this, nullptr);
}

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
    if (m_thread.isRunning())
        return;
    m_thread.SetExportParam(m_vecPictures, strPath, QString("%1_%2").arg(m_strAddress, m_strChannel),
                            m_lUserID, m_iChannel);
    m_thread.start(QThread::InheritPriority);
}

void CExportPicture::OnExportProcess(qint64 i64Bytes, const QString& strFile)
{
    Ui::CExportPicture& ui = *m_pUi;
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

void CExportPicture::OnSetFinishInfo(int iSucceeded, int iFailed)
{
    m_thread.wait();
    SetExporting(false);
    m_pUi->m_pStopBtn->setEnabled(true);
    CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
        tr("Export pictures successful:(%1), failed:(%2)").arg(iSucceeded).arg(iFailed), this, false);
    if (m_iAfterFinish == QDialog::Accepted)
        accept();
    else if (m_iAfterFinish == QDialog::Rejected)
        close();
    m_iAfterFinish = -1;
}

// Returns at once: the export ends after the picture at hand and then reports its counts.
void CExportPicture::OnStopExport()
{
    if (!m_thread.isRunning())
        return;
    m_thread.Stop();
    m_pUi->m_pStartBtn->setEnabled(false);
    m_pUi->m_pStopBtn->setEnabled(false);
}

void CExportPicture::OnClose()
{
    if (!m_thread.isRunning())
    {
        close();
        return;
    }
    m_iAfterFinish = QDialog::Rejected;
    OnStopExport();
}

void CExportPicture::OnSlotSettings()
{
    if (!m_thread.isRunning())
    {
        accept();
        return;
    }
    m_iAfterFinish = QDialog::Accepted;
    OnStopExport();
}
