#include "CArrayQuickConfigDlg.h"

#include "ui_CArrayQuickConfigDlgClass.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/CapabilitySet/CDeviceOperationApp.h"
#include "Public/CRegExpValidator.h"
#include "Public/CToolTip.h"
#include "Public/UiUtilities.h"

#include <QKeyEvent>
#include <QTimer>

namespace
{

constexpr int kQuickPollMs = 100;
constexpr int kQuickNameBytes = 11;
constexpr size_t kQuickNameBuffer = 128;
constexpr uint32_t kQuickDone = 100;
constexpr uint32_t kQuickAbnormal = 400;

} // namespace

CArrayQuickConfigDlg::CArrayQuickConfigDlg(int32_t lUserID, QWidget* pParent)
    : CBaseDialog(pParent), m_pUi(std::make_unique<Ui::CArrayQuickConfigDlgClass>()), m_lUserID(lUserID)
{
    auto* pForm = new QWidget(this);
    m_pUi->setupUi(pForm);
    SetContentWidget(pForm);
    setFixedSize(400, 300);
    SetCloseBtnVisible(true);
    SetAutoClose(false);
    SetOkBtnEnable(true);
    m_pUi->m_pNameEdit->setValidator(new CRegExpValidator(kQuickNameBytes, m_pUi->m_pNameEdit));
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &CArrayQuickConfigDlg::OnQuickTimer);
    disconnect(OkButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(OkButton(), &QAbstractButton::clicked, this, &CArrayQuickConfigDlg::OnOK);
    disconnect(CancelButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(CancelButton(), &QAbstractButton::clicked, this, &CArrayQuickConfigDlg::OnClose);
    connect(CloseButton(), &QAbstractButton::clicked, this, &CArrayQuickConfigDlg::OnClose);
}

CArrayQuickConfigDlg::~CArrayQuickConfigDlg() = default;

void CArrayQuickConfigDlg::OnClose()
{
    if (m_lHandle < 0)
        reject();
}

void CArrayQuickConfigDlg::keyPressEvent(QKeyEvent* pEvent)
{
    switch (pEvent->key())
    {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        if (OkButton()->isEnabled())
            OnOK();
        return;
    default:
        CBaseDialog::keyPressEvent(pEvent);
    }
}

void CArrayQuickConfigDlg::OnOK()
{
    if (m_lHandle >= 0)
        return;
    QLineEdit* pName = m_pUi->m_pNameEdit;
    const QString strName = pName->text().trimmed();
    if (strName.isEmpty())
    {
        pName->setFocus();
        CToolTip::ShowText(pName->mapToGlobal(QPoint(0, 0)), tr("Name cannot be empty."), pName);
        return;
    }
    std::string strBytes = QStringToStdString(strName, true);
    if (strBytes.size() >= kQuickNameBuffer)
        strBytes.resize(kQuickNameBuffer - 1);
    ResetOperationError();
    const int32_t lHandle = Vexmira::CDeviceOperationApp().RaidFastConfig(m_lUserID, strBytes);
    if (lHandle < 0)
    {
        CBusinessInterfaceMgr::Instance()->ShowInformation(
            tr("Failed to quick create array.") + QLatin1Char(' ') + GetOperationErrorText(), this);
        return;
    }
    m_lHandle = lHandle;
    m_iFailedPolls = 0;
    OkButton()->setEnabled(false);
    m_pTimer->start(kQuickPollMs);
}

void CArrayQuickConfigDlg::OnQuickTimer()
{
    if (m_lHandle < 0)
        return;
    uint32_t nProgress = 0;
    ResetOperationError();
    if (!Vexmira::CDeviceOperationApp().FastConfigProcess(m_lHandle, &nProgress))
    {
        // A job the device no longer answers for ends as failed instead of holding the dialog for good.
        if (++m_iFailedPolls >= MAX_FAILED_POLLS)
            EndJob(0);
        return;
    }
    m_iFailedPolls = 0;
    if (nProgress < kQuickDone)
    {
        m_pUi->m_pStatusLabel->setText(tr("Device is quick-creating array now..."));
        m_pUi->m_pConfigProgressBar->setValue(static_cast<int>(nProgress));
        return;
    }
    EndJob(nProgress);
}

void CArrayQuickConfigDlg::EndJob(uint32_t nProgress)
{
    // The error text belongs to the last query, before the handle is closed.
    const QString strError = GetOperationErrorText();
    Vexmira::CDeviceOperationApp().CloseFastConfig(m_lHandle);
    m_lHandle = -1;
    if (m_pTimer->isActive())
        m_pTimer->stop();
    m_pUi->m_pConfigProgressBar->setValue(0);
    OkButton()->setEnabled(true);
    CBusinessInterfaceMgr* pNotices = CBusinessInterfaceMgr::Instance();
    QString strStatus;
    if (nProgress == kQuickDone)
    {
        strStatus = tr("Quick create array successfully.");
        pNotices->ShowInformationAtScreenRightBottom(strStatus, this, false);
    }
    else if (nProgress == kQuickAbnormal)
    {
        strStatus = tr("Quick create array abnormally.");
        pNotices->ShowInformation(strStatus + QLatin1Char(' ') + strError, this);
    }
    else
    {
        strStatus = tr("Failed to quick create array.");
        pNotices->ShowInformation(strStatus, this);
    }
    m_pUi->m_pStatusLabel->setText(strStatus);
}
