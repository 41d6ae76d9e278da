/*
 * Runs the dialog that registers a device or changes a registered one. The constructor fixes the
 * mode by whether its handle is empty, prepares the form and ties OK to the matching handler,
 * which keyPressEvent repeats for the Enter keys. Single adds and changes pass through ReadFields,
 * then the device manager or the device handle, then LoginAndReport; accept comes after these
 * steps. A search that returns several devices while adding switches the dialog to batch mode,
 * where the found list and one login go to a CAddDeviceThread behind a wait dialog. The check
 * boxes are shared state: their slots clear and relabel the address fields, and OnModifyDVR reads
 * them to choose how the device is changed.
 */
#include "CAddDvrDialog.h"

#include "ui_CAddDvrDialog.h"

#include "Alarm/Core/CAlarmMgr.h"
#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "CDeviceLoginJob.h"
#include "InfoMgr/CWorkStateMgr.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "InfoMgr/UserMgr/RightCheck.h"
#include "Public/CErrorCodeTranslator.h"
#include "Public/CIntValidator.h"
#include "Public/COfferedTextFilter.h"
#include "Public/CRegExpValidator.h"
#include "Public/CToolTip.h"
#include "Public/ClientConfigList.h"
#include "Public/Model/CModelMgr.h"
#include "Public/Model/CTempSettings.h"
#include "Public/Model/DeviceModel.h"
#include "Public/OffGuiThread.h"
#include "Public/UiUtilities.h"
#include "Shell/DeviceBroadCastModel.h"
#include "WalluxBridge/CWalluxBridge.h"
#include "pexd/CAddDeviceThread.h"
#include "pexd/COnlineDeviceDialog.h"

#include <QKeyEvent>

#include <map>
#include <string>

namespace
{

// Null when the manager holds no model under this key or one of another type, since qobject_cast
// then yields null. Both callers test for that and carry on without updating the list.
DeviceModel* SharedDeviceModel()
{
    return qobject_cast<DeviceModel*>(
        Vexmira::CSingleton<CModelMgr>::GetInstance()->GetModel(CModelMgr::DeviceModelKey));
}

// Decides whether a typed address is stored as an address or as a host name. A text that is
// neither IPv4 nor IPv6, such as "office", takes the host name path and passes through
// StoredHostName.
bool IsIPAddress(const QString& strAddress)
{
    return IsValidIPv4(strAddress) || IsValidIPv6(strAddress);
}

} // namespace

