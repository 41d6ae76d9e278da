// Validation, saving, the save report and closing of the device configuration dialog.
#include "CDeviceConfig.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/CapabilitySet/CConfigWriteGate.h"
#include "InfoMgr/CapabilitySet/CDeviceTypeSet.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "Public/CErrorCode.h"
#include "Public/CErrorCodeTranslator.h"
#include "Public/CToolTip.h"
#include "Public/CWarningDlg.h"
#include "Public/UiUtilities.h"
#include "ui_DeviceWndConfig.h"

#include <QApplication>
#include <QCoreApplication>
#include <QStringList>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

namespace
{

// The right "Remote Parameter Settings" among an account's remote rights.
constexpr size_t REMOTE_PARAMETERS_RIGHT = 3;

// Compared with stored error codes: it picks a special text for the scaling parameters and takes
// the RTSP port out of validation.
constexpr int ERR_NOT_SUPPORTED = 23;

} // namespace

// Looks up the logged-in account in the working copy of the device's user table and reads its
// remote parameter right. ClickSaveBtn and OnClose both ask this before anything is written.
bool CDeviceConfig::LoginUserMaySave() const
{
    const std::string strLogin = LoginUserName();
    const QDR_USER_CFG& users = *Vexmira::AsBlock<const QDR_USER_CFG>(m_struUserCfg.working);
    for (const QDR_USER_INFO& user : users.users)
    {
        // The length is capped at the size of the array, because a name that fills it completely
        // has no terminating zero.
        if (std::string(user.name, ::strnlen(user.name, sizeof(user.name))) != strLogin)
            continue;
        // The first entry with a matching name decides, and only the value 1 grants the right.
        return user.remoteRight[REMOTE_PARAMETERS_RIGHT] == 1;
    }
    // A login name that is not in the table is let through here; the write gate can still refuse
    // the write in SavePage.
    return true;
}

// Runs a save from start to end: check the login, the device and the account's right, validate the
// fields, take them into the records, write what differs, then report. Each check that fails ends
// the save before anything is written.
void CDeviceConfig::ClickSaveBtn()
{
    if (m_lUserID < 0 || !FollowRestart())
        return;
    // The device is looked up again at each save, as the user ID may no longer belong to a known
    // device.
    const Vexmira::CHandle<Vexmira::CDevice> hDevice =
        Vexmira::CSingleton<Vexmira::CDeviceMgr>::GetInstance()->GetDeviceByUserID(m_lUserID);
    CBusinessInterfaceMgr* pNotices = CBusinessInterfaceMgr::Instance();
    if (hDevice.IsEmpty())
    {
        pNotices->ShowInformation(tr("Save failed, Reason:User ID is error."), this);
        return;
    }
    if (!LoginUserMaySave())
    {
        pNotices->ShowInformation(
            GetDeviceName() + QLatin1Char(' ') + tr("Save failed, Reason:No privilege."), this);
        return;
    }
    // No message is needed here, since CheckValueValid has already shown the faulty field or a
    // notice.
    if (!CheckValueValid())
        return;
    // The order matters: SetDeviceInfo moves the widgets' values into the working records,
    // SaveDeviceInfo writes the records that now differ, and CheckSaveState reads the results and
    // then clears them.
    SetDeviceInfo();
    SaveDeviceInfo();
    CheckSaveState();
}

// The list and the stacked widget share their row numbers. Selecting the row may not switch the
// page by itself, so the click slot is called directly if the stack still shows another page.
void CDeviceConfig::BringPageToFront(int iRow)
{
    m_pUi->m_pListWidget->setCurrentRow(iRow);
    if (m_pUi->m_pStackedWidget->currentIndex() != iRow)
        ClickDeviceConfigSlot(iRow);
}

