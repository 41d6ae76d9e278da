// The network service dialogs: each on its own over records of arbitrary bytes (OK without edits gives
// every byte back, Cancel keeps them, a typed password is written and no stored one reaches a widget),
// and opened from the Network page over the world's recorder (their copies reach the device only through
// the page's save; the DDNS record is read again only while it holds no unsaved edit).
#include "support/DevcfgHarness.h"
#include "support/ShownTexts.h"

#include "Pages/Config/Services/CBonjourCfg.h"
#include "Pages/Config/Services/CDDNSSettings.h"
#include "Pages/Config/Services/CDSTSettings.h"
#include "Pages/Config/Services/CEmailSettings.h"
#include "Pages/Config/Services/CFTPSettings.h"
#include "Pages/Config/Services/CHTTPSCfg.h"
#include "Pages/Config/Services/CNTPSettings.h"
#include "Pages/Config/Services/CNetAdvanceSettings.h"
#include "Pages/Config/Services/CPPPOESettings.h"
#include "Pages/Config/Services/CQosCfg.h"
#include "Pages/Config/Services/UPnPSettings.h"
#include "Public/CTitleWidget.h"
#include "Public/CToolTip.h"
#include "Public/RecordFields.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <random>
#include <span>

namespace
{

using Row = CDeviceConfig;

// Tests the network service dialogs in two ways. LeastNetworkDialogs opens them through the
// buttons of the Network page and checks what the page's save then sends to the simulated
// recorder. ServiceDialogs builds each dialog alone from the ServiceCases table: Fill puts bytes
// in its records, fnShow loads them into the widgets, and after OK or Cancel the Bytes are
// compared with the earlier copy. Refusals are read from the shared tool label through Balloon, so
// an old tip has to be hidden before OK is pressed.
QString Balloon()
{
    return CToolLabel::Instance() != nullptr && CToolLabel::Instance()->isVisible()
               ? CToolLabel::Instance()->text()
               : QString();
}

// Dialogs opened from a button run modally, so the steps for them have to be queued before the
// button is clicked. The page must have been shown first.
class LeastNetworkDialogs : public CDevcfgFixture
{
protected:
    // The NTP dialog opened from the page, fnSteps run on it.
    static void RunNtp(CDeviceConfig& dialog, const std::function<void(CNTPSettings&)>& fnSteps)
    {
        // The click at the end does not return while the dialog is open. The zero timer is
        // therefore started first and fires inside the dialog's own event loop. That blocking is
        // also why capturing fnSteps by reference holds.
        QTimer::singleShot(0, &dialog,
                           [&]
                           {
                               auto* pNtp = qobject_cast<CNTPSettings*>(QApplication::activeModalWidget());
                               ASSERT_NE(pNtp, nullptr);
                               fnSteps(*pNtp);
                               // A refused OK leaves the dialog open. Unless it is closed here,
                               // its event loop goes on and the click below does not return.
                               if (pNtp->isVisible())
                                   pNtp->reject();
                           });
        QTest::mouseClick(Form(dialog).pNTPBtn, Qt::LeftButton);
    }
};

TEST_F(LeastNetworkDialogs, TheNtpDialogWorksOnACopyAndChecksItsFields)
{
    int id = -1;
    const auto hDevice = AddProfileDevice(196, "192.0.2.200", &id);
    ASSERT_TRUE(RunDialog(
        hDevice,
        [&](CDeviceConfig& dialog)
        {
            ShowPage(dialog, Row::ROW_NETWORK);
            FillValid(dialog, true);
            // Two openings share the one save below: OK without edits, then an edit thrown away by
            // Cancel. If either reached the page's copy, the save would write the record.
            RunNtp(dialog, [](CNTPSettings& ntp) { QTest::mouseClick(ntp.OkButton(), Qt::LeftButton); });
            RunNtp(dialog,
                   [](CNTPSettings& ntp)
                   {
                       ntp.m_plineEdit_Server->setText("pool.example.net");
                       QTest::mouseClick(ntp.CancelButton(), Qt::LeftButton);
                   });
            QuadrelSim::ClearJournal();
            Save(dialog);
            EXPECT_TRUE(JournalSets().empty()) << "OK without edits and Cancel change nothing";

            // One field is wrong in each row and the others are valid, so the text names the check
            // that refused. The numbers sit just outside their ranges: port 0 below 1, interval
            // 10081 above 10080.
            const struct
            {
                const char* pszServer;
                const char* pszPort;
                const char* pszInterval;
                QString strSaid;
            } cases[] = {
                {"", "123", "60", "Server name cannot be empty."},
                {"time'server", "123", "60", "Server name cannot contain the following symbol (')."},
                {"time.example.org", "", "60", "Port cannot be empty."},
                {"time.example.org", "0", "60", "Port range is 1 to 65535."},
                {"time.example.org", "123", "", "Interval cannot be empty."},
                {"time.example.org", "123", "10081", "Synchronization interval ranges from 1 to 10080."},
            };
            for (const auto& c : cases)
            {
                SCOPED_TRACE(c.strSaid.toStdString());
                RunNtp(dialog,
                       [&](CNTPSettings& ntp)
                       {
                           ntp.m_pcheckBox_Enable->setChecked(true);
                           // Without their validators the edits take any text, so the bad values
                           // reach the checks made on OK.
                           for (QLineEdit* pEdit :
                                {ntp.m_plineEdit_Server, ntp.m_plineEdit_Port, ntp.m_plineEdit_Time})
                               pEdit->setValidator(nullptr);
                           ntp.m_plineEdit_Server->setText(c.pszServer);
                           ntp.m_plineEdit_Port->setText(c.pszPort);
                           ntp.m_plineEdit_Time->setText(c.pszInterval);
                           // Hides the tip of the previous case; otherwise Balloon could return
                           // that text and hide a check that said nothing.
                           CToolTip::HideText();
                           QTest::mouseClick(ntp.OkButton(), Qt::LeftButton);
                           EXPECT_EQ(Balloon(), c.strSaid);
                           EXPECT_TRUE(ntp.isVisible());
                       });
            }
            // The port is left as loaded, so it comes from the record. The refused values of the
            // cases above must not show up here, since each opening starts from the page's copy.
            RunNtp(dialog,
                   [](CNTPSettings& ntp)
                   {
                       ntp.m_pcheckBox_Enable->setChecked(true);
                       ntp.m_plineEdit_Server->setText("time.example.org");
                       ntp.m_plineEdit_Time->setText("30");
                       QTest::mouseClick(ntp.OkButton(), Qt::LeftButton);
                   });
            QuadrelSim::ClearJournal();
            Save(dialog);
            // Reading uses command 224 and writing 225. One entry means the whole record went out
            // in a single write.
            EXPECT_EQ(JournalSets(), std::vector<std::string>{"225/-1"});
        }));
    // Read back from the device after the dialog has ended. The server name starts the record and
    // is read up to its first zero, so it must be terminated. The interval is at byte 64, where 30
    // fits in a single byte, and the enable flag at byte 66.
    const std::vector<uint8_t> vecNtp = Peek(id, 224);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(vecNtp.data())), "time.example.org");
    EXPECT_EQ(vecNtp[64], 30);
    EXPECT_EQ(vecNtp[66], 1);
}