// The mode is set in the initializer list because DomainStateChanged and
// ThirdPartyIPCStateChanged, called from the body, already read m_bModify. It does not change
// afterwards.
CAddDvrDialog::CAddDvrDialog(const Vexmira::CHandle<Vexmira::CDevice>& hDevice, QWidget* pParent)
    : CBaseDialog(pParent, Part::BottomFrame | Part::OkButton | Part::CancelButton | Part::LeftButton),
      m_pUi(std::make_unique<Ui::AddDVRWidgetClass>()), m_hDevice(hDevice), m_bModify(!hDevice.IsEmpty())
{
    // Creates the widgets, so it has to precede any use of the ui members below.
    m_pUi->setupUi(m_pContentFrame);
    SetCloseBtnVisible(true);
    // OK does what the mode needs, nothing else.
    disconnect(OkButton(), &QPushButton::clicked, nullptr, nullptr);

    Ui::AddDVRWidgetClass& ui = *m_pUi;
    ui.m_pNickNameLEdit->setValidator(new CRegExpValidator(32, ui.m_pNickNameLEdit));
    ui.m_pIpLEdit->setValidator(new CRegExpValidator(64, ui.m_pIpLEdit));
    ui.m_pPortLEdit->setMaxLength(5);
    // The length limit of 5 fits the largest port, 65535. The validator restrains typing, but
    // ReadFields checks the value again because an empty or unfinished number can still be in the
    // field when OK is pressed. The field is the validator's parent and deletes it.
    ui.m_pPortLEdit->setValidator(new CIntValidator(1, 65535, ui.m_pPortLEdit));
    ui.m_pPortLEdit->setToolTip(tr("Port No. ranges from 1 to 65535."));
    ui.m_pDSLEdit->setValidator(new CRegExpValidator(255, ui.m_pDSLEdit));
    ui.m_pUserNameLEdit->setValidator(new CRegExpValidator(32, ui.m_pUserNameLEdit));
    ui.m_pPasswordLEdit->setMaxLength(16);
    ui.m_pChannelNumberLineEdit->setMaxLength(2);
    ui.m_pChannelNumberLineEdit->setValidator(new CIntValidator(1, 64, ui.m_pChannelNumberLineEdit));
    ui.m_pChannelNumberLineEdit->setToolTip(tr("Channel No. ranges from 1 to 64."));
    // No built-in password is offered: the login remembered for this run, else "admin" and none.
    QString strOfferedUser;
    QString strOfferedPassword;
    Vexmira::CSingleton<CTempSettings>::GetInstance()->GetOfferedDeviceLogin(strOfferedUser,
                                                                             strOfferedPassword);
    ui.m_pUserNameLEdit->setText(strOfferedUser);
    COfferedTextFilter::Offer(ui.m_pPasswordLEdit, strOfferedPassword);
    // Has to run before ThirdPartyIPCStateChanged below, which looks up the device's maker in the
    // map filled here.
    FillFactoryTypes();

    if (!m_bModify)
    {
        ui.m_pDevSerialLabel->hide();
        ui.m_pDevSerialLEdit->hide();
        // Without the group management right the box is visible but unticked and disabled, so
        // IsImportToGroup gives false and a batch is started without the import.
        const bool bImport = Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance()->HasRight(
            Vexmira::RIGHT_GROUP_MANAGEMENT, -1);
        ui.m_pImportCheck->show();
        ui.m_pImportCheck->setEnabled(bImport);
        ui.m_pImportCheck->setChecked(bImport);
        // The slots are called directly because their signals are not connected yet. This one sets
        // the plain address form with port 8000.
        DomainStateChanged(Qt::Unchecked);
        ThirdPartyIPCStateChanged(Qt::Unchecked);
        connect(OkButton(), &QPushButton::clicked, this, &CAddDvrDialog::OnAddDVR);
        ui.m_pCheckDNS->setChecked(false);
        ui.m_pCheckAddThirdIPC->setChecked(false);
    }
    else
    {
        ui.m_pImportCheck->hide();
        ui.m_pCheckAddThirdIPC->setEnabled(false);
        // Gone already: the form stays empty and OK changes nothing.
        Vexmira::tagDeviceData struData;
        if (const auto pDevice = m_hDevice.TryPin())
            struData = *pDevice->GetInfo();
        // Needed before ThirdPartyIPCStateChanged further down, which selects the maker in the
        // list by this value. OnModifyDVR also falls back to it when the list has no entry for the
        // selection.
        m_iCompanyType = struData.CompanyType;
        QString strAddress;
        QString strPort;
        if (struData.CompanyType == 0)
        {
            ui.m_pFactroyTypeLable->hide();
            ui.m_pFactroyTypeCombox->hide();
            ui.m_pThirdChannelNum->hide();
            ui.m_pChannelNumberLineEdit->hide();
            if (struData.LoginType == Vexmira::CDevice::LOGIN_BY_IP_SERVER ||
                struData.LoginType == Vexmira::CDevice::LOGIN_BY_DDNS)
            {
                // The radio buttons are set before DomainStateChanged, which reads them to choose
                // the labels and defaults. The other order would label the form for whichever
                // button was checked before.
                ui.m_pRadioBtnIPServer->setChecked(struData.LoginType ==
                                                   Vexmira::CDevice::LOGIN_BY_IP_SERVER);
                ui.m_pRadioBtnEZDDNS->setChecked(struData.LoginType == Vexmira::CDevice::LOGIN_BY_DDNS);
                DomainStateChanged(Qt::Checked);
                ui.m_pCheckDNS->setChecked(true);
                strAddress = LocalToQString(struData.IPServerAddr);
                strPort = QString::number(struData.ServerPort);
            }
            else
            {
                DomainStateChanged(Qt::Unchecked);
                ui.m_pCheckDNS->setChecked(false);
                strAddress = LocalToQString(struData.Address);
                strPort = QString::number(struData.Port);
            }
        }
        else
        {
            ui.m_pCheckDNS->setEnabled(false);
            // Switches the domain form off through DomainStateChanged, which empties address and
            // port. The stored values are therefore kept in strAddress and strPort and written
            // once the slots have run.
            ThirdPartyIPCStateChanged(Qt::Checked);
            ui.m_pCheckDNS->setChecked(false);
            ui.m_pCheckAddThirdIPC->setChecked(true);
            // The stored address and port are shown: retyping them was the only way to keep them.
            strAddress = LocalToQString(struData.Address);
            strPort = QString::number(struData.Port);
        }
        ui.m_pNickNameLEdit->setText(LocalToQString(struData.Name));
        // Written after the state slots, which clear both fields and may put in defaults. A DDNS
        // device, for example, first gets the built-in server and port 80, and these two lines
        // replace them with the stored server.
        ui.m_pIpLEdit->setText(strAddress);
        ui.m_pPortLEdit->setText(strPort);
        ui.m_pUserNameLEdit->setText(LocalToQString(struData.UserName));
        ui.m_pPasswordLEdit->setText(LocalToQString(struData.UserPwd));
        ui.m_pDSLEdit->setText(LocalToQString(struData.IDForLoginIPServer));
        // Shows the beginning of a text that is longer than the field, not its end.
        ui.m_pDSLEdit->setCursorPosition(0);
        ui.m_pDevSerialLEdit->setText(LocalToQString(struData.Identifier));
        ui.m_pDevSerialLEdit->setCursorPosition(0);
        connect(OkButton(), &QPushButton::clicked, this, &CAddDvrDialog::OnModifyDVR);
    }

    // Connected after the form is filled, so the setChecked calls above do not run the slots a
    // second time. From here on a change of these boxes empties address and port.
    connect(this, &CBaseDialog::SignalLeftBtnClicked, this, &CAddDvrDialog::OnPexdSearch);
    connect(ui.m_pCheckDNS, &QCheckBox::stateChanged, this, &CAddDvrDialog::DomainStateChanged);
    connect(ui.m_pRadioBtnIPServer, &QRadioButton::clicked, this, &CAddDvrDialog::OnPrivateDomainChanged);
    connect(ui.m_pRadioBtnEZDDNS, &QRadioButton::clicked, this, &CAddDvrDialog::OnPrivateDomainChanged);
    connect(ui.m_pCheckAddThirdIPC, &QCheckBox::stateChanged, this,
            &CAddDvrDialog::ThirdPartyIPCStateChanged);

    ui.m_pNickNameLEdit->setFocus();
    setFixedSize(370, 410);
    // Hides what the mode code above may have shown. Hidden boxes keep their state: for a device
    // reached through a server m_pCheckDNS stays ticked, and OnModifyDVR still takes the server
    // path by it.
    ui.m_pCheckAddThirdIPC->hide();
    ui.m_pFactroyTypeLable->hide();
    ui.m_pFactroyTypeCombox->hide();
    ui.m_pThirdChannelNum->hide();
    ui.m_pChannelNumberLineEdit->hide();
    ui.m_pCheckDNS->hide();
}

