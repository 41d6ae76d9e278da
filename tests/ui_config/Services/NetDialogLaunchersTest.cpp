// The Network page's launchers of the FTP, PPPoE, Bonjour, QoS and HTTPS dialogs: what each hands its
// dialog, what it takes back, and what the page's save then sends.
#include "support/DevcfgHarness.h"

#include "InfoMgr/CapabilitySet/CRemoteConfigApp.h"
#include "Pages/Config/Services/CBonjourCfg.h"
#include "Pages/Config/Services/CFTPSettings.h"
#include "Pages/Config/Services/CHTTPSCfg.h"
#include "Pages/Config/Services/CPPPOESettings.h"
#include "Pages/Config/Services/CQosCfg.h"
#include "Public/CFileDialog.h"
#include "Public/CTitleWidget.h"
#include "Public/CToolTip.h"
#include "support/ChooserScript.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSslCertificate>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>

#include <quadrel/Quadrel.h>

#include <algorithm>
#include <cstring>

namespace
{

using Row = CDeviceConfig;

// The balloon a refusal shows, empty when none.
QString Said()
{
    // A missing or hidden balloon gives a null string, so text left over in a balloon that has
    // since been hidden does not count as an answer to the latest click.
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
    for (const int iProfile : {188, 196})
    {
        SCOPED_TRACE(iProfile);
        int id = -1;
        // The last octet follows from the profile: 188 % 100 + 100 is 188 and 196 % 100 + 100 is
        // 196. The two devices of the loop therefore get different addresses, and id is what the
        // later look into the device's records needs.
        const auto hDevice =
            AddProfileDevice(iProfile, "192.0.2." + std::to_string(iProfile % 100 + 100), &id);
        const bool bSecond = iProfile == 188;
        ASSERT_TRUE(RunDialog(hDevice,
                              [&](CDeviceConfig& dialog)
                              {
                                  ShowPage(dialog, Row::ROW_NETWORK);
                                  FillValid(dialog, true);
                                  // An ASSERT inside a lambda returns from that lambda only. The
                                  // outer ASSERT_TRUE on RunDialog and the checks after it still
                                  // run when this one fails.
                                  ASSERT_TRUE(
                                      RunService(dialog, Form(dialog).m_pFtpBtn,
                                                 [&](CBaseDialog& sub)
                                                 {
                                                     // The cast is not checked at run time, so the
                                                     // launcher pressed must be the one that opens a
                                                     // CFTPSettings. The title check after it shows which
                                                     // dialog came up.
                                                     auto& ftp = static_cast<CFTPSettings&>(sub);
                                                     EXPECT_EQ("Ftp Settings", ftp.TitleWidget()->GetTitle());
                                                     EXPECT_EQ(bSecond, ftp.m_bSecondFtp);
                                                     EXPECT_EQ(bSecond, ftp.m_pFTPtabWidget->isTabEnabled(1));
                                                     // On 188 the edit goes to tab 1, the second server,
                                                     // and tab 0 stays as loaded. That is what lets the
                                                     // save below tell the changed record from the
                                                     // unchanged one. On 196 only tab 0 can be used.
                                                     const int iTab = bSecond ? 1 : 0;
                                                     ftp.m_pFTPtabWidget->setCurrentIndex(iTab);
                                                     ftp.TabWidgets(iTab).pUser->setText("uploader");
                                                     QTest::mouseClick(ftp.OkButton(), Qt::LeftButton);
                                                     // The dialog closes on OK only if it accepts the
                                                     // input, so a dialog still visible here means the
                                                     // edit was refused.
                                                     EXPECT_FALSE(ftp.isVisible());
                                                 }));
                                  if (!bSecond)
                                      return; // this type keeps no FTP record of its own to save
                                  // The answerer has to exist before Save, which may put a
                                  // question to the user. As a child of the dialog it is deleted
                                  // along with it by Qt, so nothing here deletes it.
                                  auto* pAnswerer = new CQuestionAnswerer(0);
                                  pAnswerer->setParent(&dialog);
                                  // Clearing comes after the page is filled and right before the
                                  // save, so that the counts below cover the save's own calls and
                                  // nothing sent while the dialog was loading.
                                  QuadrelSim::ClearJournal();
                                  Save(dialog);
                                  const std::vector<std::string> vecSets = JournalSets();
                                  // The journal entries are compared as text. The second server's
                                  // record must be written exactly once, so a save that repeats
                                  // the write fails here just as one that leaves it out does.
                                  EXPECT_EQ(1, std::count(vecSets.begin(), vecSets.end(), "6104/-1"));
                                  EXPECT_EQ(0, std::count(vecSets.begin(), vecSets.end(), "135/-1"))
                                      << "the main record is unchanged";
                              }));
        if (bSecond)
        {
            // The device is read after the dialog is gone, so this sees what was stored and not
            // what the page still holds. The user name starts at byte 28 of the record and is read
            // up to its terminating zero.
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
                      // The box starts unchecked, and the checks after the PPPoE dialog look at
                      // whether it is enabled, not at whether it is checked.
                      ui.m_pcheckBox_ObtainAuto->setChecked(false);
                      ASSERT_TRUE(RunService(dialog, ui.pPPOEBtn,
                                             [](CBaseDialog& sub)
                                             {
                                                 auto& pppoe = static_cast<CPPPOESettings&>(sub);
                                                 EXPECT_EQ("PPPOE Settings", pppoe.TitleWidget()->GetTitle());
                                                 EXPECT_TRUE(pppoe.m_pcheckBox_Enable->isEnabled());
                                                 pppoe.m_pcheckBox_Enable->setChecked(true);
                                                 pppoe.m_plineEdit_User->setText("dialer");
                                                 // The password and its confirmation get the same
                                                 // text, as the OK below has to be accepted.
                                                 pppoe.m_plineEdit_Password->setText("Dial-pw-1");
                                                 pppoe.m_plineEdit_ConfirmPassword->setText("Dial-pw-1");
                                                 QTest::mouseClick(pppoe.OkButton(), Qt::LeftButton);
                                                 EXPECT_FALSE(pppoe.isVisible());
                                             }));
                      // No save runs in this test: the boxes must be disabled as soon as the PPPoE
                      // dialog has been accepted, from the record the page took back.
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
                                                 // checked as well: Accepted is what shows that OK
                                                 // went through.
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
                                       // Bonjour is switched on with an empty name, which OK must
                                       // refuse. The dialog stays open after the refusal, so the
                                       // same one is corrected and accepted below.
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
                                       // Three values lie within 0 to 63 and the audio value is
                                       // blank, so the refusal can only come from the blank one.
                                       // It is then set to 63, the upper end of the range, which
                                       // must be accepted.
                                       qos.m_plineEdit_ManageDSCP->setText("10");
                                       qos.m_plineEdit_AlarmDSCP->setText("20");
                                       qos.m_plineEdit_VideoDSCP->setText("30");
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
                                       // A new device has no self-signed certificate, so there is
                                       // nothing to remove yet. The click on Create with no
                                       // subject must be refused before the real subjects are
                                       // entered.
                                       EXPECT_FALSE(https.m_pbtnRemoveSelfSigned->isEnabled());
                                       QTest::mouseClick(https.m_pbtnCreateSelfSigned, Qt::LeftButton);
                                       EXPECT_EQ(Said(), "Subject name cannot be empty.");
                                       https.m_ptextEdit_SelfSigned->setPlainText("CN=lobby.example");
                                       https.m_ptextEdit_Request->setPlainText("CN=shop.example");
                                       // The order leaves one of each state behind: the
                                       // self-signed certificate is created and kept, while the
                                       // request is created and removed again. Hence Remove is
                                       // enabled for the first and Create is enabled again for the
                                       // second.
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
            // The subjects in this record stand 128 bytes apart: the self-signed one at 8, the
            // request's at 136 and the signed certificate's at 264. A zero first byte means an
            // empty string, so the removed request has left no subject.
            EXPECT_EQ(0, Peek(id, 6136)[136]);
            // Byte 4 is the HTTPS switch. It is still 0 although the dialog was accepted with the
            // box checked, and becomes 1 only with the save, as checked after the dialog has
            // closed.
            EXPECT_EQ(0, Peek(id, 6134)[4]);
            auto* pAnswerer = new CQuestionAnswerer(0);
            pAnswerer->setParent(&dialog);
            Save(dialog);
        }));
    EXPECT_EQ("Front desk", std::string(reinterpret_cast<const char*>(Peek(id, 6130).data() + 8)));
    const std::vector<uint8_t> vecQos = Peek(id, 6132);
    // Bytes 4 to 8 hold the switch and then the management, alarm, video and audio values. The end
    // iterator at 9 is exclusive, so five bytes are compared.
    EXPECT_EQ((std::vector<uint8_t>{1, 10, 20, 30, 63}),
              std::vector<uint8_t>(vecQos.begin() + 4, vecQos.begin() + 9));
    const std::vector<uint8_t> vecHttps = Peek(id, 6134);
    EXPECT_EQ(1, vecHttps[4]);
    // The port is stored low byte first, and the shift binds tighter than the OR. For 8443 the
    // bytes are 251 and 32: 251 + 32 * 256 = 8443.
    EXPECT_EQ(8443, vecHttps[6] | vecHttps[7] << 8);
    // A second run of the configuration dialog on the same device, with nothing filled in and
    // nothing saved, so the values shown cannot be left over from the edits above.
    ASSERT_TRUE(
        RunDialog(hDevice,
                  [&](CDeviceConfig& dialog)
                  {
                      ShowPage(dialog, Row::ROW_NETWORK);
                      Ui::DeviceWndConfig& ui = Form(dialog);
                      // Opens a sub-dialog through its launcher, runs the given check on it and
                      // leaves with Cancel, so that looking at one dialog changes nothing for the
                      // next.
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
                                // With a certificate in place its subject is shown but cannot be
                                // edited. The request's field is empty because the request was
                                // removed, and Download is disabled because no signed certificate
                                // has been installed.
                                EXPECT_TRUE(https.m_ptextEdit_SelfSigned->isReadOnly());
                                EXPECT_TRUE(https.m_ptextEdit_Request->toPlainText().isEmpty());
                                EXPECT_TRUE(https.m_pBtnCertificateUpload->isEnabled());
                                EXPECT_FALSE(https.m_pBtnCertificateDownload->isEnabled());
                            });
                  }));
}

