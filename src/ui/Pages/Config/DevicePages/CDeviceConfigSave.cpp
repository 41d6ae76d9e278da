// Validation, saving, the save report and closing of the device configuration dialog.
#include "CAtmPage.h"
#include "CDeviceConfig.h"
#include "FactoryReset.h"
#include "Pages/Config/DevicePages/CChannelsPage.h"
#include "Pages/Config/DevicePages/CExceptionPage.h"
#include "Pages/Config/DevicePages/CGeneralPage.h"
#include "Pages/Config/DevicePages/COtherPage.h"
#include "UserAccounts.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/CapabilitySet/CConfigWriteGate.h"
#include "InfoMgr/CapabilitySet/CDeviceTypeSet.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "Pages/Config/DevicePages/DeviceWndConfigForm.h"
#include "Public/CErrorCode.h"
#include "Public/CErrorCodeTranslator.h"
#include "Public/CToolTip.h"
#include "Public/CWarningDlg.h"
#include "Public/UiUtilities.h"

#include <QApplication>
#include <QCoreApplication>
#include <QStringList>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

namespace
{

// Decides whether the dialog may save, checks the entered values, and reports how the save went.
// OnClose shows the whole path: SetDeviceInfo gathers the widgets into the working records,
// AnyRecordDiffers looks for changes, CheckValueValid checks them, SaveDeviceInfo writes them and
// CheckSaveState reports. The pages' result members connect the last two steps: DescribeReport
// registers their addresses with labels, ReportItem words a failed one, and CheckSaveState clears
// them once the report is done. CheckSaveState therefore has to run after the save and before the
// next one.
constexpr int ERR_NOT_SUPPORTED = 23;

} // namespace

// Looks up the login name in the User page's working table. MaySave asks this before a save, and
// OnClose uses it to choose which question to put to the user.
bool CDeviceConfig::LoginUserMaySave() const
{
    return UserAccounts::MayChangeParameters(m_pUserPage->m_struUserCfg.working,
                                             m_pUserPage->LoginUserName());
}

// The tests run from the cheapest to the most specific, and the first that fails ends the method.
bool CDeviceConfig::MaySave()
{
    // This refusal shows no message here. With a negative user ID, FollowRestart is not called at
    // all.
    if (m_lUserID < 0 || !FollowRestart())
        return false;
    const Vexmira::CHandle<Vexmira::CDevice> hDevice =
        Vexmira::CSingleton<Vexmira::CDeviceMgr>::GetInstance()->GetDeviceByUserID(m_lUserID);
    CBusinessInterfaceMgr* pNotices = CBusinessInterfaceMgr::Instance();
    // An empty handle means the ID no longer leads to a device. This is settled before the
    // privilege test, so the operator reads the reason that applies.
    if (hDevice.IsEmpty())
    {
        pNotices->ShowInformation(tr("Save failed, Reason:User ID is error."), this);
        return false;
    }
    if (LoginUserMaySave())
        return true;
    pNotices->ShowInformation(GetDeviceName() + QLatin1Char(' ') + tr("Save failed, Reason:No privilege."),
                              this);
    return false;
}