// The daylight-saving dialog (titled as the NTP one): OK without edits changes nothing; turning it on
// from March to October writes the record at the save.
TEST_F(LeastNetworkDialogs, TheDaylightSavingDialogWorksOnACopy)
{
    int id = -1;
    const auto hDevice = AddProfileDevice(196, "192.0.2.202", &id);
    // The counterpart of RunNtp for this dialog: the steps are queued before the click, and a
    // dialog still open after them is rejected so that the click returns.
    const auto runDst = [](CDeviceConfig& dialog, const std::function<void(CDSTSettings&)>& fnSteps)
    {
        QTimer::singleShot(0, &dialog,
                           [&]
                           {
                               auto* pDst = qobject_cast<CDSTSettings*>(QApplication::activeModalWidget());
                               ASSERT_NE(pDst, nullptr);
                               EXPECT_EQ(pDst->TitleWidget()->GetTitle(), "NTP Settings");
                               fnSteps(*pDst);
                               if (pDst->isVisible())
                                   pDst->reject();
                           });
        QTest::mouseClick(Form(dialog).m_pBtnDST, Qt::LeftButton);
    };
    ASSERT_TRUE(RunDialog(hDevice,
                          [&](CDeviceConfig& dialog)
                          {
                              ShowPage(dialog, Row::ROW_NETWORK);
                              FillValid(dialog, true);
                              runDst(dialog, [](CDSTSettings& dst)
                                     { QTest::mouseClick(dst.OkButton(), Qt::LeftButton); });
                              QuadrelSim::ClearJournal();
                              Save(dialog);
                              EXPECT_TRUE(JournalSets().empty());
                              // Ticking the box is the single edit; the period goes out as the
                              // dialog shows it.
                              runDst(dialog,
                                     [](CDSTSettings& dst)
                                     {
                                         dst.m_pChkBoxEnableDST->setChecked(true);
                                         QTest::mouseClick(dst.OkButton(), Qt::LeftButton);
                                     });
                              QuadrelSim::ClearJournal();
                              Save(dialog);
                              EXPECT_EQ(JournalSets(), std::vector<std::string>{"129/-1"});
                          }));
    EXPECT_EQ(Peek(id, 128)[20], 1);
}

