#pragma once

#include "Public/CBaseDialog.h"

#include <QModelIndex>

#include <memory>

class CComboBox;
class CPasswordLineEdit;
class CPushButton;
class CTreeView;
class CUserPerModel;
class CUserPerTargetModel;
class CValidateLineEdit;

namespace Vexmira
{
class CUser;
}

// Adds a user (accepted once created) or modifies one (stays open after saving): level, name,
// password and rights. The password fields start empty; left empty they keep the stored password,
// which never reaches a field.
class CUserConfig : public CBaseDialog
{
    Q_OBJECT

public:
    CUserConfig(QWidget* pParent, Vexmira::CUser* pUser);
    ~CUserConfig() override;

    CComboBox* TypeBox() const { return m_pUserComboBox; }
    CValidateLineEdit* NameEdit() const { return m_pUserName; }
    CPasswordLineEdit* PasswordEdit() const { return m_pPassword; }
    CPasswordLineEdit* VerifyEdit() const { return m_pVerifyPassword; }
    CPushButton* SaveButton() const { return m_pSaveBtn; }
    CPushButton* DefaultButton() const { return m_pDefaultBtn; }
    CTreeView* RightsView() const { return m_pLeftTreeView; }
    CTreeView* TargetsView() const { return m_pRightTreeView; }
    CUserPerModel* RightsModel() const { return m_pPerModel; }
    CUserPerTargetModel* TargetsModel() const { return m_pTargetModel; }

public slots:
    void OnDefaultPermission();
    void OnUserInfoChanged();
    void OnPermissionChanged();
    void OnPerItemChanged(const QModelIndex& index);
    void OnPerDataChanged(const QModelIndex& index);
    void OnGroupDataChanged(const QModelIndex& index);
    void OnSave();
    void OnLeftTreeHeaderChecked(int iState);

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    void BuildForm();
    void Fill();
    void Listen(bool bOn);
    void ShowTargets(int iKind);
    void MakeFirstRowCurrent();
    int ShownLevel() const;
    void Refuse(QWidget* pField, const QString& strText);
    bool SaveNew(const std::string& strName, const std::string& strPassword);
    void SaveChanges();
    void BindFields();
    // One step of a save: marks a change or a failure, the latter told to the operator.
    void Report(bool bOk, const QString& strFailure);

    struct Fields;
    std::unique_ptr<Fields> m_pFields;
    bool m_bSaveChanged = false;
    bool m_bSaveFailed = false;
    QString m_strSaveUserName;

    // Looks the modified user up again by key: other users added or removed meanwhile move the
    // objects of the list. False (the pointer null) when the user is gone.
    bool LookUpUser();

    Vexmira::CUser* m_pUser;
    int m_iUserKey;
    bool m_bAdding;
    bool m_bPermissionsChanged = false;
    // Set while the dialog itself rewrites target rows, so that their reports are not edits.
    bool m_bSyncingTargets = false;

    CComboBox* m_pUserComboBox = nullptr;
    CValidateLineEdit* m_pUserName = nullptr;
    CPasswordLineEdit* m_pPassword = nullptr;
    CPasswordLineEdit* m_pVerifyPassword = nullptr;
    CTreeView* m_pLeftTreeView = nullptr;
    CTreeView* m_pRightTreeView = nullptr;
    CPushButton* m_pSaveBtn = nullptr;
    CPushButton* m_pDefaultBtn = nullptr;
    CUserPerModel* m_pPerModel = nullptr;
    CUserPerTargetModel* m_pTargetModel = nullptr;
};
