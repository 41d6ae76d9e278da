/*
 * Edits the HTTPS switch and port, and manages the device's certificates through callbacks the
 * opener supplies. The two follow different paths: switch and port reach m_struHttpsCfg only on
 * OK, while creating, removing or installing a certificate calls its callback at once and is not
 * undone by cancelling. The callbacks return 0 for success. After a successful change the held
 * certificate record is updated and ShowCertificates redraws the rows from it. The opener sets
 * records and callbacks before ShowSettings, as the buttons are enabled according to which
 * callbacks exist.
 */
#include "CHTTPSCfg.h"

#include "ui_CHTTPSCfg.h"

#include "NetDialogForm.h"

#include "Public/CFileDialog.h"
#include "Public/CIntValidator.h"
#include "Public/CPathComboBox.h"
#include "Public/CPushButton.h"
#include "Public/CToolTip.h"
#include "Public/UiUtilities.h"

#include <cstddef>

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSaveFile>
#include <QSslCertificate>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>

CHTTPSCfg::CHTTPSCfg(QWidget* pParent) : CBaseDialog(pParent)
{
    auto* pForm = new QWidget(this);
    Ui::CHTTPSCfg ui;
    ui.setupUi(pForm);
    m_pcheckBox_HTTPS = ui.m_pcheckBox_HTTPS;
    m_plineEdit_HTTPSPort = ui.m_plineEdit_HTTPSPort;
    m_pbtnCreateSelfSigned = ui.m_pbtnCreateSelfSigned;
    m_pbtnRemoveSelfSigned = ui.m_pbtnRemoveSelfSigned;
    m_ptextEdit_SelfSigned = ui.m_ptextEdit_SelfSigned;
    m_pbtnCreateRequest = ui.m_pbtnCreateRequest;
    m_pbtnRemoveRequest = ui.m_pbtnRemoveRequest;
    m_ptextEdit_Request = ui.m_ptextEdit_Request;
    m_pCertificatePath = ui.m_pCertificatePath;
    m_pBtnCertificateUpload = ui.m_pBtnCertificateUpload;
    m_pBtnCertificateDownload = ui.m_pBtnCertificateDownload;
    m_plineEdit_HTTPSPort->setValidator(new CIntValidator(0, 65535, m_plineEdit_HTTPSPort));
    m_plineEdit_HTTPSPort->setToolTip(tr("Port ranges from 0 to 65535."));
    m_pCertificatePath->SetPathMode(CPathComboBox::OpenFile);
    m_pCertificatePath->SetCaption(tr("Signed Certificate"));
    m_pCertificatePath->SetFilter(tr("Certificate (*.pem *.crt *.cer *.der)"));
    SetContentWidget(pForm);
    // Wide enough for the labels and the certificate row whole.
    setFixedSize(600, 400);
    SetCloseBtnVisible(true);
    SetAutoAccept(false);
    m_fields.Flag(m_pcheckBox_HTTPS, &QDR_HTTPS_CFG::enable)
        .EditedOnly()
        .Number(m_plineEdit_HTTPSPort, &QDR_HTTPS_CFG::port)
        .EditedOnly();
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CHTTPSCfg::OnSlotSettings);
    connect(m_pcheckBox_HTTPS, &QCheckBox::stateChanged, this, &CHTTPSCfg::OnHTTPSStateChanged);
    connect(m_pbtnCreateSelfSigned, &QToolButton::clicked, this, &CHTTPSCfg::OnCreateSelfSignedClicked);
    connect(m_pbtnRemoveSelfSigned, &QToolButton::clicked, this, &CHTTPSCfg::OnRemoveSelfSignedClicked);
    connect(m_pbtnCreateRequest, &QToolButton::clicked, this, &CHTTPSCfg::OnCreateRequestClicked);
    connect(m_pbtnRemoveRequest, &QToolButton::clicked, this, &CHTTPSCfg::OnRemoveRequestClicked);
    connect(m_pBtnCertificateUpload, &QAbstractButton::clicked, this, &CHTTPSCfg::OnUploadCertificateClicked);
    connect(m_pBtnCertificateDownload, &QAbstractButton::clicked, this,
            &CHTTPSCfg::OnDownloadCertificateClicked);
    // Gives the rows a first state; the opener has had no chance to set callbacks or records yet,
    // so ShowSettings repeats this call.
    ShowCertificates();
}

