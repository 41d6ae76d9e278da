/*
 * Adds an NVR, modifies the one whose handle was passed in, or adds a list of discovered devices
 * under one login. The constructor picks add or modify, fills the form and connects OK to the
 * matching slot; a search that returns several devices switches adding to batch mode. Single add
 * and modify share ReadFields for validation and LoginAndReport for the login attempt, and then
 * bring the shared model and the remembered login up to date. Batch mode checks just the login and
 * hands the list to a worker behind a wait dialog. An NVR can vanish while the dialog is open.
 */
#include "CAddNvrDialog.h"

#include "ui_CAddDvrDialog.h"

#include "Alarm/Core/CAlarmMgr.h"
#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "Public/CIntValidator.h"
#include "Public/CRegExpValidator.h"
#include "Public/CToolTip.h"
#include "Public/Model/CModelMgr.h"
#include "Public/Model/CTempSettings.h"
#include "Public/Model/NVRModel.h"
#include "Public/OffGuiThread.h"
#include "Public/UiUtilities.h"
#include "pexd/CAddDeviceThread.h"
#include "pexd/COnlineDeviceDialog.h"

#include <QKeyEvent>

#include <string>

namespace
{

// The login refusals that mean the address reached the wrong device.
constexpr uint32_t ErrNotNVR = 0x50109;
constexpr uint32_t ErrNVRExists = 0x5010A;

// The cast yields null when the model manager has no model of this type under the key. The callers
// differ on that: OnAddNVR skips the model and goes on, OnModifyNVR treats it as a failed change.
NVRModel* SharedNVRModel()
{
    return qobject_cast<NVRModel*>(
        Vexmira::CSingleton<CModelMgr>::GetInstance()->GetModel(CModelMgr::NVRModelKey));
}

// Carries the outcome from the worker back to LoginAndReport. The defaults stand when the NVR
// could not be pinned: no login and error 0, which matches neither reported code, so a vanished
// NVR raises no message.
struct LoginResult
{
    bool bLogin = false;
    uint64_t u64Error = 0;
};

} // namespace

