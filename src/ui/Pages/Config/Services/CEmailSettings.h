#pragma once

#include "Public/CBackgroundJob.h"
#include "Public/CBaseDialog.h"
#include "Public/CFieldBinding.h"

#include <quadrel/QuadrelDeviceConfig.h>

#include <array>
#include <cstdint>
#include <memory>

class CComboBox;
class CPolledHandle;
class CPushButton;
class QCheckBox;
class QLabel;
class QLineEdit;
class QStandardItemModel;
class QTimer;
class QTreeView;

namespace EmailRecord
{
struct Progress;
}

// The mail the device sends: the mode, the sender account and password, three receivers, the interval,
// the attachment and the SMTP server, port and SSL; Test has the device send a mail with the settings
// on screen and then puts its settings back (on workers, the window answering meanwhile). The opener sets the
// record, the device type, the login and the port-and-test flag, calls ShowSettings and runs the dialog; OK
// checks, writes the edited fields and accepts.
class CEmailSettings : public CBaseDialog
{
    Q_OBJECT

public:
    static constexpr size_t RECORD_BYTES = sizeof(QDR_EMAILCFG);
    // Polls (one a second) after which a test the device never ends counts as failed.
    static constexpr int TEST_LIMIT_POLLS = 120;
    static const char* const PRESET_SERVER;
    static const char* const PRESET_SENDER;
    static const char* const PRESET_RECEIVER;

    explicit CEmailSettings(QWidget* pParent = nullptr);
    ~CEmailSettings() override;

    void ShowSettings();
    // From Test until the test ended or failed to start.
    bool IsTesting() const { return m_pTest != nullptr; }
    // The start or a progress query is out.
    bool IsAsking() const;

    std::array<uint8_t, RECORD_BYTES> m_struEmailCfg{};
    uint16_t m_wDeviceType = 0;
    int m_lUserID = -1;
    bool m_bNoReboot = false; // the port-and-test flag

    CComboBox* m_pcomboBox_Enable = nullptr;
    QLineEdit* m_plineEdit_UserName = nullptr;
    QLineEdit* m_plineEdit_Password = nullptr;
    QTreeView* m_ptreeView_Address = nullptr;
    CPushButton* m_pModifyBtn = nullptr;
    QLabel* m_pLabelInterval = nullptr;
    CComboBox* m_pcomboBox_Interval = nullptr;
    QCheckBox* m_pcheckBox_Attachment = nullptr;
    QLineEdit* m_plineEdit_SMTP = nullptr;
    QLabel* m_pLabelPort = nullptr;
    QLineEdit* m_plineEdit_Port = nullptr;
    QCheckBox* m_pcheckBox_SSL = nullptr;
    CPushButton* m_pTestBtn = nullptr;

    QStandardItemModel* AddressModel() const { return m_pModel; }
    QLineEdit* PasswordEdit() const { return m_plineEdit_Password; }

public slots:
    void ChangeEnableState(int iIndex);
    void ChangeIntervalState();
    void ModifyAccount();
    void TestEmail();
    void EmailTestOnTimer();
    void SlotSettings();

protected:
    void done(int iResult) override;

private:
    bool Check(bool bForTest);
    // bKeepSecret leaves a typed password in its field (a test, after which OK still needs it).
    void WriteBlock(bool bKeepSecret);
    void OnProgress(const EmailRecord::Progress& progress);
    void EndTest(const char* pszLine);
    void SetRow(int iRow);

    QStandardItemModel* m_pModel = nullptr;
    std::shared_ptr<CPolledHandle> m_pTest; // the running test, shared with the workers
    CBackgroundJob m_start;                 // the store and the start in flight
    CBackgroundJob m_poll;                  // the progress query in flight
    int m_iPolls = 0;
    QTimer* m_pTimer = nullptr;
    std::array<uint8_t, RECORD_BYTES> m_struBackup{};
    CRecordBinding m_fields; // the widgets over the record
};