// Checks the editable pages and stops at the first bad value, after bringing its page to the front
// and telling the operator. The built-in checks read the widgets directly; the checks attached to
// the records follow at the end.
bool CDeviceConfig::CheckValueValid()
{
    Ui::DeviceWndConfig& ui = *m_pUi;
    // Text that is not a number gives 0, which lies outside each range tested below, so empty or
    // mistyped fields are refused too. The 64-bit value keeps an entry such as 4294967297 from
    // wrapping round to a small number.
    const auto number = [](const QLineEdit* pEdit) { return pEdit->text().trimmed().toLongLong(); };
    // Asks whether the widget would be visible if the Network page were shown, so the answer also
    // holds while another page is in front. Plain visibility would skip the second card's fields
    // in that case.
    const auto shown = [&ui](const QWidget* pWidget)
    { return pWidget->isVisibleTo(ui.m_pStackedWidget->widget(ROW_NETWORK)); };
    // Always returns false, so a check can report and leave in one statement. The page comes to
    // the front before the field gets the focus and the tip is placed at its corner.
    const auto fail = [this, &ui](int iRow, QLineEdit* pField, const QString& strText)
    {
        // The fields checked on this page are brought into view by choosing its first tab.
        if (iRow == ROW_NETWORK)
            ui.tabWidget->setCurrentIndex(0);
        BringPageToFront(iRow);
        pField->setFocus();
        CToolTip::ShowText(pField->mapToGlobal(QPoint(0, 0)), strText, pField);
        return false;
    };
    if (Page(ROW_GENERAL).IsEditable())
    {
        const qint64 iNumber = number(ui.m_plineEdit_DeviceNumber);
        if (iNumber < 1 || iNumber > 255)
            return fail(ROW_GENERAL, ui.m_plineEdit_DeviceNumber, tr("Device No. range is 1-255."));
    }
    if (Page(ROW_NETWORK).IsEditable())
    {
        // For a device reached over IPv6 the mask and gateway checks below let any text pass.
        const bool bIPv6Device = IsDeviceAddressIPv6();
        const auto host = [](const QString& strText)
        { return IsValidHostIPv4(strText) || IsValidIPv6(strText); };
        const QString strAddress = ui.m_plineEdit_IPAddress->text();
        if (!host(strAddress) &&
            !(strAddress == QLatin1String("0.0.0.0") && Types().UsesScheduleItemType4(DeviceType())))
            return fail(ROW_NETWORK, ui.m_plineEdit_IPAddress, tr("IP address is not correct."));
        const QString strAddress2 = ui.m_plineEdit_IPAddress_6->text();
        if (shown(ui.m_plineEdit_IPAddress_6) && !host(strAddress2) &&
            strAddress2 != QLatin1String("0.0.0.0"))
            return fail(ROW_NETWORK, ui.m_plineEdit_IPAddress_6, tr("IP address is not correct."));
        const qint64 iPort = number(ui.m_plineEdit_DevicePort);
        if (iPort < 2000 || iPort > 65535)
            return fail(ROW_NETWORK, ui.m_plineEdit_DevicePort, tr("Device port range is 2000-65535."));
        // The zero mask is accepted before the other tests, so the refusals apply to empty or
        // malformed text on a device not reached over IPv6.
        const auto mask = [&](QLineEdit* pMask)
        {
            const QString strMask = pMask->text();
            if (strMask == QLatin1String("0.0.0.0") || bIPv6Device)
                return true;
            if (strMask.isEmpty())
                return fail(ROW_NETWORK, pMask, tr("Subnet mask address cannot be empty."));
            if (!IsValidSubnetMask(strMask))
                return fail(ROW_NETWORK, pMask, tr("Subnet mask address is not correct."));
            return true;
        };
        // Takes the address field of the same card as well, because that address decides how
        // strictly the gateway is judged.
        const auto gateway = [&](QLineEdit* pGateway, const QLineEdit* pCardAddress)
        {
            const QString strGateway = pGateway->text();
            if (strGateway == QLatin1String("0.0.0.0") || bIPv6Device)
                return true;
            if (strGateway.isEmpty())
                return fail(ROW_NETWORK, pGateway, tr("Default gateway cannot be empty."));
            // An IPv6 card address lets any gateway text pass.
            if (!IsValidHostIPv4(strGateway) && !IsValidIPv6(pCardAddress->text()))
                return fail(ROW_NETWORK, pGateway, tr("Default gateway is not correct."));
            return true;
        };
        // Evaluation stops at the first failing field, and that call has already shown its
        // message, so the operator sees one error at a time. The second card's fields are skipped
        // while they are hidden.
        if (!mask(ui.m_plineEdit_Mask) || (shown(ui.m_plineEdit_Mask_6) && !mask(ui.m_plineEdit_Mask_6)) ||
            !gateway(ui.m_plineEdit_Gateway, ui.m_plineEdit_IPAddress) ||
            (shown(ui.m_plineEdit_Gateway_6) &&
             !gateway(ui.m_plineEdit_Gateway_6, ui.m_plineEdit_IPAddress_6)))
            return false;
        const QString strMulticast = ui.m_plineEdit_Multicast->text();
        if (!strMulticast.isEmpty() && strMulticast != QLatin1String("0.0.0.0") &&
            !IsValidMulticastOrIPv6(strMulticast))
            return fail(ROW_NETWORK, ui.m_plineEdit_Multicast, tr("Multicast address is not correct."));
        const qint64 iHttp = number(ui.m_plineEdit_HttpPort);
        if (iHttp < 1 || iHttp > 65535)
            return fail(ROW_NETWORK, ui.m_plineEdit_HttpPort, tr("Http port range is 1-65535."));
        // The RTSP port is checked only if the device reports RTSP support and reading the record
        // did not end with one of these three codes. Otherwise its content must not block the
        // save.
        const bool bRtspRow = m_struBasicCap.valid && m_struBasicCap.SoftwareCapability.RtspSupport &&
                              m_iGetRetRTSP != ERR_NOT_SUPPORTED && m_iGetRetRTSP != 13 && m_iGetRetRTSP != 2;
        const qint64 iRtsp = number(ui.m_plineEdit_RtspPort);
        // 554 passes on its own although it is below the range: 554 and 1024 are accepted, 553 and
        // 1023 are refused.
        if (bRtspRow && iRtsp != 554 && (iRtsp < 1024 || iRtsp > 65535))
            return fail(ROW_NETWORK, ui.m_plineEdit_RtspPort,
                        tr("Rtsp port range should be 554 or 1024-65535."));
        // Both cards share the limits, and the MTU of a hidden card is ignored. 500 and 9676
        // themselves are valid.
        for (QLineEdit* pMtu : {ui.m_plineEdit_MTU, ui.m_plineEdit_MTU_6})
        {
            const qint64 iMtu = number(pMtu);
            if (shown(pMtu) && (iMtu < 500 || iMtu > 9676))
                return fail(ROW_NETWORK, pMtu, tr("MTU ranges from 500 to 9676."));
        }
    }
    // Only while capture is on: with it off the address field is empty and disabled.
    if (Page(ROW_ATM).IsEditable() && ui.m_pcheckBox_EnableATM->isChecked() &&
        ui.m_pcomboBox_InputMode->currentIndex() == 0)
    {
        const QString strAddress = ui.m_plineEdit_IP->text();
        if (!IsValidIPv4(strAddress) && !IsValidIPv6(strAddress) && strAddress != QLatin1String("0.0.0.0"))
            return fail(ROW_ATM, ui.m_plineEdit_IP, tr("IP address is not correct."));
    }
    // Only the month boxes are compared, so a start and an end within the same month are refused
    // whatever else is set for them.
    if (Page(ROW_OTHER).IsEditable() && ui.m_pChkBoxEnableDST->isChecked() &&
        ui.m_pStartMonthComboBox->currentIndex() == ui.m_pEndMonthComboBox->currentIndex())
    {
        BringPageToFront(ROW_OTHER);
        // The daylight saving fields are on the last tab, found by count so that the number of
        // tabs before it does not matter.
        ui.m_pTabWidgetOther->setCurrentIndex(ui.m_pTabWidgetOther->count() - 1);
        CBusinessInterfaceMgr::Instance()->ShowInformation(
            tr("The month of DST start time and end time are the same. Operation failed."), this);
        return false;
    }
    // The pages' own checks, in the order of saving.
    for (const PageTable& table : m_aPages)
    {
        if (!table.IsEditable())
            continue;
        for (const PageRecord& record : table.records)
        {
            // The callback ignores which widget failed and only brings the record's page forward;
            // the first record that fails ends the validation.
            if (!record.fields.Validate([this, &table](QWidget*) { BringPageToFront(table.iRow); }))
                return false;
        }
    }
    return true;
}

