/*
 * Shows one user's type, name, password and rights in a dialog, and saves them as a new user or as
 * changes to an existing one. The left tree lists the rights and the right tree the cameras or
 * devices that the current right covers; a tick in either goes into the rights model, which writes
 * to the user only on saving. An existing user is looked up again by key before its data is used
 * in a handler. Two guards, Listen for the left tree and m_bSyncingTargets for the right one, keep
 * changes made by the code from being taken for ticks by the user.
 */
#include "CUserConfig.h"

#include "CUserPerModel.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "InfoMgr/UserMgr/UserRights.h"
#include "Public/CComboBox.h"
#include "Public/CFieldBinding.h"
#include "Public/CPasswordLineEdit.h"
#include "Public/CPushButton.h"
#include "Public/CRegExpValidator.h"
#include "Public/CToolTip.h"
#include "Public/CValidateLineEdit.h"
#include "Public/Model/CModelMgr.h"
#include "Public/Model/UserModel.h"
#include "Public/Model/UserNames.h"
#include "Public/Table/CHeaderView.h"
#include "Public/Table/CTableView.h"
#include "Public/UiUtilities.h"

#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace
{

Vexmira::CUserMgr& DialogUsers()
{
    return *Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance();
}

// Gives null when no model is held under the key or it is of another type, so callers test the
// result before they use it.
UserModel* SharedUserModel()
{
    return qobject_cast<UserModel*>(
        Vexmira::CSingleton<CModelMgr>::GetInstance()->GetModel(CModelMgr::UserModelKey));
}

// The fields take at most 16 bytes in the client's code page.
constexpr int UserFieldBytes = 16;

} // namespace

// Ties the form to the user's data: each entry may show a stored value, tells whether the form
// differs from it, and writes the form's value to the user.
struct CUserConfig::Fields
{
    CFieldBinding<Vexmira::USER_DATA, Vexmira::CUser> user;
};

// A null pUser means a new user is being added; the key is then -1 and there is no user object
// until SaveNew creates one.
CUserConfig::CUserConfig(QWidget* pParent, Vexmira::CUser* pUser)
    : CBaseDialog(pParent, Parts()), m_pFields(std::make_unique<Fields>()), m_pUser(pUser),
      m_iUserKey(pUser != nullptr ? pUser->GetUserData()->LSH : -1), m_bAdding(pUser == nullptr)
{
    // The form comes first, since everything below works on the widgets it creates.
    BuildForm();
    BindFields();
    SetCloseBtnVisible(true);
    setFixedSize(662, 590);

    Vexmira::USER_DATA current;
    DialogUsers().GetCurrentUser(current);
    const int iUserLevel = m_bAdding ? -1 : m_pUser->GetUserData()->Type;
    // Rights can be ticked by a super user for anyone not super, and by an administrator for a new
    // user or an operator. An administrator who opens their own account has iUserLevel equal to
    // USER_LEVEL_ADMINISTRATOR, so neither branch holds and the trees are for viewing only.
    const bool bCheckable =
        (current.Type == Vexmira::USER_LEVEL_SUPER && iUserLevel != Vexmira::USER_LEVEL_SUPER) ||
        (current.Type == Vexmira::USER_LEVEL_ADMINISTRATOR &&
         (m_bAdding || iUserLevel == Vexmira::USER_LEVEL_OPERATOR));
    m_pPerModel = new CUserPerModel(m_pLeftTreeView, bCheckable);
    m_pTargetModel = new CUserPerTargetModel(m_pRightTreeView, bCheckable);
    m_pLeftTreeView->setModel(m_pPerModel);
    m_pRightTreeView->setModel(m_pTargetModel);
    m_pLeftTreeView->header()->setSectionsClickable(bCheckable);
    // The selection model exists only once setModel has run, and a later setModel would replace it
    // and lose this connection.
    connect(m_pLeftTreeView->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &CUserConfig::OnPerItemChanged);
    if (auto* pHeader = qobject_cast<CHeaderView*>(m_pLeftTreeView->header()))
        connect(pHeader, &CHeaderView::SignalHeadClicked, this, &CUserConfig::OnLeftTreeHeaderChecked);

    // Each validator is a child of its field, so it is deleted together with it.
    for (QLineEdit* pEdit : {static_cast<QLineEdit*>(m_pUserName), static_cast<QLineEdit*>(m_pPassword),
                             static_cast<QLineEdit*>(m_pVerifyPassword)})
        pEdit->setValidator(new CRegExpValidator(UserFieldBytes, pEdit));
    m_pPassword->setContextMenuPolicy(Qt::NoContextMenu);
    m_pVerifyPassword->setContextMenuPolicy(Qt::NoContextMenu);

    connect(m_pSaveBtn, &QPushButton::clicked, this, &CUserConfig::OnSave);
    connect(m_pDefaultBtn, &QPushButton::clicked, this, &CUserConfig::OnDefaultPermission);
    connect(m_pUserComboBox, &QComboBox::currentIndexChanged, this, &CUserConfig::OnPermissionChanged);
    // Only an existing user has stored values to compare with, so Save starts disabled here and
    // follows the edits; for a new user it stays enabled and OnSave does the checking.
    if (!m_bAdding)
    {
        m_pSaveBtn->setEnabled(false);
        // Slots run in the order they were connected, so a new level first resets the rights
        // through OnPermissionChanged and then has the Save button worked out again.
        connect(m_pUserComboBox, &QComboBox::currentIndexChanged, this, &CUserConfig::OnUserInfoChanged);
        for (QLineEdit* pEdit : {static_cast<QLineEdit*>(m_pUserName), static_cast<QLineEdit*>(m_pPassword),
                                 static_cast<QLineEdit*>(m_pVerifyPassword)})
            connect(pEdit, &QLineEdit::textChanged, this, &CUserConfig::OnUserInfoChanged);
    }
    Fill();
    // Connected after Fill, so the first filling of the right tree is not taken for edits. Only
    // the first index of a changed range is passed on.
    connect(m_pTargetModel, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft) { OnGroupDataChanged(topLeft); });
}

