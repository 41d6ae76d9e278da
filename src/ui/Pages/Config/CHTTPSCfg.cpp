/*
 * Sets up the HTTPS form and keeps its widgets in public members. The constructor disables the
 * certificate buttons and connects the signals. After that the check box drives the port field,
 * and OK ends in reject, so a caller of exec sees the same result as for a cancelled dialog.
 */
#include "CHTTPSCfg.h"

#include "ui_CHTTPSCfg.h"

#include "NetDialogForm.h"

#include "Public/CIntValidator.h"
#include "Public/CPathComboBox.h"
#include "Public/CPushButton.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QToolButton>

CHTTPSCfg::CHTTPSCfg(QWidget* pParent) : CBaseDialog(pParent)
{
    auto* pForm = new QWidget(this);
    // The generated struct ends with the constructor; the widgets stay alive as children of pForm,
    // so the copied pointers remain valid.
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
    // The certificate actions have no device call behind them yet.
    for (QWidget* pButton : std::initializer_list<QWidget*>{
             m_pbtnCreateSelfSigned, m_pbtnRemoveSelfSigned, m_pbtnCreateRequest, m_pbtnRemoveRequest,
             m_pBtnCertificateUpload, m_pBtnCertificateDownload})
        pButton->setEnabled(false);
    SetContentWidget(pForm);
    // Wide enough for the labels and the certificate row whole.
    setFixedSize(600, 400);
    SetCloseBtnVisible(true);
    SetAutoAccept(false);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CHTTPSCfg::OnSlotSettings);
    // stateChanged reports changes alone, so until the first toggle the port field has the enabled
    // state that the form gave it.
    connect(m_pcheckBox_HTTPS, &QCheckBox::stateChanged, this, &CHTTPSCfg::OnHTTPSStateChanged);
    connect(m_pbtnCreateSelfSigned, &QToolButton::clicked, this, &CHTTPSCfg::OnCreateSelfSignedClicked);
}

CHTTPSCfg::~CHTTPSCfg() = default;

void CHTTPSCfg::OnHTTPSStateChanged(int iState)
{
    // A partial state leaves the port field as it is; checked enables it and unchecked disables
    // it.
    if (iState != Qt::PartiallyChecked)
        m_plineEdit_HTTPSPort->setEnabled(iState == Qt::Checked);
}

// No record holds the values: nothing is sent, and the dialog closes as rejected.
void CHTTPSCfg::OnSlotSettings()
{
    reject();
}

void CHTTPSCfg::OnCreateSelfSignedClicked() {}
