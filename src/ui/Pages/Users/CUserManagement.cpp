/*
 * Shows the local users in a table fed by the shared user model and opens a dialog to add or
 * modify one, or deletes the selected ones, within what the logged-in user's level allows. After
 * an accepted dialog or a deletion, OnUserSwitch reloads the model, then Refresh hides the rows
 * this level may not see and UpdateButtons sets the buttons from the selection. Rows lead to users
 * only through their key: the user object is fetched anew from the user manager when needed, since
 * row numbers and objects do not outlive a reload.
 */
#include "CUserManagement.h"

#include "CUserConfig.h"

#include "Frame/PageTypes.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "InfoMgr/UserMgr/UserRights.h"
#include "Public/CPushButton.h"
#include "Public/CWarningDlg.h"
#include "Public/Model/CModelMgr.h"
#include "Public/Model/UserModel.h"
#include "Public/Table/CTableView.h"
#include "Public/UiUtilities.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace
{

Vexmira::CUserMgr& PageUsers()
{
    return *Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance();
}

// The entry is filed under the key of whoever is logged in, not of the user that was added or
// deleted, and is stamped in whole seconds since the epoch.
void AddUserOperationLog(Vexmira::OperationLogCode iCode, const QString& strText)
{
    Vexmira::USER_DATA current;
    PageUsers().GetCurrentUser(current);
    Vexmira::CSingleton<Vexmira::CLocalLogMgr>::GetInstance()->AddOperationLog(
        -1, -1, -1, QDateTime::currentSecsSinceEpoch(), iCode, QStringToStdString(strText), current.LSH,
        false, -1, false, -1);
}

} // namespace

CUserManagement::CUserManagement(QWidget* pParent) : CBaseFrame(pParent)
{
    setObjectName("CUserManagementClass");
    auto* pLayout = new QVBoxLayout(this);
    auto* pButtons = new QHBoxLayout;
    // Each entry holds the address of a button member, so the loop both creates the button and
    // stores it in the page.
    const struct
    {
        CPushButton** ppButton;
        const char* pszName;
        QString strText;
        const char* pszIcon;
    } buttons[] = {
        {&m_pAddBtn, "pAddBtn", tr("Add"), ":/images/button/tool_btn_add.png"},
        {&m_pModifyBtn, "pModifyBtn", tr("Modify"), ":/images/button/Modify.png"},
        {&m_pRemoveBtn, "pRemoveBtn", tr("Remove"), ":/images/button/Remove.png"},
    };
    for (const auto& b : buttons)
    {
        *b.ppButton = new CPushButton(QIcon(b.pszIcon), b.strText, this);
        (*b.ppButton)->setObjectName(b.pszName);
        (*b.ppButton)->setIconSize(QSize(24, 24));
        pButtons->addWidget(*b.ppButton);
    }
    pButtons->addStretch();
    pLayout->addLayout(pButtons);
    m_pUserTreeView = new CTableView(this);
    m_pUserTreeView->setObjectName("m_pUserTreeView");
    pLayout->addWidget(m_pUserTreeView);
    // Matches slots such as on_pAddBtn_clicked to children by object name, so the buttons must
    // already exist and be named at this point. The selection and double-click slots do not follow
    // that naming pattern and are connected by hand below.
    QMetaObject::connectSlotsByName(this);

    // The cast gives null if the manager returns a model of another type, which is why the methods
    // below test m_pModel before using it.
    m_pModel = qobject_cast<UserModel*>(
        Vexmira::CSingleton<CModelMgr>::GetInstance()->GetModel(CModelMgr::UserModelKey));
    m_pUserTreeView->setModel(m_pModel);
    m_pUserTreeView->setRootIsDecorated(false);
    m_pUserTreeView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_pUserTreeView->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The view gets a new selection model with setModel, so this connection has to come after it.
    if (m_pUserTreeView->selectionModel() != nullptr)
        connect(m_pUserTreeView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &CUserManagement::OnSelectionChanged);
    connect(m_pUserTreeView, &QAbstractItemView::doubleClicked, this, &CUserManagement::OnDoubleClicked);
    if (m_pModel != nullptr)
        m_pModel->Reload();
    Refresh();
}

int CUserManagement::GetPageType()
{
    return PageType::UserManagement;
}