// Defined here because Fields is a complete type at this point, which deleting it through its
// owning pointer requires.
CUserConfig::~CUserConfig() = default;

void CUserConfig::BindFields()
{
    using Vexmira::CUser;
    using Vexmira::USER_DATA;
    // The level's selector is filled by Fill, by who may change whom.
    m_pFields->user.Add({nullptr, [this](const USER_DATA& data) { return ShownLevel() != data.Type; },
                         [this](CUser& user)
                         { Report(user.SetLevel(ShownLevel()), tr("Modify user level failed!")); }});
    // The name is compared and saved without surrounding spaces, so adding a space at the end does
    // not count as a change.
    m_pFields->user.Add(
        {[this](const USER_DATA& data) { m_pUserName->setText(LocalToQString(data.Name)); },
         [this](const USER_DATA& data)
         { return QStringToStdString(m_pUserName->text().trimmed()) != std::string(data.Name); },
         [this](CUser& user)
         {
             const bool bOk = user.SetName(QStringToStdString(m_pUserName->text().trimmed()));
             Report(bOk, tr("Modify user name failed!"));
             if (!bOk)
                 m_pUserName->setFocus();
         }});
    // The stored password stays with the user manager: the fields only take a new one, and typing the
    // stored one again changes nothing.
    m_pFields->user.Add({[this](const USER_DATA&)
                         {
                             m_pPassword->setPlaceholderText(tr("(unchanged)"));
                             m_pVerifyPassword->setPlaceholderText(tr("(unchanged)"));
                         },
                         [this](const USER_DATA&)
                         { return !m_pPassword->text().isEmpty() || !m_pVerifyPassword->text().isEmpty(); },
                         [this](CUser& user)
                         {
                             // Text in either password field counts as a modification, but only a
                             // non-empty password that differs from the stored one is written.
                             // Otherwise Report is not called, and the password adds nothing to
                             // the save's result.
                             const std::string strPassword = m_pPassword->text().toStdString();
                             if (!strPassword.empty() && !user.CheckPassword(strPassword))
                                 Report(user.SetPassword(strPassword), tr("Modify user password failed!"));
                         }});
}

// Gathers the results of all fields in one save: both flags only go from false to true, so one
// save can be changed and failed at once. It reads the error from m_pUser, which must not be null,
// and names the user by m_strSaveUserName, set by SaveChanges beforehand.
void CUserConfig::Report(bool bOk, const QString& strFailure)
{
    m_bSaveChanged = m_bSaveChanged || bOk;
    m_bSaveFailed = m_bSaveFailed || !bOk;
    if (!bOk)
        CBusinessInterfaceMgr::Instance()->ShowErrorInformation(m_pUser->GetErrorCode(), m_strSaveUserName,
                                                                strFailure, parentWidget());
}