// Works in three stages: the dialog's own fields, the daylight-saving months, then the pages' own
// checks. A later stage runs only when the earlier ones pass, and a false result means nothing
// should be saved.
bool CDeviceConfig::CheckValueValid()
{
    Ui::DeviceWndConfig& ui = *m_pUi;
    QWidget* pNetworkPage = ui.m_pStackedWidget->widget(ROW_NETWORK);
    // Builds a condition that asks the page when the check runs. The row is captured by value
    // because the argument is gone once the outer lambda returns.
    const auto editable = [this](int iRow) { return [this, iRow] { return Page(iRow).IsEditable(); }; };
    const auto shownAndEditable = [this, pNetworkPage](const QWidget* pWidget)
    {
        // Visibility is asked relative to the Network page. Plain isVisible would be false
        // whenever another page is in front, and the fields of the second card would then go
        // unchecked.
        return [this, pNetworkPage, pWidget]
        { return Page(ROW_NETWORK).IsEditable() && pWidget->isVisibleTo(pNetworkPage); };
    };
    const auto host = [](const QString& strText) { return IsValidHostIPv4(strText) || IsValidIPv6(strText); };
    // An empty string stands for a passed check; any other text is the message to show.
    const auto failsUnless = [](bool bValid, const QString& strFailure)
    { return bValid ? QString() : strFailure; };
    const bool bIPv6Device = IsDeviceAddressIPv6();
    const auto mask = [bIPv6Device](const QLineEdit* pMask)
    {
        // The inner lambda keeps copies of the flag and the field pointer, since it runs only
        // after the outer call has returned.
        return [bIPv6Device, pMask]
        {
            const QString strMask = pMask->text();
            // Tested before the empty case, so a device reached over IPv6 passes with any mask
            // text, even none.
            if (strMask == QLatin1String("0.0.0.0") || bIPv6Device)
                return QString();
            if (strMask.isEmpty())
                return tr("Subnet mask address cannot be empty.");
            return IsValidSubnetMask(strMask) ? QString() : tr("Subnet mask address is not correct.");
        };
    };
    const auto gateway = [bIPv6Device](const QLineEdit* pGateway, const QLineEdit* pCardAddress)
    {
        return [bIPv6Device, pGateway, pCardAddress]
        {
            const QString strGateway = pGateway->text();
            if (strGateway == QLatin1String("0.0.0.0") || bIPv6Device)
                return QString();
            if (strGateway.isEmpty())
                return tr("Default gateway cannot be empty.");
            // An IPv6 card address lets any gateway text pass.
            return IsValidHostIPv4(strGateway) || IsValidIPv6(pCardAddress->text())
                       ? QString()
                       : tr("Default gateway is not correct.");
        };
    };
    const int iGetRtsp = m_pNetworkPage->m_iGetRetRTSP;
    // The port is checked only if the capability record is valid and lists RTSP, and the page's
    // get result is none of 23, 13 and 2.
    const bool bRtspRow = m_struBasicCap.valid && m_struBasicCap.SoftwareCapability.RtspSupport &&
                          iGetRtsp != ERR_NOT_SUPPORTED && iGetRtsp != 13 && iGetRtsp != 2;

    // The checks of the dialog's own fields, in their order; each shows at its field, on its page.
    CRecordBinding checks;
    // Each When condition belongs to the check just before it, so the two have to be moved
    // together. Several lambdas capture locals of this method by reference, which holds only
    // because Validate runs before the method returns.
    checks.Range(ui.m_plineEdit_DeviceNumber, 1, 255, tr("Device No. range is 1-255."))
        .When(editable(ROW_GENERAL))
        .Verify(ui.m_plineEdit_IPAddress,
                [&, this]
                {
                    const QString strAddress = ui.m_plineEdit_IPAddress->text();
                    return failsUnless(host(strAddress) || (strAddress == QLatin1String("0.0.0.0") &&
                                                            Types().UsesScheduleItemType4(DeviceType())),
                                       tr("IP address is not correct."));
                })
        .When(editable(ROW_NETWORK))
        .Verify(ui.m_plineEdit_IPAddress_6,
                [&]
                {
                    const QString strAddress = ui.m_plineEdit_IPAddress_6->text();
                    return failsUnless(host(strAddress) || strAddress == QLatin1String("0.0.0.0"),
                                       tr("IP address is not correct."));
                })
        .When(shownAndEditable(ui.m_plineEdit_IPAddress_6))
        .Range(ui.m_plineEdit_DevicePort, 2000, 65535, tr("Device port range is 2000-65535."))
        .When(editable(ROW_NETWORK))
        .Verify(ui.m_plineEdit_Mask, mask(ui.m_plineEdit_Mask))
        .When(editable(ROW_NETWORK))
        .Verify(ui.m_plineEdit_Mask_6, mask(ui.m_plineEdit_Mask_6))
        .When(shownAndEditable(ui.m_plineEdit_Mask_6))
        .Verify(ui.m_plineEdit_Gateway, gateway(ui.m_plineEdit_Gateway, ui.m_plineEdit_IPAddress))
        .When(editable(ROW_NETWORK))
        .Verify(ui.m_plineEdit_Gateway_6, gateway(ui.m_plineEdit_Gateway_6, ui.m_plineEdit_IPAddress_6))
        .When(shownAndEditable(ui.m_plineEdit_Gateway_6))
        .Verify(ui.m_plineEdit_Multicast,
                [&]
                {
                    const QString strMulticast = ui.m_plineEdit_Multicast->text();
                    return failsUnless(strMulticast.isEmpty() || strMulticast == QLatin1String("0.0.0.0") ||
                                           IsValidMulticastOrIPv6(strMulticast),
                                       tr("Multicast address is not correct."));
                })
        .When(editable(ROW_NETWORK))
        .Range(ui.m_plineEdit_HttpPort, 1, 65535, tr("Http port range is 1-65535."))
        .When(editable(ROW_NETWORK))
        .Verify(ui.m_plineEdit_RtspPort,
                [&]
                {
                    // 554 is allowed as a single value below the range: 554 and 1024 pass, 555 and
                    // 1023 fail.
                    const qint64 iRtsp = CRecordBinding::ShownValue(ui.m_plineEdit_RtspPort);
                    return failsUnless(iRtsp == 554 || (iRtsp >= 1024 && iRtsp <= 65535),
                                       tr("Rtsp port range should be 554 or 1024-65535."));
                })
        .When([bRtspRow, editableNetwork = editable(ROW_NETWORK)] { return bRtspRow && editableNetwork(); })
        .Range(ui.m_plineEdit_MTU, 500, 9676, tr("MTU ranges from 500 to 9676."))
        .When(shownAndEditable(ui.m_plineEdit_MTU))
        .Range(ui.m_plineEdit_MTU_6, 500, 9676, tr("MTU ranges from 500 to 9676."))
        .When(shownAndEditable(ui.m_plineEdit_MTU_6))
        // Only while capture is on: with it off the address field is empty and disabled.
        .Verify(ui.m_plineEdit_IP,
                [&]
                {
                    const QString strAddress = ui.m_plineEdit_IP->text();
                    return failsUnless(IsValidIPv4(strAddress) || IsValidIPv6(strAddress) ||
                                           strAddress == QLatin1String("0.0.0.0"),
                                       tr("IP address is not correct."));
                })
        .When(
            [&, this]
            {
                // All three must hold: the ATM page is editable, capture is ticked, and the first
                // input mode is selected. In another mode the address is not checked.
                return Page(ROW_ATM).IsEditable() && ui.m_pcheckBox_EnableATM->isChecked() &&
                       ui.m_pcomboBox_InputMode->currentIndex() == 0;
            });
    // Passed to Validate so that a refused field can be brought into view, whichever page it is
    // on.
    const auto bringToFront = [this, &ui](QWidget* pField)
    {
        for (int iRow = 0; iRow < ui.m_pStackedWidget->count(); ++iRow)
        {
            // isAncestorOf also finds fields nested in tabs or group boxes, so no table of fields
            // and pages has to be kept.
            if (!ui.m_pStackedWidget->widget(iRow)->isAncestorOf(pField))
                continue;
            // The Network page has tabs of its own; without this step the page could come up with
            // another tab covering the field.
            if (iRow == ROW_NETWORK)
                ui.tabWidget->setCurrentIndex(0);
            BringPageToFront(iRow);
            return;
        }
    };
    if (!checks.Validate(bringToFront))
        return false;
    // Only the months are compared, so a start and an end in different weeks of the same month are
    // refused too. With daylight saving off, the months do not matter.
    if (Page(ROW_OTHER).IsEditable() && ui.m_pChkBoxEnableDST->isChecked() &&
        ui.m_pStartMonthComboBox->currentIndex() == ui.m_pEndMonthComboBox->currentIndex())
    {
        BringPageToFront(ROW_OTHER);
        // The tab is addressed from the end because ShowDeviceInfo_Other removes the first one,
        // which shifts the fixed positions.
        ui.m_pTabWidgetOther->setCurrentIndex(ui.m_pTabWidgetOther->count() - 1);
        CBusinessInterfaceMgr::Instance()->ShowInformation(
            tr("The month of DST start time and end time are the same. Operation failed."), this);
        return false;
    }
    // The pages' own checks, in the order of saving.
    return ValidatePages();
}