// A service the device answered 23 for says so and opens nothing.
TEST_F(LeastNetworkDialogs, AnUnsupportedServiceSaysSo)
{
    const auto hDevice = AddProfileDevice(196, "192.0.2.201");
    ASSERT_TRUE(RunDialog(hDevice,
                          [&](CDeviceConfig& dialog)
                          {
                              // The fault is set before the page is shown, so a read the page
                              // makes while opening already gets answer 23.
                              QuadrelSim::InjectFault({"QDR_GetDVRConfig", 23, 0, 1, -1, 1012, 0});
                              ShowPage(dialog, Row::ROW_NETWORK);
                              // A marker as the last notice, so the text found after the click
                              // must come from the click.
                              Notices()->ShowInformationAtScreenRightBottom("-", nullptr, false);
                              Form(dialog).pEmailBtn->click();
                              EXPECT_EQ(Notices()->LastNotice(), "Device not support Email config.");
                              // The page's dialog is still the active modal widget, so no service
                              // dialog was opened on top of it.
                              EXPECT_EQ(QApplication::activeModalWidget(), &dialog);
                          }));
}

// Every launcher opens its dialog under its title on the page's copies: OK without edits and Cancel
// after edits leave nothing for the save to write.
TEST_F(LeastNetworkDialogs, EveryLauncherOpensItsDialogOnThePagesCopies)
{
    const auto hDevice = AddProfileDevice(196, "192.0.2.203");
    ASSERT_TRUE(RunDialog(
        hDevice,
        [&](CDeviceConfig& dialog)
        {
            ShowPage(dialog, Row::ROW_NETWORK);
            FillValid(dialog, true);
            Ui::DeviceWndConfig& ui = Form(dialog);
            // The recorder's wireless card has joined no network yet: its OK asks for one.
            const struct
            {
                const char* pszTitle;
                QAbstractButton* pButton;
                const char* pszRefused = nullptr;
            } launchers[] = {
                {"Email Settings", ui.pEmailBtn},
                {"PPPOE Settings", ui.pPPOEBtn},
                {"DDNS Settings", ui.pDDNSBtn},
                {"Advanced Settings", ui.pAdvanceBtn},
                {"Wi-Fi Settings", ui.m_pWifiBtn, "SSID cannot be empty."},
                {"Ftp Settings", ui.m_pFtpBtn},
                {"SNMP Settings", ui.m_pSnmpBtn},
                {"UPnP Settings", ui.m_pUPnPBtn},
                {"Bonjour Settings", ui.m_pBtnBonjour},
                {"Qos Settings", ui.m_pBtnQos},
                {"SOCKS Settings", ui.m_pBtnSOCKS},
                {"HTTPS Settings", ui.m_pBtnHTTPS},
            };
            for (const auto& launcher : launchers)
            {
                SCOPED_TRACE(launcher.pszTitle);
                // First opening: the title is checked and OK pressed on untouched widgets. Where
                // OK is refused, Cancel has to end the dialog, as it would stay open otherwise.
                EXPECT_TRUE(RunService(dialog, launcher.pButton,
                                       [&](CBaseDialog& sub)
                                       {
                                           EXPECT_EQ(sub.TitleWidget()->GetTitle(), launcher.pszTitle);
                                           CToolTip::HideText();
                                           QTest::mouseClick(sub.OkButton(), Qt::LeftButton);
                                           if (launcher.pszRefused == nullptr)
                                               EXPECT_FALSE(sub.isVisible()) << Balloon().toStdString();
                                           else
                                           {
                                               EXPECT_EQ(Balloon(), launcher.pszRefused);
                                               QTest::mouseClick(sub.CancelButton(), Qt::LeftButton);
                                           }
                                       }));
                // Second opening: every line edit gets "1" and every check box is flipped. The
                // values need not be valid, because Cancel must drop them without checking.
                EXPECT_TRUE(RunService(dialog, launcher.pButton,
                                       [](CBaseDialog& sub)
                                       {
                                           for (QLineEdit* pEdit : sub.findChildren<QLineEdit*>())
                                               pEdit->setText("1");
                                           for (QCheckBox* pBox : sub.findChildren<QCheckBox*>())
                                               pBox->toggle();
                                           QTest::mouseClick(sub.CancelButton(), Qt::LeftButton);
                                       }));
            }
            // One save stands for all the dialogs and both openings. If a dialog changed its copy,
            // the journal names the command of the record concerned.
            QuadrelSim::ClearJournal();
            Save(dialog);
            EXPECT_TRUE(JournalSets().empty());
        }));
}

