#pragma once

#include "Pages/Config/DevicePages/CDevicePage.h"
#include "Pages/Config/Frame/CConfigPage.h"
#include "Pages/Config/Frame/PageTable.h"

#include "InfoMgr/CapabilitySet/CRemoteConfigApp.h"

#include <quadrel/Quadrel.h>
#include <quadrel/QuadrelDecoder.h>
#include <quadrel/QuadrelDeviceConfig.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>

class QComboBox;
class QItemSelection;
class QModelIndex;
class QString;
class QWidget;
class Ui_DecodeWndConfig;

namespace Wallux
{

// What the decoder dialog's pages share: the form, the login id, and the records read when the dialog
// opens (the device block, the alarm outputs, the IP channels).
struct DecoderConfigShared
{
    DecoderConfigShared(Ui_DecodeWndConfig& form, int lUser, QWidget* pParent)
        : ui(form), lUserID(lUser), pDialog(pParent)
    {
    }

    Ui_DecodeWndConfig& ui;
    // Fixed before the pages describe their rows: the rows' calls take it by value.
    const int lUserID;
    QWidget* pDialog; // the parent of the pages' notices and sub-dialogs

    CRecordPair<QDR_DEVICECFG_V40> deviceCfg;
    CRecordPair<QDR_ALARMOUT_LIST> alarmOutCfg;
    QDR_IPALARMOUT_CFG ipAlarmOutCfg{};
    QDR_DECODER_IPPARA_CFG ipParaCfg{};

    int DeviceType() const { return deviceCfg.working.deviceType; }
    // The account the decoder manager logged in with; empty when the decoder is gone.
    std::string LoginAccount() const;
};

// A page of the decoder dialog. Its texts keep the dialog's translation context.
class CDecoderPage : public CConfigPage
{
public:
    CDecoderPage(const char* pszName, DecoderConfigShared& shared) : CConfigPage(pszName), m_shared(shared) {}

    void Describe(PageTable& /*table*/) override {}
    // The page's own checks before a save, in page order; false after telling the operator.
    virtual bool Check() { return true; }

protected:
    Ui_DecodeWndConfig& Ui() const { return m_shared.ui; }
    int DeviceType() const { return m_shared.DeviceType(); }
    // A whole-record row over a pair, through the configuration service's get and set (nullptr: none),
    // called on the bytes they are given as the device dialog's rows are.
    template <class T, class Get, class Set>
    PageRecord Record(const char* pszName, CRecordPair<T>& pair, Get get, Set set, int* pResult)
    {
        PageRecord row;
        row.pszName = pszName;
        row.pResult = pResult;
        row.view = [&pair] { return CRecordView::Of(pair); };
        CDevicePage::AddCalls<T>(row, m_shared.lUserID, get, set);
        return row;
    }
    bool Fail(const QString& strText) const;

    DecoderConfigShared& m_shared;
};

// A page without records: Status (shown when the dialog opens) and Log (its search is the dialog's).
class CDecoderPlainPage : public CDecoderPage
{
public:
    CDecoderPlainPage(const char* pszName, DecoderConfigShared& shared, std::function<void()> fnShow = {})
        : CDecoderPage(pszName, shared), m_fnShow(std::move(fnShow))
    {
    }
    void Show() override
    {
        if (m_fnShow)
            m_fnShow();
    }
    // The Status page's fields, from the device block.
    void ShowStatus();

private:
    std::function<void()> m_fnShow;
};

// Device name and number, in the device block read when the dialog opens.
class CDecoderGeneralPage : public CDecoderPage
{
public:
    explicit CDecoderGeneralPage(DecoderConfigShared& shared) : CDecoderPage("General", shared) {}
    void Describe(PageTable& table) override;
    void Show() override;
    void Read() override;
    bool Check() override;

    int m_iSaveRet = 0;
};

// Addresses and ports, with the NTP, DDNS and advanced settings in their sub-dialogs.
class CDecoderNetworkPage : public CDecoderPage
{
public:
    explicit CDecoderNetworkPage(DecoderConfigShared& shared);
    void Describe(PageTable& table) override;
    void Show() override;
    void Read() override;
    bool Check() override;

    void ShowNTPSettingsDlg();
    void ShowDDNSSettingsDlg();
    void ShowAdvanceSettingsDlg();

    CRecordPair<QDR_NETCFG_V30> m_struNetCfg;
    CRecordPair<QDR_DDNSCFG> m_struDDNSCfg;
    CRecordPair<QDR_NTPCFG> m_struNTPCfg;
    // The advanced settings' bytes: first DNS, second DNS, alarm host, its port.
    std::array<uint8_t, 436> m_struNetAdvance{};
    int m_iSaveRet = 0;
    int m_iSaveRetNTP = 0;
    int m_iSaveRetDDNS = 0;
};

// One alarm input and one alarm output at a time in one set of widgets; the lists are written whole,
// outputs first.
class CDecoderAlarmPage : public CDecoderPage
{
public:
    explicit CDecoderAlarmPage(DecoderConfigShared& shared) : CDecoderPage("Alarm", shared) {}
    void Describe(PageTable& table) override;
    void Show() override;
    void Read() override;
    bool Check() override;