void CUserConfig::BuildForm()
{
    auto* pForm = new QWidget(GetContentFrame());
    pForm->setObjectName("CUserConfigWidget");
    auto* pContentLayout = new QVBoxLayout(GetContentFrame());
    pContentLayout->setContentsMargins(0, 0, 0, 0);
    pContentLayout->addWidget(pForm);
    auto* pLayout = new QVBoxLayout(pForm);

    auto* pBasic = new QLabel(tr("Basic info"), pForm);
    pBasic->setProperty("heading", true);
    pLayout->addWidget(pBasic);
    auto* pGrid = new QGridLayout;
    m_pUserComboBox = new CComboBox(pForm);
    m_pUserComboBox->setObjectName("pUserComboBox");
    // The super level is not offered as a choice; Fill narrows the list further or replaces it
    // with the user's own type.
    m_pUserComboBox->addItems(
        {GetUserTypeName(Vexmira::USER_LEVEL_ADMINISTRATOR), GetUserTypeName(Vexmira::USER_LEVEL_OPERATOR)});
    m_pUserName = new CValidateLineEdit(pForm);
    m_pUserName->setObjectName("pUserName");
    m_pPassword = new CPasswordLineEdit(pForm);
    m_pPassword->setObjectName("pPassword");
    m_pVerifyPassword = new CPasswordLineEdit(pForm);
    m_pVerifyPassword->setObjectName("pVerifyPassword");
    const std::pair<QString, QWidget*> rows[] = {{tr("User Type:"), m_pUserComboBox},
                                                 {tr("User Name:"), m_pUserName},
                                                 {tr("Password:"), m_pPassword},
                                                 {tr("Verify:"), m_pVerifyPassword}};
    int iRow = 0;
    for (const auto& [strLabel, pField] : rows)
    {
        pGrid->addWidget(new QLabel(strLabel, pForm), iRow, 0);
        pField->setFixedWidth(200);
        pGrid->addWidget(pField, iRow++, 1);
    }
    // The empty third column takes the spare width, which keeps labels and fields together on the
    // left.
    pGrid->setColumnStretch(2, 1);
    pLayout->addLayout(pGrid);

    auto* pPermissions = new QLabel(tr("Permissions"), pForm);
    pPermissions->setProperty("heading", true);
    pLayout->addWidget(pPermissions);
    auto* pTrees = new QHBoxLayout;
    m_pLeftTreeView = new CTreeView(pForm);
    m_pLeftTreeView->setObjectName("m_pLeftTreeView");
    // Without indentation and root decoration the tree reads as a flat list, one row per right.
    m_pLeftTreeView->setIndentation(0);
    m_pLeftTreeView->setRootIsDecorated(false);
    m_pRightTreeView = new CTreeView(pForm);
    m_pRightTreeView->setObjectName("m_pRightTreeView");
    m_pRightTreeView->setMaximumWidth(460);
    m_pRightTreeView->setHeaderHidden(true);
    pTrees->addWidget(m_pLeftTreeView);
    pTrees->addWidget(m_pRightTreeView);
    pLayout->addLayout(pTrees, 1);

    auto* pButtons = new QHBoxLayout;
    pButtons->addStretch();
    m_pSaveBtn = new CPushButton(tr("Save"), pForm);
    m_pSaveBtn->setObjectName("pSaveBtn");
    m_pDefaultBtn = new CPushButton(tr("Default"), pForm);
    m_pDefaultBtn->setObjectName("pDefaultBtn");
    pButtons->addWidget(m_pSaveBtn);
    pButtons->addWidget(m_pDefaultBtn);
    pLayout->addLayout(pButtons);
}

// Switches the handling of ticks in the left tree. This is a switch and not a counter: one
// Listen(true) ends any number of Listen(false) calls. The unique connection keeps repeated calls
// from running the slot twice, and it works only with a member function, not with a lambda.
void CUserConfig::Listen(bool bOn)
{
    if (bOn)
        connect(m_pPerModel, &QAbstractItemModel::dataChanged, this, &CUserConfig::OnPerDataChanged,
                Qt::UniqueConnection);
    else
        disconnect(m_pPerModel, &QAbstractItemModel::dataChanged, this, &CUserConfig::OnPerDataChanged);
}