// The DDNS record is read again at each opening while it holds no unsaved edit; an edit made in the
// dialog survives a later opening and reaches the device at the save.
TEST_F(LeastNetworkDialogs, TheDdnsRecordIsReadAgainOnlyWithoutPendingEdits)
{
    int id = -1;
    const auto hDevice = AddProfileDevice(196, "192.0.2.204", &id);
    // Changes the domain on the device behind the dialog's back. The 64 bytes from 52 up to 116
    // are cleared first, so a shorter name leaves no tail of a longer one.
    const auto pokeDomain = [&](const char* pszDomain)
    {
        std::vector<uint8_t> vecBytes = Peek(id, 1010);
        std::fill(vecBytes.begin() + 52, vecBytes.begin() + 116, 0);
        std::memcpy(vecBytes.data() + 52, pszDomain, std::strlen(pszDomain));
        ASSERT_TRUE(QuadrelSim::PokeConfig(id, 1010, -1, vecBytes));
    };
    // Opens the DDNS dialog and returns the domain it showed on opening; the text is taken before
    // fnThen runs, so edits made there do not affect it.
    const auto domainShown = [](CDeviceConfig& dialog, const std::function<void(CDDNSSettings&)>& fnThen)
    {
        QString strShown;
        EXPECT_TRUE(RunService(dialog, Form(dialog).pDDNSBtn,
                               [&](CBaseDialog& sub)
                               {
                                   auto& ddns = static_cast<CDDNSSettings&>(sub);
                                   strShown = ddns.m_plineEdit_Domain->text();
                                   fnThen(ddns);
                               }));
        return strShown;
    };
    ASSERT_TRUE(RunDialog(hDevice,
                          [&](CDeviceConfig& dialog)
                          {
                              ShowPage(dialog, Row::ROW_NETWORK);
                              FillValid(dialog, true);
                              // The page has already been shown, so this name can reach the widget
                              // just through a new read at the opening.
                              pokeDomain("fresh.example.org");
                              EXPECT_EQ(domainShown(dialog, [](CDDNSSettings&) {}), "fresh.example.org");
                              QuadrelSim::ClearJournal();
                              Save(dialog);
                              // The re-read has to renew both the page's copy and the state it is
                              // compared with. With the copy alone renewed, the save would take
                              // the device's own change for an edit.
                              EXPECT_TRUE(JournalSets().empty()) << "the re-read counts as fetched";
                              domainShown(dialog,
                                          [](CDDNSSettings& ddns)
                                          {
                                              ddns.m_plineEdit_Domain->setText("mine.example.org");
                                              QTest::mouseClick(ddns.OkButton(), Qt::LeftButton);
                                          });
                              // The device's record changes again while the edit is pending. A
                              // re-read at the next opening would replace the operator's domain
                              // with this one.
                              pokeDomain("other.example.org");
                              EXPECT_EQ(domainShown(dialog, [](CDDNSSettings&) {}), "mine.example.org");
                              // Answers a question the save may raise, which would otherwise wait
                              // for an operator. The dialog becomes its parent and so deletes it.
                              auto* pAnswerer = new CQuestionAnswerer(0);
                              pAnswerer->setParent(&dialog);
                              QuadrelSim::ClearJournal();
                              Save(dialog);
                              EXPECT_EQ(JournalSets(), std::vector<std::string>{"1011/-1"});
                          }));
    // The domain starts at byte 52, and the edit has replaced the name poked last.
    const std::vector<uint8_t> vecDdns = Peek(id, 1010);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(vecDdns.data() + 52)), "mine.example.org");
}

// One service dialog built for a case: its record copies, how to show them, and its password fields.
struct ServiceForm
{
    // Where one password lives: the index into vecRecords, the field's byte offset and width, and
    // the edit it is typed in. pConfirm stays null for a dialog without a confirmation field.
    struct Secret
    {
        size_t nRecord;
        size_t nOffset;
        size_t nWidth;
        QLineEdit* pEdit;
        QLineEdit* pConfirm = nullptr;
    };
    // Owns the dialog. The spans, the edit pointers and the pointer captured by fnShow all refer
    // into it, so none of them may be used once it is destroyed. Moving the form is fine, as the
    // dialog itself stays where it is.
    std::unique_ptr<CBaseDialog> pDialog;
    // Views of the dialog's own record members, not copies: bytes written through them are what
    // the dialog loads, and after OK they show what it stored.
    std::vector<std::span<uint8_t>> vecRecords;
    // Loads the records into the widgets, so it has to run after the records are filled.
    std::function<void()> fnShow;
    std::vector<Secret> vecSecrets;
};

