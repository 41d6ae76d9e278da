#pragma once

#include "Discovery/PexdDeviceInfo.h"
#include "InfoMgr/CHandle.h"
#include "Public/CBaseDialog.h"

#include <QList>
#include <QMap>
#include <QStringList>

#include <memory>

namespace Ui
{
class AddDVRWidgetClass;
}

namespace Vexmira
{
class CDevice;
} // namespace Vexmira

class QLineEdit;

// Registers an encoding device by address or domain name, or, given a device, changes how it is
// reached. Adds and changes go through the device manager on the GUI thread; the login that follows
// runs on a worker behind a wait dialog, so a device that does not answer never freezes the client.
class CAddDvrDialog : public CBaseDialog
{
    Q_OBJECT

public:
    // Host names of the maker's DDNS server (by the VersionType setting) and the suffix a bare host
    // name gets.
    static constexpr const char* DdnsHostFirst = "ddns1.vexmira.example";
    static constexpr const char* DdnsHostSecond = "ddns2.vexmira.example";
    static constexpr const char* DdnsSuffix = ".vexmira-ddns.example";

    // An empty handle adds; a device's handle modifies that device.
    explicit CAddDvrDialog(const Vexmira::CHandle<Vexmira::CDevice>& hDevice, QWidget* pParent = nullptr);
    ~CAddDvrDialog() override;

    void SetAddressAndPort(const QString& strAddress, const QString& strPort);
    bool IsImportToGroup() const;
    // The key of the device this dialog added or modified last; 0 until then.
    int GetDeviceLSH() const { return m_iDeviceLSH; }
    QList<uint> GetAddedDeviceLSHs() const { return m_lstAddedLSHs; }
    bool IsBatchAdd() const { return m_bBatchAdd; }
    // Several discovered devices are added with one user name and password (OK runs the batch).
    void EnterBatchMode();
    void SetOnlineDevices(const QList<PEXD_DEVICE_INFO>& lstDevices);

public slots:
    void DomainStateChanged(int iState);
    void ThirdPartyIPCStateChanged(int iState);
    void OnAddDVR();
    void OnModifyDVR();
    void OnPexdSearch();
    void OnBatchAddDVR();
    void OnAddEnd(const QList<uint>& lstAdded, const QStringList& lstFailed, bool bLimitReached);
    void OnImportEnd(const QStringList& lstFailed);
    void OnPrivateDomainChanged(bool bChecked);

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
    // The password never stays in a closed dialog.
    void done(int iResult) override;

private:
    struct Fields
    {
        QString strName;
        QString strAddress;
        uint16_t wPort = 0;
        QString strUser;
        QString strPassword;
    };

    // The typed values, trimmed but the password; shows the first refusal at its field. The name is
    // not checked for duplicates when it is the device's own.
    bool ReadFields(Fields& fields, const QString& strOwnName);
    void Refuse(QWidget* pField, const QString& strText);
    // The address as stored: a bare host name gets the DDNS suffix.
    static QString StoredHostName(const QString& strAddress);
    // Logs the device in behind the wait dialog; shows the two refusals that mean the wrong device.
    void LoginAndReport(const Vexmira::CHandle<Vexmira::CDevice>& hDevice, const QString& strName);
    void FillFactoryTypes();

    std::unique_ptr<Ui::AddDVRWidgetClass> m_pUi;
    Vexmira::CHandle<Vexmira::CDevice> m_hDevice;
    bool m_bModify = false;
    int m_iDeviceLSH = 0;
    bool m_bBatchAdd = false;
    QList<uint> m_lstAddedLSHs;
    QList<PEXD_DEVICE_INFO> m_lstOnlineDevices;
    QMap<int, int> m_mapFactoryTypes;
    int m_iCompanyType = 0;
};