// Takes the widgets' values into the working records of each page whose first-time flag is cleared
// and whose reading did not fail. Nothing is sent to the device here, which lets OnClose use it
// just to find out whether something was changed.
void CDeviceConfig::SetDeviceInfo()
{
    const struct
    {
        // Network has two entries because it has two page functions. They must stay next to each
        // other, as the loop below recognises a repeated row only by comparing it with the
        // previous one.
        int iRow;
        bool* pFirst;
        void (CDeviceConfig::*read)();
    } pages[] = {
        {ROW_GENERAL, &m_bFirstGeneral, &CDeviceConfig::SetDeviceInfo_General},
        {ROW_CHANNEL, &m_bFirstChannel, &CDeviceConfig::SetDeviceInfo_Channel},
        {ROW_NETWORK, &m_bFirstNetwork, &CDeviceConfig::SetDeviceInfo_Network},
        {ROW_NETWORK, &m_bFirstNetwork, &CDeviceConfig::SetDeviceInfo_NetworkDravo},
        {ROW_ALARM, &m_bFirstAlarm, &CDeviceConfig::SetDeviceInfo_Alarm},
        {ROW_USER, &m_bFirstUser, &CDeviceConfig::SetDeviceInfo_User},
        {ROW_HDD, &m_bFirstHDD, &CDeviceConfig::SetDeviceInfo_HDD},
        {ROW_EXCEPTION, &m_bFirstException, &CDeviceConfig::SetDeviceInfo_Exception},
        {ROW_OTHER, &m_bFirstOther, &CDeviceConfig::SetDeviceInfo_Other},
        {ROW_ZERO, &m_bFirstZero, &CDeviceConfig::SetDeviceInfo_Zero},
        {ROW_ATM, &m_bFirstATM, &CDeviceConfig::SetDeviceInfo_ATM},
    };
    // Starts at a value that matches no row, so the first page handled always has its fields read.
    int iLastRow = -1;
    for (const auto& page : pages)
    {
        // A page that could not be read takes nothing from its widgets.
        if (*page.pFirst || Page(page.iRow).ReadFailed())
            continue;
        // The described fields are read once per row: the first Network entry reads them, and the
        // second finds its own row in iLastRow and goes straight to its function.
        if (page.iRow != iLastRow)
            ReadPageFields(page.iRow);
        iLastRow = page.iRow;
        (this->*page.read)();
    }
}