// Also serves as the page's own reload after its edits. The model is reloaded first because
// Refresh hides rows by number and reads the keys of the new rows.
void CUserManagement::OnUserSwitch()
{
    if (m_pModel != nullptr)
        m_pModel->Reload();
    Refresh();
}

// The key sits in column 1, the name cell. It is read as unsigned and cast back, so a key held as
// 4294967295 comes out as -1.
int CUserManagement::RowUserKey(int iRow) const
{
    if (m_pModel == nullptr || iRow < 0 || iRow >= m_pModel->rowCount())
        return -1;
    return static_cast<int>(m_pModel->item(iRow, 1)->data(UserModel::UserKeyRole).toUInt());
}

// Gives -1 when the user manager has no user for the row's key, which covers rows outside the
// list.
int CUserManagement::RowLevel(int iRow) const
{
    const Vexmira::CUser* pUser = PageUsers().GetUserByLSH(RowUserKey(iRow));
    return pUser != nullptr ? pUser->GetUserData()->Type : -1;
}

// Rows out of range are ignored, so callers may pass -1 or a row that a deletion has just removed
// without checking it.
void CUserManagement::MakeCurrent(int iRow)
{
    if (m_pModel != nullptr && iRow >= 0 && iRow < m_pModel->rowCount())
        m_pUserTreeView->setCurrentIndex(m_pModel->index(iRow, 0));
}

void CUserManagement::Refresh()
{
    m_pAddBtn->setEnabled(true);
    m_pModifyBtn->setEnabled(false);
    m_pRemoveBtn->setEnabled(false);
    Vexmira::USER_DATA current;
    if (m_pModel == nullptr || !PageUsers().GetCurrentUser(current))
    {
        m_pAddBtn->setEnabled(false);
        return;
    }
    for (int iRow = 0; iRow < m_pModel->rowCount(); ++iRow)
    {
        const int iKey = RowUserKey(iRow);
        bool bHide = false;
        // The Super User sees every row but the one with key -1. An administrator also loses sight
        // of the Super User and of other administrators, yet keeps their own row. Hidden rows stay
        // in the model, so row numbers still count them.
        if (current.Type == Vexmira::USER_LEVEL_SUPER)
            bHide = iKey == -1;
        else if (current.Type == Vexmira::USER_LEVEL_ADMINISTRATOR)
        {
            const int iLevel = RowLevel(iRow);
            bHide = iKey == -1 || iLevel == Vexmira::USER_LEVEL_SUPER ||
                    (iLevel == Vexmira::USER_LEVEL_ADMINISTRATOR && iKey != current.LSH);
        }
        // Set for visible rows too, so that a row hidden for the previous user comes back for this
        // one.
        m_pUserTreeView->setRowHidden(iRow, QModelIndex(), bHide);
        // Only when nothing is current does the first visible row become so; an existing current
        // row is kept.
        if (!bHide && !m_pUserTreeView->currentIndex().isValid())
            MakeCurrent(iRow);
    }
    if (current.Type == Vexmira::USER_LEVEL_OPERATOR)
        m_pAddBtn->setEnabled(false);
    // Unlike the selection rule alone, the limit also holds right after a refresh.
    if (PageUsers().GetUserCount() >= MaxUsers)
        m_pAddBtn->setEnabled(false);
    // Called directly because a refresh need not change the selection, and then no selection
    // signal would update the buttons.
    UpdateButtons();
}

void CUserManagement::OnSelectionChanged(const QItemSelection&, const QItemSelection&)
{
    UpdateButtons();
}

// Modify needs exactly one selected row, Remove at least one and a manager level. Having one's own
// account among the selected rows turns Remove off for the whole selection, however many others
// are selected.
void CUserManagement::UpdateButtons()
{
    Vexmira::USER_DATA current;
    if (m_pModel == nullptr || !PageUsers().GetCurrentUser(current))
        return;
    const QModelIndexList rows = m_pUserTreeView->selectionModel()->selectedRows(1);
    const int iCount = static_cast<int>(rows.size());
    const bool bManager =
        current.Type == Vexmira::USER_LEVEL_SUPER || current.Type == Vexmira::USER_LEVEL_ADMINISTRATOR;
    m_pAddBtn->setEnabled(bManager && PageUsers().GetUserCount() < MaxUsers);
    m_pRemoveBtn->setEnabled(bManager && iCount > 0);
    m_pModifyBtn->setEnabled(iCount == 1);
    for (const QModelIndex& index : rows)
    {
        if (!index.isValid())
            break;
        if (RowUserKey(index.row()) == current.LSH)
        {
            m_pRemoveBtn->setEnabled(false);
            break;
        }
    }
}