// Defined here, where the Ui class is complete. The header only declares that class, and the
// unique_ptr needs the full type to delete it.
CAddDvrDialog::~CAddDvrDialog() = default;

// Replaces both texts without any check; ReadFields judges them on OK. A later DomainStateChanged
// clears them again.
void CAddDvrDialog::SetAddressAndPort(const QString& strAddress, const QString& strPort)
{
    m_pUi->m_pIpLEdit->setText(strAddress);
    m_pUi->m_pPortLEdit->setText(strPort);
}

// Reads the box itself, so it still answers after the dialog was accepted. OnBatchAddDVR relies on
// that; OnAddDVR does not look at it.
bool CAddDvrDialog::IsImportToGroup() const
{
    return m_pUi->m_pImportCheck->isChecked();
}

void CAddDvrDialog::FillFactoryTypes()
{
    // The makers come from the TV-wall library; without it the list stays empty.
    m_mapFactoryTypes.clear();
    m_pUi->m_pFactroyTypeCombox->clear();
    std::map<int, std::string> mapTypes;
    Vexmira::CSingleton<CWalluxBridge>::GetInstance()->GetFactoryType(mapTypes);
    for (const auto& [iType, strName] : mapTypes)
    {
        // Maps the row in the combo box to the maker's number. The count is taken before the item
        // is added, so it equals the row the item is about to get: makers numbered 3 and 7 give
        // row 0 for 3 and row 1 for 7.
        m_mapFactoryTypes.insert(m_pUi->m_pFactroyTypeCombox->count(), iType);
        m_pUi->m_pFactroyTypeCombox->addItem(LocalToQString(strName.c_str()));
    }
}