// The Network page's PoE row: a recorder with PoE ports shows the address of its PoE network; a device
// without them, two network cards or not, has no such row.
TEST_F(NetDialogLaunchers, ThePoeRowShowsTheRecordersPoeAddressOrIsNotThere)
{
    // Both devices come from the same profile and differ only in the fields set here, so the row's
    // presence can be put down to the PoE setting and not to the device type.
    QuadrelSim::DeviceSetup cards = ProfileSetup(196, "192.0.2.85");
    cards.networkCards = 2;
    cards.bonding = 0;
    ASSERT_GE(AddWorld(cards), 0);
    QuadrelSim::DeviceSetup recorder = ProfileSetup(196, "192.0.2.84");
    recorder.poe = 1;
    ASSERT_GE(AddWorld(recorder), 0);
    const struct
    {
        // A null QString marks the case without a row. The checks below use isNull, so a row that
        // is present but should show an empty text would need an empty, non-null string.
        std::string strAddress;
        QString strShown; // null: no row
    } cases[] = {{"192.0.2.85", QString()}, {"192.0.2.84", "198.51.100.1"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.strAddress);
        const auto hDevice = AddByAddress("poe " + c.strAddress, c.strAddress);
        ASSERT_TRUE(RunDialog(hDevice,
                              [&](CDeviceConfig& dialog)
                              {
                                  ShowPage(dialog, Row::ROW_NETWORK);
                                  Ui::DeviceWndConfig& ui = Form(dialog);
                                  // isVisibleTo asks whether the widget would show if the dialog
                                  // did, so the result depends on the row being hidden and not on
                                  // whether the dialog itself is on screen.
                                  EXPECT_EQ(!c.strShown.isNull(), ui.m_pPoe_label->isVisibleTo(&dialog));
                                  EXPECT_EQ(!c.strShown.isNull(), ui.m_pPoelineEdit->isVisibleTo(&dialog));
                                  if (!c.strShown.isNull())
                                      EXPECT_EQ(c.strShown, ui.m_pPoelineEdit->text());
                              }));
    }
}