    void GetAlarmIn(int iIndex);
    void GetAlarmOut(int iIndex);
    void ShowAlarmInAction(int iInput);
    void ShowAlarmOutAction(int iOutput);
    void OnShowAlarmInSchedule();
    void OnShowAlarmOutSchedule();
    void ShowAlarmInActionDlg();
    void SetAlarmInState();

    CRecordPair<QDR_ALARMIN_LIST> m_struAlarmInCfg;
    CRecordPair<QDR_IPALARMIN_CFG> m_struIPAlarmInCfg; // filled by the inputs' read, never written
    int m_iSaveRetAlarmIn = 0;
    int m_iSaveRetAlarmOut = 0;

private:
    void StoreAlarmIn();
    void StoreAlarmOut();
    QString ScheduleName(const QDR_SCHED_TIME (&schedule)[7][8]) const;
    bool EditSchedule(QDR_SCHED_TIME (&schedule)[7][8], QComboBox* pCaption);
    // "Local", the IP device's address, or "Off Line" for an input or output of the index.
    // nDevice: the IP device of the IP list's entry for an IP input or output (1-based, 0 none).
    QString SourceAddress(int iIndex, uint8_t nDevice) const;

    int m_iCurAlarmIn = 0;
    int m_iCurAlarmOut = 0;
    bool m_bTypeChanged = false; // an input's alarm type differs from the decoder's: a restart
};

// One exception type at a time: its actions and the alarm outputs it triggers.
class CDecoderExceptionPage : public CDecoderPage
{
public:
    explicit CDecoderExceptionPage(DecoderConfigShared& shared) : CDecoderPage("Exception", shared) {}
    void Describe(PageTable& table) override;
    void Show() override;
    void Read() override;

    void GetExceptionType(int iIndex);
    void ShowExceptionAction(int iType);
    void SetExceptionAlarmOutState();

    CRecordPair<QDR_EXCEPTION_CFG> m_struExceptionCfg;
    int m_iSaveRet = 0;

private:
    void StoreException();

    int m_iCurExceptionType = 0;
    int m_iAnalogAlarmOutRows = 0;
    int m_iIPAlarmOutRows = 0;
};

// The decoder's own accounts. An administrator sees and edits every account, any other account only
// itself; every change edits the working table, which the save writes whole.
class CDecoderUserPage : public CDecoderPage
{
public:
    explicit CDecoderUserPage(DecoderConfigShared& shared) : CDecoderPage("User", shared) {}
    void Describe(PageTable& table) override;
    void Show() override;

    void AddRemoteUser();
    void ModifyRemoteUser();
    void DeleteRemoteUser();
    void OnSelectionChanged();
    // The user table for the save's right check: read once behind the wait dialog when the page was
    // never shown, so that the check never passes on an empty table. False when the operator cancelled
    // the read (nothing taken; the next save reads it again).
    bool ReadRightTable();
    const QDR_USER_CFG& RightTable() const { return m_struUserCfg.working; }

    CRecordPair<QDR_USER_CFG> m_struUserCfg;
    int m_iSaveRet = 0;

private:
    void FillUserRow(int iRow, int iSlot, bool bGuestFor255);
    int FindUserSlot(const QString& strName) const;
    // The account dialog over a copy of pSource (null: an all-zero new account); true when accepted and
    // entry took the edited record.
    bool EditAccount(int iMode, bool bUserTypes, const QDR_USER_INFO* pSource, QDR_USER_INFO& entry);

    bool m_bAdminLogin = false;
    int m_iLoginUserIndex = -1;
    bool m_bRightTableRead = false;
};

// The serial port and the automatic restart; both report into the one item "Other".
class CDecoderOtherPage : public CDecoderPage
{
public:
    explicit CDecoderOtherPage(DecoderConfigShared& shared) : CDecoderPage("Other", shared) {}
    void Describe(PageTable& table) override;
    void Show() override;
    void Read() override;

    CRecordPair<QDR_RS232_CFG> m_struRS232Cfg;
    CRecordPair<QDR_AUTO_REBOOT_CFG> m_struAutoRebootCfg;
    int m_iSaveRet = 0;

private:
    // The automatic restart's read: its answer tells whether the decoder has one.
    bool SupportsAutoReboot() const;
    int m_iAutoRebootRead = 0;
    bool m_bModeChanged = false; // the serial port's work mode differs from the decoder's: a restart
};

} // namespace Wallux