// Switches the form between a direct address and a server that resolves the device. Address and
// port mean different things in the two forms, so they are emptied each time, and a caller that
// wants to keep values must write them after this call.
void CAddDvrDialog::DomainStateChanged(int iState)
{
    Ui::AddDVRWidgetClass& ui = *m_pUi;
    if (m_bModify)
    {
        ui.m_pDevSerialLabel->show();
        ui.m_pDevSerialLEdit->show();
    }
    ui.m_pIpLEdit->clear();
    ui.m_pPortLEdit->clear();
    if (iState == Qt::Checked)
    {
        ui.m_pProTypeLabel->show();
        ui.m_pRadioBtnIPServer->show();
        ui.m_pRadioBtnEZDDNS->show();
        ui.m_pLabelDevName->show();
        ui.m_pDSLEdit->show();
        ui.labelIP_DNS->setText(tr("Server Address:"));
        ui.labelPort->setText(tr("Server Port:"));
        // An IP server has no preset, so its address and port stay empty for the operator. The
        // DDNS choice fills in the maker's host and port 80.
        if (ui.m_pRadioBtnIPServer->isChecked())
        {
            ui.m_pLabelDevName->setText(tr("Device ID:"));
            ui.m_pDSLEdit->setPlaceholderText(tr("Device Name / Serial No."));
        }
        else
        {
            ui.m_pLabelDevName->setText(tr("Device Domain Name:"));
            // A setting of 0 picks the second host and any other value the first.
            const int iVersion = Vexmira::CSingleton<ClientConfigList>::GetInstance()->ReadInt(
                ClientConfigList::VersionType, 1);
            ui.m_pIpLEdit->setText(QString::fromLatin1(iVersion != 0 ? DdnsHostFirst : DdnsHostSecond));
            ui.m_pPortLEdit->setText(QStringLiteral("80"));
            ui.m_pDSLEdit->setPlaceholderText(QString());
        }
    }
    else
    {
        ui.labelIP_DNS->setText(tr("IP/DDNS:"));
        ui.labelPort->setText(tr("Port:"));
        ui.m_pPortLEdit->setText(QStringLiteral("8000"));
        ui.m_pLabelDevName->hide();
        ui.m_pDSLEdit->hide();
        ui.m_pProTypeLabel->hide();
        ui.m_pRadioBtnIPServer->hide();
        ui.m_pRadioBtnEZDDNS->hide();
    }
    ui.m_pNickNameLEdit->setFocus();
}

// Serves both radio buttons and ignores the argument, because DomainStateChanged reads for itself
// which one is checked. Switching between them discards the typed server address and port.
void CAddDvrDialog::OnPrivateDomainChanged(bool)
{
    DomainStateChanged(Qt::Checked);
}

// Unticking only hides the maker and channel fields and leaves the address alone. Ticking also
// forces the plain address form, so a third-party device and a server login are not selected
// together.
void CAddDvrDialog::ThirdPartyIPCStateChanged(int iState)
{
    Ui::AddDVRWidgetClass& ui = *m_pUi;
    if (iState != Qt::Checked)
    {
        ui.m_pFactroyTypeLable->hide();
        ui.m_pFactroyTypeCombox->hide();
        ui.m_pThirdChannelNum->hide();
        ui.m_pChannelNumberLineEdit->hide();
        return;
    }
    DomainStateChanged(Qt::Unchecked);
    // If the box was ticked and its signal is connected, this runs DomainStateChanged once more
    // with the same state, which leads to the same form.
    ui.m_pCheckDNS->setChecked(false);
    ui.m_pFactroyTypeLable->show();
    ui.m_pFactroyTypeCombox->show();
    ui.m_pThirdChannelNum->show();
    ui.m_pChannelNumberLineEdit->show();
    int iIndex = 0;
    if (m_bModify)
    {
        // Looks up the row by the maker's number. For an unknown maker the fallback is one past
        // the last row, which selects nothing: with makers 3 and 7 and a device of maker 9 the
        // index is 2, the combo box then reports -1, and OnModifyDVR keeps 9 because row -1 is not
        // in the map.
        iIndex = m_mapFactoryTypes.key(m_iCompanyType, static_cast<int>(m_mapFactoryTypes.size()));
        // A device gone meanwhile shows no channels.
        std::vector<Vexmira::CHandle<Vexmira::CChannel>> vecChannels;
        if (const auto pDevice = m_hDevice.TryPin())
            pDevice->GetChannels(vecChannels);
        ui.m_pChannelNumberLineEdit->setText(QString::number(vecChannels.size()));
    }
    ui.m_pFactroyTypeCombox->setCurrentIndex(iIndex);
}

// Shows the text at the field's top left corner, converted to screen coordinates. It stops nothing
// by itself; the caller has to return.
void CAddDvrDialog::Refuse(QWidget* pField, const QString& strText)
{
    pField->setFocus();
    CToolTip::ShowText(pField->mapToGlobal(QPoint(0, 0)), strText, nullptr);
}