// Registers addresses of the pages' result members rather than their values, so the report sees
// whatever a later save puts there. The pages must therefore live as long as the report lines.
void CDeviceConfig::DescribeReport()
{
    CNetworkPage& network = *m_pNetworkPage;
    const struct
    {
        // Several results can share one label: the three network results give a single "Network"
        // line. ReportItem recognises a line by its first slot, so the order inside the braces
        // matters.
        std::vector<int*> vecSlots;
        // The blank at the end of some labels is part of the translation key; removing it here
        // would lose the translated text.
        const char* pszLabel;
    } lines[] = {
        {{&m_pGeneralPage->m_iRetGeneral}, QT_TRANSLATE_NOOP("CDeviceConfig", "General ")},
        {{&m_pGeneralPage->m_iRetScale}, QT_TRANSLATE_NOOP("CDeviceConfig", "Scaling parameters")},
        {{&m_pGeneralPage->m_iRetSync}, QT_TRANSLATE_NOOP("CDeviceConfig", "Synchronous ")},
        // A refused menu output would otherwise go unreported.
        {{&m_pGeneralPage->m_iRetMenuOutput}, QT_TRANSLATE_NOOP("CDeviceConfig", "Menu Output Mode ")},
        {{&m_pChannelsPage->m_iRetChannel}, QT_TRANSLATE_NOOP("CDeviceConfig", "Channels ")},
        {{&m_pChannelsPage->m_iRetIPCPassword}, QT_TRANSLATE_NOOP("CDeviceConfig", "IPC Password ")},
        {{&m_pChannelsPage->m_iRetIPCNetCfg}, QT_TRANSLATE_NOOP("CDeviceConfig", "IPC NetConfig ")},
        {{&m_pChannelsPage->m_iRetCustomPro}, QT_TRANSLATE_NOOP("CDeviceConfig", "Custom Protocol Manage")},
        {{&network.m_iRetPoe}, QT_TRANSLATE_NOOP("CDeviceConfig", "Poe IP")},
        {{&network.m_iRetNetwork, &network.m_iRetNetwork2, &network.m_iRetNetwork3},
         QT_TRANSLATE_NOOP("CDeviceConfig", "Network ")},
        {{&network.m_iRetRTSP}, QT_TRANSLATE_NOOP("CDeviceConfig", "RTSP")},
        {{&network.m_iRetBonjour}, QT_TRANSLATE_NOOP("CDeviceConfig", "Bonjour")},
        {{&network.m_iRetQos}, QT_TRANSLATE_NOOP("CDeviceConfig", "Qos")},
        {{&network.m_iRetSocks}, QT_TRANSLATE_NOOP("CDeviceConfig", "SOCKS")},
        {{&network.m_iRetHTTPS}, QT_TRANSLATE_NOOP("CDeviceConfig", "HTTPS")},
        {{&network.m_iRetNTP}, QT_TRANSLATE_NOOP("CDeviceConfig", "NTP ")},
        {{&network.m_iRetDST}, QT_TRANSLATE_NOOP("CDeviceConfig", "DST ")},
        {{&network.m_iRetEmail}, QT_TRANSLATE_NOOP("CDeviceConfig", "Email ")},
        {{&network.m_iRetFTP, &network.m_iRetFtpSecond}, QT_TRANSLATE_NOOP("CDeviceConfig", "FTP ")},
        {{&network.m_iRetSNMP}, QT_TRANSLATE_NOOP("CDeviceConfig", "SNMP ")},
        {{&network.m_iRetUPnP}, QT_TRANSLATE_NOOP("CDeviceConfig", "UPnP")},
        {{&m_pStoragePage->m_iRetDrawFrame}, QT_TRANSLATE_NOOP("CDeviceConfig", "HDD Draw Frame")},
        {{&network.m_iRetDDNS}, QT_TRANSLATE_NOOP("CDeviceConfig", "DDNS ")},
        // The second FTP server and Wi-Fi would otherwise go unreported.
        {{&network.m_iRetWifi, &network.m_iRetWps}, QT_TRANSLATE_NOOP("CDeviceConfig", "Wi-Fi ")},
        {{&m_pAlarmPage->m_iRetAlarmIn, &m_pAlarmPage->m_iRetAlarmIn2},
         QT_TRANSLATE_NOOP("CDeviceConfig", "Alarm In ")},
        {{&m_pAlarmPage->m_iRetAlarmOut, &m_pAlarmPage->m_iRetAlarmOut2},
         QT_TRANSLATE_NOOP("CDeviceConfig", "Alarm Out ")},
        {{&m_pAlarmPage->m_iRetOtherAlarm}, QT_TRANSLATE_NOOP("CDeviceConfig", "Other Alarm")},
        {{&m_pUserPage->m_iRetUser}, QT_TRANSLATE_NOOP("CDeviceConfig", "User ")},
        {{&m_pStoragePage->m_iRetHDD}, QT_TRANSLATE_NOOP("CDeviceConfig", "HDD ")},
        {{&m_pStoragePage->m_iRetESATA}, QT_TRANSLATE_NOOP("CDeviceConfig", "eSATA/miniSAS Config ")},
        {{&m_pStoragePage->m_iRetStorageMode}, QT_TRANSLATE_NOOP("CDeviceConfig", "Storage Mode ")},
        {{&m_pStoragePage->m_iRetNFS}, QT_TRANSLATE_NOOP("CDeviceConfig", "NFS ")},
        {{&m_pStoragePage->m_iRetHDDGroup}, QT_TRANSLATE_NOOP("CDeviceConfig", "HDD Group ")},
        // A refused channel quota is kept for the next save and reported.
        {{&m_pStoragePage->m_iRetQuota}, QT_TRANSLATE_NOOP("CDeviceConfig", "Quota ")},
        {{&m_pExceptionPage->m_iRetException}, QT_TRANSLATE_NOOP("CDeviceConfig", "Exception ")},
        {{&m_pOtherPage->m_iRetOther}, QT_TRANSLATE_NOOP("CDeviceConfig", "Other ")},
        {{&m_pHolidayPage->m_iRetHoliday}, QT_TRANSLATE_NOOP("CDeviceConfig", "Holiday ")},
        {{&m_pZeroPage->m_iRetZero}, QT_TRANSLATE_NOOP("CDeviceConfig", "ZeroCamera")},
        // A refused ATM record would otherwise go unreported.
        {{&m_pAtmPage->m_iRetAtm}, QT_TRANSLATE_NOOP("CDeviceConfig", "ATM ")},
        // Not reported, cleared with the others.
        {{&m_pAlarmPage->m_iRetAuxAlarm}, nullptr},
    };
    // The context passed here has to equal the one in the QT_TRANSLATE_NOOP marks above, or the
    // labels are not found in the translations.
    for (const auto& line : lines)
        AddReportLine(line.vecSlots, "CDeviceConfig", line.pszLabel);
}