// The signed certificate: the file chosen is checked as one certificate before anything is sent, the
// device keeps it and names it in its record, and Download writes it back as a PEM file.
TEST_F(NetDialogLaunchers, ASignedCertificateIsCheckedInstalledAndDownloaded)
{
    // The directory name contains a space, as do several file names below, so the paths pass
    // through the dialog with spaces in them. The directory and its files are removed when dir
    // goes out of scope.
    QTemporaryDir dir(QDir::tempPath() + "/vx cert XXXXXX");
    ASSERT_TRUE(dir.isValid());
    QFile pem(QString(VX_SOURCE_DIR) + "/tests/fixtures/certificates/shop-example.pem");
    ASSERT_TRUE(pem.open(QIODevice::ReadOnly));
    const QSslCertificate certificate(pem.readAll(), QSsl::Pem);
    ASSERT_FALSE(certificate.isNull());
    const auto write = [&dir](const QString& strName, const QByteArray& baBytes)
    {
        QFile file(dir.filePath(strName));
        // This has to be an EXPECT: the lambda returns a value, and ASSERT works only in functions
        // returning void. The file is flushed and closed when it goes out of scope on return,
        // before the path is used.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(baBytes);
        return file.fileName();
    };
    // One certificate is written in both forms that must be accepted, DER and PEM. The two files
    // after them must be refused: one holds the same certificate twice, the other has the PEM
    // markers around text that is no certificate.
    const QString strDer = write("shop example.der", certificate.toDer());
    const QString strPem = write("shop example.pem", certificate.toPem());
    const QString strTwo = write("two.pem", certificate.toPem() + certificate.toPem());
    const QString strText =
        write("notes.pem", "-----BEGIN CERTIFICATE-----\nnot one\n-----END CERTIFICATE-----\n");
    const QString strSaved = dir.filePath("saved copy.pem");
    // The hook is static and outlives this dialog, so it is taken out again and the stored answer
    // cleared once the dialog has closed. Otherwise later tests would get this test's answers.
    CFileDialog::SetChooserHook(&ChooserScript::Answer);

    int id = -1;
    const auto hDevice = AddProfileDevice(196, "192.0.2.87", &id);
    // The lambda copies id, so it has to be defined after AddProfileDevice has filled it in. The
    // string is built before the temporary record goes away.
    const auto signedSubject = [id]
    { return std::string(reinterpret_cast<const char*>(Peek(id, 6136).data() + 264)); };
    ASSERT_TRUE(RunDialog(
        hDevice,
        [&](CDeviceConfig& dialog)
        {
            ShowPage(dialog, Row::ROW_NETWORK);
            ASSERT_TRUE(RunService(
                dialog, Form(dialog).m_pBtnHTTPS,
                [&](CBaseDialog& sub)
                {
                    auto& https = static_cast<CHTTPSCfg&>(sub);
                    EXPECT_FALSE(https.m_pBtnCertificateDownload->isEnabled());
                    // A path as typed, or chosen in the file chooser.
                    const auto upload = [&https](const QString& strPath, bool bChosen = false)
                    {
                        // The box is emptied first, so a path from an earlier call cannot be
                        // uploaded again. With an empty strPath it stays empty, which is the case
                        // of no file chosen.
                        https.m_pCertificatePath->clear();
                        if (bChosen)
                        {
                            // The answer must be set before the popup is opened, since opening it
                            // brings up the chooser, which the hook answers at once.
                            ChooserScript::s_strAnswer = strPath;
                            https.m_pCertificatePath->showPopup();
                        }
                        else if (!strPath.isEmpty())
                        {
                            https.m_pCertificatePath->addItem(strPath);
                        }
                        QTest::mouseClick(https.m_pBtnCertificateUpload, Qt::LeftButton);
                        return Said();
                    };
                    const struct
                    {
                        QString strPath;
                        QString strSaid;
                    } refused[] = {{QString(), "Choose the signed certificate file first."},
                                   {dir.filePath("missing.pem"), "The certificate file cannot be read."},
                                   {dir.path(), "The certificate file cannot be read."},
                                   {strText, "The file is not a certificate."},
                                   {strTwo, "The file is not a certificate."}};
                    // The refusals run one after another in the same dialog. The subject is read
                    // only after the last one, so an upload that got through in any of them would
                    // show there.
                    for (const auto& c : refused)
                        EXPECT_EQ(c.strSaid, upload(c.strPath)) << c.strPath.toStdString();
                    EXPECT_EQ("", signedSubject()) << "nothing reached the device";

                    // The DER file comes through the chooser and the PEM file as a path, which
                    // covers both ways and both forms. The second upload also shows that a
                    // certificate can be installed over one already there.
                    EXPECT_EQ("The certificate is installed.", upload(strDer, true));
                    EXPECT_EQ("shop.example", signedSubject());
                    EXPECT_EQ("The certificate is installed.", upload(strPem));
                    EXPECT_TRUE(https.m_pBtnCertificateDownload->isEnabled());
                    EXPECT_EQ("Installed: shop.example", https.m_pBtnCertificateDownload->toolTip());

                    // The chooser now answers with the place to save to, so this has to replace
                    // the path of the last upload before Download is clicked.
                    ChooserScript::s_strAnswer = strSaved;
                    QTest::mouseClick(https.m_pBtnCertificateDownload, Qt::LeftButton);
                    EXPECT_EQ("The certificate is saved.", Said());
                    // Cancel does not take the certificate back, as it was installed at the click
                    // on Upload. The device still names it at the end of the test.
                    QTest::mouseClick(https.CancelButton(), Qt::LeftButton);
                }));
        }));
    CFileDialog::SetChooserHook(nullptr);
    ChooserScript::s_strAnswer = QString();
    QFile saved(strSaved);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The certificates are compared, not the bytes of the files. Reading the copy as PEM also
    // shows that Download writes PEM.
    EXPECT_EQ(certificate, QSslCertificate(saved.readAll(), QSsl::Pem));

    // The device itself refuses what is not one certificate whole, and a certificate-record write names
    // no signed certificate.
    const int32_t iUser = hDevice->GetUserID();
    const QByteArray der = certificate.toDer();
    // This call goes past the dialog and its own check, with the last byte of the DER data cut
    // off, so the refusal comes from the device.
    EXPECT_EQ(QDR_ERR_FILE_FORMAT, Vexmira::CRemoteConfigApp().InstallCertificate(
                                       iUser, std::vector<uint8_t>(der.begin(), der.end() - 1)));
    std::vector<uint8_t> vecRecord = Peek(id, 6136);
    // Seven bytes are the six letters and the terminating zero, written over the signed subject at
    // 264. The write of the record returns 0, yet the subject read back is still the installed
    // one: the device accepts the record and ignores this field.
    std::memcpy(vecRecord.data() + 264, "forged", 7);
    Vexmira::tagCfgBlock<512> block;
    std::memcpy(block.data(), vecRecord.data(), block.SIZE);
    EXPECT_EQ(0, Vexmira::CRemoteConfigApp().SetHttpsCertCfg(iUser, &block));
    EXPECT_EQ("shop.example", signedSubject());
}

