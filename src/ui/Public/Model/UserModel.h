#pragma once

#include <QStandardItemModel>

namespace Vexmira
{
class CUser;
}

// The local users as the logged-in user may see them, in three columns ("No.", "User Name",
// "Type"). Role 33 of the name cell holds the user's key, -1 on the "All User" row. A super user sees
// everybody, an administrator the operators and himself, an operator only himself; with nobody
// logged in the table is empty. It does not follow the users: its owners reload or update it.
class UserModel : public QStandardItemModel
{
    Q_OBJECT

public:
    static constexpr int UserKeyRole = 33;

    explicit UserModel(QObject* pParent = nullptr);

    void Reload();
    void AddUser(const Vexmira::CUser* pUser);
    // Renames and retypes the row of that user; nothing when it is not listed.
    void UpdateUser(const Vexmira::CUser* pUser);

private:
    void AppendRow(const QString& strNumber, const QString& strName, int iKey, const QString& strType);
};
