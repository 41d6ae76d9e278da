// The Network page's launchers of the FTP, PPPoE and QoS dialogs: what each hands its dialog, what it
// takes back, and what the page's save then sends.
#include "support/DevcfgHarness.h"

#include "Pages/Config/CFTPSettings.h"
#include "Pages/Config/CPPPOESettings.h"
#include "Pages/Config/CQosCfg.h"
#include "Public/CTitleWidget.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>

#include <algorithm>
#include <cstring>

namespace
{

using Row = CDeviceConfig;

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
                                                     auto& ftp = static_cast<CFTPSettings&>(sub);
                                                     EXPECT_EQ("Ftp Settings", ftp.TitleWidget()->GetTitle());
                                                     EXPECT_EQ(bSecond, ftp.m_bSecondFtp);
                                                     EXPECT_EQ(bSecond, ftp.m_pFTPtabWidget->isTabEnabled(1));
                                                     const int iTab = bSecond ? 1 : 0;
                                                     ftp.m_pFTPtabWidget->setCurrentIndex(iTab);
                                                     ftp.TabWidgets(iTab).pUser->setText("uploader");
                                                     QTest::mouseClick(ftp.OkButton(), Qt::LeftButton);
                                                     EXPECT_FALSE(ftp.isVisible());
                                                 }));
                                  if (!bSecond)
                                      return; // this type keeps no FTP record of its own to save
                                  auto* pAnswerer = new CQuestionAnswerer(0);
                                  pAnswerer->setParent(&dialog);
                                  QuadrelSim::ClearJournal();
                                  Save(dialog);
                                  const std::vector<std::string> vecSets = JournalSets();
                                  EXPECT_EQ(1, std::count(vecSets.begin(), vecSets.end(), "6104/-1"));
                                  EXPECT_EQ(0, std::count(vecSets.begin(), vecSets.end(), "135/-1"))
                                      << "the main record is unchanged";
                              }));
        if (bSecond)
        {
            const std::vector<uint8_t> vecFtp = Peek(id, 6103);
            EXPECT_EQ("uploader", std::string(reinterpret_cast<const char*>(vecFtp.data() + 28)));
        }
    }
}

// Dial-up on: the page's "Obtain Auto" boxes are disabled; the QoS dialog hands nothing back.
TEST_F(NetDialogLaunchers, PppoeDisablesObtainAutoAndQosHandsNothingBack)
{
    const auto hDevice = AddProfileDevice(196, "192.0.2.89");
    ASSERT_TRUE(
        RunDialog(hDevice,
                  [&](CDeviceConfig& dialog)
                  {
                      ShowPage(dialog, Row::ROW_NETWORK);
                      FillValid(dialog, true);
                      Ui::DeviceWndConfig& ui = Form(dialog);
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
                                                 pppoe.m_plineEdit_ConfirmPassword->setText("Dial-pw-1");
                                                 QTest::mouseClick(pppoe.OkButton(), Qt::LeftButton);
                                                 EXPECT_FALSE(pppoe.isVisible());
                                             }));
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
                                                 EXPECT_EQ(QDialog::Rejected, qos.result());
                                             }));
                  }));
}

// The dialog shows the PPPoE block the save will send, as it stands: of the multi-card record in
// "Multiple Settings", of the network record otherwise, with the last accepted edit in it.
TEST_F(NetDialogLaunchers, PppoeOpensOnTheBlockOfTheWorkMode)
{
    const std::string strAddress = "192.0.2.88";
    QuadrelSim::DeviceSetup setup = ProfileSetup(196, strAddress);
    setup.networkCards = 2;
    setup.bonding = 0;
    const int id = AddWorld(setup);
    const auto hDevice = AddByAddress("pppoe cards", strAddress);
    const auto putUser = [id](uint32_t nCommand, size_t nBlock, const char* pszUser)
    {
        std::vector<uint8_t> vecRecord = Peek(id, nCommand);
        std::memset(vecRecord.data() + nBlock + 4, 0, 32);
        std::memcpy(vecRecord.data() + nBlock + 4, pszUser, std::strlen(pszUser));
        ASSERT_TRUE(QuadrelSim::PokeConfig(id, nCommand, -1, vecRecord));
    };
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
                                  QString strShown;
                                  EXPECT_TRUE(RunService(dialog, ui.pPPOEBtn,
                                                         [&](CBaseDialog& sub)
                                                         {
                                                             auto& pppoe = static_cast<CPPPOESettings&>(sub);
                                                             strShown = pppoe.m_plineEdit_User->text();
                                                             if (pszEdit == nullptr)
                                                                 return;
                                                             pppoe.m_pcheckBox_Enable->setChecked(false);
                                                             pppoe.m_plineEdit_User->setText(pszEdit);
                                                             QTest::mouseClick(pppoe.OkButton(),
                                                                               Qt::LeftButton);
                                                         }));
                                  return strShown;
                              };
                              EXPECT_EQ(shownUser("card-edited"), "card-dialer");
                              EXPECT_EQ(shownUser(nullptr), "card-edited");
                              ui.m_pNetWorkModeComboBox->setCurrentIndex(0);
                              EXPECT_EQ(shownUser(nullptr), "net-dialer");
                          }));
}

} // namespace