// A null strOwnName means a new device, for which any device of that name is a conflict. With a
// name given, an unchanged name skips the lookup, which would otherwise find the device itself.
bool CAddDvrDialog::ReadFields(Fields& fields, const QString& strOwnName)
{
    Ui::AddDVRWidgetClass& ui = *m_pUi;
    fields.strName = ui.m_pNickNameLEdit->text().trimmed();
    fields.strAddress = ui.m_pIpLEdit->text().trimmed();
    bool bNumber = false;
    const uint uPort = ui.m_pPortLEdit->text().trimmed().toUInt(&bNumber);
    // Port 0 stands for every invalid input and is refused by the last check below. "8000" gives
    // 8000, while "70000", "0" and an empty field all give 0. The range test comes before the
    // cast, which would otherwise wrap 70000 to 4464.
    fields.wPort = bNumber && uPort <= 65535 ? static_cast<uint16_t>(uPort) : 0;
    fields.strUser = ui.m_pUserNameLEdit->text().trimmed();
    // Taken as typed, so blanks at either end count as part of the password.
    fields.strPassword = ui.m_pPasswordLEdit->text();
    const QLatin1Char quote('\'');
    const auto nameTaken = [&fields, &strOwnName]
    {
        if (!strOwnName.isNull() && fields.strName == strOwnName)
            return false;
        return !Vexmira::CSingleton<Vexmira::CDeviceMgr>::GetInstance()
                    ->GetDeviceByName(QStringToStdString(fields.strName))
                    .IsEmpty();
    };
    // The rows are in order of precedence: with both the name empty and the port wrong, only the
    // name is reported. All conditions are evaluated while the table is built, before the loop
    // starts, so the second row guards its lookup against an empty name itself.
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
        {fields.strUser.isEmpty(), ui.m_pUserNameLEdit, tr("User name cannot be empty.")},
        {fields.strUser.contains(quote), ui.m_pUserNameLEdit,
         tr("User name cannot contain the following symbol (').")},
        {fields.strPassword.contains(quote), ui.m_pPasswordLEdit,
         tr("Password cannot contain the following symbol (').")},
        {fields.wPort == 0, ui.m_pPortLEdit, tr("Port No. ranges from 1 to 65535.")},
    };
    for (const auto& check : checks)
    {
        if (check.bRefused)
        {
            Refuse(check.pField, check.strText);
            return false;
        }
    }
    return true;
}

// Any dot marks the name as complete: "office" gets DdnsSuffix appended, "cam.example.org" stays
// as it is. Callers test IsIPAddress first, because an IPv6 address without dots would get the
// suffix too.
QString CAddDvrDialog::StoredHostName(const QString& strAddress)
{
    return strAddress.contains(QLatin1Char('.')) ? strAddress : strAddress + QLatin1String(DdnsSuffix);
}

// Returns nothing, so the callers go on in the same way after a failed login. An outcome that was
// not completed is passed over silently; a completed one without a login shows its error under
// strName.
void CAddDvrDialog::LoginAndReport(const Vexmira::CHandle<Vexmira::CDevice>& hDevice, const QString& strName)
{
    const DeviceLoginOutcome outcome = CDeviceLoginJob::Run(hDevice, this);
    if (!outcome.bDone || outcome.bLogin)
    {
        return;
    }
    // The device stays registered; every failed login says why, not only a device of the wrong kind,
    // so a mistyped password is not found out later from the log file alone.
    CBusinessInterfaceMgr::Instance()->ShowErrorInformation(outcome.u64Error, strName, QString(),
                                                            parentWidget());
}

