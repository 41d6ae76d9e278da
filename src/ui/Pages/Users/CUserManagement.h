#pragma once

#include "Frame/CBaseFrame.h"

#include <QItemSelection>

class CPushButton;
class CTableView;
class UserModel;

// Local users: listed from the shared user model, added, modified and deleted as the logged-in user
// may. Rows are told apart by the user key of the name cell, never by their texts.
class CUserManagement : public CBaseFrame
{
    Q_OBJECT

public:
    // The Super User and 50 others.
    static constexpr int MaxUsers = 51;

    explicit CUserManagement(QWidget* pParent = nullptr);

    int GetPageType() override;
    void OnUserSwitch() override;

    CPushButton* AddButton() const { return m_pAddBtn; }
    CPushButton* ModifyButton() const { return m_pModifyBtn; }
    CPushButton* RemoveButton() const { return m_pRemoveBtn; }
    CTableView* View() const { return m_pUserTreeView; }

public slots:
    void on_pAddBtn_clicked();
    void on_pRemoveBtn_clicked();
    void on_pModifyBtn_clicked();
    void OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void OnDoubleClicked(const QModelIndex& index);

private:
    void Refresh();
    void UpdateButtons();
    // The user key of a row, -1 for the "All User" row or none.
    int RowUserKey(int iRow) const;
    int RowLevel(int iRow) const;
    void MakeCurrent(int iRow);

    UserModel* m_pModel = nullptr;
    CPushButton* m_pAddBtn = nullptr;
    CPushButton* m_pModifyBtn = nullptr;
    CPushButton* m_pRemoveBtn = nullptr;
    CTableView* m_pUserTreeView = nullptr;
};
