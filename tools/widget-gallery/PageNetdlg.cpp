// The network sub-dialogs of the device configuration, each over a record as a device keeps it.
#include "Gallery.h"

#include "Pages/Config/Services/CBonjourCfg.h"
#include "Pages/Config/Services/CDDNSSettings.h"
#include "Pages/Config/Services/CDSTSettings.h"
#include "Pages/Config/Services/CEmailSettings.h"
#include "Pages/Config/Services/CEmailUserSettings.h"

#include "Pages/Config/Services/CFTPSettings.h"
#include "Pages/Config/Services/CHTTPSCfg.h"
#include "Pages/Config/Services/CNTPSettings.h"
#include "Pages/Config/Services/CNetAdvanceSettings.h"
#include "Pages/Config/Services/CPPPOESettings.h"
#include "Pages/Config/Services/CQosCfg.h"
#include "Public/CComboBox.h"
#include "Public/RecordFields.h"
#include <QAbstractItemView>

#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>

#include <cstring>

namespace
{

// Photographs the network dialogs without a device behind them. Most shots write a raw record byte
// by byte, call ShowSettings to load it into the controls, then let Shoot set the title and grab
// the picture; the QoS shot sets its controls directly. Offsets are fixed positions in the record,
// and numbers go through WriteRecordField with their width in bytes. Put copies text without its
// closing zero and checks no bounds, so offset plus length must stay within N, and the bytes after
// the text must already be zero for it to end there.
template <size_t N> void Put(std::array<uint8_t, N>& record, size_t nOffset, const char* pszText)
{
    std::memcpy(record.data() + nOffset, pszText, std::strlen(pszText));
}

// Works for dialogs with a SetTitle that GrabWithPopups accepts. The caller must have filled the
// controls already, since nothing is loaded here.
template <class Dialog> QImage Shoot(Dialog& dialog, const char* pszTitle)
{
    dialog.SetTitle(QObject::tr(pszTitle));
    return GrabWithPopups(&dialog);
}

// A camera recorder registered with the first service.
QImage ShootDdns()
{
    PrepareGallerySite(false);
    CDDNSSettings dialog;
    dialog.m_wDeviceType = 2301;
    dialog.m_struDDNSCfg[0] = 1;
    Put(dialog.m_struDDNSCfg, 4, "yard-recorder");
    // The entry starts at byte 4 and its fields are counted from there: this text lands at 52, the
    // next at 116, and the two-byte number at 180.
    Put(dialog.m_struDDNSCfg, 4 + 48, "yard.example.net");
    Put(dialog.m_struDDNSCfg, 4 + 112, "members.example.net");
    WriteRecordField(dialog.m_struDDNSCfg, 4 + 176, 2, 80);
    dialog.ShowSettings();
    return Shoot(dialog, "DDNS Settings");
}

QImage ShootHttps()
{
    PrepareGallerySite(false);
    CHTTPSCfg dialog;
    dialog.m_struHttpsCfg[4] = 1;
    WriteRecordField(dialog.m_struHttpsCfg, 6, 2, 443);
    // A self-signed certificate held, no request yet.
    Put(dialog.m_struCertificates, 8, "CN=warehouse.example");
    // Takes the place of the certificate write: it ignores the record and reports 0, so nothing is
    // sent through this callback.
    dialog.m_fnWriteCertificates = [](const CHTTPSCfg::CertificateRecord&) { return 0; };
    dialog.ShowSettings();
    return Shoot(dialog, "HTTPS Settings");
}

QImage ShootBonjour()
{
    PrepareGallerySite(false);
    CBonjourCfg dialog;
    dialog.m_struBonjourCfg[4] = 1;
    Put(dialog.m_struBonjourCfg, 8, "Warehouse recorder");
    dialog.ShowSettings();
    return Shoot(dialog, "Bonjour Settings");
}

// Mail on in a mode: "Default" (the preset relay) or "Enable" (the operator's server); the stored
// password shows only as "unchanged".
QImage ShootEmail(int iMode)
{
    PrepareGallerySite(false);
    CEmailSettings dialog;
    Put(dialog.m_struEmailCfg, 4, CEmailSettings::PRESET_SENDER);
    Put(dialog.m_struEmailCfg, 36, "stored-password");
    Put(dialog.m_struEmailCfg, 100, CEmailSettings::PRESET_SENDER);
    Put(dialog.m_struEmailCfg, 148, CEmailSettings::PRESET_SERVER);
    Put(dialog.m_struEmailCfg, 276, CEmailSettings::PRESET_RECEIVER);
    // The second receiver starts 80 bytes after the first: 276 + 80 = 356.
    Put(dialog.m_struEmailCfg, 356, "night.desk@example.com");
    dialog.m_struEmailCfg[484] = 1;
    dialog.m_struEmailCfg[485] = 1;
    dialog.m_struEmailCfg[486] = 5;
    WriteRecordField(dialog.m_struEmailCfg, 488, 2, 2525);
    dialog.m_bNoReboot = true;
    dialog.ShowSettings();
    // Chosen after ShowSettings, so that loading the record cannot replace the requested mode.
    dialog.m_pcomboBox_Enable->setCurrentIndex(iMode);
    // Only "Enable" gets the operator's values. They are typed after the mode change, so nothing
    // that change does to the fields can overwrite them.
    if (iMode == 1)
    {
        dialog.m_plineEdit_UserName->setText("yard.alarms@example.org");
        dialog.m_plineEdit_SMTP->setText("smtp.example.org");
        dialog.m_pcheckBox_SSL->setChecked(true);
    }
    return Shoot(dialog, "Email Settings");
}

// A receiver chosen in the list while another field has the focus: the row stays readable.
QImage ShootEmailReceiverChosen()
{
    PrepareGallerySite(false);
    CEmailSettings dialog;
    Put(dialog.m_struEmailCfg, 276, CEmailSettings::PRESET_RECEIVER);
    Put(dialog.m_struEmailCfg, 356, "night.desk@example.com");
    dialog.m_bNoReboot = true;
    dialog.ShowSettings();
    dialog.m_pcomboBox_Enable->setCurrentIndex(1);
    // Row 1 is the second in the list. If the list is not found, the shot is still taken, with no
    // row chosen.
    if (auto* pList = dialog.findChild<QAbstractItemView*>("m_ptreeView_Address"))
        pList->setCurrentIndex(pList->model()->index(1, 0));
    // Must follow the choice of the row: the selection is then drawn as that of a list without
    // focus, which is the state this shot is about.
    dialog.m_plineEdit_SMTP->setFocus();
    return Shoot(dialog, "Email Settings");
}

QImage ShootReceiver()
{
    PrepareGallerySite(false);
    CEmailUserSettings dialog;
    // The address sits at byte 32; the bytes before it are left as the dialog set them up.
    Put(dialog.m_struUser, 32, "night.desk@example.com");
    dialog.ShowSettings();
    return Shoot(dialog, "Email Settings");
}

QImage ShootAdvanced()
{
    PrepareGallerySite(false);
    CNetAdvanceSettings dialog(true);
    // Three addresses follow each other at a stride of 144 bytes (0, 144, 288), each with its IPv4
    // text first and its IPv6 text 16 bytes on. Sixteen bytes just hold the longest dotted IPv4
    // text, 15 characters and a zero.
    Put(dialog.m_struNetAdvance, 0, "192.0.2.1");
    Put(dialog.m_struNetAdvance, 16, "::");
    Put(dialog.m_struNetAdvance, 144, "0.0.0.0");
    Put(dialog.m_struNetAdvance, 160, "2001:db8::53");
    Put(dialog.m_struNetAdvance, 288, "192.0.2.40");
    Put(dialog.m_struNetAdvance, 304, "::");
    dialog.ShowSettings();
    return Shoot(dialog, "Advanced Settings");
}

// A recorder with a second server, on the second tab.
QImage ShootFtp()
{
    PrepareGallerySite(false);
    CFTPSettings dialog;
    // Both servers share these values; the addresses and the field at 76, set only for the second
    // server, follow after the loop.
    for (auto* pRecord : {&dialog.m_struFtpCfg, &dialog.m_struSecondFtpCfg})
    {
        WriteRecordField(*pRecord, 0, 4, 108);
        WriteRecordField(*pRecord, 24, 4, 21);
        Put(*pRecord, 28, "uploader");
        Put(*pRecord, 60, "stored");
        WriteRecordField(*pRecord, 80, 2, 1);
        WriteRecordField(*pRecord, 82, 2, 2);
    }
    WriteRecordField(dialog.m_struFtpCfg, 4, 4, 1);
    Put(dialog.m_struFtpCfg, 8, "192.0.2.30");
    WriteRecordField(dialog.m_struSecondFtpCfg, 4, 4, 1);
    Put(dialog.m_struSecondFtpCfg, 8, "192.0.2.31");
    WriteRecordField(dialog.m_struSecondFtpCfg, 76, 4, 2);
    // Set before ShowSettings so that the dialog knows of the second server when it loads; the tab
    // is switched only afterwards.
    dialog.m_bSecondFtp = true;
    dialog.ShowSettings();
    dialog.m_pFTPtabWidget->setCurrentIndex(1);
    return Shoot(dialog, "Ftp Settings");
}

QImage ShootPppoe()
{
    PrepareGallerySite(false);
    CPPPOESettings dialog;
    WriteRecordField(dialog.m_struPPPoECfg, 0, 4, 1);
    Put(dialog.m_struPPPoECfg, 4, "dialer");
    Put(dialog.m_struPPPoECfg, 36, "stored");
    Put(dialog.m_struPPPoECfg, 52, "203.0.113.7");
    dialog.ShowSettings(false);
    return Shoot(dialog, "PPPOE Settings");
}

QImage ShootQos()
{
    PrepareGallerySite(false);
    CQosCfg dialog;
    // No record and no ShowSettings here: the controls are filled by hand. A DSCP value has six
    // bits, so the texts must stay within 0 to 63.
    dialog.m_pcheckBox_Qos->setChecked(true);
    dialog.m_plineEdit_ManageDSCP->setText("16");
    dialog.m_plineEdit_AlarmDSCP->setText("46");
    dialog.m_plineEdit_VideoDSCP->setText("34");
    dialog.m_plineEdit_AudioDSCP->setText("46");
    return Shoot(dialog, "Qos Settings");
}

// The operator's own server, Caracas time.
QImage ShootNtp()
{
    PrepareGallerySite(false);
    CNTPSettings dialog;
    Put(dialog.m_struNTPCfg, 0, "time.example.org");
    WriteRecordField(dialog.m_struNTPCfg, 64, 2, 60);
    dialog.m_struNTPCfg[66] = 1;
    // The hours are a signed byte kept in an unsigned one: -4 is stored as 252. With the 30
    // minutes in the next byte this gives four and a half hours behind UTC.
    dialog.m_struNTPCfg[67] = static_cast<uint8_t>(static_cast<int8_t>(-4));
    dialog.m_struNTPCfg[68] = 30;
    WriteRecordField(dialog.m_struNTPCfg, 70, 2, 123);
    dialog.ShowSettings();
    return Shoot(dialog, "NTP Settings");
}

// From the last Sunday of March 02:00 to the last Sunday of October 03:00, one hour.
QImage ShootDst()
{
    PrepareGallerySite(false);
    CDSTSettings dialog;
    WriteRecordField(dialog.m_struDSTCfg, 20, 4, 1);
    dialog.m_struDSTCfg[24] = 60;
    // Five numbers for the start, then five for the end: month counted from 0, week (4 for the
    // last), weekday (0 for Sunday), hour, minute. So 2, 4, 0, 2, 0 is the last Sunday of March at
    // 02:00.
    const uint32_t aRule[] = {2, 4, 0, 2, 0, 9, 4, 0, 3, 0};
    // Each number takes four bytes: the start fills offsets 28 to 47, and the end begins at 28 + 4
    // * 5 = 48.
    for (size_t i = 0; i < 10; ++i)
        WriteRecordField(dialog.m_struDSTCfg, 28 + 4 * i, 4, aRule[i]);
    dialog.ShowSettings();
    return Shoot(dialog, "NTP Settings");
}

const GalleryRegistrar s_ddns("netdlg", "ddns", [] { return ShootDdns(); });
const GalleryRegistrar s_https("netdlg", "https", [] { return ShootHttps(); });
const GalleryRegistrar s_bonjour("netdlg", "bonjour", [] { return ShootBonjour(); });
// Index 2 is the "Default" mode, index 1 below is "Enable".
const GalleryRegistrar s_email("netdlg", "email", [] { return ShootEmail(2); });
const GalleryRegistrar s_emailEnable("netdlg", "email-enable", [] { return ShootEmail(1); });
const GalleryRegistrar s_receiver("netdlg", "receiver", [] { return ShootReceiver(); });
const GalleryRegistrar s_receiverChosen("netdlg", "email-receiver-chosen",
                                        [] { return ShootEmailReceiverChosen(); });
const GalleryRegistrar s_advanced("netdlg", "advanced", [] { return ShootAdvanced(); });
const GalleryRegistrar s_ftp("netdlg", "ftp", [] { return ShootFtp(); });
const GalleryRegistrar s_pppoe("netdlg", "pppoe", [] { return ShootPppoe(); });
const GalleryRegistrar s_qos("netdlg", "qos", [] { return ShootQos(); });
const GalleryRegistrar s_ntp("netdlg", "ntp", [] { return ShootNtp(); });
const GalleryRegistrar s_dst("netdlg", "dst", [] { return ShootDst(); });

} // namespace
