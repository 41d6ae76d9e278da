#pragma once

#include "Public/CBaseDialog.h"

#include <quadrel/Quadrel.h>
#include <quadrel/QuadrelDeviceConfig.h>

#include <QModelIndex>
#include <QString>

#include <cstdint>
#include <memory>

class QKeyEvent;
class QLineEdit;

namespace Ui
{
class RemoteUser;
} // namespace Ui

// One account of a device's user table: type, name, password, bound IP and MAC address, local and
// remote permissions and the cameras eight of them apply to. The caller fills the public members,
// calls ShowSettings and runs the dialog; on Accepted m_struUserInfo holds the edited account. The
// stored password never reaches a field: both password fields start empty ("unchanged"), and an empty
// pair keeps the stored bytes when an account is modified. The copies are wiped when the dialog goes.
class CRemoteUser : public CBaseDialog
{
    Q_OBJECT

public:
    static constexpr int PERMISSIONS = 24;

    explicit CRemoteUser(QWidget* pParent = nullptr);
    ~CRemoteUser() override;

    void ShowSettings();

    QDR_USER_CFG m_struUserCfg{};
    QDR_USER_INFO m_struUserInfo{};
    uint16_t m_wDevType = 0;
    uint8_t m_byChanNum = 0;
    QDR_IPPARA_CFG_V30 m_struIPParaCfg{};
    bool m_bIPParaCfg = false;
    QDR_IPPARA_CFG m_struIPParaCfgV40{};
    bool m_bIPParaCfgV40 = false;
    int m_iMode = 0;
    bool m_bSupportUserType = false;
    bool m_bLockIpMac = false;

    Ui::RemoteUser* Form() const { return m_pUi.get(); }
    int EditIndex() const { return m_iEditIndex; }
    int CurrentPermission() const { return m_iCurPermission; }

public slots:
    void OnPerDataChanged(const QModelIndex& index);
    void OnCheckedDataChanged(const QModelIndex& index);
    void SlotSettings();

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    void InitLists();
    void FindEditedSlot();
    int FindPermissionRow(int iId) const;
    QString GetPermissionName(int iId) const;
    static int RightIndex(int iId);
    void AddChannelRow(const QString& strText, bool bChecked, int iId);
    void SelectPermission(int iId);
    void UpdateChannelColumn(int iId);
    void LoadChannelChecks(int iId);
    void StoreChannelChecks(int iId);
    void SetAllChannelChecks(int iId, bool bChecked);
    bool Refuse(QLineEdit* pField, const QString& strText, bool bFocus = true);
    bool Checkable() const { return m_iMode == 0 || m_iMode == 1; }

    std::unique_ptr<Ui::RemoteUser> m_pUi;
    int m_iEditIndex = -1;
    int m_iCurPermission = -1;
    bool m_bShown = false;
};