// Registers first and logs in afterwards, so wrong login data still leaves a registered device. A
// refusal by ReadFields or by the device manager returns with the dialog open.
void CAddDvrDialog::OnAddDVR()
{
    Fields fields;
    if (!ReadFields(fields, QString()))
    {
        return;
    }
    Vexmira::CDeviceMgr* pDevices = Vexmira::CSingleton<Vexmira::CDeviceMgr>::GetInstance();
    const std::string strName = QStringToStdString(fields.strName);
    const std::string strUser = QStringToStdString(fields.strUser);
    const std::string strPassword = QStringToStdString(fields.strPassword);
    const Vexmira::CHandle<Vexmira::CDevice> hDevice =
        IsIPAddress(fields.strAddress)
            ? pDevices->AddDeviceByAddress(strName, QStringToStdString(fields.strAddress), fields.wPort,
                                           strUser, strPassword, std::string())
            : pDevices->AddDeviceByHostName(strName, QStringToStdString(StoredHostName(fields.strAddress)),
                                            fields.wPort, strUser, strPassword, std::string());
    // An empty handle is how the manager reports a refused registration; the reason has to be
    // fetched from it separately.
    if (hDevice.IsEmpty())
    {
        // The dialog stays open with what was typed, so the operator can correct it.
        const uint64_t u64Error = pDevices->GetErrorCode();
        // The upper 32 bits of the error go in as the first argument and the lower 32 bits, as a
        // signed number, as the second. 0x0000000200000007, for example, is passed as 2 and 7.
        CBusinessInterfaceMgr::Instance()->ShowInformation(
            Vexmira::CSingleton<CErrorCodeTranslator>::GetInstance()->GetErrorText(
                static_cast<uint32_t>(u64Error >> 32), static_cast<int32_t>(u64Error & 0xFFFFFFFFu)),
            parentWidget());
        return;
    }
    {
        // The inner block limits the pin to reading the key, so it is released before the login
        // runs behind its wait dialog. If the device has already gone, there is nothing to log in
        // and the dialog closes as rejected.
        const auto pDevice = hDevice.TryPin();
        if (!pDevice)
        {
            reject();
            return;
        }
        m_iDeviceLSH = pDevice->GetInfo()->LSH;
    }
    LoginAndReport(hDevice, fields.strName);
    // Called whatever the login gave, since LoginAndReport does not pass its result back.
    Vexmira::CSingleton<Vexmira::CAlarmMgr>::GetInstance()->ArmDevice(hDevice);
    // Becomes the login offered by the constructor of the next dialog.
    Vexmira::CSingleton<CTempSettings>::GetInstance()->RememberDeviceLogin(fields.strUser,
                                                                           fields.strPassword);
    if (DeviceModel* pModel = SharedDeviceModel())
    {
        pModel->AddDevice(hDevice);
    }
    accept();
}

