#pragma once

#include <QStandardItemModel>

#include <map>
#include <set>
#include <vector>

namespace Vexmira
{
class CUser;
}

// The rights of one user being edited, kept as a set per right kind, and shown as one row per kind
// of the user's level. Rows carry their kind in PermissionIdRole: the texts are translated.
class CUserPerModel : public QStandardItemModel
{
    Q_OBJECT

public:
    static constexpr int PermissionIdRole = Qt::UserRole + 1;
    // Kind -> targets (stream or device keys); a global kind has none.
    using RightSet = std::map<int, std::set<int>>;

    CUserPerModel(QObject* pParent, bool bCheckable);

    bool IsCheckable() const { return m_bCheckable; }
    // The stored rights of the user.
    void SetUser(Vexmira::CUser* pUser);
    // The grants a user of that level starts with: everything for levels 0 and 1, nothing for 2.
    void ResetToType(Vexmira::CUser* pUser, int iLevel);
    // The same for a user still to be created: only an administrator starts with grants.
    void ResetForNewUser(int iLevel);

    std::set<int> GetTargets(int iKind) const;
    // Replaces the kind's targets; an empty set changes nothing.
    void SetTargets(int iKind, const std::set<int>& targets);
    void RemoveRight(int iKind);
    // Target -1 is the kind itself (a global right); the row is left alone then.
    void AddTarget(int iKind, int iTarget);
    // The row goes unchecked, and the kind goes, when its last target goes.
    void RemoveTarget(int iKind, int iTarget);
    bool Contains(int iKind, int iTarget) const;
    const RightSet& Rights() const { return m_rights; }
    void SaveTo(Vexmira::CUser* pUser) const;

    int RowOfKind(int iKind) const;
    int KindOfRow(int iRow) const;

    // Every camera of every group (each once), every device.
    static std::set<int> AllCameras();
    static std::set<int> AllDevices();

private:
    void Rebuild(Vexmira::CUser* pUser, int iLevel, bool bGrant);
    QStandardItem* MakeRightItem(int iKind) const;
    void SetRowState(int iKind, Qt::CheckState state);

    RightSet m_rights;
    Vexmira::CUser* m_pUser = nullptr;
    bool m_bCheckable;
};

// The targets of one right: the groups with their cameras, or the devices. A camera listed under
// several groups shows one state in every row.
class CUserPerTargetModel : public QStandardItemModel
{
    Q_OBJECT

public:
    static constexpr int TargetRole = Qt::UserRole + 1;

    CUserPerTargetModel(QObject* pParent, bool bCheckable);

    void ShowCameras(const CUserPerModel& rights, int iKind);
    void ShowDevices(const CUserPerModel& rights, int iKind);
    void Clear();
    // Every camera row of that target takes the state; groups follow their cameras.
    void SetTargetState(int iTarget, Qt::CheckState state);

private:
    void UpdateGroupState(QStandardItem* pGroup);
    QStandardItem* MakeItem(const QString& strText, int iTarget) const;

    bool m_bCheckable;
};