// m_bModify is settled here from the handle and not changed later, so a handle whose NVR has since
// gone still means modify, not add. The order below matters: DomainStateChanged clears the address
// and resets the port, so it has to run before the stored values are filled in.
CAddNvrDialog::CAddNvrDialog(const Vexmira::CHandle<Vexmira::CNVR>& hNVR, QWidget* pParent)
    : CBaseDialog(pParent, Part::BottomFrame | Part::OkButton | Part::CancelButton | Part::LeftButton),
      m_pUi(std::make_unique<Ui::AddDVRWidgetClass>()), m_hNVR(hNVR), m_bModify(!hNVR.IsEmpty())
{
    m_pUi->setupUi(m_pContentFrame);
    SetCloseBtnVisible(true);
    // Drops every receiver of the OK click, including any the base class connected, so that only
    // the slot connected below answers it. Otherwise another handler could close the dialog before
    // the input is checked.
    disconnect(OkButton(), &QPushButton::clicked, nullptr, nullptr);

    Ui::AddDVRWidgetClass& ui = *m_pUi;
    // These controls of the form have no part in this dialog. The casts are needed because a
    // braced list in a range-for must have one element type.
    for (QWidget* pWidget :
         {static_cast<QWidget*>(ui.m_pImportCheck), static_cast<QWidget*>(ui.m_pCheckAddThirdIPC),
          static_cast<QWidget*>(ui.m_pProTypeLabel), static_cast<QWidget*>(ui.m_pRadioBtnIPServer),
          static_cast<QWidget*>(ui.m_pRadioBtnEZDDNS), static_cast<QWidget*>(ui.m_pFactroyTypeLable),
          static_cast<QWidget*>(ui.m_pFactroyTypeCombox), static_cast<QWidget*>(ui.m_pThirdChannelNum),
          static_cast<QWidget*>(ui.m_pChannelNumberLineEdit)})
    {
        pWidget->hide();
    }
    ui.m_pNickNameLEdit->setValidator(new CRegExpValidator(32, ui.m_pNickNameLEdit));
    ui.m_pIpLEdit->setValidator(new CRegExpValidator(64, ui.m_pIpLEdit));
    ui.m_pPortLEdit->setMaxLength(5);
    // Zero can still be typed here; ReadFields refuses it, because it uses port 0 to mean "no
    // valid port".
    ui.m_pPortLEdit->setValidator(new CIntValidator(0, 65535, ui.m_pPortLEdit));
    ui.m_pDSLEdit->setValidator(new CRegExpValidator(255, ui.m_pDSLEdit));
    ui.m_pUserNameLEdit->setValidator(new CRegExpValidator(32, ui.m_pUserNameLEdit));
    ui.m_pPasswordLEdit->setMaxLength(16);
    ui.m_pDSLEdit->setPlaceholderText(QString());
    ui.m_pLabelDevName->setText(tr("Device ID:"));

    // Prefills the login last remembered by a successful add or change. Modify mode overwrites
    // both fields further down.
    CTempSettings* pRemembered = Vexmira::CSingleton<CTempSettings>::GetInstance();
    ui.m_pUserNameLEdit->setText(pRemembered->GetValue(CTempSettings::KeyNVRUser, QString()).toString());
    ui.m_pPasswordLEdit->setText(pRemembered->GetValue(CTempSettings::KeyNVRPassword, QString()).toString());

    if (!m_bModify)
    {
        ui.m_pDevSerialLabel->hide();
        ui.m_pDevSerialLEdit->hide();
        // Called directly because the check box is not connected yet, and setChecked(false) on a
        // box that is already clear would emit no signal anyway.
        DomainStateChanged(Qt::Unchecked);
        ui.m_pCheckDNS->setChecked(false);
        connect(OkButton(), &QPushButton::clicked, this, &CAddNvrDialog::OnAddNVR);
    }
    else
    {
        // Gone already: the form stays empty and OK changes nothing.
        Vexmira::tagNVRData struData;
        // Copies the whole record, so the pin is released at once and the form is filled from the
        // copy. The copy includes the password, which is why it is overwritten at the end of this
        // branch.
        if (const auto pNVR = m_hNVR.TryPin())
            struData = *pNVR->GetInfo();
        const bool bServer = struData.LoginType == Vexmira::CNVR::LOGIN_BY_IP_SERVER;
        DomainStateChanged(bServer ? Qt::Checked : Qt::Unchecked);
        ui.m_pCheckDNS->setChecked(bServer);
        ui.m_pLabelDevName->setVisible(bServer);
        ui.m_pDSLEdit->setVisible(bServer);
        // With an IP server the address field holds the server's address and the device is
        // identified by its ID; otherwise it holds the address of the NVR itself.
        ui.m_pIpLEdit->setText(LocalToQString(bServer ? struData.IPServerAddr : struData.Address));
        ui.m_pDSLEdit->setText(LocalToQString(struData.IDForLoginIPServer));
        // Brings the cursor to the start, so that a text longer than the field shows its beginning
        // rather than its end.
        ui.m_pDSLEdit->setCursorPosition(0);
        ui.m_pNickNameLEdit->setText(LocalToQString(struData.Name));
        ui.m_pPortLEdit->setText(QString::number(struData.Port));
        ui.m_pUserNameLEdit->setText(LocalToQString(struData.UserName));
        // The stored password is never shown: an empty field keeps it.
        ui.m_pPasswordLEdit->clear();
        ui.m_pPasswordLEdit->setPlaceholderText(tr("unchanged"));
        ui.m_pDevSerialLEdit->setText(LocalToQString(struData.Identifier));
        ui.m_pDevSerialLEdit->setCursorPosition(0);
        // Clears the password in the local copy only; the record inside the NVR is untouched, and
        // ReadFields reads it from there when the field is left empty.
        std::fill(std::begin(struData.UserPwd), std::end(struData.UserPwd), '\0');
        connect(OkButton(), &QPushButton::clicked, this, &CAddNvrDialog::OnModifyNVR);
    }

    // Connected only after the form is filled: the slot clears the address and sets the port to
    // 8000, which would wipe stored values if setChecked triggered it too late. From here on, a
    // toggle by the user does just that.
    connect(ui.m_pCheckDNS, &QCheckBox::stateChanged, this, &CAddNvrDialog::DomainStateChanged);
    connect(this, &CBaseDialog::SignalLeftBtnClicked, this, &CAddNvrDialog::PexdSearch);
    ui.m_pNickNameLEdit->setFocus();
    setFixedSize(355, 355);
}

CAddNvrDialog::~CAddNvrDialog() = default;

void CAddNvrDialog::SetAddressAndPort(const QString& strAddress, const QString& strPort)
{
    m_pUi->m_pIpLEdit->setText(strAddress);
    m_pUi->m_pPortLEdit->setText(strPort);
}

