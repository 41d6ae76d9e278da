/*
 * Adds a decoder or changes the settings of an existing one. An empty handle at construction
 * selects adding, and the mode decides which handler OK and the Enter key run. Both handlers take
 * a trimmed snapshot with ReadForm, check it field by field, build a record with MakeRecord and
 * have the device checked behind a wait dialog before the decoder manager stores anything. If the
 * login that follows fails, adding removes the decoder again, and modifying restores the settings
 * in m_struStored, taken when the dialog opened.
 */
#include "ui/TvWall/CAddDecoderDlg.h"

#include "ui_CAddDecoderDlg.h"

#include "DataProcess/CSecretStore.h"
#include "DataProcess/FixedText.h"
#include "Public/CRegExpValidator.h"
#include "Public/CSingleton.h"
#include "Public/CToolTip.h"
#include "Public/UiUtilities.h"
#include "module/DecoderMgr/CDecoderMgr.h"
#include "module/ScreenMgr/CWallModelMgr.h"
#include "module/TvwallCtrl/CTvwallCtrlCenter.h"
#include "module/WalluxGuard.h"
#include "ui/DecodeDevModel.h"
#include "ui/DecoderLoginWait.h"
#include "ui/TvWall/CInfoPopup.h"
#include "ui/TvWall/LibrarySheet.h"
#include "ui/TvWall/QtPexd.h"
#include "ui/TvwallGroupModelEx.h"
#include "ui/TvwallSceneModelEx.h"

#include <QIntValidator>
#include <QKeyEvent>
#include <QScopeGuard>

#include <list>

