#include "CHTTPSCfg.h"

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
    using NetDialogForm::NewLabel;
    auto* pForm = new QWidget(this);
    pForm->setObjectName(QStringLiteral("CHTTPSCfg"));
    auto* pGrid = new QGridLayout(pForm);
    pGrid->setSpacing(6);
    pGrid->setContentsMargins(11, 11, 11, 11);
    const auto label = [pForm](const QString& strText, const char* pszName)
    {
        QLabel* pLabel = NewLabel(pForm, strText, 0, pszName);
        pLabel->setMinimumWidth(std::min(180, pLabel->sizeHint().width()));
        pLabel->setMaximumWidth(180);
        return pLabel;
    };
    const auto heading = [pForm, pGrid](const QString& strText, int iRow)
    {
        auto* pLabel = new QLabel(strText, pForm);
        pLabel->setStyleSheet(QStringLiteral("color: rgb(88, 166, 220);"));
        pLabel->setMinimumSize(160, 24);
        auto* pLine = new QFrame(pForm);
        pLine->setFrameShape(QFrame::HLine);
        pGrid->addWidget(pLabel, iRow, 0);
        pGrid->addWidget(pLine, iRow, 1, 1, 4);
    };
    const auto tool = [pForm](const QString& strText, const char* pszName)
    {
        auto* pButton = new QToolButton(pForm);
        pButton->setText(strText);
        pButton->setObjectName(QString::fromLatin1(pszName));
        pButton->setMinimumSize(95, 23);
        return pButton;
    };
    const auto text = [pForm](const char* pszName)
    {
        auto* pEdit = new QTextEdit(pForm);
        pEdit->setObjectName(QString::fromLatin1(pszName));
        pEdit->setFixedHeight(48);
        return pEdit;
    };
    const auto push = [pForm](const QString& strText, const char* pszName)
    {
        auto* pButton = new CPushButton(pForm);
        pButton->setText(strText);
        pButton->setObjectName(QString::fromLatin1(pszName));
        pButton->setMinimumWidth(95);
        pButton->setMaximumWidth(110);
        return pButton;
    };
    m_pcheckBox_HTTPS = new QCheckBox(tr("Enable HTTPS"), pForm);
    m_pcheckBox_HTTPS->setObjectName(QStringLiteral("m_pcheckBox_HTTPS"));
    pGrid->addWidget(m_pcheckBox_HTTPS, 0, 0, 1, 5);
    m_plineEdit_HTTPSPort = NetDialogForm::NewEdit(pForm, "m_plineEdit_HTTPSPort", 0, 0);
    m_plineEdit_HTTPSPort->setValidator(new CIntValidator(0, 65535, m_plineEdit_HTTPSPort));
    m_plineEdit_HTTPSPort->setToolTip(tr("Port ranges from 0 to 65535."));
    pGrid->addWidget(label(tr("HTTPS Port:"), "m_plabel_CertCA_3"), 1, 0);
    pGrid->addWidget(m_plineEdit_HTTPSPort, 1, 1, 1, 2);
    heading(tr("Self-signed Certificate"), 2);
    m_pbtnCreateSelfSigned = tool(tr("Create"), "m_pbtnCreateSelfSigned");
    m_pbtnRemoveSelfSigned = tool(tr("Remove"), "m_pbtnRemoveSelfSigned");
    pGrid->addWidget(label(tr("Self-signed Certificate:"), "m_plabel_CertCA_2"), 3, 0);
    pGrid->addWidget(m_pbtnCreateSelfSigned, 3, 1);
    pGrid->addWidget(m_pbtnRemoveSelfSigned, 3, 2);
    m_ptextEdit_SelfSigned = text("m_ptextEdit_SelfSigned");
    pGrid->addWidget(label(tr("Subject Name:"), "m_plabel_CertCA_4"), 4, 0);
    pGrid->addWidget(m_ptextEdit_SelfSigned, 4, 1, 1, 4);
    heading(tr("Certificate Request"), 5);
    m_pbtnCreateRequest = tool(tr("Create"), "m_pbtnCreateRequest");
    m_pbtnRemoveRequest = tool(tr("Remove"), "m_pbtnRemoveRequest");
    pGrid->addWidget(label(tr("Certificate Request:"), "m_plabel_CertCA_6"), 6, 0);
    pGrid->addWidget(m_pbtnCreateRequest, 6, 1);
    pGrid->addWidget(m_pbtnRemoveRequest, 6, 2);
    m_ptextEdit_Request = text("m_ptextEdit_Request");
    pGrid->addWidget(label(tr("Subject Name:"), "m_plabel_CertCA_5"), 7, 0);
    pGrid->addWidget(m_ptextEdit_Request, 7, 1, 1, 4);
    m_pCertificatePath = new CPathComboBox(pForm);
    m_pCertificatePath->setObjectName(QStringLiteral("m_pCertificatePath"));
    m_pBtnCertificateUpload = push(tr("Upload"), "m_pBtnCertificateUpload");
    m_pBtnCertificateDownload = push(tr("Download"), "m_pBtnCertificateDownload");
    pGrid->addWidget(label(tr("Install Signed Certificate:"), "m_plabel_CertCA"), 8, 0);
    pGrid->addWidget(m_pCertificatePath, 8, 1, 1, 2);
    pGrid->addWidget(m_pBtnCertificateUpload, 8, 3);
    pGrid->addWidget(m_pBtnCertificateDownload, 8, 4);
    // The certificate actions have no device call behind them yet.
    for (QWidget* pButton : std::initializer_list<QWidget*>{m_pbtnCreateSelfSigned, m_pbtnRemoveSelfSigned,
                                                            m_pbtnCreateRequest, m_pbtnRemoveRequest,
                                                            m_pBtnCertificateUpload, m_pBtnCertificateDownload})
        pButton->setEnabled(false);
    SetContentWidget(pForm);
    // Wide enough for the labels and the certificate row whole.
    setFixedSize(600, 400);
    SetCloseBtnVisible(true);
    SetAutoAccept(false);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CHTTPSCfg::OnSlotSettings);
    connect(m_pcheckBox_HTTPS, &QCheckBox::stateChanged, this, &CHTTPSCfg::OnHTTPSStateChanged);
    connect(m_pbtnCreateSelfSigned, &QToolButton::clicked, this, &CHTTPSCfg::OnCreateSelfSignedClicked);
}

CHTTPSCfg::~CHTTPSCfg() = default;

void CHTTPSCfg::OnHTTPSStateChanged(int iState)
{
    if (iState != Qt::PartiallyChecked)
        m_plineEdit_HTTPSPort->setEnabled(iState == Qt::Checked);
}

// No record holds the values: nothing is sent, and the dialog closes as rejected.
void CHTTPSCfg::OnSlotSettings()
{
    reject();
}

void CHTTPSCfg::OnCreateSelfSignedClicked() {}