// Switches the labels and the device ID field between direct address and IP server. The address is
// cleared because the same field means something else in the other mode, and the port returns to
// 8000. The device ID is hidden but keeps its text, so switching back shows it again.
void CAddNvrDialog::DomainStateChanged(int iState)
{
    Ui::AddDVRWidgetClass& ui = *m_pUi;
    if (iState == Qt::Checked)
    {
        ui.labelIP_DNS->setText(tr("DNS Address:"));
        ui.m_pLabelDevName->show();
        ui.m_pDSLEdit->show();
    }
    else
    {
        ui.labelIP_DNS->setText(tr("Address:"));
        ui.m_pLabelDevName->hide();
        ui.m_pDSLEdit->hide();
    }
    ui.m_pIpLEdit->clear();
    ui.m_pPortLEdit->setText(QStringLiteral("8000"));
}

// Shows the text at the top left corner of the field, in screen coordinates. With bFocus false the
// tip appears but the cursor stays where the user left it.
void CAddNvrDialog::Refuse(QWidget* pField, const QString& strText, bool bFocus)
{
    if (bFocus)
        pField->setFocus();
    CToolTip::ShowText(pField->mapToGlobal(QPoint(0, 0)), strText, nullptr);
}

// Fills fields from the form and returns true only if no check refuses them. It also returns
// false, without a tip, when the NVR being modified has gone. The password is not trimmed, since
// spaces may belong to it.
bool CAddNvrDialog::ReadFields(Fields& fields)
{
    Ui::AddDVRWidgetClass& ui = *m_pUi;
    fields.strName = ui.m_pNickNameLEdit->text().trimmed();
    fields.strAddress = ui.m_pIpLEdit->text().trimmed();
    bool bNumber = false;
    const uint uPort = ui.m_pPortLEdit->text().trimmed().toUInt(&bNumber);
    // Text that is no number or is too large becomes 0, which the last check refuses. For example
    // "70000" parses but exceeds 65535, so wPort is 0, while "8000" is kept as 8000.
    fields.wPort = bNumber && uPort <= 65535 ? static_cast<uint16_t>(uPort) : 0;
    fields.strUser = ui.m_pUserNameLEdit->text().trimmed();
    fields.strPassword = ui.m_pPasswordLEdit->text();
    fields.strDeviceID = ui.m_pDSLEdit->text().trimmed();
    const bool bServer = ui.m_pCheckDNS->isChecked();

    QString strOwnName;
    // Stays -1 when adding, so that a registered NVR found at the same address counts as another
    // one. In modify mode it is the LSH of the NVR itself, which lets its own address pass.
    int32_t iOwnLSH = -1;
    bool bKeepPassword = false;
    if (m_bModify)
    {
        const auto pNVR = m_hNVR.TryPin();
        if (!pNVR)
            return false;
        strOwnName = LocalToQString(pNVR->GetInfo()->Name);
        iOwnLSH = pNVR->GetInfo()->LSH;
        // An empty field keeps the stored password, which never left the module.
        if (fields.strPassword.isEmpty())
        {
            fields.strPassword = QString::fromUtf8(pNVR->GetInfo()->UserPwd);
            bKeepPassword = true;
            fields.bKeptPassword = true;
        }
    }
    Vexmira::CNVRMgr* pNVRs = Vexmira::CSingleton<Vexmira::CNVRMgr>::GetInstance();
    const auto nameTaken = [&]
    {
        if (m_bModify && fields.strName == strOwnName)
            return false;
        return !pNVRs->GetNVRByName(QStringToStdString(fields.strName)).IsEmpty();
    };
    // Looks up address and port together, so the same address with a different port is judged
    // separately. An NVR that goes between the lookup and the pin no longer blocks the address.
    const auto addressTaken = [&]
    {
        const Vexmira::CHandle<Vexmira::CNVR> hFound =
            pNVRs->GetNVRByAddress(QStringToStdString(fields.strAddress), fields.wPort);
        if (hFound.IsEmpty())
            return false;
        const auto pFound = hFound.TryPin();
        return pFound && pFound->GetInfo()->LSH != iOwnLSH;
    };
    const QLatin1Char quote('\'');
    // Every condition is evaluated while the array is built, before the loop looks at the first
    // row. That is why the lookups guard themselves against empty text instead of relying on an
    // earlier row. The order of the rows decides which refusal is shown: with both name and
    // address empty, only the one for the name appears.
    const struct
    {
        bool bRefused;
        QWidget* pField;
        QString strText;
    } checks[] = {
        {fields.strName.isEmpty(), ui.m_pNickNameLEdit, tr("Nick name cannot be empty.")},
        {!fields.strName.isEmpty() && nameTaken(), ui.m_pNickNameLEdit, tr("This nick name already exist.")},
        {fields.strAddress.isEmpty(), ui.m_pIpLEdit, tr("Address cannot be empty.")},
        {fields.strAddress.contains(quote), ui.m_pIpLEdit,
         tr("Address cannot contain the following symbol (').")},
        {!bServer && !fields.strAddress.isEmpty() && addressTaken(), ui.m_pIpLEdit,
         tr("This NVR already exist.")},
        {bServer && fields.strDeviceID.isEmpty(), ui.m_pDSLEdit,
         tr("Device identification cannot be empty.")},
        {bServer && fields.strDeviceID.contains(quote), ui.m_pDSLEdit,
         tr("Device identification cannot contain the following symbol (').")},
        {fields.strUser.isEmpty(), ui.m_pUserNameLEdit, tr("User name cannot be empty.")},
        {fields.strUser.contains(quote), ui.m_pUserNameLEdit,
         tr("User name cannot contain the following symbol (').")},
        {fields.strPassword.isEmpty(), ui.m_pPasswordLEdit, tr("Password cannot be empty.")},
        {!bKeepPassword && fields.strPassword.contains(quote), ui.m_pPasswordLEdit,
         tr("Password cannot contain the following symbol (').")},
        {fields.wPort == 0, ui.m_pPortLEdit, tr("Port No. ranges from 1 to 65535.")},
    };
    for (const auto& check : checks)
    {
        if (check.bRefused)
        {
            // In modify mode a refused port shows its tip without moving the focus; every other
            // refusal moves it to the field concerned.
            Refuse(check.pField, check.strText, !(m_bModify && check.pField == ui.m_pPortLEdit));
            return false;
        }
    }
    return true;
}