// One row of the table. It holds a maker instead of a finished form because each test changes its
// dialog and needs a new one.
struct ServiceCase
{
    const char* pszName;
    std::function<ServiceForm()> fnMake;
    // Bytes the case needs (an enabled dial-up has an account), after the random fill.
    std::function<void(ServiceForm&)> fnPrepare = {};
};

// An unchecked cast: T must be the class that the case's maker created.
template <typename T> T* Dialog(const ServiceForm& form)
{
    return static_cast<T*>(form.pDialog.get());
}

// The SNMP and Wi-Fi dialogs check their names, keys and addresses, and SOCKS holds no record: their
// byte oracle runs on legal records in the netdlg2 tests.
const std::vector<ServiceCase>& ServiceCases()
{
    // Built on the first call and kept. The rows hold just functions, so no widget is created
    // before a test calls a maker.
    static const std::vector<ServiceCase> s_cases = {
        {"e-mail",
         []
         {
             // The form takes ownership of p, while the lambda and the password entry keep using
             // the plain pointer. The password is in record 0, 32 bytes from offset 36.
             auto* p = new CEmailSettings;
             p->m_bNoReboot = true;
             return ServiceForm{std::unique_ptr<CBaseDialog>(p),
                                {p->m_struEmailCfg},
                                [p] { p->ShowSettings(); },
                                {{0, 36, 32, p->PasswordEdit()}}};
         },
         // The port in range, and a sender and server that OK takes.
         [](ServiceForm& form)
         {
             // Random bytes would rarely pass the checks on OK. The user field is cleared from
             // byte 4 for 32 bytes, ending just before the password at 36, so the stored password
             // survives. The server field at 148 is cleared for 48 bytes before its name is copied
             // in, which leaves the name terminated.
             std::span<uint8_t> block = form.vecRecords[0];
             block[488] = 25;
             block[489] = 0;
             std::fill_n(block.begin() + 4, 32, 0);
             std::memcpy(block.data() + 4, "sender", 6);
             std::fill_n(block.begin() + 148, 48, 0);
             std::memcpy(block.data() + 148, "smtp.example.org", 16);
         }},
        {"PPPoE",
         []
         {
             auto* p = new CPPPOESettings;
             return ServiceForm{std::unique_ptr<CBaseDialog>(p),
                                {p->m_struPPPoECfg},
                                [p] { p->ShowSettings(0); },
                                {{0, 36, 16, p->m_plineEdit_Password, p->m_plineEdit_ConfirmPassword}}};
         },
         [](ServiceForm& form)
         {
             // Clearing four bytes and setting the first gives exactly 1 in place of a random
             // value. The seven bytes copied include the terminator; the random bytes behind it
             // stay and must come back unchanged after OK.
             std::span<uint8_t> block = form.vecRecords[0];
             std::fill_n(block.begin(), 4, 0);
             block[0] = 1;
             std::memcpy(block.data() + 4, "dialer", 7);
         }},
        {"DDNS",
         []
         {
             auto* p = new CDDNSSettings;
             p->m_bTypeList = true;
             p->SetSupportedTypes({1, 3});
             return ServiceForm{
                 std::unique_ptr<CBaseDialog>(p), {p->m_struDDNSCfg}, [p] { p->ShowSettings(); }, {}};
         },
         // Off, on a service of the list.
         [](ServiceForm& form)
         {
             // Type 1 is one of the two, 1 and 3, given to SetSupportedTypes above; a random code
             // would as a rule not be in that list.
             form.vecRecords[0][0] = 0;
             form.vecRecords[0][1] = 1;
         }},
        {"advanced IPv4",
         []
         {
             auto* p = new CNetAdvanceSettings(true);
             return ServiceForm{
                 std::unique_ptr<CBaseDialog>(p), {p->m_struNetAdvance}, [p] { p->ShowSettings(); }, {}};
         }},
        {"advanced IPv6",
         []
         {
             // The same class and record as the row above with the other constructor argument, so
             // both forms of the dialog must keep the bytes they do not show. Neither needs
             // prepared bytes.
             auto* p = new CNetAdvanceSettings(false);
             return ServiceForm{
                 std::unique_ptr<CBaseDialog>(p), {p->m_struNetAdvance}, [p] { p->ShowSettings(); }, {}};
         }},
        {"FTP",
         []
         {
             // With the second server switched on, the form has two records and two tabs. Each
             // password entry names its own record, so a password stored under the wrong server
             // shows in the comparison.
             auto* p = new CFTPSettings;
             p->m_bSecondFtp = true;
             return ServiceForm{
                 std::unique_ptr<CBaseDialog>(p),
                 {p->m_struFtpCfg, p->m_struSecondFtpCfg},
                 [p] { p->ShowSettings(); },
                 {{0, 60, 16, p->TabWidgets(0).pPassword}, {1, 60, 16, p->TabWidgets(1).pPassword}}};
         },
         // Both servers off.
         [](ServiceForm& form)
         {
             // Zeroes bytes 4 to 7 in both records, which turns the servers off; their remaining
             // fields can then stay random and still pass OK.
             for (std::span<uint8_t> record : form.vecRecords)
                 std::fill_n(record.begin() + 4, 4, 0);
         }},
        {"UPnP",
         []
         {
             auto* p = new UPnPSettings;
             return ServiceForm{std::unique_ptr<CBaseDialog>(p),
                                {p->m_struUpnpCfg, p->m_struUpnpNatState},
                                [p] { p->ShowSettings(); },
                                {}};
         }},
        {"Bonjour",
         []
         {
             auto* p = new CBonjourCfg;
             return ServiceForm{
                 std::unique_ptr<CBaseDialog>(p), {p->m_struBonjourCfg}, [p] { p->ShowSettings(); }, {}};
         },
         // An announcement needs its name.
         [](ServiceForm& form) { std::memcpy(form.vecRecords[0].data() + 8, "Lobby\0", 6); }},
        {"QoS",
         []
         {
             auto* p = new CQosCfg;
             return ServiceForm{
                 std::unique_ptr<CBaseDialog>(p), {p->m_struQosCfg}, [p] { p->ShowSettings(); }, {}};
         }},
        {"HTTPS",
         []
         {
             // Two records and no password: the certificate record is compared along with the
             // settings, although nothing here edits it.
             auto* p = new CHTTPSCfg;
             return ServiceForm{std::unique_ptr<CBaseDialog>(p),
                                {p->m_struHttpsCfg, p->m_struCertificates},
                                [p] { p->ShowSettings(); },
                                {}};
         }},
    };
    return s_cases;
}

