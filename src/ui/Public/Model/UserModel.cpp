/*
 * Fills a table of users according to the level of whoever is logged in. Reload empties and
 * rebuilds it, while AddUser and UpdateUser touch a single row. Rows are made by AppendRow, which
 * puts the key into the name cell, and UpdateUser finds its row by that key.
 */
#include "UserModel.h"

#include "InfoMgr/UserMgr/CUserMgr.h"
#include "InfoMgr/UserMgr/UserRights.h"
#include "Public/UiUtilities.h"
#include "UserNames.h"

namespace
{

Vexmira::CUserMgr& Users()
{
    return *Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance();
}

QStandardItem* ReadOnlyItem(const QString& strText)
{
    auto* pItem = new QStandardItem(strText);
    pItem->setEditable(false);
    return pItem;
}

} // namespace

UserModel::UserModel(QObject* pParent) : QStandardItemModel(0, 3, pParent)
{
    const char* const headers[] = {QT_TR_NOOP("No."), QT_TR_NOOP("User Name"), QT_TR_NOOP("Type")};
    for (int iColumn = 0; iColumn < 3; ++iColumn)
    {
        // The literals above are only marked for translation; tr looks them up here, when the
        // model is made.
        setHeaderData(iColumn, Qt::Horizontal, tr(headers[iColumn]));
        setHeaderData(iColumn, Qt::Horizontal, QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter),
                      Qt::TextAlignmentRole);
    }
    Reload();
}

void UserModel::AppendRow(const QString& strNumber, const QString& strName, int iKey, const QString& strType)
{
    QStandardItem* pName = ReadOnlyItem(strName);
    // Stored unsigned: readers take -1 as the largest value, meaning every user.
    pName->setData(static_cast<uint>(iKey), UserKeyRole);
    appendRow({ReadOnlyItem(strNumber), pName, ReadOnlyItem(strType)});
}

void UserModel::Reload()
{
    // Rows go before the login is checked, so the early return leaves an empty table. Unlike
    // clear(), removeRows keeps the headers.
    removeRows(0, rowCount());
    Vexmira::USER_DATA current;
    // Nobody logged in sees nobody.
    if (!Users().GetCurrentUser(current))
        return;
    // An operator gets a single row, numbered 1, and no "All User" row.
    if (current.Type == Vexmira::USER_LEVEL_OPERATOR)
    {
        AppendRow(QStringLiteral("1"), LocalToQString(current.Name), current.LSH,
                  GetUserTypeName(current.Type));
        return;
    }
    AppendRow(QStringLiteral("0"), tr("All User"), -1, QString());
    std::vector<Vexmira::CUser*> users;
    Users().GetAllUsers(users);
    int iShown = 0;
    for (const Vexmira::CUser* pUser : users)
    {
        const Vexmira::USER_DATA* pData = pUser->GetUserData();
        if (pData->Type == Vexmira::USER_LEVEL_SUPER && current.Type != Vexmira::USER_LEVEL_SUPER)
            continue;
        // The key comparison lets an administrator's own row through while other administrators
        // are skipped.
        if (current.Type == Vexmira::USER_LEVEL_ADMINISTRATOR &&
            pData->Type == Vexmira::USER_LEVEL_ADMINISTRATOR && pData->LSH != current.LSH)
            continue;
        // The number rises only for users who are shown, so hidden ones leave no gap: with the
        // second of three hidden, the others get 1 and 2.
        AppendRow(QString::number(++iShown), LocalToQString(pData->Name), pData->LSH,
                  GetUserTypeName(pData->Type));
    }
}

void UserModel::AddUser(const Vexmira::CUser* pUser)
{
    if (pUser == nullptr)
        return;
    const Vexmira::USER_DATA* pData = pUser->GetUserData();
    // The row count is taken before the row is added. With "All User" as 0 and users 1 and 2
    // present, it is 3, the next number.
    AppendRow(QString::number(rowCount()), LocalToQString(pData->Name), pData->LSH,
              GetUserTypeName(pData->Type));
}

void UserModel::UpdateUser(const Vexmira::CUser* pUser)
{
    if (pUser == nullptr)
        return;
    const Vexmira::USER_DATA* pData = pUser->GetUserData();
    for (int iRow = 0; iRow < rowCount(); ++iRow)
    {
        // Both sides are unsigned, as AppendRow stored the key; the "All User" row holds -1
        // converted, which is 4294967295. The number cell is left as it is.
        if (item(iRow, 1)->data(UserKeyRole).toUInt() == static_cast<uint>(pData->LSH))
        {
            item(iRow, 1)->setText(LocalToQString(pData->Name));
            item(iRow, 2)->setText(GetUserTypeName(pData->Type));
            return;
        }
    }
}

#include "moc_UserModel.cpp"