// The lambda takes the handle by value and pins it in the worker, so the NVR is held for the
// length of the login. The error code is read under the same pin, right after the attempt. Nothing
// is returned: callers carry on whether or not the login succeeded.
void CAddNvrDialog::LoginAndReport(const Vexmira::CHandle<Vexmira::CNVR>& hNVR, const QString& strName)
{
    WaitDialogOptions options{tr("Logging in...")};
    const std::optional<LoginResult> result = RunBehindWaitDialog(this, options,
                                                                  [hNVR]
                                                                  {
                                                                      LoginResult out;
                                                                      if (const auto pNVR = hNVR.TryPin())
                                                                      {
                                                                          out.bLogin = pNVR->Login();
                                                                          out.u64Error = pNVR->GetErrorCode();
                                                                      }
                                                                      return out;
                                                                  });
    if (!result || result->bLogin)
        return;
    // Only the low 32 bits are compared, so whatever the upper half carries does not hide a match:
    // 0x700050109 gives 0x50109 and counts as ErrNotNVR. The message still receives the full
    // 64-bit value.
    const uint32_t uLow = static_cast<uint32_t>(result->u64Error & 0xFFFFFFFFu);
    // Any other failure is retried later by the login thread; these two need the operator.
    if (uLow == ErrNotNVR || uLow == ErrNVRExists)
        CBusinessInterfaceMgr::Instance()->ShowErrorInformation(result->u64Error, strName, QString(),
                                                                parentWidget());
}