// Gives two lines a wording of their own and leaves the rest to the frame. A line is recognised by
// the address of its first slot, not by its label.
QString CDeviceConfig::ReportItem(const ReportLine& line, int iError) const
{
    // The labels are joined with ", ": some lack the blank that would part them from the next.
    if (line.vecSlots.front() == &m_pGeneralPage->m_iRetScale && iError == ERR_NOT_SUPPORTED)
        return tr("Scaling parameters, device does not support");
    // Only positive codes get the reason appended; other values fall through to the frame's
    // wording. The label is translated first and trimmed afterwards, so "User " is still found and
    // then reads "User (reason)".
    if (line.vecSlots.front() == &m_pUserPage->m_iRetUser && iError > 0)
        // The device refuses user tables for reasons of its own: the operator reads which.
        return tr(line.pszLabel).trimmed() + QStringLiteral(" (") +
               Vexmira::CSingleton<CErrorCodeTranslator>::GetInstance()->GetErrorText(
                   static_cast<uint32_t>(
                       Vexmira::MakeErrorCode(Vexmira::ERR_MODULE_RESOURCE, Vexmira::ERR_SOURCE_SDK)),
                   iError) +
               QLatin1Char(')');
    return CConfigFrame::ReportItem(line, iError);
}

// Reports the result slots of the save just made, offers a reboot where one is needed, and empties
// the slots.
void CDeviceConfig::CheckSaveState()
{
    // Has to be read before ClearResults at the end, which wipes the codes the list is built from.
    const QStringList lstFailed = FailedItems();
    const QString strName = GetDeviceName();
    CBusinessInterfaceMgr* pNotices = CBusinessInterfaceMgr::Instance();
    QString strQuestion;
    if (lstFailed.isEmpty())
    {
        // The success text becomes part of the reboot question, so the operator gets one box
        // instead of a notice followed by a question.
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
        // A partly failed save can still have written a record that needs a reboot, so the
        // question is asked here too, without the claim of success.
        if (m_bNeedReboot)
            strQuestion = tr("The parameters will take effect after rebooting device, reboot now?");
    }
    // A device that is already rebooting gets a notice only; the question prepared above is
    // dropped.
    if (m_bRebooting)
    {
        pNotices->ShowInformationAtScreenRightBottom(
            tr("Save settings successful. Device is rebooting now..."), this, false);
    }
    else if (m_bNeedReboot && ShowQuestionBox(tr("Information"), strQuestion, this) == 1)
    {
        // Both outcomes only show a notice and continue to the clearing below; a failed reboot
        // does not undo the save.
        if (!RebootBehindWaitDialog(m_lUserID, this))
            pNotices->ShowInformation(strName + QLatin1Char(' ') + tr("Reboot failed!"), this);
        else
            pNotices->ShowInformationAtScreenRightBottom(tr("Reboot successful."), this, false);
    }
    // Without this, an error of this save would show up again in the report of the next one.
    ClearResults();
}