// Everything that can refuse the change comes before the logout, so a refusal leaves the device
// connected as it was. Calls through the handle can throw when the device is removed meanwhile;
// the catch at the end then leaves the dialog open.
void CAddDvrDialog::OnModifyDVR()
{
    const Vexmira::CHandle<Vexmira::CDevice> hDevice = m_hDevice;
    Ui::AddDVRWidgetClass& ui = *m_pUi;
    try
    {
        // A copy, so the old name remains available after the device has been changed.
        const Vexmira::tagDeviceData struData = *hDevice->GetInfo();
        CBusinessInterfaceMgr* pNotices = CBusinessInterfaceMgr::Instance();
        if (Vexmira::CSingleton<Vexmira::CWorkStateMgr>::GetInstance()->IsDeviceInUse(struData.LSH))
        {
            pNotices->ShowInformationAtScreenRightBottom(
                tr("There is some channel at preview or recording in this device, please stop it before "
                   "proceeding!"),
                this, false);
            return;
        }
        // Without a broadcast model the test is skipped and the change goes on.
        if (auto* pBroadcast = qobject_cast<DeviceBroadCastModel*>(
                Vexmira::CSingleton<CModelMgr>::GetInstance()->GetModel(CModelMgr::BroadcastModelKey));
            pBroadcast != nullptr && pBroadcast->IsBroadcasting(static_cast<unsigned int>(struData.LSH)))
        {
            pNotices->ShowInformationAtScreenRightBottom(
                tr("The device is proceeding voice talk broadcast, please stop first."), this, false);
            return;
        }
        // Used twice: ReadFields accepts it as the device's own name, and a failed change logs in
        // again under it.
        const QString strOwnName = LocalToQString(struData.Name);
        Fields fields;
        if (!ReadFields(fields, strOwnName))
        {
            return;
        }
        const bool bServer = ui.m_pCheckDNS->isChecked();
        const QString strDeviceField = ui.m_pDSLEdit->text().trimmed();
        const bool bThirdParty = ui.m_pCheckAddThirdIPC->isChecked();
        // An empty or non-numeric text gives 0, which the range check refuses. The check applies
        // to third-party devices alone, because no other path uses the number.
        const int iChannels = ui.m_pChannelNumberLineEdit->text().trimmed().toInt();
        if (bThirdParty && (iChannels < 1 || iChannels > 64))
        {
            Refuse(ui.m_pChannelNumberLineEdit, tr("Channel No. ranges from 1 to 64."));
            return;
        }
        // Asked before the logout: a refusal must not leave the device offline.
        if (!Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance()->HasRight(Vexmira::RIGHT_DEVICE_MANAGEMENT,
                                                                             -1))
        {
            pNotices->ShowErrorInformation(Vexmira::MakeErrorCode64(Vexmira::ERR_MODULE_RESOURCE,
                                                                    Vexmira::ERR_SOURCE_SELF,
                                                                    Vexmira::ERR_NO_USER_RIGHT),
                                           fields.strName, QString(), parentWidget());
            return;
        }
        const std::string strName = QStringToStdString(fields.strName);
        const std::string strAddress = QStringToStdString(fields.strAddress);
        const std::string strUser = QStringToStdString(fields.strUser);
        const std::string strPassword = QStringToStdString(fields.strPassword);
        // From here on both outcomes have to log in again: the failure branch and the success path
        // each call LoginAndReport.
        hDevice->Logout();
        bool bModified = false;
        // The server path is tested first because there strAddress names the server and the device
        // itself is identified by strDeviceField. The address is then passed as typed, without the
        // DDNS suffix. The remaining branches treat it as the device's own address or host name.
        if (bServer)
        {
            bModified = hDevice->ModifyByIPServer(
                strName, strUser, strPassword, strAddress, fields.wPort, QStringToStdString(strDeviceField),
                ui.m_pRadioBtnEZDDNS->isChecked() ? Vexmira::CDevice::LOGIN_BY_DDNS
                                                  : Vexmira::CDevice::LOGIN_BY_IP_SERVER,
                std::string());
        }
        else if (IsIPAddress(fields.strAddress) && bThirdParty)
        {
            // Without a maker list the camera keeps its maker.
            const int iCompanyType =
                m_mapFactoryTypes.value(ui.m_pFactroyTypeCombox->currentIndex(), m_iCompanyType);
            bModified = hDevice->Modify(strName, strAddress, fields.wPort, strUser, strPassword, iCompanyType,
                                        iChannels);
        }
        else if (IsIPAddress(fields.strAddress))
        {
            bModified = hDevice->ModifyByAddress(strName, strAddress, fields.wPort, strUser, strPassword,
                                                 std::string());
        }
        else
        {
            bModified =
                hDevice->ModifyByHostName(strName, QStringToStdString(StoredHostName(fields.strAddress)),
                                          fields.wPort, strUser, strPassword, std::string());
        }
        if (!bModified)
        {
            // Said why, and back online as it was; the typed values stay for another try.
            pNotices->ShowErrorInformation(hDevice->GetErrorCode(), fields.strName, QString(),
                                           parentWidget());
            // Reverses the logout above. The old name is reported because the change was not made.
            LoginAndReport(hDevice, strOwnName);
            return;
        }
        LoginAndReport(hDevice, fields.strName);
        DeviceModel* pModel = SharedDeviceModel();
        // A missing model does not matter, but a refresh that fails closes the dialog as rejected.
        // The device has been changed and logged in by then; the key and the remembered login are
        // left as they were.
        if (pModel != nullptr && !pModel->RefreshDevice(hDevice))
        {
            reject();
            return;
        }
        m_iDeviceLSH = hDevice->GetInfo()->LSH;
        Vexmira::CSingleton<CTempSettings>::GetInstance()->RememberDeviceLogin(fields.strUser,
                                                                               fields.strPassword);
        accept();
    }
    catch (const Vexmira::CHandleException&)
    {
        // The device went meanwhile; the dialog stays for the operator to cancel.
    }
}