void CAddNvrDialog::OnAddNVR()
{
    Fields fields;
    if (!ReadFields(fields))
        return;
    NVRModel* pModel = SharedNVRModel();
    Vexmira::CNVRMgr* pNVRs = Vexmira::CSingleton<Vexmira::CNVRMgr>::GetInstance();
    const std::string strName = QStringToStdString(fields.strName);
    const std::string strUser = QStringToStdString(fields.strUser);
    std::string strPassword = fields.strPassword.toStdString();
    Vexmira::CHandle<Vexmira::CNVR> hNVR;
    // Chooses one of three ways to register. The check box wins, and the address is then that of
    // the IP server; otherwise a valid IPv4 text is taken as an address and anything else as a
    // host name.
    if (m_pUi->m_pCheckDNS->isChecked())
        hNVR = pNVRs->AddNVRByIPServer(strName, fields.wPort, strUser, strPassword,
                                       QStringToStdString(fields.strAddress),
                                       QStringToStdString(fields.strDeviceID));
    else if (IsValidIPv4(fields.strAddress))
        hNVR = pNVRs->AddNVRByAddress(strName, QStringToStdString(fields.strAddress), fields.wPort, strUser,
                                      strPassword);
    else
        hNVR = pNVRs->AddNVRByHostName(strName, QStringToStdString(fields.strAddress), fields.wPort, strUser,
                                       strPassword);
    // Overwrites this copy as soon as the manager has been called. The copy in fields is still
    // needed for RememberNVRLogin.
    std::fill(strPassword.begin(), strPassword.end(), '\0');
    if (hNVR.IsEmpty())
    {
        reject();
        return;
    }
    // A failed login does not undo the registration: the NVR still enters the model, is armed, and
    // its login is remembered as the default for the next add.
    LoginAndReport(hNVR, fields.strName);
    if (pModel != nullptr)
        pModel->AddNVR(hNVR);
    Vexmira::CSingleton<Vexmira::CAlarmMgr>::GetInstance()->ArmNVR(hNVR);
    Vexmira::CSingleton<CTempSettings>::GetInstance()->RememberNVRLogin(fields.strUser, fields.strPassword);
    accept();
}

void CAddNvrDialog::OnModifyNVR()
{
    Fields fields;
    if (!ReadFields(fields))
        return;
    const Vexmira::CHandle<Vexmira::CNVR> hNVR = m_hNVR;
    NVRModel* pModel = SharedNVRModel();
    try
    {
        const std::string strName = QStringToStdString(fields.strName);
        const std::string strUser = QStringToStdString(fields.strUser);
        std::string strPassword = fields.strPassword.toStdString();
        // Ends the session opened with the old settings before they are replaced; LoginAndReport
        // opens one with the new settings once they are stored.
        hNVR->Logout();
        bool bModified = false;
        if (m_pUi->m_pCheckDNS->isChecked())
            bModified = hNVR->ModifyByIPServer(strName, fields.wPort, strUser, strPassword,
                                               QStringToStdString(fields.strAddress),
                                               QStringToStdString(fields.strDeviceID));
        else if (IsValidIPv4(fields.strAddress))
            bModified = hNVR->ModifyByAddress(strName, QStringToStdString(fields.strAddress), fields.wPort,
                                              strUser, strPassword);
        else
            bModified = hNVR->ModifyByHostName(strName, QStringToStdString(fields.strAddress), fields.wPort,
                                               strUser, strPassword);
        std::fill(strPassword.begin(), strPassword.end(), '\0');
        if (!bModified)
        {
            reject();
            return;
        }
        LoginAndReport(hNVR, fields.strName);
        if (pModel == nullptr || !pModel->UpdateNVR(hNVR))
        {
            reject();
            return;
        }
        // A kept password stays in the module: the next dialog is not offered it.
        Vexmira::CSingleton<CTempSettings>::GetInstance()->RememberNVRLogin(
            fields.strUser, fields.bKeptPassword ? QString() : fields.strPassword);
        accept();
    }
    catch (const Vexmira::CHandleException&)
    {
        // The NVR went meanwhile.
        reject();
    }
}

void CAddNvrDialog::PexdSearch()
{
    // An empty list leaves the form as it is. One device fills the form, and so does the first of
    // three when modifying; three when adding switch to batch mode.
    const QList<PEXD_DEVICE_INFO> lstChosen = COnlineDeviceDialog::Choose(COnlineDeviceDialog::NVRs, this);
    Ui::AddDVRWidgetClass& ui = *m_pUi;
    // Modify mode changes one NVR: of several found devices it takes the first.
    if (lstChosen.size() == 1 || (lstChosen.size() > 1 && m_bModify))
    {
        const PEXD_DEVICE_INFO& info = lstChosen.first();
        if (ui.m_pCheckDNS->isChecked())
        {
            // The address found is that of the device, not of the IP server, so it is not used
            // here. The serial number serves as the device ID, and the user has to enter the
            // server's address.
            ui.m_pIpLEdit->clear();
            ui.m_pPortLEdit->setText(QStringLiteral("8000"));
            ui.m_pDSLEdit->setText(LocalToQString(info.szSerialNO));
            ui.m_pDSLEdit->setCursorPosition(0);
        }
        else
        {
            SetAddressAndPort(LocalToQString(info.szIPv4Address), QString::number(info.iPort));
        }
        ui.m_pNickNameLEdit->setFocus();
    }
    else if (lstChosen.size() > 1)
    {
        SetBatchMode();
        SetDeviceList(lstChosen);
    }
}