// Arbitrary bytes everywhere (text after terminators, unknown codes), a stored password in each
// password field.
std::vector<std::vector<uint8_t>> Fill(ServiceForm& form, const ServiceCase& c)
{
    // The fixed seed gives the same bytes on every run and every call, so a failure can be
    // repeated.
    std::mt19937 random(7);
    for (std::span<uint8_t> record : form.vecRecords)
        for (uint8_t& byte : record)
            byte = static_cast<uint8_t>(random());
    int iSecret = 0;
    for (const ServiceForm::Secret& secret : form.vecSecrets)
    {
        // The field is cleared first, so the password ends in zeros. "Stored#1pw" has 10
        // characters and fits the narrowest field, 16 bytes. The running number keeps the two FTP
        // passwords apart.
        std::span<uint8_t> field = form.vecRecords[secret.nRecord].subspan(secret.nOffset, secret.nWidth);
        std::fill(field.begin(), field.end(), 0);
        const std::string strStored = "Stored#" + std::to_string(++iSecret) + "pw";
        std::memcpy(field.data(), strStored.data(), strStored.size());
    }
    // Runs after the random fill and the passwords, because its bytes must win over both. The copy
    // is taken after it, so the bytes returned are those the dialog starts from.
    if (c.fnPrepare)
        c.fnPrepare(form);
    std::vector<std::vector<uint8_t>> vecBefore;
    for (std::span<uint8_t> record : form.vecRecords)
        vecBefore.emplace_back(record.begin(), record.end());
    return vecBefore;
}

// Copies the records as they are now, in the same order as Fill returned them, so the two results
// can be compared directly. Spans could not serve as the earlier state, since they follow every
// later write.
std::vector<std::vector<uint8_t>> Bytes(const ServiceForm& form)
{
    std::vector<std::vector<uint8_t>> vecNow;
    for (std::span<uint8_t> record : form.vecRecords)
        vecNow.emplace_back(record.begin(), record.end());
    return vecNow;
}

// Adds nothing to the base fixture. Its tests build the dialogs themselves and add no device, so
// the page and its save take no part.
class ServiceDialogs : public CDevcfgFixture
{
};