// The clicked index is not used: ModifyRemoteUser is called without arguments.
void CDeviceConfig::OnDoubleClicked(const QModelIndex&)
{
    ModifyRemoteUser();
}

// Can end without closing: during an upgrade, when a user without the right to save chooses to
// stay, or when a value is refused.
void CDeviceConfig::OnClose()
{
    // An upgrade runs until the device ends it: its handle stays with the dialog until then.
    if (IsUpgrading())
    {
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
            tr("Device is upgrading, please wait."), this, false);
        return;
    }
    // The running tests are stopped before the question boxes below can hold the dialog open.
    StopNetworkFlowTest();
    StopFlowTests();
    // Copies the widgets into the working records first; otherwise AnyRecordDiffers would miss
    // edits that exist only in the widgets.
    SetDeviceInfo();
    if (AnyRecordDiffers())
    {
        // With the device gone there is nowhere to save to, so the dialog closes without asking.
        if (Vexmira::CSingleton<Vexmira::CDeviceMgr>::GetInstance()->GetDeviceByUserID(m_lUserID).IsEmpty())
        {
            close();
            return;
        }
        // This user cannot save, so the question is about leaving instead: 1 closes and drops the
        // edits, any other answer keeps the dialog open.
        if (!LoginUserMaySave())
        {
            if (ShowQuestionBox(tr("Information"), tr("Do you want to exit the modified settings?"), this) ==
                1)
                close();
            return;
        }
        // An answer other than 1 skips the save and goes on to closing, which discards the edits.
        if (ShowQuestionBox(tr("Information"), tr("Do you want to save the modified settings?"), this) == 1)
        {
            // Stays open on a refused value, so the operator can correct it instead of losing the
            // other edits.
            if (!CheckValueValid())
                return;
            // Reads the widgets again, so the save uses the fields as they stand after the
            // question and the checks.
            SetDeviceInfo();
            SaveDeviceInfo();
            // The report comes before closing, while the dialog can still be the parent of its
            // boxes. Failed items are shown but do not keep the dialog open.
            CheckSaveState();
        }
    }
    // Reached when nothing differs, when the edits are dropped, and after a save; searches still
    // running are stopped before the dialog goes.
    m_pLogPage->StopSearch();
    StopFileSearches();
    close();
}