// Writes the pages in the order of the table, under the same conditions as SetDeviceInfo. Unlike
// there, Network has one entry and Holiday takes part.
void CDeviceConfig::SaveDeviceInfo()
{
    const struct
    {
        int iRow;
        bool* pFirst;
        void (CDeviceConfig::*save)();
    } pages[] = {
        {ROW_GENERAL, &m_bFirstGeneral, &CDeviceConfig::SaveDeviceInfo_General},
        {ROW_CHANNEL, &m_bFirstChannel, &CDeviceConfig::SaveDeviceInfo_Channel},
        {ROW_NETWORK, &m_bFirstNetwork, &CDeviceConfig::SaveDeviceInfo_Network},
        {ROW_ALARM, &m_bFirstAlarm, &CDeviceConfig::SaveDeviceInfo_Alarm},
        {ROW_USER, &m_bFirstUser, &CDeviceConfig::SaveDeviceInfo_User},
        {ROW_HDD, &m_bFirstHDD, &CDeviceConfig::SaveDeviceInfo_HDD},
        {ROW_EXCEPTION, &m_bFirstException, &CDeviceConfig::SaveDeviceInfo_Exception},
        {ROW_HOLIDAY, &m_bFirstHoliday, &CDeviceConfig::SaveDeviceInfo_Holiday},
        {ROW_OTHER, &m_bFirstOther, &CDeviceConfig::SaveDeviceInfo_Other},
        {ROW_ZERO, &m_bFirstZero, &CDeviceConfig::SaveDeviceInfo_Zero},
        {ROW_ATM, &m_bFirstATM, &CDeviceConfig::SaveDeviceInfo_ATM},
    };
    for (const auto& page : pages)
    {
        if (*page.pFirst || Page(page.iRow).ReadFailed())
            continue;
        // The described records go to the device first, then the page's own function runs.
        SavePage(page.iRow);
        (this->*page.save)();
    }
}