CHTTPSCfg::~CHTTPSCfg() = default;

void CHTTPSCfg::OnHTTPSStateChanged(int iState)
{
    // The partial state says neither on nor off, so the port field keeps the state it had.
    if (iState != Qt::PartiallyChecked)
        m_plineEdit_HTTPSPort->setEnabled(iState == Qt::Checked);
}

namespace HttpsRecord
{
// A certificate file larger than this is no single certificate; the device keeps 8188 bytes of DER.
constexpr qint64 MAX_FILE_BYTES = 64 * 1024;
constexpr qsizetype MAX_DER_BYTES = 8188;
} // namespace HttpsRecord

void CHTTPSCfg::ShowSettings()
{
    m_fields.Show(m_struHttpsCfg);
    // Called directly because a check box whose state did not change emits no signal. It must
    // follow Show, which sets the box from the record.
    OnHTTPSStateChanged(m_pcheckBox_HTTPS->checkState());
    ShowCertificates();
}

// Fields are written when edited, so that OK without edits gives the record back as it came.
void CHTTPSCfg::OnSlotSettings()
{
    // The port is required only while HTTPS is on; with it off, an empty field does not hold up
    // OK.
    if (m_pcheckBox_HTTPS->isChecked() && m_plineEdit_HTTPSPort->text().trimmed().isEmpty())
        return CRecordBinding::Refuse(m_plineEdit_HTTPSPort, tr("Port ranges from 0 to 65535."));
    std::span<uint8_t> bytes(m_struHttpsCfg);
    m_fields.Save(bytes, bytes);
    accept();
}

// A certificate the device holds shows its subject, which is then not edited; Create is offered only
// for one it does not hold, Remove only for one it does.
void CHTTPSCfg::ShowCertificates()
{
    const QDR_HTTPS_CERT_CFG& certificates = *Vexmira::AsBlock<const QDR_HTTPS_CERT_CFG>(m_struCertificates);
    // Each row ties a subject field of the record to its text box and buttons, so one loop serves
    // both kinds.
    const struct
    {
        Subject QDR_HTTPS_CERT_CFG::*pField;
        QTextEdit* pSubject;
        QToolButton* pCreate;
        QToolButton* pRemove;
    } rows[] = {
        {&QDR_HTTPS_CERT_CFG::selfSignedSubject, m_ptextEdit_SelfSigned, m_pbtnCreateSelfSigned,
         m_pbtnRemoveSelfSigned},
        {&QDR_HTTPS_CERT_CFG::requestSubject, m_ptextEdit_Request, m_pbtnCreateRequest, m_pbtnRemoveRequest}};
    for (const auto& row : rows)
    {
        const QString strSubject = DeviceTextToQString(certificates.*row.pField, true);
        const bool bHeld = !strSubject.isEmpty();
        // The box is rewritten when the device holds a subject, or when it was read-only, meaning
        // a subject shown earlier is now gone and must be cleared. An editable box with no stored
        // subject is left alone, so a refresh after an upload does not erase a subject being
        // typed. The test must come before setReadOnly changes the state it reads.
        if (bHeld || row.pSubject->isReadOnly())
            row.pSubject->setPlainText(strSubject);
        row.pSubject->setReadOnly(bHeld);
        row.pCreate->setEnabled(!bHeld && m_fnWriteCertificates != nullptr);
        row.pRemove->setEnabled(bHeld && m_fnWriteCertificates != nullptr);
    }
    // The signed certificate installed is named on its row; only one installed can be downloaded.
    const QString strSigned = DeviceTextToQString(certificates.signedSubject, true);
    const QString strTip =
        strSigned.isEmpty() ? tr("No signed certificate is installed.") : tr("Installed: %1").arg(strSigned);
    for (QWidget* pWidget : std::initializer_list<QWidget*>{m_pCertificatePath, m_pBtnCertificateDownload})
        pWidget->setToolTip(PlainToolTip(strTip));
    m_pCertificatePath->setEnabled(m_fnInstallCertificate != nullptr);
    m_pBtnCertificateUpload->setEnabled(m_fnInstallCertificate != nullptr);
    // Downloading needs an installed certificate as well as the callback, while uploading needs
    // only its callback.
    m_pBtnCertificateDownload->setEnabled(!strSigned.isEmpty() && m_fnReadCertificate != nullptr);
}