void CUserManagement::on_pAddBtn_clicked()
{
    // The limit is tested again here, against the count at the moment of the click.
    if (PageUsers().GetUserCount() >= MaxUsers)
        return;
    CUserConfig dialog(this, nullptr);
    dialog.SetTitle(tr("Add User"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    AddUserOperationLog(Vexmira::OPLOG_ADD_USER, tr("Add User"));
    OnUserSwitch();
    // The count is read after the reload, so this is the last row of the new list.
    MakeCurrent(m_pModel->rowCount() - 1);
}

// Takes the double-click path, so the same level checks apply to the button.
void CUserManagement::on_pModifyBtn_clicked()
{
    OnDoubleClicked(m_pUserTreeView->currentIndex());
}

void CUserManagement::OnDoubleClicked(const QModelIndex& index)
{
    Vexmira::USER_DATA current;
    if (!index.isValid() || !PageUsers().GetCurrentUser(current))
        return;
    const int iKey = RowUserKey(index.row());
    Vexmira::CUser* pUser = PageUsers().GetUserByLSH(iKey);
    if (pUser == nullptr)
        return;
    // One's own account may be opened at any level. For other accounts, an operator may open none
    // and an administrator only operators, while the Super User is not restricted.
    if (iKey != current.LSH)
    {
        const int iLevel = pUser->GetUserData()->Type;
        if (current.Type == Vexmira::USER_LEVEL_OPERATOR ||
            (current.Type == Vexmira::USER_LEVEL_ADMINISTRATOR && iLevel != Vexmira::USER_LEVEL_OPERATOR))
            return;
    }
    CUserConfig dialog(this, pUser);
    dialog.SetTitle(tr("Modify User"));
    if (dialog.exec() == QDialog::Accepted)
        OnUserSwitch();
}

void CUserManagement::on_pRemoveBtn_clicked()
{
    if (ShowQuestionBox(tr("Delete User"), tr("Are you sure you want to delete selected user?"), this) != 1)
        return;
    Vexmira::USER_DATA current;
    if (!PageUsers().GetCurrentUser(current))
        return;
    QModelIndexList rows = m_pUserTreeView->selectionModel()->selectedRows(1);
    // Sorted so that the front is the topmost selected row, whatever order the rows were selected
    // in.
    std::sort(rows.begin(), rows.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    // All keys are collected before the first deletion: each success reloads the model, after
    // which the stored indexes no longer point at the chosen users.
    std::vector<int> keys;
    for (const QModelIndex& index : rows)
        keys.push_back(RowUserKey(index.row()));
    const int iSelected = static_cast<int>(rows.size());
    const int iFirstRow = iSelected > 0 ? rows.front().row() : -1;
    for (auto it = keys.rbegin(); it != keys.rend(); ++it)
    {
        if (*it == current.LSH)
            continue;
        // Looked up by key on each pass because earlier deletions change the user list. A user
        // already gone, or one the manager fails to delete, is skipped without a log entry or a
        // reload.
        const Vexmira::CUser* pUser = PageUsers().GetUserByLSH(*it);
        if (pUser == nullptr || !PageUsers().DeleteUser(pUser->GetUserData()->Name))
            continue;
        AddUserOperationLog(Vexmira::OPLOG_DELETE_USER, tr("Delete User"));
        OnUserSwitch();
    }
    // After a single deletion the row above becomes current, unless it is the Super User's; then
    // the row that moved up into the gap is taken. Deleting row 5 selects row 4, while deleting
    // row 2 with the Super User in row 1 selects row 2 again.
    if (iSelected == 1)
        MakeCurrent(RowLevel(iFirstRow - 1) == Vexmira::USER_LEVEL_SUPER ? iFirstRow : iFirstRow - 1);
    else
        MakeCurrent(2);
}

#include "moc_CUserManagement.cpp"
