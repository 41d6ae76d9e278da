#pragma once

#include "Public/CBaseDialog.h"

class CPathComboBox;
class CPushButton;
class QCheckBox;
class QLineEdit;
class QTextEdit;
class QToolButton;

// The device's HTTPS service: on or off, its port and its certificates. No record holds these here:
// OK closes the dialog as Cancel does, nothing is sent, and the certificate buttons, which have no
// action yet, are disabled.
class CHTTPSCfg : public CBaseDialog
{
    Q_OBJECT

public:
    explicit CHTTPSCfg(QWidget* pParent = nullptr);
    ~CHTTPSCfg() override;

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
};