// Goes by the text because Fill may shorten the list: index 0 is the administrator in the full
// list but the operator when an administrator adds a user.
int CUserConfig::ShownLevel() const
{
    return GetUserTypeByName(m_pUserComboBox->currentText());
}

void CUserConfig::Fill()
{
    Listen(false);
    Vexmira::USER_DATA current;
    DialogUsers().GetCurrentUser(current);
    // Holds until the function returns. Without it, refilling the box would run
    // OnPermissionChanged and replace the user's stored rights with those of the level.
    const QSignalBlocker block(m_pUserComboBox);
    if (m_bAdding)
    {
        // An administrator can add operators only, so the box is cut to that one entry and locked
        // before ShownLevel is read for the starting rights.
        if (current.Type == Vexmira::USER_LEVEL_ADMINISTRATOR)
        {
            m_pUserComboBox->clear();
            m_pUserComboBox->addItem(GetUserTypeName(Vexmira::USER_LEVEL_OPERATOR));
            m_pUserComboBox->setEnabled(false);
        }
        m_pPerModel->ResetForNewUser(ShownLevel());
    }
    else
    {
        const Vexmira::USER_DATA* pData = m_pUser->GetUserData();
        const bool bSelf = pData->LSH == current.LSH;
        if (current.Type == Vexmira::USER_LEVEL_SUPER && !bSelf)
        {
            m_pUserComboBox->setCurrentIndex(
                m_pUserComboBox->findText(GetUserTypeName(pData->Type), Qt::MatchFixedString));
            m_pPerModel->SetUser(m_pUser);
        }
        else
        {
            // Reached for one's own account, or when the current user is not super: the type is
            // shown but cannot be changed.
            m_pUserComboBox->clear();
            m_pUserComboBox->addItem(GetUserTypeName(pData->Type));
            m_pUserComboBox->setEnabled(false);
            // On one's own account the name and the default rights are locked too, while the
            // password fields stay open.
            if (bSelf)
            {
                m_pUserName->setEnabled(false);
                m_pDefaultBtn->setEnabled(false);
            }
            // In this branch a current super user can only be looking at their own account, and is
            // shown the rights of the level instead of stored ones.
            if (current.Type == Vexmira::USER_LEVEL_SUPER)
                m_pPerModel->ResetToType(m_pUser, Vexmira::USER_LEVEL_SUPER);
            else
                m_pPerModel->SetUser(m_pUser);
        }
        m_pFields->user.Show(*pData);
    }
    Listen(true);
    MakeFirstRowCurrent();
}

// Selecting a row signals only when the current row really changes. After a reset row 0 may be
// current already, so the right tree is refreshed by a direct call; with no rows the index is
// invalid and that call does nothing.
void CUserConfig::MakeFirstRowCurrent()
{
    if (m_pPerModel->rowCount() > 0)
        m_pLeftTreeView->setCurrentIndex(m_pPerModel->index(0, 0));
    OnPerItemChanged(m_pLeftTreeView->currentIndex());
}

// Fills the right tree for one right: cameras, devices, or nothing for a right without targets.
// The flag makes OnGroupDataChanged ignore the signals this causes.
void CUserConfig::ShowTargets(int iKind)
{
    m_bSyncingTargets = true;
    if (Vexmira::IsCameraRight(Vexmira::RightOfNumber(iKind)))
        m_pTargetModel->ShowCameras(*m_pPerModel, iKind);
    else if (Vexmira::IsDeviceRight(Vexmira::RightOfNumber(iKind)))
        m_pTargetModel->ShowDevices(*m_pPerModel, iKind);
    else
        m_pTargetModel->Clear();
    m_bSyncingTargets = false;
    m_pRightTreeView->expandAll();
}

// Replaces m_pUser with the result of a fresh search by key, so a user removed meanwhile gives
// null. It also returns false when adding, which is why callers test m_bAdding first.
bool CUserConfig::LookUpUser()
{
    m_pUser = m_bAdding ? nullptr : DialogUsers().GetUserByLSH(m_iUserKey);
    return m_pUser != nullptr;
}

// Drops the ticks made so far and loads the rights that belong to the level shown, for a change of
// type as well as for the Default button.
void CUserConfig::OnPermissionChanged()
{
    if (!m_bAdding && !LookUpUser())
        return;
    m_bSyncingTargets = true;
    if (m_bAdding)
        m_pPerModel->ResetForNewUser(ShownLevel());
    else
        m_pPerModel->ResetToType(m_pUser, ShownLevel());
    m_bSyncingTargets = false;
    MakeFirstRowCurrent();
}