// Leaves just the login fields and reroutes OK. The search button is hidden as well, so the list
// cannot be replaced by another search. The list itself comes separately through SetDeviceList and
// must be set before OK is pressed.
void CAddNvrDialog::SetBatchMode()
{
    Ui::AddDVRWidgetClass& ui = *m_pUi;
    for (QWidget* pWidget : {static_cast<QWidget*>(ui.label_2), static_cast<QWidget*>(ui.m_pNickNameLEdit),
                             static_cast<QWidget*>(ui.labelIP_DNS), static_cast<QWidget*>(ui.m_pIpLEdit),
                             static_cast<QWidget*>(ui.labelPort), static_cast<QWidget*>(ui.m_pPortLEdit),
                             static_cast<QWidget*>(ui.m_pLabelDevName), static_cast<QWidget*>(ui.m_pDSLEdit),
                             static_cast<QWidget*>(ui.m_pCheckDNS), static_cast<QWidget*>(LeftButton())})
    {
        pWidget->hide();
    }
    ui.m_pUserNameLEdit->setFocus();
    setFixedSize(320, 200);
    m_bBatch = true;
    disconnect(OkButton(), &QPushButton::clicked, this, &CAddNvrDialog::OnAddNVR);
    // The unique connection keeps a second call of SetBatchMode from connecting the slot twice,
    // which would run the whole batch twice on one click.
    connect(OkButton(), &QPushButton::clicked, this, &CAddNvrDialog::OnBatchAddNVR, Qt::UniqueConnection);
}

void CAddNvrDialog::SetDeviceList(const QList<PEXD_DEVICE_INFO>& lstDevices)
{
    m_lstDevices = lstDevices;
}

void CAddNvrDialog::OnBatchAddNVR()
{
    Ui::AddDVRWidgetClass& ui = *m_pUi;
    // Both values are copied before accept(), because done() clears the password field.
    const QString strUser = ui.m_pUserNameLEdit->text().trimmed();
    const QString strPassword = ui.m_pPasswordLEdit->text();
    const CAddDeviceThread::LoginRefusal refusal = CAddDeviceThread::CheckLogin(strUser, strPassword);
    if (!refusal.strText.isEmpty())
    {
        Refuse(refusal.iField == 0 ? static_cast<QWidget*>(ui.m_pUserNameLEdit) : ui.m_pPasswordLEdit,
               refusal.strText);
        return;
    }
    accept();
    // Shared with the lambda, so the adder outlives this method if the wait is cancelled while the
    // worker is still busy.
    auto pAdder =
        std::make_shared<CAddDeviceThread>(m_lstDevices, strUser, strPassword, CAddDeviceThread::NVRS, false);
    WaitDialogOptions options{tr("Adding...")};
    options.bCancelAllowed = true;
    const std::optional<CAddDeviceThread::Outcome> outcome =
        RunBehindWaitDialog(this, options, [pAdder] { return pAdder->Run(); });
    if (!outcome)
    {
        // The worker ends after the NVR in hand; what it reports is dropped.
        pAdder->Stop();
        return;
    }
    OnAddEnd(outcome->addedKeys, outcome->failedAddresses, outcome->bLimitReached);
}

void CAddNvrDialog::OnAddEnd(const QList<uint>&, const QStringList& lstFailed, bool bLimitReached)
{
    // The parent is used because this dialog was already closed before the batch started.
    CAddDeviceThread::ReportOutcome(lstFailed, bLimitReached, parentWidget());
}

// Return, Enter and Select go straight to the slot that the OK button would trigger, and are not
// passed to the base class. The mode tests here must therefore stay in step with the connections
// of OkButton.
void CAddNvrDialog::keyPressEvent(QKeyEvent* pEvent)
{
    switch (pEvent->key())
    {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        if (m_bModify)
            OnModifyNVR();
        else if (m_bBatch)
            OnBatchAddNVR();
        else
            OnAddNVR();
        return;
    default:
        CBaseDialog::keyPressEvent(pEvent);
    }
}

// In QDialog both accept() and reject() end here, so the password field is emptied however the
// dialog closes. Code that needs the password has to read it beforehand.
void CAddNvrDialog::done(int iResult)
{
    m_pUi->m_pPasswordLEdit->clear();
    CBaseDialog::done(iResult);
}

#include "moc_CAddNvrDialog.cpp"