void CHTTPSCfg::Tell(QWidget* pNear, const QString& strText)
{
    // Returns nothing, which lets the slots leave with "return Tell(...)" in a single statement.
    CToolTip::ShowText(pNear->mapToGlobal(QPoint(0, 0)), strText, pNear);
}

void CHTTPSCfg::OnUploadCertificateClicked()
{
    using namespace HttpsRecord;
    const QString strPath = m_pCertificatePath->currentText().trimmed();
    if (strPath.isEmpty())
        return Tell(m_pCertificatePath, tr("Choose the signed certificate file first."));
    // Only a regular file is opened: a pipe or device would never end.
    QFile file(strPath);
    if (!QFileInfo(strPath).isFile() || !file.open(QIODevice::ReadOnly))
        return Tell(m_pCertificatePath, tr("The certificate file cannot be read."));
    // One byte beyond the limit is requested to detect a larger file without loading it whole: a
    // file of 70000 bytes yields 65537, which exceeds 65536 and is not parsed.
    const QByteArray bytes = file.read(MAX_FILE_BYTES + 1);
    QList<QSslCertificate> certificates;
    if (bytes.size() <= MAX_FILE_BYTES)
    {
        // PEM is tried first and DER only if that finds nothing, so the file's content decides and
        // its extension does not matter.
        certificates = QSslCertificate::fromData(bytes, QSsl::Pem);
        if (certificates.isEmpty())
            certificates = QSslCertificate::fromData(bytes, QSsl::Der);
    }
    // Exactly one certificate is accepted, so a PEM file holding a chain of two is refused. The
    // result is converted to DER whichever form the file had, and the size limit applies to that
    // form, not to the file.
    const QByteArray der = certificates.size() == 1 ? certificates.first().toDer() : QByteArray();
    if (der.isEmpty() || der.size() > MAX_DER_BYTES)
        return Tell(m_pCertificatePath, tr("The file is not a certificate."));
    if (!m_fnInstallCertificate || m_fnInstallCertificate(std::vector<uint8_t>(der.begin(), der.end())) != 0)
        return Tell(m_pBtnCertificateUpload, tr("Failed to install the certificate."));
    // The record is read back into a copy, so a failed read cannot leave m_struCertificates half
    // filled. Such a failure does not turn the finished installation into an error.
    CertificateRecord record = m_struCertificates;
    if (m_fnReadCertificates && m_fnReadCertificates(record) == 0)
        m_struCertificates = record;
    ShowCertificates();
    Tell(m_pBtnCertificateUpload, tr("The certificate is installed."));
}

