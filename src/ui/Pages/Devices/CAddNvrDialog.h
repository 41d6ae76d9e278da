#pragma once

#include "Discovery/PexdDeviceInfo.h"
#include "InfoMgr/CHandle.h"
#include "Public/CBaseDialog.h"

#include <QList>
#include <QStringList>

#include <memory>

namespace Ui
{
class AddDVRWidgetClass;
}

namespace Vexmira
{
class CNVR;
} // namespace Vexmira

// Registers an NVR by address, host name or IP server, several found by LAN discovery at once, or,
// given an NVR, changes how it is reached. The stored password is never put into the form: an empty
// password field keeps it.
class CAddNvrDialog : public CBaseDialog
{
    Q_OBJECT

public:
    // An empty handle adds; an NVR's handle modifies that NVR.
    explicit CAddNvrDialog(const Vexmira::CHandle<Vexmira::CNVR>& hNVR, QWidget* pParent = nullptr);
    ~CAddNvrDialog() override;

    void SetAddressAndPort(const QString& strAddress, const QString& strPort);
    // Only user name and password are asked; OK adds every device of the list.
    void SetBatchMode();
    void SetDeviceList(const QList<PEXD_DEVICE_INFO>& lstDevices);
    void SetBatchDevices(const QList<PEXD_DEVICE_INFO>& lstDevices) { SetDeviceList(lstDevices); }
    bool IsBatchMode() const { return m_bBatch; }

public slots:
    void DomainStateChanged(int iState);
    void OnAddNVR();
    void OnModifyNVR();
    void PexdSearch();
    void OnBatchAddNVR();
    void OnAddEnd(const QList<uint>& lstAdded, const QStringList& lstFailed, bool bLimitReached);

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
        QString strDeviceID;
        bool bKeptPassword = false;
    };

    // The typed values, trimmed but the password; shows the first refusal at its field. In modify mode
    // the NVR's own name and address pass the duplicate tests and an empty password keeps the stored one.
    bool ReadFields(Fields& fields);
    void Refuse(QWidget* pField, const QString& strText, bool bFocus = true);
    // Logs the NVR in behind the wait dialog; says so when the device is no NVR or is registered already.
    void LoginAndReport(const Vexmira::CHandle<Vexmira::CNVR>& hNVR, const QString& strName);

    std::unique_ptr<Ui::AddDVRWidgetClass> m_pUi;
    Vexmira::CHandle<Vexmira::CNVR> m_hNVR;
    bool m_bModify = false;
    bool m_bBatch = false;
    QList<PEXD_DEVICE_INFO> m_lstDevices;
};