// The dialog shows the PPPoE block the save will send, as it stands: of the multi-card record in
// "Multiple Settings", of the network record otherwise, with the last accepted edit in it.
TEST_F(NetDialogLaunchers, PppoeOpensOnTheBlockOfTheWorkMode)
{
    const std::string strAddress = "192.0.2.88";
    QuadrelSim::DeviceSetup setup = ProfileSetup(196, strAddress);
    // Two network cards without bonding make the page open in work mode 2, the multi-card mode,
    // which is asserted below before any name is compared.
    setup.networkCards = 2;
    setup.bonding = 0;
    const int id = AddWorld(setup);
    const auto hDevice = AddByAddress("pppoe cards", strAddress);
    const auto putUser = [id](uint32_t nCommand, size_t nBlock, const char* pszUser)
    {
        std::vector<uint8_t> vecRecord = Peek(id, nCommand);
        // nBlock is where the PPPoE block starts in the record, and the user name takes the 32
        // bytes from its offset 4: for 1696 these are bytes 1700 to 1731. Zeroing them first
        // leaves no tail of a longer name, and the rest of the record goes back as it was read.
        std::memset(vecRecord.data() + nBlock + 4, 0, 32);
        std::memcpy(vecRecord.data() + nBlock + 4, pszUser, std::strlen(pszUser));
        ASSERT_TRUE(QuadrelSim::PokeConfig(id, nCommand, -1, vecRecord));
    };
    // The two records get different names, so the name shown tells which block the dialog was
    // opened on. Both must be in the device before the dialog loads its settings.
    putUser(1000, 1696, "net-dialer");
    putUser(1161, 3628, "card-dialer");
    ASSERT_TRUE(RunDialog(hDevice,
                          [&](CDeviceConfig& dialog)
                          {
                              ShowPage(dialog, Row::ROW_NETWORK);
                              FillValid(dialog, true);
                              Ui::DeviceWndConfig& ui = Form(dialog);
                              ASSERT_EQ(ui.m_pNetWorkModeComboBox->currentIndex(), 2);
                              const auto shownUser = [&](const char* pszEdit)
                              {
                                  // Declared outside the callback, which fills it in by reference.
                                  // If the sub-dialog never opens it stays null and the comparison
                                  // with the expected name fails too.
                                  QString strShown;
                                  EXPECT_TRUE(RunService(dialog, ui.pPPOEBtn,
                                                         [&](CBaseDialog& sub)
                                                         {
                                                             auto& pppoe = static_cast<CPPPOESettings&>(sub);
                                                             strShown = pppoe.m_plineEdit_User->text();
                                                             // With a null pszEdit the call only reads the name.
                                                             // Otherwise it switches dial-up off, enters the new
                                                             // name and accepts, so the edit has to be kept even
                                                             // with PPPoE disabled.
                                                             if (pszEdit == nullptr)
                                                                 return;
                                                             pppoe.m_pcheckBox_Enable->setChecked(false);
                                                             pppoe.m_plineEdit_User->setText(pszEdit);
                                                             QTest::mouseClick(pppoe.OkButton(),
                                                                               Qt::LeftButton);
                                                         }));
                                  return strShown;
                              };
                              // The order matters: the first call sees the stored name and leaves
                              // an edit, the second sees that edit without any save in between.
                              // After the switch to mode 0 the network record's name appears,
                              // untouched by the edit of the other block.
                              EXPECT_EQ(shownUser("card-edited"), "card-dialer");
                              EXPECT_EQ(shownUser(nullptr), "card-edited");
                              ui.m_pNetWorkModeComboBox->setCurrentIndex(0);
                              EXPECT_EQ(shownUser(nullptr), "net-dialer");
                          }));
}

} // namespace