void CHTTPSCfg::OnDownloadCertificateClicked()
{
    // The certificate is fetched before the file name is asked for, so a device failure is told
    // before the operator has chosen a place. An empty path means the choice was cancelled and
    // ends without a message.
    std::vector<uint8_t> vecDer;
    if (!m_fnReadCertificate || m_fnReadCertificate(vecDer) != 0 || vecDer.empty())
        return Tell(m_pBtnCertificateDownload, tr("Failed to read the certificate."));
    const QString strPath =
        CFileDialog::GetSaveFileName(this, tr("Signed Certificate"), QString(), tr("Certificate (*.pem)"),
                                     QStringLiteral("certificate.pem"));
    if (strPath.isEmpty())
        return;
    const QSslCertificate certificate(
        QByteArray(reinterpret_cast<const char*>(vecDer.data()), static_cast<qsizetype>(vecDer.size())),
        QSsl::Der);
    // Written whole or not at all: a half-written file would pass for a certificate.
    QSaveFile file(strPath);
    // The order matters: a null certificate stops the chain before the file is opened. QSaveFile
    // replaces the target only in commit, so a failure at an earlier step leaves an existing file
    // of that name as it was.
    if (certificate.isNull() || !file.open(QIODevice::WriteOnly) || file.write(certificate.toPem()) < 0 ||
        !file.commit())
        return Tell(m_pBtnCertificateDownload, tr("Failed to save the certificate."));
    Tell(m_pBtnCertificateDownload, tr("The certificate is saved."));
}

void CHTTPSCfg::WriteSubject(Subject QDR_HTTPS_CERT_CFG::*pField, bool bCreate, QTextEdit* pSubject)
{
    QWidget* pNear = pSubject;
    // Creating and removing share this method: creating stores the typed subject, removing stores
    // an empty one, which ShowCertificates then takes as not held.
    const std::string strBytes =
        bCreate ? QStringToStdString(pSubject->toPlainText().trimmed(), true) : std::string();
    // The length is counted in converted bytes, not characters, and one byte is kept for the
    // terminator: a field of 100 bytes would take at most 99. A removal has zero bytes and passes
    // both tests.
    QString strRefusal;
    if (bCreate && strBytes.empty())
        strRefusal = tr("Subject name cannot be empty.");
    else if (strBytes.size() >= sizeof(Subject))
        strRefusal = tr("Subject name is too long.");
    if (!strRefusal.isEmpty())
    {
        CToolTip::ShowText(pNear->mapToGlobal(QPoint(0, 0)), strRefusal, pNear);
        return;
    }
    // The change is made on a copy that replaces the held record only after the callback succeeds.
    // On failure the rows and the typed subject stay as they were.
    CertificateRecord record = m_struCertificates;
    char* pStored = Vexmira::AsBlock<QDR_HTTPS_CERT_CFG>(record)->*pField;
    // The whole field is zeroed first, so a shorter subject leaves no tail of the old one and
    // always ends in a zero byte.
    std::fill_n(pStored, sizeof(Subject), '\0');
    std::copy(strBytes.begin(), strBytes.end(), pStored);
    if (!m_fnWriteCertificates || m_fnWriteCertificates(record) != 0)
    {
        CToolTip::ShowText(pNear->mapToGlobal(QPoint(0, 0)), tr("Failed to save the certificate."), pNear);
        return;
    }
    m_struCertificates = record;
    ShowCertificates();
}

void CHTTPSCfg::OnCreateSelfSignedClicked()
{
    WriteSubject(&QDR_HTTPS_CERT_CFG::selfSignedSubject, true, m_ptextEdit_SelfSigned);
}

void CHTTPSCfg::OnRemoveSelfSignedClicked()
{
    WriteSubject(&QDR_HTTPS_CERT_CFG::selfSignedSubject, false, m_ptextEdit_SelfSigned);
}

void CHTTPSCfg::OnCreateRequestClicked()
{
    // The callback receives the whole certificate record, so the self-signed subject goes along as
    // currently held.
    WriteSubject(&QDR_HTTPS_CERT_CFG::requestSubject, true, m_ptextEdit_Request);
}

void CHTTPSCfg::OnRemoveRequestClicked()
{
    WriteSubject(&QDR_HTTPS_CERT_CFG::requestSubject, false, m_ptextEdit_Request);
}