void CUserConfig::OnDefaultPermission()
{
    OnPermissionChanged();
}

void CUserConfig::OnUserInfoChanged()
{
    if (m_bAdding || !LookUpUser())
        return;
    // Typing the old name back disables Save again, but a changed right keeps it enabled until the
    // next save, even if the tick is undone.
    m_pSaveBtn->setEnabled(m_bPermissionsChanged || m_pFields->user.IsModified(*m_pUser->GetUserData()));
}

void CUserConfig::OnPerItemChanged(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    ShowTargets(m_pPerModel->KindOfRow(index.row()));
}

// Turns a tick in the left tree into targets: a camera or device right is given for all cameras or
// devices, or removed whole. Other rights have no targets and are stored with -1 in place of one.
void CUserConfig::OnPerDataChanged(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    m_bPermissionsChanged = true;
    OnUserInfoChanged();
    const bool bGranted = index.data(Qt::CheckStateRole).toInt() != Qt::Unchecked;
    const int iKind = m_pPerModel->KindOfRow(index.row());
    if (Vexmira::IsCameraRight(Vexmira::RightOfNumber(iKind)) ||
        Vexmira::IsDeviceRight(Vexmira::RightOfNumber(iKind)))
    {
        if (bGranted)
            m_pPerModel->SetTargets(iKind, Vexmira::IsCameraRight(Vexmira::RightOfNumber(iKind))
                                               ? CUserPerModel::AllCameras()
                                               : CUserPerModel::AllDevices());
        else
            m_pPerModel->RemoveRight(iKind);
    }
    else if (bGranted)
        m_pPerModel->AddTarget(iKind, -1);
    else
        m_pPerModel->RemoveTarget(iKind, -1);
    // Refreshes the right tree for the current row, which need not be the row that changed.
    OnPerItemChanged(m_pLeftTreeView->currentIndex());
}

void CUserConfig::OnGroupDataChanged(const QModelIndex& index)
{
    if (m_bSyncingTargets || !index.isValid())
        return;
    const int iTarget = index.data(CUserPerTargetModel::TargetRole).toInt();
    const QModelIndex current = m_pLeftTreeView->currentIndex();
    // Rows whose target is -1 stand for no single camera or device, so there is nothing to store
    // for them.
    if (iTarget == -1 || !current.isValid())
        return;
    const int iKind = m_pPerModel->KindOfRow(current.row());
    const auto state = static_cast<Qt::CheckState>(index.data(Qt::CheckStateRole).toInt());
    if (state == Qt::PartiallyChecked)
        return;
    m_bPermissionsChanged = true;
    OnUserInfoChanged();
    // Changing a target can alter the right's own row. If OnPerDataChanged heard that, ticking one
    // camera would grant the right for every camera.
    Listen(false);
    if (state == Qt::Checked)
        m_pPerModel->AddTarget(iKind, iTarget);
    else
        m_pPerModel->RemoveTarget(iKind, iTarget);
    Listen(true);
    // A camera in several groups is one target: every row of it shows the new state.
    m_bSyncingTargets = true;
    m_pTargetModel->SetTargetState(iTarget, state);
    m_bSyncingTargets = false;
}

void CUserConfig::OnLeftTreeHeaderChecked(int iState)
{
    // Only a ticked header is acted on; each checked row is then handled as if the user had just
    // ticked it.
    if (iState != Qt::Checked)
        return;
    // Rows already checked may hold only some targets: they get every one too.
    for (int iRow = 0; iRow < m_pPerModel->rowCount(); ++iRow)
    {
        if (m_pPerModel->item(iRow, 0)->checkState() == Qt::Checked)
            OnPerDataChanged(m_pPerModel->index(iRow, 0));
    }
}

void CUserConfig::Refuse(QWidget* pField, const QString& strText)
{
    pField->setFocus();
    // The point (0, height) is the field's lower left corner, so the text appears just below the
    // field and does not cover it.
    CToolTip::ShowText(pField->mapToGlobal(QPoint(0, pField->height())), strText, pField);
}