// Writes the changed slots of one page's records, stores the errors for CheckSaveState, and notes
// whether a reboot is due. A failure does not stop the remaining slots or records.
void CDeviceConfig::SavePage(int iRow)
{
    for (PageRecord& record : Page(iRow).records)
    {
        // Read-only records have no setter, and a record that could not be read is left out so
        // that its working copy does not overwrite the device's real settings.
        if (!record.set || !record.Applies() || record.bReadFailed)
            continue;
        bool bWritten = false;
        int iFailure = 0;
        // A record may hold a slot for each of several channels. If three slots return 0, 5 and 0,
        // the record counts as written and as failed with 5: the reboot rule and the log entry
        // apply, and the error is reported.
        for (const auto& [iChannel, slot] : record.Slots())
        {
            if (!slot.Differs())
                continue;
            int iResult = 0;
            {
                // The wait cursor is pushed and popped around each single call; every push needs
                // its matching restore, or the cursor would stay in its waiting shape.
                QApplication::setOverrideCursor(Qt::WaitCursor);
                iResult = record.set(iChannel, slot.pWorking);
                QApplication::restoreOverrideCursor();
            }
            // A refusal of the write gate comes back as -1 with its own error.
            if (iResult == -1 &&
                Vexmira::CConfigWriteGate::LastError() == Vexmira::CConfigWriteGate::ERR_NO_PRIVILEGE)
                iResult = Vexmira::CConfigWriteGate::ERR_NO_PRIVILEGE;
            if (iResult != 0)
            {
                // A later failure replaces an earlier one, so the last error code of the record is
                // the one kept.
                iFailure = iResult;
                continue;
            }
            // Reached only after a successful write; a refused slot is left as it is, so it still
            // differs and is tried again at the next save.
            slot.TakeFetched();
            bWritten = true;
        }
        // Only failures are stored. Several records may share one result member, and a success
        // must not hide the error of another; CheckSaveState sets the members back to 0.
        if (iFailure != 0 && record.pResult != nullptr)
            *record.pResult = iFailure;
        // If no slot was written, the device has nothing new to take effect, so neither the reboot
        // flags nor the log are touched.
        if (!bWritten)
            continue;
        // A record without this condition follows its reboot rule each time it is written.
        if (!record.rebootWhen || record.rebootWhen())
        {
            if (record.reboot == RebootRule::Needed ||
                (record.reboot == RebootRule::NeededUnlessNoReboot && !m_bNoReboot))
                m_bNeedReboot = true;
            else if (record.reboot == RebootRule::Rebooting)
                m_bRebooting = true;
        }
        // One entry is logged per record, not per channel, and only for records that have both a
        // code and a text.
        if (record.logCode && record.pszLogText != nullptr)
            AddConfigLog(*record.logCode, record.pszLogText);
    }
}

// Tells OnClose whether there is something to save. It compares the records and not the widgets,
// so SetDeviceInfo has to run first.
bool CDeviceConfig::AnyRecordDiffers() const
{
    for (const PageTable& table : m_aPages)
    {
        if (table.ReadFailed())
            continue;
        for (const PageRecord& record : table.records)
        {
            // Records marked as not compared, and those that do not apply to this device, do not
            // count as changes.
            if (record.bCompared && record.Applies() && record.Differs())
                return true;
        }
    }
    return false;
}