// An empty choice changes nothing. One device fills the form, several start a batch when adding,
// and several are ignored when modifying.
void CAddDvrDialog::OnPexdSearch()
{
    const QList<PEXD_DEVICE_INFO> lstChosen =
        COnlineDeviceDialog::Choose(COnlineDeviceDialog::EncodingDevices, this);
    Ui::AddDVRWidgetClass& ui = *m_pUi;
    if (lstChosen.size() == 1)
    {
        const PEXD_DEVICE_INFO& info = lstChosen.first();
        // In the server form the serial number identifies the device, so it goes into the device
        // field, and the server address is left for the operator to type.
        if (ui.m_pCheckDNS->isChecked())
        {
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
    else if (lstChosen.size() > 1 && !m_bModify)
    {
        // A batch adds: a device being modified takes one found address only.
        EnterBatchMode();
        SetOnlineDevices(lstChosen);
    }
}

// Leaves the user name, the password and the import box in view, since address, port and name now
// come from the found devices. The search button goes too, so the list cannot be replaced from
// here. The flag sends the Enter keys to OnBatchAddDVR.
void CAddDvrDialog::EnterBatchMode()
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
    m_bBatchAdd = true;
    m_lstAddedLSHs.clear();
    // Without the disconnect one click would also run OnAddDVR, which would refuse the hidden
    // empty name. The unique connection keeps a repeated call from adding the devices twice.
    disconnect(OkButton(), &QPushButton::clicked, this, &CAddDvrDialog::OnAddDVR);
    connect(OkButton(), &QPushButton::clicked, this, &CAddDvrDialog::OnBatchAddDVR, Qt::UniqueConnection);
}

// Has to be set before OK, because OnBatchAddDVR hands this list to the worker as it stands.
// EnterBatchMode does not touch it.
void CAddDvrDialog::SetOnlineDevices(const QList<PEXD_DEVICE_INFO>& lstDevices)
{
    m_lstOnlineDevices = lstDevices;
}

// Checks the shared login once for the whole batch, closes the dialog and then adds the devices
// behind a wait dialog. The results arrive after accept, so a slot on the accepted signal does not
// see the new keys yet.
void CAddDvrDialog::OnBatchAddDVR()
{
    Ui::AddDVRWidgetClass& ui = *m_pUi;
    const QString strUser = ui.m_pUserNameLEdit->text().trimmed();
    const QString strPassword = ui.m_pPasswordLEdit->text();
    // An empty text means the login is acceptable. Otherwise field 0 is the user name and any
    // other value the password.
    const CAddDeviceThread::LoginRefusal refusal = CAddDeviceThread::CheckLogin(strUser, strPassword);
    if (!refusal.strText.isEmpty())
    {
        Refuse(refusal.iField == 0 ? static_cast<QWidget*>(ui.m_pUserNameLEdit) : ui.m_pPasswordLEdit,
               refusal.strText);
        return;
    }
    // Clears the password field through done, which is why the password was copied above.
    accept();
    // Shared with the lambda, so the adder outlives this function when the operator gives up
    // waiting while the worker is still busy.
    auto pAdder = std::make_shared<CAddDeviceThread>(m_lstOnlineDevices, strUser, strPassword,
                                                     CAddDeviceThread::DEVICES, IsImportToGroup());
    WaitDialogOptions options{tr("Adding...")};
    options.bCancelAllowed = true;
    std::optional<CAddDeviceThread::Outcome> outcome =
        RunBehindWaitDialog(this, options, [pAdder] { return pAdder->Run(); });
    if (!outcome)
    {
        // The worker ends on its own after the item in hand; the rest fail at once, and what it
        // reports is dropped.
        pAdder->Stop();
        return;
    }
    OnAddEnd(outcome->addedKeys, outcome->failedAddresses, outcome->bLimitReached);
    // The import notice is shown only if the worker reported on an import; otherwise an empty
    // failure list would be announced as a success.
    if (outcome->bImportReported)
        OnImportEnd(outcome->importFailures);
}

// Appends to the list that EnterBatchMode emptied. The notice belongs to the parent because the
// dialog is already closed when the batch ends.
void CAddDvrDialog::OnAddEnd(const QList<uint>& lstAdded, const QStringList& lstFailed, bool bLimitReached)
{
    m_lstAddedLSHs.append(lstAdded);
    CAddDeviceThread::ReportOutcome(lstFailed, bLimitReached, parentWidget());
}

// An empty list means success and gives a passing notice in the screen corner. Failures are
// gathered into one message, a line for each: two failed devices make the heading and two lines
// below it.
void CAddDvrDialog::OnImportEnd(const QStringList& lstFailed)
{
    CBusinessInterfaceMgr* pNotices = CBusinessInterfaceMgr::Instance();
    if (lstFailed.isEmpty())
    {
        pNotices->ShowInformationAtScreenRightBottom(tr("Import succeed!"), parentWidget(), false);
        return;
    }
    QString strText = tr("Import failed!") + QLatin1Char(' ') + tr("The import failed device(s) are:");
    for (const QString& strLine : lstFailed)
    {
        strText += QLatin1Char('\n') + strLine;
    }
    pNotices->ShowInformation(strText, parentWidget());
}

// Calls the same handler as a click on OK and returns without the base class, so one key press
// does not trigger the action twice. Other keys, Escape among them, go to the base class.
void CAddDvrDialog::keyPressEvent(QKeyEvent* pEvent)
{
    switch (pEvent->key())
    {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        if (m_bModify)
            OnModifyDVR();
        else if (m_bBatchAdd)
            OnBatchAddDVR();
        else
            OnAddDVR();
        return;
    default:
        CBaseDialog::keyPressEvent(pEvent);
    }
}

// Accept and reject both end here, so the password is cleared either way. Handlers that need it
// afterwards work on their own copy.
void CAddDvrDialog::done(int iResult)
{
    m_pUi->m_pPasswordLEdit->clear();
    CBaseDialog::done(iResult);
}

#include "moc_CAddDvrDialog.cpp"
