// The Network page's launchers of the FTP, PPPoE, Bonjour, QoS and HTTPS dialogs: what each hands its
// dialog, what it takes back, and what the page's save then sends.
#include "support/DevcfgHarness.h"

#include "Pages/Config/CBonjourCfg.h"
#include "Pages/Config/CFTPSettings.h"
#include "Pages/Config/CHTTPSCfg.h"
#include "Pages/Config/CPPPOESettings.h"
#include "Pages/Config/CQosCfg.h"
#include "Public/CTitleWidget.h"
#include "Public/CToolTip.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>
#include <cstring>

namespace
{

using Row = CDeviceConfig;

// The balloon a refusal shows, empty when none.
QString Said()
{
    // The label may not have been created yet, hence the null check. A hidden label can still
    // carry the text of an earlier refusal, so its text counts only while it is visible.
    return CToolLabel::Instance() != nullptr && CToolLabel::Instance()->isVisible()
               ? CToolLabel::Instance()->text()
               : QString();
}

class NetDialogLaunchers : public CDevcfgFixture
{
};

// The second server only on a device type that has one; an edit there is all the save sends.
TEST_F(NetDialogLaunchers, TheFtpLauncherHandsOverBothServersAndTheSaveSendsTheChangedOne)
{
    // 188 stands for a type with the second server, 196 for one without; the same steps run on
    // both and the expectations follow bSecond.
    for (const int iProfile : {188, 196})
    {
        SCOPED_TRACE(iProfile);
        int id = -1;
        // The last part of the address equals the profile number: 188 % 100 + 100 is 188, and 196
        // gives 196. The two devices therefore never share an address.
        const auto hDevice =
            AddProfileDevice(iProfile, "192.0.2." + std::to_string(iProfile % 100 + 100), &id);
        const bool bSecond = iProfile == 188;
        ASSERT_TRUE(RunDialog(hDevice,
                              [&](CDeviceConfig& dialog)
                              {
                                  ShowPage(dialog, Row::ROW_NETWORK);
                                  FillValid(dialog, true);
                                  ASSERT_TRUE(
                                      RunService(dialog, Form(dialog).m_pFtpBtn,
                                                 [&](CBaseDialog& sub)
                                                 {
                                                     // The cast is unchecked: the button passed to
                                                     // RunService decides which dialog class arrives
                                                     // here.
                                                     auto& ftp = static_cast<CFTPSettings&>(sub);
                                                     EXPECT_EQ("Ftp Settings", ftp.TitleWidget()->GetTitle());
                                                     EXPECT_EQ(bSecond, ftp.m_bSecondFtp);
                                                     EXPECT_EQ(bSecond, ftp.m_pFTPtabWidget->isTabEnabled(1));
                                                     // The edit goes to the second server where there is
                                                     // one, since that is the record the save should
                                                     // single out; otherwise the first tab is used.
                                                     const int iTab = bSecond ? 1 : 0;
                                                     ftp.m_pFTPtabWidget->setCurrentIndex(iTab);
                                                     ftp.TabWidgets(iTab).pUser->setText("uploader");
                                                     QTest::mouseClick(ftp.OkButton(), Qt::LeftButton);
                                                     // A refused entry would keep the dialog open, so
                                                     // being hidden shows that OK was accepted.
                                                     EXPECT_FALSE(ftp.isVisible());
                                                 }));
                                  if (!bSecond)
                                      return; // this type keeps no FTP record of its own to save
                                  // Created before the save so that it is in place while the save
                                  // runs. As a child of the dialog it is deleted together with it.
                                  auto* pAnswerer = new CQuestionAnswerer(0);
                                  pAnswerer->setParent(&dialog);
                                  // Emptied just before the save, so the counts below leave out
                                  // anything sent while the dialog was opened and filled in.
                                  QuadrelSim::ClearJournal();
                                  Save(dialog);
                                  const std::vector<std::string> vecSets = JournalSets();
                                  // Journal entries are text of the form command/number. Command
                                  // 6104 must occur exactly once, and 135 not at all, because only
                                  // the second server was edited.
                                  EXPECT_EQ(1, std::count(vecSets.begin(), vecSets.end(), "6104/-1"));
                                  EXPECT_EQ(0, std::count(vecSets.begin(), vecSets.end(), "135/-1"))
                                      << "the main record is unchanged";
                              }));
        if (bSecond)
        {
            // What the save sent with 6104 is read back with 6103, after the dialog has closed.
            // The user name starts at byte 28 and is read up to its terminating zero.
            const std::vector<uint8_t> vecFtp = Peek(id, 6103);
            EXPECT_EQ("uploader", std::string(reinterpret_cast<const char*>(vecFtp.data() + 28)));
        }
    }
}

// Dial-up on: the page's "Obtain Auto" boxes are disabled; the QoS dialog's OK takes its record back.
TEST_F(NetDialogLaunchers, PppoeDisablesObtainAutoAndQosTakesItsRecordBack)
{
    const auto hDevice = AddProfileDevice(196, "192.0.2.89");
    ASSERT_TRUE(
        RunDialog(hDevice,
                  [&](CDeviceConfig& dialog)
                  {
                      ShowPage(dialog, Row::ROW_NETWORK);
                      FillValid(dialog, true);
                      Ui::DeviceWndConfig& ui = Form(dialog);
                      // Switched off before the launcher runs; in that state the dialog is
                      // expected to offer its Enable box.
                      ui.m_pcheckBox_ObtainAuto->setChecked(false);
                      ASSERT_TRUE(RunService(dialog, ui.pPPOEBtn,
                                             [](CBaseDialog& sub)
                                             {
                                                 auto& pppoe = static_cast<CPPPOESettings&>(sub);
                                                 EXPECT_EQ("PPPOE Settings", pppoe.TitleWidget()->GetTitle());
                                                 EXPECT_TRUE(pppoe.m_pcheckBox_Enable->isEnabled());
                                                 pppoe.m_pcheckBox_Enable->setChecked(true);
                                                 pppoe.m_plineEdit_User->setText("dialer");
                                                 pppoe.m_plineEdit_Password->setText("Dial-pw-1");
                                                 // The password is typed the same way twice, and the
                                                 // dialog is then expected to close without a
                                                 // refusal.
                                                 pppoe.m_plineEdit_ConfirmPassword->setText("Dial-pw-1");
                                                 QTest::mouseClick(pppoe.OkButton(), Qt::LeftButton);
                                                 EXPECT_FALSE(pppoe.isVisible());
                                             }));
                      // Both boxes are disabled as soon as the dialog has handed back its block,
                      // before anything is saved to the device.
                      EXPECT_FALSE(ui.m_pcheckBox_ObtainAuto->isEnabled());
                      EXPECT_FALSE(ui.m_pcheckBox_ObtainAuto_6->isEnabled());
                      ASSERT_TRUE(RunService(dialog, ui.m_pBtnQos,
                                             [](CBaseDialog& sub)
                                             {
                                                 auto& qos = static_cast<CQosCfg&>(sub);
                                                 EXPECT_EQ("Qos Settings", qos.TitleWidget()->GetTitle());
                                                 qos.m_pcheckBox_Qos->setChecked(true);
                                                 QTest::mouseClick(qos.OkButton(), Qt::LeftButton);
                                                 EXPECT_FALSE(qos.isVisible());
                                                 // Cancel would hide the dialog too, so the result is
                                                 // checked to tell the two apart.
                                                 EXPECT_EQ(QDialog::Accepted, qos.result());
                                             }));
                  }));
}

// Bonjour, QoS and HTTPS: OK keeps the edits for the page's save, the device stores them, and a
// dialog opened again shows them; the certificate buttons act on the device at once.
TEST_F(NetDialogLaunchers, BonjourQosAndHttpsAreSavedAndShownAgain)
{
    int id = -1;
    const auto hDevice = AddProfileDevice(196, "192.0.2.88", &id);
    ASSERT_TRUE(RunDialog(
        hDevice,
        [&](CDeviceConfig& dialog)
        {
            ShowPage(dialog, Row::ROW_NETWORK);
            FillValid(dialog, true);
            Ui::DeviceWndConfig& ui = Form(dialog);
            ASSERT_TRUE(RunService(dialog, ui.m_pBtnBonjour,
                                   [](CBaseDialog& sub)
                                   {
                                       auto& bonjour = static_cast<CBonjourCfg&>(sub);
                                       bonjour.m_pcheckBox_Bonjour->setChecked(true);
                                       // Bonjour is on and the name is empty, so the first OK is
                                       // refused. The dialog stays open, and the second OK acts on
                                       // the same dialog with the name filled in.
                                       bonjour.m_plineEdit_FriendlyName->clear();
                                       QTest::mouseClick(bonjour.OkButton(), Qt::LeftButton);
                                       EXPECT_EQ(Said(), "Friendly name cannot be empty.");
                                       bonjour.m_plineEdit_FriendlyName->setText("Front desk");
                                       QTest::mouseClick(bonjour.OkButton(), Qt::LeftButton);
                                       EXPECT_EQ(QDialog::Accepted, bonjour.result());
                                   }));
            ASSERT_TRUE(RunService(dialog, ui.m_pBtnQos,
                                   [](CBaseDialog& sub)
                                   {
                                       auto& qos = static_cast<CQosCfg&>(sub);
                                       qos.m_pcheckBox_Qos->setChecked(true);
                                       qos.m_plineEdit_ManageDSCP->setText("10");
                                       qos.m_plineEdit_AlarmDSCP->setText("20");
                                       qos.m_plineEdit_VideoDSCP->setText("30");
                                       // Three values are valid and the last is left empty. An
                                       // empty field is refused with the same message as a number
                                       // out of range; 63, the highest allowed value, then passes.
                                       qos.m_plineEdit_AudioDSCP->setText("");
                                       QTest::mouseClick(qos.OkButton(), Qt::LeftButton);
                                       EXPECT_EQ(Said(), "DSCP ranges from 0 to 63.");
                                       qos.m_plineEdit_AudioDSCP->setText("63");
                                       QTest::mouseClick(qos.OkButton(), Qt::LeftButton);
                                       EXPECT_EQ(QDialog::Accepted, qos.result());
                                   }));
            ASSERT_TRUE(RunService(dialog, ui.m_pBtnHTTPS,
                                   [](CBaseDialog& sub)
                                   {
                                       auto& https = static_cast<CHTTPSCfg&>(sub);
                                       // There is no certificate yet, so there is nothing to
                                       // remove.
                                       EXPECT_FALSE(https.m_pbtnRemoveSelfSigned->isEnabled());
                                       // Clicked while the subject is still empty, to see the
                                       // refusal before the real creation below.
                                       QTest::mouseClick(https.m_pbtnCreateSelfSigned, Qt::LeftButton);
                                       EXPECT_EQ(Said(), "Subject name cannot be empty.");
                                       https.m_ptextEdit_SelfSigned->setPlainText("CN=lobby.example");
                                       https.m_ptextEdit_Request->setPlainText("CN=shop.example");
                                       // The order matters: a certificate is created and kept,
                                       // then a request is created and removed again. Afterwards
                                       // the certificate can be removed and a new request can be
                                       // created, as the two button checks show.
                                       QTest::mouseClick(https.m_pbtnCreateSelfSigned, Qt::LeftButton);
                                       QTest::mouseClick(https.m_pbtnCreateRequest, Qt::LeftButton);
                                       QTest::mouseClick(https.m_pbtnRemoveRequest, Qt::LeftButton);
                                       EXPECT_TRUE(https.m_pbtnRemoveSelfSigned->isEnabled());
                                       EXPECT_TRUE(https.m_pbtnCreateRequest->isEnabled());
                                       https.m_pcheckBox_HTTPS->setChecked(true);
                                       https.m_plineEdit_HTTPSPort->setText("8443");
                                       QTest::mouseClick(https.OkButton(), Qt::LeftButton);
                                       EXPECT_EQ(QDialog::Accepted, https.result());
                                   }));
            // The certificates went to the device already; the records wait for the save.
            EXPECT_EQ("CN=lobby.example",
                      std::string(reinterpret_cast<const char*>(Peek(id, 6136).data() + 8)));
            EXPECT_EQ(0, Peek(id, 6136)[136]);
            // Byte 4 is the HTTPS switch. It is still 0 although the box was ticked and OK
            // accepted, and it becomes 1 only after the page's save.
            EXPECT_EQ(0, Peek(id, 6134)[4]);
            auto* pAnswerer = new CQuestionAnswerer(0);
            pAnswerer->setParent(&dialog);
            Save(dialog);
        }));
    // Read after the dialog has closed, straight from the simulated device; the friendly name
    // starts at byte 8.
    EXPECT_EQ("Front desk", std::string(reinterpret_cast<const char*>(Peek(id, 6130).data() + 8)));
    const std::vector<uint8_t> vecQos = Peek(id, 6132);
    // Bytes 4 to 8 hold the switch and then the four values in the order management, alarm, video,
    // audio. The end position 9 is not included, which leaves five bytes.
    EXPECT_EQ((std::vector<uint8_t>{1, 10, 20, 30, 63}),
              std::vector<uint8_t>(vecQos.begin() + 4, vecQos.begin() + 9));
    const std::vector<uint8_t> vecHttps = Peek(id, 6134);
    EXPECT_EQ(1, vecHttps[4]);
    // The port is stored with its low byte first: 8443 is 251 + 32 * 256. The shift is done before
    // the two bytes are joined.
    EXPECT_EQ(8443, vecHttps[6] | vecHttps[7] << 8);
    // A new device dialog is opened, so the values shown must have come from the device and not
    // from the edits kept by the first one.
    ASSERT_TRUE(
        RunDialog(hDevice,
                  [&](CDeviceConfig& dialog)
                  {
                      ShowPage(dialog, Row::ROW_NETWORK);
                      Ui::DeviceWndConfig& ui = Form(dialog);
                      // Opens one sub-dialog, runs the given checks and leaves with Cancel, so
                      // looking at one dialog hands no edits to the page before the next opens.
                      const auto Shows =
                          [&](QAbstractButton* pLauncher, const std::function<void(CBaseDialog&)>& fnCheck)
                      {
                          EXPECT_TRUE(RunService(dialog, pLauncher,
                                                 [&](CBaseDialog& sub)
                                                 {
                                                     fnCheck(sub);
                                                     QTest::mouseClick(sub.CancelButton(), Qt::LeftButton);
                                                 }));
                      };
                      Shows(ui.m_pBtnBonjour,
                            [](CBaseDialog& sub)
                            {
                                auto& bonjour = static_cast<CBonjourCfg&>(sub);
                                EXPECT_TRUE(bonjour.m_pcheckBox_Bonjour->isChecked());
                                EXPECT_EQ("Front desk", bonjour.m_plineEdit_FriendlyName->text());
                            });
                      Shows(ui.m_pBtnQos,
                            [](CBaseDialog& sub)
                            {
                                auto& qos = static_cast<CQosCfg&>(sub);
                                EXPECT_TRUE(qos.m_pcheckBox_Qos->isChecked());
                                EXPECT_EQ("30", qos.m_plineEdit_VideoDSCP->text());
                                EXPECT_EQ("63", qos.m_plineEdit_AudioDSCP->text());
                            });
                      Shows(ui.m_pBtnHTTPS,
                            [](CBaseDialog& sub)
                            {
                                auto& https = static_cast<CHTTPSCfg&>(sub);
                                EXPECT_TRUE(https.m_pcheckBox_HTTPS->isChecked());
                                EXPECT_EQ("8443", https.m_plineEdit_HTTPSPort->text());
                                EXPECT_EQ("CN=lobby.example", https.m_ptextEdit_SelfSigned->toPlainText());
                                // An existing certificate locks its subject field; the text is
                                // shown but cannot be changed.
                                EXPECT_TRUE(https.m_ptextEdit_SelfSigned->isReadOnly());
                                EXPECT_TRUE(https.m_ptextEdit_Request->toPlainText().isEmpty());
                                // The request was removed earlier, so its field is empty and the
                                // upload button is disabled.
                                EXPECT_FALSE(https.m_pBtnCertificateUpload->isEnabled());
                            });
                  }));
}

// The dialog shows the PPPoE block the save will send, as it stands: of the multi-card record in
// "Multiple Settings", of the network record otherwise, with the last accepted edit in it.
TEST_F(NetDialogLaunchers, PppoeOpensOnTheBlockOfTheWorkMode)
{
    // Used for the simulated device and again for adding it by address; the two must agree for the
    // program to find the device.
    const std::string strAddress = "192.0.2.88";
    QuadrelSim::DeviceSetup setup = ProfileSetup(196, strAddress);
    // Two cards with bonding 0 make the page open in the mode at index 2, which is checked below
    // before anything else. Both values are set before AddWorld receives the setup.
    setup.networkCards = 2;
    setup.bonding = 0;
    const int id = AddWorld(setup);
    const auto hDevice = AddByAddress("pppoe cards", strAddress);
    // Changes only the user name of one PPPoE block and writes the rest of the record back as it
    // was read. The name lies 4 bytes into the block: for block 1696 that is bytes 1700 to 1731.
    // The 32 bytes are cleared first so that no end of a longer name remains; the new name must be
    // shorter than 32 characters.
    const auto putUser = [id](uint32_t nCommand, size_t nBlock, const char* pszUser)
    {
        std::vector<uint8_t> vecRecord = Peek(id, nCommand);
        std::memset(vecRecord.data() + nBlock + 4, 0, 32);
        std::memcpy(vecRecord.data() + nBlock + 4, pszUser, std::strlen(pszUser));
        ASSERT_TRUE(QuadrelSim::PokeConfig(id, nCommand, -1, vecRecord));
    };
    // The two records get different names, so the text in the dialog tells which block it was
    // opened on. This happens before the device dialog is opened.
    putUser(1000, 1696, "net-dialer");
    putUser(1161, 3628, "card-dialer");
    ASSERT_TRUE(RunDialog(hDevice,
                          [&](CDeviceConfig& dialog)
                          {
                              ShowPage(dialog, Row::ROW_NETWORK);
                              FillValid(dialog, true);
                              Ui::DeviceWndConfig& ui = Form(dialog);
                              // The rest of the test relies on the multi-card mode, so it stops
                              // here if the page opened in another one.
                              ASSERT_EQ(ui.m_pNetWorkModeComboBox->currentIndex(), 2);
                              // Returns the user name the dialog opened with, read before any
                              // edit. With a null argument the dialog is only looked at: nothing
                              // is changed and OK is not clicked.
                              const auto shownUser = [&](const char* pszEdit)
                              {
                                  QString strShown;
                                  EXPECT_TRUE(RunService(dialog, ui.pPPOEBtn,
                                                         [&](CBaseDialog& sub)
                                                         {
                                                             auto& pppoe = static_cast<CPPPOESettings&>(sub);
                                                             strShown = pppoe.m_plineEdit_User->text();
                                                             if (pszEdit == nullptr)
                                                                 return;
                                                             // Dial-up is turned off for the edit, and the user
                                                             // name is still kept on OK, as the next opening
                                                             // shows.
                                                             pppoe.m_pcheckBox_Enable->setChecked(false);
                                                             pppoe.m_plineEdit_User->setText(pszEdit);
                                                             QTest::mouseClick(pppoe.OkButton(),
                                                                               Qt::LeftButton);
                                                         }));
                                  return strShown;
                              };
                              // The first call returns the stored name even though it also enters
                              // "card-edited". The second returns that edit although the page was
                              // never saved, so the page keeps accepted edits itself.
                              EXPECT_EQ(shownUser("card-edited"), "card-dialer");
                              EXPECT_EQ(shownUser(nullptr), "card-edited");
                              // In the mode at index 0 the block comes from the network record,
                              // which the edit of the card block has not touched.
                              ui.m_pNetWorkModeComboBox->setCurrentIndex(0);
                              EXPECT_EQ(shownUser(nullptr), "net-dialer");
                          }));
}

} // namespace