// Maps result members to the names shown in the save report. CheckSaveState goes through the same
// table twice, once to collect the errors and once to clear them.
const std::vector<CDeviceConfig::ReportLine>& CDeviceConfig::ReportLines()
{
    using C = CDeviceConfig;
    // The order of the lines is the order of the names in the message. The labels are only marked
    // for translation here and are translated when the report is made, since the table is built
    // once. Member pointers let it serve any dialog instance.
    static const std::vector<ReportLine> s_lines = {
        {{&C::m_iRetGeneral}, QT_TRANSLATE_NOOP("CDeviceConfig", "General ")},
        {{&C::m_iRetScale}, QT_TRANSLATE_NOOP("CDeviceConfig", "Scaling parameters")},
        {{&C::m_iRetSync}, QT_TRANSLATE_NOOP("CDeviceConfig", "Synchronous ")},
        // A refused menu output would otherwise go unreported.
        {{&C::m_iRetMenuOutput}, QT_TRANSLATE_NOOP("CDeviceConfig", "Menu Output Mode ")},
        {{&C::m_iRetChannel}, QT_TRANSLATE_NOOP("CDeviceConfig", "Channels ")},
        {{&C::m_iRetIPCPassword}, QT_TRANSLATE_NOOP("CDeviceConfig", "IPC Password ")},
        {{&C::m_iRetIPCNetCfg}, QT_TRANSLATE_NOOP("CDeviceConfig", "IPC NetConfig ")},
        {{&C::m_iRetCustomPro}, QT_TRANSLATE_NOOP("CDeviceConfig", "Custom Protocol Manage")},
        {{&C::m_iRetPoe}, QT_TRANSLATE_NOOP("CDeviceConfig", "Poe IP")},
        {{&C::m_iRetNetwork, &C::m_iRetNetwork2, &C::m_iRetNetwork3},
         QT_TRANSLATE_NOOP("CDeviceConfig", "Network ")},
        {{&C::m_iRetRTSP}, QT_TRANSLATE_NOOP("CDeviceConfig", "RTSP")},
        {{&C::m_iRetBonjour}, QT_TRANSLATE_NOOP("CDeviceConfig", "Bonjour")},
        {{&C::m_iRetQos}, QT_TRANSLATE_NOOP("CDeviceConfig", "Qos")},
        {{&C::m_iRetSocks}, QT_TRANSLATE_NOOP("CDeviceConfig", "SOCKS")},
        {{&C::m_iRetHTTPS}, QT_TRANSLATE_NOOP("CDeviceConfig", "HTTPS")},
        {{&C::m_iRetNTP}, QT_TRANSLATE_NOOP("CDeviceConfig", "NTP ")},
        {{&C::m_iRetDST}, QT_TRANSLATE_NOOP("CDeviceConfig", "DST ")},
        {{&C::m_iRetEmail}, QT_TRANSLATE_NOOP("CDeviceConfig", "Email ")},
        {{&C::m_iRetFTP, &C::m_iRetFtpSecond}, QT_TRANSLATE_NOOP("CDeviceConfig", "FTP ")},
        {{&C::m_iRetSNMP}, QT_TRANSLATE_NOOP("CDeviceConfig", "SNMP ")},
        {{&C::m_iRetUPnP}, QT_TRANSLATE_NOOP("CDeviceConfig", "UPnP")},
        {{&C::m_iRetDrawFrame}, QT_TRANSLATE_NOOP("CDeviceConfig", "HDD Draw Frame")},
        {{&C::m_iRetDDNS}, QT_TRANSLATE_NOOP("CDeviceConfig", "DDNS ")},
        // The second FTP server and Wi-Fi would otherwise go unreported.
        {{&C::m_iRetWifi, &C::m_iRetWps}, QT_TRANSLATE_NOOP("CDeviceConfig", "Wi-Fi ")},
        {{&C::m_iRetAlarmIn, &C::m_iRetAlarmIn2}, QT_TRANSLATE_NOOP("CDeviceConfig", "Alarm In ")},
        {{&C::m_iRetAlarmOut, &C::m_iRetAlarmOut2}, QT_TRANSLATE_NOOP("CDeviceConfig", "Alarm Out ")},
        {{&C::m_iRetOtherAlarm}, QT_TRANSLATE_NOOP("CDeviceConfig", "Other Alarm")},
        {{&C::m_iRetUser}, QT_TRANSLATE_NOOP("CDeviceConfig", "User ")},
        {{&C::m_iRetHDD}, QT_TRANSLATE_NOOP("CDeviceConfig", "HDD ")},
        {{&C::m_iRetESATA}, QT_TRANSLATE_NOOP("CDeviceConfig", "eSATA/miniSAS Config ")},
        {{&C::m_iRetStorageMode}, QT_TRANSLATE_NOOP("CDeviceConfig", "Storage Mode ")},
        {{&C::m_iRetNFS}, QT_TRANSLATE_NOOP("CDeviceConfig", "NFS ")},
        {{&C::m_iRetHDDGroup}, QT_TRANSLATE_NOOP("CDeviceConfig", "HDD Group ")},
        // A refused channel quota is kept for the next save and reported.
        {{&C::m_iRetQuota}, QT_TRANSLATE_NOOP("CDeviceConfig", "Quota ")},
        {{&C::m_iRetException}, QT_TRANSLATE_NOOP("CDeviceConfig", "Exception ")},
        {{&C::m_iRetOther}, QT_TRANSLATE_NOOP("CDeviceConfig", "Other ")},
        {{&C::m_iRetHoliday}, QT_TRANSLATE_NOOP("CDeviceConfig", "Holiday ")},
        {{&C::m_iRetZero}, QT_TRANSLATE_NOOP("CDeviceConfig", "ZeroCamera")},
        // A refused ATM record would otherwise go unreported.
        {{&C::m_iRetAtm}, QT_TRANSLATE_NOOP("CDeviceConfig", "ATM ")},
    };
    return s_lines;
}