TEST_F(ServiceDialogs, OkWithoutEditsGivesEveryByteBackAndNoStoredPasswordIsShown)
{
    for (const ServiceCase& c : ServiceCases())
    {
        SCOPED_TRACE(c.pszName);
        ServiceForm form = c.fnMake();
        // The order matters: fill, show the settings, then open. Filling after fnShow would leave
        // the widgets with the old values.
        const std::vector<std::vector<uint8_t>> vecBefore = Fill(form, c);
        form.fnShow();
        form.pDialog->show();
        // All the stored passwords share this beginning, so one search finds any of them in
        // whatever text the dialog shows.
        for (const QString& strText : ShownTexts(*form.pDialog))
            EXPECT_FALSE(strText.contains("Stored#")) << strText.toStdString();
        // The edit stays empty and its placeholder says that a password is kept. Even a hidden
        // echo would have the stored password as the widget's text.
        for (const ServiceForm::Secret& secret : form.vecSecrets)
        {
            EXPECT_TRUE(secret.pEdit->text().isEmpty());
            EXPECT_EQ(secret.pEdit->placeholderText(), "unchanged");
            EXPECT_EQ(secret.pEdit->echoMode(), QLineEdit::Password);
        }
        CToolTip::HideText();
        QTest::mouseClick(form.pDialog->OkButton(), Qt::LeftButton);
        // Acceptance has to be checked too, because a refused OK would also leave the bytes
        // unchanged and the comparison below would pass.
        EXPECT_EQ(form.pDialog->result(), QDialog::Accepted) << Balloon().toStdString();
        EXPECT_FALSE(form.pDialog->isVisible());
        // Covers bytes behind text terminators and codes the widgets cannot show, so a dialog may
        // write back just the fields that were edited.
        EXPECT_EQ(Bytes(form), vecBefore);
    }
}

// Every field edited, then Cancel: the copies stay as handed in.
TEST_F(ServiceDialogs, CancelKeepsTheCopies)
{
    for (const ServiceCase& c : ServiceCases())
    {
        SCOPED_TRACE(c.pszName);
        ServiceForm form = c.fnMake();
        const std::vector<std::vector<uint8_t>> vecBefore = Fill(form, c);
        form.fnShow();
        form.pDialog->show();
        for (QLineEdit* pEdit : form.pDialog->findChildren<QLineEdit*>())
            pEdit->setText("1");
        for (QCheckBox* pBox : form.pDialog->findChildren<QCheckBox*>())
            pBox->toggle();
        QTest::mouseClick(form.pDialog->CancelButton(), Qt::LeftButton);
        // Rejected is also the result a dialog starts with, so the weight of this test lies on the
        // byte comparison below.
        EXPECT_EQ(form.pDialog->result(), QDialog::Rejected);
        EXPECT_EQ(Bytes(form), vecBefore);
    }
}

// A typed password replaces the stored one whole and leaves its field; nothing else changes.
TEST_F(ServiceDialogs, ATypedPasswordIsWrittenAndLeavesTheWidget)
{
    const std::string strNew = "N3w-pw";
    for (const ServiceCase& c : ServiceCases())
    {
        ServiceForm form = c.fnMake();
        // Each password gets a run of its own, so a dialog that writes one into another's field is
        // found. Cases without passwords skip the loop.
        for (size_t i = 0; i < form.vecSecrets.size(); ++i)
        {
            SCOPED_TRACE(std::string(c.pszName) + " password " + std::to_string(i));
            // The first password uses the form made above, later ones a new dialog without the
            // earlier edit. The assignment destroys the old dialog and its edits, so the reference
            // to the secret is taken after it.
            if (i > 0)
                form = c.fnMake();
            std::vector<std::vector<uint8_t>> vecExpected = Fill(form, c);
            const ServiceForm::Secret& secret = form.vecSecrets[i];
            // The whole field is expected to be replaced. The new password has 6 characters and
            // the stored one 10: writing those 6 alone over "Stored#1pw" would leave "#1pw" behind
            // them.
            std::fill_n(vecExpected[secret.nRecord].begin() + static_cast<std::ptrdiff_t>(secret.nOffset),
                        secret.nWidth, 0);
            std::memcpy(vecExpected[secret.nRecord].data() + secret.nOffset, strNew.data(), strNew.size());
            form.fnShow();
            form.pDialog->show();
            secret.pEdit->setEnabled(true); // an FTP server that is off has its fields disabled
            // Typed key by key, so the edit reports a change by the user; setText would not mark
            // it as modified.
            QTest::keyClicks(secret.pEdit, QString::fromStdString(strNew));
            if (secret.pConfirm != nullptr)
                QTest::keyClicks(secret.pConfirm, QString::fromStdString(strNew));
            // The case starts with the dial-up enabled. Unticking it here shows that a typed
            // password is stored even when the service is being switched off.
            if (c.pszName == std::string("PPPoE"))
                Dialog<CPPPOESettings>(form)->m_pcheckBox_Enable->setChecked(false);
            CToolTip::HideText();
            QTest::mouseClick(form.pDialog->OkButton(), Qt::LeftButton);
            EXPECT_EQ(form.pDialog->result(), QDialog::Accepted) << Balloon().toStdString();
            // The unticked box is an edit as well, so the enable byte goes from 1 to 0 in the
            // expected record; the three bytes after it are 0 already.
            if (c.pszName == std::string("PPPoE"))
                vecExpected[0][0] = 0;
            EXPECT_EQ(Bytes(form), vecExpected);
            EXPECT_TRUE(secret.pEdit->text().isEmpty());
        }
    }
}

