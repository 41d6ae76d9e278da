#pragma once

#include "Public/CFieldBinding.h"

#include "Public/CBaseDialog.h"

#include <quadrel/QuadrelDeviceConfig.h>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class CPathComboBox;
class CPushButton;
class QCheckBox;
class QLineEdit;
class QTextEdit;
class QToolButton;

// The device's HTTPS service: on or off, its port and its certificates. The opener copies the device's
// service record and certificate record in, gives the dialog the calls that write and read the
// certificate record and install and read the signed certificate, calls ShowSettings and runs the
// dialog. OK writes the edited fields of the service record and accepts; the certificate buttons act on
// the device at once: create or remove the self-signed certificate and the certificate request under
// the subject typed, upload the signed certificate file chosen (checked as one X.509 certificate, PEM
// or DER, before it is sent) and download the installed one to a PEM file.
class CHTTPSCfg : public CBaseDialog
{
    Q_OBJECT

public:
    static constexpr size_t RECORD_BYTES = sizeof(QDR_HTTPS_CFG);
    static constexpr size_t CERTIFICATE_BYTES = sizeof(QDR_HTTPS_CERT_CFG);
    using CertificateRecord = std::array<uint8_t, CERTIFICATE_BYTES>;

    explicit CHTTPSCfg(QWidget* pParent = nullptr);
    ~CHTTPSCfg() override;

    void ShowSettings();

    std::array<uint8_t, RECORD_BYTES> m_struHttpsCfg{};
    CertificateRecord m_struCertificates{};
    CRecordBinding m_fields; // the widgets over the record
    // Writes the certificate record to the device, reads it again: 0 or the error.
    std::function<int(const CertificateRecord&)> m_fnWriteCertificates;
    std::function<int(CertificateRecord&)> m_fnReadCertificates;
    // Installs DER bytes as the device's signed certificate, reads the installed one (empty when none):
    // 0 or the error.
    std::function<int(const std::vector<uint8_t>&)> m_fnInstallCertificate;
    std::function<int(std::vector<uint8_t>&)> m_fnReadCertificate;

    QCheckBox* m_pcheckBox_HTTPS = nullptr;
    QLineEdit* m_plineEdit_HTTPSPort = nullptr;
    QToolButton* m_pbtnCreateSelfSigned = nullptr;
    QToolButton* m_pbtnRemoveSelfSigned = nullptr;
    QTextEdit* m_ptextEdit_SelfSigned = nullptr;
    QToolButton* m_pbtnCreateRequest = nullptr;
    QToolButton* m_pbtnRemoveRequest = nullptr;
    QTextEdit* m_ptextEdit_Request = nullptr;
    CPathComboBox* m_pCertificatePath = nullptr;
    CPushButton* m_pBtnCertificateUpload = nullptr;
    CPushButton* m_pBtnCertificateDownload = nullptr;

public slots:
    void OnHTTPSStateChanged(int iState);
    void OnSlotSettings();
    void OnCreateSelfSignedClicked();
    void OnRemoveSelfSignedClicked();
    void OnCreateRequestClicked();
    void OnRemoveRequestClicked();
    void OnUploadCertificateClicked();
    void OnDownloadCertificateClicked();

private:
    void ShowCertificates();
    // Writes the certificate record with the subject at nOffset: the one typed, or none to remove it.
    using Subject = decltype(QDR_HTTPS_CERT_CFG::selfSignedSubject);
    void WriteSubject(Subject QDR_HTTPS_CERT_CFG::*pField, bool bCreate, QTextEdit* pSubject);
    void Tell(QWidget* pNear, const QString& strText);
};