// Turns the result members into one message, handles the reboot that the written records call for,
// and resets everything for the next save.
void CDeviceConfig::CheckSaveState()
{
    QStringList lstFailed;
    for (const ReportLine& line : ReportLines())
    {
        int iError = 0;
        // One line may cover several members, and the last one that is not 0 wins: 0, 5 and 7 give
        // error 7 and a single item in the list. Null entries are unused places.
        for (int CDeviceConfig::*pSlot : line.aSlots)
        {
            if (pSlot != nullptr && this->*pSlot != 0)
                iError = this->*pSlot;
        }
        if (iError == 0)
            continue;
        // The labels are joined with ", ": some lack the blank that would part them from the next.
        if (line.aSlots[0] == &CDeviceConfig::m_iRetScale && iError == ERR_NOT_SUPPORTED)
            lstFailed << tr("Scaling parameters, device does not support");
        else if (line.aSlots[0] == &CDeviceConfig::m_iRetUser && iError > 0)
            // The device refuses user tables for reasons of its own: the operator reads which.
            lstFailed << tr(line.pszLabel).trimmed() + QStringLiteral(" (") +
                             Vexmira::CSingleton<CErrorCodeTranslator>::GetInstance()->GetErrorText(
                                 static_cast<uint32_t>(Vexmira::MakeErrorCode(Vexmira::ERR_MODULE_RESOURCE,
                                                                              Vexmira::ERR_SOURCE_SDK)),
                                 iError) +
                             QLatin1Char(')');
        else
            lstFailed << tr(line.pszLabel).trimmed();
    }
    const QString strName = GetDeviceName();
    CBusinessInterfaceMgr* pNotices = CBusinessInterfaceMgr::Instance();
    QString strQuestion;
    // The question is filled in only if a reboot is needed, and it is shown only in that case.
    // With failures present, its text no longer claims that the save succeeded.
    if (lstFailed.isEmpty())
    {
        if (m_bNeedReboot)
            strQuestion =
                tr("Save successful. The parameters will take effect after rebooting device, reboot now?");
        else
            pNotices->ShowInformationAtScreenRightBottom(tr("Save successful."), this, false);
    }
    else
    {
        pNotices->ShowInformation(strName + QLatin1Char(' ') + tr("Save failed! Error item:") +
                                      lstFailed.join(QStringLiteral(", ")),
                                  this);
        if (m_bNeedReboot)
            strQuestion = tr("The parameters will take effect after rebooting device, reboot now?");
    }
    // Takes precedence over the question: a device that is already rebooting does not need to be
    // asked to do so.
    if (m_bRebooting)
    {
        pNotices->ShowInformationAtScreenRightBottom(
            tr("Save settings successful. Device is rebooting now..."), this, false);
    }
    else if (m_bNeedReboot && ShowQuestionBox(tr("Information"), strQuestion, this) == 1)
    {
        // Any result below 1 counts as a failed reboot.
        if (m_pRemoteConfigApp->RebootDevice(m_lUserID) < 1)
            pNotices->ShowInformation(strName + QLatin1Char(' ') + tr("Reboot failed!"), this);
        else
            pNotices->ShowInformationAtScreenRightBottom(tr("Reboot successful."), this, false);
    }
    // The flags are cleared whatever the operator answered, so a refused reboot is not offered
    // again until another record that needs one is written.
    m_bNeedReboot = false;
    m_bRebooting = false;
    // SavePage does not write a 0 on success, so without this an old error would be reported again
    // after the next save.
    for (const ReportLine& line : ReportLines())
    {
        for (int CDeviceConfig::*pSlot : line.aSlots)
        {
            if (pSlot != nullptr)
                this->*pSlot = 0;
        }
    }
    // m_iRetAuxAlarm is in no report line, so the loop above does not reach it; the others named
    // here are cleared a second time, which does no harm.
    for (int* pSlot : {&m_iRetMenuOutput, &m_iRetAtm, &m_iRetFtpSecond, &m_iRetWifi, &m_iRetWps, &m_iRetQuota,
                       &m_iRetAuxAlarm})
        *pSlot = 0;
}