void CUserConfig::OnSave()
{
    const QString strName = m_pUserName->text().trimmed();
    const std::string strLocalName = QStringToStdString(strName);
    std::string strPassword = m_pPassword->text().toStdString();
    if (strName.isEmpty())
    {
        Refuse(m_pUserName, tr("User name cannot be empty."));
        return;
    }
    // The users' list may have changed while the dialog was open: the user is found again by key.
    if (!m_bAdding && !LookUpUser())
    {
        reject();
        return;
    }
    const Vexmira::CUser* pOther = DialogUsers().GetUserByName(strLocalName);
    // Comparing pointers works because LookUpUser has just refreshed m_pUser. A user who keeps
    // their name finds themselves here and is let through.
    if (pOther != nullptr && (m_bAdding || pOther != m_pUser))
    {
        Refuse(m_pUserName, tr("This user name already exist."));
        return;
    }
    // Passwords are compared as typed, without trimming, so a space at either end counts.
    if (m_pPassword->text() != m_pVerifyPassword->text())
    {
        Refuse(m_pVerifyPassword, tr("The password you typed do not match."));
        return;
    }
    // Left empty, a modified user's password stays; a new user needs one.
    if (m_bAdding && strPassword.empty())
    {
        Refuse(m_pPassword, tr("Password cannot be empty."));
        return;
    }
    if (m_bAdding)
        SaveNew(strLocalName, strPassword);
    else
        SaveChanges();
}

bool CUserConfig::SaveNew(const std::string& strName, const std::string& strPassword)
{
    Vexmira::CUser* pUser = DialogUsers().AddUser(strName, strPassword, ShownLevel());
    if (pUser == nullptr)
    {
        // The dialog closes before the message is shown, which is why the message gets the parent
        // as its window.
        reject();
        CBusinessInterfaceMgr::Instance()->ShowInformation(tr("Register failed!"), parentWidget());
        return false;
    }
    if (UserModel* pModel = SharedUserModel())
        pModel->AddUser(pUser);
    // The rights can be written only now, as they need the user object that AddUser returned.
    m_pPerModel->SaveTo(pUser);
    accept();
    return true;
}

// Saves the changed fields and then the rights, and leaves the dialog open. If the level is saved
// but the name is refused, the list is updated and the change logged, yet no success message
// appears.
void CUserConfig::SaveChanges()
{
    m_bSaveChanged = false;
    m_bSaveFailed = false;
    // The user's name in a failure is the one before this save.
    m_strSaveUserName = LocalToQString(m_pUser->GetUserData()->Name);
    m_pFields->user.Save(*m_pUser, *m_pUser->GetUserData());
    bool bChanged = m_bSaveChanged;
    const bool bFailed = m_bSaveFailed;
    if (bChanged)
    {
        if (UserModel* pModel = SharedUserModel())
            pModel->UpdateUser(m_pUser);
    }
    if (m_bPermissionsChanged)
    {
        // Cleared before OnUserInfoChanged runs below, so Save goes disabled unless a field still
        // differs, such as a name that was refused and can be tried again.
        m_bPermissionsChanged = false;
        m_pPerModel->SaveTo(m_pUser);
        bChanged = true;
    }
    // Emptied even if the password could not be saved, so it has to be typed again for another
    // try.
    m_pPassword->clear();
    m_pVerifyPassword->clear();
    OnUserInfoChanged();
    if (bChanged)
    {
        // One entry covers the whole save, however many fields changed, and carries the key of the
        // current user, not of the user being edited.
        Vexmira::USER_DATA current;
        DialogUsers().GetCurrentUser(current);
        Vexmira::CSingleton<Vexmira::CLocalLogMgr>::GetInstance()->AddOperationLog(
            -1, -1, -1, QDateTime::currentSecsSinceEpoch(), Vexmira::OPLOG_MODIFY_USER,
            QStringToStdString(tr("Modify User")), current.LSH, false, -1, false, -1);
    }
    if (bChanged && !bFailed)
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(tr("Save succeed!"), this,
                                                                              false);
}

void CUserConfig::keyPressEvent(QKeyEvent* pEvent)
{
    const int iKey = pEvent->key();
    // These keys save only while the button is enabled and are swallowed otherwise, so the base
    // dialog does not get to act on them. Other keys go on to it.
    if (iKey == Qt::Key_Return || iKey == Qt::Key_Enter || iKey == Qt::Key_Select)
    {
        if (m_pSaveBtn->isEnabled())
            OnSave();
        return;
    }
    CBaseDialog::keyPressEvent(pEvent);
}

#include "moc_CUserConfig.cpp"