// The dial-up's own checks, with the stored password counting as one.
TEST_F(ServiceDialogs, TheDialUpChecksItsAccount)
{
    // bStored says whether the record holds a password beforehand. With none, an empty field is
    // refused; with one, it means keep. The quoted password is typed the same twice, so the symbol
    // check refuses it and not the comparison of the two fields. An empty text stands for
    // acceptance.
    const struct
    {
        const char* pszUser;
        const char* pszPassword;
        const char* pszConfirm;
        bool bStored;
        QString strSaid;
    } cases[] = {
        {"", "", "", true, "User name cannot be empty."},
        {"dial'er", "", "", true, "User name cannot contain the following symbol (')."},
        {"dialer", "", "", false, "Password cannot be empty."},
        {"dialer", "pw'", "pw'", true, "Password cannot contain the following symbol (')."},
        {"dialer", "one", "two", true, "The password you typed do not match."},
        {"dialer", "", "", true, ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.strSaid.toStdString());
        CPPPOESettings dialog;
        // Switches the dial-up on, so that OK asks for an account. Flag and password go into the
        // record before ShowSettings, which has to know whether one is stored.
        dialog.m_struPPPoECfg[0] = 1;
        if (c.bStored)
            std::memcpy(dialog.m_struPPPoECfg.data() + 36, "kept", 4);
        dialog.ShowSettings(0);
        dialog.show();
        // Set after ShowSettings, which would otherwise overwrite these texts with the record's.
        dialog.m_plineEdit_User->setText(c.pszUser);
        dialog.m_plineEdit_Password->setText(c.pszPassword);
        dialog.m_plineEdit_ConfirmPassword->setText(c.pszConfirm);
        CToolTip::HideText();
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
        EXPECT_EQ(Balloon(), c.strSaid);
        EXPECT_EQ(dialog.result(), c.strSaid.isEmpty() ? QDialog::Accepted : QDialog::Rejected);
        // In the accepted case both password fields were empty, and the stored password must still
        // be in the record.
        if (c.strSaid.isEmpty())
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(dialog.m_struPPPoECfg.data() + 36)), "kept");
    }
}

// The advanced dialog refuses an edited address that is none and a port beyond 65535, at the field.
TEST_F(ServiceDialogs, TheAdvancedDialogChecksItsAddressesAndPort)
{
    // One field is edited per case and the others stay as loaded. 65536 is the first port beyond
    // the range. The last two rows are accepted: an emptied address and a complete one.
    const struct
    {
        int iField; // DNS 1, DNS 2, alarm host, alarm port
        const char* pszText;
        QString strSaid;
    } cases[] = {
        {0, "192.0.2", "DNS server1 address is not correct."},
        {1, "dns.example", "DNS Server2 address is not correct."},
        {2, "192.0.2.300", "Alarm host IP address is not correct."},
        {3, "65536", "Alarm host port ranges from 0 to 65535."},
        {0, "", ""},
        {2, "192.0.2.9", ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.strSaid.toStdString() + " " + c.pszText);
        CNetAdvanceSettings dialog(true);
        std::memcpy(dialog.m_struNetAdvance.data(), "192.0.2.53", 10);
        dialog.ShowSettings();
        dialog.show();
        // The order has to match iField: 0 and 1 are the DNS servers, 2 the alarm host and 3 its
        // port.
        QLineEdit* apEdits[] = {dialog.m_plineEdit_DNS1, dialog.m_plineEdit_DNS2, dialog.m_plineEdit_HostIP,
                                dialog.m_plineEdit_HostPort};
        apEdits[c.iField]->setText(c.pszText);
        CToolTip::HideText();
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
        // For an accepted case this expects no tip at all, and the line below that OK closed the
        // dialog as accepted.
        EXPECT_EQ(Balloon(), c.strSaid);
        EXPECT_EQ(dialog.result(), c.strSaid.isEmpty() ? QDialog::Accepted : QDialog::Rejected);
    }
}

} // namespace