void CDeviceConfig::OnDoubleClicked(const QModelIndex&)
{
    ModifyRemoteUser();
}

// Closes the dialog, first offering to save changed settings. The dialog stays open during an
// upgrade, after a failed validation, or if an account without the right to save decides not to
// leave.
void CDeviceConfig::OnClose()
{
    // An upgrade runs until the device ends it: its handle stays with the dialog until then.
    if (IsUpgrading())
    {
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
            tr("Device is upgrading, please wait."), this, false);
        return;
    }
    StopNetworkFlowTest();
    StopFlowTests();
    // The widgets' values must be in the records before AnyRecordDiffers can see what the operator
    // changed.
    SetDeviceInfo();
    if (AnyRecordDiffers())
    {
        // Without a known device there is nowhere to save to, so the dialog closes without a
        // question.
        if (Vexmira::CSingleton<Vexmira::CDeviceMgr>::GetInstance()->GetDeviceByUserID(m_lUserID).IsEmpty())
        {
            close();
            return;
        }
        if (!LoginUserMaySave())
        {
            // This account cannot save, so the only choice offered is to leave and lose the
            // changes or to stay.
            if (ShowQuestionBox(tr("Information"), tr("Do you want to exit the modified settings?"), this) ==
                1)
                close();
            return;
        }
        if (ShowQuestionBox(tr("Information"), tr("Do you want to save the modified settings?"), this) == 1)
        {
            // A bad value keeps the dialog open at the faulty field, so the changes are not lost.
            // Declining to save skips this block and goes on to close.
            if (!CheckValueValid())
                return;
            SetDeviceInfo();
            SaveDeviceInfo();
            CheckSaveState();
        }
    }
    if (m_logSearchThread.isRunning())
    {
        // Stop comes first because wait blocks until the thread has ended; the search must not go
        // on running while the dialog closes.
        m_logSearchThread.Stop();
        m_logSearchThread.wait();
    }
    StopFileSearches();
    close();
}