namespace Wallux
{

namespace
{

CDecoderMgr& DialogDecoders()
{
    return *Vexmira::CSingleton<CDecoderMgr>::GetInstance();
}

// Records hold UTF-8, so form texts are converted this way before they are compared with or
// written to a record.
std::string Bytes(const QString& strText)
{
    return strText.toUtf8().toStdString();
}

bool HasQuote(const QString& strText)
{
    return strText.contains(QLatin1Char('\''));
}

// Compares a typed password with the stored field in time that does not depend on where they differ.
bool SameSecret(const std::string& strTyped, const char (&stored)[65])
{
    char typed[sizeof(stored)] = {};
    Vexmira::CopyFixedText(typed, strTyped);
    // A typed text of 65 bytes or more cannot fit the field with its terminator, so it counts as
    // different from the start, whatever the copied part looks like.
    unsigned char uDiff = strTyped.size() >= sizeof(stored) ? 1 : 0;
    // The differences of all 65 bytes are gathered without an early exit. The bytes behind the
    // text count too, so a match needs the same zero padding in both fields.
    for (size_t i = 0; i < sizeof(stored); ++i)
        uDiff |= static_cast<unsigned char>(typed[i] ^ stored[i]);
    // The local copy holds the typed password, so it is erased before the stack frame is given up.
    Vexmira::CSecretStore::Wipe(typed);
    return uDiff == 0;
}

// Gives null when no model is registered under the key or when it has another type, so callers
// test the result before using it.
template <typename Model> Model* RegisteredModel(int iKey)
{
    return qobject_cast<Model*>(Vexmira::CSingleton<CWallModelMgr>::GetInstance()->GetModel(iKey));
}

} // namespace

// One reading of the input fields, so that the checks and the record work on the same values. A
// usPort of 0 stands for a missing or invalid port.
struct CAddDecoderDlg::Form
{
    QString strName;
    QString strAddress;
    QString strUser;
    QString strPassword;
    QString strDeviceId;
    uint16_t usPort = 0;
};

// The mode is fixed here by whether hDecoder is empty; it settles which fields show and which
// handler OK is tied to.
CAddDecoderDlg::CAddDecoderDlg(const HDecoder& hDecoder, QWidget* pParent)
    : CBaseDialog(pParent, Part::BottomFrame | Part::OkButton | Part::CancelButton | Part::LeftButton),
      m_pForm(std::make_unique<Ui::CAddDecoderDlg>()), m_hDecoder(hDecoder), m_bModify(!hDecoder.IsEmpty())
{
    SetUpFormDialog(*this, *m_pForm);

    m_pForm->m_pEditName->setValidator(new CRegExpValidator(32, this));
    m_pForm->m_pEditIP_DNS->setValidator(new CRegExpValidator(64, this));
    m_pForm->m_pEditUserName->setValidator(new CRegExpValidator(32, this));
    m_pForm->m_pEditPort->setValidator(new QIntValidator(1, 65535, this));

    m_pForm->m_pDevSerialLabel->setVisible(m_bModify);
    m_pForm->m_pDevSerialLEdit->setVisible(m_bModify);
    if (!m_bModify)
    {
        // Called by hand because the check box is not connected yet; it sets the labels, hides the
        // serial field and fills in the default port.
        DomainStateChanged(0);
        m_pForm->m_pCheckDNS->setChecked(false);
        connect(OkButton(), &QPushButton::clicked, this, &CAddDecoderDlg::OnAddDecoder);
    }
    else
    {
        // m_struStored is the snapshot that later edits are compared with and that a failed login
        // is rolled back to, so it stays unchanged while the dialog is open.
        if (const auto pDecoder = m_hDecoder.TryPin())
            m_struStored = pDecoder->CopyDecoderData();
        const bool bServer = m_struStored.LoginType == CDecoder::LOGIN_BY_IP_SERVER;
        // Must come before the port is filled in below, since it overwrites the port field.
        DomainStateChanged(bServer ? 2 : 0);
        m_pForm->m_pCheckDNS->setChecked(bServer);
        // A login through the server uses ServerPort and IPServerAddr, a direct one Port and
        // Address; the same two fields show whichever pair applies.
        m_pForm->m_pEditIP_DNS->setText(
            WallTree::Text(bServer ? m_struStored.IPServerAddr : m_struStored.Address));
        m_pForm->m_pEditPort->setText(QString::number(bServer ? m_struStored.ServerPort : m_struStored.Port));
        m_pForm->m_pEditSerial->setText(WallTree::Text(m_struStored.IDForLoginIPServer));
        m_pForm->m_pEditName->setText(WallTree::Text(m_struStored.Name));
        m_pForm->m_pEditUserName->setText(WallTree::Text(m_struStored.UserName));
        // The stored password stays in the record: an empty field keeps it.
        m_pForm->m_pEditPsw->setPlaceholderText(tr("unchanged"));
        m_pForm->m_pDevSerialLEdit->setText(WallTree::Text(m_struStored.Identifier));
        m_pForm->m_pDevSerialLEdit->setCursorPosition(0);
        connect(OkButton(), &QPushButton::clicked, this, &CAddDecoderDlg::OnModifyDecoder);
    }
    // Connected only after the fields are filled, so the setChecked calls above do not run the
    // handler a second time.
    connect(m_pForm->m_pCheckDNS, &QCheckBox::stateChanged, this, &CAddDecoderDlg::DomainStateChanged);
    connect(this, &CBaseDialog::SignalLeftBtnClicked, this, &CAddDecoderDlg::PexdSearch);
    m_pForm->m_pEditName->setFocus();
    setFixedSize(345, 350);
}

// The snapshot carries the stored password for as long as the dialog lives, because the rollback
// needs it; it is erased here.
CAddDecoderDlg::~CAddDecoderDlg()
{
    Vexmira::CSecretStore::Wipe(m_struStored.UserPwd);
}

// Looks the field up by its object name and gives null if no line edit bears it.
QLineEdit* CAddDecoderDlg::Field(const char* pszName) const
{
    return findChild<QLineEdit*>(QLatin1String(pszName));
}

// Toggling the server box later replaces the port set here, so a caller that wants both has to set
// the box first.
void CAddDecoderDlg::SetAddressAndPort(const QString& strAddress, const QString& strPort)
{
    m_pForm->m_pEditIP_DNS->setText(strAddress);
    m_pForm->m_pEditPort->setText(strPort);
}

bool CAddDecoderDlg::IsTicked() const
{
    return m_pForm->m_pCheckDNS->isChecked();
}

// iState is a Qt::CheckState, so the constructor's 2 means ticked and 0 not ticked. Each change
// discards the port in the field: it becomes empty for a server and 8000 for a direct address.
void CAddDecoderDlg::DomainStateChanged(int iState)
{
    const bool bServer = iState == Qt::Checked;
    m_pForm->m_pLabelIP_DNS->setText(bServer ? tr("Server Address:") : tr("Address:"));
    m_pForm->m_pLabelPort->setText(bServer ? tr("Server Port:") : tr("Port:"));
    m_pForm->m_pLabelSerial->setVisible(bServer);
    m_pForm->m_pEditSerial->setVisible(bServer);
    m_pForm->m_pEditPort->setText(bServer ? QString() : QStringLiteral("8000"));
}

CAddDecoderDlg::Form CAddDecoderDlg::ReadForm() const
{
    Form form;
    form.strName = m_pForm->m_pEditName->text().trimmed();
    form.strAddress = m_pForm->m_pEditIP_DNS->text().trimmed();
    form.strUser = m_pForm->m_pEditUserName->text().trimmed();
    form.strPassword = m_pForm->m_pEditPsw->text().trimmed();
    form.strDeviceId = m_pForm->m_pEditSerial->text().trimmed();
    bool bNumber = false;
    const uint uPort = m_pForm->m_pEditPort->text().trimmed().toUInt(&bNumber);
    // Text that is no number and values above 65535 both end as 0: "70000" parses but is out of
    // range, "80a" does not parse. The range test must precede the cast, which would turn 70000
    // into 4464.
    form.usPort = bNumber && uPort <= 65535 ? static_cast<uint16_t>(uPort) : 0;
    return form;
}

// Shows the message at the field's upper left corner and remembers it in m_strLastTip. Handlers
// return its void result directly, which ends them at the first field that fails.
void CAddDecoderDlg::Tip(QLineEdit* pField, const QString& strText, bool bFocus)
{
    m_strLastTip = strText;
    CToolTip::ShowText(mapToGlobal(pField->mapTo(this, QPoint(0, 0))), strText, this);
    if (bFocus)
        pField->setFocus();
}

// Picks one of three record makers: the server one if the box is ticked, the address one for a
// valid IPv4 text, and otherwise the host name one. The result is false unless the chosen maker
// reports success.
bool CAddDecoderDlg::MakeRecord(const Form& form, const std::string& strSerial, tagDecoderData& rec) const
{
    // An empty field means the stored password. This matters for modifying only, as OnAddDecoder
    // refuses an empty password before it gets here.
    const std::string strPassword =
        form.strPassword.isEmpty() ? Vexmira::FixedText(m_struStored.UserPwd) : Bytes(form.strPassword);
    bool bMade = false;
    WALLUX_GUARD_VOID("CAddDecoderDlg::MakeRecord", {
        if (IsTicked())
            bMade = DialogDecoders().MakeIPServerInfo(Bytes(form.strName), form.usPort, Bytes(form.strUser),
                                                      strPassword, Bytes(form.strAddress), strSerial,
                                                      Bytes(form.strDeviceId), rec);
        else if (IsValidIPv4(form.strAddress))
            bMade = DialogDecoders().MakeAddressInfo(Bytes(form.strName), Bytes(form.strAddress), form.usPort,
                                                     Bytes(form.strUser), strPassword, rec, 0);
        else
            bMade = DialogDecoders().MakeHostNameInfo(Bytes(form.strName), Bytes(form.strAddress),
                                                      form.usPort, Bytes(form.strUser), strPassword, rec, 0);
    });
    return bMade;
}

// Makes a new decoder known to the control centre and then to the list, tree and scene models. A
// model that is not registered is skipped, so the dialog also works when some views do not exist.
void CAddDecoderDlg::Announce(const HDecoder& hDecoder)
{
    Vexmira::CSingleton<CTvwallCtrlCenter>::GetInstance()->AddDecoderRc(hDecoder);
    if (auto* pList = RegisteredModel<DecodeDevModel>(CWallModelMgr::DECODER_LIST_MODEL))
        pList->AddDecoder(hDecoder);
    if (auto* pTree = RegisteredModel<TvwallGroupModelEx>(CWallModelMgr::DECODER_TREE_MODEL))
        pTree->AddDecoder(hDecoder);
    if (auto* pScenes = RegisteredModel<TvwallSceneModelEx>(CWallModelMgr::SCENE_TREE_MODEL))
        pScenes->AddDecoder(hDecoder);
}

// The order runs from cheap to costly: field checks, the manager's permission and limit, the
// device check, the duplicate serial, and only then the add and the login. Every refusal leaves
// the dialog open with the input in place.
void CAddDecoderDlg::OnAddDecoder()
{
    const Form form = ReadForm();
    const bool bTicked = IsTicked();
    Ui::CAddDecoderDlg& ui = *m_pForm;
    if (form.strName.isEmpty())
        return Tip(ui.m_pEditName, tr("Nick name cannot be empty."));
    if (HasQuote(form.strName))
        return Tip(ui.m_pEditName, tr("Nick name cannot contain the following symbol (')."));
    if (!DialogDecoders().FindDecoderByName(Bytes(form.strName)).IsEmpty())
        return Tip(ui.m_pEditName, tr("This nick name already exist."));
    if (form.strAddress.isEmpty())
        return Tip(ui.m_pEditIP_DNS,
                   bTicked ? tr("Address cannot be empty.") : tr("IP address cannot be empty."));
    if (HasQuote(form.strAddress))
        return Tip(ui.m_pEditIP_DNS, bTicked ? tr("Address cannot contain the following symbol (').")
                                             : tr("IP address cannot contain the following symbol (')."));
    // With the server box ticked the address belongs to the server and not to the device, so it
    // says nothing about a duplicate; the serial check further down covers that case.
    if (!bTicked && !DialogDecoders().FindDecoderByAddress(Bytes(form.strAddress), form.usPort).IsEmpty())
        return Tip(ui.m_pEditIP_DNS, tr("This device already exist."));
    if (form.strUser.isEmpty())
        return Tip(ui.m_pEditUserName, tr("User name cannot be empty."));
    if (HasQuote(form.strUser))
        return Tip(ui.m_pEditUserName, tr("User name cannot contain the following symbol (')."));
    if (form.strPassword.isEmpty())
        return Tip(ui.m_pEditPsw, tr("Password cannot be empty."));
    if (HasQuote(form.strPassword))
        return Tip(ui.m_pEditPsw, tr("Password cannot contain the following symbol (')."));
    if (form.usPort == 0)
        return Tip(ui.m_pEditPort, tr("Port No. ranges from 1 to 65535."));
    // Before anything reaches the device: the right and the room for one more.
    const int32_t iRoom = DialogDecoders().CanAddManagedDecoder();
    // A full list has its own message; any other result than MANAGE_OK is reported as a missing
    // permission.
    if (iRoom == CDecoderMgr::MANAGE_FULL)
        return ShowInfoPopup(tr("Decoder number already achieved maximum."), this);
    if (iRoom != CDecoderMgr::MANAGE_OK)
        return ShowInfoPopup(tr("No permission to manage decoders."), this);
    if (bTicked && !form.strDeviceId.isEmpty() && HasQuote(form.strDeviceId))
        return Tip(ui.m_pEditSerial, tr("device serial cannot contain the following symbol (')."));

    tagDecoderData rec;
    if (!MakeRecord(form, Bytes(ui.m_pDevSerialLEdit->text()), rec))
        return ShowInfoPopup(tr("Add failed(Login failed)!"), this);
    const std::optional<tagLegalCheck> check = CheckLegalBehindWaitDialog(this, rec);
    // An empty optional means the check ended without a verdict, which returns with no message; a
    // verdict against the device is explained. The password is erased ahead of both exits.
    if (!check || !check->Legal)
    {
        Vexmira::CSecretStore::Wipe(rec.UserPwd);
        if (!check)
            return;
        return ShowInfoPopup(check->Error == CDecoderMgr::CHECK_NOT_DECODER
                                 ? tr("The device you added is not a decoder device!")
                                 : tr("Add failed(Login failed)!"),
                             this);
    }
    // Catches a device that is already managed but was entered under a different address or
    // through the server, which the address search cannot see.
    if (!DialogDecoders().FindDecoderBySN(Vexmira::FixedText(rec.Identifier)).IsEmpty())
    {
        Vexmira::CSecretStore::Wipe(rec.UserPwd);
        return ShowInfoPopup(tr("This device already exist."), this);
    }
    rec.GuardState = 1;
    HDecoder hAdded;
    int32_t iRefusal = CDecoderMgr::MANAGE_OK;
    WALLUX_GUARD_VOID("CAddDecoderDlg::OnAddDecoder",
                      { hAdded = DialogDecoders().AddManagedDecoder(rec, iRefusal); });
    // The add has been tried and the record is not needed any more, so its password is erased
    // before the result is looked at and any return is taken.
    Vexmira::CSecretStore::Wipe(rec.UserPwd);
    if (iRefusal == CDecoderMgr::MANAGE_FULL)
        return ShowInfoPopup(tr("Decoder number already achieved maximum."), this);
    // The pin doubles as the success test: an add that failed or was cut short leaves hAdded
    // without a decoder to pin.
    const auto pAdded = hAdded.TryPin();
    if (!pAdded)
        return ShowInfoPopup(tr("Add failed(Login failed)!"), this);
    // A login the user stopped waiting for goes on: the decoder is kept, as one whose login is pending.
    if (LoginBehindWaitDialog(this, hAdded) == std::optional<bool>(false))
    {
        WALLUX_GUARD_VOID("CAddDecoderDlg::OnAddDecoder", { DialogDecoders().RemoveDecoder(hAdded, true); });
        return ShowInfoPopup(tr("Add failed(Login failed)!"), this);
    }
    // Set and announced only once the login has not failed, so the models are not told of a
    // decoder that is removed a moment later.
    m_hDecoder = hAdded;
    Announce(hAdded);
    accept();
}

// Typing the stored password again does not count as a change and so does not force a new login by
// itself.
bool CAddDecoderDlg::PasswordChanged(const Form& form) const
{
    return !form.strPassword.isEmpty() && !SameSecret(Bytes(form.strPassword), m_struStored.UserPwd);
}

// Works against two copies: the decoder's present data decides whether the name is new, while the
// snapshot from opening decides whether a new login is needed and serves as the rollback.
void CAddDecoderDlg::OnModifyDecoder()
{
    if (!m_bModify)
        return;
    const auto pDecoder = m_hDecoder.TryPin();
    // The decoder may have been removed while the dialog was open; there is nothing left to modify
    // then.
    if (!pDecoder)
        return;
    const Form form = ReadForm();
    const bool bTicked = IsTicked();
    Ui::CAddDecoderDlg& ui = *m_pForm;
    const tagDecoderData current = pDecoder->CopyDecoderData();
    // The quote and duplicate tests apply to a changed name only, as a search for the unchanged
    // one would find this very decoder.
    const bool bNewName = Bytes(form.strName) != Vexmira::FixedText(current.Name);
    if (form.strName.isEmpty())
        return Tip(ui.m_pEditName, tr("Nick name cannot be empty."));
    if (bNewName && HasQuote(form.strName))
        return Tip(ui.m_pEditName, tr("Nick name cannot contain the following symbol (')."));
    if (bNewName && !DialogDecoders().FindDecoderByName(Bytes(form.strName)).IsEmpty())
        return Tip(ui.m_pEditName, tr("This nick name already exist."));
    if (form.strAddress.isEmpty())
        return Tip(ui.m_pEditIP_DNS,
                   bTicked ? tr("DNS address cannot be empty.") : tr("IP address cannot be empty."));
    if (HasQuote(form.strAddress))
        return Tip(ui.m_pEditIP_DNS, bTicked ? tr("DNS address cannot contain the following symbol (').")
                                             : tr("IP address cannot contain the following symbol (')."));
    if (!bTicked)
    {
        const HDecoder hSame = DialogDecoders().FindDecoderByAddress(Bytes(form.strAddress), form.usPort);
        // Finding the decoder itself is expected when its address and port stay the same; only
        // another decoder there is a conflict.
        if (!hSame.IsEmpty() && hSame != m_hDecoder)
            return Tip(ui.m_pEditIP_DNS, tr("This decoder already exist."));
    }
    if (form.strUser.isEmpty())
        return Tip(ui.m_pEditUserName, tr("User name cannot be empty."));
    if (HasQuote(form.strUser))
        return Tip(ui.m_pEditUserName, tr("User name cannot contain the following symbol (')."));
    // There is no test for an empty password here, because empty keeps the stored one.
    if (HasQuote(form.strPassword))
        return Tip(ui.m_pEditPsw, tr("Password cannot contain the following symbol (')."));
    if (bTicked && !form.strDeviceId.isEmpty() && HasQuote(form.strDeviceId))
        return Tip(ui.m_pEditSerial, tr("Decoder serial cannot contain the following symbol (')."), false);
    if (form.usPort == 0)
        return Tip(ui.m_pEditPort, tr("Port No. ranges from 1 to 65535."), false);

    const tagDecoderData& stored = m_struStored;
    const bool bUserOrPassword =
        Bytes(form.strUser) != Vexmira::FixedText(stored.UserName) || PasswordChanged(form);
    // A new login is needed if the user, password, port or address differs, or if the login type
    // switches between server and direct. For a server the device ID counts too. Changing just the
    // name leaves this false and so skips the device check.
    const bool bRelogin =
        bTicked ? bUserOrPassword || form.usPort != stored.ServerPort ||
                      Bytes(form.strAddress) != Vexmira::FixedText(stored.IPServerAddr) ||
                      Bytes(form.strDeviceId) != Vexmira::FixedText(stored.IDForLoginIPServer) ||
                      stored.LoginType != CDecoder::LOGIN_BY_IP_SERVER
                : bUserOrPassword || form.usPort != stored.Port ||
                      Bytes(form.strAddress) != Vexmira::FixedText(stored.Address) ||
                      stored.LoginType == CDecoder::LOGIN_BY_IP_SERVER;
    // Nothing differs from the snapshot, so the dialog closes as accepted without asking for the
    // permission or touching the decoder.
    if (!bRelogin && Bytes(form.strName) == Vexmira::FixedText(stored.Name))
        return accept();
    if (DialogDecoders().CanManageDecoders() != CDecoderMgr::MANAGE_OK)
        return ShowInfoPopup(tr("No permission to manage decoders."), this);

    tagDecoderData rec;
    // Many returns follow, so the erasing is tied to the scope: each of them clears the password
    // in rec. It has to be declared after rec, so that it runs while rec still exists.
    const auto wipe = qScopeGuard([&rec] { Vexmira::CSecretStore::Wipe(rec.UserPwd); });
    if (!MakeRecord(form, Bytes(ui.m_pDevSerialLEdit->text()), rec))
        return ShowInfoPopup(tr("Modify failed!"), this);
    if (bRelogin)
    {
        const std::optional<tagLegalCheck> check = CheckLegalBehindWaitDialog(this, rec);
        // No verdict means the decoder has not been touched yet, so returning is enough.
        if (!check)
            return;
        if (!check->Legal)
        {
            if (check->Error == CDecoderMgr::CHECK_NO_LOGIN || check->Error == CDecoderMgr::CHECK_NOT_DECODER)
                ShowInfoPopup(tr("Modify failed(Login failed)!"), this);
            return;
        }
        const HDecoder hSerial = DialogDecoders().FindDecoderBySN(Vexmira::FixedText(rec.Identifier));
        // The same device under a new address keeps its serial, so a match with this decoder is
        // fine; a match with another would put one device in the list twice.
        if (!hSerial.IsEmpty() && hSerial != m_hDecoder)
            return ShowInfoPopup(tr("This device already exist."), this);
    }
    // A refused update (a name or address another decoder took meanwhile) changes nothing: the
    // decoder keeps its settings and its login.
    bool bModified = false;
    WALLUX_GUARD_VOID("CAddDecoderDlg::OnModifyDecoder",
                      { bModified = DialogDecoders().ModifyManagedDecoder(m_hDecoder, rec); });
    if (!bModified)
        return ShowInfoPopup(tr("Modify failed!"), this);
    // Stopping the wait keeps the new settings; the decoder logs in with them when the device answers.
    const std::optional<bool> loggedIn = LoginBehindWaitDialog(this, m_hDecoder, bRelogin);
    // True and no answer both accept; only a definite failure goes on to the rollback below.
    if (loggedIn != std::optional<bool>(false))
        return accept();
    // Puts back the complete snapshot, old password included, since the manager already holds the
    // new settings at this point.
    WALLUX_GUARD_VOID("CAddDecoderDlg::OnModifyDecoder",
                      { DialogDecoders().ModifyManagedDecoder(m_hDecoder, stored); });
    // Logs in again with the restored settings. The result is not used, because the message below
    // reports the failed change either way, and the dialog stays open for another try.
    LoginBehindWaitDialog(this, m_hDecoder);
    ShowInfoPopup(tr("Modify failed(Login failed)!"), this);
}

// Runs the online device search in a nested dialog and copies the chosen device into the fields.
// Nothing is added or stored here; the user still has to confirm with OK, where the usual checks
// run.
void CAddDecoderDlg::PexdSearch()
{
    std::vector<HDecoder> vecDecoders;
    DialogDecoders().GetAllDecoders(vecDecoders);
    std::list<std::string> lstSerials;
    // Collects the serials of the decoders already managed, which are handed to the search widget;
    // a decoder that cannot be pinned is left out.
    for (const HDecoder& hDecoder : vecDecoders)
        if (const auto pDecoder = hDecoder.TryPin())
            lstSerials.push_back(Vexmira::FixedText(pDecoder->CopyDecoderData().Identifier));
    CBaseDialog dialog(this, false, false, false, false, true);
    dialog.SetCloseBtnVisible(true);
    dialog.SetTitle(tr("Online Device"));
    auto* pPexd = new QtPexd(lstSerials, 3);
    connect(pPexd, &QtPexd::CancleBtn_Clicked, &dialog, &QDialog::reject);
    connect(pPexd, &QtPexd::SelectDevBtn_Clicked, &dialog, &QDialog::accept);
    dialog.SetContentWidget(pPexd);
    dialog.resize(pPexd->width(), pPexd->height() + 30);
    // The selection is read while the nested dialog is still in scope, and only its first device
    // is used. An accept with nothing selected changes no field.
    if (dialog.exec() == QDialog::Accepted && !pPexd->m_selDeviList.isEmpty())
    {
        const PEXD_DEVICE_INFO& device = pPexd->m_selDeviList.first();
        // For a login through the server the device is named by its serial, and its own address
        // would be wrong in the server field, so that field is emptied for the user to fill. A
        // direct login takes the device's address and port instead.
        if (IsTicked())
        {
            m_pForm->m_pEditIP_DNS->clear();
            m_pForm->m_pEditPort->setText(QStringLiteral("8000"));
            m_pForm->m_pEditSerial->setText(QString::fromLatin1(device.szSerialNO));
        }
        else
        {
            m_pForm->m_pEditIP_DNS->setText(QString::fromLatin1(device.szIPv4Address));
            m_pForm->m_pEditPort->setText(QString::number(device.iPort));
        }
    }
    m_pForm->m_pEditName->setFocus();
}

// Enter runs the same handler as OK, so the checks cannot be bypassed from the keyboard. The key
// is not passed on, which keeps the base dialog from reacting to it as well.
void CAddDecoderDlg::keyPressEvent(QKeyEvent* pEvent)
{
    const int iKey = pEvent->key();
    if (iKey == Qt::Key_Return || iKey == Qt::Key_Enter || iKey == Qt::Key_Select)
    {
        if (m_bModify)
            OnModifyDecoder();
        else
            OnAddDecoder();
        return;
    }
    CBaseDialog::keyPressEvent(pEvent);
}

} // namespace Wallux
